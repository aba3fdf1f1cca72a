// DropDownListElement.h: the script class "DropDownList": one selected item shown beside a
// title, with a popup of items and separators.
#pragma once

#include "elements/ListElementBase.h"

#include <cstdint>

namespace Trelis {

// A counted element owned by the script runtime; the prototype is held by the class registry.
// The shared components are created by the first drop-down list and dropped by the last.
class DropDownListElement : public ListElementBase {
public:
    static constexpr std::uint32_t kKindID = 0x4D202027;
    static constexpr std::uint32_t kAttributes = 0x1008D14;

    // The prototype: registers the class "DropDownList" and the type "dropdownlist".
    explicit DropDownListElement(WidgetCreator creator);
    ~DropDownListElement() override;
    DropDownListElement(const DropDownListElement&) = delete; // counted: made by newElement
    DropDownListElement& operator=(const DropDownListElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    // Arguments: 0 the items ("-" makes a separator), 1 the creation properties.
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;
    // One row, however many items: the item size, or the widget's own preferred size while the
    // list is empty and no item size is stored; within the frame.
    void getPreferredSize(unsigned& width, unsigned& height) override;

    static int getInstanceCount() { return sInstances; }

protected:
    void applyListCreationProperties() override;
    const char* getItemTypeFor(const QvCore::Variant& value) const override;

private:
    DropDownListElement(ElementBase* parent, const QvCore::String& type);
    void attachSharedComponents();

    static int sInstances;
};

} // namespace Trelis
