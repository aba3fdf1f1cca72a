// ContainerPropertiesTest.cpp: add and remove, the layout members with their defaults, and the
// publishing of named children.
#include "layout/AutoLayoutManager.h"
#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"
#include "qvcore/Error.h"
#include "support/LayoutElements.h"
#include "support/ToolkitFixture.h"

#include <string>

namespace Trelis {
namespace {

// Tests act on mPanel, a container that accepts children of the two registered kinds. TearDown()
// checks the instance counts, so a test that forgets to release something fails even when its own
// checks pass.
class ContainerPropertiesTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Prototypes of a leaf kind "button" and a container kind "group" under any parent.
        for (auto [className, type, attributes] :
             {std::tuple{"Button", "button", 0u},
              {"Group", "group", ElementBase::kAttrContainer}}) {
            auto* prototype = new LayoutElement(className, attributes);
            ElementBase::registerClass(className, prototype);
            // Ties the word given to add() to the class name under which the prototype was
            // registered; a word without such an entry, like "slider" below, is refused.
            ElementBase::registerType(type, className, nullptr, nullptr);
            prototype->release(); // the registries hold it
        }
        mPanel = new LayoutElement("Panel", ElementBase::kAttrContainer);
    }
    void TearDown() override {
        // The panel goes first, then the base fixture, and only then are the counts read. The
        // prototypes are LayoutElements too, so the first count could not be zero while the
        // registries still held them.
        mPanel->release();
        ToolkitFixture::TearDown();
        EXPECT_EQ(LayoutElement::getInstanceCount(), 0);
        EXPECT_EQ(ContainerProperties::getInstanceCount(), 0);
        EXPECT_EQ(ChildnameProperties::getInstanceCount(), 0);
        EXPECT_EQ(AutoLayoutManager::getInstanceCount(), 0);
    }

    // Arguments are the type word, the bounds, a third one left undefined here, and the creation
    // properties. The return value is an error code, with 0 for success.
    int add(QvCore::Array args, QvCore::Variant& result, QvCore::Error* error = nullptr) {
        return mPanel->call(kWzProperty_Add, args, result, error);
    }
    int remove(const QvCore::Variant& what, QvCore::Error* error = nullptr) {
        QvCore::Variant ignored;
        return mPanel->call(kWzProperty_Remove, QvCore::Array{what}, ignored, error);
    }
    // A live object whose only member "name" holds the name: creation properties.
    static QvCore::Variant named(const char* name) {
        QvCore::Variant properties;
        properties.adoptLiveObject(new QvCore::LiveObject());
        properties.getLiveObject()->put(QvCore::String("name"), QvCore::Variant(name));
        return properties;
    }
    // Gives null when the name is unknown or its value is no object. The result carries no
    // reference of its own: it stays valid only while something else, such as the panel, holds the
    // element.
    ElementBase* member(const char* name) {
        QvCore::Variant value;
        mPanel->get(QvCore::String(name), value);
        QvCore::LiveObject* object = value.getLiveObject();
        return object ? static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID))
                      : nullptr;
    }

    LayoutElement* mPanel = nullptr;
};

// ---- add ----

TEST_F(ContainerPropertiesTest, AddAppendsTheChildAndAnswersIt) {
    QvCore::Variant result;
    ASSERT_EQ(add({QvCore::Variant("button"), QvCore::Variant()}, result), 0);
    ASSERT_EQ(mPanel->getChildren().length(), 1);
    EXPECT_EQ(result.getLiveObject(), static_cast<QvCore::LiveObject*>(mPanel->getChildren()[0]));
    EXPECT_EQ(mPanel->getChildren()[0]->getParent(), mPanel);
    EXPECT_EQ(result.getLiveObject()->getRefCount(), 2) << "the container's and the result's";
}

