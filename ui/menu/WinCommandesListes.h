#pragma once
// The commands that act on the current list whichever it is: select every
// row, delete the selected items, define an extraction. One menu item serves
// every list; the command picks the operation of the list concerned from the
// current work group, list and display, and runs it by its name among the
// operations the lists install (WinCommandesMenus::DefinirOperation). A list
// not built yet installs nothing: its command then does nothing, and its
// item stays disabled.

#include <cstdint>

#include "ui/menu/WinMenus.h"

namespace zem::WinCommandesListes {

// The operation that selects every row of the current list (null: none).
const char* OperationToutSelectionner(const TContexteMiseAJourMenus& contexte);
// The operation that deletes the items selected in the current list (null:
// none); each asks its own confirmation.
const char* OperationSupprimerSelection(const TContexteMiseAJourMenus& contexte);

// What "Définir une extraction" opens for the current list.
enum class TDefinitionExtraction : std::uint8_t {
  Aucune,
  Ressources,  // the dialog of the resources by their occupation
  Cours,       // the course extraction dialog
  Rencontres,  // the meetings extraction dialog (a meeting session chosen)
};
TDefinitionExtraction DefinitionExtraction(std::uint8_t groupe, std::uint8_t genreListe,
                                           bool sessionRencontre);
// The name the meetings dialog installs its opening under.
inline constexpr const char* OperationExtractionRencontres =
    "FicExtRencontre.DefinirExtractionRencontres";

// The select-all and delete items disabled where the operation they would
// run is not installed, after the rules of the pass have decided.
void DesactiverSansOperation(const TContexteMiseAJourMenus& contexte, TEtatsMenus& etats);

}  // namespace zem::WinCommandesListes
