// LayoutManagerBasePass.cpp: the steps of the layout pass: collecting the children, alignment
// groups, placing along and across the axes, the extent, and writing the results.
#include "layout/LayoutManagerBase.h"

#include "layout/ChildLayout.h"
#include "layout/Dimension.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIElementProperties.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Point.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Trelis {

namespace {

// A child without a maximum may grow this far; small enough that sums cannot overflow.
constexpr int kUnlimited = 1000000;
// The largest content a pass lays out on one axis.
constexpr long long kMaxContent = 100000000;

// Cuts toward zero, so a fraction of an outset or margin never adds a pixel: 4.8 counts as 4.
int trunc(double value) {
    return static_cast<int>(value);
}

// Axis accessors of a record: 0 horizontal, 1 vertical.
int& positionOn(ChildLayoutInfo& r, int axis) {
    // A reference, so that the group code can move a child on either axis through one expression.
    return axis ? r.y : r.x;
}
int& sizeOn(ChildLayoutInfo& r, int axis) {
    // The inner size, without the overlap: groups are measured and placed with it.
    return axis ? r.height : r.width;
}
int& outerOn(ChildLayoutInfo& r, int axis) {
    // The outer size, overlap included: applyChildBounds writes this one to the child.
    return axis ? r.outerHeight : r.outerWidth;
}
int minOn(const ChildLayoutInfo& r, int axis) {
    return axis ? r.minHeight : r.minWidth;
}
int maxOn(const ChildLayoutInfo& r, int axis) {
    return axis ? r.maxHeight : r.maxWidth;
}
double leadOutset(const ChildLayoutInfo& r, int axis) {
    return axis ? r.outset.top : r.outset.left;
}
double trailOutset(const ChildLayoutInfo& r, int axis) {
    return axis ? r.outset.bottom : r.outset.right;
}
int overlapOn(const ChildLayoutInfo& r, int axis) {
    // Both sides are added before the cut, so 1.5 and 1.5 count as 3, not as 2.
    return axis ? trunc(r.overlap.top + r.overlap.bottom) : trunc(r.overlap.left + r.overlap.right);
}
int clampTo(int value, int minimum, int maximum) {
    // The minimum is tested first, so 50 with a minimum of 80 and a maximum of 60 gives 80.
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

// False on both axes of a stack: its children are aligned across each axis and never follow one
// another.
bool isMainAxis(const AlignmentGroup& group) {
    return (group.axis == 0 && group.orientation == LayoutManagerBase::kRow) ||
           (group.axis == 1 && group.orientation == LayoutManagerBase::kColumn);
}

// Stretches a child on the axis to the target, within its limits, plus its overlap.
void stretchTo(ChildLayoutInfo& r, int axis, int target) {
    // With limits of 0 to 100 and an overlap of 8, a target of 80 gives outer 88 and inner 80, and
    // a target of 120 gives outer 100 and inner 92. layoutGroup compares the inner size with its
    // target to see what a limit took away.
    const int overlap = overlapOn(r, axis);
    int& outer = outerOn(r, axis);
    if (target < minOn(r, axis))
        outer = minOn(r, axis);
    else if (target > maxOn(r, axis))
        outer = maxOn(r, axis);
    else
        outer = target + overlap;
    sizeOn(r, axis) = outer - overlap;
    r.sizeChanged = true;
}

Dimension* asDimension(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<Dimension*>(object->getAs(Dimension::kInterfaceID)) : nullptr;
}

// Serves failed reads and also values of the wrong kind. In the second case the read may have left
// no error text to follow the colon.
[[noreturn]] void throwPropertyReadError(const char* property, ElementBase& child,
                                         const QvCore::Error& readErrors) {
    QvCore::String text;
    text.print("cannot get value of %s property for %ls: %ls", property, child.getType().wstr(),
               readErrors.getText().wstr());
    throw RuntimeError(QvCore::kErrGeneral, text);
}

// A code from a child's pass or put, with the child's errors; never a success.
[[noreturn]] void throwChildFailure(int code, QvCore::Error& childErrors) {
    // An empty error list receives the bare code, so the exception carries at least one entry.
    if (childErrors.isEmpty()) childErrors.push(code);
    throw RuntimeError(childErrors);
}

// Negative limits count as 0 and huge ones as kUnlimited, which keeps later sums of sizes small.
int clampLimit(int side) {
    return std::min(std::max(side, 0), kUnlimited);
}

// A size limit of a child: unset sides (and a missing limit) are none. An unset limit is read
// as numbers, sparing the value object that a get would make and free on every pass.
void readLimit(ElementBase& child, std::uint32_t id, const char* name, int fallback, int& width,
               int& height) {
    // Set first, so that each early return below leaves the fallback standing for a side without a
    // limit.
    width = height = fallback;
    if (auto* component = dynamic_cast<UIElementProperties*>(child.getComponentFor(id))) {
        bool present = false;
        int unsetWidth = 0, unsetHeight = 0;
        // A code other than 0 is not reported here: the read falls through to the get, which
        // supplies the errors for the message.
        if (component->getUnsetSizeLimit(child, id, present, unsetWidth, unsetHeight) == 0) {
            if (present) {
                width = clampLimit(unsetWidth);
                height = clampLimit(unsetHeight);
            }
            return;
        }
    }
    QvCore::Variant value;
    QvCore::Error readErrors;
    if (child.get(id, value, &readErrors) != 0) throwPropertyReadError(name, child, readErrors);
    if (value.isUndefined()) return;
    const Dimension* limit = asDimension(value);
    // A defined value that is no Dimension is an error, unlike an undefined one, which means no
    // limit.
    if (!limit) throwPropertyReadError(name, child, readErrors);
    // The sides are independent: a maximum with only a width of 200 gives 200 by kUnlimited.
    if (limit->hasWidth()) width = clampLimit(limit->getWidth());
    if (limit->hasHeight()) height = clampLimit(limit->getHeight());
}

// Whether the child already holds exactly this pair as a valid stored value: a put of it would
// store and push nothing, so it is spared.
bool holdsPair(const ElementBase& child, std::uint32_t id, int first, int second) {
    GeometryPair held;
    // A matching pair that is not marked valid does not count as held, so the put still takes
    // place.
    return child.isStoredValueValid(id) && child.getPropertyPair(id, held) && held.first == first &&
           held.second == second;
}

// A location, size or preferred size of an element as get answers it.
struct PairRead {
    int code = 0;         // the get's code
    bool present = false; // a value came
    bool isPair = false;  // and it was a pair (a Dimension where only a size counts)
    int first = 0, second = 0;
};

// Read as numbers where the element's component can, sparing the value object a get makes and
// frees; otherwise (and on a failure, which the get then reports) through get.
PairRead readPair(ElementBase& element, std::uint32_t id, bool sizeOnly,
                  QvCore::Error& readErrors) {
    PairRead read;
    if (auto* component = dynamic_cast<UIElementProperties*>(element.getComponentFor(id))) {
        GeometryPair pair;
        try {
            // The numbers are used only when the component answers 0; another code or a
            // RuntimeError leads to the get below.
            if (component->getPairValue(element, id, read.present, pair) == 0) {
                read.isPair = read.present;
                read.first = pair.first;
                read.second = pair.second;
                return read;
            }
        } catch (const RuntimeError&) {
            read.present = false;
        }
    }
    QvCore::Variant value;
    // The code is kept rather than thrown, because callers differ: collectChildInfo fails on a bad
    // location, while computeFixedExtent treats a failed read of the container's size as no size.
    read.code = element.get(id, value, &readErrors);
    read.present = value.isDefined();
    if (!sizeOnly) {
        read.isPair = getGeometryPair(value, read.first, read.second);
    } else if (const Dimension* size = asDimension(value)) {
        read.isPair = true;
        read.first = size->getWidth();
        read.second = size->getHeight();
    }
    return read;
}

} // namespace

// ---- Collecting ----

// Reads each child into its record. Steps per child: 1 its alignment and indent; 2 in
// kModeResize its held location; 3 its size limits; 4 its measured size, child containers laid
// out first, inside out; 5 at least half its frame on an empty side of a container; 6 a child
// container's margin overlap; 7 the content totals.
void LayoutManagerBase::collectChildInfo(ChildRecords& records, const double margins[4],
                                         int spacing, int& width, int& height) {
    width = height = 0;
    records.clear();
    // Leaves both totals at 0 before any property is read. The count of gaps further down
    // subtracts 1 from the number of records and relies on there being at least one.
    if (mChildren.empty()) return;
    QvCore::Variant alignChildren;
    QvCore::Error readErrors;
    const int code = mContainer->get(kWzProperty_AlignChildren, alignChildren, &readErrors);
    if (code != 0 || alignChildren.isUndefined())
        throw RuntimeError(code ? code : QvCore::kErrNotHandled,
                           propertyIdToName(kWzProperty_AlignChildren));
    // Centre on both axes is what remains where alignChildren sets only one word or none. Each
    // child then starts from the resulting pair and overrides it with its own alignment.
    int defaults[2] = {kAlignCenter, kAlignCenter};
    parseAlignment(alignChildren, defaults);

    long long totalWidth = 0, totalHeight = 0;
    // Sized once and up front: the alignment groups keep pointers into this vector, so it must not
    // grow or shrink while they are in use.
    records.resize(mChildren.size());
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        ElementBase& child = *mChildren[i];
        ChildLayoutInfo& r = records[i];
        r.element = &child;
        // Step 1: alignment and indent.
        int pair[2] = {defaults[0], defaults[1]};
        QvCore::Variant value;
        child.get(kWzProperty_Alignment, value);
        if (value.isDefined()) parseAlignment(value, pair);
        r.hAlign = pair[0];
        r.vAlign = pair[1];

        // The indent counts only for a child on the leading side across the main axis, the one
        // case in which layoutGroup applies it. For others it stays 0.
        if ((mOrientation == kColumn && r.hAlign == kAlignLeft) ||
            (mOrientation == kRow && r.vAlign == kAlignTop)) {
            child.get(kWzProperty_Indent, value);
            if (value.isDefined())
                r.indent = static_cast<int>(std::min(value.getUInteger(), 100000u));
        }
        // Step 2: the held location.
        if (mMode == kModeResize) {
            // A resize keeps children where they are, so the held location feeds the content
            // totals in step 7. A child without a location counts as being at 0, 0; a failed read
            // or a value that is no pair ends the pass.
            QvCore::Error locationErrors;
            const PairRead location = readPair(child, kWzProperty_Location, false, locationErrors);
            if (location.code != 0 || (location.present && !location.isPair))
                throwPropertyReadError("location", child, locationErrors);
            if (location.isPair) {
                r.x = location.first;
                r.y = location.second;
            }
            r.x = clampTo(r.x, -kUnlimited, kUnlimited);
            r.y = clampTo(r.y, -kUnlimited, kUnlimited);
        }
        // Step 3: the size limits.
        readLimit(child, kWzProperty_MinimumSize, "minimumSize", 0, r.minWidth, r.minHeight);
        readLimit(child, kWzProperty_MaximumSize, "maximumSize", kUnlimited, r.maxWidth,
                  r.maxHeight);

        // Step 4: the measured size; child containers are laid out first, inside out.
        const bool isContainer = child.getAttributes() & ElementBase::kAttrContainer;
        PairRead measured;
        QvCore::Error measureErrors;
        if (isContainer && mMode != kModeResize) {
            QvCore::Error childErrors;
            // Runs before the size reads and before step 6, since a child's own pass can store a
            // new preferred size and margin overlap that this pass must see.
            if (const int childCode = runChildLayout(child, mMode, mStrict, &childErrors))
                throwChildFailure(childCode, childErrors);
            if (mMode == kModeFull || mMode == kModeStretched)
                measured = readPair(child, kWzProperty_PreferredSize, true, measureErrors);
        }
        // The sources are tried in order: the preferred size of a container just laid out in full
        // or stretched mode, then the held size, then, except in a resize, the preferred size.
        // Only an absent value moves on to the next source.
        if (!measured.present) measured = readPair(child, kWzProperty_Size, true, measureErrors);
        if (!measured.present && mMode != kModeResize)
            measured = readPair(child, kWzProperty_PreferredSize, true, measureErrors);
        // Reached with no value or with one that is not a size. The message names preferredSize
        // whichever source was read last.
        if (!measured.isPair) throwPropertyReadError("preferredSize", child, measureErrors);
        const int w = std::min(measured.first, kUnlimited);
        const int h = std::min(measured.second, kUnlimited);
        r.outerWidth = clampTo(w, r.minWidth, r.maxWidth); // the minimum wins a conflict
        r.outerHeight = clampTo(h, r.minHeight, r.maxHeight);
        r.width = r.outerWidth;
        r.height = r.outerHeight;
        r.sizeChanged = true;

        // Step 5: an empty side of a container gets at least half its frame.
        if (isContainer && (w == 0 || h == 0)) {
            // A content of 0 by 0 yields the bare frame. With a frame 40 wide, a container
            // measured at width 0 reserves 20. Only the inner size is raised; the outer size keeps
            // the measured value within its limits.
            unsigned frameWidth = 0, frameHeight = 0;
            child.getFrameSize(0, 0, frameWidth, frameHeight);
            frameWidth >>= 1;
            frameHeight >>= 1;
            if (static_cast<unsigned>(w) < frameWidth)
                r.width = clampTo(static_cast<int>(frameWidth), r.minWidth, r.maxWidth);
            if (static_cast<unsigned>(h) < frameHeight)
                r.height = clampTo(static_cast<int>(frameHeight), r.minHeight, r.maxHeight);
        }
        child.getWidgetBounds(r.outset);

        // Step 6: the margin overlap.
        if (isContainer) {
            QvCore::Variant overlap;
            // The qualified call goes to LiveObject's own get, past any override, and matches the
            // put in storeMarginOverlap that leaves this member on the child.
            child.QvCore::LiveObject::get(QvCore::String(".marginOverlap"), overlap);
            if (overlap.isRect()) {
                r.overlap = overlap.getRect();
                // The overlap may hang over the margins, so it takes no room in the group: an
                // outer width of 100 with overlaps of 4 and 6 occupies 90.
                r.width = clampTo(r.width - trunc(r.overlap.left + r.overlap.right), r.minWidth,
                                  r.maxWidth);
                r.height = clampTo(r.height - trunc(r.overlap.top + r.overlap.bottom), r.minHeight,
                                   r.maxHeight);
            }
        }

        // Step 7: the content totals.
        if (mMode == kModeResize) {
            // In a resize the total is the farthest edge reached, measured from inside the leading
            // margin: a child at 60 with width 40 and a margin of 10 reaches 90.
            totalWidth = std::max<long long>(totalWidth, r.width - trunc(margins[0]) + r.x);
            totalHeight = std::max<long long>(totalHeight, r.height - trunc(margins[1]) + r.y);
        } else if (mOrientation == kRow) {
            totalWidth += r.width;
            totalHeight = std::max<long long>(totalHeight, r.height);
        } else if (mOrientation == kStack) {
            totalWidth = std::max<long long>(totalWidth, r.width);
            totalHeight = std::max<long long>(totalHeight, r.height);
        } else {
            totalWidth = std::max<long long>(totalWidth, r.width);
            totalHeight += r.height;
        }
    }
    if (mMode != kModeResize) {
        // There is one gap fewer than there are children: three children with spacing 8 add 16.
        // The cast comes before the multiplication so that the product is formed in 64 bits.
        const long long gaps = static_cast<long long>(records.size() - 1) * spacing;
        if (mOrientation == kRow) totalWidth += gaps;
        if (mOrientation == kColumn) totalHeight += gaps;
    }
    // Every later sum of positions stays below the totals plus a few limits: no overflow.
    if (totalWidth > kMaxContent || totalHeight > kMaxContent)
        throw RuntimeError(QvCore::kErrOutOfRange,
                           QvCore::Variant(static_cast<double>(std::max(totalWidth, totalHeight))));
    // The check above bounds both totals, so neither cast can lose digits.
    width = static_cast<int>(totalWidth);
    height = static_cast<int>(totalHeight);
}

