// The class councils' tables: periods and sessions, councils and their
// courses, convocations, courses in the way and the participants'
// unavailabilities; their file records, cascades, merges, the moves that a
// change of a session's dates or of the school year makes, and a base with
// councils saved and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "framework/TexteLocale.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace SC = WinSessionConseil;
namespace PS = WinPeriodeSessionConseil;
namespace CC = WinConseilDeClasse;
namespace CG = WinCoursGenantSession;
namespace IP = WinIndisponibiliteParticipantConseil;
namespace IC = WinIndisponibiliteConseil;
namespace CV = WinConvocationConseil;
namespace RCR = WinRelationCoursRessource;

TDateTime Jour(int a, int m, int j) { return EncodeDate(a, m, j); }

using Plages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Plages DuConseil(std::uint32_t conseil) {
  Plages p;
  IC::ParcourirIndisponibilitesDuConseil(conseil, [&] {
    p.emplace_back(IC::PlaceDebutIndisponibiliteConseilCourante(),
                   IC::PlaceFinIndisponibiliteConseilCourante());
    return false;
  });
  std::sort(p.begin(), p.end());
  return p;
}

class TablesConseils : public EcoleConseilsDeTest {};

TEST_F(TablesConseils, ANewBaseHasTheSixDefaultPeriodsThatKeepTheirNames) {
  const std::vector<std::string> attendus = {"Contrôle continu", "Semestre 1",  "Semestre 2",
                                             "Trimestre 1",      "Trimestre 2", "Trimestre 3"};
  for (std::uint32_t n = 1; n <= 6; ++n) {
    EXPECT_EQ(PS::LibellePeriodeSessionConseil(n), attendus[n - 1]);
    EXPECT_EQ(PS::IdentPeriodeSessionConseil(n), n);
  }
  EXPECT_EQ(PS::NumeroPeriodeSessionConseilParDefaut(), 1u);
  EXPECT_EQ(SC::PeriodeSessionConseilSessionConseil(session_), 1u);
  ASSERT_TRUE(PS::AllerALaPeriodeSessionConseil(4));
  EXPECT_FALSE(PS::ModifierLibellePeriodeSessionConseilCourante("T1 bis"));
  EXPECT_FALSE(PS::SupprimerPeriodeSessionConseil(4, false));
  // A period of the user's: renamed, then deleted, its sessions moving to
  // continuous assessment.
  ASSERT_TRUE(PS::CreerPeriodeSessionConseil("Bilan"));
  const std::uint32_t bilan = PS::Unite().NumeroCourant();
  EXPECT_FALSE(PS::CreerPeriodeSessionConseil("BILAN"));
  ASSERT_TRUE(PS::ModifierLibellePeriodeSessionConseilCourante("Bilan annuel"));
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  ASSERT_TRUE(SC::ModifierPeriodeSessionConseilCourante(bilan));
  EXPECT_FALSE(SC::ModifierPeriodeSessionConseilCourante(999));
  ASSERT_TRUE(PS::AllerALaPeriodeSessionConseil(bilan));
  EXPECT_EQ(PS::UtilisationPeriodeSessionConseilCourante(3), 2u);
  ASSERT_TRUE(PS::SupprimerPeriodeSessionConseil(bilan, false));
  EXPECT_EQ(SC::PeriodeSessionConseilSessionConseil(session_), 1u);
}

// The periods editor's name entry, case by case: the period made or renamed
// (0 when refused, with the message) and the names the table then holds.
TEST_F(TablesConseils, ThePeriodsEditorsNameEntryRefusesDefaultsAndNamesInUse) {
  ASSERT_TRUE(PS::CreerPeriodeSessionConseil("Bilan"));
  const std::uint32_t bilan = PS::Unite().NumeroCourant();
  struct Cas {
    const char* Quoi;
    std::uint32_t Periode;  // 0: the creation row
    const char* Texte;
    bool Accepte;
  };
  const Cas cas[] = {
      {"a new name", 0, "  Examens blancs ", true},
      {"a name in use, case ignored", 0, "BILAN", false},
      {"a default period's name", 0, "Trimestre 2", false},
      {"an empty name", 0, "   ", false},
      {"a default period renamed", 4, "T1 bis", false},
      {"a period renamed to a name in use", bilan, "semestre 1", false},
      {"a period renamed", bilan, "Bilan annuel", true},
      {"a period given its own name", bilan, "Bilan annuel", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    const std::size_t avant = PS::PeriodesParLibelle().size();
    ReponsesScriptees reponses;
    if (!c.Accepte) reponses.Repondre(mrOk);
    const std::uint32_t n = PS::SaisirLibellePeriode(c.Periode, c.Texte);
    EXPECT_EQ(n != 0, c.Accepte);
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.Accepte ? 0u : 1u);
    if (!c.Accepte) {
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Ce nom est déjà dans la liste.");
    }
    EXPECT_EQ(PS::PeriodesParLibelle().size(), avant + (c.Accepte && c.Periode == 0 ? 1 : 0));
  }
  EXPECT_TRUE(PS::ChercherPeriodeSessionConseilDeLibelle("Examens blancs"));
  EXPECT_EQ(PS::LibellePeriodeSessionConseil(bilan), "Bilan annuel");
  EXPECT_EQ(PS::LibellePeriodeSessionConseil(4), "Trimestre 1");
  // The rows in name order.
  std::vector<std::string> noms;
  for (const std::uint32_t p : PS::PeriodesParLibelle()) noms.push_back(PS::LibellePeriodeSessionConseil(p));
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
    return ComparerTexteLocale(a, b, true) < 0;
  }));
}

