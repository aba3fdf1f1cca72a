// PropertyComponentFixture.cpp: the test kinds, their members and the fixture.
#include "support/PropertyComponentFixture.h"

#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Provides button-like controls, groups and windows whose script members come from shared property
// components, and the fixture that registers them with the toolkit. SetUp registers one prototype
// per class, and later elements are made from those. Each element's constructor attaches the
// shared components and its destructor detaches them, passing the same window flag both times.
// Script writes and calls reach KindProperties, whose static counters record center and close.
// TearDown stops the toolkit before checking that no component or window is left.
constexpr std::uint32_t kReadWrite = 0xff0042;
constexpr std::uint32_t kMethod = 0xff0045;
constexpr std::uint32_t kWindowAttributes =
    ElementBase::kAttrTopLevel | ElementBase::kAttrContainer;
constexpr std::uint32_t kButtonAttributes =
    ElementBase::kAttrTakesFocus | ElementBase::kAttrCanFocus | ElementBase::kAttrHasNotifyMethod;
constexpr std::uint32_t kCheckboxAttributes = kButtonAttributes | 0x10000;

} // namespace

// The second parameter is ignored, so a host object is accepted here, where
// RecordingWidget::newWidget throws for one.
UIWidget* ComponentWidget::newWidget(ElementBase& element, void*) {
    return new ComponentWidget(element);
}

// ---- KindProperties ----

int KindProperties::centerCalls = 0;
int KindProperties::closeCalls = 0;
// This static outlives each test and may hold an object, so TearDown clears it before the instance
// counts are checked.
QvCore::Variant KindProperties::lastCenterArgument;

// The ids link these names to the code below: put() forwards writes of defaultElement and
// cancelElement to the window, and call() answers add, center and close.
const QvCore::LivePropertyInfo KindProperties::kRows[] = {
    {"text", kWzProperty_Text, kReadWrite, "string"},
    {"value", kWzProperty_Value, kReadWrite, "boolean"},
    {"layout", kWzProperty_Layout, kReadWrite, "object"},
    {"frameLocation", kWzProperty_FrameLocation, kReadWrite, "object"},
    {"defaultElement", kWzProperty_DefaultElement, kReadWrite, "object"},
    {"cancelElement", kWzProperty_CancelElement, kReadWrite, "object"},
    {"add", kWzProperty_Add, kMethod, "object,type:string"},
    {"center", kWzProperty_Center, kMethod, "undefined"},
    {"close", kWzProperty_Close, kMethod, "undefined"},
    {}, // end of table
};
// One manager serves every KindProperties instance. It is defined after kRows because statics of
// one source file are initialized in the order of their definitions.
SharedPropertyManager KindProperties::sManager(KindProperties::kRows);

KindProperties::KindProperties() : SharedManagerUser(sManager) {}

// The base class handles the write first and its error code is returned unchanged, so a refused
// value never reaches the window. After a successful write, the default or cancel element of a
// window is also handed to its setter.
int KindProperties::put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
                        QvCore::Error* error) {
    const int code = UIElementProperties::put(object, id, value, error);
    auto* window = static_cast<WindowElementBase*>(object.getAs(WindowElementBase::kWindowKindID));
    if (code != 0 || !window) return code;
    // A value without an object leaves element null, so writing null to defaultElement calls
    // setDefaultElement(nullptr) and clears the window's pointer.
    QvCore::LiveObject* held = value.getLiveObject();
    auto* element =
        held ? static_cast<ElementBase*>(held->getAs(ElementBase::kInterfaceID)) : nullptr;
    if (id == kWzProperty_DefaultElement) window->setDefaultElement(element);
    if (id == kWzProperty_CancelElement) window->setCancelElement(element);
    return 0;
}

int KindProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
                         QvCore::Variant& result, QvCore::Error* error) {
    // Cleared up front because center and close set no result; only a successful add fills it.
    result.clear();
    auto& element = *static_cast<ElementBase*>(object.getAs(ElementBase::kInterfaceID));
    switch (id) {
    case kWzProperty_Center:
        ++centerCalls;
        // A call without arguments stores an empty Variant, so the argument of an earlier call
        // does not linger.
        lastCenterArgument = args.length() > 0 ? args[0] : QvCore::Variant();
        return 0;
    case kWzProperty_Close: ++closeCalls; return 0;
    case kWzProperty_Add:
        try {
            ElementBase* child = element.createChild(args[0].toString(), QvCore::Array());
            element.addChild(child);
            result = QvCore::Variant(static_cast<QvCore::LiveObject*>(child));
            return 0;
        } catch (const RuntimeError& failure) {
            // Tree operations throw RuntimeError while call() reports by return code, so the
            // exception is translated here and does not leave the method.
            return reportError(failure, error);
        }
    default: return setError(QvCore::kErrNotAFunction, id, error);
    }
}

