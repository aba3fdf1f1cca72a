// UI_TabView.h: one page of a host tab container: a view holding the page's nodes, named by its
// tab.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"
#include "moxui/ui/UI_Container.h"

namespace moxui::controls {

// Held by its tab container's view container while it is a page there; the container shows
// only the view of the front tab.
class UI_TabView : public ui::UI_Container {
public:
    const moxcore::utility::WString& GetName() const { return mName; }
    void SetName(const moxcore::utility::WString& name) { mName = name; }

private:
    moxcore::utility::WString mName;
};

} // namespace moxui::controls
