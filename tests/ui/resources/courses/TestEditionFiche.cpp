// The course sheet's edits through the course-editing service: a resource
// added from a list's first row, replaced from its row, removed with the
// Delete key, the subject changed from its row, every resource of a genre
// taken away; each question by period, the refusals (consultation, séances
// alone, the only resource), and a write the store refuses changing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinSalle.h"
#include "model/resources/WinAbsence.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinDomaine.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinEdite.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffMatiere.h"

namespace zem::tests {
namespace {

namespace E = WinEdite;
using Traduction::Traduire;

std::vector<std::uint32_t> Liens(std::uint32_t cours, std::uint8_t genre) {
  std::vector<std::uint32_t> r;
  WinAffMatiere::PourLesLiensDuCours(cours, genre, AnneeEntiere,
                                     [&](const TRelationCoursRessource& l, std::uint32_t) { r.push_back(l.Ressource); });
  return r;
}

TCours Lire(std::uint32_t c) {
  TCours k{};
  C::Unite().CopierArticle(c, &k);
  return k;
}

// X: French, Dupont, 6A, room 101, placed; Y: maths, Martin, 5B; Z: French
// with room 101 alone.
struct EcoleEdition : EcoleGrilles {
  std::uint32_t X = 0, Y = 0, Z = 0;
  int Fiches = 0;
  std::vector<std::uint32_t> Choix;  // what the chooser answers
  std::uint8_t GenreDemande = 255;
  bool confirmer_ = false;
  ReponsesScriptees Reponses;
  EcoleEdition() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}, {L::Salle, s101}}, 4, C::Pose);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c5B}});
    Z = Cours(Francais, 1, AB, {{L::Salle, s101}});
    for (const std::uint32_t c : {X, Y, Z}) Extraire(c);
    WinRubri::Fiche.Actualiser = [this](TSelectionCours&, bool) {
      ++Fiches;
      WinRubri::AffichageSelectionAFaire = false;
    };
    E::Services.ChoisirRessources = [this](std::uint8_t genre, bool) {
      GenreDemande = genre;
      return Choix;
    };
    confirmer_ = WinParametreUtilisateur::Parametres().Confirmer;
    WinParametreUtilisateur::Parametres().Confirmer = true;
  }
  ~EcoleEdition() {
    WinParametreUtilisateur::Parametres().Confirmer = confirmer_;
    E::Services = {};
    WinRubri::Fiche = {};
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    WinAffCours::SelectionnerCours({});
  }
  static void Extraire(std::uint32_t c) {
    C::AllerAuCours(c);
    C::Unite().Tampon()->EstExtrait = true;
    C::Unite().Tampon()->DansDomaine = true;
    Xi::Modifier(C::Unite().Handle());
  }
  // The sheet's row of a resource in its list (from 1), 0 when not shown.
  static int Rangee(std::uint8_t genre, std::uint32_t numero) {
    const std::uint8_t categorie = WinRubri::CategorieDeGenre(genre);
    for (int r = 1; r < 20; ++r) {
      const TNoeudSelection* n = WinRubri::NoeudDeCategorie(r + 1, categorie, WinRubri::SelectionCourante());
      if (!n || n->Categorie != categorie) return 0;
      if (n->Numero == static_cast<std::int32_t>(numero)) return r;
    }
    return 0;
  }
  static std::int32_t Rang(std::uint8_t genre, std::uint32_t numero) {
    const int r = Rangee(genre, numero);
    return r == 0 ? 0 : WinRubri::SelectionCourante().DebutCategorie[WinRubri::CategorieDeGenre(genre)] + r;
  }
  std::vector<MessageRecu> Affiches() const { return Reponses.MessagesAffiches(); }
};

