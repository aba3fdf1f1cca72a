// TrelisBase.cpp: the global toolkit object.
#include "model/TrelisBase.h"

#include "model/ArgumentHelpers.h"
#include "model/CompatibilityDict.h"
#include "model/DummyWidgetGState.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/MenuAccessHooks.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/ResourceNameService.h"
#include "model/RuntimeError.h"
#include "model/ToolkitModule.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Time.h"

#include <string>
#include <utility>

namespace Trelis {

namespace {

// Member ids of the global object's table.
constexpr std::uint32_t kLogFileID = 1;
constexpr std::uint32_t kEnableLoggingID = 2;
constexpr std::uint32_t kApplicationFontsID = 3;
constexpr std::uint32_t kWorkspaceID = 4;
constexpr std::uint32_t kWorkspacesID = 5;

// Put flags of the members of the applicationFonts and workspaces objects.
constexpr std::uint32_t kPutListed = 0x10;
// Put flags of a compatibility mode set by the host.
constexpr std::uint32_t kPutMode = 0x50;

// Used when an application font cannot be made from its description.
const char* const kFallbackFont = "Courier New:14";

const ResourceDictionary kDefaultResourceDictionary = {0, nullptr, nullptr, nullptr};

// A new plain script object, held by value.
QvCore::LiveObject& newPlainObject(QvCore::Variant& value) {
    auto* object = new QvCore::LiveObject("Object");
    value.adoptLiveObject(object);
    return *object;
}

int putListed(QvCore::LiveObject& object, const QvCore::String& name, QvCore::LiveObject* entry) {
    return object.put(name, QvCore::Variant(entry), nullptr, kPutListed);
}

// One member per table entry, in registration order; stops at the first failing put.
int putEachEntry(const QvCore::THashTable<QvCore::LiveObject*>& table, QvCore::LiveObject& object) {
    int code = 0;
    table.forEach([&](const QvCore::String& key, QvCore::LiveObject* entry) {
        if (code == 0) code = putListed(object, key, entry);
    });
    return code;
}

QvCore::String themeKey(const QvCore::String& kind, const QvCore::String& name) {
    return QvCore::String().print("%ls:%ls", kind.wstr(), name.wstr());
}

} // namespace

const QvCore::LivePropertyInfo TrelisBase::kRows[] = {
    {"applicationFonts", kApplicationFontsID, kFlagsObjectReadOnly, nullptr},
    {"compatibility", kWzProperty_WinCompatibility, kFlagsObjectReadOnly, nullptr},
    {"coreVersion", kWzProperty_WinCoreVersion, kFlagsObjectReadOnly, nullptr},
    {"frameworkName", kWzProperty_WinUIFrameworkName, kFlagsObjectReadOnly, nullptr},
    {"getResourceText", kWzProperty_WinGetLocTxt, kFlagsObjectMethod, nullptr},
    {"logFile", kLogFileID, kFlagsObjectReadWrite, nullptr},
    {"enableLogging", kEnableLoggingID, kFlagsObjectReadWrite, nullptr},
    {"version", kWzProperty_WinVersion, kFlagsObjectReadOnly, nullptr},
    {"workspace", kWorkspaceID, kFlagsObjectReadOnly, nullptr},
    {"workspaces", kWorkspacesID, kFlagsObjectReadOnly, nullptr},
    {}, // end of table
};

TrelisBase* TrelisBase::sInstance = nullptr;
int TrelisBase::sNumInstances = 0;
QvCore::LivePropertyManager* TrelisBase::sPropertyMgr = nullptr;
TrelisBase::InvokeScriptObjMethod TrelisBase::sInvokeCallback = nullptr;
void* TrelisBase::sInvokeClientData = nullptr;

// ---- Construction ----

TrelisBase::TrelisBase() : QvCore::LiveObject("Trelis") {
    if (sNumInstances++ == 0) sPropertyMgr = new QvCore::LivePropertyManager(kRows);
    setPropertyManager(sPropertyMgr);
    sInstance = this;
}

TrelisBase::~TrelisBase() {
    // Whatever exit did not release goes now; exit leaves the tables empty. The log file closes
    // with its owner.
    releaseTables();
    if (mCurrentWorkspace) mCurrentWorkspace->release();
    if (mCompatibility) mCompatibility->release();
    // Never left pointing at a destroyed object, also when two instances overlapped.
    if (sInstance == this) sInstance = nullptr;
    if (--sNumInstances == 0) {
        sInstance = nullptr;
        deletePropertyManager();
    }
}

void TrelisBase::deletePropertyManager() {
    // Detached first: the object outlives its exit and must not reach a deleted manager.
    setPropertyManager(nullptr);
    delete sPropertyMgr;
    sPropertyMgr = nullptr;
}

void TrelisBase::releaseTables() {
    // Emptied before the releases, so that nothing a release runs can find a released entry.
    QvCore::THashTable<QvCore::LiveObject*> fonts = std::move(mApplicationFonts);
    QvCore::THashTable<QvCore::LiveObject*> workspaces = std::move(mWorkspaces);
    mApplicationFonts.clear();
    mWorkspaces.clear();
    mThemes.clear();
    const auto releaseEntry = [](const QvCore::String&, QvCore::LiveObject* entry) {
        entry->release();
    };
    fonts.forEach(releaseEntry);
    workspaces.forEach(releaseEntry);
}

int TrelisBase::clone(QvCore::LiveObject*& out) {
    out = nullptr;
    return QvCore::kErrCannotCopy;
}

// ---- Script members ----

int TrelisBase::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    int code = 0;
    switch (id) {
    case kApplicationFontsID: code = readApplicationFonts(value); break;
    case kWorkspacesID: code = readWorkspaces(value); break;
    case kWorkspaceID:
        if (mCurrentWorkspace)
            value = QvCore::Variant(static_cast<QvCore::LiveObject*>(mCurrentWorkspace));
        else
            value.setNull();
        break;
    case kWzProperty_WinCompatibility:
        value = QvCore::Variant(static_cast<QvCore::LiveObject*>(mCompatibility));
        break;
    case kWzProperty_WinVersion: value = formatVersion(getVersion(false)); break;
    case kWzProperty_WinCoreVersion: value = formatVersion(getVersion(true)); break;
    case kWzProperty_WinUIFrameworkName: {
        Factory* factory = Factory::getInstance();
        FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
        if (info)
            value = QvCore::Variant(info->getFrameworkName());
        else
            code = kErrNoPlatformObject;
        break;
    }
    case kLogFileID:
        if (mLogFileSpec)
            value = QvCore::Variant(*mLogFileSpec);
        else
            value.setNull();
        break;
    case kEnableLoggingID: value = QvCore::Variant(mLogMask); break;
    default: return QvCore::LiveObject::get(id, value, error);
    }
    return setError(code, id, error);
}

