// UI_MultiColumnTreeHeaderRow.h: the header row of a multi-column tree: column names and widths.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"
#include "moxui/ui/UI_Node.h"

#include <vector>

namespace moxui::controls {

class UI_MultiColumnTree;

// Made with new for a tree, which takes it over (one counted reference) and shows it above the
// rows; a second header row for the same tree replaces the first. The tree's column widths are
// the header's: setting one here sets the tree's.
class UI_MultiColumnTreeHeaderRow : public ui::UI_Node {
public:
    static constexpr float kDesiredHeight = 20.0f;

    explicit UI_MultiColumnTreeHeaderRow(UI_MultiColumnTree& tree);

    void ShowSortIndicator(bool shown) { mSortIndicator = shown; }
    bool IsSortIndicatorShown() const { return mSortIndicator; }
    void SetAllowUserColumnMove(bool allow) { mUserColumnMove = allow; }
    bool GetAllowUserColumnMove() const { return mUserColumnMove; }
    // The column shown at the position; columns are not moved, so the position itself.
    unsigned GetColumnAt(unsigned position) const { return position; }
    // Columns past the tree's last are ignored; an unnamed column answers the empty text.
    void SetColumnName(unsigned column, const moxcore::utility::WString& name);
    moxcore::utility::WString GetColumnName(unsigned column) const;
    void SetColumnWidth(unsigned column, float width);
    float GetDesiredHeight() const { return kDesiredHeight; }

private:
    UI_MultiColumnTree* mTree; // the tree owns the header row
    std::vector<moxcore::utility::WString> mNames;
    bool mSortIndicator = true;
    bool mUserColumnMove = true;
};

} // namespace moxui::controls
