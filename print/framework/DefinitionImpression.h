#pragma once
// Which print form prints which display: each form is registered under the
// path of its display (work group, tab, display); File › Print prints the
// current display through its form.

#include <functional>
#include <string>
#include <string_view>

namespace zem::DefinitionImpression {

struct TFormulaire {
  std::string Nom;
  std::function<void()> Imprimer;
};

void EnregistrerFormulaire(std::string_view groupe, std::string_view onglet,
                           std::string_view affichage, TFormulaire formulaire);
bool FormulaireEnregistre(std::string_view groupe, std::string_view onglet,
                          std::string_view affichage);
// The form registered under that path run (a display's own print button);
// false when none is.
bool Imprimer(std::string_view groupe, std::string_view onglet, std::string_view affichage);
// The form of the current display run; false when it has none.
bool ImprimerAffichageCourant();

// Registers the menu's print command.
void Initialiser();
void Finaliser();

}  // namespace zem::DefinitionImpression
