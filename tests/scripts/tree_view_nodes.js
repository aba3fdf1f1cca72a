// Tree views driven by the simulated user and by the script: nodes open and close with the arrow
// keys, a click on their triangle and `expanded`, reporting onExpand and onCollapse with the node;
// rows inside closed nodes cannot be chosen.

var p = new Window("palette", "Tree");
var tree = p.add("treeview", undefined, ["a"]);
var fruit = tree.add("node", "fruit");
var apple = fruit.add("item", "apple");
var pear = fruit.add("item", "pear");
var log = [];
tree.onExpand = function (node) { log.push("expand " + node.text); };
tree.onCollapse = function (node) { log.push("collapse " + node.text); };
tree.onChange = function () { log.push("change " + (tree.selection ? tree.selection.text : "none")); };
p.show();

// Adding a child closes its node: the visible rows are "a" and "fruit" only.
assert(fruit.expanded === false, "a node with new children is closed");
host.choose(tree, 2);
var failure = "";
try { host.run(); } catch (e) { failure = String(e.message); }
assert(failure.indexOf("has no entry 2") >= 0, "a row inside a closed node was chosen: " + failure);

// Each row queues keys on the focused tree; the log shows what the script heard.
tree.active = true;
var cases = [
    {keys: [], first: function () { host.choose(tree, 1); }, log: "change fruit"},
    {keys: ["Right"], log: "expand fruit"},
    {keys: ["Right"], log: ""},
    {keys: ["Down"], log: "change apple"},
    {keys: ["Left"], log: "change fruit"},
    {keys: ["Left"], log: "collapse fruit"},
    {keys: ["Down", "Up", "Down"], log: "change a, change fruit"},
];
cases.forEach(function (c) {
    log = [];
    if (c.first) c.first();
    c.keys.forEach(function (key) { host.key(key); });
    host.run();
    assert(log.join(", ") === c.log, c.keys.join(" ") + ": " + log.join(", "));
});

// The script opens and closes nodes without onExpand or onCollapse.
log = [];
fruit.expanded = true;
assert(fruit.expanded === true, "expanded = true");
host.choose(tree, 3);
host.run();
assert(tree.selection === pear, "pear is the fourth row of the open node");
fruit.expanded = false;
assert(fruit.expanded === false && log.join(", ") === "change pear", "expanded = false: " + log);

// The script's selection of a row inside a closed node selects it; removing it empties the
// selection, and the node's rows shrink by one.
tree.selection = apple;
assert(tree.selection === apple, "selecting a hidden row");
fruit.remove(apple);
assert(tree.selection === null && fruit.items.length === 1, "removing the selected row");
fruit.expanded = true;
host.choose(tree, 3);
failure = "";
try { host.run(); } catch (e) { failure = String(e.message); }
assert(failure.indexOf("has no entry 3") >= 0, "the removed row is still shown: " + failure);

// A node inside a node, which closed its parent when it came: nodes of any depth open and
// report themselves.
var deep = fruit.add("node", "stone fruit");
deep.add("item", "plum");
assert(fruit.expanded === false, "adding a node kept its parent open");
fruit.expanded = true;
log = [];
host.choose(tree, 3);
host.key("Right");
host.run();
assert(log.join(", ") === "change stone fruit, expand stone fruit", log.join(", "));
assert(deep.expanded === true && fruit.expanded === true, "nested node opened");
