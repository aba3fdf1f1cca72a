// PanelFixture.cpp: start and stop of the toolkit with the panel classes, and the page widget.
#include "PanelFixture.h"

#include "elements/GroupElement.h"
#include "elements/TabCommonProperties.h"
#include "elements/WindowElement.h"
#include "model/PropertyIds.h"
#include "model/TabbedPanelProperties.h"
#include "model/WorkspaceDocumentProperties.h"
#include "model/WorkspaceTabProperties.h"

#include <gtest/gtest.h>

namespace Trelis {

// SetUp starts the toolkit and creates one prototype for each element class the tests need, with
// PageWidget as the widget factory for panels. Tests then build panels through make or add, and
// TearDown releases what the test owns and checks that nothing is left alive. The static
// offersInterfaces is shared by the page widgets, so SetUp sets it back to true and a test that
// clears it does not affect the next one.
bool PageWidget::offersInterfaces = true;

void* PageWidget::getInterface(int id) {
    if (!offersInterfaces) return nullptr;
    switch (id) {
    // The cast to the exact base comes before the conversion to void*: each interface base has its
    // own address inside the widget, and a caller can only cast the void* back to that same type.
    case kTabInterface: return static_cast<UIWidgetTabInterface*>(this);
    case kSelectionInterface: return static_cast<UIWidgetSelectionInterface*>(this);
    case kDocumentInterface: return static_cast<UIWidgetDocumentInterface*>(this);
    default: return nullptr;
    }
}

// A refusal leaves selected as it was; otherwise a null child clears the selection.
bool PageWidget::setSelection(QvCore::LiveObject* child) {
    if (keepsSelection) return false;
    selected = child;
    return true;
}

void PanelFixture::SetUp() {
    ToolkitFixture::SetUp();
    PageWidget::offersInterfaces = true;
    for (ElementBase* prototype :
         {static_cast<ElementBase*>(new PanelElement(PageWidget::newWidget)),
          static_cast<ElementBase*>(new GroupElement(RecordingWidget::newWidget)),
          static_cast<ElementBase*>(new WindowElement(nullptr))})
        prototype->release(); // the class registry holds the prototypes
}

void PanelFixture::TearDown() {
    for (ElementBase* element : mMade)
        element->release();
    mMade.clear();
    ToolkitFixture::TearDown();
    // The counts are read after the base TearDown because the prototypes held by the class
    // registry are instances too.
    EXPECT_EQ(PanelElement::getInstanceCount(), 0) << "a panel outlives the test";
    EXPECT_EQ(GroupElement::getInstanceCount(), 0);
    EXPECT_EQ(TabCommonProperties::getInstanceCount(), 0);
    EXPECT_EQ(TabbedPanelProperties::getInstanceCount(), 0);
    EXPECT_EQ(WorkspaceTabProperties::getInstanceCount(), 0);
    EXPECT_EQ(WorkspaceDocumentProperties::getInstanceCount(), 0);
}

PanelElement* PanelFixture::make(const char* type, ElementBase* parent, const QvCore::Array& args) {
    auto* panel = new PanelElement(parent, type, args);
    if (parent)
        parent->addChild(panel);
    else
        mMade.push_back(panel);
    return panel;
}

PanelElement* PanelFixture::add(ElementBase& container, const char* type, const char* text) {
    QvCore::Array args{QvCore::Variant(type)};
    if (text) {
        // The undefined value fills the second argument, so that the text lands in the third:
        // {"tab", undefined, "Tools"}.
        args.append(QvCore::Variant());
        args.append(QvCore::Variant(text));
    }
    QvCore::Variant child;
    if (container.call(kWzProperty_Add, args, child, &error) != 0) return nullptr;
    QvCore::LiveObject* object = child.getLiveObject();
    return object ? static_cast<PanelElement*>(object->getAs(PanelElement::kKindID)) : nullptr;
}

PageWidget* PanelFixture::widgetOf(ElementBase& element) {
    // Null when the element has no widget or one of another class.
    return dynamic_cast<PageWidget*>(element.getWidget());
}

QvCore::Variant PanelFixture::get(ElementBase& element, std::uint32_t id) {
    QvCore::Variant value;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; a
    // failed read is recorded and the test goes on.
    EXPECT_EQ(element.get(id, value), 0) << std::hex << id;
    return value;
}

} // namespace Trelis
