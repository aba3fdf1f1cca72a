// ClientSettings.cpp: the stored client identity and callback.
#include "moxcore/config/ClientSettings.h"

namespace moxcore::config {

namespace {

struct ClientWorld {
    utility::WString company;
    utility::WString client;
    utility::WString version;
    utility::WString build;
    ColorManagementCallback colorManagement;
};

ClientWorld* gWorld = nullptr;

ClientWorld& world() {
    if (!gWorld) gWorld = new ClientWorld;
    return *gWorld;
}

} // namespace

void SetCompanyName(const utility::WString& name) {
    world().company = name;
}
void SetClientName(const utility::WString& name) {
    world().client = name;
}
void SetClientInternalVersion(const utility::WString& version) {
    world().version = version;
}
void SetClientBuildNumber(const utility::WString& number) {
    world().build = number;
}
utility::WString GetCompanyName() {
    return world().company;
}
utility::WString GetClientName() {
    return world().client;
}
utility::WString GetClientInternalVersion() {
    return world().version;
}
utility::WString GetClientBuildNumber() {
    return world().build;
}

void SetColorManagementCallback(const ColorManagementCallback& callback) {
    world().colorManagement = callback;
}

bool HasColorManagementCallback() {
    return !world().colorManagement.empty();
}

void ResetClientSettings() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace moxcore::config
