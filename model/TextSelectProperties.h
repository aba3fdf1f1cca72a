// TextSelectProperties.h: the selected text of edit texts, `textselection`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind with a text selection; the class's manager is
// shared. Putting a selection replaces the selected part of the element's text; before the
// widget exists the put text goes in front of the text.
class TextSelectProperties : public PropertyComponent<TextSelectProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
