// UIElementInterface.h: how platform code reaches an element without knowing ElementBase.
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/FourCC.h"
#include "qvcore/HashTable.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <vector>

namespace Trelis {

class ElementBase;
class UIWidget;

// A widget creator: makes the widget of an element; the host object is null unless a platform
// wraps one of its own windows or views.
using WidgetCreator = UIWidget* (*)(ElementBase& element, void* hostObject);

// Implemented by ElementBase as its second base; widgets reach it through getAs('M  9') or
// UIWidget::getUIElement. It is never deleted through this base: the element is counted.
class UIElementInterface {
public:
    // Exported attribute flags of the platform interface (separate from the element's own
    // attribute word).
    static constexpr std::uint32_t kWzAttribute_IsContainer = 0x1;
    static constexpr std::uint32_t kWzAttribute_CanNotify = 0x2;
    static constexpr std::uint32_t kWzAttribute_HasText = 0x4;
    static constexpr std::uint32_t kWzAttribute_HasTextSelection = 0x8;
    static constexpr std::uint32_t kWzAttribute_HasNumericValue = 0x10;
    static constexpr std::uint32_t kWzAttribute_HasBoolValue = 0x20;
    static constexpr std::uint32_t kWzAttribute_CanAcceptFocus = 0x40;
    // Data messages to a type listener; their data is the element.
    static constexpr std::int32_t kWzMsgCreateElement = QvCore::fourCC("WzCE");
    static constexpr std::int32_t kWzMsgDestroyElement = QvCore::fourCC("WzDE");

    virtual ~UIElementInterface() = default;

    virtual ElementBase& getElement() = 0;
    virtual QvCore::THashTable<QvCore::Variant>& getCreationPropertyTable() = 0;
    // Whether "parentClass:type" is a key of the class and type table.
    virtual bool isTypeRegistered(const QvCore::String& parentClass,
                                  const QvCore::String& type) const = 0;
    // The prototype under a key that holds ':' or starts with a capital letter; else null.
    virtual ElementBase* findPrototype(const QvCore::String& key) const = 0;
    // Stores the creator for the element's class and the key (a theme, or "" for the class
    // default); answers the creator it replaces, or null.
    virtual WidgetCreator setWidgetCreator(const QvCore::String& key, WidgetCreator creator) = 0;
    virtual WidgetCreator findWidgetCreator(const QvCore::String& key) const = 0;
    // Puts on these ids fail with 46; an empty list lifts the restriction.
    virtual void setReadOnlyProperties(const std::vector<std::uint32_t>& ids) = 0;
    // Get, put and call of these ids fail with 2; an empty list lifts the restriction.
    virtual void hideProperties(const std::vector<std::uint32_t>& ids) = 0;
    // The widget owns these values: read back each time, never compared on store.
    virtual void setViewOwnedProperties(const std::vector<std::uint32_t>& ids) = 0;
    // The runtime's own put, past the element's checks and container rules.
    virtual int putProperty(std::uint32_t id, const QvCore::Variant& value) = 0;
    // "style" or "theme" stored as if it had come with the creation properties: 0; any other
    // key stores nothing and answers 2.
    virtual int setCreationProperty(const QvCore::String& key, const QvCore::Variant& value) = 0;

    // ---- Operations over the element (UIElementInterface.cpp) ----
    // A further element class made by the custom element kind, with the type under any parent;
    // the options (kWzAttribute_* flags) choose its members. The listener hears 'WzCE' and 'WzDE'
    // for elements of the type. Answers 0, or 516 when the type is taken (the class stays).
    virtual int registerCustomType(const QvCore::String& className, const QvCore::String& type,
                                   std::uint32_t options, QvCore::Listener* listener);
    // The element's class (the element is its class's prototype) under "parentClass:type";
    // answers 0, 516 for a taken key or 2 for an unknown class.
    virtual int registerType(const QvCore::String& type, const QvCore::String& parentClass,
                             QvCore::Listener* listener);
    // A window type word (key ":type") for the class "Window", else a type under any parent.
    virtual int registerTopLevelType(const QvCore::String& type, QvCore::Listener* listener);
    virtual int unregisterType(const QvCore::String& type);
    // A new Point or Dimension put like putProperty.
    virtual int setLocation(int x, int y);
    virtual int setSize(int width, int height);
    // Focus then cycles inside the container: 0; any other element answers 0x20.
    virtual int enableFocusCycle();
    // The element's window runs its activation change: 0, or 502 without a window.
    virtual int notifyWindowActivation(bool active);

protected:
    UIElementInterface() = default;
    UIElementInterface(const UIElementInterface&) = default;
    UIElementInterface& operator=(const UIElementInterface&) = default;
};

} // namespace Trelis
