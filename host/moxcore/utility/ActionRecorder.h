// ActionRecorder.h: the host's recorder of user actions; the client shuts it down at exit.
#pragma once

namespace moxcore::utility {

// One instance per process, made on first use and kept until the world is reset.
class ActionRecorder {
public:
    static ActionRecorder& GetInstance();
    void ShutDown() { ++mShutDowns; }
    int GetShutDownCount() const { return mShutDowns; }

private:
    int mShutDowns = 0;
};

void ResetActionRecorder();

} // namespace moxcore::utility
