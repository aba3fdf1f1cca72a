// OstrelDropDownList.cpp: the drop-down list adapter (creation, sizes, items, selection, keys
// and wheel, row icons).
#include "widgets/OstrelDropDownList.h"

#include "core/HostString.h"
#include "core/Ostrel_UIImage.h"
#include "elements/ListBoxElement.h"
#include "elements/ListItemElement.h"
#include "elements/ListKindNames.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetListItemGState.h"
#include "model/UIWidgetListItemInterface.h"
#include "moxui/controls/UI_Checkbox.h"
#include "moxui/ui/MonitorInfo.h"
#include "widgets/OstrelListItem.h"
#include "widgets/PictureState.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>

namespace Trelis {

namespace {

// The host popup's construction numbers and popup type.
constexpr int kPopupFirstNumber = 15;
constexpr int kPopupSecondNumber = 30;
constexpr int kPopupType = 0;
// Room for the popup's arrow and border, and what the content height adds to the font size.
constexpr unsigned kArrowAndBorderWidth = 23;
constexpr unsigned kContentHeightOverFont = 6;
// The control's frame on each axis.
constexpr unsigned kFrame = 4;
// An item wider than the popup less this widens the popup to the item plus kPopupItemRoom.
constexpr unsigned kPopupItemMargin = 17;
constexpr unsigned kPopupItemRoom = 21;
// A separator's row size.
constexpr unsigned kSeparatorHeight = 10;
// Around an item's text, image and check box.
constexpr double kTextPadding = 4;
constexpr double kPartSpacing = 2;

// The host's arrow keys: negated virtual keys.
constexpr short kLeftKey = -37;
constexpr short kUpKey = -38;
constexpr short kRightKey = -39;
constexpr short kDownKey = -40;

bool isSeparator(const QvCore::LiveObject& element) {
    const auto* item = static_cast<const ListItemElement*>(element.getAs(ListItemElement::kKindID));
    return item && item->isSeparator();
}

} // namespace

// ---- Creation ----

UIWidget* OstrelDropDownList::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelDropDownList(element);
}

OstrelDropDownList::OstrelDropDownList(ElementBase& element)
    : OstrelWidgetCommons(element), Ostrel_TitleLayoutManager(kTitleAndContent),
      mListSelf(std::make_shared<OstrelDropDownList*>(this)) {
    using namespace moxui;
    mControl = new controls::UI_PopupListBox(kPopupFirstNumber, kPopupSecondNumber);
    attachControl(true);
    mControl->SetWantsKeyboardFocus(true);
    ui::RectT<int> monitor;
    ui::OS_MonitorInfo(false).GetMonitorRect(0, monitor);
    mPopupHeight = monitor.height;

    const std::shared_ptr<OstrelDropDownList*> self = mListSelf;
    popupList().SetItemSelectedCallback(
        boost::make_shared<controls::ItemSelectedFunction>([self](unsigned flags) {
            if (*self) (*self)->onItemSelected(flags);
        }));
    popupList().UI_SetCustomDrawFunction(
        boost::make_shared<ui::CustomDrawFunction>([self](ui::UI_Node* node, inkrig::Inkrig* c) {
            return *self && (*self)->placePopup(node, c);
        }));
    mControl->SetCustomIconMenuItemImageFunction(
        boost::make_shared<controls::MenuItemImageFunction>(
            [self](controls::UI_PictureSupplyMessage& message, int index) {
                if (*self) (*self)->supplyMenuItemIcon(message, index);
            }));

    // The drop-down list element never sets the flag; the host list follows it all the same.
    mIsMultiSelect = (element.getCreationFlags() & ListBoxElement::kCreatedMultiSelect) != 0;
    popupList().SetSupportMultipleSelections(mIsMultiSelect);
    popupList().SetSnapRowsOnThumbScroll(true);
    mControl->SetPopupType(kPopupType);
    mControl->SetPopupHeight(mPopupHeight);
    attachWidget(this, 0);
}

OstrelDropDownList::~OstrelDropDownList() {
    *mListSelf = nullptr;
}

