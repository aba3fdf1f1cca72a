// OstrelTreeItem.cpp: the tree row adapter: joining the owning list, the row's check box and
// image nodes, the images they show, and the node's list operations passed on.
#include "widgets/OstrelTreeItem.h"

#include "core/Ostrel_UIImage.h"
#include "elements/ListItemElement.h"
#include "elements/ListItemSubItem.h"
#include "graphics/UIImage.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetListItemGState.h"
#include "widgets/PictureState.h"

#include <boost/make_shared.hpp>

#include <utility>

namespace Trelis {

using moxui::controls::UI_PictureSupplyMessage;

// ---- Creation ----

UIWidget* OstrelTreeItem::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelTreeItem(element);
}

OstrelTreeItem::OstrelTreeItem(ElementBase& element)
    : IFrameWidget(element), UIWidgetListItemInterface(element), mElement(element),
      mRow(new moxui::controls::UI_MultiColumnTreeRow(false)),
      mSelf(std::make_shared<OstrelTreeItem*>(this)) {
    ElementBase* parent = element.getParent();
    mOwnerWidget = parent ? dynamic_cast<IFrameWidget*>(parent->getWidget()) : nullptr;
    // mOwnerList is still null, so this asks the parent's widget for its list interface. Without a
    // parent or that interface it throws here, before the item has joined anything.
    UIWidgetListInterface& list = ownerList(kErrNoPlatformObject);
    const auto* item = dynamic_cast<ListItemElement*>(&element);
    int index = item ? item->getInsertIndex() : -1;
    // An index out of range, or -1 from an element that is no ListItemElement, appends. In a list
    // of 3, both -1 and 5 become 3, while 3 itself stays.
    if (index < 0 || index > list.length()) index = list.length();
    mOwnerList = &list;
    list.addItem(*this, index);
    setIndex(index);
    // The owning list chooses the kind of state, and this item owns the result.
    mItemGState.reset(list.newItemGState(*this));
    mGraphics.initialize(*this);
    const std::shared_ptr<OstrelTreeItem*> self = mSelf;
    // Must be made before the first newImageNode call, which hands this one function to every
    // image node. It holds the slot and not the widget, so a late request from the host finds
    // null.
    mImageSupply = boost::make_shared<moxui::controls::PictureSupplyFunction>(
        [self](UI_PictureSupplyMessage* message) {
            if (*self && message) (*self)->imageSupplyCallback(*message);
        });
    // The number of column nodes is fixed here, by the sub-items the element has now; entry i
    // serves column i + 1.
    if (item)
        for (int i = 0; i < item->getSubItems().length(); ++i)
            mColumnImageNodes.push_back(newImageNode());
}

OstrelTreeItem::~OstrelTreeItem() {
    *mSelf = nullptr;
    // The field is cleared before the call, so the item is taken out once: after invalidate() the
    // destructor finds null and skips this.
    if (UIWidgetListInterface* list = std::exchange(mOwnerList, nullptr))
        list->removeItem(*this, false);
}

void OstrelTreeItem::invalidate() {
    // The row leaves the list while the list is still there to take it out.
    if (UIWidgetListInterface* list = std::exchange(mOwnerList, nullptr)) {
        // Without this, ownerList would fetch the list again through the widget. Once both are
        // null it throws, and the sub-item setters no longer touch the row.
        mOwnerWidget = nullptr;
        list->removeItem(*this, false);
    }
    IFrameWidget::invalidate();
}

IFrameWidget::StaticImageP OstrelTreeItem::newImageNode() const {
    StaticImageP node(new moxui::controls::UI_StaticImage);
    node->SetImageSupplyFunction(mImageSupply);
    node->UI_SetClipToSelfEnabled(true);
    return node;
}

void OstrelTreeItem::ImageRelease::operator()(UIImage* image) const {
    image->release();
}

// Takes a reference that ImageRelease gives back when the holder is reset or destroyed. Null gives
// an empty holder. The const_cast is needed because the holder stores a non-const pointer.
OstrelTreeItem::ImageRef OstrelTreeItem::hold(const UIImage* image) {
    if (!image) return nullptr;
    image->addRef();
    return ImageRef(const_cast<UIImage*>(image));
}

