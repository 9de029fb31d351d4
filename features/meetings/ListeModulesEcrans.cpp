/*
 * Assembles the meetings' module list, logic first and screens after, and binds the menu
 * operations to the code that carries them out. InstallerCommandes is itself an entry of that
 * list, the last one, so the operations are defined when the modules are started. Each operation
 * is registered under a text name and receives the tag of the command, which only some of them
 * read. Those that change data first check that the base is not open for consultation.
 */
#include "features/meetings/ListeModulesEcrans.h"

#include "features/meetings/FicAffDesideratasRencontre.h"
#include "features/meetings/FicAffGrilleRencontre.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/FicLegendeGrilleRencontre.h"
#include "features/meetings/FicRubriqueRencontre.h"
#include "features/meetings/FicAffGrilleIndisponibiliteRencontre.h"
#include "features/meetings/FicAffListeClasseSessionRencontre.h"
#include "features/meetings/FicAffListeRencontre.h"
#include "features/meetings/FicAffPlanningRencontre.h"
#include "features/meetings/FicAffTableRencontre.h"
#include "features/meetings/FicExtRencontre.h"
#include "features/meetings/FicCalculRencontres.h"
#include "features/meetings/FicChoixRessourcesRencontre.h"
#include "features/meetings/FicChoixSessionRencontre.h"
#include "features/meetings/FicListeEleveRencontre.h"
#include "features/meetings/FicListeProfesseurRencontre.h"
#include "features/meetings/FicListeRencontre.h"
#include "features/meetings/FicRencontreNonPlace.h"
#include "features/meetings/FicCreationSessionRencontre.h"
#include "features/meetings/FicListeSessionRencontre.h"
#include "features/meetings/FicResoluteurRencontres.h"
#include "features/meetings/FicSelecPrioriteRencontre.h"
#include "features/meetings/ListeModules.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinPermutationGroupes.h"
#include "model/courses/WinCours.h"
#include "ui/courses/WinAffCours.h"
#include "app/noyau/WinAffichage.h"
#include "store/WinFichier.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem {

namespace {

// Registers the operations by name; a name must match the one the menus ask for. The handlers
// outlive this function, so they capture by value: capturing modifiable by reference would leave
// them a dangling reference.
void InstallerCommandes() {
  namespace A = WinAffRencontre;
  using M = std::int32_t;
  // Nothing changes a base opened for consultation.
  auto modifiable = [] { return !WinFichier::EnConsultation(); };
  // The consultation test is made inside the handler, at each call, and not once at registration:
  // the answer follows the base open at that moment.
  WinCommandesMenus::DefinirOperation("WinAffRencontre.CreerRencontre", [=](M) {
    if (modifiable()) A::CreerNouvellesRencontres();
  });
  WinCommandesMenus::DefinirOperation("WinAffRencontre.ModifierEtat", [=](M tag) {
    // One tag carries two numbers, the tens and the units: 23 gives 2 and 3, and 7 gives 0 and 7.
    // The second number therefore cannot exceed 9.
    if (modifiable()) A::ModifierEtatRencontres(tag / 10, tag % 10);
  });
  WinCommandesMenus::DefinirOperation("WinAffRencontre.ModifierMatiere", [=](M) {
    if (modifiable()) A::ModifierMatiereRencontres();
  });
  WinCommandesMenus::DefinirOperation("WinAffRencontre.ModifierDuree", [=](M) {
    if (modifiable()) A::ModifierDureeRencontres();
  });
  WinCommandesMenus::DefinirOperation("WinAffRencontre.ModifierPriorite", [=](M) {
    if (modifiable()) A::ModifierPrioriteRencontres();
  });
  WinCommandesMenus::DefinirOperation("WinAffRencontre.MettreAJourRencontresSession", [=](M) {
    if (modifiable()) A::MettreAJourRencontresSession();
  });
  // Works in consultation too, having no modifiable test. The tag is narrowed to 8 bits, so only 0
  // to 255 come through unchanged.
  WinCommandesMenus::DefinirOperation("WinAffRencontre.ExtraireRencontresDeSelection", [](M tag) {
    A::ExtraireRencontresDesRessourcesSelectionnees(static_cast<std::uint8_t>(tag));
  });
  // Also available in consultation, since it acts on the selection.
  WinCommandesMenus::DefinirOperation("WinAffRencontre.ToutSelectionner", [](M) {
    // Over the grid or the planning the list beside keeps its selection:
    // the display alone is drawn again.
    const bool affichage = A::AffichageGrilleRencontreActif || A::AffichagePlanningRencontreActif;
    // The two flags were read before this call, so nothing it does can alter which refresh
    // follows.
    A::SelectionnerToutesLesRencontres();
    if (affichage)
      WinAffichage::ActualiserAffichage(false, 0, 0, 1);
    else
      WinAffichage::ActualiserAffichage(true, 0, 1, 1);
  });
  // This operation and the next only open their screen and ignore the tag; no consultation test is
  // made here.
  WinCommandesMenus::DefinirOperation("FicCalculRencontres.AfficherCalcul",
                                      [](std::int32_t) { FicCalculRencontres::AfficherCalcul(); });
  WinCommandesMenus::DefinirOperation(
      "FicResoluteurRencontres.AfficherResoluteur",
      [](std::int32_t) { FicResoluteurRencontres::AfficherResoluteur(); });
  // Données › Cours: the current course turned into one course per teacher.
  WinCommandesMenus::DefinirOperation("FicCalculRencontres.DupliquerEtPermuterGroupes",
                                      [=](M) {
    // Kept in a local variable because its course is needed again at the end, after the display
    // has been refreshed and the selection replaced.
    const WinAffCours::TListeCours selection = WinAffCours::CopierSelectionCours();
    // Exactly one course is required: with none or several the command does nothing. The test also
    // protects the calls to front(), which is undefined on an empty list.
    if (!modifiable() || selection.size() != 1) return;
    std::vector<std::uint32_t> liste;
    // The command fills liste with the courses to select afterwards. When it returns false,
    // neither the display nor the selection is touched.
    if (!WinPermutationGroupes::CommandePermuterGroupes(selection.front(), liste)) return;
    // The display is refreshed first, then the courses of liste are selected in it, and last the
    // view goes to the course the command started from.
    WinAffichage::ActualiserAffichage(true, 0, 1, 1);
    WinAffCours::SelectionnerCours(liste);
    WinCours::AllerAuCours(selection.front());
  });
}

}  // namespace

