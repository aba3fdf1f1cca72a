// UIImage.cpp: image identity, exit cleanup and registration on the global object.
#include "graphics/UIImage.h"

#include "graphics/TrelisImageProperties.h"
#include "model/SharedComponent.h"
#include "model/TrelisBase.h"

namespace Trelis {

int UIImage::sInstances = 0;

UIImage::UIImage() : QvCore::LiveObject(kClassname) {
    ++sInstances;
    if (TrelisBase* global = TrelisBase::getInstance()) listenTo(*global);
}

UIImage::~UIImage() {
    cleanup();
    --sInstances;
}

void* UIImage::getAs(std::uint32_t id) {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* UIImage::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

void UIImage::cleanup() {
    if (TrelisBase* global = TrelisBase::getInstance()) stopListening(*global);
}

bool UIImage::notify(QvCore::DataMessage& message) {
    if (message.getID() == TrelisBase::kMsgExit) cleanup();
    QvCore::LiveObject::notify(message);
    return false;
}

void UIImage::registerTrelisProperties(QvCore::LiveObject& global) {
    addNewComponent<TrelisImageProperties>(global);
}

} // namespace Trelis
