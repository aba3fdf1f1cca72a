// AssertionReport.h: the host core's report of a failed assertion, recorded instead of shown.
#pragma once

#include <string>
#include <vector>

namespace moxcore::utility {

struct AssertionReport {
    std::string expression;
    std::string function;
    std::string file;
    int line = 0;
};

void ReportAssertionFailure(const char* expression, const char* function, const char* file,
                            int line);
const std::vector<AssertionReport>& GetAssertionReports();
void ResetAssertionReports();

} // namespace moxcore::utility
