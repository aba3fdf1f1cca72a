// PictureFixture.h: the started platform with a script engine, images made from PNG data of
// given sizes, and the recorded paint of a picture control.
#pragma once

#include "support/EntryObjectFixture.h"

#include "inkrig/DrawingInterface.h"
#include "moxui/ui/UI_Node.h"
#include "qvscript/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace Trelis {

class ElementBase;
class UIWidget;

// Scripts have `png(width, height)` (image data of that size), `cut` (PNG data the host cannot
// size) and a dialog `dialog` to add controls to.
class PictureFixture : public EntryObjectFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QvCore::Variant run(const std::string& text);
    ElementBase* elementOf(const char* expression);
    // The widget's host control.
    static moxui::ui::UI_Node& controlOf(UIWidget& widget);
    // Paints the control alone; answers the draw-image operations recorded for it.
    static std::vector<inkrig::DrawOp> paintImages(UIWidget& widget);

private:
    std::unique_ptr<QvScript::Engine> mEngine;
};

} // namespace Trelis
