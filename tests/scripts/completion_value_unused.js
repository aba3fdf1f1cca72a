// trelis-host has no use for the value of the script's last expression and leaves it as it is:
// a script that ends in a value no runtime value can hold still ends well.

var ring = [];
ring.push(ring);
assert(ring[0] === ring);
Symbol("the last value");
