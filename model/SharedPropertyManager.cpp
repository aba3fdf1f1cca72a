// SharedPropertyManager.cpp: the first instance builds the manager; the factory deletes the unused
// ones.
#include "model/SharedPropertyManager.h"

#include "qvcore/LivePropertyManager.h"

#include <cassert>
#include <memory>

namespace Trelis {

namespace {

bool isEndRow(const QvCore::LivePropertyInfo& row) {
    return !row.name && !row.id && !row.flags && !row.spec;
}

} // namespace

SharedPropertyManager* SharedPropertyManager::sFirstListed = nullptr;

QvCore::LivePropertyManager* SharedPropertyManager::acquire() {
    if (mManager) {
        ++mInstances;
        return mManager;
    }
    auto manager =
        std::make_unique<QvCore::LivePropertyManager>(mExtendedRows ? mExtendedRows : mRows);
    if (mExtendedRows)
        for (const QvCore::LivePropertyInfo* row = mRows; !isEndRow(*row); ++row)
            manager->registerProperty(row->name, row->id, row->flags, row->spec);
    if (!mListed) {
        mNextListed = sFirstListed;
        sFirstListed = this;
        mListed = true;
    }
    mManager = manager.release();
    ++mInstances;
    return mManager;
}

void SharedPropertyManager::release() {
    assert(mInstances > 0 && "release() without acquire()");
    --mInstances;
}

void SharedPropertyManager::deleteSpares() {
    for (SharedPropertyManager* slot = sFirstListed; slot; slot = slot->mNextListed) {
        if (slot->mInstances > 0) continue;
        delete slot->mManager;
        slot->mManager = nullptr;
    }
}

} // namespace Trelis
