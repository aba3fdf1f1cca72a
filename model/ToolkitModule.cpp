// ToolkitModule.cpp: the list of the folders' shares, the running of their hooks and the lookup of
// their services.
#include "model/ToolkitModule.h"

#include <cassert>
#include <cstdlib>

namespace Trelis {

namespace {

// One per folder above model/; a fixed array, so that nothing needs building or tearing down.
constexpr int kMaxModules = 8;
const ToolkitModule* sModules[kMaxModules] = {};
int sModuleCount = 0;

// The first listed module's non-null service.
template <class Service> const Service& findService(const Service* ToolkitModule::*service) {
    for (int i = 0; i < sModuleCount; ++i)
        if (const Service* provided = sModules[i]->*service) return *provided;
    assert(false && "no toolkit module provides the service: add the toolkit modules first");
    std::abort();
}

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

const GeometryValueFactory& getGeometryValueFactory() {
    return findService(&ToolkitModule::geometryValues);
}

const EventServices& getEventServices() {
    return findService(&ToolkitModule::eventServices);
}

const ElementKindServices& getElementKindServices() {
    return findService(&ToolkitModule::elementKinds);
}

} // namespace Trelis
