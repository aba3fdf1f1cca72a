// ElementKindServices.h: what the platform interface of the element base needs of the element
// kinds: element classes registered at run time.
#pragma once

#include "qvcore/Forward.h"

#include <cstdint>

namespace Trelis {

// A constant of the folder that defines the element kinds, listed through its ToolkitModule.
struct ElementKindServices {
    // A new class of the custom kind with the type under any parent, whose type listener hears of
    // its elements. The options are the UIElementInterface::kWzAttribute_* flags. Throws
    // RuntimeError (516 when the type is taken; the class then stays registered).
    void (*registerCustomType)(const QvCore::String& className, const QvCore::String& type,
                               std::uint32_t options, QvCore::Listener* listener);
};

} // namespace Trelis
