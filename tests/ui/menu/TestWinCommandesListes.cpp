// The commands that act on the current list whichever it is: which list's
// select-all and delete run for each work group, list and display, what
// "Définir une extraction" opens, and the items left disabled while the
// operation they would run is not installed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/menu/WinCommandesListes.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem {
namespace {

namespace L = WinCommandesListes;

// A display: its work group, list kind and the list's category (0 subjects,
// 1 teachers, 2 classes, 3 students, 4 groups, 5 rooms, 6 courses and
// councils, 7 others), its tab and its number in the tab.
struct TAffichage {
  // The cases below fill these fields by position: {3, 1, 0, "ZEM.MAT", 1} is group 3, list 1,
  // category 0, then the tab and display 1 in it. Changing the order here would silently change
  // their meaning.
  std::uint8_t groupe, genreListe, categorie;
  const char* onglet;
  std::uint8_t numero;
};

// Only these five fields are filled; the others keep their defaults, so the expected results
// depend on nothing else.
TContexteMiseAJourMenus Contexte(const TAffichage& a) {
  TContexteMiseAJourMenus c;
  c.Groupe = a.groupe;
  c.GenreListe = a.genreListe;
  c.Categorie = a.categorie;
  c.CheminOnglet = a.onglet;
  c.NumeroAffichage = a.numero;
  return c;
}

// A null operation means that there is none. It is turned into a text because a string cannot be
// built from a null pointer, and so that a failure prints something readable.
std::string Texte(const char* operation) { return operation ? operation : "(rien)"; }

// Names the failing case, for instance "ZEM.MAT 1, groupe 3, liste 1".
std::string Cas(const TAffichage& a) {
  return std::string(a.onglet) + " " + std::to_string(a.numero) + ", groupe " +
         std::to_string(a.groupe) + ", liste " + std::to_string(a.genreListe);
}

// The list alone does not decide. The subjects' tab runs one operation on display 1 and another on
// display 3; the councils' tab has one on display 1 but none on 4 and 6. Teachers, classes and
// rooms share a single operation. The participants have theirs although their list kind is 0 and
// their category 7, as for the absence statistics, which have none.
TEST(CommandesListes, TheSelectAllRunsTheOperationOfTheListShown) {
  const struct {
    TAffichage affichage;
    const char* operation;
  } cas[] = {
      {{3, 1, 0, "ZEM.MAT", 1}, "FicMatie.ToutSelectionnerMatieres"},
      {{3, 1, 0, "ZEM.MAT", 3}, "FicPoidsMa.ToutSelectionnerPoidsMatieres"},
      {{3, 2, 1, "ZEM.PROF", 1}, "WinEdite.ToutSelectionnerRessources"},
      {{3, 3, 2, "ZEM.CLA", 1}, "WinEdite.ToutSelectionnerRessources"},
      {{3, 4, 3, "ZEM.ELEVE", 1}, "WinAffEleve.ToutSelectionnerEleves"},
      {{3, 6, 5, "ZEM.SALLE", 1}, "WinEdite.ToutSelectionnerRessources"},
      {{3, 2, 1, "ZEM.REPAR", 1}, "WinEdite.ToutSelectionnerRessources"},
      {{3, 0, 7, "ZEM.COURS", 2}, nullptr},
      {{1, 8, 7, "PREV.MEF", 1}, "WinAffMEF.ToutSelectionnerMEF"},
      {{1, 15, 7, "PREV.CLASSEPREV", 1}, "TInfosAffichageClassePrev.ToutSelectionner"},
      {{1, 9, 7, "PREV.SERV", 1}, nullptr},
      {{4, 2, 1, "SERV.PROF", 1}, "WinEdite.ToutSelectionnerRessources"},
      {{4, 9, 7, "SERV.DISCIPLINE", 1}, nullptr},
      {{5, 5, 4, "GEP.GROUPE", 1}, nullptr},
      {{6, 2, 1, "ABS.PROF", 1}, "WinEdite.ToutSelectionnerRessources"},
      {{6, 0, 7, "ABS.STAT", 1}, nullptr},
      {{7, 10, 6, "CONS.CONS", 1}, "WinAffConseilDeClasse.ToutSelectionnerConseils"},
      {{7, 0, 7, "CONS.PART", 3}, "WinAffParticipantConseil.ToutSelectionnerParticipants"},
      {{7, 0, 7, "CONS.PART", 1}, "WinAffParticipantConseil.ToutSelectionnerParticipants"},
      {{7, 10, 6, "CONS.CONS", 4}, nullptr},
      {{7, 10, 6, "CONS.CONS", 6}, nullptr},
      // The meetings' teachers and students, whatever their list; not the sessions.
      {{8, 2, 1, "RENC.PROF", 2}, "WinEdite.ToutSelectionnerRessources"},
      {{8, 4, 3, "RENC.ELEVE", 1}, "WinAffEleve.ToutSelectionnerEleves"},
      {{8, 11, 7, "RENC.SESS", 1}, nullptr},
      {{8, 12, 7, "RENC.RENC", 1}, nullptr},
  };
  // A failing case does not stop the loop, so one run reports all the cases that differ.
  for (const auto& k : cas)
    EXPECT_EQ(Texte(L::OperationToutSelectionner(Contexte(k.affichage))), Texte(k.operation))
        << Cas(k.affichage);
}

// The same list can be deletable in one work group and not in another. Teachers can be deleted in
// groups 1, 3, 4 and 6 but not in 2 and 5, classes in 1, 2, 3 and 6 but not in 4, and groups in 3
// but not in 1. A null operation stands for a list without deletion.
TEST(CommandesListes, TheDeleteRunsTheOperationOfTheListByWorkGroup) {
  const struct {
    TAffichage affichage;
    const char* operation;
  } cas[] = {
      {{1, 8, 7, "PREV.MEF", 1}, "FicListeMEF.SupprimerSelection"},
      {{1, 15, 7, "PREV.CLASSEPREV", 1}, "TInfosAffichageClassePrev.SupprimerSelection"},
      {{1, 1, 0, "PREV.MAT", 1}, "FicMatie.SupprimerSelection"},
      {{1, 2, 1, "PREV.PROF", 1}, "WinAffProfesseur.SupprimerSelection"},
      {{1, 3, 2, "PREV.CLA", 1}, "WinAffClasse.SupprimerSelection"},
      {{1, 5, 4, "PREV.GROUPE", 1}, nullptr},
      {{2, 1, 0, "PREP.MAT", 1}, "FicMatie.SupprimerSelection"},
      {{2, 2, 1, "PREP.PROF", 1}, nullptr},
      {{2, 3, 2, "PREP.CLA", 1}, "WinAffClasse.SupprimerSelection"},
      {{3, 1, 0, "ZEM.MAT", 1}, "FicMatie.SupprimerSelection"},
      {{3, 2, 1, "ZEM.PROF", 1}, "WinAffProfesseur.SupprimerSelection"},
      {{3, 3, 2, "ZEM.CLA", 1}, "WinAffClasse.SupprimerSelection"},
      {{3, 4, 3, "ZEM.ELEVE", 1}, "WinAffEleve.SupprimerSelection"},
      {{3, 5, 4, "ZEM.GROUPE", 1}, "WinAffGroupe.SupprimerSelection"},
      {{3, 6, 5, "ZEM.SALLE", 1}, "WinAffSalle.SupprimerSelection"},
      {{3, 7, 6, "ZEM.COURS", 1}, "WinAffCours.SupprimerSelection"},
      {{3, 0, 7, "ZEM.COURS", 2}, nullptr},
      {{4, 2, 1, "SERV.PROF", 1}, "WinAffProfesseur.SupprimerSelection"},
      {{4, 3, 2, "SERV.CLA", 1}, nullptr},
      {{5, 2, 1, "GEP.PROF", 1}, nullptr},
      {{6, 2, 1, "ABS.PROF", 1}, "WinAffProfesseur.SupprimerSelection"},
      {{6, 3, 2, "ABS.CLA", 1}, "WinAffClasse.SupprimerSelection"},
      {{7, 10, 6, "CONS.CONS", 1}, "WinAffConseilDeClasse.SupprimerSelection"},
      {{7, 0, 7, "CONS.PART", 1}, "WinAffParticipantConseil.SupprimerParticipants"},
      {{8, 12, 7, "RENC.RENC", 1}, nullptr},
  };
  for (const auto& k : cas)
    EXPECT_EQ(Texte(L::OperationSupprimerSelection(Contexte(k.affichage))), Texte(k.operation))
        << Cas(k.affichage);
}

// The answer depends on the group as well as the list: list 2 opens the resources' dialog in group
// 3 and nothing in group 8. For list 12 of group 8 the session flag decides, between the meetings'
// dialog and none.
TEST(CommandesListes, TheDefinitionOfAnExtractionOpensTheDialogOfTheList) {
  using D = L::TDefinitionExtraction;
  const struct {
    std::uint8_t groupe, genreListe;
    bool session;
    D definition;
  } cas[] = {
      {3, 2, false, D::Ressources},  {3, 3, false, D::Ressources}, {3, 5, false, D::Ressources},
      {3, 6, false, D::Ressources},  {8, 2, false, D::Aucune},     {6, 4, false, D::Ressources},
      {7, 10, false, D::Ressources}, {3, 7, false, D::Cours},      {3, 1, false, D::Aucune},
      {3, 0, false, D::Aucune},      {8, 12, true, D::Rencontres}, {8, 12, false, D::Aucune},
  };
  // The casts to int make the message print numbers: a std::uint8_t sent to a stream is written as
  // a character.
  for (const auto& k : cas)
    EXPECT_EQ(L::DefinitionExtraction(k.groupe, k.genreListe, k.session), k.definition)
        << "groupe " << int(k.groupe) << ", liste " << int(k.genreListe) << ", session "
        << k.session;
}

// The items are followed through three states: operation absent, installed, then removed again.
// The deletion item serves as a control, since installing the select-all must not enable it.
TEST(CommandesListes, AnItemStaysDisabledWhileItsListsOperationIsNotInstalled) {
  const TContexteMiseAJourMenus poids = Contexte({3, 1, 0, "ZEM.MAT", 3});
  const char* selection = "FicPoidsMa.ToutSelectionnerPoidsMatieres";
  // The whole test rests on this operation being absent at the start; were it installed, the first
  // round would find the item enabled.
  ASSERT_FALSE(WinCommandesMenus::OperationDefinie(selection));
  TEtatsMenus etats;
  // Both items are enabled again before each decision. Without that the second round would start
  // from the false left by the first and could not show that the item is now left alone.
  const auto decider = [&] {
    etats["CmdToutSelectionner"].Actif = true;
    etats["CmdSupprimerSelection"].Actif = true;
    L::DesactiverSansOperation(poids, etats);
  };
  decider();
  EXPECT_FALSE(*etats["CmdToutSelectionner"].Actif);
  EXPECT_FALSE(*etats["CmdSupprimerSelection"].Actif);
  int appels = 0;
  // The function holds a reference to the local counter, so it has to be removed before the test
  // ends.
  WinCommandesMenus::DefinirOperation(selection, [&](std::int32_t) { ++appels; });
  decider();
  EXPECT_TRUE(*etats["CmdToutSelectionner"].Actif);
  EXPECT_FALSE(*etats["CmdSupprimerSelection"].Actif);
  // Running an installed operation returns true and calls it once, as the counter confirms.
  EXPECT_TRUE(WinCommandesMenus::ExecuterOperation(selection, 0));
  EXPECT_EQ(appels, 1);
  // Installing a null function removes the operation: running it then returns false and the
  // counter's reference is no longer held.
  WinCommandesMenus::DefinirOperation(selection, nullptr);
  EXPECT_FALSE(WinCommandesMenus::ExecuterOperation(selection, 0));
  // A display without a select-all never enables it.
  etats["CmdToutSelectionner"].Actif = true;
  // This display has no select-all operation at all, as the table of the first test shows, so the
  // item just enabled is turned off whatever is installed.
  L::DesactiverSansOperation(Contexte({8, 12, 7, "RENC.RENC", 1}), etats);
  EXPECT_FALSE(*etats["CmdToutSelectionner"].Actif);
}

}  // namespace
}  // namespace zem
