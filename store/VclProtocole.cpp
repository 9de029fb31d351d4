/*
 * Keeps two lists of form variables, those created and those marked for release, identified by
 * address. Liberer moves an entry from the first to the second without touching the form.
 * DetruireFichesMarquees, which CreerFiche calls before building a new form, does the destroying.
 */
#include "store/VclProtocole.h"

#include <algorithm>
#include <vector>

namespace zem::VclProtocole {

namespace {

std::vector<Detail::TVariableFiche>& Creees() {
  static std::vector<Detail::TVariableFiche> liste;
  return liste;
}

std::vector<Detail::TVariableFiche>& Marquees() {
  static std::vector<Detail::TVariableFiche> liste;
  return liste;
}

}  // namespace

void Detail::Noter(const TVariableFiche& variable) { Creees().push_back(variable); }

bool Detail::Liberer(const TVariableFiche& variable) {
  auto& creees = Creees();
  const auto it = std::find_if(creees.begin(), creees.end(), [&](const TVariableFiche& v) {
    return v.Adresse == variable.Adresse;
  });
  if (it == creees.end()) return false;
  creees.erase(it);
  auto& marquees = Marquees();
  const bool dejaMarquee =
      std::any_of(marquees.begin(), marquees.end(),
                  [&](const TVariableFiche& v) { return v.Adresse == variable.Adresse; });
  // An address already marked is not added twice, so its form is destroyed once. A variable that
  // holds no form just leaves the created list, and the call still returns true.
  if (!dejaMarquee && variable.Occupee(variable.Adresse)) marquees.push_back(variable);
  if (creees.empty()) creees.shrink_to_fit();
  return true;
}

void DetruireFichesMarquees() {
  auto& marquees = Marquees();
  // Taken out of the list first: destroying a form may release another one.
  std::vector<Detail::TVariableFiche> aDetruire;
  aDetruire.swap(marquees);
  for (auto it = aDetruire.rbegin(); it != aDetruire.rend(); ++it) it->Detruire(it->Adresse);
}

void Initialiser() {
  Creees().clear();
  Marquees().clear();
}

void Finaliser() {
  Creees().clear();
  Marquees().clear();
}

}  // namespace zem::VclProtocole
