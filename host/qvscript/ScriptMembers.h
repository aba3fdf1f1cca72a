// ScriptMembers.h: the members an engine's scripts added to live objects, deleted at shutdown.
#pragma once

#include "qvcore/Broadcaster.h"
#include "qvcore/LiveObject.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace QvScript {

// Owned by the engine's state. A member a script adds may hold the object itself (f.x = f),
// a cycle no count ever breaks; deleting what the engine added when it shuts down ends every
// such cycle with the engine. Holds no reference: it listens to each object and forgets it
// when the object is destroyed.
class ScriptMembers : public QvCore::Listener {
public:
    ScriptMembers() = default;
    ~ScriptMembers() override = default;

    // The script created the dynamic member id of object.
    void add(QvCore::LiveObject& object, std::uint32_t id);
    // Deletes every member recorded, then forgets them all.
    void deleteAll();

    bool notify(QvCore::DataMessage& message) override;

private:
    struct Added {
        QvCore::LiveObject* object;
        std::vector<std::uint32_t> ids;
    };
    std::unordered_map<const QvCore::Broadcaster*, Added> mAdded;
};

} // namespace QvScript
