// Ostrel_Graphics.cpp: host paths from segment lists, strokes, fills, clips, images and text.
#include "core/Ostrel_Graphics.h"

#include "core/HostString.h"
#include "core/Ostrel_UIImage.h"
#include "graphics/UIPath.h"
#include "inkrig/DrawString.h"
#include "inkrig/Inkrig.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "moxui/ui/Theme.h"
#include "widgets/IFrameWidget.h"

namespace Trelis {

namespace {

constexpr int kInterfaceFontId = 0;
constexpr int kFillModeHost = 1;  // the host's fill and clip mode
constexpr int kDrawImageFlag = 0; // the host's plain image draw
constexpr float kDrawImageOpacity = 1.0f;
constexpr int kAlignmentHost = 0;  // the host's text alignment
constexpr int kTruncationHost = 2; // the host's text truncation
constexpr std::uint32_t kDrawStringFlags = 0xFFFFFFFF;
// 4(sqrt(2) - 1) / 3: the control distance of a quarter circle of radius 1 drawn as a cubic.
constexpr float kEllipseControl = 0.5522848f;

inkrig::ColorRGBA hostColor(const UIWidgetGraphicsInterface::Color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

float hostFloat(double value) {
    return static_cast<float>(value);
}

void appendEllipse(inkrig::Path& path, float x, float y, float width, float height) {
    const float rx = width * 0.5f;
    const float ry = height * 0.5f;
    const float cx = x + rx;
    const float cy = y + ry;
    const float kx = rx * kEllipseControl;
    const float ky = ry * kEllipseControl;
    path.MoveTo(x, cy);
    path.CubicTo({x, cy - ky}, {cx - kx, y}, {cx, y});
    path.CubicTo({cx + kx, y}, {x + width, cy - ky}, {x + width, cy});
    path.CubicTo({x + width, cy + ky}, {cx + kx, y + height}, {cx, y + height});
    path.CubicTo({cx - kx, y + height}, {x, cy + ky}, {x, cy});
}

// Begin and End around one drawing, so that the host's drawing interface stays balanced.
class DrawingScope {
public:
    explicit DrawingScope(inkrig::DrawingInterface& drawing) : mDrawing(drawing) {
        mDrawing.Begin();
    }
    ~DrawingScope() { mDrawing.End(); }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    inkrig::DrawingInterface& mDrawing;
};

} // namespace

// ---- Paths ----

void Ostrel_Graphics::buildHostPath(const QvCore::SimpleArray& segments, inkrig::Path& path) {
    for (int i = 0; i < segments.length(); ++i) {
        const auto& segment = *static_cast<const PathSegment*>(segments[i]);
        const float x = hostFloat(segment.values[0]);
        const float y = hostFloat(segment.values[1]);
        const float width = hostFloat(segment.values[2]);
        const float height = hostFloat(segment.values[3]);
        switch (segment.kind) {
        case PathSegment::kMove: path.MoveTo(x, y); break;
        case PathSegment::kLine: path.LineTo(x, y); break;
        case PathSegment::kRect: path.AddRect(x, y, width, height); break;
        case PathSegment::kEllipse: appendEllipse(path, x, y, width, height); break;
        case PathSegment::kClose: path.Close(); break;
        default: throw RuntimeError(kErrNotProvided);
        }
    }
}

// ---- Drawing ----

inkrig::Inkrig* Ostrel_Graphics::readyContext() const {
    inkrig::Inkrig* context = mWidget ? mWidget->drawContext() : nullptr;
    return context && context->IsReadyToDraw() ? context : nullptr;
}

// The path is built before the drawing begins: a bad segment leaves nothing begun.
void Ostrel_Graphics::strokePath(const QvCore::SimpleArray& segments, const Pen& pen) {
    inkrig::Inkrig* context = readyContext();
    if (!context) return;
    inkrig::SupplierInterface& supplier = *context->GetSupplier();
    const inkrig::PathP path = supplier.NewPath();
    buildHostPath(segments, *path);
    inkrig::DrawingInterface& drawing = *context->GetDrawingInterface();
    DrawingScope scope(drawing);
    drawing.StrokePath(path, supplier.NewPen(hostColor(pen.color), hostFloat(pen.lineWidth)));
}

void Ostrel_Graphics::fillPath(const QvCore::SimpleArray& segments, const Brush& brush) {
    inkrig::Inkrig* context = readyContext();
    if (!context) return;
    inkrig::SupplierInterface& supplier = *context->GetSupplier();
    const inkrig::PathP path = supplier.NewPath();
    buildHostPath(segments, *path);
    inkrig::DrawingInterface& drawing = *context->GetDrawingInterface();
    DrawingScope scope(drawing);
    drawing.FillPath(path, supplier.NewBrush(hostColor(brush.color)), kFillModeHost);
}

void Ostrel_Graphics::clipToRect(const QvCore::Rect& rect) {
    inkrig::Inkrig* context = readyContext();
    if (!context) return;
    const inkrig::PathP path = context->GetSupplier()->NewPath();
    path->AddRect(hostFloat(rect.left), hostFloat(rect.top), hostFloat(rect.right - rect.left),
                  hostFloat(rect.bottom - rect.top));
    context->GetDrawingInterface()->ClipPath(path, kFillModeHost);
}

void Ostrel_Graphics::drawImage(UIImage* image, int, double x, double y, double width,
                                double height) {
    inkrig::Inkrig* context = readyContext();
    auto* platformImage =
        image ? static_cast<Ostrel_UIImage*>(image->getAs(Ostrel_UIImage::kPlatformInterfaceID))
              : nullptr;
    if (!context || !platformImage) return;
    const inkrig::ImageP hostImage = platformImage->imageForState(0);
    if (!hostImage) return;
    context->GetDrawingInterface()->DrawImage(
        hostImage, {hostFloat(x), hostFloat(y), hostFloat(width), hostFloat(height)},
        kDrawImageFlag, kDrawImageOpacity);
}

void Ostrel_Graphics::drawString(const QvCore::String& text, const Pen& pen, double x, double y,
                                 UIFont*) {
    inkrig::Inkrig* context = readyContext();
    if (!context) return;
    DrawingScope scope(*context->GetDrawingInterface());
    const moxcore::utility::WString hostText = toHostString(text);
    const moxcore::utility::WString fontName = moxui::ui::GetFontName(kInterfaceFontId);
    const float fontSize = moxui::ui::GetFontSize(kInterfaceFontId);
    const inkrig::FontP font = context->GetSupplier()->NewFont(fontName, 0, fontSize);
    // The text as one run, one line high.
    const inkrig::RectT<float> bounds{
        hostFloat(x), hostFloat(y), font->GetStringWidth(hostText.c_str()), font->GetLineHeight()};
    inkrig::utils::DrawString(*context, fontName, hostColor(pen.color), hostText, bounds, fontSize,
                              kAlignmentHost, kTruncationHost, false, false, kDrawStringFlags,
                              nullptr);
}

} // namespace Trelis
