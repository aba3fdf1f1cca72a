// TitleLayoutManager.h: the part of a titled widget that places its title beside, above, below
// or over its content, shares size changes between the two, and draws the title.
#pragma once

#include "model/UIWidgetGraphicsInterface.h"
#include "qvcore/Rect.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

namespace Trelis {

class TitleLayout;
class UIFont;
class UIWidget;

// Mixed into the platform's titled widgets, which own it; it does not own its widget (often the
// widget is itself). The platform moves the title label and the content, and answers the text
// services, which need the widget's graphics state and the host's text functions. Sizes are
// measured lazily: a change marks them, the next size query, bounds change or rectangle query
// measures again.
class TitleLayoutManager {
public:
    // How a size change is shared.
    enum Kind : int {
        kTitleOnly = 0,       // the widget is only its title: extra size goes to the title
        kTitleAndContent = 1, // extra size goes to the content
        // Neither gets extra; rectangles are not moved by the bounds' origin, and neither part is
        // placed unless the placement flags say so.
        kUnplaced = 2,
    };
    enum PlacementFlag : int {
        kKeepTitleLabel = 0x2, // setBounds does not place the title label
        kKeepContent = 0x4,    // setBounds does not place the content
    };

    // Where computeTitleLayout puts title and content, and the size of the whole.
    struct Arrangement {
        double titleX = 0;
        double titleY = 0;
        double contentX = 0;
        double contentY = 0;
        double totalWidth = 0;
        double totalHeight = 0;
    };

    explicit TitleLayoutManager(int kind);
    virtual ~TitleLayoutManager();
    TitleLayoutManager(const TitleLayoutManager&) = delete; // belongs to one widget
    TitleLayoutManager& operator=(const TitleLayoutManager&) = delete;

    // Flags other than 0 replace the placement flags; 0 leaves them, but gives a kUnplaced
    // manager both keep flags.
    virtual void attachWidget(UIWidget* widget, int flags);
    virtual bool hasWidget() const { return mWidget != nullptr; }
    virtual int getPlacementFlags() const { return mPlacementFlags; }
    // The content's own size; lays the title out again when the content shrank inside bounds
    // that held it.
    virtual void setFrameSize(double width, double height);
    virtual void setContentBaseline(double baseline);
    // Measures the title in the widget's font; lays it out again while the bounds are wider than
    // the last measured total.
    virtual void setTitleText(const QvCore::String& text);
    // Title, content, spacing and margins together.
    virtual void getTotalSize(double& width, double& height);
    // Shares the change from the last bounds between title and content, lays them out in the
    // rectangle and places them (unless the placement flags keep them).
    virtual void setBounds(const QvCore::Rect& bounds);
    virtual bool hasTitle() const { return !mTitleText.isEmpty(); }
    // The rectangles of the title label and of the content, moved by the bounds' origin unless
    // the manager is kUnplaced.
    virtual void getTitleLabelRect(QvCore::Rect& rect) const;
    virtual void getContentAreaRect(QvCore::Rect& rect) const;
    // The whole widget: the bounds, or while a measure is pending their origin with the total.
    virtual void getWidgetRect(QvCore::Rect& rect);
    // Draws the title at (x, y) in the title label's room, shortened when it does not fit and
    // justified when the room is wider; state 0 draws it disabled.
    virtual void drawTitle(double x, double y, int state);
    virtual void placeTitleLabel(const QvCore::Rect& rect) = 0;
    virtual void placeContent(const QvCore::Rect& rect) = 0;
    // Only when a measure is pending: the title's and the whole widget's natural sizes.
    virtual void measureTitle();
    // The element's title layout, held by the element; null when it has none.
    virtual TitleLayout* getTitleLayout() const;

protected:
    // Room the platform's label needs beside the measured text.
    void widenMeasuredTitle(double extra) { mTextWidth += extra; }

    // ---- Text services of the platform ----
    // The font of the widget's graphics state, null when it has none.
    virtual UIFont* getTitleFont() = 0;
    // The size that count characters take for the element.
    virtual void measureCharacters(int count, const QvCore::String& text, double& width,
                                   double& height) = 0;
    // The text shortened to the width as the mode says (1 none, 2 at the end, 3 in the middle).
    virtual QvCore::String truncateTitle(const QvCore::String& text, int width, UIFont* font,
                                         int mode) = 0;
    // Fills the pen with the text colour of the graphics state for the state.
    virtual void getTitleTextColor(bool enabled, UIWidgetGraphicsInterface::Pen& pen) = 0;

    // ---- Placement (TitleLayoutManagerPlacement.cpp) ----
    // The title and content of these sizes laid out from the margins; useBounds centres the
    // whole in the bounds when it is smaller. Sets the two rectangles.
    virtual void computeTitleLayout(double titleWidth, double titleHeight, double contentWidth,
                                    double contentHeight, bool useBounds, double& totalWidth,
                                    double& totalHeight);
    // The content's size is the content rectangle's; avail is the room to centre in (0: none).
    virtual void layoutTitleBeside(const TitleLayout& layout, double titleWidth, double titleHeight,
                                   double availWidth, double availHeight, Arrangement& arrangement);
    virtual void layoutTitleAboveBelow(const TitleLayout& layout, double titleWidth,
                                       double titleHeight, double availWidth, double availHeight,
                                       Arrangement& arrangement);
    virtual void layoutTitleOver(const TitleLayout& layout, double titleWidth, double titleHeight,
                                 double availWidth, double availHeight, Arrangement& arrangement);
    // A width or height change (extra, negative when smaller) shared between title and content.
    virtual void distributeWidthBeside(const TitleLayout& layout, double& extra, double& title,
                                       double& content);
    virtual void distributeWidth(const TitleLayout& layout, double& extra, double& title,
                                 double& content);
    virtual void distributeHeightAboveBelow(const TitleLayout& layout, double& extra, double& title,
                                            double& content);
    virtual void distributeHeight(const TitleLayout& layout, double& extra, double& title,
                                  double& content);
    // Measures again and shares the difference between the new total and the bounds.
    virtual void updateTitleRect();

private:
    // The change along one axis: frame and text are the content's and the title's own sizes,
    // extent the bounds' size along the axis.
    void shareChange(double& extra, double& title, double& content, double frame, double text,
                     double extent) const;
    // The same along the axis of a title beside (or above or below) its content: margins are
    // the margins along it, total the last measured total along it.
    void shareChangeAlongTitle(const TitleLayout& layout, double& extra, double& title,
                               double& content, double& frame, double text, double margins,
                               double extent, double total) const;
    // The element's title layout, else the titled kinds' default.
    const TitleLayout& titleLayout() const;
    bool isLeftToRight() const;
    int spacingOf(const TitleLayout& layout) const;

    int mKind;
    int mPlacementFlags = 0;
    UIWidget* mWidget = nullptr;
    QvCore::String mTitleText;
    double mTotalWidth = 0;
    double mTotalHeight = 0;
    double mFrameWidth = 0;
    double mFrameHeight = 0;
    QvCore::Rect mBounds{};
    QvCore::Rect mTitleRect{};
    double mTextWidth = 0;
    double mTextHeight = 0;
    double mTextBaseline = 0;
    QvCore::Rect mContentRect{};
    double mContentBaseline = 0;
    bool mMeasurePending = false;
    mutable QvCore::Variant mDefaultLayout; // made when the element has no title layout
};

} // namespace Trelis
