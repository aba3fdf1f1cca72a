// UIFont.h: the script font value (family, substitute, style, size) and its global members.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace Trelis {

class UIWidget;

// Counted by the script runtime; the platform derives the measuring font from it. Every font
// listens to the global object for the exit broadcast and stops listening on it.
// FIXME: the description-string and argument-list forms of newFont come with the fonts.
class UIFont : public QvCore::LiveObject {
public:
    static constexpr const char* kClassname = "TrelisFont";
    static constexpr std::uint32_t kInterfaceID = 'Ufnt';
    static std::uint32_t getInterfaceID() { return kInterfaceID; }

    enum Style : std::uint32_t { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

    // Empty family, regular, 10 points.
    UIFont();
    // The family is mapped through the application fonts; an empty style name or a size of 0
    // or below takes the mapped one. Bad values throw RuntimeError.
    UIFont(const QvCore::String& family, const QvCore::String& styleName, double size);
    ~UIFont() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    bool operator==(const QvCore::LiveObject& other) const override;
    QvCore::String toString() const override;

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
    void construct(const QvCore::String& family, const QvCore::String& substitute,
                   const QvCore::Variant& style, double size);

    QvCore::String mFamily;
    QvCore::String mSubstitute;
    std::uint32_t mStyle = kRegular;
    double mSize = 10.0;
};

} // namespace Trelis
