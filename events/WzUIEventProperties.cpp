// WzUIEventProperties.cpp: view, detail and initUIEvent of "UIEvent" objects.
#include "events/WzUIEventProperties.h"

#include "events/WzEventObject.h"
#include "model/PropertyFlags.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Adds the "UIEvent" members on top of those from WzEventProperties, with ids that differ from the
// ones used there. As in that component, the event comes in with each call and no state is kept
// here.
constexpr std::uint32_t kViewID = 1100;
constexpr std::uint32_t kInitUIEventID = 101;

} // namespace

const QvCore::LivePropertyInfo WzUIEventProperties::kRows[] = {
    {"view", kViewID, kFlagsValueReadOnly, nullptr},
    {"detail", kDetailID, kFlagsValueReadOnly, nullptr},
    {"initUIEvent", kInitUIEventID, kFlagsValueMethod, nullptr},
    {}, // end of table
};

int WzUIEventProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                             QvCore::Error* error) {
    auto* event = dynamic_cast<WzUIEventObject*>(&object);
    // A plain "Event" fails this cast, so view and detail are answered for the UIEvent classes
    // only.
    if (!event) return notMine(id, error);
    switch (id) {
    case kViewID: value = event->getView(); return 0;
    case kDetailID: value = QvCore::Variant(event->getDetail()); return 0;
    default: return notMine(id, error);
    }
}

int WzUIEventProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                              const QvCore::Array& args, QvCore::Variant& result,
                              QvCore::Error* error) {
    auto* event = dynamic_cast<WzUIEventObject*>(&object);
    // A wrong object and a foreign id both go to the base class's call, and result is left as it
    // was passed in.
    if (!event || id != kInitUIEventID)
        return QvCore::LiveComponent::call(object, id, args, result, error);
    result.clear();
    // The same entry point that initEvent uses, so during a dispatch this changes nothing and
    // still returns 0.
    return event->initEventFromArgs(args, error);
}

} // namespace Trelis
