// The course selection, the questions on a set of courses and the state
// operations on a placed collège: what each operation leaves in the base
// is what a reopened copy of the base holds, every table's check passing;
// a course deleted on a displayed period keeps its weeks outside it; the
// courses an operation cannot touch in the displayed period are taken out
// and counted in the text the questions end with.

#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <map>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/ListeCoursOperations.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "framework/DateHeure.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "store/Xi.h"
#include "ui/lists/WinTri.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/PeriodeDuCours.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace A = WinAffCours;
namespace E = WinEtatCours;

TCours Lire(std::uint32_t c) {
  TCours k{};
  C::Unite().CopierArticle(c, &k);
  return k;
}

void Extraire(std::uint32_t c) {
  ASSERT_TRUE(C::AllerAuCours(c));
  C::Unite().Tampon()->EstExtrait = true;
  C::Unite().Tampon()->DansDomaine = true;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
}

std::vector<std::uint32_t> Selection() { return A::CopierSelectionCours(); }

// --- The selection on a small school -----------------------------------------------

struct Ecole : EcoleGrilles {
  std::uint32_t X = 0, Y = 0, Pere = 0, F1 = 0, F2 = 0, Cache = 0;
  Ecole() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 0, C::Pose);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c6A}}, 4, C::Impose);
    Pere = Cours(Maths, 2, AB, {{L::Classe, c5B}}, 8, C::Pose);
    F1 = Cours(Maths, 2, AB, {{L::Professeur, Dupont}}, 0, C::Pose);
    F2 = Cours(Maths, 2, AB, {{L::Professeur, Martin}}, 0, C::Pose);
    Filiation(Pere, {{F1, 0}, {F2, 0}});
    Cache = Cours(Francais, 2, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}});
    for (const std::uint32_t c : {X, Y, Pere, F1, F2}) Extraire(c);
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
  ~Ecole() {
    A::CoursFilsAffiches = false;
    A::SelectionnerCours({});
  }
};

TEST(SelectionCours, TheListsRowsAndTheSummaryFollowTheCoursesSelected) {
  Ecole e;
  // A course that is not extracted has no row and stays out; a father and
  // its child give the summary the father only.
  A::SelectionnerCours({e.Cache, e.X, e.Pere, e.F1, 999999});
  EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{e.X, e.Pere}));
  const TListeNumeros& lignes = WinAffichage::InfosListe(7).Selection;
  EXPECT_EQ(std::vector<std::uint32_t>(lignes.Elements, lignes.Elements + lignes.Nombre),
            (std::vector<std::uint32_t>{e.X, e.Pere, e.F1}));
  // The councils' work group selects nothing.
  WinAffichage::GroupeDeTravailCourant = 7;
  A::SelectionnerCours({e.X});
  WinAffichage::GroupeDeTravailCourant = 0;
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(WinAffichage::InfosListe(7).Selection.Nombre, 0u);
}

TEST(SelectionCours, FamiliesAreCompletedWhenTheChildCoursesAreShown) {
  Ecole e;
  struct CasFamille {
    const char* Nom;
    bool Affiches;
    std::vector<std::uint32_t> Depart, Attendus;
    bool Change;
  };
  const CasFamille cas[] = {
      {"children hidden", false, {e.Pere}, {e.Pere}, false},
      {"a father brings its children", true, {e.Pere}, {e.Pere, e.F1, e.F2}, true},
      {"all the children bring their father", true, {e.F1, e.F2}, {e.Pere, e.F1, e.F2}, true},
      {"one child alone", true, {e.F1}, {e.F1}, false},
  };
  for (const CasFamille& c : cas) {
    SCOPED_TRACE(c.Nom);
    A::CoursFilsAffiches = c.Affiches;
    std::vector<std::uint32_t> l = c.Depart;
    EXPECT_EQ(A::CompleterFamillesSelection(l), c.Change);
    std::sort(l.begin(), l.end());
    std::vector<std::uint32_t> attendus = c.Attendus;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(l, attendus);
  }
}

