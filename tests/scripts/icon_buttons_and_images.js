// Icon buttons and images driven by the simulated user: sizes from their pictures and titles,
// clicks and toggling, disabled buttons, and the title's mnemonic key.

function be32(n) {
    return String.fromCharCode((n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & 255);
}
// PNG data of that pixel size (signature and header chunk), one code unit per byte.
function png(width, height) {
    return String.fromCharCode(0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13) +
        "IHDR" + be32(width) + be32(height) + String.fromCharCode(8, 6, 0, 0, 0);
}
function size(v) { return v.width + "x" + v.height; }

// Normal, disabled, pressed and rollover pictures of different sizes: only the normal one counts.
var pictures = Trelis.newImage(png(16, 16), png(8, 8), png(32, 32), png(20, 20));

// Preferred sizes: the normal picture, or room for a button alone, with margins of 6 around an
// icon button; a title beside (its text 5.5 a character, rounded up, plus 4, after 10 of spacing).
var w = new Window("dialog", "sizes");
var cases = [
    {name: "icon button", make: function () { return w.add("iconbutton", undefined, pictures); }, size: "28x28"},
    {name: "tool button", make: function () { return w.add("iconbutton", undefined, undefined, {style: "toolbutton"}); }, size: "36x32"},
    {name: "other case", make: function () { return w.add("iconbutton", undefined, undefined, {style: "ToolButton"}); }, size: "37x37"},
    {name: "plain button", make: function () { return w.add("iconbutton"); }, size: "37x37"},
    {name: "titled button", make: function () { var b = w.add("iconbutton"); b.title = "&Save"; return b; }, size: "73x37"},
    {name: "image", make: function () { return w.add("image", undefined, pictures); }, size: "16x16"},
    {name: "titled image", make: function () { var i = w.add("image", undefined, pictures); i.title = "Title"; return i; }, size: "58x16"},
    {name: "empty image", make: function () { return w.add("image"); }, size: "0x0"},
];
cases.forEach(function (c) {
    var shown = size(c.make().preferredSize);
    assert(shown === c.size, c.name + ": preferred size " + shown);
});

// Clicks: a plain button only reports them; a toggle button flips its value before onClick,
// and notify("onClick") acts as a click. A disabled button ignores the user.
var d = new Window("dialog", "clicks");
var plain = d.add("iconbutton", undefined, pictures);
var toggle = d.add("iconbutton", undefined, pictures, {toggle: true});
var off = d.add("iconbutton", undefined, pictures);
off.enabled = false;
var seen = [];
plain.onClick = function () { seen.push("plain " + plain.value); };
toggle.onClick = function () { seen.push("toggle " + toggle.value); };
off.onClick = function () { seen.push("disabled"); };
var done = d.add("button", undefined, "Done");
done.onClick = function () { toggle.notify("onClick"); d.close(1); };
assert(toggle.value === false, "a toggle button starts off");
host.click(plain);
host.click(toggle);
host.click(off);
host.click(toggle);
host.click(done);
assert(d.show() === 1, "the Done handler closes");
assert(seen.join() === "plain undefined,toggle true,toggle false,toggle true",
       "clicks seen: " + seen.join());
toggle.value = false;
assert(toggle.value === false, "the script turns a toggle button off");

// The title's mnemonic: without an onShortcutKey handler the key focuses the button; with one,
// the handler runs instead.
var m = new Window("dialog", "mnemonics");
var save = m.add("iconbutton", undefined, pictures);
save.title = "&Save";
var open = m.add("iconbutton", undefined, pictures);
open.title = "&Open";
var events = [];
save.onActivate = function () { events.push("save focused"); };
open.onActivate = function () { events.push("open focused"); };
open.onShortcutKey = function () { events.push("open shortcut"); };
host.key("S");
host.key("O");
host.close(m);
m.show();
assert(events.join() === "save focused,open shortcut", "mnemonic keys: " + events.join());
