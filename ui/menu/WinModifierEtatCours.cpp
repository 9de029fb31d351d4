#include "ui/menu/WinModifierEtatCours.h"

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "solver/base/PlacementManuelBase.h"
#include "store/Xi.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/grids/Blocs.h"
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

bool Depositionne(std::uint8_t action) {
  return action == Depositionner || action == DeverrouillerToujoursPlaceEtDepositionner ||
         action == DeverrouillerMemePlaceEtDepositionner;
}

// The course's change under the action, on its record (the state and flags)
// or in the engine's model (a course unplaced); false when it takes none.
bool Changer(std::uint32_t cours, std::uint8_t action, TPlacementManuel& moteur,
             bool& parLeMoteur) {
  TCours k{};
  if (!C::Unite().CopierArticle(cours, &k)) return false;
  switch (action) {
    case ActiverInterclasse:
    case DesactiverInterclasse:
      if (k.AvecInterClasse == (action == ActiverInterclasse)) return false;
      return C::ModifierAvecInterClasseCours(cours, action == ActiverInterclasse);
    case RendreFixe:
    case RendreVariable:
      if (k.Fractionnable == (action == RendreVariable)) return false;
      return C::ModifierFractionnableCours(cours, action == RendreVariable);
    default:
      break;
  }
  std::uint8_t etat = NouvelEtat(action, k.Etat);
  if (Depositionne(action)) {
    // Unlocked first, then unplaced by the engine with the courses it ties.
    if (etat != C::Pose && etat != C::EnEchec) return false;
    if (etat != k.Etat) {
      if (!C::ModifierEtatCours(cours, etat)) return false;
      for (const std::uint32_t f : Blocs::CoursFils(cours)) C::ModifierEtatCours(f, etat);
    }
    if (etat == C::EnEchec) {
      if (!C::ModifierEtatCours(cours, C::NonPlace)) return false;
      for (const std::uint32_t f : Blocs::CoursFils(cours)) C::ModifierEtatCours(f, C::NonPlace);
      return true;
    }
    parLeMoteur = true;
    return moteur.Placer(cours, C::NonPlace, moteur.PlacesParSemaine(), k.Periode,
                         Hebdo::DepuisDomaine(k.DomainePotentiel), false);
  }
  if (etat == k.Etat) return false;
  if (!C::ModifierEtatCours(cours, etat)) return false;
  for (const std::uint32_t f : Blocs::CoursFils(cours))
    if (!C::ModifierEtatCours(f, etat)) return false;
  return true;
}

}  // namespace

std::uint8_t NouvelEtat(std::uint8_t action, std::uint8_t etat) {
  switch (action) {
    case Depositionner:
      return etat;
    case VerrouillerMemePlace:
      return etat == C::ToujoursPose || etat == C::Pose ? C::Impose : etat;
    case VerrouillerToujoursPlace:
      return etat == C::Pose ? C::ToujoursPose : etat;
    case DeverrouillerToujoursPlace:
    case DeverrouillerToujoursPlaceEtDepositionner:
      return etat == C::ToujoursPose ? C::Pose : etat;
    case DeverrouillerMemePlace:
    case DeverrouillerMemePlaceEtDepositionner:
      return etat == C::Impose ? C::Pose : etat;
    default:
      return etat;
  }
}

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
  const std::vector<std::uint32_t> cours = CoursConcernes(surSelection);
  // The courses the action would change, found before asking.
  std::vector<std::uint32_t> aChanger;
  for (const std::uint32_t c : cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(c, &k)) continue;
    const bool change =
        action == ActiverInterclasse || action == DesactiverInterclasse
            ? k.AvecInterClasse != (action == ActiverInterclasse)
        : action == RendreFixe || action == RendreVariable
            ? k.Fractionnable != (action == RendreVariable)
        : Depositionne(action)
            ? (NouvelEtat(action, k.Etat) == C::Pose || k.Etat == C::EnEchec)
            : NouvelEtat(action, k.Etat) != k.Etat;
    if (change) aChanger.push_back(c);
  }
  if (aChanger.empty()) {
    if (!cours.empty())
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
  WinGrill::CacherBlocsCourants();
  WinGrill::ActualiserListeCoursDansGrilles(aChanger, false);
  bool ecrit = true;
  {
    TGardePosition garde(C::Unite());
    Xi::TJournal journal;
    TPlacementManuel moteur;
    bool parLeMoteur = false;
    for (const std::uint32_t c : aChanger)
      if (!Changer(c, action, moteur, parLeMoteur)) ecrit = false;
    if (ecrit && parLeMoteur) ecrit = moteur.Ecrire();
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
}

}  // namespace zem::WinModifierEtatCours
