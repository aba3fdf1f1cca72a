// DummyWidgetGState.cpp: the shared graphics state of widgets without one.
#include "model/DummyWidgetGState.h"

namespace Trelis {

DummyWidgetGState* DummyWidgetGState::sInstance = nullptr;

DummyWidgetGState& DummyWidgetGState::getInstance() {
    if (!sInstance) sInstance = new DummyWidgetGState();
    return *sInstance;
}

void DummyWidgetGState::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

} // namespace Trelis
