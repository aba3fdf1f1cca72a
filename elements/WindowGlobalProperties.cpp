// WindowGlobalProperties.cpp: the `Window` statics: script dialogs, window search and facts.
#include "elements/WindowGlobalProperties.h"

#include "elements/WindowElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Argument index as text; empty when missing or undefined.
QvCore::String textAt(const QvCore::Array& args, int index) {
    return args.hasIndex(index) && args[index].isDefined() ? args[index].toString()
                                                           : QvCore::String();
}

bool isDefinedAt(const QvCore::Array& args, int index) {
    return args.hasIndex(index) && args[index].isDefined();
}

Factory& factory() {
    Factory* instance = Factory::getInstance();
    if (!instance) throw RuntimeError(kErrNoPlatformObject);
    return *instance;
}

// The member as text, compared without regard to case; false when it cannot be read.
bool memberEquals(WindowElementBase& window, std::uint32_t id, const QvCore::String& wanted) {
    QvCore::Variant value;
    if (window.get(id, value) != 0) return false;
    return value.toString().ucmp(wanted) == 0;
}

} // namespace

const QvCore::LivePropertyInfo WindowGlobalProperties::kRows[] = {
    {"alert", kWzProperty_WinAlert, kFlagsObjectMethod, nullptr},
    {"compatibility", kWzProperty_WinCompatibility, kFlagsSecondName, nullptr},
    {"confirm", kWzProperty_WinConfirm, kFlagsObjectMethod, nullptr},
    {"prompt", kWzProperty_WinPrompt, kFlagsObjectMethod, nullptr},
    {"find", kWzProperty_WinFind, kFlagsObjectMethod, nullptr},
    {"frameworkName", kWzProperty_WinUIFrameworkName, kFlagsSecondName, nullptr},
    {"getResourceText", kWzProperty_WinGetLocTxt, kFlagsSecondNameMethod, nullptr},
    {"version", kWzProperty_WinVersion, kFlagsSecondName, nullptr},
    {"coreVersion", kWzProperty_WinCoreVersion, kFlagsSecondName, nullptr},
    {}, // end of table
};

int WindowGlobalProperties::get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
                                QvCore::Error* error) {
    value.clear();
    switch (id) {
    case kWzProperty_WinCompatibility:
    case kWzProperty_WinUIFrameworkName:
    case kWzProperty_WinVersion:
    case kWzProperty_WinCoreVersion: {
        TrelisBase* global = TrelisBase::getInstance();
        if (!global) return setError(kErrNoPlatformObject, id, error);
        return global->get(id, value, error);
    }
    default: return notMine(id, error);
    }
}

int WindowGlobalProperties::put(QvCore::LiveObject&, std::uint32_t id, const QvCore::Variant&,
                                QvCore::Error* error) {
    return notMine(id, error);
}

int WindowGlobalProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                 const QvCore::Array& args, QvCore::Variant& result,
                                 QvCore::Error* error) {
    result.clear();
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kWzProperty_WinAlert:
            factory().alert(textAt(args, 0), textAt(args, 1),
                            isDefinedAt(args, 2) && args[2].toBoolean());
            return 0;
        case kWzProperty_WinConfirm: {
            const bool flag = isDefinedAt(args, 1) ? !args[1].toBoolean() : true;
            result = QvCore::Variant(factory().confirm(textAt(args, 0), textAt(args, 2), flag));
            return 0;
        }
        case kWzProperty_WinPrompt: return setError(prompt(args, result), id, error);
        case kWzProperty_WinGetLocTxt: {
            TrelisBase* global = TrelisBase::getInstance();
            if (!global) return setError(kErrNoPlatformObject, id, error);
            return global->call(id, args, result, error);
        }
        case kWzProperty_WinFind: return setError(find(object, args, result), id, error);
        default: return setError(QvCore::kErrNotAFunction, id, error);
        }
    });
}

int WindowGlobalProperties::prompt(const QvCore::Array& args, QvCore::Variant& result) {
    result.setNull();
    QvCore::String value = textAt(args, 1);
    if (factory().prompt(textAt(args, 0), value, textAt(args, 2))) result = QvCore::Variant(value);
    return 0;
}

int WindowGlobalProperties::find(QvCore::LiveObject&, const QvCore::Array& args,
                                 QvCore::Variant& result) {
    result.setNull();
    if (!isDefinedAt(args, 0)) return QvCore::kErrMissingArgument;
    const bool byName = args.length() == 1;
    const QvCore::String first = args[0].toString();
    const QvCore::String title = byName ? first : textAt(args, 1);
    const QvCore::String type = byName ? QvCore::String() : first;
    const bool anyType = type.isEmpty() || type == QvCore::String("null");
    for (WindowElementBase* window : WindowElementBase::getWindowList()) {
        if (!window->isValid()) continue;
        const bool matches = byName
                                 ? memberEquals(*window, kWzProperty_Name, first)
                                 : memberEquals(*window, kWzProperty_Text, title) &&
                                       (anyType || memberEquals(*window, kWzProperty_Type, type));
        if (matches) {
            result = QvCore::Variant(static_cast<QvCore::LiveObject*>(window));
            return 0;
        }
    }
    if (QvCore::LiveObject* found = factory().findWindow(type, title))
        result = QvCore::Variant(found);
    return 0;
}

} // namespace Trelis