void* OstrelDropDownList::getInterface(int id) {
    if (id == kListInterface) return static_cast<UIWidgetListInterface*>(this);
    return OstrelWidgetCommons::getInterface(id);
}

// ---- Sizes ----

void OstrelDropDownList::ensureDefaultMetrics() {
    if (mExtraWidth != 0) return;
    mExtraWidth = kArrowAndBorderWidth;
    mMinContentHeight = static_cast<unsigned>(mControl->GetFontSize()) + kContentHeightOverFont;
}

void OstrelDropDownList::getMinimumSize(unsigned& width, unsigned& height) {
    ensureDefaultMetrics();
    width = mExtraWidth + kFrame;
    height = mMinContentHeight + kFrame;
}

void OstrelDropDownList::getPreferredSize(unsigned& width, unsigned& height) {
    getItemSize(width, height);
}

void OstrelDropDownList::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                                      unsigned& frameHeight) {
    ensureDefaultMetrics();
    totalSizeOfFrame(width + kFrame + mExtraWidth, std::max(height, mMinContentHeight) + kFrame,
                     frameWidth, frameHeight);
}

void OstrelDropDownList::getItemSize(unsigned& width, unsigned& height) const {
    width = static_cast<unsigned>(mControl->GetPopupWidth());
    height = mItemHeight;
}

void OstrelDropDownList::setItemSize(unsigned width, unsigned height) {
    mItemHeight = height;
    if (popupList().CountItems() == 0) return;
    mControl->SetPopupWidth(static_cast<float>(width + kFrame + mExtraWidth));
    popupList().SetRowHeight(static_cast<float>(height));
}

void OstrelDropDownList::ensureItemSize(unsigned width, unsigned height) {
    unsigned popupWidth = 0, itemHeight = 0;
    getItemSize(popupWidth, itemHeight);
    if (popupWidth < width + kPopupItemMargin)
        mControl->SetPopupWidth(static_cast<float>(width + kPopupItemRoom));
    if (itemHeight < height) {
        mItemHeight = height;
        popupList().SetRowHeight(static_cast<float>(height));
    }
}

void OstrelDropDownList::ensureItemSizeOf(ElementBase& item) {
    if (UIWidget* widget = item.getWidget()) {
        unsigned width = 0, height = 0;
        widget->getPreferredSize(width, height);
        ensureItemSize(width, height);
    }
}

void OstrelDropDownList::itemGetPreferredSize(ElementBase& item, unsigned& width,
                                              unsigned& height) const {
    if (isSeparator(item)) {
        width = 0;
        height = kSeparatorHeight;
        return;
    }
    QvCore::Variant text;
    item.getPropertyValue(kWzProperty_Text, text);
    UIWidget* widget = item.getWidget();
    UIWidgetGState& state =
        widget ? widget->getGState() : const_cast<OstrelDropDownList*>(this)->getGState();
    double textWidth = 0, textHeight = 0;
    state.measureString(text.isDefined() ? text.toString() : QvCore::String(), textWidth,
                        textHeight, false);
    if (textWidth > 0) textWidth += kTextPadding;
    textHeight += kTextPadding;

    QvCore::Variant image;
    item.getPropertyValue(kWzProperty_Icon, image);
    QvCore::LiveObject* object = image.getLiveObject();
    if (const auto* picture =
            object ? static_cast<const UIImage*>(object->getAs(UIImage::kInterfaceID)) : nullptr) {
        int imageWidth = 0, imageHeight = 0;
        picture->getSize(imageWidth, imageHeight, 0);
        if (imageWidth != 0) {
            textWidth += imageWidth + kPartSpacing;
            textHeight = std::max(textHeight, imageHeight + kTextPadding);
        }
    }
    QvCore::Variant checked;
    item.getPropertyValue(kWzProperty_Checked, checked);
    if (checked.isDefined())
        textWidth += moxui::controls::UI_Checkbox::GetDefaultCheckSize() + kPartSpacing;
    width = static_cast<unsigned>(textWidth + 0.5);
    height = static_cast<unsigned>(textHeight + 0.5);
}

// ---- Geometry and state ----

