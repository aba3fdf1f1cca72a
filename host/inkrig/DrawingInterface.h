// DrawingInterface.h: the drawing interface of a drawing context; it records every operation
// instead of rendering it, so tests read what was drawn.
#pragma once

#include "inkrig/Geometry.h"
#include "inkrig/Image.h"
#include "inkrig/Paint.h"
#include "inkrig/Path.h"

#include <string>
#include <vector>

namespace inkrig {

// One recorded operation. Only the fields of its kind are meaningful; coordinates are recorded
// exactly as the caller gave them.
struct DrawOp {
    enum Kind {
        kBegin,
        kEnd,
        kStrokePath,
        kFillPath,
        kClipPath,
        kDrawImage,
        kFillRect,
        kStrokeRect,
        kDrawString,
        kHostDraw
    };
    Kind kind = kBegin;
    const void* node = nullptr; // the node being painted when the operation was recorded
    std::vector<PathSegment> segments;
    RectT<float> rect;
    ColorRGBA color;
    float lineWidth = 0;
    int mode = 0;       // fill and clip mode
    int flag = 0;       // draw-image flag
    float opacity = 0;  // draw-image opacity
    int imageWidth = 0; // the drawn image's size (the image itself is not kept)
    int imageHeight = 0;
    std::u16string text; // draw string, and the kind name of a host draw
    std::u16string fontName;
    float fontSize = 0;
    int alignment = 0;
    int truncation = 0;
};

// Text form of an operation for test messages, for example "fillRect 1.5,0.5 10x20".
std::string Describe(const DrawOp& op);

class DrawingInterface {
public:
    virtual ~DrawingInterface();
    virtual void Begin();
    virtual void End();
    virtual void StrokePath(const PathP& path, const PenP& pen);
    virtual void FillPath(const PathP& path, const BrushP& brush, int mode);
    virtual void ClipPath(const PathP& path, int mode);
    virtual void DrawImage(const ImageP& image, const RectT<float>& rect, int flag, float opacity);
    virtual void FillRect(const RectT<float>& rect, const ColorRGBA& color);
    virtual void StrokeRect(const RectT<float>& rect, const PenP& pen);

    // Recording side, used by the framework's paint pass and by utils::DrawString.
    void Record(DrawOp op);
    void SetCurrentNode(const void* node) { mCurrentNode = node; }
    const std::vector<DrawOp>& GetOps() const { return mOps; }
    // The operations recorded while the given node was painted.
    std::vector<DrawOp> GetOpsOf(const void* node) const;
    void Clear() { mOps.clear(); }

private:
    std::vector<DrawOp> mOps;
    const void* mCurrentNode = nullptr;
};

} // namespace inkrig