TEST_F(ContainerPropertiesTest, AddAppliesTheBoundsArgumentAndTheNameOfTheCreationProperties) {
    // Bounds are given as left, top, right and bottom, so the size is a difference: 31 - 1 = 30
    // wide and 22 - 2 = 20 high.
    QvCore::Array bounds{QvCore::Variant(1), QvCore::Variant(2), QvCore::Variant(31),
                         QvCore::Variant(22)};
    QvCore::Variant result;
    ASSERT_EQ(add({QvCore::Variant("button"), QvCore::Variant(bounds), QvCore::Variant(),
                   named("okButton")},
                  result),
              0);
    ElementBase* child = mPanel->getChildren()[0];
    const BoxValue box = readBox(*child);
    EXPECT_EQ(box.x, 1);
    EXPECT_EQ(box.y, 2);
    EXPECT_EQ(box.width, 30);
    EXPECT_EQ(box.height, 20);
    EXPECT_EQ(member("okButton"), child);
}

TEST_F(ContainerPropertiesTest, AddFailuresLeaveNothingInTheContainer) {
    // A code of 0 in this table does not mean success: it stands for any failure whose exact
    // number is not fixed. The case with bad bounds also carries a name, to show that a failed
    // add() leaves no member behind.
    struct Case {
        const char* name;
        QvCore::Array args;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"no type", {}, 503},
        {"a type not allowed here", {QvCore::Variant("slider")}, 502},
        {"a type word with a bad resource specification", {QvCore::Variant("button { text: ")}, 19},
        {"bounds that are rejected", {QvCore::Variant("button"), QvCore::Variant("nonsense"), QvCore::Variant(), named("okButton")}, 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The panel and the prototypes are already in this count, so it is compared before and
        // after and not with zero.
        const int elements = LayoutElement::getInstanceCount();
        QvCore::Variant result;
        QvCore::Error errors;
        const int code = add(c.args, result, &errors);
        if (c.code)
            EXPECT_EQ(code, c.code);
        else
            EXPECT_NE(code, 0);
        EXPECT_TRUE(result.isUndefined());
        EXPECT_EQ(mPanel->getChildren().length(), 0);
        EXPECT_EQ(LayoutElement::getInstanceCount(), elements) << "the child made was released";
        EXPECT_EQ(member("okButton"), nullptr) << "its name was withdrawn";
    }
}

TEST_F(ContainerPropertiesTest, AddOnAnElementThatIsNoContainerFails) {
    // Without the container attribute the element is a leaf. The component is attached by hand so
    // that the call reaches the component's own check for a container.
    auto* leaf = new LayoutElement("Button", 0);
    auto* component = new ContainerProperties();
    leaf->addComponent(component);
    // The leaf holds the component from here on; only the reference from new is given back.
    component->release();
    QvCore::Variant result;
    QvCore::Error errors;
    EXPECT_EQ(
        leaf->call(kWzProperty_Add, QvCore::Array{QvCore::Variant("button")}, result, &errors), 1);
    // Searches for the sentence within the text, so whatever the toolkit puts around it does not
    // matter.
    EXPECT_NE(errors.getText().toUTF8().find("Can only add() to a container element"),
              std::string::npos);
    leaf->release();
}

// ---- remove ----

TEST_F(ContainerPropertiesTest, RemoveTakesAnIndexAChildOrAName) {
    QvCore::Variant first, second, third;
    ASSERT_EQ(add({QvCore::Variant("button")}, first), 0);
    ASSERT_EQ(
        add({QvCore::Variant("button"), QvCore::Variant(), QvCore::Variant(), named("ok")}, second),
        0);
    ASSERT_EQ(add({QvCore::Variant("group")}, third), 0);
    // Each removal names its child in another way: the first by index, the second by its published
    // name, the third by the object itself.
    EXPECT_EQ(remove(QvCore::Variant(0)), 0);
    EXPECT_EQ(remove(QvCore::Variant("ok")), 0);
    EXPECT_EQ(remove(third), 0);
    EXPECT_EQ(mPanel->getChildren().length(), 0);
    // The variant still holds a reference, so the removed element exists and can be asked for its
    // state.
    EXPECT_FALSE(first.getLiveObject()->isValid()) << "a removed child is invalidated";
}