TEST(EditionFiche, TheQuestionFollowsTheDisplayedPeriodTheClosedPeriodsAndTheCounts) {
  struct Cas {
    const char* Nom;
    E::TSituationEdition S;
    std::string Titre, Texte;
  };
  const auto deux = [](const char* a, const char* b) { return Traduire(a) + "\r\n" + Traduire(b); };
  const std::string active = Traduire("WinEditePeriodeActive") + " T1";
  const std::string close = Traduire("WinEditePeriodeCloturee") + " T1";
  const std::string closes = Traduire("WinEditePeriodesCloturees") + " T1, T2";
  const Cas cas[] = {
      {"one resource to one course", {true, 1, 1, "", 0, ""}, "", Traduire("WinEditeAjoutRessource")},
      {"one resource to several", {true, 1, 3, "", 0, ""}, "", Traduire("WinEditeAjoutRessourceSelection")},
      {"two resources", {true, 2, 1, "", 0, ""}, "", Traduire("WinEditeConfirmezAjoutRessources")},
      {"adding in a period", {true, 1, 3, "T1", 0, ""}, active, Traduire("WinEditeAjoutRessourcePeriodeActive")},
      {"two in a period", {true, 2, 3, "T1", 2, "T1, T2"}, active,
       Traduire("WinEditeAjoutRessourcesperiodeActive")},
      {"one course, a closed period", {true, 1, 1, "", 1, "T1"}, close,
       Traduire("WinEditePasAjouteePeriodeCloturee") +
           "\r\nConfirmez-vous l'ajout de cette ressource sur les autres périodes du cours?"},
      {"several, closed periods", {true, 1, 2, "", 2, "T1, T2"}, closes,
       deux("WinEditePasAjouteePeriodeCloturee", "WinEditeAjoutRessourcesAutresPeriodes")},
      {"two resources, a closed period", {true, 3, 2, "", 1, "T1"}, close,
       deux("WinEditeRessourcesAjouteesPeriodeCloturee", "WinEditeAjoutRessourcesPeriodesCours")},
      {"replacing in one course", {false, 1, 1, "", 0, ""}, "", Traduire("WinEditeRemplacementRessource")},
      {"replacing in several", {false, 1, 4, "", 0, ""}, "", Traduire("WinEditeRemplacementRessourceSelection")},
      {"replacing in a period", {false, 1, 4, "T1", 0, ""}, active,
       Traduire("WinEditeRemplacementRessourcePeriodeActive")},
      {"replacing, closed, one course", {false, 1, 1, "", 1, "T1"}, close,
       deux("WinEditeRemplaceePeriodeCloturee", "WinEditeRemplacementRessourceAutresPeriodes")},
      {"replacing, closed, several", {false, 1, 2, "", 1, "T1"}, close,
       deux("WinEditeRemplaceePeriodeCloturee", "WinEditeRemplacementRessourceAutresPeriodesCours")},
  };
  for (const Cas& c : cas) {
    const E::TQuestionEdition q = E::QuestionAjoutOuRemplacement(c.S);
    EXPECT_EQ(q.Titre, c.Titre) << c.Nom;
    EXPECT_EQ(q.Texte, c.Texte) << c.Nom;
    EXPECT_FALSE(q.Texte.empty()) << c.Nom;
  }
  const Cas retraits[] = {
      {"one course", {false, 1, 1, "", 0, ""}, "", Traduire("WinEditeEnleverRessourceCours")},
      {"several", {false, 1, 2, "", 0, ""}, "", Traduire("WinEditeEnleverRessourceCoursSelectionnes")},
      {"a period", {false, 1, 2, "T1", 1, "T1"}, active, Traduire("WinEditeEnleverRessourcePeriodeActive")},
      {"closed, one course", {false, 1, 1, "", 1, "T1"}, close,
       deux("WinEditeRessourceEnleveePeriodeCloturee", "WinEditeRessourceEnleveeAutrePeriode")},
      {"closed, several", {false, 1, 3, "", 2, "T1, T2"}, closes,
       deux("WinEditeRessourceEnleveePeriodeCloturee", "WinEditeEnleverRessourceAutrePeriodeCours")},
  };
  for (const Cas& c : retraits) {
    const E::TQuestionEdition q = E::QuestionRetrait(c.S);
    EXPECT_EQ(q.Titre, c.Titre) << c.Nom;
    EXPECT_EQ(q.Texte, c.Texte) << c.Nom;
  }
}

