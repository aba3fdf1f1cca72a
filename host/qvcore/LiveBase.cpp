// LiveBase.cpp: counted references, the property manager and error reporting.
#include "qvcore/LiveBase.h"

#include "qvcore/Error.h"
#include "qvcore/LivePropertyManager.h"

namespace QvCore {

void LiveBase::release() {
    if (mRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) destroyOnLastRelease();
}

void* LiveBase::getAs(std::uint32_t) {
    return nullptr;
}
const void* LiveBase::getAs(std::uint32_t) const {
    return nullptr;
}

void LiveBase::setPropertyManager(LivePropertyManager* manager) {
    if (manager == mPropertyManager) return;
    mPropertyManager = manager;
    // Objects cache which component answers which id and name; a new table changes that.
    LivePropertyManager::advanceEpoch();
}

int LiveBase::setError(int code, std::uint32_t id, Error* error) {
    if (code != 0 && error) error->pushForMember(code, id);
    return code;
}

} // namespace QvCore