// ---- Groups ----

void LayoutManagerBase::buildAlignmentGroups(ChildRecords& records, bool horizontal,
                                             const double margins[4], int spacing,
                                             AlignmentGroups& groups) {
    groups.clear();
    const int axis = horizontal ? 0 : 1;
    const bool main =
        (horizontal && mOrientation == kRow) || (!horizontal && mOrientation == kColumn);
    // Marks how far the main axis has come in the order list. It only moves forward, so groups
    // appear in list order and a child whose alignment lies behind the mark is not accepted.
    const int* position = horizontal ? getHorizontalAlignmentOrder() : kVerticalOrder;
    for (ChildLayoutInfo& r : records) {
        // A reference into the record: the replacement below changes the child's alignment for the
        // rest of the pass, including the test for fill in applyChildBounds.
        int& a = horizontal ? r.hAlign : r.vAlign;
        const bool accepted =
            !main || (position && (a == *position || findAlignmentInList(a, position, true)));
        if (!accepted) {
            // A strict pass fails on an alignment out of order. Otherwise the child joins the
            // group before it, or opens a group without alignment when it is the first.
            if (mStrict) throw RuntimeError(kErrBadAlignment, alignmentName(a));
            a = groups.empty() ? kAlignNone : groups.back().alignment;
        }
        // Equal neighbours share a group, except in a stack, where each child gets its own because
        // children there do not follow one another.
        if (groups.empty() || a != groups.back().alignment || mOrientation == kStack) {
            if (accepted || groups.empty()) {
                AlignmentGroup group;
                group.orientation = mOrientation;
                group.axis = axis;
                group.alignment = a;
                group.spacing = spacing;
                groups.push_back(std::move(group));
                // Advances only for a new, accepted group on the main axis. A group opened by a
                // rejected first child leaves the mark where it was.
                if (main && accepted && a != *position)
                    position = findAlignmentInList(a, position, true);
            }
        }
        // The group points into records and owns nothing; both must live until placing and writing
        // are done.
        groups.back().children.push_back(&r);
    }
    // A mirrored row places from the right: its leading margin is the right one.
    const bool mirrored = horizontal && isMirrored();
    // Margins are ordered left, top, right, bottom.
    const int m1 = trunc(margins[horizontal ? (mirrored ? 2 : 0) : 1]);
    const int m2 = trunc(margins[horizontal ? (mirrored ? 0 : 2) : 3]);
    const std::size_t n = groups.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Between groups of the main axis the spacing takes the margin's place: with margins of 10
        // and spacing 5, two groups get 10 and 5, then 5 and 10. Across the axis each group faces
        // both outer margins.
        groups[i].leadingMargin = main && i > 0 ? spacing : m1;
        groups[i].trailingMargin = main && i + 1 < n ? spacing : m2;
    }
}

