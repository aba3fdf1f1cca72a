// ElementBaseLifecycleTest.cpp: registries and type keys, creation and destruction messages,
// children, identity answers and widget attachment.
#include "ElementFixture.h"

#include "model/ChildrenArray.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace Trelis {
namespace {

using ElementRegistry = ElementFixture;
using ElementLifecycle = ElementFixture;

// Works only for a registered class: `getFactory` returns null for others, and the result is used
// unchecked. The cast from `void*` is valid because the answer to `kInterfaceID` is the
// `ElementBase` pointer itself.
ElementBase* prototypeOf(const char* className) {
    return static_cast<ElementBase*>(
        QvCore::LiveObject::getFactory(className)->getAs(ElementBase::kInterfaceID));
}

// The cases run in table order and build on each other: the first adds the key of parent Group and
// type button, which the second then finds taken (516). The third collides with the any-parent key
// that exists from the start, and code 2 reports a class or key that is not registered.
TEST_F(ElementRegistry, TypeKeysAreParentAndTypeOrAnyParent) {
    const QvCore::String group = "Group";
    struct Case {
        const char* what;
        std::function<void()> registration;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"button under Group", [&] { ElementBase::registerType("button", "Button", nullptr, &group); }, 0},
        {"button under Group again", [&] { ElementBase::registerType("button", "Button", nullptr, &group); }, 516},
        {"button under any parent again", [] { ElementBase::registerType("button", "Button", nullptr, nullptr); }, 516},
        {"unknown class", [] { ElementBase::registerType("slider", "Slider", nullptr, nullptr); }, 2},
        {"unregister unknown key", [] { ElementBase::unregisterType("slider", nullptr); }, 2},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // `codeOf` turns the outcome of the call into a number, with 0 for a registration that
        // raised no error.
        EXPECT_EQ(codeOf(c.registration), c.code);
    }
    TestElement* window = newWindow();
    EXPECT_TRUE(window->isTypeRegistered("Group", "button"));
    // The asterisk stands for any parent. Both keys exist side by side for the same type.
    EXPECT_TRUE(window->isTypeRegistered("*", "button"));
    EXPECT_TRUE(window->canAddChildType("group"));
    EXPECT_FALSE(window->canAddChildType("slider"));
    // A key is either parent and type joined by a colon or a class name. Both lead to the same
    // prototype here, because both registrations name the class Button.
    EXPECT_EQ(window->findPrototype("Group:button"), prototypeOf("Button"));
    EXPECT_EQ(window->findPrototype("Button"), prototypeOf("Button"));
    EXPECT_EQ(window->findPrototype("button"), nullptr) << "a type word is not a class key";
    // Passing the parent selects which key is removed, so only the one under Group is addressed.
    EXPECT_EQ(codeOf([&] { ElementBase::unregisterType("button", &group); }), 0);
    EXPECT_FALSE(window->isTypeRegistered("Group", "button"));
    window->release();
}

TEST_F(ElementRegistry, ChildPrototypeUnderTheParentClassComesFirst) {
    const QvCore::String group = "Group";
    // A second prototype of the button type, registered only under groups.
    auto* special = new TestElement("SpecialButton", "button", kButtonAttributes);
    ElementBase::registerClass("SpecialButton", special);
    // The registry holds its own reference to the prototype, so the test gives up the one from
    // `new` and can still look the class up afterwards.
    special->release();
    ElementBase::registerType("button", "SpecialButton", nullptr, &group);

    TestElement* window = newWindow();
    TestElement* box = addChild(*window, "group");
    // The box is a Group, so the specific key wins over the any-parent one. The window has no key
    // of its own for buttons and falls back to the general prototype.
    EXPECT_EQ(box->findChildPrototype("button"), prototypeOf("SpecialButton"));
    EXPECT_EQ(window->findChildPrototype("button"), prototypeOf("Button"));
    EXPECT_EQ(window->findChildPrototype("slider"), nullptr);
    // For an unknown type the lookup merely returns null, while creating a child raises error 502.
    EXPECT_EQ(codeOf([&] { window->createChild("slider", QvCore::Array()); }), 502);
    // Creation follows the same lookup: the child asked for as "button" takes its class name from
    // the special prototype.
    EXPECT_EQ(addChild(*box, "button")->getClassName(), QvCore::String("SpecialButton"));
    window->release();
}

