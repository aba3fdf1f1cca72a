// Drop-down items as the user meets them: separators that cannot be chosen, check marks and
// icons that widen and raise the rows, items inserted and removed around the selection, and
// disabled items.

var log = [];
var d = new Window("dialog", "Items");
var dd = d.add("dropdownlist", undefined, ["One", "-", "Three"]);
var one = dd.find("One"), three = dd.find("Three");
dd.onChange = function () { log.push(dd.selection ? dd.selection.text : "none"); };

function size(v) { return v.width + "x" + v.height; }
function expectLog(wanted) {
    assert(log.join(" ") === wanted, "wanted \"" + wanted + "\", got \"" + log.join(" ") + "\"");
    log = [];
}

// Rows are as large as the largest item: "Three" is 5 x 5.5 + 4 wide, 12 + 4 high.
assert(size(dd.itemSize) === "32x16", size(dd.itemSize));

// A check mark adds the 13-unit box and 2; an icon its 32 pixels and 2, and raises the row to
// the icon and 4. The check mark reads back as set.
three.checked = true;
assert(three.checked === true);
assert(size(dd.itemSize) === "47x16", size(dd.itemSize));
three.image = Trelis.newImage("SystemErrorIcon");
assert(size(dd.itemSize) === "81x36", size(dd.itemSize));
three.checked = false;
assert(three.checked === false);

// The separator cannot be selected by the script (the user's choice of it fails at the end).
dd.selection = one;
expectLog("One");
dd.selection = 1;
assert(dd.selection === one, "the separator took the selection");
expectLog("");

// An item inserted at 0 goes before the first row: the user's first entry is that item.
var zero = dd.add("item", "Zero", 0);
assert(zero.index === 0 && one.index === 1);
host.choose(dd, 0);
host.close(d);
d.show();
expectLog("Zero");

// Removing an item above the selected one keeps that item selected, without onChange;
// removing the selected item clears the selection once.
dd.selection = three;
expectLog("Three");
dd.remove(zero);
expectLog("");
assert(dd.selection === three && three.index === 2);
host.wheel(dd, 1); // from the new place of the selection, over the separator
host.close(d);
d.show();
expectLog("One");
dd.remove(one);
expectLog("none");
assert(dd.selection === null);

// Disabling the selected item clears the selection once; a disabled item cannot be chosen.
dd.selection = three;
expectLog("Three");
three.enabled = false;
expectLog("none");
dd.selection = three;
assert(dd.selection === null, "a disabled item took the selection");
expectLog("");

// The user cannot choose the separator: the run fails naming the entry.
host.choose(dd, 1);
var failure = "";
try { d.show(); } catch (e) { failure = String(e); }
assert(failure.indexOf("has no entry 1 to choose") >= 0, failure);
