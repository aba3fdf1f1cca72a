// ElementBaseValuesTest.cpp: stored values and their state bits, pushes to the widget and reads
// back from it, container rules, names and creation properties.
#include "ElementFixture.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LivePropertyManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {
namespace {

using ElementValues = ElementFixture;

// Wraps a new object in a value that takes over the creator's reference, so callers pass `new
// Point(...)` and release nothing themselves.
QvCore::Variant adopt(QvCore::LiveObject* object) {
    QvCore::Variant value;
    value.adoptLiveObject(object);
    return value;
}

// Reads by way of get, as a script would, so the value may come from the store or from the widget.
// A failing get is reported, but the test goes on.
QvCore::Variant read(ElementBase& element, std::uint32_t id) {
    QvCore::Variant value;
    EXPECT_EQ(element.get(id, value), 0);
    return value;
}

// Counts the pushes step by step: 1 when the tree is created, 2 after "OK", 3 for the refused
// "Cancel", 4 when that is repeated and 5 when all is forced.
TEST_F(ElementValues, SameValueIsPushedOnceAndARefusedPushIsRepeated) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    ASSERT_EQ(button->put(kWzProperty_Text, QvCore::Variant("Early")), 0);
    EXPECT_FALSE(button->isViewUpToDate(kWzProperty_Text)) << "pending until the widget exists";
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    RecordingWidget& widget = widgetOf(*button);
    EXPECT_EQ(widget.countPushes(kWzProperty_Text), 1);
    EXPECT_TRUE(button->isViewUpToDate(kWzProperty_Text));

    button->put(kWzProperty_Text, QvCore::Variant("OK"));
    button->put(kWzProperty_Text, QvCore::Variant("OK"));
    EXPECT_EQ(widget.countPushes(kWzProperty_Text), 2) << "an unchanged value is not pushed";

    // The recording widget still counts a push that it refuses; the element keeps the new value
    // but leaves it marked as not up to date.
    widget.refused = {kWzProperty_Text};
    button->put(kWzProperty_Text, QvCore::Variant("Cancel"));
    EXPECT_FALSE(button->isViewUpToDate(kWzProperty_Text));
    widget.refused.clear();
    // With false only values that the view has not accepted are pushed, here "Cancel"; with true
    // the up-to-date ones go out again too.
    button->pushPropertiesToView(false);
    EXPECT_EQ(widget.countPushes(kWzProperty_Text), 4);
    EXPECT_EQ(widget.pushes.back().value, QvCore::Variant("Cancel"));
    EXPECT_TRUE(button->isViewUpToDate(kWzProperty_Text));
    button->pushPropertiesToView(false);
    EXPECT_EQ(widget.countPushes(kWzProperty_Text), 4) << "nothing stale is left";
    button->pushPropertiesToView(true);
    EXPECT_EQ(widget.countPushes(kWzProperty_Text), 5) << "forced: every defined value";
    window->release();
}

TEST_F(ElementValues, StaleValueIsAskedOfTheWidgetUntilRefreshed) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    RecordingWidget& widget = widgetOf(*button);
    button->put(kWzProperty_Value, QvCore::Variant(1));
    // Changes only what the widget would answer; the element's store still holds 1 and would go on
    // returning it without the invalidation that follows.
    widget.viewValues.set(kWzProperty_Value, QvCore::Variant(7)); // the user moved it
    // Marks the stored value as stale and reads nothing yet: the widget is asked when the next get
    // comes.
    widget.uiElementInvalidateProperty(kWzProperty_Value);
    EXPECT_EQ(read(*button, kWzProperty_Value), QvCore::Variant(7));
    EXPECT_EQ(read(*button, kWzProperty_Value), QvCore::Variant(7));
    EXPECT_EQ(widget.viewReads.size(), 2u) << "a stale value is asked for at every read";
    // This is the third view read. It stores the 7 and makes the stored value valid, so the get
    // after it leaves the count at 3.
    button->refreshPropertyFromView(kWzProperty_Value);
    EXPECT_EQ(read(*button, kWzProperty_Value), QvCore::Variant(7));
    EXPECT_EQ(widget.viewReads.size(), 3u) << "after the refresh it comes from the store";
    EXPECT_TRUE(button->isStoredValueValid(kWzProperty_Value));
    window->release();
}

