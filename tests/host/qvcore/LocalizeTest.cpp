// LocalizeTest.cpp: "$$$/path=Default" texts with and without a registered translation.
#include "qvcore/Localize.h"

#include <gtest/gtest.h>

using QvCore::String;

namespace {

// Checks text lookup with one translation registered under a path that carries no default. The
// text is cut at its first '=', so "$$$/A=b=c" falls back to "b=c". Translations outlive the call
// that sets them, so they are cleared before the default is expected again.
TEST(Localize, AnswersTheTranslationOrTheDefault) {
    QvCore::setTranslation("$$$/KX/Varnex/UI/MenuShortcutCtrl", "Strg");
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case kCases[] = {
        {"$$$/KX/Varnex/UI/MenuShortcutCmd=Cmd", "Cmd"},
        {"$$$/KX/Varnex/UI/MenuShortcutCtrl=Ctrl", "Strg"},
        {"$$$/A=b=c", "b=c"},
        {"$$$/NoDefault", "$$$/NoDefault"},
        {"Plain = text", "Plain = text"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QvCore::localize(c.text), c.expected);
    }
    QvCore::clearTranslations();
    EXPECT_EQ(QvCore::localize("$$$/KX/Varnex/UI/MenuShortcutCtrl=Ctrl"), "Ctrl");
}

} // namespace