// Counts the creation and destruction messages of elements of one type.
class TypeListener : public QvCore::Listener {
public:
    // The message's data is cast to an element without a check, so this listener may be given only
    // to type registrations, whose messages carry the element concerned.
    bool notify(QvCore::DataMessage& message) override {
        auto* element = static_cast<ElementBase*>(message.getData());
        if (message.getID() == static_cast<std::uint32_t>(ElementBase::kWzMsgCreateElement))
            ++created;
        if (message.getID() == static_cast<std::uint32_t>(ElementBase::kWzMsgDestroyElement)) {
            ++destroyed;
            // Must be read during the message, because the element may be gone as soon as the
            // notification returns.
            validAtDestroy = element->isValid();
        }
        return true;
    }
    int created = 0;
    int destroyed = 0;
    // Starts as true so that a destruction message that does not arrive also fails the check for
    // false.
    bool validAtDestroy = true;
};

// Each path ends the child differently, yet one message of each sort is expected. The third path
// is the likeliest to announce twice, as the child is invalidated first and then removed.
TEST_F(ElementRegistry, TypeListenerHearsCreateAndDestroyOnceWhicheverPathEndsTheChild) {
    const QvCore::String window = "Window";
    struct Case {
        const char* path;
        std::function<void(TestElement& parent, ElementBase& child)> end;
    };
    // clang-format off
    const Case kCases[] = {
        {"removed by its parent", [](TestElement& parent, ElementBase& child) { parent.removeChild(&child); }},
        {"released with its parent", [](TestElement& parent, ElementBase&) { parent.invalidate(); }},
        {"invalidated, then removed", [](TestElement& parent, ElementBase& child) {child.invalidate(); parent.removeChild(&child); }},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        TypeListener listener;
        // Registered under Window, so this key is preferred to the any-parent one, which has no
        // listener.
        ElementBase::registerType("button", "Button", &listener, &window);
        TestElement* parent = newWindow();
        ElementBase* child = addChild(*parent, "button");
        EXPECT_EQ(listener.created, 1);
        c.end(*parent, *child);
        // Comes before the count is checked, so a second announcement made while the parent goes
        // away would be caught.
        parent->release();
        EXPECT_EQ(listener.destroyed, 1);
        EXPECT_FALSE(listener.validAtDestroy) << "'WzDE' comes after the invalidation";
        // Needed before the loop turns: the listener is a local that is about to end, and
        // registering the same key again would fail with 516.
        ElementBase::unregisterType("button", &window);
    }
    // An element that was never announced is announced when its last reference goes.
    TypeListener listener;
    // The existing any-parent key has to go first, since a taken key cannot be registered again
    // with another listener.
    ElementBase::unregisterType("button", nullptr);
    ElementBase::registerType("button", "Button", &listener, nullptr);
    // Built directly instead of through `createChild`, so no creation message is sent. Without a
    // parent it can be matched only by the any-parent key.
    auto* loose = new TestElement("Button", "button");
    loose->release();
    EXPECT_EQ(listener.created, 0);
    EXPECT_EQ(listener.destroyed, 1);
    ElementBase::unregisterType("button", nullptr);
    // Puts back the registration without a listener, because the local listener ends with this
    // test.
    ElementBase::registerType("button", "Button", nullptr, nullptr);
}

TEST_F(ElementRegistry, ExitEmptiesTheRegistriesAndWithdrawsTheClasses) {
    EXPECT_NE(QvCore::LiveObject::getFactory("Button"), nullptr);
    global().stop();
    EXPECT_EQ(QvCore::LiveObject::getFactory("Button"), nullptr);
    EXPECT_EQ(QvCore::LiveObject::getFactory("Group"), nullptr);
    // Zero means that the prototypes were released along with the registries; they are the two
    // instances that other tests still count after their window is gone.
    EXPECT_EQ(TestElement::getInstanceCount(), 0);
    ASSERT_EQ(global().start(), 0); // TearDown stops it again
}

// ---- Lifecycle ----

TEST_F(ElementLifecycle, CreationAndDestructionAreTracedInTheLifecycleCategory) {
    // From here on the lines of this category are collected in `entries`.
    captureLog(ElementBase::kLogLifecycle);
    auto* element = new TestElement("Button", "button");
    element->release();
    ASSERT_EQ(entries.size(), 2u);
    // The leading number counts the entries, so it is 1 here and 2 for the destruction. Time and
    // address vary from run to run and are matched only by their form.
    const std::regex created(R"(1\[0\]: \d+\.\d{6} \[Button:[0-9A-F]+\] Created\n)");
    const std::regex destroyed(R"(2\[0\]: \d+\.\d{6} \[Button:[0-9A-F]+\] Destroyed\n)");
    EXPECT_TRUE(std::regex_match(entries[0], created)) << entries[0];
    EXPECT_TRUE(std::regex_match(entries[1], destroyed)) << entries[1];
    // Replaces the enabled categories instead of adding one: lifecycle tracing is off afterwards,
    // so the next element leaves the count at 2.
    global().enableLogging(ElementBase::kLogWarning);
    auto* untraced = new TestElement("Button", "button");
    untraced->release();
    EXPECT_EQ(entries.size(), 2u) << "a disabled category formats nothing";
}