TEST(SelectionCours, SelectAllAndTheRemovalsByPlacement) {
  Ecole e;
  A::ToutSelectionner();
  // Every extracted teaching course that is not a child.
  EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{e.X, e.Y, e.Pere}));
  EXPECT_EQ(A::RetirerCoursPlacesSelection(WinRubri::SelectionCourante(), false), 3);
  EXPECT_TRUE(Selection().empty());
  A::SelectionnerCours({e.X, e.Y});
  ASSERT_TRUE(C::AllerAuCours(e.X));
  EcoleGrilles::Placer(e.X, -1, AB);
  A::RetirerCoursNonPlacesSelection(false, WinRubri::SelectionCourante());
  EXPECT_EQ(Selection(), std::vector<std::uint32_t>{e.Y});
}

TEST(PredicatsCours, AnEmptySetAndCountsOnASmallSchool) {
  Ecole e;
  const A::TListeCours vide;
  EXPECT_TRUE(A::CoursDansPeriodeAffichee(vide));
  EXPECT_TRUE(A::CoursRencontrentPeriodeAffichee(vide));
  EXPECT_TRUE(A::CalendriersSurAnneeComplete(vide));
  EXPECT_TRUE(A::TousLesCours(vide, [](const TCours&) { return false; }));
  EXPECT_EQ(A::NombreCoursFixes(vide), 0);
  EXPECT_EQ(A::RetirerCoursNonTraitables(*const_cast<A::TListeCours*>(&vide)), "");
  A::SelectionnerCours({});
  EXPECT_FALSE(A::SelectionEntierementCloturee());
  const A::TListeCours l = {e.X, e.Y, e.Pere, e.Cache};
  EXPECT_EQ(A::NombreCoursPlaces(l), 3);
  EXPECT_EQ(A::NombreCoursVerrouillesAMemePlace(l), 1);
  EXPECT_EQ(A::NombreCoursVerrouilles(l), 1);
  EXPECT_EQ(A::NombreCoursFixes(l), A::NombreCours(l, [](const TCours& k) { return !k.Fractionnable; }));
  EXPECT_TRUE(A::TousLesCours(l, [](const TCours& k) { return k.Duree == 2; }));
  // The main window's totals: the extracted courses of the period that are
  // not children (X, Y and the father), 2 places each.
  WinAffichage::TCalculDureesCours::Invalider();
  EXPECT_EQ(WinAffichage::TCalculDureesCours::DureeCoursExtraits(), 6);
  // And every course of the period, the one not extracted too.
  EXPECT_EQ(A::DureeDesCours(false), 8);
}

// --- The operations on a placed collège, saved and reopened --------------------------

// The placed collège of the course operations, the selection emptied after.
class CollegePlace : public CollegeDesCours {
 protected:
  void TearDown() override {
    A::SelectionnerCours({});
    CollegeDesCours::TearDown();
  }
};

