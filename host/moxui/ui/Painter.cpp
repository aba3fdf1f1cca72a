// Painter.cpp: the paint passes and the recordings they leave.
#include "moxui/ui/Painter.h"

#include "moxui/ui/OS_Window.h"
#include "moxui/ui/UI_Container.h"

#include "inkrig/Inkrig.h"

#include <map>
#include <memory>

namespace moxui::ui {

namespace {

struct PaintWorld {
    std::unique_ptr<inkrig::SupplierInterface> supplier{inkrig::NewOSSupplier()};
    std::map<const UI_Node*, std::unique_ptr<inkrig::DrawingInterface>> lastPaints;
    int paints = 0;
};

PaintWorld* gWorld = nullptr;

PaintWorld& world() {
    if (!gWorld) gWorld = new PaintWorld;
    return *gWorld;
}

bool hasDirtyNode(const UI_Node& node) {
    if (node.IsDirty()) return true;
    if (const auto* container = dynamic_cast<const UI_Container*>(&node))
        for (auto it = container->ChildBegin(); it != container->ChildEnd(); ++it)
            if (hasDirtyNode(**it)) return true;
    return false;
}

void clearDirty(UI_Node& node) {
    node.ClearDirty();
    if (auto* container = dynamic_cast<UI_Container*>(&node))
        for (auto it = container->ChildBegin(); it != container->ChildEnd(); ++it)
            clearDirty(**it);
}

} // namespace

const inkrig::DrawingInterface& Painter::PaintTree(UI_Node& root) {
    UI_NodeP keep(&root);
    auto drawing = std::make_unique<inkrig::DrawingInterface>();
    inkrig::SupplierInterface* supplier = nullptr;
    if (auto* window = dynamic_cast<OS_Window*>(&root)) supplier = window->UI_GetDrawSupplier();
    if (!supplier) supplier = world().supplier.get();
    inkrig::Inkrig context(supplier, drawing.get());
    root.UI_Draw(context);
    clearDirty(root);
    ++world().paints;
    auto& slot = world().lastPaints[&root];
    slot = std::move(drawing);
    return *slot;
}

const inkrig::DrawingInterface* Painter::GetLastPaint(const UI_Node& root) {
    auto it = world().lastPaints.find(&root);
    return it == world().lastPaints.end() ? nullptr : it->second.get();
}

int Painter::PaintDirty() {
    int painted = 0;
    for (OS_Window* window : OS_Window::GetWindows()) {
        // A window inside another (a native child) is painted with its top-level window.
        if (window->UI_GetParentNode() || !window->UI_IsShown() || !hasDirtyNode(*window)) continue;
        PaintTree(*window);
        ++painted;
    }
    return painted;
}

int Painter::GetPaintCount() {
    return world().paints;
}

void Painter::ForgetNode(const UI_Node* node) {
    if (gWorld) gWorld->lastPaints.erase(node);
}

void Painter::Reset() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace moxui::ui