// An available extent of 0 asks for natural sizes. This run fills in the extents and overhangs
// that computeLayoutExtent and placeGroups read, so it has to come before them.
void LayoutManagerBase::measureGroups(AlignmentGroups& groups) {
    for (AlignmentGroup& group : groups)
        layoutGroup(group, 0);
}

void LayoutManagerBase::shiftChild(AlignmentGroup& group, std::size_t index, int delta) {
    if (delta == 0) return;
    ChildLayoutInfo& r = *group.children[index];
    int& position = positionOn(r, group.axis);
    position += delta;
    r.locationChanged = true;
    // Moves forward are unrestricted. A move back stops at the leading margin and, on the main
    // axis, at the end of the previous child plus the spacing: after a child ending at 50 with
    // spacing 5, no lower than 55. Children must therefore be shifted in order.
    if (delta > 0) return;
    position = std::max(position, group.leadingMargin);
    if (isMainAxis(group) && index > 0) {
        ChildLayoutInfo& previous = *group.children[index - 1];
        position = std::max(position, positionOn(previous, group.axis) +
                                          sizeOn(previous, group.axis) + group.spacing);
    }
}

// Positions are relative to the group's start. Steps: 1 the natural pass; 2 the distribution of
// an available extent; 3 the placing pass; 4 the overhangs of the children's outsets.
void LayoutManagerBase::layoutGroup(AlignmentGroup& group, int available) {
    const int axis = group.axis;
    const bool main = isMainAxis(group);
    const std::size_t n = group.children.size();

    // Step 1: the natural pass.
    int p = 0, e = 0;
    // The trailing outset of the previous child, which shares the gap with the leading outset of
    // the next.
    double carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ChildLayoutInfo& r = *group.children[i];
        if (main) {
            positionOn(r, axis) = p;
            if (i > 0) {
                carry += leadOutset(r, axis);
                // Outsets may use up the spacing, and only the excess widens the gap: with spacing
                // 5, outsets of 4 and 3 move the child by 2.
                if (carry > group.spacing) {
                    shiftChild(group, i, trunc(carry - group.spacing));
                    p = positionOn(r, axis);
                }
            }
            carry = trailOutset(r, axis);
            // Here e is the end of the content so far, without the spacing after it, and p is
            // where the next child would start.
            e = p + sizeOn(r, axis);
            p = e + group.spacing;
        } else {
            positionOn(r, axis) = 0;
            const int leading = axis ? kAlignTop : kAlignLeft;
            if (group.alignment == leading && r.indent > 0) shiftChild(group, i, r.indent);
            // Across the axis children start from the same edge, so the extent is the farthest
            // reach and not a sum.
            e = std::max(e, positionOn(r, axis) + sizeOn(r, axis));
        }
    }

    // Step 2: the distribution.
    int offset = 0, share = 0;
    if (available != 0 && available != e) {
        // Uses the overhangs left by the previous run of this group, since step 4 adds them to the
        // extent again. With 200 available, overhangs of 5 and 5 and content of 150, inner is 190
        // and free is 40.
        const int inner = available - group.leadingOverhang - group.trailingOverhang;
        const int free = inner - e;
        e = inner;
        const int trailing = axis ? kAlignBottom : kAlignRight;
        if (group.alignment == kAlignCenter) {
            offset = free / 2;
        } else if (group.alignment == trailing) {
            offset = free;
        } else if (group.alignment == kAlignFill) {
            int flexible = 0, fixed = 0;
            for (const ChildLayoutInfo* r : group.children) {
                // Equal limits mean a size that cannot change, so such a child gets no share.
                if (minOn(*r, axis) != maxOn(*r, axis))
                    ++flexible;
                else
                    fixed += minOn(*r, axis);
            }
            // Without a flexible child the share is 0, which also avoids a division by zero.
            share = flexible ? (free - fixed) / flexible : 0;
        }
    }

    // Step 3: the placing pass.
    for (std::size_t i = 0; i < n; ++i) {
        ChildLayoutInfo& r = *group.children[i];
        // On the main axis of a fill group the offset grows during the loop, so each child is
        // moved by what those before it gained.
        shiftChild(group, i, offset);
        if (!main) {
            const int size = sizeOn(r, axis);
            if (group.alignment == kAlignFill) {
                // A minimum above e enlarges e, and a maximum below it leaves the child smaller;
                // that child is then centred. With e at 100 and a maximum of 60 it moves by 20.
                stretchTo(r, axis, e);
                e = std::max(e, sizeOn(r, axis));
                if (sizeOn(r, axis) < e) shiftChild(group, i, (e - sizeOn(r, axis)) / 2);
                continue;
            }
            if (size > e) e = size;
            // Aligns a child inside its own group: in an extent of 100, a child of 40 moves by 30
            // for centre and by 60 for the trailing side.
            if (group.alignment == kAlignCenter) shiftChild(group, i, (e - size) / 2);
            if (group.alignment == (axis ? kAlignBottom : kAlignRight))
                shiftChild(group, i, e - size);
        } else if (group.alignment == kAlignFill) {
            const int extra = minOn(r, axis) == maxOn(r, axis) ? 0 : share;
            const int target = sizeOn(r, axis) + extra;
            stretchTo(r, axis, target);
            offset += extra;
            // What a limit took away, or added, is passed on. A child of 80 with a share of 30 and
            // a maximum of 100 misses its target by 10, so the offset grows by 20, exactly what
            // the child gained, and e drops by 10.
            const int difference = sizeOn(r, axis) - target;
            e += difference;
            offset += difference;
        }
    }

    // Step 4: the overhangs.
    int need1 = group.leadingMargin, need2 = group.trailingMargin;
    if (!main) {
        for (ChildLayoutInfo* r : group.children) {
            const int position = positionOn(*r, axis);
            // The margin and the child's own distance from the edge both absorb the outset. With a
            // margin of 10, a child at 0 with an outset of 12 needs 12, which makes an overhang of
            // 2.
            if (leadOutset(*r, axis) > need1 + position)
                need1 = trunc(leadOutset(*r, axis) - position);
            const int reach = trunc(position + sizeOn(*r, axis) + trailOutset(*r, axis));
            // The same on the far side: with e at 50 and a margin of 10, a child ending at 50 with
            // an outset of 14 reaches 64, so 14 is needed and the overhang becomes 4.
            if (reach > need2 + e) need2 = reach - e;
        }
    } else if (n > 0) {
        // On the main axis only the outer children face the margins; the gaps between children
        // were widened in step 1.
        need1 = std::max(need1, trunc(leadOutset(*group.children.front(), axis)));
        need2 = std::max(need2, trunc(trailOutset(*group.children.back(), axis)));
    }
    // Overhangs are only written when they are needed, never cleared, so an earlier run's values
    // persist until someone resets them.
    if (need1 > group.leadingMargin) group.leadingOverhang = need1 - group.leadingMargin;
    if (need2 > group.trailingMargin) group.trailingOverhang = need2 - group.trailingMargin;
    for (std::size_t i = 0; i < n; ++i)
        shiftChild(group, i, group.leadingOverhang);
    group.extent = group.leadingOverhang + e + group.trailingOverhang;
}

