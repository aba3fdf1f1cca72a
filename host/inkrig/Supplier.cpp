// Supplier.cpp: the operating-system supplier of the stand-in.
#include "inkrig/Supplier.h"

namespace inkrig {

SupplierInterface::~SupplierInterface() = default;

PathP SupplierInterface::NewPath() {
    return PathP(new Path);
}

PenP SupplierInterface::NewPen(const ColorRGBA& color, float width) {
    return PenP(new Pen(color, width));
}

BrushP SupplierInterface::NewBrush(const ColorRGBA& color) {
    return BrushP(new Brush(color));
}

FontP SupplierInterface::NewFont(const std::u16string& name, int style, float size) {
    return FontP(new FontInterface(name, style, size));
}

ImageP SupplierInterface::NewImageFromPixels(int width, int height, int bytesPerRow,
                                             int pixelFormat, const void* pixels, const void*) {
    if (!pixels || width <= 0 || height <= 0 || bytesPerRow <= 0) return nullptr;
    return ImageP(new PixelImage(width, height, bytesPerRow, pixelFormat, pixels));
}

SupplierInterface* NewOSSupplier() {
    return new SupplierInterface;
}

} // namespace inkrig
