// TrelisBase.h: the global toolkit object `Trelis` (start-up and exit, fonts, themes,
// workspaces, modal depth, compatibility modes, resources, log state).
#pragma once

#include "qvcore/Array.h"
#include "qvcore/File.h"
#include "qvcore/FileSpec.h"
#include "qvcore/FourCC.h"
#include "qvcore/HashTable.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <memory>

namespace Trelis {

class CompatibilityDict;
class ResourceNameService;
struct ResourceDictionary;

// The one global object. The platform's entry object derives from it and owns it; it lives from
// the entry object's construction to its destruction, and is the toolkit only between init and
// exit. It holds one reference to each application font and workspace it registered, to the
// current workspace and to the compatibility dictionary; it keeps them as live objects, whose
// classes belong to the folders above.
class TrelisBase : public QvCore::LiveObject {
public:
    using ModalDepthCallback = void (*)(unsigned depth, void* clientData);
    using InvokeScriptObjMethod = int (*)(void* clientData, QvCore::Variant* target,
                                          const char* methodName, const QvCore::Array* arguments,
                                          QvCore::Variant* result, QvCore::Error* error);
    using MakeLogEntryCallback = void (*)(const QvCore::String& entry, void* data);

    // First member id of each group of global and value-object members.
    static constexpr std::int32_t kPropertyIDStartRange_Image = 0x1000;
    static constexpr std::int32_t kPropertyIDStartRange_Font = 0x2000;
    static constexpr std::int32_t kPropertyIDStartRange_Graphics = 0x3000;
    static constexpr std::int32_t kPropertyIDStartRange_Layout = 0x4000;
    static constexpr std::int32_t kPropertyIDStartRange_TitleMgr = 0x5000;
    static constexpr std::int32_t kPropertyIDStartRange_Env = 0x6000;
    static constexpr std::int32_t kPropertyIDStartRange_Event = 0x7000;

    static constexpr const char* compatibilityModeWz1PanelCoordinates = "wz1PanelCoordinates";
    static constexpr const char* compatibilityModeWz2LayoutManager = "wz2LayoutManager";

    // Broadcast from the global object: the toolkit exits; the log categories changed.
    static constexpr std::uint32_t kMsgExit = QvCore::fourCC("WzXt");
    static constexpr std::uint32_t kMsgLoggingChanged = QvCore::fourCC("WzLc");

    TrelisBase();
    ~TrelisBase() override;

    static TrelisBase* getInstance() { return sInstance; }

    // ---- Script members ----
    int clone(QvCore::LiveObject*& out) override; // 22: there is one global object
    using QvCore::LiveObject::call;
    using QvCore::LiveObject::get;
    using QvCore::LiveObject::put;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error = nullptr) override;

    // ---- Lifecycle ----
    // Both do nothing and answer 0 out of turn: init when initialised, exit when not.
    virtual int init(ModalDepthCallback modalDepthCallback, void* clientData, QvCore::Error* error);
    virtual int exit(QvCore::Error* error);
    // True between the end of the entry object's start and its exit.
    virtual bool isInitialized() const = 0;

    // ---- Registrations ----
    virtual int registerResources(const ResourceDictionary& dictionary, QvCore::Error* error);
    virtual int registerApplicationFont(const QvCore::String& windowType,
                                        const QvCore::String& fontDescription,
                                        QvCore::Error* error);
    virtual int registerTheme(const QvCore::String& kind, const QvCore::String& name,
                              const QvCore::Variant& value);
    virtual int registerInvokeScriptObjMethod(InvokeScriptObjMethod callback, void* clientData);
    virtual int registerWorkspace(QvCore::LiveObject* workspace, const QvCore::String& name,
                                  QvCore::Error* error);
    virtual int allowMenuAccess(const QvCore::String& text1, const QvCore::String& text2,
                                const QvCore::String& text3, QvCore::Error* error);
    virtual int setCompatibilityMode(const QvCore::String& mode, QvCore::Error* error);
    virtual void registerResourceNameService(ResourceNameService& service) {
        mResourceNameService = &service;
    }

