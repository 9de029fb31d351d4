#pragma once
// The parents' evening the meeting prints' benchmarks start from: a session
// of 20 November 2025 with every class of the base taking part, each
// student's meetings generated, made the current session.

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "features/meetings/WinGenerationRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/resources/WinClasse.h"

namespace zem::banc {

inline std::uint32_t SessionDeToutesLesClasses(std::string_view nom, std::int32_t debut,
                                               std::int32_t duree) {
  if (!WinSessionRencontre::CreerSessionRencontre(nom, debut, duree, EncodeDate(2025, 11, 20), 5,
                                                  WinPeriode::NumeroPeriodeAnneeComplete()))
    throw std::runtime_error("no session");
  const std::uint32_t session = WinSessionRencontre::Unite().NumeroCourant();
  std::vector<std::uint32_t> classes;
  WinClasse::Unite().Parcourir(0, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t c : classes) {
    WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(c, session);
    WinGenerationRencontre::GenererRencontresDeLaClasse(c, session);
  }
  WinSessionRencontre::SessionRencontreCourante() = session;
  return session;
}

}  // namespace zem::banc