// The rows of ModulesRencontres come first, so the screens start after the logic they use. A
// screen that has a Finaliser must name it in the third field, as nullptr there means nothing is
// run at closing. The last row is no module of its own: it uses the same mechanism to run
// InstallerCommandes once the rows above have started.
std::vector<Modules::TModule> ModulesRencontresEcrans() {
  return Modules::Concatener(
      {ModulesRencontres(),
       {
           {"FicCalculRencontres", FicCalculRencontres::Initialiser, FicCalculRencontres::Finaliser},
           {"FicResoluteurRencontres", FicResoluteurRencontres::Initialiser, nullptr},
           {"FicCreationSessionRencontre", FicCreationSessionRencontre::Initialiser, nullptr},
           {"FicAffListeClasseSessionRencontre", FicAffListeClasseSessionRencontre::Initialiser,
            nullptr},
           {"FicListeSessionRencontre", FicListeSessionRencontre::Initialiser,
            FicListeSessionRencontre::Finaliser},
           {"FicAffGrilleIndisponibiliteRencontre", FicAffGrilleIndisponibiliteRencontre::Initialiser,
            FicAffGrilleIndisponibiliteRencontre::Finaliser},
           {"FicChoixSessionRencontre", FicChoixSessionRencontre::Initialiser, nullptr},
           {"FicChoixRessourcesRencontre", FicChoixRessourcesRencontre::Initialiser,
            FicChoixRessourcesRencontre::Finaliser},
           {"FicSelecPrioriteRencontre", FicSelecPrioriteRencontre::Initialiser, nullptr},
           {"FicRencontreNonPlace", FicRencontreNonPlace::Initialiser,
            FicRencontreNonPlace::Finaliser},
           {"FicListeRencontre", FicListeRencontre::Initialiser, FicListeRencontre::Finaliser},
           {"FicListeProfesseurRencontre", FicListeProfesseurRencontre::Initialiser, nullptr},
           {"FicListeEleveRencontre", FicListeEleveRencontre::Initialiser, nullptr},
           {"FicAffListeRencontre", FicAffListeRencontre::Initialiser, FicAffListeRencontre::Finaliser},
           {"FicAffDesideratasRencontre", FicAffDesideratasRencontre::Initialiser,
            FicAffDesideratasRencontre::Finaliser},
           {"FicGrilleRencontre", FicGrilleRencontre::Initialiser, nullptr},
           {"FicLegendeGrilleRencontre", FicLegendeGrilleRencontre::Initialiser, nullptr},
           {"FicRubriqueRencontre", FicRubriqueRencontre::Initialiser,
            FicRubriqueRencontre::Finaliser},
           {"FicAffGrilleRencontre", FicAffGrilleRencontre::Initialiser,
            FicAffGrilleRencontre::Finaliser},
           {"FicAffPlanningRencontre", FicAffPlanningRencontre::Initialiser,
            FicAffPlanningRencontre::Finaliser},
           {"FicAffTableRencontre", FicAffTableRencontre::Initialiser,
            FicAffTableRencontre::Finaliser},
           {"FicExtRencontre", FicExtRencontre::Initialiser, nullptr},
           {"CommandesRencontres", InstallerCommandes, nullptr},
       }});
}

}  // namespace zem
