// Ostrel_TrelisFactory.cpp: the platform factory (messages, element classes, value objects).
#include "core/Ostrel_TrelisFactory.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_UIFont.h"
#include "elements/DropDownListElement.h"
#include "elements/ListBoxElement.h"
#include "elements/ListItemElement.h"
#include "elements/TreeViewElement.h"
#include "elements/WindowElement.h"
#include "qvcore/Error.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

namespace {

struct PlatformMessage {
    int code;
    const char* text;
};

const PlatformMessage kPlatformMessages[] = {
    {517, "Incompatible version of KEP '%1'"},
    {518, "Drawing function recursion error"},
    {519, "A ZimoPlayer with advanced features is already active"},
};

// The Window prototype has no widget creator until the platform window exists: its statics
// work, and making a window fails cleanly.
QvCore::LiveObject* newWindowPrototype() {
    return new WindowElement(nullptr);
}

// FIXME: each element kind's prototype is constructed with the widget creator named beside its
// row once that adapter exists; until then its elements fail cleanly when their widget is made.
template <class Kind> QvCore::LiveObject* newPrototype() {
    return new Kind(nullptr);
}

// clang-format off
const Ostrel_TrelisFactory::ElementClassTable kElementClasses = {{
    {"Window",        newWindowPrototype}, // WindowElement, OstrelWindow::newWidget
    {"Button",        nullptr}, // ButtonElement, OstrelTextButton::newWidget
    {"EditText",      nullptr}, // EditTextElement, OstrelEditText::newWidget
    {"Progressbar",   nullptr}, // ProgressbarElement, OstrelProgressBar::newWidget
    {"Slider",        nullptr}, // SliderElement, OstrelSlider::newWidget
    {"StaticText",    nullptr}, // StaticTextElement, OstrelStaticText::newWidget
    {"Checkbox",      nullptr}, // CheckboxElement, OstrelCheckbox::newWidget
    {"Panel",         nullptr}, // PanelElement, OstrelPanel::newWidget
    {"Group",         nullptr}, // GroupElement, OstrelGroup::newWidget
    {"ListItem",      newPrototype<ListItemElement>}, // OstrelListItem::newWidget
    {"ListBox",       newPrototype<ListBoxElement>}, // OstrelListBox::newWidget
    {"DropDownList",  newPrototype<DropDownListElement>}, // OstrelDropDownList::newWidget
    {"RadioButton",   nullptr}, // RadioButtonElement, OstrelRadioButton::newWidget
    {"Image",         nullptr}, // ImageElement, OstrelStaticImage::newWidget
    {"IconButton",    nullptr}, // IconButtonElement, OstrelIconButton::newWidget
    {"TreeView",      newPrototype<TreeViewElement>}, // OstrelListBox::newWidget
    {"Custom",        nullptr}, // CustomElement, OstrelCustom::newWidget
    {"Scrollbar",     nullptr}, // ScrollbarElement, OstrelScrollbar::newWidget
}};
// clang-format on

} // namespace

const Ostrel_TrelisFactory::ElementClassTable& Ostrel_TrelisFactory::elementClasses() {
    return kElementClasses;
}

// ---- Creation ----

Ostrel_TrelisFactory::Ostrel_TrelisFactory(Ostrel_ResourceNameService& service)
    : Factory({&service, &mFrameworkInfo, 0x10000}), mService(&service) {
    mFrameworkInfo.collectMonitors();
    for (const PlatformMessage& message : kPlatformMessages)
        QvCore::Error::defineError(message.code, message.text);
    for (const ElementClass& elementClass : kElementClasses) {
        if (!elementClass.newPrototype) continue;
        QvCore::LiveObject* prototype = elementClass.newPrototype();
        prototype->release(); // the class registry holds its own reference
    }
}

Ostrel_TrelisFactory::~Ostrel_TrelisFactory() {
    for (const PlatformMessage& message : kPlatformMessages)
        QvCore::Error::undefineError(message.code);
}

Ostrel_TrelisFactory* Ostrel_TrelisFactory::getPlatformInstance() {
    return dynamic_cast<Ostrel_TrelisFactory*>(Factory::getInstance());
}

// ---- Value objects ----

// Bad arguments throw; the global object's newFont reports them.
UIFont* Ostrel_TrelisFactory::newFont(const QvCore::Array& arguments) {
    return new Ostrel_UIFont(arguments);
}

// FIXME: images, brushes and pens wait for their platform classes. Until then the global
// object's newImage reports that no platform object exists.
UIImage* Ostrel_TrelisFactory::newImage(const QvCore::Array&) {
    return nullptr;
}

UIBrush* Ostrel_TrelisFactory::newBrush(const QvCore::Array&) {
    return nullptr;
}

UIPen* Ostrel_TrelisFactory::newPen(const QvCore::Array&) {
    return nullptr;
}

} // namespace Trelis
