// TestZimoPlayerWidget.h: a movie-player widget that records the movies it loads and the requests
// it is sent, and the registration of the movie-player kind on it.
#pragma once

#include "model/UIWidgetZimoPlayerInterface.h"
#include "qvcore/String.h"
#include "support/TestElements.h"

#include <vector>

namespace Trelis {

// Answers every request with reply, which a test sets.
class TestZimoPlayerWidget : public RecordingWidget, public UIWidgetZimoPlayerInterface {
public:
    using RecordingWidget::RecordingWidget;
    static UIWidget* newWidget(ElementBase& element, void*) {
        return new TestZimoPlayerWidget(element);
    }

    void* getInterface(int id) override {
        return id == kZimoPlayerInterface ? static_cast<UIWidgetZimoPlayerInterface*>(this)
                                          : RecordingWidget::getInterface(id);
    }
    void loadMovie(const QvCore::String& location) override { loaded.push_back(location); }
    void invokePlayerFunction(QvCore::String& response, const QvCore::String& request) override {
        requests.push_back(request);
        response = reply;
    }

    std::vector<QvCore::String> loaded;
    std::vector<QvCore::String> requests;
    QvCore::String reply;
};

// Makes the movie-player prototype with the creator, as a platform that supports movie players
// does; the class registry holds it until the toolkit exits.
void registerTestZimoPlayer(WidgetCreator creator = TestZimoPlayerWidget::newWidget);

} // namespace Trelis
