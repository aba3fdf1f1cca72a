// WzOstrel_Init.cpp: the host-framework set-up and shutdown, and the keyframe theme.
#include "core/WzOstrel_Init.h"

#include "core/MOXErrorManager.h"
#include "core/MOXLocalizer.h"
#include "core/MOXOSNodeManager.h"
#include "moxcore/config/ClientSettings.h"
#include "moxcore/utility/ActionRecorder.h"
#include "moxcore/utility/AssertionReport.h"
#include "moxcore/xml/ParserFactory.h"
#include "moxui/ui/KeyframeThemeEditor.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_NodeManager.h"
#include "win32/Resources.h"

#include <cassert>
#include <memory>

namespace Trelis {

namespace {

// What the set-up made; the theme editor belongs to the framework once it is the theme.
struct HostFrameworkObjects {
    std::unique_ptr<moxtrelis::MOXOSNodeManager> nodeManager;
    std::unique_ptr<moxtrelis::MOXErrorManager> errorManager;
    std::unique_ptr<moxtrelis::MOXLocalizer> localizer;
};

HostFrameworkObjects* gObjects = nullptr; // from initHostFramework acting to the shutdown

// Arguments the host's keyframe theme editor expects from this client.
constexpr int kThemeEditorCapacity = 385;
constexpr int kThemeEditorVersion = 3;

void installParserFactory() {
    auto factory = std::make_unique<moxcore::xml::MSXMLParserFactory>();
    if (moxcore::xml::SetParserFactory(factory.get())) factory.release(); // the host core owns it
}

void setClientIdentity() {
    moxcore::config::SetCompanyName(u"Velquor");
    moxcore::config::SetClientName(u"Trelis");
    moxcore::config::SetClientInternalVersion(u"1.0");
    moxcore::config::SetClientBuildNumber(u"0");
}

void installKeyframeTheme() {
    moxui::ui::Theme::Initialize(
        new moxui::ui::KeyframeThemeEditor(kThemeEditorCapacity, kThemeEditorVersion));
    auto* editor = dynamic_cast<moxui::ui::KeyframeThemeEditor*>(moxui::ui::Theme::Get());
    assert(editor && "the theme just installed is a keyframe theme");
    for (std::size_t row = 0; row < kKeyframeThemeTableSize; ++row)
        ApplyKeyframeThemeEntry(kKeyframeThemeTable[row], *editor);
    // Key values take effect when the brightness is set.
    editor->SetBrightness(editor->GetBrightness());
}

} // namespace

void initHostFramework(bool& hostFrameworkFlag) {
    if (moxui::ui::UI_NodeManager::Get(true)) return; // the host set the framework up
    hostFrameworkFlag = true;
    delete gObjects;
    gObjects = new HostFrameworkObjects;

    installParserFactory();
    gObjects->nodeManager = std::make_unique<moxtrelis::MOXOSNodeManager>();
    gObjects->nodeManager->EnableMnemonics();
    setClientIdentity();
    moxcore::config::SetColorManagementCallback([](const void*) {});
    moxui::ui::OS_Window::UI_Initialize(GetModuleHandleW(nullptr));
    gObjects->errorManager = std::make_unique<moxtrelis::MOXErrorManager>();
    moxcore::config::ErrorManager::Set(gObjects->errorManager.get());
    gObjects->localizer = std::make_unique<moxtrelis::MOXLocalizer>();
    moxcore::config::Localizer::Set(gObjects->localizer.get(), u"");
    installKeyframeTheme();
}

void shutdownHostFramework(bool hostFrameworkFlag) {
    if (!hostFrameworkFlag || !gObjects) return;
    moxui::ui::Theme::Terminate(); // the framework's reference owned the theme editor
    // The recorder may still report or localise while it shuts down, so the managers go after.
    moxcore::utility::ActionRecorder::GetInstance().ShutDown();
    // Withdrawn before deletion, so that nothing reaches a deleted manager.
    moxcore::config::ErrorManager::Set(nullptr);
    gObjects->errorManager.reset();
    moxcore::config::Localizer::Set(nullptr, u"");
    gObjects->localizer.reset();
    gObjects->nodeManager.reset();
    moxcore::xml::ResetParserFactory();
    delete gObjects;
    gObjects = nullptr;
}

void ApplyKeyframeThemeEntry(const KeyframeThemeEntry& entry,
                             moxui::ui::KeyframeThemeEditor& editor) {
    switch (entry.op) {
    case KeyframeThemeEntry::kClearKeyValues: editor.ClearColorKeyValue(entry.colorId); return;
    case KeyframeThemeEntry::kSetKeyValue:
        editor.SetColorKeyValue(
            entry.colorId, entry.key,
            moxui::ui::KeyValue(entry.hue, entry.c2, entry.c3, entry.alpha, entry.flag));
        return;
    default:
        moxcore::utility::ReportAssertionFailure("false", __func__, __FILE__, __LINE__);
        return;
    }
}

} // namespace Trelis
