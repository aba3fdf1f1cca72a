// UIWidgetZimoPlayerInterface.h: the operations that a movie player's widget offers besides
// UIWidget (loading a movie, calling a function of the running movie).
#pragma once

#include "qvcore/String.h"

namespace Trelis {

// A second base of a platform's movie-player widget; it holds nothing and lives as long as that
// widget. The platform decides how a location is loaded and how a request reaches the movie.
class UIWidgetZimoPlayerInterface {
public:
    UIWidgetZimoPlayerInterface() = default;
    virtual ~UIWidgetZimoPlayerInterface() = default;
    UIWidgetZimoPlayerInterface(const UIWidgetZimoPlayerInterface&) = delete; // one per widget
    UIWidgetZimoPlayerInterface& operator=(const UIWidgetZimoPlayerInterface&) = delete;

    // Loads the movie at a file path or URL and starts showing it.
    virtual void loadMovie(const QvCore::String& location) = 0;
    // Hands the XML request to the running movie; its XML answer goes to response.
    virtual void invokePlayerFunction(QvCore::String& response, const QvCore::String& request) = 0;
};

} // namespace Trelis
