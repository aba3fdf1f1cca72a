// TitleLayout.cpp: the title layout value: construction from fields, copies and script objects,
// its script members, and the derived answers of the title layout manager.
#include "layout/TitleLayout.h"

#include "layout/AlignmentValues.h"
#include "layout/GeometryValue.h"
#include "layout/LayoutManagerBase.h"
#include "layout/Margins.h"
#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

#include <memory>

namespace Trelis {

namespace {

struct Word {
    const char* text;
    int value;
};

// The words of `justify` and `truncate`; a value not listed reads as the last row's word.
const Word kJustifyWords[] = {{"center", kAlignCenter},
                              {"right", kAlignRight},
                              {"beginning", kAlignBefore},
                              {"end", kAlignAfter},
                              {"left", kAlignLeft}};
// "none" has to stay last, because wordOfValue falls back to the final row. That matches
// parseTruncate, which falls back to kTruncateNone.
const Word kTruncateWords[] = {{"end", TitleLayout::kTruncateEnd},
                               {"middle", TitleLayout::kTruncateMiddle},
                               {"none", TitleLayout::kTruncateNone}};

// The fallback is the caller's choice and need not be the last row. An unknown justify word
// becomes kAlignBefore, which reads back as "beginning", while an unlisted justify number reads
// back as "left".
template <std::size_t N>
int valueOfWord(const Word (&words)[N], const QvCore::String& text, int otherwise) {
    for (const Word& word : words)
        if (text.ucmp(QvCore::String(word.text)) == 0) return word.value;
    return otherwise;
}

template <std::size_t N> const char* wordOfValue(const Word (&words)[N], int value) {
    for (const Word& word : words)
        if (word.value == value) return word.text;
    return words[N - 1].text;
}

// BEFORE and AFTER are the leading and trailing sides of the writing direction.
int resolveDirectional(int value, bool leftToRight) {
    if (value == kAlignBefore) return leftToRight ? kAlignLeft : kAlignRight;
    if (value == kAlignAfter) return leftToRight ? kAlignRight : kAlignLeft;
    // Center and the physical sides pass through unchanged. With leftToRight false, kAlignAfter
    // has already become kAlignLeft above.
    return value;
}

// One item of an alignment array: a constant's name, or a number the `Alignment` object has.
int parseAlignmentItem(QvCore::LiveObject& constants, const QvCore::Variant& item) {
    QvCore::Variant value;
    if (item.isString()) {
        if (lookupAlignmentValue(item.getString(), value) != 0)
            throw RuntimeError(QvCore::kErrBadArgument, item);
        return value.getInteger();
    }
    // The order of the tests matters: the type and NaN checks come before the conversion to an
    // unsigned ID, and get fills value before it is compared. The comparison refuses a number that
    // the conversion changed, so that it cannot pass as a neighbouring constant.
    if (!item.isNumber() || item.isNaN() || constants.get(item.getUInteger(), value) != 0 ||
        value != item)
        throw RuntimeError(QvCore::kErrBadArgument, item);
    return value.getInteger();
}

// The largest 32-bit signed integer, so an accepted count or spacing fits its int field.
constexpr int kMaxCount = 2147483647;

} // namespace

// The constructor that reads a script object walks this table as well and passes each ID to
// putMember, so a new row needs a case in both get and putMember. The empty row stops that walk.
const QvCore::LivePropertyInfo TitleLayout::kRows[] = {
    {"alignment", kWzProperty_Alignment, kFlagsReadWrite, "string;;;center"},
    {"characters", kWzProperty_Characters, kFlagsReadWrite, "number;0;;0"},
    {"justify", kWzProperty_Justify, kFlagsReadWrite, "string"},
    {"margins", kWzProperty_Margins, kFlagsReadWrite, "number"},
    {"spacing", kWzProperty_Spacing, kFlagsReadWrite, "number"},
    {"truncate", kWzProperty_Truncate, kFlagsReadWrite, "string"},
    {}, // end of table
};

// ---- Construction ----

TitleLayout::TitleLayout(int hAlign, int vAlign, int characters, int justify,
                         const QvCore::Rect& margins, int spacing, int truncate)
    : PropertyComponent(QvCore::String(u"TitleLayout")), mHAlign(hAlign), mVAlign(vAlign),
      mCharacters(characters), mJustify(justify), mMargins(margins), mSpacing(spacing),
      mTruncate(truncate) {}

// Delegating to the field constructor builds the PropertyComponent base anew. The seven layout
// fields are copied, and state held by the base is not.
TitleLayout::TitleLayout(const TitleLayout& other)
    : TitleLayout(other.mHAlign, other.mVAlign, other.mCharacters, other.mJustify, other.mMargins,
                  other.mSpacing, other.mTruncate) {}

// Keeps the base's state, such as the object ID, as it is. A new field has to be added here, in
// the copy constructor and in operator==.
void TitleLayout::copyFields(const TitleLayout& other) {
    mHAlign = other.mHAlign;
    mVAlign = other.mVAlign;
    mCharacters = other.mCharacters;
    mJustify = other.mJustify;
    mMargins = other.mMargins;
    mSpacing = other.mSpacing;
    mTruncate = other.mTruncate;
}

// Steps: 1 start from the defaults; 2 take the script value as a live object; 3 decide whether
// the element's own members count; 4 read each member the object has; 5 fill characters,
// justify and truncate from the element where the object has none.
TitleLayout::TitleLayout(const QvCore::Variant& value, ElementBase& element,
                         const TitleLayout* defaults)
    : TitleLayout(kAlignLeft, kAlignCenter, 0, kAlignBefore, QvCore::Rect(), 10, kTruncateNone) {
    // Without defaults, the values passed to the delegated constructor stand: left and center, 0
    // characters, spacing 10 and no truncation.
    if (defaults) copyFields(*defaults);
    QvCore::LiveObject* object = variantToLiveObject(value);
    if (!object) throw RuntimeError(QvCore::kErrBadArgument, value);
    // Must come before the release below; in the other order the last reference could go while the
    // object is still needed. The scope also covers the early return and the throws.
    LiveObjectRef hold(object);
    object->release(); // the scope's reference stands in for the one handed over
    // A title layout written back into its element (auto-store) is taken whole: read by name,
    // its platform spacing would come back as 0 and its margins as an object.
    if (const auto* layout = static_cast<const TitleLayout*>(object->getAs(kInterfaceID))) {
        copyFields(*layout);
        return;
    }
    // With inheritance on, the order of precedence is script object, element, defaults. If the
    // object has characters 5 and the element has characters 12 and justify "right", the result is
    // 5 and kAlignRight.
    const bool inherit = !(element.getAttributes() & ElementBase::kAttrTitleLayoutOwnMembers);
    // These record what the object supplied. The fields can't tell, because a supplied value may
    // equal the default.
    bool hasCharacters = false, hasJustify = false, hasTruncate = false;
    for (const QvCore::LivePropertyInfo* row = kRows; row->name; ++row) {
        QvCore::Variant member;
        // A member that can't be read or is undefined counts as absent, so the value already in
        // the field stays.
        if (getPropertyByName(*object, QvCore::String(row->name), member) != 0 ||
            member.isUndefined())
            continue;
        // putMember is used and not put, so no auto-store runs during construction and a bad
        // member throws out of the constructor.
        putMember(row->id, member);
        hasCharacters |= row->id == kWzProperty_Characters;
        hasJustify |= row->id == kWzProperty_Justify;
        hasTruncate |= row->id == kWzProperty_Truncate;
    }
    if (!inherit) return;
    QvCore::Variant own;
    element.getPropertyValue(kWzProperty_Characters, own);
    if (!hasCharacters && own.isDefined()) mCharacters = static_cast<int>(own.getUInteger());
    element.getPropertyValue(kWzProperty_Justify, own);
    if (!hasJustify && own.isDefined()) mJustify = parseJustify(own.toString());
    // Unlike the two members above, truncate is looked up in the element's creation properties,
    // and a null result means there is no entry.
    const QvCore::Variant* truncate =
        element.getCreationPropertyTable().lookup(QvCore::String(u"truncate"));
    if (!hasTruncate && truncate) mTruncate = parseTruncate(truncate->toString());
}

TitleLayout::~TitleLayout() = default;

// ---- Identity ----

void* TitleLayout::getAs(std::uint32_t id) {
    // The address is returned as a TitleLayout, and that is what makes the casts from void* in the
    // constructor and in operator== valid.
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* TitleLayout::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

bool TitleLayout::operator==(const QvCore::LiveObject& other) const {
    const auto* layout = static_cast<const TitleLayout*>(other.getAs(kInterfaceID));
    // The object ID takes part, so two layouts with the same seven fields still differ when their
    // IDs do.
    return layout && layout->getObjectID() == getObjectID() && layout->mHAlign == mHAlign &&
           layout->mVAlign == mVAlign && layout->mCharacters == mCharacters &&
           layout->mJustify == mJustify && layout->mMargins == mMargins &&
           layout->mSpacing == mSpacing && layout->mTruncate == mTruncate;
}

// ---- Members ----

int TitleLayout::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    switch (id) {
    // The stored values are given in the order parseAlignment expects, horizontal first.
    // Directional ones are not resolved to left or right here.
    case kWzProperty_Alignment: {
        QvCore::Array pair;
        pair.append(QvCore::Variant(mHAlign));
        pair.append(QvCore::Variant(mVAlign));
        value = QvCore::Variant(std::move(pair));
        return 0;
    }
    case kWzProperty_Characters: value = QvCore::Variant(mCharacters); return 0;
    case kWzProperty_Justify:
        value = QvCore::Variant(wordOfValue(kJustifyWords, mJustify));
        return 0;
    case kWzProperty_Margins:
        // Each read makes a new Margins whose reference passes to the variant. It is a copy, so
        // changing its elements does not touch mMargins.
        value.adoptLiveObject(
            new Margins(mMargins.left, mMargins.top, mMargins.right, mMargins.bottom));
        return 0;
    case kWzProperty_Spacing:
        // The platform marker is hidden from scripts as 0. A 0 that a script writes is stored as a
        // real 0, so the two read alike but differ in getEffectiveSpacing.
        value = QvCore::Variant(mSpacing == kPlatformSpacing ? 0 : mSpacing);
        return 0;
    case kWzProperty_Truncate:
        value = QvCore::Variant(wordOfValue(kTruncateWords, mTruncate));
        return 0;
    default: return notMine(id, error);
    }
}

int TitleLayout::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    int refused = 0; // a value putMember answers instead of throwing
    // A failure can arrive in two ways: as an exception, turned into a code here, or as the ID
    // refused by putMember. Auto-store runs after both have been ruled out, so a rejected value is
    // not stored back.
    if (const int code = catchAtBoundary(error, [&] { refused = putMember(id, value); }))
        return code;
    if (refused) return setError(refused, id, error);
    return invokeAutostore(error);
}

