// The printer of the hand-drawn prints: its states and refusals, the
// printer chosen by default, the device mode's operations, the paper's name
// and size, the device modes kept in the settings file, and a job written
// as a PDF file.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "framework/FIO.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/vclprint.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// The message of the printer's failure, or "" when the action passes.
std::string Echec(const std::function<void()>& action) {
  try {
    action();
  } catch (const EZemPrinter& e) {
    // Only EZemPrinter is caught, so an exception of another type leaves the helper and fails the
    // test instead of passing for a refusal.
    return e.what();
  }
  return {};
}

// A request for state 1 made in state 2 leaves the state at 2; the same request gives 1 once the
// printer has gone through 0.
TEST(vclprint, StateOneAskedInStateTwoKeepsTheDeviceContext) {
  InstallerImprimantesDeTest();
  TZemPrinter& p = ZemPrinter();
  p.SetState(2);
  p.SetState(1);
  EXPECT_EQ(p.Etat(), 2);
  p.SetState(0);
  p.SetState(1);
  EXPECT_EQ(p.Etat(), 1);
}

TEST(vclprint, EachRefusalSaysWhyAndChangesNothing) {
  const std::string pasEnImpression = "L'imprimante n'imprime pas pour l'instant";
  const std::string enCours = "Impression en cours";
  struct Cas {
    const char* nom;
    // Says whether a job is opened before the action; the same value is expected of Printing
    // afterwards, since a refusal neither starts nor ends a job.
    bool pendantUnTravail;
    std::function<void(TZemPrinter&)> action;
    std::string message;
  };
  const Cas cas[] = {
      {"a new page outside a job", false, [](TZemPrinter& p) { p.NewPage(); }, pasEnImpression},
      {"the end of a job never begun", false, [](TZemPrinter& p) { p.EndDoc(); },
       pasEnImpression},
      {"drawing on the printer's canvas outside a job", false,
       [](TZemPrinter& p) { p.GetCanvas().Painter(); }, pasEnImpression},
      {"drawing through the destination outside a job", false,
       [](TZemPrinter&) {
         // The destination is shared by the whole program, so this switch outlives the case; the
         // loop sets it back to false after each one.
         ZemCanvasDestination().SetSurImprimante(true);
         ZemCanvasDestination().LineTo(10, 10);
       },
       pasEnImpression},
      {"a second job", true, [](TZemPrinter& p) { p.BeginDoc(); }, enCours},
      {"copies during a job", true, [](TZemPrinter& p) { p.SetCopies(3); }, enCours},
      {"orientation during a job", true, [](TZemPrinter& p) { p.SetOrientation(1); }, enCours},
      {"another printer during a job", true,
       [](TZemPrinter& p) { p.SetPrinterIndex(IndiceImprimante("Jet")); }, enCours},
      {"an index past the list", false, [](TZemPrinter& p) { p.SetPrinterIndex(99); },
       "Indice imprimante hors limites"},
      {"an index below -1", false, [](TZemPrinter& p) { p.SetPrinterIndex(-2); },
       "Indice imprimante hors limites"},
      {"a printer no driver serves", false,
       [](TZemPrinter& p) {
         // Both calls run under the same Echec, so the case shows that the pair is refused, not
         // which of the two throws.
         p.SetPrinter("Inconnue", "", "LPT1:", nullptr);
         p.GetPageWidth();
       },
       "Imprimante sélectionnée incorrecte"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    InstallerImprimantesDeTest();
    TZemPrinter& p = ZemPrinter();
    p.SetPrinterIndex(IndiceImprimante("Laser"));
    // Two copies, so that an unchanged value can be told from both the usual 1 and the 3 that a
    // refused case asks for. It comes before BeginDoc, because SetCopies is itself refused during
    // a job.
    p.SetCopies(2);
    if (c.pendantUnTravail) p.BeginDoc();
    EXPECT_EQ(Echec([&] { c.action(p); }), c.message);
    EXPECT_EQ(p.Printing, c.pendantUnTravail);
    // Checked for the job cases alone: outside a job an action may change the selection before it
    // fails, as the one that names the printer "Inconnue" does.
    if (c.pendantUnTravail) {
      EXPECT_EQ(p.GetPrinters()[static_cast<std::size_t>(p.GetPrinterIndex())], "Laser");
      EXPECT_EQ(p.GetCopies(), 2);
      EXPECT_EQ(p.GetOrientation(), 0);
      p.EndDoc();
    }
    ZemCanvasDestination().SetSurImprimante(false);
  }
}

TEST(vclprint, TheDefaultPrinterIsTheSystemsOrThePdfEntry) {
  InstallerImprimantesDeTest("Jet");
  EXPECT_EQ(ZemPrinter().GetPrinters()[static_cast<std::size_t>(ZemPrinter().GetPrinterIndex())],
            "Jet");
  // A system without a default printer prints to PDF.
  InstallerImprimantesDeTest("");
  TZemPrinter autre;
  // Cleared after the printer is built but before its list is first asked for. With no system
  // printers to ask about, the PDF entry comes last in the list and is the default.
  vclprint::Services.ImprimantesSysteme = nullptr;
  EXPECT_EQ(autre.GetPrinters().back(), vclprint::NomImprimantePdf);
  EXPECT_EQ(autre.GetPrinterIndex(), static_cast<int>(autre.GetPrinters().size()) - 1);
  // A default the list does not hold.
  InstallerImprimantesDeTest("Disparue");
  TZemPrinter sansDefaut;
  // Building the printer raises nothing even though the default is unknown; the failure comes at
  // the first question that needs a printer, and GetCopies meets the same one.
  EXPECT_EQ(Echec([&] { sansDefaut.GetPrinterIndex(); }),
            "Aucune imprimante par défaut sélectionnée");
  EXPECT_EQ(Echec([&] { sansDefaut.GetCopies(); }), "Aucune imprimante par défaut sélectionnée");
}

TEST(vclprint, IndexMinusOneAndCopiesWithNoPrinterChosenTakeTheDefault) {
  InstallerImprimantesDeTest("Jet");
  {
    TZemPrinter p;
    // GetCopies is asked first on purpose: it has to choose the default printer by itself, without
    // an earlier GetPrinterIndex having done so.
    EXPECT_EQ(p.GetCopies(), 1);
    EXPECT_EQ(p.GetPrinterIndex(), IndiceImprimante("Jet"));
  }
  TZemPrinter p;
  p.SetPrinterIndex(IndiceImprimante("Laser"));
  // Going back to -1 after Laser must drop that choice, so the index read at the end is that of
  // Jet, the default, and not Laser's.
  p.SetPrinterIndex(-1);
  // The default was chosen, and the index left at -1: asked again, it is
  // chosen again.
  EXPECT_NE(p.ModeTenu(), nullptr);
  EXPECT_EQ(p.GetPrinterIndex(), IndiceImprimante("Jet"));
}

TEST(vclprint, WithoutADeviceModeCopiesAndOrientationAreRefusedButPrintingWorks) {
  InstallerImprimantesDeTest();
  TZemPrinter& p = ZemPrinter();
  // This printer has no device mode, where copies and orientation are kept, so their getters and
  // setters are refused alike, while a job needs none and runs to its end.
  p.SelectionnerImprimante(IndiceImprimante("Sans mode"));
  const std::string message = "Opération non supportée par l'imprimante sélectionnée";
  EXPECT_EQ(Echec([&] { p.GetCopies(); }), message);
  EXPECT_EQ(Echec([&] { p.SetCopies(2); }), message);
  EXPECT_EQ(Echec([&] { p.GetOrientation(); }), message);
  EXPECT_EQ(Echec([&] { p.SetOrientation(1); }), message);
  EXPECT_FALSE(p.CanCopies);
  p.Title = "Essai";
  p.BeginDoc();
  p.GetCanvas().Painter().drawLine(0, 0, 100, 100);
  p.NewPage();
  // The count is 2 after a single NewPage, the first page being the one BeginDoc opened, and
  // EndDoc takes it back to 0.
  EXPECT_EQ(p.PageNumber, 2);
  p.EndDoc();
  EXPECT_FALSE(p.Printing);
  EXPECT_EQ(p.PageNumber, 0);
}

TEST(vclprint, CopiesAndOrientationGoIntoTheDeviceMode) {
  InstallerImprimantesDeTest();
  TZemPrinter& p = ZemPrinter();
  p.SetCopies(3);
  p.SetOrientation(1);
  EXPECT_EQ(p.GetCopies(), 3);
  EXPECT_EQ(p.GetOrientation(), 1);
  // The printer's orientation counts from 0 and the device mode's from 1, so landscape is 1 in
  // SetOrientation and 2 in the block.
  EXPECT_EQ(vclprint::Lire16(*p.ModeTenu(), vclprint::PosOrientation), 2);
  // Landscape A4 at 600 dpi, printable to the edges.
  EXPECT_EQ(p.GetPageWidth(), 7016);
  EXPECT_EQ(p.GetPageHeight(), 4961);
  EXPECT_TRUE(p.CanCopies && p.CanOrientation && p.CanCollate);
}

TEST(vclprint, ThePapersNameAndSize) {
  struct Cas {
    int numero;
    int largeur, longueur;  // tenths of a millimetre, 0: none
    const char* formulaire;
    int l, h;  // millimetres
    std::string nom;
  };
  // A form name wins over the number's own name, as the second row numbered 9 shows. A size given
  // in tenths is cut to whole millimetres, so 2345 gives 234; a size of 0 falls back to the
  // number's default, or to 210 x 297 when it has none of its own.
  const Cas cas[] = {
      {9, 2100, 2970, "", 210, 297, "A4 210 x 297 mm"},
      {256, 1000, 1500, "", 100, 150, "Personnalisé"},
      {48, 0, 0, "", 210, 297, "RESERVED--DO NOT USE"},
      {49, 0, 0, "", 210, 297, "RESERVED--DO NOT USE"},
      {22, 0, 0, "", 210, 297, "Envelope #12 4 \\276 x 11"},
      {9, 2100, 2970, "Papier du collège", 210, 297, "Papier du collège"},
      // A number outside the table: the size says it.
      {300, 1234, 2345, "", 123, 234, "123 x 234 mm"},
      {300, 0, 0, "", 210, 297, "210 x 297 mm"},
      // Default sizes of the numbers that have their own.
      {8, 0, 0, "", 297, 420, "A3 297 x 420 mm"},
      {11, 0, 0, "", 148, 210, "A5 148 x 210 mm"},
      {12, 0, 0, "", 250, 354, "B4 (JIS) 250 x 354"},
      {13, 0, 0, "", 182, 257, "B5 (JIS) 182 x 257 mm"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    InstallerImprimantesDeTest();
    TZemPrinter& p = ZemPrinter();
    // Called for its effect: it chooses the default printer, so that its entry holds a device mode
    // to change on the next line.
    p.GetPrinterIndex();
    // A reference to the block the printer holds, not a copy: what is written into it below is
    // what RecupereFormatPapier reads.
    TModeImprimante& m = *p.Entry(p.GetPrinterIndex()).DeviceMode;
    vclprint::Ecrire16(m, vclprint::PosPapier, static_cast<std::uint16_t>(c.numero));
    vclprint::Ecrire16(m, vclprint::PosLargeurPapier, static_cast<std::uint16_t>(c.largeur));
    vclprint::Ecrire16(m, vclprint::PosLongueurPapier, static_cast<std::uint16_t>(c.longueur));
    vclprint::EcrireTexte(m, vclprint::PosNomFormulaire, vclprint::TailleNomFormulaire,
                          c.formulaire);
    int l = 0, h = 0;
    std::string nom;
    p.RecupereFormatPapier(l, h, nom);
    EXPECT_EQ(l, c.l);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(nom, c.nom);
  }
  // The table of names runs up to 118; the numbers just outside it, 0 and 119, give an empty name
  // instead of reading past its ends.
  EXPECT_EQ(vclprint::NomPapier(0), "");
  EXPECT_EQ(vclprint::NomPapier(119), "");
  EXPECT_EQ(vclprint::NomPapier(118), "PRC Envelope #10 Rotated 458 x 324 mm");
}

TEST(vclprint, ThePaperNumbersMapToTheToolkitsPageSizes) {
  struct Cas {
    int numero;
    QPageSize::PageSizeId id;
  };
  for (const Cas& c : {Cas{9, QPageSize::A4}, Cas{8, QPageSize::A3}, Cas{11, QPageSize::A5},
                       Cas{1, QPageSize::Letter}, Cas{5, QPageSize::Legal}}) {
    // The arguments after the name are the paper number, width, length, orientation and copies.
    // The sizes are left at 0, so the page size has to come from the paper number alone.
    TModeImprimante m = vclprint::NouveauMode("X", static_cast<std::int16_t>(c.numero), 0, 0, 2, 1);
    const QPageLayout page = vclprint::MiseEnPage(m);
    EXPECT_EQ(page.pageSize().id(), c.id) << c.numero;
    EXPECT_EQ(page.orientation(), QPageLayout::Landscape);
    // Starts with paper 0 and portrait, so that the number and the landscape value 2 found
    // afterwards can have come only from the layout applied to it.
    TModeImprimante retour = vclprint::NouveauMode("X", 0, 0, 0, 1, 1);
    vclprint::AppliquerMiseEnPage(retour, page);
    EXPECT_EQ(vclprint::Lire16(retour, vclprint::PosPapier), c.numero);
    EXPECT_EQ(vclprint::Lire16(retour, vclprint::PosOrientation), 2);
  }
}

// The printer section of a settings file as the printer writes it.
std::string Section(TZemPrinter& p) {
  std::ostringstream o;
  // The check is not fatal: if writing fails, the test is marked as failed but the caller still
  // gets the bytes written so far.
  EXPECT_TRUE(p.EcrireModes(&o));
  return o.str();
}

TEST(vclprint, TheDeviceModesWrittenReadBackByteForByte) {
  InstallerImprimantesDeTest();
  TZemPrinter ecrit;
  ecrit.SelectionnerImprimante(IndiceImprimante("Jet"));
  ecrit.SetCopies(4);
  // Choosing Laser leaves Jet's mode and its 4 copies in place, which is why two modes are counted
  // and written below.
  ecrit.SelectionnerImprimante(IndiceImprimante("Laser"));
  ecrit.SetOrientation(1);
  ecrit.SetCopies(2);
  EXPECT_EQ(ecrit.NombreModesImprimantes(), 2);
  const std::string octets = Section(ecrit);
  // Count, then size and bytes of each mode (Laser carries 8 driver bytes).
  EXPECT_EQ(octets.size(), 8u + (8 + 4 + 164) + (8 + 4 + 156));

  // Read at start-up, before any printer holds a mode: the settings are
  // those read, not the drivers' current ones.
  TZemPrinter lu;
  std::istringstream i(octets);
  EXPECT_TRUE(lu.LireModes(&i));
  EXPECT_EQ(Section(lu), octets);
  // SetPrinterIndex keeps the mode that was read, hence Jet's 4 copies. SelectionnerImprimante,
  // used next on Laser, replaces the 2 copies read for it with the driver's 1.
  lu.SetPrinterIndex(IndiceImprimante("Jet"));
  EXPECT_EQ(lu.GetCopies(), 4);
  lu.SelectionnerImprimante(IndiceImprimante("Laser"));
  lu.SetPrinterIndex(IndiceImprimante("Laser"));
  // Choosing a printer afresh takes its driver's settings.
  EXPECT_EQ(lu.GetCopies(), 1);

  // Read over modes already held: copied into them.
  TZemPrinter tenu;
  // Chooses the default printer, so that a mode is already held when the stream is read. The 2
  // copies and the landscape expected next are those written for Laser; Jet's record has 4 copies.
  tenu.GetPrinterIndex();
  std::istringstream j(octets);
  EXPECT_TRUE(tenu.LireModes(&j));
  EXPECT_EQ(tenu.GetCopies(), 2);
  EXPECT_EQ(tenu.GetOrientation(), 1);
  // A null stream counts as success both for writing and for reading.
  EXPECT_TRUE(ecrit.EcrireModes(nullptr));
  EXPECT_TRUE(tenu.LireModes(nullptr));
}

// A section of modes from their bytes.
std::string SectionDe(const std::vector<TModeImprimante>& modes) {
  // Builds by hand the layout that EcrireModes writes, so that a test can put in records the
  // printer would not write itself, such as one for a printer that is not installed.
  std::ostringstream o;
  const auto entier = [&](std::int32_t n) {
    FIO::EcrireBloc(o, &n, 4);
  };
  entier(static_cast<std::int32_t>(modes.size()));
  for (const TModeImprimante& m : modes) {
    entier(static_cast<std::int32_t>(m.size()));
    FIO::EcrireBloc(o, m.data(), static_cast<std::int32_t>(m.size()));
  }
  return o.str();
}

TEST(vclprint, ModesReadForPrintersGoneLongerOrCutShort) {
  InstallerImprimantesDeTest();
  const TModeImprimante parti = vclprint::NouveauMode("Partie", 9, 2100, 2970, 1, 7);
  const TModeImprimante jet = vclprint::NouveauMode("Jet", 9, 2100, 2970, 2, 5);
  TModeImprimante long_ = vclprint::NouveauMode("Jet", 8, 2970, 4200, 1, 6);
  for (int k = 0; k < 20; ++k) long_.push_back(0xAB);
  // The driver bytes are counted in the record itself, so this field must agree with the 20 bytes
  // just added.
  vclprint::Ecrire16(long_, vclprint::PosSupplement, 20);
  {
    SCOPED_TRACE("a printer not installed is passed over, the next one read");
    TZemPrinter p;
    // The missing printer comes first: the reader has to consume its whole record to find Jet's at
    // the right place.
    std::istringstream i(SectionDe({parti, jet}));
    EXPECT_TRUE(p.LireModes(&i));
    EXPECT_EQ(p.NombreModesImprimantes(), 1);
    p.SetPrinterIndex(IndiceImprimante("Jet"));
    EXPECT_EQ(p.GetCopies(), 5);
    EXPECT_EQ(p.GetOrientation(), 1);
  }
  {
    SCOPED_TRACE("a longer record is kept within the block held");
    TZemPrinter p;
    std::istringstream i(SectionDe({long_}));
    EXPECT_TRUE(p.LireModes(&i));
    const TModeImprimante& m = *p.Entry(IndiceImprimante("Jet")).DeviceMode;
    // The block held has no room for driver bytes, so the 20 extra ones are dropped and the count
    // of them becomes 0, while the fixed fields, such as the 6 copies and paper 8, are taken over.
    EXPECT_EQ(m.size(), vclprint::TailleFixe);
    EXPECT_EQ(vclprint::Lire16(m, vclprint::PosSupplement), 0);
    EXPECT_EQ(vclprint::Lire16(m, vclprint::PosCopies), 6);
    EXPECT_EQ(vclprint::Lire16(m, vclprint::PosPapier), 8);
  }
  {
    SCOPED_TRACE("a short block stops the chain");
    std::string octets = SectionDe({jet, parti});
    // The cut falls within the last record, so Jet's is whole and the second one lacks its last 10
    // bytes.
    octets.resize(octets.size() - 10);
    TZemPrinter p;
    std::istringstream i(octets);
    EXPECT_FALSE(p.LireModes(&i));
    // The failure undoes nothing: a record read before the cut stays in its printer.
    EXPECT_EQ(vclprint::Lire16(*p.Entry(IndiceImprimante("Jet")).DeviceMode, vclprint::PosCopies),
              5);
  }
  {
    SCOPED_TRACE("a size beyond the file is never allocated");
    std::string octets = SectionDe({jet});
    // Bytes 8 to 11 are the four that follow the count's 8 bytes. Setting the first and the last
    // of them makes a huge number in either byte order.
    octets[8] = '\x7F';
    octets[11] = '\x7F';
    TZemPrinter p;
    std::istringstream i(octets);
    EXPECT_FALSE(p.LireModes(&i));
    EXPECT_EQ(p.NombreModesImprimantes(), 0);
  }
}

TEST(vclprint, OldSettingsFilesHoldRawModesSizedAt36And38) {
  InstallerImprimantesDeTest();
  TModeImprimante laser = vclprint::NouveauMode("Laser", 11, 1480, 2100, 2, 9);
  // The old format has no sizes between records, so the reader takes each length from the mode
  // itself: 156 fixed bytes and these 8 put the start of Jet's record at byte 164. A wrong count
  // here would shift everything after it.
  vclprint::Ecrire16(laser, vclprint::PosSupplement, 8);
  for (int k = 0; k < 8; ++k) laser.push_back(static_cast<std::uint8_t>(0xC0 + k));
  const TModeImprimante jet = vclprint::NouveauMode("Jet", 9, 2100, 2970, 1, 3);
  std::string octets(laser.begin(), laser.end());
  octets.append(jet.begin(), jet.end());
  // Stands for whatever follows the modes in the file; the reader must stop exactly at the end of
  // the second record for this word to come out whole.
  octets += "suite";
  TZemPrinter p;
  std::istringstream i(octets);
  // The number of records is given by the caller, as the old layout does not hold it.
  EXPECT_TRUE(p.LireModesAncienFormat(i, 2));
  EXPECT_EQ(*p.Entry(IndiceImprimante("Laser")).DeviceMode, laser);
  EXPECT_EQ(*p.Entry(IndiceImprimante("Jet")).DeviceMode, jet);
  std::string reste;
  i >> reste;
  EXPECT_EQ(reste, "suite");
  // A third record the file does not hold.
  std::istringstream court(std::string(laser.begin(), laser.begin() + 100));
  // The stream ends after 100 of the record's 164 bytes, so the read must report failure.
  EXPECT_FALSE(p.LireModesAncienFormat(court, 1));
}

TEST(vclprint, TheSettingsFileHoldsThePrintersSection) {
  InstallerImprimantesDeTest();
  ZemPrinter().SetCopies(3);
  ZemPrinter().SetOrientation(1);
  // Taken from the shared printer, whose modes the settings file carries, and looked for below as
  // one unbroken run of bytes.
  const std::string section = Section(ZemPrinter());
  std::ostringstream o;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(o));
  EXPECT_NE(o.str().find(section), std::string::npos);
  // Without the shared printer the settings are still written with success, just without its
  // section. Initialiser, at the end, puts the printer back for the tests that run later in the
  // same process.
  vclprint::Finaliser();
  std::ostringstream sans;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(sans));
  EXPECT_EQ(sans.str().find(section), std::string::npos);
  vclprint::Initialiser();
}

