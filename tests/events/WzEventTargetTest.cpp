// WzEventTargetTest.cpp: the table of callbacks with an event type lives with the event targets.
#include "events/WzEventTarget.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

// Each row pairs a callback name with its event type. Dropping "on" and lowering the case gives
// nine of them, but onActivate maps to focus and onDeactivate to blur, so the types can't be
// computed from the names.
const char* const kCallbacks[][2] = {
    {"onChange", "change"},     {"onChanging", "changing"}, {"onClose", "close"},
    {"onEnterKey", "enterkey"}, {"onMove", "move"},         {"onMoving", "moving"},
    {"onResize", "resize"},     {"onResizing", "resizing"}, {"onShow", "show"},
    {"onActivate", "focus"},    {"onDeactivate", "blur"},
};

void expectTheElevenRows() {
    for (const auto& row : kCallbacks) {
        SCOPED_TRACE(row[0]);
        QvCore::String type;
        EXPECT_TRUE(lookupLegacyEventType(row[0], type));
        EXPECT_EQ(type, QvCore::String(row[1]));
    }
    // The lookup is exact: "onchange" fails where "onChange" succeeds, and an empty name finds
    // nothing.
    for (const char* name : {"onClick", "onDraw", "onShortcutKey", "onExpand", "onchange", ""}) {
        SCOPED_TRACE(name);
        QvCore::String type;
        EXPECT_FALSE(lookupLegacyEventType(name, type));
    }
}

TEST(WzEventTarget, TheCallbackTableExistsWhileATargetExists) {
    QvCore::String type;
    // Without a live target even a listed name fails, so this line needs a process where no
    // earlier test left one behind.
    EXPECT_FALSE(lookupLegacyEventType("onChange", type));
    auto* first = new WzEventTarget();
    auto* second = new WzEventTarget();
    expectTheElevenRows();
    first->release();
    // One target is still alive here, so the table must outlast the first release.
    EXPECT_TRUE(lookupLegacyEventType("onShow", type));
    second->release();
    EXPECT_FALSE(lookupLegacyEventType("onShow", type));
    auto* again = new WzEventTarget();
    expectTheElevenRows();
    EXPECT_EQ(again->getParentPropertyID(), WzEventTarget::kParentPropertyID);
    again->release();
}

} // namespace
} // namespace Trelis
