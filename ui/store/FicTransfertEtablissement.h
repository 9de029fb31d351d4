#pragma once
// The screens of the transfer between the two establishments of a base: the
// dialog with two choices through which the user says which establishment
// goes (or is kept), installed as the transfer's choice when the module
// starts. The transfer itself is the logic of WinTransfertEtablissement.

#include <string>

namespace zem::FicTransfertEtablissement {

// The dialog titled as given, its message and its two choices as radio
// buttons, the first checked, Valider and Annuler: 1 or 2 for the choice
// validated, 0 when not validated.
int ChoisirEntreDeux(const std::string& titre, const std::string& message,
                     const std::string& choix1, const std::string& choix2);

void Initialiser();
void Finaliser();

}  // namespace zem::FicTransfertEtablissement
