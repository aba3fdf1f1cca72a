// ScriptTestSupport.cpp: the TestItem class and its component.
#include "ScriptTestSupport.h"

#include "qvcore/LivePropertyManager.h"

namespace QvScriptTest {

namespace {

// Ties the names scripts use to the ids that ItemComponent switches on. The order of the rows
// matters: the for-in and Object.keys tests expect the names in this order.
const QvCore::LivePropertyInfo kItemRows[] = {
    {"value", kItemValue, 0x10002, nullptr},
    {"label", kItemLabel, 0x10002, "string"},
    {"calls", kItemCalls, 0x10001, "number"},
    {"twice", kItemTwice, 0x10005, nullptr},
    {"fail", kItemFail, 0x10005, nullptr},
    {"secret", kItemSecret, 0x2, nullptr},
    {}, // end of table
};

// Answers the members of a TestItem. The data lives in the item, not here, and each method casts
// the object without a check, so this component may be attached to a TestItem only.
class ItemComponent : public QvCore::LiveComponent {
public:
    ItemComponent() : mManager(kItemRows) { setPropertyManager(&mManager); }
    ~ItemComponent() override { setPropertyManager(nullptr); }

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override {
        auto& item = static_cast<TestItem&>(object);
        switch (id) {
        case kItemValue: value = item.value; return 0;
        case kItemLabel: value = item.label; return 0;
        case kItemCalls: value = item.calls; return 0;
        case kItemSecret: value = item.secret; return 0;
        default: return setError(QvCore::kErrNotHandled, id, error);
        }
    }
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override {
        auto& item = static_cast<TestItem&>(object);
        switch (id) {
        case kItemValue: item.value = value; return 0;
        case kItemLabel: item.label = value.toString(); return 0;
        case kItemSecret: item.secret = value; return 0;
        // A known member that refuses writing has its own code, apart from the one for ids the
        // component does not know.
        case kItemCalls: return setError(QvCore::kErrReadOnly, id, error);
        default: return setError(QvCore::kErrNotHandled, id, error);
        }
    }
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override {
        auto& item = static_cast<TestItem&>(object);
        // Counted before the switch, so a call that fails counts too.
        ++item.calls;
        switch (id) {
        case kItemTwice: result = args[0].toNumber() * 2; return 0;
        case kItemFail:
            // The caller may pass no Error; the code is returned either way. args[0] supplies the
            // value named in the message.
            if (error) error->push(QvCore::kErrOutOfRange, args[0]);
            return QvCore::kErrOutOfRange;
        default: return setError(QvCore::kErrNotAFunction, id, error);
        }
    }

private:
    QvCore::LivePropertyManager mManager;
};

} // namespace

int TestItem::sLiving = 0;

TestItem::TestItem(const QvCore::String& className) : LiveObject(className) {
    ++sLiving;
    auto* component = new ItemComponent();
    addComponent(component);
    component->release();
}

// Copies the class name but neither value nor label; those are set by initialize.
int TestItem::clone(QvCore::LiveObject*& out) {
    out = new TestItem(getClassName());
    return 0;
}

// The refusal comes before the assignments, so a failed call leaves the item unchanged. An
// undefined second argument gives an empty label.
int TestItem::initialize(const QvCore::Array& args, QvCore::Error* error) {
    if (args[1].toString() == QvCore::String("bad")) {
        if (error) error->push(QvCore::kErrBadArgument, args[1]);
        return QvCore::kErrBadArgument;
    }
    value = args[0];
    label = args[1].isDefined() ? args[1].toString() : QvCore::String();
    return 0;
}

} // namespace QvScriptTest
