// Environment.cpp: the environment object and its publication on the global object.
#include "events/Environment.h"

#include "events/KeyboardStateObject.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/PropertyFlags.h"
#include "model/SharedComponent.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

// Publishes the environment object on the global object and answers its two members. Registration
// adds a component to the global object; reading the global member through it makes a new
// Environment, whose own get asks the factory's FrameworkInfo for the text direction or the
// pressed keys. Nothing is cached between reads.
constexpr std::uint32_t kEnvironmentID = 0x6000; // kPropertyIDStartRange_Env
constexpr std::uint32_t kKeyboardStateID = 0;
constexpr std::uint32_t kTextDirectionID = 1;

} // namespace

// ---- Environment ----

const QvCore::LivePropertyInfo Environment::kRows[] = {
    {"keyboardState", kKeyboardStateID, kFlagsValueReadOnly, "Object"},
    {"textDirection", kTextDirectionID, kFlagsValueReadOnly, "Number"},
    {}, // end of table
};

Environment::Environment() : PropertyComponent("Environment") {}

int Environment::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    // The id is checked before the framework is looked up, so a foreign id is passed to notMine
    // even when there is no framework.
    if (id != kKeyboardStateID && id != kTextDirectionID) return notMine(id, error);
    Factory* factory = Factory::getInstance();
    FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
    // Covers both a missing factory and a factory without framework info.
    if (!info) return setError(kErrNoPlatformObject, id, error);
    if (id == kTextDirectionID) {
        value = QvCore::Variant(info->getTextDirection());
        return 0;
    }
    // A snapshot: the object keeps the keys of this moment.
    KeyState state;
    info->getCurrentKeyState(state);
    // The state is a local copy, so each read makes its own object from it.
    value.adoptLiveObject(new KeyboardStateObject(state));
    return 0;
}

// ---- TrelisEnvironmentProperties ----

const QvCore::LivePropertyInfo TrelisEnvironmentProperties::kRows[] = {
    {"environment", kEnvironmentID, kFlagsReadOnly, "Object"}, {}, // end of table
};

int TrelisEnvironmentProperties::get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
                                     QvCore::Error* error) {
    if (id != kEnvironmentID) return notMine(id, error);
    // Environment has no fields of its own, so a new one per read loses no state.
    value.adoptLiveObject(new Environment());
    return 0;
}

void registerEnvironmentProperties(QvCore::LiveObject& global) {
    addNewComponent<TrelisEnvironmentProperties>(global);
}

} // namespace Trelis
