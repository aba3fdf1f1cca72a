// WzEventTarget.cpp: the element event target and the table of callbacks with an event type.
#include "events/WzEventTarget.h"

#include "qvcore/HashTable.h"

namespace Trelis {

namespace {

struct LegacyCallback {
    const char* callback;
    const char* eventType;
};

const LegacyCallback kLegacyCallbacks[] = {
    {"onChange", "change"},     {"onChanging", "changing"}, {"onClose", "close"},
    {"onEnterKey", "enterkey"}, {"onMove", "move"},         {"onMoving", "moving"},
    {"onResize", "resize"},     {"onResizing", "resizing"}, {"onShow", "show"},
    {"onActivate", "focus"},    {"onDeactivate", "blur"},
};

// Built by the first event target and deleted by the last; a plain pointer so that no global
// runs a constructor or destructor.
QvCore::THashTable<QvCore::String>* sLegacyTable = nullptr;
int sTargets = 0;

} // namespace

WzEventTarget::WzEventTarget(std::uint32_t parentPropertyID) : EventTarget(parentPropertyID) {
    if (sTargets++ > 0) return;
    sLegacyTable = new QvCore::THashTable<QvCore::String>();
    for (const LegacyCallback& row : kLegacyCallbacks)
        sLegacyTable->set(QvCore::String(row.callback), QvCore::String(row.eventType));
}

WzEventTarget::~WzEventTarget() {
    if (--sTargets > 0) return;
    delete sLegacyTable;
    sLegacyTable = nullptr;
}

bool lookupLegacyEventType(const QvCore::String& callbackName, QvCore::String& eventType) {
    return sLegacyTable && sLegacyTable->find(callbackName, eventType);
}

} // namespace Trelis
