// A dialog that nothing closes, and queued actions on elements that cannot take them, fail with
// errors naming them instead of hanging.

function failure(body) {
    try {
        body();
    } catch (e) {
        return String(e);
    }
    return "";
}

var lonely = new Window("dialog", "Lonely");
var message = failure(function () { lonely.show(); });
assert(message.indexOf("dialog \"Lonely\" is still open") >= 0, message);
// The host's own message, as it stands.
assert(message.indexOf("Error: modal loop starved: dialog \"Lonely\"") === 0, message);
// The failed run left nothing behind: the dialog runs again, with its title, after each run.
host.close(lonely);
assert(lonely.show() === 2);
message = failure(function () { lonely.show(); });
assert(message.indexOf("dialog \"Lonely\" is still open") >= 0, message);

// A window that was never shown has no host control to close.
var unseen = new Window("palette", "Unseen");
host.close(unseen);
assert(host.pending === 1);
message = failure(function () { host.run(); });
assert(message.indexOf("host.close: Window \"Unseen\"") >= 0, message);
assert(host.pending === 0);

// A hidden palette cannot be moved.
var hidden = new Window("palette", "Hidden");
hidden.show();
hidden.hide();
host.move(hidden, 1, 2);
message = failure(function () { host.run(); });
assert(message.indexOf("host.move: Window \"Hidden\" is hidden") >= 0, message);

// Only lists, trees and drop-down lists have entries to choose.
var chooser = new Window("palette", "Chooser");
var plain = chooser.add("button", undefined, "Plain");
chooser.show();
host.choose(plain, 0);
message = failure(function () { host.run(); });
assert(message.indexOf("host.choose: Button \"Plain\" has no entry 0 to choose") >= 0, message);
chooser.close();

// Calls the host object cannot act on are the script's errors.
var bad = [
    function () { host.key("Hyper+Q"); },
    function () { host.key(""); },
    function () { host.close(); },
    function () { host.move(hidden, "x", 2); },
    function () { host.resize(hidden); },
    function () { host.choose(hidden); },
    function () { host.choose(hidden, "first"); },
];
bad.forEach(function (call, row) {
    assert(failure(call) !== "", "row " + row + " was accepted");
});
assert(host.pending === 0);

// A type word that names no kind of window is refused.
assert(failure(function () { new Window("dialogue", "No"); }) !== "");
