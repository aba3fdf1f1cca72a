// ImagePropertiesTest.cpp: the image member and its alias icon: images kept as given, other
// values made into images by newImage, failures that keep the former image, and the push.
#include "elements/ImageProperties.h"
#include "graphics/UIImage.h"
#include "model/PropertyIds.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Trelis {
namespace {

// Records the images that are pushed, so that the tests can count pushes and compare pointers. The
// fixture below joins an element, the image component and this widget; a put on the element first
// turns the value into an image where needed, then holds it and pushes it here. A failed put must
// change neither the held image nor the record.
class ImageWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    void setImage(UIImage* image) override { images.push_back(image); }
    std::vector<UIImage*> images;
};

class ImageMembers : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        element = new BareElement("Image", "image", "", 0);
        auto* component = new ImageProperties();
        element->addComponent(component);
        // The element holds the component after addComponent, so the reference from new is given
        // back at once. Keeping it would leave an instance alive at the count in TearDown.
        component->release();
        widget = new ImageWidget(*element);
        element->attachWidget(widget);
    }
    void TearDown() override {
        element->release();
        ToolkitFixture::TearDown();
        // The count is checked after the element is released, because the element is the last
        // owner of its component.
        EXPECT_EQ(ImageProperties::getInstanceCount(), 0);
    }
    // The variant ends with this method, so the returned pointer relies on the element still
    // holding the image.
    QvCore::LiveObject* held() {
        QvCore::Variant value;
        element->get(kWzProperty_Icon, value);
        return value.getLiveObject();
    }
    BareElement* element = nullptr;
    ImageWidget* widget = nullptr;
};

TEST_F(ImageMembers, ImagesAreKeptAndOtherValuesMadeIntoImages) {
    auto* image = new TestImage();
    ASSERT_EQ(element->put("icon", QvCore::Variant(static_cast<QvCore::LiveObject*>(image))), 0);
    EXPECT_EQ(held(), image);
    ASSERT_EQ(widget->images.size(), 1u);
    EXPECT_EQ(widget->images[0], image);
    // The test gives up its own reference. What the element holds from now on is its own affair.
    image->release();
    // A resource name goes through newImage.
    ASSERT_EQ(element->put("image", QvCore::Variant("SP_Folder")), 0);
    ASSERT_TRUE(held());
    EXPECT_NE(held(), image);
    // The text itself is not kept: the held object answers to the image interface.
    EXPECT_TRUE(held()->getAs(UIImage::kInterfaceID));
    EXPECT_EQ(widget->images.size(), 2u);
}

TEST_F(ImageMembers, NewImageFailuresKeepTheFormerImage) {
    ASSERT_EQ(element->put(kWzProperty_Icon, QvCore::Variant("SP_Folder")), 0);
    QvCore::LiveObject* former = held();
    QvCore::Error error;
    // An undefined value is refused with an error, so it cannot be used to clear the image.
    EXPECT_EQ(element->put(kWzProperty_Icon, QvCore::Variant(), &error),
              QvCore::kErrMissingArgument);
    EXPECT_EQ(error.getCode(), QvCore::kErrMissingArgument);
    EXPECT_EQ(held(), former);
    // The one push is that of the first put. The failed one did not reach the widget.
    EXPECT_EQ(widget->images.size(), 1u);
}

} // namespace
} // namespace Trelis
