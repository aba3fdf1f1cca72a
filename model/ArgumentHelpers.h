// ArgumentHelpers.h: script arguments turned into checked values; a failed check throws.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <memory>

namespace Trelis {

// Each helper throws RuntimeError with the code its comment names; 19 and 41 carry the value.

// The argument at index; missing or undefined: 20.
void getRequiredArg(QvCore::Variant& value, const QvCore::Array& arguments, int index);

// The runtime's validate for the type; a failure is thrown with the value. Answers 0.
int validateVariant(const QvCore::Variant& value, int type);

// Not a number: the runtime's code, without value. Not finite: 19. Not an integer: 41.
int getCheckedInt(const QvCore::Variant& value);
// As getCheckedInt, then outside min..max inclusive: 41.
int getCheckedIntInRange(const QvCore::Variant& value, int min, int max);
// Not a number: the runtime's code, without value. Not finite: 19. Not an unsigned integer: 41.
unsigned getCheckedUInt(const QvCore::Variant& value);

// Not finite (infinite or NaN): 19. A non-number reads as 0.
double getFiniteDouble(const QvCore::Variant& value);
// Not a number: the runtime's code with the value. Not finite: 19. Negative when nonNegative: 41.
double getCheckedDouble(const QvCore::Variant& value, bool nonNegative);
// Not a number: the runtime's code with the value. Not finite: 19. Outside min..max: 41.
double getCheckedDoubleInRange(const QvCore::Variant& value, double min, double max);

// A copy of the value's string; empty for a non-string.
QvCore::String argStringAt(const QvCore::Variant& value);

// A copy of the array the value holds, or null.
std::unique_ptr<QvCore::Array> variantToArray(const QvCore::Variant& value);

// A live object: itself with a reference added for the caller. A plain script object of class
// "Object": a new plain live object holding copies of its own properties (null when copying
// fails). Anything else: null.
QvCore::LiveObject* variantToLiveObject(const QvCore::Variant& value);

// Read or write a member by its script name, without an error list; answers the code.
int getPropertyByName(QvCore::LiveObject& object, const QvCore::String& name,
                      QvCore::Variant& value);
int putPropertyByName(QvCore::LiveObject& object, const QvCore::String& name,
                      const QvCore::Variant& value);

} // namespace Trelis
