// PropertyComponentFixture.h: element kinds that carry the shared property components
// (component, control, display, geometry), a window kind on the window element base, and a
// widget that records what those components tell it.
#pragma once

#include "elements/GeometryProperties.h"
#include "elements/WindowElementBase.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/SharedComponent.h"
#include "qvcore/Error.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <string>
#include <vector>

namespace Trelis {

// Records help tips, activity, shows, notifications, text directions and location and size
// pushes (through the cached bounds of the base widget into setBounds).
class ComponentWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    void setHelpTip(const QvCore::String& text) override { helpTips.push_back(text.toUTF8()); }
    bool getActive() override { return active; }
    void setActive(bool value) override { active = value; }
    void show(bool value) override { shows.push_back(value); }
    void doNotifyWithDetails(const QvCore::String& name, const QvCore::Array& details) override {
        notified.push_back(name.toUTF8());
        detailCount = details.length();
    }
    void setTextDirection(bool leftToRight) override { textLeftToRight.push_back(leftToRight); }
    void setLayoutDirection(bool leftToRight) override { layoutLeftToRight.push_back(leftToRight); }
    void getMinimumSize(unsigned& width, unsigned& height) override {
        width = 7;
        height = 3;
    }

    std::vector<std::string> helpTips;
    bool active = false;
    std::vector<bool> shows;
    std::vector<std::string> notified;
    int detailCount = -1;
    std::vector<bool> textLeftToRight;
    std::vector<bool> layoutLeftToRight;
};

// Members the kinds of these tests need beyond the four components: text, value, layout and
// the window's default and cancel elements, plus `add`, `center` and `close` methods that
// record their calls.
class KindProperties : public SharedManagerUser<UIElementProperties> {
public:
    KindProperties();
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

    static int centerCalls;
    static int closeCalls;
    static QvCore::Variant lastCenterArgument;

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// The display component of the test window: counts the calls of the window's show and hide.
class CountingDisplayProperties : public DisplayProperties {
public:
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override {
        ++calls;
        return DisplayProperties::call(object, id, args, result, error);
    }
    int calls = 0;
};

// Attaches the shared components to an element and detaches them again.
class SharedKindComponents {
public:
    static void attach(ElementBase& element, bool window);
    static void detach(ElementBase& element, bool window);
    static int getInstanceCount();
    static CountingDisplayProperties* windowDisplay() { return sWindowDisplay.get(); }

private:
    static SharedComponent<ComponentProperties> sComponent;
    static SharedComponent<ControlProperties> sControl;
    static SharedComponent<DisplayProperties> sDisplay;
    static SharedComponent<CountingDisplayProperties> sWindowDisplay;
    static SharedComponent<GeometryProperties> sGeometry;
    static SharedComponent<KindProperties> sKind;
};

// A control of any class; its prototype makes more of its class. It stores its type at
// construction, as element kinds do.
class ControlElement : public ElementBase {
public:
    ControlElement(const QvCore::String& className, const QvCore::String& type,
                   std::uint32_t attributes, ElementBase* parent, const char* defaultEventName);
    ~ControlElement() override;
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;
};

// A window kind; the first one made is the root window (the prototype of "Window").
class TestWindow : public WindowElementBase {
public:
    explicit TestWindow(const QvCore::String& type = "window");
    ~TestWindow() override;
    int clone(QvCore::LiveObject*& out) override;
    void setDefaultElement(ElementBase* element) override { mDefaultElement = element; }
    void setCancelElement(ElementBase* element) override { mCancelElement = element; }
};

// A started toolkit with the window prototype (types dialog, palette, window, mydialog,
// dialogish), the classes Button (type button, attributes focus) and Checkbox (toggling).
class PropertyComponentFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs a script Window with the arguments: 0 and the window (one reference for the
    // test), or the code with error filled.
    int newWindow(const QvCore::Array& args, TestWindow*& window, QvCore::Error* error = nullptr);
    TestWindow* newDialog();
    // A child made by its class's prototype and added to the parent (which holds it).
    ControlElement* addChild(ElementBase& parent, const char* type);
    static ComponentWidget& widgetOf(ElementBase& element);

    int put(ElementBase& element, std::uint32_t id, const QvCore::Variant& value);
    QvCore::Variant get(ElementBase& element, std::uint32_t id);
    QvCore::Error error;
};

// A dialog holding one button: the subject of most member tests.
class DialogWithButtonFixture : public PropertyComponentFixture {
protected:
    void SetUp() override {
        PropertyComponentFixture::SetUp();
        window = newDialog();
        button = addChild(*window, "button");
    }
    void TearDown() override {
        window->release();
        PropertyComponentFixture::TearDown();
    }
    TestWindow* window = nullptr;
    ControlElement* button = nullptr;
};

} // namespace Trelis