// Records the order in which elements are invalidated.
class InvalidationOrder : public QvCore::Listener {
public:
    // The name is read while the invalidation is being announced, so an element must still be able
    // to give its name at that point. The sender is cast in two steps, down to `LiveObject` and
    // then to the element.
    bool notify(QvCore::DataMessage& message) override {
        if (message.getID() == QvCore::LiveObject::kMsgInvalidated)
            order +=
                static_cast<ElementBase*>(static_cast<QvCore::LiveObject*>(message.getSender()))
                    ->getName()
                    .toUTF8();
        return false;
    }
    std::string order;
};

TEST_F(ElementLifecycle, DestroyingAParentInvalidatesAndReleasesItsChildrenLastToFirst) {
    TestElement* window = newWindow();
    // Declared outside the loop so that it still listens when the window is released.
    InvalidationOrder order;
    for (const char* name : {"a", "b", "c"})
        order.listenTo(*window->addTestChild("Button", kButtonAttributes, name));
    EXPECT_EQ(TestElement::getInstanceCount(), 4 + 2)
        << "three children, the window, two prototypes";
    // This is the window's last reference. Its children a, b and c are invalidated from the end,
    // which gives "cba", and only the two prototypes remain.
    window->release();
    EXPECT_EQ(order.order, "cba");
    EXPECT_EQ(TestElement::getInstanceCount(), 2);
}

TEST_F(ElementLifecycle, AddChildAtAnIndexOutsideTheChildrenAppends) {
    struct Case {
        int index;
        const char* order;
    };
    // With a and b in place, index 1 puts x between them and index 2 equals the length, which is
    // already an append. Too large an index (5) and a negative one (-1) are accepted and append as
    // well.
    const Case kCases[] = {{0, "xab"}, {1, "axb"}, {2, "abx"}, {5, "abx"}, {-1, "abx"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        TestElement* window = newWindow();
        window->addTestChild("Button", 0, "a");
        window->addTestChild("Button", 0, "b");
        // Passing the window to the constructor does not insert the element; `addChild` does that
        // and decides the position.
        window->addChild(new TestElement("Button", "button", 0, window, "x"), c.index);
        std::string order;
        for (ElementBase* child : window->getChildren())
            order += child->getName().toUTF8();
        EXPECT_EQ(order, c.order);
        window->release();
    }
}

TEST_F(ElementLifecycle, WidgetIsOnlyInvalidatedWhileTheElementIsHeldAndDeletedAtTheEnd) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    // One widget for the window and one for the button.
    EXPECT_EQ(RecordingWidget::getInstanceCount(), 2);
    EXPECT_TRUE(button->hasWidget());
    // Without this extra reference the removal below would end the button, and the following
    // checks would read a destroyed object.
    button->addRef(); // a script still holds the button
    window->removeChild(button);
    EXPECT_FALSE(button->isValid());
    EXPECT_FALSE(button->hasWidget());
    // The element stops handing out its widget once invalid, although the count below shows that
    // the widget object still exists.
    EXPECT_EQ(button->getWidget(), nullptr);
    EXPECT_EQ(RecordingWidget::getInstanceCount(), 2) << "kept, invalid, while referenced";
    // The last reference goes, and the button's widget goes with it: the count falls from 2 to 1,
    // the window's own.
    button->release();
    EXPECT_EQ(RecordingWidget::getInstanceCount(), 1);
    window->release();
    EXPECT_EQ(RecordingWidget::getInstanceCount(), 0);
}

TEST_F(ElementLifecycle, InvalidateReachesOnlyStoredElementsItContains) {
    TestElement* first = newWindow();
    TestElement* second = newWindow();
    ElementBase* foreign = addChild(*first, "button");
    ElementBase* own = addChild(*second, "button");
    second->setPropertyValue(kWzProperty_DefaultElement, QvCore::Variant(own), false, nullptr);
    // The second window now refers to a button that belongs to the first. Such a stored reference
    // must not make it responsible for that button's end.
    second->setPropertyValue(kWzProperty_CancelElement, QvCore::Variant(foreign), false, nullptr);
    // Only the second window is invalidated. Following the stored value without testing
    // containment would take the foreign button along.
    second->invalidate();
    EXPECT_TRUE(foreign->isValid()) << "another window's button stays";
    EXPECT_TRUE(first->isValid());
    second->release();
    first->release();
}

