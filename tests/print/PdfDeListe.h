#pragma once
// A list print's report written to a PDF and read back with pdftotext:
// every page carries the header's title, date and "Page : n", the footer's
// text and the fixed footer with the year, and the first page every text
// its cells drew (as the recording canvas saw them).

#include <cstdint>
#include <string>
#include <vector>

namespace zem {
class TQRVCLReport;
}

namespace zem::tests {

// Runs of blanks as one: pdftotext spaces a line out as the page lays it.
std::string SansBlancsRepetes(const std::string& s);
// What a command line (a PDF tool) writes on its output.
std::string SortieDeCommande(const std::string& commande);
// The text of one page of a PDF (pdftotext keeps the layout's order).
std::string TexteDePagePdf(const std::string& pdf, int page);
// The texts the cells of a page drew, from its recording.
std::vector<std::string> TextesDesCellules(TQRVCLReport& report, std::uint32_t page);
// The report written to a PDF and every page checked (test expectations).
void VerifierPdfDeListe(TQRVCLReport& report);

}  // namespace zem::tests