// ---- Shared components ----

SharedComponent<ComponentProperties> SharedKindComponents::sComponent;
SharedComponent<ControlProperties> SharedKindComponents::sControl;
SharedComponent<DisplayProperties> SharedKindComponents::sDisplay;
// Windows use a display component of their own, so its call counter is not raised by show or hide
// on controls, which share sDisplay.
SharedComponent<CountingDisplayProperties> SharedKindComponents::sWindowDisplay;
SharedComponent<GeometryProperties> SharedKindComponents::sGeometry;
SharedComponent<KindProperties> SharedKindComponents::sKind;

namespace {

// All elements using a slot get the same component object. It is initialized for the element
// before being added to it, and each acquire() here is matched by the release() in detachOne.
template <class C> void attachOne(SharedComponent<C>& slot, ElementBase& element) {
    C* component = slot.acquire();
    component->initialize(element);
    element.addComponent(component);
}

// Removal comes first because it needs the pointer that slot.get() answers while this element's
// acquire() still counts.
template <class C> void detachOne(SharedComponent<C>& slot, ElementBase& element) {
    element.removeComponent(slot.get());
    slot.release();
}

} // namespace

// The window flag only selects the display slot. The destructor must pass the same value to
// detach, or one slot would be released without having been acquired.
void SharedKindComponents::attach(ElementBase& element, bool window) {
    attachOne(sKind, element);
    attachOne(sComponent, element);
    attachOne(sControl, element);
    if (window)
        attachOne(sWindowDisplay, element);
    else
        attachOne(sDisplay, element);
    attachOne(sGeometry, element);
}

// Takes the components off in the reverse of the order in which attach added them.
void SharedKindComponents::detach(ElementBase& element, bool window) {
    detachOne(sGeometry, element);
    if (window)
        detachOne(sWindowDisplay, element);
    else
        detachOne(sDisplay, element);
    detachOne(sControl, element);
    detachOne(sComponent, element);
    detachOne(sKind, element);
}

// Adds the users of the slots to the instances counted by the property classes, so a leak on
// either side keeps the sum from zero. CountingDisplayProperties needs no term of its own here, as
// it inherits the count of DisplayProperties.
int SharedKindComponents::getInstanceCount() {
    return sComponent.getInstanceCount() + sControl.getInstanceCount() +
           sDisplay.getInstanceCount() + sWindowDisplay.getInstanceCount() +
           sGeometry.getInstanceCount() + sKind.getInstanceCount() +
           ComponentProperties::getInstanceCount() + ControlProperties::getInstanceCount() +
           DisplayProperties::getInstanceCount() + GeometryProperties::getInstanceCount() +
           KindProperties::getInstanceCount();
}

// ---- Kinds ----

ControlElement::ControlElement(const QvCore::String& className, const QvCore::String& type,
                               std::uint32_t attributes, ElementBase* parent,
                               const char* defaultEventName)
    : ElementBase(className, parent ? QvCore::String() : type, "", attributes, parent,
                  defaultEventName, parent ? nullptr : ComponentWidget::newWidget) {
    // An element with a parent gave the base neither its type nor a widget creator, and its type
    // is stored below. A prototype, which has no parent, passed both to the base directly.
    SharedKindComponents::attach(*this, false);
    // Stored, so that scripts cannot change it later.
    if (parent) setPropertyValue(kWzProperty_Type, QvCore::Variant(type), false, nullptr);
}

// Detaching happens here because the ElementBase part, which removeComponent works on, still
// exists while this body runs.
ControlElement::~ControlElement() {
    SharedKindComponents::detach(*this, false);
}

// Called on a prototype: the new element takes over its class name and attributes, so the Checkbox
// prototype yields another Checkbox. The event is "onClick" if the prototype has a default event
// and none otherwise. The caller still has to add the element to the parent.
ElementBase* ControlElement::newElement(ElementBase* parent, const QvCore::String& type,
                                        const QvCore::Array&) {
    return new ControlElement(getClassName(), type, getAttributes(), parent,
                              getDefaultEventName().isEmpty() ? nullptr : "onClick");
}

