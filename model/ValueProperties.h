// ValueProperties.h: the numeric value members `value`, `minvalue` and `maxvalue` of sliders,
// scroll bars and bounded custom elements, and the progress bar's variant of them.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind; the class's manager is shared, also with the
// progress bar's subclass. A put keeps value within the limits: a new limit past the value
// moves the value, and past the other limit moves that limit too.
class ValueProperties : public PropertyComponent<ValueProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    // The widget always gets value, minimum and maximum together.
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

// A progress bar starts at 0: its minimum is always 0, and value and maximum are never below.
class ProgressbarValueProperties : public ValueProperties {
public:
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
