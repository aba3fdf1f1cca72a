// TitleLayoutTest.cpp: the title layout value: member writes and reads with their words, the
// alignment and margins parses, building from a script object, and the derived answers.
#include "layout/TitleLayout.h"
#include "layout/AlignmentValues.h"
#include "layout/GeometryValue.h"
#include "layout/Margins.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace Trelis {
namespace {

QvCore::Variant pair(QvCore::Variant first, QvCore::Variant second) {
    QvCore::Array items;
    items.append(first);
    items.append(second);
    return QvCore::Variant(std::move(items));
}

QvCore::Variant quad(double a, double b, double c, double d) {
    QvCore::Array items;
    for (double side : {a, b, c, d})
        items.append(QvCore::Variant(side));
    return QvCore::Variant(std::move(items));
}

class TitleLayoutValue : public ToolkitFixture {
protected:
    void TearDown() override {
        ToolkitFixture::TearDown();
        EXPECT_EQ(TitleLayout::getInstanceCount(), 0);
    }
    // The value element kinds start from.
    static TitleLayout* kindDefault() {
        return new TitleLayout(kAlignBefore, kAlignCenter, 0, 0, QvCore::Rect(),
                               TitleLayout::kPlatformSpacing, 0);
    }
    static std::string read(TitleLayout& layout, std::uint32_t id) {
        QvCore::Variant value;
        EXPECT_EQ(layout.get(id, value), 0);
        if (const QvCore::Array* items = value.getArray()) {
            std::string text;
            for (int i = 0; i < items->length(); ++i)
                text += (i ? "," : "") + (*items)[i].toString().toUTF8();
            return text;
        }
        double sides[4];
        if (getGeometryQuad(value, sides))
            return "Margins:" + std::to_string(int(sides[0])) + "," +
                   std::to_string(int(sides[1])) + "," + std::to_string(int(sides[2])) + "," +
                   std::to_string(int(sides[3]));
        return value.toString().toUTF8();
    }
};

TEST_F(TitleLayoutValue, MembersReadBackAsWritten) {
    struct Case {
        const char* what;
        std::uint32_t id;
        QvCore::Variant value;
        int code;
        const char* reads; // after the put (or unchanged after a failure)
    };
    const Case kCases[] = {
        {"alignment by names", kWzProperty_Alignment, pair("LEFT", "TOP"), 0, "3,1"},
        {"alignment by values", kWzProperty_Alignment, pair(3, 1), 0, "3,1"},
        {"alignment names in any case", kWzProperty_Alignment, pair("after", "bottom"), 0, "8,2"},
        {"alignment fill", kWzProperty_Alignment, pair("FILL", "CENTER"), QvCore::kErrBadArgument,
         "7,6"},
        {"a vertical word across", kWzProperty_Alignment, pair("LEFT", "RIGHT"),
         QvCore::kErrBadArgument, "7,6"},
        {"a number no constant has", kWzProperty_Alignment, pair(9, 1), QvCore::kErrBadArgument,
         "7,6"},
        {"alignment of one item", kWzProperty_Alignment, QvCore::Variant("left"),
         QvCore::kErrBadArgument, "7,6"},
        {"justify end", kWzProperty_Justify, QvCore::Variant("end"), 0, "end"},
        {"justify unknown word", kWzProperty_Justify, QvCore::Variant("middle"), 0, "beginning"},
        {"justify CENTER", kWzProperty_Justify, QvCore::Variant("CENTER"), 0, "center"},
        {"truncate middle", kWzProperty_Truncate, QvCore::Variant("middle"), 0, "middle"},
        {"truncate unknown word", kWzProperty_Truncate, QvCore::Variant("start"), 0, "none"},
        {"characters", kWzProperty_Characters, QvCore::Variant(12), 0, "12"},
        {"characters negative", kWzProperty_Characters, QvCore::Variant(-1), QvCore::kErrOutOfRange,
         "0"},
        {"spacing", kWzProperty_Spacing, QvCore::Variant(4), 0, "4"},
        {"spacing 2.5", kWzProperty_Spacing, QvCore::Variant(2.5), QvCore::kErrOutOfRange, "0"},
        {"margins from one number", kWzProperty_Margins, QvCore::Variant(4), 0, "Margins:4,4,4,4"},
        {"margins from four", kWzProperty_Margins, quad(1, 2, 3, 4), 0, "Margins:1,2,3,4"},
        {"margins from three", kWzProperty_Margins, pair(1, 2), QvCore::kErrBadArgument,
         "Margins:0,0,0,0"},
        {"margins from a text", kWzProperty_Margins, QvCore::Variant("4"), QvCore::kErrBadArgument,
         "Margins:0,0,0,0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TitleLayout* layout = kindDefault();
        QvCore::Error error;
        EXPECT_EQ(layout->put(c.id, c.value, &error), c.code);
        EXPECT_EQ(error.getCode(), c.code);
        EXPECT_EQ(read(*layout, c.id), c.reads);
        layout->release();
    }
}

TEST_F(TitleLayoutValue, KindDefaultsReadAsNoSpacingAndLeft) {
    TitleLayout* layout = kindDefault();
    EXPECT_EQ(read(*layout, kWzProperty_Spacing), "0");
    EXPECT_EQ(read(*layout, kWzProperty_Justify), "left");
    EXPECT_EQ(read(*layout, kWzProperty_Truncate), "none");
    QvCore::Variant value;
    EXPECT_EQ(layout->get(kWzProperty_Value, value), QvCore::kErrNotHandled);
    // Each read of margins is a new object.
    QvCore::Variant first, second;
    layout->get(kWzProperty_Margins, first);
    layout->get(kWzProperty_Margins, second);
    EXPECT_NE(first.getLiveObject(), second.getLiveObject());
    layout->release();
}

TEST_F(TitleLayoutValue, BuiltFromAScriptObjectOverDefaultsAndTheElement) {
    auto* element = new BareElement("Image", "image", "", 0);
    element->setPropertyValue(kWzProperty_Characters, QvCore::Variant(5), false, nullptr);
    element->setPropertyValue(kWzProperty_Justify, QvCore::Variant("right"), false, nullptr);
    element->getCreationPropertyTable().set("truncate", QvCore::Variant("end"));
    auto* owner = new BareElement("Image", "image", "", ElementBase::kAttrTitleLayoutOwnMembers);
    TitleLayout* defaults = kindDefault();
    struct Case {
        const char* what;
        ElementBase* element;
        const TitleLayout* defaults;
        const char* members; // alignment, characters, justify, truncate, spacing
    };
    const Case kCases[] = {
        {"built-in defaults and the element's members", element, nullptr, "3,6|5|right|end|10"},
        {"the kind's defaults and the element's members", element, defaults, "7,6|5|right|end|0"},
        {"a kind whose layout keeps its own members", owner, defaults, "7,6|0|left|none|0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto* object = new QvCore::LiveObject("Object");
        TitleLayout* layout = new TitleLayout(QvCore::Variant(object), *c.element, c.defaults);
        object->release();
        const std::string members =
            read(*layout, kWzProperty_Alignment) + "|" + read(*layout, kWzProperty_Characters) +
            "|" + read(*layout, kWzProperty_Justify) + "|" + read(*layout, kWzProperty_Truncate) +
            "|" + read(*layout, kWzProperty_Spacing);
        EXPECT_EQ(members, c.members);
        layout->release();
    }
    // Members the object has win over the element's; a bad member fails the whole value.
    auto* object = new QvCore::LiveObject("Object");
    object->put("justify", QvCore::Variant("center"));
    object->put("alignment", pair("LEFT", "BOTTOM"));
    TitleLayout* layout = new TitleLayout(QvCore::Variant(object), *element, defaults);
    EXPECT_EQ(read(*layout, kWzProperty_Justify), "center");
    EXPECT_EQ(read(*layout, kWzProperty_Alignment), "3,2");
    layout->release();
    object->put("alignment", pair("FILL", "TOP"));
    EXPECT_THROW(TitleLayout(QvCore::Variant(object), *element, defaults), RuntimeError);
    object->release();
    EXPECT_THROW(TitleLayout(QvCore::Variant(3), *element, defaults), RuntimeError);
    defaults->release();
    element->release();
    owner->release();
}

TEST_F(TitleLayoutValue, DerivedAnswersFollowTheDirection) {
    struct Case {
        int hAlign, vAlign, justify;
        bool leftToRight;
        int effectiveHAlign, effectiveJustify;
        TitleLayout::Placement placement;
    };
    const Case kCases[] = {
        {kAlignBefore, kAlignCenter, kAlignAfter, true, kAlignLeft, kAlignRight,
         TitleLayout::kBeside},
        {kAlignBefore, kAlignCenter, kAlignAfter, false, kAlignRight, kAlignLeft,
         TitleLayout::kBeside},
        {kAlignCenter, kAlignTop, kAlignCenter, true, kAlignCenter, kAlignCenter,
         TitleLayout::kAboveOrBelow},
        {kAlignCenter, kAlignCenter, kAlignLeft, false, kAlignCenter, kAlignLeft,
         TitleLayout::kOver},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hAlign * 100 + c.vAlign * 10 + c.leftToRight);
        TitleLayout layout(c.hAlign, c.vAlign, 0, c.justify, QvCore::Rect(), 3, 1);
        EXPECT_EQ(layout.getEffectiveHAlign(c.leftToRight), c.effectiveHAlign);
        EXPECT_EQ(layout.getEffectiveJustify(c.leftToRight), c.effectiveJustify);
        EXPECT_EQ(layout.getPlacement(), c.placement);
    }
}

TEST_F(TitleLayoutValue, PlatformSpacingComesFromTheFrameworkByPlacement) {
    auto* element = new BareElement("Image", "image", "", 0);
    TitleLayout beside(kAlignLeft, kAlignCenter, 0, 0, QvCore::Rect(),
                       TitleLayout::kPlatformSpacing, 0);
    TitleLayout above(kAlignCenter, kAlignTop, 0, 0, QvCore::Rect(), TitleLayout::kPlatformSpacing,
                      0);
    TitleLayout own(kAlignLeft, kAlignCenter, 0, 0, QvCore::Rect(), 7, 0);
    int horizontal = 0, vertical = 0;
    frameworkInfo().getDefaultTitleSpacing(*element, horizontal, vertical);
    EXPECT_EQ(beside.getEffectiveSpacing(*element), horizontal);
    EXPECT_EQ(above.getEffectiveSpacing(*element), vertical);
    EXPECT_EQ(own.getEffectiveSpacing(*element), 7);
    element->release();
}

} // namespace
} // namespace Trelis
