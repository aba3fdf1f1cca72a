// GraphicsModule.cpp: the font and image members of the global object, and the maker of the
// elements' graphics objects.
#include "graphics/GraphicsModule.h"

#include "graphics/UIFont.h"
#include "graphics/UIGraphics.h"
#include "graphics/UIImage.h"
#include "model/GraphicsObjectMaker.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

int initGlobal(TrelisBase& global, QvCore::Error*) {
    UIFont::registerTrelisProperties(global);
    UIImage::registerTrelisProperties(global);
    setGraphicsObjectMaker(&UIGraphics::newForElement);
    return 0;
}

} // namespace

const ToolkitModule kGraphicsModule = {
    initGlobal, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

} // namespace Trelis
