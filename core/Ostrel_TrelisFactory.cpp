// Ostrel_TrelisFactory.cpp: the platform factory (messages, element classes, value objects).
#include "core/Ostrel_TrelisFactory.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_UIBrush.h"
#include "core/Ostrel_UIFont.h"
#include "core/Ostrel_UIImage.h"
#include "core/Ostrel_UIPen.h"
#include "elements/WindowElement.h"
#include "model/UIColorSource.h"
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

// FIXME: each element kind plugs in the maker of its prototype, constructed with the widget
// creator named beside its row (the window's is OstrelWindow::newWidget).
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
    {"ListItem",      nullptr}, // ListItemElement, OstrelListItem::newWidget
    {"ListBox",       nullptr}, // ListBoxElement, OstrelListBox::newWidget
    {"DropDownList",  nullptr}, // DropDownListElement, OstrelDropDownList::newWidget
    {"RadioButton",   nullptr}, // RadioButtonElement, OstrelRadioButton::newWidget
    {"Image",         nullptr}, // ImageElement, OstrelStaticImage::newWidget
    {"IconButton",    nullptr}, // IconButtonElement, OstrelIconButton::newWidget
    {"TreeView",      nullptr}, // TreeViewElement, OstrelListBox::newWidget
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

Ostrel_ResourceNameService* Ostrel_TrelisFactory::getPlatformService() {
    Ostrel_TrelisFactory* factory = getPlatformInstance();
    return factory ? factory->getPlatformResourceService() : nullptr;
}

bool Ostrel_TrelisFactory::hostColorIdOf(const UIColorSource& source, unsigned& id) {
    UIWidgetGraphicsInterface::Color color;
    Ostrel_ResourceNameService* service = getPlatformService();
    if (!service || !source.getColor(color)) return false;
    id = service->themeColorId(color.red, color.green, color.blue, color.alpha);
    return true;
}

// ---- Value objects ----

// Bad arguments throw; the callers (the global object's newFont and newImage, the graphics
// object's newBrush and newPen) report them.
UIFont* Ostrel_TrelisFactory::newFont(const QvCore::Array& arguments) {
    return new Ostrel_UIFont(arguments);
}

UIImage* Ostrel_TrelisFactory::newImage(const QvCore::Array& arguments) {
    return new Ostrel_UIImage(arguments);
}

UIBrush* Ostrel_TrelisFactory::newBrush(const QvCore::Array& arguments) {
    return new Ostrel_UIBrush(arguments);
}

UIBrush* Ostrel_TrelisFactory::newBrush(int themeColorID) {
    return new Ostrel_UIBrush(themeColorID);
}

UIPen* Ostrel_TrelisFactory::newPen(const QvCore::Array& arguments) {
    return new Ostrel_UIPen(arguments);
}

UIPen* Ostrel_TrelisFactory::newPen(int themeColorID, double width) {
    return new Ostrel_UIPen(themeColorID, width);
}

} // namespace Trelis
