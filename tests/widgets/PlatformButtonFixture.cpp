// PlatformButtonFixture.cpp: start and stop of the platform with a script engine, and paint
// passes over one control.
#include "PlatformButtonFixture.h"

#include "model/ElementBase.h"
#include "model/UIWidget.h"

#include "moxui/ui/Painter.h"
#include "moxui/ui/UI_Node.h"
#include "qvcore/Error.h"

#include <gtest/gtest.h>

namespace Trelis {

void PlatformButtonFixture::SetUp() {
    EntryObjectFixture::SetUp();
    QvCore::Error error;
    // The controls take their font from the window type's application font, as in trelis-host.
    ASSERT_EQ(startTrelis().registerApplicationFont("dialog", "Mox Interface:11", &error), 0)
        << error.getText().toUTF8();
    mEngine = std::make_unique<QvScript::Engine>("platform buttons");
    run("var dialog = new Window('dialog');");
}

// The engine goes first, so that the objects its script holds are released before the fixture
// checks that none is left.
void PlatformButtonFixture::TearDown() {
    mEngine.reset();
    EntryObjectFixture::TearDown();
}

QvCore::Variant PlatformButtonFixture::run(const char* text) {
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(mEngine->evaluate(text, QvCore::Variant(), result, &error), 0)
        << text << "\n"
        << mEngine->getLastFailure().message.toUTF8();
    return result;
}

ElementBase* PlatformButtonFixture::elementOf(const char* expression) {
    return dynamic_cast<ElementBase*>(run(expression).getLiveObject());
}

std::vector<inkrig::DrawOp> PlatformButtonFixture::paint(ElementBase& element) {
    auto* control = static_cast<moxui::ui::UI_Node*>(element.getWidget()->getFrameworkControl());
    return moxui::ui::Painter::PaintTree(*control).GetOpsOf(control);
}

} // namespace Trelis
