// Groups and panels nested in a dialog are laid out inside out: each container sizes itself from
// its children, its margins and its frame. The numbers follow from the host metrics: a code unit
// is 5.5 wide and one line 12 high; a check box is 13 + 4 + its text wide and 16 high, a push
// button at least 80 x 24.

function text(element) {
    var b = element.bounds;
    return [b.left, b.top, b.right, b.bottom].join(",");
}

var w = new Window("dialog", "Nested");
// A panel titled "Options" (39 x 12): its frame adds 4 to the width and 2 + 6 (the title's drop)
// to the height; margins 15 at the sides and 10 above and below.
var options = w.add("panel", undefined, "Options");
var check = options.add("checkbox", undefined, "Check");
// A row group (no margins, spacing 10) with a button and an untitled panel, whose frame adds 4
// each way.
var row = w.add("group");
row.orientation = "row";
var ok = row.add("button", undefined, "OK");
var inner = row.add("panel");
var two = inner.add("checkbox", undefined, "Two");

var seen = {};
ok.onClick = function () {
    var named = {options: options, check: check, row: row, ok: ok, inner: inner, two: two};
    for (var name in named) seen[name] = text(named[name]);
    w.close(1);
};
host.click(ok);
assert(w.show() === 1, "OK closes the dialog");

var expected = {
    options: "54,15,133,59", // 15 + 45 + 15 + 4 wide, 10 + 16 + 10 + 8 high, centred in 158
    check: "15,10,60,26",
    row: "15,74,173,114",    // 80 + 10 + 68 wide, below the panel and the dialog's spacing 15
    ok: "0,8,80,32",         // centred on the row's height 40
    inner: "90,0,158,40",    // 15 + 34 + 15 + 4 wide, 10 + 16 + 10 + 4 high
    two: "15,10,49,26",
};
for (var name in expected) {
    print(name + " " + seen[name]);
    assert(seen[name] === expected[name], name + ": " + seen[name] + ", not " + expected[name]);
}
