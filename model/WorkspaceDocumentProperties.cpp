// WorkspaceDocumentProperties.cpp: the conversions of a document's members, the proxy file check,
// and their reads from and pushes to the document interface of the widget.
#include "model/WorkspaceDocumentProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetDocumentInterface.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/ScriptObject.h"

namespace Trelis {

// No 'hide' row: a row without an operation would only hide the display component's method.
const QvCore::LivePropertyInfo WorkspaceDocumentProperties::kRows[] = {
    {"extendedTitle", kWzProperty_ExtendedTitle, kFlagsReadWrite, "string"},
    {"filePath", kWzProperty_FilePath, kFlagsReadWrite, "string"},
    {"modified", kWzProperty_Modified, kFlagsReadWrite, "boolean;;;false"},
    {"proxy", kWzProperty_Proxy, kFlagsReadWrite, "File"},
    {"statusbar", kWzProperty_Statusbar, kFlagsReadOnly, "Object"},
    {"visible", kWzProperty_Visible, kFlagsReadWrite, "boolean;;;true"},
    {}, // end of table
};

namespace {

UIWidgetDocumentInterface* documentInterfaceOf(ElementBase& element) {
    UIWidget* widget = element.getWidget();
    return widget ? static_cast<UIWidgetDocumentInterface*>(
                        widget->getInterface(UIWidget::kDocumentInterface))
                  : nullptr;
}

bool isFileKind(const QvCore::Variant& value) {
    return value.isFile() ||
           (value.isScriptObject() && value.getScriptObject()->getClassName() == "File");
}

} // namespace

void WorkspaceDocumentProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Modified, QvCore::Variant(false));
    // Read back from the widget; until there is one a document counts as visible.
    setDefaultValue(kWzProperty_Visible, QvCore::Variant(true));
}

QvCore::Variant WorkspaceDocumentProperties::toProxyFile(const QvCore::Variant& value) {
    if (value.isUndefined() || value.isNull()) return QvCore::Variant();
    QvCore::FileSpec spec;
    if (value.isString()) {
        spec = QvCore::FileSpec(value.getString());
        if (const int code = spec.resolve()) throw RuntimeError(code, value);
    } else if (isFileKind(value) && value.getFileSpec()) {
        spec = *value.getFileSpec();
    } else {
        throw RuntimeError(QvCore::kErrBadArgument, value);
    }
    if (!spec.exists()) throw RuntimeError(QvCore::kErrFileNotFound, value);
    if (!spec.isFile()) throw RuntimeError(QvCore::kErrBadArgument, value);
    return QvCore::Variant(spec);
}

int WorkspaceDocumentProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                     const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase&) {
        QvCore::Variant converted;
        switch (id) {
        case kWzProperty_ExtendedTitle:
        case kWzProperty_FilePath: converted = QvCore::Variant(value.toString()); break;
        case kWzProperty_Modified: converted = QvCore::Variant(value.toBoolean()); break;
        case kWzProperty_Proxy: converted = toProxyFile(value); break;
        // A document cannot be made invisible by assignment.
        case kWzProperty_Visible: converted = QvCore::Variant(true); break;
        default: return notMine(id, error);
        }
        return UIElementProperties::put(object, id, converted, error);
    });
}

// ---- View ----

// A widget without the document interface leaves the document's own record as the answer.
void WorkspaceDocumentProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                                  QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (widget && id == kWzProperty_Visible) {
        value = QvCore::Variant(widget->getVisible());
        return;
    }
    UIWidgetDocumentInterface* document = documentInterfaceOf(element);
    if (!document) return;
    switch (id) {
    case kWzProperty_ExtendedTitle: value = QvCore::Variant(document->getExtendedTitle()); return;
    case kWzProperty_FilePath: value = QvCore::Variant(document->getFilePath()); return;
    case kWzProperty_Modified: value = QvCore::Variant(document->getModified()); return;
    default: return;
    }
}

// Only a missing widget refuses: one without the interface has nothing to be told.
bool WorkspaceDocumentProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                                  const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    if (id == kWzProperty_Visible) {
        widget->setVisible(value.toBoolean());
        return true;
    }
    UIWidgetDocumentInterface* document = documentInterfaceOf(element);
    if (!document) return true;
    switch (id) {
    case kWzProperty_ExtendedTitle: document->setExtendedTitle(value.toString()); break;
    case kWzProperty_FilePath: document->setFilePath(value.toString()); break;
    case kWzProperty_Modified: document->setModified(value.toBoolean()); break;
    case kWzProperty_Proxy: document->setProxy(value.getFileSpec()); break;
    default: break;
    }
    return true;
}

} // namespace Trelis
