// Edit fields driven by the simulated user: typing reports onChanging per keystroke, a commit
// onChange and Return onEnterKey; a prevented key down keeps its character out, a prevented key
// up does not; password, read-only and multi-line fields; Return beside a default button; focus
// changes; preferred sizes.

// A dialog with a field made with the creation properties and a second field to move the focus
// to; every callback of the field is logged with the text it saw.
function fieldDialog(title, properties, text) {
    var w = new Window("dialog", title);
    var field = w.add("edittext", undefined, text || "", properties || {});
    var other = w.add("edittext", undefined, "");
    var log = [];
    field.onChanging = function () { log.push("changing:" + field.text); };
    field.onChange = function () { log.push("change:" + field.text); };
    field.onEnterKey = function () { log.push("enter"); };
    return {w: w, field: field, other: other, log: log};
}

// Each row queues what the user does with the field focused, then closes the dialog.
var cases = [
    {name: "typing", properties: {}, queue: function (d) { host.type("Ab"); },
     text: "Ab", log: "changing:A changing:Ab"},
    {name: "focus moving away commits", properties: {},
     queue: function (d) { host.type("Ab"); host.click(d.other); },
     text: "Ab", log: "changing:A changing:Ab change:Ab"},
    {name: "Return commits and is the Enter key", properties: {},
     queue: function () { host.type("x"); host.key("Enter"); },
     text: "x", log: "changing:x change:x enter"},
    {name: "Return without a change is only the Enter key", properties: {},
     queue: function () { host.key("Enter"); }, text: "", log: "enter"},
    {name: "Backspace", properties: {}, queue: function () { host.type("abc\b"); },
     text: "ab", log: "changing:a changing:ab changing:abc changing:ab"},
    {name: "typing goes on after the text the script set", properties: {}, initial: "old",
     queue: function () { host.type("!"); }, text: "old!", log: "changing:old!"},
    {name: "a selection put by the script is typed after", properties: {}, initial: "Hello",
     queue: function (d) { d.field.textselection = " world"; host.type("!"); },
     text: "Hello world!", log: "changing:Hello world!"},
    {name: "enterKeySignalsOnChange: moving away commits silently",
     properties: {enterKeySignalsOnChange: true},
     queue: function (d) { host.type("Ab"); host.click(d.other); },
     text: "Ab", log: "changing:A changing:Ab"},
    {name: "enterKeySignalsOnChange: Return commits",
     properties: {enterKeySignalsOnChange: true},
     queue: function () { host.type("Ab"); host.key("Enter"); },
     text: "Ab", log: "changing:A changing:Ab change:Ab enter"},
    {name: "password", properties: {noecho: true},
     queue: function () { host.type("pw"); host.key("Enter"); },
     text: "pw", log: "changing:p changing:pw change:pw enter"},
    {name: "read-only takes no typing", properties: {readonly: true}, initial: "fixed",
     queue: function (d) { host.type("xy"); host.click(d.other); }, text: "fixed", log: ""},
    {name: "multi-line: Return types a line break", properties: {multiline: true, wantReturn: true},
     queue: function () { host.type("one"); host.key("Enter"); host.type("two"); },
     text: "one\ntwo",
     log: "changing:o changing:on changing:one enter changing:one\n " +
          "changing:one\nt changing:one\ntw changing:one\ntwo"},
];
cases.forEach(function (c) {
    var d = fieldDialog(c.name, c.properties, c.initial);
    host.click(d.field);
    c.queue(d);
    host.close(d.w);
    d.w.show();
    assert(d.field.text === c.text, c.name + ": text " + JSON.stringify(d.field.text));
    assert(d.log.join(" ") === c.log, c.name + ": log " + JSON.stringify(d.log.join(" ")));
    assert(host.pending === 0, c.name + ": actions left");
});

