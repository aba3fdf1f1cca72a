// ToolkitFixture.cpp: start and stop of the toolkit around each test.
#include "support/ToolkitFixture.h"

#include "elements/UIWorkspace.h"
#include "events/Environment.h"
#include "events/TrelisEventsProperties.h"
#include "events/WzEventStaticProperties.h"
#include "graphics/FontStyleObject.h"
#include "graphics/PaintTypeObject.h"
#include "graphics/TrelisFontProperties.h"
#include "graphics/TrelisImageProperties.h"
#include "graphics/UIGraphics.h"
#include "layout/AlignmentValues.h"
#include "layout/GeometryValueProperties.h"
#include "layout/TrelisLayoutProperties.h"
#include "support/TestElements.h"

namespace Trelis {

void ToolkitFixture::SetUp() {
    mGlobal = new TestTrelis();
    ASSERT_EQ(mGlobal->start(), 0);
    mResourceNames =
        std::make_unique<TestResourceNameService>(mGlobal->getDefaultResourceDictionary());
    mGlobal->registerResourceNameService(*mResourceNames);
    mFactory = std::make_unique<TestFactory>(mResourceNames.get(), &mFrameworkInfo);
}

void ToolkitFixture::TearDown() {
    EXPECT_EQ(mGlobal->stop(), 0);
    mFactory.reset();
    mResourceNames.reset();
    EXPECT_EQ(mGlobal->getRefCount(), 1) << "a reference to the global object outlives exit";
    mGlobal->release();
    mGlobal = nullptr;
    expectNoLiveToolkitObjects();
}

void expectNoLiveToolkitObjects() {
    EXPECT_EQ(TrelisBase::getInstance(), nullptr);
    EXPECT_EQ(Factory::getInstance(), nullptr);
    EXPECT_EQ(UIFont::getInstanceCount(), 0);
    EXPECT_EQ(UIImage::getInstanceCount(), 0);
    EXPECT_EQ(UIBrush::getInstanceCount(), 0);
    EXPECT_EQ(UIPen::getInstanceCount(), 0);
    EXPECT_EQ(BrushTypeObject::getInstanceCount(), 0);
    EXPECT_EQ(PenTypeObject::getInstanceCount(), 0);
    EXPECT_EQ(UIGraphics::getInstanceCount(), 0);
    EXPECT_EQ(DrawStateObject::getInstanceCount(), 0);
    EXPECT_EQ(UIWorkspace::getInstanceCount(), 0);
    EXPECT_EQ(WzEventStaticProperties::getInstanceCount(), 0);
    EXPECT_EQ(TrelisEventsProperties::getInstanceCount(), 0);
    EXPECT_EQ(EventsProperties::getInstanceCount(), 0);
    EXPECT_EQ(TrelisFontProperties::getInstanceCount(), 0);
    EXPECT_EQ(FontStyleObject::getInstanceCount(), 0);
    EXPECT_EQ(TrelisImageProperties::getInstanceCount(), 0);
    EXPECT_EQ(TrelisLayoutProperties::getInstanceCount(), 0);
    EXPECT_EQ(AlignmentValues::getInstanceCount(), 0);
    EXPECT_EQ(WritingDirectionValues::getInstanceCount(), 0);
    EXPECT_EQ(TrelisEnvironmentProperties::getInstanceCount(), 0);
    EXPECT_EQ(Environment::getInstanceCount(), 0);
    EXPECT_EQ(BoundsProperties::getInstanceCount(), 0);
    EXPECT_EQ(RectangleProperties::getInstanceCount(), 0);
    EXPECT_EQ(DimensionProperties::getInstanceCount(), 0);
    EXPECT_EQ(PointProperties::getInstanceCount(), 0);
    EXPECT_EQ(TestElement::getInstanceCount(), 0) << "an element outlives the test";
    EXPECT_EQ(TestElement::getComponentCount(), 0);
    EXPECT_EQ(TestElementProperties::getInstanceCount(), 0);
    EXPECT_EQ(RecordingWidget::getInstanceCount(), 0) << "a widget outlives its element";
    EXPECT_EQ(QvCore::LiveObject::getFactory("Trelis"), nullptr);
    EXPECT_EQ(QvCore::LiveObject::getFactory("Event"), nullptr);
    EXPECT_EQ(QvCore::LiveObject::getFactory("UIEvent"), nullptr);
}

} // namespace Trelis
