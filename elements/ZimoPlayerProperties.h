// ZimoPlayerProperties.h: the movie player's methods loadMovie, playMovie, stopMovie and
// invokePlayerFunction.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

class UIWidgetZimoPlayerInterface;

// One instance serves every movie player; the class's manager is shared. Every method needs the
// element's widget and its movie-player interface (-33 without them).
class ZimoPlayerProperties : public PropertyComponent<ZimoPlayerProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

private:
    // A URL (http or https) as given; anything else names a plain file, given by path, by
    // "file://" URL or as a file object (48 when it is none), and is loaded by its resolved path.
    static void loadMovie(UIWidgetZimoPlayerInterface& player, const QvCore::Array& args);
    // Sends the call in XML and answers the value of the XML reply (undefined for an empty one).
    static QvCore::Variant invokePlayerFunction(UIWidgetZimoPlayerInterface& player,
                                                const QvCore::Array& args);
};

} // namespace Trelis
