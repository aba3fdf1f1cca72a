// RadioButtonElementTest.cpp: radio buttons clear the other buttons of their run of siblings; any
// other kind ends a run.
#include "ElementKindFixture.h"

#include "model/PropertyIds.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

class RadioButtonElementTest : public ElementKindFixture {};

TEST_F(RadioButtonElementTest, SettingOneClearsOnlyTheOthersOfItsRun) {
    struct Case {
        const char* children; // r radio button, s static text, c check box
        int set;              // the child whose value the script sets to true
        const char* values;   // the values afterwards: 1 true, 0 false, - no value
    };
    // Before the script's write, the last radio button of each run and every check box are set.
    // clang-format off: one row per line
    const Case kCases[] = {
        {"rrrsrr", 0, "100-01"}, {"rrrsrr", 4, "001-10"}, {"rrcrr", 0, "10101"},
        {"rrcrr", 3, "01110"},   {"r", 0, "1"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.children) + " set " + std::to_string(c.set));
        run("while (this.children.length) this.remove(0)");
        ASSERT_EQ(dialog->getChildren().length(), 0) << lastFailure;
        for (const char* kind = c.children; *kind; ++kind) {
            const char* type = *kind == 'r'   ? "radiobutton"
                               : *kind == 'c' ? "checkbox"
                                              : "statictext";
            ElementBase* child = make(std::string("this.add('") + type + "')");
            ASSERT_NE(child, nullptr) << lastFailure;
            const bool setFirst = *kind == 'c' || (*kind == 'r' && kind[1] != 'r');
            if (setFirst) {
                ASSERT_EQ(child->put(kWzProperty_Value, QvCore::Variant(true)), 0);
            }
        }
        ElementBase& written = *dialog->getChildren()[c.set];
        ASSERT_EQ(written.put(QvCore::String("value"), QvCore::Variant(true)), 0);
        std::string values;
        for (int i = 0; i < dialog->getChildren().length(); ++i) {
            ElementBase& child = *dialog->getChildren()[i];
            values += !hasMember(child, "value")         ? '-'
                      : get(child, "value").getBoolean() ? '1'
                                                         : '0';
        }
        EXPECT_EQ(values, c.values);
    }
}

} // namespace
} // namespace Trelis
