// Dialogs.cpp: the dialog hook, the record of requests, and the modality depth.
#include "qvcore/Dialogs.h"

#include "qvcore/Variant.h"

namespace QvCore {

namespace {

struct DialogState {
    Dialogs::Hook hook;
    std::vector<DialogRequest> requests;
};

// Made on first use and freed by reset(), so nothing is constructed at process start.
DialogState* gState = nullptr;
AppModalityCallback gModalityCallback = nullptr;
int gModalDepth = 0;

DialogState& state() {
    if (!gState) gState = new DialogState();
    return *gState;
}

DialogReply ask(DialogRequest request) {
    DialogState& s = state();
    s.requests.push_back(request);
    if (!s.hook) return DialogReply();
    Dialogs::Hook hook = s.hook; // the hook may replace itself while it runs
    return hook(request);
}

} // namespace

// ---- Dialogs ----

void Dialogs::alert(const String& title, const String& text, bool errorIcon) {
    ask(DialogRequest{DialogKind::Alert, title, text, errorIcon, String()});
}

bool Dialogs::confirm(const String& title, const String& text, bool flag) {
    return ask(DialogRequest{DialogKind::Confirm, title, text, flag, String()}).accepted;
}

void Dialogs::prompt(const String& title, const String& text, const Variant& defaultValue,
                     Variant& result) {
    String shown =
        defaultValue.isDefined() && !defaultValue.isNull() ? defaultValue.toString() : String();
    DialogReply reply = ask(DialogRequest{DialogKind::Prompt, title, text, false, shown});
    if (reply.accepted)
        result = Variant(reply.text);
    else
        result.setNull();
}

// ---- Hook and record ----

void Dialogs::setHook(Hook hook) {
    state().hook = std::move(hook);
}

const std::vector<DialogRequest>& Dialogs::getRequests() {
    return state().requests;
}

void Dialogs::reset() {
    delete gState;
    gState = nullptr;
}

// ---- Modality ----

AppModalityCallback Dialogs::setAppModalityCallback(AppModalityCallback callback) {
    AppModalityCallback previous = gModalityCallback;
    gModalityCallback = callback;
    return previous;
}

int Dialogs::getModalDepth() {
    return gModalDepth;
}

void Dialogs::changeModalDepth(int delta) {
    gModalDepth += delta;
    bool edge = (delta > 0 && gModalDepth == 1) || (delta < 0 && gModalDepth == 0);
    if (edge && gModalityCallback) gModalityCallback(delta > 0);
}

} // namespace QvCore
