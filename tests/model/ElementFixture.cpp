// ElementFixture.cpp: the classes, windows and log capture of element tests.
#include "ElementFixture.h"

#include "model/PropertyIds.h"

namespace Trelis {

void ElementFixture::SetUp() {
    // Comes first, so that the toolkit is set up before classes are registered with it.
    ToolkitFixture::SetUp();
    struct Class {
        const char* name;
        const char* type;
        std::uint32_t attributes;
    };
    for (const Class& c : {Class{"Group", "group", kGroupAttributes},
                           Class{"Button", "button", kButtonAttributes}}) {
        auto* prototype =
            new TestElement(c.name, c.type, c.attributes, nullptr, "", RecordingWidget::newWidget);
        ElementBase::registerClass(c.name, prototype);
        prototype->release(); // the registry holds it
        // Ties the type to the class, so that createChild("button") finds the Button prototype.
        ElementBase::registerType(c.type, c.name, nullptr, nullptr);
    }
}

void ElementFixture::TearDown() {
    // The callback holds a pointer to this fixture, so it is removed before the fixture goes away.
    global().registerMakeLogEntryCallback(nullptr, nullptr);
    ToolkitFixture::TearDown();
}

// The caller owns the window and must release it.
TestElement* ElementFixture::newWindow(const char* type) {
    return new TestElement("Window", type, kWindowAttributes, nullptr, "",
                           RecordingWidget::newWidget);
}

TestElement* ElementFixture::addChild(ElementBase& parent, const char* type, const char* text) {
    QvCore::Array args;
    if (text) args.append(QvCore::Variant(text));
    ElementBase* child = parent.createChild(type, args);
    parent.addChild(child);
    // Relies on the registered types being made from TestElement prototypes; the cast itself
    // checks nothing.
    return static_cast<TestElement*>(child);
}

// Needs a widget, so createWidgetTree must have run before.
RecordingWidget& ElementFixture::widgetOf(ElementBase& element) {
    auto* widget = dynamic_cast<RecordingWidget*>(element.getWidget());
    EXPECT_NE(widget, nullptr);
    return *widget;
}

void ElementFixture::captureLog(int mask) {
    // Registered before logging is enabled, so that no entry is missed.
    global().registerMakeLogEntryCallback(recordEntry, this);
    global().enableLogging(mask);
}

// A static function, as the callback carries no object; the fixture comes back through the pointer
// given at registration.
void ElementFixture::recordEntry(const QvCore::String& entry, void* fixture) {
    static_cast<ElementFixture*>(fixture)->entries.push_back(entry.toUTF8());
}

} // namespace Trelis
