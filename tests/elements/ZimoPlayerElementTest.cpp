// ZimoPlayerElementTest.cpp: the movie player on a recording player widget: its kind, where a
// movie is loaded from, the methods without player, and calls into the movie as scripts make
// them: the request written for each argument, the reply read back, and hostile replies.
#include "ElementKindFixture.h"

#include "elements/ZimoPlayerElement.h"
#include "layout/TitleLayout.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "support/TestZimoPlayerWidget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Trelis {
namespace {

// Exercises a player element whose widget only records, both through scripts and through direct
// calls. addPlayer makes the element by script, widgetOf gets at its recorder, and the tests
// compare what arrived there (loaded, requests) or set reply and look at what the call makes of
// it. Script runs leave their failure text in lastFailure, while callPlayer gives the error code a
// script would not show. One recorder serves a whole table of cases, so its record is cleared, or
// its reply replaced, before each call.
class ZimoPlayerElementTest : public ElementKindFixture {
protected:
    // The recording widget is registered before a test makes its first player; widgetOf relies on
    // this when it casts.
    void SetUp() override {
        ElementKindFixture::SetUp();
        registerTestZimoPlayer();
    }
    // The counts are read after the base teardown, so what that teardown lets go no longer counts.
    // A reference leaked by a test shows here as a count above zero.
    void TearDown() override {
        ElementKindFixture::TearDown();
        EXPECT_EQ(ZimoPlayerElement::getInstanceCount(), 0);
        EXPECT_EQ(ZimoPlayerProperties::getInstanceCount(), 0);
    }

    // A player in the dialog, published as this.player.
    ElementBase* addPlayer(const std::string& movie = "undefined") {
        return make("this.add('zimoplayer', undefined, " + movie + ", { name: 'player' })");
    }
    static TestZimoPlayerWidget& widgetOf(ElementBase& player) {
        // Needs a player that has its widget. A widget of another type makes the reference cast
        // throw std::bad_cast instead of giving a null to check.
        return dynamic_cast<TestZimoPlayerWidget&>(*player.getWidget());
    }
    // The code of a call of the player's method, with the message of its first error.
    static int callPlayer(ElementBase& player, std::uint32_t id, const QvCore::Array& args,
                          QvCore::Variant& result, std::string& message) {
        // A new error object for each call, and message is overwritten even on success, so text
        // from an earlier case cannot satisfy a later one.
        QvCore::Error error;
        const int code = player.call(id, args, result, &error);
        message = error.getText().toUTF8();
        return code;
    }
};

// The expected path comes from FileSpec's own resolution, so the tests need not know what the
// temporary folder or a ".." segment resolves to on the platform.
std::string resolved(const std::string& path) {
    QvCore::FileSpec file(QvCore::String::fromUTF8(path));
    file.resolve();
    return file.getResolvedPath().toUTF8();
}

TEST_F(ZimoPlayerElementTest, APlayerIsOfItsKindWithItsMethodsAndTitle) {
    ASSERT_NE(QvCore::LiveObject::getFactory(kWzZimoPlayerClassName), nullptr);
    ElementBase* player = addPlayer();
    ASSERT_NE(player, nullptr) << lastFailure;
    EXPECT_EQ(player->getClassName().toUTF8(), "ZimoPlayer");
    EXPECT_EQ(player->getType().toUTF8(), "zimoplayer");
    // Asking for the kind's ID has to give back the very same element, not a helper object.
    EXPECT_EQ(player->getAs(ZimoPlayerElement::kKindID), player);
    EXPECT_EQ(player->getAttributes(), 0x1008404u);
    EXPECT_TRUE(player->getDefaultEventName().isEmpty());
    // The methods are looked up from script, which shows that they are reachable by these exact
    // names, including their letter case.
    for (const char* method : {"invokePlayerFunction", "loadMovie", "playMovie", "stopMovie"}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(run("typeof this.player." + std::string(method)).toString().toUTF8(), "function");
    }
    EXPECT_TRUE(widgetOf(*player).loaded.empty()); // no movie named

    // The cast is right only because getAs is asked for TitleLayout's own interface ID. A null
    // answer stays null through the cast and is caught by the assertion.
    auto* title = static_cast<TitleLayout*>(
        get(*player, "titleLayout").getLiveObject()->getAs(TitleLayout::kInterfaceID));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getHAlign(), 7);
    EXPECT_EQ(title->getVAlign(), 6);
    EXPECT_EQ(title->getSpacing(), TitleLayout::kPlatformSpacing);
    EXPECT_EQ(title->getMargins(), QvCore::Rect());
}

