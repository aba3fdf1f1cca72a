// Custom elements drawn by their scripts: views, buttons and bounded values on their platform
// widget. Only a button reports clicks; a bounded value reports a changed value once; onDraw
// runs with a graphics object to draw with; an image gives the preferred size.

// PNG data of the size as a script passes image data: one character per byte.
function png(width, height) {
    function be32(n) {
        return String.fromCharCode((n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & 255);
    }
    return "\u0089PNG\r\n\u001a\n" + be32(13) + "IHDR" + be32(width) + be32(height) +
        String.fromCharCode(8, 6, 0, 0, 0);
}

var w = new Window("dialog", "custom");
var log = [];
var view = w.add("customView", [0, 0, 60, 40]);
var button = w.add("customButton", [0, 50, 90, 80]);
var bounded = w.add("customBoundedValue", [0, 90, 120, 110]);
[view, button, bounded].forEach(function (element) {
    element.onClick = function () { log.push("click " + element.type); };
});

// Only the button reports its click.
host.click(view);
host.click(button);
host.click(bounded);
host.close(w);
w.show();
assert(log.join() === "click customButton", "clicks reported: " + log.join());

// The bounded value keeps value and limits; onChange comes once per changed value.
var changes = [];
bounded.onChange = function () { changes.push(bounded.value); };
bounded.value = 0;
bounded.value = 0.25;
bounded.value = 0.25;
bounded.maxvalue = 10;
bounded.value = 7;
assert(changes.join() === "0.25,7", "onChange for changed values only: " + changes.join());
assert(bounded.value === 7 && bounded.maxvalue === 10, "value and limits read back");

// The preferred size: the image plus a margin of 10; a button adds its text after a gap of 5
// (the dialog font is 11 points: "Go" measures 11 x 12).
var sized = new Window("dialog", "sizes");
var plainView = sized.add("customView");
var imageView = sized.add("customView");
imageView.image = Trelis.newImage(png(16, 24));
var imageButton = sized.add("customButton");
imageButton.text = "Go";
imageButton.image = Trelis.newImage(png(16, 16));
var textButton = sized.add("customButton");
textButton.text = "Go";
var rows = [
    {name: "view", element: plainView, size: [10, 10]},
    {name: "view with image", element: imageView, size: [26, 34]},
    {name: "button with image", element: imageButton, size: [42, 38]},
    {name: "button without image", element: textButton, size: [21, 22]},
];
rows.forEach(function (r) {
    var size = r.element.preferredSize;
    assert(size.width === r.size[0] && size.height === r.size[1],
           r.name + ": preferred size " + size.width + " x " + size.height);
});

// onDraw runs when the dialog paints (update()), with the element's graphics object, for each kind.
var painted = new Window("dialog", "painted");
var drawn = [];
["customView", "customButton", "customBoundedValue"].forEach(function (type) {
    var element = painted.add(type, [0, 0, 50, 20]);
    element.onDraw = function () {
        var g = this.graphics;
        g.rectPath(0, 0, 50, 20);
        g.fillPath(g.newBrush(g.BrushType.SOLID_COLOR, [1, 0, 0]));
        drawn.push(this.type);
    };
});
var paint = painted.add("button", undefined, "Paint");
paint.onClick = function () { painted.update(); painted.close(1); };
host.click(paint);
painted.show();
assert(drawn.indexOf("customView") >= 0 && drawn.indexOf("customButton") >= 0 &&
       drawn.indexOf("customBoundedValue") >= 0, "onDraw of every kind ran: " + drawn.join());
