// ActionRecorder.cpp: the recorder instance.
#include "moxcore/utility/ActionRecorder.h"

namespace moxcore::utility {

namespace {

ActionRecorder* gRecorder = nullptr;

} // namespace

ActionRecorder& ActionRecorder::GetInstance() {
    if (!gRecorder) gRecorder = new ActionRecorder;
    return *gRecorder;
}

void ResetActionRecorder() {
    delete gRecorder;
    gRecorder = nullptr;
}

} // namespace moxcore::utility
