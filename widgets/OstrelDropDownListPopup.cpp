// OstrelDropDownListPopup.cpp: where the opened popup of a drop-down list stands: below the
// control when it fits on the control's monitor, else above, else in the larger room.
#include "widgets/OstrelDropDownList.h"

#include "moxui/ui/MonitorInfo.h"
#include "moxui/ui/OS_ScaledView.h"
#include "moxui/ui/OS_Window.h"
#include "widgets/HostRectRounding.h"

#include <algorithm>
#include <cmath>

namespace Trelis {

bool OstrelDropDownList::placePopup(moxui::ui::UI_Node*, inkrig::Inkrig*) {
    using namespace moxui::ui;
    moxui::controls::UI_ListBox& list = popupList();

    // Step 1: the first opening without a chosen entry shows the first row.
    if (mScrollToTopPending && mControl->GetValue() == -1) {
        unsigned width = 0, height = 0;
        getItemSize(width, height);
        list.GetScrollView()->ScrollIntoView(
            {0, 0, static_cast<float>(width), static_cast<float>(height)}, true);
        mScrollToTopPending = false;
    }
    // Step 2: the chosen entry's row is not drawn highlighted.
    if (moxui::controls::UI_ListBoxItem* row = list.GetItem(mControl->GetValue()))
        row->SetHighlighted(false);

    // Step 3: the control on the screen, in whole numbers.
    const RectT<float> local = mControl->UI_GetLocalRectF(false);
    const PointT<float> origin = mControl->UI_LocalToGlobalF({0, 0});
    const RectT<int> anchor =
        toIntRect({origin.x, origin.y, local.width, local.height}, RectRounding::kNearest);

    // Steps 4 and 5: the popup's size, directly below the control.
    int width = static_cast<int>(mControl->GetPopupWidth());
    int height = std::min(mControl->GetPopupHeight(), static_cast<int>(list.GetMaxSize().height));
    int x = anchor.x;
    int y = anchor.y + anchor.height;

    // Steps 6 and 7: on the control's monitor, never past its left or right edge.
    const RectT<int> monitor = OS_MonitorInfo(false).GetMonitorRectFromRect(anchor);
    const int right = monitor.x + monitor.width;
    const int bottom = monitor.y + monitor.height;
    if (x < monitor.x)
        x = monitor.x;
    else if (x + width > right)
        x = std::max(right - width, monitor.x);
    if (x + width > right) width = right - x;

    // Step 8: above when it does not fit below; in the larger room when it fits neither way.
    if (bottom < y + height) {
        if (anchor.y - height > monitor.y) {
            y = anchor.y - height;
        } else {
            const int above = anchor.y - monitor.y;
            const int below = bottom - (anchor.y + anchor.height);
            if (above > below) {
                y = monitor.y;
                height = above;
            } else {
                height = bottom - y;
            }
        }
    }

    // Steps 9 and 10: the window (the list's grandparent) and its scaled view take the size.
    UI_Node* parent = list.UI_GetParentNode();
    auto* window = dynamic_cast<OS_Window*>(parent ? parent->UI_GetParentNode() : nullptr);
    if (window) {
        // Without a scaled view the popup keeps its size (the identity scale).
        auto* scaledView = dynamic_cast<OS_ScaledView*>(window->ChildGet(0));
        const ScaleMatrixT<float> m =
            scaledView ? scaledView->UI_GetScaleMatrix() : ScaleMatrixT<float>();
        const float left = m.m0 + m.m2 * static_cast<float>(x);
        const float top = m.m1 + m.m3 * static_cast<float>(y);
        const float scaledRight = m.m0 + m.m2 * static_cast<float>(x + width);
        const float scaledBottom = m.m1 + m.m3 * static_cast<float>(y + height);
        const float scaledWidth = std::fabs(scaledRight - left);
        const float scaledHeight = std::fabs(scaledBottom - top);
        if (scaledView) scaledView->UI_SetLocalRectF({0, 0, scaledWidth, scaledHeight});
        window->UI_SetGlobalStructureRect({x, y, static_cast<int>(std::ceil(scaledWidth)),
                                           static_cast<int>(std::ceil(scaledHeight))});
    }
    list.UI_SetLocalRectF({0, 0, static_cast<float>(width), static_cast<float>(height)});
    return false;
}

} // namespace Trelis
