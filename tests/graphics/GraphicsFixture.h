// GraphicsFixture.h: a started toolkit with a drawing element tree (window > panel > button) and
// a script engine that sees them, for tests of the script graphics object.
#pragma once

#include "graphics/UIGraphics.h"
#include "qvscript/Engine.h"
#include "support/TestGraphics.h"
#include "support/ToolkitFixture.h"

#include <memory>
#include <string>

namespace Trelis {

// The window and the panel may set background colours; the button may not. Each has a
// GraphicsWidget. Script globals: window, panel, button, image (16 x 12), measuringFont, and
// codeOf(f), the code f throws (0 when it returns).
class GraphicsFixture : public ToolkitFixture {
protected:
    static constexpr std::uint32_t kDrawing = ElementBase::kAttrHasGraphics;
    static constexpr std::uint32_t kColoured = kDrawing | ElementBase::kAttrSetsBackground;

    void SetUp() override;
    void TearDown() override;

    static GraphicsWidget& widgetOf(ElementBase& element);
    static UIGraphics& graphicsOf(ElementBase& element);
    // The element's onDraw with the given pointer and key state.
    static int draw(ElementBase& element, const DrawStateObject::Flags& flags = {},
                    unsigned modifiers = 0, unsigned modes = 0);

    // Runs script text; the test fails on a script error. The result's text form.
    std::string run(const std::string& text);

    TestElement* window = nullptr;
    TestElement* panel = nullptr;
    TestElement* button = nullptr;
    std::unique_ptr<QvScript::Engine> engine;
};

} // namespace Trelis
