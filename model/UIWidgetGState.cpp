// UIWidgetGState.cpp: the widget graphics state: delegation, font, held brushes and pens, their
// inheritance from the parent element's widget, and the colour records filled from them.
#include "model/UIWidgetGState.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIColorSource.h"
#include "model/UIWidget.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

// Holds the new object before the old one goes, so that storing the held object again keeps it.
void hold(QvCore::LiveObject*& slot, QvCore::LiveObject* object) {
    // The order matters when both pointers are the same object: a font with one reference, set
    // again, goes from 1 to 2 and back to 1. Releasing first would take it to 0 while it is still
    // needed. The slot is also changed before the release, so it never points at an object that
    // has just been let go.
    if (object) object->addRef();
    QvCore::LiveObject* old = slot;
    slot = object;
    if (old) old->release();
}

// Null has two causes here, no paint at all or an object that does not answer UIColorSource, and
// checkedPaint has to tell them apart.
const UIColorSource* colorSourceOf(QvCore::LiveObject* paint) {
    return paint ? static_cast<const UIColorSource*>(paint->getAs(UIColorSource::kInterfaceID))
                 : nullptr;
}

// Lets null through, because null is how a setter clears its slot. It runs while the arguments of
// hold are evaluated, so when it throws, the slot still has its old paint and no reference count
// has moved.
QvCore::LiveObject* checkedPaint(QvCore::LiveObject* paint) {
    if (paint && !colorSourceOf(paint)) throw RuntimeError(kErrNoPlatformObject);
    return paint;
}

// Steps 4 and 5 of reading a colour record: the paint's own colour with the state's undefined
// id, else the theme colour of the paint's theme id, else of the default id.
template <class Record>
void fillRecord(const UIWidgetGState& state, QvCore::LiveObject* paint, int themeID, Record& out,
                void (UIWidgetGState::*themeColor)(int, Record&) const) {
    // themeID is a local copy that starts as the caller's default. When the paint answers with a
    // theme id of its own, that id replaces the default for the lookup at the end; without a paint
    // the default goes there unchanged.
    if (const UIColorSource* source = colorSourceOf(paint)) {
        if (!source->getThemeID(themeID)) {
            source->getColor(out.color);
            out.hasColor = true;
            // The undefined id marks the record as an explicit colour, so that an id left in the
            // caller's record from earlier use is not taken for its source.
            out.themeID = state.getUndefinedThemeID();
            return;
        }
    }
    (state.*themeColor)(themeID, out);
}

// Sets all but the colour itself, which the caller must look up next. hasColor is true here too,
// since the record ends up with a resolved colour beside its theme id.
template <class Record> void fillThemeRecord(int themeID, Record& out) {
    out.themeID = themeID;
    out.hasColor = true;
}

} // namespace

// ---- Construction ----

UIWidgetGState::UIWidgetGState(UIWidget& widget)
    : mWidget(&widget), mInheritBackground(true), mInheritForeground(true) {}

UIWidgetGState::UIWidgetGState(UIWidget* widget)
    : mWidget(widget), mInheritBackground(false), mInheritForeground(false) {}

UIWidgetGState::~UIWidgetGState() {
    // Both neighbours lose their pointer to this state before anything is released. A boss whose
    // delegate goes away answers from its own fields again.
    if (mDelegate) mDelegate->mBoss = nullptr;
    if (mBoss) mBoss->mDelegate = nullptr;
    hold(mFont, nullptr);
    for (QvCore::LiveObject*& brush : mBackground)
        hold(brush, nullptr);
    hold(mFocusRing, nullptr);
    for (QvCore::LiveObject*& pen : mForeground)
        hold(pen, nullptr);
}

// ---- Boss and delegate ----

void UIWidgetGState::becomeDelegate(UIWidgetGState& boss) {
    // Both directions are needed: the boss forwards through mDelegate, while isDelegate and the
    // destructor of this state rely on mBoss. No font, paint or id is copied across, so the boss's
    // own values stay stored but are bypassed by the forwarding methods.
    mBoss = &boss;
    boss.mDelegate = this;
}

// ---- Font ----

void UIWidgetGState::setFont(QvCore::LiveObject& font) {
    if (mDelegate) return mDelegate->setFont(font);
    hold(mFont, &font);
}

// Without a font the value stays undefined, and the getters below turn that into their empty
// string or 0.
QvCore::Variant UIWidgetGState::fontMember(std::uint32_t id) const {
    QvCore::Variant value;
    if (mFont) mFont->get(id, value);
    return value;
}

QvCore::String UIWidgetGState::getFontName() const {
    if (mDelegate) return mDelegate->getFontName();
    return fontMember(kWzProperty_FontFamily).getString();
}

QvCore::String UIWidgetGState::getFontStyle() const {
    if (mDelegate) return mDelegate->getFontStyle();
    return fontMember(kWzProperty_FontStyle).getString();
}

