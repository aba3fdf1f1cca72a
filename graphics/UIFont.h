// UIFont.h: the script font value (family, substitute, style, size) and its global members.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace Trelis {

class UIWidget;

// Counted by the script runtime; the platform derives the measuring font from it. Every font
// listens to the global object for the exit broadcast and stops listening on it.
class UIFont : public QvCore::LiveObject {
public:
    static constexpr const char* kClassname = "TrelisFont";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("Ufnt");
    static std::uint32_t getInterfaceID() { return kInterfaceID; }

    enum Style : std::uint32_t { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

    // Empty family, regular, 10 points.
    UIFont();
    // The family is mapped through the application fonts; an empty style name or a size of 0
    // or below takes the mapped one. Bad values throw RuntimeError.
    UIFont(const QvCore::String& family, const QvCore::String& styleName, double size);
    // The argument list of newFont: a description text such as "Tahoma||Arial-Italic:11" or a
    // description object, then a size, or a style and a size. Bad arguments throw RuntimeError.
    explicit UIFont(const QvCore::Array& arguments);
    ~UIFont() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    bool operator==(const QvCore::LiveObject& other) const override;
    QvCore::String toString() const override;

    // Without a substitute false; else the family becomes the substitute (mapped through the
    // application fonts, keeping this font's style and size), which is then spent.
    virtual bool retryWithSubstitute();
    virtual QvCore::String getFullName() const;
    virtual QvCore::String getFontName() const { return mFamily; }
    virtual QvCore::String getFontSubstituteName() const { return mSubstitute; }
    virtual std::uint32_t getStyle() const { return mStyle; }
    // "Bold", "Italic", both joined, or empty for regular.
    virtual QvCore::String getFontStyle() const;
    virtual double getFontSize() const { return mSize; }
    virtual double getBaseline() const { return mBaseline; }
    virtual void measureString(UIWidget* widget, const QvCore::String& text, double& width,
                               double& height, int flag) = 0;
    virtual void initPlatformData() = 0;
    // Stops listening to the global object.
    virtual void cleanup();

    bool notify(QvCore::DataMessage& message) override;

    // Gives the global object `newFont` and `FontStyle`.
    static void registerTrelisProperties(QvCore::LiveObject& global);
    static int getInstanceCount();

protected:
    double mBaseline = 0;

private:
    // A font before its checks; construct() resolves the style and checks the size.
    struct Description {
        QvCore::String family;
        QvCore::String substitute;
        QvCore::Variant style;
        double size = 10.0;
    };
    // The family, style and size of the application font that a family name stands for; else
    // the name itself, regular, 10 points.
    static Description mapFamilyNameToAppFont(const QvCore::String& name);
    // FAMILY[||SUBSTITUTE][-STYLE][:SIZE]; with familyOnly, FAMILY[||SUBSTITUTE] and no more.
    static Description parseFontDescString(const QvCore::String& text, bool familyOnly);
    // An object with family (required), substitute, style and size.
    static Description parseFontDescObject(QvCore::LiveObject& object);
    static Description parseArguments(const QvCore::Array& arguments);

    void construct(const QvCore::String& family, const QvCore::String& substitute,
                   const QvCore::Variant& style, double size);

    QvCore::String mFamily;
    QvCore::String mSubstitute;
    std::uint32_t mStyle = kRegular;
    double mSize = 10.0;
};

// The font a script value holds; anything else throws 47.
UIFont& toUIFont(const QvCore::Variant& value);

} // namespace Trelis
