// WindowFixture.h: a started toolkit with the "Window" prototype on the window widget double,
// a "Button" class of laid-out leaves, a script engine for handlers and the modal action queue.
#pragma once

#include "elements/WindowElement.h"
#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "support/TestWindowWidget.h"
#include "support/ToolkitFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Trelis {

// The widget of the fixture's buttons: a recording widget that keeps its activity.
class ButtonWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    static UIWidget* newWidget(ElementBase& element, void*) { return new ButtonWidget(element); }
    bool getActive() override { return active; }
    void setActive(bool value) override { active = value; }
    bool active = false;
};

class WindowFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The prototypes of "Window" and "Button", as the platform factory registers them.
    static void registerClasses();

    // A script Window made from the arguments, released by TearDown; null with error filled.
    WindowElement* make(const QvCore::Array& args);
    WindowElement* make(const char* type) { return make({QvCore::Variant(type)}); }
    static TestWindowWidget* widgetOf(ElementBase& element);

    // Runs script text with the element as `this`; `log` is a script array of strings.
    QvCore::Variant run(const char* text, ElementBase& self);
    std::string log();

    // Member access through the element, as a script would.
    int put(ElementBase& element, std::uint32_t id, const QvCore::Variant& value);
    QvCore::Variant get(ElementBase& element, std::uint32_t id);
    int call(ElementBase& element, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result);
    // show() with the queued actions of its run.
    int show(ElementBase& window, TestWindowWidget::ActionQueue actions, QvCore::Variant& result);

    QvCore::Error error;
    TestWindowWidget::ActionQueue actions;

private:
    std::unique_ptr<QvScript::Engine> mEngine;
    std::vector<WindowElement*> mMade;
};

} // namespace Trelis
