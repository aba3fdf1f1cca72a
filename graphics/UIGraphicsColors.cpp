// UIGraphicsColors.cpp: the graphics object's colours and font, kept in the widget's graphics
// state, their theme defaults, and the brush and pen type constants.
#include "graphics/UIGraphics.h"

#include "graphics/PaintArguments.h"
#include "graphics/PaintTypeObject.h"
#include "graphics/UIBrush.h"
#include "graphics/UIFont.h"
#include "graphics/UIPen.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "model/UIWidget.h"
#include "model/UIWidgetGState.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Asked for anew on each use and never stored, so a factory that does not exist yet, or no longer
// does, shows up as an error and not as a stale pointer.
Factory& requireFactory() {
    Factory* factory = Factory::getInstance();
    if (!factory) throw RuntimeError(kErrNoPlatformObject);
    return *factory;
}

// A new object of the caller's: the value takes over its reference.
QvCore::Variant adopted(QvCore::LiveObject* object) {
    // Factory makers are passed straight in, so a null result from them becomes an error here and
    // never a value holding no object.
    if (!object) throw RuntimeError(kErrNoPlatformObject);
    QvCore::Variant value;
    value.adoptLiveObject(object);
    return value;
}

} // namespace

// ---- Colours ----

QvCore::Variant UIGraphics::getBackgroundColor(bool enabled) {
    // The widget's own brush wins. Without one, the parent's graphics object is asked for the same
    // member, and its getter does the same in turn, so the search climbs until a brush is found or
    // a parent is missing.
    if (QvCore::LiveObject* brush = requireWidget().getGState().getBackgroundColor(enabled))
        return QvCore::Variant(brush);
    return parentMember(enabled ? kBackgroundColor : kDisabledBackgroundColor);
}

QvCore::Variant UIGraphics::getForegroundColor(bool enabled) {
    if (QvCore::LiveObject* pen = requireWidget().getGState().getForegroundColor(enabled))
        return QvCore::Variant(pen);
    // The flag is mapped back to a member id because the parent is asked through its get: false
    // becomes kDisabledForegroundColor, id 5.
    return parentMember(enabled ? kForegroundColor : kDisabledForegroundColor);
}

QvCore::Variant UIGraphics::parentMember(std::uint32_t id) const {
    // Relies on the caller having gone through requireWidget, which throws when mOwner is null.
    ElementBase* parent = mOwner->getParent();
    if (!parent) return QvCore::Variant();
    QvCore::Variant stored;
    // The outcome is read from stored alone: if no graphics object was put there, the next test
    // answers undefined.
    parent->getPropertyValue(kWzProperty_Graphics, stored);
    QvCore::LiveObject* object = stored.getLiveObject();
    // The id passed on is a UIGraphics member number and would mean something else to another kind
    // of object, so the interface is checked first.
    if (!object || !object->getAs(kInterfaceID)) return QvCore::Variant();
    QvCore::Variant value;
    QvCore::Error error;
    // A failing parent is not treated as having no colour: its error is thrown again and reaches
    // the script through this object's own get.
    if (object->get(id, value, &error) != 0) throw RuntimeError(error);
    return value;
}

void UIGraphics::setBackgroundColor(const QvCore::Variant& value, bool enabled) {
    UIWidget& widget = requireWidget();
    // Checked before the value is looked at, so an element that does not set backgrounds refuses
    // null as well as a brush. The foreground setter has no such test.
    if (!(mOwner->getAttributes() & ElementBase::kAttrSetsBackground))
        throw RuntimeError(kErrCannotSetProperty,
                           QvCore::String(enabled ? "backgroundColor" : "disabledBackgroundColor"));
    // Only null selects the theme. Any other value, undefined included, goes to toUIBrush as it
    // is.
    const QvCore::Variant brush = value.isNull() ? themeBrush(enabled) : value;
    // The local value holds a newly made theme brush, so the reference passed on stays valid for
    // the whole call.
    widget.getGState().setBackgroundColor(&toUIBrush(brush), enabled);
}

void UIGraphics::setForegroundColor(const QvCore::Variant& value, bool enabled) {
    UIWidget& widget = requireWidget();
    // As with the brush, the local value keeps a new theme pen alive until the state has been
    // given it.
    const QvCore::Variant pen = value.isNull() ? themePen(enabled) : value;
    widget.getGState().setForegroundColor(&toUIPen(pen), enabled);
}