int TrelisBase::readApplicationFonts(QvCore::Variant& value) {
    QvCore::LiveObject& fonts = newPlainObject(value);
    if (const int code = putEachEntry(mApplicationFonts, fonts)) return code;
    // Palettes and windows without a font of their own use the dialog font.
    QvCore::LiveObject* dialogFont = nullptr;
    if (!mApplicationFonts.find("dialog", dialogFont)) return 0;
    for (const char* type : {"palette", "window"}) {
        if (mApplicationFonts.contains(type)) continue;
        if (const int code = putListed(fonts, type, dialogFont)) return code;
    }
    return 0;
}

int TrelisBase::readWorkspaces(QvCore::Variant& value) {
    return putEachEntry(mWorkspaces, newPlainObject(value));
}

int TrelisBase::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    switch (id) {
    case kEnableLoggingID: enableLogging(static_cast<int>(value.getUInteger())); return 0;
    case kLogFileID: return setError(putLogFile(value), id, error);
    default: return QvCore::LiveObject::put(id, value, error);
    }
}

int TrelisBase::call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
                     QvCore::Error* error) {
    if (id != kWzProperty_WinGetLocTxt) return QvCore::LiveObject::call(id, args, result, error);
    return catchAtBoundary(error,
                           [&] { return setError(getResourceText(args, result), id, error); });
}

// ---- Lifecycle ----

int TrelisBase::init(ModalDepthCallback modalDepthCallback, void* clientData,
                     QvCore::Error* error) {
    if (isInitialized()) return 0;
    if (!mCompatibility) mCompatibility = new CompatibilityDict();
    addFactory(this, kFactoryFlags);
    mModalDepthCallback = modalDepthCallback;
    mModalDepthClientData = clientData;
    mLogStartTime = QvCore::Time::getHiResTimer();
    // The members and registrations of the folders above: fonts, images, layout, environment,
    // events, the default workspace.
    return initToolkitModules(*this, error);
}

