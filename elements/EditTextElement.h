// EditTextElement.h: the script class "EditText", an editable text with a selection and options
// (multi-line, hidden, read-only, borderless, scrolling, how Enter commits).
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/TextProperties.h"
#include "model/TextSelectProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits.
class EditTextElement : public ElementKind<EditTextElement, ComponentProperties, ControlProperties,
                                           GeometryProperties, DisplayProperties, TextProperties,
                                           TextSelectProperties> {
public:
    static constexpr const char* kClassName = kWzEditTextClassName;
    static constexpr const char* kTypeKey = kEditTextElement;
    static constexpr std::uint32_t kKindID = 0x4D202028;
    static constexpr std::uint32_t kAttributes = 0x9C44;
    static constexpr const char* kDefaultEvent = kWzEventOnChange;

    // Options in the creation flags, above the base's; the platform's widget reads them.
    enum Option : std::uint32_t {
        kOptionEnterKeySignalsOnChange = 0x10,
        kOptionBorderless = 0x20,
        kOptionMultiline = 0x40,
        kOptionNoEcho = 0x80,
        kOptionReadOnly = 0x100,
        kOptionScrolling = 0x200,
        kOptionWantReturn = 0x400,
    };

    explicit EditTextElement(WidgetCreator creator) : ElementKind(creator) {}
    EditTextElement(ElementBase* parent, const QvCore::String& type) : ElementKind(parent, type) {}

    // The selection is always the widget's; then the text kinds' arguments.
    void readCreationArguments(const QvCore::Array& arguments);
    // The base's, then the options.
    void applyCreationProperties() override;
};

} // namespace Trelis