TEST_F(ZimoPlayerElementTest, MoviesLoadFromURLsAsGivenAndFromPlainFilesByResolvedPath) {
    const std::string folder = ::testing::TempDir() + "zimo-movies";
    // The detour through ".." names the same clip.swf with a longer text, so the path as given and
    // the resolved path can be told apart.
    const std::string movie = folder + "/../zimo-movies/clip.swf";
    // An existing folder is no error here, so one left by an earlier run does no harm. The stream
    // that follows is a temporary, so the file is written and closed before a case loads it.
    std::filesystem::create_directories(folder);
    { std::ofstream(folder + "/clip.swf") << "FWS"; }
    const QvCore::Variant fileValue(QvCore::FileSpec(QvCore::String::fromUTF8(movie)));
    struct Case {
        QvCore::Variant location;
        int code;
        std::string loaded;
    };
    // clang-format off
    const Case kCases[] = {
        {QvCore::Variant("https://example.com/a.swf"), 0, "https://example.com/a.swf"},
        {QvCore::Variant("HTTPS://Example.com/A.swf"), 0, "HTTPS://Example.com/A.swf"},
        {QvCore::Variant("Http://x"), 0, "Http://x"},
        {QvCore::Variant(movie.c_str()), 0, resolved(movie)},
        {QvCore::Variant(("file://" + movie).c_str()), 0, resolved(movie)},
        {QvCore::Variant(("FILE://" + movie).c_str()), 0, resolved(movie)},
        {fileValue, 0, resolved(movie)},
        {QvCore::Variant(folder.c_str()), QvCore::kErrFileNotFound, ""},
        {QvCore::Variant(QvCore::FileSpec(QvCore::String::fromUTF8(folder))), QvCore::kErrFileNotFound, ""},
        {QvCore::Variant((folder + "/missing.swf").c_str()), QvCore::kErrFileNotFound, ""},
        {QvCore::Variant("ftp://example.com/a.swf"), QvCore::kErrFileNotFound, ""},
        {QvCore::Variant::emptyFile(), QvCore::kErrFileNotFound, ""},
        {QvCore::Variant(5), QvCore::kErrBadArgument, ""},
        {QvCore::Variant(), QvCore::kErrMissingArgument, ""},
    };
    // clang-format on
    ElementBase* player = addPlayer();
    ASSERT_NE(player, nullptr) << lastFailure;
    TestZimoPlayerWidget& widget = widgetOf(*player);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.location.toString().toUTF8());
        widget.loaded.clear();
        // Starts as 1, so the check for undefined below proves that the call resets its result, on
        // failure as well as on success.
        QvCore::Variant result(1);
        std::string message;
        EXPECT_EQ(callPlayer(*player, kWzProperty_loadMovie, {c.location}, result, message), c.code)
            << message;
        EXPECT_TRUE(result.isUndefined());
        // Has to stop the test on a mismatch, because loaded[0] is read next. A refused location
        // must not reach the widget, hence the expected size of 0.
        ASSERT_EQ(widget.loaded.size(), c.code == 0 ? 1u : 0u);
        if (c.code == 0) {
            EXPECT_EQ(widget.loaded[0].toUTF8(), c.loaded);
        }
    }
    QvCore::Variant result;
    std::string message;
    // An empty argument list gives the same code as the explicit undefined in the table.
    EXPECT_EQ(callPlayer(*player, kWzProperty_loadMovie, {}, result, message),
              QvCore::kErrMissingArgument);
    // Both succeed without arguments, even though the latest load attempt was refused.
    for (std::uint32_t id : {kWzProperty_playMovie, kWzProperty_stopMovie})
        EXPECT_EQ(callPlayer(*player, id, {}, result, message), 0);
}

