// CustomElement.h: the script class "Custom", an element its script draws, whose members follow
// its type (customView, customButton, customBoundedValue), and the further classes of the kind
// that platform code registers at run time.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/ComponentProperties.h"
#include "model/DisplayProperties.h"

#include <cstdint>

namespace Trelis {

class ContainerProperties;
class ControlProperties;
class ImageProperties;
class TextProperties;
class TextSelectProperties;
class UIElementProperties;

// A counted element owned by the script runtime and by its parent; the prototypes ("Custom" and
// each registered class) are held by the class registry until the toolkit exits. Component,
// Geometry and Display are shared by all custom elements; the others are the element's own, held
// by its component list (the pointers here only name them), and follow its type.
class CustomElement : public ElementKind<CustomElement, ComponentProperties, GeometryProperties,
                                         DisplayProperties> {
public:
    static constexpr const char* kClassName = kWzCustomClassName;
    static constexpr const char* kTypeKey = kCustomViewElement;
    static constexpr std::uint32_t kKindID = kInterfaceID; // the base's answer: no kind id
    static constexpr std::uint32_t kAttributes = 0x404;
    static constexpr const char* kDefaultEvent = kWzEventNone;

    // The bits of the attribute word that choose the element's own components.
    enum ComponentBit : std::uint32_t {
        kAttrControl = 0x4,
        kAttrText = 0x40,
        kAttrImage = 0x200,
        kAttrTextSelection = 0x1000,
        kAttrBoolValue = 0x10000,
        kAttrRangeValue = 0x20000,
        kAttrNumericValue = 0x40000,
    };

    // The prototype of "Custom": its three types under any parent.
    explicit CustomElement(WidgetCreator creator);
    // The prototype of a registered class, or an element made like its prototype.
    CustomElement(const QvCore::String& className, const QvCore::String& type,
                  std::uint32_t attributes, ElementBase* parent, WidgetCreator creator);

    // With this prototype's class name and attribute word.
    CustomElement* makeElement(ElementBase* parent, const QvCore::String& type);
    // 0: the creation properties.
    void readCreationArguments(const QvCore::Array& arguments) {
        readCreationPropertiesArgument(0, arguments);
    }
    // The members follow the new type, and in the class "Custom" the attribute word too.
    void setType(const QvCore::String& type) override { applyType(type); }
    bool isTypeWritable() const override { return true; }

    // The widget creator of the classes registered from now on (none until a platform sets one).
    static void setCustomWidgetCreator(WidgetCreator creator) { sCustomWidgetCreator = creator; }
    // A class of the kind whose members the options (UIElementInterface::kWzAttribute_* flags)
    // choose, with the type under any parent. Throws 516 for a taken type, after the class was
    // registered.
    static void registerCustomClass(const QvCore::String& className, const QvCore::String& type,
                                    std::uint32_t options, QvCore::Listener* listener);

private:
    void attachOwnComponents();
    // Detaches the element's own components but the container, then attaches those the
    // attribute word calls for.
    void applyType(const QvCore::String& type);

    static inline WidgetCreator sCustomWidgetCreator = nullptr;

    ContainerProperties* mContainer = nullptr;
    ControlProperties* mControl = nullptr;
    TextProperties* mText = nullptr;
    TextSelectProperties* mTextSelection = nullptr;
    ImageProperties* mImage = nullptr;
    UIElementProperties* mValue = nullptr; // a Value or a BoolValue component
};

} // namespace Trelis
