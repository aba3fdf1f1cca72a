// ResourceNameService.cpp: name look-ups over the registered resource dictionaries.
#include "model/ResourceNameService.h"

#include <string>

// A name that cannot be encoded matches nothing.
namespace Trelis {

int ResourceNameService::append(const ResourceDictionary& dictionary) {
    mDictionaries.push_back(&dictionary);
    return 0;
}

bool ResourceNameService::hasResource(const QvCore::String& name, const char* const** entry,
                                      std::uintptr_t* module) const {
    std::string bytes;
    if (!name.encode(bytes)) return false;
    for (const ResourceDictionary* dictionary : mDictionaries) {
        if (!dictionary->resources) continue;
        for (const char* const* const* it = dictionary->resources; *it; ++it) {
            if (!**it || bytes != **it) continue;
            if (entry) *entry = *it;
            if (module) *module = dictionary->module;
            return true;
        }
    }
    return false;
}

bool ResourceNameService::lookup(const QvCore::String& name, ResourceRecord& record) const {
    for (const ResourceDictionary* dictionary : mDictionaries) {
        if (findEntry(dictionary->ids, name, record.id, record.value)) {
            record.module = dictionary->module;
            return true;
        }
    }
    return false;
}

bool ResourceNameService::getResourceText(const QvCore::String& key, QvCore::String& text) const {
    for (const ResourceDictionary* dictionary : mDictionaries) {
        std::uintptr_t first = 0;
        std::uintptr_t second = 0;
        if (findEntry(dictionary->texts, key, first, second))
            return convertText(dictionary->module, first, second, text);
    }
    return false;
}

bool ResourceNameService::getNameForId(const ResourceIdEntry* ids, std::uintptr_t id,
                                       QvCore::String& name) const {
    if (!ids) return false;
    for (const ResourceIdEntry* entry = ids; entry->name; ++entry) {
        if (entry->first == id) {
            name = QvCore::String(entry->name);
            return true;
        }
    }
    return false;
}

bool ResourceNameService::findEntry(const ResourceIdEntry* table, const QvCore::String& name,
                                    std::uintptr_t& first, std::uintptr_t& second) const {
    std::string bytes;
    if (!table || !name.encode(bytes)) return false;
    for (const ResourceIdEntry* entry = table; entry->name; ++entry) {
        if (bytes == entry->name) {
            first = entry->first;
            second = entry->second;
            return true;
        }
    }
    return false;
}

} // namespace Trelis
