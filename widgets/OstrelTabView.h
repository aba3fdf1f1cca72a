// OstrelTabView.h: the platform widget of a tab page: a host tab view held by the tab container
// of the parent tabbed panel, whose tab shows the page's text, state and visibility.
#pragma once

#include "moxui/controls/UI_TabView.h"
#include "widgets/OstrelWidgetCommons.h"

namespace Trelis {

class OstrelTabbedPanel;

// Owned by its element like every widget. It registers with the tabbed panel of its parent
// element when made (that panel's widget outlives its pages: an element's children go first)
// and unregisters when invalidated or deleted.
class OstrelTabView : public OstrelWidgetCommons<moxui::controls::UI_TabView> {
public:
    // The parent element's widget must be a tabbed panel.
    explicit OstrelTabView(QvCore::LiveObject& element);
    ~OstrelTabView() override;

    // ---- UIWidget ----
    void invalidate() override;
    void getPreferredSize(unsigned& width, unsigned& height) override { width = height = 0; }
    // The room a page has inside its tabbed panel.
    void getMinimumSize(unsigned& width, unsigned& height) override;
    void setBounds(const QvCore::Rect& bounds) override;
    // The page's own state: its tab shows it, the tab container decides what is in front.
    bool getEnabled() override { return mPageEnabled; }
    void setEnabled(bool enabled) override;
    bool getVisible() override { return mPageVisible; }
    void show(bool shown) override;
    // The tab's text.
    QvCore::String getText() override;
    void setText(const QvCore::String& text) override;

    // ---- IFrameWidget ----
    void ChildPushBack(NodeP node) override;

    // ---- The page's place among the tabs ----
    virtual int getTabIndex() const { return mTabIndex; }
    virtual void setTabIndex(int index) { mTabIndex = index; }
    moxui::controls::UI_TabView* hostTabView() const { return mControl.get(); }

private:
    void leaveTabbedPanel();

    OstrelTabbedPanel* mTabbedPanel = nullptr; // the parent's widget, not owned
    int mTabIndex = -1;
    bool mPageEnabled = true;
    bool mPageVisible = true;
};

} // namespace Trelis
