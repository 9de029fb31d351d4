#pragma once
// Names and labels of the resources of every genre (0 teacher, 1 group, 2
// class, 3 part of class, 4 room; a genre is read on its low 7 bits), and
// labels fitted to a width with "...": the one way every list, grid and
// print names a resource.
//
// A label fitted to a width is measured by the caller's measure of texts
// (the width of a text in the font it will be drawn in); without a measure
// nothing is cut. A part of class first falls back to shorter forms (class,
// partition and name; class and name; the name alone) before its text is
// cut.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "store/Traces.h"

namespace zem {

struct TInfosRessourceParcourue;

namespace WinAffRessource {

// The width of a text in pixels (empty: no canvas to measure on).
using TMesureTexte = std::function<int(const std::string& texte)>;

// How parts of classes are labelled: 1 class, partition and name; 2 class
// and name; 0 the name alone. The user's display setting of part names, kept
// in the base's workstation settings, which the resources' preferences page
// changes.
std::uint8_t ModeLibellePartie();
// The indentation of classes and parts.
inline constexpr const char* Indentation = "      ";

// The resource behind an item of a list kind, through its list's provider:
// false when the item stands for none.
bool RessourceDeLElement(std::uint32_t genreListe, std::uint32_t element, std::uint32_t& numero,
                         std::uint32_t& genre, std::uint32_t& numeroElement,
                         std::uint32_t& genreElement);
// The resource of the first selected item of the current list; false when
// nothing is selected.
bool RessourcePremierElementSelectionne(std::uint32_t& genre, std::uint32_t& numero);

// Names: teachers in their label mode (0 the name, 2 name and first name),
// parts in theirs (0 to 3); a genre outside 0..4 gives an empty name.
std::string NomRessourceCourante(std::uint8_t genre, int modeProfesseur, int modePartie);
std::string NomRessource(std::uint8_t genre, std::uint32_t numero, int modeProfesseur,
                         int modePartie);
// The part labelled with its class.
std::string NomCourtRessourceCourante(std::uint8_t genre, int modeProfesseur);

// The label of a part of class as the lists show it (mode 1 class,
// partition and name; 2 class and name; 0 the name), indented when asked.
std::string LibellePartieDeClasseAffichee(std::uint8_t mode, bool indenter);

// Labels: the genre shown by the current display, teachers, groups and rooms
// plain; a part as the lists label it; a class indented when asked; in the
// GEP work group a group is its name.
std::string LibelleRessourceCourante(std::uint8_t genre, int modeProfesseur, bool indenter);
std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero, int modeProfesseur,
                             bool indenter);
std::string LibelleRessourceCouranteAjuste(std::uint8_t genre, const TMesureTexte& mesure,
                                           int largeur, int modeProfesseur, bool indenter);
std::string LibelleRessourceAjuste(std::uint8_t genre, std::uint32_t numero,
                                   const TMesureTexte& mesure, int largeur, int modeProfesseur,
                                   bool indenter);

// A text cut at its end to fit the width, the suffix after what is left:
// unchanged when empty or without a measure; empty for a width of 0 or
// less; whole when not even one character fits with the suffix.
std::string AjusterALaLargeur(const std::string& texte, const TMesureTexte& mesure,
                              const std::string& suffixe, int largeur);

// Appends the current resource to a list of names (", " between), adds its
// genre to the set, and " (n)" when it may occur several times and is
// linked n > 1 times to the current course over the weeks.
void AjouterLibelleRessourceCourante(std::uint8_t genre, bool court,
                                     const TypeDomaineHebdomadaire& semaines,
                                     std::uint8_t& genres, std::string& texte);
// Inserts the resource of the current course-resource link into a sorted list.
void AjouterNumeroRessourceDuLien(std::uint8_t genre, bool court,
                                  const TypeDomaineHebdomadaire& semaines, std::uint8_t genres,
                                  TListeNumeros& liste);

// What the walks over a course's resources carry to the two actions below.
struct TContexteLibelles {
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t* Genres = nullptr;
  std::string* Texte = nullptr;
  TListeNumeros* Liste = nullptr;
};
// Walk actions (Donnees: a TContexteLibelles); they answer false.
bool ActionAjouterLibelle(TInfosRessourceParcourue& infos);
bool ActionAjouterNumero(TInfosRessourceParcourue& infos);

// ---- Changing one parameter of the selected resources (the menu's
// commands): a choice beside the list, a confirmation when several items
// are selected, the value written through the tables, the lists refreshed.
// A value a table refuses leaves that resource unchanged and the resources
// left so are named in one message at the end.

// The choice offered: its caption, its columns (name, width), its rows and
// the text of a cell (row counted from 0).
struct TChoixParametre {
  std::string Titre;
  std::vector<std::pair<std::string, int>> Colonnes;
  std::uint32_t NombreLignes = 0;
  std::function<std::string(std::uint32_t ligne, std::size_t colonne)> Texte;
  // The titles of the columns, bold and centred on the title row, on
  // several lines where they need them (none: the title row stays empty);
  // the hints of the columns; the alignment of each column's cells (0 left,
  // where none is given, 1 centred, 2 right).
  std::vector<std::string> Entetes, Bulles;
  std::vector<int> Alignements;
  // The cancel button's caption (empty: the pop-up's own).
  std::string TexteAnnuler;
  // With SurSelection, two radio buttons above the rows say whether the
  // choice goes to every element or to the selected ones: the pre-choice is
  // read from it and the answer written back there; the second is offered
  // only when SelectionActive. Their captions (empty: the pop-up's own).
  bool* SurSelection = nullptr;
  bool SelectionActive = false;
  std::string TexteTout, TexteSelection;
  // The row (from 1) a text typed over the rows goes to; absent: none.
  std::function<std::uint32_t(const std::string& texte)> Parseur;
  // The reference list whose window "Nouveau" opens beside the rows (the
  // pop-up's object of that list; 0: no "Nouveau"), and the rows counted
  // again once that window closed (absent: NombreLignes).
  std::uint8_t ObjetNouveau = 0;
  std::function<std::uint32_t()> Recompter;
  // A mark drawn centred in a cell before its text: 0 none, 1 the check
  // picture, 2 the partial check's. Absent: none.
  std::function<std::uint8_t(std::uint32_t ligne, std::size_t colonne)> Marque;
  // A click on a row (from 0) turns it in the caller's own choice, the rows
  // drawn again: the pop-up stays until Valider or Annuler, and the caller
  // reads its choice, not the row. Absent: a click selects the row.
  std::function<void(std::uint32_t ligne)> Basculer;
};
// The rows of a choice as they are now (after a "Nouveau").
inline std::uint32_t NombreDeLignes(const TChoixParametre& choix) {
  return choix.Recompter ? choix.Recompter() : choix.NombreLignes;
}
struct TServicesModification {
  // The choice shown beside the current list: the row chosen, counted from
  // 1, 0 when cancelled or none chosen. Absent: cancelled.
  std::function<std::uint32_t(const TChoixParametre& choix)> Choisir;
  // The same choice with several rows allowed: the rows chosen, counted
  // from 1, in order; none when cancelled. Absent: cancelled.
  std::function<std::vector<std::uint32_t>(const TChoixParametre& choix)> ChoisirPlusieurs;
  // A whole number typed from the value given; false when cancelled.
  // Absent: cancelled.
  std::function<bool(std::int32_t& valeur)> SaisirNombre;
  // Yes or No with a check box (ticked as `coche` says, read back); true on
  // Yes. Absent: the plain confirmation, the box kept as it is.
  std::function<bool(const std::string& question, const std::string& caseACocher, bool& coche)>
      ConfirmerAvecCase;
};
inline TServicesModification ServicesModification;

// Where those choices and the weighting chooser open: beside the current
// list, unless a window that opens them over itself gives its own rectangle
// (screen coordinates) for as long as its TChoixPres lives.
struct TRectangleDesChoix {
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  bool operator==(const TRectangleDesChoix&) const = default;
};
inline std::optional<TRectangleDesChoix> RectangleDesChoix;
class TChoixPres {
 public:
  explicit TChoixPres(const TRectangleDesChoix& ici) : avant_(RectangleDesChoix) {
    RectangleDesChoix = ici;
  }
  ~TChoixPres() { RectangleDesChoix = avant_; }
  TChoixPres(const TChoixPres&) = delete;
  TChoixPres& operator=(const TChoixPres&) = delete;