// The joined list comes first; the owner widget is asked only while none is stored, as in the
// constructor. The callers choose the error code.
UIWidgetListInterface& OstrelTreeItem::ownerList(int code) const {
    UIWidgetListInterface* list = mOwnerList;
    if (!list && mOwnerWidget)
        list = static_cast<UIWidgetListInterface*>(mOwnerWidget->getInterface(kListInterface));
    if (!list) throw RuntimeError(code);
    return *list;
}

// ---- UIWidget ----

void* OstrelTreeItem::getInterface(int id) {
    switch (id) {
    // The constructor of a child asks its parent's widget for this, so a node acts as the list its
    // children join. The casts matter because the void pointer must hold the address of exactly
    // that base.
    case kListInterface: return static_cast<UIWidgetListInterface*>(this);
    case kListItemInterface: return static_cast<UIWidgetListItemInterface*>(this);
    case kGraphicsInterface: return static_cast<UIWidgetGraphicsInterface*>(&mGraphics);
    default: return IFrameWidget::getInterface(id);
    }
}

void OstrelTreeItem::getPreferredSize(unsigned& width, unsigned& height) {
    ownerList(kErrNotProvided).itemGetPreferredSize(mElement, width, height);
}

bool OstrelTreeItem::getEnabled() {
    QvCore::Variant enabled;
    mElement.get(kWzProperty_Enabled, enabled);
    return enabled.isUndefined() || enabled.toBoolean();
}

void OstrelTreeItem::setEnabled(bool enabled) {
    ownerList(kErrNotProvided).itemSetEnabled(mElement, enabled);
}

void OstrelTreeItem::setImage(UIImage* image) {
    // The new reference is taken before the old one is dropped, so setting the same image again
    // cannot free it. Null empties the holder, and getCellImage then answers no node for column 0.
    mOwnImage = hold(image);
    if (!mOwnImageNode) mOwnImageNode = newImageNode();
    if (image) ownerList(kErrNoPlatformObject).itemSetImage(mElement, *image);
}

void OstrelTreeItem::setText(const QvCore::String& text) {
    // Stored before the list is asked for, so getText answers the new text even if ownerList
    // throws.
    mText = text;
    ownerList(kErrNoPlatformObject).itemSetText(mElement, text);
}

// ---- Cells ----

void OstrelTreeItem::setItemCheckbox(bool checked) {
    // The box is made on the first call, and until then getItemCheckbox answers null. Later calls
    // change just the check mark.
    if (!mCheckbox) {
        mCheckbox = new moxui::controls::UI_Checkbox;
        mCheckbox->SetChecked(checked);
        mCheckbox->UI_SetDisabled(true); // the row takes the clicks, not the box
        const float size = moxui::controls::UI_Checkbox::GetDefaultCheckSize();
        mCheckbox->UI_SetLocalRectF({2.0f, 1.0f, size, size});
        mCheckbox->UI_Show(true);
        return;
    }
    mCheckbox->SetChecked(checked);
}

void OstrelTreeItem::getCellImage(int column, StaticImageP& image, int& width, int& height) {
    image = nullptr;
    const UIImage* shown = nullptr;
    if (column == 0 && mOwnImage) {
        image = mOwnImageNode;
        shown = mOwnImage.get();
    } else if (column > 0 && static_cast<std::size_t>(column) <= mColumnImageNodes.size()) {
        // Columns count from 1 here, the nodes from 0: column 2 is served by node 1. A node with
        // no entry in mNodeImages has no image yet and is not handed out.
        const StaticImageP& node = mColumnImageNodes[static_cast<std::size_t>(column) - 1];
        if (const auto found = mNodeImages.find(node.get()); found != mNodeImages.end()) {
            image = node;
            shown = found->second.get();
        }
    }
    // Without an image, width and height stay as the caller set them.
    if (shown) shown->getSize(width, height, 0);
}

void OstrelTreeItem::subItemSetText(ElementBase& subItem, const QvCore::String& text) {
    const auto* sub = dynamic_cast<ListItemSubItem*>(&subItem);
    // Column 0 belongs to the item itself, so sub-item 0 writes to column 1.
    if (sub && mOwnerWidget) mOwnerWidget->setRowCellText(mRow, text, sub->getIndex() + 1);
}

