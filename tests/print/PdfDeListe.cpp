/*
 * Compares two traces of one report: the drawing record of its first page and the text pdftotext
 * reads from the PDF written out of it. The helpers run a shell command and collect its output,
 * pick the drawn texts out of the record and squeeze blanks, so that the comparison is a plain
 * substring search. Expected texts are ANSI and the PDF's text is UTF-8, hence the conversion
 * before each search. The report must already hold its pages.
 */
#include "print/PdfDeListe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "framework/DateHeure.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "print/framework/VclQrReport.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

// Leading blanks vanish and a trailing run stays as one space: "  a \n\f" gives "a ". A text of
// blanks alone comes back empty.
std::string SansBlancsRepetes(const std::string& s) {
  std::string r;
  for (const char c : s) {
    const bool blanc = c == ' ' || c == '\n' || c == '\t' || c == '\f';
    if (blanc && (r.empty() || r.back() == ' ')) continue;
    r += blanc ? ' ' : c;
  }
  return r;
}

std::string SortieDeCommande(const std::string& commande) {
  std::string texte;
  // When popen gives null the text stays empty, so callers notice it through their checks on the
  // text.
  if (FILE* f = popen(commande.c_str(), "r")) {
    char tampon[4096];
    std::size_t n = 0;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
    // pclose waits for the command to end, so a file the command writes is complete on return.
    pclose(f);
  }
  return texte;
}

std::string TexteDePagePdf(const std::string& pdf, int page) {
  return SortieDeCommande("pdftotext -layout -f " + std::to_string(page) + " -l " +
                          std::to_string(page) + " '" + pdf + "' -");
}

// The texts the cells of a page drew, from its recording ("texte" lines:
// the operation, the rectangle, the format, the style, the colour, then
// the text).
std::vector<std::string> TextesDesCellules(TQRVCLReport& report, std::uint32_t page) {
  std::vector<std::string> textes;
  std::istringstream lignes(report.EnregistrementPage(page));
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.rfind("texte ", 0) != 0) continue;
    std::size_t debut = 0;
    int champs = 0;
    // Steps past eight spaces, one after each leading field, the rectangle counting for four.
    // "texte 0 0 90 20 0 0 0 Salle 101" leaves "Salle 101", whose own space is kept.
    while (champs < 8 && (debut = ligne.find(' ', debut)) != std::string::npos) {
      ++debut;
      ++champs;
    }
    if (champs < 8) continue;
    const std::string t = SansBlancsRepetes(ligne.substr(debut));
    if (t.find_first_not_of(' ') != std::string::npos) textes.push_back(t);
  }
  return textes;
}

void VerifierPdfDeListe(TQRVCLReport& report) {
  ASSERT_GT(report.NombrePages, 0u);
  const std::vector<std::string> cellules = TextesDesCellules(report, 1);
  EXPECT_FALSE(cellules.empty());
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("liste.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const auto utf8 = [](const std::string& ansi) {
    return SansBlancsRepetes(PagesDeCode::AnsiVersUtf8(ansi));
  };
  // The title as the header shows it (cut with "." when too wide); the
  // sheets that print theirs in their cells have none.
  ASSERT_FALSE(report.Entete.empty());
  const std::string titre = utf8(report.Entete[0].Texte);
  const std::string date = FormatDateTime("dd/mm/yyyy", Now());
  const std::string fixe =
      utf8(Traduction::Traduire("VclQrReportPiedFixe") + " " + FormatDateTime("yyyy", Now()));
  // Left empty when the footer isn't printed, which skips its check below.
  const std::string pied = report.ImprimePiedDePage ? utf8(report.PiedPage) : std::string();
  for (std::uint32_t page = 1; page <= report.NombrePages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, static_cast<int>(page)));
    ASSERT_FALSE(t.empty());
    if (!titre.empty()) {
      EXPECT_NE(t.find(titre), std::string::npos) << titre << "\n" << t.substr(0, 300);
    }
    if (report.ImprimeDate) {
      EXPECT_NE(t.find(date), std::string::npos) << date;
    }
    if (report.ImprimeNumeroPage) {
      EXPECT_NE(t.find("Page : " + std::to_string(page)), std::string::npos);
    }
    if (!pied.empty()) {
      EXPECT_NE(t.find(pied), std::string::npos) << pied;
    }
    if (report.ImprimeCopyRight) {
      EXPECT_NE(t.find(fixe), std::string::npos) << fixe;
    }
    // The cell texts were recorded from page 1 alone, so later pages are checked for header and
    // footer only.
    if (page != 1) continue;
    for (const std::string& c : cellules)
      EXPECT_NE(t.find(utf8(c)), std::string::npos) << utf8(c) << "\n" << t.substr(0, 600);
  }
}

}  // namespace zem::tests
