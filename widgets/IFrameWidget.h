// IFrameWidget.h: the base of every platform widget: the operations platform widgets and
// services call on one another, each with a default that is safe on any widget.
#pragma once

#include "model/UIWidget.h"
#include "model/UIWidgetGraphicsInterface.h"
#include "moxui/controls/UI_Checkbox.h"
#include "moxui/controls/UI_ListBoxItem.h"
#include "moxui/controls/UI_MultiColumnTreeRow.h"
#include "moxui/controls/UI_RadioButton.h"
#include "moxui/controls/UI_StaticImage.h"
#include "moxui/controls/UI_TextButton.h"
#include "moxui/ui/UI_Node.h"
#include "qvcore/String.h"

#include <boost/intrusive_ptr.hpp>

namespace inkrig {
class Inkrig;
}

namespace Trelis {

class ElementBase;
class UIImage;

// Owned by its element like every widget and allocated from the runtime's heap; it holds
// nothing of its own. Host nodes pass by counted reference: an operation taking one by value
// owns it for the call, so a default that keeps nothing releases it on return. A widget that
// takes no part in an operation answers null or does nothing.
class IFrameWidget : public UIWidget {
public:
    using NodeP = boost::intrusive_ptr<moxui::ui::UI_Node>;
    using TreeRowP = boost::intrusive_ptr<moxui::controls::UI_MultiColumnTreeRow>;
    using ListBoxItemP = boost::intrusive_ptr<moxui::controls::UI_ListBoxItem>;
    using RadioButtonP = boost::intrusive_ptr<moxui::controls::UI_RadioButton>;
    using TextButtonP = boost::intrusive_ptr<moxui::controls::UI_TextButton>;
    using CheckboxP = boost::intrusive_ptr<moxui::controls::UI_Checkbox>;
    using StaticImageP = boost::intrusive_ptr<moxui::controls::UI_StaticImage>;
    using Color = UIWidgetGraphicsInterface::Color;

    // A child's host node, to be shown inside this widget's host view; containers take it.
    virtual void ChildPushBack(NodeP node);

    // ---- The host node behind an item, a button or a row ----
    virtual TreeRowP getHostTreeRow() { return nullptr; }
    virtual ListBoxItemP getHostListBoxItem() { return nullptr; }
    virtual RadioButtonP getHostRadioButton() { return nullptr; }
    virtual TextButtonP getHostTextButton() { return nullptr; }

    // ---- List cells ----
    // Shows the item's check box in that state, making it on first use.
    virtual void setItemCheckbox(bool /*checked*/) {}
    virtual CheckboxP getItemCheckbox() { return nullptr; }
    // The node showing the column's image at the given size; left as it was by default.
    virtual void getCellImage(int /*column*/, StaticImageP& /*image*/, int& /*width*/,
                              int& /*height*/) {}
    // Asked of the list widget that owns the row.
    virtual void setRowCellText(TreeRowP row, const QvCore::String& text, int column);
    virtual void setRowCellImage(TreeRowP row, UIImage* image, int column);

    // ---- Keys, colours and drawing ----
    // The shortcut key of the widget's element was pressed.
    virtual void handleShortcutKey() {}
    // The foreground pen or background brush of the enabled (or disabled) state changed, for
    // host controls that paint their own colours.
    virtual void applyForegroundColor(Color /*color*/, bool /*enabled*/) {}
    virtual void applyBackgroundColor(Color /*color*/, bool /*enabled*/) {}
    // The host drawing context while a custom draw of the widget runs, else null.
    virtual inkrig::Inkrig* drawContext() { return nullptr; }

    // ---- The widget's window ----
    // Asked of a window's widget: keep the element alive while the host may still call it.
    virtual void storeReference(ElementBase& /*element*/) {}
    // The host window went away: forget it.
    virtual void clearWindowPeer() {}

protected:
    explicit IFrameWidget(QvCore::LiveObject& element) : UIWidget(element) {}
};

// The platform widget of an element (its 'M  6' widget); null for none or a foreign widget.
IFrameWidget* platformWidgetOf(QvCore::LiveObject* element);

} // namespace Trelis
