// TitleProperties.cpp: checks and conversions of the title members, the per-element copy of
// the kind's title layout, and the pushes to and reads from the widget.
#include "elements/TitleProperties.h"

#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TextHelpers.h"
#include "model/TextProperties.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// `text` names the same stored member as `title`.
std::uint32_t storedID(std::uint32_t id) {
    return id == kWzProperty_Text ? kWzProperty_Title : id;
}

const char* justifyWord(int justify) {
    if (justify == kAlignCenter) return "center";
    if (justify == kAlignRight) return "right";
    return "left";
}

} // namespace

const QvCore::LivePropertyInfo TitleProperties::kRows[] = {
    {"text", kWzProperty_Text, kFlagsAlias, "string"},
    {"title", kWzProperty_Title, kFlagsReadWrite, "string"},
    {}, // end of table
};
const QvCore::LivePropertyInfo TitleProperties::kTitleLayoutRow = {
    "titleLayout", kWzProperty_TitleLayout, kFlagsReadWrite, "Object"};
const QvCore::LivePropertyInfo TitleProperties::kJustifyRow = {"justify", kWzProperty_Justify,
                                                               kFlagsReadWrite, "string"};

int TitleProperties::sInstances = 0;

TitleProperties::TitleProperties() : mManager(new QvCore::LivePropertyManager(kRows)) {
    setPropertyManager(mManager.get());
    ++sInstances;
}

TitleProperties::~TitleProperties() {
    setPropertyManager(nullptr); // the manager goes with this instance
    --sInstances;
}

void TitleProperties::initTitleLayout(ElementBase&, TitleLayout* layout) {
    if (layout) {
        mManager->registerProperty(kTitleLayoutRow);
        if (layout->getJustify() != 0) mManager->registerProperty(kJustifyRow);
    }
    setDefaultValue(kWzProperty_Title, QvCore::Variant(QvCore::String()));
    if (!layout) return;
    setDefaultValue(kWzProperty_TitleLayout, QvCore::Variant(layout));
    if (layout->getJustify() != 0)
        setDefaultValue(kWzProperty_Justify, QvCore::Variant(justifyWord(layout->getJustify())));
}

void TitleProperties::advanceObjectID(ElementBase& element, std::uint32_t id,
                                      QvCore::LiveObject& newObject) {
    QvCore::Variant current;
    UIElementProperties::get(element, id, current, nullptr);
    if (const QvCore::LiveObject* old = current.getLiveObject())
        newObject.setObjectID(old->getObjectID() + 1);
}

// ---- Members ----

int TitleProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                         QvCore::Error* error) {
    const int code = UIElementProperties::get(object, storedID(id), value, error);
    QvCore::LiveObject* layout = value.getLiveObject();
    if (code != 0 || id != kWzProperty_TitleLayout || !layout) return code;
    ElementBase& element = *asElement(object);
    QvCore::Variant own;
    element.getPropertyValue(id, own);
    const auto* shared = static_cast<const TitleLayout*>(layout->getAs(TitleLayout::kInterfaceID));
    if (own.isUndefined() && shared) {
        // The kind's default: this element gets its own copy, which the widget need not see.
        value.adoptLiveObject(new TitleLayout(*shared));
        element.setPropertyValue(id, value, false, nullptr);
        layout = value.getLiveObject();
    }
    layout->setAutostore(element, id);
    return 0;
}

int TitleProperties::put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
                         QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        QvCore::Variant converted;
        switch (id) {
        case kWzProperty_Text:
        case kWzProperty_Title:
            converted = QvCore::Variant(value.toString());
            TextProperties::putMnemonicShortcut(element, converted.getString());
            break;
        case kWzProperty_Justify: converted = QvCore::Variant(value.toString()); break;
        case kWzProperty_TitleLayout: {
            QvCore::Variant current;
            element.get(id, current);
            const QvCore::LiveObject* held = current.getLiveObject();
            const auto* base =
                held ? static_cast<const TitleLayout*>(held->getAs(TitleLayout::kInterfaceID))
                     : nullptr;
            auto* layout = new TitleLayout(value, element, base);
            converted.adoptLiveObject(layout);
            advanceObjectID(element, id, *layout);
            break;
        }
        default: return setError(QvCore::kErrNotHandled, id, error);
        }
        return UIElementProperties::put(object, storedID(id), converted, error);
    });
}

// ---- View ----

void TitleProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                      QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    if (storedID(id) == kWzProperty_Title)
        value = QvCore::Variant(widget->getTitle().convertLF(kControlTextEncoding));
    else if (id == kWzProperty_Justify)
        value = QvCore::Variant(widget->getTextJustify());
}

bool TitleProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                      const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    switch (storedID(id)) {
    case kWzProperty_Title: widget->setTitle(value.toString()); break;
    case kWzProperty_Justify: widget->setTextJustify(value.toString()); break;
    case kWzProperty_TitleLayout:
        if (QvCore::LiveObject* layout = value.getLiveObject()) widget->setTitleLayout(*layout);
        break;
    default: break;
    }
    return true;
}

} // namespace Trelis
