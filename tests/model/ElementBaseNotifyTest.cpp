// ElementBaseNotifyTest.cpp: callbacks and events through notify, and the element's traces.
#include "ElementFixture.h"

#include "model/PropertyIds.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvscript/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace Trelis {
namespace {

// A window with a button, and a script engine whose `this` is the button.
class ElementNotify : public ElementFixture {
protected:
    // The base set-up registers the Button class, so it runs before addChild asks for a button by
    // type, and the engine exists before run evaluates the first script.
    void SetUp() override {
        ElementFixture::SetUp();
        mEngine = std::make_unique<QvScript::Engine>("main");
        window = newWindow();
        window->setType("dialog");
        button = addChild(*window, "button");
        run("var log = [];");
    }
    void TearDown() override {
        window->release(); // the elements drop their script functions while the engine runs
        mEngine.reset();
        ElementFixture::TearDown();
    }
    // Runs script text with the button as `this`.
    QvCore::Variant run(const char* text, ElementBase* self = nullptr) {
        QvCore::Variant result;
        QvCore::Error error;
        const QvCore::Variant thisObject(static_cast<QvCore::LiveObject*>(self ? self : button));
        EXPECT_EQ(mEngine->evaluate(text, thisObject, result, &error), 0)
            << text << "\n"
            << mEngine->getLastFailure().message.toUTF8();
        return result;
    }
    // Entries are joined by blanks, so "listener callback" means two entries in that order and ""
    // means that nothing was logged.
    std::string log() { return run("log.join(' ')").toString().toUTF8(); }

    std::unique_ptr<QvScript::Engine> mEngine;
    TestElement* window = nullptr;
    ElementBase* button = nullptr;
};

TEST_F(ElementNotify, MappedCallbacksDispatchAnEventFirstAndAPreventedDefaultStopsTheCallback) {
    struct Case {
        const char* what;
        const char* setUp;       // run with the button as `this`
        const char* windowSetUp; // run with the window as `this`
        const char* notified;
        const char* log;
        // What notify returns: 0 also when a listener kept the callback from running, and
        // kErrNotAFunction when the element has no callback of that name.
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"no listener", "this.onChange = function () { log.push('callback'); };", "", "onChange", "callback", 0},
        {"a listener that prevents the default", "this.onChange = function () { log.push('callback'); };" "this.addEventListener('change', function (e) { log.push('listener'); " "e.preventDefault(); });", "", "onChange", "listener", 0},
        {"a listener that lets it pass", "this.onShow = function () { log.push('callback'); };" "this.addEventListener('show', function (e) { log.push('listener'); });", "", "onShow", "listener callback", 0},
        {"the event bubbles to the window", "this.onShow = function () { log.push('callback'); };", "this.addEventListener('show', function (e) { log.push('window'); " "e.preventDefault(); });", "onShow", "window", 0},
        {"onClick is called directly, without an event", "this.onClick = function () { log.push('callback'); };" "this.addEventListener('click', function (e) { log.push('listener'); " "e.preventDefault(); });", "", "onClick", "callback", 0},
        {"no callback", "", "", "onChange", "", QvCore::kErrNotAFunction},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        run("log = [];");
        // Each case gets a window and a button of its own, because listeners left from an earlier
        // case would still act: the window listener of the bubbling case would prevent the default
        // of a later 'show'.
        TestElement* dialog = newWindow();
        ElementBase* target = addChild(*dialog, "button");
        run(c.setUp, target);
        run(c.windowSetUp, dialog);
        EXPECT_EQ(target->notify(c.notified), c.code);
        EXPECT_EQ(log(), c.log);
        dialog->release();
    }
}

TEST_F(ElementNotify, EmptyNameCallsTheDefaultEventAndTheResultComesBack) {
    // Made by hand to pass "onClick" as the last constructor argument, the name that notify falls
    // back on when it is given an empty one.
    auto* element =
        new TestElement("Button", "button", kButtonAttributes, window, "", nullptr, "onClick");
    window->addChild(element);
    run("this.onClick = function (a, b) { log.push('default ' + a + b); return 42; };", element);
    QvCore::Variant result;
    EXPECT_EQ(element->notify("", QvCore::Array{1, 2}, result, nullptr), 0);
    // The arguments reach the callback in order: 'default ' + 1 + 2 joins from the left into
    // "default 12", not "default 3".
    EXPECT_EQ(log(), "default 12");
    EXPECT_EQ(result, QvCore::Variant(42));
}

