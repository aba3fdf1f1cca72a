// UIWorkspace.h: the script's view of the application's docking area ("Workspace"), which reaches
// its docked tabs and documents through the platform's proxy window.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"
#include "qvcore/String.h"

#include <cstdint>

namespace Trelis {

class ElementBase;

// A plain live object with a name and the screen geometry; not an element. Counted by the
// runtime; the global object holds the ones it registers. It holds one reference to its proxy
// window once the platform gave one, and drops it on the global object's exit broadcast. The
// base has no proxy window, so the docking operations fail until a platform workspace supplies
// one.
class UIWorkspace : public PropertyComponent<UIWorkspace, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("WsID");
    static std::uint32_t getInterfaceID() { return kInterfaceID; }

    // One docked element.
    struct ElementStatus {
        QvCore::LiveObject* element = nullptr; // held by the proxy window
        QvCore::String name;                   // empty when the element has none
        bool docked = true;
    };

    explicit UIWorkspace(const QvCore::String& name);
    ~UIWorkspace() override;
    UIWorkspace(const UIWorkspace&) = delete; // counted: one object per docking area
    UIWorkspace& operator=(const UIWorkspace&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    using QvCore::LiveObject::call;
    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error = nullptr) override;

    // ---- Geometry ----
    virtual QvCore::String getName() const { return mName; }
    // The screen bounds of the platform description.
    virtual void getBounds(QvCore::Rect& bounds) const;
    virtual void getLocation(double& x, double& y) const;
    virtual void getSize(double& width, double& height) const;

    // ---- Docking (each throws RuntimeError; -36 or -33 without a proxy window) ----
    // Made by createProxyWindow on the first call and kept; null while the platform gives none.
    virtual ElementBase* getProxyWindow();
    // The script's (type, title, creation properties) added to the proxy window without bounds;
    // answers the new element, held by the proxy window.
    virtual QvCore::LiveObject* addElement(const QvCore::Array& arguments);
    virtual void removeElement(const QvCore::Variant& value);
    // The docked elements in child order; an empty type lists all of them.
    virtual QvCore::TSimpleArray<ElementStatus> getStatusForElements(const QvCore::String& type);
    // Where the platform docks a named element next to another; the base knows no place.
    virtual void getDockingLocation(const QvCore::String& name, const QvCore::String& relativeTo,
                                    void*& location, void*& anchor);
    // The docked element of that name, held by the proxy window, or null.
    virtual QvCore::LiveObject* findElementForName(const QvCore::String& name);
    // The docked element whose widget shows the host control, or null.
    virtual ElementBase* findElementForControl(const void* hostControl);
    // The element's type or title when it is docked here, else empty.
    virtual QvCore::String getElementType(QvCore::LiveObject* element);
    virtual QvCore::String getElementTitle(QvCore::LiveObject* element);
    // The docked element's script method "setConfiguration" with the text.
    virtual void setElementConfiguration(QvCore::LiveObject& element, const QvCore::String& text);
    // Drops the proxy window and stops listening to the global object; may run again.
    virtual void cleanup();
    // The platform's proxy window (one reference for the caller); the base has none.
    virtual ElementBase* createProxyWindow() { return nullptr; }
    // False for an object that is not an element; else whether the proxy window contains it.
    virtual bool elementExists(QvCore::LiveObject* object);

    bool notify(QvCore::DataMessage& message) override;

private:
    // The proxy window, or RuntimeError with the code.
    ElementBase& requireProxyWindow(int code);
    // The script methods; each throws RuntimeError.
    void callMethod(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result);

    QvCore::String mName;
    ElementBase* mProxyWindow = nullptr; // one reference
};

} // namespace Trelis
