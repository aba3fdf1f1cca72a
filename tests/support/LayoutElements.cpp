// LayoutElements.cpp: the layout test element kind and its helpers.
#include "support/LayoutElements.h"

#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "layout/Margins.h"
#include "model/PropertyIds.h"

namespace Trelis {

int LayoutElement::sInstances = 0;
SharedComponent<ComponentProperties> LayoutElement::sComponents;
SharedComponent<GeometryProperties> LayoutElement::sGeometry;

LayoutElement::LayoutElement(const QvCore::String& className, std::uint32_t attributes,
                             ElementBase* parent, const QvCore::String& name)
    : ElementBase(className, className.toLower(), name, attributes, parent) {
    ++sInstances;
    ComponentProperties* components = sComponents.acquire();
    components->initialize(*this);
    addComponent(components);
    addComponent(sGeometry.acquire());
    if (!(attributes & kAttrContainer)) return;
    auto* container = new ContainerProperties();
    addComponent(container);
    container->initialize(*this);
    container->release();
    auto* names = new ChildnameProperties();
    addComponent(names);
    names->release();
}

LayoutElement::~LayoutElement() {
    --sInstances;
    sComponents.release();
    sGeometry.release();
}

ElementBase* LayoutElement::newElement(ElementBase* parent, const QvCore::String&,
                                       const QvCore::Array& arguments) {
    auto* element = new LayoutElement(getClassName(), getAttributes(), parent);
    if (element->putCreationPropertiesArgument(1, arguments)) element->applyCreationProperties();
    return element;
}

LayoutElement* LayoutElement::addLeaf(const char* className, int width, int height) {
    auto* child = new LayoutElement(className, 0, this);
    addChild(child);
    putSize(*child, kWzProperty_PreferredSize, width, height);
    return child;
}

LayoutElement* LayoutElement::addContainer(const char* className, const char* orientation) {
    auto* child = new LayoutElement(className, kAttrContainer, this);
    addChild(child);
    child->put(kWzProperty_Orientation, QvCore::Variant(orientation));
    child->put(kWzProperty_Spacing, QvCore::Variant(0));
    putMargins(*child, 0, 0, 0, 0);
    return child;
}

OutsetWidget& LayoutElement::giveOutsetWidget() {
    auto* widget = new OutsetWidget(*this);
    attachWidget(widget);
    return *widget;
}

void putSize(ElementBase& element, std::uint32_t id, int width, int height) {
    QvCore::Variant size;
    size.adoptLiveObject(new Dimension(width, height));
    element.put(id, size);
}

void putMargins(ElementBase& element, int left, int top, int right, int bottom) {
    QvCore::Variant margins;
    margins.adoptLiveObject(new Margins(left, top, right, bottom));
    element.put(kWzProperty_Margins, margins);
}

BoxValue readBox(ElementBase& element) {
    BoxValue box{-1, -1, -1, -1};
    QvCore::Variant value;
    element.getPropertyValue(kWzProperty_Location, value);
    getGeometryPair(value, box.x, box.y);
    element.getPropertyValue(kWzProperty_Size, value);
    getGeometryPair(value, box.width, box.height);
    return box;
}

} // namespace Trelis
