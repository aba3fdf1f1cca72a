// ControlProperties.h: the members of elements the user operates: `active`, `shortcutKey` and
// the `notify` method.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind that has it; the class's manager is shared.
class ControlProperties : public PropertyComponent<ControlProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
