// PaletteFixture.cpp: start and stop of the toolkit around a palette, and script helpers.
#include "PaletteFixture.h"

#include "model/ElementBase.h"
#include "model/UIWidget.h"
#include "moxui/ui/Painter.h"
#include "qvcore/Error.h"

#include <gtest/gtest.h>

namespace Trelis {

// Keeps a shown palette and a script engine alive around each test, and reaches the objects behind
// it through script expressions. run() evaluates text; elementOf(), widgetOf() and controlOf()
// each build on the one before and pass null along when a step finds nothing. SetUp() must have
// made the engine before run() is used, and TearDown() drops the palette through it before
// destroying it.
void PaletteFixture::SetUp() {
    EntryObjectFixture::SetUp();
    startTrelis();
    QvCore::Error error;
    ASSERT_EQ(trelis().registerApplicationFont("dialog", "Mox Interface:11", &error), 0);
    mEngine = std::make_unique<QvScript::Engine>("palette");
    run("var log = []; var palette = new Window('palette', 'P'); palette.show();");
}

void PaletteFixture::TearDown() {
    run("palette.hide(); palette = undefined;");
    mEngine.reset();
    EntryObjectFixture::TearDown();
}

QvCore::Variant PaletteFixture::run(const char* text) {
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(mEngine->evaluate(text, QvCore::Variant(), result, &error), 0)
        << text << "\n"
        << mEngine->getLastFailure().message.toUTF8();
    return result;
}

ElementBase* PaletteFixture::elementOf(const char* expression) {
    return dynamic_cast<ElementBase*>(run(expression).getLiveObject());
}

UIWidget* PaletteFixture::widgetOf(const char* expression) {
    ElementBase* element = elementOf(expression);
    return element ? element->getWidget() : nullptr;
}

moxui::ui::UI_Node* PaletteFixture::controlOf(const char* expression) {
    UIWidget* widget = widgetOf(expression);
    return widget ? static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl()) : nullptr;
}

std::vector<inkrig::DrawOp> PaletteFixture::paintedOps(const moxui::ui::UI_Node* node) {
    // Updating first lets the recorded paint show changes the test has just made. With no paint
    // recorded, the result is an empty list.
    run("palette.update();");
    const inkrig::DrawingInterface* paint =
        moxui::ui::Painter::GetLastPaint(*const_cast<moxui::ui::UI_Node*>(node)->UI_GetRootNode());
    return paint ? paint->GetOpsOf(node) : std::vector<inkrig::DrawOp>();
}

} // namespace Trelis
