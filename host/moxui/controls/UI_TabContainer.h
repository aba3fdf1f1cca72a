// UI_TabContainer.h: the host tab container: a tab well above a view container that holds one
// tab view per page and shows the front one.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_TabView.h"
#include "moxui/controls/UI_TabWell.h"
#include "moxui/ui/Geometry.h"
#include "moxui/ui/UI_SubView.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

namespace moxui::controls {

class UI_TabContainer;

// (container, index of the clicked tab): true when the click was taken.
using TabClickedFunction = boost::function<bool(UI_TabContainer*, int)>;

// Holds the well and the view container as its children from construction.
class UI_TabContainer : public UI_ControlView {
public:
    UI_TabContainer();

    UI_TabWell* GetTabWell() const { return mWell.get(); }
    ui::UI_Container* GetTabViewContainer() const { return mViews.get(); }
    void SetRequestTabClickedNotify(const boost::shared_ptr<TabClickedFunction>& function) {
        mTabClicked = function;
    }
    // The view goes into the view container and gets a tab at index, named by the view.
    void AddTab(const boost::intrusive_ptr<UI_TabView>& view, int index);
    // See UI_TabWell::SetFrontmost.
    void BringTabToFront(int index) { mWell->SetFrontmost(index); }
    // The user clicked the tab at index: it comes to the front, then the tab-clicked function
    // is told. Answers that function's answer (false without one).
    bool TabClicked(int index);
    // The room the pages have: the view container takes it, at the container's origin.
    void UI_SizeChanged(const ui::RectT<float>& rect);
    const ui::RectT<float>& GetSizeChangedRect() const { return mSize; }

private:
    boost::intrusive_ptr<UI_TabWell> mWell;
    boost::intrusive_ptr<ui::UI_SubView> mViews;
    boost::shared_ptr<TabClickedFunction> mTabClicked;
    ui::RectT<float> mSize;
};

} // namespace moxui::controls
