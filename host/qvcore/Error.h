// Error.h: the runtime's error list (entries of a code and an optional value), the table of
// message texts by code, and the position information of a failed parse.
#pragma once

#include "qvcore/String.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QvCore {

class Variant;

// Where a parse of object-literal text failed: 1-based line, 0-based offset of the character
// within that line, and the text that was parsed.
class ErrorInfo {
public:
    ErrorInfo(int line, int offset, String source)
        : mLine(line), mOffset(offset), mSource(std::move(source)) {}
    int getLine() const { return mLine; }
    int getOffset() const { return mOffset; }
    const String& getSource() const { return mSource; }

private:
    int mLine;
    int mOffset;
    String mSource;
};

// A list of failures, first cause first. Owned by value by whoever asked for an operation; the
// table of message texts is process-wide (see defineError).
class Error {
public:
    // One failure: a code, optionally with a value (kept as its text, which is what "%1" shows)
    // and the member id the failing get, put or call was about (0 for none).
    struct Entry {
        int code = 0;
        bool hasValue = false;
        String value;
        std::uint32_t memberID = 0;
    };

    Error() = default;
    Error(const Error&) = default;
    Error(Error&&) = default;
    Error& operator=(const Error&) = default;
    Error& operator=(Error&&) = default;
    virtual ~Error() = default;

    // ---- Entries ----
    void push(int code);
    void push(int code, const String& value);
    void push(int code, const char* value);    // UTF-8
    void push(int code, const Variant& value); // its text form
    void pushForMember(int code, std::uint32_t memberID);
    void push(const Entry& entry);
    void push(const Error& other); // every entry of other, in order
    void clear();

    int getCode() const { return mEntries.empty() ? 0 : mEntries.front().code; } // 0: no error
    bool isEmpty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }
    const Entry& operator[](std::size_t index) const { return mEntries[index]; }
    std::vector<Entry>::const_iterator begin() const { return mEntries.begin(); }
    std::vector<Entry>::const_iterator end() const { return mEntries.end(); }

    // ---- Texts ----
    // The message of an entry: its code's text with every "%1" replaced by the entry's value
    // (without a value, by the member id as its four characters; without either, "%1" and a
    // space it leaves doubled are dropped); "Error <code>" when the code has no text.
    static String getText(const Entry& entry);
    // The message of the first entry; empty without entries.
    String getText() const;

    // ---- Position of a failed parse ----
    const ErrorInfo* getError() const { return mInfo ? &*mInfo : nullptr; }
    void setErrorInfo(ErrorInfo info) { mInfo = std::move(info); }

    // ---- Message table ----
    // Texts defined at run time override the runtime's own texts of codes 1 to 56 until they are
    // undefined again. The table of defined texts is freed when its last text is undefined.
    static void defineError(int code, const String& text);
    static void undefineError(int code);
    // The text of a code: the defined one, else the runtime's own; empty when there is none.
    static String getErrorDefinition(int code);

private:
    std::vector<Entry> mEntries;
    std::optional<ErrorInfo> mInfo;
};

} // namespace QvCore
