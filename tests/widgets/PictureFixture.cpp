// PictureFixture.cpp: start and stop of the platform with a dialog font and an engine, the PNG
// data helper and the paint of one control.
#include "PictureFixture.h"

#include "model/ElementBase.h"
#include "model/UIWidget.h"
#include "moxui/ui/Painter.h"
#include "qvcore/Error.h"

#include <gtest/gtest.h>

namespace Trelis {

// Starts the toolkit for each test and leads from script text to an element, from its widget to
// the host node, and from there to the images drawn. Scripts run in the one engine made here, so
// run works only until TearDown resets it.
void PictureFixture::SetUp() {
    EntryObjectFixture::SetUp();
    Ostrel_Trelis& entry = startTrelis();
    ASSERT_EQ(entry.registerApplicationFont("dialog", "Mox Interface:11", nullptr), 0);
    mEngine = std::make_unique<QvScript::Engine>("pictures");
    // png yields 29 characters: the 8-byte signature, the chunk length 13, 'IHDR', both sizes as
    // four big-endian bytes and five more header bytes. cut keeps 14 of them and so ends inside
    // 'IHDR', before the width.
    run("function be32(n) {"
        "  return String.fromCharCode((n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & "
        "255);"
        "}"
        "function png(width, height) {"
        "  return String.fromCharCode(0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13) "
        "+"
        "      'IHDR' + be32(width) + be32(height) + String.fromCharCode(8, 6, 0, 0, 0);"
        "}"
        "var cut = png(1, 1).substring(0, 14);"
        "var dialog = new Window('dialog', 'Pictures');");
}

void PictureFixture::TearDown() {
    // The script's hold on the dialog and then the engine go before the base class tears the
    // toolkit down.
    run("dialog = undefined;");
    mEngine.reset();
    EntryObjectFixture::TearDown();
}

QvCore::Variant PictureFixture::run(const std::string& text) {
    QvCore::Variant result;
    QvCore::Error error;
    // A failing script marks the test as failed but does not stop it; the caller still gets the
    // result variant.
    EXPECT_EQ(mEngine->evaluate(QvCore::String(text.c_str()), QvCore::Variant(), result, &error), 0)
        << text << "\n"
        << mEngine->getLastFailure().message.toUTF8();
    return result;
}

ElementBase* PictureFixture::elementOf(const char* expression) {
    // Null when the expression gives something other than an element.
    return dynamic_cast<ElementBase*>(run(expression).getLiveObject());
}

moxui::ui::UI_Node& PictureFixture::controlOf(UIWidget& widget) {
    return *static_cast<moxui::ui::UI_Node*>(widget.getFrameworkControl());
}

std::vector<inkrig::DrawOp> PictureFixture::paintImages(UIWidget& widget) {
    moxui::ui::UI_Node& control = controlOf(widget);
    std::vector<inkrig::DrawOp> images;
    for (const inkrig::DrawOp& op : moxui::ui::Painter::PaintTree(control).GetOpsOf(&control))
        if (op.kind == inkrig::DrawOp::kDrawImage) images.push_back(op);
    return images;
}

} // namespace Trelis
