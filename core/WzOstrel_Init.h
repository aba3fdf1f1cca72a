// WzOstrel_Init.h: setting the host user-interface framework up when the host has not, and
// undoing exactly that.
#pragma once

#include "core/KeyframeThemeTable.h"

namespace moxui::ui {
class KeyframeThemeEditor;
}

namespace Trelis {

// Does nothing when a node manager exists (the host set the framework up). Otherwise sets the
// flag and makes the framework usable: XML parser factory, node manager with mnemonics, client
// identity, window set-up, error manager, localiser and a keyframe theme from
// kKeyframeThemeTable. The objects it makes live until shutdownHostFramework.
void initHostFramework(bool& hostFrameworkFlag);
// Undoes initHostFramework when the flag says it acted; the flag stays as it is.
void shutdownHostFramework(bool hostFrameworkFlag);

// Applies one row to the theme; a row with another op is reported as a host assertion failure
// and skipped.
void ApplyKeyframeThemeEntry(const KeyframeThemeEntry& entry,
                             moxui::ui::KeyframeThemeEditor& editor);

} // namespace Trelis
