// OstrelEditText.h: the platform widget of the edit text: a host text edit holding the element's
// text, whose typing becomes "onChanging", whose commits become "onChange", whose Return and
// Enter keys become "onEnterKey", and whose keys reach scripts before the edit types them.
#pragma once

#include "moxui/controls/UI_TextEdit.h"
#include "moxui/ui/UI_NodeManager.h"
#include "widgets/OstrelWidgetCommons.h"

#include <cstdint>
#include <memory>

namespace Trelis {

// Owned by its element like every widget. It owns its keyboard filter registration, deleted
// first when it goes; the host functions it installs reach it through a shared slot that the
// destructor empties.
class OstrelEditText : public OstrelWidgetCommons<moxui::controls::UI_TextEdit> {
public:
    // A host text edit cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    // The host edit's style bits for the element's option bits (its creation flags).
    static std::uint32_t hostStyle(std::uint32_t options);
    // "center" and "right" (exactly so) centre and right-align; anything else is left.
    static moxui::controls::EditTextAlignment hostAlignment(const QvCore::Variant& justify);

    explicit OstrelEditText(QvCore::LiveObject& element);
    ~OstrelEditText() override;

    // ---- UIWidget ----
    void getPreferredSize(unsigned& width, unsigned& height) override;
    QvCore::String getText() override;
    void setText(const QvCore::String& text) override;
    void getTextSelection(unsigned& start, unsigned& end) override;
    void setTextSelection(unsigned start, unsigned end) override;
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;
    bool canFocus() override { return true; }

    // ---- IFrameWidget ----
    void applyBackgroundColor(Color color, bool enabled) override;
    void applyForegroundColor(Color color, bool enabled) override;

    // ---- The control ----
    // The focus of the edit's item is the edit's: "onActivate" and "onDeactivate".
    void handleFocusChange(moxui::ui::UI_Node* node, int reason) override;
    // A key down of Return or Enter notifies "onEnterKey"; the flag stays as it came.
    bool handleKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                             bool& handled) override;
    // A key of the edit's own item goes to the scripts as "keydown" or "keyup" before the edit
    // sees it; a prevented key is consumed, and a prevented key down types no character.
    bool filterPreKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                                bool& handled) override;
    // Editing ended by Enter notifies "onEnterKey".
    virtual void onEditSessionEnd(moxui::controls::TextEditSessionEnd reason,
                                  moxui::controls::UI_TextEdit* edit);

    // The host committed a changed value: the element takes it and hears "onChange" (with
    // "enterKeySignalsOnChange" only while Return is the one key held).
    void onControlChanged();
    // A change while the user types: "onChanging" when the element's text changed.
    void onControlChangedInteractively();

private:
    void overrideColor(unsigned colorId, Color color);

    bool mEnterKeySignalsOnChange = false;
    std::unique_ptr<moxui::ui::KeyboardEventFilterRegistration> mKeyboardFilterNode;
    std::shared_ptr<OstrelEditText*> mEditSelf;
};

} // namespace Trelis
