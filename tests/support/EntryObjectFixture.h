// EntryObjectFixture.h: a fresh simulated world and an entry object with recording callbacks.
#pragma once

#include "core/Ostrel_Trelis.h"

#include <gtest/gtest.h>

namespace Trelis {

// What the host's callbacks were told.
struct CallbackLog {
    int invokeCalls = 0;
    void* invokeClientData = nullptr;
    int depthCalls = 0;
    unsigned lastDepth = 0;
    void* depthClientData = nullptr;
};

// SetUp resets the world; TearDown exits a started entry object, releases it, checks that no
// toolkit object outlived it and resets the world again.
class EntryObjectFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Callbacks that record into log(), with log() as their client data.
    ApplicationCallbackFunctions recordingCallbacks();
    // Constructs the entry object (once per test).
    Ostrel_Trelis& makeTrelis(const ApplicationCallbackFunctions& callbacks);
    Ostrel_Trelis& makeTrelis() { return makeTrelis(recordingCallbacks()); }
    // Constructs and starts it; the test fails unless start answers 0.
    Ostrel_Trelis& startTrelis();

    CallbackLog& log() { return mLog; }
    Ostrel_Trelis& trelis() { return *mTrelis; }

private:
    CallbackLog mLog;
    Ostrel_Trelis* mTrelis = nullptr;
};

} // namespace Trelis
