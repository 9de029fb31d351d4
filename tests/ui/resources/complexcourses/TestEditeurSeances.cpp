// The complex-course editor without its screen: a séance's resources added,
// refused, replaced and removed under the rules of groups; the séances'
// order and columns; the lock around 120 arrangements; moves on the grid;
// partitions chosen, replaced and removed; and nothing changed when a
// question is answered no.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/Occupation.h"
#include "framework/Traduction.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPonderation.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDuree.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/resources/complexcourses/WinCoursComplexe.h"

namespace zem::tests {
namespace {

using TRefus = TEditeurSeances::TRefusGrille;

// What a séance keeps across every change.
struct Etat {
  std::int32_t Place;
  std::uint8_t EtatCours, Periode;
  bool Extrait;
  bool operator==(const Etat&) const = default;
};
Etat EtatDe(std::uint32_t cours) {
  TCours c{};
  C::Unite().CopierArticle(cours, &c);
  return {c.Place, c.Etat, c.Periode, c.EstExtrait};
}

std::vector<std::uint32_t> Ressources(std::uint32_t cours, std::uint8_t genre) {
  std::vector<std::uint32_t> r;
  for (std::uint32_t n : L::RelationsDuCours(cours, genre)) {
    TRelationCoursRessource l{};
    L::Unite().CopierArticle(n, &l);
    r.push_back(l.Ressource);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// A French course of 6 places for Dupont, Martin and Bernard, classes 6A
// and 5B, the group Latin (5B and G1 of 6A) and room S101, not placed;
// three séances: Dupont with 6A at 0 for 4 places, Martin at 4, Bernard at
// 5 (one place each), every week.
struct EditeurDeTest : EcoleGrilles, ::testing::Test {
  std::uint32_t P = 0, S1 = 0, S2 = 0, S3 = 0;
  ReponsesScriptees reponses;

  EditeurDeTest() {
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, c5B, L::Classe));
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, g1, L::PartieDeClasse));
    P = Cours(Francais, 6, AB,
              {{L::Professeur, Dupont}, {L::Professeur, Martin}, {L::Professeur, Bernard},
               {L::Classe, c6A}, {L::Groupe, groupe}, {L::Salle, s101}});
    S1 = Cours(Francais, 4, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}});
    S2 = Cours(Francais, 1, AB, {{L::Professeur, Martin}});
    S3 = Cours(Francais, 1, AB, {{L::Professeur, Bernard}});
    Filiation(P, {{S1, 0}, {S2, 4}, {S3, 5}});
    reponses.ReponseParDefaut(mrYes);
  }
  std::unique_ptr<TEditeurSeances> Ouvrir(std::uint32_t cours) {
    EXPECT_TRUE(C::AllerAuCours(cours));
    return std::make_unique<TEditeurSeances>(AnneeEntiere);
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses.Messages()) t.push_back(m.Texte);
    return t;
  }
};

TEST_F(EditeurDeTest, OpenedOnASeanceItEditsTheParentWithTheSeanceSelected) {
  auto e = Ouvrir(S2);
  EXPECT_EQ(e->Pere(), P);
  EXPECT_EQ(e->Seance(), S2);
  EXPECT_EQ(e->ResumePere().NombreParCategorie[WinRubri::CategorieProfesseur], 1 + 3);  // the header and three teachers
  EXPECT_EQ(e->Fermer(true), S2);
  EXPECT_EQ(C::Unite().NumeroCourant(), S2);
}

// Adding a resource to a séance: refusals with their messages, a class
// giving way to its group once the group's other components are there.
TEST_F(EditeurDeTest, AddingAResourceFollowsTheRulesOfGroupsAndFreeResources) {
  auto e = Ouvrir(P);
  const Etat avant = EtatDe(S1);
  // Already there: the class's own message, and the others'.
  EXPECT_FALSE(e->AjouterRessource(S1, L::Classe, c6A));
  EXPECT_FALSE(e->AjouterRessource(S1, L::Professeur, Dupont));
  // A class the parent holds through its group and itself.
  ASSERT_TRUE(L::CreerRelation(P, c5B, L::Classe, AnneeEntiere));
  e->Preparer();
  EXPECT_FALSE(e->AjouterRessource(S2, L::Classe, c5B));
  const std::vector<std::string> attendus = {
      "Cette classe est déjà dans la séance.", "Cette ressource est déjà dans la séance.",
      "Les composantes d'un groupe ne peuvent être manipulées que via ce groupe"};
  EXPECT_EQ(Textes(), attendus);
  EXPECT_EQ(Ressources(S2, L::Classe), std::vector<std::uint32_t>{});
  EXPECT_EQ(EtatDe(S1), avant);
}

TEST_F(EditeurDeTest, AClassOfTheParentsGroupGivesWayToTheGroupOnceItsOtherComponentsAreThere) {
  auto e = Ouvrir(P);
  // The other component (5B) missing: G1 alone.
  EXPECT_TRUE(e->AjouterRessource(S2, L::PartieDeClasse, g1));
  EXPECT_EQ(Ressources(S2, L::PartieDeClasse), std::vector<std::uint32_t>{g1});
  EXPECT_TRUE(Ressources(S2, L::Groupe).empty());
  // 5B there: adding G1 adds the group instead.
  EXPECT_TRUE(e->AjouterRessource(S3, L::Classe, c5B));
  EXPECT_TRUE(e->AjouterRessource(S3, L::PartieDeClasse, g1));
  EXPECT_EQ(Ressources(S3, L::Groupe), std::vector<std::uint32_t>{groupe});
  EXPECT_EQ(EtatDe(S3).Place, 5);
}

