// The change of one property of the selected courses: the question asked
// by period situation, the closing count, the placement test a course is
// put back through, and the changes themselves on a small school and on a
// placed collège saved and reopened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "model/courses/ListeCoursOperations.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "solver/modele/Semaines.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/PeriodeDuCours.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinEdite.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace A = WinAffCours;
namespace M = WinAffCoursModification;
using TQ = WinEtatCours::TQuestion;
using Traduction::Traduire;

TCours LireCours(std::uint32_t c) {
  TCours k{};
  C::Unite().CopierArticle(c, &k);
  return k;
}

// --- The questions -----------------------------------------------------------------

TEST(QuestionsModification, EachMemberAsksByThePeriodSituation) {
  const std::string cl = "\r\n" + Traduire("WinAffCoursConfirmezModification");
  const std::string actif = Traduire("WinAffCoursPeriodeActive") + " T1";
  const std::string cloture = Traduire("WinAffCoursPeriodeCloturee") + " T3";
  const std::string fixes = "\r\n" + Traduire("WinAffCoursAttentionCoursFixes");
  struct CasModif {
    const char* Nom;
    M::TMembre Membre;
    std::int32_t N, F;
    bool Annee, Dans, Cloturees;
    TQ::TGenre Genre;
    bool Force;
    std::string Titre, Texte;
  };
  const CasModif cas[] = {
      {"one course, whole year, nothing closed", M::TMembre::Duree, 1, 0, true, true, false,
       TQ::Executer, false, "", ""},
      {"one course inside the active period", M::TMembre::Libelle, 1, 1, false, true, false,
       TQ::Executer, false, "", ""},
      {"one course beyond the active period", M::TMembre::Duree, 1, 0, false, false, false,
       TQ::Question, true, actif, Traduire("WinAffCoursLeCoursEstModifieSurPeriodeActive") + cl},
      {"one fixed course beyond it", M::TMembre::Site, 1, 1, false, false, false, TQ::Question,
       true, actif + "\r\n" + Traduire("WinAffCoursAttentionCoursFixe"),
       Traduire("WinAffCoursLeCoursEstModifieSurPeriodeActive") + cl},
      {"one course meeting a closed period", M::TMembre::Ponderation, 1, 0, true, true, true,
       TQ::Question, true, cloture,
       Traduire("WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees") + cl},
      {"several courses, nothing special", M::TMembre::Discipline, 3, 2, true, true, false,
       TQ::Question, false, "", Traduire("WinAffCoursConfirmezModificationTouteLaSelection")},
      {"several beyond the active period, some fixed", M::TMembre::Duree, 3, 2, false, false,
       false, TQ::Question, true, actif + fixes,
       Traduire("WinAffCoursLesCoursSontModifiésSurPeriodeActive") + cl},
      {"several meeting closed weeks: the member's own key", M::TMembre::Libelle, 2, 0, true,
       true, true, TQ::Question, true, cloture,
       Traduire("WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees") + cl},
      {"the alternation has keys of its own", M::TMembre::Alternance, 2, 0, false, false, false,
       TQ::Question, true, actif,
       Traduire("WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive") + cl},
      {"the alternation of one course on closed weeks", M::TMembre::Alternance, 1, 0, true, true,
       true, TQ::Question, true, cloture,
       Traduire("WinAffCoursAlternanceAffecteeAuCoursSurperiodesNonCloturees") + cl},
  };
  for (const CasModif& c : cas) {
    SCOPED_TRACE(c.Nom);
    WinEtatCours::TSituation s;
    s.N = c.N;
    s.F = c.F;
    s.AnneeComplete = c.Annee;
    s.DansPeriode = c.Dans;
    s.AvecCloturees = c.Cloturees;
    s.PeriodesCloturees = c.Cloturees ? 1 : 0;
    s.NomPeriode = "T1";
    s.NomsCloturees = "T3";
    const TQ q = M::QuestionModification(c.Membre, s);
    EXPECT_EQ(q.Genre, c.Genre);
    EXPECT_EQ(q.Force, c.Force);
    EXPECT_EQ(q.Titre, c.Titre);
    EXPECT_EQ(q.Texte, c.Texte);
  }
  // The interclass flag on every extracted course names them.
  WinEtatCours::TSituation s;
  s.N = 4;
  EXPECT_EQ(M::QuestionModification(M::TMembre::Interclasse, s, false).Texte,
            Traduire("WinAffCoursConfirmezModificationCoursExtraits"));
}

