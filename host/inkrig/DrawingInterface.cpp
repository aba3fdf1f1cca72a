// DrawingInterface.cpp: recording of drawing operations.
#include "inkrig/DrawingInterface.h"

#include <sstream>

namespace inkrig {

namespace {

// Records drawing calls as DrawOp values and prints them as text. Each drawing method fills in a
// fresh operation and hands it to Record, the one place that appends to the list and stamps the
// current node. The paint pass therefore has to set the current node before it draws, or GetOpsOf
// will file the operations under the previous one.
const char* kindName(DrawOp::Kind kind) {
    switch (kind) {
    case DrawOp::kBegin: return "begin";
    case DrawOp::kEnd: return "end";
    case DrawOp::kStrokePath: return "strokePath";
    case DrawOp::kFillPath: return "fillPath";
    case DrawOp::kClipPath: return "clipPath";
    case DrawOp::kDrawImage: return "drawImage";
    case DrawOp::kFillRect: return "fillRect";
    case DrawOp::kStrokeRect: return "strokeRect";
    case DrawOp::kDrawString: return "drawString";
    case DrawOp::kHostDraw: return "hostDraw";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Works on UTF-16 code units, so a character stored as a surrogate pair comes out as two question
// marks.
std::string narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

} // namespace

std::string Describe(const DrawOp& op) {
    std::ostringstream out;
    out << kindName(op.kind);
    switch (op.kind) {
    case DrawOp::kStrokePath:
    case DrawOp::kFillPath:
    case DrawOp::kClipPath: out << " segments=" << op.segments.size() << " mode=" << op.mode; break;
    case DrawOp::kDrawImage:
    case DrawOp::kFillRect:
    case DrawOp::kStrokeRect:
    case DrawOp::kDrawString:
    case DrawOp::kHostDraw:
        out << ' ' << op.rect.x << ',' << op.rect.y << ' ' << op.rect.width << 'x'
            << op.rect.height;
        break;
    case DrawOp::kBegin:
    case DrawOp::kEnd: break;
    }
    // Text follows for whatever kind carries it, so a string "OK" at 1,2 sized 30x10 reads:
    // drawString 1,2 30x10 "OK".
    if (!op.text.empty()) out << " \"" << narrow(op.text) << '"';
    return out.str();
}

DrawingInterface::~DrawingInterface() = default;

void DrawingInterface::Begin() {
    // A default DrawOp already has the kind kBegin.
    Record(DrawOp{});
}

void DrawingInterface::End() {
    DrawOp op;
    op.kind = DrawOp::kEnd;
    Record(op);
}

void DrawingInterface::StrokePath(const PathP& path, const PenP& pen) {
    DrawOp op;
    op.kind = DrawOp::kStrokePath;
    // A null path is still recorded, with no segments, so the call remains visible in the list.
    if (path) op.segments = path->GetSegments();
    // Without a pen the operation keeps the defaults: opaque black and line width 0.
    if (pen) {
        op.color = pen->GetColor();
        op.lineWidth = pen->GetWidth();
    }
    Record(op);
}

void DrawingInterface::FillPath(const PathP& path, const BrushP& brush, int mode) {
    DrawOp op;
    op.kind = DrawOp::kFillPath;
    if (path) op.segments = path->GetSegments();
    if (brush) op.color = brush->GetColor();
    op.mode = mode;
    Record(op);
}

void DrawingInterface::ClipPath(const PathP& path, int mode) {
    DrawOp op;
    op.kind = DrawOp::kClipPath;
    if (path) op.segments = path->GetSegments();
    op.mode = mode;
    Record(op);
}

void DrawingInterface::DrawImage(const ImageP& image, const RectT<float>& rect, int flag,
                                 float opacity) {
    DrawOp op;
    op.kind = DrawOp::kDrawImage;
    op.rect = rect;
    op.flag = flag;
    op.opacity = opacity;
    if (image) {
        op.imageWidth = image->GetWidth();
        op.imageHeight = image->GetHeight();
    }
    Record(op);
}

void DrawingInterface::FillRect(const RectT<float>& rect, const ColorRGBA& color) {
    DrawOp op;
    op.kind = DrawOp::kFillRect;
    op.rect = rect;
    op.color = color;
    Record(op);
}

void DrawingInterface::StrokeRect(const RectT<float>& rect, const PenP& pen) {
    DrawOp op;
    op.kind = DrawOp::kStrokeRect;
    op.rect = rect;
    if (pen) {
        op.color = pen->GetColor();
        op.lineWidth = pen->GetWidth();
    }
    Record(op);
}

void DrawingInterface::Record(DrawOp op) {
    // Overwrites any node the caller had put in the operation.
    op.node = mCurrentNode;
    mOps.push_back(std::move(op));
}

// Returns copies in recording order, which outlast Clear. A null node selects what was recorded
// while no node was set.
std::vector<DrawOp> DrawingInterface::GetOpsOf(const void* node) const {
    std::vector<DrawOp> ops;
    for (const auto& op : mOps)
        if (op.node == node) ops.push_back(op);
    return ops;
}

} // namespace inkrig
