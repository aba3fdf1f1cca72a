// TestZimoPlayerWidget.cpp: the registration of the movie-player kind for tests.
#include "support/TestZimoPlayerWidget.h"

#include "elements/ZimoPlayerElement.h"

namespace Trelis {

void registerTestZimoPlayer(WidgetCreator creator) {
    (new ZimoPlayerElement(creator))->release();
}

} // namespace Trelis