// ---- Placing ----

int LayoutManagerBase::placeGroups(AlignmentGroups& groups, int lead, int trail, int extent) {
    // Lead and trail are the outer margins and extent is the room between them. The result is the
    // room actually needed, which is larger than extent when the groups do not fit.
    if (groups.empty()) return extent;
    const int total = lead + trail + extent;
    const bool main = isMainAxis(groups.front());
    const int axis = groups.front().axis;
    const int leading = axis ? kAlignTop : kAlignLeft;
    const int trailing = axis ? kAlignBottom : kAlignRight;
    const std::size_t n = groups.size();
    // Start is where the room after the leading groups begins, used is what the trailing side
    // takes, and free is what remains between them. Across the axis nothing is deducted.
    int start = lead, used = trail, free = extent;
    if (main) {
        bool countedLeading = false;
        for (const AlignmentGroup& group : groups) {
            if (group.alignment == leading) {
                start += group.extent + (n > 1 ? group.spacing : 0);
                countedLeading = true;
            } else if (group.alignment == trailing) {
                // With just a leading and a trailing group there is one gap, already counted on
                // the leading side. For margins of 10, an extent of 300, groups of 80 and 60 and
                // spacing 5: start 95, used 70, free 155.
                used += group.extent + (n > 1 && (n > 2 || !countedLeading) ? group.spacing : 0);
            }
        }
        // Overfull content leaves 0 rather than a negative room.
        free = std::max(0, total - used - start);
    }
    int cursor = lead, end = 0;
    for (AlignmentGroup& group : groups) {
        int position = lead;
        if (group.alignment == trailing) {
            // Flush with the far margin: with lead 10, extent 300 and a group of 60, it starts at
            // 250.
            position = lead + extent - group.extent;
        } else if (group.alignment == kAlignFill) {
            // Lays the group out again, now with the free room. A free room of 0 means natural
            // size to layoutGroup, so the group then keeps its content size.
            layoutGroup(group, free);
            position = start;
        } else if (group.alignment != kAlignNone && group.alignment != leading) {
            // Centred in the free room: with start 95, free 155 and an extent of 55 the group
            // begins at 145. One that does not fit begins at start.
            position = start + (free - group.extent) / 2;
            if (position < start || position + group.extent > total - used) position = start;
        }
        // On the main axis the cursor keeps a group from covering the one before, even if that
        // pushes it past the extent. Across the axis the cursor stays at lead and has no effect.
        position = std::max(position, cursor);
        for (ChildLayoutInfo* r : group.children) {
            // Turns group positions into container positions by adding to them. Placing the same
            // groups a second time needs a fresh layoutGroup first, or the offset would count
            // twice.
            positionOn(*r, axis) += position;
            r->locationChanged = r->sizeChanged = true;
        }
        // Between groups of the main axis the trailing margin holds the spacing, so the cursor
        // lands where the next group may begin. After the last group it is the outer margin, which
        // the return value takes off again.
        const int groupEnd = position + group.extent + group.trailingMargin;
        if (main)
            cursor = end = groupEnd;
        else
            end = std::max(end, groupEnd);
    }
    return end - lead - trail;
}