TEST_F(EditeurDeTest, ABusyResourceIsRefusedWithItsName) {
  // S2 moved over S1's places: Dupont is taken there by S1.
  auto e = Ouvrir(P);
  ASSERT_TRUE(C::AllerAuCours(S2));
  C::Unite().Tampon()->Place = 1;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  EXPECT_FALSE(e->AjouterRessource(S2, L::Professeur, Dupont));
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_NE(Textes()[0].find("n'est pas disponible pour cette séance."), std::string::npos);
  EXPECT_NE(Textes()[0].find("Dupont"), std::string::npos);
  EXPECT_EQ(Ressources(S2, L::Professeur), std::vector<std::uint32_t>{Martin});
}

TEST_F(EditeurDeTest, AReplacedGroupSwapsItsComponentsAndTheSeanceKeepsItsPlace) {
  auto e = Ouvrir(P);
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grec"));
  const std::uint32_t grec = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(grec, g2, L::PartieDeClasse));
  e->AjouterRessource(S3, L::Classe, c5B);
  e->AjouterRessource(S3, L::PartieDeClasse, g1);
  ASSERT_EQ(Ressources(S3, L::Groupe), std::vector<std::uint32_t>{groupe});
  const Etat avant = EtatDe(S3);
  e->SelectionnerSeance(S3);
  EXPECT_TRUE(e->AjouterOuRemplacer(L::Groupe, groupe, grec));
  EXPECT_EQ(Ressources(S3, L::Groupe), std::vector<std::uint32_t>{grec});
  EXPECT_TRUE(Ressources(S3, L::Classe).empty());
  EXPECT_EQ(Ressources(S3, L::PartieDeClasse), std::vector<std::uint32_t>{g2});
  EXPECT_EQ(EtatDe(S3), avant);
}

TEST_F(EditeurDeTest, ARemovedClassTakesTheGroupsHoldingItAlong) {
  auto e = Ouvrir(P);
  e->AjouterRessource(S3, L::Classe, c5B);
  e->AjouterRessource(S3, L::PartieDeClasse, g1);
  ASSERT_EQ(Ressources(S3, L::Groupe), std::vector<std::uint32_t>{groupe});
  EXPECT_TRUE(e->SupprimerRessource(S3, L::Classe, c5B, true));
  EXPECT_TRUE(Ressources(S3, L::Groupe).empty());
  EXPECT_TRUE(Ressources(S3, L::Classe).empty());
  EXPECT_EQ(Ressources(S3, L::PartieDeClasse), std::vector<std::uint32_t>{g1});
}

TEST_F(EditeurDeTest, AQuestionAnsweredNoChangesNothing) {
  auto e = Ouvrir(P);
  e->SelectionnerSeance(S1);
  const Etat avant = EtatDe(S1);
  const auto classes = Ressources(S1, L::Classe);
  reponses.ReponseParDefaut(mrNo);
  EXPECT_FALSE(e->SupprimerRessource(S1, L::Classe, c6A, true));
  EXPECT_FALSE(e->AjouterOuRemplacer(L::Salle, 0, s101));
  EXPECT_FALSE(e->Supprimer());
  EXPECT_FALSE(e->ViderSeance(true));
  EXPECT_EQ(e->DeplacerSeance(S2, 3, A), TRefus::NonConfirme);
  EXPECT_EQ(Ressources(S1, L::Classe), classes);
  EXPECT_TRUE(Ressources(S1, L::Salle).empty());
  EXPECT_EQ(EtatDe(S1), avant);
  EXPECT_EQ(EtatDe(S2).Place, 4);
}

// The free runs of the parent's span for the selected séance: the copy
// goes into the first, with its week kind.
TEST_F(EditeurDeTest, DuplicatingPutsTheCopyInTheFirstFreeRun) {
  auto e = Ouvrir(P);
  e->SelectionnerSeance(S2);
  ASSERT_TRUE(e->DuplicationPossible());
  ASSERT_TRUE(e->Dupliquer());
  const std::uint32_t copie = e->Seance();
  ASSERT_NE(copie, S2);
  EXPECT_EQ(WinRelationCours::CoursPere(copie), P);
  EXPECT_EQ(Ressources(copie, L::Professeur), std::vector<std::uint32_t>{Martin});
  TCours c{};
  C::Unite().CopierArticle(copie, &c);
  EXPECT_EQ(c.Duree, 1);
  EXPECT_EQ(c.Place, 0);  // nothing of Martin's before: the run starts at the parent's start
  // S1 (Dupont, 0 to 3) copied: its first free run is after itself, at 4,
  // of 2 places: the copy keeps at most those.
  e->SelectionnerSeance(S1);
  ASSERT_TRUE(e->Dupliquer());
  C::Unite().CopierArticle(e->Seance(), &c);
  EXPECT_EQ(c.Place, 4);
  EXPECT_EQ(c.Duree, 2);
  // Every place of the span taken in both weeks for Dupont: no free run.
  e->SelectionnerSeance(S1);
  EXPECT_FALSE(e->DuplicationPossible());
}

