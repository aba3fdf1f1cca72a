// ElementFixture.h: a started toolkit with the test classes Group and Button registered, and
// the global log captured.
#pragma once

#include "model/ElementBase.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <string>
#include <vector>

namespace Trelis {

class ElementFixture : public ToolkitFixture {
protected:
    static constexpr std::uint32_t kGroupAttributes = ElementBase::kAttrContainer;
    static constexpr std::uint32_t kButtonAttributes =
        ElementBase::kAttrTakesFocus | ElementBase::kAttrCanFocus;
    static constexpr std::uint32_t kWindowAttributes =
        ElementBase::kAttrTopLevel | ElementBase::kAttrContainer;

    void SetUp() override;
    void TearDown() override;

    // A new top-level window element (one reference for the test) with its widget creator.
    TestElement* newWindow(const char* type = "dialog");
    // A child made through createChild and added to the parent.
    TestElement* addChild(ElementBase& parent, const char* type, const char* text = nullptr);
    static RecordingWidget& widgetOf(ElementBase& element);

    // Captures log entries of the categories in the mask.
    void captureLog(int mask);
    std::vector<std::string> entries;

private:
    static void recordEntry(const QvCore::String& entry, void* fixture);
};

} // namespace Trelis
