// SharedPropertyManager.cpp: first instance builds the manager, last instance deletes it.
#include "model/SharedPropertyManager.h"

#include "qvcore/LivePropertyManager.h"

#include <cassert>

namespace Trelis {

namespace {

bool isEndRow(const QvCore::LivePropertyInfo& row) {
    return !row.name && !row.id && !row.flags && !row.spec;
}

} // namespace

QvCore::LivePropertyManager* SharedPropertyManager::acquire() {
    if (mInstances++ > 0) return mManager;
    if (!mExtendedRows) {
        mManager = new QvCore::LivePropertyManager(mRows);
        return mManager;
    }
    mManager = new QvCore::LivePropertyManager(mExtendedRows);
    for (const QvCore::LivePropertyInfo* row = mRows; !isEndRow(*row); ++row)
        mManager->registerProperty(row->name, row->id, row->flags, row->spec);
    return mManager;
}

void SharedPropertyManager::release() {
    assert(mInstances > 0 && "release() without acquire()");
    if (--mInstances > 0) return;
    delete mManager;
    mManager = nullptr;
}

} // namespace Trelis