double UIWidgetGState::getFontSize() const {
    if (mDelegate) return mDelegate->getFontSize();
    return fontMember(kWzProperty_Size).getDouble();
}

void UIWidgetGState::measureString(const QvCore::String& text, double& width, double& height,
                                   bool flag) {
    if (mDelegate) return mDelegate->measureString(text, width, height, flag);
    throw RuntimeError(kErrNotProvided);
}

// ---- Brushes and pens ----

void UIWidgetGState::setColorInheritance(bool background, bool foreground) {
    if (mDelegate) return mDelegate->setColorInheritance(background, foreground);
    mInheritBackground = background;
    mInheritForeground = foreground;
}

// Looks the chain up afresh at each call, so a change of parent shows at the next read. Only the
// direct parent element is tried: if it has no widget, the search ends there and does not go on to
// the grandparent.
const UIWidgetGState* UIWidgetGState::parentGState() const {
    if (!mWidget) return nullptr;
    ElementBase* parent = mWidget->getElement().getParent();
    UIWidget* parentWidget = parent ? parent->getWidget() : nullptr;
    return parentWidget ? &parentWidget->getGState() : nullptr;
}

QvCore::LiveObject*
UIWidgetGState::inheritedPaint(QvCore::LiveObject* own, bool inherit,
                               QvCore::LiveObject* (UIWidgetGState::*parentGetter)(bool) const,
                               bool enabled) const {
    // The parent's getter applies the same rule to its own parent, so the search climbs until a
    // paint is held, inheritance is off or a link is missing. The enabled flag goes along: a
    // disabled child gets the parent's disabled paint, not its enabled one. No reference is added
    // for the caller.
    if (own || !inherit) return own;
    const UIWidgetGState* parent = parentGState();
    return parent ? (parent->*parentGetter)(enabled) : nullptr;
}

QvCore::LiveObject* UIWidgetGState::getBackgroundColor(bool enabled) const {
    if (mDelegate) return mDelegate->getBackgroundColor(enabled);
    // The bool is the array index: false reads slot 0, true reads slot 1.
    return inheritedPaint(mBackground[enabled], mInheritBackground,
                          &UIWidgetGState::getBackgroundColor, enabled);
}

QvCore::LiveObject* UIWidgetGState::getFocusRingColor() const {
    if (mDelegate) return mDelegate->getFocusRingColor();
    // The ring has no inheritance switch of its own and follows the background's. It has no
    // enabled and disabled variants either.
    if (mFocusRing || !mInheritBackground) return mFocusRing;
    const UIWidgetGState* parent = parentGState();
    return parent ? parent->getFocusRingColor() : nullptr;
}

void UIWidgetGState::setFocusRingColor(QvCore::LiveObject* brush) {
    if (mDelegate) return mDelegate->setFocusRingColor(brush);
    hold(mFocusRing, checkedPaint(brush));
}

void UIWidgetGState::setBackgroundColor(QvCore::LiveObject* brush, bool enabled) {
    if (mDelegate) return mDelegate->setBackgroundColor(brush, enabled);
    // Changes one of the two slots only. Storing null makes the getter inherit again for that
    // state, if background inheritance is on.
    hold(mBackground[enabled], checkedPaint(brush));
}

QvCore::LiveObject* UIWidgetGState::getForegroundColor(bool enabled) const {
    if (mDelegate) return mDelegate->getForegroundColor(enabled);
    return inheritedPaint(mForeground[enabled], mInheritForeground,
                          &UIWidgetGState::getForegroundColor, enabled);
}

void UIWidgetGState::setForegroundColor(QvCore::LiveObject* pen, bool enabled) {
    if (mDelegate) return mDelegate->setForegroundColor(pen, enabled);
    hold(mForeground[enabled], checkedPaint(pen));
}

// ---- Colour records ----

bool UIWidgetGState::getParentBGColor(bool enabled, Brush& out) const {
    if (mDelegate) return mDelegate->getParentBGColor(enabled, out);
    const UIWidgetGState* parent = parentGState();
    // The record is left untouched in this case, so the caller must not read it as a result.
    if (!parent) return false;
    QvCore::LiveObject* brush = parent->getBackgroundColor(enabled);
    // The parent is passed as the state, so the undefined id and the theme lookup are the
    // parent's. The brush may itself come from further up, and the answer is then still true.
    fillRecord(*parent, brush, parent->getDefaultThemeBGColor(enabled), out,
               &UIWidgetGState::getThemeBGColorForBrush);
    return brush != nullptr;
}

bool UIWidgetGState::getBGColor(bool enabled, Brush& out) const {
    if (mDelegate) return mDelegate->getBGColor(enabled, out);
    // Looks at this state's slot only. With an inherited red brush the record is filled with red,
    // yet the answer is false.
    const bool own = mBackground[enabled] != nullptr;
    fillRecord(*this, getBackgroundColor(enabled), getDefaultThemeBGColor(enabled), out,
               &UIWidgetGState::getThemeBGColorForBrush);
    return own;
}