// No loadMovie call is made here: naming the movie in add is enough for exactly one load.
TEST_F(ZimoPlayerElementTest, TheMovieArgumentIsLoadedWhenTheWidgetIsMade) {
    ElementBase* player = addPlayer("'https://example.com/m.swf'");
    ASSERT_NE(player, nullptr) << lastFailure;
    ASSERT_EQ(widgetOf(*player).loaded.size(), 1u);
    EXPECT_EQ(widgetOf(*player).loaded[0].toUTF8(), "https://example.com/m.swf");

    // A movie that cannot be found makes the whole add fail, so the script gets no player at all,
    // whereas a player without a movie argument is made normally.
    EXPECT_EQ(make("this.add('zimoplayer', undefined, '/no/such/movie.swf')"), nullptr);
    EXPECT_NE(lastFailure.find("does not exist"), std::string::npos) << lastFailure;
}

TEST_F(ZimoPlayerElementTest, EveryMethodNeedsTheWidgetAndItsPlayerInterface) {
    // The group is created directly and not added to the dialog, which leaves its child without a
    // widget.
    auto* group = new TestElement("Group", "group", ElementBase::kAttrContainer);
    QvCore::Variant child;
    ASSERT_EQ(group->call(kWzProperty_Add, {QvCore::Variant("zimoplayer")}, child), 0);
    ElementBase& player = *group->getChildren()[0];
    ASSERT_FALSE(player.hasWidget());
    const std::uint32_t kMethods[] = {kWzProperty_InvokePlayerFunction, kWzProperty_loadMovie,
                                      kWzProperty_playMovie, kWzProperty_stopMovie};
    // The order matters: the case without widget comes first, because the plain widget attached in
    // the second round stays on the player.
    for (bool withPlainWidget : {false, true}) {
        // This widget exists but is not a player widget. The methods have to notice that and
        // answer with the same code as for no widget.
        if (withPlainWidget) player.attachWidget(new RecordingWidget(player));
        for (std::uint32_t id : kMethods) {
            SCOPED_TRACE(id);
            QvCore::Variant result;
            std::string message;
            // The one argument serves as function name for one method and as location for another,
            // so the expected code cannot be hidden by a missing argument.
            EXPECT_EQ(callPlayer(player, id, {QvCore::Variant("https://x")}, result, message),
                      kErrNoPlatformObject);
        }
    }
    // Gives up the creator's reference. Without it the group would keep its player alive and the
    // instance count in TearDown would not be zero.
    group->release();
}

// The arguments are script source inside a C++ literal, so escapes pass two layers: "\\n" here
// reaches the script as \n, which turns it into a line break, written as &#10; in the request.
struct RequestCase {
    const char* arguments; // of invokePlayerFunction in the script
    const char* request;
};

// The quotes in the name become &quot;, so the third case cannot add a second returntype
// attribute. In text, & and < are escaped, but > only where it would end "]]>": a<b>c gives
// a&lt;b>c. Whole numbers have no decimals even beyond 32 bits, so 3e9 gives 3000000000, while
// others get six, so 2.5 gives 2.500000.
TEST_F(ZimoPlayerElementTest, TheRequestWritesTheNameAndEachArgumentInXml) {
    // clang-format off
    const RequestCase kCases[] = {
        {"'f'", "<invoke name=\"f\" returntype=\"xml\"></invoke>"},
        {"'f', 1, 'a&b'", "<invoke name=\"f\" returntype=\"xml\"><arguments><number>1</number><string>a&amp;b</string></arguments></invoke>"},
        {"'f\" returntype=\"js', 0", "<invoke name=\"f&quot; returntype=&quot;js\" returntype=\"xml\"><arguments><number>0</number></arguments></invoke>"},
        {"'<&>\\n'", "<invoke name=\"&lt;&amp;&gt;&#10;\" returntype=\"xml\"></invoke>"},
        {"5", "<invoke name=\"5\" returntype=\"xml\"></invoke>"},
        {"'f', 2.5, 3, -0.5", "<invoke name=\"f\" returntype=\"xml\"><arguments><number>2.500000</number><number>3</number><number>-0.500000</number></arguments></invoke>"},
        {"'f', 3e9, -2147483648, 2147483648, 1e21", "<invoke name=\"f\" returntype=\"xml\"><arguments><number>3000000000</number><number>-2147483648</number><number>2147483648</number><number>1000000000000000000000</number></arguments></invoke>"},
        {"'f', NaN, Infinity, -Infinity", "<invoke name=\"f\" returntype=\"xml\"><arguments><number>NaN</number><number>Infinity</number><number>-Infinity</number></arguments></invoke>"},
        {"'f', 'a<b>c', 'x]]>y'", "<invoke name=\"f\" returntype=\"xml\"><arguments><string>a&lt;b>c</string><string>x]]&gt;y</string></arguments></invoke>"},
        {"'f', true, false, null, undefined", "<invoke name=\"f\" returntype=\"xml\"><arguments><true/><false/><null/><undefined/></arguments></invoke>"},
        {"'f', [1, [true]], []", "<invoke name=\"f\" returntype=\"xml\"><arguments><array><property id=\"0\"><number>1</number></property><property id=\"1\"><array><property id=\"0\"><true/></property></array></property></array><array></array></arguments></invoke>"},
        {"'f', {a: 1, 'x\"<y': 's', b: {}}", "<invoke name=\"f\" returntype=\"xml\"><arguments><object><property id=\"a\"><number>1</number></property><property id=\"x&quot;&lt;y\"><string>s</string></property><property id=\"b\"><object></object></property></object></arguments></invoke>"},
    };
    // clang-format on
    ElementBase* player = addPlayer();
    ASSERT_NE(player, nullptr) << lastFailure;
    TestZimoPlayerWidget& widget = widgetOf(*player);
    for (const RequestCase& c : kCases) {
        SCOPED_TRACE(c.arguments);
        widget.requests.clear();
        run(std::string("this.player.invokePlayerFunction(") + c.arguments + ")");
        EXPECT_EQ(lastFailure, "");
        // One script call must produce exactly one request; the assertion also guards the access
        // to requests[0].
        ASSERT_EQ(widget.requests.size(), 1u);
        EXPECT_EQ(widget.requests[0].toUTF8(), c.request);
    }
}

