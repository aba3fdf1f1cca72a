// ValuePropertiesTest.cpp: the value members: the value and limit cascade, the progress bar's
// fixed minimum, the triple pushed to the widget, boolean values with radio runs, and the
// scroll deltas.
#include "model/ValueProperties.h"
#include "model/BoolValueProperties.h"
#include "model/PropertyIds.h"
#include "model/ScrollingProperties.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Trelis {
namespace {

// Keeps what it is told: the value triple, the state and the deltas.
class ValueWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    void getValueAndLimits(double& value, double& minimum, double& maximum) override {
        value = triple[0];
        minimum = triple[1];
        maximum = triple[2];
    }
    void setValueAndLimits(double value, double minimum, double maximum) override {
        triple = {value, minimum, maximum};
        ++triples;
    }
    bool getState() override { return state; }
    void setState(bool value) override { state = value; }
    void getScrollDeltas(double& step, double& jump) override {
        step = deltas[0];
        jump = deltas[1];
    }
    void setScrollDeltas(double step, double jump) override { deltas = {step, jump}; }
    std::array<double, 3> triple{7, 7, 7};
    int triples = 0;
    bool state = false;
    std::array<double, 2> deltas{9, 9};
};

class RadioButton : public BareElement {
public:
    using BareElement::BareElement;
    void* getAs(std::uint32_t id) override {
        return id == kRadioButtonID ? this : BareElement::getAs(id);
    }
};

class ValueMembers : public ToolkitFixture {
protected:
    void TearDown() override {
        for (ElementBase* element : made)
            element->release();
        ToolkitFixture::TearDown();
        EXPECT_EQ(ValueProperties::getInstanceCount(), 0);
        EXPECT_EQ(BoolValueProperties::getInstanceCount(), 0);
        EXPECT_EQ(ScrollingProperties::getInstanceCount(), 0);
    }
    template <class Component> static void attach(ElementBase& element, Component* component) {
        component->initialize(element);
        element.addComponent(component);
        component->release();
    }
    template <class Component> BareElement& make(Component* component) {
        auto* element = new BareElement("Slider", "slider", "", 0);
        attach(*element, component);
        made.push_back(element);
        return *element;
    }
    static double number(ElementBase& element, std::uint32_t id) {
        QvCore::Variant value;
        element.get(id, value);
        return value.toNumber();
    }
    static std::string triple(ElementBase& element) {
        return std::to_string(int(number(element, kWzProperty_Value))) + "," +
               std::to_string(int(number(element, kWzProperty_MinValue))) + "," +
               std::to_string(int(number(element, kWzProperty_MaxValue)));
    }
    std::vector<ElementBase*> made;
};

