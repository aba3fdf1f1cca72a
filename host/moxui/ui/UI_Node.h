// UI_Node.h: the base of every control, view and window: counted references, the parent link,
// the local rectangle, shown and enabled states, repaint requests, tool tip, focus, and the
// custom keyboard, pre-keyboard, mouse, draw and focus functions.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"
#include "moxui/ui/Geometry.h"
#include "moxui/ui/KeyboardEvent.h"
#include "moxui/ui/MouseEvent.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <vector>

namespace inkrig {
class Inkrig;
}

namespace moxui::ui {

class UI_Container;
class UI_Node;

using UI_NodeP = boost::intrusive_ptr<UI_Node>;
// (node the event is meant for, event, handled flag): a function consumes the event by setting
// the flag; its result is not read.
using KeyboardEventFunction = boost::function<bool(UI_Node*, const KeyboardEvent&, bool&)>;
using MouseEventFunction = boost::function<bool(UI_Node*, const MouseEvent&, bool&)>;
// True: the function drew the node and the host draws nothing of its own.
using CustomDrawFunction = boost::function<bool(UI_Node*, inkrig::Inkrig*)>;
// (node whose focus changed, reason).
using FocusChangedFunction = boost::function<void(UI_Node*, int)>;

// Shared through boost::intrusive_ptr: a parent holds one reference to each child. The parent
// link is a plain pointer, cleared when the child is removed or the parent goes away. Nodes are
// made with new and held by a counted reference before they are used: the framework holds
// references to a node while it calls out, which would delete a node that nobody owns yet.
class UI_Node {
public:
    enum Activation { kActivated = 1, kDeactivated = 2 };
    enum FocusReason { kFocusReasonLost = 0 };

    UI_Node();
    UI_Node(const UI_Node&) = delete;
    UI_Node& operator=(const UI_Node&) = delete;
    virtual ~UI_Node();

    int UseCount() const { return mRefs; }

    // ---- Tree ----
    UI_Node* UI_GetParentNode() const;
    // The topmost ancestor: the window for a node inside one; the node itself without parent.
    UI_Node* UI_GetRootNode();
    bool IsDescendantOf(const UI_Node* ancestor) const;

    // ---- Geometry (in the parent's coordinates; the bool arguments are not used) ----
    virtual RectT<float> UI_GetLocalRectF(bool = false) const { return mRect; }
    // The float rectangle truncated toward zero.
    virtual RectT<int> UI_GetLocalRect(bool = false) const;
    virtual void UI_SetLocalRectF(const RectT<float>& rect);
    virtual void UI_SetLocalRect(const RectT<int>& rect);
    // Adds the origins of this node and of every ancestor (a window's origin is its client
    // origin on the screen). Scale matrices are not applied.
    PointT<float> UI_LocalToGlobalF(PointT<float> point) const;

    // ---- States ----
    virtual void UI_Show(bool shown);
    virtual bool UI_IsShown() const { return mShown; }
    // Every ancestor is shown (the node's own state does not count).
    bool UI_AreAllParentsVisible() const;
    void UI_SetEnabled(bool enabled) { mEnabled = enabled; }
    bool UI_IsEnabled() const { return mEnabled; }
    void UI_SetDisabled(bool disabled) { mEnabled = !disabled; }
    bool UI_IsDisabled() const { return !mEnabled; }
    virtual void UI_SetOpacity(float opacity) { mOpacity = opacity; }
    float UI_GetOpacity() const { return mOpacity; }
    void UI_SetClipToSelfEnabled(bool clip) { mClipToSelf = clip; }
    bool UI_IsClipToSelfEnabled() const { return mClipToSelf; }
    virtual void UI_SetToolTip(const moxcore::utility::WString& tip, float width = 0);
    virtual moxcore::utility::WString UI_GetToolTip() const { return mToolTip; }
    float UI_GetToolTipWidth() const { return mToolTipWidth; }
    virtual void UI_ActivationChanged(int activation) { mActivation = activation; }
    int GetLastActivation() const { return mActivation; }

    // ---- Drawing ----
    // Marks the node for the next paint pass and counts the request.
    virtual void UI_Invalidate(const RectT<float>* rect = nullptr, unsigned flags = 0);
    // Paints the node's window at once (a window without root window: the node's own tree).
    void UI_UpdateNow(unsigned flags = 0xFFFFFFFF);
    int GetInvalidateCount() const { return mInvalidates; }
    int GetUpdateNowCount() const { return mUpdates; }
    bool IsDirty() const { return mDirty; }
    void ClearDirty() { mDirty = false; }
    void UI_SetCustomDrawFunction(const boost::shared_ptr<CustomDrawFunction>& function) {
        mDrawFunction = function;
    }
    const boost::shared_ptr<CustomDrawFunction>& GetCustomDrawFunction() const {
        return mDrawFunction;
    }
    // Draws a shown node: its custom draw function, and when that answers false (or there is
    // none) a host-draw record of the node; then its shown children.
    virtual void UI_Draw(inkrig::Inkrig& context);
    // Records a fill of the node's rectangle (at 0, 0 in its own coordinates) with the colour,
    // then draws the node as UI_Draw of UI_Node does, whatever UI_Draw a subclass has.
    void UI_DispatchDrawFromRoot(const ColorRGBA& background, inkrig::Inkrig& context,
                                 bool doubleBuffered);
    bool UI_GetDoubleBuffered() const { return mDoubleBuffered; }
    void UI_SetDoubleBuffered(bool doubleBuffered) { mDoubleBuffered = doubleBuffered; }

