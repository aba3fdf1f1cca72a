// TabCommonProperties.h: the members of tabs and workspace documents: `active`, the forced
// `alignment`, `show` and `close`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance per tab or workspace document, owned by the panel's component list while the
// panel is of that kind; the class's manager is shared.
class TabCommonProperties : public PropertyComponent<TabCommonProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    // `show` lays the page out on its first call and shows its widget; `close` asks the
    // widget's tab interface.
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
