// OS_ScaledView.h: a view with a scale matrix (identity unless set).
#pragma once

#include "moxui/ui/UI_Container.h"

namespace moxui::ui {

class OS_ScaledView : public UI_Container {
public:
    ScaleMatrixT<float> UI_GetScaleMatrix() const { return mMatrix; }
    void UI_SetScaleMatrix(const ScaleMatrixT<float>& matrix) { mMatrix = matrix; }

private:
    ScaleMatrixT<float> mMatrix;
};

} // namespace moxui::ui