TEST(QuestionsModification, TheExportStatusAndTheClosingCount) {
  WinEtatCours::TSituation s;
  s.N = 2;
  // From the cell, nothing is asked on the whole year; from the menu, a
  // plain question; with an active period the course's every period is
  // named and the question forced.
  EXPECT_EQ(M::QuestionStatutExport(s, true).Genre, TQ::Executer);
  EXPECT_EQ(M::QuestionStatutExport(s, false).Texte,
            Traduire("WinAffCoursConfirmationModicationStatutExportationTamrel"));
  EXPECT_FALSE(M::QuestionStatutExport(s, false).Force);
  s.AnneeComplete = false;
  s.DansPeriode = false;
  s.NomPeriode = "T2";
  const TQ q = M::QuestionStatutExport(s, true);
  EXPECT_TRUE(q.Force);
  EXPECT_EQ(q.Titre, Traduire("WinAffCoursPeriodeActive") + " T2");
  EXPECT_EQ(q.Texte, Traduire("WinAffCoursLeStatutExportationTamrelNePeutEtre") + "\r\n" +
                         Traduire("WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours"));

  struct CasCompte {
    std::int32_t Q, N;
    std::string Texte;
  };
  const CasCompte comptes[] = {
      {0, 0, ""},
      {3, 3, ""},
      {3, 0, Traduire("WinAffCoursAucunCoursModifie")},
      {5, 2, Traduire("WinAffCoursDesCoursPasModifies") + " (3/5)"},
  };
  for (const CasCompte& c : comptes)
    EXPECT_EQ(M::TexteCompteRendu(c.Q, c.N), c.Texte) << c.Q << " " << c.N;
}

// --- On a small school ----------------------------------------------------------------

struct EcoleModif : EcoleGrilles {
  std::uint32_t X = 0, Y = 0, Pere = 0, F1 = 0, F2 = 0, Conseil = 0, Z = 0;
  bool confirmer_ = false;
  EcoleModif() {
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 0, C::Pose);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c6A}}, 4, C::Impose);
    // Bernard in the B weeks only, on Tuesday's first places.
    Z = Cours(Maths, 2, B, {{L::Professeur, Bernard}}, 20, C::Pose);
    Pere = Cours(Maths, 2, AB, {{L::Classe, c5B}}, 40, C::Pose);
    F1 = Cours(Maths, 2, AB, {{L::Professeur, Dupont}}, 0, C::Pose);
    F2 = Cours(Maths, 2, AB, {{L::Professeur, Bernard}}, 0, C::Pose);
    Filiation(Pere, {{F1, 0}, {F2, 0}});
    Conseil = Cours(Francais, 1, AB, {{L::Classe, c5B}});
    EXPECT_TRUE(C::AllerAuCours(Conseil));
    C::Unite().Tampon()->StatutCours = C::ConseilDeClasse;
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    for (const std::uint32_t c : {X, Y, Z, Pere, F1, F2}) {
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    confirmer_ = WinParametreUtilisateur::Parametres().Confirmer;
    WinParametreUtilisateur::Parametres().Confirmer = true;
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
  ~EcoleModif() {
    WinParametreUtilisateur::Parametres().Confirmer = confirmer_;
    A::SelectionnerCours({});
  }
};

TEST(PeutPlacerCours, ResourcesAndWeekKindsDecide) {
  EcoleModif e;
  const TypeDomaineHebdomadaire annee = AnneeEntiere;
  struct CasModif {
    const char* Nom;
    std::uint32_t Cours;
    std::int32_t Place, Duree;
    std::uint8_t Semaine;
    TypeDomaineHebdomadaire Semaines;
    bool Attendu;
  };
  const CasModif cas[] = {
      {"a free place", e.X, 10, 2, AB, annee, true},
      {"its class busy with the imposed course", e.X, 3, 2, AB, annee, false},
      {"a class-council session, wherever", e.Conseil, 10, 1, AB, annee, false},
      {"an empty week set: no link is active", e.X, 3, 2, AB, TypeDomaineHebdomadaire{}, true},
  };
  for (const CasModif& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(C::AllerAuCours(c.Cours));
    EXPECT_EQ(M::PeutPlacerCours(c.Place, c.Duree, c.Semaine, c.Semaines), c.Attendu);
    EXPECT_EQ(C::Unite().NumeroCourant(), c.Cours) << "the current course is kept";
  }
  // A course of Bernard's asked at Tuesday's first places: refused every
  // week and in week B, accepted in week A, where Bernard is free.
  const std::uint32_t w = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Bernard}});
  ASSERT_TRUE(C::AllerAuCours(w));
  EXPECT_FALSE(M::PeutPlacerCours(20, 2, AB, annee));
  EXPECT_FALSE(M::PeutPlacerCours(20, 2, SemaineB, annee));
  EXPECT_TRUE(M::PeutPlacerCours(20, 2, SemaineA, annee));
  // A father whose child's teacher is busy at the child's place: refused,
  // though the father's own class is free there.
  ASSERT_TRUE(C::AllerAuCours(e.Pere));
  EXPECT_FALSE(M::PeutPlacerCours(20, 2, AB, annee));
  EXPECT_TRUE(M::PeutPlacerCours(60, 2, AB, annee));
  // The course's placement test is the one the course table asks.
  ASSERT_TRUE(C::AllerAuCours(w));
  ASSERT_TRUE(C::ServicesFormes.PeutPlacerCours);
  EXPECT_FALSE(C::ServicesFormes.PeutPlacerCours(20, 2, AB, annee));
}

