// ScriptMembers.cpp: recording and deleting the members scripts added to live objects.
#include "qvscript/ScriptMembers.h"

namespace QvScript {

void ScriptMembers::add(QvCore::LiveObject& object, std::uint32_t id) {
    auto inserted = mAdded.try_emplace(&object, Added{&object, {}});
    if (inserted.second) listenTo(object);
    inserted.first->second.ids.push_back(id);
}

void ScriptMembers::deleteAll() {
    std::unordered_map<const QvCore::Broadcaster*, Added> added;
    added.swap(mAdded);
    stopListeningToAll();
    // Held while members go: a deleted value may hold the last reference of another object.
    for (auto& entry : added)
        entry.second.object->addRef();
    for (auto& entry : added)
        for (std::uint32_t id : entry.second.ids)
            entry.second.object->deleteID(id);
    for (auto& entry : added)
        entry.second.object->release();
}

bool ScriptMembers::notify(QvCore::DataMessage& message) {
    if (message.getID() == QvCore::LiveObject::kMsgDeleted) mAdded.erase(message.getSender());
    return false;
}

} // namespace QvScript