// Parsing finishes before the field is assigned, so a value that throws leaves the old one in
// place. Errors leave as exceptions, apart from an unknown ID, which is returned as a code.
int TitleLayout::putMember(std::uint32_t id, const QvCore::Variant& value) {
    switch (id) {
    case kWzProperty_Alignment: parseAlignment(value, mHAlign, mVAlign); return 0;
    case kWzProperty_Characters: mCharacters = getCheckedIntInRange(value, 0, kMaxCount); return 0;
    case kWzProperty_Justify: mJustify = parseJustify(value.toString()); return 0;
    case kWzProperty_Margins: mMargins = parseMargins(value); return 0;
    case kWzProperty_Spacing: mSpacing = getCheckedIntInRange(value, 0, kMaxCount); return 0;
    case kWzProperty_Truncate: mTruncate = parseTruncate(value.toString()); return 0;
    default: return QvCore::kErrNotHandled;
    }
}

// ---- Parsing ----

void TitleLayout::parseAlignment(const QvCore::Variant& value, int& hAlign, int& vAlign) {
    QvCore::Variant constants;
    TrelisBase* global = TrelisBase::getInstance();
    // The Alignment object is needed to check numeric items. It is fetched before the value is
    // looked at, so its absence is reported ahead of a malformed value.
    if (!global || global->get(QvCore::String(u"Alignment"), constants) != 0 ||
        !constants.getLiveObject())
        throw RuntimeError(kErrNoPlatformObject);
    std::unique_ptr<QvCore::Array> items = variantToArray(value);
    if (!items || items->length() != 2) throw RuntimeError(QvCore::kErrBadArgument, value);
    const int h = parseAlignmentItem(*constants.getLiveObject(), (*items)[0]);
    const int v = parseAlignmentItem(*constants.getLiveObject(), (*items)[1]);
    // parseAlignmentItem accepts a constant of either axis, so each axis is checked here.
    // kAlignTop is refused as the first item, and kAlignBefore as the second, since the vertical
    // axis has no directional sides.
    if (h != kAlignCenter && h != kAlignLeft && h != kAlignRight && h != kAlignBefore &&
        h != kAlignAfter)
        throw RuntimeError(QvCore::kErrBadArgument, (*items)[0]);
    if (v != kAlignCenter && v != kAlignTop && v != kAlignBottom)
        throw RuntimeError(QvCore::kErrBadArgument, (*items)[1]);
    // Written after both items have passed. putMember hands in the fields themselves, so an
    // earlier assignment could leave half of a rejected pair behind.
    hAlign = h;
    vAlign = v;
}