void OstrelDropDownList::getBounds(QvCore::Rect& bounds) {
    if (hasTitle())
        getWidgetRect(bounds);
    else
        controlBounds(bounds);
}

void OstrelDropDownList::setBounds(const QvCore::Rect& bounds) {
    if (bounds.left == bounds.right) return;
    TitleLayoutManager::setBounds(bounds);
    QvCore::Rect content;
    getContentAreaRect(content);
    setControlBounds(content);
    const auto contentWidth = static_cast<int>(content.width());
    if (mControl->GetPopupWidth() < static_cast<float>(contentWidth))
        mControl->SetPopupWidth(static_cast<float>(contentWidth));
    popupList().SetRowHeight(static_cast<float>(mItemHeight));
}

void OstrelDropDownList::setEnabled(bool enabled) {
    mControl->UI_SetEnabled(enabled);
    setTitleEnabled(enabled);
}

void OstrelDropDownList::setTitle(const QvCore::String& title) {
    setTitleText(title);
}

void OstrelDropDownList::show(bool shown) {
    mControl->UI_Show(shown);
    showTitle(shown);
}

void OstrelDropDownList::parentWidgetRemade() {
    OstrelWidgetCommons::parentWidgetRemade();
    rejoinParentView();
}

// ---- Items ----

UIWidgetGState* OstrelDropDownList::newItemGState(UIWidget& itemWidget) {
    return new UIWidgetListItemGState(itemWidget);
}

void OstrelDropDownList::addItem(UIWidget& itemWidget, int index) {
    auto* frame = dynamic_cast<IFrameWidget*>(&itemWidget);
    if (isSeparator(itemWidget.getElement())) {
        // A separator shows as a divider row; its own row stays out of the list.
        const moxui::controls::UI_ListBox::RowP divider =
            moxui::controls::UI_ListBox::CreateDivider();
        divider->UI_SetLocalRectF(
            {0, 0, mControl->GetPopupWidth(), static_cast<float>(mItemHeight)});
        divider->UI_SetDisabled(true);
        popupList().InsertItem(divider, index);
    } else if (frame) {
        popupList().InsertItem(frame->getHostListBoxItem(), index);
    }
    mControl->AddItemWithCustomIcon(moxcore::utility::WString(),
                                    index == mControl->Size() ? -1 : index);
    mControl->SetItemIncrementable(index, false);
    UIWidgetListInterface::addItem(itemWidget, index);
    unsigned width = 0, height = 0;
    itemWidget.getPreferredSize(width, height);
    ensureItemSize(width, height);
}

void OstrelDropDownList::removeItem(UIWidget& itemWidget, bool removedByScript) {
    const auto* itemInterface =
        static_cast<UIWidgetListItemInterface*>(itemWidget.getInterface(kListItemInterface));
    const int removed = itemInterface ? itemInterface->getIndex() : -1;
    const std::set<int> selected = popupList().GetSelectedItems();
    mControl->RemoveItem(removed);
    popupList().RemoveItem(removed);
    itemWidget.setVisible(false);
    UIWidgetListInterface::removeItem(itemWidget, removedByScript);

    // The host keeps its selection by row; the rows after the removed one moved up.
    mNotifySelectionChanges = false;
    bool valueSet = false;
    bool removedWasSelected = false;
    for (const int index : selected) {
        if (index < removed) {
            if (!valueSet) mControl->SetValue(index);
            valueSet = true;
        } else if (index > removed) {
            popupList().DeselectItem(index, true);
            popupList().SelectItem(index - 1, true, true);
            if (!valueSet) mControl->SetValue(index - 1);
            valueSet = true;
        } else {
            removedWasSelected = true;
        }
    }
    mNotifySelectionChanges = true;
    if (removedWasSelected && isValid()) notifyIfSelectionChanged();
}

bool OstrelDropDownList::itemGetChecked(ElementBase& item) const {
    return mControl->IsItemChecked(indexOfItem(item));
}

