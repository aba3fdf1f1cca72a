// UI_Node.cpp: node state, geometry, repaint requests and the ordered function lists.
#include "moxui/ui/UI_Node.h"

#include "moxui/ui/FocusManager.h"
#include "moxui/ui/InputRouter.h"
#include "moxui/ui/Painter.h"
#include "moxui/ui/UI_Container.h"
#include "moxui/ui/UI_NodeManager.h"

#include "inkrig/Inkrig.h"

#include <algorithm>

namespace moxui::ui {

UI_Node::UI_Node() = default;

UI_Node::~UI_Node() {
    // Nothing may keep pointing at a node that is gone.
    FocusManager::ForgetNode(this);
    InputRouter::ForgetNode(this);
    UI_NodeManager::ForgetNode(this);
    Painter::ForgetNode(this);
}

// ---- Tree ----

UI_Node* UI_Node::UI_GetParentNode() const {
    return mParent;
}

UI_Node* UI_Node::UI_GetRootNode() {
    UI_Node* node = this;
    while (node->mParent)
        node = node->mParent;
    return node;
}

bool UI_Node::IsDescendantOf(const UI_Node* ancestor) const {
    for (const UI_Node* node = mParent; node; node = node->mParent)
        if (node == ancestor) return true;
    return false;
}

// ---- Geometry ----

RectT<int> UI_Node::UI_GetLocalRect(bool) const {
    return {static_cast<int>(mRect.x), static_cast<int>(mRect.y), static_cast<int>(mRect.width),
            static_cast<int>(mRect.height)};
}

void UI_Node::UI_SetLocalRectF(const RectT<float>& rect) {
    mRect = rect;
}

void UI_Node::UI_SetLocalRect(const RectT<int>& rect) {
    UI_SetLocalRectF({static_cast<float>(rect.x), static_cast<float>(rect.y),
                      static_cast<float>(rect.width), static_cast<float>(rect.height)});
}

PointT<float> UI_Node::UI_LocalToGlobalF(PointT<float> point) const {
    for (const UI_Node* node = this; node; node = node->mParent) {
        const RectT<float> r = node->UI_GetLocalRectF(false);
        point.x += r.x;
        point.y += r.y;
    }
    return point;
}

// ---- States ----

void UI_Node::UI_Show(bool shown) {
    mShown = shown;
}

bool UI_Node::UI_AreAllParentsVisible() const {
    for (const UI_Node* node = mParent; node; node = node->mParent)
        if (!node->UI_IsShown()) return false;
    return true;
}

void UI_Node::UI_SetToolTip(const moxcore::utility::WString& tip, float width) {
    mToolTip = tip;
    mToolTipWidth = width;
}

// ---- Drawing ----

void UI_Node::UI_Invalidate(const RectT<float>*, unsigned) {
    ++mInvalidates;
    mDirty = true;
}

void UI_Node::UI_UpdateNow(unsigned) {
    ++mUpdates;
    UI_NodeP keep(this);
    Painter::PaintTree(*UI_GetRootNode());
}

void UI_Node::UI_Draw(inkrig::Inkrig& context) {
    drawContents(context);
}

void UI_Node::UI_DispatchDrawFromRoot(const ColorRGBA& background, inkrig::Inkrig& context, bool) {
    if (!UI_IsShown()) return;
    if (inkrig::DrawingInterface* drawing = context.GetDrawingInterface()) {
        drawing->SetCurrentNode(this);
        drawing->FillRect({0, 0, mRect.width, mRect.height}, background);
    }
    drawContents(context);
}

void UI_Node::drawContents(inkrig::Inkrig& context) {
    if (!UI_IsShown()) return;
    UI_NodeP keep(this); // the draw function may release the node
    inkrig::DrawingInterface* drawing = context.GetDrawingInterface();
    if (drawing) drawing->SetCurrentNode(this);
    const auto function = mDrawFunction; // the function may replace itself
    const bool drawn = function && !function->empty() && (*function)(this, &context);
    if (drawing) {
        drawing->SetCurrentNode(this); // a nested draw may have moved it
        if (!drawn) {
            inkrig::DrawOp op;
            op.kind = inkrig::DrawOp::kHostDraw;
            op.rect = UI_GetLocalRectF(false);
            drawing->Record(op);
        }
    }
    drawChildren(context);
}

// ---- Focus ----

void UI_Node::UI_GainKeyboardFocus(int reason) {
    FocusManager::GainFocus(*this, reason);
}

void UI_Node::UI_LoseKeyboardFocus() {
    FocusManager::LoseFocus(*this);
}

bool UI_Node::UI_HasKeyboardFocus(bool includeDescendants) const {
    const UI_Node* focused = FocusManager::GetFocus(*const_cast<UI_Node*>(this)->UI_GetRootNode());
    if (!focused) return false;
    return focused == this || (includeDescendants && focused->IsDescendantOf(this));
}

// ---- Input ----

template <typename F>
void UI_Node::insertOrdered(std::vector<Ordered<F>>& list, const boost::shared_ptr<F>& f,
                            int order) {
    if (!f) return;
    auto at =
        std::upper_bound(list.begin(), list.end(), order,
                         [](int value, const Ordered<F>& entry) { return value < entry.order; });
    list.insert(at, Ordered<F>{order, f});
}

template <typename F>
std::vector<boost::shared_ptr<F>> UI_Node::functionsOf(const std::vector<Ordered<F>>& list) {
    std::vector<boost::shared_ptr<F>> functions;
    for (const auto& entry : list)
        functions.push_back(entry.function);
    return functions;
}

void UI_Node::UI_AddCustomKeyboardEventFunction(
    const boost::shared_ptr<KeyboardEventFunction>& function, int order) {
    insertOrdered(mKeyboardFunctions, function, order);
}

void UI_Node::UI_AddCustomPreKeyboardEventFunction(
    const boost::shared_ptr<KeyboardEventFunction>& function, int order) {
    insertOrdered(mPreKeyboardFunctions, function, order);
}

void UI_Node::UI_AddCustomMouseEventFunction(const boost::shared_ptr<MouseEventFunction>& function,
                                             int order) {
    insertOrdered(mMouseFunctions, function, order);
}

std::vector<boost::shared_ptr<KeyboardEventFunction>> UI_Node::GetKeyboardEventFunctions() const {
    return functionsOf(mKeyboardFunctions);
}

std::vector<boost::shared_ptr<KeyboardEventFunction>>
UI_Node::GetPreKeyboardEventFunctions() const {
    return functionsOf(mPreKeyboardFunctions);
}

std::vector<boost::shared_ptr<MouseEventFunction>> UI_Node::GetMouseEventFunctions() const {
    return functionsOf(mMouseFunctions);
}

bool UI_Node::UI_IsMouseOver(bool includeDescendants) const {
    const UI_Node* hovered = InputRouter::GetHoveredNode();
    if (!hovered) return false;
    return hovered == this || (includeDescendants && hovered->IsDescendantOf(this));
}

} // namespace moxui::ui
