// ScriptTestSupport.h: a small live object class and an engine fixture for the engine's tests.
#pragma once

#include "qvscript/Engine.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/Variant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace QvScriptTest {

enum ItemMember : std::uint32_t {
    kItemValue = QvCore::fourCC("valu"),
    kItemLabel = QvCore::fourCC("labl"),
    kItemCalls = QvCore::fourCC("cals"),
    kItemTwice = QvCore::fourCC("twic"),
    kItemFail = QvCore::fourCC("fail"),
    kItemSecret = QvCore::fourCC("scrt"),
};

// A live object of class "TestItem" (or another name) with one component answering: value
// (read/write, any value), label (read/write text), calls (read-only count of method calls),
// twice(n) (method: 2n), fail(x) (method: fails with 41 and x), secret (reachable, never
// enumerated). clone and initialize make it constructible: new TestItem(value, label); the
// label "bad" is refused with 19. Counts its living instances.
class TestItem : public QvCore::LiveObject {
public:
    explicit TestItem(const QvCore::String& className = "TestItem");
    ~TestItem() override { --sLiving; }

    int clone(QvCore::LiveObject*& out) override;
    int initialize(const QvCore::Array& args, QvCore::Error* error) override;

    QvCore::Variant value;
    QvCore::String label;
    QvCore::Variant secret;
    int calls = 0;
    static int sLiving;
};

// Holds the first reference of a new live object and releases it at the end of the scope.
template <class T> struct Held {
    explicit Held(T* made) : object(made) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (object) object->release();
    }
    T* operator->() const { return object; }
    T* object;
};

// A fresh engine named "test" per test; run() evaluates and fails the test on a script error.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<QvScript::Engine>("test"); }
    void TearDown() override { engine.reset(); }

    QvCore::Variant run(const char* text) {
        QvCore::Variant result;
        QvCore::Error error;
        int code = engine->evaluate(text, QvCore::Variant(), result, &error, "test.js");
        EXPECT_EQ(code, 0) << text << "\n" << engine->getLastFailure().message;
        return result;
    }
    // The message of the script error that text ends with (empty when it succeeds).
    std::string failureOf(const char* text, int* code = nullptr) {
        QvCore::Variant result;
        QvCore::Error error;
        int rc = engine->evaluate(text, QvCore::Variant(), result, &error, "test.js");
        if (code) *code = rc;
        return rc == 0 ? std::string() : engine->getLastFailure().message.toUTF8();
    }
    void put(const char* name, const QvCore::Variant& value) {
        ASSERT_EQ(engine->putGlobal(name, value), 0);
    }

    std::unique_ptr<QvScript::Engine> engine;
};

} // namespace QvScriptTest
