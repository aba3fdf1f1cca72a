// Sliders and scroll bars moved by the simulated user's keys and clicks: each step that moves
// the value reports onChanging, then onChange; a key at an end moves nothing and reports nothing;
// a listener that prevents a key's default keeps the control where it is.

// A dialog with the control focused when it shows; every report is logged with the value.
function valueDialog(kind, bounds, value, minimum, maximum) {
    var w = new Window("dialog", kind);
    var control = w.add(kind, bounds, value, minimum, maximum);
    var log = [];
    control.onChanging = function () { log.push("changing " + control.value); };
    control.onChange = function () { log.push("change " + control.value); };
    w.onShow = function () { control.active = true; };
    return {w: w, control: control, log: log};
}

// Each row: the control, what the user does (then the dialog is closed), what was reported.
var cases = [
    {name: "slider arrows", kind: "slider", value: 30,
     keys: ["Right", "Down", "Left", "Up", "Up"], log: "changing 31 change 31 changing 32 change 32 " +
         "changing 31 change 31 changing 30 change 30 changing 29 change 29"},
    {name: "slider pages", kind: "slider", value: 30,
     keys: ["PageDown", "PageUp", "PageUp"], log: "changing 50 change 50 changing 30 change 30 " +
         "changing 10 change 10"},
    {name: "slider at its end", kind: "slider", value: 100,
     keys: ["Right", "PageDown", "Left"], log: "changing 99 change 99"},
    {name: "slider page clamped to the limit", kind: "slider", value: 90,
     keys: ["PageDown", "PageDown"], log: "changing 100 change 100"},
    {name: "slider track click pages towards the click", kind: "slider", value: 30,
     clicks: 2, log: "changing 50 change 50"},
    {name: "slider track click below the thumb", kind: "slider", value: 80,
     clicks: 1, log: "changing 60 change 60"},
    {name: "horizontal scroll bar arrows and pages", kind: "scrollbar", bounds: [0, 0, 200, 20],
     value: 10, keys: ["Right", "PageDown", "Up"], log: "changing 11 change 11 changing 31 " +
         "change 31 changing 30 change 30"},
    {name: "vertical scroll bar arrows and pages", kind: "scrollbar", bounds: [0, 0, 20, 200],
     value: 10, keys: ["Down", "PageUp", "Left"], log: "changing 11 change 11 changing 0 change 0"},
    {name: "scroll bar track click", kind: "scrollbar", bounds: [0, 0, 200, 20], value: 10,
     clicks: 1, log: "changing 30 change 30"},
];
cases.forEach(function (c) {
    var d = valueDialog(c.kind, c.bounds, c.value, 0, 100);
    (c.keys || []).forEach(function (key) { host.key(key); });
    for (var i = 0; i < (c.clicks || 0); ++i) host.click(d.control);
    host.close(d.w);
    d.w.show();
    assert(d.log.join(" ") === c.log, c.name + ": " + d.log.join(" "));
});

// The steps of a scroll bar are its own: stepdelta and jumpdelta set by the script.
var s = valueDialog("scrollbar", [0, 0, 200, 20], 50, 0, 100);
s.control.stepdelta = 5;
s.control.jumpdelta = 25;
host.key("Left");
host.key("PageUp");
host.close(s.w);
s.w.show();
assert(s.log.join(" ") === "changing 45 change 45 changing 20 change 20", "own steps: " + s.log);

// A keydown listener that prevents the default takes the key from the control.
var p = valueDialog("slider", undefined, 30, 0, 100);
p.control.addEventListener("keydown", function (e) {
    if (e.keyName === "Right") e.preventDefault();
});
host.key("Right");
host.key("Left");
host.close(p.w);
p.w.show();
assert(p.log.join(" ") === "changing 29 change 29", "prevented key: " + p.log.join(" "));

// Without the focus the keys go elsewhere: nothing moves.
var u = valueDialog("slider", undefined, 30, 0, 100);
u.w.onShow = undefined;
host.key("Right");
host.close(u.w);
u.w.show();
assert(u.log.length === 0 && u.control.value === 30, "unfocused slider: " + u.log.join(" "));

// A disabled control takes neither keys nor clicks.
var off = valueDialog("scrollbar", [0, 0, 200, 20], 10, 0, 100);
off.control.enabled = false;
host.key("Right");
host.click(off.control);
host.close(off.w);
off.w.show();
assert(off.log.length === 0 && off.control.value === 10, "disabled: " + off.log.join(" "));
