// TextProperties.cpp: checks and conversions of the text members, the mnemonic shortcut, and the
// pushes to and reads from the widget.
#include "model/TextProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TextHelpers.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo TextProperties::kRows[] = {
    {"characters", kWzProperty_Characters, kFlagsReadWrite, "number;0;;0"},
    {"justify", kWzProperty_Justify, kFlagsReadWrite, "string"},
    {"text", kWzProperty_Text, kFlagsReadWrite, "string"},
    {}, // end of table
};

void TextProperties::putMnemonicShortcut(ElementBase& element, const QvCore::String& text) {
    if (!(element.getAttributes() & kAttrMnemonic)) return;
    const QvCore::String key = getMnemonicChar(text);
    // A key the shortcut refuses (or a kind without shortcuts) must not cost the text itself.
    if (!key.isEmpty()) element.put(kWzProperty_ShortcutKey, QvCore::Variant(key), nullptr);
}

void TextProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Justify, QvCore::Variant("left"));
    setDefaultValue(kWzProperty_Text, QvCore::Variant(QvCore::String()));
}

int TextProperties::put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
                        QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        QvCore::Variant converted = value;
        switch (id) {
        case kWzProperty_Characters:
            if (converted.convert(QvCore::Variant::kNumber) != 0 || !converted.isUInteger())
                throw RuntimeError(QvCore::kErrOutOfRange, value);
            break;
        case kWzProperty_Justify: converted = QvCore::Variant(value.toString()); break;
        case kWzProperty_Text: {
            converted = QvCore::Variant(value.toString());
            putMnemonicShortcut(element, converted.getString());
            break;
        }
        default: return notMine(id, error);
        }
        return UIElementProperties::put(object, id, converted, error);
    });
}

// ---- View ----

void TextProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                     QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    if (id == kWzProperty_Text)
        value = QvCore::Variant(widget->getText().convertLF(kControlTextEncoding));
    else if (id == kWzProperty_Justify)
        value = QvCore::Variant(widget->getTextJustify());
}

bool TextProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                     const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    // 'chrs' is not pushed: the widget reads it when it measures its preferred size.
    if (id == kWzProperty_Text)
        widget->setText(value.toString());
    else if (id == kWzProperty_Justify)
        widget->setTextJustify(value.toString());
    return true;
}

} // namespace Trelis