void OstrelTreeItem::subItemSetImage(ElementBase& subItem, const UIImage& image) {
    const auto* sub = dynamic_cast<ListItemSubItem*>(&subItem);
    if (!sub || sub->getIndex() < 0 ||
        static_cast<std::size_t>(sub->getIndex()) >= mColumnImageNodes.size())
        return;
    // Keyed by the node's address, by which imageSupplyCallback finds the image again from the
    // sender. An earlier image of this cell is released by the assignment. It is stored before the
    // row is told, so a request made during that call already finds the new image.
    mNodeImages[mColumnImageNodes[static_cast<std::size_t>(sub->getIndex())].get()] = hold(&image);
    if (mOwnerWidget)
        mOwnerWidget->setRowCellImage(mRow, const_cast<UIImage*>(&image), sub->getIndex() + 1);
}

void OstrelTreeItem::imageSupplyCallback(UI_PictureSupplyMessage& message) {
    const auto* node = dynamic_cast<moxui::controls::UI_StaticImage*>(message.GetSender());
    if (!node) return;
    // The own image node has no entry in the map, so the own image is the starting value and an
    // entry found for the sender replaces it.
    const UIImage* image = mOwnImage.get();
    if (const auto found = mNodeImages.find(node); found != mNodeImages.end())
        image = found->second.get();
    const auto* platform = dynamic_cast<const Ostrel_UIImage*>(image);
    if (!platform) return;
    // The sender's state flags choose the variant of the image. Without a picture for that state
    // the message is left unchanged.
    if (inkrig::ImageP picture =
            platform->imageForState(imageStateForPicture(message.GetStateFlags())))
        message.SetImage(picture);
}

// ---- The node's children ----

UIWidgetGState* OstrelTreeItem::newItemGState(UIWidget& itemWidget) {
    return new UIWidgetListItemGState(itemWidget);
}

void OstrelTreeItem::itemAdded(UIWidget& itemWidget, int index) {
    // If the owner is itself a node, it passes the call on in the same way, so it climbs level by
    // level to the list at the top. After the item has left its list, this and the other forwards
    // throw.
    ownerList(kErrNoPlatformObject).itemAdded(itemWidget, index);
}

void OstrelTreeItem::itemRemoved(UIWidget& itemWidget, bool removedByScript) {
    ownerList(kErrNoPlatformObject).itemRemoved(itemWidget, removedByScript);
}

void OstrelTreeItem::itemGetPreferredSize(ElementBase& item, unsigned& width,
                                          unsigned& height) const {
    ownerList(kErrNoPlatformObject).itemGetPreferredSize(item, width, height);
}

bool OstrelTreeItem::itemGetExpanded(ElementBase& item) const {
    return ownerList(kErrNoPlatformObject).itemGetExpanded(item);
}

void OstrelTreeItem::itemSetExpanded(ElementBase& item, bool expanded) {
    ownerList(kErrNoPlatformObject).itemSetExpanded(item, expanded);
}

void OstrelTreeItem::itemSetImage(ElementBase& item, const UIImage& image) {
    ownerList(kErrNoPlatformObject).itemSetImage(item, image);
}

bool OstrelTreeItem::itemGetSelected(ElementBase& item) const {
    return ownerList(kErrNoPlatformObject).itemGetSelected(item);
}

void OstrelTreeItem::itemSetSelected(ElementBase& item, bool selected) {
    ownerList(kErrNoPlatformObject).itemSetSelected(item, selected);
}

QvCore::String OstrelTreeItem::itemGetText(ElementBase& item) {
    // This is the text of a child, known to the list above; the node's own text is mText.
    return ownerList(kErrNoPlatformObject).itemGetText(item);
}

void OstrelTreeItem::itemSetText(ElementBase& item, const QvCore::String& text) {
    ownerList(kErrNoPlatformObject).itemSetText(item, text);
}

void OstrelTreeItem::itemSetEnabled(ElementBase& item, bool enabled) {
    ownerList(kErrNoPlatformObject).itemSetEnabled(item, enabled);
}

void OstrelTreeItem::itemInvalidate(ElementBase& item) {
    ownerList(kErrNoPlatformObject).itemInvalidate(item);
}

} // namespace Trelis