// For a view-owned id the stored value says nothing about what the widget shows, so storing the
// same 3 twice counts as a change both times and never makes the store valid.
TEST_F(ElementValues, ViewOwnedValuesAreNeverComparedAndStayStale) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    button->setViewOwnedProperties({kWzProperty_Value});
    EXPECT_FALSE(button->isStoredValueValid(kWzProperty_Value));
    for (int round = 0; round < 2; ++round) {
        bool changed = false;
        button->setPropertyValue(kWzProperty_Value, QvCore::Variant(3), false, &changed);
        EXPECT_TRUE(changed) << "round " << round;
        EXPECT_FALSE(button->isStoredValueValid(kWzProperty_Value));
    }
    window->release();
}

TEST_F(ElementValues, SyncFromTheWidgetComparesArraysItemByItem) {
    struct Case {
        const char* what;
        // What the widget answers; it is a different array object from the stored one in each
        // case, so a comparison by identity would report a change even for {1, 2}.
        QvCore::Array shown;
        bool changed;
    };
    const Case kCases[] = {
        {"a new array with the same items", {1, 2}, false},
        {"one item more", {1, 2, 3}, true},
        {"another item", {1, 3}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that the comparison starts from {1, 2} and not from an
        // array synced in the case before.
        TestElement* window = newWindow();
        ElementBase* list = addChild(*window, "button");
        ASSERT_EQ(window->createWidgetTree(nullptr), 0);
        list->setPropertyValue(kWzProperty_Items, QvCore::Variant(QvCore::Array{1, 2}), false,
                               nullptr);
        widgetOf(*list).viewValues.set(kWzProperty_Items, QvCore::Variant(c.shown));
        // The return value tells whether the widget's value differed from the stored one: {1, 2}
        // against {1, 2, 3} differs in length, against {1, 3} in the second item.
        EXPECT_EQ(widgetOf(*list).uiElementUpdatePropertyFromWidget(kWzProperty_Items), c.changed);
        window->release();
    }
}

TEST_F(ElementValues, BoundsAreMadeOfLocationAndSize) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    // Without kAttrBoundsObject the bounds have no value of their own. They are put together at
    // each read and stay undefined while either half is missing.
    button->put(kWzProperty_Location, adopt(new Point(10, 20)));
    EXPECT_TRUE(read(*button, kWzProperty_Bounds).isUndefined()) << "no size yet";
    EXPECT_FALSE(button->isPropertyDefined(kWzProperty_Bounds));
    button->put(kWzProperty_Size, adopt(new Dimension(30, 40)));
    EXPECT_TRUE(button->isPropertyDefined(kWzProperty_Bounds));
    QvCore::Rect bounds;
    button->getBoundsRect(bounds);
    // The rectangle holds edges, not a size: right is 10 + 30 = 40 and bottom is 20 + 40 = 60.
    EXPECT_EQ(bounds, (QvCore::Rect{10, 20, 40, 60}));

    // With kAttrBoundsObject the bounds are a stored object, so neither a location nor a size is
    // needed to define them.
    auto* framed =
        new TestElement("Window", "dialog", kWindowAttributes | ElementBase::kAttrBoundsObject);
    framed->put(kWzProperty_FrameBounds, adopt(new Bounds()));
    EXPECT_FALSE(framed->isPropertyDefined(kWzProperty_FrameBounds)) << "left -2000 is unset";
    // A left of 0 is a real position; only the default object's left marks the value as unset.
    // Setting the frame bounds does not define the plain bounds, as the check after next shows.
    framed->put(kWzProperty_FrameBounds, adopt(new Bounds(0, 0, 5, 5)));
    EXPECT_TRUE(framed->isPropertyDefined(kWzProperty_FrameBounds));
    EXPECT_FALSE(framed->isPropertyDefined(kWzProperty_Bounds));
    framed->put(kWzProperty_Bounds, adopt(new Bounds(1, 2, 3, 4)));
    EXPECT_TRUE(framed->isPropertyDefined(kWzProperty_Bounds)) << "kept as one value";
    framed->release();
    window->release();
}

