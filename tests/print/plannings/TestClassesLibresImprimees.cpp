// The two prints of the free-classes display on the small school (6A cut
// in G1 and G2, 5B), both classes extracted: the supervision timetable's
// ranges within the printed places of a day, its title and geometry; the
// rows of the classes without courses (a class, then its parts), the no-range
// rows of the classes always busy and the totals row; titles fitted to
// their width down to size 1, then cut; a first page of each read back from
// a PDF; and the dispatcher's procedure, which follows the display's names
// option.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/UniteTable.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/ImprimantesDeTest.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPermanenceClasse.h"
#include "print/plannings/WinPrSp1Permanences.h"
#include "print/plannings/WinPrSpe.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {
namespace impressions_classes_libres {

namespace PU = WinPrUtl;
namespace ICL = ImpressionsClassesLibres;
namespace CL = ParametresClassesLibres;
namespace SP = ParametresPlanningsParticuliers;
using P = TPermanenceClasse;

template <class T>
void FixerClasse(std::uint32_t n, T TClasse::*champ, T valeur) {
  ASSERT_TRUE(Xi::AllerA(WinClasse::Unite().Handle(), n));
  WinClasse::Unite().Tampon()->*champ = valeur;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
}
void EffectifPartie(std::uint32_t n, std::int32_t effectif) {
  ASSERT_TRUE(Xi::AllerA(WinPartieDeClasse::Unite().Handle(), n));
  WinPartieDeClasse::Unite().Tampon()->Effectif = effectif;
  ASSERT_TRUE(Xi::Modifier(WinPartieDeClasse::Unite().Handle()));
}

// On the first day (20 places): 6A has a course at places 0 to 3, 5B at 0
// to 5, G1 at 8 and 9; the other days hold no course. 6A counts 30
// students (G1 and G2 15 each), 5B 25.
class ClassesLibres : public ::testing::Test {
 protected:
  void SetUp() override {
    WinPermanenceClasse::Services = {};
    auto& infos = WinPreference::InfosBaseCourante();
    infos.DemiPension.DebutDemiPension = infos.DemiPension.FinDemiPension = 0;
    FixerClasse(e.c6A, &TClasse::Effectif, 30);
    FixerClasse(e.c5B, &TClasse::Effectif, 25);
    EffectifPartie(e.g1, 15);
    EffectifPartie(e.g2, 15);
    for (std::uint32_t c : {e.c6A, e.c5B}) FixerClasse(c, &TClasse::EstExtraite, true);
    e.Cours(e.Francais, 4, AB, {{PU::GenreClasse, e.c6A}}, 0);
    e.Cours(e.Maths, 6, AB, {{PU::GenreClasse, e.c5B}}, 0);
    e.Cours(e.Francais, 2, AB, {{PU::GenrePartie, e.g1}}, 8);
    affichage.Semaine = 1;
    affichage.Motifs = P::MotifSansCours;
    affichage.PlagesHoraires = P::PlageDebutFin;
    ICL::Calculer(permanence, affichage);
  }
  void TearDown() override { WinPermanenceClasse::Services = {}; }

