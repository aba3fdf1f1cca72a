// Ostrel_ResourceNameServiceTest.cpp: module resources by name, the built-in icons and the theme
// colour ids of the platform's resource-name service.
#include "support/EntryObjectFixture.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"
#include "moxui/ui/Theme.h"
#include "win32/Resources.h"

#include <cmath>
#include <limits>
#include <vector>

namespace Trelis {

namespace {

// Checks how names are looked up among the built-in icons and in a dictionary that points into a
// simulated module, and how theme colours are numbered. The fixture fills the module before it
// registers the dictionary, and the tests reach the service through the platform factory. The
// colour tests depend on a counter that runs on from one registry to the next, so they compare ids
// with its present state or with an earlier id, not with fixed numbers.
const std::vector<BYTE> kBytes = {0x89, 'P', 'N', 'G', 1, 2, 3};

// Resources of a module that a host dictionary names.
const ResourceIdEntry kHostEntries[] = {
    {"PngAndBitmap", 101, 0},
    {"JpegOnly", 102, 0},
    {"BitmapOnly", 103, 0},
    {"EmptyPngAndBitmap", 104, 0},
    {"ModuleIcon", 105, 0},
    {"Nowhere", 106, 0},
    {"SystemWarningIcon", 107, 0}, // named again: the built-in entry comes first
    {nullptr, 0, 0},
};

class ResourceNames : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        const HMODULE module = win32sim::AddModule(u"host.dll");
        // Both ids get a PNGf and a one-byte bitmap, so the result shows which type was probed
        // first. 107 carries the name of a built-in icon: a PNG type or bytes returned for that
        // name would mean that the host entry had won.
        for (int id : {101, 107}) {
            win32sim::AddResource(module, MAKEINTRESOURCEW(id), u"PNGf", kBytes);
            win32sim::AddResource(module, MAKEINTRESOURCEW(id), RT_BITMAP, {1});
        }
        win32sim::AddResource(module, MAKEINTRESOURCEW(102), u"JPGf", kBytes);
        win32sim::AddResource(module, MAKEINTRESOURCEW(103), RT_BITMAP, kBytes);
        // Present but of zero length: the probe has to pass over it and go on to the bitmap.
        win32sim::AddResource(module, MAKEINTRESOURCEW(104), u"PNGf", {});
        win32sim::AddResource(module, MAKEINTRESOURCEW(104), RT_BITMAP, kBytes);
        win32sim::AddIcon(module, 105, {16, 16, 0x26200A, std::vector<BYTE>(16 * 16 * 4, 0)});
        mHostDictionary = {reinterpret_cast<std::uintptr_t>(module), nullptr, kHostEntries,
                           nullptr};
        startTrelis();
        ASSERT_EQ(trelis().registerResources(mHostDictionary, nullptr), 0);
    }

    Ostrel_ResourceNameService& service() {
        // Looked up again on each call, so a test can go on using it after a restart.
        return *Ostrel_TrelisFactory::getPlatformInstance()->getPlatformResourceService();
    }

private:
    ResourceDictionary mHostDictionary{};
};

} // namespace

TEST_F(ResourceNames, ReportsTheImageTypeOfTheFirstTypeThatHoldsTheResource) {
    struct Case {
        const char* name;
        int type;
    };
    // Nowhere is in the dictionary but its id 106 has no resource, while NotNamed is not in the
    // dictionary at all; both give kNoImage.
    const Case kCases[] = {
        {"PngAndBitmap", Ostrel_ResourceNameService::kPNG},
        {"JpegOnly", Ostrel_ResourceNameService::kJPEG},
        {"BitmapOnly", Ostrel_ResourceNameService::kIconOrBitmap},
        {"EmptyPngAndBitmap", Ostrel_ResourceNameService::kIconOrBitmap},
        {"ModuleIcon", Ostrel_ResourceNameService::kIconOrBitmap},
        {"Nowhere", Ostrel_ResourceNameService::kNoImage},
        {"NotNamed", Ostrel_ResourceNameService::kNoImage},
        {"pngandbitmap", Ostrel_ResourceNameService::kNoImage}, // case counts
        {"SystemErrorIcon", Ostrel_ResourceNameService::kIconOrBitmap},
        {"SystemWarningIcon", Ostrel_ResourceNameService::kIconOrBitmap},
        {"SystemInformationIcon", Ostrel_ResourceNameService::kIconOrBitmap},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(service().getImageType(c.name), c.type);
    }
}

