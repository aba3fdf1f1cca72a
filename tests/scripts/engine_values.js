// Script values the engine gives every script: numbers, UTF-16 text, objects, errors, JSON.

assert(0.1 + 0.2 !== 0.3 && Math.abs(0.1 + 0.2 - 0.3) < 1e-15);
assert((255).toString(16) === "ff" && parseInt("ff", 16) === 255);

var smile = "\uD83D\uDE00";
assert(smile.length === 2 && smile.charCodeAt(0) === 0xD83D);
assert("é€".length === 2);
assert(String.fromCharCode(0xD800).length === 1);

var list = [3, 1, 2];
list.sort();
assert(list.join() === "1,2,3");
assert(JSON.stringify({ a: [1, "x"], b: null }) === '{"a":[1,"x"],"b":null}');
assert(JSON.parse('{"n": 5}').n === 5);

assert(new Date(0).getTime() === 0);
assert(typeof Duktape === "undefined"); // the engine's internals stay hidden

var caught = null;
try {
    undefinedName();
} catch (e) {
    caught = e;
}
assert(caught instanceof ReferenceError);
assert(caught.lineNumber === 22);

function depth(n) {
    return n === 0 ? 0 : 1 + depth(n - 1);
}
assert(depth(500) === 500);
var tooDeep = false;
try {
    (function down() { down(); })();
} catch (e) {
    tooDeep = e instanceof RangeError;
}
assert(tooDeep);
