// HostDriverObject.cpp: the host object's operations: click, key, type, close, move, resize,
// choose, wheel, answer, run and pending, over the driver.
#include "HostDriverObject.h"

#include "HostKeyNames.h"

#include "driver/AlertAnswers.h"
#include "driver/KeyboardInput.h"
#include "driver/ModalActions.h"
#include "driver/MouseInput.h"
#include "driver/WindowActions.h"
#include "moxui/controls/UI_TabContainer.h"
#include "moxui/ui/ModalLoop.h"
#include "moxui/ui/OS_Window.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveObject.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"
#include "qvscript/Engine.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace TrelisHost {

namespace {

// What the toolkit's elements answer for their host control (getAs).
constexpr std::uint32_t kHostControlID = QvCore::fourCC("M  7");

using ElementP = std::shared_ptr<QvCore::LiveObject>;

// Holds its own reference to the element for as long as an action may run.
ElementP holdElement(QvCore::LiveObject& element) {
    element.addRef();
    return ElementP(&element, [](QvCore::LiveObject* held) { held->release(); });
}

// The element as a user would name it: its class and its text, such as Button "OK".
std::string describe(QvCore::LiveObject& element) {
    QvCore::Variant text;
    element.get(QvCore::String("text"), text);
    std::string name = element.getClassName().toUTF8();
    if (text.isString()) name += " \"" + text.toString().toUTF8() + "\"";
    return name;
}

// The tab of a page of a tab container, which the user clicks to bring the page to the front;
// any other node is its own.
moxui::ui::UI_Node* clickedNodeOf(moxui::ui::UI_Node* node) {
    auto* page = dynamic_cast<moxui::controls::UI_TabView*>(node);
    moxui::ui::UI_Node* views = page ? page->UI_GetParentNode() : nullptr;
    auto* container =
        views ? dynamic_cast<moxui::controls::UI_TabContainer*>(views->UI_GetParentNode())
              : nullptr;
    if (!container) return node;
    const moxui::controls::UI_TabWell* well = container->GetTabWell();
    for (int i = 0; i < well->GetTabCount(); ++i)
        if (well->GetTabItem(i)->GetView() == page) return well->GetTabItem(i);
    return node;
}

moxui::ui::UI_Node* hostControlOf(QvCore::LiveObject& element) {
    return static_cast<moxui::ui::UI_Node*>(element.getAs(kHostControlID));
}

// The node, shown on the screen; an element whose node is gone or hidden fails the run with a
// message naming it.
moxui::ui::UI_Node& shownNode(const char* action, QvCore::LiveObject& element,
                              moxui::ui::UI_Node* node) {
    const std::string prefix = std::string("host.") + action + ": " + describe(element);
    if (!node)
        throw std::runtime_error(prefix + " has no host control (it is gone or was never shown)");
    if (!node->UI_IsShown() || !node->UI_AreAllParentsVisible())
        throw std::runtime_error(prefix + " is hidden");
    return *node;
}

moxui::ui::UI_Node& shownControl(const char* action, QvCore::LiveObject& element) {
    return shownNode(action, element, hostControlOf(element));
}

moxui::ui::OS_Window& shownWindow(const char* action, QvCore::LiveObject& element) {
    auto* window = dynamic_cast<moxui::ui::OS_Window*>(&shownControl(action, element));
    if (!window)
        throw std::runtime_error(std::string("host.") + action + ": " + describe(element) +
                                 " is not a window");
    return *window;
}

// A bad call is the script's error: the code, with its message.
int scriptError(QvCore::Error* error, const std::string& message) {
    if (error) error->push(QvCore::kErrBadArgument, QvCore::String::fromUTF8(message));
    return static_cast<int>(QvCore::kErrBadArgument);
}

QvCore::LiveObject* elementArg(const QvCore::Array& args) {
    return args.length() > 0 ? args[0].getLiveObject() : nullptr;
}

bool numberArgs(const QvCore::Array& args, int first, int count) {
    for (int i = first; i < first + count; ++i)
        if (args.length() <= i || !args[i].isNumber()) return false;
    return true;
}

using Body = int (*)(const QvCore::Array& args, QvCore::Error* error);

int click(const QvCore::Array& args, QvCore::Error* error) {
    QvCore::LiveObject* element = elementArg(args);
    if (!element) return scriptError(error, "host.click(element): an element is needed");
    driver::Queue([held = holdElement(*element)] {
        moxui::ui::UI_Node& node = shownNode("click", *held, clickedNodeOf(hostControlOf(*held)));
        const moxui::ui::RectT<float> rect = node.UI_GetLocalRectF();
        driver::Click(node, rect.width / 2, rect.height / 2);
    });
    return 0;
}

int key(const QvCore::Array& args, QvCore::Error* error) {
    const std::string name = args.length() > 0 ? args[0].toString().toUTF8() : std::string();
    HostKey parsed;
    if (!parseHostKey(name, parsed))
        return scriptError(error, "host.key(name): unknown key \"" + name +
                                      "\"; use names such as \"Enter\", \"Escape\", \"Tab\", "
                                      "\"Left\", \"A\" or \"Ctrl+A\"");
    driver::Queue([parsed] { driver::PressKey(parsed.key, parsed.modifiers); });
    return 0;
}

int type(const QvCore::Array& args, QvCore::Error* error) {
    if (args.length() < 1) return scriptError(error, "host.type(text): a text is needed");
    driver::Queue([text = args[0].toString().u16()] { driver::TypeText(text); });
    return 0;
}

int wheel(const QvCore::Array& args, QvCore::Error* error) {
    QvCore::LiveObject* element = elementArg(args);
    if (!element || !numberArgs(args, 1, 1))
        return scriptError(error, "host.wheel(element, delta): an element and a number are needed");
    driver::Queue([held = holdElement(*element), delta = args[1].toNumber()] {
        moxui::ui::UI_Node& node = shownControl("wheel", *held);
        const moxui::ui::RectT<float> rect = node.UI_GetLocalRectF();
        driver::Wheel(node, rect.width / 2, rect.height / 2, static_cast<float>(delta));
    });
    return 0;
}

int close(const QvCore::Array& args, QvCore::Error* error) {
    QvCore::LiveObject* element = elementArg(args);
    if (!element) return scriptError(error, "host.close(window): a window is needed");
    driver::Queue(
        [held = holdElement(*element)] { driver::CloseWindow(shownWindow("close", *held)); });
    return 0;
}

int move(const QvCore::Array& args, QvCore::Error* error) {
    QvCore::LiveObject* element = elementArg(args);
    if (!element || !numberArgs(args, 1, 2))
        return scriptError(error, "host.move(window, x, y): a window and two numbers are needed");
    driver::Queue(
        [held = holdElement(*element), x = args[1].getInteger(), y = args[2].getInteger()] {
            driver::MoveWindow(shownWindow("move", *held), x, y);
        });
    return 0;
}

int resize(const QvCore::Array& args, QvCore::Error* error) {
    QvCore::LiveObject* element = elementArg(args);
    if (!element || !numberArgs(args, 1, 2))
        return scriptError(
            error, "host.resize(window, width, height): a window and two numbers are needed");
    driver::Queue([held = holdElement(*element), width = args[1].getInteger(),
                   height = args[2].getInteger()] {
        driver::ResizeWindow(shownWindow("resize", *held), width, height);
    });
    return 0;
}

int choose(const QvCore::Array& args, QvCore::Error* error) {
    QvCore::LiveObject* element = elementArg(args);
    if (!element || !numberArgs(args, 1, 1))
        return scriptError(error,
                           "host.choose(element, index): an element and an index are needed");
    driver::Queue([held = holdElement(*element), index = args[1].getInteger()] {
        if (!shownControl("choose", *held).UI_ChooseEntry(static_cast<int>(index)))
            throw std::runtime_error("host.choose: " + describe(*held) + " has no entry " +
                                     std::to_string(index) + " to choose");
    });
    return 0;
}

// Not queued: the answer waits for the next alert, confirm or prompt, wherever it comes.
int answer(const QvCore::Array& args, QvCore::Error* error) {
    if (args.length() < 1) return scriptError(error, "host.answer(value): a value is needed");
    driver::QueueAlertAnswer(args[0].toString().u16());
    return 0;
}

// Palettes and windows have no modal loop: their actions run here.
int run(const QvCore::Array&, QvCore::Error*) {
    while (moxui::ui::ModalLoop::RunNextAction()) {
    }
    return 0;
}

struct Operation {
    const char* name;
    Body body;
};

const Operation kOperations[] = {
    {"click", click},   {"key", key},       {"type", type},     {"close", close}, {"move", move},
    {"resize", resize}, {"choose", choose}, {"answer", answer}, {"run", run},     {"wheel", wheel},
};

// Builds `host` from helper globals, which it then removes again.
const char kHostObjectScript[] =
    "var host = (function (global) {\n"
    "  var names = ['click', 'key', 'type', 'close', 'move', 'resize', 'choose', 'answer',\n"
    "               'run', 'wheel'];\n"
    "  var host = {};\n"
    "  names.forEach(function (name) {\n"
    "    var operation = global['__host_' + name];\n"
    "    host[name] = function () { operation.apply(null, arguments); };\n"
    "    delete global['__host_' + name];\n"
    "  });\n"
    "  var pending = global.__host_pending;\n"
    "  delete global.__host_pending;\n"
    "  Object.defineProperty(host, 'pending', { get: function () { return pending(); } });\n"
    "  return host;\n"
    "})(this);\n";

} // namespace

HostDriverObject::HostDriverObject(QvScript::Engine& engine) {
    for (const Operation& operation : kOperations) {
        Body body = operation.body;
        engine.defineFunction(
            QvCore::String("__host_") + operation.name,
            [body](const QvCore::Array& args, QvCore::Variant& result, QvCore::Error* error) {
                result.clear();
                return body(args, error);
            });
    }
    engine.defineFunction("__host_pending",
                          [](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                              result = QvCore::Variant(driver::PendingActionCount());
                              return 0;
                          });
    QvCore::Error error;
    engine.execute(kHostObjectScript, &error, "host");
}

HostDriverObject::~HostDriverObject() {
    moxui::ui::ModalLoop::Reset();
}

} // namespace TrelisHost
