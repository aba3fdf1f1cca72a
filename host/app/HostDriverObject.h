// HostDriverObject.h: the script's global `host` object: what the simulated user does, queued
// for the next modal loop or run at once with host.run().
#pragma once

namespace QvScript {
class Engine;
}

namespace TrelisHost {

// Lives inside one script run, shorter than its engine. Each queued action holds a counted
// reference to the element it acts on; the actions still queued are dropped with this object,
// before the engine and the toolkit end.
class HostDriverObject {
public:
    explicit HostDriverObject(QvScript::Engine& engine);
    ~HostDriverObject();
    HostDriverObject(const HostDriverObject&) = delete; // one per run
    HostDriverObject& operator=(const HostDriverObject&) = delete;
};

} // namespace TrelisHost
