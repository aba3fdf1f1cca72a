// A geometry value read twice is one object while the member keeps its value; an older value
// still writes back into its element.

var w = new Window("dialog", "Identity");
var b = w.add("button", undefined, "OK");
b.size = [40, 20];
b.location = [5, 6];
var size = b.size, location = b.location;
assert(size === b.size, "two reads of size");
assert(location === b.location, "two reads of location");

b.size = [40, 20];
assert(size !== b.size, "a store of size makes a new value");
assert(location === b.location, "location kept its value");

size.height = 33;
assert(b.size.width === 40 && b.size.height === 33, "size " + b.size.width + "," + b.size.height);
b.bounds.right = 100;
assert(b.size.width === 95 && b.location.x === 5, "size " + b.size.width + " at " + b.location.x);
