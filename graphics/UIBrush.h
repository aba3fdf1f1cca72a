// UIBrush.h: the script brush, a solid or theme colour that fills.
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
// brush that knows its host colour. Its type never changes; only setColor changes it.
class UIBrush : public PropertyComponent<UIBrush, QvCore::LiveObject>, public UIColorSource {
public:
    static constexpr const char* kClassname = "TrelisBrush";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("BrID");
    static std::uint32_t getInterfaceID() { return kInterfaceID; }
    static const QvCore::LivePropertyInfo kRows[];

    using BrushType = PaintType;

    // newBrush's arguments: type, then a colour array or a theme name. Bad ones throw.
    explicit UIBrush(const QvCore::Array& arguments);
    // A host theme colour without an explicit colour.
    explicit UIBrush(int themeID);
    UIBrush(const UIBrush& other);
    UIBrush& operator=(const UIBrush&) = delete; // a counted object is not assigned over

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    bool operator==(const QvCore::LiveObject& other) const override;
    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;

    virtual BrushType getBrushType() const { return mType; }
    // [red, green, blue, alpha]; a brush without a colour throws 2.
    virtual QvCore::Variant getColor() const;
    bool getColor(UIWidgetGraphicsInterface::Color& color) const override;
    virtual void setColor(const UIWidgetGraphicsInterface::Color& color);
    bool getThemeID(int& themeID) const override;
    // The platform turns the colour into its host colour id.
    virtual void updateHostColor() = 0;
    // The theme name; a brush made without one throws 2.
    virtual QvCore::String getTheme() const;

    const UIWidgetGraphicsInterface::Brush& getFGfxBrush() const { return mBrush; }

private:
    explicit UIBrush(const PaintArguments& paint);

    BrushType mType;
    QvCore::String mThemeName;
    UIWidgetGraphicsInterface::Brush mBrush;
};

// The brush a script value holds; anything else throws 47.
UIBrush& toUIBrush(const QvCore::Variant& value);

} // namespace Trelis