// A right-to-left row is placed as a left-to-right one seen in a mirror: leading (RIGHT)
// groups go to the right edge and the first child is the rightmost, inside the same margins.
int LayoutManagerBase::placeHorizontal(ChildRecords& records, AlignmentGroups& groups,
                                       const double margins[4], int extent) {
    const int left = trunc(margins[0]), right = trunc(margins[2]);
    if (!isMirrored()) return placeGroups(groups, left, right, extent);
    // layoutGroup and placeGroups know only leading and trailing sides, with left as leading.
    // Swapping outsets, overlaps and alignments lets them serve a mirrored row unchanged.
    auto swapSides = [&records] {
        for (ChildLayoutInfo& r : records) {
            std::swap(r.outset.left, r.outset.right);
            std::swap(r.overlap.left, r.overlap.right);
        }
    };
    auto swapRoles = [&groups] {
        for (AlignmentGroup& group : groups)
            if (group.alignment == kAlignLeft || group.alignment == kAlignRight)
                group.alignment = group.alignment == kAlignLeft ? kAlignRight : kAlignLeft;
    };
    // Both swaps have to precede the new measurement, which reads the outsets and the alignments.
    swapSides();
    swapRoles();
    for (AlignmentGroup& group : groups) {
        group.leadingOverhang = group.trailingOverhang = 0; // measured again, mirrored
        layoutGroup(group, 0);
    }
    // The margins change places too: the right one leads.
    const int needed = placeGroups(groups, right, left, extent);
    // Restored before returning, because applyChildBounds subtracts the left overlap on its real
    // side.
    swapRoles();
    swapSides();
    // Uses the larger extent, so a row that overflows is mirrored within the room it needs. With a
    // total of 320, a child placed at 10 with width 40 ends up at 270, its right edge 10 from the
    // far side.
    const int total = left + right + std::max(extent, needed);
    for (ChildLayoutInfo& r : records)
        r.x = total - r.x - r.width;
    return needed;
}

