// TrelisBaseLogTest.cpp: entry format and nesting, categories, the callback and the log file.
#include "support/ToolkitFixture.h"

#include "qvcore/Broadcaster.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/Time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace Trelis {
namespace {

// Drives the log of the global object and checks what reaches its two outputs, a callback and a
// file. Each test gets a temporary folder for the file, and capture registers a callback that
// collects entries in the fixture. An entry is written only if its category is enabled and an
// output exists, so tests set up both before they log. Timer, callback and log file are shared
// through the global object or the process, and TearDown undoes them in a fixed order.
class GlobalLog : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/trelis-log-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        mFolder = folder;
    }
    void TearDown() override {
        // One test sets the timer by hand, and that setting would otherwise outlast it.
        QvCore::Time::releaseHiResTimer();
        // The callback was registered with this fixture as its data, so it has to go while the
        // fixture still exists.
        global().registerMakeLogEntryCallback(nullptr, nullptr);
        ToolkitFixture::TearDown();
        // The file goes first because rmdir removes only an empty folder.
        std::remove(path("log.txt").c_str());
        rmdir(mFolder.c_str());
    }
    std::string path(const char* name) const { return mFolder + "/" + name; }
    static std::string contents(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void capture() { global().registerMakeLogEntryCallback(record, this); }
    // Static, as the log takes a plain function and a pointer; the pointer comes back as self and
    // leads to the fixture.
    static void record(const QvCore::String& entry, void* self) {
        static_cast<GlobalLog*>(self)->entries.push_back(entry.toUTF8());
    }

    std::vector<std::string> entries;
    std::string mFolder;
};

TEST_F(GlobalLog, EntriesCountNestAndCarryTheElapsedSeconds) {
    capture();
    global().enableLogging(8);
    global().log(8, "Created");
    ASSERT_EQ(entries.size(), 1u);
    // The parts are the running count, the nesting depth in brackets, the elapsed seconds and the
    // text with a line end.
    EXPECT_TRUE(std::regex_match(entries[0], std::regex(R"(1\[0\]: \d+\.\d{6} Created\n)")))
        << entries[0];
    EXPECT_EQ(global().changeLogNesting(true), 1);
    EXPECT_EQ(global().changeLogNesting(true), 2);
    global().log(16, "not written"); // disabled, but counted
    global().log(8, "Created");
    ASSERT_EQ(entries.size(), 2u);
    // The count is 3 because the disabled entry used up 2. Each nesting level indents by two
    // blanks, so depth 2 gives four.
    EXPECT_TRUE(std::regex_match(entries[1], std::regex(R"(    3\[2\]: \d+\.\d{6} Created\n)")))
        << entries[1];
    EXPECT_EQ(global().changeLogNesting(false), 1);
    EXPECT_EQ(global().changeLogNesting(false), 0);

    // Six decimals of the seconds since init.
    QvCore::Time::setHiResTimer(QvCore::Time::getHiResTimer());
    global().log(8, "a");
    QvCore::Time::advanceHiResTimer(1500000);
    global().log(8, "b");
    const std::regex seconds(R"(\d+\[0\]: (\d+\.\d{6}) [ab]\n)");
    std::smatch first, second;
    ASSERT_TRUE(std::regex_match(entries[2], first, seconds));
    ASSERT_TRUE(std::regex_match(entries[3], second, seconds));
    // The advance is in microseconds: 1500000 of them are 1.5 seconds. The tolerance is one unit
    // of the sixth decimal.
    EXPECT_NEAR(std::stod(second[1]) - std::stod(first[1]), 1.5, 1e-6);
}

TEST_F(GlobalLog, EnabledNeedsEveryBitAndSomewhereToWrite) {
    struct Case {
        int mask;
        bool callback;
        int asked;
        bool enabled;
    };
    // clang-format off
    const Case kCases[] = {
        {8, true, 8, true},
        {8, true, 24, false},
        {31, false, 8, false},
        {31, true, 24, true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.asked);
        // A null function takes away the callback of the case before, which would otherwise still
        // count as an output.
        global().registerMakeLogEntryCallback(c.callback ? record : nullptr, this);
        global().enableLogging(c.mask);
        EXPECT_EQ(global().isLoggingEnabled(c.asked), c.enabled);
    }
}

