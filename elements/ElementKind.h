// ElementKind.h: the shape every element kind shares: the prototype registered by class name and
// type key, instances made by newElement from their creation arguments, the kind's shared property
// components and its kind id.
#pragma once

#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/String.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Trelis {

// A kind's option: the bit that its creation property, present and true, sets.
struct CreationOption {
    const char* name;
    std::uint32_t bit;
};

// Derived names its kind in static members:
//     kClassName, kTypeKey (text), kKindID, kAttributes, kDefaultEvent (text, "" for none);
// Components are the kind's property components in the order they are attached. Derived
// declares two constructors, (WidgetCreator) for the prototype and (ElementBase*, type) for an
// instance, both forwarding here; a kind whose elements are made otherwise (menus, by their
// script constructor) forwards to the (type, name, creator) form instead, registers itself and is
// not made by newElement. It may hide readCreationArguments (arguments), which may throw
// RuntimeError, when its arguments are not those of the text kinds, and initSharedComponents to
// set up the components made for the first element. A kind whose prototypes differ in class
// name and attribute word (classes registered at run time) hides makeElement instead of the
// instance constructor and builds on the constructor that takes them. The first element of the
// kind (the prototype, as a rule) makes one instance of each component and the last one destroyed
// releases them; every element attaches all of them.
template <class Derived, class... Components> class ElementKind : public ElementBase {
public:
    ~ElementKind() override {
        logTrace("Begin destruction");
        (removeComponent(std::get<Components*>(sComponents)), ...);
        if (--sInstances > 0) return;
        (std::exchange(std::get<Components*>(sComponents), nullptr)->release(), ...);
    }
    ElementKind(const ElementKind&) = delete; // counted: elements are made by newElement
    ElementKind& operator=(const ElementKind&) = delete;

    void* getAs(std::uint32_t id) override {
        return id == Derived::kKindID ? this : ElementBase::getAs(id);
    }
    const void* getAs(std::uint32_t id) const override {
        return id == Derived::kKindID ? this : ElementBase::getAs(id);
    }

    // A failure while the arguments are read releases the new element and throws on. A kind
    // without the (parent, type) constructor is not made as a child: it answers null.
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override {
        Derived* element = static_cast<Derived*>(this)->makeElement(parent, type);
        if (!element) return nullptr;
        try {
            element->readCreationArguments(arguments);
        } catch (...) {
            element->release();
            throw;
        }
        return element;
    }

    // The elements of the kind alive now, prototype included.
    static int getInstanceCount() { return sInstances; }

protected:
    // The prototype: registers the class and its type key under any parent.
    explicit ElementKind(WidgetCreator creator)
        : ElementBase(Derived::kClassName, Derived::kTypeKey, QvCore::String(),
                      Derived::kAttributes, nullptr, Derived::kDefaultEvent, creator) {
        attachSharedComponents();
        registerClass(Derived::kClassName, this);
        registerType(Derived::kTypeKey, Derived::kClassName, nullptr, nullptr);
    }
    ElementKind(ElementBase* parent, const QvCore::String& type)
        : ElementBase(Derived::kClassName, type, QvCore::String(), Derived::kAttributes, parent,
                      Derived::kDefaultEvent, nullptr) {
        attachSharedComponents();
    }
    // A prototype or instance of a class registered at run time; registers nothing.
    ElementKind(const QvCore::String& className, const QvCore::String& type,
                std::uint32_t attributes, ElementBase* parent, WidgetCreator creator)
        : ElementBase(className, type, QvCore::String(), attributes, parent, Derived::kDefaultEvent,
                      creator) {
        attachSharedComponents();
    }

    // The new element of this prototype's kind, before its creation arguments are read; null
    // for a kind without the (parent, type) constructor.
    Derived* makeElement(ElementBase* parent, const QvCore::String& type) {
        if constexpr (std::is_constructible_v<Derived, ElementBase*, const QvCore::String&>)
            return new Derived(parent, type);
        else
            return nullptr;
    }

    // A kind whose elements are not made by newElement: registered by the kind itself, with the
    // type and name it gives (a creator for its prototype).
    ElementKind(const QvCore::String& type, const QvCore::String& name, WidgetCreator creator)
        : ElementBase(Derived::kClassName, type, name, Derived::kAttributes, nullptr,
                      Derived::kDefaultEvent, creator) {
        attachSharedComponents();
    }

    template <class Component> static Component* sharedComponent() {
        return std::get<Component*>(sComponents);
    }
    // Nothing beyond each component's initialize.
    static void initSharedComponents(ElementBase& /*first*/) {}
    // The text kinds: 0 the text (a refused one is ignored), 1 the creation properties.
    void readCreationArguments(const QvCore::Array& arguments) {
        putArgument(kWzProperty_Text, 0, arguments, nullptr);
        readCreationPropertiesArgument(1, arguments);
    }
    // The image kinds: 0 the image (a refused one throws), 1 the creation properties.
    void readImageArguments(const QvCore::Array& arguments) {
        putRequiredArgument(kWzProperty_Icon, 0, arguments);
        readCreationPropertiesArgument(1, arguments);
    }

    // Argument index as the member: a refused value throws its code with the argument.
    void putRequiredArgument(std::uint32_t id, int index, const QvCore::Array& arguments) {
        int code = 0;
        if (putArgument(id, index, arguments, &code) && code != 0)
            throw RuntimeError(code, arguments[index]);
    }
    // The value kinds: minvalue (argument minIndex, else 0; a negative index takes 0 always),
    // maxvalue (maxIndex, else 100), value (argument 0, else 0), then the creation properties.
    // In this order, so that the value rules keep each put within the limits put before it.
    void readValueArguments(const QvCore::Array& arguments, int minIndex, int maxIndex,
                            int propertiesIndex) {
        putArgumentOr(kWzProperty_MinValue, minIndex, arguments, 0);
        putArgumentOr(kWzProperty_MaxValue, maxIndex, arguments, 100);
        putArgumentOr(kWzProperty_Value, 0, arguments, 0);
        readCreationPropertiesArgument(propertiesIndex, arguments);
    }
    // The argument at index, or the fallback when it is missing or undefined.
    void putArgumentOr(std::uint32_t id, int index, const QvCore::Array& arguments,
                       double fallback) {
        int code = 0;
        if (putArgument(id, index, arguments, &code)) {
            if (code != 0) throw RuntimeError(code, arguments[index]);
            return;
        }
        if (const int failed = put(id, QvCore::Variant(fallback))) throw RuntimeError(failed);
    }
    // The argument at index as creation properties, applied by the kind when it was one.
    void readCreationPropertiesArgument(int index, const QvCore::Array& arguments) {
        if (putCreationPropertiesArgument(index, arguments)) applyCreationProperties();
    }

    // The bits of the options whose creation properties are present and true.
    template <std::size_t N> std::uint32_t readCreationOptions(const CreationOption (&options)[N]) {
        const QvCore::THashTable<QvCore::Variant>& properties = getCreationPropertyTable();
        std::uint32_t bits = 0;
        for (const CreationOption& option : options) {
            const QvCore::Variant* value = properties.lookup(option.name);
            if (value && value->toBoolean()) bits |= option.bit;
        }
        return bits;
    }

private:
    void attachSharedComponents() {
        if (sInstances++ == 0) {
            ((std::get<Components*>(sComponents) = new Components()), ...);
            (std::get<Components*>(sComponents)->initialize(*this), ...);
            Derived::initSharedComponents(*this);
        }
        (addComponent(std::get<Components*>(sComponents)), ...);
    }

    static inline int sInstances = 0;
    static inline std::tuple<Components*...> sComponents{}; // one reference each
};

} // namespace Trelis
