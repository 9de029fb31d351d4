#pragma once
// What the small entry dialogs of the Edit menu do to the resources selected
// in the current list, without a screen: a free information or an
// abbreviation typed for them, the capacity or the number of rooms of the
// selected rooms, and the replacer status of the selected teachers. The
// dialogs (FicSaisieRenseignement, FicSalle, FicStatutRemplacant) show the
// values read here and hand back what the user chose.
//
// Every change of several items is confirmed first (as the user's preference
// of confirmations says; a confirmation not shown is answered Oui), and the
// current list is refreshed through its provider afterwards.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/resources/WinRessource.h"

namespace zem::WinSaisieRessources {

// A resource of the current list's selection.
struct TRessourceSelectionnee {
  std::uint32_t Numero = 0;
  TGenreRessource Genre = TGenreRessource::Aucun;
};

// The items selected in the current list, and the resources they stand for
// (an item with no resource left out), in the selection's order.
std::uint32_t NombreElementsSelectionnes();
std::vector<TRessourceSelectionnee> RessourcesSelectionnees();

// Asks the confirmation of that key when two or more items are selected (as
// the preference of confirmations says); true to go on.
bool ConfirmerSiPlusieurs(const char* cle);

// --- Free information and abbreviation --------------------------------------------

inline constexpr std::uint8_t SaisieInformation = 0, SaisieAbreviation = 1;
// The longest text of each kind: 40 for the information, 5 for the
// abbreviation, 0 (no limit) for another kind.
int LongueurMaximale(std::uint8_t genre);
// The text given to the selected resources that take it: the teachers'
// abbreviation; the information of the teachers, classes or rooms, by the
// genre of the last item. False when nothing was changed (declined, nothing
// selected that takes it).
bool AppliquerRenseignement(std::uint8_t genre, const std::string& texte);
// The teachers', classes' or rooms' list sorted again (no wait window, the
// display left to its refresh) when it is sorted on that catalogue column,
// after a change of the selected resources touched it.
void TrierSiTrieSur(TGenreRessource genre, std::uint8_t colonne);

// --- Capacity and number of rooms ---------------------------------------------------

// The value the dialog starts from: that of the first selected room (0 when
// no room is selected).
std::int32_t ValeurPremiereSalle(bool capacite);
// The value given to every selected room, each room checked by the room
// table's own rules; the rooms that refused it are named in one message.
// False when nothing was changed.
bool AppliquerSaisieSalle(bool capacite, std::int32_t valeur);

// --- Colour of subjects -----------------------------------------------------------

// The list of subjects, whose selection the colour command changes.
inline constexpr std::uint8_t ListeMatieres = 1;
// The colour the dialog opens on: the first selected subject's (the default
// subject colour when none is selected).
std::int32_t CouleurPremiereMatiere();
// The colour given to every subject selected in the subjects list (confirmed
// first when two items or more are selected). False when nothing was
// changed (another list, declined, nothing selected).
bool AppliquerCouleurMatieres(std::int32_t couleur);

// --- Replacer status -------------------------------------------------------------

// Every selected teacher is a replacer (true with no teacher selected); no
// selected teacher is one.
bool TousRemplacants();
bool AucunRemplacant();
// The status the dialog proposes: all or none as they are; none become all
// (the dialog offers to make them replacers).
struct TEtatRemplacant {
  bool Tous = false;
  bool Aucun = false;
};
TEtatRemplacant EtatInitialRemplacant();
// The check box's cycle: all, then none, then as they are, then all again.
TEtatRemplacant EtatSuivantRemplacant(TEtatRemplacant etat);
// The subjects' choice: 1 the subjects each teaches given for replacements,
// 0 every replacement subject taken away.
inline constexpr std::uint8_t MatieresEnseignees = 1, MatieresEnlevees = 0;
// Applies the status chosen to the selected teachers (confirmed first when
// two or more are selected): all, replacers; none, not replacers; neither,
// each keeps his status. The replacement subjects of a teacher made or kept
// a replacer are cleared and, in the first mode, given those he teaches;
// those of a teacher who stops being one are cleared.
bool AppliquerStatutRemplacant(TEtatRemplacant etat, std::uint8_t mode);

// What the absences keep of a teacher's replacement subjects: cleared and,
// when asked, given the subjects the teacher teaches. Absent: the table of
// the substitutes' subjects does it (tests may replace it).
struct TServices {
  std::function<void(std::uint32_t professeur, bool matieresEnseignees)> MatieresRemplacement;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::WinSaisieRessources