// An undefined name counts as missing even when more arguments follow it. The check at the end
// shows that a refused call sends nothing, not even the part of a request written before the
// function was met.
TEST_F(ZimoPlayerElementTest, ArgumentsWithoutXmlFormAndAMissingNameAreRefused) {
    ElementBase* player = addPlayer();
    ASSERT_NE(player, nullptr) << lastFailure;
    run("this.player.invokePlayerFunction('f', function () {})");
    EXPECT_NE(lastFailure.find("Bad argument"), std::string::npos) << lastFailure;
    run("this.player.invokePlayerFunction()");
    EXPECT_NE(lastFailure.find("Missing argument"), std::string::npos) << lastFailure;
    run("this.player.invokePlayerFunction(undefined, 1)");
    EXPECT_NE(lastFailure.find("Missing argument"), std::string::npos) << lastFailure;
    EXPECT_TRUE(widgetOf(*player).requests.empty());
}

// The result is typeof, a colon and the JSON text, so null reads "object:null". Undefined has no
// JSON text and stands alone as "undefined".
struct ReplyCase {
    const char* reply;
    const char* result; // typeof and JSON of the result as the script sees it
};

// Whitespace between elements is dropped and a number is trimmed, so " -3 " gives -3, but a string
// made of one blank keeps it. A comment inside a string vanishes and joins the text around it to
// "xy".
TEST_F(ZimoPlayerElementTest, TheReplyBecomesTheResult) {
    // clang-format off
    const ReplyCase kCases[] = {
        {"", "undefined"},
        {"<undefined/>", "undefined"},
        {"<null/>", "object:null"},
        {"<true/>", "boolean:true"},
        {"<false/>", "boolean:false"},
        {"<number>2.5</number>", "number:2.5"},
        {"<number> -3 </number>", "number:-3"},
        {"<string>a&amp;b &lt;c&gt;</string>", "string:\"a&b <c>\""},
        {"<string/>", "string:\"\""},
        {"<string>x<!-- c -->y</string>", "string:\"xy\""},
        {"<array><property id=\"1\"><true/></property></array>", "object:[null,true]"},
        {"<object><property id=\"a\"><number>1</number></property><property id=\"b\"><array/></property></object>", "object:{\"a\":1,\"b\":[]}"},
        {"<?xml version=\"1.0\"?>\n<array>\n  <property id=\"0\"><string> </string></property>\n</array>\n", "object:[\" \"]"},
    };
    // clang-format on
    ElementBase* player = addPlayer();
    ASSERT_NE(player, nullptr) << lastFailure;
    for (const ReplyCase& c : kCases) {
        SCOPED_TRACE(c.reply);
        // Has to be set before the script runs, since the widget hands out this text as the answer
        // to the call.
        widgetOf(*player).reply = QvCore::String::fromUTF8(c.reply);
        const QvCore::Variant shown =
            run("(function (r) { return r === undefined ? 'undefined' : typeof r + ':' + "
                "JSON.stringify(r); })(this.player.invokePlayerFunction('f'))");
        EXPECT_EQ(lastFailure, "");
        EXPECT_EQ(shown.toString().toUTF8(), c.result);
    }
    widgetOf(*player).reply = "<array><property id=\"1\"><true/></property></array>";
    // JSON shows undefined items as null, so the table cannot tell which one fills the gap. With
    // only id 1 given, the length is 2 and item 0 exists but holds undefined, hence "2,true,true".
    EXPECT_EQ(run("var r = this.player.invokePlayerFunction('f'); r.length + ',' + (0 in r) + "
                  "',' + (r[0] === undefined)")
                  .toString()
                  .toUTF8(),
              "2,true,true");
}