// A size can be stored as two numbers with a generation or as a Dimension object. Both forms must
// compare alike, or a switch between them would look like a change and be pushed again.
TEST_F(ElementValues, PairsHeldAsNumbersCompareByNumbersAndGeneration) {
    struct Case {
        const char* label;
        GeometryPair stored;
        GeometryPair next;
        bool changed;
    };
    // clang-format off
    const Case kCases[] = {
        {"the same numbers and generation", {3, 4, 1}, {3, 4, 1}, false},
        {"another generation",              {3, 4, 1}, {3, 4, 2}, true},
        {"another first number",            {3, 4, 1}, {5, 4, 1}, true},
        {"another second number",           {3, 4, 1}, {3, 6, 1}, true},
    };
    // clang-format on
    TestElement* window = newWindow();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        // A new button has no size yet, so the first store is a change whatever the numbers are.
        ElementBase* button = addChild(*window, "button");
        bool changed = false;
        button->setPropertyPair(kWzProperty_Size, c.stored, false, &changed);
        EXPECT_TRUE(changed) << "the first store";
        // Both numbers and the generation must match: {3, 4, 1} followed by {3, 4, 2} is a change
        // although the size is the same.
        button->setPropertyPair(kWzProperty_Size, c.next, false, &changed);
        EXPECT_EQ(changed, c.changed);

        // A value object of that class, object id and size is the same value.
        QvCore::Variant equal = adopt(new Dimension(c.next.first, c.next.second));
        // The object id plays the part of the generation; without it the object would not equal
        // the pair that was just stored.
        equal.getLiveObject()->setObjectID(c.next.generation);
        button->setPropertyValue(kWzProperty_Size, equal, false, &changed);
        EXPECT_FALSE(changed);
        const QvCore::Variant point = adopt(new Point(c.next.first, c.next.second));
        point.getLiveObject()->setObjectID(c.next.generation);
        // Goes back to the pair form first, so that the point is compared with numbers it matches
        // exactly and only its class can make the difference.
        button->setPropertyPair(kWzProperty_Size, c.next, false, &changed);
        button->setPropertyValue(kWzProperty_Size, point, false, &changed);
        EXPECT_TRUE(changed) << "a point is no size";
    }
    window->release();
}

