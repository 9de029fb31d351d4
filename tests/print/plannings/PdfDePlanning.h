#pragma once
// A planning run drawn on the printer, which writes a PDF into a folder of
// its own, and read back: its text (runs of blanks as one) and its pages.
// The file is copied where the variable named says, to look at it.

#include <QImage>

#include <functional>
#include <string>

namespace zem::tests {

std::string PlanningEnPdf(int& pages, const std::function<void()>& run, const char* variableCopie);
// The run's first page as a picture at that resolution (dots per inch), in
// grey levels or in colour; a null picture when nothing was printed.
QImage PremierePageEnImage(const std::function<void()>& run, int resolution, bool couleur);

}  // namespace zem::tests