TEST(EditionFiche, ARoomIsAddedFromTheFirstRowReplacedFromItsRowAndRemovedWithDelete) {
  EcoleEdition e;
  WinAffCours::SelectionnerCours({e.X, e.Y});
  // The first row of the rooms' list adds; answered No, nothing changes.
  e.Choix = {e.s102};
  e.Reponses.Repondre(mrNo);
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(e.GenreDemande, L::Salle);
  ASSERT_EQ(e.Affiches().size(), 1u);
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeAjoutRessourceSelection"));
  EXPECT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{});
  // Yes: both courses take the room, the sheet is told.
  const int fiches = e.Fiches;
  e.Reponses.Repondre(mrYes);
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(Liens(e.X, L::Salle), (std::vector<std::uint32_t>{e.s101, e.s102}));
  EXPECT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{e.s102});
  EXPECT_GT(e.Fiches, fiches);
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), (std::vector<std::uint32_t>{e.X, e.Y}));
  // Added again: it is there already, no second link.
  e.Reponses.Repondre(mrYes);
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{e.s102});
  // Its row replaces it, in one course.
  WinAffCours::SelectionnerCours({e.Y});
  ASSERT_NE(EcoleEdition::Rangee(L::Salle, e.s102), 0);
  e.Choix = {e.s101};
  e.Reponses.Repondre(mrYes);
  E::ModifierLigneFicheCours(6, EcoleEdition::Rangee(L::Salle, e.s102));
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeRemplacementRessource"));
  EXPECT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{e.s101});
  // Delete on its row removes it after the question, always asked.
  WinParametreUtilisateur::Parametres().Confirmer = false;
  e.Reponses.Repondre(mrYes);
  E::EnleverRessourceFicheCours(EcoleEdition::Rang(L::Salle, e.s101));
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeEnleverRessourceCours"));
  EXPECT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{});
  EXPECT_EQ(Liens(e.Y, L::Professeur), std::vector<std::uint32_t>{e.Martin});
  // A header's rank removes nothing and asks nothing.
  const std::size_t avant = e.Affiches().size();
  E::EnleverRessourceFicheCours(WinRubri::SelectionCourante().DebutCategorie[WinRubri::CategorieProfesseur]);
  EXPECT_EQ(e.Affiches().size(), avant);
  EXPECT_EQ(Liens(e.Y, L::Professeur), std::vector<std::uint32_t>{e.Martin});
}

TEST(EditionFiche, EveryChosenRoomReachesEveryCourseAndAGroupWithoutComponentIsRefused) {
  EcoleEdition e;
  WinAffCours::SelectionnerCours({e.Y, e.Z});
  e.Choix = {e.s102, e.s101};
  e.Reponses.ReponseParDefaut(mrYes);
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeConfirmezAjoutRessources"));
  EXPECT_EQ(Liens(e.Y, L::Salle), (std::vector<std::uint32_t>{e.s101, e.s102}));
  EXPECT_EQ(Liens(e.Z, L::Salle), (std::vector<std::uint32_t>{e.s101, e.s102}));
  // A group with no component, chosen alone: told, nothing asked.
  const std::size_t avant = e.Affiches().size();
  for (std::uint32_t g = 1; g < 100; ++g) {
    if (!WinGroupe::Unite().AllerA(g) || WinRelationGroupeComposante::NombreDeComposantesDuGroupe(g) != 0)
      continue;
    e.Choix = {g};
    E::ModifierLigneFicheCours(3, 0);
    ASSERT_EQ(e.Affiches().size(), avant + 1);
    EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeGroupeSansComposante"));
    EXPECT_EQ(Liens(e.Y, L::Groupe), std::vector<std::uint32_t>{});
    break;
  }
}

TEST(EditionFiche, RefusedEditsSayWhyAndChangeNothing) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  // Consultation.
  WinAffCours::SelectionnerCours({e.X});
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  e.Choix = {e.s102};
  E::ModifierLigneFicheCours(6, 0);
  E::EnleverRessourceFicheCours(EcoleEdition::Rang(L::Salle, e.s101));
  ASSERT_EQ(e.Affiches().size(), 2u);
  EXPECT_EQ(e.Affiches()[0].Texte, Traduire("WinEditeConsultation"));
  EXPECT_EQ(Liens(e.X, L::Salle), std::vector<std::uint32_t>{e.s101});
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  // The only resource of a course.
  WinAffCours::SelectionnerCours({e.Z});
  E::EnleverRessourceFicheCours(EcoleEdition::Rang(L::Salle, e.s101));
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeImpossibleSupprimerUniqueRessource"));
  EXPECT_EQ(Liens(e.Z, L::Salle), std::vector<std::uint32_t>{e.s101});
  // A write the store refuses gives the course back as it was.
  WinAffCours::SelectionnerCours({e.X});
  const auto ancien = Xi::DefinirInjecteur([](char operation, const void*) { return operation == 'I'; });
  e.Choix = {e.s102};
  E::ModifierLigneFicheCours(6, EcoleEdition::Rangee(L::Salle, e.s101));
  Xi::DefinirInjecteur(ancien);
  EXPECT_EQ(Liens(e.X, L::Salle), std::vector<std::uint32_t>{e.s101});
  EXPECT_EQ(Liens(e.X, L::Professeur), std::vector<std::uint32_t>{e.Dupont});
  // The same edit, the store willing, is made.
  E::ModifierLigneFicheCours(6, EcoleEdition::Rangee(L::Salle, e.s101));
  EXPECT_EQ(Liens(e.X, L::Salle), std::vector<std::uint32_t>{e.s102});
}

