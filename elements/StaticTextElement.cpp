// StaticTextElement.cpp: the static text's options from its creation properties.
#include "elements/StaticTextElement.h"

namespace Trelis {

void StaticTextElement::applyCreationProperties() {
    ElementBase::applyCreationProperties();
    static const CreationOption kOptions[] = {
        {"multiline", kAttrMultiline},
        {"scrolling", kAttrScrolling},
    };
    setAttributes(getAttributes() | readCreationOptions(kOptions));
}

} // namespace Trelis