 private:
  std::optional<TRectangleDesChoix> avant_;
};

// The choice of a level: the text given first (the default level), then
// the levels in the order of their numbers; the row r (from 1) gives the
// level WinPrApp::ChercherNiveauParNumero(r - 1).
TChoixParametre ChoixNiveaux(const std::string& titre, const std::string& aucun);

// The choice of a discipline: "Aucune" (the default discipline) first, then
// each discipline by label and name; the discipline of the row chosen (from 1).
TChoixParametre ChoixDisciplines(const std::string& titre);
std::uint32_t DisciplineDuChoix(std::uint32_t ligne);
// The type-ahead of that choice: the rank, in the order of the rows, of the
// first discipline whose label is not below the text (its first 15
// characters); the last when none is.
std::uint32_t ChercherDiscipline(const std::string& texte);

void ModifierDisciplineSelection();
void ModifierCiviliteSelection();
void ModifierSiteSelection();
void ModifierNiveauSelection();
void ModifierHSMaxSelection();
void ModifierEffectifSelection();

// The choices of a civility ("(aucune)", the default civility, first, then
// by label) and of a maximum of overtime (the 21 half-hour steps of 0 to 10
// hours): the civility and the minutes of the row chosen (from 1).
TChoixParametre ChoixCivilites();
std::uint32_t CiviliteDuChoix(std::uint32_t ligne);
TChoixParametre ChoixMaxHeuresServices();
std::int32_t MaxHeuresServicesDuChoix(std::uint32_t ligne);

// What every command on the selected teachers shares: the choice (none
// when `choix` has no row), the confirmation of key `cleConfirmation` when
// several are selected, `ecrire` run for each selected teacher with the row
// chosen; the teachers sorted again when their list is sorted on column
// `colonneTri`, the list refreshed, the teachers `ecrire` refused named in
// one message. False when nothing was asked to change.
bool ModifierProfesseursSelectionnes(
    const TChoixParametre& choix, const char* cleConfirmation, std::uint8_t colonneTri,
    const std::function<bool(std::uint32_t professeur, std::uint32_t ligne)>& ecrire);
// The resources left unchanged named in one information (nothing when none).
void SignalerNonModifiees(const std::vector<std::string>& noms);

// The texts of those commands.
void InitialiserModification();

// Module: the timetable grids' blocks take their resources' labels from here.
void Initialiser();
void Finaliser();

}  // namespace WinAffRessource
}  // namespace zem
