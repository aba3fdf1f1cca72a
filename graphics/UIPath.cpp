// UIPath.cpp: path segments, their copies and the open subpath.
#include "graphics/UIPath.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

// Keeps a path as an ordered list of heap-allocated segments and a flag that tells whether a
// subpath is open. The drawing methods add through append, and the flag decides whether lineTo and
// closePath may add. The list holds untyped pointers, so reading and deleting cast them back to
// PathSegment.
const PathSegment& segmentAt(const QvCore::SimpleArray& segments, int index) {
    return *static_cast<const PathSegment*>(segments[index]);
}

} // namespace

UIPath::UIPath() : QvCore::LiveObject(kClassname) {}

UIPath::UIPath(const UIPath& other) : QvCore::LiveObject(kClassname) {
    try {
        for (int i = 0; i < other.mSegments.length(); ++i) {
            const PathSegment& segment = segmentAt(other.mSegments, i);
            // append takes any integer as the kind, so the range is checked here: 4 is copied, 5
            // throws.
            if (segment.kind < PathSegment::kMove || segment.kind > PathSegment::kClose)
                throw RuntimeError(kErrNotProvided);
            mSegments.append(new PathSegment(segment));
        }
    } catch (...) {
        clear(); // a throwing constructor runs no destructor
        throw;
    }
    mSubpathOpen = other.mSubpathOpen;
}

UIPath::~UIPath() {
    clear();
}

void* UIPath::getAs(std::uint32_t id) {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* UIPath::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

void UIPath::append(std::int32_t kind, double a, double b, double c, double d) {
    mSegments.append(new PathSegment{kind, {a, b, c, d}});
}

void UIPath::moveTo(double x, double y) {
    append(PathSegment::kMove, x, y);
    mSubpathOpen = true;
}

void UIPath::lineTo(double x, double y) {
    // Tested before appending, so a refused line leaves the list unchanged.
    if (!mSubpathOpen) throw RuntimeError(QvCore::kErrNotPossible);
    append(PathSegment::kLine, x, y);
}

void UIPath::addRect(const QvCore::Rect& rect) {
    // Edges become origin and extent: 10, 20, 50, 80 is stored as 10, 20, 40, 60.
    append(PathSegment::kRect, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // From here lineTo throws until the next moveTo.
    mSubpathOpen = false;
}

void UIPath::addEllipse(const QvCore::Rect& rect) {
    append(PathSegment::kEllipse, rect.left, rect.top, rect.right - rect.left,
           rect.bottom - rect.top);
    mSubpathOpen = false;
}

void UIPath::closePath() {
    // The flag is left set, so moveTo followed by two calls gives three segments, and a lineTo may
    // still follow.
    if (mSubpathOpen) append(PathSegment::kClose);
}

void UIPath::clear() {
    // The array holds plain pointers, so the segments are deleted before it is emptied. The path
    // can be filled again afterwards.
    for (int i = 0; i < mSegments.length(); ++i)
        delete static_cast<PathSegment*>(mSegments[i]);
    mSegments.clear();
    mSubpathOpen = false;
}

UIPath& toUIPath(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    auto* path = object ? static_cast<UIPath*>(object->getAs(UIPath::kInterfaceID)) : nullptr;
    if (!path) throw RuntimeError(QvCore::kErrBadGeometry);
    return *path;
}

} // namespace Trelis