// A keydown listener that prevents "B" keeps that character out; other keys still type.
var kd = fieldDialog("prevented key down");
var keys = [];
kd.field.addEventListener("keydown", function (e) {
    keys.push(e.keyName);
    if (e.keyName === "B") e.preventDefault();
});
host.click(kd.field);
host.type("aBc");
host.close(kd.w);
kd.w.show();
assert(kd.field.text === "ac", "prevented key down: text " + JSON.stringify(kd.field.text));
assert(keys.join() === "A,B,C", "keydown listener saw " + keys.join());
assert(kd.log.join(" ") === "changing:a changing:ac", "prevented key down: " + kd.log.join(" "));

// A prevented key up removes nothing: every character is typed.
var ku = fieldDialog("prevented key up");
ku.field.addEventListener("keyup", function (e) { e.preventDefault(); });
host.click(ku.field);
host.type("abc");
host.close(ku.w);
ku.w.show();
assert(ku.field.text === "abc", "prevented key up: text " + JSON.stringify(ku.field.text));

// A prevented Return neither commits nor reaches onEnterKey.
var kr = fieldDialog("prevented Return");
kr.field.addEventListener("keydown", function (e) {
    if (e.keyName === "Enter") e.preventDefault();
});
host.click(kr.field);
host.type("a");
host.key("Enter");
host.close(kr.w);
kr.w.show();
assert(kr.log.join(" ") === "changing:a", "prevented Return: " + kr.log.join(" "));

// Preferred sizes: the text, or "00" when empty, in a frame 8 wider and higher; a multi-line
// field adds 17 for its scroll bar. A code unit is 5.5 wide, a line 12 high (11 when wrapped).
var sizes = new Window("dialog", "sizes");
[
    {properties: {}, text: "", size: [11 + 8, 12 + 8]},
    {properties: {}, text: "abcdef", size: [33 + 8, 12 + 8]},
    {properties: {multiline: true}, text: "", size: [11 + 17 + 8, 11 + 8]},
    {properties: {multiline: true}, text: "ab\ncd", size: [11 + 17 + 8, 22 + 8]},
].forEach(function (c) {
    var s = sizes.add("edittext", undefined, c.text, c.properties).preferredSize;
    assert(s.width === c.size[0] && s.height === c.size[1],
           JSON.stringify(c) + ": preferred size " + s.width + " x " + s.height);
});

// Return in a field and the dialog's default button: a single-line field keeps Return (it ends
// the editing), and so does a multi-line field that wants Return, for its line break; one that
// does not leaves it to the dialog and types nothing for it.
[
    {kind: "single-line", properties: {}, result: 2, text: "a"},
    {kind: "multi-line wanting Return", properties: {multiline: true, wantReturn: true},
     result: 2, text: "a\n"},
    {kind: "multi-line", properties: {multiline: true}, result: 1, text: "a"},
].forEach(function (c) {
    var d = fieldDialog("Return in a " + c.kind + " field", c.properties);
    d.w.defaultElement = d.w.add("button", undefined, "OK");
    host.click(d.field);
    host.type("a");
    host.key("Enter");
    if (c.result === 2) host.close(d.w); // the field kept Return: the close box ends the dialog
    var result = d.w.show();
    assert(result === c.result, c.kind + ": show() gave " + result);
    assert(d.field.text === c.text, c.kind + ": text " + JSON.stringify(d.field.text));
    assert(d.log.join(" ").split("enter").length === 2, c.kind + ": " + d.log.join(" "));
});

// The field's focus is the element's: onActivate and onDeactivate as the user clicks around.
var focus = fieldDialog("focus");
var seen = [];
focus.field.onActivate = function () { seen.push("field+"); };
focus.field.onDeactivate = function () { seen.push("field-"); };
focus.other.onActivate = function () { seen.push("other+"); };
host.click(focus.field);
host.click(focus.other);
host.click(focus.field);
host.close(focus.w);
focus.w.show();
assert(seen.join(" ") === "field+ field- other+ field+", "focus changes: " + seen.join(" "));
