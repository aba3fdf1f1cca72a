// ErrorManager.cpp: the error manager slot and the framework's error reporting.
#include "moxcore/config/ErrorManager.h"

#include <cstring>

namespace moxcore::config {

namespace {

ErrorManager* gManager = nullptr;

} // namespace

ErrorManager::~ErrorManager() = default;

void ErrorManager::PurgeMemory() {
    ++mPurges;
}

void ErrorManager::IncrementLazilyDisplayErrors() {
    ++mLazyDepth;
}

void ErrorManager::DecrementLazilyDisplayErrors() {
    if (mLazyDepth > 0) --mLazyDepth;
}

int ErrorManager::ExecuteFunctionAndConvertException(const boost::function<int()>& function) {
    return reportExceptions(function);
}

void ErrorManager::Set(ErrorManager* manager) {
    gManager = manager;
}

ErrorManager* ErrorManager::Get() {
    return gManager;
}

void RaiseError(const char* key) {
    const std::string text = key ? key : "";
    if (gManager) {
        ReplacementValue none[4];
        gManager->formatErrorMessage(0, text.c_str(), 0, 0, false, none[0], none[1], none[2],
                                     none[3]);
    }
    const auto equals = text.find('=');
    throw Exception(text, equals == std::string::npos ? text : text.substr(equals + 1));
}

} // namespace moxcore::config
