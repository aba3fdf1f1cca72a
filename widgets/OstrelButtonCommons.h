// OstrelButtonCommons.h: what the push button, the check box and the radio button share over
// the control adapter: a text with a mnemonic marker, and the mnemonic key.
#pragma once

#include "widgets/OstrelWidgetCommons.h"

namespace Trelis {

// Owned by its element like every widget; T is a host button type (a UI_Button).
template <typename T> class OstrelButtonCommons : public OstrelWidgetCommons<T> {
public:
    QvCore::String getText() override;
    // "&" marks the mnemonic character; the host shows the text without it. A text without a
    // marker keeps the mnemonic as it was.
    void setText(const QvCore::String& text) override;
    // A key down of the mnemonic while the host shows mnemonics, on an enabled button whose
    // parents are shown, is the element's shortcut key and is consumed. Modifiers do not count.
    bool filterPreKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                                bool& handled) override;

protected:
    explicit OstrelButtonCommons(QvCore::LiveObject& element) : OstrelWidgetCommons<T>(element) {}
};

} // namespace Trelis