int TrelisBase::exit(QvCore::Error*) {
    if (!isInitialized()) return 0;
    releaseTables();
    if (mCurrentWorkspace) setCurrentWorkspace(nullptr, nullptr);
    invalidateRootWindow();
    // Whatever the root window's invalidation left (or all of it, without a root window).
    ElementBase::emptyRegistries();
    DummyWidgetGState::destroyInstance();
    // Whether or not menu access was allowed: the registry holds the menu bar and every pop-up.
    if (const MenuAccessHooks* menus = getMenuAccessHooks()) menus->releaseIdRegistry();
    removeFactory(getClassName());
    broadcast(kMsgExit);
    invalidate();
    if (mCompatibility) {
        mCompatibility->release();
        mCompatibility = nullptr;
    }
    deletePropertyManager();
    return 0;
}

void TrelisBase::invalidateRootWindow() {
    QvCore::LiveObject* root = getFactory("Window");
    if (!root || !root->getAs(ElementBase::kInterfaceID)) return;
    // The factory table may hold the root's only reference, and its invalidation drops it.
    root->addRef();
    root->invalidate();
    root->release();
}

// ---- Registrations ----

int TrelisBase::registerResources(const ResourceDictionary& dictionary, QvCore::Error* error) {
    int code = kErrNotInitialized;
    if (isInitialized())
        code =
            mResourceNameService ? mResourceNameService->append(dictionary) : kErrNoPlatformObject;
    if (code != 0 && error) error->push(code);
    return code;
}

// `newFont` answers a font or fails.
QvCore::LiveObject* TrelisBase::newFontFrom(const QvCore::Variant& argument, QvCore::Error* error) {
    QvCore::Variant result;
    if (const int code = call("newFont", QvCore::Array{argument}, result, error))
        throw RuntimeError(code);
    QvCore::LiveObject* font = result.getLiveObject();
    if (!font) throw RuntimeError(kErrNoPlatformObject);
    font->addRef();
    return font;
}

int TrelisBase::registerApplicationFont(const QvCore::String& windowType,
                                        const QvCore::String& fontDescription,
                                        QvCore::Error* error) {
    QvCore::Error failure;
    QvCore::LiveObject* font = nullptr;
    try {
        QvCore::Variant argument(fontDescription);
        if (fontDescription.find("{") >= 0) {
            auto* description = new QvCore::LiveObject("ApplicationFont");
            argument.adoptLiveObject(description);
            if (const int code = description->parse(fontDescription, &failure, kFactoryFlags))
                throw RuntimeError(code);
        }
        font = newFontFrom(argument, &failure);
    } catch (const RuntimeError& thrown) {
        if (failure.isEmpty()) failure.push(thrown);
        try {
            font = newFontFrom(QvCore::Variant(kFallbackFont), nullptr);
        } catch (const RuntimeError&) {
            font = nullptr;
        }
    }
    if (font) {
        const QvCore::String key = windowType.toLower();
        QvCore::LiveObject* previous = nullptr;
        mApplicationFonts.find(key, previous);
        mApplicationFonts.set(key, font);
        if (previous) previous->release();
    }
    if (failure.getCode() != 0 && error) error->push(failure);
    return failure.getCode();
}

int TrelisBase::registerTheme(const QvCore::String& kind, const QvCore::String& name,
                              const QvCore::Variant& value) {
    mThemes.set(themeKey(kind, name), value);
    return 0;
}

int TrelisBase::registerInvokeScriptObjMethod(InvokeScriptObjMethod callback, void* clientData) {
    if (!isInitialized()) return kErrNotInitialized;
    setInvokeScriptObjMethod(callback, clientData);
    return 0;
}

int TrelisBase::registerWorkspace(QvCore::LiveObject* workspace, const QvCore::String& name,
                                  QvCore::Error* error) {
    QvCore::LiveObject* removed = mWorkspaces.remove(name);
    if (workspace) {
        workspace->addRef();
        mWorkspaces.set(name, workspace);
    }
    if (removed && removed == mCurrentWorkspace) setCurrentWorkspace(nullptr, error);
    if (removed) removed->release();
    return 0;
}

