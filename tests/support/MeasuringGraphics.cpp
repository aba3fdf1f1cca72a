// MeasuringGraphics.cpp: the measuring graphics object and the text element of measuring tests.
#include "support/MeasuringGraphics.h"

#include "core/Ostrel_UIFont.h"
#include "layout/Dimension.h"
#include "model/PropertyIds.h"
#include "qvcore/Array.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {
constexpr std::uint32_t kMeasureString = 17;
} // namespace

MeasuringGraphics::MeasuringGraphics()
    : QvCore::LiveObject("ScriptUIGraphics"), mFont(new Ostrel_UIFont()) {}

MeasuringGraphics::~MeasuringGraphics() {
    mFont->release();
}

int MeasuringGraphics::call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
                            QvCore::Error* error) {
    if (id != kMeasureString) return QvCore::LiveObject::call(id, args, result, error);
    const QvCore::String text = args[0].toString();
    const bool wrap = args.length() > 2 && args[2].isDefined();
    texts.push_back(text);
    widths.push_back(wrap ? args[2].getInteger() : -1);
    if (text == failing) return 19;
    if (answersNumber) {
        result = QvCore::Variant(7);
        return 0;
    }
    double width = wrap ? args[2].getDouble() : 0;
    double height = 0;
    mFont->measureString(nullptr, text, width, height, wrap);
    result.adoptLiveObject(new Dimension(width, height));
    return 0;
}

int TextElement::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    switch (id) {
    case kWzProperty_Graphics: value = graphics; return 0;
    case kWzProperty_Characters: value = characters; return 0;
    case kWzProperty_Text: value = text; return 0;
    default: return BareElement::get(id, value, error);
    }
}

} // namespace Trelis