// An unknown word does not throw; it becomes kAlignBefore.
int TitleLayout::parseJustify(const QvCore::String& word) {
    return valueOfWord(kJustifyWords, word, kAlignBefore);
}

int TitleLayout::parseTruncate(const QvCore::String& word) {
    return valueOfWord(kTruncateWords, word, kTruncateNone);
}

QvCore::Rect TitleLayout::parseMargins(const QvCore::Variant& value) {
    // The forms are tried in turn: a rectangle, a geometry value with four sides, a single number,
    // then an array. A number applies to all sides, so 4 gives 4, 4, 4, 4.
    if (value.isRect()) return value.getRect();
    double sides[4];
    if (getGeometryQuad(value, sides)) return QvCore::Rect{sides[0], sides[1], sides[2], sides[3]};
    if (value.isNumber()) {
        const double side = value.getDouble();
        return QvCore::Rect{side, side, side, side};
    }
    std::unique_ptr<QvCore::Array> items = variantToArray(value);
    // An array needs exactly four items; a shorter one is not padded.
    if (!items || items->length() != 4) throw RuntimeError(QvCore::kErrBadArgument, value);
    return QvCore::Rect{getCheckedDouble((*items)[0], false), getCheckedDouble((*items)[1], false),
                        getCheckedDouble((*items)[2], false), getCheckedDouble((*items)[3], false)};
}