TEST_F(ElementNotify, HandlerCallsAndEventsAreTraced) {
    captureLog(ElementBase::kLogHandlers);
    run("this.onChange = function () {};"
        "this.addEventListener('change', function (e) { e.preventDefault(); });");
    // Gives the first two traces, the event and its prevented default; onChange itself is not
    // called and so leaves no "handler called" entry.
    button->notify("onChange");
    run("this.onClick = function () {};");
    button->notify("onClick");
    const char* kExpected[] = {
        R"(\[Button:[0-9A-F]+\] W3Cevent:change view:[0-9A-F]+ detail:0)",
        R"(\[Button:[0-9A-F]+\] W3Cevent:change view:[0-9A-F]+ detail:0: event default handling prevented by EventHandler)",
        R"(\[Button:[0-9A-F]+\] onClick event handler called)",
        R"(\[Button:[0-9A-F]+\] onClick event handled)",
    };
    // An assertion that ends the test, because the loop below indexes kExpected by the number of
    // entries.
    ASSERT_EQ(entries.size(), std::size(kExpected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // regex_match needs the whole entry, so the prefix and the closing line break are part of
        // the pattern; the addresses and numbers vary and are matched by shape.
        const std::regex line(std::string(R"(\d+\[0\]: \d+\.\d{6} )") + kExpected[i] + "\n");
        EXPECT_TRUE(std::regex_match(entries[i], line)) << entries[i];
    }
}

TEST_F(ElementNotify, PropertyChangesAreTracedShortenedAndSecretsHidden) {
    captureLog(ElementBase::kLogPropertyChange);
    // 150 characters in all: the trace keeps the first 30 and the last 60 and puts " ... " in
    // place of the 60 between.
    const std::string head(30, 'h'), middle(60, 'm'), tail(60, 't');
    button->put(kWzProperty_Text, QvCore::Variant((head + middle + tail).c_str()));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("property 'text' = " + head + " ... " + tail + "\n"),
              std::string::npos)
        << entries[0];

    auto* password = new TestElement("EditText", "edittext", 0, window);
    window->addChild(password);
    auto* properties = new QvCore::LiveObject("Object");
    properties->put("noecho", QvCore::Variant(true));
    // The property is handed over but not applied yet; the two puts before applyCreationProperties
    // check that the value is hidden from the start.
    password->putCreationPropertiesArgument(
        0, QvCore::Array{QvCore::Variant(static_cast<QvCore::LiveObject*>(properties))});
    properties->release();
    // Drops the button's entry, so that the three entries expected below are those of the three
    // puts to the password element.
    entries.clear();
    password->put(kWzProperty_Text, QvCore::Variant("secret"));
    password->put(kWzProperty_TextSelection, QvCore::Variant("sec"));
    password->applyCreationProperties();
    password->put(kWzProperty_Text, QvCore::Variant("still secret"));
    ASSERT_EQ(entries.size(), 3u);
    for (const std::string& entry : entries) {
        EXPECT_EQ(entry.find("secret"), std::string::npos) << entry;
        // The selection "sec" would end its entry, hence the line break in the search; the search
        // for "secret" also covers "still secret".
        EXPECT_EQ(entry.find("sec\n"), std::string::npos) << entry;
        EXPECT_NE(entry.find("= <hidden>\n"), std::string::npos) << entry;
    }
}

TEST_F(ElementNotify, DescriptionNamesClassAddressNameAndWidget) {
    QvCore::String text;
    // Without a name or a widget only the class and the address are given.
    EXPECT_TRUE(
        std::regex_match(button->describe(text).toUTF8(), std::regex(R"(\[Button:[0-9A-F]+\])")));
    button->put(kWzProperty_Name, QvCore::Variant("ok"));
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    EXPECT_TRUE(std::regex_match(button->describe(text).toUTF8(),
                                 std::regex(R"(\[Button:[0-9A-F]+ 'ok' W:[0-9A-F]+->[0-9A-F]+\])")))
        << text;
}

} // namespace
} // namespace Trelis
