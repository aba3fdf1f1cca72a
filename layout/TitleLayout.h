// TitleLayout.h: the title layout value: where a title goes beside, above, below or over its
// element's content, and how it is sized, justified, spaced and shortened.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Rect.h"

#include "qvcore/FourCC.h"
#include <climits>
#include <cstdint>

namespace Trelis {

class ElementBase;

// Counted by the script runtime: an element's `titleLayout` member holds one, and the kind's
// title component holds the kind's default. The class's manager is shared by its instances.
// Writing a member stores the value back into the element it was read from (auto-store).
class TitleLayout : public PropertyComponent<TitleLayout, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("TLID");
    // The spacing that stands for the platform's default title spacing.
    static constexpr int kPlatformSpacing = INT_MIN;

    enum Truncate : int { kTruncateNone = 1, kTruncateEnd = 2, kTruncateMiddle = 3 };
    enum Placement : int { kBeside = 0, kAboveOrBelow = 1, kOver = 2 };

    // The seven fields as given: the defaults of element kinds.
    TitleLayout(int hAlign, int vAlign, int characters, int justify, const QvCore::Rect& margins,
                int spacing, int truncate);
    TitleLayout(const TitleLayout& other);
    // What a script assigns to the element's `titleLayout`: the object's members over the
    // defaults (or the built-in ones), and, unless the kind says otherwise, characters, justify
    // and truncate from the element. Throws RuntimeError 19, 41, or -33 without `Alignment`.
    TitleLayout(const QvCore::Variant& value, ElementBase& element, const TitleLayout* defaults);
    ~TitleLayout() override;
    TitleLayout& operator=(const TitleLayout&) = delete; // a value object changes by put only

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    bool operator==(const QvCore::LiveObject& other) const override;
    using QvCore::LiveObject::get;
    using QvCore::LiveObject::put;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;

    // ---- Answers for the title layout manager ----
    int getHAlign() const { return mHAlign; }
    int getVAlign() const { return mVAlign; }
    int getCharacters() const { return mCharacters; }
    int getJustify() const { return mJustify; }
    const QvCore::Rect& getMargins() const { return mMargins; }
    int getSpacing() const { return mSpacing; }
    int getTruncate() const { return mTruncate; }
    // BEFORE and AFTER resolved to LEFT or RIGHT by the direction.
    int getEffectiveHAlign(bool leftToRight) const;
    int getEffectiveJustify(bool leftToRight) const;
    Placement getPlacement() const;
    // The spacing, or the platform's for the element when it is kPlatformSpacing.
    int getEffectiveSpacing(ElementBase& element) const;

private:
    // Each parses a script value as a write of its member would; failures throw.
    static void parseAlignment(const QvCore::Variant& value, int& hAlign, int& vAlign);
    static int parseJustify(const QvCore::String& word);
    static int parseTruncate(const QvCore::String& word);
    static QvCore::Rect parseMargins(const QvCore::Variant& value);
    void copyFields(const TitleLayout& other);
    // Stores a parsed member; ids outside the table answer 2.
    int putMember(std::uint32_t id, const QvCore::Variant& value);

    int mHAlign;
    int mVAlign;
    int mCharacters;
    int mJustify;
    QvCore::Rect mMargins;
    int mSpacing;
    int mTruncate;
};

} // namespace Trelis
