// PlatformButtonFixture.h: the started platform with a script engine and a dialog on the real
// window adapter, for what only the platform's pens, skins and paint passes show.
#pragma once

#include "support/EntryObjectFixture.h"

#include "inkrig/DrawingInterface.h"
#include "qvscript/Engine.h"

#include <memory>
#include <vector>

namespace Trelis {

class ElementBase;

// `dialog` is a script global; scripts add the controls they need.
class PlatformButtonFixture : public EntryObjectFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QvCore::Variant run(const char* text);
    // The element a script expression names.
    ElementBase* elementOf(const char* expression);
    // A paint pass over the element's host control alone: what was drawn for it.
    static std::vector<inkrig::DrawOp> paint(ElementBase& element);

private:
    std::unique_ptr<QvScript::Engine> mEngine;
};

} // namespace Trelis
