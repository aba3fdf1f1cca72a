// hello.js: the smallest script for trelis-host. Run: bash tools/run-example.sh [SCRIPT [ARGS...]]
var who = arguments.length > 0 ? arguments.join(" ") : "world";
print("Hello, " + who + ", from trelis-host.");
