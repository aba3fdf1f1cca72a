// BareEnginePrint.cpp: the least an embedding of the script engine does to print one line; the
// yardstick of trelis-host's start-up.
#include "duktape.h"

#include <cstdio>

namespace {

duk_ret_t print(duk_context* ctx) {
    std::puts(duk_safe_to_string(ctx, 0));
    return 0;
}

} // namespace

int main() {
    duk_context* ctx = duk_create_heap_default();
    if (!ctx) return 3;
    duk_push_c_function(ctx, &print, 1);
    duk_put_global_string(ctx, "print");
    const int code = duk_peval_string(ctx, "print('Hello, ' + 'world' + ', from trelis-host.')");
    duk_destroy_heap(ctx);
    return code == 0 ? 0 : 1;
}