TEST(ModificationCours, ADurationIsChangedInPlaceOrRefusedAndCounted) {
  EcoleModif e;
  ReponsesScriptees reponses;
  // Lengthened to 4 places X stays placed at its place; the base follows.
  A::SelectionnerCours({e.X});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Duree, 4), 1);
  EXPECT_EQ(LireCours(e.X).Duree, 4);
  EXPECT_EQ(LireCours(e.X).Place, 0);
  EXPECT_EQ(LireCours(e.X).Etat, C::Pose);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  // To 5 places it would meet the imposed course of its class: refused,
  // counted, left as it was.
  reponses.Repondre(mrOk);
  A::SelectionnerCours({e.X});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Duree, 5), 0);
  EXPECT_EQ(LireCours(e.X).Duree, 4);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduire("WinAffCoursAucunCoursModifie"));
  EXPECT_TRUE(A::CopierSelectionCours().empty());
  // Every course already holding the value: nothing asked, nothing shown.
  A::SelectionnerCours({e.X});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Duree, 4), 0);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
}

// The coherence checker hands its duration changes to the list: the course
// is selected and changed with the list's own checks, so that a length
// meeting the imposed course of its class is refused with the list's
// message rather than written over it.
TEST(ModificationCours, TheCoherenceCheckersDurationChangeIsTheLists) {
  EcoleModif e;
  ReponsesScriptees reponses;
  A::SelectionnerCours({});
  EXPECT_TRUE(ListeCoursOperations::ModifierDureeCours(e.X, 4));
  EXPECT_EQ(LireCours(e.X).Duree, 4);
  EXPECT_EQ(LireCours(e.X).Place, 0);
  EXPECT_EQ(A::CopierSelectionCours(), std::vector<std::uint32_t>{e.X});
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  reponses.Repondre(mrOk);
  EXPECT_FALSE(ListeCoursOperations::ModifierDureeCours(e.X, 5));
  EXPECT_EQ(LireCours(e.X).Duree, 4);
  EXPECT_EQ(LireCours(e.X).Etat, C::Pose);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduire("WinAffCoursAucunCoursModifie"));
  // The duration it has: nothing changed, nothing shown.
  EXPECT_FALSE(ListeCoursOperations::ModifierDureeCours(e.X, 4));
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
}

TEST(ModificationCours, AWriteRefusedLeavesTheCourseAsItWasAndCountsIt) {
  EcoleModif e;
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("TP"));
  const std::uint32_t tp = WinLibelleCours::Unite().NumeroCourant();
  const TCours avantX = LireCours(e.X), avantY = LireCours(e.Y);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);  // the question on the two courses
  reponses.Repondre(mrOk);   // the count
  // Every write of Y's record is refused: X is changed, Y stays whole.
  const std::uint32_t y = e.Y;
  const Xi::TInjecteur ancien = Xi::DefinirInjecteur([y](char operation, const void* h) {
    return operation == 'M' && h == C::Unite().Handle() && C::Unite().NumeroCourant() == y;
  });
  A::SelectionnerCours({e.X, e.Y});
  const std::int32_t n = M::AppliquerModification(M::TMembre::Libelle, tp);
  Xi::DefinirInjecteur(ancien);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(LireCours(e.X).LibelleCours, tp);
  EXPECT_EQ(LireCours(e.Y).LibelleCours, avantY.LibelleCours);
  EXPECT_EQ(LireCours(e.Y).DomainePotentiel, avantY.DomainePotentiel);
  EXPECT_EQ(LireCours(e.X).DomainePotentiel, avantX.DomainePotentiel);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte,
            Traduire("WinAffCoursDesCoursPasModifies") + " (1/2)");
  EXPECT_EQ(A::CopierSelectionCours(), std::vector<std::uint32_t>{e.X});
}

