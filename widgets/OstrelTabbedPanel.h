// OstrelTabbedPanel.h: the platform widget of a tabbed panel: a host tab container showing one of
// its pages at a time, with the selection, arrow-key navigation, sizes from its tab well and an
// optional title beside it.
#pragma once

#include "model/UIWidgetSelectionInterface.h"
#include "moxui/controls/UI_TabContainer.h"
#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"
#include "widgets/OstrelWidgetCommons.h"
#include "widgets/Ostrel_TitleLayoutManager.h"

#include <memory>

namespace Trelis {

class OstrelTabView;

// Owned by its element like every widget. It lists its pages' widgets without owning them: a
// page adds itself when made and removes itself when invalidated or deleted, which happens
// before this widget goes (an element's children go first).
class OstrelTabbedPanel : public OstrelWidgetCommons<moxui::controls::UI_TabContainer>,
                          public UIWidgetSelectionInterface,
                          public Ostrel_TitleLayoutManager {
public:
    explicit OstrelTabbedPanel(QvCore::LiveObject& element);
    ~OstrelTabbedPanel() override;

    // ---- UIWidget ----
    void* getInterface(int id) override;
    void getPreferredSize(unsigned& width, unsigned& height) override { width = height = 0; }
    // The page insets and the smallest content, with the title's room.
    void getMinimumSize(unsigned& width, unsigned& height) override;
    // The page insets and borders; unless the element has its own size the tabs' width, and the
    // title's room.
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) override;
    // The whole widget, title included.
    void getBounds(QvCore::Rect& bounds) override;
    void setBounds(const QvCore::Rect& bounds) override;
    void setEnabled(bool enabled) override;
    void show(bool shown) override;
    // The title label goes back with the control.
    void parentWidgetRemade() override;
    // A tabbed panel has no text of its own; its title is set as the title.
    QvCore::String getText() override { return QvCore::String(); }
    void setText(const QvCore::String&) override {}
    void setTitle(const QvCore::String& title) override;
    // "onChange" selects the page in front.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;
    // Left and right arrows move to the previous or next enabled and shown page while the page
    // in front has the focus; the key then reaches the element as usual.
    bool handleKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                             bool& handled) override;

    // ---- UIWidgetSelectionInterface ----
    QvCore::LiveObject* getSelection() const override;
    // Brings the page (null: none) to the front; "onChange" when the element's selection
    // changed by it. False, with nothing notified, for the page already selected.
    bool setSelection(QvCore::LiveObject* child) override;

    // ---- Pages ----
    // The user clicked a tab.
    virtual bool handleTabClicked(moxui::controls::UI_TabContainer* container, int index);
    // Answers the new page's index.
    virtual int addTabPage(OstrelTabView& page);
    // The first enabled and shown page after the index (forward) or before it, or null.
    virtual QvCore::LiveObject* findSelectablePage(int index, bool forward);
    // Later pages move up one and the selection follows its page; with reselect, a removed
    // front page hands the selection on.
    void removeTabPage(OstrelTabView& page, bool reselect);
    void setTabEnabled(int index, bool enabled);
    void setTabVisible(int index, bool visible);
    void setTabText(int index, const QvCore::String& text);
    // The content room of a page, at the origin.
    void pageContentRect(QvCore::Rect& rect) const;

    int tabCount() const { return mTabCount; }
    int selectedIndex() const { return mSelectedIndex; }
    unsigned tabWellWidth() const { return mTabWellWidth; }

private:
    int frontIndex() const;
    void measureTabWell();

    int mTabCount = 0;
    int mSelectedIndex = -1;
    unsigned mTabWellWidth = 0;
    unsigned mMinContentWidth = 54;
    unsigned mMinContentHeight = 40;
    unsigned mBorderWidth = 2;
    unsigned mBorderHeight = 2;
    bool mTabsChanged = false;
    QvCore::Rect mPageInsets{4, 26, 5, 4}; // left, top, right and bottom distances
    QvCore::TSimpleArray<OstrelTabView*> mPages;
    // What the host's tab-clicked function reaches the widget through; emptied by the destructor.
    std::shared_ptr<OstrelTabbedPanel*> mSlot = std::make_shared<OstrelTabbedPanel*>(this);
};

} // namespace Trelis
