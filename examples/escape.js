// escape.js: a dialog that the user closes with Escape; its onClose sees the close first.
// Run: bash tools/run-example.sh examples/escape.js
var dialog = new Window("dialog", "Press Escape");
dialog.onClose = function () { print("onClose: the dialog closes"); };
host.key("Escape");
print("show() returned " + dialog.show() + " (2: cancelled)");
