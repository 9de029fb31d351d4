// The planning of the small school's teachers drawn with its primitives
// recorded: the fills of the course boxes by the colour options, the time
// and week labels inside them, the overflow box of a group too large and its
// counter by day, the single grid's names and turned day names, the courses'
// planning rows' content.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Format.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinPrPla.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "model/courses/WinCours.h"
#include "support/DossierTemporaire.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace PU = WinPrUtl;
namespace PP = ParametresPlannings;

// The small school with a quarterly calendar, the main window showing the
// whole year; what the main window showed given back.
struct EcoleTrimestres : EcoleGrilles {
  std::vector<std::uint32_t> trimestres;  // in week order
  // These two initialisers run once the EcoleGrilles base is built and before the constructor's
  // body, so they hold what was shown before Montrer changes it. Filled any later, they would give
  // the destructor the whole year to put back.
  TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  EcoleTrimestres() {
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 1));
    const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(calendrier));
    const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
    // The walk goes over the periods by their domain, which gives the week order. The year is left
    // out, so trimestres.front() is a period other than the whole year, as the titles test needs
    // for its "a quarter shown" case.
    WinPeriode::ParcourirPeriodes(WinPeriode::IndexDomaine, [&] {
      const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
      if (p != annee && WinPeriode::PeriodeDansCalendrier(p, calendrier)) trimestres.push_back(p);
      return false;
    });
    Montrer(AnneeEntiere, annee);
  }
  // Runs before the EcoleGrilles part is destroyed, so the printed periods are freed and the
  // former view is put back while the base school is still there.
  ~EcoleTrimestres() {
    PU::LibererPeriodesImprimees();
    Montrer(semaines, periode);
  }
  // The weeks and the period are two separate globals that describe one choice. They are set
  // together so that a run never sees the weeks of one period with the number of another.
  static void Montrer(const TypeDomaineHebdomadaire& s, std::uint32_t p) {
    WinDomaine::SemainesSelectionnees = s;
    WinDomaine::PeriodeSelectionnee = p;
  }
};

// The fixture takes the school as a type, so the same settings and helpers serve a base with a
// quarterly calendar and one without. The school is a member: it is built before SetUp runs and
// destroyed after TearDown, so both can rely on it.
template <class Ecole>
class DessinPlanningDe : public ::testing::Test {
 protected:
  // Puts the printing globals in a known state, then narrows the settings to one teacher, one day
  // and the whole range of places. Each test changes only what it is about.
  void SetUp() override {
    vclprint::Finaliser();
    vclprint::Initialiser();
    ZemPrinter().GetPrinterIndex();
    PU::Initialiser();
    WinPrZem::Initialiser();
    // Comes before the assignments to PP::Parametres below, which are changes made on top of the
    // initialised settings.
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = 0;
    // The services and the resource choice are copied before they are replaced. Professeurs()
    // writes into PU::Services, so calling it before this copy would make TearDown put back the
    // test's own list.
    services = PU::Services;
    choix = PU::ChoixRessourcesImprimees;
    PU::ChoixRessourcesImprimees = 2;
    Professeurs({ecole.Dupont});
    TypeParametresPlannings& s = PP::Parametres;
    // Days count from 1 and places from 0. Here day 1 alone is printed, so a course placed on
    // another day needs its Jour flag set by the test.
    for (int d = 1; d <= 7; ++d) s.Jour(d, 0) = d == 1 ? 1 : 0;
    s.PremierePlace[0] = 0;
    // The last place is inclusive: with P places in a day the range is 0 to P - 1.
    s.DernierePlace[0] = PU::PlacesDuJour() - 1;
    s.HeuresEnAbscisse[0] = 1;
    s.RessourcesParGrille[0] = 4;
    s.GrillesParPage[0] = 1;
    Couleurs(&TypeParametresPlannings::SansFond);
  }
  void TearDown() override {
    // The recorder holds a pointer to a local vector of Primitives(). Detaching it here as well
    // covers a run left early by an exception.
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetSurImprimante(false);
    PP::InitialiserParametresPlannings(true);
    PP::GenrePlanning = 0;
    // Giving the services back also drops the lambdas the tests installed. The preview test's one
    // captures loop locals by reference and must not be called once that test is over.
    PU::Services = services;
    PU::ChoixRessourcesImprimees = choix;
    WinPrZem::Valeurs = {};
    PU::GenreImprime = PU::GenreProfesseur;
    PU::RessourceImprimee = 0;
    ZemPrinter().SetOrientation(0);
    InstallerImprimantesDeTest();
  }
  Ecole ecole;
  PU::TServicesWinPrUtl services;
  std::uint8_t choix = 0;

