// WzEventProperties.h: the members of every script event (flags, targets, phase, time stamp,
// type, preventDefault, stopPropagation, initEvent).
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Shared by every event object that carries it; read-only members.
class WzEventProperties : public PropertyComponent<WzEventProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
};

// The script value of an event's time stamp: a Date made in the engine running the read, or
// the number of milliseconds when no engine runs.
int makeTimeStampValue(double milliseconds, QvCore::Variant& value, QvCore::Error* error);

} // namespace Trelis
