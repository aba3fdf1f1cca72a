// AutoLayoutManager.h: the layout object every container gets, with its script methods.
#pragma once

#include "layout/LayoutManagerBase.h"
#include "model/PropertyComponent.h"
#include "model/SharedComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// The script methods `layout` (mode, strict) and `resize` (strict) of layout objects. One
// instance serves every AutoLayoutManager; its property manager is shared likewise.
class LayoutManagerProperties
    : public PropertyComponent<LayoutManagerProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
};

// Created by the container's property component and held by the container's `layout` member
// alone; the container outlives it.
class AutoLayoutManager : public LayoutManagerBase {
public:
    explicit AutoLayoutManager(ElementBase& container);
    ~AutoLayoutManager() override;

    static int getInstanceCount() { return sComponent.getInstanceCount(); }

private:
    static SharedComponent<LayoutManagerProperties> sComponent;
};

} // namespace Trelis
