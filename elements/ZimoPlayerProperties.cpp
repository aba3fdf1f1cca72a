// ZimoPlayerProperties.cpp: the movie player's methods: where a movie is loaded from, and the
// XML round trip of a call into the movie.
#include "elements/ZimoPlayerProperties.h"

#include "elements/ZimoPlayerMessage.h"
#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetZimoPlayerInterface.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/ScriptObject.h"

namespace Trelis {

namespace {

constexpr int kFileSchemeLength = 7; // "file://"

// The resolved path of a plain file, else 48 with what named it.
QvCore::String plainFilePath(const QvCore::FileSpec* file, const QvCore::Variant& named) {
    if (!file || !file->isFile()) throw RuntimeError(QvCore::kErrFileNotFound, named);
    QvCore::FileSpec resolved(*file);
    resolved.resolve();
    return resolved.getResolvedPath();
}

const QvCore::FileSpec* fileSpecOf(const QvCore::Variant& value) {
    if (value.isFile()) return value.getFileSpec();
    QvCore::ScriptObject* script = value.getScriptObject();
    return script ? script->getFileSpec() : nullptr;
}

bool isURL(const QvCore::String& location) {
    const int colon = location.find(":");
    if (colon < 0) return false;
    const QvCore::String scheme = location.substr(0, colon);
    return scheme.ucmp("http") == 0 || scheme.ucmp("https") == 0;
}

} // namespace

const QvCore::LivePropertyInfo ZimoPlayerProperties::kRows[] = {
    {"invokePlayerFunction", kWzProperty_InvokePlayerFunction, kFlagsMethod, nullptr},
    {"loadMovie", kWzProperty_loadMovie, kFlagsMethod, nullptr},
    {"playMovie", kWzProperty_playMovie, kFlagsMethod, nullptr},
    {"stopMovie", kWzProperty_stopMovie, kFlagsMethod, nullptr},
    {}, // end of table
};

int ZimoPlayerProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                               const QvCore::Array& args, QvCore::Variant& result,
                               QvCore::Error* error) {
    result.clear();
    return withElement(object, id, error, [&](ElementBase& element) {
        UIWidget* widget = element.getWidget();
        if (!widget) throw RuntimeError(kErrNoPlatformObject);
        UIWidgetZimoPlayerInterface& player = *widget->getZimoPlayerInterface(); // or -33
        LiveObjectRef keep(&element); // the movie may call back into scripts
        switch (id) {
        case kWzProperty_loadMovie: loadMovie(player, args); return 0;
        case kWzProperty_playMovie:
        case kWzProperty_stopMovie: return 0;
        case kWzProperty_InvokePlayerFunction:
            result = invokePlayerFunction(player, args);
            return 0;
        default: return setError(QvCore::kErrNotAFunction, id, error);
        }
    });
}

void ZimoPlayerProperties::loadMovie(UIWidgetZimoPlayerInterface& player,
                                     const QvCore::Array& args) {
    QvCore::Variant location;
    getRequiredArg(location, args, 0);
    if (const QvCore::FileSpec* file = fileSpecOf(location)) {
        player.loadMovie(plainFilePath(file, location));
        return;
    }
    if (location.isFile()) throw RuntimeError(QvCore::kErrFileNotFound, location);
    if (!location.isString()) throw RuntimeError(QvCore::kErrBadArgument, location);
    const QvCore::String& text = location.getString();
    if (isURL(text)) {
        player.loadMovie(text);
        return;
    }
    QvCore::String path = text;
    if (path.substr(0, kFileSchemeLength).ucmp("file://") == 0) path.remove(0, kFileSchemeLength);
    const QvCore::FileSpec file(path);
    player.loadMovie(plainFilePath(&file, location));
}

QvCore::Variant ZimoPlayerProperties::invokePlayerFunction(UIWidgetZimoPlayerInterface& player,
                                                           const QvCore::Array& args) {
    QvCore::Variant name;
    getRequiredArg(name, args, 0);
    QvCore::Array arguments;
    for (int i = 1; i < args.length(); ++i)
        arguments.append(args[i]);
    const ZimoPlayerMessage request = ZimoPlayerMessage::invocation(name.toString(), arguments);
    QvCore::String response;
    player.invokePlayerFunction(response, request.toXml());
    ZimoPlayerMessage answer = ZimoPlayerMessage::fromXml(response, ZimoPlayerMessage::Kind::Value);
    return answer.getValue();
}

} // namespace Trelis
