// HostApplication.cpp: making the engine, `print` and `arguments`, running the script file.
#include "HostApplication.h"

#include "qvscript/Engine.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace TrelisHost {

namespace {

bool readFile(const std::string& path, std::string& text) {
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

void installArguments(QvScript::Engine& engine, const std::vector<std::string>& arguments) {
    QvCore::Array list;
    for (const std::string& argument : arguments)
        list.append(QvCore::Variant(QvCore::String::fromUTF8(argument)));
    engine.putGlobal("arguments", QvCore::Variant(std::move(list)));
}

} // namespace

int HostApplication::run() {
    std::string source;
    if (!readFile(mOptions.scriptPath, source)) {
        mErrors << "trelis-host: cannot read " << mOptions.scriptPath << '\n';
        return 2;
    }
    QvScript::Engine engine(QvCore::String::fromUTF8(mOptions.engineName));
    installPrint(engine, mOut);
    installArguments(engine, mOptions.scriptArguments);

    QvCore::Variant result;
    QvCore::Error error;
    QvCore::String path = QvCore::String::fromUTF8(mOptions.scriptPath);
    if (engine.evaluate(QvCore::String::fromUTF8(source), QvCore::Variant(), result, &error,
                        path) == 0)
        return 0;
    const QvScript::ScriptFailure& failure = engine.getLastFailure();
    QvCore::String file = failure.fileName.isEmpty() ? path : failure.fileName;
    mErrors << file.toUTF8() << ':' << failure.line << ": " << failure.message.toUTF8() << '\n';
    return 1;
}

} // namespace TrelisHost
