// WzEventTarget.cpp: the element event target, the dispatch at an element, and the table of
// callbacks with an event type.
#include "events/WzEventTarget.h"

#include "events/WzEventObject.h"
#include "model/ElementBase.h"
#include "model/TrelisBase.h"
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

// Formats nothing unless the global log traces handlers.
void logElementEvent(ElementBase& element, const WzEventObject& event, const char* text) {
    const TrelisBase* global = TrelisBase::getInstance();
    if (global && global->isLoggingEnabled(ElementBase::kLogHandlers))
        element.logEvent(event.getLogInfo(), text);
}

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

int dispatchElementEvent(ElementBase& element, WzEventObject* event, bool& prevented,
                         QvCore::Error* error) {
    logElementEvent(element, *event, nullptr);
    int code = 0;
    { // the argument's reference to the event goes before the event is invalidated
        const QvCore::Array args{QvCore::Variant(static_cast<QvCore::LiveObject*>(event))};
        QvCore::Variant result;
        code = element.call(QvCore::String("dispatchEvent"), args, result, error);
    }
    prevented = event->isDefaultPrevented();
    if (prevented) logElementEvent(element, *event, "default handling prevented by EventHandler");
    event->invalidate();
    event->release();
    return code;
}

bool lookupLegacyEventType(const QvCore::String& callbackName, QvCore::String& eventType) {
    return sLegacyTable && sLegacyTable->find(callbackName, eventType);
}

} // namespace Trelis
