// ListItemElement.h: the script class "ListItem": the entries of list boxes, drop-down lists and
// tree views (plain items, separators and nodes), with their sub-items for extra columns.
#pragma once

#include "model/ElementBase.h"
#include "qvcore/Array.h"

#include <cstdint>

namespace Trelis {

// A counted element owned by its list or node, which holds it among its children; the prototype
// is held by the class registry. It holds one reference on each of its sub-items and makes them
// forget it when it goes. The shared components are created by the first item and dropped by
// the last.
class ListItemElement : public ElementBase {
public:
    static constexpr std::uint32_t kKindID = 0x4D20202D;
    static constexpr std::uint32_t kAttributes = 0x40;

    // What the item's list is, from the class of its parent.
    enum ListKind : int { kInListBox = 0, kInDropDownList = 1, kInTree = 2 };
    // What the item is, from its type word.
    enum ItemKind : int { kPlainItem = 0, kSeparator = 1, kNode = 2 };

    // The prototype: registers the class "ListItem" and its type words under the list classes.
    explicit ListItemElement(WidgetCreator creator);
    ~ListItemElement() override;
    ListItemElement(const ListItemElement&) = delete; // counted: items are made by newElement
    ListItemElement& operator=(const ListItemElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    // Arguments: 0 the text, 1 the insert index, 2 the creation properties.
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;
    // A new type word changes the kind; a node gains the node members, and loses them again
    // when it becomes a plain item (its attribute word keeps the node bit).
    void setType(const QvCore::String& type) override;
    // The children's widgets go before the item's own.
    void releaseWidget() override;
    // "item" and "node", the words registered under "ListItem".
    bool canAddChildType(const QvCore::String& type) const override;

    ListKind getListKind() const { return mListKind; }
    ItemKind getItemKind() const { return mItemKind; }
    bool isPlainItem() const { return mItemKind == kPlainItem; }
    bool isSeparator() const { return mItemKind == kSeparator; }
    // Where the item was asked to go among its list's children; -1 for the end.
    int getInsertIndex() const { return mInsertIndex; }
    // The sub-items, first extra column first.
    const QvCore::Array& getSubItems() const { return mSubItems; }
    // "item", "separator" or "node" in any case; any other word changes nothing.
    void setItemKind(const QvCore::String& type);

    static int getInstanceCount() { return sInstances; }

private:
    ListItemElement(ElementBase* parent, const QvCore::String& type);
    void attachSharedComponents();
    void readCreationArguments(const QvCore::Array& arguments);
    // One sub-item per extra column of the list box that holds a plain item.
    void makeSubItems();

    static int sInstances;

    ListKind mListKind = kInListBox;
    ItemKind mItemKind = kPlainItem;
    int mInsertIndex = -1;
    QvCore::Array mSubItems; // one reference each
};

} // namespace Trelis
