// UIWidgetListItemGState.h: the graphics state of a list item, which takes its font and theme
// colours from the state of its list's widget.
#pragma once

#include "model/UIWidgetGState.h"

namespace Trelis {

// Made by a list widget for each of its item widgets (UIWidgetListInterface::newItemGState) and
// owned by the item widget. It remembers the widget its list had when it was made (not owned; an
// item widget exists only while its list has one). Colours are the item's own, as in the base.
class UIWidgetListItemGState : public UIWidgetGState {
public:
    explicit UIWidgetListItemGState(UIWidget& itemWidget);

    // The list's: font name, size, measuring and theme colours. Without a list widget, the
    // base's answers, and the theme colours are left as given.
    QvCore::String getFontName() const override;
    double getFontSize() const override;
    void measureString(const QvCore::String& text, double& width, double& height,
                       bool flag) override;
    void getThemeBGColor(int themeID, Color& out) const override;
    void getThemeTextColor(int themeID, Color& out) const override;

    UIWidget* getListWidget() const { return mListWidget; }

private:
    UIWidget* mListWidget;
};

} // namespace Trelis
