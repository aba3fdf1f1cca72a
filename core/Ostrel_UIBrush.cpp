// Ostrel_UIBrush.cpp: brushes that register their explicit colour with the host theme.
#include "core/Ostrel_UIBrush.h"

#include "core/Ostrel_TrelisFactory.h"

namespace Trelis {

Ostrel_UIBrush::Ostrel_UIBrush(const QvCore::Array& arguments) : UIBrush(arguments) {
    updateHostColor();
}

Ostrel_UIBrush::Ostrel_UIBrush(int themeID) : UIBrush(themeID) {}

void Ostrel_UIBrush::updateHostColor() {
    Ostrel_TrelisFactory::hostColorIdOf(*this, mHostColorId);
}

} // namespace Trelis
