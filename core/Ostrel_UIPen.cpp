// Ostrel_UIPen.cpp: pens that register their explicit colour with the host theme.
#include "core/Ostrel_UIPen.h"

#include "core/Ostrel_TrelisFactory.h"

namespace Trelis {

Ostrel_UIPen::Ostrel_UIPen(const QvCore::Array& arguments) : UIPen(arguments) {
    updateHostColor();
}

Ostrel_UIPen::Ostrel_UIPen(int themeID, double lineWidth) : UIPen(themeID, lineWidth) {}

void Ostrel_UIPen::updateHostColor() {
    Ostrel_TrelisFactory::hostColorIdOf(*this, mHostColorId);
}

} // namespace Trelis
