// TextProperties.h: the text members of element kinds: `characters`, `justify`, `text`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind that shows a text; the class's manager is shared.
// A text with a '&' mnemonic sets the element's `shortcutKey` when the kind marks mnemonics.
class TextProperties : public PropertyComponent<TextProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    // The attribute bit of kinds whose text carries a '&' mnemonic.
    static constexpr std::uint32_t kAttrMnemonic = 0x100;

    // Puts the text's '&' mnemonic as the element's `shortcutKey` when its kind marks mnemonics;
    // a text without one leaves the key as it was, and a refused key is ignored.
    static void putMnemonicShortcut(ElementBase& element, const QvCore::String& text);

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
