// TextSelectProperties.cpp: the selection put (replacing the selected text, or prefixing the
// text before the widget exists) and the selection read from the widget.
#include "model/TextSelectProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/TextHelpers.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

#include <algorithm>

namespace Trelis {

const QvCore::LivePropertyInfo TextSelectProperties::kRows[] = {
    {"textselection", kWzProperty_TextSelection, kFlagsReadWrite, "string"}, {}, // end of table
};

void TextSelectProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_TextSelection, QvCore::Variant(QvCore::String()));
}

int TextSelectProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                              const QvCore::Variant& value, QvCore::Error* error) {
    if (id != kWzProperty_TextSelection) return notMine(id, error);
    ElementBase* element = asElement(object);
    if (!element) return setError(kErrNoPlatformObject, id, error);
    const QvCore::Variant selection(value.toString());
    if (const int code = UIElementProperties::put(object, id, selection, error)) return code;
    if (element->isViewUpToDate(id)) {
        // The widget replaced its selection: read back what it shows now.
        element->refreshPropertyFromView(id);
        element->refreshPropertyFromView(kWzProperty_Text);
        return 0;
    }
    // No widget took it: the selection text goes in front of the element's text.
    QvCore::Variant text;
    element->getPropertyValue(kWzProperty_Text, text);
    element->setPropertyValue(
        kWzProperty_Text, QvCore::Variant(selection.getString() + text.toString()), false, nullptr);
    element->setPropertyValue(id, QvCore::Variant(QvCore::String()), false, nullptr);
    return 0;
}

// ---- View ----

void TextSelectProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                           QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget || id != kWzProperty_TextSelection) return;
    unsigned start = 0, end = 0;
    widget->getTextSelection(start, end);
    const QvCore::String text = widget->getText();
    const unsigned length = static_cast<unsigned>(text.length());
    QvCore::String selected;
    if (start < end && start < length)
        selected =
            text.substr(static_cast<int>(start), static_cast<int>(std::min(end, length) - start))
                .convertLF(kControlTextEncoding);
    value = QvCore::Variant(selected);
}

bool TextSelectProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                           const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    if (id != kWzProperty_TextSelection) return true;
    unsigned start = 0, end = 0;
    widget->getTextSelection(start, end);
    const QvCore::String text = widget->getText();
    const unsigned length = static_cast<unsigned>(text.length());
    if (start > end || start > length) return true; // no usable selection: nothing changes
    const QvCore::String inserted = value.toString();
    widget->setText(text.substr(0, static_cast<int>(start)) + inserted +
                    text.substr(static_cast<int>(std::min(end, length))));
    const unsigned caret = start + static_cast<unsigned>(inserted.length());
    widget->setTextSelection(caret, caret);
    element.refreshPropertyFromView(id);
    return true;
}

} // namespace Trelis
