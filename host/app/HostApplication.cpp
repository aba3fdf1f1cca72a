// HostApplication.cpp: making the engine, `print`, `arguments` and `host`, running the script
// file in the started toolkit.
#include "HostApplication.h"

#include "HostDriverObject.h"
#include "ToolkitSession.h"

#include "qvscript/Engine.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace TrelisHost {

namespace {

// False for anything that is not a readable file, a folder included (whose stream opens, then
// fails on the first read).
bool readFile(const std::string& path, std::string& text) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// print(...): the arguments' text forms, separated by spaces, as one line.
void installPrint(QvScript::Engine& engine, std::ostream& out) {
    engine.defineFunction(
        "print", [&out](const QvCore::Array& args, QvCore::Variant& result, QvCore::Error*) {
            std::string line;
            for (int i = 0; i < args.length(); ++i) {
                if (i > 0) line += ' ';
                line += args[i].toString().toUTF8();
            }
            out << line << '\n' << std::flush;
            result.clear();
            return 0;
        });
}

// The text of a line of source (1-based), without the white space around it.
QvCore::String sourceLine(const std::string& source, int line) {
    std::istringstream lines(source);
    std::string text;
    for (int number = 1; number <= line && std::getline(lines, text); ++number)
        if (number == line) return QvCore::String::fromUTF8(text).strip();
    return QvCore::String();
}

// assert(condition [, text]): a false condition throws "assertion failed: " with the text, or
// else with the source line of the call when it is in the main script.
void installAssert(QvScript::Engine& engine, const std::string& path, const std::string& source) {
    engine.defineFunction("assert", [&engine, path, source](const QvCore::Array& args,
                                                            QvCore::Variant& result,
                                                            QvCore::Error* error) {
        result.clear();
        if (args[0].toBoolean()) return 0;
        QvCore::String expression = args.length() > 1 ? args[1].toString() : QvCore::String();
        QvCore::String file;
        int line = 0;
        if (expression.isEmpty() && engine.getCallerPosition(file, line) &&
            file == QvCore::String::fromUTF8(path))
            expression = sourceLine(source, line);
        QvCore::String message("assertion failed");
        if (!expression.isEmpty()) message += QvCore::String(": ") + expression;
        error->push(QvCore::kErrScript, message);
        return static_cast<int>(QvCore::kErrScript);
    });
}

void installArguments(QvScript::Engine& engine, const std::vector<std::string>& arguments) {
    QvCore::Array list;
    for (const std::string& argument : arguments)
        list.append(QvCore::Variant(QvCore::String::fromUTF8(argument)));
    engine.putGlobal("arguments", QvCore::Variant(std::move(list)));
}

constexpr int kToolkitFailure = 3;

} // namespace

int HostApplication::run() {
    std::string source;
    if (!readFile(mOptions.scriptPath, source)) {
        mErrors << "trelis-host: cannot read " << mOptions.scriptPath << '\n';
        return 2;
    }
    ToolkitSession toolkit(mErrors);
    const int result = runScript(source, toolkit);
    if (!toolkit.exit() && result == 0) return kToolkitFailure;
    return result;
}

int HostApplication::runScript(const std::string& source, ToolkitSession& toolkit) {
    QvScript::Engine engine(QvCore::String::fromUTF8(mOptions.engineName));
    installPrint(engine, mOut);
    installAssert(engine, mOptions.scriptPath, source);
    installArguments(engine, mOptions.scriptArguments);
    HostDriverObject host(engine); // its queued actions go before the engine does
    if (!toolkit.start()) return kToolkitFailure;

    QvCore::Error error;
    QvCore::String path = QvCore::String::fromUTF8(mOptions.scriptPath);
    // The completion value is of no use here: it is not converted.
    if (engine.execute(QvCore::String::fromUTF8(source), &error, path) == 0) return 0;
    const QvScript::ScriptFailure& failure = engine.getLastFailure();
    QvCore::String file = failure.fileName.isEmpty() ? path : failure.fileName;
    mErrors << file.toUTF8() << ':' << failure.line << ": " << failure.message.toUTF8() << '\n';
    return 1;
}

} // namespace TrelisHost
