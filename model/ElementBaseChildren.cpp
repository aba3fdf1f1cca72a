// ElementBaseChildren.cpp: the element tree: children, searches, radio groups, enabling a
// subtree, keyboard focus and shortcut keys.
#include "model/ElementBase.h"

#include "model/ErrorCodes.h"
#include "model/KeyState.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {} // namespace

// ---- Children ----

ElementBase* ElementBase::createChild(const QvCore::String& type, const QvCore::Array& arguments) {
    ElementBase* prototype = findChildPrototype(type);
    if (!prototype) throw RuntimeError(kErrUnknownType, type);
    ElementBase* child = prototype->newElement(this, type, arguments);
    if (!child) return nullptr;
    QvCore::String key;
    if (QvCore::Listener* listener = child->findTypeListener(&key)) {
        child->seldom().createListenerKey = key;
        QvCore::DataMessage message(static_cast<std::uint32_t>(kWzMsgCreateElement), child);
        message.send(*listener);
    }
    return child;
}

void ElementBase::addChild(ElementBase* child, int index) {
    assert(child && child != this && "a child is another element");
    mChildren.insert(index, child); // an index outside the children appends
    child->mParent = this;
    listenTo(*child);
}

void ElementBase::detachChild(ElementBase& child) {
    stopListening(child);
    QvCore::Variant name;
    child.get(kWzProperty_Name, name);
    if (name.isString() && !name.getString().isEmpty()) {
        QvCore::Array args;
        args.append(name);
        QvCore::Variant result;
        call(kWzProperty_RemoveNamedChild, args, result);
    }
    if (ElementBase* window = getWindow(false)) window->forgetElement(child);
    mChildren.remove(&child);
    child.mParent = nullptr;
}

void ElementBase::removeChild(ElementBase* child) {
    if (!child || mChildren.indexOf(child) < 0) return;
    detachChild(*child);
    child->invalidate();
    child->release();
}

bool ElementBase::canAddChildType(const QvCore::String& type) const {
    return isTypeRegistered("*", type);
}

int ElementBase::forEachChild(ChildCallback callback, void* argument) {
    for (int i = 0; i < mChildren.length(); ++i)
        if (const int result = callback(*this, *mChildren[i], i, argument)) return result;
    return 0;
}

// ---- Searching ----

bool ElementBase::containsElement(const ElementBase* element) const {
    for (const ElementBase* child : mChildren)
        if (child == element || child->containsElement(element)) return true;
    return false;
}

ElementBase* ElementBase::findElement(const QvCore::String& className, const char* text,
                                      bool byName) {
    const QvCore::String wanted(text);
    for (ElementBase* child : mChildren) {
        if (child->getClassName() == className) {
            QvCore::Variant value;
            child->getPropertyValue(byName ? kWzProperty_Name : kWzProperty_Text, value);
            if (value.getString().ucmp(wanted) == 0) return child;
        } else if (ElementBase* found = child->findElement(className, text, byName)) {
            return found;
        }
    }
    return nullptr;
}

ElementBase* ElementBase::findElementByProperty(std::uint32_t id, const QvCore::Variant& value,
                                                ElementFilter filter, void* argument) {
    for (ElementBase* child : mChildren) {
        QvCore::Variant childValue;
        if (child->get(id, childValue) == 0 && childValue.isDefined() && childValue == value) {
            if (!filter || filter(*child, argument)) return child;
            continue; // a rejected match hides its descendants
        }
        if (ElementBase* found = child->findElementByProperty(id, value, filter, argument))
            return found;
    }
    return nullptr;
}

UIWidget* ElementBase::findNextChildWidget(std::uint32_t id, int& index, ElementBase** child) {
    for (int i = index < 0 ? 0 : index; i < mChildren.length(); ++i) {
        if (!mChildren[i]->getAs(id)) continue;
        index = i;
        if (child) *child = mChildren[i];
        return mChildren[i]->getWidget();
    }
    return nullptr;
}

ElementBase* ElementBase::getWindow(bool validOnly) const {
    const ElementBase* top = this;
    for (;;) {
        if (validOnly && !top->isValid()) return nullptr;
        if (!top->mParent) break;
        top = top->mParent;
    }
    return (top->mAttributes & kAttrTopLevel) ? const_cast<ElementBase*>(top) : nullptr;
}

void ElementBase::getRadioGroup(QvCore::TISimpleArray<ElementBase>& group) {
    group.clear();
    if (!mParent) return; // no siblings
    bool holdsThis = false;
    const auto& siblings = mParent->mChildren;
    for (int i = siblings.length() - 1; i >= 0; --i) {
        ElementBase* sibling = siblings[i];
        if (sibling->getAs(kRadioButtonID)) {
            group.append(sibling);
            holdsThis = holdsThis || sibling == this;
            continue;
        }
        if (holdsThis) return;
        group.clear();
    }
    if (!holdsThis) group.clear();
}

// ---- Enabling ----

