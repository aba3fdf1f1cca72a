// Factory.h: the base of the platform's element factory (services, error texts, event classes).
#pragma once

#include "qvcore/Array.h"
#include "qvcore/Forward.h"
#include "qvcore/String.h"

#include <cstdint>

namespace Trelis {

class FrameworkInfo;
class ResourceNameService;
class UIBrush;
class UIFont;
class UIImage;
class UIPen;

// The one platform factory: the platform derives from it, constructs it once at start and
// deletes it at exit. It does not own the service or the description it is given; what the
// toolkit modules make with it (the event class prototypes) lives as long as it. Its texts of codes
// 501 to 516 exist while it does.
class Factory {
public:
    // The three words the platform hands over; the third is kept and never read.
    struct Services {
        ResourceNameService* resourceNameService;
        FrameworkInfo* frameworkInfo;
        std::uintptr_t reserved;
    };

    explicit Factory(const Services& services);
    virtual ~Factory();
    Factory(const Factory&) = delete; // a process-wide singleton
    Factory& operator=(const Factory&) = delete;

    static Factory* getInstance() { return sInstance; }

    // The version word of the core (true) or the platform flavour (false).
    virtual std::int32_t getVersion(bool core) const = 0;
    virtual QvCore::LiveObject* findWindow(const QvCore::String& type,
                                           const QvCore::String& title) {
        return findPlatformWindow(type, title);
    }
    virtual void alert(const QvCore::String& text, const QvCore::String& title, bool errorIcon);
    virtual bool confirm(const QvCore::String& text, const QvCore::String& title, bool flag);
    virtual bool prompt(const QvCore::String& text, QvCore::String& value,
                        const QvCore::String& title);
    virtual ResourceNameService* getResourceNameService() const {
        return mServices.resourceNameService;
    }
    virtual FrameworkInfo* getFrameworkInfo() const { return mServices.frameworkInfo; }
    // Each answers a new object holding one reference for the caller; bad arguments throw.
    virtual UIFont* newFont(const QvCore::Array& arguments) = 0;
    virtual UIImage* newImage(const QvCore::Array& arguments) = 0;
    virtual UIBrush* newBrush(const QvCore::Array& arguments) = 0;
    virtual UIBrush* newBrush(int /*themeColorID*/) { return nullptr; }
    virtual UIPen* newPen(const QvCore::Array& arguments) = 0;
    virtual UIPen* newPen(int /*themeColorID*/, double /*width*/) { return nullptr; }
    // A top-level window that the platform knows, or null.
    virtual QvCore::LiveObject* findPlatformWindow(const QvCore::String& type,
                                                   const QvCore::String& title) = 0;

private:
    static Factory* sInstance;

    Services mServices;
};

} // namespace Trelis
