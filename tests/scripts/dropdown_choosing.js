// The user picks drop-down entries with the popup, the arrow keys and the wheel; each move of the
// selection notifies onChange once, and separators, disabled and hidden items are skipped.

var log = [];
var d, dd, one, three;

// A new dialog for each run: a drop-down list with the focus and a separator at 1.
function open(selected) {
    d = new Window("dialog", "Pick");
    dd = d.add("dropdownlist", undefined, ["One", "-", "Three", "Four", "Five"]);
    one = dd.find("One");
    three = dd.find("Three");
    if (selected !== undefined) dd.selection = selected;
    dd.onChange = function () { log.push(dd.selection ? dd.selection.text : "none"); };
    dd.active = true; // the keys go to the focused control
    log = [];
}

function expect(wanted) {
    host.close(d);
    d.show();
    assert(log.join(" ") === wanted, "wanted \"" + wanted + "\", got \"" + log.join(" ") + "\"");
}

// Choosing in the popup; the entry already chosen changes nothing.
open();
host.choose(dd, 2);
host.choose(dd, 0);
host.choose(dd, 0);
expect("Three One");
assert(dd.selection === one && one.selected && !three.selected);

// The keys act when they are let go; Up and Left go towards the first row, Down and Right
// towards the last, over the separator; nothing comes before the first item.
open(0);
["Down", "Right", "Up", "Left", "Left"].forEach(function (key) { host.key(key); });
expect("Three Four Three One");

// Disabled rows are skipped too, and the last selectable item stops Down.
open(0);
three.enabled = false;
["Down", "Down", "Down"].forEach(function (key) { host.key(key); });
expect("Four Five");

// The wheel moves by as many selectable items as it turned, a positive turn towards the first
// row, as far as there are items.
open(0);
host.wheel(dd, -3);
host.wheel(dd, 1);
host.wheel(dd, 5);
host.wheel(dd, 2);
expect("Five Four One");

// Without a selection a positive turn does nothing and a negative one starts at the first row.
open();
host.wheel(dd, 1);
host.wheel(dd, -1);
expect("One");

// A disabled drop-down list ignores the keys.
open(0);
dd.enabled = false;
host.key("Down");
expect("");

// The keys still reach the scripts' listeners.
open(0);
var keys = [];
dd.addEventListener("keyup", function (e) { keys.push(e.keyName); });
host.key("Down");
expect("Three");
assert(keys.join(" ") === "Down", keys.join(" "));
