// PanelElement.cpp: the panel element: construction with its shared and kind components, the
// kind steps, creation properties, widget tree and status bar, children and the first selection,
// and the first layout before a page is shown.
#include "elements/PanelElement.h"

#include "elements/GeometryProperties.h"
#include "elements/ImageProperties.h"
#include "elements/OwnComponent.h"
#include "elements/PanelContainerProperties.h"
#include "elements/TabCommonProperties.h"
#include "elements/TitleProperties.h"
#include "layout/AlignmentValues.h"
#include "layout/ChildLayout.h"
#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "layout/TitleLayout.h"
#include "model/ChildnameProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/CoordinateScale.h"
#include "model/DisplayProperties.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/SharedComponent.h"
#include "model/TabbedPanelProperties.h"
#include "model/TextProperties.h"
#include "model/UIElementInterface.h"
#include "model/UIWidget.h"
#include "model/UIWidgetDocumentInterface.h"
#include "model/WorkspaceDocumentProperties.h"
#include "model/WorkspaceTabProperties.h"
#include "qvcore/Error.h"

namespace Trelis {

namespace {

// The components every panel carries, one instance each for all panels.
SharedComponent<ComponentProperties> sComponent;
SharedComponent<PanelContainerProperties> sContainer;
// Every panel acquires the control and title components, but applyKind puts them in a panel's
// component list only when it becomes a tabbed panel.
SharedComponent<ControlProperties> sControl;
SharedComponent<DisplayProperties> sDisplay;
SharedComponent<GeometryProperties> sGeometry;
SharedComponent<TextProperties> sText;
SharedComponent<TitleProperties> sTitle;

} // namespace

int PanelElement::sInstances = 0;

// ---- Construction ----

PanelElement::PanelElement(WidgetCreator creator)
    : ElementBase(kWzPanelClassName, kPanelElement, "", kAttributes, nullptr, nullptr, creator) {
    ++sInstances;
    attachSharedComponents();
    // The shared components must be acquired first, because applyKind takes them with get().
    applyKind(kPanelElement);
    registerClass(kWzPanelClassName, this);
    for (const char* type : {kPanelElement, kTabbedPanelElement})
        registerType(type, kWzPanelClassName, nullptr, nullptr);
    const QvCore::String panels(kWzPanelClassName);
    registerType(kTabElement, kWzPanelClassName, nullptr, &panels);
}

PanelElement::PanelElement(ElementBase* parent, const QvCore::String& type,
                           const QvCore::Array& arguments)
    : ElementBase(kWzPanelClassName, type, "", kAttributes, parent) {
    ++sInstances;
    attachSharedComponents();
    // The kind comes before the arguments, so its components are already attached when the text
    // and creation properties are put.
    applyKind(type);
    putArgument(kWzProperty_Text, 0, arguments, nullptr);
    if (putCreationPropertiesArgument(1, arguments))
        applyCreationProperties();
    else
        mPanelCoordinatesCompat = readPanelCoordinatesMode();
}

PanelElement::~PanelElement() {
    logTrace("Begin destruction");
    // For a workspace document detachKindComponents would release the status bar too; after this
    // call that second release finds null and does nothing.
    releaseStatusbar();
    detachKindComponents();
    detachSharedComponents();
    --sInstances;
}

void PanelElement::attachSharedComponents() {
    // Asked before acquire, which would already count this panel. Only the first panel runs the
    // one-time initialisation below; the instances it sets up then serve the later panels as well.
    const bool first = sComponent.getInstanceCount() == 0;
    ComponentProperties* component = sComponent.acquire();
    PanelContainerProperties* container = sContainer.acquire();
    ControlProperties* control = sControl.acquire();
    DisplayProperties* display = sDisplay.acquire();
    GeometryProperties* geometry = sGeometry.acquire();
    TextProperties* text = sText.acquire();
    TitleProperties* title = sTitle.acquire();
    if (first) {
        component->initialize(*this);
        control->initialize(*this);
        display->initialize(*this);
        geometry->initialize(*this);
        text->initialize(*this);
        auto* layout = new TitleLayout(kAlignBefore, kAlignCenter, 0, 0, QvCore::Rect(),
                                       TitleLayout::kPlatformSpacing, 0);
        title->initTitleLayout(*this, layout);
        layout->release(); // the title component keeps the kind's default
    }
    // Unlike the shared components, this one belongs to the panel alone. The panel keeps the
    // reference from new beside the one of the component list, and detachSharedComponents gives
    // back both.
    mChildNames = new ChildnameProperties();
    addComponent(mChildNames);
    mChildNames->initialize(*this);
    addComponent(component);
    addComponent(container);
    container->initialize(*this); // each panel gets its own layout object, once it can take it
    addComponent(geometry);
    display->initialize(*this);
    addComponent(display);
    addComponent(text);
}

void PanelElement::detachSharedComponents() {
    removeComponent(mChildNames);
    mChildNames->release();
    mChildNames = nullptr;
    // Control and Title answer 2 here when the panel never was a tabbed panel.
    removeComponent(sComponent.get());
    // All removals use get() and so come before the releases below, since the last panel's release
    // drops the shared instances.
    removeComponent(sContainer.get());
    removeComponent(sControl.get());
    removeComponent(sDisplay.get());
    removeComponent(sGeometry.get());
    removeComponent(sText.get());
    removeComponent(sTitle.get());
    sComponent.release();
    sContainer.release();
    sControl.release();
    sDisplay.release();
    sGeometry.release();
    sText.release();
    sTitle.release();
}

void* PanelElement::getAs(std::uint32_t id) {
    // PanelContainerProperties casts this void pointer straight to PanelElement, so the answer
    // must be exactly this pointer type.
    return id == kKindID ? this : ElementBase::getAs(id);
}

const void* PanelElement::getAs(std::uint32_t id) const {
    return id == kKindID ? this : ElementBase::getAs(id);
}

ElementBase* PanelElement::newElement(ElementBase* parent, const QvCore::String& type,
                                      const QvCore::Array& arguments) {
    return new PanelElement(parent, type, arguments);
}

// ---- Kind steps ----

void PanelElement::setType(const QvCore::String& type) {
    applyKind(type);
}

void PanelElement::detachKindComponents() {
    detachOwnComponent(*this, mTabbedPanelProps);
    detachOwnComponent(*this, mTabCommonProps);
    // Image and workspace tab components are attached together in applyKind, so one pointer stands
    // for both.
    if (mWorkspaceTabProps) {
        detachOwnComponent(*this, mImageProps);
        detachOwnComponent(*this, mWorkspaceTabProps);
    }
    if (mWorkspaceDocumentProps) {
        detachOwnComponent(*this, mWorkspaceDocumentProps);
        // The status bar belongs to the document kind, so a panel that changes to another type
        // must give it up along with the component.
        releaseStatusbar();
    }
}

bool PanelElement::isInWorkspace() const {
    const ElementBase* parent = getParent();
    // Only the direct parent counts: a panel inside a workspace's tab is not itself in the
    // workspace.
    return parent && parent->getClassName() == kWzWorkspaceClassName;
}

void PanelElement::applyKind(const QvCore::String& type) {
    // Each change of type starts from nothing: the old kind's components go, and the attributes
    // and default event name are reset below. A tabbed panel that becomes a plain panel thus loses
    // kAttrTakesFocus and "onChange".
    detachKindComponents();
    const bool isTabbedPanel = type == kTabbedPanelElement;
    const bool isTab = type == kTabElement;
    const bool isWorkspaceTab = isTab && isInWorkspace();
    // A document whose parent is not a workspace gets no kind components and keeps the base
    // attributes.
    const bool isWorkspaceDocument = type == kDocumentElement && isInWorkspace();
    std::uint32_t attributes = kAttributes;
    setDefaultEventName(nullptr);
    if (isTabbedPanel) {
        attributes |= kAttrTakesFocus;
        setDefaultEventName("onChange");
        // detachKindComponents leaves these two attached, so the flag keeps a change from tabbed
        // panel to panel and back from adding them twice.
        if (!mControlAndTitleAttached) {
            addComponent(sControl.get());
            addComponent(sTitle.get());
            mControlAndTitleAttached = true;
        }
        mTabbedPanelProps = attachOwnComponent<TabbedPanelProperties>(*this);
    }
    if (isTab) mTabCommonProps = attachOwnComponent<TabCommonProperties>(*this);
    if (isWorkspaceTab) {
        attributes |= kAttrFocusCycle;
        mImageProps = attachOwnComponent<ImageProperties>(*this);
        mWorkspaceTabProps = attachOwnComponent<WorkspaceTabProperties>(*this);
    }
    if (isWorkspaceDocument) {
        attributes |= kAttrFocusCycle;
        mTabCommonProps = attachOwnComponent<TabCommonProperties>(*this);
        mWorkspaceDocumentProps = attachOwnComponent<WorkspaceDocumentProperties>(*this);
    }
    setAttributes(attributes);
    // The widget owns a docked page's visibility: it is always read back from it.
    if (isWorkspaceTab || isWorkspaceDocument) setViewOwnedProperties({kWzProperty_Visible});
}

// ---- Creation properties ----

void PanelElement::applyCreationProperties() {
    ElementBase::applyCreationProperties();
    // Only the presence of the property is recorded here, whatever its value.
    if (getCreationPropertyTable().contains("borderStyle"))
        addCreationFlags(kCreatedWithBorderStyle);
    // Read after the base class has applied the properties, because "wz1PanelCoordinates" among
    // them settles the mode and takes precedence over the window's.
    mPanelCoordinatesCompat = readPanelCoordinatesMode();
}

bool PanelElement::canAddChildType(const QvCore::String& type) const {
    if (getType() != kTabbedPanelElement) return ElementBase::canAddChildType(type);
    // A tabbed panel takes plain panels and tabs only; another tabbed panel, for instance, must
    // sit inside one of those pages.
    return type == kPanelElement || type == kTabElement;
}

// ---- Widget tree and status bar ----

int PanelElement::createWidgetTree(QvCore::Error* error) {
    if (isInWorkspace()) {
        QvCore::Variant locator;
        getCreationProperty(locator, "locator", 0);
        // A deferred panel succeeds without making a widget, so an answer of 0 does not prove that
        // hasWidget() holds. Outside a workspace the locator is not looked at.
        if (locator.isString() && locator.getString() == kLocatorDeferred) return 0;
    }
    if (const int code = ElementBase::createWidgetTree(error)) return code;
    if (!mWorkspaceDocumentProps) return 0;
    // attachStatusbar reports failure by throwing, while this method answers with a code, so the
    // call runs inside the boundary.
    return catchAtBoundary(error, [&] { return attachStatusbar(); });
}

int PanelElement::attachStatusbar() {
    UIWidget* widget = getWidget();
    auto* document = widget ? static_cast<UIWidgetDocumentInterface*>(
                                  widget->getInterface(UIWidget::kDocumentInterface))
                            : nullptr;
    ElementBase* statusbar = document ? document->getStatusbarElement() : nullptr;
    // No widget, no document interface and no status bar all end in this same error, before the
    // panel's state is touched.
    if (!statusbar) throw RuntimeError(kErrNoPlatformObject);
    releaseStatusbar();
    statusbar->addRef();
    // Stored before the interface check: if that throws, the reference is already in mStatusbar
    // and releaseStatusbar can still give it back.
    mStatusbar = statusbar;
    auto* element =
        static_cast<UIElementInterface*>(statusbar->getAs(ElementBase::kElementInterfaceID));
    if (!element) throw RuntimeError(kErrNoPlatformObject);
    element->enableFocusCycle();
    // The platform places and shows the status bar; scripts may only read its geometry.
    element->setReadOnlyProperties(
        {kWzProperty_Bounds, kWzProperty_Enabled, kWzProperty_HelpTip, kWzProperty_Location,
         kWzProperty_MaximumSize, kWzProperty_MinimumSize, kWzProperty_Size, kWzProperty_Visible});
    element->hideProperties({kWzProperty_Hide, kWzProperty_Show});
    setPropertyValue(kWzProperty_Statusbar,
                     QvCore::Variant(static_cast<QvCore::LiveObject*>(statusbar)), false, nullptr);
    return 0;
}

void PanelElement::releaseStatusbar() {
    // The member is cleared first, so a repeated or nested call finds null and returns. The local
    // pointer carries the panel's reference to the end.
    ElementBase* statusbar = std::exchange(mStatusbar, nullptr);
    if (!statusbar) return;
    if (ElementBase* parent = statusbar->getParent())
        parent->removeChild(statusbar);
    else
        statusbar->invalidate();
    // A released status bar is no longer the document's.
    setPropertyValue(kWzProperty_Statusbar, QvCore::Variant(), false, nullptr);
    // Last, because this reference keeps the element alive through the removal and the property
    // change above.
    statusbar->release();
}

// ---- Children ----

void PanelElement::childAdded(ElementBase& child) {
    // PanelContainerProperties::addChild calls this after the base insertion, so the child is
    // already among the children when it is selected or when the coordinates are guessed.
    if (getType() == kTabbedPanelElement) {
        setDefaultSelection(child);
        return;
    }
    // The order of the tests matters: usesPanelCoordinates may itself change the mode from unknown
    // to kPanelCoordinates, so the unknown test must come first. The bounds are therefore set
    // again only at the moment the guess succeeds. For example, with a defined size, a scaled
    // preferred height of 200 and children from top 20 to bottom 198, the distance is 2 and the
    // guess holds.
    if (getType() != kPanelElement || !mPanelCoordinatesCompat ||
        mPanelCoordinatesMode != kCoordinatesUnknown || !hasWidget() || !usesPanelCoordinates())
        return;
    // The platform places children by the mode now known: the same bounds again.
    QvCore::Rect bounds;
    getWidget()->getBounds(bounds);
    getWidget()->setBounds(bounds);
}

void PanelElement::setDefaultSelection(ElementBase& child) {
    QvCore::Variant selection;
    get(kWzProperty_Selection, selection);
    // An existing selection is kept, so in an empty tabbed panel the first child added is selected
    // and later ones change nothing.
    if (selection.getLiveObject()) return;
    QvCore::Error errors;
    const int code = put(kWzProperty_Selection,
                         QvCore::Variant(static_cast<QvCore::LiveObject*>(&child)), &errors);
    if (code == 0) return;
    // The filled error object is preferred, as it can say more than the bare code; the code is
    // thrown only when no error was set.
    if (errors.getError()) throw RuntimeError(errors);
    throw RuntimeError(code);
}

// ---- Showing ----

int PanelElement::prepareShow(QvCore::Error* error) {
    if (mShownOnce) return 0;
    // Set before the work, so a nested call during the layout returns at once. It also stays set
    // after a failure: the first call reports the error and the next one answers 0.
    mShownOnce = true;
    return catchAtBoundary(error, [&] {
        QvCore::Error layoutErrors;
        // The children are laid out before the preferred size is read below, so that size is asked
        // for with the layout done.
        if (const int code = runChildLayoutDefault(*this, &layoutErrors)) {
            if (layoutErrors.getError()) throw RuntimeError(layoutErrors);
            throw RuntimeError(code);
        }
        // Bounds that were already defined win; the preferred size is only a fallback.
        if (!isPropertyDefined(kWzProperty_Bounds)) {
            QvCore::Variant preferred;
            get(kWzProperty_PreferredSize, preferred);
            int width = 0, height = 0;
            // A preferred size that does not yield a pair of numbers leaves the size as it is.
            if (getGeometryPair(preferred, width, height)) {
                QvCore::Variant size;
                size.adoptLiveObject(new Dimension(width, height));
                put(kWzProperty_Size, size);
            }
        }
        // Comes last so that a size set just above goes to the view with the other properties; its
        // code becomes the answer.
        return pushPropertiesToView(false);
    });
}

void PanelElement::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                                unsigned& frameHeight) const {
    if (UIWidget* widget = getWidget())
        widget->getFrameSize(width, height, frameWidth, frameHeight);
    else
        ElementBase::getFrameSize(width, height, frameWidth, frameHeight);
    // Applies to both branches: at a scale of 2, a frame of 300 by 200 is answered as 150 by 100.
    CoordinateScale::divideByScale(frameWidth, frameHeight);
    // From here on guessPanelCoordinates answers false, so a mode still unknown can no longer
    // become kPanelCoordinates by guessing. A mode already settled is unaffected. The member is
    // mutable because this method is const.
    mFrameSizeKnown = true;
}

} // namespace Trelis
