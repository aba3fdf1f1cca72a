// Supplier.h: the supplier of drawing objects (paths, pens, brushes, fonts, images from pixels).
#pragma once

#include "inkrig/Font.h"
#include "inkrig/Image.h"
#include "inkrig/Paint.h"
#include "inkrig/Path.h"

#include <string>

namespace inkrig {

// Owned by whoever asked NewOSSupplier for it; the objects it makes are counted and outlive it.
class SupplierInterface {
public:
    virtual ~SupplierInterface();
    virtual PathP NewPath();
    virtual PenP NewPen(const ColorRGBA& color, float width);
    virtual BrushP NewBrush(const ColorRGBA& color);
    virtual FontP NewFont(const std::u16string& name, int style, float size);
    // Copies the pixels: the caller may free or unlock them right after. Null without pixels or
    // with a size that is not positive.
    virtual ImageP NewImageFromPixels(int width, int height, int bytesPerRow, int pixelFormat,
                                      const void* pixels, const void* options);
};

// A new supplier; the caller deletes it.
SupplierInterface* NewOSSupplier();

} // namespace inkrig