bool UIWidgetGState::getTextColor(bool enabled, Pen& out) const {
    if (mDelegate) return mDelegate->getTextColor(enabled, out);
    const bool own = mForeground[enabled] != nullptr;
    // Only colour, flag and theme id are filled in; a line width the caller has put in the pen is
    // kept.
    fillRecord(*this, getForegroundColor(enabled), getDefaultThemeTextColor(enabled), out,
               &UIWidgetGState::getThemeTextColorForPen);
    return own;
}

// ---- Theme colours ----

void UIWidgetGState::getThemeBGColorForBrush(int themeID, Brush& out) const {
    if (mDelegate) return mDelegate->getThemeBGColorForBrush(themeID, out);
    fillThemeRecord(themeID, out);
    getThemeBGColor(themeID, out.color);
}

void UIWidgetGState::getThemeBGColorForPen(int themeID, Pen& out) const {
    if (mDelegate) return mDelegate->getThemeBGColorForPen(themeID, out);
    fillThemeRecord(themeID, out);
    // A pen that draws in a background colour: the id is looked up among the background colours,
    // not the text colours.
    getThemeBGColor(themeID, out.color);
}

void UIWidgetGState::getThemeTextColorForPen(int themeID, Pen& out) const {
    if (mDelegate) return mDelegate->getThemeTextColorForPen(themeID, out);
    fillThemeRecord(themeID, out);
    getThemeTextColor(themeID, out.color);
}

int UIWidgetGState::getUndefinedThemeID() const {
    return mDelegate ? mDelegate->getUndefinedThemeID() : mUndefinedThemeID;
}

int UIWidgetGState::inheritedThemeID(const ThemeIDs& ids, bool enabled, bool inherit,
                                     int (UIWidgetGState::*parentGetter)(bool) const) const {
    const int id = ids.get(enabled);
    // Each id inherits separately. With 5 for enabled and -1 for disabled, an enabled query
    // answers 5 at once, while a disabled one asks the parent for its disabled id. If there is no
    // parent state, the undefined id itself is the answer.
    if (id != getUndefinedThemeID() || !inherit) return id;
    const UIWidgetGState* parent = parentGState();
    return parent ? (parent->*parentGetter)(enabled) : id;
}

int UIWidgetGState::getDefaultThemeBGColor(bool enabled) const {
    if (mDelegate) return mDelegate->getDefaultThemeBGColor(enabled);
    return inheritedThemeID(mDefaultBG, enabled, mInheritBackground,
                            &UIWidgetGState::getDefaultThemeBGColor);
}

void UIWidgetGState::setDefaultThemeBGColor(int enabledID, int disabledID) {
    if (mDelegate) return mDelegate->setDefaultThemeBGColor(enabledID, disabledID);
    // Replaces both ids together; passing the undefined id for one of them lets that one inherit
    // again.
    mDefaultBG = {enabledID, disabledID};
}

int UIWidgetGState::getDefaultThemeTextColor(bool enabled) const {
    if (mDelegate) return mDelegate->getDefaultThemeTextColor(enabled);
    return inheritedThemeID(mDefaultText, enabled, mInheritForeground,
                            &UIWidgetGState::getDefaultThemeTextColor);
}

void UIWidgetGState::setDefaultThemeTextColor(int enabledID, int disabledID) {
    if (mDelegate) return mDelegate->setDefaultThemeTextColor(enabledID, disabledID);
    mDefaultText = {enabledID, disabledID};
}

int UIWidgetGState::getSelectedThemeBGColor(bool enabled) const {
    if (mDelegate) return mDelegate->getSelectedThemeBGColor(enabled);
    // An undefined selected id is sought in the parent's selected ids and does not fall back to
    // the default background id.
    return inheritedThemeID(mSelectedBG, enabled, mInheritBackground,
                            &UIWidgetGState::getSelectedThemeBGColor);
}

void UIWidgetGState::setSelectedThemeBGColor(int enabledID, int disabledID) {
    if (mDelegate) return mDelegate->setSelectedThemeBGColor(enabledID, disabledID);
    mSelectedBG = {enabledID, disabledID};
}

int UIWidgetGState::getSelectedThemeTextColor(bool enabled) const {
    if (mDelegate) return mDelegate->getSelectedThemeTextColor(enabled);
    // Text ids follow the foreground switch, so a widget can inherit its selected text colour but
    // not its selected background.
    return inheritedThemeID(mSelectedText, enabled, mInheritForeground,
                            &UIWidgetGState::getSelectedThemeTextColor);
}

void UIWidgetGState::setSelectedThemeTextColor(int enabledID, int disabledID) {
    if (mDelegate) return mDelegate->setSelectedThemeTextColor(enabledID, disabledID);
    mSelectedText = {enabledID, disabledID};
}

} // namespace Trelis
