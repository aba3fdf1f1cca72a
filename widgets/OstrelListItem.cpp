// OstrelListItem.cpp: the drop-down list item adapter (creation, text, check box, image,
// enabling, the row's parts) and the list-item creator.
#include "widgets/OstrelListItem.h"

#include "core/HostString.h"
#include "core/Ostrel_UIImage.h"
#include "elements/ListItemElement.h"
#include "graphics/UIImage.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetGState.h"
#include "model/UIWidgetListInterface.h"
#include "widgets/PictureState.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {

constexpr char kDropDownListType[] = "dropdownlist";
// Around the row's parts.
constexpr float kPartMargin = 2;

// Asked afresh on each call, both when the box is made and when the parts are arranged.
float defaultCheckSize() {
    return moxui::controls::UI_Checkbox::GetDefaultCheckSize();
}

} // namespace

// ---- Creation ----

UIWidget* OstrelListItem::newWidget(ElementBase& element, void* hostObject) {
    // An item's row is always made here, so a host object is refused before the parent is even
    // looked at.
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    QvCore::Variant type;
    // Without a parent the type stays undefined, and the string test below fails.
    if (ElementBase* parent = element.getParent()) parent->get(kWzProperty_Type, type);
    if (type.isString() && type.getString().ucmp(QvCore::String(kDropDownListType)) == 0)
        return new OstrelListItem(element);
    // FIXME: joins the tree row creator
    throw RuntimeError(kErrNoPlatformObject);
}

// The order matters: the control must exist before it is attached and sized, and the item is added
// to the list before the list is asked for its graphics state. A parent without a list interface
// ends this at the first use of list().
OstrelListItem::OstrelListItem(ElementBase& element)
    : OstrelWidgetCommons(element), UIWidgetListItemInterface(element),
      mListWidget(element.getParent() ? element.getParent()->getWidget() : nullptr),
      mItemSelf(std::make_shared<OstrelListItem*>(this)) {
    mControl = new moxui::controls::UI_ListBoxItem(false);
    // The list puts the row into its popup list itself.
    attachControl(false);
    UIWidgetListInterface& items = list();
    unsigned width = 0, height = 0;
    items.getItemSize(width, height);
    mControl->UI_SetLocalRectF({0, 0, static_cast<float>(width), static_cast<float>(height)});
    mControl->UI_Show(true);
    mControl->Init(moxcore::utility::WString());

    const auto* item = static_cast<ListItemElement*>(element.getAs(ListItemElement::kKindID));
    mInsertIndex = item ? item->getInsertIndex() : -1;
    // A negative index or one past the end appends: in a list of 3 items, both -1 and 7 become 3.
    // Index 3 itself is valid and also appends.
    if (mInsertIndex < 0 || mInsertIndex > items.length()) mInsertIndex = items.length();
    items.addItem(*this, mInsertIndex);
    setIndex(mInsertIndex);
    // From here on getGState answers with the item's own state, which this object owns. Until now
    // it passed on the list's.
    mItemGState.reset(items.newItemGState(*this));

    // The draw function captures this shared cell rather than the item. The host control may hold
    // the function longer than the item lives; the destructor empties the cell, and a late call
    // then returns false.
    const std::shared_ptr<OstrelListItem*> self = mItemSelf;
    mControl->UI_SetCustomDrawFunction(boost::make_shared<moxui::ui::CustomDrawFunction>(
        [self](moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
            return *self && (*self)->handleCustomDraw(node, context);
        }));
}

OstrelListItem::~OstrelListItem() {
    *mItemSelf = nullptr;
    // Gives back the reference taken in setImage.
    if (mImage) mImage->release();
}

// Looks the interface up on each call and throws rather than return null, so callers use the
// result unchecked.
UIWidgetListInterface& OstrelListItem::list() const {
    auto* items =
        mListWidget ? static_cast<UIWidgetListInterface*>(mListWidget->getInterface(kListInterface))
                    : nullptr;
    if (!items) throw RuntimeError(kErrNoPlatformObject);
    return *items;
}

bool OstrelListItem::isSeparator() const {
    const auto* item = static_cast<const ListItemElement*>(
        const_cast<OstrelListItem*>(this)->getElement().getAs(ListItemElement::kKindID));
    // An element that is not a list item counts as no separator.
    return item && item->isSeparator();
}

// ---- UIWidget ----

void* OstrelListItem::getInterface(int id) {
    // The cast must come before the conversion to void pointer: with several base classes, the
    // interface part can lie at another address than the object, and the caller casts straight
    // back to the interface.
    if (id == kListItemInterface) return static_cast<UIWidgetListItemInterface*>(this);
    return OstrelWidgetCommons::getInterface(id);
}

UIWidgetGState& OstrelListItem::getGState() {
    if (mItemGState) return *mItemGState;
    return mListWidget ? mListWidget->getGState() : OstrelWidgetCommons::getGState();
}

void OstrelListItem::getPreferredSize(unsigned& width, unsigned& height) {
    // Tested ahead of list(), which would report the same lack with a different error code.
    if (!mListWidget || !mListWidget->getInterface(kListInterface))
        throw RuntimeError(kErrNotProvided);
    list().itemGetPreferredSize(getElement(), width, height);
}

void OstrelListItem::setEnabled(bool enabled) {
    // Nothing is passed on for a separator, neither to the control nor to the list.
    if (isSeparator()) return;
    mControl->UI_SetEnabled(enabled);
    // Disabling also takes the row out of selection, not only changes its look. The list is told
    // last, when the control already has its new state.
    mControl->SetSelectable(enabled);
    list().itemSetEnabled(getElement(), enabled);
}