    // ---- Queries ----
    // The factory's version word (32-bit signed), 0 when not initialised.
    virtual std::int32_t getVersion(bool core) const;
    virtual const ResourceDictionary& getDefaultResourceDictionary() const;
    // The font for the window type as given, else the "dialog" font, else null (no reference).
    virtual QvCore::LiveObject* getApplicationFont(const QvCore::String& windowType) const;
    virtual bool getTheme(const QvCore::String& kind, const QvCore::String& name,
                          QvCore::Variant& value) const;
    virtual QvCore::LiveObject* getCurrentWorkspace() const { return mCurrentWorkspace; }
    virtual int setCurrentWorkspace(QvCore::LiveObject* workspace, QvCore::Error* error);
    virtual void changeModalDepth(int delta);
    int getModalDepth() const { return mModalDepth; }
    // The script method `getResourceText` (key): 20 without a key; else the text or "".
    virtual int getResourceText(const QvCore::Array& args, QvCore::Variant& result);
    ResourceNameService* getResourceNameService() const { return mResourceNameService; }

    // ---- Log (TrelisBaseLog.cpp) ----
    // Counts the entry; when the category is enabled, writes "count[nesting]: seconds text" to
    // the callback and appends it to the log file. Answers the file's code, 0 without file.
    virtual int log(int category, const QvCore::String& text);
    // A new log file at the path (an existing file there is deleted first): 0 or a file code.
    virtual int createLogFile(const QvCore::String& path);
    // Opens the file spec as the log file (null closes it); a failing one is dropped.
    virtual int setLogFileSpec(std::unique_ptr<QvCore::FileSpec> spec);
    virtual MakeLogEntryCallback registerMakeLogEntryCallback(MakeLogEntryCallback callback,
                                                              void* data);
    virtual QvCore::File* getLogFile() const { return mLogFile.get(); }
    // Sets the category mask and announces it; answers the previous mask.
    virtual int enableLogging(int mask);
    // Every bit of the mask is enabled and there is a file or a callback to write to.
    virtual bool isLoggingEnabled(int mask) const;
    virtual int changeLogNesting(bool deeper);

    // ---- Invoking methods of plain script objects through the host ----
    static void setInvokeScriptObjMethod(InvokeScriptObjMethod callback, void* clientData);
    static int callInvokeScriptObjMethod(QvCore::Variant* target, const QvCore::String& methodName,
                                         const QvCore::Array* arguments, QvCore::Variant* result,
                                         QvCore::Error* error);

    // Formats a version word "major.minor.patch", with "d" for a negative word.
    static QvCore::String formatVersion(std::int32_t version);

private:
    static const QvCore::LivePropertyInfo kRows[];
    static TrelisBase* sInstance;
    static int sNumInstances;
    static QvCore::LivePropertyManager* sPropertyMgr; // owned; built by the first instance
    static InvokeScriptObjMethod sInvokeCallback;
    static void* sInvokeClientData;

    void deletePropertyManager();
    void releaseTables();
    void invalidateRootWindow();
    int readApplicationFonts(QvCore::Variant& value);
    int readWorkspaces(QvCore::Variant& value);
    int putLogFile(const QvCore::Variant& value);
    QvCore::LiveObject* newFontFrom(const QvCore::Variant& argument, QvCore::Error* error);

    int mModalDepth = 0;
    ResourceNameService* mResourceNameService = nullptr; // not owned
    ModalDepthCallback mModalDepthCallback = nullptr;
    void* mModalDepthClientData = nullptr;
    bool mMenuAccessAllowed = false;
    QvCore::THashTable<QvCore::LiveObject*> mApplicationFonts; // lower-cased window type
    QvCore::THashTable<QvCore::Variant> mThemes;               // "kind:name"
    QvCore::THashTable<QvCore::LiveObject*> mWorkspaces;
    QvCore::LiveObject* mCurrentWorkspace = nullptr;

    // Log state.
    std::int64_t mLogStartTime = 0;
    int mLogEntryCount = 0;
    MakeLogEntryCallback mLogCallback = nullptr;
    void* mLogCallbackData = nullptr;
    std::unique_ptr<QvCore::FileSpec> mLogFileSpec;
    std::unique_ptr<QvCore::File> mLogFile;
    int mLogMask = 0;
    int mLogNesting = 0;

    CompatibilityDict* mCompatibility = nullptr;
};

} // namespace Trelis
