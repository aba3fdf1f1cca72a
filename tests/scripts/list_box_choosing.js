// List boxes driven by the simulated user and by the script: choosing, clicking and arrow keys
// select rows and report onChange; items added, removed, selected and revealed.

function names(selection) {
    if (!selection) return "none";
    if (selection.length === undefined) return selection.text;
    return selection.map(function (item) { return item.text; }).join("+");
}

var p = new Window("palette", "Lists");
var list = p.add("listbox", undefined, ["one", "two", "three"]);
var log = [];
list.onChange = function () { log.push(names(list.selection)); };
p.show();

// Each row queues what the user does; the selection and the onChange reports follow.
var cases = [
    {name: "choose", queue: function () { host.choose(list, 1); }, log: "two"},
    {name: "choose again", queue: function () { host.choose(list, 1); }, log: ""},
    {name: "arrow down", queue: function () { list.active = true; host.key("Down"); }, log: "three"},
    {name: "arrow down at the end", queue: function () { host.key("Down"); }, log: ""},
    {name: "arrow up", queue: function () { host.key("Up"); }, log: "two"},
    // The middle of a list of three rows is its last row.
    {name: "click", queue: function () { host.click(list); }, log: "three"},
];
cases.forEach(function (c) {
    log = [];
    c.queue();
    host.run();
    assert(log.join(" ") === c.log, c.name + ": " + log.join(" "));
});
host.choose(list, 3);
var failure = "";
try { host.run(); } catch (e) { failure = String(e.message); }
assert(failure.indexOf("has no entry 3") >= 0, "choosing past the last row: " + failure);

// The script's own selection: a changed one reports onChange once, the same one nothing.
var one = list.find("one");
log = [];
list.selection = one;
list.selection = one;
assert(log.join(" ") === "one", "script selection: " + log.join(" "));
one.selected = false;
assert(names(list.selection) === "none", "deselected: " + names(list.selection));

// Adding at 0 puts the item first; adding keeps a disabled list disabled; removing takes the row
// away, so that choosing reaches the rows behind it.
var zero = list.add("item", "zero", 0);
assert(zero.index === 0 && one.index === 1, "insert at 0: " + zero.index + " " + one.index);
host.choose(list, 0);
host.run();
assert(names(list.selection) === "zero", "the first row is the new item");
list.enabled = false;
list.add("item", "four");
assert(list.enabled === false, "adding an item enabled the list");
log = [];
host.choose(list, 1);
host.run();
assert(log.length === 0 && names(list.selection) === "zero", "a disabled list took a choice");
list.enabled = true;
list.remove(zero);
host.choose(list, 0);
host.run();
assert(names(list.selection) === "one", "after remove: " + names(list.selection));

// A disabled item is not chosen by the user and never counts as selected.
var two = list.find("two");
two.enabled = false;
log = [];
host.choose(list, 1);
host.run();
assert(log.length === 0 && names(list.selection) === "one", "disabled item chosen");

// Multiple selection: the script's selection is exactly the items it gives.
var m = p.add("listbox", undefined, ["a", "b", "c"], {multiselect: true});
var a = m.find("a"), b = m.find("b"), c = m.find("c");
var mlog = [];
m.onChange = function () { mlog.push(names(m.selection)); };
m.selection = [a, c];
m.selection = [b];
c.selected = true;
assert(mlog.join(" ") === "a+c b c", "multiple selection: " + mlog.join(" "));
host.choose(m, 0);
host.run();
assert(names(m.selection) === "a", "the user's choice selects one row");

// Revealing scrolls: in a list three rows high, the middle row after revealing the last item
// is the one before it.
var tall = [];
for (var i = 0; i < 10; ++i) tall.push("row " + i);
var q = new Window("palette", "Scrolling");
var s = q.add("listbox", undefined, tall);
s.preferredSize = [80, 50];
q.show();
host.click(s);
host.run();
assert(names(s.selection) === "row 1", "before revealing: " + names(s.selection));
s.revealItem(9);
host.click(s);
host.run();
assert(names(s.selection) === "row 8", "after revealing: " + names(s.selection));
