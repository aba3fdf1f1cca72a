// ErrorTest.cpp: error entries, message texts with "%1", and the defined-text table.
#include "qvcore/Error.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

#include <gtest/gtest.h>

using QvCore::Error;
using QvCore::ErrorInfo;
using QvCore::String;

namespace {

// Checks how an Error collects entries and turns them into text. Entries keep the order in which
// they were pushed, and the code and text of the whole object come from the first one. The text is
// looked up by code in a static table that defineError and undefineError change, and "%1" in it
// gives way to the entry's value. As that table outlives a test, each test removes the definitions
// it adds.
TEST(Error, KeepsEntriesInOrderAndAnswersTheFirstCode) {
    Error error;
    EXPECT_EQ(error.getCode(), 0);
    EXPECT_EQ(error.getText(), "");
    error.push(QvCore::kErrBadArgument, "-5");
    error.push(QvCore::kErrOutOfRange);
    error.pushForMember(QvCore::kErrReadOnly, 0x74657874); // 'text'
    EXPECT_EQ(error.getCode(), QvCore::kErrBadArgument);
    ASSERT_EQ(error.size(), 3u);
    EXPECT_TRUE(error[0].hasValue);
    EXPECT_EQ(error[0].value, "-5");
    EXPECT_FALSE(error[1].hasValue);
    EXPECT_EQ(error[2].memberID, 0x74657874u);
    // The member id serves as the value: its four bytes read as characters give "text". The id 2
    // below has no printable characters and appears as "0x2".
    EXPECT_EQ(Error::getText(error[2]), "text is read only");
    Error unprintable;
    unprintable.pushForMember(QvCore::kErrNotHandled, 2);
    EXPECT_EQ(unprintable.getText(), "0x2 is undefined");

    Error fromValue;
    fromValue.push(QvCore::kErrOutOfRange, QvCore::Variant(2.5));
    EXPECT_EQ(fromValue.getText(), "Value 2.5 out of range");

    Error copy;
    copy.push(error);
    // The three entries are appended once more, giving 6, so index 3 repeats the first one.
    copy.push(copy); // pushing itself doubles the list, it does not loop
    ASSERT_EQ(copy.size(), 6u);
    EXPECT_EQ(copy[3].code, QvCore::kErrBadArgument);
    copy.clear();
    EXPECT_TRUE(copy.isEmpty());
}

TEST(Error, TextReplacesEveryPercentOneWithTheValue) {
    struct Case {
        int code;
        const char* definition; // null: the runtime's own text
        const char* value;      // null: no value
        const char* expected;
    };
    // clang-format off
    const Case kCases[] = {
        {513, "Unknown alignment '%1'", "middle", "Unknown alignment 'middle'"},
        {514, "%1 or %1", "x", "x or x"},
        {515, "No argument here", "ignored", "No argument here"},
        {516, "Missing '%1'", nullptr, "Missing ''"},
        {QvCore::kErrBadArgument, nullptr, "-5", "Bad argument -5"},
        {QvCore::kErrNotAFunction, nullptr, "onClick", "onClick is not a function"},
        {QvCore::kErrOutOfRange, nullptr, nullptr, "Value out of range"},
        {QvCore::kErrNotAFunction, nullptr, nullptr, "is not a function"},
        {QvCore::kErrScript, nullptr, "ReferenceError: x is not defined", "ReferenceError: x is not defined"},
        {777, nullptr, "x", "Error 777"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expected);
        // Rows without a definition show the runtime's own text, or "Error 777" for a code that
        // has none.
        if (c.definition) Error::defineError(c.code, c.definition);
        Error error;
        // Without a value "%1" becomes empty. A defined text keeps all around it, as in "Missing
        // ''", while the runtime's texts also lose the spare space, as in "Value out of range".
        if (c.value)
            error.push(c.code, c.value);
        else
            error.push(c.code);
        EXPECT_EQ(error.getText(), c.expected);
        if (c.definition) Error::undefineError(c.code);
    }
}

TEST(Error, DefinedTextOverridesTheRuntimesUntilUndefined) {
    // Read before the override, so that the restored text can be compared without repeating its
    // wording here.
    String builtin = Error::getErrorDefinition(QvCore::kErrBadArgument);
    EXPECT_FALSE(builtin.isEmpty());
    Error::defineError(QvCore::kErrBadArgument, "Replaced %1");
    Error::defineError(501, "Not initialized");
    EXPECT_EQ(Error::getErrorDefinition(QvCore::kErrBadArgument), "Replaced %1");
    Error::undefineError(QvCore::kErrBadArgument);
    // Undefining uncovers the runtime's text again and leaves other codes alone: 501 still has its
    // own.
    EXPECT_EQ(Error::getErrorDefinition(QvCore::kErrBadArgument), builtin);
    EXPECT_EQ(Error::getErrorDefinition(501), "Not initialized");
    Error::undefineError(501);
    Error::undefineError(501); // twice is harmless
    // The definition of an unknown code is empty. The "Error 777" form above arises only when an
    // entry's text is built.
    EXPECT_EQ(Error::getErrorDefinition(501), "");
}

TEST(Error, CarriesParsePositionWhenGiven) {
    Error error;
    EXPECT_EQ(error.getError(), nullptr);
    error.setErrorInfo(ErrorInfo(3, 14, "{ a: }"));
    ASSERT_NE(error.getError(), nullptr);
    EXPECT_EQ(error.getError()->getLine(), 3);
    EXPECT_EQ(error.getError()->getOffset(), 14);
    EXPECT_EQ(error.getError()->getSource(), "{ a: }");
    // The copy must bring the parse position along, not just the entries.
    Error copy(error);
    EXPECT_EQ(copy.getError()->getLine(), 3);
}

} // namespace
