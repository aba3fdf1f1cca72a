// BoolValueProperties.h: the boolean `value` of check boxes, toggle icon buttons and custom
// buttons, and the radio buttons' variant that clears the other buttons of their run.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind; the class's manager is shared, also with the
// radio buttons' subclass.
class BoolValueProperties : public PropertyComponent<BoolValueProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

// Setting a radio button clears the other radio buttons of its run of siblings.
class RadioBtnBoolValueProperties : public BoolValueProperties {
public:
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
