// ResourceNameService.h: resource dictionaries and the service that answers names from them.
#pragma once

#include "qvcore/String.h"

#include <cstdint>
#include <vector>

namespace Trelis {

// One entry of an ids or texts table; a null name ends a table.
struct ResourceIdEntry {
    const char* name;
    std::uintptr_t first;  // ids: the resource id; texts: handed to convertText
    std::uintptr_t second; // ids: the value; texts: handed to convertText
};

// What a lookup of an id entry gives.
struct ResourceRecord {
    std::uintptr_t module = 0;
    std::uintptr_t id = 0;
    std::uintptr_t value = 0;
};

// A plain table that the host or the platform registers; the service does not own it. Any part
// may be null, and is then empty.
struct ResourceDictionary {
    std::uintptr_t module;               // instance handle of the entries, 0 for none
    const char* const* const* resources; // entry pointers, each entry beginning with its name
    const ResourceIdEntry* ids;
    const ResourceIdEntry* texts;
};

// Answers resource names from an ordered list of dictionaries; the first match wins. Names are
// compared as their 8-bit bytes, case counting. Owned by the platform, which derives from it.
class ResourceNameService {
public:
    ResourceNameService() = default;
    explicit ResourceNameService(const ResourceDictionary& first) { append(first); }
    virtual ~ResourceNameService() = default;
    ResourceNameService(const ResourceNameService&) = delete; // holds dictionaries by address
    ResourceNameService& operator=(const ResourceNameService&) = delete;

    int append(const ResourceDictionary& dictionary);

    virtual bool hasResource(const QvCore::String& name, const char* const** entry,
                             std::uintptr_t* module) const;
    virtual bool lookup(const QvCore::String& name, ResourceRecord& record) const;
    virtual bool getResourceText(const QvCore::String& key, QvCore::String& text) const;
    virtual bool getNameForId(const ResourceIdEntry* ids, std::uintptr_t id,
                              QvCore::String& name) const;
    // Produces the text of a text entry.
    virtual bool convertText(std::uintptr_t module, std::uintptr_t first, std::uintptr_t second,
                             QvCore::String& text) const = 0;
    virtual bool findEntry(const ResourceIdEntry* table, const QvCore::String& name,
                           std::uintptr_t& first, std::uintptr_t& second) const;

private:
    std::vector<const ResourceDictionary*> mDictionaries;
};

} // namespace Trelis
