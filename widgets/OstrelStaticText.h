// OstrelStaticText.h: the platform widget of the static text: a host static text on one or several
// lines, truncated and aligned as the element asks, whose mnemonic moves the focus on.
#pragma once

#include "moxui/controls/UI_StaticText.h"
#include "widgets/OstrelWidgetCommons.h"

namespace Trelis {

// Owned by its element like every widget. Never takes the keyboard focus itself.
class OstrelStaticText : public OstrelWidgetCommons<moxui::controls::UI_StaticText> {
public:
    // A host static text cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelStaticText(QvCore::LiveObject& element);

    // ---- UIWidget ----
    void getPreferredSize(unsigned& width, unsigned& height) override;
    QvCore::String getText() override;
    // "&" marks the mnemonic character; a text without a marker keeps the mnemonic as it was.
    void setText(const QvCore::String& text) override;
    // A multi-line text stays left-aligned.
    void setTextJustify(const QvCore::String& justify) override;

    // ---- IFrameWidget ----
    void applyForegroundColor(Color color, bool enabled) override;
    // The mnemonic key notifies "onShortcutKey"; without a handler the focus moves on to the
    // element after this one.
    bool filterPreKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                                bool& handled) override;
};

} // namespace Trelis
