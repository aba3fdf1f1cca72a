// AutoLayoutManager.cpp: the container's layout object and the script calls of its passes.
#include "layout/AutoLayoutManager.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

bool isTrue(QvCore::LiveObject& object, const char* name) {
    QvCore::Variant value;
    return object.get(QvCore::String(name), value) == 0 && value.isDefined() && value.toBoolean();
}

// The older layout runs when the host set the compatibility mode and the container's window
// asks for it in its creation properties.
bool wantsCompatibleLayout(const LayoutManagerBase& manager) {
    const char* flag = TrelisBase::compatibilityModeWz2LayoutManager;
    TrelisBase* global = TrelisBase::getInstance();
    QvCore::Variant compatibility;
    if (!global || global->get(QvCore::String("compatibility"), compatibility) != 0) return false;
    QvCore::LiveObject* modes = compatibility.getLiveObject();
    if (!modes || !isTrue(*modes, flag)) return false;
    ElementBase* window = manager.getContainer()->getWindow(true);
    if (!window) return false;
    QvCore::Variant properties;
    window->get(kWzProperty_CreationProps, properties);
    QvCore::LiveObject* creation = properties.getLiveObject();
    return creation && isTrue(*creation, flag);
}

} // namespace

// ---- Script methods ----

const QvCore::LivePropertyInfo LayoutManagerProperties::kRows[] = {
    {"layout", kWzProperty_Layout, kFlagsObjectMethod, nullptr},
    {"resize", kWzProperty_Resize, kFlagsObjectMethod, nullptr},
    {}, // end of table
};

int LayoutManagerProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                  const QvCore::Array& args, QvCore::Variant& result,
                                  QvCore::Error* error) {
    result.clear();
    auto* manager = dynamic_cast<LayoutManagerBase*>(&object);
    if (!manager || (id != kWzProperty_Layout && id != kWzProperty_Resize))
        return setError(QvCore::kErrNotAFunction, id, error);
    auto argument = [&args](int index) {
        return index < args.length() ? args[index] : QvCore::Variant();
    };
    int code = 0;
    if (id == kWzProperty_Layout) {
        const QvCore::Variant modeArgument = argument(0);
        // Negative and larger modes become the default one.
        const int mode = modeArgument.isDefined() && modeArgument.getUInteger() <= 2
                             ? static_cast<int>(modeArgument.getUInteger())
                             : 0;
        const bool strict = argument(1).isDefined() && argument(1).toBoolean();
        code = wantsCompatibleLayout(*manager) ? manager->layoutCompatible(mode, error)
                                               : manager->layout(mode, strict, error);
    } else {
        code = manager->resize(argument(0).isDefined() && argument(0).toBoolean(), error);
    }
    return code ? setError(code, id, error) : 0;
}

// ---- Layout object ----

SharedComponent<LayoutManagerProperties> AutoLayoutManager::sComponent;

AutoLayoutManager::AutoLayoutManager(ElementBase& container)
    : LayoutManagerBase("AutoLayoutManager", container) {
    addComponent(sComponent.acquire());
}

AutoLayoutManager::~AutoLayoutManager() {
    removeComponent(sComponent.get());
    sComponent.release();
}

} // namespace Trelis
