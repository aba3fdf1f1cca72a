// WzEventStaticProperties.cpp: the phase constants of the "Event" class.
#include "events/WzEventStaticProperties.h"

#include "model/PropertyFlags.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

// Answers the four phase constants by arithmetic on the id, counted from this base, without
// looking at the object, so they also work on a prototype stripped of its instance members.
constexpr std::uint32_t kFirstPhaseID = 1000;

} // namespace

const QvCore::LivePropertyInfo WzEventStaticProperties::kRows[] = {
    {"NOT_DISPATCHING", kFirstPhaseID + 0, kFlagsValueReadOnly, nullptr},
    {"CAPTURING_PHASE", kFirstPhaseID + 1, kFlagsValueReadOnly, nullptr},
    {"AT_TARGET", kFirstPhaseID + 2, kFlagsValueReadOnly, nullptr},
    {"BUBBLING_PHASE", kFirstPhaseID + 3, kFlagsValueReadOnly, nullptr},
    {}, // end of table
};

int WzEventStaticProperties::get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
                                 QvCore::Error* error) {
    // The lower bound matters because the ids are unsigned: a smaller one would wrap round in the
    // subtraction below. Id 1002, AT_TARGET, gives 2.
    if (id < kFirstPhaseID || id > kFirstPhaseID + 3) return notMine(id, error);
    value = QvCore::Variant(static_cast<int>(id - kFirstPhaseID));
    return 0;
}

} // namespace Trelis
