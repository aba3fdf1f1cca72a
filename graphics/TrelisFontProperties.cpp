// TrelisFontProperties.cpp: `newFont` and `FontStyle` on the global object.
#include "graphics/TrelisFontProperties.h"

#include "graphics/FontStyleObject.h"
#include "graphics/UIFont.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/PropertyFlags.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// The entry points split the ids: call accepts only this one, get only kFontStyleID.
constexpr std::uint32_t kNewFontID = 0x2000; // kPropertyIDStartRange_Font
constexpr std::uint32_t kFontStyleID = 0x2001;

} // namespace

const QvCore::LivePropertyInfo TrelisFontProperties::kRows[] = {
    {"newFont", kNewFontID, kFlagsUnlistedMethod, "object"},
    {"FontStyle", kFontStyleID, kFlagsReadOnly, "object"},
    {}, // end of table
};

// Each read builds a new FontStyleObject and hands it to value, so two reads of FontStyle give two
// distinct objects.
int TrelisFontProperties::get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
                              QvCore::Error* error) {
    if (id != kFontStyleID) return notMine(id, error);
    value.adoptLiveObject(new FontStyleObject());
    return 0;
}

// A wrong id is refused by a returned code; later failures are thrown as RuntimeError, so that
// work has to stay inside catchAtBoundary.
int TrelisFontProperties::call(QvCore::LiveObject&, std::uint32_t id, const QvCore::Array& args,
                               QvCore::Variant& result, QvCore::Error* error) {
    if (id != kNewFontID) return setError(QvCore::kErrNotAFunction, id, error);
    return catchAtBoundary(error, [&] {
        // An undefined first argument is refused before the factory is asked for anything.
        if (args[0].isUndefined()) throw RuntimeError(QvCore::kErrMissingArgument);
        Factory* factory = Factory::getInstance();
        // No factory and a factory that answers null both end in kErrNoPlatformObject.
        UIFont* font = factory ? factory->newFont(args) : nullptr;
        if (!font) throw RuntimeError(kErrNoPlatformObject);
        // The result takes over the new font, so there is no release here.
        result.adoptLiveObject(font);
        return 0;
    });
}

} // namespace Trelis
