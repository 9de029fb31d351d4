#pragma once
// Turning a base of two establishments into a base of one: everything that
// belongs to the establishment that goes (GEP divisions, groups, subjects,
// teachers and services, classes) is moved to the one that stays, or dropped
// where it cannot be moved, and the establishment that goes is deleted.
//
// A transfer that fails half way gives the base back as it was: a snapshot of
// the base is taken before the first step and put back when a step fails or
// raises.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem::WinTransfertEtablissement {

// Asks which establishment goes: mode 1 which one is transferred into the
// other, mode 0 which one is kept. False when the base has not two
// establishments or the user did not validate.
bool ChoisirEtablissements(int mode, std::uint32_t& reste, std::vector<std::uint32_t>& partants);
// From the establishment settings page: the establishment shown goes, the
// other one stays; then the transfer. True when done.
bool TransfererDepuisParametres(std::uint32_t etablissementAffiche);
// Asks for the confirmation, then runs the steps in order; true when every
// step succeeded.
bool TransfererEtablissement(std::uint32_t reste, const std::vector<std::uint32_t>& partants);

// The steps, each on the current base.
bool TransfererDivisionsGEP(std::uint32_t reste, const std::vector<std::uint32_t>& partants);
bool TransfererGroupesGEP(std::uint32_t reste, const std::vector<std::uint32_t>& partants);
bool TransfererMatieresGEP(std::uint32_t reste, const std::vector<std::uint32_t>& partants);
bool TransfererProfesseursGEP(std::uint32_t reste, const std::vector<std::uint32_t>& partants);
bool SupprimerServicesGEP(std::uint32_t reste, const std::vector<std::uint32_t>& partants);
bool TransfererClasses(std::uint32_t reste, const std::vector<std::uint32_t>& partants);
bool SupprimerEtablissements(std::uint32_t reste, const std::vector<std::uint32_t>& partants);

// The dialog with two choices (its title, message and the two choices): 1 or
// 2, 0 when not validated. None: not validated.
struct TServicesTransfert {
  std::function<int(const std::string& titre, const std::string& message, const std::string& choix1,
                    const std::string& choix2)>
      ChoisirEntreDeux;
  // The subjects display shown after a transfer made from the settings.
  // None: nothing shown.
  std::function<void()> AfficherMatieres;
};
inline TServicesTransfert Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinTransfertEtablissement
