// Ostrel_TrelisFactory.h: the platform's element factory: element classes with their widget
// creators, version, platform description and the platform's value objects.
#pragma once

#include "core/Ostrel_FrameworkInfo.h"
#include "model/Factory.h"

#include <array>
#include <cstdint>

namespace Trelis {

class Ostrel_ResourceNameService;
class UIColorSource;

// The one platform factory, created by the entry object's start and deleted by its exit. It
// does not own the resource-name service; it embeds the platform description. The texts of
// codes 517 to 519 exist while it does. The element classes it registers stay registered.
class Ostrel_TrelisFactory : public Factory {
public:
    static constexpr std::int32_t kCoreVersion = 0x60202;     // 6.2.2
    static constexpr std::int32_t kPlatformVersion = 0x60108; // 6.1.8

    // One element class of the platform, in registration order.
    struct ElementClass {
        const char* scriptClass;
        // Constructs the class's prototype with its widget creator; the prototype registers its
        // class and types, and the factory releases it right after. Null while the element kind
        // or its adapter is not built: the class is then not registered.
        QvCore::LiveObject* (*newPrototype)();
    };
    using ElementClassTable = std::array<ElementClass, 18>;
    static const ElementClassTable& elementClasses();

    explicit Ostrel_TrelisFactory(Ostrel_ResourceNameService& service);
    ~Ostrel_TrelisFactory() override;

    std::int32_t getVersion(bool core) const override {
        return core ? kCoreVersion : kPlatformVersion;
    }
    UIFont* newFont(const QvCore::Array& arguments) override;
    UIImage* newImage(const QvCore::Array& arguments) override;
    UIBrush* newBrush(const QvCore::Array& arguments) override;
    UIBrush* newBrush(int themeColorID) override;
    UIPen* newPen(const QvCore::Array& arguments) override;
    UIPen* newPen(int themeColorID, double width) override;
    QvCore::LiveObject* findPlatformWindow(const QvCore::String&, const QvCore::String&) override {
        return nullptr;
    }

    // Where the drawing supplier and the theme colour registry live.
    virtual Ostrel_ResourceNameService* getPlatformResourceService() const { return mService; }

    // The factory singleton when it is the platform's, else null.
    static Ostrel_TrelisFactory* getPlatformInstance();
    // The started platform's resource-name service, else null. Platform objects that a script
    // can keep past exit fetch it each time they use it.
    static Ostrel_ResourceNameService* getPlatformService();
    // The host theme colour id of the object's explicit colour; false without one, or while no
    // platform is started.
    static bool hostColorIdOf(const UIColorSource& source, unsigned& id);

private:
    Ostrel_FrameworkInfo mFrameworkInfo;
    Ostrel_ResourceNameService* mService; // not owned
};

} // namespace Trelis