// The object for a pair is made when a read asks for it and is then kept, so scripts that read a
// location twice get the same object and can change it in place.
TEST_F(ElementValues, APairHeldAsNumbersIsHandedOutAsOneObjectUntilItChanges) {
    struct Case {
        std::uint32_t id;
        std::uint32_t interfaceID;
        const char* firstField;
    };
    const Case kCases[] = {
        {kWzProperty_Location, Point::kInterfaceID, "x"},
        {kWzProperty_Size, Dimension::kInterfaceID, "width"},
        {kWzProperty_PreferredSize, Dimension::kInterfaceID, "width"},
    };
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // Stored as plain numbers: first 7, second 8, generation 3. The third number turns up
        // below as the object id.
        button->setPropertyPair(c.id, {7, 8, 3}, false, nullptr);
        GeometryPair pair;
        ASSERT_TRUE(button->getPropertyPair(c.id, pair));
        EXPECT_EQ(pair, (GeometryPair{7, 8, 3}));
        EXPECT_TRUE(button->isPropertyDefined(c.id));

        QvCore::Variant first, second;
        button->getPropertyValue(c.id, first);
        button->getPropertyValue(c.id, second);
        ASSERT_TRUE(first.isLiveObject());
        EXPECT_EQ(first.getLiveObject(), second.getLiveObject());
        EXPECT_NE(first.getLiveObject()->getAs(c.interfaceID), nullptr);
        EXPECT_EQ(first.getLiveObject()->getObjectID(), 3);
        EXPECT_TRUE(button->holdsValueObject(c.id, first.getLiveObject()));

        // The object handed out is the member's value: a change made to it is read back.
        ASSERT_EQ(first.getLiveObject()->put(QvCore::String(c.firstField), QvCore::Variant(9)), 0);
        ASSERT_TRUE(button->getPropertyPair(c.id, pair));
        EXPECT_EQ(pair.first, 9);

        // A new generation replaces the value, so the element lets go of the old object and the
        // next read makes another, with object id 4.
        button->setPropertyPair(c.id, {7, 8, 4}, false, nullptr);
        QvCore::Variant changed;
        button->getPropertyValue(c.id, changed);
        // `first` still holds the old object, so the new one cannot have taken over its address
        // and the pointers can be compared.
        EXPECT_NE(changed.getLiveObject(), first.getLiveObject());
        EXPECT_EQ(changed.getLiveObject()->getObjectID(), 4);
        EXPECT_FALSE(button->holdsValueObject(c.id, first.getLiveObject()));
    }
    window->release();
}

TEST_F(ElementValues, HiddenAndReadOnlyIdsRefuseScripts) {
    auto* button = new TestElement("Button", "button");
    QvCore::Variant value;
    QvCore::Variant result;
    // A hidden id answers get, put and call alike with kErrNotHandled, as if the element had no
    // such member.
    button->hideProperties({kWzProperty_Text});
    EXPECT_EQ(button->get(kWzProperty_Text, value), QvCore::kErrNotHandled);
    EXPECT_EQ(button->put(kWzProperty_Text, QvCore::Variant("x")), QvCore::kErrNotHandled);
    EXPECT_EQ(button->call(kWzProperty_Text, QvCore::Array(), result), QvCore::kErrNotHandled);
    // Each call replaces the whole list, so an empty one makes the hidden ids available again;
    // setReadOnlyProperties works the same way.
    button->hideProperties({});
    EXPECT_EQ(button->put(kWzProperty_Text, QvCore::Variant("x")), 0);

    button->setReadOnlyProperties({kWzProperty_Text});
    QvCore::Error error;
    EXPECT_EQ(button->put(kWzProperty_Text, QvCore::Variant("y"), &error), QvCore::kErrReadOnly);
    EXPECT_EQ(error.getCode(), QvCore::kErrReadOnly);
    // putProperty passes by the read-only check that put makes, which lets a widget report a new
    // value for a member that scripts cannot set.
    EXPECT_EQ(button->putProperty(kWzProperty_Text, QvCore::Variant("y")), 0) << "the widget may";
    EXPECT_EQ(read(*button, kWzProperty_Text), QvCore::Variant("y"));
    button->setReadOnlyProperties({});
    EXPECT_EQ(button->put(kWzProperty_Text, QvCore::Variant("z")), 0);
    button->release();
}

// Only the outer group's location changes; the inner group and the button keep (1, 1) but are
// pushed again, each exactly once however deep it lies.
TEST_F(ElementValues, MovingAGroupRePushesTheLocationOfEveryDescendant) {
    TestElement* window = newWindow();
    ElementBase* outer = addChild(*window, "group");
    ElementBase* inner = addChild(*outer, "group");
    ElementBase* button = addChild(*inner, "button");
    for (ElementBase* element : {outer, inner, button})
        element->put(kWzProperty_Location, adopt(new Point(1, 1)));
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    // Forgets the pushes made while the tree was created, so the counts below are those of the
    // move alone.
    for (ElementBase* element : {outer, inner, button})
        widgetOf(*element).pushes.clear();
    outer->put(kWzProperty_Location, adopt(new Point(5, 5)));
    EXPECT_EQ(widgetOf(*outer).countPushes(kWzProperty_Location), 1);
    EXPECT_EQ(widgetOf(*inner).countPushes(kWzProperty_Location), 1);
    EXPECT_EQ(widgetOf(*button).countPushes(kWzProperty_Location), 1);
    window->release();
}

