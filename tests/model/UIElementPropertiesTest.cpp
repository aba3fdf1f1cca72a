// UIElementPropertiesTest.cpp: defaults, stored values, pushes to the view and shared managers.
#include "model/UIElementProperties.h"
#include "model/ElementBase.h"
#include "model/SharedPropertyManager.h"
#include "support/TestElements.h"

#include "qvcore/Error.h"
#include "qvcore/FourCC.h"
#include "qvcore/LivePropertyManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Trelis {
namespace {

// A component over a small table; it records what it pushes and can refuse pushes.
class RecordingProperties : public SharedManagerUser<UIElementProperties> {
public:
    RecordingProperties() : SharedManagerUser(sManager) {}

    void initialize(ElementBase&) override {
        setDefaultValue(QvCore::fourCC("text"), QvCore::Variant("default"));
    }
    bool setViewProperty(ElementBase&, std::uint32_t id, const QvCore::Variant& value) override {
        pushes.push_back({id, value});
        return acceptPushes;
    }

    struct Push {
        std::uint32_t id;
        QvCore::Variant value;
    };
    std::vector<Push> pushes;
    bool acceptPushes = true;

    static SharedPropertyManager sManager;

private:
    static const QvCore::LivePropertyInfo kRows[];
};

const QvCore::LivePropertyInfo RecordingProperties::kRows[] = {
    {"text", QvCore::fourCC("text"), 0xff0042, "string"},
    {"bounds", QvCore::fourCC("bnds"), 0xff0042, "Bounds"},
    {"placement", QvCore::fourCC("bnds"), 0xff00c2, nullptr},
    {}, // end of table
};
SharedPropertyManager RecordingProperties::sManager(RecordingProperties::kRows);

// An element carrying one recording component, for the test's scope.
struct ElementWithComponent {
    ToolkitModulesListed modules;
    // Bounds kept as one value, as the element kinds with a 'bnds' row of their own do.
    ElementBase* element = new BareElement("Button", "", "", ElementBase::kAttrBoundsObject);
    RecordingProperties* component = new RecordingProperties();

    ElementWithComponent() {
        component->initialize(*element);
        element->addComponent(component);
    }
    ~ElementWithComponent() {
        element->release();
        component->release();
    }
    ElementWithComponent(const ElementWithComponent&) = delete;
    ElementWithComponent& operator=(const ElementWithComponent&) = delete;
};

QvCore::Variant read(QvCore::LiveObject& object, const char* name) {
    QvCore::Variant value;
    EXPECT_EQ(object.get(name, value), 0) << name;
    return value;
}

TEST(UIElementProperties, DefaultReadsUntilAValueIsStoredAndOnlyChangesArePushed) {
    ElementWithComponent fixture;
    ElementBase& element = *fixture.element;
    EXPECT_EQ(read(element, "text"), QvCore::Variant("default"));
    EXPECT_FALSE(element.isPropertyDefined(QvCore::fourCC("text")));

    ASSERT_EQ(element.put("text", QvCore::Variant("OK")), 0);
    EXPECT_EQ(read(element, "text"), QvCore::Variant("OK"));
    ASSERT_EQ(fixture.component->pushes.size(), 1u);
    EXPECT_EQ(fixture.component->pushes[0].value, QvCore::Variant("OK"));

    ASSERT_EQ(element.put("text", QvCore::Variant("OK")), 0);
    EXPECT_EQ(fixture.component->pushes.size(), 1u) << "an unchanged value is not pushed";
    EXPECT_TRUE(element.isViewUpToDate(QvCore::fourCC("text")));
}

TEST(UIElementProperties, RefusedPushLeavesTheMemberStale) {
    ElementWithComponent fixture;
    fixture.component->acceptPushes = false;
    ASSERT_EQ(fixture.element->put("text", QvCore::Variant("A")), 0);
    EXPECT_EQ(read(*fixture.element, "text"), QvCore::Variant("A")) << "the value is stored";
    EXPECT_FALSE(fixture.element->isViewUpToDate(QvCore::fourCC("text")));

    fixture.component->acceptPushes = true;
    ASSERT_EQ(fixture.element->put("text", QvCore::Variant("B")), 0);
    EXPECT_TRUE(fixture.element->isViewUpToDate(QvCore::fourCC("text")));
}

TEST(UIElementProperties, SecondNameReachesTheSameMember) {
    ElementWithComponent fixture;
    ASSERT_EQ(fixture.element->put("placement", QvCore::Variant(QvCore::Rect{1, 2, 3, 4})), 0);
    EXPECT_EQ(read(*fixture.element, "bounds"), QvCore::Variant(QvCore::Rect{1, 2, 3, 4}));
    ASSERT_EQ(fixture.element->put("bounds", QvCore::Variant(5)), 0);
    EXPECT_EQ(read(*fixture.element, "placement"), QvCore::Variant(5));
}

TEST(UIElementProperties, NonElementGetsMinus33WithTheId) {
    auto* component = new RecordingProperties();
    auto* plain = new QvCore::LiveObject("Object");
    QvCore::Variant value("untouched");
    QvCore::Error error;
    EXPECT_EQ(component->get(*plain, QvCore::fourCC("text"), value, &error), -33);
    EXPECT_TRUE(value.isUndefined());
    EXPECT_EQ(component->put(*plain, QvCore::fourCC("text"), QvCore::Variant("x"), &error), -33);
    ASSERT_EQ(error.size(), 2u);
    EXPECT_EQ(error[0].memberID, std::uint32_t(QvCore::fourCC("text")));
    EXPECT_TRUE(component->pushes.empty());
    plain->release();
    component->release();
}

TEST(UIElementProperties, SharedManagerIsBuiltOnceAndRebuiltAfterTheLastInstance) {
    EXPECT_EQ(RecordingProperties::sManager.getInstanceCount(), 0);
    EXPECT_EQ(RecordingProperties::sManager.getManager(), nullptr);
    auto* first = new RecordingProperties();
    auto* second = new RecordingProperties();
    EXPECT_EQ(RecordingProperties::sManager.getInstanceCount(), 2);
    EXPECT_EQ(first->getPropertyManager(), second->getPropertyManager());
    EXPECT_EQ(first->getPropertyManager()->getRowCount(), 3);
    first->release();
    EXPECT_EQ(second->getPropertyManager(), RecordingProperties::sManager.getManager());
    second->release();
    EXPECT_EQ(RecordingProperties::sManager.getManager(), nullptr);

    ElementWithComponent again;
    EXPECT_NE(RecordingProperties::sManager.getManager(), nullptr);
    EXPECT_EQ(read(*again.element, "text"), QvCore::Variant("default"));
}

TEST(UIElementProperties, AnUnusedManagerServesTheNextInstanceAndOnlyUnusedOnesAreDeleted) {
    QvCore::LivePropertyManager* kept = nullptr;
    {
        ElementWithComponent first;
        kept = first.component->getPropertyManager();
    }
    ElementWithComponent again;
    EXPECT_EQ(again.component->getPropertyManager(), kept);
    // The manager in use stays: the element still reads its rows through it.
    SharedPropertyManager::deleteSpares();
    EXPECT_EQ(RecordingProperties::sManager.getManager(), kept);
    EXPECT_EQ(read(*again.element, "text"), QvCore::Variant("default"));
}

} // namespace
} // namespace Trelis