  // Replaces the service that lists the teachers to print, ignoring its argument. The numbers are
  // captured by value because the lambda is called later, during the run, when the caller's
  // temporary vector is gone.
  void Professeurs(const std::vector<std::uint32_t>& profs) {
    PU::Services.InitialiserListeProfesseurs = [profs](std::uint16_t) {
      std::vector<PU::TLigneListeImprimee> l;
      for (std::uint32_t p : profs) l.push_back({p, PU::GenreProfesseur, 0});
      return l;
    };
  }
  // Exactly one of the four colour options.
  static void Couleurs(TOctetsPlannings TypeParametresPlannings::*option) {
    TypeParametresPlannings& s = PP::Parametres;
    // Writes all four options, not just the chosen one, so a choice left by the former case is
    // cleared. Passing FondGris gives 1, 0, 0, 0 in the order of this list.
    for (auto o : {&TypeParametresPlannings::FondGris, &TypeParametresPlannings::FondCouleur,
                   &TypeParametresPlannings::TexteCouleur, &TypeParametresPlannings::SansFond})
      (s.*o)[0] = o == option ? 1 : 0;
  }
  // A French course of Dupont with 6A at that place of the week.
  std::uint32_t Cours(std::int32_t place, std::uint8_t semaine = AB) {
    // The place counts through the whole week from 0: with P places a day, 1 is the second place
    // of the first day and P + 1 the second place of the second day. The course's number is
    // returned so that a test can move it later.
    return ecole.Cours(ecole.Francais, 1, semaine,
                       {{PU::GenreProfesseur, ecole.Dupont}, {PU::GenreClasse, ecole.c6A}}, place);
  }
  // The run drawn to the printer, its primitives recorded.
  static std::vector<std::string> Primitives() {
    std::vector<std::string> lignes;
    // The folder lives until the function returns, so it is there for the whole run, and the
    // variable naming it is unset before the folder goes.
    DossierTemporaire d;
    setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
    ZemCanvasDestination().SetSurImprimante(true);
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
    WinPrPla::ExecuterImpression();
    // The recording stops before lignes is returned, since the canvas would otherwise keep the
    // address of a local that no longer exists.
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetSurImprimante(false);
    unsetenv("ZEM_DOSSIER_PDF");
    return lignes;
  }
  // Keeps the lines containing the text, in the order drawn. Callers put quotes in the text to fix
  // its ends: "LUNDI" with both quotes does not match a title reading "LUNDI - " and a name, while
  // the opening quote alone matches both.
  static std::vector<std::string> Avec(const std::vector<std::string>& lignes,
                                       const std::string& morceau) {
    std::vector<std::string> r;
    for (const std::string& l : lignes)
      if (l.find(morceau) != std::string::npos) r.push_back(l);
    return r;
  }
  // Joins the recorded lines for the failure messages, so that a failed check shows what was
  // drawn.
  static std::string Tout(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) t += l + "\n";
    return t;
  }
};

// The small school, and the same with a quarterly calendar.
using DessinPlanning = DessinPlanningDe<EcoleGrilles>;
using DessinPlanningPeriodes = DessinPlanningDe<EcoleTrimestres>;

