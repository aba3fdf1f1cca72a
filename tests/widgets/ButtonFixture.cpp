// ButtonFixture.cpp: start and stop of the toolkit with the button classes, and script helpers.
#include "ButtonFixture.h"

#include "elements/ButtonElement.h"
#include "elements/CheckboxElement.h"
#include "elements/RadioButtonElement.h"
#include "elements/WindowElement.h"
#include "moxui/ui/InputRouter.h"
#include "support/ScriptRun.h"
#include "widgets/OstrelCheckbox.h"
#include "widgets/OstrelRadioButton.h"
#include "widgets/OstrelTextButton.h"

#include <gtest/gtest.h>

namespace Trelis {

void ButtonFixture::SetUp() {
    ToolkitFixture::SetUp();
    // The control adapters take their font from the window type's application font.
    ASSERT_EQ(global().registerApplicationFont("dialog", "Dialog Font", nullptr), 0);
    TestWindowWidget::setModalActions(&actions);
    // The class registry holds each prototype.
    (new WindowElement(TestWindowWidget::newWidget))->release();
    (new ButtonElement(OstrelTextButton::newWidget))->release();
    (new CheckboxElement(OstrelCheckbox::newWidget))->release();
    (new RadioButtonElement(OstrelRadioButton::newWidget))->release();
    mEngine = std::make_unique<QvScript::Engine>("buttons");
    run("var log = []; var dialog = new Window('dialog');");
}

void ButtonFixture::TearDown() {
    run("dialog = undefined;");
    mEngine.reset();
    TestWindowWidget::setModalActions(nullptr);
    ToolkitFixture::TearDown();
}

QvCore::Variant ButtonFixture::run(const char* text) {
    return runScript(*mEngine, text);
}

ElementBase* ButtonFixture::elementOf(const char* expression) {
    return elementFromScript(*mEngine, expression);
}

void ButtonFixture::click(UIWidget& widget) {
    using moxui::ui::MouseEvent;
    auto* control = static_cast<moxui::ui::UI_Node*>(widget.getFrameworkControl());
    for (int action : {int(MouseEvent::kActionDown), int(MouseEvent::kActionUp)})
        moxui::ui::InputRouter::RouteMouseEvent(
            *control, MouseEvent(action, {1, 1}, MouseEvent::kButtonPrimary, 1));
}

} // namespace Trelis
