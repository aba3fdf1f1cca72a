// UIImage.h: the script image value and its global member `newImage`.
#pragma once

#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"

#include <cstdint>

namespace Trelis {

// Counted by the script runtime; the platform derives the realised image from it. Every image
// listens to the global object for the exit broadcast, on which it releases what it holds.
// FIXME: the four image states and their sources come with the images.
class UIImage : public QvCore::LiveObject {
public:
    static constexpr const char* kClassname = "TrelisImage";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("Uimg");
    static constexpr int kNumberOfImageStates = 4;
    static std::uint32_t getInterfaceID() { return kInterfaceID; }

    UIImage();
    ~UIImage() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    // Stops listening to the global object.
    virtual void cleanup();
    bool notify(QvCore::DataMessage& message) override;

    // Gives the global object `newImage`.
    static void registerTrelisProperties(QvCore::LiveObject& global);
    static int getInstanceCount() { return sInstances; }

private:
    static int sInstances;
};

} // namespace Trelis
