// ContainerFixture.h: the dialog of ButtonFixture with the group and panel classes on their
// adapters, the host theme, a recording drawing context, and a graphics state that measures
// every title alike.
#pragma once

#include "ButtonFixture.h"
#include "model/UIWidgetGState.h"
#include "moxui/ui/UI_Node.h"

#include "inkrig/DrawingInterface.h"
#include "inkrig/Inkrig.h"
#include "inkrig/Supplier.h"

#include <memory>
#include <string>
#include <vector>

namespace Trelis {

// Answers for the widget's own state once it became that state's delegate: every text measures
// the same, so title metrics can be chosen freely.
class FixedMeasureGState : public UIWidgetGState {
public:
    FixedMeasureGState(UIWidget& widget, double width, double height)
        : UIWidgetGState(widget), mWidth(width), mHeight(height) {}
    void measureString(const QvCore::String& text, double& width, double& height, bool) override {
        width = text.isEmpty() ? 0 : mWidth;
        height = text.isEmpty() ? 0 : mHeight;
    }
    void getThemeBGColor(int, Color&) const override {}
    void getThemeTextColor(int, Color&) const override {}

private:
    double mWidth;
    double mHeight;
};

// The host theme is set up for the test when none is.
class ContainerFixture : public ButtonFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The widget of the element a script expression names, as the adapter type.
    template <class Adapter> Adapter& widgetOf(const char* expression) {
        ElementBase* element = elementOf(expression);
        auto* widget = element ? dynamic_cast<Adapter*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget) << expression;
        return *widget;
    }
    // Runs the custom draw function of the node as a paint pass would; answers its result and
    // leaves the operations it recorded in drawing.
    bool customDraw(moxui::ui::UI_Node& node);
    // The recorded operations in their text form with their colour (and a stroke's width).
    std::vector<std::string> drawn() const;

    inkrig::DrawingInterface drawing;

private:
    std::unique_ptr<inkrig::SupplierInterface> mSupplier;
    bool mMadeTheme = false;
};

} // namespace Trelis