// Only a window made while no root window exists passes a widget creator; in the fixture that is
// the prototype from SetUp.
TestWindow::TestWindow(const QvCore::String& type)
    : WindowElementBase(type, "", kWindowAttributes, "onShow", nullptr,
                        getRootWindowElement() ? nullptr : ComponentWidget::newWidget) {
    SharedKindComponents::attach(*this, true);
}

TestWindow::~TestWindow() {
    SharedKindComponents::detach(*this, true);
}

int TestWindow::clone(QvCore::LiveObject*& out) {
    out = new TestWindow("");
    return 0;
}

// ---- Fixture ----

void PropertyComponentFixture::SetUp() {
    // The toolkit must be running before classes and types can be registered.
    ToolkitFixture::SetUp();
    // The counters are static and would otherwise carry over from the previous test.
    KindProperties::centerCalls = KindProperties::closeCalls = 0;
    KindProperties::lastCenterArgument.clear();
    // Made before any other window, so that it becomes the root window.
    auto* root = new TestWindow();
    ElementBase::registerClass("Window", root);
    root->release(); // the registry holds it
    const QvCore::String topLevel;
    for (const char* type : {"dialog", "palette", "window", "mydialog", "dialogish"})
        ElementBase::registerType(type, "Window", nullptr, &topLevel);
    struct Class {
        const char* name;
        const char* type;
        std::uint32_t attributes;
    };
    // Each entry registers a prototype under its class name and then maps the type to that class.
    // For example, createChild("button") finds class "Button" and has its prototype make the
    // element.
    for (const Class& c : {Class{"Button", "button", kButtonAttributes},
                           Class{"Checkbox", "checkbox", kCheckboxAttributes},
                           Class{"Group", "group", ElementBase::kAttrContainer}}) {
        auto* prototype = new ControlElement(c.name, c.type, c.attributes, nullptr, "onClick");
        ElementBase::registerClass(c.name, prototype);
        prototype->release();
        ElementBase::registerType(c.type, c.name, nullptr, nullptr);
    }
}

void PropertyComponentFixture::TearDown() {
    KindProperties::lastCenterArgument.clear();
    ToolkitFixture::TearDown();
    // Checked only after the base teardown, since the registered prototypes hold shared components
    // until the toolkit lets go of them.
    EXPECT_EQ(SharedKindComponents::getInstanceCount(), 0);
    EXPECT_EQ(WindowElementBase::getRootWindowElement(), nullptr);
    EXPECT_TRUE(WindowElementBase::getWindowList().empty());
}

int PropertyComponentFixture::newWindow(const QvCore::Array& args, TestWindow*& window,
                                        QvCore::Error* failure) {
    QvCore::LiveObject* object = nullptr;
    const int code = QvCore::LiveObject::create("Window", args, object, failure);
    window = object ? static_cast<TestWindow*>(object->getAs(WindowElementBase::kWindowKindID))
                    : nullptr;
    // A failed construction may still answer an object; its reference is dropped here so that the
    // caller gets null and has nothing to release.
    if (code != 0 && object) {
        object->release();
        window = nullptr;
    }
    return code;
}

// The caller owns one reference and must release it before TearDown. A failed construction marks
// the test as failed but still returns, with null.
TestWindow* PropertyComponentFixture::newDialog() {
    TestWindow* window = nullptr;
    EXPECT_EQ(newWindow({QvCore::Variant("dialog")}, window), 0);
    return window;
}

// The cast is unchecked, so type must belong to a class whose prototype is a ControlElement:
// button, checkbox or group.
ControlElement* PropertyComponentFixture::addChild(ElementBase& parent, const char* type) {
    ElementBase* child = parent.createChild(type, QvCore::Array());
    parent.addChild(child);
    return static_cast<ControlElement*>(child);
}

ComponentWidget& PropertyComponentFixture::widgetOf(ElementBase& element) {
    auto* widget = dynamic_cast<ComponentWidget*>(element.getWidget());
    EXPECT_NE(widget, nullptr);
    return *widget;
}

int PropertyComponentFixture::put(ElementBase& element, std::uint32_t id,
                                  const QvCore::Variant& value) {
    // Cleared first so that error describes this write alone and not an earlier failure.
    error.clear();
    return element.put(id, value, &error);
}

// The code of the read is dropped; tests that care about it must call element.get themselves.
QvCore::Variant PropertyComponentFixture::get(ElementBase& element, std::uint32_t id) {
    QvCore::Variant value;
    element.get(id, value);
    return value;
}

} // namespace Trelis