// A null colour stands for the element's theme colour: the platform's state always gets a brush
// or a pen. The platform registers the themes under bare names, so those count too; without any
// theme the state's default theme colour is used.
QvCore::Variant UIGraphics::themeBrush(bool enabled) const {
    QvCore::String key;
    // On success key holds the candidate that matched, and the brush is made from that name, not
    // from a resolved colour.
    if (themeKeyForElement("brush", enabled ? "background" : "disabledBackground", key))
        return adopted(requireFactory().newBrush(QvCore::Array{int(kThemeColor), key}));
    // Reached when no candidate is registered or there is no global object. The state then
    // supplies a numeric theme id, which goes to another overload of newBrush.
    const int themeID = requireWidget().getGState().getDefaultThemeBGColor(enabled);
    return adopted(requireFactory().newBrush(themeID));
}

QvCore::Variant UIGraphics::themePen(bool enabled) const {
    QvCore::String key;
    if (themeKeyForElement("pen", enabled ? "foreground" : "disabledForeground", key))
        return adopted(requireFactory().newPen(QvCore::Array{int(kThemeColor), key, 1}));
    const int themeID = requireWidget().getGState().getDefaultThemeTextColor(enabled);
    return adopted(requireFactory().newPen(themeID, 1.0));
}

// Returns at the first match, so the most specific name wins. For a class "Button" of type "flat"
// and the name "background" the order is "Button.flat.background", "Button.background",
// "background". Without a global object key is left untouched, so callers may use it only after
// true.
bool UIGraphics::themeKeyForElement(const char* kind, const char* name, QvCore::String& key) const {
    TrelisBase* global = TrelisBase::getInstance();
    if (!global) return false;
    const QvCore::String className = mOwner->getClassName();
    QvCore::Variant type;
    mOwner->get(kWzProperty_Type, type);
    const QvCore::String keys[] = {
        QvCore::String().print("%ls.%ls.%s", className.wstr(), type.getString().wstr(), name),
        QvCore::String().print("%ls.%s", className.wstr(), name),
        QvCore::String(name),
    };
    QvCore::Variant theme;
    for (const QvCore::String& candidate : keys) {
        // Set before the lookup, so that on a match it already names the right theme.
        key = candidate;
        if (global->getTheme(kind, key, theme)) return true;
    }
    return false;
}

// ---- Font ----

QvCore::Variant UIGraphics::getFont() {
    // Unlike the colours, a missing font is not looked up in the parent: the answer is undefined.
    QvCore::LiveObject* font = requireWidget().getGState().getFont();
    return font ? QvCore::Variant(font) : QvCore::Variant();
}

void UIGraphics::setFont(const QvCore::Variant& value) {
    UIWidget& widget = requireWidget();
    QvCore::Variant font = value;
    QvCore::LiveObject* object = value.getLiveObject();
    // A value that is already a font is used directly. Anything else goes through the script-level
    // newFont, so a script may pass whatever that method accepts.
    if (!object || !object->getAs(UIFont::kInterfaceID)) {
        TrelisBase* global = TrelisBase::getInstance();
        if (!global || global->call("newFont", QvCore::Array{value}, font, nullptr) != 0)
            throw RuntimeError(QvCore::kErrBadArgument, value);
        // The result is checked like the original value, because the call goes by name and its
        // answer need not be a font. The local font value keeps the new object alive until the
        // state has been given it.
        object = font.getLiveObject();
        if (!object || !object->getAs(UIFont::kInterfaceID))
            throw RuntimeError(QvCore::kErrBadArgument, value);
    }
    widget.getGState().setFont(*object);
}

// ---- Constants ----

QvCore::Variant UIGraphics::getBrushType() {
    // Each read makes a new object, so two reads of BrushType do not give the same one.
    return adopted(new BrushTypeObject());
}

QvCore::Variant UIGraphics::getPenType() {
    return adopted(new PenTypeObject());
}

QvCore::Variant UIGraphics::newBrush(const QvCore::Array& args) {
    // The arguments go to the factory unchecked by this method. No widget is needed, but call has
    // already turned away a detached graphics object.
    return adopted(requireFactory().newBrush(args));
}

QvCore::Variant UIGraphics::newPen(const QvCore::Array& args) {
    return adopted(requireFactory().newPen(args));
}

} // namespace Trelis
