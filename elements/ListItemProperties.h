// ListItemProperties.h: the state members of one list item: `checked`, `expanded`, `index`,
// `selected`, `subItems`, `toString` and `valueOf`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every list item; the class's manager is shared. The check mark and the
// open state live in the item's widget; the selection lives in the item's list, which a change
// of `selected` rewrites.
class ListItemProperties : public PropertyComponent<ListItemProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    // A separator's `selected` stays as its list's selection has it.
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    // Selecting an item makes it the whole selection of its list; deselecting takes it out of
    // the selection, if it is in it. A separator's selection does not change.
    virtual void setItemSelected(ElementBase& item, bool selected);

    // The list whose selection holds the item: the nearest ancestor that is not an item (the
    // tree, for an item below a node); null when there is none.
    static ElementBase* getSelectingList(ElementBase& item);
};

} // namespace Trelis
