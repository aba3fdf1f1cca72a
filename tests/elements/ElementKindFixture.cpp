// ElementKindFixture.cpp: start and stop of the toolkit with the element kinds, and the helpers
// of their tests.
#include "ElementKindFixture.h"

#include "elements/ButtonElement.h"
#include "elements/CheckboxElement.h"
#include "elements/EditTextElement.h"
#include "elements/IconButtonElement.h"
#include "elements/ImageElement.h"
#include "elements/ProgressbarElement.h"
#include "elements/RadioButtonElement.h"
#include "elements/ScrollbarElement.h"
#include "elements/SliderElement.h"
#include "elements/StaticTextElement.h"
#include "qvcore/Array.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

// The prototype holds the class registry's reference only.
template <class Kind> void registerKind(WidgetCreator creator) {
    (new Kind(creator))->release();
}

} // namespace

// The toolkit must run before prototypes are registered, and the "Window" prototype must be
// registered before the dialog can be created from it.
void ElementKindFixture::SetUp() {
    ToolkitFixture::SetUp();
    registerKind<WindowElement>(TestWindowWidget::newWidget);
    registerKind<ButtonElement>(KindWidget::newWidget);
    registerKind<IconButtonElement>(KindWidget::newWidget);
    registerKind<CheckboxElement>(KindWidget::newWidget);
    registerKind<RadioButtonElement>(KindWidget::newWidget);
    registerKind<StaticTextElement>(KindWidget::newWidget);
    registerKind<EditTextElement>(KindWidget::newWidget);
    registerKind<ImageElement>(KindWidget::newWidget);
    registerKind<SliderElement>(KindWidget::newWidget);
    registerKind<ScrollbarElement>(KindWidget::newWidget);
    registerKind<ProgressbarElement>(KindWidget::newWidget);

    QvCore::LiveObject* object = nullptr;
    QvCore::Error error;
    // The reference that create() hands out stays with the fixture through dialog until TearDown
    // releases it. ASSERT leaves SetUp on failure, with dialog still null.
    ASSERT_EQ(QvCore::LiveObject::create("Window", {QvCore::Variant("dialog")}, object, &error), 0)
        << error.getText().toUTF8();
    // getAs() answers an untyped pointer, so it is first cast to WindowElementBase, the type that
    // belongs to the requested ID, and only then down to WindowElement.
    dialog = static_cast<WindowElement*>(
        static_cast<WindowElementBase*>(object->getAs(WindowElementBase::kWindowKindID)));
    mEngine = std::make_unique<QvScript::Engine>("kinds");
}

void ElementKindFixture::TearDown() {
    mEngine.reset(); // the script's references go first
    // dialog is null when SetUp stopped before creating it.
    if (dialog) dialog->release();
    dialog = nullptr;
    ToolkitFixture::TearDown();
    // Prototypes are instances of these classes too, so the counts are read after the toolkit has
    // stopped and dropped them. A count above zero points to a reference that a test or an element
    // did not release.
    EXPECT_EQ(WindowElement::getInstanceCount(), 0);
    EXPECT_EQ(ButtonElement::getInstanceCount(), 0) << "a button outlives the toolkit";
    EXPECT_EQ(IconButtonElement::getInstanceCount(), 0);
    EXPECT_EQ(CheckboxElement::getInstanceCount(), 0);
    EXPECT_EQ(RadioButtonElement::getInstanceCount(), 0);
    EXPECT_EQ(StaticTextElement::getInstanceCount(), 0);
    EXPECT_EQ(EditTextElement::getInstanceCount(), 0);
    EXPECT_EQ(ImageElement::getInstanceCount(), 0);
    EXPECT_EQ(SliderElement::getInstanceCount(), 0);
    EXPECT_EQ(ScrollbarElement::getInstanceCount(), 0);
    EXPECT_EQ(ProgressbarElement::getInstanceCount(), 0);
    // Component objects are counted separately from the elements: one can leak even when every
    // element is gone.
    EXPECT_EQ(ComponentProperties::getInstanceCount(), 0);
    EXPECT_EQ(TextProperties::getInstanceCount(), 0);
    EXPECT_EQ(BoolValueProperties::getInstanceCount(), 0);
    EXPECT_EQ(ValueProperties::getInstanceCount(), 0);
    EXPECT_EQ(TitleProperties::getInstanceCount(), 0);
    EXPECT_EQ(ImageProperties::getInstanceCount(), 0);
}

// The previous failure is cleared first, so an empty lastFailure after the call means that this
// script succeeded. Tests stream it into their checks to show why an element is missing.
QvCore::Variant ElementKindFixture::run(const std::string& text) {
    QvCore::Variant result;
    lastFailure.clear();
    const QvCore::Variant self(static_cast<QvCore::LiveObject*>(dialog));
    if (mEngine->evaluate(text.c_str(), self, result, nullptr) != 0)
        lastFailure = mEngine->getLastFailure().message.toUTF8();
    return result;
}

ElementBase* ElementKindFixture::make(const std::string& expression) {
    // The Variant from run() is gone after this line and the caller gets a plain pointer without a
    // reference of its own. The expression must therefore yield an element that something else
    // keeps, as this.add() does by making it a child of the dialog.
    QvCore::LiveObject* object = run(expression).getLiveObject();
    return object ? static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID)) : nullptr;
}

QvCore::Variant ElementKindFixture::get(ElementBase& element, const char* name) {
    QvCore::Variant value;
    // The status is ignored, so a missing member comes back as an untouched Variant. Use
    // hasMember() where that difference matters.
    element.get(QvCore::String(name), value);
    return value;
}

bool ElementKindFixture::hasMember(ElementBase& element, const char* name) {
    QvCore::Variant value;
    // Found out by reading: a member that exists but was hidden with hideProperties() counts as
    // missing as well.
    return element.get(QvCore::String(name), value) == 0;
}

} // namespace Trelis
