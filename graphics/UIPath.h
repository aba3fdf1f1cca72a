// UIPath.h: the script path, the list of segments that a fill or a stroke follows.
#pragma once

#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"

#include <cstdint>

namespace Trelis {

// One step of a path. Move and line use x, y; rectangle and ellipse x, y, width, height.
struct PathSegment {
    enum Kind : std::int32_t { kMove = 0, kLine = 1, kRect = 2, kEllipse = 3, kClose = 4 };
    std::int32_t kind = kMove;
    double values[4] = {0, 0, 0, 0};
};

// Counted by the script runtime; owns its segments. The drawing interface reads the segment
// list itself (getSegments), not a copy.
class UIPath : public QvCore::LiveObject {
public:
    static constexpr const char* kClassname = "TrelisPath";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("PaID");

    UIPath();
    // A copy of every segment and the open mark; a segment of an unknown kind throws -36.
    UIPath(const UIPath& other);
    UIPath& operator=(const UIPath&) = delete; // a counted object is not assigned over
    ~UIPath() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    void moveTo(double x, double y);
    // Without an open subpath: RuntimeError 32.
    void lineTo(double x, double y);
    // Left, top, right, bottom; the subpath is closed afterwards.
    void addRect(const QvCore::Rect& rect);
    void addEllipse(const QvCore::Rect& rect);
    // Appends a close segment to an open subpath; the subpath stays marked open.
    void closePath();
    void clear();

    bool isSubpathOpen() const { return mSubpathOpen; }
    const QvCore::SimpleArray& getSegments() const { return mSegments; }
    // Appends a segment that the path then owns.
    void append(std::int32_t kind, double a = 0, double b = 0, double c = 0, double d = 0);

private:
    bool mSubpathOpen = false;
    QvCore::SimpleArray mSegments; // of owned PathSegment*
};

// The path a script value holds; anything else throws 47.
UIPath& toUIPath(const QvCore::Variant& value);

} // namespace Trelis
