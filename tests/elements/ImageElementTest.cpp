// ImageElementTest.cpp: the image: its image argument, and its title beside it.
#include "ElementKindFixture.h"

#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/ErrorCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// Adds images to a dialog by script and checks the image argument and the title layout. The image
// argument may be left out, but one that the factory refuses makes the whole add fail.
class ImageElementTest : public ElementKindFixture {};

TEST_F(ImageElementTest, TheImageArgumentIsOptionalAndARefusedOneFailsTheAdd) {
    ElementBase* empty = make("this.add('image')");
    ASSERT_NE(empty, nullptr) << lastFailure;
    EXPECT_TRUE(get(*empty, "image").isUndefined());

    ElementBase* folder = make("this.add('image', undefined, 'SP_Folder', { name: 'folder' })");
    ASSERT_NE(folder, nullptr) << lastFailure;
    // The argument is read back as icon, so this name and image reach the same value.
    EXPECT_NE(get(*folder, "icon").getLiveObject(), nullptr);
    EXPECT_EQ(folder->getName().toUTF8(), "folder");

    factory().refusesImages = true;
    EXPECT_EQ(make("this.add('image', undefined, 'SP_Folder')"), nullptr);
    EXPECT_NE(lastFailure.find(std::to_string(kErrNoPlatformObject)), std::string::npos)
        << lastFailure;
    // The two children are the empty image and the folder. The refused add must not leave a third.
    EXPECT_EQ(dialog->getChildren().length(), 2);
}

TEST_F(ImageElementTest, TheTitleGoesBeforeTheImageWithoutMargins) {
    ElementBase* image = make("this.add('image', undefined, undefined)");
    ASSERT_NE(image, nullptr) << lastFailure;
    // An image element has a title layout but offers no justify member.
    EXPECT_FALSE(hasMember(*image, "justify"));
    QvCore::LiveObject* value = get(*image, "titleLayout").getLiveObject();
    ASSERT_NE(value, nullptr);
    const auto* layout = static_cast<const TitleLayout*>(value->getAs(TitleLayout::kInterfaceID));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getHAlign(), kAlignBefore);
    EXPECT_EQ(layout->getVAlign(), kAlignCenter);
    // A default-made Rect is expected here, unlike the margins of six around an icon button's
    // title.
    EXPECT_EQ(layout->getMargins(), QvCore::Rect());
    EXPECT_EQ(layout->getSpacing(), TitleLayout::kPlatformSpacing);
    // The text put here is read back as title, so both names reach one value.
    ASSERT_EQ(image->put(QvCore::String("text"), QvCore::Variant("Preview")), 0);
    EXPECT_EQ(get(*image, "title").toString().toUTF8(), "Preview");
}

} // namespace
} // namespace Trelis