// ---- Extent ----

void LayoutManagerBase::computeLayoutExtent(const AlignmentGroups& horizontal,
                                            const AlignmentGroups& vertical,
                                            const double margins[4], int spacing, int& width,
                                            int& height) {
    // Along the main axis extents and gaps add up: 80 and 60 with spacing 5 make 145. Across it
    // the largest group decides, which is 80.
    auto sum = [spacing](const AlignmentGroups& groups) {
        int total = 0;
        if (groups.empty()) return 0;
        const bool main = isMainAxis(groups.front());
        for (std::size_t i = 0; i < groups.size(); ++i)
            total = main ? total + groups[i].extent + (i > 0 ? spacing : 0)
                         : std::max(total, groups[i].extent);
        return total;
    };
    computeFixedExtent(sum(horizontal), sum(vertical), margins, width, height);
}

void LayoutManagerBase::computeFixedExtent(int width, int height, const double margins[4],
                                           int& outWidth, int& outHeight) {
    outWidth = width;
    outHeight = height;
    PairRead size;
    QvCore::Error readErrors; // a failed read counts as none
    // A full pass goes by content alone and does not consult the container's sizes.
    if (mMode != kModeFull) {
        size = readPair(*mContainer, kWzProperty_Size, true, readErrors);
        // A held size replaces the content extent, even when the content is larger. A preferred
        // size, used in the default mode only, leaves the content in place and so acts as a lower
        // bound.
        if (size.present) outWidth = outHeight = 0;
        if (!size.present && mMode == kModeDefault)
            size = readPair(*mContainer, kWzProperty_PreferredSize, true, readErrors);
    }
    if (!size.present) return;
    unsigned frameWidth = 0, frameHeight = 0;
    // Asked with the margins as content, the frame size comes back as everything around the
    // children, which is then taken off the size. With a size of 300 and 24 for frame and margins,
    // 276 remain.
    mContainer->getFrameSize(static_cast<unsigned>(trunc(margins[0] + margins[2])),
                             static_cast<unsigned>(trunc(margins[1] + margins[3])), frameWidth,
                             frameHeight);
    if (!size.isPair) throw RuntimeError(kErrNoPlatformObject);
    // With a held size the other operand is 0, so a container smaller than its frame gives 0 and
    // not a negative extent.
    outWidth = std::max(outWidth, std::min(size.first, kUnlimited) - static_cast<int>(frameWidth));
    outHeight =
        std::max(outHeight, std::min(size.second, kUnlimited) - static_cast<int>(frameHeight));
}

