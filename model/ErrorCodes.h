// ErrorCodes.h: the toolkit's error codes, each named once. The runtime's own codes (1 to 56) are
// in qvcore/ErrorCodes.h; the texts of 501 to 516 are defined by the factory.
#pragma once

namespace Trelis {

enum ToolkitErrorCode : int {
    // Internal codes: never shown with a text of their own.
    kErrOutOfMemory = -28,
    kErrDispatchFailed = -29,   // an event dispatch ended by an unexpected exception
    kErrNoPlatformObject = -33, // an object of the wrong kind, or no platform object behind it
    kErrNotProvided = -36,      // an operation that no widget provides
    kErrRecordTooShort = 78,    // a child beyond the record of disabled children
    kErrUnexpected = 551,       // any other exception at start-up

    // The toolkit's own codes, with texts.
    kErrNotInitialized = 501,
    kErrUnknownType = 502,
    kErrTypeRequired = 503,
    kErrListItemTypeRequired = 504,
    kErrBadSelectionTarget = 505,
    kErrCreateControlFailed = 506,
    kErrInitialBoundsFailed = 507,
    kErrInitialTextFailed = 508,
    kErrInvalidImageData = 509,
    kErrInvalidFontName = 510,
    kErrInvalidFontStyle = 511,
    kErrUnsupportedType = 512,
    kErrUnknownAlignment = 513,
    kErrBadAlignment = 514,
    kErrCannotSetProperty = 515,
    kErrTypeRegistered = 516,
    kFirstToolkitError = kErrNotInitialized,
    kLastToolkitError = kErrTypeRegistered,
};

} // namespace Trelis
