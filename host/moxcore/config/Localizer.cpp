// Localizer.cpp: the localiser slot.
#include "moxcore/config/Localizer.h"

namespace moxcore::config {

namespace {

Localizer* gLocalizer = nullptr;
utility::WString* gDirectory = nullptr;

} // namespace

Localizer::~Localizer() = default;

void Localizer::FlushCache() {}

void Localizer::Set(Localizer* localizer, const utility::WString& directory) {
    gLocalizer = localizer;
    delete gDirectory;
    gDirectory = localizer ? new utility::WString(directory) : nullptr;
}

Localizer* Localizer::Get() {
    return gLocalizer;
}

utility::WString Localizer::GetDirectory() {
    return gDirectory ? *gDirectory : utility::WString();
}

} // namespace moxcore::config