TEST_F(ContainerPropertiesTest, RemoveFailures) {
    auto* other = new LayoutElement("Panel", ElementBase::kAttrContainer);
    LayoutElement* stranger = other->addLeaf("Button", 10, 10);
    // Makes sure that orientation holds a string, for the case of a member that is found but is no
    // child.
    mPanel->put(kWzProperty_Orientation, QvCore::Variant("row"));
    // An index out of range gives 41, while a foreign element or an unknown name gives 19. A known
    // member that holds no object gives 0, though nothing is removed.
    struct Case {
        const char* name;
        QvCore::Variant what;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"index 0 of an empty container", QvCore::Variant(0), 41},
        {"an element of another container", QvCore::Variant(static_cast<QvCore::LiveObject*>(stranger)), 19},
        {"a name that is no member", QvCore::Variant("nobody"), 19},
        {"a member that holds no object", QvCore::Variant("orientation"), 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(remove(c.what), c.code);
    }
    QvCore::Variant ignored;
    // Called directly, since the helper always passes one argument; an empty argument list has a
    // code of its own.
    EXPECT_EQ(mPanel->call(kWzProperty_Remove, QvCore::Array{}, ignored), 20);
    // The refused removal must not have taken the element out of the container it does belong to.
    EXPECT_EQ(other->getChildren().length(), 1);
    other->release();
}

// ---- Layout members ----

TEST_F(ContainerPropertiesTest, UnsetLayoutMembersReadAsThePlatformDefaults) {
    QvCore::Variant value;
    mPanel->get(kWzProperty_Orientation, value);
    EXPECT_EQ(value.toString().toUTF8(), "column");
    mPanel->get(kWzProperty_AlignChildren, value);
    EXPECT_EQ(value.toString().toUTF8(), "center");
    mPanel->get(kWzProperty_Spacing, value);
    EXPECT_EQ(value.getInteger(), 10);
    int sides[4] = {};
    // The expected margins are asked of the framework for this very element, so the test does not
    // depend on one platform's numbers.
    frameworkInfo().getDefaultMargins(*mPanel, sides[0], sides[1], sides[2], sides[3]);
    QvCore::Variant margins, again;
    mPanel->get(kWzProperty_Margins, margins);
    mPanel->get(kWzProperty_Margins, again);
    // Both variants are alive here, so different addresses do prove two objects.
    EXPECT_NE(margins.getLiveObject(), again.getLiveObject()) << "a new object on every read";
    double read[4] = {};
    ASSERT_TRUE(getGeometryQuad(margins, read));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read[i], sides[i]);
    // Reading a default must not store it, or a later change of the default would no longer reach
    // this panel.
    EXPECT_FALSE(mPanel->isPropertyDefined(kWzProperty_Margins));
}

TEST_F(ContainerPropertiesTest, SettingOneSideOfMarginsStoresAllFour) {
    QvCore::Variant margins;
    mPanel->get(kWzProperty_Margins, margins);
    // The object was read while margins was unset, yet writing to it changes the panel: 7 for the
    // left side is stored together with the three defaults, which defines the property.
    ASSERT_EQ(margins.getLiveObject()->put(QvCore::String("left"), QvCore::Variant(7)), 0);
    ASSERT_TRUE(mPanel->isPropertyDefined(kWzProperty_Margins));
    QvCore::Variant stored;
    // Read again from the panel, so the 7 must come from the stored value and not from the object
    // that was written to.
    mPanel->get(kWzProperty_Margins, stored);
    double read[4] = {};
    ASSERT_TRUE(getGeometryQuad(stored, read));
    int sides[4] = {};
    frameworkInfo().getDefaultMargins(*mPanel, sides[0], sides[1], sides[2], sides[3]);
    EXPECT_EQ(read[0], 7);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(read[i], sides[i]) << "the other sides keep the defaults";
}