// One course on the one printed day gives one FillRect, so its brush can be read without searching
// for the right box. The first two cases share the colour option and differ only in the hidden
// contents, which shows that an empty box gets a brush of its own.
TEST_F(DessinPlanning, TheBoxesAreFilledByTheColourOptionAndWhatTheyHide) {
  Cours(1);
  using TP = TypeParametresPlannings;
  const std::vector<TOctetsPlannings TP::*> toutCache = {
      &TP::SansClassesProf, &TP::SansSallesProf,      &TP::SansMatieresProf,
      &TP::SansPonderationsProf, &TP::SansAlternancesProf, &TP::SansSitesProf,
      &TP::SansLibelleCoursProf};
  struct Cas {
    const char* Nom;
    TOctetsPlannings TP::*Couleur;
    bool ToutCache;
    const char* Fond;  // the box's brush as recorded, red green blue
  };
  const std::vector<Cas> cas = {
      {"no colour, something written", &TP::SansFond, false, "pinceau=FFFFFF"},
      {"no colour, everything hidden", &TP::SansFond, true, "pinceau=FFFF0F"},
      {"grey background", &TP::FondGris, false, "pinceau=FFFFAF"},
      {"text in colour", &TP::TexteCouleur, false, "pinceau=FFFFFF"},
  };
  for (const Cas& c : cas) {
    Couleurs(c.Couleur);
    // Written for each case in both directions: the second case hides everything, and the third
    // would inherit that if the flags were not put back to 0.
    for (auto f : toutCache) (PP::Parametres.*f)[0] = c.ToutCache ? 1 : 0;
    const std::vector<std::string> lignes = Primitives();
    const std::vector<std::string> fonds = Avec(lignes, "FillRect");
    // Stops the test when the count is wrong, because front() below needs at least one line.
    ASSERT_EQ(fonds.size(), 1u) << c.Nom << "\n" << Tout(lignes);
    EXPECT_NE(fonds.front().find(c.Fond), std::string::npos) << c.Nom << "\n" << fonds.front();
  }
}

TEST_F(DessinPlanning, TimesAndTheWeekAreWrittenInsideTheBoxesWhenAsked) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const std::string semaineA = base.NomSemaineA.str();
  // The school's places given times: 8h00, 9h00...
  auto& horaires = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::size_t P = static_cast<std::size_t>(PU::PlacesDuJour());
  for (auto* h : {&horaires.Horaires1, &horaires.Horaires2}) {
    // A table is only ever lengthened. Each of the first P entries must exist before the loop
    // below writes to it.
    if (h->size() < P) h->resize(P, THorairePlace{});
    // Gives the second table one hour more than the first at the same index: place 1 has 9h00 in
    // Horaires1 and 10h00 in Horaires2.
    for (std::size_t i = 0; i < P; ++i) {
      (*h)[i].Heure.Assigner(std::to_string(8 + i + (h == &horaires.Horaires2 ? 1 : 0)) + "h00");
      (*h)[i].AfficheImpression = (*h)[i].AfficheEcran = 1;
    }
  }
  // The first table's time at index 1, where the course is placed.
  const std::string debut = "9h00";
  // An empty name would turn the text sought below into two spaces, which says nothing about the
  // week's label.
  ASSERT_FALSE(semaineA.empty());
  struct Cas {
    const char* Nom;
    std::uint8_t Semaine;
    bool DansCours;
    std::int32_t Premiere, Derniere;
    bool Heure, LibelleSemaine;  // written inside the box
  };
  const std::int32_t fin = static_cast<std::int32_t>(P) - 1;
  const std::vector<Cas> cas = {
      {"times inside the courses", A, true, 0, fin, true, true},
      {"times on the grid", A, false, 0, fin, false, true},
      // A single place printed: its times go on the axis, none in the box.
      {"a single place", A, true, 1, 1, false, true},
      {"every week", AB, true, 0, fin, true, false},
  };
  // Created once, then placed again by each case at the same place with that case's week. A new
  // course per case would add boxes to the drawing.
  const std::uint32_t cours = Cours(1);
  for (const Cas& c : cas) {
    EcoleGrilles::Placer(cours, 1, c.Semaine);
    // The two time options are set as opposites, so a time found in the box comes from the option
    // for courses and not from the one for the grid.
    PP::Parametres.HoraireDansCours[0] = c.DansCours ? 1 : 0;
    PP::Parametres.HoraireSurGrille[0] = c.DansCours ? 0 : 1;
    PP::Parametres.PremierePlace[0] = c.Premiere;
    PP::Parametres.DernierePlace[0] = c.Derniere;
    const std::vector<std::string> lignes = Primitives();
    // What is written once the box is filled is the box's.
    const auto fond = std::find_if(lignes.begin(), lignes.end(), [](const std::string& l) {
      // Tests that the line starts with FillRect; a line that merely contains the word further on
      // does not count.
      return l.rfind("FillRect", 0) == 0;
    });
    ASSERT_NE(fond, lignes.end()) << c.Nom << "\n" << Tout(lignes);
    const std::vector<std::string> boite(fond, lignes.end());
    EXPECT_EQ(!Avec(boite, "\"" + debut + "\"").empty(), c.Heure) << c.Nom << "\n" << Tout(boite);
    // The name is sought with a space on each side, so it must stand as a word of its own within a
    // longer text and not as part of another word.
    EXPECT_EQ(!Avec(boite, " " + semaineA + " ").empty(), c.LibelleSemaine)
        << c.Nom << "\n" << Tout(boite);
  }
}

