// Ostrel_TrelisFactory.cpp: the platform factory (messages, element classes, value objects).
#include "core/Ostrel_TrelisFactory.h"

#include "core/Ostrel_ResourceNameService.h"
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

// FIXME: each element kind plugs its prototype maker in here, with its adapter's creator
// (Window: OstrelWindow::newWidget, Button: OstrelTextButton::newWidget, ..., TreeView:
// OstrelListBox::newWidget, Scrollbar: OstrelScrollbar::newWidget).
const Ostrel_TrelisFactory::ElementClassTable kElementClasses = {{
    {"Window", nullptr},
    {"Button", nullptr},
    {"EditText", nullptr},
    {"Progressbar", nullptr},
    {"Slider", nullptr},
    {"StaticText", nullptr},
    {"Checkbox", nullptr},
    {"Panel", nullptr},
    {"Group", nullptr},
    {"ListItem", nullptr},
    {"ListBox", nullptr},
    {"DropDownList", nullptr},
    {"RadioButton", nullptr},
    {"Image", nullptr},
    {"IconButton", nullptr},
    {"TreeView", nullptr},
    {"Custom", nullptr},
    {"Scrollbar", nullptr},
}};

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

// FIXME: platform fonts, images, brushes and pens come with their issues; until then the global
// object's newFont and newImage report that no platform object exists.
UIFont* Ostrel_TrelisFactory::newFont(const QvCore::Array&) {
    return nullptr;
}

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
