// TitleLayoutManagerPlacement.cpp: where the title goes beside, above, below or over its
// content, and how a size change is shared between the two.
#include "layout/TitleLayoutManager.h"

#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"

#include <algorithm>

namespace Trelis {

namespace {

// When the room is larger than the total, the total grows to the room and the answer is the
// offset that centres the old total in it.
double centreIn(double& total, double room) {
    if (total >= room) return 0;
    const double offset = (room - total) / 2;
    total = room;
    return offset;
}

// The larger of the two extents starts at start; the smaller is centred on it.
void centreOnLarger(double title, double content, double start, double& titleAt,
                    double& contentAt) {
    if (content < title) {
        titleAt = start;
        contentAt = start + (title - content) / 2;
    } else {
        contentAt = start;
        titleAt = start + (content - title) / 2;
    }
}

} // namespace

// ---- Layout ----

void TitleLayoutManager::computeTitleLayout(double titleWidth, double titleHeight,
                                            double contentWidth, double contentHeight,
                                            bool useBounds, double& totalWidth,
                                            double& totalHeight) {
    const TitleLayout& layout = titleLayout();
    const QvCore::Rect& m = layout.getMargins();
    Arrangement arrangement;
    mContentRect = QvCore::Rect{0, 0, contentWidth, contentHeight};
    const double availWidth = useBounds ? mBounds.width() : 0;
    const double availHeight = useBounds ? mBounds.height() : 0;
    if (titleWidth == 0 || titleHeight == 0) {
        arrangement.contentX = m.left;
        arrangement.contentY = m.top;
        arrangement.totalWidth = m.left + contentWidth + m.right;
        arrangement.totalHeight = m.top + contentHeight + m.bottom;
    } else if (mKind == kTitleOnly || contentWidth == 0 || contentHeight == 0) {
        arrangement.titleX = m.left;
        arrangement.titleY = m.top;
        arrangement.totalWidth = m.left + titleWidth + m.right;
        arrangement.totalHeight = m.top + titleHeight + m.bottom;
    } else {
        switch (layout.getPlacement()) {
        case TitleLayout::kBeside:
            layoutTitleBeside(layout, titleWidth, titleHeight, availWidth, availHeight,
                              arrangement);
            break;
        case TitleLayout::kAboveOrBelow:
            layoutTitleAboveBelow(layout, titleWidth, titleHeight, availWidth, availHeight,
                                  arrangement);
            break;
        case TitleLayout::kOver:
            layoutTitleOver(layout, titleWidth, titleHeight, availWidth, availHeight, arrangement);
            break;
        }
    }
    totalWidth = arrangement.totalWidth;
    totalHeight = arrangement.totalHeight;
    mTitleRect = QvCore::Rect{arrangement.titleX, arrangement.titleY,
                              arrangement.titleX + titleWidth, arrangement.titleY + titleHeight};
    mContentRect.moveBy(arrangement.contentX, arrangement.contentY);
}

// Steps: 1 the totals; 2 centred in the room; 3 across, the title on its side; 4 down, the
// smaller part centred, else the title by its vertical alignment or on the content's baseline.
void TitleLayoutManager::layoutTitleBeside(const TitleLayout& layout, double titleWidth,
                                           double titleHeight, double availWidth,
                                           double availHeight, Arrangement& a) {
    const QvCore::Rect& m = layout.getMargins();
    const double contentWidth = mContentRect.width(), contentHeight = mContentRect.height();
    const double spacing = spacingOf(layout);
    const double baseline = contentHeight > 0 ? mContentBaseline : 0;
    a.totalWidth = contentWidth + spacing + titleWidth + m.left + m.right;
    a.totalHeight = std::max(contentHeight, titleHeight) + m.top + m.bottom;
    const double dx = centreIn(a.totalWidth, availWidth);
    const double dy = centreIn(a.totalHeight, availHeight);

    const double x0 = dx + m.left;
    if (layout.getEffectiveHAlign(isLeftToRight()) == kAlignLeft) {
        a.titleX = x0;
        a.contentX = x0 + titleWidth + spacing;
    } else {
        a.contentX = x0;
        a.titleX = x0 + contentWidth + spacing;
    }

    const double y0 = dy + m.top;
    if (contentHeight < titleHeight) {
        a.titleY = y0;
        a.contentY = y0 + (titleHeight - contentHeight) / 2;
        return;
    }
    a.contentY = y0;
    if (layout.getVAlign() == kAlignTop)
        a.titleY = y0;
    else if (layout.getVAlign() == kAlignBottom)
        a.titleY = a.totalHeight - titleHeight - m.bottom - dy;
    else if (baseline > 0 && mTextBaseline > 0)
        a.titleY = a.contentY + baseline - mTextBaseline; // the title's baseline on the content's
    else
        a.titleY = y0 + (contentHeight - titleHeight) / 2;
}

// Steps: 1 the totals, centred in the room; 2 down, the title above or below; 3 across, the
// narrower part centred, else the title by its horizontal alignment.
void TitleLayoutManager::layoutTitleAboveBelow(const TitleLayout& layout, double titleWidth,
                                               double titleHeight, double availWidth,
                                               double availHeight, Arrangement& a) {
    const QvCore::Rect& m = layout.getMargins();
    const double contentWidth = mContentRect.width(), contentHeight = mContentRect.height();
    const double spacing = spacingOf(layout);
    a.totalWidth = std::max(contentWidth, titleWidth) + m.left + m.right;
    a.totalHeight = contentHeight + spacing + titleHeight + m.top + m.bottom;
    const double dx = centreIn(a.totalWidth, availWidth);
    const double dy = centreIn(a.totalHeight, availHeight);

    const double y0 = dy + m.top;
    if (layout.getVAlign() == kAlignTop) {
        a.titleY = y0;
        a.contentY = y0 + titleHeight + spacing;
    } else {
        a.contentY = y0;
        a.titleY = y0 + contentHeight + spacing;
    }

    const int side = layout.getEffectiveHAlign(isLeftToRight());
    const double x0 = dx + m.left;
    if (contentWidth >= titleWidth && side == kAlignLeft) {
        a.contentX = a.titleX = x0;
    } else if (contentWidth >= titleWidth && side == kAlignRight) {
        a.contentX = x0;
        a.titleX = a.totalWidth - titleWidth - m.right - dx;
    } else {
        centreOnLarger(titleWidth, contentWidth, x0, a.titleX, a.contentX);
    }
}

void TitleLayoutManager::layoutTitleOver(const TitleLayout& layout, double titleWidth,
                                         double titleHeight, double availWidth, double availHeight,
                                         Arrangement& a) {
    const QvCore::Rect& m = layout.getMargins();
    const double contentWidth = mContentRect.width(), contentHeight = mContentRect.height();
    a.totalWidth = std::max(contentWidth, titleWidth) + m.left + m.right;
    a.totalHeight = std::max(contentHeight, titleHeight) + m.top + m.bottom;
    const double dx = centreIn(a.totalWidth, availWidth);
    const double dy = centreIn(a.totalHeight, availHeight);
    centreOnLarger(titleWidth, contentWidth, dx + m.left, a.titleX, a.contentX);
    centreOnLarger(titleHeight, contentHeight, dy + m.top, a.titleY, a.contentY);
}

// ---- Sharing a size change ----

void TitleLayoutManager::distributeWidth(const TitleLayout&, double& extra, double& title,
                                         double& content) {
    shareChange(extra, title, content, mFrameWidth, mTextWidth, mBounds.width());
}

void TitleLayoutManager::distributeHeight(const TitleLayout&, double& extra, double& title,
                                          double& content) {
    shareChange(extra, title, content, mFrameHeight, mTextHeight, mBounds.height());
}

void TitleLayoutManager::distributeWidthBeside(const TitleLayout& layout, double& extra,
                                               double& title, double& content) {
    const QvCore::Rect& m = layout.getMargins();
    shareChangeAlongTitle(layout, extra, title, content, mFrameWidth, mTextWidth, m.left + m.right,
                          mBounds.width(), mTotalWidth);
}

void TitleLayoutManager::distributeHeightAboveBelow(const TitleLayout& layout, double& extra,
                                                    double& title, double& content) {
    const QvCore::Rect& m = layout.getMargins();
    shareChangeAlongTitle(layout, extra, title, content, mFrameHeight, mTextHeight,
                          m.top + m.bottom, mBounds.height(), mTotalHeight);
}

// Steps: 1 growth first fills each part up to its own size, both from the whole extra; 2 what
// is left goes to the part the kind names; 3 shrinking takes from a part larger than the bounds.
void TitleLayoutManager::shareChange(double& extra, double& title, double& content, double frame,
                                     double text, double extent) const {
    if (extra > 0) {
        const double toContent = std::min(extra, std::max(0.0, frame - content));
        const double toTitle = std::min(extra, std::max(0.0, text - title));
        content += toContent;
        title += toTitle;
        extra -= std::max(toContent, toTitle);
    }
    if (extra > 0) {
        if (mKind == kTitleAndContent) content += extra;
        if (mKind == kTitleOnly) title += extra;
        extra = 0;
    }
    if (extra < 0) {
        if (content > extent) content = std::max(0.0, content + extra);
        if (title > extent) title = std::max(0.0, title + extra);
    }
}

// Steps: 1 growth fills the content up to its frame, then the title up to its text; 2 what is
// left goes to the part the kind names (a content never measured takes its frame from it); 3
// shrinking takes back what the content has beyond its frame, then from title and content
// while the bounds are smaller than the total and either has something left to give.
void TitleLayoutManager::shareChangeAlongTitle(const TitleLayout& layout, double& extra,
                                               double& title, double& content, double& frame,
                                               double text, double margins, double extent,
                                               double total) const {
    if (extra > 0) {
        const double toContent = std::min(extra, std::max(0.0, frame - content));
        content += toContent;
        extra -= toContent;
        const double toTitle = std::min(extra, std::max(0.0, text - title));
        title += toTitle;
        extra -= toTitle;
    }
    if (extra > 0) {
        if (mKind == kTitleAndContent) {
            if (frame == 0 && content == 0) {
                extra = std::max(0.0, extra - (margins + spacingOf(layout)));
                frame = extra;
            }
            content += extra;
        }
        if (mKind == kTitleOnly) title += extra;
        extra = 0;
    }
    if (extra >= 0) return;
    if (mKind == kTitleAndContent) {
        // Only what the content has beyond its frame: a content below its frame gives nothing.
        const double surplus = std::min(std::max(0.0, content - frame), -extra);
        content -= surplus;
        extra += surplus;
    }
    while (extra < 0 && extent < total && (title > 0 || content > 0)) {
        const double fromTitle = std::min(title, -extra);
        title -= fromTitle;
        extra += fromTitle;
        const double fromContent = std::min(content, -extra);
        content -= fromContent;
        extra += fromContent;
    }
}

} // namespace Trelis
