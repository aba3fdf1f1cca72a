// Inkrig.h: the drawing context handed to every custom draw: a supplier and a drawing interface.
#pragma once

#include "inkrig/DrawingInterface.h"
#include "inkrig/Supplier.h"

namespace inkrig {

// Made by the paint pass for one pass; it owns neither the supplier nor the drawing interface.
class Inkrig {
public:
    Inkrig(SupplierInterface* supplier, DrawingInterface* drawing)
        : mSupplier(supplier), mDrawing(drawing) {}

    SupplierInterface* GetSupplier() const { return mSupplier; }
    DrawingInterface* GetDrawingInterface() const { return mDrawing; }
    bool IsReadyToDraw() const { return mSupplier && mDrawing; }

private:
    SupplierInterface* mSupplier;
    DrawingInterface* mDrawing;
};

} // namespace inkrig
