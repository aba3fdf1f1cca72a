// FactoryTest.cpp: the factory base's error texts, event class prototypes and dialog titles.
#include "model/Factory.h"
#include "support/TestDoubles.h"

#include "qvcore/Dialogs.h"
#include "qvcore/Error.h"
#include "qvcore/LiveObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {
namespace {

TEST(Factory, ToolkitTextsExistWhileTheFactoryDoes) {
    EXPECT_EQ(QvCore::Error::getErrorDefinition(501), QvCore::String());
    TestFrameworkInfo info;
    auto factory = std::make_unique<TestFactory>(nullptr, &info);
    EXPECT_EQ(Factory::getInstance(), factory.get());
    struct Case {
        int code;
        const char* value;
        const char* text;
    };
    const Case kCases[] = {
        {501, nullptr, "Trelis is not initialized"},
        {502, "frob", "UI element type 'frob' is unknown or invalid in this context"},
        {509, nullptr, "Invalid image data"},
        {511, "HEAVY", "Invalid font style 'HEAVY'"},
        {515, "text", "Cannot set text property for this element type"},
        {516, "button", "Cannot change registration of existing type 'button'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        QvCore::Error error;
        if (c.value)
            error.push(c.code, c.value);
        else
            error.push(c.code);
        EXPECT_EQ(error.getText(), QvCore::String(c.text));
    }
    EXPECT_NE(QvCore::LiveObject::getFactory("Event"), nullptr);
    EXPECT_NE(QvCore::LiveObject::getFactory("UIEvent"), nullptr);

    factory.reset();
    EXPECT_EQ(Factory::getInstance(), nullptr);
    for (int code = 501; code <= 516; ++code)
        EXPECT_EQ(QvCore::Error::getErrorDefinition(code), QvCore::String()) << code;
    EXPECT_EQ(QvCore::LiveObject::getFactory("Event"), nullptr);
    EXPECT_EQ(QvCore::LiveObject::getFactory("UIEvent"), nullptr);
}

TEST(Factory, DialogsGetDefaultTitles) {
    TestFrameworkInfo info;
    TestFactory factory(nullptr, &info);
    QvCore::Dialogs::reset();
    factory.alert("Hello", "", false);
    factory.alert("Hello", "Mine", true);
    QvCore::String value = "seed";
    EXPECT_FALSE(factory.prompt("Name?", value, ""));
    EXPECT_EQ(value, QvCore::String("seed")) << "a cancelled prompt leaves the value";
    const auto& requests = QvCore::Dialogs::getRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, QvCore::String("Script Alert"));
    EXPECT_EQ(requests[1].title, QvCore::String("Mine"));
    EXPECT_EQ(requests[2].title, QvCore::String("Script Prompt"));
    QvCore::Dialogs::reset();
}

} // namespace
} // namespace Trelis
