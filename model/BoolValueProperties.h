// BoolValueProperties.h: the boolean `value` of check boxes, toggle icon buttons and custom
// buttons, and the radio buttons' variant that clears the other buttons of their run.
#pragma once

#include "model/SharedPropertyManager.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind; the class's manager is shared, also with the
// radio buttons' subclass.
class BoolValueProperties : public SharedManagerUser<UIElementProperties> {
public:
    BoolValueProperties();

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// Setting a radio button clears the other radio buttons of its run of siblings.
class RadioBtnBoolValueProperties : public BoolValueProperties {
public:
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
