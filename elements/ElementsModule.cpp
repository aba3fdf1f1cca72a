// ElementsModule.cpp: the default workspace of the global object, the windows that a dialog's
// modal run disables, and the element classes registered at run time.
#include "elements/ElementsModule.h"

#include "elements/CustomElement.h"
#include "elements/UIWorkspace.h"
#include "elements/WindowElement.h"
#include "model/ElementKindServices.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

int initGlobal(TrelisBase& global, QvCore::Error* error) {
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
