/*
 * Connects the Edit menu's commands on subjects, teachers and classes to the windows and list
 * functions that carry them out. Some operations forward directly to a subject or family function.
 * The two constraint windows share one helper, which runs the window on the selected resources,
 * then sorts and refreshes the list. The colour and the students per group are first asked of the
 * user, and are applied only when validated.
 */
#include "ui/menu/FicCommandesRessources.h"


#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/graphpan.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"
#include "ui/grids/contraintes/WinTraceDispo.h"
#include "ui/lists/FicChoixFamille.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinSaisieRessources.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinColorDialog.h"

namespace zem::FicCommandesRessources {

namespace {

// The window run on the current list's selection, the list sorted again
// when sorted on the column of what changed (teachers, classes: 0 for
// none), then refreshed.
void OuvrirSurSelection(int (*fenetre)(const std::vector<WinJoursGarantis::TRessource>&),
                        std::uint8_t colonneProfesseurs, std::uint8_t colonneClasses) {
  fenetre(WinTraceDispo::RessourcesSelectionnees(WinAffichage::GenreListeCourante()));
  // Read once the window has closed; the window's result is not looked at, so sorting and
  // refreshing also follow a cancelled entry.
  const std::uint8_t genre = WinAffichage::GenreRessourceAffichee;
  namespace S = WinSaisieRessources;
  // 0 is the teachers' list and 2 the classes'. For the maximum hours (20, 7), teachers are sorted
  // again if sorted on column 20, classes if on column 7; for the guaranteed days (21, 0), classes
  // are never sorted again.
  if (genre == 0 && colonneProfesseurs != 0)
    S::TrierSiTrieSur(TGenreRessource::Professeur, colonneProfesseurs);
  if (genre == 2 && colonneClasses != 0) S::TrierSiTrieSur(TGenreRessource::Classe, colonneClasses);
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
}

// The colour dialog opened on the first selected subject's colour; the
// colour chosen given to the selected subjects.
void ModifierCouleurMatieres() {
  namespace S = WinSaisieRessources;
  // The selection is that of the subjects list, so the command does nothing while another list is
  // current.
  if (WinAffichage::GenreListeCourante() != S::ListeMatieres) return;
  TXebsSkinColorDialog dialogue;
  dialogue.Color = static_cast<TColor>(S::CouleurPremiereMatiere());
  if (!dialogue.Execute()) return;
  S::AppliquerCouleurMatieres(static_cast<std::int32_t>(dialogue.Color));
}

// The students per group typed in the numeric entry window, given to the
// selected subjects.
void ModifierEffectifParGroupeMatieres() {
  if (WinAffichage::TypeListeAffichee != 0) return;
  // The current base's value is the starting one; the entry window receives the same variable and
  // what it holds on OK is applied.
  std::int32_t valeur = WinPreference::InfosBaseCourante().EffectifParGroupe;
  QRect rect;
  // The window is placed from the list's rectangle in screen coordinates. Without a list or its
  // widget the rectangle stays null and the entry is still opened.
  if (const auto l = WinAffichage::InfosListe(1).Liste)
    if (QWidget* w = l->RecupereListe())
      rect = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  if (FicSaisieNumerique::SaisirNombre(rect, FicSaisieNumerique::OptionEffectifParGroupe,
                                       valeur) != mrOk)
    return;
  WinAffMatiere::AppliquerEffectifParGroupeSelection(valeur);
}

}  // namespace

void Initialiser() {
  WinCommandesMenus::DefinirOperation("FicChoixFamille.AffecterFamille",
                                      [](std::int32_t) { FicChoixFamille::AffecterFamille(); });
  WinCommandesMenus::DefinirOperation("FicMatie.ToutSelectionnerMatieres", [](std::int32_t) {
    WinAffMatiere::SelectionnerToutesMatieres();
  });
  WinCommandesMenus::DefinirOperation("FicMatie.SupprimerSelection", [](std::int32_t) {
    WinAffMatiere::SupprimerMatieresSelectionnees();
  });
  WinCommandesMenus::DefinirOperation("WinAffMatiere.ModifierEffectifParGroupeSelection",
                                      [](std::int32_t) { ModifierEffectifParGroupeMatieres(); });
  WinCommandesMenus::DefinirOperation("WinAffMatiere.ModifierCouleur",
                                      [](std::int32_t) { ModifierCouleurMatieres(); });
  WinCommandesMenus::DefinirOperation("FicMaxHeures.AffecterMaxHeures", [](std::int32_t) {
    // The numbers are the columns showing the maximum hours, teachers first, then classes; they
    // must follow any change in the numbering of those lists' columns.
    OuvrirSurSelection(&FicMaxHr::AfficherMaxHeures, 20, 7);
  });
  WinCommandesMenus::DefinirOperation("FicJoursGarantis.GarantirJoursLibres", [](std::int32_t) {
    OuvrirSurSelection(&FicJoursGarantis::AfficherJoursGarantis, 21, 0);
  });
}

}  // namespace zem::FicCommandesRessources