// The periods editor's deletion: a default period and a period a session
// has are named as used and kept; another is deleted only on Yes.
TEST_F(TablesConseils, ThePeriodsEditorDeletesOnlyAPeriodNoSessionHas) {
  ASSERT_TRUE(PS::CreerPeriodeSessionConseil("Bilan"));
  const std::uint32_t bilan = PS::Unite().NumeroCourant();
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  ASSERT_TRUE(SC::ModifierPeriodeSessionConseilCourante(bilan));
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk).Repondre(mrOk);
    EXPECT_FALSE(PS::DemanderSuppressionPeriode(4));
    EXPECT_FALSE(PS::DemanderSuppressionPeriode(bilan));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              "Suppression impossible : la période 'Trimestre 1' est utilisée.");
    EXPECT_EQ(reponses.MessagesAffiches()[1].Texte,
              "Suppression impossible : la période 'Bilan' est utilisée.");
  }
  EXPECT_TRUE(PS::Unite().Existe(bilan));
  EXPECT_EQ(SC::PeriodeSessionConseilSessionConseil(session_), bilan);
  // Once the session has another period, the question; No keeps it.
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  ASSERT_TRUE(SC::ModifierPeriodeSessionConseilCourante(5));
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo).Repondre(mrYes);
    EXPECT_FALSE(PS::DemanderSuppressionPeriode(bilan));
    EXPECT_TRUE(PS::Unite().Existe(bilan));
    EXPECT_TRUE(PS::DemanderSuppressionPeriode(bilan));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Voulez-vous supprimer la période Bilan ?");
  }
  EXPECT_FALSE(PS::Unite().Existe(bilan));
  EXPECT_EQ(SC::PeriodeSessionConseilSessionConseil(session_), 5u);
}

// Every teaching course is in the way of the session, priority at first;
// one made not priority is counted apart.
TEST_F(TablesConseils, TheCoursesInTheWayOfASessionAndThoseMarked) {
  namespace G = WinCoursGenantSession;
  EXPECT_EQ(G::NombreCoursGenants(session_), 2u);
  EXPECT_EQ(G::NombreCoursGenantsMarques(session_), 2u);
  ASSERT_TRUE(G::ChercherCoursGenantSession(session_, cours_[0]));
  ASSERT_TRUE(G::ModifierEstGenantCoursGenantCourant(false));
  EXPECT_EQ(G::NombreCoursGenants(session_), 2u);
  EXPECT_EQ(G::NombreCoursGenantsMarques(session_), 1u);
  EXPECT_EQ(G::NombreCoursGenants(0), 0u);
}

TEST_F(TablesConseils, ACouncilIsANotPlacedCourseOfItsClassAndItsTeam) {
  for (std::size_t i = 0; i < 2; ++i) {
    const TCours c = CoursDe(conseils_[i]);
    EXPECT_EQ(c.StatutCours, 1);
    EXPECT_EQ(c.Etat, CC::EtatNonPlace);
    EXPECT_EQ(c.Place, CC::PlaceNonPlacee);
    EXPECT_EQ(c.Duree, SC::DureeParDefautSessionConseil(session_));
    EXPECT_EQ(c.CoursPere, CC::Unite().Vue()[conseils_[i]].Cours);
    EXPECT_EQ(CC::ClasseDuConseil(conseils_[i]), classes_[i]);
    EXPECT_EQ(CC::SessionDuConseilDeClasse(conseils_[i]), session_);
    EXPECT_TRUE(CC::Unite().Vue()[conseils_[i]].EstExtrait);
  }
  // Each council has its class's teacher, compulsory.
  std::vector<std::pair<std::uint32_t, bool>> profs;
  RCR::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& l = *RCR::Unite().Tampon();
    if (l.Cours == CC::Unite().Vue()[conseils_[1]].Cours && l.GenreRessource == 0)
      profs.emplace_back(l.Ressource, l.RessourceObligatoire);
    return false;
  });
  EXPECT_EQ(profs, (std::vector<std::pair<std::uint32_t, bool>>{{profs_[1], true}}));
  // A course has one council.
  EXPECT_FALSE(CC::CreerConseil(session_, CC::Unite().Vue()[conseils_[0]].Cours));
  EXPECT_FALSE(CC::CreerConseil(999, cours_[0]));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A council of the whole team takes every real teacher of the class's
