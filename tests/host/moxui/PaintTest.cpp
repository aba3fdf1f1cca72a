// PaintTest.cpp: paint passes record custom draws, host draws and backgrounds per node.
#include "WorldFixture.h"

#include "moxui/ui/OS_ViewContainer.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/Painter.h"
#include "moxui/ui/UI_SubView.h"

#include "inkrig/Inkrig.h"

namespace {

using namespace moxui::ui;

using Paint = MoxuiWorld;

// The answer tells the painter whether the function has drawn the node itself. The rectangle is
// recorded in either case, and the counter behind the pointer has to outlive the function.
boost::shared_ptr<CustomDrawFunction> drawFunction(bool answer, int* calls) {
    return boost::shared_ptr<CustomDrawFunction>(
        new CustomDrawFunction([answer, calls](UI_Node*, inkrig::Inkrig* ctx) {
            ++*calls;
            ctx->GetDrawingInterface()->FillRect({1, 2, 3, 4}, {1, 0, 0, 1});
            return answer;
        }));
}

TEST_F(Paint, CustomDrawThenHostDrawUnlessTheFunctionDrewAndHiddenNodesAreSkipped) {
    boost::intrusive_ptr<OS_Window> window(new OS_Window);
    boost::intrusive_ptr<OS_ViewContainer> content(new OS_ViewContainer(true));
    boost::intrusive_ptr<UI_SubView> scripted(new UI_SubView);
    boost::intrusive_ptr<UI_SubView> plain(new UI_SubView);
    boost::intrusive_ptr<UI_SubView> hidden(new UI_SubView);
    window->ChildPushBack(content);
    content->ChildPushBack(scripted);
    content->ChildPushBack(plain);
    content->ChildPushBack(hidden);
    // The node called hidden is left out and stays hidden, as nodes start. The casts are needed
    // because an initializer list takes a single type and these pointers have several.
    for (UI_Node* n : {static_cast<UI_Node*>(window.get()), static_cast<UI_Node*>(content.get()),
                       static_cast<UI_Node*>(scripted.get()), static_cast<UI_Node*>(plain.get())})
        n->UI_Show(true);
    content->UI_SetLocalRectF({0, 0, 80, 60});
    int scriptedCalls = 0;
    int plainCalls = 0;
    int hiddenCalls = 0;
    scripted->UI_SetCustomDrawFunction(drawFunction(true, &scriptedCalls));
    plain->UI_SetCustomDrawFunction(drawFunction(false, &plainCalls));
    hidden->UI_SetCustomDrawFunction(drawFunction(true, &hiddenCalls));
    plain->UI_Invalidate();

    // The result counts painted trees, not nodes: one leaf was invalidated, yet its whole window
    // is painted, and the siblings are recorded with it.
    EXPECT_EQ(Painter::PaintDirty(), 1);
    EXPECT_FALSE(plain->IsDirty());
    EXPECT_EQ(Painter::PaintDirty(), 0); // nothing dirty any more
    // The recording outlasts the pass that found nothing to do, so it can still be read here.
    const inkrig::DrawingInterface* paint = Painter::GetLastPaint(*window);
    ASSERT_NE(paint, nullptr);

    const auto contentOps = paint->GetOpsOf(content.get());
    // The order matters: the background has to come before the view's own drawing, or it would
    // cover it.
    ASSERT_EQ(contentOps.size(), 2u);
    EXPECT_EQ(inkrig::Describe(contentOps[0]), "fillRect 0,0 80x60"); // the theme background
    EXPECT_EQ(contentOps[1].kind, inkrig::DrawOp::kHostDraw);
    const auto scriptedOps = paint->GetOpsOf(scripted.get());
    ASSERT_EQ(scriptedOps.size(), 1u); // drawn by its function only
    EXPECT_EQ(scriptedOps[0].kind, inkrig::DrawOp::kFillRect);
    const auto plainOps = paint->GetOpsOf(plain.get());
    // The function answered false, so its rectangle comes first and the host draw follows. With
    // true, as for the node above, the host draw is left out.
    ASSERT_EQ(plainOps.size(), 2u);
    EXPECT_EQ(plainOps[1].kind, inkrig::DrawOp::kHostDraw);
    EXPECT_EQ(hiddenCalls, 0);

    // Paints at once, with no PaintDirty call: the function ran once in the pass above and now a
    // second time.
    scripted->UI_UpdateNow();
    EXPECT_EQ(scriptedCalls, 2);
    EXPECT_EQ(scripted->GetUpdateNowCount(), 1);
}

// Only the inner window is invalidated, but the paint is recorded for the outer one and the inner
// window gets no recording of its own. Its single operation is found among those of the outer
// window.
TEST_F(Paint, AWindowInsideAWindowIsPaintedWithItsTopLevelWindow) {
    boost::intrusive_ptr<OS_Window> outer(new OS_Window);
    boost::intrusive_ptr<OS_Window> inner(new OS_Window); // a native child, as an edit item is
    outer->ChildPushBack(inner);
    outer->UI_Show(true);
    inner->UI_Show(true);
    inner->UI_Invalidate();
    EXPECT_EQ(Painter::PaintDirty(), 1);
    EXPECT_NE(Painter::GetLastPaint(*outer), nullptr);
    EXPECT_EQ(Painter::GetLastPaint(*inner), nullptr);
    EXPECT_EQ(Painter::GetLastPaint(*outer)->GetOpsOf(inner.get()).size(), 1u);
}

// As a window's content view that paints the script's colour does.
class ColoredView : public OS_ViewContainer {
public:
    // The dispatch fills with the colour, then draws this view and its children. It is called from
    // inside the view's own UI_Draw, so it must not come back to this override, or the calls would
    // never end.
    void UI_Draw(inkrig::Inkrig& context) override {
        UI_DispatchDrawFromRoot({0, 0, 1, 1}, context, UI_GetDoubleBuffered());
    }
};

TEST_F(Paint, DispatchFromRootDrawsTheViewOverTheGivenColourWithoutRecursion) {
    boost::intrusive_ptr<ColoredView> view(new ColoredView);
    UI_NodeP child(new UI_SubView);
    view->ChildPushBack(child);
    view->UI_Show(true);
    child->UI_Show(true);
    view->UI_SetLocalRectF({5, 5, 40, 30});
    const auto& paint = Painter::PaintTree(*view);
    // Exactly three operations: the fill, the view, the child. A second round through the override
    // would add more.
    ASSERT_EQ(paint.GetOps().size(), 3u);
    // The fill starts at 0,0 although the view sits at 5,5, because operations are recorded in the
    // node's own coordinates.
    EXPECT_EQ(inkrig::Describe(paint.GetOps()[0]), "fillRect 0,0 40x30");
    EXPECT_EQ(paint.GetOps()[0].color, (ColorRGBA{0, 0, 1, 1}));
    EXPECT_EQ(paint.GetOps()[1].node, view.get());
    EXPECT_EQ(paint.GetOps()[2].node, child.get());
}

TEST_F(Paint, ADrawFunctionMayReleaseItsOwnNode) {
    boost::intrusive_ptr<UI_SubView> root(new UI_SubView);
    root->UI_Show(true);
    UI_NodeP child(new UI_SubView);
    child->UI_Show(true);
    root->ChildPushBack(child);
    UI_Node* raw = child.get();
    // From here on only the root holds the child; the plain pointer is kept just to install the
    // function.
    child.reset();
    raw->UI_SetCustomDrawFunction(boost::shared_ptr<CustomDrawFunction>(
        new CustomDrawFunction([&root](UI_Node* node, inkrig::Inkrig*) {
            // This drops the last reference to the node while it is being painted, and changes the
            // list of children during the walk. The painter has to hold on to what it still uses
            // after the function returns.
            root->ChildRemove(node);
            return true;
        })));
    Painter::PaintTree(*root);
    EXPECT_EQ(root->ChildCount(), 0);
}

} // namespace