// Disabling a group must record which children it disabled itself. Here those are the first and
// third button; the second was disabled before and must stay so when the group is enabled.
TEST_F(ElementValues, EnablingAGroupAgainReenablesOnlyWhatWasEnabled) {
    TestElement* window = newWindow();
    ElementBase* box = addChild(*window, "group");
    ElementBase* buttons[] = {addChild(*box, "button"), addChild(*box, "button"),
                              addChild(*box, "button")};
    for (ElementBase* button : buttons)
        button->put(kWzProperty_Enabled, QvCore::Variant(true));
    buttons[1]->put(kWzProperty_Enabled, QvCore::Variant(false));

    // The group has nothing recorded yet, so enabling it must not touch a child that was disabled
    // on its own account.
    ASSERT_EQ(box->put(kWzProperty_Enabled, QvCore::Variant(true)), 0);
    EXPECT_FALSE(read(*buttons[1], kWzProperty_Enabled).getBoolean())
        << "never disabled: unchanged";
    ASSERT_EQ(box->put(kWzProperty_Enabled, QvCore::Variant(false)), 0);
    for (ElementBase* button : buttons)
        EXPECT_FALSE(read(*button, kWzProperty_Enabled).getBoolean());
    ASSERT_EQ(box->put(kWzProperty_Enabled, QvCore::Variant(true)), 0);
    EXPECT_TRUE(read(*buttons[0], kWzProperty_Enabled).getBoolean());
    EXPECT_FALSE(read(*buttons[1], kWzProperty_Enabled).getBoolean());
    EXPECT_TRUE(read(*buttons[2], kWzProperty_Enabled).getBoolean());
    window->release();
}

TEST_F(ElementValues, ContainerDirectionReachesChildrenWithoutOneOfTheirOwn) {
    TestElement* window = newWindow();
    ElementBase* plain = addChild(*window, "button");
    ElementBase* own = addChild(*window, "button");
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    // Even a direction of 0 counts as one of its own, so this must be set before the window's
    // direction is passed down.
    own->put(ElementBase::kLayoutDirectionID, QvCore::Variant(0));
    ASSERT_EQ(window->put(ElementBase::kLayoutDirectionID, QvCore::Variant(1)), 0);
    EXPECT_FALSE(widgetOf(*plain).getLayoutDirection()) << "right to left, inherited";
    // Neither the button's own put of 0 nor the window's put of 1 reaches this widget as a
    // direction call.
    EXPECT_EQ(widgetOf(*own).layoutDirectionCalls, 0);
    window->release();
}