  EcoleGrilles e;
  ICL::TAffichage affichage;
  P permanence;
};

TEST_F(ClassesLibres, TheSupervisionTimetableDrawsTheRangesWithinThePrintedPlacesOfADay) {
  using R = WinPrSp1::TPlageImprimee;
  struct Cas {
    const char* nom;
    int jour;
    std::int32_t debut, fin;
    std::vector<R> attendu;
  };
  const Cas cas[] = {
      {"the whole day: 6A alone, both classes, 5B with G2 while G1 has its course, both again", 0, 0,
       19, {{1, 4, 5, "30"}, {2, 6, 7, "55"}, {2, 8, 9, "40"}, {2, 10, 19, "55"}}},
      {"a range that begins before the first printed place is left out", 0, 5, 19,
       {{2, 6, 7, "55"}, {2, 8, 9, "40"}, {2, 10, 19, "55"}}},
      {"a range that ends after the last printed place is left out", 0, 0, 18,
       {{1, 4, 5, "30"}, {2, 6, 7, "55"}, {2, 8, 9, "40"}}},
      {"a day without course: one range over the day", 1, 0, 19, {{2, 20, 39, "55"}}},
      {"the same, its end not printed", 1, 2, 17, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(WinPrSp1::PlagesDuJour(permanence, c.jour, c.debut, c.fin), c.attendu);
  }
}

TEST_F(ClassesLibres, TheSupervisionTitleNamesOneDayAfterADashAndSeveralFromTheFirstToTheLast) {
  const std::string lundi = ICL::TexteJour(1, 0), vendredi = ICL::TexteJour(1, 4);
  EXPECT_EQ(lundi.substr(0, 5), "Lundi") << lundi;
  EXPECT_NE(lundi.find("/"), std::string::npos) << lundi;
  EXPECT_EQ(WinPrSp1::Titre(1, 0, 0, ""), "Gestion des permanences - " + lundi);
  EXPECT_EQ(WinPrSp1::Titre(1, 0, 4, "Semaine A"),
            "Gestion des permanences du " + lundi + " au " + vendredi + " - Semaine A");
  // The week after: the dates move by seven days.
  EXPECT_NE(ICL::TexteJour(2, 0), lundi);
}

TEST_F(ClassesLibres, TheSupervisionGridSharesTheUsableSheetBetweenDaysAndPlaces) {
  using E = WinPrSp1::TEntreesPermanences;
  struct Cas {
    E entrees;
    std::int32_t t, haut, gauche, colonne, ligne, droite, bas;
  };
  const Cas cas[] = {
      // Landscape, the places across: a row a day under the title band.
      {{2800, 1900, false, true, 5, 20, 10}, 32, 172, 200, 130, 336, 2800, 1852},
      // Portrait, the days across: a column a day, a row a place.
      {{1900, 2800, true, false, 5, 20, 10}, 31, 254, 73, 365, 125, 1898, 2754},
      // One day, one place.
      {{1900, 2800, true, false, 1, 1, 10}, 31, 254, 73, 1827, 2500, 1900, 2754},
  };
  for (const Cas& c : cas) {
    const WinPrSp1::TMiseEnPagePermanences m = WinPrSp1::CalculerMiseEnPage(c.entrees);
    EXPECT_EQ(m.T, c.t);
    EXPECT_EQ(m.HautGrille, c.haut);
    EXPECT_EQ(m.GaucheGrille, c.gauche);
    EXPECT_EQ(m.LargeurColonne, c.colonne);
    EXPECT_EQ(m.HauteurLigne, c.ligne);
    EXPECT_EQ(m.DroiteGrille, c.droite);
    EXPECT_EQ(m.BasGrille, c.bas);
    // The legend's line stays on the sheet.
    EXPECT_LE(m.BasGrille + 3 * m.T / 2, c.entrees.Hauteur);
  }
}

TEST_F(ClassesLibres, TheSupervisionGridTakesTheWidthOfOneOfTheTimetablesAcrossTheSheet) {
  using E = WinPrSp1::TEntreesPermanences;
  struct Cas {
    std::int32_t nombreX;
    bool heuresEnAbscisse;
    std::int32_t bloc, gauche, colonne;
  };
  // 2800 pixels across, a fortieth of them (70) between two timetables.
  const Cas cas[] = {
      {1, true, 2800, 200, 130},
      {2, true, 1365, 97, 63},
      {3, true, 886, 63, 41},
      {2, false, 1365, 52, 262},
      {0, false, 2800, 107, 538},  // an unset count: the whole sheet
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nombreX);
    E entrees{2800, 1900, false, c.heuresEnAbscisse, 5, 20, 10};
    entrees.NombreX = c.nombreX;
    const WinPrSp1::TMiseEnPagePermanences m = WinPrSp1::CalculerMiseEnPage(entrees);
    EXPECT_EQ(m.LargeurBloc, c.bloc);
    EXPECT_EQ(m.GaucheGrille, c.gauche);
    EXPECT_EQ(m.LargeurColonne, c.colonne);
    EXPECT_LE(m.DroiteGrille, c.bloc);
    // The height is the sheet's whatever the count across.
    EXPECT_EQ(m.T, 1900 / 59);
  }
}

// A row's title with the head count a class or part was given, "-" without
// one, or its students' count where the base manages them and the program
// shows the computed counts.
TEST_F(ClassesLibres, ARowWithoutAHeadCountIsTitledWithItsStudentsWhereTheBaseManagesThem) {
  auto& infos = WinPreference::InfosBaseCourante();
  struct TFin {
    std::uint8_t gerer;
    WinEffectif::TServices services;
    ~TFin() {
      WinPreference::InfosBaseCourante().GererEleves = gerer;
      WinEffectif::Services = services;
      WinEffectif::CalculerEffectifs();
    }
  } fin{infos.GererEleves, WinEffectif::Services};
  WinEffectif::Services.NombreDElevesRessourceCourante = [](TGenreRessource genre) {
    return genre == TGenreRessource::Classe ? 27u : 12u;
  };
  FixerClasse(e.c5B, &TClasse::Effectif, 0);
  EffectifPartie(e.g1, 0);
  struct Cas {
    const char* nom;
    bool gerer;
    std::optional<bool> reglage;  // none: the settings never name it
    std::string classe5B, classe6A, partieG1;
  };
  const Cas cas[] = {
      {"the students not managed", false, std::nullopt, "5B (-)", "6A (30)", "<6A> G1 (-)"},
      {"managed, the program's setting never written", true, std::nullopt, "5B (27)", "6A (30)",
       "<6A> G1 (12)"},
      {"managed, the setting on", true, true, "5B (27)", "6A (30)", "<6A> G1 (12)"},
      {"managed, the setting off", true, false, "5B (-)", "6A (30)", "<6A> G1 (-)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    infos.GererEleves = c.gerer;
    WinEffectif::CalculerEffectifs();
    tests::ReglagesTemporaires reglages;
    if (c.reglage) Registre::FixerOptionProgramme(Registre::OptionEffectifsCalcules, *c.reglage);
    // As at the next start of the program: the flag read from the file.
    Registre::Finaliser();
    tests::ReglagesTemporaires::Relire();
    const auto titre = [](std::uint8_t genre, std::uint32_t n) {
      WinPrSpe::TLigneSpe l;
      l.Genre = genre;
      l.Ressource = n;
      return WinPrSpe::TitreLigne(l, true);
    };
    EXPECT_EQ(titre(PU::GenreClasse, e.c5B), c.classe5B);
    EXPECT_EQ(titre(PU::GenreClasse, e.c6A), c.classe6A);
    EXPECT_EQ(titre(PU::GenrePartie, e.g1), c.partieG1);
    WinPrSpe::TLigneSpe totaux;
    totaux.Totaux = true;
    EXPECT_EQ(WinPrSpe::TitreLigne(totaux, true), "Totaux");
  }
}

// A row as "name:line:day:first-last", "name:line:-" without range, or
// "totals:line".
std::string Ligne(const WinPrSpe::TLigneSpe& l) {
  if (l.Totaux) return "totaux:" + std::to_string(l.Ligne);
  const std::string nom = l.Genre == PU::GenreClasse
                              ? WinClasse::Unite().Valeur(l.Ressource, &TClasse::Nom)
                              : WinPartieDeClasse::Unite().Valeur(l.Ressource, &TPartieDeClasse::Nom);
  if (l.SansPlage) return nom + ":" + std::to_string(l.Ligne) + ":-";
  return nom + ":" + std::to_string(l.Ligne) + ":" + std::to_string(l.Jour) + ":" +
         std::to_string(l.Premiere) + "-" + std::to_string(l.Derniere);
}

TEST_F(ClassesLibres, TheClassesWithoutCoursesAreRowsOfAClassThenItsPartsThenTheTotals) {
  using T = WinPrSpe::TTotalSpe;
  struct Cas {
    const char* nom;
    std::vector<int> jours;
    std::int32_t debut, fin;
    bool totaux, toujoursOccupees;
    std::vector<std::string> lignes;
    std::vector<T> sommes;
  };
  const Cas cas[] = {
      {"5B before 6A by name, G2 after its class; both classes in one range add up", {0}, 0, 19,
       true, false,
       {"5B:1:0:6-7", "5B:1:0:8-9", "5B:1:0:10-19", "6A:2:0:4-5", "6A:2:0:6-7", "6A:2:0:10-19",
        "G2:3:0:8-9", "totaux:4"},
       {{0, 4, 5, 30}, {0, 6, 7, 55}, {0, 8, 9, 40}, {0, 10, 19, 55}}},
      {"without totals; only the ranges within the printed places", {0}, 7, 19, false, false,
       {"5B:1:0:8-9", "5B:1:0:10-19", "6A:2:0:10-19", "G2:3:0:8-9"}, {}},
      {"G1, never free apart from its class, has its row without bars", {0}, 7, 19, false, true,
       {"5B:1:0:8-9", "5B:1:0:10-19", "6A:2:0:10-19", "G1:3:-", "G2:4:0:8-9"}, {}},
      {"two days: a class keeps one row, the totals one record a day", {0, 1}, 0, 19, true, false,
       {"5B:1:0:6-7", "5B:1:0:8-9", "5B:1:0:10-19", "5B:1:1:20-39", "6A:2:0:4-5", "6A:2:0:6-7",
        "6A:2:0:10-19", "6A:2:1:20-39", "G2:3:0:8-9", "totaux:4", "totaux:4"},
       {{0, 4, 5, 30}, {0, 6, 7, 55}, {0, 8, 9, 40}, {0, 10, 19, 55}, {1, 20, 39, 55}}},
      {"the second day alone, its range not ending within the printed places", {1}, 10, 19,
       true, false, {"totaux:1"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const WinPrSpe::TContenuSpe contenu =
        WinPrSpe::Contenu(permanence, c.jours, c.debut, c.fin, c.totaux, c.toujoursOccupees);
    std::vector<std::string> lignes;
    for (const WinPrSpe::TLigneSpe& l : contenu.Lignes) lignes.push_back(Ligne(l));
    EXPECT_EQ(lignes, c.lignes);
    EXPECT_EQ(contenu.Totaux, c.sommes);
    EXPECT_EQ(contenu.NombreLignes, c.lignes.empty() ? 0 : [&] {
      int n = 0;
      for (const auto& l : contenu.Lignes) n = std::max(n, l.Ligne);
      return n;
    }());
  }
}

TEST_F(ClassesLibres, TheClassesWithoutCoursesPageHasTheTotalsRowAmongItsRows) {
  using E = WinPrSpe::TEntreesSpe;
  // Landscape A4 at 300 dpi less 10 mm margins, 15 mm of row titles, two
  // days of 20 places, 12 rows and the totals.
  const WinPrSpe::TMiseEnPageSpe m =
      WinPrSpe::CalculerMiseEnPage(E{3272, 2244, 177, 60, false, 2, 20, 12, true});
  EXPECT_EQ(m.W, (3272 - 177) / 2);
  EXPECT_EQ(m.H, 2244 - 60);
  EXPECT_EQ(m.T, (2244 - 60) / 39);
  EXPECT_EQ(m.HautGrille, m.T + m.H / 13);
  EXPECT_EQ(m.R, 13);
  EXPECT_EQ(m.LargeurColonne, (m.W - 8) / 20);
  EXPECT_LE(m.BasGrille, m.H);
  EXPECT_GT(m.BasGrille + m.HauteurLigne, m.H);
  // Portrait: no title band above the header line.
  const WinPrSpe::TMiseEnPageSpe p =
      WinPrSpe::CalculerMiseEnPage(E{2244, 3272, 177, 60, true, 1, 20, 12, false});
  EXPECT_EQ(p.T, (3272 - 60) / 69);
  EXPECT_EQ(p.YEntete, (3272 - 60) / 18);
  EXPECT_EQ(p.R, 12);
}

// The printer and the print toolbox set up, put back after the test.
class ImpressionClassesLibres : public ClassesLibres {
 protected:
  void SetUp() override {
    ClassesLibres::SetUp();
    vclprint::Finaliser();
    vclprint::Initialiser();
    ZemPrinter().GetPrinterIndex();
    PU::Initialiser();
    WinPrZem::Initialiser();
    CL::InitialiserParametresClassesLibres(false);
    SP::InitialiserParametres(false);
  }
  void TearDown() override {
    ZemCanvasDestination().SetSurImprimante(false);
    CL::InitialiserParametresClassesLibres(true);
    SP::InitialiserParametres(true);
    ZemPrinter().SetOrientation(0);
    InstallerImprimantesDeTest();
    ClassesLibres::TearDown();
  }
  // The run written to a PDF: its first page's text, and its pages.
  static std::string Pdf(const std::function<void()>& run, int& pages,
                         const std::function<void(const std::string&)>& lire = {}) {
    DossierTemporaire d;
    setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
    ZemCanvasDestination().SetSurImprimante(true);
    run();
    ZemCanvasDestination().SetSurImprimante(false);
    unsetenv("ZEM_DOSSIER_PDF");
    std::string pdf;
    for (const auto& f : std::filesystem::directory_iterator(d.chemin()))
      if (f.path().extension() == ".pdf") pdf = f.path().string();
    EXPECT_FALSE(pdf.empty());
    if (pdf.empty()) return {};
    // To look at the sheet: ZEM_COPIE_PDF_CLASSES_LIBRES=<folder>.
    if (const char* copie = std::getenv("ZEM_COPIE_PDF_CLASSES_LIBRES"))
      std::filesystem::copy_file(pdf, std::filesystem::path(copie) / std::filesystem::path(pdf).filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::string infos = SortieDeCommande("pdfinfo '" + pdf + "'");
    const std::size_t p = infos.find("Pages:");
    pages = p == std::string::npos ? 0 : std::atoi(infos.c_str() + p + 6);
    if (lire) lire(pdf);
    return SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  }
  // The first page rendered, then the rightmost dark pixel of its middle
  // line, as a part of the sheet's width: where the grid ends.
  static double BordDroitDeLaGrille(const std::string& pdf) {
    const std::filesystem::path image = std::filesystem::path(pdf).replace_extension("");
    SortieDeCommande("pdftoppm -gray -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + image.string() + "'");
    QImage page(QString::fromStdU16String(std::filesystem::path(image.string() + ".pgm").u16string()));
    EXPECT_FALSE(page.isNull());
    if (page.isNull()) return 0;
    const int y = page.height() / 2;
    int droite = -1;
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 160) droite = x;
    return static_cast<double>(droite + 1) / page.width();
  }
};

TEST_F(ImpressionClassesLibres, ATitleShrinksToSize1ThenIsCutWhereNoSizeFits) {
  ZemCanvasDestination().SetSurImprimante(true);
  PU::PreparerCanevas();
  std::string court = "Gestion des permanences";
  EXPECT_EQ(ICL::AjusterTitre(court, 40, 39, 100000, 5, 4), 40);
  EXPECT_EQ(court, "Gestion des permanences");
  // Too wide at 40: from 39 down, to the first size that fits.
  std::string moyen = court;
  PU::DefinirHauteurPolice(40);
  const std::int32_t largeur = ZemCanvasDestination().TextWidth(moyen) * 5 / 8;
  const std::int32_t h = ICL::AjusterTitre(moyen, 40, 39, largeur, 5, 4);
  EXPECT_GT(h, 1);
  EXPECT_LT(h, 40);
  EXPECT_EQ(moyen, court);
  // A comment of 255 characters never fits: size 1, and the text cut to fit.
  std::string long_ = court + " - " + std::string(255, 'W');
  EXPECT_EQ(ICL::AjusterTitre(long_, 40, 39, 200, 5, 4), 1);
  EXPECT_LT(long_.size(), court.size() + 258);
  EXPECT_EQ(long_.substr(0, 5), "Gesti");
  EXPECT_LT(std::int64_t{ZemCanvasDestination().TextWidth(long_)} * 5, 200 * 4);
}

TEST_F(ImpressionClassesLibres, TheSupervisionTimetableIsOnePageWithItsDatedDaysBoxesAndLegend) {
  CL::Parametres.Commentaire.Assigner(std::string(255, 'x'));
  int pages = 0;
  const std::string t = Pdf([this] { WinPrSp1::ImprimerPermanences(affichage); }, pages);
  EXPECT_EQ(pages, 1);
  EXPECT_NE(t.find("Gestion des permanences"), std::string::npos) << t;
  EXPECT_NE(t.find(ICL::TexteJour(1, 0)), std::string::npos) << t;
  EXPECT_NE(t.find(ICL::TexteJour(1, 4)), std::string::npos) << t;
  for (const char* boite : {"1 (30)", "2 (55)", "2 (40)"})
    EXPECT_NE(t.find(boite), std::string::npos) << boite << "\n" << t;
  EXPECT_NE(t.find("effectif maximum"), std::string::npos) << t;
}

TEST_F(ImpressionClassesLibres, TwoTimetablesAcrossDrawTheGridInTheFirstHalfOfTheSheet) {
  struct Cas {
    std::int32_t nombreX;
    std::uint8_t vitesse;
    double bordMin, bordMax;
  };
  // Landscape A4, 10 mm margins: the whole sheet less its right margin, or
  // the first of two timetables (less half the fortieth between them).
  const Cas cas[] = {{1, 0, 0.93, 0.975}, {2, 1, 0.45, 0.52}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nombreX);
    CL::Parametres.NombreX = c.nombreX;
    CL::Parametres.Vitesse = c.vitesse;
    PU::ReductionParMoitie = c.vitesse == 0;
    int pages = 0;
    double bord = 0;
    const std::string t = Pdf([this] { WinPrSp1::ImprimerPermanences(affichage); }, pages,
                              [&bord](const std::string& pdf) { bord = BordDroitDeLaGrille(pdf); });
    EXPECT_EQ(pages, 1);
    EXPECT_GT(bord, c.bordMin);
    EXPECT_LT(bord, c.bordMax);
    // Every range still has its box, the title and legend their texts.
    for (const char* boite : {"1 (30)", "2 (55)", "2 (40)"})
      EXPECT_NE(t.find(boite), std::string::npos) << boite << "\n" << t;
    EXPECT_NE(t.find("Gestion des permanences"), std::string::npos) << t;
    EXPECT_NE(t.find("effectif maximum"), std::string::npos) << t;
    // The speed setting is the framework's for the run.
    EXPECT_EQ(PU::ReductionParMoitie, c.vitesse != 0);
  }
}

TEST_F(ImpressionClassesLibres, TheClassesWithoutCoursesShowEachClassThenItsPartsAndTheTotals) {
  for (int d = 0; d < 7; ++d) SP::Parametres.Jours[static_cast<std::size_t>(d)][SP::IndiceParametres] = d == 0;
  // Row titles wide enough for the parts' full labels.
  SP::Parametres.LargeurTitreLignes[SP::IndiceParametres] = 40;
  int pages = 0;
  const std::string t = Pdf([this] { WinPrSpe::Imprimer(affichage); }, pages);
  EXPECT_EQ(pages, 1);
  EXPECT_NE(t.find("CLASSES N'AYANT PAS COURS"), std::string::npos) << t;
  EXPECT_NE(t.find(ICL::TexteJour(1, 0)), std::string::npos) << t;
  const std::size_t b = t.find("5B (25)"), a = t.find("6A (30)"), g2 = t.find("<6A> G2 (15)"),
                    totaux = t.find("Totaux");
  ASSERT_NE(b, std::string::npos) << t;
  ASSERT_NE(a, std::string::npos) << t;
  ASSERT_NE(g2, std::string::npos) << t;
  ASSERT_NE(totaux, std::string::npos) << t;
  EXPECT_LT(b, a);
  EXPECT_LT(a, g2);
  EXPECT_LT(g2, totaux);
  for (const char* somme : {"30", "55", "40"}) EXPECT_NE(t.find(somme, totaux), std::string::npos) << somme;
}

TEST_F(ImpressionClassesLibres, NothingExtractedSaysSoAndPrintsNothing) {
  for (std::uint32_t c : {e.c6A, e.c5B}) FixerClasse(c, &TClasse::EstExtraite, false);
  ReponsesScriptees r;
  r.Repondre(mrOk).Repondre(mrOk);
  WinPrSp1::ImprimerEmploisDuTempsPermanence(affichage);
  WinPrSpe::ImprimerClassesSansCours(affichage);
  const std::vector<MessageRecu> m = r.MessagesAffiches();
  ASSERT_EQ(m.size(), 2u);
  for (const MessageRecu& x : m) EXPECT_NE(x.Texte.find("rien à imprimer"), std::string::npos) << x.Texte;
}

// A print window that answers "Imprimer", or says why it cannot open.
struct FenetreDeTest final : TFenetreImpression {
  std::string Erreur;
  int* Montrees;
  FenetreDeTest(std::string e, int* m) : Erreur(std::move(e)), Montrees(m) {}
  void DefinirTag(std::int32_t) override {}
  std::int32_t MontrerModal() override {
    ++*Montrees;
    return mrOk;
  }
  std::string TexteErreur() const override { return Erreur; }
};

TEST_F(ClassesLibres, TheDisplaysPrintFollowsItsNamesOptionAndNeedsTheDisplay) {
  struct TFin {
    ~TFin() {
      ICL::Services = {};
      // A dispatcher of its own again: the display's row not registered.
      WinImpression::Finaliser();
      WinImpression::Initialiser();
    }
  } fin;
  struct Journal {
    int Montrees = 0, Libres = 0, SansCours = 0;
  } j;
  std::string erreur;
  const auto fenetre = [&](int* executions) {
    return TFenetreEtExecution{
        [&] { return std::make_unique<FenetreDeTest>(erreur, &j.Montrees); },
        [executions] { ++*executions; }};
  };
  WinImpression::DefinirFenetre(&WinImpression::ImprimerEmploisDuTempsPermanence, fenetre(&j.Libres));
  // The display's row is registered as soon as one of its windows is given.
  ASSERT_NE(WinImpression::Definition(), nullptr);
  EXPECT_NE(WinImpression::Definition()->Entree("ZEM.CLA.CLASSESANSCOURS"), nullptr);
  WinImpression::DefinirFenetre(&WinImpression::ImprimerClassesSansCours, fenetre(&j.SansCours));
  std::optional<ICL::TAffichage> montre;
  ICL::Services.AffichageCourant = [&montre] { return montre; };
  // Another display: nothing.
  WinImpression::ImprimerClassesSansCours(1);
  EXPECT_EQ(j.Montrees, 0);
  montre = affichage;
  WinImpression::ImprimerClassesSansCours(1);
  EXPECT_EQ(j.Libres, 1);
  EXPECT_EQ(j.SansCours, 0);
  // With the names: the special plannings, their damaged settings given
  // their defaults first.
  montre->AvecNomClasse = true;
  SP::Parametres.RessourcesParGrille[SP::IndiceParametres] = 0;
  WinImpression::ImprimerClassesSansCours(1);
  EXPECT_EQ(j.SansCours, 1);
  EXPECT_EQ(SP::Parametres.RessourcesParGrille[SP::IndiceParametres], 12);
  // A window that cannot open shows its reason in its place.
  erreur = "Aucune classe n'est saisie.";
  ReponsesScriptees r;
  r.Repondre(mrOk);
  WinImpression::ImprimerClassesSansCours(1);
  EXPECT_EQ(j.Montrees, 2);
  EXPECT_EQ(j.SansCours, 1);
  ASSERT_EQ(r.MessagesAffiches().size(), 1u);
  EXPECT_EQ(r.MessagesAffiches()[0].Texte, erreur);
}

}  // namespace impressions_classes_libres
}  // namespace
}  // namespace zem::tests