void OstrelDropDownList::itemSetChecked(ElementBase& item, bool checked) {
    if (isSeparator(item)) return;
    if (IFrameWidget* widget = platformWidgetOf(&item)) widget->setItemCheckbox(checked);
    // The popup's entry answers the check state that is read back.
    mControl->SetItemChecked(indexOfItem(item), checked);
    ensureItemSizeOf(item);
}

void OstrelDropDownList::itemSetImage(ElementBase& item, const UIImage&) {
    ensureItemSizeOf(item);
}

bool OstrelDropDownList::itemGetSelected(ElementBase& item) const {
    IFrameWidget* widget = platformWidgetOf(&item);
    const IFrameWidget::ListBoxItemP row = widget ? widget->getHostListBoxItem() : nullptr;
    return row && row->IsSelected();
}

void OstrelDropDownList::itemSetSelected(ElementBase& item, bool selected) {
    IFrameWidget* widget = platformWidgetOf(&item);
    if (const IFrameWidget::ListBoxItemP row = widget ? widget->getHostListBoxItem() : nullptr)
        row->SetSelected(selected);
}

void OstrelDropDownList::itemSetText(ElementBase& item, const QvCore::String& text) {
    if (isSeparator(item) || !item.getWidget()) return;
    mControl->SetItemString(indexOfItem(item), toHostString(text));
    ensureItemSizeOf(item);
}

void OstrelDropDownList::itemSetEnabled(ElementBase& item, bool enabled) {
    UIWidget* widget = item.getWidget();
    auto* itemInterface =
        widget ? static_cast<UIWidgetListItemInterface*>(widget->getInterface(kListItemInterface))
               : nullptr;
    if (enabled || !itemInterface || !itemInterface->getSelected()) return;
    itemInterface->setSelected(false);
    popupList().DeselectAllItems();
    mControl->SetValue(-1);
    if (isValid()) notifyIfSelectionChanged();
}

bool OstrelDropDownList::isSeparatorItem(int index) {
    const QvCore::TSimpleArray<QvCore::LiveObject*> children = uiElementGetChildren();
    return index >= 0 && index < children.length() && isSeparator(*children[index]);
}

bool OstrelDropDownList::isSelectableItem(int index) {
    const QvCore::TSimpleArray<QvCore::LiveObject*> children = uiElementGetChildren();
    if (index < 0 || index >= children.length() || isSeparator(*children[index])) return false;
    const moxui::controls::UI_ListBoxItem* row = popupList().GetItem(index);
    return row && row->UI_IsShown() && row->UI_IsEnabled();
}

int OstrelDropDownList::indexOfItem(QvCore::LiveObject& item) {
    IFrameWidget* widget = platformWidgetOf(&item);
    const auto* itemInterface =
        widget ? static_cast<UIWidgetListItemInterface*>(widget->getInterface(kListItemInterface))
               : nullptr;
    return itemInterface ? itemInterface->getIndex() : -1;
}

// ---- Selection ----

int OstrelDropDownList::lowestSelectedIndex() const {
    const std::set<int> selected = popupList().GetSelectedItems();
    return selected.empty() ? -1 : *selected.begin();
}

bool OstrelDropDownList::getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const {
    items.clear();
    const int index = lowestSelectedIndex();
    const QvCore::TSimpleArray<QvCore::LiveObject*> children =
        const_cast<OstrelDropDownList*>(this)->uiElementGetChildren();
    if (index >= 0 && index < children.length()) items.append(children[index]);
    return false;
}

bool OstrelDropDownList::setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items) {
    const int current = lowestSelectedIndex();
    if (items.isEmpty()) {
        mNotifySelectionChanges = false;
        popupList().DeselectAllItems();
        mNotifySelectionChanges = true;
        mControl->SetValue(-1);
        if (current < 0) return false;
    } else {
        const int index = indexOfItem(*items[0]);
        if (index == current || !isSelectableItem(index)) return false;
        if (moxui::controls::UI_ListBoxItem* row = popupList().GetItem(current))
            row->SetHighlighted(false);
        popupList().SelectItem(index, !mIsMultiSelect, true);
        mControl->SetValue(index);
    }
    notifyIfSelectionChanged();
    return true;
}