TEST(EditionFiche, SeancesAloneAreNeverEditedAndSaySoByTheirCount) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  const std::uint32_t pere = e.Cours(e.Francais, 4, AB, {{L::Professeur, e.Bernard}});
  const std::uint32_t f1 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c6A}});
  const std::uint32_t f2 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c5B}});
  EcoleGrilles::Filiation(pere, {{f1, 0}, {f2, 2}});
  for (const std::uint32_t c : {pere, f1, f2}) EcoleEdition::Extraire(c);
  struct Cas {
    std::vector<std::uint32_t> Cours;
    const char* Cle;
  };
  for (const Cas& c : {Cas{{f1}, "WinEditeUnCoursPere"}, Cas{{f1, f2}, "WinEditeDesCoursPeres"}}) {
    ASSERT_TRUE(E::TousCoursFils(c.Cours));
    WinAffCours::SelectionnerCours(c.Cours);
    ASSERT_EQ(WinAffCours::CopierSelectionCours(), c.Cours);
    e.Choix = {e.s102};
    const std::size_t avant = e.Affiches().size();
    E::ModifierLigneFicheCours(6, 0);
    ASSERT_EQ(e.Affiches().size(), avant + 1);
    EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeSelectionnez") + " " + Traduire(c.Cle) + " " +
                                             Traduire("WinEditePourModifier"));
    for (std::uint32_t f : c.Cours) EXPECT_EQ(Liens(f, L::Salle), std::vector<std::uint32_t>{});
  }
  EXPECT_FALSE(E::TousCoursFils({f1, pere}));
}

TEST(EditionFiche, TheSubjectRowChangesTheSubjectOfTheCoursesThatHaveIt) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  std::uint32_t choisie = e.Maths;
  E::Services.ChoisirMatiere = [&choisie](std::uint32_t& m, std::uint32_t& modalite) {
    m = choisie;
    modalite = 0;
    return true;
  };
  // One course: no question, its subject becomes maths.
  WinAffCours::SelectionnerCours({e.X});
  E::ModifierLigneFicheCours(1, 0);
  EXPECT_EQ(Lire(e.X).Matiere, e.Maths);
  EXPECT_TRUE(e.Affiches().empty());
  // Several: only those of the row's subject change, after one question.
  WinAffCours::SelectionnerCours({e.X, e.Y, e.Z});
  choisie = e.Francais;
  int maths = 0;
  for (int r = 1; r < 5; ++r) {
    const TNoeudSelection* n = WinRubri::NoeudDeCategorie(r + 1, WinRubri::CategorieMatiere, WinRubri::SelectionCourante());
    if (n && n->Categorie == WinRubri::CategorieMatiere && n->Numero == static_cast<std::int32_t>(e.Maths)) maths = r;
  }
  ASSERT_NE(maths, 0);
  E::ModifierLigneFicheCours(1, maths);
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinEditeConfirmezCetteModificationSurTouteLaSelection"));
  EXPECT_EQ(Lire(e.X).Matiere, e.Francais);
  EXPECT_EQ(Lire(e.Y).Matiere, e.Francais);
  EXPECT_EQ(Lire(e.Z).Matiere, e.Francais);
  // The default subject (no label) changes nothing.
  WinAffCours::SelectionnerCours({e.Y});
  choisie = WinMatiere::NumeroMatiereParDefaut();
  E::ModifierLigneFicheCours(1, 1);
  EXPECT_EQ(Lire(e.Y).Matiere, e.Francais);
}

