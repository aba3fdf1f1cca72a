// UIPathTest.cpp: path segments, the open subpath and copies.
#include "graphics/UIPath.h"
#include "support/RuntimeErrorCode.h"

#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

const PathSegment& segment(const UIPath& path, int index) {
    return *static_cast<const PathSegment*>(path.getSegments()[index]);
}

TEST(UIPath, SegmentsAndTheOpenSubpath) {
    auto* path = new UIPath();
    EXPECT_EQ(codeOf([&] { path->lineTo(10, 10); }), QvCore::kErrNotPossible);
    path->closePath();
    EXPECT_EQ(path->getSegments().length(), 0) << "nothing open to close";

    path->moveTo(5, 5);
    path->lineTo(9, 9);
    path->closePath();
    EXPECT_TRUE(path->isSubpathOpen()) << "a close keeps the mark";
    path->lineTo(1, 2);
    path->addRect({1, 2, 11, 22});
    EXPECT_FALSE(path->isSubpathOpen());
    EXPECT_EQ(codeOf([&] { path->lineTo(0, 0); }), QvCore::kErrNotPossible);
    path->addEllipse({0, 0, 4, 3});

    struct Expected {
        std::int32_t kind;
        double a, b, c, d;
    };
    const Expected kSegments[] = {
        {PathSegment::kMove, 5, 5, 0, 0},   {PathSegment::kLine, 9, 9, 0, 0},
        {PathSegment::kClose, 0, 0, 0, 0},  {PathSegment::kLine, 1, 2, 0, 0},
        {PathSegment::kRect, 1, 2, 10, 20}, {PathSegment::kEllipse, 0, 0, 4, 3},
    };
    ASSERT_EQ(path->getSegments().length(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const PathSegment& s = segment(*path, i);
        EXPECT_EQ(s.kind, kSegments[i].kind);
        EXPECT_EQ(s.values[0], kSegments[i].a);
        EXPECT_EQ(s.values[1], kSegments[i].b);
        EXPECT_EQ(s.values[2], kSegments[i].c);
        EXPECT_EQ(s.values[3], kSegments[i].d);
    }
    path->clear();
    EXPECT_EQ(path->getSegments().length(), 0);
    EXPECT_FALSE(path->isSubpathOpen());
    path->release();
}

TEST(UIPath, CopiesAreIndependent) {
    auto* path = new UIPath();
    path->moveTo(1, 1);
    auto* copy = new UIPath(*path);
    EXPECT_TRUE(copy->isSubpathOpen());
    path->lineTo(2, 2);
    EXPECT_EQ(copy->getSegments().length(), 1);
    EXPECT_NE(copy->getSegments()[0], path->getSegments()[0]);

    path->append(7);
    EXPECT_EQ(codeOf([&] { (new UIPath(*path))->release(); }), -36) << "unknown segment kind";
    path->release();
    copy->release();
}

} // namespace
} // namespace Trelis
