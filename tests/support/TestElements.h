// TestElements.h: an element kind, its property component and a recording widget for tests of
// the element base without platform adapters.
#pragma once

#include "model/ElementBase.h"
#include "model/SharedComponent.h"
#include "model/SharedPropertyManager.h"
#include "model/UIElementProperties.h"
#include "model/UIWidget.h"
#include "qvcore/SparseArray.h"

#include <cstdint>
#include <vector>

namespace Trelis {

// The members a test element answers, stored in the element and pushed to a RecordingWidget.
class TestElementProperties : public SharedManagerUser<UIElementProperties> {
public:
    TestElementProperties();

    // 'show' and 'hide' set 'vsbl'; 'add' (type) makes a child and adds it.
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static int add(QvCore::LiveObject& object, const QvCore::Array& args, QvCore::Variant& result,
                   QvCore::Error* error);

    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// An element of any class name, type and attribute word; its prototype makes more of the same
// class. Every instance carries the shared TestElementProperties. Counted for leak checks.
class TestElement : public ElementBase {
public:
    explicit TestElement(const QvCore::String& className, const QvCore::String& type = "",
                         std::uint32_t attributes = 0, ElementBase* parent = nullptr,
                         const QvCore::String& name = "", WidgetCreator creator = nullptr,
                         const char* defaultEventName = nullptr);
    ~TestElement() override;

    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;
    void setType(const QvCore::String& type) override { typesSet.push_back(type); }

    // A new child of this element, added to its children (the element holds the reference).
    TestElement* addTestChild(const QvCore::String& className, std::uint32_t attributes = 0,
                              const QvCore::String& name = "");

    std::vector<QvCore::String> typesSet;
    std::vector<QvCore::String> forgotten; // names of elements the window forgot

    static int getInstanceCount() { return sInstances; }
    static int getComponentCount() { return sComponent.getInstanceCount(); }

protected:
    void forgetElement(ElementBase& element) override { forgotten.push_back(element.getName()); }

private:
    static int sInstances;
    static SharedComponent<TestElementProperties> sComponent;
};

// Lists the modules of the folders above model/, as the entry object does when it is constructed:
// a test that makes elements without starting the toolkit holds one before its first element.
struct ToolkitModulesListed {
    ToolkitModulesListed();
};

// An element without components or children of its own kind, for tests of the base alone.
class BareElement : public ElementBase {
public:
    using ElementBase::ElementBase;
    ElementBase* newElement(ElementBase*, const QvCore::String&, const QvCore::Array&) override {
        return nullptr;
    }
};

// A widget that records what its element pushes and answers from values a test sets. Pushes of
// an id listed in refused are refused. getOutset answers zeros. Counted for leak checks.
class RecordingWidget : public UIWidget {
public:
    explicit RecordingWidget(ElementBase& element);
    ~RecordingWidget() override;

    // The widget creator of test classes.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);
    // Another creator, for theme tests: its widgets have themed set.
    static UIWidget* newThemedWidget(ElementBase& element, void* hostObject);

    struct Push {
        std::uint32_t id;
        QvCore::Variant value;
    };
    std::vector<Push> pushes;
    std::vector<std::uint32_t> refused;
    QvCore::SparseArray<QvCore::Variant> viewValues; // what the "user" set in the control
    std::vector<std::uint32_t> viewReads;
    bool enabled = true;
    bool visible = true;
    bool themed = false;
    int layoutDirectionCalls = 0;
    QvCore::Rect bounds{};
    int setBoundsCalls = 0;
    int control = 0; // the address stands for the host control
    bool handlesKeys = false;
    int keyDowns = 0;

    int countPushes(std::uint32_t id) const;
    bool acceptPush(std::uint32_t id, const QvCore::Variant& value);

    void* getFrameworkControl() const override { return const_cast<int*>(&control); }
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getOutset(QvCore::Rect& outset) override { outset = QvCore::Rect(); }
    void getWindowBounds(QvCore::Rect& frame) override { frame = bounds; }
    void getBounds(QvCore::Rect& current) override { current = bounds; }
    void setBounds(const QvCore::Rect& next) override;
    bool getEnabled() override { return enabled; }
    void setEnabled(bool value) override { enabled = value; }
    bool getVisible() override { return visible; }
    void setVisible(bool value) override { visible = value; }
    void setLayoutDirection(bool leftToRight) override;
    // Takes key-down events when handlesKeys is set, else hands them on as the base does.
    bool handleKeyDownEvent(UIEvent& event, const KeyState& key) override;

    static int getInstanceCount() { return sInstances; }

    // Expose the cached-bounds helpers to tests.
    using UIWidget::haveCompleteBounds;

private:
    static int sInstances;
};

// A bare widget with no overrides, for the base behaviour.
class BareWidget : public UIWidget {
public:
    explicit BareWidget(ElementBase& element) : UIWidget(element) {}
    using UIWidget::haveCompleteBounds;
};

} // namespace Trelis
