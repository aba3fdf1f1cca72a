// A tabbed panel in a dialog: the user switches pages by clicking their tabs and with the arrow
// keys while the focus is on the page in front; each change of page notifies "onChange" once.

function dialogWithPages(texts) {
    var w = new Window("dialog", "Pages");
    var tabs = w.add("tabbedpanel");
    var pages = texts.map(function (t) { return tabs.add("tab", undefined, t); });
    var option = pages[0].add("checkbox", undefined, "Option");
    var done = w.add("button", undefined, "Done");
    var d = {w: w, tabs: tabs, pages: pages, option: option, changes: []};
    tabs.onChange = function () { d.changes.push(tabs.selection ? tabs.selection.text : "none"); };
    done.onClick = function () { w.close(1); };
    d.done = done;
    return d;
}

// Tab clicks: the first page starts selected; clicking the selected tab again changes nothing.
var d = dialogWithPages(["General", "Colours", "Advanced"]);
assert(d.tabs.selection === d.pages[0], "the first page is selected");
host.click(d.pages[2]);
host.click(d.pages[2]);
host.click(d.pages[1]);
host.click(d.done);
assert(d.w.show() === 1);
assert(d.changes.join() === "Advanced,Colours", "clicks: " + d.changes.join());
assert(d.tabs.selection === d.pages[1], "the last page clicked is selected");

// Arrow keys, from a control of the page in front: Right past the last page and Left before the
// first do nothing; a disabled page is skipped.
d = dialogWithPages(["One", "Two", "Three", "Four"]);
d.pages[1].enabled = false;
d.option.active = true;
["Left", "Right", "Right", "Right", "Right", "Left"].forEach(function (k) { host.key(k); });
host.click(d.done);
d.w.show();
assert(d.changes.join() === "Three,Four,Three", "arrows: " + d.changes.join());

// Removing a page before the selected one while the dialog is shown keeps that page selected:
// disabling a later page then changes nothing, and a click on the selected tab is no change.
d = dialogWithPages(["A", "B", "C", "D"]);
var remove = d.w.add("button", undefined, "Remove");
remove.onClick = function () {
    d.tabs.remove(d.pages[0]);
    d.pages[3].enabled = false;
};
host.click(d.pages[2]);
host.click(remove);
host.click(d.pages[2]);
host.click(d.pages[1]);
host.click(d.done);
d.w.show();
assert(d.changes.join() === "C,B", "around the removal: " + d.changes.join());
assert(d.tabs.selection === d.pages[1] && d.tabs.children.length === 3, "B is selected");