TEST(ModificationCours, TheExportStatusCountsTheCoursesOffered) {
  EcoleModif e;
  A::CoursFilsAffiches = true;
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  // The father and its child selected: the child follows its father, and
  // the one course offered was changed, so no count is shown.
  A::SelectionnerCours({e.Pere, e.F1});
  EXPECT_EQ(M::AppliquerStatutExport(2, false), 1);
  A::CoursFilsAffiches = false;
  for (const std::uint32_t c : {e.Pere, e.F1, e.F2}) EXPECT_EQ(LireCours(c).StatutExportTamrel, 2) << c;
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduire("WinAffCoursConfirmationModicationStatutExportationTamrel"));
}

// --- On a placed collège, saved and reopened ------------------------------------------

class CollegeModifie : public CollegeDesCours {
 protected:
  void TearDown() override {
    A::SelectionnerCours({});
    CollegeDesCours::TearDown();
  }
};

TEST_F(CollegeModifie, EachMemberIsWhatTheReopenedBaseHolds) {
  ASSERT_GE(longs_.size(), 4u);
  const std::uint32_t duree = longs_[0], libelle = longs_[1], ponderation = longs_[2],
                      statut = longs_[3];
  std::map<std::uint32_t, std::uint32_t> idents;
  for (const std::uint32_t c : {duree, libelle, ponderation, statut}) idents[c] = C::Unite().Ident(c);
  const TCours avant = LireCours(duree);
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("Soutien"));
  const std::uint32_t soutien = WinLibelleCours::Unite().NumeroCourant();
  ASSERT_TRUE(WinPonderation::CreerPonderation(150, false));
  const std::uint32_t p150 = WinPonderation::Unite().NumeroCourant();
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  // One course each, the whole year displayed: nothing is asked.
  A::SelectionnerCours({duree});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Duree, static_cast<std::uint32_t>(avant.Duree - 1)), 1);
  A::SelectionnerCours({libelle});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Libelle, soutien), 1);
  A::SelectionnerCours({ponderation});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Ponderation, p150), 1);
  A::SelectionnerCours({statut});
  EXPECT_EQ(M::AppliquerModification(M::TMembre::Interclasse, 1), 1);
  EXPECT_EQ(M::AppliquerStatutExport(1, true), 1);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  DossierTemporaire dossier;
  ASSERT_NO_FATAL_FAILURE(EnregistrerEtRecharger(dossier.fichier("College.ZEM")));
  const auto relu = [&idents](std::uint32_t c) { return LireCours(C::Unite().NumeroDIdent(idents.at(c))); };
  EXPECT_EQ(relu(duree).Duree, avant.Duree - 1);
  EXPECT_EQ(relu(duree).Place, avant.Place);
  EXPECT_EQ(relu(duree).Etat, C::Pose);
  EXPECT_EQ(relu(duree).DomainePotentiel, avant.DomainePotentiel);
  EXPECT_EQ(std::string(WinLibelleCours::LibelleLibelleCours(relu(libelle).LibelleCours)), "Soutien");
  EXPECT_EQ(WinPonderation::ValeurPonderation(relu(ponderation).Ponderation), 150);
  EXPECT_TRUE(relu(statut).AvecInterClasse);
  EXPECT_EQ(relu(statut).StatutExportTamrel, 1);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CollegeModifie, OnAnActivePeriodOnlyItsWeeksChangeAndChangingBackJoinsTheCourse) {
  // A period of a calendar and a placed course of that calendar whose weeks
  // reach beyond it.
  std::uint32_t periode = 0, cours = 0;
  std::tie(periode, cours) = PeriodeEtCoursQuiLaDepasse(g_.Periodes, longs_);
  ASSERT_NE(cours, 0u);
  const TCours avant = LireCours(cours);
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
  const auto famille = [&] {
    std::map<std::uint32_t, TCours> r;
    C::Unite().Parcourir(0, [&] {
      const TCours& k = *C::Unite().Tampon();
      if (k.IdentifiantCours == avant.IdentifiantCours && k.Matiere == avant.Matiere &&
          k.StatutCours == C::Enseignement && k.Parente == C::CoursSimple)
        r[C::Unite().NumeroCourant()] = k;
      return false;
    });
    return r;
  };
  const std::size_t avantFamille = famille().size();
  ASSERT_TRUE(WinLibelleCours::CreerLibelleCours("Atelier"));
  const std::uint32_t atelier = WinLibelleCours::Unite().NumeroCourant();
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  A::SelectionnerCours({cours});
  ASSERT_EQ(M::AppliquerModification(M::TMembre::Libelle, atelier), 1);
  // The question was forced and named the period.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduire("WinAffCoursLeCoursEstModifieSurPeriodeActive") + "\r\n" +
                Traduire("WinAffCoursConfirmezModification"));
  // The weeks of the period's whole periods carry the label; the others
  // stayed on a copy without it.
  const TypeDomaineHebdomadaire entieres = WinPeriode::PeriodesEntieres(w, avant.Calendrier);
  TypeDomaineHebdomadaire avec, sans;
  for (const auto& [c, k] : famille()) (k.LibelleCours == atelier ? avec : sans) += k.DomainePotentiel;
  EXPECT_EQ(avec, avant.DomainePotentiel * entieres);
  // (The copy keeps the weeks of the school year.)
  EXPECT_EQ(sans, (avant.DomainePotentiel - entieres) * WinDomaine::SemainesAnneeScolaire());
  EXPECT_EQ(LireCours(cours).Etat, avant.Etat);
  // Given its former label back (the course now lies within the period:
  // nothing is asked), the course is one again.
  A::SelectionnerCours({cours});
  ASSERT_EQ(M::AppliquerModification(M::TMembre::Libelle, avant.LibelleCours), 1);
  EXPECT_EQ(famille().size(), avantFamille);
  EXPECT_EQ(LireCours(cours).DomainePotentiel * WinDomaine::SemainesAnneeScolaire(),
            avant.DomainePotentiel * WinDomaine::SemainesAnneeScolaire());
  EXPECT_EQ(LireCours(cours).LibelleCours, avant.LibelleCours);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// A placed course reaching beyond the active period, shortened: the weeks