TEST_F(CollegePlace, EachOperationIsWhatTheReopenedBaseHolds) {
  ASSERT_GE(places_.size(), 6u);
  std::uint32_t supprime = places_[0], depose = places_[1], memePlace = places_[2],
                toujours = places_[3], variable = places_[4], impose = places_[5];
  std::map<std::uint32_t, std::uint32_t> idents;
  for (const std::uint32_t c : {supprime, depose, memePlace, toujours, variable, impose})
    idents[c] = C::Unite().Ident(c);
  const bool fractionnable = Lire(variable).Fractionnable;
  const std::int32_t placeMemePlace = Lire(memePlace).Place;
  ReponsesScriptees reponses;
  // The deletion, the unplacing, both locks and the unlocking ask; one
  // course made fixed or variable over the whole year does not.
  for (int i = 0; i < 5; ++i) reponses.Repondre(mrYes);
  A::SelectionnerCours({supprime});
  ASSERT_TRUE(E::SupprimerCoursSelectionnes());
  A::SelectionnerCours({depose});
  ReevaluationDeLaBase::Vider();
  ASSERT_TRUE(E::ModifierEtatCours(true, E::Depositionner, true));
  // Off the grid, it is to be counted again.
  EXPECT_TRUE(ReevaluationDeLaBase::EstMarque(depose));
  A::SelectionnerCours({memePlace, impose});
  ASSERT_TRUE(E::ModifierEtatCours(true, E::VerrouillerMemePlace, true));
  A::SelectionnerCours({toujours});
  ASSERT_TRUE(E::ModifierEtatCours(true, E::VerrouillerToujoursPlace, true));
  A::SelectionnerCours({variable});
  ASSERT_TRUE(E::ModifierEtatCours(true, fractionnable ? E::RendreFixe : E::RendreVariable, true));
  A::SelectionnerCours({impose});
  ASSERT_TRUE(E::ModifierEtatCours(true, E::DeverrouillerMemePlaceEtDepositionner, true));
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  DossierTemporaire dossier;
  EnregistrerEtRecharger(dossier.fichier("College.ZEM"));
  // Record numbers are made afresh when a base is read: the courses are
  // found again by their identity.
  const auto relu = [&idents](std::uint32_t c) { return C::Unite().NumeroDIdent(idents.at(c)); };
  EXPECT_EQ(relu(supprime), 0u) << "the deleted course is back";
  depose = relu(depose);
  memePlace = relu(memePlace);
  toujours = relu(toujours);
  variable = relu(variable);
  impose = relu(impose);
  EXPECT_EQ(Lire(depose).Etat, C::NonPlace);
  EXPECT_EQ(Lire(depose).Place, C::PlaceNonPlace());
  EXPECT_EQ(Lire(memePlace).Etat, C::Impose);
  EXPECT_EQ(Lire(memePlace).Place, placeMemePlace);
  EXPECT_EQ(Lire(toujours).Etat, C::ToujoursPose);
  EXPECT_EQ(Lire(variable).Fractionnable, !fractionnable);
  EXPECT_EQ(Lire(impose).Etat, C::NonPlace);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// The course list ordered by its state: a course unplaced, or locked, takes
// the keys of its new state on the criteria that read the state, and keeps
// the others.
TEST_F(CollegePlace, ACourseWhoseStateChangesTakesTheKeysOfTheStateColumn) {
  ASSERT_GE(places_.size(), 5u);
  WinTri::TEtatTri& tri = WinTri::Etat();
  const std::array<std::uint8_t, 2> avant = tri.ColonnesCours;
  const bool special = tri.OrdreSpecialCours;
  tri.OrdreSpecialCours = false;
  constexpr std::int32_t Perime = -12345;
  struct CasEtat {
    std::array<std::uint8_t, 2> colonnes;
    std::uint8_t action;
    bool cle1, cle2;
  };
  const CasEtat cas[] = {
      {{7, 11}, E::Depositionner, true, false},
      {{11, 7}, E::Depositionner, false, true},
      {{7, 7}, E::Depositionner, true, true},
      {{11, 3}, E::Depositionner, false, false},
      {{7, 11}, E::VerrouillerMemePlace, true, false},
  };
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  std::size_t i = 0;
  for (const CasEtat& c : cas) {
    const std::uint32_t cours = places_[i++];
    tri.ColonnesCours = c.colonnes;
    ASSERT_TRUE(C::Unite().AllerA(cours));
    C::Unite().Tampon()->ValeurTri1 = Perime;
    C::Unite().Tampon()->ValeurTri2 = Perime;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    A::SelectionnerCours({cours});
    ASSERT_TRUE(E::ModifierEtatCours(true, c.action, true)) << i;
    EXPECT_EQ(Lire(cours).ValeurTri1 != Perime, c.cle1) << i;
    EXPECT_EQ(Lire(cours).ValeurTri2 != Perime, c.cle2) << i;
  }
  tri.ColonnesCours = avant;
  tri.OrdreSpecialCours = special;
}

// A failed course unplaced keeps no failure reason nor who unplaced it.
TEST_F(CollegePlace, AFailedCourseUnplacedForgetsWhy) {
  ASSERT_GE(places_.size(), 2u);
  const std::uint32_t echec = places_[0], autre = places_[1];
  ASSERT_TRUE(C::Unite().AllerA(echec));
  {
    TCours& k = *C::Unite().Tampon();
    k.Etat = C::EnEchec;
    k.RaisonEchec = 5;
    k.CoursDeposePar = autre;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  A::SelectionnerCours({echec});
  ASSERT_TRUE(E::ModifierEtatCours(true, E::Depositionner, true));
  EXPECT_EQ(Lire(echec).Etat, C::NonPlace);
  EXPECT_EQ(Lire(echec).RaisonEchec, 0);
  EXPECT_EQ(Lire(echec).CoursDeposePar, 0u);
}

// A course unplaced has the absences that touched it weighed again over its
// open weeks, the course current; a course refused (locked) is not.
TEST_F(CollegePlace, AnUnplacedCourseHasItsAbsencesWeighedAgain) {
  ASSERT_GE(places_.size(), 2u);
  const std::uint32_t libre = places_[0], verrouille = places_[1];
  ASSERT_TRUE(C::AllerAuCours(verrouille));
  C::Unite().Tampon()->Etat = C::Impose;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  const auto ancien = WinAbsence::Services.ActualiserAbsencesDuCours;
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> appels;
  WinAbsence::Services.ActualiserAbsencesDuCours = [&](const TypeDomaineHebdomadaire& w) {
    appels.emplace_back(C::Unite().NumeroCourant(), w);
  };
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  const TypeDomaineHebdomadaire potentiel = Lire(libre).DomainePotentiel;
  for (const std::uint32_t c : {verrouille, libre}) {
    SCOPED_TRACE(c == libre ? "placed" : "locked");
    appels.clear();
    A::SelectionnerCours({c});
    E::ModifierEtatCours(true, E::Depositionner, true);
    if (c == verrouille) {
      EXPECT_TRUE(appels.empty());
      EXPECT_EQ(Lire(c).Etat, C::Impose);
      continue;
    }
    EXPECT_EQ(Lire(c).Etat, C::NonPlace);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].first, c);
    EXPECT_FALSE(appels[0].second.Vide());
    EXPECT_TRUE((appels[0].second - potentiel).Vide());
  }
  WinAbsence::Services.ActualiserAbsencesDuCours = ancien;
}

