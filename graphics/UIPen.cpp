// UIPen.cpp: pens from script arguments and theme ids, their members and equality.
#include "graphics/UIPen.h"

#include "model/ArgumentHelpers.h"
#include "model/PropertyFlags.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Builds pens from script arguments, from a theme id or from another pen, and serves them to
// scripts by member id and to drawing code as a colour source. An explicit colour takes precedence
// over the theme id, and the type given at construction stays fixed.
enum PenMember : std::uint32_t { kType = 0, kLineWidth = 1, kColor = 2, kTheme = 3 };

double lineWidthAt(const QvCore::Array& arguments) {
    QvCore::Variant width;
    getRequiredArg(width, arguments, 2);
    return getCheckedDouble(width, true);
}

} // namespace

const QvCore::LivePropertyInfo UIPen::kRows[] = {
    {"color", kColor, kFlagsReadOnly, nullptr},
    {"lineWidth", kLineWidth, kFlagsReadWrite, nullptr},
    {"theme", kTheme, kFlagsReadOnly, nullptr},
    {"type", kType, kFlagsReadOnly, nullptr},
    {}, // end of table
};

// Paint and width are read as two arguments of one constructor call, whose order C++ leaves open;
// when both are bad, either error may be the one thrown.
UIPen::UIPen(const QvCore::Array& arguments)
    : UIPen(readPaintArguments(arguments, "pen"), lineWidthAt(arguments)) {}

UIPen::UIPen(const PaintArguments& paint, double lineWidth)
    : PropertyComponent(kClassname), mType(paint.type),
      mThemeName(paint.themeName), mPen{paint.hasColor, paint.color, paint.themeID, lineWidth} {}

// No theme name is stored, so getTheme throws for such a pen although getThemeID succeeds.
UIPen::UIPen(int themeID, double lineWidth)
    : PropertyComponent(kClassname), mType(kThemeColor), mPen{false, {}, themeID, lineWidth} {}

UIPen::UIPen(const UIPen& other)
    : PropertyComponent(kClassname), UIColorSource(other), mType(other.mType),
      mThemeName(other.mThemeName), mPen(other.mPen) {}

void* UIPen::getAs(std::uint32_t id) {
    // The cast to const selects the other overload; without it this function would call itself
    // without end.
    return const_cast<void*>(static_cast<const UIPen*>(this)->getAs(id));
}

const void* UIPen::getAs(std::uint32_t id) const {
    if (id == kInterfaceID) return this;
    // UIColorSource is the second base and may lie at another address than the pen. The caller
    // gets a bare void pointer, so the conversion has to happen here.
    if (id == UIColorSource::kInterfaceID) return static_cast<const UIColorSource*>(this);
    return QvCore::LiveObject::getAs(id);
}

bool UIPen::operator==(const QvCore::LiveObject& other) const {
    const auto* pen = static_cast<const UIPen*>(other.getAs(kInterfaceID));
    if (!pen || pen->mType != mType || pen->mPen.lineWidth != mPen.lineWidth) return false;
    // The other's stored colour counts whether or not it has the flag.
    if (mPen.hasColor && mPen.color != pen->mPen.color) return false;
    // Theme ids count between theme pens alone: with equal widths and no colours, ids 3 and 5 make
    // two theme pens unequal.
    return mType != kThemeColor || mPen.themeID == pen->mPen.themeID;
}

int UIPen::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kType: value = static_cast<int>(mType); return 0;
        case kLineWidth: value = mPen.lineWidth; return 0;
        case kColor: value = getColor(); return 0;
        case kTheme: value = getTheme(); return 0;
        default: return notMine(id, error);
        }
    });
}

int UIPen::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    // The line width is the one member that can be written; other ids are turned away before
    // anything changes.
    if (id != kLineWidth) return notMine(id, error);
    return catchAtBoundary(error, [&] { setLineWidth(value); });
}

QvCore::Variant UIPen::getColor() const {
    if (!mPen.hasColor) throw RuntimeError(QvCore::kErrNotHandled);
    return colorToArray(mPen.color);
}

bool UIPen::getColor(UIWidgetGraphicsInterface::Color& color) const {
    // On false the caller's colour is left untouched.
    if (!mPen.hasColor) return false;
    color = mPen.color;
    return true;
}

void UIPen::setColor(const UIWidgetGraphicsInterface::Color& color) {
    // Type and theme id stay as they were. A theme pen given a colour still reports the theme
    // type, but getThemeID now returns false and getColor yields the new colour.
    mPen.color = color;
    mPen.hasColor = true;
}

bool UIPen::getThemeID(int& themeID) const {
    if (mType != kThemeColor || mPen.hasColor) return false;
    themeID = mPen.themeID;
    return true;
}

QvCore::String UIPen::getTheme() const {
    if (mThemeName.isEmpty()) throw RuntimeError(QvCore::kErrNotHandled);
    return mThemeName;
}

void UIPen::setLineWidth(const QvCore::Variant& width) {
    // The conversion throws before the assignment, so a bad value keeps the old width.
    mPen.lineWidth = getCheckedDouble(width, true);
}

UIPen& toUIPen(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    // The void pointer is cast straight to UIPen, which fits because getAs returns the pen itself
    // for this id. A value without an object and an object of another kind end in the same error.
    auto* pen = object ? static_cast<UIPen*>(object->getAs(UIPen::kInterfaceID)) : nullptr;
    if (!pen) throw RuntimeError(QvCore::kErrBadGeometry);
    return *pen;
}

} // namespace Trelis