// of the period take the new duration at the course's place; the copy
// holding the other weeks keeps its duration, its state and its place.
TEST_F(CollegeModifie, OnAnActivePeriodADurationChangeLeavesTheOtherWeeksPlaced) {
  std::uint32_t periode = 0, cours = 0;
  std::tie(periode, cours) = PeriodeEtCoursQuiLaDepasse(g_.Periodes, longs_);
  ASSERT_NE(cours, 0u);
  const TCours avant = LireCours(cours);
  ASSERT_TRUE(C::EstPlace(avant.Etat));
  ASSERT_GE(avant.Duree, 2);
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  A::SelectionnerCours({cours});
  ASSERT_EQ(M::AppliquerModification(M::TMembre::Duree, static_cast<std::uint32_t>(avant.Duree - 1)), 1);
  const TypeDomaineHebdomadaire entieres = WinPeriode::PeriodesEntieres(w, avant.Calendrier);
  std::size_t copies = 0;
  C::Unite().Parcourir(0, [&] {
    const TCours& k = *C::Unite().Tampon();
    if (k.IdentifiantCours != avant.IdentifiantCours || k.Matiere != avant.Matiere ||
        k.StatutCours != C::Enseignement || k.Parente != C::CoursSimple)
      return false;
    const bool dansPeriode = !(k.DomainePotentiel * entieres).Vide();
    SCOPED_TRACE(dansPeriode ? "the period's weeks" : "the other weeks");
    EXPECT_EQ(k.Duree, dansPeriode ? avant.Duree - 1 : avant.Duree);
    EXPECT_EQ(k.Etat, avant.Etat);
    EXPECT_EQ(k.Place, avant.Place);
    if (!dansPeriode) ++copies;
    return false;
  });
  EXPECT_EQ(copies, 1u);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// A course given another subject is evaluated again at once: its count of
// possible places is the one a new evaluation of the base as it now stands
// gives, whatever count it held before; a course of the selection that does
// not have the subject being edited keeps both its subject and its count.
TEST_F(CollegeModifie, ACourseGivenAnotherSubjectIsEvaluatedAgain) {
  ASSERT_GE(places_.size(), 2u);
  const std::uint32_t cours = places_[0];
  const TCours avant = LireCours(cours);
  std::uint32_t autre = places_[1];
  for (const std::uint32_t c : places_)
    if (LireCours(c).Matiere != avant.Matiere) {
      autre = c;
      break;
    }
  const std::uint32_t matiereAutre = LireCours(autre).Matiere;
  ASSERT_NE(matiereAutre, avant.Matiere);
  ASSERT_TRUE(WinMatiere::CreerMatiere("SOUT", "Soutien"));
  const std::uint32_t soutien = WinMatiere::Unite().NumeroCourant();
  // A count no evaluation gives, left in both records.
  constexpr std::int32_t Perime = -7;
  for (const std::uint32_t c : {cours, autre}) {
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->NbPlacesPossibles = Perime;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  ReevaluationDeLaBase::Vider();
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  WinEdite::MatiereEditee = avant.Matiere;
  WinEdite::ModaliteEditee = avant.ModaliteDElection;
  A::SelectionnerCours({cours, autre});
  WinEdite::ChangerMatiereSelection(soutien, 0);
  WinEdite::MatiereEditee = WinEdite::ModaliteEditee = 0;

  EXPECT_EQ(LireCours(cours).Matiere, soutien);
  ASSERT_TRUE(C::AllerAuCours(cours));
  const TypeDomaineHebdomadaire ws =
      C::SemainesPeriodesCoursCourant(WinDomaine::SemainesSelectionnees, false, true);
  std::int32_t attendu = 0;
  {
    TPlacementManuel e;
    ASSERT_TRUE(e.Evaluer(cours, Hebdo::DepuisDomaine(ws)));
    attendu = e.NombrePlacesPossibles();
  }
  EXPECT_NE(LireCours(cours).NbPlacesPossibles, Perime);
  EXPECT_EQ(LireCours(cours).NbPlacesPossibles, attendu);
  EXPECT_FALSE(ReevaluationDeLaBase::EstMarque(cours));
  EXPECT_EQ(LireCours(autre).Matiere, matiereAutre);
  EXPECT_EQ(LireCours(autre).NbPlacesPossibles, Perime);
  ReevaluationDeLaBase::Vider();
  ModeleDeLaBase::OublierModelePartage();
}

// A course given another subject loses its correspondences with the
// national management system, unless the base was built from it; a course
// given its own subject again keeps them.
TEST_F(CollegeModifie, ASubjectChangeDropsTheCorrespondencesUnlessTheBaseCameFromThem) {
  ASSERT_FALSE(places_.empty());
  const std::uint32_t cours = places_[0];
  ASSERT_TRUE(WinMatiere::CreerMatiere("SOUT", "Soutien"));
  const std::uint32_t soutien = WinMatiere::Unite().NumeroCourant();
  const auto ancien = WinEdite::Services.SupprimerCorrespondanceGEP;
  std::vector<std::uint32_t> supprimees;
  WinEdite::Services.SupprimerCorrespondanceGEP = [&](std::uint32_t c) { supprimees.push_back(c); };
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::uint8_t issue = infos.BaseIssueDeGEP;
  const std::uint32_t propre = LireCours(cours).Matiere;
  ASSERT_NE(propre, soutien);
  const struct {
    const char* nom;
    std::uint8_t issueDeGEP;
    bool autreMatiere;
    std::vector<std::uint32_t> supprimees;
  } cas[] = {
      {"built from the national system", 1, true, {}},
      {"another subject", 0, true, {cours}},
      {"its own subject again", 0, false, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    infos.BaseIssueDeGEP = c.issueDeGEP;
    supprimees.clear();
    const TCours avant = LireCours(cours);
    WinEdite::MatiereEditee = avant.Matiere;
    WinEdite::ModaliteEditee = avant.ModaliteDElection;
    ASSERT_TRUE(C::AllerAuCours(cours));
    const std::uint32_t nouvelle =
        !c.autreMatiere ? avant.Matiere : avant.Matiere == soutien ? propre : soutien;
    const bool change = WinEdite::ChangerMatiereCoursCourant(nouvelle, avant.ModaliteDElection);
    if (c.autreMatiere) {
      EXPECT_TRUE(change);
    }
    EXPECT_EQ(LireCours(cours).Matiere, nouvelle);
    EXPECT_EQ(supprimees, c.supprimees);
  }
  infos.BaseIssueDeGEP = issue;
  WinEdite::MatiereEditee = WinEdite::ModaliteEditee = 0;
  WinEdite::Services.SupprimerCorrespondanceGEP = ancien;
  ReevaluationDeLaBase::Vider();
  ModeleDeLaBase::OublierModelePartage();
}

}  // namespace
}  // namespace zem::tests
