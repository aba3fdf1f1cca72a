// ImageElement.cpp: the title layout of images and icon buttons.
#include "elements/ImageElement.h"

#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"

namespace Trelis {

void ImageElement::initImageTitle(TitleProperties& title, ElementBase& first, int margin) {
    const QvCore::Rect margins{double(margin), double(margin), double(margin), double(margin)};
    auto* layout = new TitleLayout(kAlignBefore, kAlignCenter, 0, 0, margins,
                                   TitleLayout::kPlatformSpacing, 0);
    title.initTitleLayout(first, layout);
    layout->release(); // the title component keeps its default
}

void ImageElement::initSharedComponents(ElementBase& first) {
    initImageTitle(*sharedComponent<TitleProperties>(), first, 0);
}

} // namespace Trelis
