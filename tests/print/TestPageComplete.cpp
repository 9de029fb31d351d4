// One page of every primitive of the toolbox: its record against the golden
// one, the same page written to a PDF file at 600 dpi (each text found in
// it) and drawn into the preview picture at 100 %, which matches the PDF's
// page rendered at the picture's size.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/ImprimantesDeTest.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "support/DossierTemporaire.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

const std::vector<std::string> Textes = {"Emploi du temps de 6A", "Mathématiques", "Lundi",
                                         "Salle 101", "Histoire", "Anglais", "Sciences"};

// The page, on the PDF entry (A4 portrait, 600 dpi), margins of 10 mm.
void DessinerPage() {
  U::Initialiser();
  U::MargeGauche = U::MargeHaut = U::MargeDroite = U::MargeBas = 10;
  U::HauteurTexte = 8;
  U::HauteurTexteMin = 4;
  U::HauteurTitre = 12;
  U::ConvertirMesuresPage(false);
  U::PreparerCanevas();
  TZemPrinterCanvas& c = ZemPrinter().GetCanvas();
  c.Font.setFamily(QStringLiteral("Liberation Sans"));
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(QColor(0, 0, 160));
  ZemCanvasDestination().StretchDraw(U::RectanglePage(3900, 0, 4400, 250), logo);
  U::FixerHauteurPolice(U::HauteurTexte * 2);
  U::EcrireTexte(0, 0, Textes[0]);
  U::FixerHauteurPolice(U::HauteurTexte);
  U::TracerRectangle(0, 400, 4400, 3000);
  U::TracerCadre(100, 500, 2100, 1500);
  U::EcrireTexteRect(QRect(100, 500, 2000, 1000), 0, 0, Textes[1],
                     VclCanva::DT_CENTER | VclCanva::DT_VCENTER | VclCanva::DT_SINGLELINE, 0);
  U::EcrireTexteRect(QRect(2200, 500, 600, 1600), 0, 100, Textes[2], 0, 90);
  c.BrushClear = false;
  c.BrushColor = 0xC0C0C0;
  U::EcrireEtiquette(Textes[3], 3000, 600);
  U::EcrireEtiquetteAuDessus(Textes[4], 3000, 1400);
  U::EcrireEtiquetteAGauche(Textes[5], 4300, 1600);
  std::string centre = Textes[6];
  U::EcrireEtiquetteCentree(centre, 100, 2100, 2000, ".");
  U::DeplacerA(0, 3200);
  U::TracerLigneVers(4400, 3200);
  std::int32_t restaurer = U::HauteurTexte;
  U::EcrirePiedFixe(restaurer);
}

// The PDF entry alone, as the current printer.
void ImprimantePdf() {
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();
}

// A picture reduced to a tenth of its size in grey levels.
QImage Reduite(const QImage& image) {
  return image.convertToFormat(QImage::Format_Grayscale8)
      .scaled(image.width() / 10, image.height() / 10, Qt::IgnoreAspectRatio,
              Qt::SmoothTransformation);
}

TEST(PageComplete, TheRecordOfEveryPrimitive) {
  ImprimantePdf();
  std::vector<std::string> lignes;
  ZemCanvasDestination().DefinirEnregistrement(&lignes);
  DessinerPage();
  ZemCanvasDestination().DefinirEnregistrement(nullptr);
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\n";
  ComparerAuTexteDore(texte, "primitives-page.txt");
}

TEST(PageComplete, ThePdfHoldsEveryTextAndLooksLikeThePreview) {
  ImprimantePdf();
  DossierTemporaire d;
  setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
  TZemPrinter& p = ZemPrinter();
  p.Title = "Page";
  ZemCanvasDestination().SetSurImprimante(true);
  p.BeginDoc();
  DessinerPage();
  p.EndDoc();
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  const std::string pdf = d.fichier("Page-1.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string infos = SortieDeCommande("pdfinfo '" + pdf + "'");
  EXPECT_NE(infos.find("Pages:           1\n"), std::string::npos) << infos;
  EXPECT_NE(infos.find("595 x 842 pts (A4)"), std::string::npos) << infos;
  const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
  for (const std::string& t : Textes)
    EXPECT_NE(texte.find(PagesDeCode::AnsiVersUtf8(t)), std::string::npos) << t << "\n" << texte;

  // The preview at 100 %: 721 x 1020 pixels.
  QImage apercu;
  TZemCanvasDestination& dest = ZemCanvasDestination();
  dest.SetAvecZoom(true);
  dest.SetBoite(TBoiteApercu{800, 600});
  dest.SetZoom(100);
  dest.SetImage(&apercu);
  DessinerPage();
  dest.SetImage(nullptr);
  ASSERT_EQ(apercu.size(), QSize(721, 1020));
  SortieDeCommande("pdftoppm -png -singlefile -scale-to-x 721 -scale-to-y 1020 '" + pdf + "' '" +
                   d.fichier("page") + "'");
  QImage rendue(QString::fromStdU16String((d.chemin() / "page.png").u16string()));
  ASSERT_EQ(rendue.size(), apercu.size());
  const QImage a = Reduite(apercu), b = Reduite(rendue);
  long ecart = 0;
  int differents = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const int e = std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
      ecart += e;
      if (e > 64) ++differents;
    }
  EXPECT_LT(ecart / (a.width() * a.height()), 4);
  EXPECT_LT(differents, a.width() * a.height() / 200);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The settings file of an open base keeps the printers' settings: written,
// the program started again, read back.
void VersionDuProgramme(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

TEST(PageComplete, ABaseReopenedKeepsItsPrintersSettings) {
  BaseDesGrilles base;
  // The file's layout is that of the program's version.
  Version::Services.FournisseurVersion = &VersionDuProgramme;
  InstallerImprimantesDeTest();
  ZemPrinter().SetCopies(3);
  ZemPrinter().SetOrientation(1);
  ZemPrinter().SelectionnerImprimante(IndiceImprimante("Jet"));
  ZemPrinter().SetCopies(2);
  std::ostringstream o;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(o));
  InstallerImprimantesDeTest();
  std::istringstream i(o.str());
  EXPECT_TRUE(WinParametreUtilisateur::LireParametresUtilisateur(&i));

  // At start-up the default printer, with the settings it was saved with.
  EXPECT_EQ(ZemPrinter().GetPrinterIndex(), IndiceImprimante("Laser"));
  EXPECT_EQ(ZemPrinter().GetCopies(), 3);
  EXPECT_EQ(ZemPrinter().GetOrientation(), 1);
  ZemPrinter().SetPrinterIndex(IndiceImprimante("Jet"));
  EXPECT_EQ(ZemPrinter().GetCopies(), 2);
}

}  // namespace
}  // namespace zem::tests
