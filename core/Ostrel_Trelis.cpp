// Ostrel_Trelis.cpp: the entry object (start, exit, theme colours).
#include "core/Ostrel_Trelis.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"
#include "core/ToolkitModules.h"
#include "core/WzOstrel_Init.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// The skin that may name the selection and focus-ring colours of the toolkit.
const char* const kSkinKey = "class Trelis::Ostrel_Trelis";
constexpr unsigned kSelectionColorId = 234;
constexpr unsigned kFocusRingColorId = 267;

// Start and exit answer any failure: the host has no one to pass an exception on to.
constexpr BoundaryCodes kEntryCodes{kErrUnexpected, kErrUnexpected};

QvCore::Variant colorValue(const moxui::ui::ColorRGBA& color) {
    return QvCore::Variant(QvCore::Array{double(color.red), double(color.green), double(color.blue),
                                         double(color.alpha)});
}

} // namespace

// ---- Creation ----

Ostrel_Trelis::Ostrel_Trelis(const ApplicationEnvironment& environment,
                             const ApplicationCallbackFunctions& callbacks)
    : mEnvironment(environment), mCallbacks(callbacks) {
    addToolkitModules();
}

Ostrel_Trelis::~Ostrel_Trelis() {
    if (mStarted) exit(nullptr);
}

// ---- Start and exit ----

int Ostrel_Trelis::start(QvCore::Error* error) {
    if (isInitialized()) return 0; // a second factory and service would replace the live ones
    const bool hostFrameworkBefore = mHostFrameworkFlag;
    bool initialized = false;
    const int code = catchAtBoundary(
        error, [&] { runStartSteps(initialized); }, kEntryCodes);
    if (code != 0) undoStart(initialized, mHostFrameworkFlag && !hostFrameworkBefore);
    return code;
}

void Ostrel_Trelis::runStartSteps(bool& initialized) {
    initHostFramework(mHostFrameworkFlag);
    if (const int code =
            TrelisBase::init(mCallbacks.modalDepthChangedFunction, mCallbacks.clientData, nullptr))
        throw RuntimeError(code);
    initialized = true;
    if (!mCallbacks.invokeScriptObjMethodFunction)
        // Reported as the runtime's "%1 is undefined" for the missing callback.
        throw RuntimeError(QvCore::kErrNotHandled, QvCore::String("invokeScriptObjMethodFunction"));
    setInvokeScriptObjMethod(mCallbacks.invokeScriptObjMethodFunction, mCallbacks.clientData);
    mService = std::make_unique<Ostrel_ResourceNameService>(getDefaultResourceDictionary());
    mFactory = std::make_unique<Ostrel_TrelisFactory>(*mService);
    registerResourceNameService(*mService);
    if (const int code = mService->append(Ostrel_ResourceNameService::builtInDictionary()))
        throw RuntimeError(code, QvCore::String("registering Trelis resources"));
    mStarted = true;
    registerThemeColors();
}

// In reverse order of start; a failed start leaves nothing behind but the recorded callback.
void Ostrel_Trelis::undoStart(bool initialized, bool madeHostFramework) {
    if (initialized) {
        // The base's exit only runs for a started toolkit.
        mStarted = true;
        TrelisBase::exit(nullptr);
    }
    mStarted = false;
    releasePlatformObjects();
    if (madeHostFramework) shutdownHostFramework(mHostFrameworkFlag);
}

void Ostrel_Trelis::releasePlatformObjects() {
    mFactory.reset(); // it refers to the service
    mService.reset();
}

int Ostrel_Trelis::exit(QvCore::Error* error) {
    if (!isInitialized()) return kErrNotInitialized;
    int code = 0;
    const int failure = catchAtBoundary(
        error,
        [&] {
            releaseProxyWindows();
            code = TrelisBase::exit(nullptr);
            releasePlatformObjects();
            mStarted = false;
            shutdownHostFramework(mHostFrameworkFlag);
        },
        kEntryCodes);
    if (failure != 0) return failure;
    if (code != 0 && error) error->push(code);
    return code;
}

// ---- Host registrations ----

void Ostrel_Trelis::registerAppMainWindow(HWND mainWindow) {
    if (isInitialized()) mEnvironment.mainWindow = mainWindow;
}

int Ostrel_Trelis::registerTheme(const QvCore::String&, const QvCore::String&,
                                 const QvCore::Variant&) {
    return 0;
}

// ---- Theme colours ----

void Ostrel_Trelis::registerThemeColors() {
    const moxui::ui::Theme* theme = moxui::ui::Theme::Get();
    if (!theme) return; // a host framework without a theme has no colours to give
    const moxui::skins::Skin* skin =
        moxui::skins::SkinManager::GetDefaultSet().GetSkinWithMap(kSkinKey);
    struct Row {
        const char* kind;
        const char* name;
        unsigned colorId;
    };
    const Row rows[] = {
        {"brush", "background", moxui::skins::GetContentBackgroundColorID()},
        {"brush", "disabledBackground", moxui::skins::GetContentBackgroundColorID()},
        {"brush", "selection", skin ? skin->GetSelectionColorID() : kSelectionColorId},
        {"brush", "focusRing", skin ? skin->GetFocusRingColorID() : kFocusRingColorId},
        {"pen", "foreground", moxui::skins::GetDefaultTextColorID()},
        {"pen", "disabledForeground", moxui::skins::GetDefaultTextDisabledColorID()},
        {"pen", "selection", moxui::skins::GetDefaultTextColorID()},
    };
    for (const Row& row : rows) {
        const QvCore::String kind(row.kind);
        const int code =
            TrelisBase::registerTheme(kind, row.name, colorValue(theme->GetColor(row.colorId)));
        if (code == 0) continue;
        throw RuntimeError(code, QvCore::String(kind == "brush" ? "registering theme brush"
                                                                : "registering theme pen"));
    }
}

} // namespace Trelis
