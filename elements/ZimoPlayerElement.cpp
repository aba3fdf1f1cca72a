// ZimoPlayerElement.cpp: the movie player's creation arguments, title and movie loading.
#include "elements/ZimoPlayerElement.h"

#include "elements/ImageElement.h"
#include "model/PropertyIds.h"

namespace Trelis {

void ZimoPlayerElement::readCreationArguments(const QvCore::Array& arguments) {
    mMovie = arguments[0];
    readCreationPropertiesArgument(1, arguments);
}

void ZimoPlayerElement::initSharedComponents(ElementBase& first) {
    ImageElement::initImageTitle(*sharedComponent<TitleProperties>(), first, 0);
}

int ZimoPlayerElement::createWidgetTree(QvCore::Error* error) {
    const int code = ElementBase::createWidgetTree(error);
    if (code != 0 || mMovie.isUndefined()) return code;
    QvCore::Variant ignored;
    return call(kWzProperty_loadMovie, QvCore::Array{mMovie}, ignored, error);
}

} // namespace Trelis
