// Dialogs.h: the runtime's alert, confirm and prompt, answered by a host hook and recorded, and
// the application modality mark of modal dialogs.
#pragma once

#include "qvcore/String.h"

#include <functional>
#include <vector>

namespace QvCore {

class Variant;

enum class DialogKind { Alert, Confirm, Prompt };

// What was asked, in the order of the arguments of the call.
struct DialogRequest {
    DialogKind kind = DialogKind::Alert;
    String title;
    String text;
    bool flag = false;  // alert: error icon; confirm: the caller's flag
    String defaultText; // prompt only
};

// The user's answer: accepted for OK or Yes; the text typed into a prompt.
struct DialogReply {
    bool accepted = false;
    String text;
};

// Called when the runtime's application modality changes: true as the first modal dialog starts,
// false as the last one ends.
using AppModalityCallback = void (*)(bool modal);

// Process-wide. Without a hook an alert is dismissed, a confirm answers false and a prompt is
// cancelled. Every call is recorded until reset(), which also removes the hook.
class Dialogs {
public:
    using Hook = std::function<DialogReply(const DialogRequest&)>;

    static void alert(const String& title, const String& text, bool errorIcon);
    static bool confirm(const String& title, const String& text, bool flag);
    // The result becomes the typed text as a string, or null when the prompt is cancelled. The
    // default value is shown as its text form.
    static void prompt(const String& title, const String& text, const Variant& defaultValue,
                       Variant& result);

    static void setHook(Hook hook);
    static const std::vector<DialogRequest>& getRequests();
    static void reset();

    // Answers the callback it replaces (null for none).
    static AppModalityCallback setAppModalityCallback(AppModalityCallback callback);
    static int getModalDepth();

private:
    friend class DialogModality;
    static void changeModalDepth(int delta);
};

// Marks a modal dialog for the runtime while it exists.
class DialogModality {
public:
    DialogModality() { Dialogs::changeModalDepth(+1); }
    DialogModality(const DialogModality&) = delete;
    DialogModality& operator=(const DialogModality&) = delete;
    ~DialogModality() { Dialogs::changeModalDepth(-1); }
};

} // namespace QvCore
