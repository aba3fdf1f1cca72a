// palette.js: a palette has no modal loop, so the user's actions run with host.run().
// Run: bash tools/run-example.sh examples/palette.js
var palette = new Window("palette", "Tools", [50, 60, 250, 160]);
palette.onMove = function () {
    var l = palette.location;
    print("moved: the client area is at " + l.x + ", " + l.y);
};
palette.onResize = function () {
    var s = palette.size;
    print("resized: " + s.width + " x " + s.height);
};
palette.onClose = function () { print("closed: the palette is hidden, not destroyed"); };
palette.show();
host.move(palette, 10, 20);
host.resize(palette, 306, 141);
host.close(palette);
print(host.pending + " actions queued");
host.run();
print("visible: " + palette.visible);
