// Geometry values are small arrays: their elements read and write by index as by name.

var w = new Window("palette", "Geometry", [10, 20, 110, 220]);
var rows = [
    {name: "bounds", read: function () { return w.bounds; }, names: ["left", "top", "right", "bottom"]},
    {name: "size", read: function () { return w.size; }, names: ["width", "height"]},
    {name: "location", read: function () { return w.location; }, names: ["x", "y"]},
    {name: "margins", read: function () { return w.margins; }, names: ["left", "top", "right", "bottom"]},
];
rows.forEach(function (row) {
    var value = row.read();
    assert(value.length === row.names.length, row.name + ": length " + value.length);
    row.names.forEach(function (name, i) {
        assert(value[i] === value[name], row.name + "[" + i + "] is " + value[i] + ", " + name + " " + value[name]);
    });
    assert(value[row.names.length] === undefined, row.name + ": an element past the end");
});
assert([w.bounds[0], w.bounds[1], w.bounds[2], w.bounds[3]].join() === "10,20,110,220", String(w.bounds[2]));

// An element written by index goes back into the window, as one written by name does.
var size = w.size;
size[0] = 300;
assert(w.size.width === 300 && w.size[1] === 200, "size " + w.size[0] + "," + w.size[1]);
var location = w.location;
location[1] = 40;
assert(w.location.y === 40 && w.bounds[1] === 40, "location " + w.location[0] + "," + w.location[1]);