void OstrelDropDownList::notifyIfSelectionChanged() {
    LiveObjectRef keep(&getElement()); // the script's handler may drop the last reference
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Selection))
        uiElementNotifyEvent(QvCore::String(kWzListEventOnChange));
}

void OstrelDropDownList::onItemSelected(unsigned) {
    if (popupList().GetSelectedItems().empty()) mControl->SetValue(-1);
    if (mNotifySelectionChanges) notifyIfSelectionChanged();
}

void OstrelDropDownList::doNotifyWithDetails(const QvCore::String& eventName,
                                             const QvCore::Array& details) {
    if (eventName != QvCore::String(kWzListEventOnChange))
        return OstrelWidgetCommons::doNotifyWithDetails(eventName, details);
    LiveObjectRef keep(&getElement());
    uiElementUpdateProperty(kWzProperty_Selection, QvCore::Variant());
    notifyIfSelectionChanged();
}

void OstrelDropDownList::selectChild(int index) {
    const QvCore::TSimpleArray<QvCore::LiveObject*> children = uiElementGetChildren();
    if (index < 0 || index >= children.length()) return;
    ElementBase& element = getElement();
    LiveObjectRef keep(&element);
    element.put(kWzProperty_Selection, QvCore::Variant(children[index]));
}

// ---- Keys and wheel ----

bool OstrelDropDownList::handleKeyboardEvent(moxui::ui::UI_Node* node,
                                             const moxui::ui::KeyboardEvent& event, bool& handled) {
    handled = false;
    const short key = event.GetOSCode();
    const int step = (key == kLeftKey || key == kUpKey)      ? -1
                     : (key == kRightKey || key == kDownKey) ? 1
                                                             : 0;
    if (step != 0 && mControl->UI_IsEnabled() && mControl->UI_AreAllParentsVisible() &&
        event.IsActionKeyUp()) {
        const int current = lowestSelectedIndex();
        const int count = uiElementGetChildren().length();
        int found = -1;
        for (int i = current + step; i >= 0 && i < count && found < 0; i += step)
            if (isSelectableItem(i)) found = i;
        if (found >= 0 && found != current) {
            selectChild(found);
            handled = true;
        }
    }
    // The key still reaches the scripts.
    bool scriptHandled = false;
    const bool result = OstrelWidgetCommons::handleKeyboardEvent(node, event, scriptHandled);
    return handled || result;
}

bool OstrelDropDownList::handleMouseEvent(moxui::ui::UI_Node*, const moxui::ui::MouseEvent& event,
                                          bool& handled) {
    handled = false;
    const float delta = event.GetMouseWheelDelta();
    if (event.GetAction() != moxui::ui::PointerEvent::kActionWheel || delta == 0 ||
        event.GetMouseWheelAxis() != moxui::ui::MouseEvent::kAxisVertical)
        return false;
    // A positive turn goes towards the first row.
    const int step = delta > 0 ? -1 : 1;
    const float wanted = std::fabs(delta);
    const int current = lowestSelectedIndex();
    int count = 0;
    int target = -1;
    for (int i = current + step; i >= 0 && i < popupList().CountItems() && count < wanted;
         i += step) {
        if (!isSelectableItem(i)) continue;
        ++count;
        target = i;
    }
    if (target >= 0 && target != current) {
        selectChild(target);
        handled = true;
    }
    return handled;
}

// ---- Row icons ----

void OstrelDropDownList::supplyMenuItemIcon(moxui::controls::UI_PictureSupplyMessage& message,
                                            int index) {
    const QvCore::TSimpleArray<QvCore::LiveObject*> children = uiElementGetChildren();
    if (index < 0 || index >= children.length()) return;
    const auto* item = dynamic_cast<OstrelListItem*>(platformWidgetOf(children[index]));
    const Ostrel_UIImage* image = item ? item->platformImage() : nullptr;
    if (!image) return;
    message.SetImage(image->imageForState(imageStateForPicture(message.GetStateFlags())));
    int width = 0, height = 0;
    image->getSize(width, height, 0);
    mControl->SetIconColumnWidth(width);
}

} // namespace Trelis
