// UIWidgetListItemGState.cpp: a list item's graphics state, answering fonts and theme colours
// from its list's.
#include "model/UIWidgetListItemGState.h"

#include "model/ElementBase.h"
#include "model/UIWidget.h"

namespace Trelis {

namespace {

UIWidget* listWidgetOf(UIWidget& itemWidget) {
    ElementBase* list = itemWidget.getElement().getParent();
    return list ? list->getWidget() : nullptr;
}

} // namespace

UIWidgetListItemGState::UIWidgetListItemGState(UIWidget& itemWidget)
    : UIWidgetGState(itemWidget), mListWidget(listWidgetOf(itemWidget)) {}

QvCore::String UIWidgetListItemGState::getFontName() const {
    return mListWidget ? mListWidget->getGState().getFontName() : UIWidgetGState::getFontName();
}

double UIWidgetListItemGState::getFontSize() const {
    return mListWidget ? mListWidget->getGState().getFontSize() : UIWidgetGState::getFontSize();
}

void UIWidgetListItemGState::measureString(const QvCore::String& text, double& width,
                                           double& height, bool flag) {
    if (!mListWidget) return UIWidgetGState::measureString(text, width, height, flag);
    mListWidget->getGState().measureString(text, width, height, flag);
}

void UIWidgetListItemGState::getThemeBGColor(int themeID, Color& out) const {
    if (mListWidget) mListWidget->getGState().getThemeBGColor(themeID, out);
}

void UIWidgetListItemGState::getThemeTextColor(int themeID, Color& out) const {
    if (mListWidget) mListWidget->getGState().getThemeTextColor(themeID, out);
}

} // namespace Trelis