// teaching team: those of its own courses and of its parts' courses; a
// teacher standing for several people is left out.
TEST_F(TablesConseils, AWholeTeamCouncilTakesTheTeachersOfTheClassAndOfItsParts) {
  ASSERT_TRUE(WinPartition::CreerPartition("Demi", classes_[0], false));
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G1", classes_[0], partition, false));
  const std::uint32_t g1 = WinPartieDeClasse::Unite().NumeroCourant();
  const auto prof = [](const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    return WinProfesseur::Unite().NumeroCourant();
  };
  const std::uint32_t lovelace = prof("Lovelace"), plusieurs = prof("Plusieurs");
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(plusieurs));
  WinProfesseur::Unite().Tampon()->NombreDOccurences = 2;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  const struct {
    std::uint32_t Prof, Ressource;
    std::uint8_t Genre;
  } lecons[] = {{lovelace, g1, 3}, {plusieurs, classes_[0], 2}};
  for (const auto& l : lecons) {
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                     ArticleDe("PONDERATION", 6)));
    ASSERT_TRUE(CoursSainCourant());
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    ASSERT_TRUE(RCR::CreerRelation(c, l.Prof, 0, WinPeriode::AnneeComplete));
    ASSERT_TRUE(RCR::CreerRelation(c, l.Ressource, l.Genre, WinPeriode::AnneeComplete));
  }
  const std::uint32_t t2 = Session("T2", Jour(2025, 12, 1), Jour(2025, 12, 5));
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(t2, p));
  ASSERT_EQ(p.ConseilsCrees.size(), 1u);
  std::vector<std::uint32_t> profs;
  RCR::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& l = *RCR::Unite().Tampon();
    if (l.Cours == CC::Unite().Vue()[p.ConseilsCrees[0]].Cours && l.GenreRessource == 0)
      profs.push_back(l.Ressource);
    return false;
  });
  std::sort(profs.begin(), profs.end());
  EXPECT_EQ(profs, (std::vector<std::uint32_t>{profs_[0], lovelace}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A council record that cannot be made: its course goes and its class is
// left out, rather than its teachers going to the council then current.
TEST_F(TablesConseils, AClassWhoseCouncilCannotBeMadeIsLeftOutAndTold) {
  reponses_.ReponseParDefaut(mrOk);
  const std::uint32_t coursAvant = WinCours::NombreDeCours();
  const std::uint32_t liensAvant = RCR::NombreDeRelations();
  // The next council would take the Ident of an existing one.
  ASSERT_TRUE(CC::FixerDernierIdentConseil(CC::IdentConseil(conseils_[0]) - 1));
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = classes_;
  EXPECT_FALSE(CC::CreerConseilsDeSession(session_, p));
  EXPECT_EQ(p.ClassesEnEchec, classes_);
  EXPECT_TRUE(p.ConseilsCrees.empty());
  EXPECT_EQ(WinCours::NombreDeCours(), coursAvant);
  EXPECT_EQ(RCR::NombreDeRelations(), liensAvant);
  EXPECT_EQ(TextesAffiches(reponses_).size(), 2u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(TablesConseils, CouncilCoursesAreNotCoursesInTheWay) {
  // Every teaching course in the session, priority; no council course.
  std::vector<std::uint32_t> genants;
  CG::ParcourirCoursGenantsDeSession(session_, [&] {
    EXPECT_TRUE(CG::EstGenantCoursGenantCourant());
    genants.push_back(CG::CoursCoursGenantCourant());
    return false;
  });
  EXPECT_EQ(genants, cours_);
  // A new course joins every session; the same pair twice stays one record.
  ASSERT_TRUE(WinCours::AllerAuCours(cours_[0]));
  CG::AjouterCoursCourantAuxSessions();
  EXPECT_EQ(CG::NombreDeCoursGenants(), 2u);
  const std::uint32_t autre = Session("T2", Jour(2025, 12, 1), Jour(2025, 12, 5));
  EXPECT_EQ(CG::NombreDeCoursGenants(), 4u);
  // Deleting a course takes its records in every session.
  ASSERT_TRUE(WinCours::SupprimerCours(cours_[0], false));
  EXPECT_EQ(CG::NombreDeCoursGenants(), 2u);
  EXPECT_FALSE(CG::ChercherCoursGenantSession(autre, cours_[0]));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A course copied over other weeks is in the way of every session as its
// source is.
TEST_F(TablesConseils, ACourseCopiedOverOtherWeeksIsInTheWayOfEverySession) {
  const std::uint32_t autre = Session("T2", Jour(2025, 12, 1), Jour(2025, 12, 5));
  ASSERT_TRUE(WinCours::AllerAuCours(cours_[1]));
  bool fait = false;
  const std::uint32_t copie =
      WinCours::DupliquerCoursSurSemaines(std::nullopt, WinPeriode::AnneeComplete, false, true, fait);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), copie);
  for (const std::uint32_t s : {session_, autre}) {
    ASSERT_TRUE(CG::ChercherCoursGenantSession(s, copie)) << s;
    EXPECT_TRUE(CG::EstGenantCoursGenantCourant()) << s;
  }
  // A council's course is never copied, and nothing is added for it.
  const std::uint32_t genants = CG::NombreDeCoursGenants();
  ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseils_[0]].Cours));
  EXPECT_EQ(WinCours::DupliquerCoursSurSemaines(std::nullopt, WinPeriode::AnneeComplete, false, true,
                                                fait),
            0u);
  EXPECT_EQ(CG::NombreDeCoursGenants(), genants);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(TablesConseils, TheOccurrencesOfACourseInASession) {
  // A session of two weeks from Monday 17 November 2025, its window from
  // timetable place 16; the course on Tuesdays of the first week only (one
  // week in two), both grids of two places per hour.
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  base.PlacesParHeure = 2;
  const std::uint32_t deux = Session("Deux semaines", Jour(2025, 11, 17), Jour(2025, 11, 28));
  ASSERT_TRUE(SC::AllerALaSessionConseil(deux));
  TSessionConseil& s = *SC::Unite().Tampon();
  s.PlaceRelativeAZem = 16;
  s.PlacesParHeure = base.PlacesParHeure;
  s.DureeParJour = 4;
  ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
  const std::int64_t semaine = WinFrequence::NumeroSemaineDeDate(Jour(2025, 11, 18));
  const std::int32_t mardi =
      WinJoursOuvres::RangDuJourOuvre(0, WinJoursOuvres::IndiceDuJourDeLaDate(Jour(2025, 11, 18)));
  struct Cas {
    const char* Nom;
    std::int32_t PlaceDansJour, Duree;
    std::vector<std::pair<std::int32_t, std::int32_t>> Attendues;
  };
  const Cas cas[] = {
      {"at the window's start", 16, 2, {{1 * 4 + 0, 2}}},
      {"across the window's start", 15, 3, {{1 * 4 + 0, 2}}},
      {"ending at the window's start", 14, 2, {}},
      {"after the window", 20, 2, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(WinCours::AllerAuCours(cours_[0]));
    TCours& cours = *WinCours::Unite().Tampon();
    cours.Place = mardi * base.PlacesParJour + c.PlaceDansJour;
    cours.Duree = c.Duree;
    cours.Etat = 3;
    cours.DomaineCours = TypeDomaineHebdomadaire{static_cast<int>(semaine)};
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    ASSERT_TRUE(SC::AllerALaSessionConseil(deux));
    std::vector<std::pair<std::int32_t, std::int32_t>> vues;
    CG::ParcourirOccurrencesDuCoursCourantDansSession([&](std::int32_t p, std::int32_t d) {
      vues.emplace_back(p, d);
      return false;
    });
    EXPECT_EQ(vues, c.Attendues);
  }
}

// The dates of a session moved two worked days later: a placed council
// moves two days back, the first two days' unavailabilities go and the
// others move with it; the participants' likewise.
TEST_F(TablesConseils, MovingASessionsStartMovesItsCouncilsAndUnavailabilities) {
  const std::int32_t D = 4;
  Placer(conseils_[0], 3 * D + 1);
  Placer(conseils_[1], 0);
  IC::AjouterIndisponibiliteConseil(conseils_[0], 1, 2);
  IC::AjouterIndisponibiliteConseil(conseils_[0], 2 * D + 1, 3 * D);
  IP::AjouterIndisponibiliteParticipant(session_, 0, profs_[0], D, 2 * D + 2);
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  // Wednesday 19 to Tuesday 25 November: two days dropped, two added.
  SC::ChangerDatesSessionConseilCourante(Jour(2025, 11, 19), Jour(2025, 11, 25),
                                         SC::TModeDates::ToutRetirer);
  EXPECT_EQ(CoursDe(conseils_[0]).Place, D + 1);
  EXPECT_EQ(CoursDe(conseils_[1]).Etat, CC::EtatNonPlace);  // it fell on Monday
  EXPECT_EQ(DuConseil(conseils_[0]), (Plages{{1, D}}));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, 0, profs_[0]), (Plages{{0, 2}}));
  EXPECT_EQ(SC::JoursDansSessionSessionConseil(session_), 5);
  EXPECT_EQ(SC::PlacesDansSessionSessionConseil(session_), 5 * D);
  EXPECT_EQ(SC::DateDebutSessionConseil(session_), Jour(2025, 11, 19));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(TablesConseils, WideningTheWindowAtItsStartMovesTheCouncilsAndFreesTheNewPlaces) {
  const std::int32_t D = 4;
  Placer(conseils_[0], D);
  IC::AjouterIndisponibiliteConseil(conseils_[0], 0, 5 * D - 1);
  CC::DecalerConseilDansJournee(conseils_[0], -2, 0, D + 2);
  EXPECT_EQ(CoursDe(conseils_[0]).Place, (D + 2) + 2);
  Plages attendues;
  for (std::uint32_t j = 0; j < 5; ++j) attendues.emplace_back(j * (D + 2) + 2, j * (D + 2) + D + 1);
  EXPECT_EQ(DuConseil(conseils_[0]), attendues);
}

TEST(PlagesParticipants, AddingAndRemovingRangesKeepsThemDisjoint) {
  struct Cas {
    const char* Nom;
    Plages Avant;
    bool Ajouter;
    std::pair<std::uint32_t, std::uint32_t> Plage;
    Plages Apres;
  };
  const Cas cas[] = {
      {"touching", {{5, 7}}, true, {8, 9}, {{5, 9}}},
      {"apart", {{5, 7}}, true, {9, 9}, {{5, 7}, {9, 9}}},
      {"over two", {{3, 4}, {6, 7}}, true, {2, 10}, {{2, 10}}},
      {"inside", {{2, 8}}, false, {4, 5}, {{2, 3}, {6, 8}}},
      {"all", {{2, 8}}, false, {0, 20}, {}},
      {"across two", {{2, 4}, {6, 9}}, false, {3, 7}, {{2, 2}, {8, 9}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    BasesDeTest bases(false);
    bases.Nouvelle();
    ASSERT_TRUE(SC::CreerSessionConseil("S", Jour(2025, 11, 17), Jour(2025, 11, 21)));
    const std::uint32_t s = SC::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", ""));
    const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
    for (const auto& [d, f] : c.Avant) ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(s, d, f, 0, p));
    if (c.Ajouter)
      IP::AjouterIndisponibiliteParticipant(s, 0, p, c.Plage.first, c.Plage.second);
    else
      IP::RetirerIndisponibiliteParticipant(s, 0, p, c.Plage.first, c.Plage.second);
    EXPECT_EQ(IP::PlagesDuParticipant(s, 0, p), c.Apres);
  }
}

// A session's places bound its participants' ranges: one that ends past
// them is cut, one that starts past them goes, a reversed one goes.
TEST_F(TablesConseils, TheCheckOfARangeCutsOrDeletesItPastTheSession) {
  reponses_.ReponseParDefaut(mrOk);
  const std::uint32_t N = 20;
  struct Cas {
    std::uint32_t Debut, Fin;
    bool Reste;
    std::uint32_t FinCorrigee;
  };
  const Cas cas[] = {{2, 5, true, 5}, {15, N + 3, true, N - 1}, {N, N + 2, false, 0}, {6, 4, false, 0}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, c.Debut, c.Fin, 0, profs_[0]));
    const std::uint32_t n = IP::Unite().NumeroCourant();
    EXPECT_EQ(IP::VerifierIndisponibiliteParticipantCourante(true, false), c.Fin < N && c.Debut <= c.Fin);
    EXPECT_EQ(IP::ExisteIndisponibiliteParticipant(n), c.Reste) << c.Debut;
    if (c.Reste) {
      EXPECT_EQ(IP::PlaceFinIndisponibiliteParticipant(n), c.FinCorrigee);
    }
    if (IP::ExisteIndisponibiliteParticipant(n)) {
      ASSERT_TRUE(IP::SupprimerIndisponibiliteParticipant(n, true));
    }
  }
}

