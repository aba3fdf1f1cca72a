// LayoutFixture.h: a started toolkit with one root container of layout test elements.
#pragma once

#include "layout/AutoLayoutManager.h"
#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"
#include "qvcore/Error.h"
#include "support/LayoutElements.h"
#include "support/ToolkitFixture.h"

#include <utility>
#include <vector>

namespace Trelis {

// Gives a layout test a running toolkit and one root container, and checks afterwards that nothing
// leaked. A test builds the root with makeRoot, adds children to it, runs a pass through managerOf
// and compares the boxes. The root sits in mRoot, and TearDown releases it before the instance
// counts are checked and the toolkit is stopped.
class LayoutFixture : public ToolkitFixture {
protected:
    void TearDown() override {
        if (mRoot) mRoot->release();
        mRoot = nullptr;
        EXPECT_EQ(LayoutElement::getInstanceCount(), 0) << "an element outlives the test";
        EXPECT_EQ(AutoLayoutManager::getInstanceCount(), 0);
        EXPECT_EQ(LayoutManagerProperties::getInstanceCount(), 0);
        EXPECT_EQ(ContainerProperties::getInstanceCount(), 0);
        EXPECT_EQ(ChildnameProperties::getInstanceCount(), 0);
        ToolkitFixture::TearDown();
    }

    // The root container: orientation, spacing and margins on every side.
    LayoutElement& makeRoot(const char* className, const char* orientation, int spacing,
                            int margin) {
        // An earlier root is overwritten, not released. A test that builds several must release
        // each one and set mRoot to null, or TearDown would release the last one twice.
        mRoot = new LayoutElement(className, ElementBase::kAttrContainer);
        mRoot->put(kWzProperty_Orientation, QvCore::Variant(orientation));
        mRoot->put(kWzProperty_Spacing, QvCore::Variant(spacing));
        putMargins(*mRoot, margin, margin, margin, margin);
        return *mRoot;
    }
    static LayoutManagerBase& managerOf(ElementBase& container) {
        QvCore::Variant layout;
        container.get(kWzProperty_Layout, layout);
        // Works only for a container whose layout is a LayoutManagerBase, not a script object. The
        // reference stays valid only while the container keeps that layout.
        return *dynamic_cast<LayoutManagerBase*>(layout.getLiveObject());
    }
    static void setAlignment(ElementBase& element, const char* horizontal, const char* vertical) {
        QvCore::Array pair;
        pair.append(QvCore::Variant(horizontal));
        pair.append(QvCore::Variant(vertical));
        element.put(kWzProperty_Alignment, QvCore::Variant(pair));
    }
    static void expectBoxes(const std::vector<LayoutElement*>& children,
                            const std::vector<BoxValue>& boxes) {
        // Stops here on a mismatch, since the loop indexes both vectors.
        ASSERT_EQ(children.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "child " << i);
            const BoxValue box = readBox(*children[i]);
            EXPECT_EQ(box.x, boxes[i].x);
            EXPECT_EQ(box.y, boxes[i].y);
            EXPECT_EQ(box.width, boxes[i].width);
            EXPECT_EQ(box.height, boxes[i].height);
        }
    }
    static std::pair<int, int> storedPair(ElementBase& element, std::uint32_t id) {
        QvCore::Variant value;
        element.getPropertyValue(id, value);
        int first = -1, second = -1;
        getGeometryPair(value, first, second);
        return {first, second};
    }

    LayoutElement* mRoot = nullptr;
};

} // namespace Trelis