TEST_F(ResourceNames, BuiltInIconsAreTheSystemIconsWithoutBytes) {
    struct Case {
        const char* name;
        int id;
    };
    // clang-format off
    const Case kCases[] = {
        {"SystemErrorIcon", 32513},
        {"SystemWarningIcon", 32515},
        {"SystemInformationIcon", 32516},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(service().loadIcon(c.name), LoadIconW(nullptr, MAKEINTRESOURCEW(c.id)));
        // The equality above would also hold for two nulls.
        EXPECT_NE(service().loadIcon(c.name), nullptr);
        unsigned size = 99;
        // For SystemWarningIcon the module does hold bytes under 107, so null shows that the
        // built-in entry ends the search.
        EXPECT_EQ(service().getResourceData(c.name, size), nullptr);
    }
}

TEST_F(ResourceNames, CopiesTheBytesOfTheProbedType) {
    unsigned size = 0;
    std::unique_ptr<std::uint8_t[]> data = service().getResourceData("PngAndBitmap", size);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(size, kBytes.size());
    EXPECT_EQ(std::vector<BYTE>(data.get(), data.get() + size), kBytes);
    EXPECT_EQ(win32sim::LoadedResourceCount(), 0) << "the resource is freed after the copy";

    // Reset so that the size from the first read cannot satisfy the check on the second.
    size = 0;
    data = service().getResourceData("EmptyPngAndBitmap", size);
    ASSERT_NE(data, nullptr) << "an empty PNGf does not hold the resource; the bitmap does";
    EXPECT_EQ(size, kBytes.size());
    EXPECT_EQ(service().getResourceData("Nowhere", size), nullptr);
    EXPECT_EQ(service().loadIcon("Nowhere"), nullptr);
    EXPECT_NE(service().loadIcon("ModuleIcon"), nullptr);
}

TEST_F(ResourceNames, HasNoResourceTexts) {
    QvCore::String text("unchanged");
    EXPECT_FALSE(service().convertText(0, 1, 2, text));
    QvCore::Variant result;
    // Succeeds with an empty text even for a name that the service knows as an icon.
    ASSERT_EQ(trelis().getResourceText(QvCore::Array{QvCore::Variant("SystemWarningIcon")}, result),
              0);
    EXPECT_EQ(result.toString(), "");
}

// ---- Theme colour ids ----

TEST_F(ResourceNames, GivesEachNewColourTheNextThemeColourId) {
    // Earlier tests in the same process may have used up ids, so the start is read from the
    // counter.
    const unsigned first = ThemeColorRegistry::nextColorId();
    EXPECT_GE(first, ThemeColorRegistry::kFirstColorId);
    EXPECT_EQ(service().themeColorId(1, 0, 0, 1), first);
    // Alpha is part of the key: the same red at half opacity counts as a new colour.
    EXPECT_EQ(service().themeColorId(1, 0, 0, 0.5f), first + 1);
    const moxui::ui::ColorRGBA defined = moxui::ui::Theme::Get()->GetColor(first + 1);
    EXPECT_EQ(defined, (moxui::ui::ColorRGBA{1, 0, 0, 0.5f}));

    // A colour seen before keeps its id and leaves the host theme alone.
    moxui::ui::Theme::Get()->SetColor(first, {0, 1, 0, 1});
    // The green put into the theme by hand must survive: a known colour gets its id back without
    // red being written again.
    EXPECT_EQ(service().themeColorId(1, 0, 0, 1), first);
    EXPECT_EQ(moxui::ui::Theme::Get()->GetColor(first), (moxui::ui::ColorRGBA{0, 1, 0, 1}));

    // NaN compares false with everything, so under a plain less-than it would look equivalent to
    // every key in the map. The second request must find the id of the first, and an older colour
    // must still be found afterwards.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const unsigned nanId = service().themeColorId(nan, 0, 0, 1);
    EXPECT_EQ(service().themeColorId(nan, 0, 0, 1), nanId) << "NaN keeps the map ordered";
    EXPECT_EQ(service().themeColorId(1, 0, 0, 0.5f), first + 1);
}

TEST_F(ResourceNames, IdsAreNotHandedOutAgainAfterARestart) {
    const unsigned id = service().themeColorId(0.25f, 0.5f, 0.75f, 1);
    // The first instance ends before the second starts. The new registry does not know the colour
    // and registers it afresh, and the counter that ran on gives id + 1 instead of id.
    ASSERT_EQ(trelis().exit(nullptr), 0);
    auto* next = new Ostrel_Trelis({nullptr, nullptr}, recordingCallbacks());
    ASSERT_EQ(next->start(nullptr), 0);
    EXPECT_EQ(service().themeColorId(0.25f, 0.5f, 0.75f, 1), id + 1)
        << "a new registry, the same counter";
    EXPECT_EQ(next->exit(nullptr), 0);
    next->release();
}

} // namespace Trelis