// The reply is a std::string because two of the cases are composed at run time: the deeply nested
// one and the one with a text of 1048576 characters.
struct HostileReplyCase {
    std::string reply;
    int code;
    const char* message;
};

// Types that are known but not supported, date and class, give kErrNotProvided; malformed replies
// give kErrSyntax. An array id has to be a whole number from 0 up and within bounds, so -1, 1.5, x
// and 4000000000 are refused alike. A document type declaration is refused as such, before the
// entity it declares could be used.
TEST_F(ZimoPlayerElementTest, BadRepliesFailWithWhatIsWrong) {
    // 200 arrays, each with its property, put 400 open elements around one <true/>. The text is
    // well formed, so only its depth can make it fail.
    const std::string deep = [] {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "<array><property id=\"0\">";
        text += "<true/>";
        for (int i = 0; i < 200; ++i)
            text += "</property></array>";
        return text;
    }();
    // clang-format off
    const HostileReplyCase kCases[] = {
        {"<date>0</date>", kErrNotProvided, "Error -36"},
        {"<class/>", kErrNotProvided, "Error -36"},
        {"<foo/>", QvCore::kErrSyntax, "Syntax error data type"},
        {"plain text", QvCore::kErrSyntax, "Syntax error XML string"},
        {"<array><item/></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<array><property><true/></property></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<array><property id=\"0\"/></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<array><property id=\"-1\"><true/></property></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<array><property id=\"4000000000\"><true/></property></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<array><property id=\"1.5\"><true/></property></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<array><property id=\"x\"><true/></property></array>", QvCore::kErrSyntax, "Syntax error property node"},
        {"<object><property id=\"a\">text</property></object>", QvCore::kErrSyntax, "Syntax error element node"},
        {deep, QvCore::kErrSyntax, "Syntax error nesting too deep"},
        {"<array><property id=\"0\"><true/></property>", QvCore::kErrSyntax, "Syntax error unterminated element <array>"},
        {"<string>&xxe;</string>", QvCore::kErrSyntax, "Syntax error undefined entity '&xxe;'"},
        {"<!DOCTYPE s [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><string>&xxe;</string>", QvCore::kErrSyntax, "Syntax error document type declarations are not accepted"},
        {"<string>" + std::string(1 << 20, 'x') + "</string>", QvCore::kErrSyntax, "Syntax error text too long"},
    };
    // clang-format on
    ElementBase* player = addPlayer();
    ASSERT_NE(player, nullptr) << lastFailure;
    for (const HostileReplyCase& c : kCases) {
        // Cut to 80 characters, because the longest reply would put over a million characters into
        // the failure output.
        SCOPED_TRACE(c.reply.substr(0, 80));
        widgetOf(*player).reply = QvCore::String::fromUTF8(c.reply);
        // Set to 1 beforehand, so a failed call is seen to leave undefined and not a stale or
        // half-read value.
        QvCore::Variant result(1);
        std::string message;
        EXPECT_EQ(callPlayer(*player, kWzProperty_InvokePlayerFunction, {QvCore::Variant("f")},
                             result, message),
                  c.code);
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(result.isUndefined());
    }
}

} // namespace
} // namespace Trelis