TEST_F(ElementLifecycle, ChildrenCollectionIsANewSnapshotThatDropsRemovedChildren) {
    TestElement* window = newWindow();
    ElementBase* a = window->addTestChild("Button", 0, "a");
    window->addTestChild("Button", 0, "b");
    QvCore::Variant first, second;
    ASSERT_EQ(window->get("children", first), 0);
    ASSERT_EQ(window->get("children", second), 0);
    EXPECT_NE(first.getLiveObject(), second.getLiveObject()) << "a new collection each read";
    // A borrowed pointer: the variant `first` keeps the collection alive, which is why it can
    // still be asked after the window has been released.
    auto* collection = static_cast<ChildrenArray*>(first.getLiveObject());
    ASSERT_EQ(collection->getLength(), 2u);
    QvCore::Variant item;
    collection->getByIndex(0, item, nullptr);
    EXPECT_EQ(item.getLiveObject(), a);
    // The collection was taken earlier but follows removals, so its length drops from 2 to 1
    // without a new read of the property.
    window->removeChild(a);
    EXPECT_EQ(collection->getLength(), 1u) << "the removed child left the collection";
    window->release();
    EXPECT_EQ(collection->getLength(), 0u) << "emptied when its owner went";
    EXPECT_FALSE(collection->isValid());
}

// ---- Identity ----

TEST_F(ElementLifecycle, GetAsAnswersTheElementItsInterfaceWidgetAndControl) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    ElementBase* box = addChild(*window, "group");
    EXPECT_EQ(button->getAs(ElementBase::kWidgetID), nullptr) << "no widget yet";
    EXPECT_EQ(button->getAs(ElementBase::kHostControlID), nullptr);
    // Has to come before the table, whose rows take the widget and its control as expected values
    // when they are initialised.
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    struct Case {
        ElementBase* element;
        std::uint32_t id;
        const void* expected;
    };
    // Answers are compared as raw addresses. The interface row therefore casts explicitly, because
    // converting to a base class may shift the pointer. The button is no container and answers
    // null, while the group answers itself.
    const Case kCases[] = {
        {button, ElementBase::kInterfaceID, button},
        {button, ElementBase::kElementInterfaceID, static_cast<UIElementInterface*>(button)},
        {button, ElementBase::kContainerID, nullptr},
        {box, ElementBase::kContainerID, box},
        {button, ElementBase::kWidgetID, button->getWidget()},
        {button, ElementBase::kHostControlID, &widgetOf(*button).control},
        {button, fourCC("xxxx"), nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.element->getAs(c.id), c.expected);
        // The const overload must give the same answers as the other one.
        EXPECT_EQ(static_cast<const ElementBase*>(c.element)->getAs(c.id), c.expected);
    }
    EXPECT_EQ(&static_cast<UIElementInterface*>(button)->getElement(), button);
    QvCore::LiveObject* copy = nullptr;
    // Elements refuse to be copied and report it by a return code.
    EXPECT_EQ(button->clone(copy), QvCore::kErrCannotCopy);
    window->release();
}

} // namespace
} // namespace Trelis

