// OstrelTreeItem.h: the platform widget of an item or node of a list box or tree view: it owns
// one host row with the nodes shown in its cells (check box, own image, one image per sub-item)
// and, for a node, passes its children's list operations on to the list above it.
#pragma once

#include "core/Ostrel_Graphics.h"
#include "model/UIWidgetListInterface.h"
#include "model/UIWidgetListItemInterface.h"
#include "moxui/controls/UI_PictureSupply.h"
#include "moxui/controls/UI_StaticImage.h"
#include "widgets/IFrameWidget.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <memory>
#include <vector>

namespace Trelis {

// Owned by its element like every widget. It joins its owning list (the widget of the item's
// parent element, not owned) when it is made and leaves it when it is invalidated or deleted,
// whichever comes first; the owning list outlives that. It holds one reference on each image it
// shows and owns its graphics state and host nodes.
class OstrelTreeItem : public IFrameWidget,
                       public UIWidgetListInterface,
                       public UIWidgetListItemInterface {
public:
    // A host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    // An owning list widget without list interface: -33.
    explicit OstrelTreeItem(ElementBase& element);
    ~OstrelTreeItem() override;

    // ---- UIWidget ----
    void invalidate() override;
    UIWidgetGState& getGState() override { return *mItemGState; }
    void* getInterface(int id) override;
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The element's `enabled`; true while it is undefined.
    bool getEnabled() override;
    void setEnabled(bool enabled) override;
    void setImage(UIImage* image) override;
    QvCore::String getText() override { return mText; }
    void setText(const QvCore::String& text) override;

    // ---- IFrameWidget ----
    TreeRowP getHostTreeRow() override { return mRow; }
    void setItemCheckbox(bool checked) override;
    CheckboxP getItemCheckbox() override { return mCheckbox; }
    // Column 0 the item's own image, column c its sub-item c - 1's; no node without image.
    void getCellImage(int column, StaticImageP& image, int& width, int& height) override;
    void clearWindowPeer() override {}

    // ---- UIWidgetListInterface: the node's children, handled by the list above ----
    UIWidgetGState* newItemGState(UIWidget& itemWidget) override;
    void itemAdded(UIWidget& itemWidget, int index) override;
    void itemRemoved(UIWidget& itemWidget, bool removedByScript) override;
    void itemGetPreferredSize(ElementBase& item, unsigned& width, unsigned& height) const override;
    bool itemGetExpanded(ElementBase& item) const override;
    void itemSetExpanded(ElementBase& item, bool expanded) override;
    void itemSetImage(ElementBase& item, const UIImage& image) override;
    bool itemGetSelected(ElementBase& item) const override;
    void itemSetSelected(ElementBase& item, bool selected) override;
    QvCore::String itemGetText(ElementBase& item) override;
    void itemSetText(ElementBase& item, const QvCore::String& text) override;
    void itemSetEnabled(ElementBase& item, bool enabled) override;
    void itemInvalidate(ElementBase& item) override;

    // ---- UIWidgetListItemInterface ----
    // Sub-items past the item's image nodes are ignored.
    void subItemSetImage(ElementBase& subItem, const UIImage& image) override;
    void subItemSetText(ElementBase& subItem, const QvCore::String& text) override;

    // The host asks an image node for its picture; a request from any other node gets none.
    void imageSupplyCallback(moxui::controls::UI_PictureSupplyMessage& message);

private:
    struct ImageRelease {
        void operator()(UIImage* image) const;
    };
    using ImageRef = std::unique_ptr<UIImage, ImageRelease>;

    static ImageRef hold(const UIImage* image);
    // The owning list's interface, else RuntimeError with the code.
    UIWidgetListInterface& ownerList(int code) const;
    StaticImageP newImageNode() const;

    ElementBase& mElement;
    QvCore::String mText;
    TreeRowP mRow;
    CheckboxP mCheckbox;
    StaticImageP mOwnImageNode;
    ImageRef mOwnImage;
    std::unique_ptr<UIWidgetGState> mItemGState;
    Ostrel_Graphics mGraphics;
    std::map<const moxui::controls::UI_StaticImage*, ImageRef> mNodeImages;
    std::vector<StaticImageP> mColumnImageNodes;
    boost::shared_ptr<moxui::controls::PictureSupplyFunction> mImageSupply;
    std::shared_ptr<OstrelTreeItem*> mSelf; // what the supply function reaches the widget by
    IFrameWidget* mOwnerWidget = nullptr;   // cleared when the item leaves its list
    UIWidgetListInterface* mOwnerList = nullptr;
};

} // namespace Trelis
