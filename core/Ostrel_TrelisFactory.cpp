// Ostrel_TrelisFactory.cpp: the platform factory (messages, element classes, value objects).
#include "core/Ostrel_TrelisFactory.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_UIBrush.h"
#include "core/Ostrel_UIFont.h"
#include "core/Ostrel_UIImage.h"
#include "core/Ostrel_UIPen.h"
#include "elements/ButtonElement.h"
#include "elements/CheckboxElement.h"
#include "elements/CustomElement.h"
#include "elements/DropDownListElement.h"
#include "elements/EditTextElement.h"
#include "elements/GroupElement.h"
#include "elements/IconButtonElement.h"
#include "elements/ImageElement.h"
#include "elements/ListBoxElement.h"
#include "elements/ListItemElement.h"
#include "elements/PanelElement.h"
#include "elements/ProgressbarElement.h"
#include "elements/RadioButtonElement.h"
#include "elements/ScrollbarElement.h"
#include "elements/SliderElement.h"
#include "elements/StaticTextElement.h"
#include "elements/TreeViewElement.h"
#include "elements/WindowElement.h"
#include "model/UIColorSource.h"
#include "qvcore/Error.h"
#include "qvcore/LiveObject.h"
#include "widgets/OstrelCheckbox.h"
#include "widgets/OstrelCustom.h"
#include "widgets/OstrelDropDownList.h"
#include "widgets/OstrelEditText.h"
#include "widgets/OstrelGroup.h"
#include "widgets/OstrelIconButton.h"
#include "widgets/OstrelListBox.h"
#include "widgets/OstrelListItem.h"
#include "widgets/OstrelPanel.h"
#include "widgets/OstrelProgressBar.h"
#include "widgets/OstrelRadioButton.h"
#include "widgets/OstrelScrollbar.h"
#include "widgets/OstrelSlider.h"
#include "widgets/OstrelStaticImage.h"
#include "widgets/OstrelStaticText.h"
#include "widgets/OstrelTextButton.h"
#include "widgets/OstrelTreeItem.h"
#include "widgets/OstrelWindow.h"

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

// Each element kind's prototype holds the widget creator of its adapter.
template <class Kind, WidgetCreator creator> QvCore::LiveObject* newPrototypeWith() {
    return new Kind(creator);
}

// clang-format off
const Ostrel_TrelisFactory::ElementClassTable kElementClasses = {{
    {"Window",        newPrototypeWith<WindowElement, &OstrelWindow::newWidget>},
    {"Button",        newPrototypeWith<ButtonElement, &OstrelTextButton::newWidget>},
    {"EditText",      newPrototypeWith<EditTextElement, &OstrelEditText::newWidget>},
    {"Progressbar",   newPrototypeWith<ProgressbarElement, &OstrelProgressBar::newWidget>},
    {"Slider",        newPrototypeWith<SliderElement, &OstrelSlider::newWidget>},
    {"StaticText",    newPrototypeWith<StaticTextElement, &OstrelStaticText::newWidget>},
    {"Checkbox",      newPrototypeWith<CheckboxElement, &OstrelCheckbox::newWidget>},
    {"Panel",         newPrototypeWith<PanelElement, &OstrelPanel::newWidget>},
    {"Group",         newPrototypeWith<GroupElement, &OstrelGroup::newWidget>},
    {"ListItem",      newPrototypeWith<ListItemElement, &OstrelListItem::newWidget>},
    {"ListBox",       newPrototypeWith<ListBoxElement, &OstrelListBox::newWidget>},
    {"DropDownList",  newPrototypeWith<DropDownListElement, &OstrelDropDownList::newWidget>},
    {"RadioButton",   newPrototypeWith<RadioButtonElement, &OstrelRadioButton::newWidget>},
    {"Image",         newPrototypeWith<ImageElement, &OstrelStaticImage::newWidget>},
    {"IconButton",    newPrototypeWith<IconButtonElement, &OstrelIconButton::newWidget>},
    {"TreeView",      newPrototypeWith<TreeViewElement, &OstrelListBox::newWidget>},
    {"Custom",        newPrototypeWith<CustomElement, &OstrelCustom::newWidget>},
    {"Scrollbar",     newPrototypeWith<ScrollbarElement, &OstrelScrollbar::newWidget>},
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
