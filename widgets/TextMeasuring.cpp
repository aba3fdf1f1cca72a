// TextMeasuring.cpp: preferred text sizes through the graphics object's measureString.
#include "widgets/TextMeasuring.h"

#include "layout/Dimension.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "qvcore/Array.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Trelis {

namespace {

// The script graphics object's measureString (text[, font[, wrapping width]]).
constexpr std::uint32_t kMeasureStringMethod = 17;
constexpr int kDefaultWrappingWidth = 200;

struct Measure {
    int width = 0;
    int height = 0;
};

// True with the measured size when the graphics object answered a Dimension.
bool measureWith(QvCore::LiveObject& graphics, const QvCore::Array& arguments, Measure& measure) {
    QvCore::Variant result;
    if (graphics.call(kMeasureStringMethod, arguments, result, nullptr) != 0) return false;
    QvCore::LiveObject* object = result.getLiveObject();
    const auto* size =
        object ? static_cast<const Dimension*>(object->getAs(Dimension::kInterfaceID)) : nullptr;
    if (!size) return false;
    measure = {size->getWidth(), size->getHeight()};
    return true;
}

unsigned notNegative(int value) {
    return static_cast<unsigned>(std::max(value, 0));
}

// The text before the first carriage return, and of that before the first line feed.
QvCore::String firstLine(const QvCore::String& text) {
    QvCore::String line = text;
    for (const char16_t end : {u'\r', u'\n'}) {
        const int at = line.find(QvCore::String(1, end));
        if (at >= 0) line = line.substr(0, at);
    }
    return line;
}

} // namespace

void measureTextPreferredSize(ElementBase& element, const QvCore::String& defaultText, bool,
                              bool multiLine, unsigned& width, unsigned& height) {
    width = height = 0;
    QvCore::Variant value;
    element.get(kWzProperty_Graphics, value);
    QvCore::LiveObject* graphics = value.getLiveObject();
    if (!graphics) return;
    value = QvCore::Variant();
    element.get(kWzProperty_Characters, value);
    const int characters = value.isDefined() ? value.getInteger() : 0;
    value = QvCore::Variant();
    element.get(kWzProperty_Text, value);
    const QvCore::String text = value.isDefined() ? value.toString() : QvCore::String();
    measureCharactersOrText(*graphics, characters, text, defaultText, multiLine, width, height);
}

bool measureCharactersOrText(QvCore::LiveObject& graphics, int characters, QvCore::String text,
                             const QvCore::String& defaultText, bool multiLine, unsigned& width,
                             unsigned& height) {
    width = height = 0;

    // Step 1: a positive "characters" measures that many "X".
    bool byCharacters = false;
    int fieldWidth = 0;
    Measure x;
    if (characters > 0 && measureWith(graphics, QvCore::Array{QvCore::Variant("X")}, x)) {
        byCharacters = true;
        const long long field = static_cast<long long>(characters) * std::max(x.width, 0);
        fieldWidth = static_cast<int>(std::min<long long>(field, INT_MAX));
        if (!multiLine) {
            width = notNegative(fieldWidth);
            height = notNegative(x.height);
            return true;
        }
    }

    // Step 2: the text, or the default text when it is empty.
    if (!multiLine) text = firstLine(text);
    text = text.convertLF(0);
    if (text.isEmpty()) text = defaultText;

    // Step 3: measured on one line, or wrapped at the field width (else 200).
    QvCore::Array arguments{QvCore::Variant(text)};
    if (multiLine) {
        arguments.append(QvCore::Variant());
        arguments.append(QvCore::Variant(byCharacters ? fieldWidth : kDefaultWrappingWidth));
    }
    Measure measured;
    if (measureWith(graphics, arguments, measured)) {
        width = notNegative(measured.width);
        height = notNegative(measured.height);
    }
    if (byCharacters) width = notNegative(fieldWidth);
    return false;
}

QvCore::String stripMnemonicGroups(const QvCore::String& text) {
    QvCore::String grouped;
    if (text.find("(&") < 0) {
        grouped = text;
    } else {
        // The group may stand at the end of the text: each unit is read within its length.
        for (int i = 0; i < text.length(); ++i) {
            if (i + 3 < text.length() && text[i] == u'(' && text[i + 1] == u'&' &&
                text[i + 3] == u')') {
                grouped += u'(';
                grouped += text[i + 2];
                grouped += u')';
                i += 3;
            } else {
                grouped += text[i];
            }
        }
    }
    QvCore::String stripped;
    for (int i = 0; i < grouped.length(); ++i) {
        if (grouped[i] == u'&') {
            if (++i == grouped.length()) break; // a final marker goes
        }
        stripped += grouped[i];
    }
    return stripped;
}

} // namespace Trelis
