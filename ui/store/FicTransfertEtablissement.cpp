/*
 * Gives the transfer logic its two-choice question by placing a function pointer in its services,
 * and withdraws it at the end.
 */
#include "ui/store/FicTransfertEtablissement.h"

#include "model/relations/WinTransfertEtablissement.h"
#include "ui/skin/FicConfiNCheckBox.h"

namespace zem::FicTransfertEtablissement {

int ChoisirEntreDeux(const std::string& titre, const std::string& message,
                     const std::string& choix1, const std::string& choix2) {
  int choix = 0;
  if (!FicConfiNCheckBox::ChoisirOption(titre, message, choix1, choix2, choix)) return 0;
  // The choice comes back counted from 0; adding 1 keeps 0 for a cancelled dialog, so the second
  // choice gives 2.
  return choix + 1;
}

void Initialiser() { WinTransfertEtablissement::Services.ChoisirEntreDeux = &ChoisirEntreDeux; }

void Finaliser() { WinTransfertEtablissement::Services.ChoisirEntreDeux = nullptr; }

}  // namespace zem::FicTransfertEtablissement
