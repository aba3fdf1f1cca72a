// Dialogs with OK and Cancel buttons driven by the simulated user: clicks, Return and Escape reach
// the default and cancel buttons; a handler decides instead of the default close; check boxes
// toggle by click and by notify.

function okCancel(title) {
    var w = new Window("dialog", title);
    var ok = w.add("button", undefined, "OK");
    var cancel = w.add("button", undefined, "Cancel");
    w.defaultElement = ok;
    w.cancelElement = cancel;
    return {w: w, ok: ok, cancel: cancel};
}

// Each row queues what the user does on a fresh OK/Cancel dialog.
var cases = [
    {name: "click OK", queue: function (d) { host.click(d.ok); }, result: 1},
    {name: "click Cancel", queue: function (d) { host.click(d.cancel); }, result: 2},
    {name: "Return", queue: function () { host.key("Enter"); }, result: 1},
    {name: "Escape", queue: function () { host.key("Escape"); }, result: 2},
];
cases.forEach(function (c) {
    var d = okCancel(c.name);
    c.queue(d);
    var result = d.w.show();
    assert(result === c.result, c.name + ": show() gave " + result);
});

// With an onClick handler the handler decides: the click does not close the dialog by itself.
var d = okCancel("handler");
var clicks = 0;
d.ok.onClick = function () { ++clicks; d.w.close(5); };
host.click(d.ok);
assert(d.w.show() === 5 && clicks === 1, "the OK handler closes with its own result");

// A failing handler keeps the dialog open: the close box ends it.
var f = okCancel("failing handler");
f.ok.onClick = function () { throw new Error("handler failed"); };
host.click(f.ok);
host.close(f.w);
assert(f.w.show() === 2, "a failing OK handler does not close the dialog as OK");

// Check boxes: a click and notify("onClick") each toggle the value before onClick sees it.
var w = new Window("dialog", "check");
var box = w.add("checkbox", undefined, "Check");
var seen = [];
box.onClick = function () { seen.push(box.value); };
var done = w.add("button", undefined, "Done");
done.onClick = function () { box.notify("onClick"); w.close(1); };
host.click(box);
host.click(done);
assert(w.show() === 1, "the Done handler closes");
assert(seen.join() === "true,false", "check box values seen by onClick: " + seen.join());
