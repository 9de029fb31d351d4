/*
 * Keeps the print forms in one map keyed by display path, and runs a form either for a path given
 * by the caller or for the display currently shown. Registration and lookup build their key with
 * the same path function, so both sides meet on one spelling. Initialiser hooks the current
 * display's test and the print command to the display and menu units; Finaliser takes the test
 * away and empties the map.
 */
#include "print/framework/DefinitionImpression.h"

#include <map>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::DefinitionImpression {

namespace {

std::map<std::string, TFormulaire, std::less<>>& Formulaires() {
  static std::map<std::string, TFormulaire, std::less<>> f;
  return f;
}

// Null for three cases alike: no current display, a path without a form, and a form registered
// with an empty Imprimer.
const TFormulaire* FormulaireCourant() {
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  if (!c || !c->Affichage) return nullptr;
  const auto it = Formulaires().find(c->Affichage->Chemin());
  return it == Formulaires().end() || !it->second.Imprimer ? nullptr : &it->second;
}

}  // namespace

void EnregistrerFormulaire(std::string_view groupe, std::string_view onglet,
                           std::string_view affichage, TFormulaire formulaire) {
  // Registering a path twice replaces the earlier form.
  Formulaires()[TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage)] =
      std::move(formulaire);
}

bool FormulaireEnregistre(std::string_view groupe, std::string_view onglet,
                          std::string_view affichage) {
  return Formulaires().count(TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage)) != 0;
}

bool Imprimer(std::string_view groupe, std::string_view onglet, std::string_view affichage) {
  const auto it = Formulaires().find(TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage));
  if (it == Formulaires().end() || !it->second.Imprimer) return false;
  // Runs on a copy, so the form may change the map meanwhile.
  const std::function<void()> imprimer = it->second.Imprimer;
  imprimer();
  return true;
}

bool ImprimerAffichageCourant() {
  const TFormulaire* f = FormulaireCourant();
  if (!f) return false;
  // Copied: the form may register or leave displays while it runs.
  const std::function<void()> imprimer = f->Imprimer;
  imprimer();
  return true;
}

void Initialiser() {
  WinAffichage::Services.AffichageImprimable = [] { return FormulaireCourant() != nullptr; };
  WinCommandesMenus::DefinirOperation("WinImpression.ImprimerAffichage",
                                      [](std::int32_t) { ImprimerAffichageCourant(); });
}

void Finaliser() {
  WinAffichage::Services.AffichageImprimable = nullptr;
  Formulaires().clear();
}

}  // namespace zem::DefinitionImpression
