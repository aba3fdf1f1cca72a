// ScrollingProperties.h: the scroll bar deltas `stepdelta` and `jumpdelta`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind; the class's manager is shared.
class ScrollingProperties : public PropertyComponent<ScrollingProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    // The widget always gets both deltas together.
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