// ---- Writing ----

void LayoutManagerBase::applyChildBounds(ChildRecords& records) {
    for (ChildLayoutInfo& r : records) {
        ElementBase& child = *r.element;
        QvCore::Error childErrors;
        // Records hold the inner box, while the child's location is that of its outer box: x 50
        // with a left overlap of 4 is written as 46.
        const int x = r.x - trunc(r.overlap.left), y = r.y - trunc(r.overlap.top);
        if (r.locationChanged && !holdsPair(child, kWzProperty_Location, x, y)) {
            // A plain value: the element makes its own location object from it.
            const QvCore::Variant location(
                QvCore::Point{static_cast<double>(x), static_cast<double>(y)});
            if (const int code = child.put(kWzProperty_Location, location, &childErrors))
                throwChildFailure(code, childErrors);
        }
        r.locationChanged = false;
        // Also skips the child's own pass, so a container child whose size is not marked is not
        // laid out again.
        if (!r.sizeChanged) continue;
        if (!holdsPair(child, kWzProperty_Size, r.outerWidth, r.outerHeight)) {
            QvCore::Array pair;
            pair.append(QvCore::Variant(r.outerWidth));
            pair.append(QvCore::Variant(r.outerHeight));
            const QvCore::Variant size(std::move(pair));
            // Has to precede the child's pass below, which reads this size as its fixed extent
            // when it is stretched or resized.
            if (const int code = child.put(kWzProperty_Size, size, &childErrors))
                throwChildFailure(code, childErrors);
        }
        r.sizeChanged = false;
        if (!(child.getAttributes() & ElementBase::kAttrContainer)) continue;
        int code = 0;
        // A resize goes down to container children. In the other modes they were laid out during
        // collecting, and only those with a fill alignment may have received a different size that
        // calls for a second, stretched pass.
        if (mMode == kModeResize)
            code = runChildResize(child, mStrict, &childErrors);
        else if (r.hAlign == kAlignFill || r.vAlign == kAlignFill)
            code = runChildLayout(child, kModeStretched, mStrict, &childErrors);
        if (code != 0) throwChildFailure(code, childErrors);
    }
}

