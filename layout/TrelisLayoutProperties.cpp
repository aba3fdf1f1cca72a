// TrelisLayoutProperties.cpp: `Alignment` and `WritingDirection` on the global object.
#include "layout/TrelisLayoutProperties.h"

#include "layout/AlignmentValues.h"
#include "model/PropertyFlags.h"
#include "model/SharedComponent.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kAlignmentID = 0x4000; // kPropertyIDStartRange_Layout
constexpr std::uint32_t kWritingDirectionID = 0x4001;

} // namespace

const QvCore::LivePropertyInfo TrelisLayoutProperties::kRows[] = {
    {"Alignment", kAlignmentID, kFlagsReadOnly, "Object"},
    {"WritingDirection", kWritingDirectionID, kFlagsReadOnly, "Object"},
    {}, // end of table
};

int TrelisLayoutProperties::get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
                                QvCore::Error* error) {
    switch (id) {
    case kAlignmentID: value.adoptLiveObject(new AlignmentValues()); return 0;
    case kWritingDirectionID: value.adoptLiveObject(new WritingDirectionValues()); return 0;
    default: return notMine(id, error);
    }
}

void registerLayoutProperties(QvCore::LiveObject& global) {
    addNewComponent<TrelisLayoutProperties>(global);
}

} // namespace Trelis
