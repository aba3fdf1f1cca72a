// UIBrush.cpp: brushes from script arguments and theme ids, their members and equality.
#include "graphics/UIBrush.h"

#include "model/PropertyFlags.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// These ids tie the rows of kRows to the cases in get; a new member needs both.
enum BrushMember : std::uint32_t { kType = 0, kColor = 1, kTheme = 2 };

} // namespace

const QvCore::LivePropertyInfo UIBrush::kRows[] = {
    {"color", kColor, kFlagsReadOnly, nullptr},
    {"theme", kTheme, kFlagsReadOnly, nullptr},
    {"type", kType, kFlagsReadOnly, nullptr},
    {}, // end of table
};

// The arguments are read in full before the delegated constructor starts, so a bad list throws
// before any part of the brush is built.
UIBrush::UIBrush(const QvCore::Array& arguments)
    : UIBrush(readPaintArguments(arguments, "brush")) {}

UIBrush::UIBrush(const PaintArguments& paint)
    : PropertyComponent(kClassname), mType(paint.type),
      mThemeName(paint.themeName), mBrush{paint.hasColor, paint.color, paint.themeID} {}

// Such a brush has an id but no name: getThemeID answers, while getTheme throws, as does the
// script form of getColor until setColor gives a colour.
UIBrush::UIBrush(int themeID)
    : PropertyComponent(kClassname), mType(kThemeColor), mBrush{false, {}, themeID} {}

// The runtime base is built afresh from the class name instead of being copied; only the colour
// source base and the brush's own fields come from the other.
UIBrush::UIBrush(const UIBrush& other)
    : PropertyComponent(kClassname), UIColorSource(other), mType(other.mType),
      mThemeName(other.mThemeName), mBrush(other.mBrush) {}

void* UIBrush::getAs(std::uint32_t id) {
    // The cast to const selects the other overload; without it this method would call itself
    // endlessly.
    return const_cast<void*>(static_cast<const UIBrush*>(this)->getAs(id));
}

const void* UIBrush::getAs(std::uint32_t id) const {
    if (id == kInterfaceID) return this;
    // UIColorSource is a second base and may lie at another address than the brush. The cast
    // adjusts the pointer before it becomes void, so the caller must cast it back to
    // UIColorSource.
    if (id == UIColorSource::kInterfaceID) return static_cast<const UIColorSource*>(this);
    return QvCore::LiveObject::getAs(id);
}

// Type comes first, then colour if this brush has one, then the theme id for theme brushes. Theme
// names are not compared, so two colourless theme brushes with the same id are equal under
// different names.
bool UIBrush::operator==(const QvCore::LiveObject& other) const {
    const auto* brush = static_cast<const UIBrush*>(other.getAs(kInterfaceID));
    if (!brush || brush->mType != mType) return false;
    // The other's stored colour counts whether or not it has the flag.
    if (mBrush.hasColor && mBrush.color != brush->mBrush.color) return false;
    return mType != kThemeColor || mBrush.themeID == brush->mBrush.themeID;
}

// getColor and getTheme throw when there is nothing to read, so the whole switch runs inside the
// boundary.
int UIBrush::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kType: value = static_cast<int>(mType); return 0;
        case kColor: value = getColor(); return 0;
        case kTheme: value = getTheme(); return 0;
        default: return notMine(id, error);
        }
    });
}

QvCore::Variant UIBrush::getColor() const {
    if (!mBrush.hasColor) throw RuntimeError(QvCore::kErrNotHandled);
    return colorToArray(mBrush.color);
}

bool UIBrush::getColor(UIWidgetGraphicsInterface::Color& color) const {
    if (!mBrush.hasColor) return false;
    color = mBrush.color;
    return true;
}

// The type stays as it was, but on a theme brush the explicit colour now wins: getThemeID answers
// false from here on.
void UIBrush::setColor(const UIWidgetGraphicsInterface::Color& color) {
    mBrush.color = color;
    mBrush.hasColor = true;
}

// On false themeID is left untouched, so callers must test the answer before using it.
bool UIBrush::getThemeID(int& themeID) const {
    if (mType != kThemeColor || mBrush.hasColor) return false;
    themeID = mBrush.themeID;
    return true;
}

QvCore::String UIBrush::getTheme() const {
    if (mThemeName.isEmpty()) throw RuntimeError(QvCore::kErrNotHandled);
    return mThemeName;
}

// The reference is borrowed: no count is added here, so something else must keep the brush alive
// while it is used.
UIBrush& toUIBrush(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    auto* brush = object ? static_cast<UIBrush*>(object->getAs(UIBrush::kInterfaceID)) : nullptr;
    if (!brush) throw RuntimeError(QvCore::kErrBadGeometry);
    return *brush;
}

} // namespace Trelis
