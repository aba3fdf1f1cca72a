// MenuAccessHooks.cpp: the process-wide pointer to the menu access hooks.
#include "model/MenuAccessHooks.h"

namespace Trelis {

namespace {

const MenuAccessHooks* sHooks = nullptr; // a plain pointer: nothing to build or tear down

} // namespace

void setMenuAccessHooks(const MenuAccessHooks* hooks) {
    sHooks = hooks;
}

const MenuAccessHooks* getMenuAccessHooks() {
    return sHooks;
}

} // namespace Trelis
