// Fonts in the started toolkit: the dialog font that trelis-host registers, newFont's forms and
// its failures as script errors. Fonts still held at the end are released before the exit.

var dialog = Trelis.applicationFonts.dialog;
assert(String(dialog) === "Mox Interface:11.0", dialog);
assert(Trelis.applicationFonts.palette.family === "Mox Interface");

var font = Trelis.newFont({ family: "Verdana", style: Trelis.FontStyle.BOLD, size: 8 });
assert(String(font) === "Verdana-Bold:8.0", font);
font = Trelis.newFont("Tahoma||Arial-Italic", 11);
assert([font.family, font.substitute, font.style, font.size].join() === "Tahoma,Arial,Italic,11");
font = Trelis.newFont("dialog-BoldItalic:20");
assert(String(font) === "Mox Interface-BoldItalic:20.0", font);

function failure(make) {
    try {
        make();
    } catch (e) {
        return e.number + " " + e.message;
    }
    return "no error";
}
assert(failure(function () { Trelis.newFont("Arial-Heavy"); }) ===
       "511 Invalid font style 'HEAVY'");
assert(failure(function () { Trelis.newFont("Arial:0"); }).indexOf("19 ") === 0);
assert(failure(function () { Trelis.newFont({ size: 8 }); }).indexOf("19 ") === 0);
assert(failure(function () { Trelis.newFont("Arial", 1.5, 12); }).indexOf("41 ") === 0);
assert(failure(function () { Trelis.newFont(); }).indexOf("20 ") === 0);