// Sixteen courses of one teacher at one place are one group too large: each
// is drawn as a box numbered by the day's overflow count; fifteen are not.
TEST_F(DessinPlanning, AGroupOfSixteenCoursesIsDrawnAsOverflowBoxesCountedByDay) {
  struct Cas {
    const char* Nom;
    int Cours;    // at the same place of each of the two first days
    int Boites;   // overflow boxes written "(1)" over the two days
  };
  // With sixteen courses a day on two days, 16 x 2 = 32 boxes carry "(1)": the boxes of one group
  // share its number. With fifteen there is no overflow, hence none.
  const std::vector<Cas> cas = {{"fifteen", 15, 0}, {"sixteen", 16, 32}};
  const std::int32_t P = PU::PlacesDuJour();
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = d <= 2 ? 1 : 0;
  // Declared outside the loop because the courses stay in the base from one case to the next. The
  // first case adds fifteen a day, the second only the sixteenth.
  int places = 0;
  for (const Cas& c : cas) {
    for (; places < c.Cours; ++places) {
      Cours(1);
      Cours(P + 1);
    }
    const std::vector<std::string> lignes = Primitives();
    EXPECT_EQ(Avec(lignes, "\"(1)\"").size(), static_cast<std::size_t>(c.Boites))
        << c.Nom << "\n" << Tout(lignes);
    // The count starts again with the second day.
    EXPECT_TRUE(Avec(lignes, "\"(2)\"").empty()) << c.Nom;
  }
}

// Both period options are asked for in a school built without the quarterly calendar. The run must
// still make a single page, not one per period and not zero.
TEST_F(DessinPlanning, ABaseWithoutPeriodsNamesNoneInItsTitles) {
  Cours(1);
  PP::Parametres.PeriodeDansTitre[0] = 1;
  PP::Parametres.UneGrilleParPeriode[0] = 1;
  PP::Parametres.CoursAnnuelsSeulement[0] = 0;
  const std::vector<std::string> lignes = Primitives();
  EXPECT_EQ(WinPrPla::PagesImprimees, 1);
  // The closing quote right after the day is what proves that no period name follows it.
  EXPECT_EQ(Avec(lignes, "\"LUNDI\"").size(), 1u) << Tout(lignes);
}

// A preview window no one sees: it keeps the number of each sheet shown and
// asks for the first one again once, as a change of its zoom does.
class ApercuDeTest final : public PU::TApercuPage {
 public:
  // Keeps references to the test's own list and counter, so both must outlive the preview. The
  // image is filled because a new QImage has undefined pixels.
  ApercuDeTest(std::vector<std::int32_t>& feuilles, int& zooms)
      : feuilles_(feuilles), zooms_(zooms), image_(200, 280, QImage::Format_RGB32) {
    image_.fill(Qt::white);
  }
  QImage& Image() override { return image_; }
  // Answers that there is no box and leaves both arguments untouched.
  bool Boite(std::int32_t&, std::int32_t&) const override { return false; }
  void Afficher(const PU::TEtatApercu&) override {
    // Records the sheet's number at each showing, so a page shown twice appears twice in the list.
    feuilles_.push_back(PU::DernierePageNumerotee);
    if (zooms_ > 0) {
      // Counted down before the redraw is asked for, so the second showing finds 0 and asks no
      // more. With one zoom the list starts 1, 1 and then goes on to 2; without the countdown page
      // 1 would be asked for without end.
      --zooms_;
      PU::ApercuARedessiner = true;
    }
  }

 private:
  std::vector<std::int32_t>& feuilles_;
  int& zooms_;
  QImage image_;
};