// The child-name methods of a container, recorded; published names are found under member ids
// of their own, as the container component publishes them.
class NameRecorder : public QvCore::LiveComponent {
public:
    NameRecorder() : mManager(kRows) { setPropertyManager(&mManager); }
    // Takes the manager away while it still exists: the member mManager is destroyed before the
    // base class's destructor runs.
    ~NameRecorder() override { setPropertyManager(nullptr); }
    // Notes each call as a tag and the name, with a blank between calls, and keeps the table in
    // step so that the lookups below find the child. An id other than that of addNamedChild is
    // taken as a removal.
    int call(QvCore::LiveObject&, std::uint32_t id, const QvCore::Array& args, QvCore::Variant&,
             QvCore::Error*) override {
        const bool adding = id == kWzProperty_AddNamedChild;
        calls += (calls.empty() ? "" : " ") + std::string(adding ? "adnm:" : "rmnm:") +
                 args[0].getString().toUTF8();
        if (adding)
            mNamed.set(args[0].getString(), args[1]);
        else
            mNamed.remove(args[0].getString());
        return 0;
    }
    // A published name's id is its position in the table added to kFirstNameID, so the second name
    // gets 0x7f000001. Such an id holds only until the table changes; other names go to the base
    // class.
    int getIDForName(const QvCore::String& name, std::uint32_t& id, std::uint32_t flags) override {
        for (int i = 0; i < mNamed.length(); ++i) {
            if (mNamed.keyAt(i) != name) continue;
            id = kFirstNameID + static_cast<std::uint32_t>(i);
            return 0;
        }
        return QvCore::LiveComponent::getIDForName(name, id, flags);
    }
    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override {
        const int index = static_cast<int>(id - kFirstNameID);
        // The first test is needed because the subtraction is unsigned and wraps for an id below
        // kFirstNameID; the second turns away positions past the last name.
        if (id < kFirstNameID || index >= mNamed.length())
            return QvCore::LiveComponent::get(object, id, value, error);
        value = mNamed.valueAt(index);
        return 0;
    }
    std::string calls;

private:
    static constexpr std::uint32_t kFirstNameID = 0x7f000000;
    static const QvCore::LivePropertyInfo kRows[];
    QvCore::LivePropertyManager mManager;
    // Child names with the child as value; the position in this table is what links getIDForName
    // and get.
    QvCore::THashTable<QvCore::Variant> mNamed;
};

const QvCore::LivePropertyInfo NameRecorder::kRows[] = {
    {"addNamedChild", kWzProperty_AddNamedChild, 0xff0005, nullptr},
    {"removeNamedChild", kWzProperty_RemoveNamedChild, 0xff0005, nullptr},
    {}, // end of table
};

TEST_F(ElementValues, RenamingWithdrawsTheOldNameBeforePublishingTheNewOne) {
    TestElement* window = newWindow();
    auto* names = new NameRecorder();
    // The component comes before the child, or the window would have nowhere to publish "ok" when
    // the child is added.
    window->addComponent(names);
    ElementBase* button = window->addTestChild("Button", kButtonAttributes, "ok");
    struct Case {
        const char* name;
        const char* calls;
    };
    EXPECT_EQ(names->calls, "adnm:ok");
    // The cases build on each other: ok becomes go, go becomes empty, empty becomes cancel. An
    // empty name is never published or withdrawn, so the last two cases give one call each.
    const Case kCases[] = {{"go", "rmnm:ok adnm:go"}, {"", "rmnm:go"}, {"cancel", "adnm:cancel"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.calls);
        names->calls.clear();
        button->put(kWzProperty_Name, QvCore::Variant(c.name));
        EXPECT_EQ(names->calls, c.calls);
    }
    names->calls.clear();
    window->removeChild(button);
    EXPECT_EQ(names->calls, "rmnm:cancel");
    ASSERT_EQ(window->forgotten.size(), 1u) << "the window forgets a removed child";
    EXPECT_EQ(window->forgotten[0], QvCore::String("cancel"));
    // Kept until here because the test reads names->calls after each step.
    names->release();
    window->release();
}

TEST_F(ElementValues, ANamedChildIsAMemberOfChildrenUntilItIsRemoved) {
    TestElement* window = newWindow();
    auto* names = new NameRecorder();
    window->addComponent(names);
    names->release(); // the window holds it
    ElementBase* ok = window->addTestChild("Button", kButtonAttributes, "ok");
    QvCore::Variant children;
    ASSERT_EQ(window->get("children", children), 0);
    // The reference stays valid as long as `children` holds the collection, so the same collection
    // is asked before and after the removal.
    QvCore::LiveObject& collection = *children.getLiveObject();
    QvCore::Variant found;
    ASSERT_EQ(collection.get("ok", found), 0);
    EXPECT_EQ(found.getLiveObject(), ok);
    window->removeChild(ok);
    // Both ways into the collection must forget the child: the lookup by name fails here, and the
    // length below falls to 0.
    EXPECT_NE(collection.get("ok", found), 0) << "the removed child left under its name too";
    QvCore::Variant length;
    ASSERT_EQ(collection.get("length", length), 0);
    EXPECT_EQ(length, QvCore::Variant(0));
    window->release();
}

