// ElementBaseNotify.cpp: callbacks and events of an element, and its trace lines in the
// global log.
#include "model/ElementBase.h"

#include "model/EventServices.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/ToolkitModule.h"
#include "model/TrelisBase.h"
#include "model/UIWidget.h"

#include <cstdint>

namespace Trelis {

namespace {

// Longer values are traced as their head and tail.
constexpr int kLongValue = 100;
constexpr int kValueHead = 30;
constexpr int kValueTail = 60;

// The global object when its log takes the category; null otherwise, so that callers format
// nothing.
TrelisBase* logFor(int category) {
    TrelisBase* global = TrelisBase::getInstance();
    return global && global->isLoggingEnabled(category) ? global : nullptr;
}

unsigned long addressOf(const void* pointer) {
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(pointer));
}

} // namespace

// ---- Notification ----

int ElementBase::notify(const QvCore::String& eventName) {
    QvCore::Variant result;
    return notify(eventName, QvCore::Array(), result, nullptr);
}

int ElementBase::notify(const QvCore::String& eventName, const QvCore::Array& args,
                        QvCore::Variant& result, QvCore::Error* error) {
    LiveObjectRef keep(this); // the script may drop the last reference
    const QvCore::String handler = eventName.isEmpty() ? getDefaultEventName() : eventName;
    // A listener that prevents the default of the callback's event keeps the callback from running.
    int eventCode = 0;
    if (getEventServices().dispatchCallbackEvent(*this, eventName, eventCode, error))
        return eventCode;
    logHandlerCall(handler, nullptr);
    const int code = invoke(handler, args, result, error);
    logHandlerCall(handler, code == 0 ? "handled" : "not handled");
    return code;
}

// ---- Tracing ----

QvCore::String& ElementBase::describe(QvCore::String& out) const {
    QvCore::String identity, name, widget;
    identity.print("%ls:%lX", getClassName().wstr(), addressOf(this));
    if (!mName.isEmpty()) name.print(" '%ls'", mName.wstr());
    if (UIWidget* attached = getWidget())
        widget.print(" W:%lX->%lX", addressOf(attached),
                     addressOf(attached->getFrameworkControl()));
    return out.print("[%ls%ls%ls]", identity.wstr(), name.wstr(), widget.wstr());
}

int ElementBase::logTrace(const char* text) {
    TrelisBase* global = logFor(kLogLifecycle);
    if (!global) return 0;
    QvCore::String description, entry;
    return global->log(kLogLifecycle, entry.print("%ls %s", describe(description).wstr(), text));
}

int ElementBase::logProblem(const char* text, bool isError) {
    const int category = isError ? kLogError : kLogWarning;
    TrelisBase* global = logFor(category);
    if (!global) return 0;
    QvCore::String description, entry;
    entry.print("%s: %ls %s", isError ? "Error" : "Warning", describe(description).wstr(), text);
    return global->log(category, entry);
}

void ElementBase::logWidgetFailure(const char* what, const RuntimeError& failure) {
    logProblem((what + failure.getText()).toUTF8().c_str(), true);
}

int ElementBase::logFrameworkEvent(const char* name) {
    TrelisBase* global = logFor(kLogFramework);
    if (!global) return 0;
    QvCore::String description, entry;
    entry.print("%ls framework event %s", describe(description).wstr(), name);
    return global->log(kLogFramework, entry);
}

int ElementBase::logHandlerCall(const QvCore::String& eventName, const char* text) {
    TrelisBase* global = logFor(kLogHandlers);
    if (!global) return 0;
    QvCore::String description, entry;
    entry.print("%ls %ls event %s", describe(description).wstr(), eventName.wstr(),
                text ? text : "handler called");
    return global->log(kLogHandlers, entry);
}

int ElementBase::logEvent(const QvCore::String& eventInfo, const char* text) {
    TrelisBase* global = logFor(kLogHandlers);
    if (!global) return 0;
    QvCore::String description, suffix, entry;
    if (text) suffix.print(": event %s", text);
    entry.print("%ls %ls%ls", describe(description).wstr(), eventInfo.wstr(), suffix.wstr());
    return global->log(kLogHandlers, entry);
}

bool ElementBase::hidesSecrets() const {
    if (const QvCore::Variant* noecho = mCreationProperties.lookup("noecho"))
        return noecho->toBoolean();
    // The creation properties may not have been applied yet when the first text is stored.
    QvCore::LiveObject* properties = mValues.get(kWzProperty_CreationProps).getLiveObject();
    QvCore::Variant noecho;
    return properties && properties->get(QvCore::String("noecho"), noecho) == 0 &&
           noecho.toBoolean();
}

bool ElementBase::tracesPropertyChanges() const {
    return logFor(kLogPropertyChange) != nullptr;
}

int ElementBase::logPropertyChange(std::uint32_t id, const QvCore::Variant& value) {
    TrelisBase* global = logFor(kLogPropertyChange);
    if (!global) return 0;
    QvCore::String name;
    getNameForID(id, name, 0x10000);
    // A password field's text never reaches the log.
    const bool secret =
        (id == kWzProperty_Text || id == kWzProperty_TextSelection) && hidesSecrets();
    QvCore::String text = secret ? QvCore::String("<hidden>") : value.toString();
    if (text.length() > kLongValue)
        text = text.substr(0, kValueHead) + " ... " + text.substr(text.length() - kValueTail);
    QvCore::String description, entry;
    entry.print("%ls property '%ls' = %ls", describe(description).wstr(), name.wstr(), text.wstr());
    return global->log(kLogPropertyChange, entry);
}

} // namespace Trelis
