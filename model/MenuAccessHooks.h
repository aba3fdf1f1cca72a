// MenuAccessHooks.h: how the global object reaches the menu elements above model/: it hands them
// the menu access texts and has them release their identifier registry when it exits.
#pragma once

#include "qvcore/Forward.h"

namespace Trelis {

// A constant of elements/, listed when the toolkit starts; the global object only calls it.
struct MenuAccessHooks {
    void (*allowMenuAccess)(const QvCore::String& prefix, const QvCore::String& text2,
                            const QvCore::String& text3);
    void (*releaseIdRegistry)();
};

// The hooks stay until replaced; null removes them.
void setMenuAccessHooks(const MenuAccessHooks* hooks);
// Null when no folder has listed them.
const MenuAccessHooks* getMenuAccessHooks();

} // namespace Trelis