TEST_F(ElementValues, CreationArgumentsAndProperties) {
    auto* element = new TestElement("Button", "button");
    const QvCore::Array args{QvCore::Variant("OK"), QvCore::Variant()};
    struct Case {
        int index;
        bool put;
    };
    // Only index 0 names a usable argument: 1 is undefined, 2 is past the end and -1 is no
    // position. In those three cases putArgument returns false and leaves the code at -1.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.index);
        int code = -1;
        EXPECT_EQ(element->putArgument(kWzProperty_Text, c.index, args, &code), c.put);
        EXPECT_EQ(code, c.put ? 0 : -1);
    }
    EXPECT_EQ(read(*element, kWzProperty_Text), QvCore::Variant("OK"));

    element->put(kWzProperty_Name, QvCore::Variant("mine"));
    auto* properties = new QvCore::LiveObject("Object");
    properties->put("name", QvCore::Variant("theirs"));
    properties->put("theme", QvCore::Variant("dark"));
    EXPECT_TRUE(element->putCreationPropertiesArgument(
        0, QvCore::Array{QvCore::Variant(static_cast<QvCore::LiveObject*>(properties))}));
    properties->release();
    // Takes effect only now, after the element was named "mine". The properties object was
    // released above, so the element must hold what it needs from it.
    element->applyCreationProperties();
    EXPECT_EQ(element->getName(), QvCore::String("mine")) << "a name it has is kept";
    EXPECT_EQ(element->getCreationFlags(), ElementBase::kCreatedWithTheme);
    QvCore::Variant theme;
    element->getCreationProperty(theme, "theme", ElementBase::kCreatedWithTheme);
    EXPECT_EQ(theme, QvCore::Variant("dark"));
    // The output still holds "dark" from the call before, so this also shows that a failed lookup
    // resets it to undefined.
    element->getCreationProperty(theme, "theme", ElementBase::kCreatedWithStyle);
    EXPECT_TRUE(theme.isUndefined()) << "the mask asks for a flag that is not set";
    element->release();
}

} // namespace
} // namespace Trelis

namespace Trelis {
namespace {

TEST_F(ElementValues, ResourceSpecificationsFillTheElementOrNameWhereTheyFailed) {
    struct Case {
        const char* specification;
        const char* message; // empty: success
    };
    // clang-format off
    const Case kCases[] = {
        {"{ text: 'OK', name: 'ok' }", ""},
        {"text: 'OK'", ": Invalid resource format. Error: Bad argument %1 in 'text: 'OK''"},
        {"{ text: }", ": Invalid resource format. Error in line 1, at character offset 8, in '{ text: }'"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.specification);
        auto* element = new TestElement("Button", "button");
        std::string message;
        try {
            // Throws on a bad specification; the text to compare is the first argument of the
            // error. If nothing is thrown, the message stays empty, which is what a successful
            // case expects.
            element->parseResource(c.specification, nullptr);
        } catch (const RuntimeError& failure) {
            EXPECT_EQ(failure.getError(), QvCore::kErrBadArgument);
            message = failure[0].value.toUTF8();
        }
        EXPECT_EQ(message, c.message);
        if (!*c.message) {
            EXPECT_EQ(read(*element, kWzProperty_Text), QvCore::Variant("OK"));
            EXPECT_EQ(element->getName(), QvCore::String("ok"));
        }
        element->release();
    }
}

} // namespace
} // namespace Trelis

