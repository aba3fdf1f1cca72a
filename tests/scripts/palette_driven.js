// Palettes and windows have no modal loop: the simulated user's actions run with host.run().

function text(v) {
    if (v.left !== undefined) return [v.left, v.top, v.right, v.bottom].join(",");
    if (v.width !== undefined) return [v.width, v.height].join(",");
    return [v.x, v.y].join(",");
}

var events = [];
var p = new Window("palette", "Tools", [50, 60, 150, 160]);
["onMove", "onMoving", "onResize", "onResizing", "onClose"].forEach(function (name) {
    p[name] = function () { events.push(name); };
});
p.show();
assert(p.visible);

// The palette's frame has the tool-window insets: 3 on the sides, 16 + 3 on top.
assert(text(p.bounds) === "50,60,150,160", text(p.bounds));
assert(text(p.frameBounds) === "47,41,153,163", text(p.frameBounds));

// The user drags the frame, then its corner: the client area follows the frame.
host.move(p, 10, 20);
host.resize(p, 206, 122);
assert(host.pending === 2);
host.run();
assert(host.pending === 0);
assert(events.join(" ") === "onMoving onMove onResizing onResize", events.join(" "));
assert(text(p.location) === "13,39", text(p.location));
assert(text(p.size) === "200,100", text(p.size));
assert(text(p.frameSize) === "206,122", text(p.frameSize));

// The script moving the palette notifies onMove only; sizing it onResize only.
events = [];
p.location = [100, 100];
assert(events.join(" ") === "onMove", events.join(" "));
assert(text(p.frameLocation) === "97,81", text(p.frameLocation));
events = [];
p.size = [120, 80];
assert(events.join(" ") === "onResize", events.join(" "));
assert(text(p.location) === "100,100", text(p.location));

// The close box only hides a palette; it can be shown again. A veto keeps it shown.
events = [];
host.close(p);
host.run();
assert(events.join(" ") === "onClose" && !p.visible);
p.show();
assert(p.visible);
p.onClose = function () { return false; };
host.close(p);
host.run();
assert(p.visible, "the vetoed close hid the palette");

// States: minimizing and opacity read back what was set.
p.minimized = true;
assert(p.minimized);
p.minimized = false;
[0.5, 0.25, 1].forEach(function (opacity) {
    p.opacity = opacity;
    assert(p.opacity === opacity, "opacity " + opacity + " read " + p.opacity);
});
p.hide();
assert(!p.visible);

// A window without bounds is laid out and centred on the screen's work area when shown.
var w = new Window("window", "Plain");
w.show();
assert(w.visible && w.active);
assert(text(w.size) === "50,30", text(w.size));
assert(text(w.frameSize) === "56,56", text(w.frameSize));
w.hide();
