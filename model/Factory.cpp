// Factory.cpp: the factory base (error texts, event class prototypes, the script dialogs).
#include "model/Factory.h"

#include "model/ErrorCodes.h"
#include "model/SharedPropertyManager.h"
#include "model/ToolkitModule.h"
#include "qvcore/Dialogs.h"
#include "qvcore/Error.h"

#include <cassert>
#include <iterator>

namespace Trelis {

namespace {

// The toolkit's own message texts, codes 501 upwards in order.
const char* const kToolkitErrorTexts[] = {
    "Trelis is not initialized",
    "UI element type '%1' is unknown or invalid in this context",
    "UI element type is required",
    "List item type is required",
    "selection target '%1' is not a list index or ListItem",
    "Error creating UI framework control for '%1'",
    "Error setting initial bounds for '%1'",
    "Error setting initial text for '%1'",
    "Invalid image data",
    "Invalid font name '%1'",
    "Invalid font style '%1'",
    "Element type '%1' is not supported by this application",
    "Unknown alignment '%1'",
    "Invalid alignment combination: offending value is '%1'",
    "Cannot set %1 property for this element type",
    "Cannot change registration of existing type '%1'",
};
static_assert(std::size(kToolkitErrorTexts) == kLastToolkitError - kFirstToolkitError + 1,
              "one text per toolkit error code");

} // namespace

Factory* Factory::sInstance = nullptr;

Factory::Factory(const Services& services) : mServices(services) {
    assert(!sInstance && "only one factory at a time");
    notifyToolkitModulesOfFactoryCreated(); // the event class prototypes
    sInstance = this;
    int code = kFirstToolkitError;
    for (const char* text : kToolkitErrorTexts)
        QvCore::Error::defineError(code++, text);
}

Factory::~Factory() {
    for (int code = kFirstToolkitError; code <= kLastToolkitError; ++code)
        QvCore::Error::undefineError(code);
    notifyToolkitModulesOfFactoryDestroyed();
    SharedPropertyManager::deleteSpares();
    sInstance = nullptr;
}

void Factory::alert(const QvCore::String& text, const QvCore::String& title, bool errorIcon) {
    QvCore::Dialogs::alert(title.isEmpty() ? QvCore::String("Script Alert") : title, text,
                           errorIcon);
}

bool Factory::confirm(const QvCore::String& text, const QvCore::String& title, bool flag) {
    return QvCore::Dialogs::confirm(title.isEmpty() ? QvCore::String("Script Alert") : title, text,
                                    flag);
}

bool Factory::prompt(const QvCore::String& text, QvCore::String& value,
                     const QvCore::String& title) {
    QvCore::Variant result;
    QvCore::Dialogs::prompt(title.isEmpty() ? QvCore::String("Script Prompt") : title, text, value,
                            result);
    if (result.isNull() || result.isUndefined()) return false;
    value = result.getString();
    return true;
}

} // namespace Trelis
