// Message.h: the argument of a control's value-changed functions.
#pragma once

namespace moxui::ui {

class UI_Node;

// Made by whoever reports the change, for the duration of the call; the sender is not owned.
class Message {
public:
    explicit Message(UI_Node* sender = nullptr, unsigned flags = 0)
        : mSender(sender), mFlags(flags) {}
    virtual ~Message() = default;
    UI_Node* GetSender() const { return mSender; }
    unsigned GetFlags() const { return mFlags; }

private:
    UI_Node* mSender;
    unsigned mFlags;
};

} // namespace moxui::ui
