// ListBaseProperties.h: the members of list boxes and drop-down lists: `itemSize` and
// `selection`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"
#include "qvcore/SimpleArray.h"

namespace Trelis {

// One instance serves every element of a kind; the class's manager is shared (also with the
// tree view's component, which extends this one). A selection is null, one item or an array of
// items of the list; items that are disabled or indexes past the end select nothing. The items'
// `selected` members are kept in step with it.
class ListBaseProperties : public PropertyComponent<ListBaseProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    // The size of one row when none is stored: the largest preferred size of the items while
    // the list has a widget, else the platform's default item size.
    virtual void computeDefaultItemSize(ElementBase& element, QvCore::Variant& value);
    // The item a selection target names: an item of this list (else RuntimeError 505) or an
    // index among the items; undefined for a disabled item or an index out of range.
    virtual void resolveSelectionTarget(QvCore::Variant& value, ElementBase& element,
                                        const QvCore::Variant& target);

protected:
    // A list item inside the element (else RuntimeError 505), or undefined when it is disabled.
    static void resolveItemTarget(QvCore::Variant& value, ElementBase& element,
                                  const QvCore::Variant& target);
    // A selection of no items, one item or several, as the element reads it back.
    static void selectionOf(const QvCore::TISimpleArray<QvCore::LiveObject>& items,
                            bool severalAllowed, QvCore::Variant& value);

private:
    void putItemSize(QvCore::LiveObject& object, ElementBase& element, const QvCore::Variant& value,
                     QvCore::Error* error);
    int putSelection(QvCore::LiveObject& object, ElementBase& element, const QvCore::Variant& value,
                     QvCore::Error* error);
};

} // namespace Trelis