int ElementBase::enableTree(bool enable, QvCore::Error* error) {
    if (const int code =
            QvCore::LiveObject::put(kWzProperty_Enabled, QvCore::Variant(enable), error))
        return code;
    const int count = mChildren.length();
    std::vector<bool>& disabledChildren = seldom().disabledChildren;
    if (!enable) {
        disabledChildren.assign(static_cast<std::size_t>(count), false);
        for (int i = 0; i < mChildren.length(); ++i) {
            if (i >= static_cast<int>(disabledChildren.size())) return kErrRecordTooShort;
            ElementBase* child = mChildren[i];
            LiveObjectRef keep(child); // its handlers may remove it
            QvCore::Variant enabled;
            if (const int code = child->get(kWzProperty_Enabled, enabled, error)) return code;
            disabledChildren[static_cast<std::size_t>(i)] = enabled.getBoolean();
            if (enabled.getBoolean())
                if (const int code = child->put(kWzProperty_Enabled, QvCore::Variant(false), error))
                    return code;
        }
        return 0;
    }
    std::vector<bool> record = std::move(disabledChildren);
    disabledChildren.clear();
    for (int i = 0; i < mChildren.length() && i < static_cast<int>(record.size()); ++i) {
        if (!record[static_cast<std::size_t>(i)]) continue;
        LiveObjectRef keep(mChildren[i]);
        if (const int code = mChildren[i]->put(kWzProperty_Enabled, QvCore::Variant(true), error))
            return code;
    }
    return 0;
}

// ---- Focus and shortcut keys ----

namespace {

// A widget whose questions fail cannot take the focus.
bool widgetCanFocus(UIWidget* widget) {
    try {
        return widget && widget->canFocus();
    } catch (const RuntimeError&) {
        return false;
    }
}

bool activate(ElementBase& element) {
    return element.put(kWzProperty_Active, QvCore::Variant(true)) == 0;
}

bool takeFocus(ElementBase& child, bool forward) {
    LiveObjectRef keep(&child); // activation runs scripts
    if (child.getAttributes() & ElementBase::kAttrContainer)
        return child.moveFocus(nullptr, forward, false);
    return (child.getAttributes() & ElementBase::kAttrTakesFocus) &&
           widgetCanFocus(child.getWidget()) && activate(child);
}

bool isEnabledAndVisible(ElementBase& element, void*) {
    UIWidget* widget = element.getWidget();
    try {
        return widget && widget->getEnabled() && widget->getVisible();
    } catch (const RuntimeError&) {
        return false;
    }
}

} // namespace

bool ElementBase::moveFocus(ElementBase* fromChild, bool forward, bool recurse) {
    if (!(mAttributes & kAttrContainer) || mChildren.isEmpty()) return false;
    const bool cycles = (mAttributes & kAttrFocusCycle) != 0;
    if (cycles) recurse = false; // a cycling container keeps the focus inside
    const int count = mChildren.length();
    const int fromIndex = fromChild ? mChildren.indexOf(fromChild) : -1;
    if (fromIndex < 0) fromChild = nullptr; // not one of ours: start from the edge
    const bool wraps = cycles && fromChild;
    const int step = forward ? 1 : -1;
    const int first = forward ? 0 : count - 1;
    auto inside = [count](int i) { return i >= 0 && i < count; };

    int i = fromChild ? fromIndex + step : first;
    if (wraps && !inside(i)) i = first;
    const int stop = wraps ? fromIndex : (forward ? count : -1);
    LiveObjectRef keep(this); // activation runs scripts
    while (i != stop) {
        if (takeFocus(*mChildren[i], forward)) return true;
        if (mChildren.length() != count) return false; // a script changed the children
        i += step;
        if (wraps && !inside(i)) i = first;
    }
    if (recurse && getParent()) {
        UIWidget* widget = getWidget();
        return widget && widget->passFocusToParent(forward, recurse);
    }
    // The from child itself is the last candidate of a cycle.
    if (wraps) return moveFocus(nullptr, forward, false);
    return false;
}

bool ElementBase::processShortcutKey(const KeyState& key) {
    const QvCore::Variant name(key.getName());
    ElementBase* child =
        findElementByProperty(kWzProperty_ShortcutKey, name, isEnabledAndVisible, nullptr);
    if (!child) return false;
    LiveObjectRef keep(child); // its handler may remove it
    const int code = child->notify("onShortcutKey");
    if (code != QvCore::kErrNotAFunction) return code == 0;
    if ((child->getAttributes() & kAttrTakesFocus) && widgetCanFocus(child->getWidget())) {
        if (!activate(*child)) return false;
    } else {
        ElementBase* parent = child->getParent();
        if (!parent || !parent->moveFocus(child, true, true)) return false;
    }
    if (!(child->getAttributes() & kAttrHasNotifyMethod)) return true;
    QvCore::Variant result;
    return child->call(kWzProperty_Notify, QvCore::Array(), result) == 0;
}

} // namespace Trelis
