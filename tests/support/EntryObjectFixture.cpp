// EntryObjectFixture.cpp: the world reset and the entry object around each test.
#include "support/EntryObjectFixture.h"

#include "driver/World.h"
#include "qvcore/Error.h"
#include "support/ToolkitFixture.h"

namespace Trelis {

namespace {

int recordInvoke(void* clientData, QvCore::Variant*, const char*, const QvCore::Array*,
                 QvCore::Variant*, QvCore::Error*) {
    auto* log = static_cast<CallbackLog*>(clientData);
    ++log->invokeCalls;
    log->invokeClientData = clientData;
    return 0;
}

void recordDepth(unsigned depth, void* clientData) {
    auto* log = static_cast<CallbackLog*>(clientData);
    ++log->depthCalls;
    log->lastDepth = depth;
    log->depthClientData = clientData;
}

} // namespace

void EntryObjectFixture::SetUp() {
    driver::ResetWorld();
}

void EntryObjectFixture::TearDown() {
    if (mTrelis) {
        if (mTrelis->isInitialized()) {
            EXPECT_EQ(mTrelis->exit(nullptr), 0);
        }
        EXPECT_EQ(mTrelis->getRefCount(), 1) << "a reference to the entry object outlives exit";
        mTrelis->release();
        mTrelis = nullptr;
    }
    expectNoLiveToolkitObjects();
    driver::ResetWorld();
}

ApplicationCallbackFunctions EntryObjectFixture::recordingCallbacks() {
    return {&mLog, recordInvoke, recordDepth};
}

Ostrel_Trelis& EntryObjectFixture::makeTrelis(const ApplicationCallbackFunctions& callbacks) {
    EXPECT_EQ(mTrelis, nullptr) << "one entry object per test";
    mTrelis = new Ostrel_Trelis({nullptr, nullptr}, callbacks);
    return *mTrelis;
}

Ostrel_Trelis& EntryObjectFixture::startTrelis() {
    Ostrel_Trelis& entry = makeTrelis();
    QvCore::Error error;
    EXPECT_EQ(entry.start(&error), 0) << error.getText().toUTF8();
    return entry;
}

} // namespace Trelis