TEST(vclprint, APictureIsStretchedToItsRectangle) {
  QImage page(100, 100, QImage::Format_RGB32);
  page.fill(Qt::white);
  QImage logo(2, 2, QImage::Format_RGB32);
  logo.fill(Qt::red);
  {
    QPainter p(&page);
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    vclprint::ImprimerBitmap(p, 10, 20, 30, 40, logo);
  }
  struct Cas {
    int x, y;
    QColor couleur;
  };
  // The rectangle starts at 10, 20 and measures 30 x 40, so it covers x from 10 to 39 and y from
  // 20 to 59. The red points include its two opposite corners; the white ones lie one pixel
  // outside, at x 9, x 40 and y 60.
  for (const Cas& c : {Cas{10, 20, Qt::red}, Cas{39, 59, Qt::red}, Cas{25, 40, Qt::red},
                       Cas{9, 20, Qt::white}, Cas{40, 40, Qt::white}, Cas{25, 60, Qt::white}})
    EXPECT_EQ(page.pixelColor(c.x, c.y), c.couleur) << c.x << "," << c.y;
}

TEST(vclprint, APdfJobGoesIntoTheFolderWithoutAsking) {
  DossierTemporaire d;
  setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
  vclprint::Services.NomFichierPdf = [](const std::string&) -> std::string {
    ADD_FAILURE() << "asked for a file name";
    return {};
  };
  TZemPrinter p;
  vclprint::Services.ImprimantesSysteme = nullptr;
  p.SetPrinterIndex(IndiceImprimante(vclprint::NomImprimantePdf));
  EXPECT_EQ(p.Resolution(), 600);
  EXPECT_EQ(p.GetPageWidth(), 4961);
  EXPECT_EQ(p.GetPageHeight(), 7016);
  // The repeated title checks the numbering: the second file takes -2 instead of overwriting -1.
  // In the third, each slash becomes an underscore, so the title gives one file name and not a
  // path.
  for (const char* titre : {"Emploi du temps", "Emploi du temps", "../6A/B"}) {
    p.Title = titre;
    p.BeginDoc();
    p.GetCanvas().Painter().drawRect(100, 100, 1000, 1000);
    p.NewPage();
    p.EndDoc();
  }
  // Removed once the jobs are done, so that the last BeginDoc below has no folder and must ask for
  // a name.
  unsetenv("ZEM_DOSSIER_PDF");
  for (const char* nom : {"Emploi du temps-1.pdf", "Emploi du temps-2.pdf", ".._6A_B-1.pdf"}) {
    QFile f(QString::fromStdU16String((d.chemin() / nom).u16string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    // A file that opens with the PDF signature shows that the job wrote a document, not merely an
    // empty file.
    EXPECT_TRUE(f.readAll().startsWith("%PDF")) << nom;
  }
  // Without the folder, the user is asked; no name given, no job.
  vclprint::Services.NomFichierPdf = [](const std::string&) { return std::string(); };
  EXPECT_EQ(Echec([&] { p.BeginDoc(); }), "L'impression n'a pas pu commencer");
  // A job that could not start leaves the printer out of the printing state.
  EXPECT_FALSE(p.Printing);
}

}  // namespace
}  // namespace zem::tests
