// UIWidgetGState.h: the graphics state of one widget: its font, background, foreground and
// focus-ring colours, theme colour ids, and their inheritance from the parent element's widget.
#pragma once

#include "model/UIWidgetGraphicsInterface.h"
#include "qvcore/Forward.h"
#include "qvcore/Heap.h"
#include "qvcore/String.h"

namespace Trelis {

class UIWidget;

// Owned by the platform widget that made it and deleted with it; it does not own its boss or
// its delegate, and its destructor unlinks both. It holds one reference on its font, brushes and
// pens. They are held as live objects so that this layer needs none of their classes: a font is
// read through its members, a brush or a pen through its UIColorSource. With a delegate, almost
// every operation is answered by the delegate (see each one).
class UIWidgetGState : public QvCore::Heap {
public:
    using Color = UIWidgetGraphicsInterface::Color;
    using Brush = UIWidgetGraphicsInterface::Brush;
    using Pen = UIWidgetGraphicsInterface::Pen;

    // Both inheritances on, no font or colours, every theme id "none".
    explicit UIWidgetGState(UIWidget& widget);
    virtual ~UIWidgetGState();
    UIWidgetGState(const UIWidgetGState&) = delete; // one state per widget
    UIWidgetGState& operator=(const UIWidgetGState&) = delete;

    // ---- Boss and delegate (never forwarded) ----
    // This state answers for the boss from now on.
    virtual void becomeDelegate(UIWidgetGState& boss);
    virtual bool isDelegate() const { return mBoss != nullptr; }
    virtual UIWidgetGState* getDelegate() const { return mDelegate; }
    virtual UIWidgetGState& delegateTo() const { return *mDelegate; }
    virtual UIWidgetGState* getMyBossGState() const { return mBoss; }

    // ---- Font ----
    // This state's own font, also while it delegates; null when it has none.
    virtual QvCore::LiveObject* getFont() const { return mFont; }
    // A font object; the new one is held before the old one is released.
    virtual void setFont(QvCore::LiveObject& font);
    // Empty, or 0, without font.
    virtual QvCore::String getFontName() const;
    virtual QvCore::String getFontStyle() const;
    virtual double getFontSize() const;
    // The platform state measures; the base throws -36.
    virtual void measureString(const QvCore::String& text, double& width, double& height,
                               bool flag);

    // ---- Brushes and pens ----
    virtual void setColorInheritance(bool background, bool foreground);
    // The state's own brush, else with background inheritance the parent state's; may be null.
    virtual QvCore::LiveObject* getBackgroundColor(bool enabled) const;
    virtual QvCore::LiveObject* getFocusRingColor() const;
    // A brush (answering UIColorSource) or null; the new one is held before the old one is
    // released. Anything else throws -33.
    virtual void setFocusRingColor(QvCore::LiveObject* brush);
    virtual void setBackgroundColor(QvCore::LiveObject* brush, bool enabled);
    // As the brushes, with the pens and foreground inheritance.
    virtual QvCore::LiveObject* getForegroundColor(bool enabled) const;
    virtual void setForegroundColor(QvCore::LiveObject* pen, bool enabled);

    // ---- Colour records ----
    // Each fills the record from the brush or pen found (its colour, or the theme colour of
    // its theme id), else from the default theme id; the answer says whether a brush or pen
    // was found (the parent's) or held (the state's own).
    virtual bool getParentBGColor(bool enabled, Brush& out) const;
    virtual bool getBGColor(bool enabled, Brush& out) const;
    virtual bool getTextColor(bool enabled, Pen& out) const;

    // ---- Theme colours ----
    // The platform state looks the host theme colours up.
    virtual void getThemeBGColor(int themeID, Color& out) const = 0;
    virtual void getThemeBGColorForBrush(int themeID, Brush& out) const;
    virtual void getThemeBGColorForPen(int themeID, Pen& out) const;
    virtual void getThemeTextColor(int themeID, Color& out) const = 0;
    virtual void getThemeTextColorForPen(int themeID, Pen& out) const;
    virtual int getUndefinedThemeID() const;
    // The stored id for the state; when undefined, with inheritance, the parent state's.
    virtual int getDefaultThemeBGColor(bool enabled) const;
    virtual void setDefaultThemeBGColor(int enabledID, int disabledID);
    virtual int getDefaultThemeTextColor(bool enabled) const;
    virtual void setDefaultThemeTextColor(int enabledID, int disabledID);
    virtual int getSelectedThemeBGColor(bool enabled) const;
    virtual void setSelectedThemeBGColor(int enabledID, int disabledID);
    virtual int getSelectedThemeTextColor(bool enabled) const;
    virtual void setSelectedThemeTextColor(int enabledID, int disabledID);

    UIWidget* getWidget() const { return mWidget; }

protected:
    // The shared dummy state: no widget, inheritance off.
    explicit UIWidgetGState(UIWidget* widget);

private:
    // An id for the enabled and the disabled state.
    struct ThemeIDs {
        int enabled = UIWidgetGraphicsInterface::kNoThemeID;
        int disabled = UIWidgetGraphicsInterface::kNoThemeID;
        int get(bool forEnabled) const { return forEnabled ? enabled : disabled; }
    };

    // The state of the parent element's widget, or null when any link is missing.
    const UIWidgetGState* parentGState() const;
    // The own id, else with inheritance the one the parent state's getter answers.
    int inheritedThemeID(const ThemeIDs& ids, bool enabled, bool inherit,
                         int (UIWidgetGState::*parentGetter)(bool) const) const;
    QvCore::LiveObject* inheritedPaint(QvCore::LiveObject* own, bool inherit,
                                       QvCore::LiveObject* (UIWidgetGState::*parentGetter)(bool)
                                           const,
                                       bool enabled) const;
    QvCore::Variant fontMember(std::uint32_t id) const;

    UIWidget* mWidget;
    UIWidgetGState* mBoss = nullptr;
    UIWidgetGState* mDelegate = nullptr;
    QvCore::LiveObject* mFont = nullptr; // one reference
    bool mInheritBackground;
    bool mInheritForeground;
    QvCore::LiveObject* mBackground[2] = {}; // [disabled, enabled], one reference each
    QvCore::LiveObject* mFocusRing = nullptr;
    QvCore::LiveObject* mForeground[2] = {};
    int mUndefinedThemeID = UIWidgetGraphicsInterface::kNoThemeID;
    ThemeIDs mDefaultBG;
    ThemeIDs mDefaultText;
    ThemeIDs mSelectedBG;
    ThemeIDs mSelectedText;
};

} // namespace Trelis
