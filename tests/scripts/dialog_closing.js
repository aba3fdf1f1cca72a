// Dialogs closed by the simulated user and by the script: what show() returns and onClose sees.

// Each row queues what the user does, then shows a fresh dialog.
var cases = [
    {name: "close box", queue: function (w) { host.close(w); }, result: 2, closes: 1},
    {name: "Escape, no cancel button", queue: function () { host.key("Escape"); }, result: 2, closes: 1},
    {name: "close(n) once active", active: function (w) { w.close(7); }, result: 7, closes: 1},
    {name: "close() once active", active: function (w) { w.close(); }, result: 0, closes: 1},
    {name: "hide() once active", active: function (w) { w.hide(); }, result: 0, closes: 0},
];
cases.forEach(function (c) {
    var w = new Window("dialog", c.name);
    var closes = 0;
    w.onClose = function () { ++closes; };
    if (c.queue) c.queue(w);
    if (c.active) w.onActivate = function () { c.active(w); };
    var result = w.show();
    assert(result === c.result, c.name + ": show() gave " + result);
    assert(!w.visible, c.name + ": still visible");
    assert(closes === c.closes, c.name + ": onClose ran " + closes + " times");
    assert(host.pending === 0, c.name + ": actions left");
});

// The close key closes a dialog through its close, which stores no result; other keys pass.
var keyed = new Window("dialog { properties: { closeOnKey: 'Ctrl+W' } }", "Close key");
host.key("W");
host.key("Ctrl+W");
assert(keyed.show() === 2 && host.pending === 0);
var keyedPalette = new Window("palette { properties: { closeOnKey: 'Escape' } }", "Close key");
var paletteCloses = 0;
keyedPalette.onClose = function () { ++paletteCloses; };
keyedPalette.show();
host.key("Escape");
host.run();
assert(paletteCloses === 1 && !keyedPalette.visible);

// Return without a default button does nothing: the dialog stays until its close box.
var w = new Window("dialog", "Return");
host.key("Enter");
host.close(w);
assert(w.show() === 2);

// An onClose answering false keeps the dialog open: the next close ends it, and a result
// stored for the vetoed close is not left behind.
var vetoes = 1;
var kept = new Window("dialog", "Veto");
kept.onClose = function () { return vetoes-- > 0 ? false : true; };
kept.onActivate = function () { kept.close(1); };
host.close(kept);
assert(kept.show() === 2, "the vetoed close(1) left its result");
assert(vetoes === -1, "onClose ran for both closes");

// A handler that answers nothing closes; the dialog can be shown again after its run.
var again = new Window("dialog", "Again");
again.onClose = function () {};
host.close(again);
assert(again.show() === 2);
host.key("Escape");
assert(again.show() === 2);

// A nested dialog runs on the same queue and ends first; the outer one is disabled meanwhile.
var outer = new Window("dialog", "Outer");
var inner = new Window("dialog", "Inner");
var innerResult, outerEnabled;
outer.onActivate = function () {
    if (innerResult === undefined) innerResult = inner.show();
};
inner.onActivate = function () { outerEnabled = outer.enabled; };
host.close(inner);
host.close(outer);
assert(outer.show() === 2 && innerResult === 2);
assert(outerEnabled === false, "the outer dialog stayed enabled");
assert(outer.enabled, "the outer dialog was not enabled again");

// A dialog is visible while its run lasts, and hidden before and after it.
var seen = new Window("dialog", "Seen");
var visibleDuring = [];
seen.onActivate = function () {
    visibleDuring.push(seen.visible);
    seen.close(1);
};
assert(!seen.visible, "visible before its run");
assert(seen.show() === 1);
assert(visibleDuring.join() === "true", "visible during its run: " + visibleDuring.join());
assert(!seen.visible, "visible after its run");

// A dialog shown again gives the focus to its active control: typing reaches the field.
var again = new Window("dialog", "Again");
var field = again.add("edittext", undefined, "");
again.add("button", undefined, "OK");
for (var run = 0; run < 2; run++) {
    field.text = "";
    field.active = true;
    host.type("Ada");
    host.close(again);
    again.show();
    assert(field.text === "Ada", "run " + run + " typed into the field: \"" + field.text + "\"");
}
