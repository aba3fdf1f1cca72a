// ElementBase.h: the script element: its identity and the property values it stores.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvcore/SparseArray.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace Trelis {

// A reference-counted script object owned by the script runtime. It keeps the value of each of
// its properties with per-id state bits; the property components read and write them.
// FIXME: children, widgets, registries, notification and tracing come with the element base.
class ElementBase : public QvCore::LiveObject {
public:
    // The element interface: getAs with this id answers the ElementBase itself.
    static constexpr std::uint32_t kInterfaceID = 'M   ';

    explicit ElementBase(const QvCore::String& className);
    ~ElementBase() override = default;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    // ---- Stored values ----
    bool isPropertyDefined(std::uint32_t id) const;
    // The stored value (undefined when none).
    void getPropertyValue(std::uint32_t id, QvCore::Variant& value) const;
    // Stores the value when it differs from the stored one and reports that through changed.
    // Answers whether a push to the widget is now due: the value changed and one was wanted.
    bool setPropertyValue(std::uint32_t id, const QvCore::Variant& value, bool pushWanted,
                          bool* changed);
    bool isStoredValueValid(std::uint32_t id) const { return !(stateOf(id) & kStoredStale); }
    void setStoredValueValid(std::uint32_t id, bool valid) { setState(id, kStoredStale, !valid); }
    bool isViewUpToDate(std::uint32_t id) const { return !(stateOf(id) & kViewStale); }
    void setViewUpToDate(std::uint32_t id, bool upToDate) { setState(id, kViewStale, !upToDate); }

private:
    enum StateBit : std::uint32_t {
        kStoredStale = 0x1, // must be read back from the widget before use
        kViewStale = 0x2,   // the last push was refused, or a push is pending
    };

    std::uint32_t stateOf(std::uint32_t id) const { return mStates.get(id); }
    void setState(std::uint32_t id, std::uint32_t bit, bool on);

    QvCore::SparseArray<QvCore::Variant> mValues;
    QvCore::SparseArray<std::uint32_t> mStates;
};

} // namespace Trelis