TEST_F(EditeurDeTest, EmptyingKeepsTeachersAndTakesTheKindsChosen) {
  struct Cas {
    const char* quoi;
    std::uint16_t choix;
    bool classes, salles;
  };
  const Cas cas[] = {
      {"rooms only", TEditeurSeances::ViderSalles, true, false},
      {"classes and parts", TEditeurSeances::ViderClassesParties, false, true},
      {"both", TEditeurSeances::ViderSalles | TEditeurSeances::ViderClassesParties, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    auto e = Ouvrir(P);
    if (Ressources(S1, L::Salle).empty()) {
      ASSERT_TRUE(L::CreerRelation(S1, s101, L::Salle, AnneeEntiere));
    }
    if (Ressources(S1, L::Classe).empty()) {
      ASSERT_TRUE(L::CreerRelation(S1, c6A, L::Classe, AnneeEntiere));
    }
    e->SelectionnerSeance(S1);
    e->ChoixVider = c.choix;
    const Etat avant = EtatDe(S1);
    ASSERT_TRUE(e->ViderSeance(true));
    EXPECT_EQ(Ressources(S1, L::Professeur), std::vector<std::uint32_t>{Dupont});
    EXPECT_EQ(!Ressources(S1, L::Classe).empty(), c.classes);
    EXPECT_EQ(!Ressources(S1, L::Salle).empty(), c.salles);
    EXPECT_EQ(EtatDe(S1), avant);
  }
}

TEST_F(EditeurDeTest, SeancesAreOrderedByTeachersThenPlaceThenWeekKind) {
  // A second séance of Dupont at place 10 would sort before 4 as text;
  // written on two characters, 4 comes first.
  const std::uint32_t S4 = Cours(Francais, 1, A, {{L::Professeur, Dupont}});
  Filiation(P, {{S4, 10}});
  ASSERT_TRUE(C::AllerAuCours(S1));
  C::Unite().Tampon()->Place = 4;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  auto e = Ouvrir(P);
  // Bernard, Dupont at 4, Dupont at 10, Martin.
  EXPECT_EQ(e->OrdreSeances(), (std::vector<std::uint32_t>{S3, S1, S4, S2}));
  EXPECT_EQ(e->TexteCellule(S1, 0), "Dupont");
  EXPECT_EQ(e->TexteCellule(S1, 3), "6A");
}

// The widths of the list's columns: shared out in a wide container; never
// zero or less in a narrow one, where the list scrolls instead.
TEST_F(EditeurDeTest, TheColumnsKeepAReadableWidthInANarrowContainer) {
  const std::array<bool, 9> toutes{true, true, true, true, true, true, true, true, true};
  const std::array<bool, 9> sansSalle{true, true, false, true, true, false, true, true, true};
  struct Cas {
    const char* quoi;
    std::array<bool, 9> visibles;
    int largeur;
    int variable;
  };
  const Cas cas[] = {
      {"wide, nine columns", toutes, 800, (800 - 9 - 84 - 17) / 7},
      {"wide, rooms hidden: the width goes to the others", sansSalle, 800, (800 - 7 - 84 - 17) / 5},
      {"narrower than the columns need", toutes, 100, TEditeurSeances::LargeurMinimaleColonne},
      {"no width at all", toutes, 0, TEditeurSeances::LargeurMinimaleColonne},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const auto l = TEditeurSeances::LargeursColonnes(c.visibles, c.largeur);
    for (int i = 0; i < 9; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const int attendue = !c.visibles[k] ? 0 : (i == 6 || i == 7) ? 42 : c.variable;
      EXPECT_EQ(l[k], attendue) << i;
    }
  }
  auto e = Ouvrir(P);
  // No séance and not the parent holds a part: the parts column is hidden.
  const auto v = e->ColonnesVisibles();
  EXPECT_TRUE(v[3]);
  EXPECT_FALSE(v[4]);
  EXPECT_TRUE(v[5]);
}

TEST_F(EditeurDeTest, TheLockStaysWhileThereAreTooManyArrangements) {
  auto e = Ouvrir(P);
  // (6 - 4 + 1) x 6 x 6 = 108 arrangements: not too many.
  EXPECT_FALSE(e->TropDAgencements());
  EXPECT_FALSE(e->CocherVerrouillage(false));
  EXPECT_TRUE(e->CocherVerrouillage(true));
  // The state is set: ticked, and unticking is refused with its message.
  e->CocherVerrouillage(false);
  e->SetTropDAgencements(true);
  EXPECT_TRUE(e->Verrouille());
  EXPECT_TRUE(e->CocherVerrouillage(false));
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_NE(Textes()[0].find("120"), std::string::npos);
  // Back to 120 or fewer: the box as it was before.
  e->SetTropDAgencements(false);
  EXPECT_FALSE(e->Verrouille());
}

// A séance moved into week A only doubles its arrangements (108 → 216):
// the move refreshes the lock as every other change does.
TEST_F(EditeurDeTest, AMoveOnTheGridRefreshesTheLock) {
  auto e = Ouvrir(P);
  e->CocherVerrouillage(false);
  ASSERT_FALSE(e->TropDAgencements());
  ASSERT_EQ(e->DeplacerSeance(S2, 4, A), TRefus::Aucun);
  EXPECT_EQ(EtatDe(S2).Periode, A);
  EXPECT_TRUE(e->TropDAgencements());
  EXPECT_TRUE(e->Verrouille());
  EXPECT_TRUE(e->CocherVerrouillage(false));
}

TEST_F(EditeurDeTest, TheGridRefusesAPlaceOutOfTheSpanOrWhereAResourceIsBusy) {
  ASSERT_TRUE(L::CreerRelation(S2, c6A, L::Classe, AnneeEntiere));
  auto e = Ouvrir(P);
  struct Cas {
    const char* quoi;
    std::uint32_t seance;
    std::int32_t place;
    std::uint8_t semaine;
    TRefus refus;
  };
  const Cas cas[] = {
      {"past the parent's span", S2, 6, AB, TRefus::HorsSemaine},
      {"before it", S2, -1, AB, TRefus::HorsSemaine},
      {"6A busy with S1 there", S2, 2, AB, TRefus::RessourceOccupee},
      {"6A busy in week A too", S2, 3, A, TRefus::RessourceOccupee},
      {"free after S1", S2, 5, AB, TRefus::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(e->DeplacerSeance(c.seance, c.place, c.semaine), c.refus);
  }
  EXPECT_EQ(EtatDe(S2).Place, 5);
}

// Besides the editor's course: placed, the parent starts at the second
// day's third place; there Martin has another course at its place 5,
// Bernard a locked one at its place 0 and another in week A at its place
// 3, and is unavailable at its place 1. 6A is in Martin's séance too.
struct EditeurEtAutresCours : EditeurDeTest {
  std::int32_t debut = 0;
  EditeurEtAutresCours() {
    EXPECT_TRUE(L::CreerRelation(S2, c6A, L::Classe, AnneeEntiere));
    debut = WinPreference::InfosBaseCourante().PlacesParJour + 2;
    Cours(Maths, 1, AB, {{L::Professeur, Martin}, {L::Classe, c5B}}, debut + 5);
    Cours(Maths, 1, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}}, debut, C::Impose);
    Cours(Maths, 1, A, {{L::Professeur, Bernard}}, debut + 3);
    EXPECT_TRUE(WinDisponibilite::AjouterDisponibilite(
        WinDisponibilite::GA_Professeur, Bernard, WinDisponibilite::GD_IndisponibiliteDure,
        static_cast<std::uint32_t>(debut + 1), static_cast<std::uint32_t>(debut + 1),
        AnneeEntiere));
  }
  // The parent placed at `debut` or not; the séances take its state, as
  // the editor gives it them.
  void PlacerPere(bool place) {
    Placer(P, place ? debut : -1, AB);
    for (std::uint32_t s : {S1, S2, S3}) {
      ASSERT_TRUE(C::AllerAuCours(s));
      C::Unite().Tampon()->Etat = place ? C::Pose : C::NonPlace;
      ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
  }
};

// The grid's refusals are the engine's: what it records at the place as a
// course in the way of one of the séance's resources (47 a course it could
// move off, 49 a locked one), among the séances of the parent and, the
// parent placed, among the other courses; an unavailability is no such
// reason. A longer séance is refused when its new places meet a course, a
// shorter one never. A refusal says why and changes nothing.
TEST_F(EditeurEtAutresCours, TheGridRefusesWhereTheEngineFindsACourseInTheWay) {
  enum Changement { Deplacer, Allonger, Semaine };
  struct Cas {
    const char* quoi;
    bool perePlace;
    Changement changement;
    std::uint32_t seance;
    std::int32_t valeur;  // the place, the duration or the week kind
    std::uint8_t semaine;
    TRaisons raisons;
  };
  const TRaisons R47 = RaisonSeule(47), R49 = RaisonSeule(49);
  const Cas cas[] = {
      {"6A taken by Dupont's séance", false, Deplacer, S2, 2, AB, R47},
      {"6A taken in week A too", false, Deplacer, S2, 3, A, R47},
      {"Martin's other course not met while the parent is not placed", false, Deplacer, S2, 5, AB, 0},
      {"nor Bernard's locked one", false, Deplacer, S3, 0, AB, 0},
      {"Dupont's séance longer over 6A's in Martin's", false, Allonger, S1, 5, AB, R47},
      {"Dupont's séance shorter", false, Allonger, S1, 3, AB, 0},
      {"Martin's séance in week B where it is", false, Semaine, S2, B, AB, 0},
      {"placed: Martin's other course", true, Deplacer, S2, 5, AB, R47},
      {"placed: Bernard's locked course", true, Deplacer, S3, 0, AB, R49},
      {"placed: Bernard unavailable is no course in the way", true, Deplacer, S3, 1, AB, 0},
      {"placed: Bernard's course of week A, in week A", true, Semaine, S3, A, AB, 0},
      {"placed: Bernard's course of week A, moved there in week B", true, Deplacer, S3, 3, B, 0},
      {"placed: Bernard's course of week A, moved there every week", true, Deplacer, S3, 3, AB, R47},
      {"placed: 6A still taken by Dupont's séance", true, Deplacer, S2, 1, AB, R47},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    PlacerPere(c.perePlace);
    auto e = Ouvrir(P);
    TCours k{};
    C::Unite().CopierArticle(c.seance, &k);
    const std::int32_t place = c.changement == Deplacer ? c.valeur : k.Place;
    const std::int32_t duree = c.changement == Allonger ? c.valeur : k.Duree;
    const auto semaine = c.changement == Semaine ? static_cast<std::uint8_t>(c.valeur) : c.semaine;
    EXPECT_EQ(e->RaisonsOccupationEn(c.seance, place, duree, semaine), c.raisons);
    if (c.raisons == 0) continue;
    const Etat avant = EtatDe(c.seance);
    const std::size_t messages = reponses.Messages().size();
    const TRefus refus = c.changement == Deplacer  ? e->DeplacerSeance(c.seance, place, semaine)
                         : c.changement == Allonger ? e->ChangerDureeSeance(c.seance, duree)
                                                    : e->ChangerSemaineSeance(c.seance, semaine);
    EXPECT_EQ(refus, TRefus::RessourceOccupee);
    EXPECT_EQ(EtatDe(c.seance), avant);
    EXPECT_EQ(C::Unite().Valeur(c.seance, &TCours::Duree), k.Duree);
    ASSERT_EQ(reponses.Messages().size(), messages + 1);
    EXPECT_EQ(reponses.Messages().back().Texte,
              Traduction::Traduire("WinGCompImpossiblePlacerCrs") + "\r\n" +
                  Traduction::Traduire("WinGCompUneRessourceOccupee"));
  }
}

// What the grid's cases show: nothing while the parent is not placed; once
// it is, each teacher's unavailabilities in both halves, and on the
// columns of the selected séance's teachers the engine's evaluation of
// the séance starting there, half by half: a course in the way, another
// reason, or a place it may take. It follows the séances' changes.
TEST_F(EditeurEtAutresCours, EachCaseShowsTheTeachersFlagsAndTheSeancesEvaluation) {
  using TCase = TEditeurSeances::TCouleursCase;
  constexpr std::int64_t Genant = TEditeurSeances::CouleurCoursGenant,
                         Refusee = TEditeurSeances::CouleurRefusee,
                         Libre = TEditeurSeances::CouleurPossible,
                         Rien = TEditeurSeances::SansEvaluation;
  constexpr std::uint32_t Indispo = Cellule::Bit30;
  {
    PlacerPere(false);
    auto e = Ouvrir(P);
    e->SelectionnerSeance(S3);
    for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(e->CouleursCase(Bernard, i), TCase{}) << i;
  }
  PlacerPere(true);
  auto e = Ouvrir(P);
  const auto cas = [](std::uint32_t a, std::uint32_t b, std::int64_t ea, std::int64_t eb) {
    TCase c;
    c.Disponibilite = {a, b};
    c.Evaluation = {ea, eb};
    return c;
  };
  // No séance selected: the flags alone.
  EXPECT_EQ(e->CouleursCase(Bernard, 1), cas(Indispo, Indispo, Rien, Rien));
  EXPECT_EQ(e->CouleursCase(Bernard, 2), TCase{});
  e->SelectionnerSeance(S3);
  const std::vector<TCase> bernard = {
      cas(0, 0, Genant, Genant),              // the locked course
      cas(Indispo, Indispo, Refusee, Refusee),  // unavailable
      cas(0, 0, Libre, Libre),
      cas(0, 0, Genant, Libre),               // the course of week A
      cas(0, 0, Libre, Libre),
      cas(0, 0, Libre, Libre),                // its own place
  };
  for (std::int32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(e->CouleursCase(Bernard, i), bernard[static_cast<std::size_t>(i)]);
    // Not the séance's teacher: no evaluation.
    EXPECT_EQ(e->CouleursCase(Martin, i), TCase{});
  }
  EXPECT_EQ(e->CouleursCase(Bernard, 6), TCase{});
  // Martin's séance selected and then given week A: its column follows.
  e->SelectionnerSeance(S2);
  EXPECT_EQ(e->CouleursCase(Martin, 5), cas(0, 0, Genant, Genant));
  EXPECT_EQ(e->CouleursCase(Martin, 2), cas(0, 0, Genant, Genant));  // 6A in Dupont's séance
  EXPECT_EQ(e->CouleursCase(Bernard, 5), TCase{});
  ASSERT_EQ(e->ChangerDureeSeance(S1, 2), TRefus::Aucun);
  EXPECT_EQ(e->CouleursCase(Martin, 2), cas(0, 0, Libre, Libre));
}

// The lines across the rows of a placed parent: the breaks before a row,
// the start of a day when the parent runs over two, the lunch break's
// first place and the place before the afternoon's.
TEST_F(EditeurDeTest, TheRowsMarkBreaksDayStartsAndTheLunchBreak) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t parJour = infos.PlacesParJour;
  ASSERT_GE(parJour, 12);
  infos.RecreationActive[0] = 1;
  infos.PositionRecreation[0] = static_cast<std::uint8_t>(parJour - 3);
  infos.RecreationActive[1] = 0;
  infos.PositionRecreation[1] = 2;
  infos.DemiPension.DebutDemiPension = 1;
  infos.DemiPension.FinDemiPension = 3;
  using R = TEditeurSeances::TReperesLigne;
  const auto r = [](bool pause, bool jour, bool debut, bool fin) { return R{pause, jour, debut, fin}; };
  struct Cas {
    const char* quoi;
    std::int32_t place;
    std::vector<R> reperes;
  };
  const Cas cas[] = {
      {"not placed", -1, std::vector<R>(6)},
      // From four places before the end of the first day to the second
      // place of the second: the morning break, the day's start, the lunch
      // break starting on its second place and ending after its third.
      {"over two days", parJour - 4,
       {r(false, false, false, false), r(true, false, false, false), r(false, false, false, false),
        r(false, false, false, false), r(false, true, false, false), r(false, false, true, false)}},
      // Within one day, from its start: no day line; the afternoon break
      // switched off marks nothing.
      {"from a day's start", parJour,
       {r(false, false, false, false), r(false, false, true, false), r(false, false, false, true),
        r(false, false, false, false), r(false, false, false, false), r(false, false, false, false)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Placer(P, c.place, AB);
    auto e = Ouvrir(P);
    EXPECT_EQ(e->ReperesLignes(), c.reperes);
  }
  // An empty lunch break marks its start alone.
  infos.DemiPension.FinDemiPension = 1;
  Placer(P, parJour, AB);
  auto e = Ouvrir(P);
  EXPECT_EQ(e->ReperesLignes()[1], r(false, false, true, false));
  EXPECT_EQ(e->ReperesLignes()[0], r(false, false, false, false));
}

TEST_F(EditeurDeTest, PartitionsAreNotedChosenReplacedAndRemoved) {
  // S1 holds G1 of 6A, which the parent holds whole: Demi is chosen and
  // both its parts are in the parent's list.
  ASSERT_TRUE(L::CreerRelation(S2, g1, L::PartieDeClasse, AnneeEntiere));
  auto e = Ouvrir(P);
  const std::uint32_t demi = WinPartieDeClasse::Unite().Valeur(g1, &TPartieDeClasse::Partition);
  EXPECT_EQ(e->Partitions(), std::set<std::uint32_t>{demi});
  EXPECT_EQ(e->PartitionDeLaClasse(c6A), demi);
  EXPECT_EQ(e->ResumePere().NombreParCategorie[WinRubri::CategoriePartie], 1 + 2);
  // Answered no: nothing changes.
  reponses.ReponseParDefaut(mrNo);
  EXPECT_FALSE(e->RemplacerPartition(demi, 0));
  EXPECT_EQ(Ressources(S2, L::PartieDeClasse), std::vector<std::uint32_t>{g1});
  // Replaced by a new partition: G1 leaves every séance.
  reponses.ReponseParDefaut(mrYes);
  ASSERT_TRUE(WinPartition::CreerPartition("Langues", c6A, false));
  const std::uint32_t langues = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("LV1", c6A, langues, false));
  EXPECT_TRUE(e->RemplacerPartition(demi, langues));
  EXPECT_TRUE(Ressources(S2, L::PartieDeClasse).empty());
  EXPECT_EQ(e->Partitions(), std::set<std::uint32_t>{langues});
  EXPECT_EQ(e->ResumePere().NombreParCategorie[WinRubri::CategoriePartie], 1 + 1);
  // Removed.
  EXPECT_TRUE(e->RemplacerPartition(langues, 0));
  EXPECT_TRUE(e->Partitions().empty());
  EXPECT_EQ(e->ResumePere().NombreParCategorie[WinRubri::CategoriePartie], 1);
}

TEST_F(EditeurDeTest, AResourceTheSeancesDoNotTakeUpIsIncompletelyDistributed) {
  ASSERT_TRUE(C::AllerAuCours(P));
  EXPECT_FALSE(WinRepar::RessourceIncompletementRepartie(L::Classe, c6A));  // S1 holds it
  EXPECT_TRUE(WinRepar::RessourceIncompletementRepartie(L::Salle, s101));   // no séance has it
  EXPECT_FALSE(WinRepar::RessourceIncompletementRepartie(L::Classe, c5B));  // not the parent's
  ASSERT_TRUE(L::CreerRelation(S3, s101, L::Salle, AnneeEntiere));
  ASSERT_TRUE(C::AllerAuCours(P));
  EXPECT_FALSE(WinRepar::RessourceIncompletementRepartie(L::Salle, s101));
}

// The parent's link with a teacher: its own subject, alternation and
// weighting.
TRelationCoursRessource LienProfesseur(std::uint32_t cours, std::uint32_t professeur) {
  for (std::uint32_t n : L::RelationsDuCours(cours, L::Professeur)) {
    TRelationCoursRessource l{};
    L::Unite().CopierArticle(n, &l);
    if (l.Ressource == professeur) return l;
  }
  ADD_FAILURE() << "no link with " << professeur;
  return {};
}

// The alternations offered: those with a code, and the séance's own count
// of weeks last while it has the default alternation.
TEST_F(EditeurDeTest, TheAlternationsOfferedEndWithTheSeancesAutomaticFigure) {
  auto e = Ouvrir(P);
  int choisi = 0;
  EXPECT_TRUE(e->ChoixAlternances(choisi).empty());  // no séance selected
  EXPECT_EQ(choisi, -1);
  e->SelectionnerSeance(S2);
  const auto choix = e->ChoixAlternances(choisi);
  ASSERT_GE(choix.size(), 2u);
  EXPECT_EQ(choisi, static_cast<int>(choix.size()) - 1);
  EXPECT_EQ(choix.back().Numero, 0u);
  for (std::size_t i = 0; i + 1 < choix.size(); ++i) {
    EXPECT_NE(choix[i].Numero, WinAlternance::NumeroAlternanceParDefaut());
    EXPECT_NE(choix[i].Texte.find(" ("), std::string::npos) << choix[i].Texte;
  }
  // Given an alternation, the séance shows it and the figure is gone.
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  ASSERT_NE(q1, 0u);
  ASSERT_TRUE(e->ChangerAlternance(q1));
  const auto apres = e->ChoixAlternances(choisi);
  EXPECT_EQ(apres.size(), choix.size() - 1);
  ASSERT_GE(choisi, 0);
  EXPECT_EQ(apres[static_cast<std::size_t>(choisi)].Numero, q1);
}

// A séance's automatic-alternation flag says whether its alternation is
// the one its weeks give it: set when the grid gives it week A (and the
// alternation that goes with it), cleared when another is chosen, set
// again when that one is chosen back.
TEST_F(EditeurDeTest, TheAutomaticAlternationFlagFollowsTheAlternationChosen) {
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  const std::uint32_t q2 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ2");
  ASSERT_NE(q1, 0u);
  ASSERT_NE(q2, 0u);
  auto e = Ouvrir(P);
  e->SelectionnerSeance(S2);
  const auto lire = [&] {
    TCours c{};
    C::Unite().CopierArticle(S2, &c);
    return std::pair{c.Alternance, c.AlternanceAutomatique};
  };
  ASSERT_EQ(e->ChangerSemaineSeance(S2, A), TRefus::Aucun);
  ASSERT_EQ(C::AlternanceAutomatiqueCours(S2), q1);
  EXPECT_EQ(lire(), std::pair(q1, true));
  ASSERT_TRUE(e->ChangerAlternance(q2));
  EXPECT_EQ(lire(), std::pair(q2, false));
  ASSERT_TRUE(e->ChangerAlternance(q1));
  EXPECT_EQ(lire(), std::pair(q1, true));
}

// The alternation, weighting and subject of a séance: asked first (no
// changes nothing, its own value asks nothing); once the séances differ,
// the parent's link with the séance's teacher takes the value, the other
// teachers' links keep theirs; the séance keeps its place and state.
TEST_F(EditeurDeTest, ASeancesAlternationWeightingAndSubjectReachTheParentsTeacherLink) {
  if (!WinPonderation::AllerALaPonderationDeValeur(1500)) {
    ASSERT_TRUE(WinPonderation::CreerPonderation(1500, false));
  }
  const std::uint32_t p15 = WinPonderation::Unite().NumeroCourant();
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  auto e = Ouvrir(P);
  e->SelectionnerSeance(S2);
  const Etat avant = EtatDe(S2);
  const TRelationCoursRessource dupont = LienProfesseur(P, Dupont);
  const TRelationCoursRessource martinAvant = LienProfesseur(P, Martin);
  const TCours s2 = [&] { TCours c{}; C::Unite().CopierArticle(S2, &c); return c; }();

  reponses.ReponseParDefaut(mrNo);
  EXPECT_FALSE(e->ChangerAlternance(q1));
  EXPECT_FALSE(e->ChangerPonderation(p15));
  EXPECT_EQ(Textes().size(), 2u);
  EXPECT_EQ(C::Unite().Valeur(S2, &TCours::Alternance), s2.Alternance);
  EXPECT_EQ(C::Unite().Valeur(S2, &TCours::Ponderation), s2.Ponderation);
  EXPECT_EQ(LienProfesseur(P, Martin).Alternance, martinAvant.Alternance);
  EXPECT_EQ(LienProfesseur(P, Martin).Ponderation, martinAvant.Ponderation);

  reponses.ReponseParDefaut(mrYes);
  // Its own value: nothing asked, nothing changed.
  EXPECT_FALSE(e->ChangerPonderation(s2.Ponderation));
  EXPECT_EQ(Textes().size(), 2u);
  ASSERT_TRUE(e->ChangerAlternance(q1));
  ASSERT_TRUE(e->ChangerPonderation(p15));
  ASSERT_TRUE(e->ChangerMatiere(Maths, 0));
  EXPECT_EQ(C::Unite().Valeur(S2, &TCours::Alternance), q1);
  EXPECT_EQ(C::Unite().Valeur(S2, &TCours::Ponderation), p15);
  EXPECT_EQ(C::Unite().Valeur(S2, &TCours::Matiere), Maths);
  const TRelationCoursRessource martin = LienProfesseur(P, Martin);
  EXPECT_EQ(martin.Alternance, q1);
  EXPECT_EQ(martin.Ponderation, p15);
  EXPECT_EQ(martin.Matiere, Maths);
  const TRelationCoursRessource dupontApres = LienProfesseur(P, Dupont);
  EXPECT_EQ(dupontApres.Alternance, dupont.Alternance);
  EXPECT_EQ(dupontApres.Ponderation, dupont.Ponderation);
  EXPECT_EQ(dupontApres.Matiere, dupont.Matiere);
  EXPECT_EQ(EtatDe(S2), avant);
  EXPECT_EQ(e->Seance(), S2);
  // The list of séances shows them.
  EXPECT_EQ(e->TexteCellule(S2, 7), WinPonderation::TextePonderation(p15));
  EXPECT_EQ(e->TexteCellule(S2, 6), WinAlternance::CodeAlternance(q1));
}

// Where the parent gives its rooms to its teachers through precisions, a
// room given to a séance is written in its teacher's precisions in the
// parent, and a room taken out of the séance leaves them; a parent without
// room precisions gets none.
TEST_F(EditeurDeTest, ARoomOfASeanceReachesItsTeachersRoomPrecisionsInTheParent) {
  ASSERT_TRUE(L::CreerRelation(P, s102, L::Salle, AnneeEntiere));
  const auto lien = [&](std::uint32_t professeur) {
    for (std::uint32_t n : L::RelationsDuCours(P, L::Professeur))
      if (L::Unite().Valeur(n, &TRelationCoursRessource::Ressource) == professeur) return n;
    return 0u;
  };
  const auto salles = [&](std::uint32_t professeur) {
    std::vector<std::uint32_t> r;
    for (std::uint32_t salle : {s101, s102})
      if (WinPrecision::ExistePrecision(lien(professeur), L::Salle, salle)) r.push_back(salle);
    return r;
  };
  auto e = Ouvrir(P);
  e->SelectionnerSeance(S2);
  ASSERT_TRUE(e->AjouterOuRemplacer(L::Salle, 0, s101));
  EXPECT_TRUE(salles(Martin).empty());

  ASSERT_TRUE(WinPrecision::CreerPrecision(lien(Dupont), P, Dupont, s101, L::Salle));
  e->SelectionnerSeance(S3);
  ASSERT_TRUE(e->AjouterOuRemplacer(L::Salle, 0, s102));
  EXPECT_EQ(salles(Bernard), std::vector<std::uint32_t>{s102});
  ASSERT_TRUE(e->SupprimerRessource(S3, L::Salle, s102, false));
  EXPECT_TRUE(salles(Bernard).empty());
  // Martin's room taken out: he had no precision, none is made.
  ASSERT_TRUE(e->SupprimerRessource(S2, L::Salle, s101, false));
  EXPECT_TRUE(salles(Martin).empty());
  EXPECT_EQ(salles(Dupont), std::vector<std::uint32_t>{s101});
}

// Every change the editor makes reaches the open precisions window, those
// of a séance's students through the distribution's update.
TEST_F(EditeurDeTest, EveryChangeOfTheSeancesRefreshesThePrecisionsWindow) {
  int rafraichissements = 0;
  WinRepar::ServicesPersonnalisation.ActualiserFenetrePrecisions = [&] { ++rafraichissements; };
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  auto e = Ouvrir(P);
  struct Cas {
    const char* quoi;
    std::function<bool()> changer;
  };
  const std::vector<Cas> cas = {
      {"a class added", [&] { return e->AjouterRessource(S2, L::Classe, c5B); }},
      {"a class removed", [&] { return e->SupprimerRessource(S2, L::Classe, c5B, true); }},
      {"a room added", [&] { return e->AjouterRessource(S3, L::Salle, s101); }},
      {"an alternation", [&] { e->SelectionnerSeance(S3); return e->ChangerAlternance(q1); }},
      {"a subject", [&] { return e->ChangerMatiere(Maths, 0); }},
      {"a move", [&] { return e->DeplacerSeance(S3, 4, AB) == TRefus::Aucun; }},
      {"a duplicate", [&] { return e->Dupliquer(); }},
      {"a séance taken out", [&] { return e->Supprimer(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    rafraichissements = 0;
    ASSERT_TRUE(c.changer());
    EXPECT_GE(rafraichissements, 1);
  }
}

// A séance's students or room changed, the distribution follows under the
// wait message of its processing.
TEST_F(EditeurDeTest, TheDistributionFollowsAResourceChangedUnderAWaitMessage) {
  auto e = Ouvrir(P);
  const std::vector<std::pair<const char*, std::function<bool()>>> cas = {
      {"a class added", [&] { return e->AjouterRessource(S2, L::Classe, c5B); }},
      {"a room added", [&] { return e->AjouterRessource(S3, L::Salle, s101); }},
  };
  for (const auto& [quoi, changer] : cas) {
    SCOPED_TRACE(quoi);
    PatiencesScriptees patiences;
    ASSERT_TRUE(changer());
    EXPECT_EQ(std::count(patiences.Messages().begin(), patiences.Messages().end(),
                         Traduction::Traduire("WinReparTraitementEnCours")),
              1);
  }
}

TEST_F(EditeurDeTest, TheRowTitlesAreThePlacesTimesOrTheTimeElapsedAndBreaksAreMarked) {
  {
    // Not placed: the time elapsed from the start, one title more than places.
    auto e = Ouvrir(P);
    EXPECT_EQ(e->LignesApresPause(), std::vector<bool>(6, false));
    const auto titres = e->TitresLignes();
    ASSERT_EQ(titres.size(), 7u);
    EXPECT_EQ(titres[0], WinDuree::DureeEnTexte(0, false));
    EXPECT_EQ(titres[3], WinDuree::DureeEnTexte(6, false));
    ASSERT_TRUE(C::AllerAuCours(P));
    std::string duree = WinAffMatiere::TexteDureeCours();
    duree.erase(0, duree.find_first_not_of(' '));
    EXPECT_EQ(e->TexteCoursDuJour(), "Cours non placé de " + duree);
  }
  // Placed at the end of the first day: the start times of its places, and
  // the end time of the day's last place, not a start after it.
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  ASSERT_GE(parJour, 6);
  auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  donnees.Horaires1.resize(static_cast<std::size_t>(parJour + 1));
  donnees.Horaires2.resize(static_cast<std::size_t>(parJour + 1));
  for (std::int32_t k = 0; k <= parJour; ++k) {
    donnees.Horaires1[static_cast<std::size_t>(k)].Heure = "D" + std::to_string(k);
    donnees.Horaires2[static_cast<std::size_t>(k)].Heure = "F" + std::to_string(k);
  }
  Placer(P, parJour - 6, AB);
  auto e = Ouvrir(P);
  const auto titres = e->TitresLignes();
  ASSERT_EQ(titres.size(), 7u);
  EXPECT_EQ(titres[0], "D" + std::to_string(parJour - 6));
  EXPECT_EQ(titres[5], "D" + std::to_string(parJour - 1));
  EXPECT_EQ(titres[6], "F" + std::to_string(parJour - 1));
  // A morning break before the parent's third place; an afternoon break
  // switched off marks nothing.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.RecreationActive[0] = 1;
  infos.PositionRecreation[0] = static_cast<std::uint8_t>(parJour - 4);
  infos.RecreationActive[1] = 0;
  infos.PositionRecreation[1] = static_cast<std::uint8_t>(parJour - 2);
  EXPECT_EQ(e->LignesApresPause(), (std::vector<bool>{false, false, true, false, false, false}));
  std::string lundi;
  WinJoursOuvres::NomDuJourOuvre(0, lundi);
  EXPECT_EQ(e->TexteCoursDuJour(), "Le " + lundi + " de D" + std::to_string(parJour - 6) + " à F" +
                                       std::to_string(parJour - 1));
}

TEST_F(EditeurDeTest, ALockedSeanceIsDraggedOnlyWhereThePreferenceAllows) {
  auto e = Ouvrir(P);
  ASSERT_TRUE(C::AllerAuCours(S2));
  C::Unite().Tampon()->Etat = C::Impose;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  WinParametreUtilisateur::Parametres().DeplacementVerrouilles = false;
  EXPECT_FALSE(e->SeanceDeplacable(S2));
  EXPECT_TRUE(e->SeanceDeplacable(S3));
  WinParametreUtilisateur::Parametres().DeplacementVerrouilles = true;
  EXPECT_TRUE(e->SeanceDeplacable(S2));
}

}  // namespace
}  // namespace zem::tests
