// EditTextElement.cpp: the edit text's view-owned selection, its creation arguments and its
// options from its creation properties.
#include "elements/EditTextElement.h"

namespace Trelis {

// The creation properties are stored before the text, so that the text of a "noecho" field is
// hidden from the property-change log from its first value on.
void EditTextElement::readCreationArguments(const QvCore::Array& arguments) {
    setViewOwnedProperties({kWzProperty_TextSelection});
    const bool withProperties = putCreationPropertiesArgument(1, arguments);
    putArgument(kWzProperty_Text, 0, arguments, nullptr);
    if (withProperties) applyCreationProperties();
}

void EditTextElement::applyCreationProperties() {
    ElementBase::applyCreationProperties();
    static const CreationOption kOptions[] = {
        {"borderless", kOptionBorderless},
        {"enterKeySignalsOnChange", kOptionEnterKeySignalsOnChange},
        {"multiline", kOptionMultiline},
        {"wantReturn", kOptionWantReturn},
        {"noecho", kOptionNoEcho},
        {"readonly", kOptionReadOnly},
        {"scrolling", kOptionScrolling},
    };
    std::uint32_t options = readCreationOptions(kOptions);
    // A return key is wanted only where a line can end.
    if (!(options & kOptionMultiline)) options &= ~std::uint32_t(kOptionWantReturn);
    addCreationFlags(options);
}

} // namespace Trelis
