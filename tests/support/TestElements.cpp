// TestElements.cpp: the test element kind, its component and the recording widget.
#include "support/TestElements.h"

#include "core/ToolkitModules.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"

#include <algorithm>

namespace Trelis {

// Supplies an element kind whose members come from one shared component, and a widget that records
// what the element tells it. Property values bound for the view pass through setViewProperty to
// RecordingWidget::acceptPush, and reads from the view are answered by getViewProperty out of the
// widget's viewValues. Tests steer the outcome by filling viewValues and refused, then inspect
// pushes and viewReads. Elements and widgets count their live instances in static counters.
ToolkitModulesListed::ToolkitModulesListed() {
    addToolkitModules();
}

// ---- TestElementProperties ----

namespace {

constexpr std::uint32_t kReadWrite = 0xff0042;
constexpr std::uint32_t kReadOnly = 0xff0041;
constexpr std::uint32_t kMethod = 0xff0005;

} // namespace

const QvCore::LivePropertyInfo TestElementProperties::kRows[] = {
    {"text", kWzProperty_Text, kReadWrite, "string"},
    {"name", kWzProperty_Name, kReadWrite, "string"},
    {"type", kWzProperty_Type, kReadOnly, "string"},
    {"parent", kWzProperty_Parent, kReadOnly, "object"},
    {"children", kWzProperty_Children, kReadOnly, "object"},
    {"window", kWzProperty_Window, kReadOnly, "object"},
    {"windowBounds", kWzProperty_WindowBounds, kReadOnly, "object"},
    {"graphics", kWzProperty_Graphics, kReadOnly, "object"},
    {"enabled", kWzProperty_Enabled, kReadWrite, "boolean"},
    {"visible", kWzProperty_Visible, kReadWrite, "boolean"},
    {"active", kWzProperty_Active, kReadWrite, "boolean"},
    {"shortcutKey", kWzProperty_ShortcutKey, kReadWrite, "string"},
    {"location", kWzProperty_Location, kReadWrite, "object"},
    {"size", kWzProperty_Size, kReadWrite, "object"},
    {"bounds", kWzProperty_Bounds, kReadWrite, "object"},
    {"frameBounds", kWzProperty_FrameBounds, kReadWrite, "object"},
    {"preferredSize", kWzProperty_PreferredSize, kReadWrite, "object"},
    {"properties", kWzProperty_CreationProps, kReadWrite, "object"},
    {"value", kWzProperty_Value, kReadWrite, "number"},
    {"items", kWzProperty_Items, kReadWrite, "object"},
    {"textselection", kWzProperty_TextSelection, kReadWrite, "string"},
    {"layoutDirection", ElementBase::kLayoutDirectionID, kReadWrite, "number"},
    {"hide", kWzProperty_Hide, kMethod, "undefined"},
    {"show", kWzProperty_Show, kMethod, "undefined"},
    {"add", kWzProperty_Add, kMethod, "object"},
    {"textDirection", ElementBase::kTextDirectionID, kReadWrite, "number"},
    {}, // end of table
};
// Shared by all instances of the component and built from the table above, which therefore has to
// be defined first.
SharedPropertyManager TestElementProperties::sManager(TestElementProperties::kRows);

TestElementProperties::TestElementProperties() : SharedManagerUser(sManager) {}

// Show and hide are carried out as writes of visible, true for show and false for hide, so they
// take the same path as a script assignment. Other ids apart from add return 2.
int TestElementProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                const QvCore::Array& args, QvCore::Variant& result,
                                QvCore::Error* error) {
    if (id == kWzProperty_Add) return add(object, args, result, error);
    const bool show = id == kWzProperty_Show;
    if (!show && id != kWzProperty_Hide) return 2;
    return put(object, kWzProperty_Visible, QvCore::Variant(show), error);
}

// Creates a child of the type named by the first argument, adds it to the object and answers it as
// the result. A RuntimeError on the way becomes a returned code.
int TestElementProperties::add(QvCore::LiveObject& object, const QvCore::Array& args,
                               QvCore::Variant& result, QvCore::Error* error) {
    auto& parent = *static_cast<ElementBase*>(object.getAs(ElementBase::kInterfaceID));
    try {
        ElementBase* child = parent.createChild(args[0].getString(), QvCore::Array());
        parent.addChild(child);
        result = QvCore::Variant(static_cast<QvCore::LiveObject*>(child));
        return 0;
    } catch (const RuntimeError& failure) {
        return reportError(failure, error);
    }
}

// Each read is logged when the element has a RecordingWidget, even if viewValues has no entry for
// the id. In that case, or without such a widget, value keeps what the caller put in.
void TestElementProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                            QvCore::Variant& value) {
    auto* widget = dynamic_cast<RecordingWidget*>(element.getWidget());
    if (!widget) return;
    widget->viewReads.push_back(id);
    if (const QvCore::Variant* shown = widget->viewValues.find(id)) value = *shown;
}

