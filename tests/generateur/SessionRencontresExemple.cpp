#include "SessionRencontresExemple.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "features/meetings/WinGenerationRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"

namespace zem::generateur {

namespace {

constexpr std::int32_t Debut = 16 * 60 + 30, Duree = 240, DureeRencontre = 5;
// The teachers a family asks to meet.
constexpr std::size_t RencontresParEleve = 3;

// A student's meetings in the session, by teacher in the walk's order (a
// teacher met by separated parents has one meeting for each).
struct TEleve {
  std::uint32_t Eleve = 0;
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> Professeurs;
};

std::vector<TEleve> RencontresParEleveEtProfesseur(std::uint32_t session) {
  namespace RRE = WinRencontre;
  std::vector<TEleve> eleves;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    if (eleves.empty() || eleves.back().Eleve != r.PointeurEleve)
      eleves.push_back({r.PointeurEleve, {}});
    auto& profs = eleves.back().Professeurs;
    auto p = std::find_if(profs.begin(), profs.end(),
                          [&](const auto& x) { return x.first == r.PointeurProfesseur; });
    if (p == profs.end()) {
      profs.emplace_back(r.PointeurProfesseur, std::vector<std::uint32_t>{});
      p = profs.end() - 1;
    }
    p->second.push_back(RRE::Unite().NumeroCourant());
    return false;
  });
  return eleves;
}

}  // namespace

std::uint32_t SessionRencontresExemple() {
  namespace RSR = WinSessionRencontre;
  namespace RRE = WinRencontre;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TDateTime jeudi = static_cast<double>(static_cast<std::int64_t>(infos.DateDebutAnnee) + 70);
  while (DayOfWeek(jeudi) != 5 || WinJourFerie::EstJourFerie(jeudi)) jeudi += 1;
  // A session's name holds 25 characters: the sample's fits whole.
  if (!RSR::CreerSessionRencontre("Rencontres parents-profs", Debut, Duree, jeudi, DureeRencontre,
                                  WinPeriode::NumeroPeriodeAnneeComplete()))
    return 0;
  const std::uint32_t session = RSR::Unite().NumeroCourant();
  if (!RSR::ModifierDureeInterRencontresResponsablesSessionRencontreCourante(5)) return 0;
  RSR::SessionRencontreCourante() = session;
  std::vector<std::uint32_t> classes;
  WinClasse::Unite().Parcourir(0, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t c : classes) {
    if (!WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(c, session))
      return 0;
    WinGenerationRencontre::GenererRencontresDeLaClasse(c, session);
  }
  // The teachers each family asks for: those of the student's asked least
  // so far (the first in the walk on a tie), none beyond five sixths of his
  // places, so that the evening leaves the calculation room to move them.
  const std::size_t plafond = static_cast<std::size_t>(Duree / DureeRencontre) * 5 / 6;
  std::map<std::uint32_t, std::size_t> demandes;
  std::vector<std::uint32_t> aSupprimer;
  // The wishes by meeting: the first teacher asked indispensable to him,
  // the next two wished.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> voeux;
  for (TEleve& e : RencontresParEleveEtProfesseur(session)) {
    std::stable_sort(e.Professeurs.begin(), e.Professeurs.end(), [&](const auto& a, const auto& b) {
      return demandes[a.first] < demandes[b.first];
    });
    std::size_t retenus = 0;
    for (const auto& [professeur, rencontres] : e.Professeurs) {
      std::size_t& n = demandes[professeur];
      const bool retenu = retenus < RencontresParEleve && n + rencontres.size() <= plafond;
      for (const std::uint32_t r : rencontres) {
        if (retenu)
          voeux.emplace_back(r, retenus == 0 ? Indispensable : Souhaitee);
        else
          aSupprimer.push_back(r);
      }
      if (retenu) {
        n += rencontres.size();
        ++retenus;
      }
    }
  }
  for (const std::uint32_t r : aSupprimer)
    if (!RRE::SupprimerRencontre(r, false)) return 0;
  for (const auto& [r, voeu] : voeux)
    if (!RRE::AllerALaRencontre(r) || !RRE::ModifierVoeuProfesseurRencontreCourante(voeu)) return 0;
  RRE::ExtraireRencontres();
  return session;
}

}  // namespace zem::generateur