QvCore::String OstrelListItem::getText() {
    const moxui::controls::UI_StaticText* label = mControl->GetItemLabel();
    return label ? fromHostString(label->GetValue()) : QvCore::String();
}

// The text goes to two places: the row's label, if there is one, and the list, which is told even
// without a label.
void OstrelListItem::setText(const QvCore::String& text) {
    if (moxui::controls::UI_StaticText* label = mControl->GetItemLabel())
        label->SetValue(toHostString(text));
    list().itemSetText(getElement(), text);
}

// ---- Check box and image ----

void OstrelListItem::setItemCheckbox(bool checked) {
    // The first call builds the box with its state already set, hence the early return; later
    // calls only change the state. There is no way back to a row without a box.
    if (!mCheckbox) {
        mCheckbox = new moxui::controls::UI_Checkbox();
        mCheckbox->SetChecked(checked);
        mCheckbox->UI_SetDisabled(true);
        mCheckbox->UI_SetLocalRectF(
            {kPartMargin, kPartMargin, defaultCheckSize(), defaultCheckSize()});
        mCheckbox->UI_Show(true);
        mControl->ChildPushBack(NodeP(mCheckbox.get()));
        return;
    }
    mCheckbox->SetChecked(checked);
}

void OstrelListItem::setImage(UIImage* image) {
    if (isSeparator()) return;
    // The new image is referenced before the old one is released. In the other order, setting the
    // same image again could destroy it when this item held the last reference.
    if (image) image->addRef();
    if (mImage) mImage->release();
    mImage = image;
    // The node is made once and kept. It asks for its picture through the supply function, so a
    // later image needs no new node.
    if (!mImageNode) {
        mImageNode = new moxui::controls::UI_StaticImage();
        const std::shared_ptr<OstrelListItem*> self = mItemSelf;
        mImageNode->SetImageSupplyFunction(
            boost::make_shared<moxui::controls::PictureSupplyFunction>(
                [self](moxui::controls::UI_PictureSupplyMessage* message) {
                    if (*self && message) (*self)->onPictureSupply(*message);
                }));
        mImageNode->UI_Show(true);
        mControl->ChildPushBack(NodeP(mImageNode.get()));
    }
    if (image) list().itemSetImage(getElement(), *image);
}

const Ostrel_UIImage* OstrelListItem::platformImage() const {
    return mImage ? static_cast<const Ostrel_UIImage*>(
                        mImage->getAs(Ostrel_UIImage::kPlatformInterfaceID))
                  : nullptr;
}

void OstrelListItem::onPictureSupply(moxui::controls::UI_PictureSupplyMessage& message) {
    // With no platform image the message is left untouched. The picture is chosen by the state
    // flags the host sends, so one image can serve several states.
    if (const Ostrel_UIImage* image = platformImage())
        message.SetImage(image->imageForState(imageStateForPicture(message.GetStateFlags())));
}

// ---- Drawing ----

bool OstrelListItem::handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
    // True means the drawing has been done and the host should not add its own. The parts are
    // arranged only when the base class did not draw, and false then lets the host paint them.
    if (!dynamic_cast<moxui::controls::UI_ListBoxItem*>(node)) return false;
    if (OstrelWidgetCommons::handleCustomDraw(node, context)) return true;
    arrangeParts();
    return false;
}

// The host laid the label out at the row's left edge; the parts go in front of it. Each draw
// places them afresh from their first places, so that drawing again moves nothing.
void OstrelListItem::arrangeParts() {
    moxui::controls::UI_StaticText* label = mControl->GetItemLabel();
    if (!label) return;
    const moxui::ui::RectT<float> text = label->UI_GetLocalRectF(false);
    float x = text.x;
    if (mCheckbox) {
        x += defaultCheckSize() + kPartMargin;
        moxui::ui::RectT<float> box = mCheckbox->UI_GetLocalRectF(false);
        // A label height of 20 and a box of 13 give 2 + 3.5 = 5.5. A box as high as the label or
        // higher stays at the margin.
        box.y = text.height > box.height ? kPartMargin + (text.height - box.height) * 0.5f
                                         : kPartMargin;
        mCheckbox->UI_SetLocalRectF(box);
    }
    // The size stays 0 by 0 without an image. A node left over from an earlier image is then not
    // moved and takes no room.
    int imageWidth = 0, imageHeight = 0;
    if (mImage) mImage->getSize(imageWidth, imageHeight, 0);
    if (mImageNode && mImage) {
        const float width = static_cast<float>(imageWidth);
        const float height = static_cast<float>(imageHeight);
        // With a check size of 13 the image starts at 17: the box with a margin on either side of
        // it. Without a box it starts at 2.
        const float imageX = mCheckbox ? defaultCheckSize() + 2 * kPartMargin : kPartMargin;
        // A label height of 24 and an image of 16 give (24 - 20) / 2 + 2 = 4, which leaves 4 above
        // and below.
        const float imageY = text.height > height + 2 * kPartMargin
                                 ? (text.height - (height + 2 * kPartMargin)) * 0.5f + kPartMargin
                                 : kPartMargin;
        mImageNode->UI_SetLocalRectF({imageX, imageY, width, height});
        x += width + kPartMargin;
    }
    label->UI_SetLocalRectF({x + kPartMargin, text.y, text.width, text.height});
}

} // namespace Trelis
