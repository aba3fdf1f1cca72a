// WindowFixture.cpp: start and stop of the toolkit with the window classes, and the helpers of
// window tests.
#include "WindowFixture.h"

#include "elements/ContainerProperties.h"
#include "elements/WindowGeometryProperties.h"
#include "elements/WindowProperties.h"
#include "model/ChildnameProperties.h"
#include "model/PropertyIds.h"
#include "model/TextProperties.h"
#include "support/LayoutElements.h"

#include <gtest/gtest.h>

namespace Trelis {

void WindowFixture::SetUp() {
    ToolkitFixture::SetUp();
    TestWindowWidget::setModalActions(&actions);
    registerClasses();
    mEngine = std::make_unique<QvScript::Engine>("windows");
    QvCore::Variant ignored;
    ASSERT_EQ(mEngine->evaluate("var log = [];", QvCore::Variant(), ignored, nullptr), 0);
}

void WindowFixture::registerClasses() {
    auto* windows = new WindowElement(TestWindowWidget::newWidget);
    windows->release(); // the class registry holds the prototype
    auto* buttons = new LayoutElement("Button", 0);
    buttons->setWidgetCreator(QvCore::String(), ButtonWidget::newWidget);
    ElementBase::registerClass("Button", buttons);
    buttons->release();
    ElementBase::registerType("button", "Button", nullptr, nullptr);
}

void WindowFixture::TearDown() {
    for (WindowElement* window : mMade)
        window->release(); // the windows drop their script functions while the engine runs
    mMade.clear();
    mEngine.reset();
    TestWindowWidget::setModalActions(nullptr);
    ToolkitFixture::TearDown();
    EXPECT_EQ(WindowElement::getInstanceCount(), 0) << "a window outlives the test";
    EXPECT_EQ(WindowProperties::getInstanceCount(), 0);
    EXPECT_EQ(WindowGeometryProperties::getInstanceCount(), 0);
    EXPECT_EQ(TextProperties::getInstanceCount(), 0);
    EXPECT_EQ(ContainerProperties::getInstanceCount(), 0);
    EXPECT_EQ(ChildnameProperties::getInstanceCount(), 0);
    EXPECT_EQ(LayoutElement::getInstanceCount(), 0);
    EXPECT_EQ(getCurrentWindow(), nullptr);
}

WindowElement* WindowFixture::make(const QvCore::Array& args) {
    QvCore::LiveObject* object = nullptr;
    const int code = QvCore::LiveObject::create("Window", args, object, &error);
    auto* window = object ? dynamic_cast<WindowElement*>(static_cast<WindowElementBase*>(
                                object->getAs(WindowElementBase::kWindowKindID)))
                          : nullptr;
    if (code != 0 || !window) {
        if (object) object->release();
        return nullptr;
    }
    mMade.push_back(window);
    return window;
}

TestWindowWidget* WindowFixture::widgetOf(ElementBase& element) {
    return dynamic_cast<TestWindowWidget*>(element.getWidget());
}

QvCore::Variant WindowFixture::run(const char* text, ElementBase& self) {
    QvCore::Variant result;
    QvCore::Error failure;
    const QvCore::Variant thisObject(static_cast<QvCore::LiveObject*>(&self));
    EXPECT_EQ(mEngine->evaluate(text, thisObject, result, &failure), 0)
        << text << "\n"
        << mEngine->getLastFailure().message.toUTF8();
    return result;
}

std::string WindowFixture::log() {
    QvCore::Variant result;
    mEngine->evaluate("log.join(' ')", QvCore::Variant(), result, nullptr);
    return result.toString().toUTF8();
}

int WindowFixture::put(ElementBase& element, std::uint32_t id, const QvCore::Variant& value) {
    error.clear();
    return element.put(id, value, &error);
}

QvCore::Variant WindowFixture::get(ElementBase& element, std::uint32_t id) {
    QvCore::Variant value;
    element.get(id, value);
    return value;
}

int WindowFixture::call(ElementBase& element, std::uint32_t id, const QvCore::Array& args,
                        QvCore::Variant& result) {
    error.clear();
    return element.call(id, args, result, &error);
}

int WindowFixture::show(ElementBase& window, TestWindowWidget::ActionQueue queued,
                        QvCore::Variant& result) {
    actions = std::move(queued);
    return call(window, kWzProperty_Show, QvCore::Array(), result);
}

} // namespace Trelis
