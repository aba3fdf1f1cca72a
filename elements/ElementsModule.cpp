// ElementsModule.cpp: the default workspace of the global object, the windows that a dialog's
// modal run disables, the element classes registered at run time, and the menu elements' share in
// menu access.
#include "elements/ElementsModule.h"

#include "elements/CustomElement.h"
#include "elements/MenuElement.h"
#include "elements/UIWorkspace.h"
#include "elements/WindowElement.h"
#include "model/ElementKindServices.h"
#include "model/MenuAccessHooks.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

const MenuAccessHooks kMenuAccessHooks = {MenuElement::allowMenuAccess,
                                          MenuElement::releaseIdRegistry};

int initGlobal(TrelisBase& global, QvCore::Error* error) {
    setMenuAccessHooks(&kMenuAccessHooks);
    auto* workspace = new UIWorkspace("default");
    int code = global.registerWorkspace(workspace, "default", error);
    workspace->release(); // the table holds it now
    if (code == 0) code = global.setCurrentWorkspace(workspace, error);
    return code;
}

void modalDepthChanged(bool deeper) {
    if (deeper)
        disableWindowsForModal();
    else
        reenableWindowsAfterModal();
}

const ElementKindServices kElementKindServices = {CustomElement::registerCustomClass};

} // namespace

const ToolkitModule kElementsModule = {
    initGlobal, modalDepthChanged, nullptr, nullptr, nullptr, nullptr, &kElementKindServices,
};

} // namespace Trelis
