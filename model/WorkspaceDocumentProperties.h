// WorkspaceDocumentProperties.h: the members of a document page of a workspace: titles, file
// path, modified state, proxy file, status bar and the always-true `visible`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance per workspace document, owned by the document's component list while the
// document is of that kind; the class's manager is shared. The live values belong to the
// document's widget.
class WorkspaceDocumentProperties
    : public PropertyComponent<WorkspaceDocumentProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    // The proxy value as stored: undefined for none, else a file value of an existing plain
    // file. Throws RuntimeError 19 (wrong kind, a folder), 48 (missing) or the resolver's code.
    static QvCore::Variant toProxyFile(const QvCore::Variant& value);
};

} // namespace Trelis
