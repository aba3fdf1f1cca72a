// ErrorCodes.h: the runtime's own error codes (1 to 56); their texts are in Error.cpp.
#pragma once

namespace QvCore {

enum ErrorCode : int {
    kErrNone = 0,
    kErrGeneral = 1,
    kErrNotHandled = 2, // a component: "not mine"; at the top: no such member
    kErrNoHost = 7,     // the host gave no callback for the operation
    kErrBadArgument = 19,
    kErrMissingArgument = 20,
    kErrWrongType = 21, // a value of another kind than asked for
    kErrCannotCopy = 22,
    kErrNotAFunction = 24,
    kErrSyntax = 25,      // object-literal text that does not parse
    kErrNotPossible = 32, // an operation the object cannot do now (not an event target, no clone)
    kErrOutOfRange = 41,
    kErrReadOnly = 46,
    kErrBadGeometry = 47,
    kErrFileNotFound = 48,
    kErrIO = 49,
    kErrFileOpen = 50, // an operation on a file that is not open
    kErrProtected = 53,
    kErrNotAnObject = 55,
    kErrScript = 56, // a script threw; the value is its message as it stands
};

} // namespace QvCore
