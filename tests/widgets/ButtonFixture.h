// ButtonFixture.h: a dialog on the window double with the button, check box and radio button
// classes on their adapters, a script engine, and the user's click on a host control.
#pragma once

#include "qvscript/Engine.h"
#include "support/TestWindowWidget.h"
#include "support/ToolkitFixture.h"

#include <memory>
#include <string>

namespace Trelis {

class UIWidget;

// `dialog` and `log` are script globals; scripts add the controls they need.
class ButtonFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QvCore::Variant run(const char* text);
    std::string log() { return run("log.join(' ')").toString().toUTF8(); }
    // The element a script expression names, and its widget.
    ElementBase* elementOf(const char* expression);
    // The user's primary press and release on the widget's host control.
    static void click(UIWidget& widget);

    TestWindowWidget::ActionQueue actions;

private:
    std::unique_ptr<QvScript::Engine> mEngine;
};

} // namespace Trelis
