// LivePropertyManager.cpp: member tables, type specifications and name/id look-ups.
#include "qvcore/LivePropertyManager.h"

#include "qvcore/ErrorCodes.h"

#include <atomic>
#include <charconv>

namespace QvCore {

namespace {
std::atomic<std::uint32_t> gEpoch{1};

// Splits at every separator; empty fields stay (";;;center" has four fields).
std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

Variant readNumberField(const std::string& field) {
    double value = 0;
    auto [last, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || failure != std::errc() || last != field.data() + field.size())
        return Variant();
    return Variant(value);
}

// A default given as text, read as the property's type says.
Variant readDefault(const String& type, const std::string& text) {
    if (type == String("number") || type == String("Number")) return readNumberField(text);
    if (type == String("boolean")) {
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
    if (isMethod) {
        std::vector<std::string> parts = splitFields(text, ',');
        spec.type = String::fromUTF8(parts[0]);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            std::size_t colon = parts[i].find(':');
            Argument argument;
            if (colon == std::string::npos) {
                argument.type = String::fromUTF8(parts[i]);
            } else {
                argument.name = String::fromUTF8(parts[i].substr(0, colon));
                argument.type = String::fromUTF8(parts[i].substr(colon + 1));
            }
            spec.arguments.push_back(std::move(argument));
        }
        return spec;
    }
    std::vector<std::string> fields = splitFields(text, ';');
    fields.resize(std::max<std::size_t>(fields.size(), 5));
    spec.type = String::fromUTF8(fields[0]);
    spec.minimum = readNumberField(fields[1]);
    spec.maximum = readNumberField(fields[2]);
    if (!fields[3].empty()) spec.defaultValue = readDefault(spec.type, fields[3]);
    spec.flag = fields[4] == "true";
    return spec;
}

// ---- Construction ----

LivePropertyManager::LivePropertyManager(const LivePropertyInfo* rows) {
    for (const LivePropertyInfo* row = rows;
         row && (row->name || row->id || row->flags || row->spec); ++row)
        addRow(row->name, row->id, row->flags, row->spec);
}

LivePropertyManager::~LivePropertyManager() {
    advanceEpoch();
}

void LivePropertyManager::addRow(const char* name, std::uint32_t id, std::uint32_t flags,
                                 const char* spec) {
    Row row{name ? String::fromUTF8(name) : String(),
            name != nullptr,
            id,
            flags,
            LivePropertySpec::parse(spec, (flags & kFlagKindMask) == kInfoMethod),
            0};
    row.hash = hashText(row.name);
    mRows.push_back(std::move(row));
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
    if (row.hasName) mByName.insert(row.hash, position);
}

int LivePropertyManager::registerProperty(const char* name, std::uint32_t id, std::uint32_t flags,
                                          const char* spec) {
    advanceEpoch();
    if (name) {
        String text = String::fromUTF8(name);
        int existing = findName(text, hashText(text));
        if (existing >= 0) {
            mRows.erase(mRows.begin() + existing);
            mByID.clear();
            mByName.clear();
            for (std::size_t i = 0; i < mRows.size(); ++i)
                indexRow(static_cast<int>(i));
        }
    }
    addRow(name, id, flags, spec);
    return 0;
}

// ---- Look-ups ----

int LivePropertyManager::findName(const String& name, std::size_t hash) const {
    return mByName.find(hash,
                        [&](int at) { return mRows[static_cast<std::size_t>(at)].name == name; });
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
    if (primary.hasName && isSelected(primary.flags, mask)) { // the usual case, without a scan
        name = primary.name;
        return 0;
    }
    for (const Row& row : mRows) {
        if (row.id != id || !row.hasName || !isSelected(row.flags, mask)) continue;
        name = row.name;
        return 0;
    }
    return kErrNotHandled;
}

std::uint32_t LivePropertyManager::getFlags(std::uint32_t id) const {
    const int* at = mByID.find(id);
    return at ? mRows[static_cast<std::size_t>(*at)].flags : 0;
}

const LivePropertySpec* LivePropertyManager::getSpec(std::uint32_t id) const {
    const int* at = mByID.find(id);
    return at ? &mRows[static_cast<std::size_t>(*at)].spec : nullptr;
}

void LivePropertyManager::enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) const {
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        const Row& row = mRows[i];
        if (row.flags & kFlagAlias || !isSelected(row.flags, mask)) continue;
        if ((mask & kEnumNoMethods) && (row.flags & kFlagKindMask) == kInfoMethod) continue;
        if (*mByID.find(row.id) != static_cast<int>(i)) continue; // the id's second row
        ids.push_back(row.id);
    }
}

// ---- Epoch ----

std::uint32_t LivePropertyManager::getEpoch() {
    return gEpoch.load(std::memory_order_relaxed);
}
void LivePropertyManager::advanceEpoch() {
    gEpoch.fetch_add(1, std::memory_order_relaxed);
}

} // namespace QvCore
