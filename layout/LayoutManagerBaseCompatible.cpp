// LayoutManagerBaseCompatible.cpp: margins and spacing grown to the children's outsets, and
// the placement of the compatible pass (children one after the other, no alignment groups).
#include "layout/LayoutManagerBase.h"

#include "layout/Margins.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"

#include <algorithm>

namespace Trelis {

namespace {

// Cuts toward zero: 7.9 becomes 7 and -7.9 becomes -7. Margins and outsets are doubles, while
// positions and sizes are ints.
int trunc(double value) {
    return static_cast<int>(value);
}

void raise(double& side, double outset) {
    side = std::max(side, outset);
}

// Stretches the record on one axis to the extent, within its limits, plus its overlap.
void stretch(int& outer, int& inner, int extent, int minimum, int maximum, int overlap) {
    // The overlap is added only inside the limits: with limits of 0 to 150 and an overlap of 10,
    // an extent of 100 gives outer 110 and inner 100, while an extent of 200 gives outer 150 and
    // inner 140.
    if (extent < minimum)
        outer = minimum;
    else if (extent > maximum)
        outer = maximum;
    else
        outer = extent + overlap;
    inner = outer - overlap;
}

} // namespace

// Margins and spacing come in with the container's values and can only grow. Along the main axis
// just the first and the last child touch an outer margin; across it every child does.
void LayoutManagerBase::inferMarginsFromChildren(double margins[4], unsigned& spacing) {
    const std::size_t n = mChildren.size();
    QvCore::Rect previous;
    for (std::size_t i = 0; i < n; ++i) {
        QvCore::Rect o;
        mChildren[i]->getWidgetBounds(o);
        const bool first = i == 0, last = i + 1 == n;
        // Stacked children lie over each other, so each one faces all four margins and no spacing
        // is involved.
        if (mOrientation == kStack) {
            raise(margins[0], o.left), raise(margins[1], o.top);
            raise(margins[2], o.right), raise(margins[3], o.bottom);
        } else if (mOrientation == kRow) {
            raise(margins[1], o.top), raise(margins[3], o.bottom);
            if (first) raise(margins[0], o.left);
            if (last) raise(margins[2], o.right);
            if (!first && !last && o.left + previous.right > spacing)
                spacing = static_cast<unsigned>(trunc(o.left + previous.right));
        } else {
            raise(margins[0], o.left), raise(margins[2], o.right);
            if (first) raise(margins[1], o.top);
            if (last) raise(margins[3], o.bottom);
            if (!first && !last && o.top + previous.bottom > spacing)
                spacing = static_cast<unsigned>(trunc(o.top + previous.bottom));
        }
        previous = o;
    }
}

// The grown values are written back; the codes of those puts are not looked at.
void LayoutManagerBase::adjustCompatibleMargins(double margins[4], unsigned& spacing) {
    const double before[4] = {margins[0], margins[1], margins[2], margins[3]};
    const unsigned spacingBefore = spacing;
    inferMarginsFromChildren(margins, spacing);
    // Writes only what grew, so a pass that finds enough room puts nothing on the container. The
    // stored Margins are cut to whole numbers; the array handed back keeps its fractions.
    if (!std::equal(margins, margins + 4, before)) {
        QvCore::Variant value;
        value.adoptLiveObject(new Margins(trunc(margins[0]), trunc(margins[1]), trunc(margins[2]),
                                          trunc(margins[3])));
        mContainer->put(kWzProperty_Margins, value);
    }
    if (spacing != spacingBefore) mContainer->put(kWzProperty_Spacing, QvCore::Variant(spacing));
}

// Expects records with outer sizes and alignments filled in; width and height are extents without
// margins. Two children 50 and 30 wide in a row with spacing 5 start at 0 and 55.
void LayoutManagerBase::placeChildrenCompatible(ChildRecords& records, const double margins[4],
                                                int spacing, int width, int height) {
    int running = 0;
    for (ChildLayoutInfo& r : records) {
        r.x = r.y = 0;
        if (mOrientation == kRow) {
            r.x = running;
            running += r.outerWidth + spacing;
        } else if (mOrientation != kStack) {
            r.y = running;
            running += r.outerHeight + spacing;
        }
        const int freeHeight = height - r.outerHeight; // before any stretching
        const bool vertical = mOrientation == kRow || mOrientation == kStack;
        const bool horizontal = mOrientation == kColumn || mOrientation == kStack;
        if (horizontal) {
            // With a width of 100 and an outer width of 40, right gives 60 and centre 30; left and
            // fill keep 0. In a row hAlign is ignored, as x comes from the running sum.
            if (r.hAlign == kAlignRight) r.x = width - r.outerWidth;
            if (r.hAlign == kAlignCenter) r.x = (width - r.outerWidth) / 2;
            if (r.hAlign == kAlignFill)
                stretch(r.outerWidth, r.width, width, r.minWidth, r.maxWidth,
                        trunc(r.overlap.left + r.overlap.right));
        }
        if (vertical) {
            if (r.vAlign == kAlignBottom) r.y = freeHeight;
            if (r.vAlign == kAlignCenter) r.y = freeHeight / 2;
            if (r.vAlign == kAlignFill)
                stretch(r.outerHeight, r.height, height, r.minHeight, r.maxHeight,
                        trunc(r.overlap.top + r.overlap.bottom));
        }
        // Added last, because the alignment above works in coordinates that start at the content's
        // own corner.
        r.x += trunc(margins[0]);
        r.y += trunc(margins[1]);
        // applyChildBounds passes over whatever is not marked as changed.
        r.locationChanged = r.sizeChanged = true;
    }
}

} // namespace Trelis
