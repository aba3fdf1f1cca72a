// UIColorSource.h: what the widget graphics state asks of a brush or a pen it holds.
#pragma once

#include "model/UIWidgetGraphicsInterface.h"
#include "qvcore/FourCC.h"

#include <cstdint>

namespace Trelis {

// Answered by the brushes and pens through getAs(kInterfaceID), so that model/ reads their
// colours without knowing their classes. Not owned through this interface.
class UIColorSource {
public:
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("Gcol");

    // Copies the explicit colour and answers true; false (colour untouched) when there is none.
    virtual bool getColor(UIWidgetGraphicsInterface::Color& color) const = 0;
    // A host theme colour id and true, only for an object without a colour of its own.
    virtual bool getThemeID(int& themeID) const = 0;

protected:
    ~UIColorSource() = default;
};

} // namespace Trelis
