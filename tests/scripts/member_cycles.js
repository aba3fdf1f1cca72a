// Toolkit objects that hold themselves through members this script adds: the cycles end when
// the engine does, so nothing is left for the leak check at exit.

var font = Trelis.newFont("Arial", 10);
font.self = font;
var event = new Event();
event.self = event;
event.ring = [event, font];
Trelis.workspace.w = Trelis.workspace;
assert(font.self === font && event.ring[1] === font);
