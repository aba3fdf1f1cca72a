// TestDoubles.h: a global object, factory, platform description, resource service, font and
// image for tests of the toolkit core.
#pragma once

#include "graphics/UIBrush.h"
#include "graphics/UIFont.h"
#include "graphics/UIImage.h"
#include "graphics/UIPen.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/ResourceNameService.h"
#include "model/TrelisBase.h"

#include <cstdint>

namespace Trelis {

// The global object; initialised from the end of start() to stop(), as the entry object would.
class TestTrelis : public TrelisBase {
public:
    // Wires the toolkit modules, as the entry object does.
    TestTrelis();
    bool isInitialized() const override { return mStarted; }
    // init, then marks the toolkit started when init succeeded.
    int start(ModalDepthCallback callback = nullptr, void* clientData = nullptr);
    // exit, then clears the mark.
    int stop();

private:
    bool mStarted = false;
};

// A 1920 x 1080 screen at the origin and left-to-right writing (a test may set others), named
// "TestFramework".
class TestFrameworkInfo : public FrameworkInfo {
public:
    const char* getFrameworkName() const override { return "TestFramework"; }
    void getScreenBounds(QvCore::Rect& bounds) const override { bounds = screen; }
    int getLayoutDirection() const override { return layoutDirection; }
    int getTextDirection() const override { return textDirection; }

    QvCore::Rect screen{0, 0, 1920, 1080};
    int layoutDirection = 0;
    int textDirection = 0;
};

// Text entries hold their text as a const char* in their first word.
class TestResourceNameService : public ResourceNameService {
public:
    using ResourceNameService::ResourceNameService;
    bool convertText(std::uintptr_t module, std::uintptr_t first, std::uintptr_t second,
                     QvCore::String& text) const override;
};

// A font that measures nothing.
class TestFont : public UIFont {
public:
    using UIFont::UIFont;
    void measureString(UIWidget*, const QvCore::String&, double& width, double& height,
                       int) override {
        width = height = 0;
    }
    void initPlatformData() override {}
};

// An image of a fixed size in every state.
class TestImage : public UIImage {
public:
    using UIImage::UIImage;
    void getSize(int& width, int& height, int) const override {
        width = 16;
        height = 12;
    }
};

// A brush and a pen that count the host colour updates they are asked for.
class TestBrush : public UIBrush {
public:
    using UIBrush::UIBrush;
    void updateHostColor() override { ++hostColorUpdates; }
    int hostColorUpdates = 0;
};

class TestPen : public UIPen {
public:
    using UIPen::UIPen;
    void updateHostColor() override { ++hostColorUpdates; }
    int hostColorUpdates = 0;
};

// Fonts are made from their description as a family name, so "Courier New:14" names the family
// "Courier New:14"; a description listed in failingFont makes newFont throw 510. With
// refusesImages set newImage makes none.
class TestFactory : public Factory {
public:
    // Wires the toolkit modules before the base runs their factory hooks; answers the services.
    static Services withToolkitModules(const Services& services);
    TestFactory(ResourceNameService* service, FrameworkInfo* info)
        : Factory(withToolkitModules({service, info, 0x10000})) {}

    std::int32_t coreVersion = 0x60202;
    std::int32_t platformVersion = 0x10000;
    const char* failingFont = nullptr;
    bool refusesImages = false;

    std::int32_t getVersion(bool core) const override {
        return core ? coreVersion : platformVersion;
    }
    UIFont* newFont(const QvCore::Array& arguments) override;
    UIImage* newImage(const QvCore::Array&) override {
        return refusesImages ? nullptr : new TestImage();
    }
    UIBrush* newBrush(const QvCore::Array& arguments) override { return new TestBrush(arguments); }
    UIBrush* newBrush(int themeColorID) override { return new TestBrush(themeColorID); }
    UIPen* newPen(const QvCore::Array& arguments) override { return new TestPen(arguments); }
    UIPen* newPen(int themeColorID, double width) override {
        return new TestPen(themeColorID, width);
    }
    QvCore::LiveObject* findPlatformWindow(const QvCore::String&, const QvCore::String&) override {
        return nullptr;
    }
};

} // namespace Trelis
