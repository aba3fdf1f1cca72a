// TabbedPanelProperties.h: the members of a tabbed panel: `selection`, `find`, and the forced
// `alignChildren` and `orientation`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance per tabbed panel, owned by the panel's component list while the panel is of that
// kind; the class's manager is shared. The selection is the page the widget shows.
class TabbedPanelProperties : public PropertyComponent<TabbedPanelProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    // `find` (text): the first child whose text is exactly the text, else null.
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

private:
    int putSelection(ElementBase& panel, const QvCore::Variant& value, QvCore::Error* error);
    static int find(ElementBase& panel, const QvCore::Array& args, QvCore::Variant& result);
};

} // namespace Trelis