// ---- Derived answers ----

int TitleLayout::getEffectiveHAlign(bool leftToRight) const {
    // mHAlign keeps the directional value and is resolved on each call, so the same layout can
    // serve both writing directions.
    return resolveDirectional(mHAlign, leftToRight);
}

int TitleLayout::getEffectiveJustify(bool leftToRight) const {
    return resolveDirectional(mJustify, leftToRight);
}

// The horizontal value decides first, and the vertical one counts only when the title is centered.
// Left with top gives kBeside, center with top gives kAboveOrBelow, and center with center gives
// kOver. Both directional values mean beside in either writing direction, so none has to be passed
// in.
TitleLayout::Placement TitleLayout::getPlacement() const {
    if (mHAlign == kAlignLeft || mHAlign == kAlignRight || mHAlign == kAlignBefore ||
        mHAlign == kAlignAfter)
        return kBeside;
    return mVAlign == kAlignTop || mVAlign == kAlignBottom ? kAboveOrBelow : kOver;
}

int TitleLayout::getEffectiveSpacing(ElementBase& element) const {
    // An explicit spacing wins, including 0. The platform is asked only when the marker is set.
    if (mSpacing != kPlatformSpacing) return mSpacing;
    Factory* factory = Factory::getInstance();
    FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
    // With no factory or no framework information there is no platform default to use, so the
    // spacing is 0.
    if (!info) return 0;
    int beside = 0, aboveOrBelow = 0;
    info->getDefaultTitleSpacing(element, beside, aboveOrBelow);
    // kOver shares the above-or-below spacing, as there are just two defaults to choose from.
    return getPlacement() == kBeside ? beside : aboveOrBelow;
}

} // namespace Trelis