// Answers whether the view took the value. Parent, children and window count as taken without
// being recorded; everything else is decided by the widget's acceptPush.
bool TestElementProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                            const QvCore::Variant& value) {
    // The tree's own members have nothing to show (and a recorded one would hold its element).
    if (id == kWzProperty_Parent || id == kWzProperty_Children || id == kWzProperty_Window)
        return true;
    auto* widget = dynamic_cast<RecordingWidget*>(element.getWidget());
    return widget && widget->acceptPush(id, value); // without widget the push stays pending
}

// ---- TestElement ----

int TestElement::sInstances = 0;
SharedComponent<TestElementProperties> TestElement::sComponent;

TestElement::TestElement(const QvCore::String& className, const QvCore::String& type,
                         std::uint32_t attributes, ElementBase* parent, const QvCore::String& name,
                         WidgetCreator creator, const char* defaultEventName)
    : ElementBase(className, type, name, attributes, parent, defaultEventName, creator) {
    ++sInstances;
    // Acquiring counts this element as a user of the shared component, which the destructor gives
    // back; adding it to the element is a separate hold.
    TestElementProperties* component = sComponent.acquire();
    component->initialize(*this);
    addComponent(component);
}

TestElement::~TestElement() {
    --sInstances;
    sComponent.release(); // the element's own reference goes with its components
}

// The first argument becomes the text and the second, if accepted, the creation properties, which
// are applied once the text is in place. The element is returned without being added to the
// parent.
ElementBase* TestElement::newElement(ElementBase* parent, const QvCore::String& type,
                                     const QvCore::Array& arguments) {
    auto* element = new TestElement(getClassName(), type, getAttributes(), parent);
    element->putArgument(kWzProperty_Text, 0, arguments, nullptr);
    if (element->putCreationPropertiesArgument(1, arguments)) element->applyCreationProperties();
    return element;
}

// Builds the child directly, without a registered prototype, and derives its type from the class
// name: "Button" gives type "button".
TestElement* TestElement::addTestChild(const QvCore::String& className, std::uint32_t attributes,
                                       const QvCore::String& name) {
    auto* child = new TestElement(className, className.toLower(), attributes, this, name);
    addChild(child);
    return child;
}

// ---- RecordingWidget ----

int RecordingWidget::sInstances = 0;

RecordingWidget::RecordingWidget(ElementBase& element) : UIWidget(element) {
    ++sInstances;
}

RecordingWidget::~RecordingWidget() {
    --sInstances;
}

// Host objects are not supported, and passing one throws, which gives tests a widget creation that
// fails.
UIWidget* RecordingWidget::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(-33);
    return new RecordingWidget(element);
}

// Goes through newWidget and so throws for a host object too; the cast holds because newWidget
// makes nothing but a RecordingWidget.
UIWidget* RecordingWidget::newThemedWidget(ElementBase& element, void* hostObject) {
    auto* widget = static_cast<RecordingWidget*>(newWidget(element, hostObject));
    widget->themed = true;
    return widget;
}

// Refused pushes are included, since acceptPush records a push before deciding on it.
int RecordingWidget::countPushes(std::uint32_t id) const {
    return static_cast<int>(
        std::count_if(pushes.begin(), pushes.end(), [id](const Push& p) { return p.id == id; }));
}

// Records the push, then answers false if the id is listed in refused. With visible listed there,
// a write of visible adds one entry to pushes and setViewProperty still returns false.
bool RecordingWidget::acceptPush(std::uint32_t id, const QvCore::Variant& value) {
    pushes.push_back({id, value});
    return std::find(refused.begin(), refused.end(), id) == refused.end();
}

// A fixed 80 by 20, so that layout results can be worked out in advance.
void RecordingWidget::getPreferredSize(unsigned& width, unsigned& height) {
    width = 80;
    height = 20;
}

// Keeps only the latest rectangle; the counter shows how many calls led to it, including repeats
// of the same bounds.
void RecordingWidget::setBounds(const QvCore::Rect& next) {
    bounds = next;
    ++setBoundsCalls;
}

// With handlesKeys set, the key is counted and reported as handled without reaching the base
// class. Otherwise the base decides and keyDowns stays unchanged.
bool RecordingWidget::handleKeyDownEvent(UIEvent& event, const KeyState& key) {
    if (!handlesKeys) return UIWidget::handleKeyDownEvent(event, key);
    ++keyDowns;
    return true;
}

// Counts the call and still passes it on, so the base widget's own handling takes place.
void RecordingWidget::setLayoutDirection(bool leftToRight) {
    ++layoutDirectionCalls;
    UIWidget::setLayoutDirection(leftToRight);
}

} // namespace Trelis
