// SharedPropertyManager.h: the property manager that all instances of one class share.
#pragma once

#include "qvcore/Forward.h"

#include <utility>

namespace Trelis {

// A class's manager slot: built over the class's row table by its first instance. After the last
// instance the manager is kept, unused, for the next first instance (events come and go by the
// dozen while a dialog runs, and rebuilding their tables each time was most of their cost) until
// deleteSpares(), which the factory calls as it goes. A table that extends another follows that
// one's rows. Used as a static of the class; it has a constant initialiser and no destructor, so
// it never outlives or precedes the tables.
class SharedPropertyManager {
public:
    constexpr explicit SharedPropertyManager(const QvCore::LivePropertyInfo* rows,
                                             const QvCore::LivePropertyInfo* extendedRows = nullptr)
        : mRows(rows), mExtendedRows(extendedRows) {}
    SharedPropertyManager(const SharedPropertyManager&) = delete;
    SharedPropertyManager& operator=(const SharedPropertyManager&) = delete;

    // Counts one more instance and answers the manager to set on it.
    QvCore::LivePropertyManager* acquire();
    // Counts one instance less; after the last one the manager is no instance's.
    void release();
    // Deletes the managers that no instance uses.
    static void deleteSpares();

    int getInstanceCount() const { return mInstances; }
    // The manager the instances share; null while there are none.
    QvCore::LivePropertyManager* getManager() const { return mInstances > 0 ? mManager : nullptr; }

private:
    const QvCore::LivePropertyInfo* mRows;
    const QvCore::LivePropertyInfo* mExtendedRows; // null, or the table these rows follow
    int mInstances = 0;
    QvCore::LivePropertyManager* mManager = nullptr; // owned; kept when mInstances falls to 0
    bool mListed = false;                            // in the list of slots that built one
    SharedPropertyManager* mNextListed = nullptr;
    static SharedPropertyManager* sFirstListed;
};

// Attaches a shared manager to a component or live object for its lifetime. Classes with a
// table of their own get theirs through PropertyComponent, which builds on this.
template <class Base> class SharedManagerUser : public Base {
protected:
    template <class... Args>
    explicit SharedManagerUser(SharedPropertyManager& manager, Args&&... args)
        : Base(std::forward<Args>(args)...), mSharedManager(manager) {
        this->setPropertyManager(manager.acquire());
    }
    ~SharedManagerUser() override {
        this->setPropertyManager(nullptr); // the manager may go with this instance
        mSharedManager.release();
    }

private:
    SharedPropertyManager& mSharedManager;
};

} // namespace Trelis
