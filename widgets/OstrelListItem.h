// OstrelListItem.h: the platform widget of an item of a drop-down list: one host row of the
// popup list with its label, and a check box and an image made on first use; and the creator
// that gives every list item its kind of widget.
#pragma once

#include "model/UIWidgetListItemInterface.h"
#include "moxui/controls/UI_ListBoxItem.h"
#include "moxui/controls/UI_PictureSupply.h"
#include "widgets/OstrelWidgetCommons.h"

#include <memory>

namespace Trelis {

class Ostrel_UIImage;
class UIWidgetListInterface;

// Owned by its item element like every widget. It adds itself to its list's widget when made
// and is taken out by that list; the list widget outlives it. Holds one reference to its image.
class OstrelListItem : public OstrelWidgetCommons<moxui::controls::UI_ListBoxItem>,
                       public UIWidgetListItemInterface {
public:
    // The widget of any list item: under a drop-down list ("dropdownlist" in any case) an
    // OstrelListItem, else a tree row. A host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    // The parent's widget has no list interface: -33.
    explicit OstrelListItem(ElementBase& element);
    ~OstrelListItem() override;

    // ---- UIWidget ----
    void* getInterface(int id) override;
    // The state the list made for its items; the list's own until then.
    UIWidgetGState& getGState() override;
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // A separator stays as it is.
    void setEnabled(bool enabled) override;
    void setImage(UIImage* image) override;
    QvCore::String getText() override;
    void setText(const QvCore::String& text) override;

    // ---- IFrameWidget ----
    ListBoxItemP getHostListBoxItem() override { return mControl; }
    // The box only shows the state: it takes no clicks.
    void setItemCheckbox(bool checked) override;
    CheckboxP getItemCheckbox() override { return mCheckbox; }

    // ---- The control ----
    // Unless the element's script draws the row, places the check box, the image and the label
    // side by side before the host draws them.
    bool handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) override;

    // The item's image when the platform made it, else null.
    const Ostrel_UIImage* platformImage() const;

private:
    UIWidgetListInterface& list() const;
    bool isSeparator() const;
    void onPictureSupply(moxui::controls::UI_PictureSupplyMessage& message);
    void arrangeParts();

    UIWidget* mListWidget;
    int mInsertIndex = -1;
    CheckboxP mCheckbox;
    StaticImageP mImageNode;
    UIImage* mImage = nullptr; // one reference
    std::unique_ptr<UIWidgetGState> mItemGState;
    std::shared_ptr<OstrelListItem*> mItemSelf;
};

} // namespace Trelis