    // ---- Focus ----
    virtual bool UI_WantsKeyboardFocus() const { return false; }
    // Makes the node the focused node of its root; the focus functions of the node that lost the
    // focus and of its ancestors, then those of this node and its ancestors, are called.
    virtual void UI_GainKeyboardFocus(int reason);
    virtual void UI_LoseKeyboardFocus();
    // False: this node is focused. True: this node or one of its descendants is.
    virtual bool UI_HasKeyboardFocus(bool includeDescendants) const;
    void InstallFocusChangedFunction(const boost::shared_ptr<FocusChangedFunction>& function) {
        mFocusFunction = function;
    }
    const boost::shared_ptr<FocusChangedFunction>& GetFocusChangedFunction() const {
        return mFocusFunction;
    }

    // ---- Input ----
    // Functions run by ascending order, equal orders in the order they were added.
    void UI_AddCustomKeyboardEventFunction(const boost::shared_ptr<KeyboardEventFunction>& function,
                                           int order = 0);
    void
    UI_AddCustomPreKeyboardEventFunction(const boost::shared_ptr<KeyboardEventFunction>& function,
                                         int order = 0);
    void UI_AddCustomMouseEventFunction(const boost::shared_ptr<MouseEventFunction>& function,
                                        int order = 0);
    std::vector<boost::shared_ptr<KeyboardEventFunction>> GetKeyboardEventFunctions() const;
    std::vector<boost::shared_ptr<KeyboardEventFunction>> GetPreKeyboardEventFunctions() const;
    std::vector<boost::shared_ptr<MouseEventFunction>> GetMouseEventFunctions() const;
    // True: the pointer is over this node; with includeDescendants also over a descendant.
    virtual bool UI_IsMouseOver(bool includeDescendants) const;
    // A character that reached the focused node (WM_CHAR); true when the node took it.
    virtual bool UI_HandleCharacter(char16_t) { return false; }
    // The node's own handling of a mouse event that no mouse function consumed; true when the
    // node took it.
    virtual bool UI_HandleMouseEvent(const MouseEvent&) { return false; }
    // The node's own handling of a key that none of its keyboard functions consumed; true when
    // the node took it.
    virtual bool UI_HandleKeyboardEvent(const KeyboardEvent&) { return false; }
    // The user picking the entry at index, as a click on it would (list boxes, trees and
    // drop-down lists); false when the node has no entry there.
    virtual bool UI_ChooseEntry(int) { return false; }

private:
    friend class UI_Container;
    void drawContents(inkrig::Inkrig& context);
    virtual void drawChildren(inkrig::Inkrig&) {}
    template <typename F> struct Ordered {
        int order;
        boost::shared_ptr<F> function;
    };
    template <typename F>
    static void insertOrdered(std::vector<Ordered<F>>& list, const boost::shared_ptr<F>& f,
                              int order);
    template <typename F>
    static std::vector<boost::shared_ptr<F>> functionsOf(const std::vector<Ordered<F>>& list);

    friend void intrusive_ptr_add_ref(const UI_Node* node) { ++node->mRefs; }
    friend void intrusive_ptr_release(const UI_Node* node) {
        if (--node->mRefs == 0) delete node;
    }

    mutable int mRefs = 0;
    UI_Container* mParent = nullptr;
    RectT<float> mRect;
    bool mShown = false;
    bool mEnabled = true;
    bool mClipToSelf = false;
    bool mDoubleBuffered = false;
    bool mDirty = false;
    float mOpacity = 1;
    int mInvalidates = 0;
    int mUpdates = 0;
    int mActivation = 0;
    moxcore::utility::WString mToolTip;
    float mToolTipWidth = 0;
    boost::shared_ptr<CustomDrawFunction> mDrawFunction;
    boost::shared_ptr<FocusChangedFunction> mFocusFunction;
    std::vector<Ordered<KeyboardEventFunction>> mKeyboardFunctions;
    std::vector<Ordered<KeyboardEventFunction>> mPreKeyboardFunctions;
    std::vector<Ordered<MouseEventFunction>> mMouseFunctions;
};

} // namespace moxui::ui
