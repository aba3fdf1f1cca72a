// ToolkitModule.cpp: the list of the folders' start-up shares and the running of their hooks.
#include "model/ToolkitModule.h"

#include <cassert>

namespace Trelis {

namespace {

// One per folder above model/; a fixed array, so that nothing needs building or tearing down.
constexpr int kMaxModules = 8;
const ToolkitModule* sModules[kMaxModules] = {};
int sModuleCount = 0;

} // namespace

void addToolkitModule(const ToolkitModule& module) {
    for (int i = 0; i < sModuleCount; ++i)
        if (sModules[i] == &module) return;
    assert(sModuleCount < kMaxModules && "more toolkit modules than folders");
    sModules[sModuleCount++] = &module;
}

int initToolkitModules(TrelisBase& global, QvCore::Error* error) {
    for (int i = 0; i < sModuleCount; ++i) {
        if (!sModules[i]->initGlobal) continue;
        if (const int code = sModules[i]->initGlobal(global, error)) return code;
    }
    return 0;
}

void notifyToolkitModulesOfModalDepth(bool deeper) {
    for (int i = 0; i < sModuleCount; ++i)
        if (sModules[i]->modalDepthChanged) sModules[i]->modalDepthChanged(deeper);
}

void notifyToolkitModulesOfFactoryCreated() {
    for (int i = 0; i < sModuleCount; ++i)
        if (sModules[i]->factoryCreated) sModules[i]->factoryCreated();
}

void notifyToolkitModulesOfFactoryDestroyed() {
    for (int i = sModuleCount - 1; i >= 0; --i)
        if (sModules[i]->factoryDestroyed) sModules[i]->factoryDestroyed();
}

} // namespace Trelis