TEST(EditionFiche, EveryResourceOfAGenreGoesButACourseKeepsItsLastOnes) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  WinAffCours::SelectionnerCours({e.X, e.Z});
  EXPECT_EQ(E::EnleverRessourcesDuGenreSelection(L::Salle), 1);
  EXPECT_EQ(Liens(e.X, L::Salle), std::vector<std::uint32_t>{});
  EXPECT_EQ(Liens(e.X, L::Classe), std::vector<std::uint32_t>{e.c6A});
  // Z has only its room: kept, and counted among the courses not changed.
  EXPECT_EQ(Liens(e.Z, L::Salle), std::vector<std::uint32_t>{e.s101});
  EXPECT_EQ(e.Affiches().back().Texte, Traduire("WinAffCoursDesCoursPasModifies") + " (1/2)");
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), std::vector<std::uint32_t>{e.X});
}

// A placed course stays where it stands: it takes a resource only when that
// resource is free at its places, and keeps its place, weeks and
// alternation when it does.
TEST(EditionFiche, APlacedCourseKeepsItsPlaceAndTakesOnlyAResourceFreeThere) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  // V, placed over X's second place, has Bernard.
  const std::uint32_t v = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Bernard}}, 5, C::Pose);
  const TCours avant = Lire(e.X);
  WinAffCours::SelectionnerCours({e.X});
  e.Choix = {e.Bernard};
  E::ModifierLigneFicheCours(2, 0);
  EXPECT_EQ(Liens(e.X, L::Professeur), std::vector<std::uint32_t>{e.Dupont}) << "Bernard is busy there";
  e.Choix = {e.Martin};
  E::ModifierLigneFicheCours(2, 0);
  EXPECT_EQ(Liens(e.X, L::Professeur), (std::vector<std::uint32_t>{e.Dupont, e.Martin}));
  const TCours apres = Lire(e.X);
  EXPECT_EQ(apres.Etat, avant.Etat);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_TRUE(apres.DomaineCours == avant.DomaineCours);
  EXPECT_EQ(apres.Alternance, avant.Alternance);
  // V moved off the grid: Bernard may come.
  EcoleGrilles::Placer(v, -1, AB);
  e.Choix = {e.Bernard};
  E::ModifierLigneFicheCours(2, 0);
  EXPECT_EQ(Liens(e.X, L::Professeur).size(), 3u);
  EXPECT_EQ(Lire(e.X).Place, avant.Place);
}

// A room of several occurrences chosen twice takes two links of the
// course, as long as it has occurrences left (at a placed course's places,
// those the other courses there leave).
TEST(EditionFiche, ARoomOfSeveralOccurrencesChosenTwiceIsLinkedTwice) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  // A room of one occurrence linked over some weeks is widened to the
  // course's weeks, never linked twice.
  ASSERT_TRUE(L::CreerRelation(e.Y, e.s102, L::Salle, TypeDomaineHebdomadaire::Intervalle(1, 10)));
  WinAffCours::SelectionnerCours({e.Y});
  e.Choix = {e.s102};
  E::ModifierLigneFicheCours(6, 0);
  ASSERT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{e.s102});
  ASSERT_TRUE(L::AllerALaNiemeRelationRessourceCours(L::Salle, e.s102, e.Y, 1, AnneeEntiere));
  EXPECT_TRUE(L::Unite().Tampon()->DomaineRelation.Contient(30));
  ASSERT_TRUE(WinSalle::Unite().AllerA(e.s101));
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(2));
  WinAffCours::SelectionnerCours({e.Y});
  e.Choix = {e.s101, e.s101};
  E::ModifierLigneFicheCours(6, 0);
  const auto liensS101 = [&e] {
    const std::vector<std::uint32_t> l = Liens(e.Y, L::Salle);
    return std::count(l.begin(), l.end(), e.s101);
  };
  EXPECT_EQ(liensS101(), 2);
  // Both occurrences taken: a third is refused.
  e.Choix = {e.s101};
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(liensS101(), 2);
  // X, placed with one occurrence, meets W there holding the other.
  const std::uint32_t w = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Bernard}, {L::Salle, e.s101}}, 4, C::Pose);
  WinAffCours::SelectionnerCours({e.X});
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(Liens(e.X, L::Salle), std::vector<std::uint32_t>{e.s101});
  EcoleGrilles::Placer(w, -1, AB);
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(Liens(e.X, L::Salle), (std::vector<std::uint32_t>{e.s101, e.s101}));
  EXPECT_EQ(Lire(e.X).Place, 4);
  EXPECT_EQ(Lire(e.X).Etat, C::Pose);
}

