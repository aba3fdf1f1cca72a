// ToolkitSession.cpp: constructing, starting and exiting the entry object for trelis-host.
#include "ToolkitSession.h"

#include "core/Ostrel_Trelis.h"
#include "moxui/ui/Theme.h"
#include "qvcore/Error.h"
#include "qvcore/String.h"
#include "qvscript/InvokeMethod.h"

#include <ostream>

namespace TrelisHost {

namespace {

constexpr int kInterfaceFontId = 0;

// The host's interface font as a font description, such as "Mox Interface:11": the font that
// the platform measures and draws every widget text in.
QvCore::String interfaceFontDescription() {
    const QvCore::String name(moxui::ui::GetFontName(kInterfaceFontId));
    return QvCore::String().print("%ls:%g", name.wstr(),
                                  double(moxui::ui::GetFontSize(kInterfaceFontId)));
}

} // namespace

void ToolkitSession::Release::operator()(Trelis::Ostrel_Trelis* trelis) const {
    trelis->release(); // exits first when still started
}

ToolkitSession::ToolkitSession(std::ostream& errors) : mErrors(errors) {}

ToolkitSession::~ToolkitSession() = default;

bool ToolkitSession::start() {
    const Trelis::ApplicationEnvironment environment{nullptr, nullptr}; // no host word or owner
    const Trelis::ApplicationCallbackFunctions callbacks{
        nullptr,                          // invokeScriptObjMethod needs no client data
        &QvScript::invokeScriptObjMethod, // methods of plain script objects, in any engine
        nullptr};                         // trelis-host does not follow the modal depth
    mTrelis.reset(new Trelis::Ostrel_Trelis(environment, callbacks));

    QvCore::Error error;
    if (const int code = mTrelis->start(&error)) {
        reportFailure("cannot start the toolkit", code, error.getText().toUTF8().c_str());
        mTrelis.reset(); // a failed start has undone what it made
        return false;
    }
    // The font of windows, palettes and their widgets; the toolkit must be started, since the
    // font comes from the platform factory.
    if (const int code =
            mTrelis->registerApplicationFont("dialog", interfaceFontDescription(), &error)) {
        reportFailure("cannot register the dialog font", code, error.getText().toUTF8().c_str());
        return false;
    }
    return true;
}

bool ToolkitSession::exit() {
    if (!mTrelis || !mTrelis->isInitialized()) return true;
    QvCore::Error error;
    const int code = mTrelis->exit(&error);
    mTrelis.reset();
    if (code == 0) return true;
    reportFailure("cannot exit the toolkit", code, error.getText().toUTF8().c_str());
    return false;
}

void ToolkitSession::reportFailure(const char* what, int code, const char* detail) {
    mErrors << "trelis-host: " << what << ": error " << code << ": " << detail << '\n';
}

} // namespace TrelisHost
