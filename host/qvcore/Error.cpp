// Error.cpp: error entries, their texts, and the process-wide table of defined texts.
#include "qvcore/Error.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

#include <unordered_map>

namespace QvCore {

namespace {

struct BuiltinText {
    int code;
    const char* text;
};

// The runtime's own texts; "%1" stands for the entry's value.
constexpr BuiltinText kBuiltinTexts[] = {
    {kErrGeneral, "General error %1"},
    {kErrNotHandled, "%1 is undefined"},
    {kErrNoHost, "No host callback for %1"},
    {kErrBadArgument, "Bad argument %1"},
    {kErrMissingArgument, "Missing argument %1"},
    {kErrWrongType, "%1 is of the wrong type"},
    {kErrCannotCopy, "Object cannot be copied"},
    {kErrNotAFunction, "%1 is not a function"},
    {kErrSyntax, "Syntax error %1"},
    {kErrNotPossible, "Operation not possible on this object"},
    {kErrOutOfRange, "Value %1 out of range"},
    {kErrReadOnly, "%1 is read only"},
    {kErrBadGeometry, "Bad geometry value %1"},
    {kErrFileNotFound, "File or folder %1 does not exist"},
    {kErrIO, "I/O error %1"},
    {kErrFileOpen, "File %1 is not open"},
    {kErrProtected, "File or folder %1 is protected"},
    {kErrNotAnObject, "%1 is not an object"},
    {kErrScript, "%1"},
};

// Defined texts; null while none is defined, so nothing outlives the last undefineError.
std::unordered_map<int, String>* gDefinedTexts = nullptr;

} // namespace

// ---- Entries ----

void Error::push(int code) {
    mEntries.push_back(Entry{code, false, String(), 0});
}

void Error::push(int code, const String& value) {
    mEntries.push_back(Entry{code, true, value, 0});
}

void Error::push(int code, const char* value) {
    push(code, String(value));
}

void Error::push(int code, const Variant& value) {
    push(code, value.toString());
}

void Error::pushForMember(int code, std::uint32_t memberID) {
    mEntries.push_back(Entry{code, false, String(), memberID});
}

void Error::push(const Entry& entry) {
    mEntries.push_back(entry);
}

void Error::push(const Error& other) {
    if (&other == this) {
        std::vector<Entry> copy = mEntries;
        mEntries.insert(mEntries.end(), copy.begin(), copy.end());
        return;
    }
    mEntries.insert(mEntries.end(), other.mEntries.begin(), other.mEntries.end());
    if (other.mInfo && !mInfo) mInfo = other.mInfo;
}

void Error::clear() {
    mEntries.clear();
    mInfo.reset();
}

// ---- Texts ----

namespace {

// A member id as its four characters when they are printable, else in hex.
String memberText(std::uint32_t id) {
    char chars[5] = {static_cast<char>(id >> 24), static_cast<char>(id >> 16),
                     static_cast<char>(id >> 8), static_cast<char>(id), 0};
    for (int i = 0; i < 4; ++i)
        if (chars[i] < 0x20 || chars[i] > 0x7E) return String().print("0x%X", id);
    return String(chars);
}

} // namespace

String Error::getText(const Entry& entry) {
    String text = getErrorDefinition(entry.code);
    if (text.isEmpty()) return String().print("Error %d", entry.code);
    if (!entry.hasValue && entry.memberID != 0)
        return getText(Entry{entry.code, true, memberText(entry.memberID), entry.memberID});
    String out;
    for (int at = 0;;) {
        int next = text.find("%1", at);
        if (next < 0) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, next - at);
        at = next + 2;
        if (entry.hasValue)
            out += entry.value;
        else if (text[at] == u' ' && (out.isEmpty() || out.endsWith(" ")))
            ++at; // no gap left
    }
    return out.strip();
}

String Error::getText() const {
    return mEntries.empty() ? String() : getText(mEntries.front());
}

// ---- Message table ----

void Error::defineError(int code, const String& text) {
    if (!gDefinedTexts) gDefinedTexts = new std::unordered_map<int, String>();
    (*gDefinedTexts)[code] = text;
}

void Error::undefineError(int code) {
    if (!gDefinedTexts) return;
    gDefinedTexts->erase(code);
    if (gDefinedTexts->empty()) {
        delete gDefinedTexts;
        gDefinedTexts = nullptr;
    }
}

String Error::getErrorDefinition(int code) {
    if (gDefinedTexts) {
        auto found = gDefinedTexts->find(code);
        if (found != gDefinedTexts->end()) return found->second;
    }
    for (const BuiltinText& builtin : kBuiltinTexts)
        if (builtin.code == code) return String(builtin.text);
    return String();
}

} // namespace QvCore