namespace {

// The container's size (frame and margins included) between its own limits.
QvCore::Variant limitedSize(ElementBase& container, int width, int height,
                            const double margins[4]) {
    unsigned frameWidth = 0, frameHeight = 0;
    // The parameters are unsigned, so a negative sum is raised to 0 first; otherwise it would turn
    // into a huge width.
    container.getFrameSize(
        static_cast<unsigned>(std::max(0, trunc(width + margins[0] + margins[2]))),
        static_cast<unsigned>(std::max(0, trunc(height + margins[1] + margins[3]))), frameWidth,
        frameHeight);
    // Capped at INT_MAX before the cast, so a large unsigned result cannot become negative.
    auto* size = new Dimension(static_cast<int>(std::min<unsigned>(frameWidth, INT_MAX)),
                               static_cast<int>(std::min<unsigned>(frameHeight, INT_MAX)));
    QvCore::Variant value;
    // The variant takes over the object. The raw pointer stays usable for the clamping below
    // because value lives until the return.
    value.adoptLiveObject(size);
    QvCore::Variant limit;
    if (container.isPropertyDefined(kWzProperty_MinimumSize)) {
        container.get(kWzProperty_MinimumSize, limit);
        size->clampToMinimum(limit);
    }
    // Applied after the minimum, so the maximum acts on the size that the minimum may already have
    // raised.
    if (container.isPropertyDefined(kWzProperty_MaximumSize)) {
        container.get(kWzProperty_MaximumSize, limit);
        size->clampToMaximum(limit);
    }
    return value;
}

} // namespace

void LayoutManagerBase::storePreferredSize(int width, int height, const double margins[4]) {
    // A container without children keeps the preferred size it has.
    if (mChildren.empty()) return;
    QvCore::Error putErrors;
    const QvCore::Variant size = limitedSize(*mContainer, width, height, margins);
    if (const int code = mContainer->put(kWzProperty_PreferredSize, size, &putErrors))
        throwChildFailure(code, putErrors);
}

void LayoutManagerBase::storeSize(int width, int height, const double margins[4]) {
    // Unlike storePreferredSize, this also runs without children and does not look at the code of
    // the put.
    mContainer->put(kWzProperty_Size, limitedSize(*mContainer, width, height, margins));
}

void LayoutManagerBase::storeMarginOverlap(const AlignmentGroups& horizontal,
                                           const AlignmentGroups& vertical) {
    // The calls to front and back below need at least one group on each axis.
    if (mChildren.empty() || horizontal.empty() || vertical.empty()) return;
    if (mContainer->getClassName() != QvCore::String("Group")) return;
    QvCore::Rect overlap;
    // Taken from the outermost groups: the amount by which outsets exceed the margins. The
    // parent's pass reads it in collectChildInfo and lets that much of the container hang over its
    // own spacing and margins.
    overlap.left = horizontal.front().leadingOverhang;
    overlap.right = horizontal.back().trailingOverhang;
    overlap.top = vertical.front().leadingOverhang;
    overlap.bottom = vertical.back().trailingOverhang;
    // Nothing is written when no side sticks out.
    if (overlap.left <= 0 && overlap.top <= 0 && overlap.right <= 0 && overlap.bottom <= 0) return;
    QvCore::Error putErrors;
    constexpr std::uint32_t kHiddenMember = 0x30;
    if (const int code = mContainer->QvCore::LiveObject::put(
            QvCore::String(".marginOverlap"), QvCore::Variant(overlap), &putErrors, kHiddenMember))
        throwChildFailure(code, putErrors);
}

} // namespace Trelis