TEST_F(DessinPlanning, ThePreviewGetsEachPageOnceAndAPageAgainWhenItAsks) {
  Professeurs({ecole.Dupont, ecole.Martin, ecole.Bernard});
  Cours(1);
  // One teacher a grid and one grid a page: three teachers make three pages, whether or not all
  // days share a page, since only one day is printed.
  PP::Parametres.RessourcesParGrille[0] = 1;
  struct Cas {
    const char* Nom;
    bool TousLesJours;
    int Zooms;
    bool ApercuFermeAvant;  // by the user, in the run before
    std::vector<std::int32_t> Feuilles;
  };
  const std::vector<Cas> cas = {
      {"a day a page", false, 0, false, {1, 2, 3}},
      {"a day a page, the first page asked again", false, 1, false, {1, 1, 2, 3}},
      {"every day on a page, the first page asked again", true, 1, false, {1, 1, 2, 3}},
      {"a preview closed in the run before", false, 0, true, {1, 2, 3}},
  };
  for (const Cas& c : cas) {
    std::vector<std::int32_t> feuilles;
    int zooms = c.Zooms;
    // Called during the run, within the same turn of the loop, so the references to feuilles and
    // zooms are still good.
    PU::Services.CreerApercu = [&]() -> std::unique_ptr<PU::TApercuPage> {
      return std::make_unique<ApercuDeTest>(feuilles, zooms);
    };
    PP::Parametres.TousJoursSurUnePage[0] = c.TousLesJours ? 1 : 0;
    // A false value stands for what a closed preview leaves behind. The last case expects the
    // three sheets all the same, so a new run must not take it as its own order to stop.
    PU::ContinuerApercu = !c.ApercuFermeAvant;
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetAvecZoom(true);
    WinPrPla::ExecuterImpression();
    ZemCanvasDestination().SetAvecZoom(false);
    EXPECT_EQ(feuilles, c.Feuilles) << c.Nom;
    // Stays at 3 even when the first sheet is shown twice: a redraw is not a new page.
    EXPECT_EQ(WinPrPla::PagesImprimees, 3) << c.Nom;
  }
}

TEST_F(DessinPlanningPeriodes, EachPeriodGroupIsAPassOverTheResourcesNamedInTheTitles) {
  Cours(1);
  // Sets the options first, because the groups are computed from them. The flags stay changed
  // afterwards, which does no harm as each case below writes them again.
  const std::vector<WinPrPla::TGroupePeriode> toutes = [] {
    PP::Parametres.UneGrilleParPeriode[0] = 1;
    PP::Parametres.CoursAnnuelsSeulement[0] = 0;
    return WinPrPla::GroupesDePeriodes(PU::GenreProfesseur);
  }();
  ASSERT_GT(toutes.size(), 2u);  // the year and its quarters
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  const std::string nomAnnee = WinPeriode::LibellePeriode(annee);
  const std::uint32_t trimestre = ecole.trimestres.front();
  struct Cas {
    const char* Nom;
    bool UneGrille, QueAnnee, Titre;
    std::uint32_t Montree;  // the period shown
    std::vector<std::string> Noms;  // named in the titles
    std::size_t Pages;
  };
  // The expected names come from the groups themselves, so the test does not depend on how many
  // quarters there are or on how they are worded.
  std::vector<std::string> noms;
  for (const auto& g : toutes) noms.push_back(g.Libelle);
  const std::vector<Cas> cas = {
      {"one grid a period", true, false, true, annee, noms, toutes.size()},
      {"one grid a period, no name asked", true, false, false, annee, {}, toutes.size()},
      {"the whole year's courses only", true, true, true, annee, {nomAnnee}, 1},
      {"every course on one grid", false, false, true, annee, {nomAnnee}, 1},
      // One period printed, not the year's: no period to tell apart.
      {"a quarter shown", true, false, true, trimestre, {}, 1},
  };
  for (const Cas& c : cas) {
    PP::Parametres.UneGrilleParPeriode[0] = c.UneGrille ? 1 : 0;
    PP::Parametres.CoursAnnuelsSeulement[0] = c.QueAnnee ? 1 : 0;
    PP::Parametres.PeriodeDansTitre[0] = c.Titre ? 1 : 0;
    // The year has its own constant for the weeks; a quarter's weeks are asked from the period.
    // Both are shown before the run, which chooses its groups from the period shown.
    EcoleTrimestres::Montrer(c.Montree == annee ? AnneeEntiere
                                                     : WinPeriode::DomaineDeLaPeriode(c.Montree),
                                  c.Montree);
    const std::vector<std::string> lignes = Primitives();
    EXPECT_EQ(static_cast<std::size_t>(WinPrPla::PagesImprimees), c.Pages) << c.Nom;
    // Only the opening quote is given, so titles with and without a period name are both kept, one
    // for each page.
    const std::vector<std::string> titres = Avec(lignes, "\"LUNDI");
    EXPECT_EQ(titres.size(), c.Pages) << c.Nom << "\n" << Tout(titres);
    // The closing quote after the name keeps a name that begins another from being counted for it,
    // and the count of 1 shows that each group has its own single page.
    for (const std::string& n : c.Noms)
      EXPECT_EQ(Avec(titres, "LUNDI - " + n + "\"").size(), 1u) << c.Nom << " " << n << "\n"
                                                               << Tout(titres);
    // With no names listed the loop above checks nothing, so the absence of the separator is
    // checked here.
    if (c.Noms.empty()) {
      EXPECT_TRUE(Avec(titres, " - ").empty()) << c.Nom << "\n" << Tout(titres);
    }
  }
  EcoleTrimestres::Montrer(AnneeEntiere, annee);
}

