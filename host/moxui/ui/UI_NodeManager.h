// UI_NodeManager.h: the node manager a client sets up with the framework (mnemonics), and the
// keyboard filter nodes that see key events before the rest of the window.
#pragma once

#include <memory>
#include <vector>

namespace moxui::ui {

class UI_Node;

// While it exists, its node's pre-keyboard functions are offered every key meant for the node or
// one of its descendants before any other function. Owned by whoever asked for it.
class KeyboardEventFilterRegistration {
public:
    ~KeyboardEventFilterRegistration();
    KeyboardEventFilterRegistration(const KeyboardEventFilterRegistration&) = delete;
    KeyboardEventFilterRegistration& operator=(const KeyboardEventFilterRegistration&) = delete;
    // Null once the node is gone.
    UI_Node* GetNode() const { return mNode; }

private:
    friend class UI_NodeManager;
    explicit KeyboardEventFilterRegistration(UI_Node* node) : mNode(node) {}
    UI_Node* mNode;
};

// The first manager constructed while there is none becomes the framework's manager until it is
// destroyed. Owned by the client that made it.
class UI_NodeManager {
public:
    virtual ~UI_NodeManager();
    UI_NodeManager(const UI_NodeManager&) = delete;
    UI_NodeManager& operator=(const UI_NodeManager&) = delete;

    // Null until a client set the framework up (the argument is not used).
    static UI_NodeManager* Get(bool);

    void EnableMnemonics() { mMnemonicsEnabled = true; }
    bool AreMnemonicsEnabled() const { return mMnemonicsEnabled; }
    // Whether mnemonics are shown now (the driver may hide them); only with mnemonics enabled.
    void SetMnemonicsDisplayed(bool displayed) { mMnemonicsDisplayed = displayed; }
    bool AreMnemonicsDisplayed() const { return mMnemonicsEnabled && mMnemonicsDisplayed; }

    // The manager is not needed (it may be null); the order is not used.
    static std::unique_ptr<KeyboardEventFilterRegistration>
    AddAndRemoveKeyboardEventFilterNode(UI_NodeManager* manager, UI_Node* node, int order);
    static std::vector<UI_Node*> GetKeyboardEventFilterNodes();

    static void ForgetNode(const UI_Node* node);
    // Forgets the current manager (its owner deletes it) and every filter registration.
    static void Reset();

protected:
    UI_NodeManager();

private:
    bool mMnemonicsEnabled = false;
    bool mMnemonicsDisplayed = true;
};

class OS_NodeManager : public UI_NodeManager {
public:
    OS_NodeManager() = default;
    ~OS_NodeManager() override = default;
};

} // namespace moxui::ui