// A course whose placement changes is dated, placed or unplaced, and its
// records of the absences' last changes take the same date; a course
// written back as it stood keeps its date.
TEST_F(CollegePlace, APlacementThatChangesACourseDatesIt) {
  ASSERT_TRUE(WinDerniereModifAbsenceCours::Services.DaterCoursCourant);
  ASSERT_FALSE(places_.empty());
  const std::uint32_t cours = places_[0];
  const TCours place = Lire(cours);
  namespace D = WinDerniereModifAbsenceCours;
  TDerniereModifAbsenceCours& m = *D::Unite().Tampon();
  m = {};
  m.Cours = cours;
  m.Professeur = WinProfesseur::NumeroProfesseurParDefaut();
  m.DateCours = 40000;
  m.DateModif = 40000.5;
  ASSERT_TRUE(D::InsererDerniereModifAbsenceCoursCourante());
  const std::uint32_t modif = D::Unite().NumeroCourant();
  const auto ancienne = [&] {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->DerniereModif = 1000;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  };
  struct PlacementCas {
    const char* nom;
    std::uint8_t etat;
    std::int32_t place;
    bool date;
  };
  const PlacementCas cas[] = {
      {"unplaced", C::NonPlace, C::PlaceNonPlace(), true},
      {"unplaced again", C::NonPlace, C::PlaceNonPlace(), false},
      {"placed again", place.Etat, place.Place, true},
      {"written as it stands", place.Etat, place.Place, false},
  };
  for (const PlacementCas& c : cas) {
    ancienne();
    const TDateTime maintenant = Now();
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::PlacerCoursCourant(c.etat, place.EstExtrait, place.DomainePotentiel, place.Periode,
                          c.place);
    EXPECT_EQ(C::Unite().NumeroCourant(), cours) << c.nom;
    EXPECT_EQ(Lire(cours).Etat, c.etat) << c.nom;
    if (c.date) {
      EXPECT_GE(Lire(cours).DerniereModif, maintenant) << c.nom;
      EXPECT_EQ(D::Unite().Vue()[modif].DateModif, Lire(cours).DerniereModif) << c.nom;
    } else {
      EXPECT_EQ(Lire(cours).DerniereModif, 1000) << c.nom;
    }
  }
}

