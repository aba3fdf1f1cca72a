// UIFontDescription.cpp: what a font is made of, read from newFont's arguments, a description
// text or object, and the application fonts that family names stand for.
#include "graphics/UIFont.h"

#include "model/ArgumentHelpers.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"

#include <charconv>
#include <string>

namespace Trelis {

namespace {

// The text before the first of the units, and the rest from that unit on (empty when none).
void splitAtFirstOf(const QvCore::String& text, const QvCore::String& units, QvCore::String& head,
                    QvCore::String& rest) {
    const int at = text.findAny(units);
    head = at < 0 ? text : text.substr(0, at);
    rest = at < 0 ? QvCore::String() : text.substr(at);
}

// Family and substitute at the start of a description text; rest is what follows them. With
// familyOnly only a bar ends the family, and the substitute runs to the end of the text.
void parseFontFamilyName(const QvCore::String& text, bool familyOnly, QvCore::String& family,
                         QvCore::String& substitute, QvCore::String& rest) {
    splitAtFirstOf(text, familyOnly ? "|" : "|-:", family, rest);
    if (rest.startsWith("||")) {
        rest.remove(0, 2);
        if (familyOnly) {
            substitute = rest;
            rest.clear();
        } else {
            splitAtFirstOf(QvCore::String(rest), "-:", substitute, rest);
        }
    }
    family = family.strip();
    substitute = substitute.strip();
}

bool isBlank(char16_t unit) {
    return unit == ' ' || (unit >= '\t' && unit <= '\r');
}

// The decimal number at the start of the text (after blanks), ignoring what follows it; 0 when
// the text starts with none or the number is out of range. "inf", "nan" and hexadecimal forms
// are not decimal numbers and read as none.
double leadingNumber(const QvCore::String& text) {
    const int length = text.length();
    int at = 0;
    // Appends the digits from position on, moving it past them; answers how many there were.
    const auto takeDigits = [&text, length](int& position, std::string& out) {
        const int first = position;
        for (; position < length && text[position] >= '0' && text[position] <= '9'; ++position)
            out += static_cast<char>(text[position]);
        return position - first;
    };
    while (at < length && isBlank(text[at]))
        ++at;
    std::string number;
    if (text[at] == '+' || text[at] == '-') number += static_cast<char>(text[at++]);
    int digits = takeDigits(at, number);
    if (text[at] == '.') {
        number += '.';
        digits += takeDigits(++at, number);
    }
    if (digits == 0) return 0;
    if (text[at] == 'e' || text[at] == 'E') {
        std::string exponent = "e";
        int next = at + 1;
        if (text[next] == '+' || text[next] == '-') exponent += static_cast<char>(text[next++]);
        if (takeDigits(next, exponent) > 0) number += exponent;
    }
    if (number[0] == '+') number.erase(0, 1); // from_chars takes no plus sign
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(number.data(), number.data() + number.size(), value);
    return read.ec == std::errc() ? value : 0;
}

} // namespace

UIFont::Description UIFont::mapFamilyNameToAppFont(const QvCore::String& name) {
    Description mapped{name, "", QvCore::Variant(kRegular)};
    TrelisBase* global = TrelisBase::getInstance();
    if (!global) return mapped;
    QvCore::Variant fonts;
    global->get("applicationFonts", fonts);
    QvCore::LiveObject* table = fonts.getLiveObject();
    if (!table) return mapped;
    QvCore::Variant entry;
    if (getPropertyByName(*table, name.toLower(), entry) != 0) return mapped;
    QvCore::LiveObject* object = entry.getLiveObject();
    const auto* font =
        object ? static_cast<const UIFont*>(object->getAs(UIFont::kInterfaceID)) : nullptr;
    if (font)
        mapped = {font->getFontName(), "", QvCore::Variant(font->getStyle()), font->getFontSize()};
    return mapped;
}

UIFont::Description UIFont::parseFontDescString(const QvCore::String& text, bool familyOnly) {
    QvCore::String family;
    QvCore::String substitute;
    QvCore::String rest;
    parseFontFamilyName(text.strip(), familyOnly, family, substitute, rest);
    Description description = mapFamilyNameToAppFont(family);
    description.substitute = substitute;
    if (familyOnly) return description;
    if (rest.startsWith("-")) {
        QvCore::String style;
        splitAtFirstOf(rest.substr(1), ":", style, rest);
        description.style = QvCore::Variant(style); // spaces kept: "Arial - Bold" is refused
    }
    if (rest.startsWith(":")) {
        description.size = leadingNumber(rest.substr(1));
        if (!(description.size > 0)) throw RuntimeError(QvCore::kErrBadArgument);
    }
    return description;
}

UIFont::Description UIFont::parseFontDescObject(QvCore::LiveObject& object) {
    // A member that cannot be read counts as not given.
    const auto member = [&object](const char* name) {
        QvCore::Variant value;
        return getPropertyByName(object, name, value) == 0 ? value : QvCore::Variant();
    };
    const QvCore::Variant family = member("family");
    if (family.isUndefined()) throw RuntimeError(QvCore::kErrBadArgument);
    Description description = mapFamilyNameToAppFont(family.toString());
    if (const QvCore::Variant substitute = member("substitute"); substitute.isDefined())
        description.substitute = substitute.toString();
    if (const QvCore::Variant style = member("style"); style.isDefined()) description.style = style;
    if (const QvCore::Variant size = member("size"); size.isDefined())
        description.size = size.toNumber();
    return description;
}

UIFont::Description UIFont::parseArguments(const QvCore::Array& arguments) {
    const int count = arguments.length();
    if (count == 0) throw RuntimeError(QvCore::kErrMissingArgument);
    const QvCore::Variant& first = arguments[0];
    Description description;
    if (first.isString()) {
        // With a style and a size beside it, the text names only the family and substitute.
        description = parseFontDescString(first.getString(), count >= 3);
    } else if (first.isScriptObject() || first.isLiveObject()) {
        QvCore::LiveObject* object = variantToLiveObject(first);
        if (!object) throw RuntimeError(QvCore::kErrBadArgument, first);
        QvCore::Variant holder;
        holder.adoptLiveObject(object); // released when the description is read, or on a throw
        description = parseFontDescObject(*object);
    } else {
        throw RuntimeError(QvCore::kErrBadArgument, first);
    }
    if (count == 2) {
        description.size = getCheckedDouble(arguments[1], false);
    } else if (count >= 3) {
        description.style = arguments[1];
        description.size = getCheckedDouble(arguments[2], false);
    }
    return description;
}

} // namespace Trelis
