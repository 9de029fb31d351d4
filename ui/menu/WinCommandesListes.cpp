/*
 * Chooses, from the tab, work group, list kind, display and category of the current context, the
 * name of the operation that a shared menu command must run. The functions return names or an
 * enumeration value and run nothing themselves. DesactiverSansOperation uses the same two choices
 * as the commands, then asks WinCommandesMenus whether the name is installed, so that an item's
 * state and its effect follow the same rules. Null means that the command has no operation for
 * this list.
 */
#include "ui/menu/WinCommandesListes.h"

#include <initializer_list>
#include <string_view>

#include "ui/menu/WinCommandesMenus.h"

namespace zem::WinCommandesListes {

namespace {

// The delete operations of the resource lists, by the list's category (0
// subjects, 1 teachers, 2 classes, 3 students, 4 groups, 5 rooms, 6 courses).
constexpr const char* SuppressionsParCategorie[] = {
    "FicMatie.SupprimerSelection",     "WinAffProfesseur.SupprimerSelection",
    "WinAffClasse.SupprimerSelection", "WinAffEleve.SupprimerSelection",
    "WinAffGroupe.SupprimerSelection", "WinAffSalle.SupprimerSelection",
    "WinAffCours.SupprimerSelection"};

// Limits the delete operation to the categories the caller allows. With {0, 2}, category 2 gives
// WinAffClasse.SupprimerSelection and category 1 gives null. The values passed serve as indexes
// into the seven names above, so they must stay between 0 and 6.
const char* SuppressionParmi(const TContexteMiseAJourMenus& c,
                             std::initializer_list<std::uint8_t> categories) {
  for (const std::uint8_t k : categories)
    if (c.Categorie == k) return SuppressionsParCategorie[k];
  return nullptr;
}

// The whole path must match, case included: a path that merely starts with the given text is
// another tab.
bool Onglet(const TContexteMiseAJourMenus& c, std::string_view chemin) {
  return c.CheminOnglet == chemin;
}

}  // namespace

// Works in two stages: a filter that says whether the display has a select-all at all, then the
// choice of the operation, from the most particular case to the category.
const char* OperationToutSelectionner(const TContexteMiseAJourMenus& c) {
  // The displays whose list is not the one of their tab.
  const bool professeursRencontres = Onglet(c, "RENC.PROF");
  const bool classesPrevisionnelles = Onglet(c, "PREV.CLASSEPREV");
  bool elevesRencontres = false, repartition = false;
  // The path can equal one tab at most, so at most one of these flags becomes true. On RENC.SESS
  // all of them stay false and the decision falls to the group and the list kind.
  if (!professeursRencontres && !Onglet(c, "RENC.SESS")) {
    elevesRencontres = Onglet(c, "RENC.ELEVE");
    if (!elevesRencontres) repartition = Onglet(c, "ZEM.REPAR");
  }
  const std::uint8_t g = c.Groupe, l = c.GenreListe;
  const bool listeCommune = l == 1 || l == 2 || l == 3 || l == 8;
  // In group 7, displays 4 and 6 do not qualify by the group; they pass the filter below only
  // through a common list kind.
  const bool conseils = g == 7 && c.NumeroAffichage != 4 && c.NumeroAffichage != 6;
  // One reason is enough to go on. Group 2 with list kind 5 on an ordinary tab has none and gets
  // null, whatever its category.
  if (g != 3 && !listeCommune && !conseils && !repartition && g != 6 && !professeursRencontres &&
      !elevesRencontres && !classesPrevisionnelles)
    return nullptr;
  // The tabs decide before the group and the category, because their list is not the one the
  // category tells. On RENC.PROF, for instance, the resources are selected even if the category is
  // 3.
  if (classesPrevisionnelles) return "TInfosAffichageClassePrev.ToutSelectionner";
  if (professeursRencontres) return "WinEdite.ToutSelectionnerRessources";
  if (elevesRencontres) return "WinAffEleve.ToutSelectionnerEleves";
  if (g == 7)
    return c.NumeroAffichage == 3 || Onglet(c, "CONS.PART")
               ? "WinAffParticipantConseil.ToutSelectionnerParticipants"
               : "WinAffConseilDeClasse.ToutSelectionnerConseils";
  // List kind 8 must be caught before the switch, which looks at the category alone and would pick
  // another list's operation.
  if (l == 8) return "WinAffMEF.ToutSelectionnerMEF";
  switch (c.Categorie) {
    case 0:
      // The subjects' tab shows the pedagogical weights as its third display.
      return Onglet(c, "ZEM.MAT") && c.NumeroAffichage == 3
                 ? "FicPoidsMa.ToutSelectionnerPoidsMatieres"
                 : "FicMatie.ToutSelectionnerMatieres";
    case 3:
      return "WinAffEleve.ToutSelectionnerEleves";
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
      return "WinEdite.ToutSelectionnerRessources";
    // Having passed the filter does not guarantee an operation: a category above 6 still gives
    // null.
    default:
      return nullptr;
  }
}

// The work group decides which categories can be deleted. Group 6 takes categories 1 and 2 only,
// although select-all accepts all seven there, so an item may be selectable without being
// deletable.
const char* OperationSupprimerSelection(const TContexteMiseAJourMenus& c) {
  switch (c.Groupe) {
    case 1:
      // List kind 8 and the planned classes' tab have their own delete operation and go before the
      // category, which would otherwise lead to the operation of the subjects, teachers or
      // classes.
      if (c.GenreListe == 8) return "FicListeMEF.SupprimerSelection";
      if (Onglet(c, "PREV.CLASSEPREV")) return "TInfosAffichageClassePrev.SupprimerSelection";
      return SuppressionParmi(c, {0, 1, 2});
    case 2:
      return SuppressionParmi(c, {0, 2});
    case 3:
      return SuppressionParmi(c, {0, 1, 2, 3, 4, 5, 6});
    case 4:
      return SuppressionParmi(c, {1});
    case 6:
      return SuppressionParmi(c, {1, 2});
    case 7:
      // The participants' tab deletes the selected participants.
      return Onglet(c, "CONS.PART") ? "WinAffParticipantConseil.SupprimerParticipants"
                                    : "WinAffConseilDeClasse.SupprimerSelection";
    default:
      return nullptr;
  }
}

// The order of the tests settles the overlaps. List kind 7 in group 6 gives Ressources, since the
// group is tested first; in group 3 it gives Cours. List kind 5 in group 8 fits no test and gives
// Aucune, as does kind 12 without a meeting session.
TDefinitionExtraction DefinitionExtraction(std::uint8_t groupe, std::uint8_t genreListe,
                                           bool sessionRencontre) {
  const bool ressources = genreListe == 2 || genreListe == 3 || genreListe == 5 || genreListe == 6;
  if ((ressources && groupe != 8) || groupe == 6 || groupe == 7)
    return TDefinitionExtraction::Ressources;
  if (genreListe == 7) return TDefinitionExtraction::Cours;
  if (genreListe == 12 && sessionRencontre) return TDefinitionExtraction::Rencontres;
  return TDefinitionExtraction::Aucune;
}

// Only ever takes the active state away, so an item the rules have already disabled stays so. It
// must run after them: a rule applied later could enable an item that has nothing to run.
void DesactiverSansOperation(const TContexteMiseAJourMenus& contexte, TEtatsMenus& etats) {
  const auto desactiver = [&](const char* element, const char* operation) {
    // The null test comes first because OperationDefinie takes a string_view, which must not be
    // built from a null pointer.
    if (!operation || !WinCommandesMenus::OperationDefinie(operation)) etats[element].Actif = false;
  };
  desactiver("CmdToutSelectionner", OperationToutSelectionner(contexte));
  desactiver("CmdSupprimerSelection", OperationSupprimerSelection(contexte));
}

}  // namespace zem::WinCommandesListes