// A course taken out of the grid leaves the summary and its place, stays
// current and keeps its record; taken out for a merge, it is gone; a
// class-council session is left where it is.
TEST_F(CollegePlace, ACourseTakenOutOfTheGridIsUnplacedOrDeleted) {
  ASSERT_TRUE(C::ServicesFormes.RetirerCoursDeLaGrille);
  ASSERT_TRUE(WinCompactageCours::Services.RetirerCoursDeLaGrille);
  ASSERT_GE(places_.size(), 2u);
  const std::uint32_t cours = places_[0], autre = places_[1];
  A::SelectionnerCours({cours});
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::ServicesFormes.RetirerCoursDeLaGrille();
  EXPECT_EQ(C::Unite().NumeroCourant(), cours);
  EXPECT_EQ(Lire(cours).Etat, C::NonPlace);
  EXPECT_EQ(Lire(cours).Place, C::PlaceNonPlace());
  EXPECT_TRUE(Lire(cours).DomaineCours.Vide());
  EXPECT_EQ(Selection(), std::vector<std::uint32_t>{});

  // The same course made a council session: left as it stands.
  const TCours avant = Lire(autre);
  ASSERT_TRUE(C::AllerAuCours(autre));
  C::Unite().Tampon()->StatutCours = C::ConseilDeClasse;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  C::ServicesFormes.RetirerCoursDeLaGrille();
  EXPECT_EQ(Lire(autre).Etat, avant.Etat);
  EXPECT_EQ(Lire(autre).Place, avant.Place);
  C::Unite().Tampon()->StatutCours = C::Enseignement;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));

  WinCompactageCours::Services.RetirerCoursDeLaGrille(autre);
  TCours k{};
  EXPECT_FALSE(C::Unite().CopierArticle(autre, &k));
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CollegePlace, ACourseDeletedOnADisplayedPeriodKeepsItsWeeksOutsideIt) {
  // A period of a calendar and a placed course of that calendar whose weeks
  // reach beyond it.
  std::uint32_t periode = 0, cours = 0;
  std::tie(periode, cours) = PeriodeEtCoursQuiLaDepasse(g_.Periodes, places_);
  ASSERT_NE(cours, 0u);
  const TCours avant = Lire(cours);
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
  std::vector<std::uint32_t> avantIdentifiant;
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::ParcourirCoursDeMemeIdentifiant([&] {
    avantIdentifiant.push_back(C::Unite().NumeroCourant());
    return false;
  }, false);
  A::SelectionnerCours({cours});
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  ASSERT_TRUE(E::SupprimerCoursSelectionnes());
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre,
            Traduction::Traduire("WinAffCoursPeriodeActive") + " " + WinPeriode::LibellePeriode(periode) +
                (avant.Fractionnable ? "" : "\r\n" + Traduction::Traduire("WinAffCoursAttentionCoursFixe")));
  // What is left of the course: its weeks outside the period, on a course
  // of the same group identifier.
  TypeDomaineHebdomadaire reste;
  bool trouve = false;
  C::Unite().Parcourir(0, [&] {
    const TCours& k = *C::Unite().Tampon();
    if (k.IdentifiantCours == avant.IdentifiantCours && k.Matiere == avant.Matiere &&
        std::find(avantIdentifiant.begin(), avantIdentifiant.end(), C::Unite().NumeroCourant()) ==
            avantIdentifiant.end()) {
      reste = reste + k.DomainePotentiel;
      trouve = true;
    }
    return false;
  });
  EXPECT_TRUE(trouve);
  EXPECT_FALSE((reste * (avant.DomainePotentiel - WinPeriode::PeriodesEntieres(w, avant.Calendrier))).Vide());
  EXPECT_TRUE((reste * w).Vide());
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  // Saved and reopened: the course's identifier holds those weeks still,
  // and none of the period's.
  DossierTemporaire dossier;
  EnregistrerEtRecharger(dossier.fichier("College.ZEM"));
  TypeDomaineHebdomadaire relu;
  C::Unite().Parcourir(0, [&] {
    const TCours& k = *C::Unite().Tampon();
    if (k.IdentifiantCours == avant.IdentifiantCours) relu = relu + k.DomainePotentiel;
    return false;
  });
  EXPECT_TRUE((reste - relu).Vide());
  EXPECT_TRUE((relu * w).Vide());
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CollegePlace, TheCoherenceCheckersDeletionIsTheCourseLists) {
  // Handed over by the coherence checker: a locked course is refused with
  // the list's own words, the other deleted.
  ASSERT_GE(places_.size(), 2u);
  const std::uint32_t libre = places_[0], verrouille = places_[1];
  ASSERT_TRUE(C::AllerAuCours(verrouille));
  C::Unite().Tampon()->Etat = C::Impose;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  const std::vector<std::uint32_t> supprimes = ListeCoursOperations::SupprimerCours({verrouille, libre});
  EXPECT_EQ(supprimes, std::vector<std::uint32_t>{libre});
  EXPECT_FALSE(C::ExisteCours(libre));
  EXPECT_TRUE(C::ExisteCours(verrouille));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte.rfind(
                Traduction::Traduire("WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes") + " ( 1 / 2 ).", 0),
            0u)
      << reponses.MessagesAffiches()[0].Texte;
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}


