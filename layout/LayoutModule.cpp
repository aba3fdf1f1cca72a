// LayoutModule.cpp: the layout constants of the global object.
#include "layout/LayoutModule.h"

#include "layout/TrelisLayoutProperties.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

int initGlobal(TrelisBase& global, QvCore::Error*) {
    registerLayoutProperties(global);
    return 0;
}

} // namespace

const ToolkitModule kLayoutModule = {initGlobal, nullptr, nullptr, nullptr};

} // namespace Trelis
