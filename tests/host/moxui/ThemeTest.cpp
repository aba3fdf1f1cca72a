// ThemeTest.cpp: the keyframe theme at two brightness values, explicit colours, skins, fonts.
#include "WorldFixture.h"

#include "moxui/skins/SkinManager.h"
#include "moxui/ui/KeyframeThemeEditor.h"

#include <boost/intrusive_ptr.hpp>

namespace {

using namespace moxui::ui;

using ThemeTest = MoxuiWorld;

void expectColor(const ColorRGBA& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.red, r, 1e-5);
    EXPECT_NEAR(c.green, g, 1e-5);
    EXPECT_NEAR(c.blue, b, 1e-5);
    EXPECT_NEAR(c.alpha, a, 1e-5);
}

TEST_F(ThemeTest, KeyValuesAreEvaluatedAtTheBrightness) {
    Theme::Initialize(new KeyframeThemeEditor(385, 3));
    auto* editor = static_cast<KeyframeThemeEditor*>(Theme::Get());
    editor->ClearColorKeyValue(277);
    editor->SetColorKeyValue(277, 0.0f, KeyValue(0, 0, 0.15f, 1, 0));
    editor->SetColorKeyValue(277, 0.5f, KeyValue(0, 0, 0.35f, 1, 1));
    editor->SetColorKeyValue(277, 0.501f, KeyValue(0, 0, 0.5f, 1, 0));
    editor->SetColorKeyValue(277, 1.0f, KeyValue(0, 0, 0.95f, 1, 0));
    editor->SetColorKeyValue(220, 0.5f, KeyValue(44, 1, 0.8f, 1, 1));
    // Keys take effect when the brightness is set.
    expectColor(editor->GetColor(277), 0, 0, 0, 1);
    editor->SetBrightness(editor->GetBrightness());
    expectColor(editor->GetColor(277), 0.95f, 0.95f, 0.95f, 1);

    editor->SetBrightness(0.25f); // halfway between 0.15 and 0.35
    expectColor(editor->GetColor(277), 0.25f, 0.25f, 0.25f, 1);
    // One key only: the same colour at every brightness; hue 44, full saturation, value 0.8.
    expectColor(editor->GetColor(220), 0.8f, 0.8f * 44 / 60, 0, 1);
    editor->SetBrightness(-3); // clamped
    EXPECT_EQ(editor->GetBrightness(), 0.0f);
    expectColor(editor->GetColor(277), 0.15f, 0.15f, 0.15f, 1);
}

TEST_F(ThemeTest, KeysGivenInAnyOrderEvaluateInKeyOrder) {
    // Keys of one grey arrive scrambled, one of them twice (the later value holds); the id lies
    // beyond the capacity given to the editor.
    KeyframeThemeEditor editor(4, 3);
    const unsigned id = 1000;
    editor.SetColorKeyValue(id, 0.5f, KeyValue(0, 0, 0.9f, 1));
    editor.SetColorKeyValue(id, 1.0f, KeyValue(0, 0, 0.8f, 1));
    editor.SetColorKeyValue(id, 0.0f, KeyValue(0, 0, 0.2f, 1));
    editor.SetColorKeyValue(id, 0.25f, KeyValue(0, 0, 0.3f, 1));
    editor.SetColorKeyValue(id, 0.5f, KeyValue(0, 0, 0.5f, 1));
    struct Case {
        float brightness;
        float grey;
    };
    const Case kCases[] = {{0, 0.2f},    {0.125f, 0.25f}, {0.25f, 0.3f}, {0.375f, 0.4f},
                           {0.5f, 0.5f}, {0.75f, 0.65f},  {1, 0.8f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.brightness);
        editor.SetBrightness(c.brightness);
        expectColor(editor.GetColor(id), c.grey, c.grey, c.grey, 1);
    }
}

TEST_F(ThemeTest, ExplicitColoursAndKeysReplaceEachOther) {
    KeyframeThemeEditor editor(385, 3);
    editor.SetColorKeyValue(304, 1.0f, KeyValue(0, 0, 0.92f, 1));
    editor.SetBrightness(1);
    expectColor(editor.GetColor(304), 0.92f, 0.92f, 0.92f, 1);
    editor.SetColor(304, {1, 0, 0, 0.5f});
    editor.SetBrightness(1);
    expectColor(editor.GetColor(304), 1, 0, 0, 0.5f);
    editor.SetColor(20000, {0, 1, 0, 1});
    expectColor(editor.GetColor(20000), 0, 1, 0, 1);
    expectColor(editor.GetColor(9999), 0, 0, 0, 1); // unknown id: opaque black
    editor.ClearColorKeyValue(304); // no keys left to clear: the explicit colour stays
    editor.SetBrightness(1);
    expectColor(editor.GetColor(304), 1, 0, 0, 0.5f);
    editor.SetColorKeyValue(277, 1.0f, KeyValue(0, 0, 0.5f, 1));
    editor.SetBrightness(1);
    editor.ClearColorKeyValue(277); // cleared keys: the theme's own colour again
    editor.SetBrightness(1);
    EXPECT_EQ(editor.GetColor(277), Theme::GetDefaultColor(277));
}

TEST_F(ThemeTest, TheFrameworkHoldsTheThemeUntilTerminate) {
    boost::intrusive_ptr<Theme> theme(new Theme);
    Theme::Initialize(theme.get());
    EXPECT_EQ(theme->UseCount(), 2);
    Theme::Terminate();
    EXPECT_EQ(Theme::Get(), nullptr);
    EXPECT_EQ(theme->UseCount(), 1);
    EXPECT_EQ(GetFontSize(0), 11.0f); // the default font without theme
    EXPECT_FALSE(GetFontName(0).empty());
}

TEST_F(ThemeTest, SkinLookupAndDefaultIds) {
    using namespace moxui::skins;
    EXPECT_EQ(SkinManager::GetDefaultSet().GetSkinWithMap("class Trelis::Ostrel_Trelis"), nullptr);
    struct Red : Skin {
        unsigned GetFocusRingColorID() const override { return 900; }
    };
    SkinManager::GetDefaultSet().AddSkin("class Trelis::Ostrel_Trelis", std::make_unique<Red>());
    Skin* skin = SkinManager::GetDefaultSet().GetSkinWithMap("class Trelis::Ostrel_Trelis");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetFocusRingColorID(), 900u);
    EXPECT_EQ(skin->GetSelectionColorID(), 234u);
    EXPECT_EQ(GetContentBackgroundColorID(), 1u);
    EXPECT_EQ(GetDefaultTextColorID(), 2u);
    EXPECT_EQ(GetDefaultTextDisabledColorID(), 3u);
}

} // namespace
