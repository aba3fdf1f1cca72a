// TitleProperties.h: the title members of titled element kinds: `title` with its alias `text`,
// and, for kinds with a title layout, `titleLayout` and `justify`.
#pragma once

#include "model/UIElementProperties.h"

#include <memory>

namespace Trelis {

class TitleLayout;

// One instance serves every element of a titled kind. Unlike the other components it builds a
// manager of its own, because initTitleLayout adds the layout rows the kind's layout calls for.
// The kind's default title layout is shared until an element first reads its `titleLayout`,
// which gives that element its own copy.
class TitleProperties : public UIElementProperties {
public:
    TitleProperties();
    ~TitleProperties() override;

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    // Sets the title default and, with a layout, adds `titleLayout` (and `justify` when the
    // layout justifies) with the layout as the kind's default. Called once per kind.
    void initTitleLayout(ElementBase& element, TitleLayout* layout);
    // Gives the new value object the object id after the element's current one, so that a new
    // value equal in every field still counts as a change.
    void advanceObjectID(ElementBase& element, std::uint32_t id, QvCore::LiveObject& newObject);

    static int getInstanceCount() { return sInstances; }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static const QvCore::LivePropertyInfo kTitleLayoutRow;
    static const QvCore::LivePropertyInfo kJustifyRow;
    static int sInstances;

    std::unique_ptr<QvCore::LivePropertyManager> mManager;
};

} // namespace Trelis