int TrelisBase::allowMenuAccess(const QvCore::String& text1, const QvCore::String& text2,
                                const QvCore::String& text3, QvCore::Error* error) {
    if (!isInitialized()) {
        if (error) error->push(kErrNotInitialized);
        return kErrNotInitialized;
    }
    if (mMenuAccessAllowed) return 0;
    if (const MenuAccessHooks* menus = getMenuAccessHooks())
        menus->allowMenuAccess(text1, text2, text3);
    mMenuAccessAllowed = true;
    return 0;
}

int TrelisBase::setCompatibilityMode(const QvCore::String& mode, QvCore::Error* error) {
    int code = kErrNotInitialized;
    std::uint32_t id = 0;
    if (isInitialized() && getFactory("Window") && mCompatibility &&
        mCompatibility->getIDForName(mode, id, QvCore::kLookupOnly) == QvCore::kErrNotHandled)
        code = mCompatibility->put(mode, QvCore::Variant(true), error, kPutMode);
    if (code == kErrNotInitialized && error) error->push(code);
    return code;
}

// ---- Queries ----

std::int32_t TrelisBase::getVersion(bool core) const {
    Factory* factory = Factory::getInstance();
    if (!isInitialized() || !factory) return 0;
    return factory->getVersion(core);
}

QvCore::String TrelisBase::formatVersion(std::int32_t version) {
    const auto word = static_cast<std::uint32_t>(version);
    return QvCore::String().print("%d.%d.%d%s", int((word >> 16) & 0x7fff), int((word >> 8) & 0xff),
                                  int(word & 0xff), version < 0 ? "d" : "");
}

const ResourceDictionary& TrelisBase::getDefaultResourceDictionary() const {
    return kDefaultResourceDictionary;
}

QvCore::LiveObject* TrelisBase::getApplicationFont(const QvCore::String& windowType) const {
    QvCore::LiveObject* font = nullptr;
    if (mApplicationFonts.find(windowType, font)) return font;
    if (mApplicationFonts.find("dialog", font)) return font;
    return nullptr;
}

bool TrelisBase::getTheme(const QvCore::String& kind, const QvCore::String& name,
                          QvCore::Variant& value) const {
    return mThemes.find(themeKey(kind, name), value);
}

int TrelisBase::setCurrentWorkspace(QvCore::LiveObject* workspace, QvCore::Error*) {
    if (workspace) workspace->addRef();
    QvCore::LiveObject* previous = std::exchange(mCurrentWorkspace, workspace);
    if (previous) previous->release();
    return 0;
}

void TrelisBase::changeModalDepth(int delta) {
    // Unbalanced calls stop at 0, so the host never hears of a negative (wrapped) depth.
    const int depth = mModalDepth + delta < 0 ? 0 : mModalDepth + delta;
    if (depth == mModalDepth) return;
    const bool deeper = depth > mModalDepth;
    mModalDepth = depth;
    notifyToolkitModulesOfModalDepth(deeper);
    if (mModalDepthCallback)
        mModalDepthCallback(static_cast<unsigned>(mModalDepth), mModalDepthClientData);
}

int TrelisBase::getResourceText(const QvCore::Array& args, QvCore::Variant& result) {
    if (args[0].isUndefined()) return QvCore::kErrMissingArgument;
    Factory* factory = Factory::getInstance();
    ResourceNameService* service = factory ? factory->getResourceNameService() : nullptr;
    QvCore::String text;
    if (!service || !service->getResourceText(argStringAt(args[0]), text)) text.clear();
    result = QvCore::Variant(text);
    return 0;
}

// ---- Invoking methods of plain script objects ----

void TrelisBase::setInvokeScriptObjMethod(InvokeScriptObjMethod callback, void* clientData) {
    sInvokeCallback = callback;
    sInvokeClientData = clientData;
}

int TrelisBase::callInvokeScriptObjMethod(QvCore::Variant* target, const QvCore::String& methodName,
                                          const QvCore::Array* arguments, QvCore::Variant* result,
                                          QvCore::Error* error) {
    if (!sInvokeCallback) {
        if (error) error->push(QvCore::kErrNoHost, methodName);
        return QvCore::kErrNoHost;
    }
    std::string name;
    if (!methodName.encode(name)) {
        // The host expects a name; one that cannot be encoded is refused before it gets there.
        if (error) error->push(QvCore::kErrBadArgument, methodName);
        return QvCore::kErrBadArgument;
    }
    return sInvokeCallback(sInvokeClientData, target, name.c_str(), arguments, result, error);
}

} // namespace Trelis
