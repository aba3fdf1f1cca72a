// UIFont.cpp: font construction, style resolution, text forms and exit cleanup.
#include "graphics/UIFont.h"

#include "graphics/FontStyleObject.h"
#include "graphics/TrelisFontProperties.h"
#include "graphics/UIFontProperties.h"
#include "model/ArgumentHelpers.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/SharedComponent.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"

#include <cmath>

namespace Trelis {

namespace {

// One component serves all fonts. construct acquires it and the destructor releases it, which
// gives getInstanceCount its number.
SharedComponent<UIFontProperties> sFontProperties;

// A style given as a number, a style name or nothing.
std::uint32_t resolveStyle(const QvCore::Variant& style) {
    if (style.isUndefined()) return UIFont::kRegular;
    if (style.isNumber()) {
        const unsigned value = getCheckedUInt(style);
        // Numbers 0 to 3 pass. They are bit sets, so 3 is bold and italic together.
        if (value > UIFont::kBoldItalic) throw RuntimeError(kErrInvalidFontStyle, style);
        return value;
    }
    if (!style.isString()) throw RuntimeError(QvCore::kErrBadArgument, style);
    if (style.getString().isEmpty()) return UIFont::kRegular;
    // Upper case makes the lookup ignore case: "Bold" and "bold" both look for BOLD.
    const QvCore::String name = style.getString().toUpper();
    auto* styles = new FontStyleObject();
    QvCore::Variant value;
    const int code = getPropertyByName(*styles, name, value);
    // Released before the check below, so that a refused name does not leave the temporary object
    // behind.
    styles->release();
    if (code != 0 || !value.isNumber()) throw RuntimeError(kErrInvalidFontStyle, name);
    return value.getUInteger();
}

} // namespace

UIFont::UIFont() : QvCore::LiveObject(kClassname) {
    construct("", "", QvCore::Variant(), 10.0);
}

// The mapped font fills only what the caller left out. With an empty style name and size 0 both
// come from the mapping; with "Bold" and 12 only the family does. NaN fails the comparison and
// also takes the mapped size, while infinity goes on to construct and is refused.
UIFont::UIFont(const QvCore::String& family, const QvCore::String& styleName, double size)
    : QvCore::LiveObject(kClassname) {
    const Description mapped = mapFamilyNameToAppFont(family);
    const QvCore::Variant style = styleName.isEmpty() ? mapped.style : QvCore::Variant(styleName);
    construct(mapped.family, "", style, size > 0 ? size : mapped.size);
}

UIFont::UIFont(const QvCore::Array& arguments) : QvCore::LiveObject(kClassname) {
    const Description description = parseArguments(arguments);
    construct(description.family, description.substitute, description.style, description.size);
}

// The derived part is already gone here, so the virtual cleanup runs as UIFont's own. It may have
// run before, on the exit message, so it must bear a second call. The shared component is detached
// before its release, which may end its last use.
UIFont::~UIFont() {
    cleanup();
    removeComponent(sFontProperties.get());
    sFontProperties.release();
}

// All constructors end here. Style and size are both settled before the component is acquired or
// the global object is listened to, so nothing that can be refused may move below those steps.
void UIFont::construct(const QvCore::String& family, const QvCore::String& substitute,
                       const QvCore::Variant& style, double size) {
    // Checks first: a constructor that throws runs no destructor to undo the count.
    mStyle = resolveStyle(style);
    // A size that is not finite would reach every measurement; it is refused like a negative one.
    if (size < 0 || !std::isfinite(size))
        throw RuntimeError(QvCore::kErrBadArgument, QvCore::Variant(size));
    // Zero passes the check above; only negative and non-finite sizes are refused.
    mSize = size;
    mFamily = family;
    mSubstitute = substitute;
    addComponent(sFontProperties.acquire());
    if (TrelisBase* global = TrelisBase::getInstance()) listenTo(*global);
}

void* UIFont::getAs(std::uint32_t id) {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* UIFont::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

// Substitute and baseline do not count: fonts that differ only in these can be equal.
bool UIFont::operator==(const QvCore::LiveObject& other) const {
    const auto* font = static_cast<const UIFont*>(other.getAs(kInterfaceID));
    return QvCore::LiveObject::operator==(other) && font && font->mFamily == mFamily &&
           font->mStyle == mStyle && font->mSize == mSize;
}

// A bold font of size 11 gives a text ending in "-Bold:11.0"; a regular one has no style part. The
// size is rounded to one decimal here, so the text may not hold the exact size.
QvCore::String UIFont::toString() const {
    if (mFamily.isEmpty()) return QvCore::LiveObject::toString();
    return QvCore::String().print("%ls:%.1f", getFullName().wstr(), mSize);
}

// Clearing the substitute allows one retry: the first call switches the family and answers true,
// the next answers false, so a loop over it ends. The mapping's own style and size are dropped.
bool UIFont::retryWithSubstitute() {
    if (mSubstitute.isEmpty()) return false;
    mFamily = mapFamilyNameToAppFont(mSubstitute).family;
    mSubstitute.clear();
    return true;
}

QvCore::String UIFont::getFullName() const {
    const QvCore::String family = mFamily.toMixed();
    if (mStyle == kRegular) return family;
    return QvCore::String().print("%ls-%ls", family.wstr(), getFontStyle().wstr());
}

QvCore::String UIFont::getFontStyle() const {
    QvCore::String style;
    // The bits are tested separately, so style 3 gives "BoldItalic" and 0 an empty text.
    if (mStyle & kBold) style += "Bold";
    if (mStyle & kItalic) style += "Italic";
    return style;
}

void UIFont::cleanup() {
    if (TrelisBase* global = TrelisBase::getInstance()) stopListening(*global);
}

// Listening stops before the base class sees the exit message. Its answer is dropped, and the
// result is false for every message.
bool UIFont::notify(QvCore::DataMessage& message) {
    if (message.getID() == TrelisBase::kMsgExit) cleanup();
    QvCore::LiveObject::notify(message);
    return false;
}

void UIFont::registerTrelisProperties(QvCore::LiveObject& global) {
    addNewComponent<TrelisFontProperties>(global);
}

// No count is added for the caller; the font must be kept alive by the value or another holder.
UIFont& toUIFont(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    auto* font = object ? static_cast<UIFont*>(object->getAs(UIFont::kInterfaceID)) : nullptr;
    if (!font) throw RuntimeError(QvCore::kErrBadGeometry);
    return *font;
}

int UIFont::getInstanceCount() {
    return sFontProperties.getInstanceCount();
}

} // namespace Trelis
