// ElementKindFixture.h: a started toolkit with the "Window" prototype on the window widget double
// and the prototypes of the element kinds on recording widgets, a dialog to add elements to and a
// script engine that runs with the dialog as `this`.
#pragma once

#include "elements/WindowElement.h"
#include "model/UIWidgetButtonInterface.h"
#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "support/TestWindowWidget.h"
#include "support/ToolkitFixture.h"

#include <memory>
#include <string>

namespace Trelis {

// The widget of every kind: it keeps what its element pushes as a host control would, and offers
// the button interface.
class KindWidget : public RecordingWidget, public UIWidgetButtonInterface {
public:
    using RecordingWidget::RecordingWidget;
    static UIWidget* newWidget(ElementBase& element, void*) { return new KindWidget(element); }

    void* getInterface(int id) override {
        return id == kButtonInterface ? static_cast<UIWidgetButtonInterface*>(this)
                                      : RecordingWidget::getInterface(id);
    }
    bool isCancelButton() const override { return cancel; }
    void setCancelButton(bool value) override { cancel = value; }
    bool isDefaultButton() const override { return isDefault; }
    void setDefaultButton(bool value) override { isDefault = value; }

    QvCore::String getText() override { return text; }
    void setText(const QvCore::String& value) override { text = value; }
    QvCore::String getTextJustify() override { return justify; }
    void setTextJustify(const QvCore::String& value) override { justify = value; }
    QvCore::String getTitle() override { return title; }
    void setTitle(const QvCore::String& value) override { title = value; }
    void setTitleLayout(QvCore::LiveObject&) override {}
    void setImage(UIImage*) override {}
    bool getState() override { return state; }
    void setState(bool value) override { state = value; }
    void getTextSelection(unsigned& start, unsigned& end) override {
        start = selectionStart;
        end = selectionEnd;
    }
    void setTextSelection(unsigned start, unsigned end) override {
        selectionStart = start;
        selectionEnd = end;
    }
    void getValueAndLimits(double& current, double& minimum, double& maximum) override {
        current = value;
        minimum = minValue;
        maximum = maxValue;
    }
    void setValueAndLimits(double current, double minimum, double maximum) override {
        value = current;
        minValue = minimum;
        maxValue = maximum;
    }
    void getScrollDeltas(double& step, double& jump) override {
        step = stepDelta;
        jump = jumpDelta;
    }
    void setScrollDeltas(double step, double jump) override {
        stepDelta = step;
        jumpDelta = jump;
    }

    bool cancel = false;
    bool isDefault = false;
    QvCore::String text, justify, title;
    bool state = false;
    unsigned selectionStart = 0, selectionEnd = 0;
    double value = 0, minValue = 0, maxValue = 0, stepDelta = 0, jumpDelta = 0;
};

class ElementKindFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs script text with the dialog as `this` and answers its value.
    QvCore::Variant run(const std::string& text);
    // The element a script expression made, e.g. "this.add('button', undefined, 'OK')"; null
    // when the script failed, with the failure in lastFailure.
    ElementBase* make(const std::string& expression);
    // A member read or written by name, as a script does it.
    static QvCore::Variant get(ElementBase& element, const char* name);
    static bool hasMember(ElementBase& element, const char* name);

    WindowElement* dialog = nullptr;
    std::string lastFailure;

private:
    std::unique_ptr<QvScript::Engine> mEngine;
};

} // namespace Trelis
