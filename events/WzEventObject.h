// WzEventObject.h: the script event classes "Event" and "UIEvent" and their class registration.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

namespace Trelis {

// A script event. Counted by the runtime; the factory keeps one default object of each class as
// the prototype that the runtime constructs script events from.
// FIXME: phases, targets, flags, time stamps and the instance members come with the event model.
class WzEventObject : public QvCore::LiveObject {
public:
    // The default "Event": type "event".
    WzEventObject();
    ~WzEventObject() override;

    // Registers this object as the factory of its class; the runtime's code.
    int registerFactory();
    // Withdraws the class's factory, also from every script engine.
    virtual void unregisterClass();

    const QvCore::String& getType() const { return mType; }
    // A new default object of the same class.
    int clone(QvCore::LiveObject*& out) override;

protected:
    WzEventObject(const QvCore::String& className, const QvCore::String& type);

private:
    QvCore::String mType;
};

// A script "UIEvent": an event with a view and a detail.
class WzUIEventObject : public WzEventObject {
public:
    // The default "UIEvent": empty type, view undefined, detail 1.
    WzUIEventObject();

    const QvCore::Variant& getView() const { return mView; }
    int getDetail() const { return mDetail; }
    int clone(QvCore::LiveObject*& out) override;

private:
    QvCore::Variant mView;
    int mDetail = 1;
};

} // namespace Trelis