TEST_F(DessinPlanning, WithOneGridForTheDaysTheNamesAndDaysAreWrittenOnce) {
  Professeurs({ecole.Dupont, ecole.Martin});
  Cours(1);
  TypeParametresPlannings& s = PP::Parametres;
  for (int d = 1; d <= 7; ++d) s.Jour(d, 0) = d <= 2 ? 1 : 0;
  s.TousJoursSurUnePage[0] = s.GrilleUnique[0] = 1;
  s.Commentaire[0].Assigner("Semaine test");
  struct Cas {
    const char* Nom;
    bool Portrait;
    std::int32_t NX, NY;
    std::size_t Commentaires;  // the page's title alone, or each day block's
    const char* Jour;         // how a day's name is written
  };
  // In the first and third cases NX = 1 and NY = 2 put the days one below the other; in the second
  // NX = 2 and NY = 1 put them side by side. The comment is written once in landscape and once per
  // day block, so twice, in portrait.
  const std::vector<Cas> cas = {
      {"landscape, places across", false, 1, 2, 1, "TextOut"},
      {"portrait, places down", true, 2, 1, 2, "TexteRect90"},
      {"portrait, places down, the days one below the other", true, 1, 2, 2, "TexteRect90"},
  };
  for (const Cas& c : cas) {
    s.Portrait[0] = c.Portrait ? 1 : 0;
    s.HeuresEnAbscisse[0] = c.Portrait ? 0 : 1;
    s.NombreX[0] = c.NX;
    s.NombreY[0] = c.NY;
    const std::vector<std::string> lignes = Primitives();
    EXPECT_EQ(WinPrPla::PagesImprimees, 1) << c.Nom;
    for (const char* nom : {"\"Dupont\"", "\"Martin\""})
      EXPECT_EQ(Avec(lignes, nom).size(), 1u) << c.Nom << " " << nom << "\n" << Tout(lignes);
    EXPECT_EQ(Avec(lignes, "Semaine test").size(), c.Commentaires) << c.Nom << "\n" << Tout(lignes);
    // Down a portrait page, the grid of a day below another goes on from
    // where the other ends.
    const std::vector<std::string> grilles = Avec(lignes, "Rectangle ");
    // One frame for each of the two days; both are read by index below, so any other count ends
    // the test here.
    ASSERT_EQ(grilles.size(), 2u) << c.Nom << "\n" << Tout(grilles);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // sscanf returns the number of values read: 4 means that the whole pattern of the two corners
    // matched and that no coordinate kept its initial 0 by default.
    ASSERT_EQ(std::sscanf(grilles[0].c_str(), "Rectangle (%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2), 4);
    ASSERT_EQ(std::sscanf(grilles[1].c_str(), "Rectangle (%d,%d)-(%d,%d)", &X1, &Y1, &X2, &Y2), 4);
    // Across a landscape page each day keeps its header band.
    if (!c.Portrait) {
      // The second day's top lies strictly below the first day's bottom, leaving room between
      // them.
      EXPECT_GT(Y1, y2) << c.Nom;
    } else if (c.NY > 1) {
      EXPECT_EQ(Y1, y2) << c.Nom;
    } else {
      // Side by side, the two grids start at the same height.
      EXPECT_EQ(Y1, y1) << c.Nom;
    }
    for (const char* jour : {"\"LUNDI\"", "\"MARDI\""}) {
      const std::vector<std::string> l = Avec(lignes, jour);
      ASSERT_EQ(l.size(), 1u) << c.Nom << " " << jour << "\n" << Tout(lignes);
      // Checks that the line begins with the primitive's name, which tells a turned day name from
      // a level one.
      EXPECT_EQ(l.front().rfind(c.Jour, 0), 0u) << c.Nom << "\n" << l.front();
    }
  }
}

// A row of the courses' planning writes the first information its kind
// shows on the planning display, when its kind writes that one.
TEST_F(DessinPlanning, TheCoursesPlanningRowsWriteTheirKindsFirstInformation) {
  namespace CAP = WinChoixAffichagePlanning;
  using C = WinPrZem::TContenusBlocs;
  struct Cas {
    const char* Nom;
    std::uint8_t Genre;
    std::uint8_t Premiere;  // the kind's first information shown (9: none shown)
    bool AvecContenu;
    std::vector<bool C::*> Montres;  // what is not hidden
    bool MatiereSeule;
  };
  // A kind does not write itself: a teacher's row whose first information is the teachers stays
  // empty, and so does a room's with the rooms. Showing the classes reveals the groups too, so
  // that case lists two options.
  const std::vector<Cas> cas = {
      {"no content asked", PU::GenreProfesseur, CAP::InfoMatiere, false, {}, false},
      {"teacher, the subject", PU::GenreProfesseur, CAP::InfoMatiere, true, {&C::SansMatieres}, true},
      {"teacher, the classes", PU::GenreProfesseur, CAP::InfoClasse, true,
       {&C::SansClasses, &C::SansGroupes}, false},
      {"teacher, the teachers: not its own", PU::GenreProfesseur, CAP::InfoProfesseur, true, {},
       false},
      {"class, the teachers", PU::GenreClasse, CAP::InfoProfesseur, true, {&C::SansProfesseurs},
       false},
      {"part, its class's choice: the rooms", PU::GenrePartie, CAP::InfoSalle, true,
       {&C::SansSalles}, false},
      {"room, the rooms: not its own", PU::GenreSalle, CAP::InfoSalle, true, {}, false},
      {"room, the weightings", PU::GenreSalle, CAP::InfoPonderation, true, {&C::SansPonderations},
       false},
      {"room, the course labels", PU::GenreSalle, CAP::InfoLibelleCours, true,
       {&C::SansLibellesCours}, false},
      {"group rows write nothing", PU::GenreGroupe, CAP::InfoMatiere, true, {}, false},
      {"nothing shown for the kind", PU::GenreClasse, 9, true, {}, false},
  };
  // All nine hiding options are checked in each case, so one left visible by mistake fails as
  // surely as one wrongly hidden.
  const std::vector<bool C::*> toutes = {&C::SansProfesseurs, &C::SansClasses, &C::SansGroupes,
                                         &C::SansSalles, &C::SansMatieres, &C::SansPonderations,
                                         &C::SansAlternances, &C::SansSites, &C::SansLibellesCours};
  PP::GenrePlanning = 3;
  for (const Cas& c : cas) {
    // Undoes the hiding made by the former case; without it the informations hidden so far would
    // add up and change which one comes first.
    CAP::ChoixParDefaut();
    // The kind's informations before the first one asked are hidden.
    const std::uint8_t g = c.Genre == PU::GenrePartie ? PU::GenreClasse : c.Genre;
    // Hides the entries one by one until the wanted one, which stays shown and so becomes the
    // first. For the teacher's classes, whatever precedes InfoClasse is hidden. With 9 nothing
    // matches, the walk reaches the end and the whole list is hidden.
    for (std::int32_t ordre = 1; CAP::AllerAuGenre(g, ordre); ++ordre) {
      TChoixAffichage* t = CAP::ChoixAffichagePlanning();
      if (t->Information == c.Premiere) break;
      t->Affiche = 0;
      ASSERT_TRUE(Xi::Modifier(t));
    }
    const C obtenu = WinPrPla::ContenusPlanningCours(c.Genre, c.AvecContenu);
    for (bool C::*o : toutes) {
      const bool montre = std::find(c.Montres.begin(), c.Montres.end(), o) != c.Montres.end();
      EXPECT_EQ(obtenu.*o, !montre) << c.Nom << " option " << (&o - &toutes[0]);
    }
    EXPECT_EQ(obtenu.MatiereSeule, c.MatiereSeule) << c.Nom;
    // The blocks are empty exactly when the case shows nothing, whether because no content was
    // asked, the kind writes none, or its list is all hidden.
    EXPECT_EQ(obtenu.BlocsVides, c.Montres.empty()) << c.Nom;
  }
  // The display choices are not among what TearDown puts back, so they are reset here.
  CAP::ChoixParDefaut();
  PP::GenrePlanning = 0;
}

}  // namespace
}  // namespace zem::tests