namespace Trelis {
namespace {

using ElementWidgets = ElementFixture;

TEST_F(ElementWidgets, TheWindowsThemeChoosesTheCreatorOfEveryDescendant) {
    // Set on the class prototype and not on an element, so it applies to the buttons created in
    // the loop below.
    prototypeOf("Button")->setWidgetCreator("dark", RecordingWidget::newThemedWidget);
    struct Case {
        const char* what;
        const char* theme; // null: no creation property
        bool themed;
    };
    const Case kCases[] = {
        {"a theme with a creator", "dark", true},
        {"a theme without creator", "light", false},
        {"no theme", nullptr, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TestElement* window = newWindow();
        if (c.theme) {
            auto* properties = new QvCore::LiveObject("Object");
            properties->put("theme", QvCore::Variant(c.theme));
            // Hands over the theme as creation argument 0. It takes effect only through
            // `applyCreationProperties`, which has to run before the widgets are created.
            window->putCreationPropertiesArgument(
                0, QvCore::Array{QvCore::Variant(static_cast<QvCore::LiveObject*>(properties))});
            // The arguments hold their own reference by now, so the one from `new` is given up
            // before they are applied.
            properties->release();
            window->applyCreationProperties();
        }
        ElementBase* box = addChild(*window, "group");
        // The button is two levels below the window, so the theme must be found through the group
        // in between.
        ElementBase* button = addChild(*box, "button");
        ASSERT_EQ(window->createWidgetTree(nullptr), 0);
        // With "dark" the creator registered above makes the widget. For "light" or no theme the
        // ordinary creator is used, so an unknown theme is no error.
        EXPECT_EQ(widgetOf(*button).themed, c.themed);
        EXPECT_FALSE(widgetOf(*box).themed) << "groups have no creator for the theme";
        window->release();
    }
    // Passing null removes the themed creator, and the answer proves which one had been in place.
    EXPECT_EQ(prototypeOf("Button")->setWidgetCreator("dark", nullptr),
              &RecordingWidget::newThemedWidget)
        << "setWidgetCreator answers the creator it replaces";
}

TEST_F(ElementWidgets, AClassWithoutCreatorFailsTheWidgetTreeWithMinus33) {
    TestElement* window = newWindow();
    window->addTestChild("Slider"); // no class, no creator
    QvCore::Error error;
    // The failing element is the child, but its code comes back from the window's call and is
    // stored in the error object too.
    EXPECT_EQ(window->createWidgetTree(&error), -33);
    EXPECT_EQ(error.getCode(), -33);
    window->release();
}

TEST_F(ElementWidgets, GeometryWithAndWithoutWidget) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    unsigned width = 0, height = 0;
    // Without a widget the size comes from the framework's defaults for this element, which the
    // test asks for separately instead of assuming numbers.
    button->getPreferredSize(width, height);
    int defaultWidth = 0, defaultHeight = 0;
    frameworkInfo().getDefaultSize(*button, defaultWidth, defaultHeight);
    EXPECT_EQ(width, static_cast<unsigned>(defaultWidth)) << "the platform's default size";
    EXPECT_EQ(height, static_cast<unsigned>(defaultHeight));
    // Filled with non-zero values to show that the call overwrites the rectangle with an empty one
    // when there is no widget, and does not leave it untouched.
    QvCore::Rect rect{1, 2, 3, 4};
    button->getWidgetBounds(rect);
    EXPECT_EQ(rect, QvCore::Rect());
    QvCore::Variant frame;
    // Unlike the size queries, reading this property without a widget fails with a code.
    EXPECT_EQ(button->get(kWzProperty_WindowBounds, frame), -36) << "no widget to ask";
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    // The same call now gets its answer from the widget, 80 by 20, and no longer from the
    // defaults.
    button->getPreferredSize(width, height);
    EXPECT_EQ(width, 80u);
    EXPECT_EQ(height, 20u);
    widgetOf(*button).bounds = {5, 6, 7, 8};
    button->getWidgetFrameBounds(rect);
    EXPECT_EQ(rect, (QvCore::Rect{5, 6, 7, 8}));
    // The test widget adds no frame, so the given 10 by 20 comes back unchanged.
    button->getFrameSize(10, 20, width, height);
    EXPECT_EQ(width, 10u);
    EXPECT_EQ(height, 20u);
    window->release();
}

TEST_F(ElementWidgets, UndefinedMembersAreMarkedStaleSoTheWidgetAnswers) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    button->put(kWzProperty_Text, QvCore::Variant("set"));
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    // Changes only the widget's side, so the element cannot know of the 9 until it asks the
    // widget.
    widgetOf(*button).viewValues.set(kWzProperty_Value, QvCore::Variant(9));
    // Text was written by the test and stays valid. Value has no stored content, so it is marked
    // stale, and the next read fetches 9 from the widget.
    button->markUndefinedPropertiesStale();
    EXPECT_TRUE(button->isStoredValueValid(kWzProperty_Text));
    EXPECT_FALSE(button->isStoredValueValid(kWzProperty_Value));
    QvCore::Variant value;
    ASSERT_EQ(button->get(kWzProperty_Value, value), 0);
    EXPECT_EQ(value, QvCore::Variant(9));
    // The window is marked too, since marking the button concerned only the button's own members.
    window->markUndefinedPropertiesStale();
    EXPECT_FALSE(window->isStoredValueValid(kWzProperty_FrameSize)) << "a window's frame size";
    window->release();
}

} // namespace
} // namespace Trelis
