// ScriptRun.h: script text run in a test's engine, the test failing on a script error.
#pragma once

#include "qvcore/Variant.h"

#include <string>

namespace QvScript {
class Engine;
}

namespace Trelis {

class ElementBase;

// The text's completion value; a script error fails the test with the text and the message.
QvCore::Variant runScript(QvScript::Engine& engine, const std::string& text);
// The element the expression answers; null for anything else.
ElementBase* elementFromScript(QvScript::Engine& engine, const std::string& expression);

} // namespace Trelis
