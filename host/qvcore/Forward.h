// Forward.h: declarations of the runtime's classes, for headers that only pass them along.
#pragma once

#include <cstdint>

namespace QvScript {
class Engine; // defined by the script engine; the runtime only carries pointers to it
}

namespace QvCore {

class Array;
class Broadcaster;
class DataMessage;
class Error;
class FileSpec;
class Listener;
class LiveArray;
class LiveBase;
class LiveComponent;
class LiveObject;
class LivePropertyManager;
class ScriptObject;
class String;
class Variant;
struct LivePropertyInfo;
struct Point;
struct Rect;

// A member id: a FourCC code such as 'text' (first character in the high byte) or a small number.
using MemberID = std::uint32_t;

} // namespace QvCore
