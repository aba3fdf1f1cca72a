// WindowGlobalProperties.h: the static members of the script class `Window` (alert, confirm,
// prompt, find, getResourceText and the version and framework facts).
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// Attached to the root window, the prototype of the class "Window", for as long as it lives.
// The dialogs go through the factory; the facts come from the global object.
class WindowGlobalProperties
    : public PropertyComponent<WindowGlobalProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    // Nothing here is written: 2.
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    // (message, default, title): null when cancelled, else the entered text.
    virtual int prompt(const QvCore::Array& args, QvCore::Variant& result);
    // (name) or (type, title): the first listed window that matches, else the platform's.
    virtual int find(QvCore::LiveObject& root, const QvCore::Array& args, QvCore::Variant& result);
};

} // namespace Trelis
