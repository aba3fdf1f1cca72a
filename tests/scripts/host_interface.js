// What trelis-host gives scripts: print, arguments and assert.

assert(typeof print === "function" && print("print writes one line") === undefined);
assert(arguments instanceof Array && arguments.length === 0);

// A failed assertion names the failing expression, from the call's source line.
var message = "";
try {
    assert(1 + 1 === 3);
} catch (e) {
    message = e.message;
}
assert(message === "assertion failed: assert(1 + 1 === 3);", message);

try {
    assert(false, "the text given");
} catch (e) {
    message = e.message;
}
assert(message === "assertion failed: the text given", message);
assert(assert(true) === undefined);
