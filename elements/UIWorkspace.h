// UIWorkspace.h: the script's view of the application's docking area ("Workspace").
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Rect.h"
#include "qvcore/String.h"

#include <cstdint>

namespace Trelis {

// A plain live object with a name and the screen geometry; not an element. Counted by the
// runtime; the global object holds the ones it registers. It listens to the global object for
// the exit broadcast. The base has no proxy window, so the docking members fail.
// FIXME: docking through a platform proxy window comes with the workspace.
class UIWorkspace : public PropertyComponent<UIWorkspace, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("WsID");
    static std::uint32_t getInterfaceID() { return kInterfaceID; }

    explicit UIWorkspace(const QvCore::String& name);
    ~UIWorkspace() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    using QvCore::LiveObject::call;
    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error = nullptr) override;

    virtual QvCore::String getName() const { return mName; }
    // The screen bounds of the platform description.
    virtual void getBounds(QvCore::Rect& bounds) const;
    virtual void getLocation(double& x, double& y) const;
    virtual void getSize(double& width, double& height) const;
    // The platform's proxy window; the base has none.
    virtual QvCore::LiveObject* createProxyWindow() { return nullptr; }
    // Stops listening to the global object.
    virtual void cleanup();

    bool notify(QvCore::DataMessage& message) override;

private:
    QvCore::String mName;
};

} // namespace Trelis