// Counts the category-change announcements.
class Announcements : public QvCore::Listener {
public:
    bool notify(QvCore::DataMessage& message) override {
        if (message.getID() == TrelisBase::kMsgLoggingChanged) ++count;
        return false;
    }
    int count = 0;
};

TEST_F(GlobalLog, EnablingAnnouncesAndAnswersThePreviousMask) {
    Announcements announcements;
    announcements.listenTo(global());
    // The answer is the mask before the call: 0 at first, then the 12 just set. Each call
    // announces a change.
    EXPECT_EQ(global().enableLogging(12), 0);
    EXPECT_EQ(global().enableLogging(4), 12);
    EXPECT_EQ(announcements.count, 2);
    QvCore::Variant mask;
    ASSERT_EQ(global().get("enableLogging", mask), 0);
    EXPECT_EQ(mask, QvCore::Variant(4));
    ASSERT_EQ(global().put("enableLogging", QvCore::Variant(8)), 0);
    // The comma makes capture run first; without an output the new mask of 8 would still be
    // answered with false.
    EXPECT_TRUE((capture(), global().isLoggingEnabled(8)));
}

TEST_F(GlobalLog, FileEntriesAreAppendedAndTheFileIsTheOneNamed) {
    const std::string file = path("log.txt");
    { std::ofstream(file) << "kept\n"; }
    global().enableLogging(8);
    QvCore::FileSpec spec(file.c_str());
    // Naming an existing file through the member keeps its content, so "kept" stays the first
    // line. createLogFile further down starts the file empty.
    ASSERT_EQ(global().put("logFile", QvCore::Variant(spec)), 0);
    global().log(8, "one");
    global().log(8, "zwei \xc3\xbc");
    // Read while the log is still open, so entries have to be in the file without waiting for a
    // close.
    const std::string text = contents(file);
    EXPECT_TRUE(std::regex_match(
        text,
        std::regex("kept\n1\\[0\\]: \\d+\\.\\d{6} one\n2\\[0\\]: \\d+\\.\\d{6} zwei \xc3\xbc\n")))
        << text;
    QvCore::Variant named;
    ASSERT_EQ(global().get("logFile", named), 0);
    ASSERT_TRUE(named.isFile());

    // Putting null closes the file and leaves the log with no output, as this test registers no
    // callback.
    ASSERT_EQ(global().put("logFile", QvCore::Variant::null()), 0);
    EXPECT_EQ(global().getLogFile(), nullptr);
    ASSERT_EQ(global().get("logFile", named), 0);
    EXPECT_TRUE(named.isNull());
    global().log(8, "nowhere");
    EXPECT_EQ(contents(file), text) << "a closed log writes nothing";

    ASSERT_EQ(global().createLogFile(file.c_str()), 0);
    global().log(8, "fresh");
    // A new file; the count started again when the old file closed ("nowhere" was entry 1).
    EXPECT_TRUE(std::regex_match(contents(file), std::regex(R"(2\[0\]: \d+\.\d{6} fresh\n)")))
        << contents(file);
}

TEST_F(GlobalLog, BadLogFilesFailWithoutStoppingTheLog) {
    capture();
    global().enableLogging(8);
    const std::string file = path("log.txt");
    // A working log file to start from, so the cases can show that a failed put does not replace
    // it.
    ASSERT_EQ(global().createLogFile(file.c_str()), 0);
    struct Case {
        const char* what;
        QvCore::Variant value;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"a folder", QvCore::Variant(QvCore::FileSpec(mFolder.c_str())), QvCore::kErrFileNotFound},
        {"a string", QvCore::Variant(file.c_str()), QvCore::kErrNotHandled},
        {"a file value without path", QvCore::Variant::emptyFile(), QvCore::kErrFileNotFound},
        {"a file in a missing folder",
         QvCore::Variant(QvCore::FileSpec((mFolder + "/no/log").c_str())),
         QvCore::kErrFileNotFound},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The type of the value decides first: a string is not handled at all, although it holds
        // the path of the file now in use. File values that cannot be opened as a log answer file
        // not found.
        EXPECT_EQ(global().put("logFile", c.value), c.code);
        EXPECT_NE(global().getLogFile(), nullptr) << "the previous log file stays";
    }
    // A single entry goes to both outputs, the callback and the file opened before the failures.
    EXPECT_EQ(global().log(8, "still here"), 0);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_NE(contents(file).find("still here"), std::string::npos);
}

} // namespace
} // namespace Trelis
