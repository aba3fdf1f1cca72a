// PropertyComponentScriptTest.cpp: scripts reach the shared members by name: notify toggles a
// check box and runs its handler, show and hide answer, toSource and checked writes.
#include "support/PropertyComponentFixture.h"

#include "qvscript/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {

namespace {

class PropertyComponentScriptTest : public PropertyComponentFixture {
protected:
    void SetUp() override {
        PropertyComponentFixture::SetUp();
        engine = std::make_unique<QvScript::Engine>("main");
        window = newDialog();
        checkbox = addChild(*window, "checkbox");
    }
    void TearDown() override {
        window->release(); // the elements drop their script functions while the engine runs
        engine.reset();
        PropertyComponentFixture::TearDown();
    }
    // The result of the script text as text, run with the check box as `this`.
    std::string run(const char* text) {
        QvCore::Variant result;
        QvCore::Error failure;
        const QvCore::Variant self(static_cast<QvCore::LiveObject*>(checkbox));
        const int code = engine->evaluate(text, self, result, &failure);
        return code == 0 ? result.toString().toUTF8()
                         : "error " + engine->getLastFailure().message.toUTF8();
    }
    std::unique_ptr<QvScript::Engine> engine;
    TestWindow* window = nullptr;
    ControlElement* checkbox = nullptr;
};

TEST_F(PropertyComponentScriptTest, ScriptsUseTheSharedMembers) {
    struct Case {
        const char* script;
        const char* result;
    };
    const Case cases[] = {
        {"var seen = []; this.onClick = function () { seen.push(this.value); }; this.notify();"
         " seen.join(',') + ' ' + this.value",
         "true true"},
        {"this.show()", "0"},
        {"typeof this.hide()", "undefined"},
        {"this.visible", "false"},
        {"this.indent = '3'; typeof this.indent + ' ' + this.indent", "number 3"},
        {"this.helpTip = null; '[' + this.helpTip + ']'", "[]"},
        {"this.textDirection = 'rtl'; this.textDirection", "1"},
        {"this.alignment = ['left', 2]; this.alignment.join(',')", "left,BOTTOM"},
        {"this.toSource().indexOf('checkbox { ')", "0"},
        {"this.window === this.parent", "true"},
        {"this.size = [10, 20]; this.size.width = 30; this.size.width", "30"},
        {"this.location = [1, 2]; this.bounds.right", "31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), c.result);
    }
}

} // namespace

} // namespace Trelis