TEST_F(CollegePlace, TheCoursesNotTreatableInThePeriodAreTakenOutAndCounted) {
  std::uint32_t periode = 0, dedans = 0;
  std::tie(periode, dedans) = PeriodeEtCoursQuiLaDepasse(g_.Periodes, places_);
  ASSERT_NE(dedans, 0u);
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  const std::uint32_t calendrier = Lire(dedans).Calendrier;
  // Two courses of the same calendar taken out of the period's weeks.
  std::vector<std::uint32_t> dehors;
  for (const std::uint32_t c : places_) {
    const TCours k = Lire(c);
    if (c == dedans || k.Calendrier != calendrier || (k.DomainePotentiel - w).Vide()) continue;
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->DomainePotentiel = k.DomainePotentiel - w;
    C::Unite().Tampon()->DomaineCours = k.DomaineCours - w;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    dehors.push_back(c);
    if (dehors.size() == 2) break;
  }
  ASSERT_EQ(dehors.size(), 2u);
  // A course of a calendar the period is not in.
  bool cree = false;
  for (std::uint32_t rang = 1; rang <= 9 && !cree; ++rang) cree = WinCalendrier::CreerCalendrier("Semestres", 2, rang);
  ASSERT_TRUE(cree);
  const std::uint32_t autreCalendrier = WinCalendrier::Unite().NumeroCourant();
  std::uint32_t ailleurs = 0;
  for (const std::uint32_t c : places_)
    if (c != dedans && std::find(dehors.begin(), dehors.end(), c) == dehors.end()) {
      ailleurs = c;
      break;
    }
  ASSERT_TRUE(C::AllerAuCours(ailleurs));
  C::Unite().Tampon()->Calendrier = autreCalendrier;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));

  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
  const std::string tete = "\r\n\r\n" + Traduction::Traduire("WinAffCoursCoursNonTraites");
  const std::string calendrierTexte =
      "\r\n ( 1 " + Traduction::Traduire("WinAffCoursCoursDuCalendrier") + "Semestres )";
  const std::string une = "\r\n ( 1 " + Traduction::Traduire("WinAffCoursCoursSeancesPeriodesCloturees") + " )";
  const std::string deux = "\r\n ( 2 " + Traduction::Traduire("WinAffCoursCoursOntSeancesPeriodesCloturees") + " )";
  struct CasRetrait {
    const char* Nom;
    A::TListeCours Liste;
    std::string Texte;
  };
  const CasRetrait cas[] = {
      {"a course in the period", {dedans}, ""},
      {"one out of the period", {dedans, dehors[0]}, tete + une},
      {"two out of the period", {dedans, dehors[0], dehors[1]}, tete + deux},
      {"one of another calendar", {dedans, ailleurs}, tete + calendrierTexte},
      {"both kinds, the calendar first", {dedans, dehors[0], ailleurs}, tete + calendrierTexte + une},
      {"none left", {dehors[0], ailleurs}, tete + calendrierTexte + une},
  };
  for (const CasRetrait& c : cas) {
    SCOPED_TRACE(c.Nom);
    A::TListeCours l = c.Liste;
    std::sort(l.begin(), l.end());
    EXPECT_EQ(A::RetirerCoursNonTraitables(l), c.Texte);
    EXPECT_EQ(l, std::string(c.Nom) == "none left" ? A::TListeCours{} : A::TListeCours{dedans});
  }
}

}  // namespace
}  // namespace zem::tests