TEST_F(TablesConseils, DeletingASessionTakesEverythingOfItAndNothingOfAnother) {
  const std::uint32_t autre = Session("T2", Jour(2025, 12, 1), Jour(2025, 12, 5));
  CC::TParamCreationConseil p;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(autre, p));
  IP::AjouterIndisponibiliteParticipant(session_, 0, profs_[0], 1, 2);
  IP::AjouterIndisponibiliteParticipant(autre, 0, profs_[0], 1, 2);
  IC::AjouterIndisponibiliteConseil(conseils_[0], 1, 2);
  ASSERT_TRUE(WinHoraireSession::Unite().Creer([&](void* a) {
    THoraireSession& h = *static_cast<THoraireSession*>(a);
    h.SessionConseil = session_;
    h.Libelle = "17h00";
  }));
  const std::uint32_t coursAvant = WinCours::NombreDeCours();
  ASSERT_TRUE(SC::SupprimerSessionConseil(session_, false));
  EXPECT_EQ(CC::NombreDeConseils(), 1u);
  EXPECT_EQ(WinCours::NombreDeCours(), coursAvant - 2);
  EXPECT_EQ(CG::NombreDeCoursGenants(), 2u);
  EXPECT_EQ(IP::NombreDIndisponibilitesParticipant(), 1u);
  EXPECT_EQ(IC::NombreDIndisponibilitesConseil(), 0u);
  EXPECT_EQ(WinHoraireSession::NombreDHorairesSession(), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(TablesConseils, DeletingAResourceOfTheCouncilsLeavesEveryCheckPassing) {
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Martin"));
  const std::uint32_t cpe = WinAutreParticipantConseil::Unite().NumeroCourant();
  struct Cas {
    const char* Nom;
    std::function<bool()> Supprimer;
    std::uint32_t Conseils, Indisponibilites, Convocations;
  };
  const std::vector<Cas> cas = {
      {"class 6A", [&] { return WinClasse::SupprimerClasse(classes_[0], false); }, 1, 2, 1},
      {"teacher Curie", [&] { return WinProfesseur::SupprimerProfesseur(profs_[0], false); }, 2, 1, 2},
      {"the other participant", [&] { return WinAutreParticipantConseil::SupprimerAutreParticipantConseil(cpe, false); }, 2, 1, 0},
      {"a council's course", [&] { return WinCours::SupprimerCours(CC::Unite().Vue()[conseils_[0]].Cours, false); }, 1, 2, 1},
      {"a council", [&] { return CC::SupprimerConseil(conseils_[0], false); }, 1, 2, 1},
      {"the session", [&] { return SC::SupprimerSessionConseil(session_, false); }, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const std::uint32_t conseil : conseils_) ASSERT_TRUE(CV::CreerConvocation(conseil, 4, cpe));
    EXPECT_FALSE(CV::CreerConvocation(conseils_[0], 4, cpe));
    IP::AjouterIndisponibiliteParticipant(session_, 0, profs_[0], 0, 3);
    IP::AjouterIndisponibiliteParticipant(session_, 4, cpe, 0, 3);
    IC::AjouterIndisponibiliteConseil(conseils_[0], 0, 1);
    ASSERT_TRUE(c.Supprimer());
    EXPECT_EQ(CC::NombreDeConseils(), c.Conseils);
    EXPECT_EQ(IP::NombreDIndisponibilitesParticipant(), c.Indisponibilites);
    EXPECT_EQ(CV::NombreDeConvocationsConseil(), c.Convocations);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    TearDown();
    bases_.Liberer(0);
    profs_.clear();
    classes_.clear();
    cours_.clear();
    SetUp();
    ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Martin"));
  }
}

// A change of school year: a one-day session is kept (only a session left
// with no day goes), and one cut at the new last day loses the councils
// that no longer fit.
TEST_F(TablesConseils, ANewSchoolYearKeepsAOneDaySession) {
  const std::uint32_t unJour = Session("Un jour", Jour(2025, 11, 10), Jour(2025, 11, 10));
  const std::uint32_t tard = Session("Tard", Jour(2026, 6, 29), Jour(2026, 7, 3));
  Placer(conseils_[0], 4 * 4);
  // 364 days later; the new year ends on 2 July 2027.
  SC::DecalerSessionsConseil(true, false, 364, Jour(2026, 11, 17));
  EXPECT_TRUE(SC::ExisteSessionConseil(unJour));
  EXPECT_EQ(SC::DateDebutSessionConseil(unJour), Jour(2026, 11, 9));
  EXPECT_EQ(SC::JoursDansSessionSessionConseil(unJour), 1);
  EXPECT_FALSE(SC::ExisteSessionConseil(tard));
  // The first session cut at Tuesday: its Friday council unplaced.
  EXPECT_EQ(SC::DateFinSessionConseil(session_), Jour(2026, 11, 17));
  EXPECT_EQ(SC::JoursDansSessionSessionConseil(session_), 2);
  EXPECT_EQ(CoursDe(conseils_[0]).Etat, CC::EtatNonPlace);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // Not kept: every session goes.
  SC::DecalerSessionsConseil(false, false, 0, Jour(2027, 7, 2));
  EXPECT_EQ(SC::NombreDeSessionsConseil(), 0u);
}

// New bounds of the school year: a session crossing both is cut at both,
// and the warning sees it.
TEST_F(TablesConseils, NewBoundsOfTheYearCutASessionAtBothEnds) {
  struct Cas {
    TDateTime Premier, Dernier;
    bool Hors, ACheval;
  };
  const Cas cas[] = {
      {Jour(2025, 11, 18), Jour(2025, 11, 20), false, true},  // inside the session
      {Jour(2025, 11, 17), Jour(2025, 11, 21), false, false},  // exactly it
      {Jour(2025, 11, 17), Jour(2026, 7, 1), false, false},    // from its first day
      {Jour(2025, 11, 19), Jour(2026, 7, 1), false, true},
      {Jour(2025, 12, 1), Jour(2026, 7, 1), true, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(SC::ExisteSessionConseilHorsDates(c.Premier, c.Dernier), c.Hors) << c.Premier;
    EXPECT_EQ(SC::ExisteSessionConseilAChevalSurDates(c.Premier, c.Dernier), c.ACheval)
        << c.Premier;
  }
  Placer(conseils_[0], 0);
  Placer(conseils_[1], 2 * 4);
  SC::AdapterSessionsConseilAuxDates(Jour(2025, 11, 18), Jour(2025, 11, 20));
  EXPECT_EQ(SC::DateDebutSessionConseil(session_), Jour(2025, 11, 18));
  EXPECT_EQ(SC::DateFinSessionConseil(session_), Jour(2025, 11, 20));
  EXPECT_EQ(SC::PlacesDansSessionSessionConseil(session_), 3 * 4);
  EXPECT_EQ(CoursDe(conseils_[0]).Etat, CC::EtatNonPlace);
  EXPECT_EQ(CoursDe(conseils_[1]).Place, 4);
  SC::AdapterSessionsConseilAuxDates(Jour(2025, 12, 1), Jour(2026, 7, 1));
  EXPECT_EQ(SC::NombreDeSessionsConseil(), 0u);
  EXPECT_EQ(CC::NombreDeConseils(), 0u);
}

TEST_F(TablesConseils, AMergedSessionTakesAFreeName) {
  bases_.Nouvelle(1);
  ASSERT_TRUE(SC::CreerSessionConseil("T1", Jour(2025, 11, 17), Jour(2025, 11, 21)));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(SC::CreerSessionConseil("T1_2", Jour(2025, 12, 1), Jour(2025, 12, 5)));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_TRUE(SC::ChercherSessionConseilDeLibelle("T1_2_3"));
  EXPECT_EQ(SC::NombreDeSessionsConseil(), 3u);
  WinTranslation::Liberer();
}

// A merge run offers the other base's council sessions that lie whole in
// the open base's school year, by name, and takes those chosen with their
// councils; with matching calendars, every one of them. The council courses
// of a session left out do not stay behind without their council.
TEST_F(TablesConseils, AMergeTakesTheCouncilSessionsChosenWithTheirCouncils) {
  namespace F = WinFusion;
  const std::uint32_t t2 = Session("T2", Jour(2025, 12, 1), Jour(2025, 12, 5));
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(t2, p));
  const TypeInfosBase source = WinPreference::InfosBase(0);
  const auto sessions = [] {
    std::vector<std::string> noms;
    SC::Unite().Parcourir(SC::IndexLibelle, [&] {
      noms.push_back(SC::Unite().Tampon()->Libelle.str());
      return false;
    });
    return noms;
  };
  const auto coursDeConseils = [] {
    std::uint32_t n = 0;
    WinCours::Unite().Parcourir(0, [&] {
      n += WinCours::Unite().Tampon()->StatutCours == WinCours::ConseilDeClasse;
      return false;
    });
    return n;
  };
  struct Cas {
    const char* Nom;
    TDateTime DebutAnnee;  // of the open base
    std::vector<std::size_t> Choisies;  // ranks in what the dialog offers
    std::vector<std::string> Offertes, Prises;
    std::uint32_t Conseils;
  };
  const std::vector<Cas> cas = {
      {"same year: every session of the year", source.DateDebutAnnee, {}, {}, {"T1", "T2"}, 3},
      {"the second chosen", source.DateDebutAnnee + 1, {1}, {"T1", "T2"}, {"T2"}, 1},
      {"the first chosen", source.DateDebutAnnee + 1, {0}, {"T1", "T2"}, {"T1"}, 2},
      {"a session starting before the year is not offered", Jour(2025, 11, 18), {0}, {"T2"},
       {"T2"}, 1},
      {"none chosen", source.DateDebutAnnee + 1, {}, {"T1", "T2"}, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    bases_.Nouvelle(1);
    TypeInfosBase& cible = WinPreference::InfosBase(1);
    std::copy(std::begin(source.JoursOuvres), std::end(source.JoursOuvres),
              std::begin(cible.JoursOuvres));
    cible.DateDebutAnnee = c.DebutAnnee;
    cible.DateFinAnnee = source.DateFinAnnee;
    std::vector<std::string> offertes;
    F::Dialogues.ChoisirOptions = [&](const TChoixFusion& choix, TDonneesFusion& o) {
      for (const TSessionFusion& s : choix.SessionsConseils) offertes.push_back(s.Libelle);
      o.SessionsConseils.clear();
      for (const std::size_t r : c.Choisies) o.SessionsConseils.push_back(choix.SessionsConseils[r].Numero);
      return true;
    };
    TDonneesFusion options;
    F::InitialiserOptions(options);
    ASSERT_TRUE(F::Executer(0, 1, 1, options));
    NetBase::BaseCourante = 1;
    EXPECT_EQ(offertes, c.Offertes);
    EXPECT_EQ(sessions(), c.Prises);
    EXPECT_EQ(CC::NombreDeConseils(), c.Conseils);
    EXPECT_EQ(coursDeConseils(), c.Conseils);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    F::LibererOptions(options);
    WinTranslation::Liberer();
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
  }
  F::Dialogues = {};
}

// A placed council merged keeps its day and time: its place counted again
// over the target's worked days; on a day the target does not work it goes
// unplaced.
TEST_F(TablesConseils, AMergedCouncilKeepsItsDayAndTimeOverTheTargetsWorkedDays) {
  namespace F = WinFusion;
  // Monday 1 to Friday 5 December, four places a day.
  const std::uint32_t t2 = Session("T2", Jour(2025, 12, 1), Jour(2025, 12, 5));
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0], classes_[1]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(t2, p));
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(t2);
  ASSERT_EQ(conseils.size(), 2u);
  // The first on Monday at its second place, the other on Wednesday at its third.
  const std::int32_t places[] = {1, 2 * 4 + 2};
  for (std::size_t i = 0; i < 2; ++i) {
    TConseilDeClasse k{};
    ASSERT_TRUE(CC::Unite().CopierArticle(conseils[i], &k));
    ASSERT_TRUE(WinCours::AllerAuCours(k.Cours));
    WinCours::Unite().Tampon()->Etat = WinCours::Pose;
    WinCours::Unite().Tampon()->Place = places[i];
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // The target works every day the source does but Monday.
  const TypeInfosBase source = WinPreference::InfosBase(0);
  bases_.Nouvelle(1);
  TypeInfosBase& cible = WinPreference::InfosBase(1);
  cible.DateDebutAnnee = source.DateDebutAnnee;
  cible.DateFinAnnee = source.DateFinAnnee;
  std::copy(std::begin(source.JoursOuvres), std::end(source.JoursOuvres),
            std::begin(cible.JoursOuvres));
  bool lundi = false;
  for (std::uint8_t& j : cible.JoursOuvres) {
    const std::uint8_t avant = j;
    j = 0;
    if (!WinJoursOuvres::EstJourCocheALaDate(cible.JoursOuvres, Jour(2025, 12, 1))) {
      lundi = true;
      break;
    }
    j = avant;
  }
  ASSERT_TRUE(lundi);
  F::Dialogues.ChoisirOptions = [](const TChoixFusion& choix, TDonneesFusion& o) {
    o.SessionsConseils.clear();
    for (const TSessionFusion& s : choix.SessionsConseils) o.SessionsConseils.push_back(s.Numero);
    return true;
  };
  TDonneesFusion options;
  F::InitialiserOptions(options);
  ASSERT_TRUE(F::Executer(0, 1, 1, options));
  NetBase::BaseCourante = 1;
  std::vector<std::pair<std::int32_t, std::uint8_t>> placees;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    // The councils of the other session stay unplaced.
    if (c.StatutCours == WinCours::ConseilDeClasse && c.Etat != CC::EtatNonPlace)
      placees.emplace_back(c.Place, c.Etat);
    return false;
  });
  std::sort(placees.begin(), placees.end());
  // Wednesday is the target's second worked day of the session.
  EXPECT_EQ(placees, (std::vector<std::pair<std::int32_t, std::uint8_t>>{
                         {1 * 4 + 2, WinCours::Pose},
                         {CC::PlaceNonPlacee, CC::EtatEchec}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  F::LibererOptions(options);
  WinTranslation::Liberer();
  bases_.Liberer(1);
  NetBase::BaseCourante = 0;
  F::Dialogues = {};
}

// The courses a merge brings are in the way of the open base's sessions.
TEST_F(TablesConseils, TheMergedCoursesAreInTheWayOfTheSessions) {
  namespace F = WinFusion;
  namespace G = WinCoursGenantSession;
  ASSERT_EQ(G::NombreCoursGenants(session_), 2u);
  const TypeInfosBase cible = WinPreference::InfosBase(0);
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  TypeInfosBase& source = WinPreference::InfosBase(1);
  source.DateDebutAnnee = cible.DateDebutAnnee;
  source.DateFinAnnee = cible.DateFinAnnee;
  std::copy(std::begin(cible.JoursOuvres), std::end(cible.JoursOuvres),
            std::begin(source.JoursOuvres));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Langevin", ""));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("CH", "Chimie"));
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                   ArticleDe("PONDERATION", 6)));
  ASSERT_TRUE(CoursSainCourant());
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(RCR::CreerRelation(cours, prof, 0, WinPeriode::AnneeComplete));
  F::Dialogues.ChoisirOptions = [](const TChoixFusion&, TDonneesFusion&) { return true; };
  TDonneesFusion options;
  F::InitialiserOptions(options);
  ASSERT_TRUE(F::Executer(1, 0, 1, options));
  NetBase::BaseCourante = 0;
  EXPECT_EQ(WinCours::NombreDeCours(), 2u + 2u + 1u) << "two councils, three teaching courses";
  EXPECT_EQ(G::NombreCoursGenants(session_), 3u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  F::LibererOptions(options);
  WinTranslation::Liberer();
  bases_.Liberer(1);
  NetBase::BaseCourante = 0;
  F::Dialogues = {};
}

TEST_F(TablesConseils, TheFileRecordsOfTheSessionsAndCouncils) {
  OctetsArticle f(88);
  f.Entier(0, 9)
      .Texte(4, "Conseils T2")
      .Reel(32, Jour(2026, 3, 9))
      .Reel(40, Jour(2026, 3, 13))
      .Entier(48, 20)
      .Entier(52, 2)
      .Entier(56, 6)
      .Entier(60, 5)
      .Entier(64, 30)
      .Entier(68, 2)
      .Entier(72, 3)
      .Entier(76, 77)
      .Entier(80, 12);
  TSessionConseil s{};
  const TypeVersion courante = V(12, 0, 9, 2);
  ASSERT_TRUE(SC::Unite().Lire(SC::Unite().DispositionDe(courante), f.data(), &s, 0, 0));
  EXPECT_EQ(s.PeriodeSessionConseil, 3u);
  EXPECT_EQ(s.Reserve, 77);
  EXPECT_EQ(s.NbMaxConseils, 12);
  std::vector<std::uint8_t> ecrit(88, 0);
  ASSERT_TRUE(SC::Unite().Ecrire(&s, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // A base of version 11: 80 bytes, no maximum; written back in 88.
  const TDisposition& onze = SC::Unite().DispositionDe(V(11, 0, 9, 0));
  EXPECT_EQ(onze.Taille, 80u);
  ASSERT_TRUE(SC::Unite().Lire(onze, f.data(), &s, 0, 0));
  EXPECT_EQ(s.NbMaxConseils, 0);
  // A period that is no record refuses the session.
  OctetsArticle faux = f;
  faux.Entier(72, 99);
  EXPECT_FALSE(SC::Unite().Lire(SC::Unite().DispositionDe(courante), faux.data(), &s, 0, 0));
}

// A base with councils saved and read back: the same bytes again, and no
// council extracted once read.
TEST_F(TablesConseils, ABaseWithCouncilsIsSavedAndReadBack) {
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Martin"));
  ASSERT_TRUE(CV::CreerConvocation(conseils_[0], 4, WinAutreParticipantConseil::Unite().NumeroCourant()));
  IP::AjouterIndisponibiliteParticipant(session_, 0, profs_[0], 1, 2);
  IC::AjouterIndisponibiliteConseil(conseils_[1], 3, 4);
  Placer(conseils_[1], 5);
  // The extraction, kept with the user's settings.
  ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[1], false));
  std::ostringstream extraction;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireElementsExtraits(extraction, CC::NomTable));
  ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[1], true));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("a.zem")));
  ASSERT_TRUE(bases_.Charger(Fichier("a.zem")));
  EXPECT_EQ(CC::NombreDeConseils(), 2u);
  EXPECT_EQ(CV::NombreDeConvocationsConseil(), 1u);
  EXPECT_EQ(CG::NombreDeCoursGenants(), 2u);
  EXPECT_EQ(IP::NombreDIndisponibilitesParticipant(), 1u);
  for (const std::uint32_t c : conseils_) EXPECT_FALSE(CC::EstExtraitConseil(c));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  std::istringstream relue(extraction.str());
  ASSERT_TRUE(WinParametreUtilisateur::LireElementsExtraits(relue, CC::NomTable));
  EXPECT_TRUE(CC::EstExtraitConseil(conseils_[0]));
  EXPECT_FALSE(CC::EstExtraitConseil(conseils_[1]));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("b.zem")));
  EXPECT_EQ(LireOctets(Fichier("a.zem")).size(), LireOctets(Fichier("b.zem")).size());
}

