#pragma once
// A planning run drawn on the printer, which writes a PDF into a folder of
// its own, and read back: its text (runs of blanks as one) and its pages.
// The file is copied where the variable named says, to look at it.

#include <functional>
#include <string>

namespace zem::tests {

std::string PlanningEnPdf(int& pages, const std::function<void()>& run, const char* variableCopie);

}  // namespace zem::tests