TEST_F(ValueMembers, ValueAndLimitsStayInOrder) {
    struct Put {
        std::uint32_t id;
        double value;
    };
    struct Case {
        const char* what;
        bool progressBar;
        std::vector<Put> puts; // after maxvalue 100, then value 20
        const char* triple;    // value, minimum, maximum
    };
    const Case kCases[] = {
        {"value above the maximum", false, {{kWzProperty_Value, 150}}, "100,0,100"},
        {"value below the minimum", false, {{kWzProperty_Value, -5}}, "0,0,100"},
        {"minimum above the value", false, {{kWzProperty_MinValue, 50}}, "50,50,100"},
        {"minimum above the maximum",
         false,
         {{kWzProperty_MinValue, 50}, {kWzProperty_MinValue, 200}},
         "200,200,200"},
        {"maximum below the value", false, {{kWzProperty_MaxValue, 10}}, "10,0,10"},
        {"maximum below the minimum",
         false,
         {{kWzProperty_MaxValue, 10}, {kWzProperty_MaxValue, -10}},
         "-10,-10,-10"},
        {"limits inside leave the value", false, {{kWzProperty_MinValue, 5}}, "20,5,100"},
        {"a progress bar ignores its minimum", true, {{kWzProperty_MinValue, 50}}, "20,0,100"},
        {"a progress bar value below 0", true, {{kWzProperty_Value, -3}}, "0,0,100"},
        {"a progress bar maximum below 0", true, {{kWzProperty_MaxValue, -1}}, "0,0,0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BareElement& element =
            c.progressBar ? make(new ProgressbarValueProperties()) : make(new ValueProperties());
        EXPECT_EQ(triple(element), "0,0,1");
        ASSERT_EQ(element.put(kWzProperty_MaxValue, QvCore::Variant(100)), 0);
        ASSERT_EQ(element.put(kWzProperty_Value, QvCore::Variant(20)), 0);
        for (const Put& put : c.puts)
            ASSERT_EQ(element.put(put.id, QvCore::Variant(put.value)), 0);
        EXPECT_EQ(triple(element), c.triple);
    }
}

TEST_F(ValueMembers, TheWidgetGetsTheWholeTriple) {
    BareElement& element = make(new ValueProperties());
    auto* widget = new ValueWidget(element);
    element.attachWidget(widget);
    ASSERT_EQ(element.put(kWzProperty_MaxValue, QvCore::Variant(100)), 0);
    EXPECT_EQ(widget->triple, (std::array<double, 3>{0, 0, 100}));
    // The cascade pushes each step as it is, value first.
    ASSERT_EQ(element.put(kWzProperty_MinValue, QvCore::Variant(200)), 0);
    EXPECT_EQ(widget->triple, (std::array<double, 3>{200, 200, 200}));
    EXPECT_EQ(widget->triples, 4);
    widget->triple = {3, 1, 5};
    element.refreshPropertyFromView(kWzProperty_Value);
    element.refreshPropertyFromView(kWzProperty_MaxValue);
    EXPECT_EQ(triple(element), "3,200,5");
}

TEST_F(ValueMembers, BooleanValuesAndRadioRuns) {
    auto* parent = new BareElement("Group", "group", "", ElementBase::kAttrContainer);
    made.push_back(parent);
    // radio, radio, check box, radio, radio: two runs.
    std::vector<ElementBase*> children;
    for (bool radio : {true, true, false, true, true}) {
        ElementBase* child = radio ? new RadioButton("RadioButton", "radiobutton", "", 0, parent)
                                   : new BareElement("Checkbox", "checkbox", "", 0, parent);
        if (radio)
            attach(*child, new RadioBtnBoolValueProperties());
        else
            attach(*child, new BoolValueProperties());
        parent->addChild(child);
        children.push_back(child);
    }
    auto values = [&] {
        std::string text;
        for (ElementBase* child : children)
            text += number(*child, kWzProperty_Value) ? '1' : '0';
        return text;
    };
    EXPECT_EQ(values(), "00000");
    ASSERT_EQ(children[2]->put(kWzProperty_Value, QvCore::Variant("yes")), 0);
    ASSERT_EQ(children[0]->put(kWzProperty_Value, QvCore::Variant(true)), 0);
    ASSERT_EQ(children[3]->put(kWzProperty_Value, QvCore::Variant(true)), 0);
    EXPECT_EQ(values(), "10110");
    ASSERT_EQ(children[1]->put(kWzProperty_Value, QvCore::Variant(1)), 0);
    EXPECT_EQ(values(), "01110");
    ASSERT_EQ(children[4]->put(kWzProperty_Value, QvCore::Variant(false)), 0);
    EXPECT_EQ(values(), "01110");
    // The state goes to the widget.
    auto* widget = new ValueWidget(*children[4]);
    children[4]->attachWidget(widget);
    ASSERT_EQ(children[4]->put(kWzProperty_Value, QvCore::Variant(true)), 0);
    EXPECT_TRUE(widget->state);
    EXPECT_EQ(values(), "01101");
}

TEST_F(ValueMembers, ScrollDeltasAreNumbersPushedTogether) {
    BareElement& element = make(new ScrollingProperties());
    EXPECT_EQ(number(element, kWzProperty_StepDelta), 1);
    EXPECT_EQ(number(element, kWzProperty_JumpDelta), 1);
    QvCore::Error error;
    EXPECT_NE(element.put(kWzProperty_StepDelta, QvCore::Variant("two"), &error), 0);
    EXPECT_NE(error.getCode(), 0);
    EXPECT_FALSE(element.isPropertyDefined(kWzProperty_StepDelta));
    auto* widget = new ValueWidget(element);
    element.attachWidget(widget);
    ASSERT_EQ(element.put(kWzProperty_JumpDelta, QvCore::Variant(10)), 0);
    EXPECT_EQ(widget->deltas, (std::array<double, 2>{9, 10}));
    ASSERT_EQ(element.put(kWzProperty_StepDelta, QvCore::Variant(2)), 0);
    EXPECT_EQ(widget->deltas, (std::array<double, 2>{2, 10}));
    widget->deltas = {4, 8};
    element.refreshPropertyFromView(kWzProperty_JumpDelta);
    EXPECT_EQ(number(element, kWzProperty_JumpDelta), 8);
}

} // namespace
} // namespace Trelis
