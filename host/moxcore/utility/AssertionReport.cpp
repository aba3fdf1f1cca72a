// AssertionReport.cpp: the list of reported assertions.
#include "moxcore/utility/AssertionReport.h"

namespace moxcore::utility {

namespace {

std::vector<AssertionReport>* gReports = nullptr;

std::vector<AssertionReport>& reports() {
    if (!gReports) gReports = new std::vector<AssertionReport>;
    return *gReports;
}

std::string text(const char* s) {
    return s ? s : "";
}

} // namespace

void ReportAssertionFailure(const char* expression, const char* function, const char* file,
                            int line) {
    reports().push_back({text(expression), text(function), text(file), line});
}

const std::vector<AssertionReport>& GetAssertionReports() {
    return reports();
}

void ResetAssertionReports() {
    delete gReports;
    gReports = nullptr;
}

} // namespace moxcore::utility
