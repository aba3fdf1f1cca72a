// DropDownListElement.cpp: the drop-down list: construction with the shared list and title
// components, separators from "-", and the preferred size of its one row.
#include "elements/DropDownListElement.h"

#include "elements/GeometryProperties.h"
#include "elements/ListBaseProperties.h"
#include "elements/ListKindNames.h"
#include "elements/TitleProperties.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/ListNodeProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponentSet.h"
#include "model/UIWidget.h"

namespace Trelis {

namespace {

// Each constructor acquires this set once and the destructor releases it once. The calls must stay
// paired, or the components would go while lists still use them, or never go.
SharedComponentSet<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
                   ListBaseProperties, ListNodeProperties, TitleProperties>
    sComponents;

// The title goes before the list, centred across it, with the platform's spacing.
void initSharedComponents(ElementBase& first) {
    // The components are initialized before the title component is given its layout.
    sComponents.initializeAll(first);
    auto* layout = new TitleLayout(kAlignBefore, kAlignCenter, 0, 0, QvCore::Rect(),
                                   TitleLayout::kPlatformSpacing, 0);
    sComponents.get<TitleProperties>()->initTitleLayout(first, layout);
    layout->release(); // the component keeps it as the kind's default
}

} // namespace

// Counts the prototype as well as the lists made from it.
int DropDownListElement::sInstances = 0;

// ---- Construction ----

DropDownListElement::DropDownListElement(WidgetCreator creator)
    : ListElementBase(kWzDropDownListClassName, kDropDownListElement, kAttributes, creator) {
    attachSharedComponents();
    // Registered only after the components are attached, so the registry receives a complete
    // prototype.
    registerPrototype(kDropDownListElement);
}

DropDownListElement::DropDownListElement(ElementBase* parent, const QvCore::String& type)
    : ListElementBase(kWzDropDownListClassName, type, kAttributes, parent) {
    attachSharedComponents();
}

DropDownListElement::~DropDownListElement() {
    logTrace("Begin destruction");
    // Detached before the release, because the release by the last list drops the components.
    sComponents.detachFrom(*this);
    sComponents.release();
    --sInstances;
}

void DropDownListElement::attachSharedComponents() {
    ++sInstances;
    // acquire answers true when the set still has to be set up, and this element serves as the one
    // to initialize it with. Later lists only attach.
    if (sComponents.acquire()) initSharedComponents(*this);
    sComponents.attachTo(*this);
}

ElementBase* DropDownListElement::newElement(ElementBase* parent, const QvCore::String& type,
                                             const QvCore::Array& arguments) {
    return readListArguments(new DropDownListElement(parent, type), arguments);
}

void* DropDownListElement::getAs(std::uint32_t id) {
    // The pointer travels as void*, so a caller that asks for this id must cast it back to exactly
    // DropDownListElement.
    return id == kKindID ? this : ElementBase::getAs(id);
}

const void* DropDownListElement::getAs(std::uint32_t id) const {
    return id == kKindID ? this : ElementBase::getAs(id);
}

// ---- Items ----

void DropDownListElement::applyListCreationProperties() {
    addCreationItems(kCreatedWithItems);
}

const char* DropDownListElement::getItemTypeFor(const QvCore::Variant& value) const {
    // Only a string that is exactly "-" makes a separator; "--" makes an ordinary item, and so
    // does a value that is not a string.
    return value.isString() && value.getString() == "-" ? kListSepItemElement : kListItemElement;
}

// ---- Preferred size ----

void DropDownListElement::getPreferredSize(unsigned& width, unsigned& height) {
    UIWidget* widget = getWidget();
    QvCore::Variant storedSize;
    getPropertyValue(kWzProperty_ItemSize, storedSize);
    // The widget is asked only if all three conditions hold. An empty list without a widget
    // therefore falls back to the item size too.
    if (!hasChildren() && widget && storedSize.isUndefined())
        widget->getPreferredSize(width, height);
    else
        readItemSize(width, height);
    // Pushed before the frame is added, so the item size handed on is that of the bare row;
    // addFrame then changes only the size returned to the caller.
    pushItemSize(width, height);
    addFrame(width, height);
}

} // namespace Trelis
