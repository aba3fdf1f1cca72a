// ToolkitModule.h: the share of a folder above model/ in the toolkit's start-up and exit and in
// the services of the element base, and the process-wide list of those shares.
#pragma once

#include "qvcore/Forward.h"

namespace Trelis {

class TrelisBase;
struct ElementKindServices;
struct EventServices;
struct GeometryValueFactory;

// The hooks through which model/ reaches the folders above it without including them. Every hook
// may be null. The records are constants of their folders; the list holds plain pointers.
struct ToolkitModule {
    // The global object starts: gives it the folder's members and registrations. 0 or a code.
    int (*initGlobal)(TrelisBase& global, QvCore::Error* error);
    // The global object's modal depth grew (deeper) or shrank.
    void (*modalDepthChanged)(bool deeper);
    // The factory is made and destroyed: what lives as long as it.
    void (*factoryCreated)();
    void (*factoryDestroyed)();
    // What the folder provides to the element base.
    const GeometryValueFactory* geometryValues;
    const EventServices* eventServices;
    const ElementKindServices* elementKinds;
};

// Appends the module unless it is listed already; modules run in the order they were added.
void addToolkitModule(const ToolkitModule& module);

// ---- Running the hooks (by model/) ----
// Stops at the first module that fails and answers its code.
int initToolkitModules(TrelisBase& global, QvCore::Error* error);
void notifyToolkitModulesOfModalDepth(bool deeper);
void notifyToolkitModulesOfFactoryCreated();
// In reverse order of creation.
void notifyToolkitModulesOfFactoryDestroyed();

// ---- Services (for model/) ----
// The first listed module's. The entry object lists the modules when it is constructed, before
// any element exists; asking earlier is a fault of the caller.
const GeometryValueFactory& getGeometryValueFactory();
const EventServices& getEventServices();
const ElementKindServices& getElementKindServices();

} // namespace Trelis