// With several courses, a placed course takes the resource only when
// nothing stands against it at its places, not even an unavailability,
// which one course alone may go past.
TEST(EditionFiche, SeveralCoursesLeaveOutAPlacedOneWhereTheResourceIsUnavailable) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Salle, e.s102,
                                                   WinDisponibilite::GD_IndisponibiliteDure, 4, 4,
                                                   WinDomaine::AnneeComplete));
  WinAffCours::SelectionnerCours({e.X, e.Y});
  e.Choix = {e.s102};
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(Liens(e.X, L::Salle), std::vector<std::uint32_t>{e.s101});
  EXPECT_EQ(Liens(e.Y, L::Salle), std::vector<std::uint32_t>{e.s102});
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), std::vector<std::uint32_t>{e.Y});
  WinAffCours::SelectionnerCours({e.X});
  E::ModifierLigneFicheCours(6, 0);
  EXPECT_EQ(Liens(e.X, L::Salle), (std::vector<std::uint32_t>{e.s101, e.s102}));
  EXPECT_EQ(Lire(e.X).Etat, C::Pose);
}

// A changed course has its absences looked at again over the weeks changed;
// a teacher joining a course alone takes its imported service's group name,
// and a course whose students or subject change loses its imported
// services' correspondence.
TEST(EditionFiche, AChangedCourseHasItsAbsencesAndImportedServicesLookedAtAgain) {
  EcoleEdition e;
  e.Reponses.ReponseParDefaut(mrYes);
  std::vector<std::uint32_t> absences, correspondances;
  const auto absencesAvant = WinAbsence::Services.ActualiserAbsencesDuCours;
  const auto nomAvant = WinAffMatiere::Services.NomGroupeServiceGEPDuCours;
  WinAbsence::Services.ActualiserAbsencesDuCours = [&](const TypeDomaineHebdomadaire& w) {
    EXPECT_FALSE(w.Vide());
    absences.push_back(C::Unite().NumeroCourant());
  };
  E::Services.SupprimerCorrespondanceGEP = [&](std::uint32_t c) { correspondances.push_back(c); };
  WinAffMatiere::Services.NomGroupeServiceGEPDuCours = [](std::uint32_t) { return std::string("GR-ANG1"); };
  // Z has a room only: Martin comes alone and takes the group name.
  WinAffCours::SelectionnerCours({e.Z});
  e.Choix = {e.Martin};
  E::ModifierLigneFicheCours(2, 0);
  ASSERT_EQ(Liens(e.Z, L::Professeur), std::vector<std::uint32_t>{e.Martin});
  ASSERT_TRUE(L::AllerALaNiemeRelationRessourceCours(L::Professeur, e.Martin, e.Z, 1, AnneeEntiere));
  EXPECT_EQ(L::Unite().Tampon()->NomGroupe.str(), "GR-ANG1");
  EXPECT_EQ(Lire(e.Z).ModeRepartition, 1);
  EXPECT_EQ(absences, std::vector<std::uint32_t>{e.Z});
  EXPECT_TRUE(correspondances.empty()) << "a teacher leaves the students as they were";
  // A class added to Y: its correspondence goes.
  WinAffCours::SelectionnerCours({e.Y});
  e.Choix = {e.c6A};
  E::ModifierLigneFicheCours(4, 0);
  ASSERT_EQ(Liens(e.Y, L::Classe).size(), 2u);
  EXPECT_EQ(correspondances, std::vector<std::uint32_t>{e.Y});
  EXPECT_EQ(absences.size(), 1u) << "students of a course off the grid miss no course";
  // Another subject: the correspondence goes too.
  E::Services.ChoisirMatiere = [&e](std::uint32_t& m, std::uint32_t& modalite) {
    m = e.Francais;
    modalite = 0;
    return true;
  };
  E::ModifierLigneFicheCours(1, 0);
  ASSERT_EQ(Lire(e.Y).Matiere, e.Francais);
  EXPECT_EQ(correspondances, (std::vector<std::uint32_t>{e.Y, e.Y}));
  WinAbsence::Services.ActualiserAbsencesDuCours = absencesAvant;
  WinAffMatiere::Services.NomGroupeServiceGEPDuCours = nomAvant;
}

}  // namespace
}  // namespace zem::tests