TEST_F(ContainerPropertiesTest, PutsCheckAndConvertTheLayoutMembers) {
    // The cases run in order on one panel, and a refused put has its own code for each reason: 21
    // for a layout that is no object, 19 for a list of the wrong length, 2 for the read-only
    // children. Null is accepted as a layout, and one number is enough for margins.
    struct Case {
        const char* name;
        std::uint32_t id;
        QvCore::Variant value;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"layout of a number", kWzProperty_Layout, QvCore::Variant(3), 21},
        {"layout null", kWzProperty_Layout, QvCore::Variant::null(), 0},
        {"alignChildren of three", kWzProperty_AlignChildren, QvCore::Variant(QvCore::Array{QvCore::Variant("left"), QvCore::Variant("top"), QvCore::Variant("fill")}), 19},
        {"alignChildren of two", kWzProperty_AlignChildren, QvCore::Variant(QvCore::Array{QvCore::Variant("left"), QvCore::Variant("top")}), 0},
        {"margins of one number", kWzProperty_Margins, QvCore::Variant(4), 0},
        {"spacing", kWzProperty_Spacing, QvCore::Variant(6.0), 0},
        {"children", kWzProperty_Children, QvCore::Variant(1), 2},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mPanel->put(c.id, c.value), c.code);
    }
    QvCore::Variant value;
    mPanel->get(kWzProperty_Spacing, value);
    // Spacing was put as the floating-point 6.0 and reads back as an integer.
    EXPECT_EQ(value.getInteger(), 6);
}

TEST_F(ContainerPropertiesTest, EveryContainerHasItsOwnLayoutObject) {
    auto* other = new LayoutElement("Panel", ElementBase::kAttrContainer);
    QvCore::Variant mine, theirs;
    // No layout has been set on either panel, so this reads the default manager, which must belong
    // to its own container and not be shared.
    mPanel->get(kWzProperty_Layout, mine);
    other->get(kWzProperty_Layout, theirs);
    ASSERT_TRUE(mine.getLiveObject() && theirs.getLiveObject());
    EXPECT_NE(mine.getLiveObject(), theirs.getLiveObject());
    EXPECT_EQ(mine.getLiveObject()->getClassName().toUTF8(), "AutoLayoutManager");
    // The manager points back to the container it lays out; with a shared one this could hold for
    // only one of the panels.
    EXPECT_EQ(dynamic_cast<LayoutManagerBase*>(mine.getLiveObject())->getContainer(), mPanel);
    other->release();
}

// ---- Named children ----

TEST_F(ContainerPropertiesTest, ASecondChildPublishedUnderANameReplacesTheFirst) {
    QvCore::Variant first, second;
    ASSERT_EQ(
        add({QvCore::Variant("button"), QvCore::Variant(), QvCore::Variant(), named("ok")}, first),
        0);
    // Both sides come from getAs() with the same interface id, so like addresses are compared.
    EXPECT_EQ(member("ok"), first.getLiveObject()->getAs(ElementBase::kInterfaceID));
    ASSERT_EQ(
        add({QvCore::Variant("button"), QvCore::Variant(), QvCore::Variant(), named("ok")}, second),
        0);
    // The later child takes over the name without an error, so a name always leads to the child
    // published last.
    EXPECT_EQ(member("ok"), second.getLiveObject()->getAs(ElementBase::kInterfaceID));
    // Renaming withdraws the old name.
    static_cast<ElementBase*>(second.getLiveObject()->getAs(ElementBase::kInterfaceID))
        ->setPropertyValue(kWzProperty_Name, QvCore::Variant("cancel"), false, nullptr);
    EXPECT_EQ(member("cancel"), second.getLiveObject()->getAs(ElementBase::kInterfaceID));
    // The old name must be gone as well; left in place, it would still lead to the renamed
    // element.
    EXPECT_EQ(member("ok"), nullptr);
}

TEST_F(ContainerPropertiesTest, WithdrawingANameNeverPublishedFails) {
    QvCore::Variant ignored;
    // Withdrawing an unknown name has the code 24, unlike remove(), which answers 19 for a name
    // that is no member.
    EXPECT_EQ(mPanel->call(kWzProperty_RemoveNamedChild, QvCore::Array{QvCore::Variant("ghost")},
                           ignored),
              24);
}

} // namespace
} // namespace Trelis
