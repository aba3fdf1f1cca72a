// LivePropertyManager.cpp: member tables, type specifications and name/id look-ups.
#include "qvcore/LivePropertyManager.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/Utf8.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <string_view>

namespace QvCore {

namespace {
// Keeps one table of members and answers look-ups by name and by id over it. Rows sit in a vector,
// their names are packed as UTF-16 in one string, and two indexes, by id and by name hash, hold
// row positions. Rows of the initial table and rows registered later both pass through appendName,
// addRow and indexRow. Because the indexes store positions, taking a row out means refilling both.
// The counter below is shared by all managers and moves on each registration and each destruction,
// so that a holder of cached routes can tell they may be stale.
std::atomic<std::uint32_t> gEpoch{1};

// The text up to the next separator (or the end), taken off the front of rest; an empty rest
// gives empty fields, so ";;;center" has four fields and trailing ones read empty.
std::string_view takeField(std::string_view& rest, char separator) {
    std::size_t end = rest.find(separator);
    std::string_view field = rest.substr(0, end);
    // Taking the last field leaves a view whose data() is null, while a trailing separator leaves
    // an empty view with non-null data(). The argument loop in parse depends on that difference.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return field;
}

Variant readNumberField(std::string_view field) {
    double value = 0;
    // from_chars skips no spaces, takes no leading '+' and stops at the first character that does
    // not fit, so the end check is what makes "1x" undefined instead of 1.
    auto [last, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || failure != std::errc() || last != field.data() + field.size())
        return Variant();
    return Variant(value);
}

// A default given as text, read as the property's type says.
Variant readDefault(const String& type, std::string_view text) {
    if (type == "number" || type == "Number") return readNumberField(text);
    if (type == "boolean") {
        if (text == "true") return Variant(true);
        if (text == "false") return Variant(false);
        return Variant();
    }
    return Variant(String::fromUTF8(text));
}
} // namespace

// ---- Type specifications ----

LivePropertySpec LivePropertySpec::parse(const char* text, bool isMethod) {
    LivePropertySpec spec;
    spec.isMethod = isMethod;
    if (!text) return spec;
    std::string_view rest(text);
    if (isMethod) {
        spec.type = String::fromUTF8(takeField(rest, ','));
        // Tests data() and not empty(): "object" has no arguments, while "object," has one with an
        // empty name and type.
        while (rest.data()) {
            std::string_view part = takeField(rest, ',');
            std::size_t colon = part.find(':');
            Argument argument;
            if (colon == std::string_view::npos) {
                argument.type = String::fromUTF8(part);
            } else {
                // Only the first colon splits, so "a:b:c" is name "a" with type "b:c".
                argument.name = String::fromUTF8(part.substr(0, colon));
                argument.type = String::fromUTF8(part.substr(colon + 1));
            }
            spec.arguments.push_back(std::move(argument));
        }
        return spec;
    }
    spec.type = String::fromUTF8(takeField(rest, ';'));
    spec.minimum = readNumberField(takeField(rest, ';'));
    spec.maximum = readNumberField(takeField(rest, ';'));
    std::string_view defaultText = takeField(rest, ';');
    // An empty default field counts as none. In "number;0;1" the default stays undefined and the
    // flag false, since the missing fields read as empty.
    if (!defaultText.empty()) spec.defaultValue = readDefault(spec.type, defaultText);
    spec.flag = takeField(rest, ';') == "true";
    return spec;
}

// ---- Construction ----

namespace {
// All four fields must be zero: a nameless row that has only an id does not end the table.
bool isEndRow(const LivePropertyInfo& row) {
    return !row.name && !row.id && !row.flags && !row.spec;
}
} // namespace

LivePropertyManager::LivePropertyManager(const LivePropertyInfo* rows) {
    // Sized once for the whole table, so that no row moves, no index grows and the names share
    // one block while it fills.
    std::size_t count = 0, named = 0, nameBytes = 0;
    // A null table gives an empty manager, to be filled by registerProperty.
    for (; rows && !isEndRow(rows[count]); ++count) {
        if (!rows[count].name) continue;
        ++named;
        nameBytes += std::strlen(rows[count].name);
    }
    mRows.reserve(count);
    mByID.reserve(static_cast<int>(count));
    mByName.reserve(named);
    mNames.reserve(nameBytes); // UTF-8 never has fewer bytes than UTF-16 has units
    for (std::size_t i = 0; i < count; ++i)
        addRow(rows[i], appendName(rows[i].name));
}

LivePropertyManager::~LivePropertyManager() {
    // Without this, a route cached through this manager would still match the epoch after the
    // manager is gone.
    advanceEpoch();
}

LivePropertyManager::NameText LivePropertyManager::appendName(const char* name) {
    NameText text;
    if (!name) return text;
    // An offset, since mNames may reallocate as it grows. It is read before decoding, which
    // appends: with 5 units stored, "abc" gets offset 5 and length 3.
    text.at = static_cast<std::uint32_t>(mNames.size());
    Utf8::decodeInto(name, mNames, nullptr);
    text.length = static_cast<std::uint32_t>(mNames.size() - text.at);
    // Hashes the decoded UTF-16 units, because look-ups hash the UTF-16 text of a String and the
    // two must agree.
    text.hash = hashText(mNames.data() + text.at, text.length);
    text.present = true;
    return text;
}

void LivePropertyManager::addRow(const LivePropertyInfo& info, const NameText& name) {
    Row& row = mRows.emplace_back();
    row.name = name;
    row.id = info.id;
    row.flags = info.flags;
    // Marks a method even when it has no specification text; parse replaces the whole spec and is
    // given the mark to carry over.
    row.spec.isMethod = (info.flags & kFlagKindMask) == kInfoMethod;
    if (info.spec) row.spec = LivePropertySpec::parse(info.spec, row.spec.isMethod);
    // Comes last because indexRow reads the id, flags and name back from mRows.
    indexRow(static_cast<int>(mRows.size()) - 1);
}

void LivePropertyManager::indexRow(int position) {
    const Row& row = mRows[static_cast<std::size_t>(position)];
    // The id's first row speaks for it, unless that one only gives a second name.
    int* first = mByID.find(row.id);
    if (!first)
        mByID.set(row.id, position);
    else if (mRows[static_cast<std::size_t>(*first)].flags & kFlagAlias &&
             !(row.flags & kFlagAlias))
        *first = position;
    if (row.name.present) mByName.insert(row.name.hash, position);
}

int LivePropertyManager::registerProperty(const char* name, std::uint32_t id, std::uint32_t flags,
                                          const char* spec) {
    advanceEpoch();
    const LivePropertyInfo info{name, id, flags, spec};
    if (name) {
        const String text(name);
        int existing = findName(text, hashText(text));
        if (existing >= 0) {
            // The name moves to the new row; its text stays where it is.
            NameText moved = mRows[static_cast<std::size_t>(existing)].name;
            // Later rows move down by one, so stored positions are stale and both indexes are
            // refilled: with row 2 erased, old row 3 becomes row 2. If the old id has another row,
            // that one now speaks for it; otherwise the id is no longer known.
            mRows.erase(mRows.begin() + existing);
            mByID.clear();
            mByName.clear();
            for (std::size_t i = 0; i < mRows.size(); ++i)
                indexRow(static_cast<int>(i));
            // The new row goes to the end, so the member also moves to the end of the enumeration
            // order.
            addRow(info, moved);
            return 0;
        }
    }
    addRow(info, appendName(name));
    return 0;
}

// ---- Look-ups ----

int LivePropertyManager::findName(const String& name, std::size_t hash) const {
    const std::u16string& units = name.u16();
    return mByName.find(hash, [&](int at) {
        const NameText& text = mRows[static_cast<std::size_t>(at)].name;
        // Different names can share a hash, so the text decides. Lengths are compared first, which
        // keeps the comparison inside this row's part of mNames.
        return text.length == units.size() &&
               std::equal(units.begin(), units.end(), mNames.begin() + text.at);
    });
}

int LivePropertyManager::getIDForName(const String& name, std::uint32_t& id) const {
    int at = findName(name, hashText(name));
    if (at < 0) return kErrNotHandled;
    id = mRows[static_cast<std::size_t>(at)].id;
    return 0;
}

int LivePropertyManager::getNameForID(std::uint32_t id, String& name, std::uint32_t mask) const {
    const int* first = mByID.find(id);
    if (!first) return kErrNotHandled;
    const Row& primary = mRows[static_cast<std::size_t>(*first)];
    if (primary.name.present && isSelected(primary.flags, mask)) { // the usual case, no scan
        name = nameOf(primary);
        return 0;
    }
    // Reached when the id's indexed row is nameless or not selected; another row, such as an
    // alias, may still give a name. Table order decides between several.
    for (const Row& row : mRows) {
        if (row.id != id || !row.name.present || !isSelected(row.flags, mask)) continue;
        name = nameOf(row);
        return 0;
    }
    return kErrNotHandled;
}

String LivePropertyManager::nameOf(const Row& row) const {
    return String(mNames.data() + row.name.at, row.name.length);
}

std::uint32_t LivePropertyManager::getFlags(std::uint32_t id) const {
    const int* at = mByID.find(id);
    // 0 can also be the flags word of an existing row; hasID tells the two apart.
    return at ? mRows[static_cast<std::size_t>(*at)].flags : 0;
}

const LivePropertySpec* LivePropertyManager::getSpec(std::uint32_t id) const {
    const int* at = mByID.find(id);
    // Points into mRows, so it is good only until the next registerProperty, which may move or
    // erase rows.
    return at ? &mRows[static_cast<std::size_t>(*at)].spec : nullptr;
}

void LivePropertyManager::enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const {
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        const Row& row = mRows[i];
        if (row.flags & kFlagAlias || !isSelected(row.flags, mask)) continue;
        if ((mask & kEnumNoMethods) && (row.flags & kFlagKindMask) == kInfoMethod) continue;
        // The id is judged by its indexed row alone: if the mask selects only another row of the
        // same id, the id is not listed. The look-up cannot be null, as every row's id is indexed.
        if (*mByID.find(row.id) != static_cast<int>(i)) continue; // the id's second row
        ids.push_back(row.id);
    }
}

// ---- Epoch ----

std::uint32_t LivePropertyManager::getEpoch() {
    return gEpoch.load(std::memory_order_relaxed);
}
void LivePropertyManager::advanceEpoch() {
    // Relaxed order keeps the count itself exact across threads but orders no other memory, so it
    // does not publish row changes.
    gEpoch.fetch_add(1, std::memory_order_relaxed);
}

} // namespace QvCore
