// World.cpp: the reset of the host core's registrations.
#include "moxcore/World.h"

#include "moxcore/config/ClientSettings.h"
#include "moxcore/config/ErrorManager.h"
#include "moxcore/config/Localizer.h"
#include "moxcore/utility/ActionRecorder.h"
#include "moxcore/utility/AssertionReport.h"
#include "moxcore/xml/ParserFactory.h"

namespace moxcore {

void ResetWorld() {
    config::ErrorManager::Set(nullptr);
    config::Localizer::Set(nullptr, {});
    xml::ResetParserFactory();
    config::ResetClientSettings();
    utility::ResetActionRecorder();
    utility::ResetAssertionReports();
}

} // namespace moxcore
