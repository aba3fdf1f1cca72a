// PanelFixture.h: a started toolkit with the "Panel", "Group" and "Window" prototypes, and a
// page widget that offers the tab, selection and document interfaces when asked to.
#pragma once

#include "elements/PanelElement.h"
#include "model/UIWidgetDocumentInterface.h"
#include "model/UIWidgetSelectionInterface.h"
#include "model/UIWidgetTabInterface.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <vector>

namespace Trelis {

// A recording widget with the page interfaces; with offersInterfaces clear it has none.
class PageWidget : public RecordingWidget,
                   public UIWidgetTabInterface,
                   public UIWidgetSelectionInterface,
                   public UIWidgetDocumentInterface {
public:
    explicit PageWidget(ElementBase& element)
        : RecordingWidget(element), UIWidgetTabInterface(element),
          UIWidgetSelectionInterface(element), UIWidgetDocumentInterface(element) {}
    static UIWidget* newWidget(ElementBase& element, void*) { return new PageWidget(element); }

    void* getInterface(int id) override;
    void close() override { ++closes; }
    QvCore::LiveObject* getSelection() const override { return selected; }
    bool setSelection(QvCore::LiveObject* child) override;
    ElementBase* getStatusbarElement() const override { return statusbar; }
    void setProxy(const QvCore::FileSpec* proxy) override { proxies.push_back(proxy != nullptr); }
    bool getActive() override { return active; }
    void setActive(bool value) override { active = value; }
    void show(bool value) override { shows += value ? 1 : 0; }
    void setTitle(const QvCore::String&) override {}
    void setText(const QvCore::String&) override {}
    void setTitleLayout(QvCore::LiveObject&) override {}

    static bool offersInterfaces; // set by a test before the widget is made
    bool keepsSelection = false;  // setSelection refuses and keeps selected
    QvCore::LiveObject* selected = nullptr;
    ElementBase* statusbar = nullptr;
    std::vector<bool> proxies;
    bool active = false;
    int closes = 0;
    int shows = 0;
};

class PanelFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A panel of the type under the parent (held by the parent when given, else by the test).
    PanelElement* make(const char* type, ElementBase* parent = nullptr,
                       const QvCore::Array& args = {});
    // add(type) on the container, as a script calls it; null when it failed.
    PanelElement* add(ElementBase& container, const char* type, const char* text = nullptr);
    static PageWidget* widgetOf(ElementBase& element);

    QvCore::Variant get(ElementBase& element, std::uint32_t id);

    QvCore::Error error;

private:
    std::vector<ElementBase*> mMade;
};

} // namespace Trelis
