// SharedPropertyManager.cpp: first instance builds the manager, last instance deletes it.
#include "model/SharedPropertyManager.h"

#include "qvcore/LivePropertyManager.h"

#include <cassert>

namespace Trelis {

QvCore::LivePropertyManager* SharedPropertyManager::acquire() {
    if (mInstances++ == 0) mManager = new QvCore::LivePropertyManager(mRows);
    return mManager;
}

void SharedPropertyManager::release() {
    assert(mInstances > 0 && "release() without acquire()");
    if (--mInstances > 0) return;
    delete mManager;
    mManager = nullptr;
}

} // namespace Trelis
