// TestDoubles.cpp: the test global object, resource service and factory.
#include "support/TestDoubles.h"

#include "core/ToolkitModules.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"

namespace Trelis {

// Gives tests a small global object, text lookup and font creation for the toolkit core, with the
// toolkit modules added while the global object or the factory is being constructed.
TestTrelis::TestTrelis() {
    addToolkitModules();
}

int TestTrelis::start(ModalDepthCallback callback, void* clientData) {
    const int code = init(callback, clientData, nullptr);
    mStarted = code == 0;
    return code;
}

// The mark is cleared even when exit reports an error, and that code is still returned.
int TestTrelis::stop() {
    const int code = exit(nullptr);
    mStarted = false;
    return code;
}

bool TestResourceNameService::convertText(std::uintptr_t, std::uintptr_t first, std::uintptr_t,
                                          QvCore::String& text) const {
    if (!first) return false;
    text = QvCore::String(reinterpret_cast<const char*>(first));
    return true;
}

Factory::Services TestFactory::withToolkitModules(const Services& services) {
    addToolkitModules();
    return services;
}

UIFont* TestFactory::newFont(const QvCore::Array& arguments) {
    const QvCore::String description = arguments[0].getString();
    // A null failingFont lets every font through; otherwise the whole description must match.
    if (failingFont && description == failingFont) throw RuntimeError(510, description);
    return new TestFont(description, "", 0);
}

} // namespace Trelis
