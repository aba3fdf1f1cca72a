// UI_ProgressBar.h: the host progress bar.
#pragma once

#include "moxui/controls/UI_ControlView.h"

namespace moxui::controls {

// Shows amount of total; neither is checked against the other. Setting the progress invalidates
// the bar, also when it did not change.
class UI_ProgressBar : public UI_ControlView {
public:
    void SetProgress(unsigned amount, unsigned total) {
        mAmount = amount;
        mTotal = total;
        UI_Invalidate();
    }
    unsigned GetAmount() const { return mAmount; }
    unsigned GetTotal() const { return mTotal; }

private:
    unsigned mAmount = 0;
    unsigned mTotal = 0;
};

} // namespace moxui::controls