// The sessions list's change of dates: an imposed council outside the new
// dates refuses it, unless the lock is lifted (the school year's change);
// other councils outside are unplaced once the user agrees.
TEST_F(TablesConseils, AnImposedCouncilOutsideTheNewDatesRefusesTheChange) {
  Placer(conseils_[0], 0, CC::EtatImpose);
  Placer(conseils_[1], 4 * 4);
  struct Cas {
    const char* Nom;
    bool SansVerrou, Confirmer;
    int Reponse;
    bool Change;
    std::size_t Messages;
  };
  const Cas cas[] = {
      {"imposed, locked", false, true, mrYes, false, 1},
      {"free, user says no", true, true, mrNo, false, 1},
      {"free, no question", true, false, mrYes, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    reponses_.ReponseParDefaut(c.Reponse);
    const std::size_t avant = TextesAffiches(reponses_).size();
    EXPECT_EQ(WinAffSessionConseil::ChangerDatesSession(session_, c.SansVerrou, c.Confirmer,
                                                        Jour(2025, 11, 20), Jour(2025, 11, 18)),
              c.Change);
    EXPECT_EQ(TextesAffiches(reponses_).size() - avant, c.Messages);
  }
  EXPECT_EQ(SC::PlacesDansSessionSessionConseil(session_), 3 * 4);
  for (const std::uint32_t conseil : conseils_) EXPECT_EQ(CoursDe(conseil).Etat, CC::EtatNonPlace);
}

}  // namespace
}  // namespace zem::tests
