// GraphicsModule.cpp: the font and image members of the global object.
#include "graphics/GraphicsModule.h"

#include "graphics/UIFont.h"
#include "graphics/UIImage.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

int initGlobal(TrelisBase& global, QvCore::Error*) {
    UIFont::registerTrelisProperties(global);
    UIImage::registerTrelisProperties(global);
    return 0;
}

} // namespace

const ToolkitModule kGraphicsModule = {
    initGlobal, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

} // namespace Trelis
