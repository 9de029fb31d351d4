#include "ui/menu/WinModifierEtatCours.h"

#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Xi.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/grids/WinGrill.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::WinModifierEtatCours {

namespace {

namespace C = WinCours;
using Traduction::Traduire;

const Traduction::TTexte TextesWinModifierEtatCours[] = {
    {"WinModifierEtatCoursConfirmer", "Confirmez-vous la modification de %d cours ?"},
    {"WinModifierEtatCoursAucun", "Aucun des cours ne peut prendre cette modification."},
    {"WinModifierEtatCoursNonEcrit",
     "La modification n'a pas pu être enregistrée : la base est restée telle qu'elle était."},
};

bool Interclasse(std::uint8_t action) {
  return action == ActiverInterclasse || action == DesactiverInterclasse;
}

}  // namespace

std::vector<std::uint32_t> CoursConcernes(bool surSelection) {
  std::vector<std::uint32_t> r;
  const auto garder = [](const TCours& k) {
    return k.StatutCours == C::Enseignement && k.Parente != C::CoursFils;
  };
  TGardePosition garde(C::Unite());
  if (surSelection) {
    const TSelectionCours& selection = WinRubri::SelectionCourante();
    for (std::uint32_t i = 1; i <= selection.Cours.Nombre; ++i) {
      const std::uint32_t c = selection.Cours.Valeur(i);
      TCours k{};
      if (C::Unite().CopierArticle(c, &k) && garder(k)) r.push_back(c);
    }
  } else {
    C::Unite().Parcourir(0, [&] {
      const std::uint32_t c = C::Unite().NumeroCourant();
      TCours k{};
      if (C::Unite().CopierArticle(c, &k) && garder(k) && k.EstExtrait && k.DansDomaine)
        r.push_back(c);
      return false;
    });
  }
  return r;
}

bool ModifierEtatCours(bool surSelection, std::uint8_t action, bool confirmer) {
  if (!Interclasse(action)) return WinEtatCours::ModifierEtatCours(surSelection, action, confirmer);
  const bool valeur = action == ActiverInterclasse;
  std::vector<std::uint32_t> aChanger;
  for (const std::uint32_t c : CoursConcernes(surSelection)) {
    TCours k{};
    if (C::Unite().CopierArticle(c, &k) && k.AvecInterClasse != valeur) aChanger.push_back(c);
  }
  if (aChanger.empty()) {
    if (!CoursConcernes(surSelection).empty())
      VclDialogue::AfficherMessage(true, Traduire("WinModifierEtatCoursAucun"), "",
                                   gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  const std::string question = Traduction::TraduireFormat(
      "WinModifierEtatCoursConfirmer", static_cast<int>(aChanger.size()));
  if (VclDialogue::AfficherMessage(confirmer && WinParametreUtilisateur::Parametres().Confirmer,
                                   question, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  bool ecrit = true;
  {
    TGardePosition garde(C::Unite());
    Xi::TJournal journal;
    for (const std::uint32_t c : aChanger)
      if (!C::ModifierAvecInterClasseCours(c, valeur)) ecrit = false;
    if (!ecrit || journal.ChangementRefuse()) {
      journal.Annuler();
      ecrit = false;
    }
  }
  WinGrill::ActualiserListeCoursDansGrilles(aChanger, true);
  if (!ecrit) {
    VclDialogue::AfficherMessage(true, Traduire("WinModifierEtatCoursNonEcrit"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesWinModifierEtatCours); }

void InstallerOperation() {
  // The Tag's lowest bit chooses the extracted courses, the rest the action.
  WinCommandesMenus::DefinirOperation("WinAffCours.ModifierEtatCours", [](std::int32_t tag) {
    if (WinAffichage::GroupeDeTravailCourant == 7) return;
    ModifierEtatCours((tag & 1) == 0, static_cast<std::uint8_t>(tag / 2), true);
  });
  // The menu's delete over the course list deletes the selected courses.
  WinCommandesMenus::DefinirOperation("WinAffCours.SupprimerSelection",
                                      [](std::int32_t) { WinEtatCours::SupprimerCoursSelectionnes(); });
}

}  // namespace zem::WinModifierEtatCours
