// TrelisBaseLog.cpp: the global log: entries, categories, nesting, the callback and the file.
#include "model/TrelisBase.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"
#include "qvcore/Time.h"

#include <utility>

namespace Trelis {

namespace {

constexpr std::uint32_t kTextFileType = QvCore::fourCC("TEXT");
constexpr std::uint32_t kTextFileCreator = QvCore::fourCC("CWIE");

} // namespace

// ---- Entries ----

int TrelisBase::log(int category, const QvCore::String& text) {
    // The timer is read before any other work, so the time taken to format and write an entry does
    // not count in its own timestamp. The division below turns timer microseconds into seconds:
    // 1500000 prints as 1.500000.
    const std::int64_t elapsed = QvCore::Time::getHiResTimer() - mLogStartTime;
    // Numbers in the output can therefore skip: if the second of three entries has a disabled
    // category, the log shows 1 and 3.
    ++mLogEntryCount; // counted whether or not it is written
    if (!isLoggingEnabled(category)) return 0;
    QvCore::String entry;
    entry.print("%d[%d]: %.6f %ls\n", mLogEntryCount, mLogNesting,
                static_cast<double>(elapsed) / 1000000.0, text.wstr());
    // Two spaces per level go in front of the whole line, count included. A negative nesting is
    // printed in the brackets but adds no indentation.
    for (int level = 0; level < mLogNesting; ++level)
        entry.insert(0, "  ");
    if (mLogCallback) mLogCallback(entry, mLogCallbackData);
    // The callback may have closed the file.
    if (!mLogFile) return 0;
    mLogFile->flush();
    // Moves to the end before each write, so entries append even when the file was opened with
    // contents or its position has changed.
    if (const int code = mLogFile->seek(0, QvCore::File::SeekFrom::End)) return code;
    return mLogFile->write(entry, true);
}

TrelisBase::MakeLogEntryCallback
TrelisBase::registerMakeLogEntryCallback(MakeLogEntryCallback callback, void* data) {
    // Only the earlier callback is answered. Its data pointer is overwritten here, so a caller
    // that means to restore the pair must keep the data itself.
    mLogCallbackData = data;
    return std::exchange(mLogCallback, callback);
}

int TrelisBase::enableLogging(int mask) {
    // The new mask is stored before the broadcast, so a listener that calls isLoggingEnabled
    // already gets the new answer.
    const int previous = std::exchange(mLogMask, mask);
    broadcast(kMsgLoggingChanged);
    return previous;
}

bool TrelisBase::isLoggingEnabled(int mask) const {
    // With mLogMask 5, mask 4 passes but mask 6 fails because bit 2 is missing. Mask 0 passes
    // whenever a file or callback exists.
    return (mLogMask & mask) == mask && (mLogFile || mLogCallback);
}

int TrelisBase::changeLogNesting(bool deeper) {
    return deeper ? ++mLogNesting : --mLogNesting;
}

// ---- Log file ----

int TrelisBase::createLogFile(const QvCore::String& path) {
    auto spec = std::make_unique<QvCore::FileSpec>(path);
    if (!spec->isValid()) return QvCore::kErrFileNotFound;
    // With the old file gone, setLogFileSpec takes its "w" branch and starts empty instead of
    // appending. A failed removal leaves the current log as it was.
    if (spec->exists())
        if (const int code = spec->remove()) return code;
    return setLogFileSpec(std::move(spec));
}

int TrelisBase::setLogFileSpec(std::unique_ptr<QvCore::FileSpec> spec) {
    // Closing an open file restarts the entry count; the mask, nesting and callback stay. Without
    // an open file nothing changes, not even the count.
    if (!spec) {
        if (mLogFile) {
            mLogFile->close();
            mLogFile.reset();
            mLogFileSpec.reset();
            mLogEntryCount = 0;
        }
        return 0;
    }
    if (spec->exists() && !spec->isFile()) return QvCore::kErrFileNotFound;
    if (spec->isProtected()) return QvCore::kErrProtected;
    auto file = std::make_unique<QvCore::File>(*spec);
    // An existing file keeps its contents: entries are appended.
    const int code =
        spec->exists() ? file->open("e") : file->open("w", kTextFileType, kTextFileCreator);
    if (code) return code; // the previous log file stays
    // The old file is closed only once the new one is open. The entry count is not reset here, so
    // numbering continues in the new file.
    if (mLogFile) mLogFile->close();
    mLogFile = std::move(file);
    mLogFileSpec = std::move(spec);
    return 0;
}

int TrelisBase::putLogFile(const QvCore::Variant& value) {
    if (value.isNull()) return setLogFileSpec(nullptr);
    if (!value.isFile()) return QvCore::kErrNotHandled;
    const QvCore::FileSpec* spec = value.getFileSpec();
    if (!spec) return QvCore::kErrFileNotFound;
    // setLogFileSpec takes ownership, so it gets a copy and the variant keeps its own spec.
    return setLogFileSpec(std::make_unique<QvCore::FileSpec>(*spec));
}

} // namespace Trelis
