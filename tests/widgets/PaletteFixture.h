// PaletteFixture.h: a started toolkit with its dialog font, a script engine and a shown palette
// that scripts add platform controls to, painted on demand.
#pragma once

#include "inkrig/DrawingInterface.h"
#include "moxui/ui/UI_Node.h"
#include "qvscript/Engine.h"
#include "support/EntryObjectFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Trelis {

class ElementBase;
class UIWidget;

// `palette` and `log` are script globals.
class PaletteFixture : public EntryObjectFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QvCore::Variant run(const char* text);
    std::string log() { return run("log.join(' ')").toString().toUTF8(); }
    // The element a script expression names (held by the palette), and its widget.
    ElementBase* elementOf(const char* expression);
    UIWidget* widgetOf(const char* expression);
    // The host node of the element's widget.
    moxui::ui::UI_Node* controlOf(const char* expression);
    // Paints the palette and answers what was drawn for the node.
    std::vector<inkrig::DrawOp> paintedOps(const moxui::ui::UI_Node* node);

private:
    std::unique_ptr<QvScript::Engine> mEngine;
};

} // namespace Trelis