namespace Trelis {
namespace {

TEST_F(ElementValues, ClassBlocksOfASpecificationBecomeChildren) {
    TestElement* window = newWindow();
    // A block with a class name in front becomes a child if that class is registered, at any
    // depth: the fixture registers Group and Button, but not Slider.
    window->parseResource("{ text: 'Title', box: Group { b: Button { text: 'go' } }, "
                          "plain: Slider { x: 1 } }",
                          nullptr);
    ASSERT_EQ(window->getChildren().length(), 1) << "the Slider block is a plain object";
    ElementBase* box = window->getChildren()[0];
    EXPECT_EQ(box->getClassName(), QvCore::String("Group"));
    ASSERT_EQ(box->getChildren().length(), 1);
    EXPECT_EQ(read(*box->getChildren()[0], kWzProperty_Text), QvCore::Variant("go"));

    // A class whose prototype answers no type cannot be made from a specification.
    auto* untyped = new BareElement("Untyped");
    ElementBase::registerClass("Untyped", untyped);
    untyped->release();
    QvCore::LiveObject* made = nullptr;
    // The class is registered, yet creation fails because the new element would have no type; the
    // output pointer must stay null, so there is nothing to release.
    EXPECT_EQ(window->createLocal(made, "Untyped", 0x10000), -33);
    EXPECT_EQ(made, nullptr);
    window->release();
}

TEST_F(ElementValues, HidingAGroupAndShowingItAgainReshowsOnlyWhatWasVisible) {
    TestElement* window = newWindow();
    ElementBase* box = addChild(*window, "group");
    ElementBase* buttons[] = {addChild(*box, "button"), addChild(*box, "button"),
                              addChild(*box, "button")};
    for (ElementBase* button : buttons)
        button->put(kWzProperty_Visible, QvCore::Variant(true));
    buttons[1]->put(kWzProperty_Visible, QvCore::Variant(false));
    QvCore::Variant result;
    // Hiding goes down to the children and records those that were visible, here the first and
    // third; show brings back just these.
    ASSERT_EQ(box->call(kWzProperty_Hide, QvCore::Array(), result), 0);
    for (ElementBase* button : buttons)
        EXPECT_FALSE(read(*button, kWzProperty_Visible).getBoolean());
    ASSERT_EQ(box->call(kWzProperty_Show, QvCore::Array(), result), 0);
    EXPECT_TRUE(read(*buttons[0], kWzProperty_Visible).getBoolean());
    EXPECT_FALSE(read(*buttons[1], kWzProperty_Visible).getBoolean()) << "hidden before";
    EXPECT_TRUE(read(*buttons[2], kWzProperty_Visible).getBoolean());
    window->release();
}

TEST_F(ElementValues, AChildWhoseShowFailsStaysRecordedForTheGroupsNextShow) {
    TestElement* window = newWindow();
    ElementBase* box = addChild(*window, "group");
    ElementBase* buttons[] = {addChild(*box, "button"), addChild(*box, "button"),
                              addChild(*box, "button")};
    for (ElementBase* button : buttons)
        button->put(kWzProperty_Visible, QvCore::Variant(true));
    QvCore::Variant result;
    ASSERT_EQ(box->call(kWzProperty_Hide, QvCore::Array(), result), 0);
    buttons[1]->hideProperties({kWzProperty_Show}); // its show now fails
    // Showing stops at the first child that fails and hands on its code: the first button is
    // shown, the second fails and the third is not reached.
    EXPECT_EQ(box->call(kWzProperty_Show, QvCore::Array(), result), QvCore::kErrNotHandled);
    const bool afterFailure[] = {true, false, false};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read(*buttons[i], kWzProperty_Visible).getBoolean(), afterFailure[i]) << i;

    buttons[1]->hideProperties({});
    // The group dropped its record of this button when it showed it, so hiding it now is the
    // button's own doing and the retry leaves it hidden.
    buttons[0]->call(kWzProperty_Hide, QvCore::Array(), result); // shown already: not the group's
    ASSERT_EQ(box->call(kWzProperty_Show, QvCore::Array(), result), 0);
    // The second and third button were still recorded after the failure, so the retry shows both.
    const bool afterRetry[] = {false, true, true};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read(*buttons[i], kWzProperty_Visible).getBoolean(), afterRetry[i]) << i;
    window->release();
}

} // namespace
} // namespace Trelis
