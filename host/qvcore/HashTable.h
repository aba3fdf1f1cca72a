// HashTable.h: tables from text to a value that iterate in insertion order.
#pragma once

#include "qvcore/String.h"
#include "qvcore/TextIndex.h"

#include <utility>
#include <vector>

namespace QvCore {

// Keys compare exactly (code unit by code unit). Iteration, forEach and getKeys follow the order
// in which keys were first set, so that enumerations built from a table are deterministic.
// Setting an existing key replaces its value in place; removing a key keeps the others' order.
template <class T> class THashTable {
public:
    int length() const { return static_cast<int>(mEntries.size()); }
    bool isEmpty() const { return mEntries.empty(); }

    // The value of key into out; false (out untouched) when the key is absent.
    bool find(const String& key, T& out) const {
        int at = positionOf(key, hashText(key));
        if (at < 0) return false;
        out = mEntries[static_cast<std::size_t>(at)].value;
        return true;
    }
    // The stored value, or null when the key is absent; valid until the table changes.
    T* lookup(const String& key) {
        int at = positionOf(key, hashText(key));
        return at < 0 ? nullptr : &mEntries[static_cast<std::size_t>(at)].value;
    }
    const T* lookup(const String& key) const { return const_cast<THashTable*>(this)->lookup(key); }
    bool contains(const String& key) const { return positionOf(key, hashText(key)) >= 0; }

    void set(const String& key, T value) {
        std::size_t hash = hashText(key);
        int at = positionOf(key, hash);
        if (at >= 0) {
            mEntries[static_cast<std::size_t>(at)].value = std::move(value);
            return;
        }
        mEntries.push_back(Entry{key, std::move(value), hash});
        mIndex.insert(hash, length() - 1);
    }

    // Removes key and answers its old value (a default T when the key was absent).
    T remove(const String& key) {
        int at = positionOf(key, hashText(key));
        if (at < 0) return T{};
        T old = std::move(mEntries[static_cast<std::size_t>(at)].value);
        mEntries.erase(mEntries.begin() + at);
        rebuildIndex();
        return old;
    }

    void clear() {
        mEntries.clear();
        mIndex.clear();
    }

    // Position-based access in insertion order, 0 <= index < length().
    const String& keyAt(int index) const { return mEntries[static_cast<std::size_t>(index)].key; }
    T& valueAt(int index) { return mEntries[static_cast<std::size_t>(index)].value; }
    const T& valueAt(int index) const { return mEntries[static_cast<std::size_t>(index)].value; }

    // Calls fn(key, value) for every entry in insertion order. fn must not change the table.
    template <class Fn> void forEach(Fn&& fn) const {
        for (const Entry& entry : mEntries)
            fn(entry.key, entry.value);
    }
    std::vector<String> getKeys() const {
        std::vector<String> keys;
        keys.reserve(mEntries.size());
        for (const Entry& entry : mEntries)
            keys.push_back(entry.key);
        return keys;
    }

private:
    struct Entry {
        String key;
        T value;
        std::size_t hash;
    };

    int positionOf(const String& key, std::size_t hash) const {
        return mIndex.find(
            hash, [&](int at) { return mEntries[static_cast<std::size_t>(at)].key == key; });
    }
    void rebuildIndex() {
        mIndex.clear();
        for (std::size_t i = 0; i < mEntries.size(); ++i)
            mIndex.insert(mEntries[i].hash, static_cast<int>(i));
    }

    std::vector<Entry> mEntries;
    TextIndex mIndex;
};

// Text to a pointer-sized word, the runtime's registry table; it owns nothing it points to.
using HashTable = THashTable<void*>;

} // namespace QvCore
