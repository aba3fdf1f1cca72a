// WzEventObject.h: the script event classes "Event" and "UIEvent" and their class registration.
#pragma once

#include "events/EventObject.h"
#include "qvcore/Variant.h"

namespace Trelis {

// A script "Event". Counted by the runtime; the factory keeps one default object of each class
// as the prototype that the runtime constructs script events from (it carries only the class's
// constants).
class WzEventObject : public QvObjects::EventObject {
public:
    // The default "Event": type "event", captures true, bubbles and cancelable false.
    WzEventObject();
    WzEventObject(const QvCore::String& type, bool captures, bool bubbles, bool cancelable);
    ~WzEventObject() override;

    // Registers this object as the factory of its class; the runtime's code.
    int registerFactory();

    // The event's text for the element log: "W3Cevent:<type>".
    virtual QvCore::String getLogInfo() const;

    // A new default object of the same class.
    int clone(QvCore::LiveObject*& out) override;
    // Script construction: the class's initialiser with the constructor's arguments.
    int initialize(const QvCore::Array& args, QvCore::Error* error) override;
    // The initialiser of the object's own class (initEvent, initUIEvent...): 0 or a code. Does
    // nothing while the event is dispatched.
    virtual int initEventFromArgs(const QvCore::Array& args, QvCore::Error* error);

protected:
    // Gives this object the instance components of its class chain ("Event" and up).
    WzEventObject(const QvCore::String& className, const QvCore::String& type, bool captures,
                  bool bubbles, bool cancelable);
    // The "Event" initialiser (type, canBubble, cancelable): 20 without a type.
    int initEvent(const QvCore::Array& args, QvCore::Error* error);
    // Drops the member components of the class chain (a prototype carries constants only).
    virtual void detachInstanceComponents();
    bool hasInstanceComponents() const { return mHasInstanceComponents; }

private:
    bool mHasInstanceComponents = true;
};

// A script "UIEvent": an event with a view and a detail.
class WzUIEventObject : public WzEventObject {
public:
    // The default "UIEvent": empty type, view undefined, detail 1.
    WzUIEventObject();
    // A toolkit-made event: ElementBase::notify passes the mapped type, true, true, true, the
    // element and 0.
    WzUIEventObject(const QvCore::String& type, bool captures, bool bubbles, bool cancelable,
                    const QvCore::Variant& view, int detail);
    ~WzUIEventObject() override;

    const QvCore::Variant& getView() const { return mView; }
    int getDetail() const { return mDetail; }

    // "<Event text> view:<view identity in hex> detail:<detail>".
    QvCore::String getLogInfo() const override;
    int clone(QvCore::LiveObject*& out) override;
    int initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) override;

protected:
    WzUIEventObject(const QvCore::String& className, const QvCore::String& type, bool captures,
                    bool bubbles, bool cancelable, const QvCore::Variant& view, int detail);
    // The "UIEvent" initialiser (type, canBubble, cancelable, view, detail).
    int initUIEvent(const QvCore::Array& args, QvCore::Error* error);
    void detachInstanceComponents() override;
    void setDetail(int detail) { mDetail = detail; }

private:
    QvCore::Variant mView;
    int mDetail = 1;
};

} // namespace Trelis
