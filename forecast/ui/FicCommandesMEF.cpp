/*
 * Carries out the menu commands that act on the formations selected in their list. Each change
 * follows the same path: refuse in consultation, copy the selection, ask for the value, confirm
 * when several formations are concerned, apply it to each one, then refresh once if something
 * changed. SaisirPourLaSelection holds that path for typed numbers, while the level has its own
 * version because it is picked from a list. Initialiser ties the commands to the names the menus
 * call and Finaliser unties them.
 */
#include "forecast/ui/FicCommandesMEF.h"

#include <QRect>

#include <vector>

#include "app/noyau/WinAffichage.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::FicCommandesMEF {

namespace {

using Traduction::Traduire;
namespace P = WinPrevisionnel;

// The list's number in WinAffichage and WinCustomFicheListe; reading the selection and selecting
// all must use the same one.
constexpr std::uint8_t GenreListe = 8;

const Traduction::TTexte TextesCommandesMEF[] = {
    {"WinAffMEFConfirmerModifEffectif",
     "Confirmez-vous la modification de l'effectif des formations sélectionnées ?"},
    {"WinAffMEFConfirmerModifEffectifParClasseSelection",
     "Confirmez-vous la modification du nombre d'élèves par classe des formations "
     "sélectionnées ?"},
    {"WinAffMEFConfirmerModifNiveau",
     "Confirmez-vous la modification du niveau des formations sélectionnées ?"},
};

// Positions in a TListeNumeros run from 1 to Nombre. The copy keeps the formations fixed while
// windows are open and changes are applied.
std::vector<std::uint32_t> Selection() {
  const TListeNumeros& s = WinAffichage::InfosListe(GenreListe).Selection;
  std::vector<std::uint32_t> mefs;
  for (std::uint32_t p = 1; p <= s.Nombre; ++p) mefs.push_back(s.Valeur(p));
  return mefs;
}

// The screen rectangle of the formations list (the window opens over it).
QRect RectangleDeLaListe() {
  // Without a window, or with its list hidden, a fixed rectangle at the screen's corner is used,
  // so the entry window still has a place.
  if (TFicheListeMEF* f = FicListeMEF::FenetreCourante(); f && f->ListeMEF->isVisible())
    return QRect(f->ListeMEF->mapToGlobal(QPoint(0, 0)), f->ListeMEF->size());
  return QRect(0, 0, 100, 600);
}

// With two formations or more, the question must be answered Oui.
bool Confirmer(std::size_t nombre, const char* cle) {
  // A single formation needs no question. Beyond that, an answer other than mrYes counts as a
  // refusal.
  if (nombre < 2) return true;
  return VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                      Traduire(cle), "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Marks the base modified, then refreshes the formations window alone when it exists and has rows,
// or else the whole display.
void Apres() {
  WinFichier::SignalerBaseModifiee();
  if (TFicheListeMEF* f = FicListeMEF::FenetreCourante(); f && P::LignesMEFExistent())
    f->Actualiser(1);
  else
    WinAffichage::ActualiserAffichage(true, 1, 1, 1);
}

// `modifier` says for each formation whether it changed something. With three formations of which
// one reports a change, the result is true and Apres runs once; with none, the base is not marked
// modified.
bool SaisirPourLaSelection(std::uint8_t option, std::int32_t depart, const char* question,
                           bool (*modifier)(std::uint32_t, std::int32_t)) {
  if (WinFichier::EnConsultation()) return false;
  const std::vector<std::uint32_t> mefs = Selection();
  if (mefs.empty()) return false;
  std::int32_t valeur = depart;
  if (FicSaisieNumerique::SaisirNombre(RectangleDeLaListe(), option, valeur) != mrOk) return false;
  if (!Confirmer(mefs.size(), question)) return false;
  bool change = false;
  // No early exit: a formation that reports no change must not keep the following ones from
  // getting the value.
  for (const std::uint32_t m : mefs)
    if (modifier(m, valeur)) change = true;
  if (change) Apres();
  return change;
}

}  // namespace

void SelectionnerTousLesMEF() { WinCustomFicheListe::ToutSelectionner(GenreListe); }

bool ModifierEffectifDesMEFSelectionnes() {
  return SaisirPourLaSelection(FicSaisieNumerique::OptionEffectif, 0,
                               "WinAffMEFConfirmerModifEffectif", &P::ModifierEffectifMEF);
}

// The entry starts from the base's own number of students per class, where the headcount entry
// starts from 0.
bool ModifierEffectifParClasseDesMEFSelectionnes() {
  const bool change = SaisirPourLaSelection(
      FicSaisieNumerique::OptionEffectifParClasse,
      WinPreference::InfosBaseCourante().EffectifParClasse,
      "WinAffMEFConfirmerModifEffectifParClasseSelection", &P::ModifierEffectifParClasseMEF);
  if (change && P::TypeTriMEF() == P::TriEffectifParClasse) WinTri::Etat().MEFATrier = true;
  return change;
}

// Keeps the order of SaisirPourLaSelection: an empty selection opens no window, and the
// confirmation comes after the choice, before the first write.
bool ModifierNiveauDesMEFSelectionnes() {
  if (WinFichier::EnConsultation()) return false;
  const std::vector<std::uint32_t> mefs = Selection();
  if (mefs.empty()) return false;
  std::uint32_t niveau = 0;
  if (!FicListeMEF::ChoisirNiveau(nullptr, RectangleDeLaListe().topLeft(), niveau)) return false;
  if (!Confirmer(mefs.size(), "WinAffMEFConfirmerModifNiveau")) return false;
  bool change = false;
  for (const std::uint32_t m : mefs)
    if (P::ModifierNiveauMEF(m, niveau)) change = true;
  if (change) Apres();
  return change;
}

// The operations receive a number from the menu that none of these commands uses.
void Initialiser() {
  Traduction::AjouterTextes(TextesCommandesMEF);
  namespace CM = WinCommandesMenus;
  CM::DefinirOperation("WinAffMEF.ToutSelectionnerMEF",
                       [](std::int32_t) { SelectionnerTousLesMEF(); });
  CM::DefinirOperation("FicListeMEF.SupprimerSelection",
                       [](std::int32_t) { FicListeMEF::SupprimerSelection(); });
  CM::DefinirOperation("WinAffMEF.AffecterEffectif",
                       [](std::int32_t) { ModifierEffectifDesMEFSelectionnes(); });
  CM::DefinirOperation("WinAffMEF.AffecterNiveau",
                       [](std::int32_t) { ModifierNiveauDesMEFSelectionnes(); });
  CM::DefinirOperation("WinAffMEF.ModifierEffectifParClasse",
                       [](std::int32_t) { ModifierEffectifParClasseDesMEFSelectionnes(); });
}

// The names must stay the same as in Initialiser: a command added there and forgotten here would
// remain installed.
void Finaliser() {
  namespace CM = WinCommandesMenus;
  for (const char* nom : {"WinAffMEF.ToutSelectionnerMEF", "FicListeMEF.SupprimerSelection",
                          "WinAffMEF.AffecterEffectif", "WinAffMEF.AffecterNiveau",
                          "WinAffMEF.ModifierEffectifParClasse"})
    CM::DefinirOperation(nom, nullptr);
}

}  // namespace zem::FicCommandesMEF
