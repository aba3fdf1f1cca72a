// UI_TabWell.h: the row of tabs of a host tab container: one tab item per page, the front tab,
// and the measures of a tab.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"
#include "moxui/controls/UI_TabView.h"
#include "moxui/ui/UI_Container.h"

#include <boost/intrusive_ptr.hpp>

namespace moxui::controls {

class UI_TabWell;

// The tab of one page. It holds a counted reference to the page's view and shows its name;
// a primary-button release on an enabled tab clicks it (see UI_TabContainer).
class UI_TabItem : public ui::UI_Node {
public:
    explicit UI_TabItem(boost::intrusive_ptr<UI_TabView> view) : mView(std::move(view)) {}

    UI_TabView* GetView() const { return mView.get(); }
    // The page's name, also the view's.
    const moxcore::utility::WString& GetText() const { return mView->GetName(); }
    // Room before and after the text, and between two tabs.
    float GetPreTextWidth() const { return 7.5f; }
    float GetPostTextWidth() const { return 7.5f; }
    static float GetTabSpacing() { return 1.2f; }
    // The text in the framework's font: code units times half the font size.
    float GetTextWidth() const;

    bool UI_HandleMouseEvent(const ui::MouseEvent& event) override;

private:
    boost::intrusive_ptr<UI_TabView> mView;
};

// Holds its tab items as children, in page order. The front index is a number the well keeps:
// removing a tab before the front one leaves it as it was (the owner moves it with
// SetFrontmost), removing the front tab leaves no tab in front.
class UI_TabWell : public ui::UI_Container {
public:
    int GetTabCount() const { return ChildCount(); }
    // Null outside 0 to GetTabCount() - 1.
    UI_TabItem* GetTabItem(int index) const;
    int GetFrontTabIndex() const { return mFront; }
    bool FrontmostIsValid() const { return mFront >= 0 && mFront < GetTabCount(); }
    // The tab at index comes to the front and only its view is shown; an index outside the
    // tabs leaves none in front.
    void SetFrontmost(int index);
    // A new tab for the view at index (appended when outside the tabs); the view stays hidden
    // until its tab comes to the front.
    void InsertTab(boost::intrusive_ptr<UI_TabView> view, int index);
    void RemoveTab(int index);
    // The tab's text and its view's name; nothing for an index outside the tabs.
    void UpdateTabName(int index, const char16_t* name);
    // The tab's position, -1 for a tab that is not in this well.
    int IndexOf(const UI_TabItem& item) const;

private:
    int mFront = -1;
};

} // namespace moxui::controls
