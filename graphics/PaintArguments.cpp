// PaintArguments.cpp: brush and pen arguments and colour arrays.
#include "graphics/PaintArguments.h"

#include "model/ArgumentHelpers.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Alpha is optional: [1, 0, 0] has exactly three channels and keeps the colour's default alpha,
// while [1, 0, 0, 0.5] has more than this and sets it.
constexpr int kMinimumChannels = 3;

// The range is checked on the double, before narrowing, so a value slightly above 1 cannot round
// down to 1 and pass.
float channelAt(const QvCore::Array& channels, int index) {
    return static_cast<float>(getCheckedDoubleInRange(channels[index], 0.0, 1.0));
}

} // namespace

UIWidgetGraphicsInterface::Color parseColorArray(const QvCore::Variant& value) {
    const QvCore::Array* channels = value.isArray() ? value.getArray() : nullptr;
    if (!channels) throw RuntimeError(QvCore::kErrBadGeometry);
    if (channels->length() < kMinimumChannels) throw RuntimeError(QvCore::kErrMissingArgument);
    UIWidgetGraphicsInterface::Color color;
    color.red = channelAt(*channels, 0);
    color.green = channelAt(*channels, 1);
    color.blue = channelAt(*channels, 2);
    if (channels->length() > kMinimumChannels) color.alpha = channelAt(*channels, 3);
    return color;
}

QvCore::Variant colorToArray(const UIWidgetGraphicsInterface::Color& color) {
    return QvCore::Array{color.red, color.green, color.blue, color.alpha};
}

// The type is read first because it decides how argument 1 is understood: for 0 it is a colour
// array, for 1 a theme name. One variant holds both arguments in turn, so an error thrown after
// the second read carries argument 1.
PaintArguments readPaintArguments(const QvCore::Array& arguments, const char* themeKind) {
    PaintArguments paint;
    QvCore::Variant value;
    getRequiredArg(value, arguments, 0);
    const unsigned type = getCheckedUInt(value);
    // This bounds the cast below: 0 and 1 pass, 2 throws. It relies on kThemeColor being the
    // highest PaintType.
    if (type > kThemeColor) throw RuntimeError(QvCore::kErrOutOfRange, value);
    paint.type = static_cast<PaintType>(type);
    getRequiredArg(value, arguments, 1);
    // A solid paint leaves themeName empty and themeID at kNoThemeID.
    if (paint.type == kSolidColor) {
        paint.color = parseColorArray(value);
        paint.hasColor = true;
        return paint;
    }
    QvCore::Variant registered;
    TrelisBase* global = TrelisBase::getInstance();
    if (!global || !global->getTheme(themeKind, value.toString(), registered))
        throw RuntimeError(QvCore::kErrBadArgument, value);
    paint.themeName = value.toString();
    // A number is a host theme id; hasColor stays false, which is what lets UIBrush::getThemeID
    // answer it.
    if (registered.isNumber()) {
        paint.themeID = getCheckedInt(registered);
    } else {
        // A theme given as a colour draws with that colour; it names no host theme colour.
        paint.color = parseColorArray(registered);
        paint.hasColor = true;
    }
    return paint;
}

} // namespace Trelis
