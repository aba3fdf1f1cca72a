// hello.js: the smallest script for trelis-host. Run: bash tools/run-example.sh [SCRIPT [ARGS...]]
// It greets, then shows a dialog that the simulated user closes with its close box.
var who = arguments.length > 0 ? arguments.join(" ") : "world";
print("Hello, " + who + ", from trelis-host.");

var dialog = new Window("dialog", "Hello, " + who, [100, 100, 400, 250]);
host.close(dialog); // queued: the dialog's modal loop takes it
print("show() returned " + dialog.show());
var b = dialog.bounds;
print("bounds: " + [b.left, b.top, b.right, b.bottom].join(", "));
