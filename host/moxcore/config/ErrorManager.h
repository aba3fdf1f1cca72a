// ErrorManager.h: the client's error services, through which the framework reports its errors.
#pragma once

#include "moxcore/config/ReplacementValue.h"

#include <boost/function.hpp>

#include <stdexcept>
#include <string>

namespace moxcore::config {

// The error the framework raises when no error manager turns a message into an exception.
class Exception : public std::runtime_error {
public:
    Exception(const std::string& key, const std::string& text)
        : std::runtime_error(text), mKey(key) {}
    const std::string& GetKey() const { return mKey; }

private:
    std::string mKey;
};

// Owned by the client that installs it with Set; the host core only keeps a pointer, so the
// client withdraws or outlives it.
class ErrorManager {
public:
    virtual ~ErrorManager();
    virtual void PurgeMemory();
    virtual void IncrementLazilyDisplayErrors();
    virtual void DecrementLazilyDisplayErrors();
    // Runs the function through reportExceptions.
    virtual int ExecuteFunctionAndConvertException(const boost::function<int()>& function);
    virtual int reportExceptions(boost::function<int()> function) = 0;
    // Turns a message key ("$$$/path=Text ^1") and its values into an exception; never returns.
    [[noreturn]] virtual void formatErrorMessage(int level, const char* key, unsigned code,
                                                 int value, bool flag, ReplacementValue& r1,
                                                 ReplacementValue& r2, ReplacementValue& r3,
                                                 ReplacementValue& r4) = 0;

    int GetLazyDisplayDepth() const { return mLazyDepth; }
    int GetPurgeCount() const { return mPurges; }

    // Installs the manager (null withdraws it); the previous one is not deleted.
    static void Set(ErrorManager* manager);
    static ErrorManager* Get();

private:
    int mLazyDepth = 0;
    int mPurges = 0;
};

// The framework's way to report an error: the installed manager formats and throws it; without
// a manager an Exception carrying the text after the first "=" of the key is thrown.
[[noreturn]] void RaiseError(const char* key);

} // namespace moxcore::config
