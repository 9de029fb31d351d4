/*
 * Ties the course distribution commands to the work done in WinRepar. Initialiser registers them
 * by name, and from then on a command goes from its menu argument to a list of course numbers, to
 * the run, then to a new selection in the course list and a refresh. Removing the mode and
 * regenerating the groups ask first and change nothing when refused. The regeneration takes no
 * course list, and the service installed last only runs the distribution, leaving selection and
 * display to its caller.
 */
#include "ui/menu/FicCommandesRepartition.h"

#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/repartition/WinRepar.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCours.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::FicCommandesRepartition {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesCommandesRepartition[] = {
    {"ConfirmationGenerationGroupesTamrel",
     "Les cours répartis vont être générés de nouveau sur l'année complète, avec leurs groupes, "
     "pour TAMREL.\r\nConfirmez-vous cette génération ?"},
};

// The run of a kind over the courses concerned, its results selected.
void Repartir(std::uint8_t genre, bool selection) {
  const std::vector<std::uint32_t> cours = CoursConcernes(selection);
  WinRepar::LancerRepartition(genre, true, true, cours);
  // The results are read after the run and replace the selection the courses may have come from,
  // which is why the list was copied beforehand.
  WinAffCours::SelectionnerCours(WinRepar::ResultatsRepartition());
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
}

void SupprimerModeRepartition(bool selection) {
  std::vector<std::uint32_t> cours = CoursConcernes(selection);
  WinCommandesMenus::TFaitsPeriodes faits;
  faits.Nombre = static_cast<std::uint32_t>(cours.size());
  faits.Fixes = static_cast<std::uint32_t>(WinAffCours::NombreCoursFixes(cours));
  // The question's wording depends on these facts: a period counts as active only when the display
  // is not on the whole year.
  faits.PeriodeActive = !WinAffCours::AnneeComplete();
  faits.DansPeriodeActive = WinAffCours::CoursDansPeriodeAffichee(cours);
  faits.SurPeriodesCloturees = WinAffCours::CoursAvecSemainesCloturees(cours);
  // The empty test comes first, so that with no course concerned no question is asked.
  if (cours.empty() ||
      !WinCommandesMenus::Confirmer(WinCommandesMenus::QuestionParPeriodes(
          selection ? WinCommandesMenus::TCommandePeriodes::DepersonnaliserSelection
                    : WinCommandesMenus::TCommandePeriodes::DepersonnaliserExtraction,
          faits)))
    return;
  const std::vector<std::uint32_t> traites = WinRepar::DepersonnaliserCours(1, cours);
  // When the run reports no course treated, the courses it was given are selected instead, so the
  // selection does not end up empty.
  WinAffCours::SelectionnerCours(traites.empty() ? cours : traites);
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
}

void GenererGroupesTamrel() {
  // Only Yes goes on; any other result leaves the groups as they are.
  if (VclDialogue::AfficherMessage(true, Traduire("ConfirmationGenerationGroupesTamrel"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  WinAffCours::SelectionnerCours(WinRepar::RegenererGroupesTamrel());
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
}

}  // namespace

std::vector<std::uint32_t> CoursConcernes(bool selection) {
  if (selection) return WinAffCours::CopierSelectionCours();
  std::vector<std::uint32_t> cours;
  // Walks the course table and keeps the numbers, not the records, since the buffer read here is
  // that of the current course. A course must pass all three tests: an extracted teaching course
  // that is a child is left out.
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == WinCours::Enseignement && c.EstExtrait && c.Parente != WinCours::CoursFils)
      cours.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  return cours;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesCommandesRepartition);
  // The menu's integer serves as a flag: 0 means the extracted courses, any other value the
  // selection. The kind is fixed here, 5 per teacher and 3 for the groups.
  WinCommandesMenus::DefinirOperation("FicRepa2.RepartirParProfesseur",
                                      [](std::int32_t selection) { Repartir(5, selection != 0); });
  WinCommandesMenus::DefinirOperation("FicRepa2.GenererLesGroupes",
                                      [](std::int32_t selection) { Repartir(3, selection != 0); });
  WinCommandesMenus::DefinirOperation(
      "WinRepar.SupprimerModeRepartition",
      [](std::int32_t selection) { SupprimerModeRepartition(selection != 0); });
  WinCommandesMenus::DefinirOperation("WinRepar.GenererGroupesTamrel",
                                      [](std::int32_t) { GenererGroupesTamrel(); });
  // The personalisation of one course runs the distribution of its kind on
  // the selection, without progress window.
  WinCommandesMenus::Services.LancerRepartition = [](std::uint8_t genre, bool selection, bool) {
    WinRepar::LancerRepartition(genre, true, false, CoursConcernes(selection));
  };
}

}  // namespace zem::FicCommandesRepartition
