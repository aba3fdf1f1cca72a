// UIPen.h: the script pen, a solid or theme colour with a line width that strokes and writes.
#pragma once

#include "graphics/PaintArguments.h"
#include "model/PropertyComponent.h"
#include "model/UIColorSource.h"
#include "model/UIWidgetGraphicsInterface.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"

#include <cstdint>

namespace Trelis {

// Counted by the script runtime; graphics states hold it by reference. The platform derives the
// pen that knows its host colour. Its type never changes; setColor and setLineWidth change it.
class UIPen : public PropertyComponent<UIPen, QvCore::LiveObject>, public UIColorSource {
public:
    static constexpr const char* kClassname = "TrelisPen";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("PnID");
    static std::uint32_t getInterfaceID() { return kInterfaceID; }
    static const QvCore::LivePropertyInfo kRows[];

    using PenType = PaintType;

    // newPen's arguments: type, a colour array or a theme name, and the line width. Bad ones
    // throw.
    explicit UIPen(const QvCore::Array& arguments);
    // A host theme colour without an explicit colour.
    UIPen(int themeID, double lineWidth);
    UIPen(const UIPen& other);
    UIPen& operator=(const UIPen&) = delete; // a counted object is not assigned over

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    bool operator==(const QvCore::LiveObject& other) const override;
    using QvCore::LiveObject::get;
    using QvCore::LiveObject::put;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;

    virtual PenType getPenType() const { return mType; }
    // [red, green, blue, alpha]; a pen without a colour throws 2.
    virtual QvCore::Variant getColor() const;
    bool getColor(UIWidgetGraphicsInterface::Color& color) const override;
    virtual void setColor(const UIWidgetGraphicsInterface::Color& color);
    bool getThemeID(int& themeID) const override;
    // The platform turns the colour into its host colour id.
    virtual void updateHostColor() = 0;
    virtual double getLineWidth() const { return mPen.lineWidth; }
    // The theme name; a pen made without one throws 2.
    virtual QvCore::String getTheme() const;
    // A finite number, not negative; else the runtime's conversion code, 19 or 41.
    virtual void setLineWidth(const QvCore::Variant& width);

    const UIWidgetGraphicsInterface::Pen& getFGfxPen() const { return mPen; }

private:
    UIPen(const PaintArguments& paint, double lineWidth);

    PenType mType;
    QvCore::String mThemeName;
    UIWidgetGraphicsInterface::Pen mPen;
};

// The pen a script value holds; anything else throws 47.
UIPen& toUIPen(const QvCore::Variant& value);

} // namespace Trelis
