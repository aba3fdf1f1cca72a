// CustomElement.cpp: the custom element: its prototypes, the components its type calls for, and
// the classes registered at run time.
#include "elements/CustomElement.h"

#include "elements/ContainerProperties.h"
#include "elements/ImageProperties.h"
#include "elements/OwnComponent.h"
#include "model/BoolValueProperties.h"
#include "model/ControlProperties.h"
#include "model/TextProperties.h"
#include "model/TextSelectProperties.h"
#include "model/UIElementInterface.h"
#include "model/ValueProperties.h"

namespace Trelis {

namespace {

// The bits a type of the class "Custom" adds to the kind's word.
struct TypeBits {
    const char* type;
    std::uint32_t bits;
};
// 0x100 mnemonic, 0x800 background colour, 0x8000 focus, 0x8 notify method; the others choose
// components.
const TypeBits kTypeBits[] = {
    {kCustomBoundedValueElement, 0x48900},
    {kCustomButtonElement, 0x18B48},
    {kCustomViewElement, 0xA00},
};

// What the base keeps of an element's word across a type change: the restrictions the platform
// set on it.
constexpr std::uint32_t kKeptAttributes =
    ElementBase::kAttrReadOnlyIds | ElementBase::kAttrHiddenIds | ElementBase::kAttrFocusCycle;

// The attribute word of a registered class: a graphics object, and for a container a background
// colour too, then a bit per option.
constexpr std::uint32_t kRegisteredAttributes = ElementBase::kAttrHasGraphics;
constexpr std::uint32_t kRegisteredContainerAttributes =
    0x800 | ElementBase::kAttrHasGraphics | ElementBase::kAttrContainer;

struct OptionBit {
    std::uint32_t option;
    std::uint32_t attribute;
};
const OptionBit kOptionBits[] = {
    {UIElementInterface::kWzAttribute_CanNotify, CustomElement::kAttrControl},
    {UIElementInterface::kWzAttribute_HasText, CustomElement::kAttrText},
    {UIElementInterface::kWzAttribute_HasTextSelection, CustomElement::kAttrTextSelection},
    {UIElementInterface::kWzAttribute_HasNumericValue, CustomElement::kAttrNumericValue},
    {UIElementInterface::kWzAttribute_HasBoolValue, CustomElement::kAttrBoolValue},
    {UIElementInterface::kWzAttribute_CanAcceptFocus, ElementBase::kAttrCanFocus},
};

std::uint32_t typeBitsOf(const QvCore::String& type) {
    for (const TypeBits& row : kTypeBits)
        if (type == QvCore::String(row.type)) return row.bits;
    return 0;
}

} // namespace

// ---- Creation ----

CustomElement::CustomElement(WidgetCreator creator) : ElementKind(creator) {
    attachOwnComponents();
    for (const char* type : {kCustomBoundedValueElement, kCustomButtonElement})
        registerType(type, kClassName, nullptr, nullptr);
}

CustomElement::CustomElement(const QvCore::String& className, const QvCore::String& type,
                             std::uint32_t attributes, ElementBase* parent, WidgetCreator creator)
    : ElementKind(className, type, attributes, parent, creator) {
    attachOwnComponents();
}

CustomElement* CustomElement::makeElement(ElementBase* parent, const QvCore::String& type) {
    return new CustomElement(getClassName(), type, getAttributes(), parent, nullptr);
}

void CustomElement::registerCustomClass(const QvCore::String& className, const QvCore::String& type,
                                        std::uint32_t options, QvCore::Listener* listener) {
    std::uint32_t attributes = options & UIElementInterface::kWzAttribute_IsContainer
                                   ? kRegisteredContainerAttributes
                                   : kRegisteredAttributes;
    for (const OptionBit& bit : kOptionBits)
        if (options & bit.option) attributes |= bit.attribute;
    auto* prototype = new CustomElement(className, type, attributes, nullptr, sCustomWidgetCreator);
    registerClass(className, prototype);
    prototype->release(); // the class registry holds it
    // After the prototype is whole: a taken type throws with the class left registered.
    registerType(type, className, listener, nullptr);
}

// ---- Components ----

void CustomElement::attachOwnComponents() {
    if (getAttributes() & kAttrContainer)
        mContainer = attachOwnComponent<ContainerProperties>(*this);
    applyType(getType());
}

void CustomElement::applyType(const QvCore::String& type) {
    detachOwnComponent(*this, mControl);
    detachOwnComponent(*this, mImage);
    detachOwnComponent(*this, mText);
    detachOwnComponent(*this, mTextSelection);
    detachOwnComponent(*this, mValue);
    if (getClassName() == QvCore::String(kClassName))
        setAttributes((getAttributes() & kKeptAttributes) | kAttributes | typeBitsOf(type));
    const std::uint32_t attributes = getAttributes();
    if (attributes & kAttrControl) mControl = attachOwnComponent<ControlProperties>(*this);
    if (attributes & kAttrText) mText = attachOwnComponent<TextProperties>(*this);
    if (attributes & kAttrTextSelection)
        mTextSelection = attachOwnComponent<TextSelectProperties>(*this);
    if (attributes & kAttrImage) mImage = attachOwnComponent<ImageProperties>(*this);
    if (attributes & (kAttrNumericValue | kAttrRangeValue))
        mValue = attachOwnComponent<ValueProperties>(*this);
    else if (attributes & kAttrBoolValue)
        mValue = attachOwnComponent<BoolValueProperties>(*this);
}

} // namespace Trelis
