// hello.js: the smallest dialog for trelis-host. Run: bash tools/run-example.sh [SCRIPT [ARGS...]]
// A dialog asks for a name; the simulated user types it (the arguments, or "Ada") and clicks OK.
var name = arguments.length > 0 ? arguments.join(" ") : "Ada";

var dialog = new Window("dialog", "Hello");
var label = dialog.add("statictext", undefined, "Your name:");
var field = dialog.add("edittext", undefined, "");
field.characters = 20;
var ok = dialog.add("button", undefined, "OK");
var cancel = dialog.add("button", undefined, "Cancel");

// Queued: the dialog's modal loop takes them once it runs.
host.click(field);
host.type(name);
host.click(ok);
print("show() returned " + dialog.show());
print("text: " + field.text);
print("Hello, " + field.text + ", from trelis-host.");

function boundsOf(label, element) {
    var b = element.bounds;
    print(label + ": " + [b.left, b.top, b.right, b.bottom].join(", "));
}
boundsOf("dialog", dialog);
boundsOf("static text", label);
boundsOf("edit field", field);
boundsOf("OK", ok);
boundsOf("Cancel", cancel);
