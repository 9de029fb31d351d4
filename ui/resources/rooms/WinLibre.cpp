#include "ui/resources/rooms/WinLibre.h"

#include <algorithm>

#include "model/UniteTable.h"
#include "model/courses/WinDispo.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::WinLibre {

namespace {

constexpr std::uint8_t GenreSalle = 4;
// The flags of a cell that forbid it (the unavailabilities).
constexpr std::uint32_t Bloquants = 0x60000000;

bool Occupee(const TZemAnnuel& t, std::uint32_t semaine, std::uint32_t place) {
  return t.ValeurCellule(semaine, place) != 0 || (t.Cellule(semaine, place) & Bloquants) != 0;
}

}  // namespace

bool TResultatsSalles::Trouve() const {
  const auto plein = [](const std::vector<std::uint32_t>& v) { return !v.empty(); };
  return std::any_of(A.begin(), A.end(), plein) || std::any_of(B.begin(), B.end(), plein);
}

void EvaluerSalle(std::uint32_t salle, const TRechercheSalles& r, TResultatsSalles& res) {
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t parJour = std::max(g.PlacesParJour, 1), parSemaine = g.PlacesParSemaine;
  if (res.A.size() < static_cast<std::size_t>(parSemaine)) res.A.resize(static_cast<std::size_t>(parSemaine));
  if (res.B.size() < static_cast<std::size_t>(parSemaine)) res.B.resize(static_cast<std::size_t>(parSemaine));
  const bool groupe = WinSalle::NombreDOccurencesSalle(salle) > 1;
  TZemAnnuelRessource t;
  t.AjouterRessource(GenreSalle, salle, false, r.Semaines, 0, false);
  // The group whose free rooms count: the room itself when it is one, else
  // the group it lies in.
  const std::uint32_t englobant =
      groupe ? salle : WinRelationSalles::GroupeDeSallesDeLaSalle(salle);
  TZemAnnuelRessource tg;
  std::int32_t n = 1;
  if (englobant != 0) {
    tg.AjouterRessource(GenreSalle, englobant, true, r.Semaines, 0, false);
    n = WinSalle::NombreDOccurencesSalle(englobant);
  }
  for (std::int32_t i = 0; i < parSemaine; ++i) {
    if (i % parJour > parJour - r.Duree) continue;
    bool possibleA = true, possibleB = true;
    std::int32_t libresA = n, libresB = n, hautA = 0, hautB = 0;
    for (std::int32_t j = i; j < i + r.Duree && (possibleA || possibleB); ++j)
      for (int k = 1; k <= 52 && (possibleA || possibleB); ++k) {
        if (!r.Semaines.Contient(k)) continue;
        const bool semaineA = infos.SemainesQ1.Contient(k);
        if (semaineA ? !possibleA : !possibleB) continue;
        bool& possible = semaineA ? possibleA : possibleB;
        std::int32_t& libres = semaineA ? libresA : libresB;
        std::int32_t& haut = semaineA ? hautA : hautB;
        const auto p = static_cast<std::uint32_t>(j), s = static_cast<std::uint32_t>(k);
        if (!groupe && Occupee(t, s, p)) possible = false;
        if (englobant != 0) {
          haut = std::max<std::int32_t>(haut, static_cast<std::int32_t>(tg.ValeurCellule(s, p)));
          libres = std::min(libres, std::max(n - haut, 0));
          if ((tg.Cellule(s, p) & Bloquants) != 0 || libres == 0) possible = false;
        }
      }
    const auto ajouter = [&](std::vector<std::uint32_t>& v, std::int32_t libres) {
      if (libres <= 0) return;
      for (std::int32_t c = 0; c < (groupe ? libres : 1); ++c) v.push_back(salle);
    };
    if (r.Hebdomadaire) {
      // Placed every week, the course takes the room in both halves: free
      // in both, and the group offers no more than it has in either.
      if (possibleA && possibleB) ajouter(res.A[static_cast<std::size_t>(i)], std::min(libresA, libresB));
      continue;
    }
    if (possibleA) ajouter(res.A[static_cast<std::size_t>(i)], libresA);
    if (possibleB) ajouter(res.B[static_cast<std::size_t>(i)], libresB);
  }
}

TResultatsSalles RechercherSallesLibres(const TRechercheSalles& r) {
  TResultatsSalles res;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  res.A.resize(static_cast<std::size_t>(std::max(g.PlacesParSemaine, 0)));
  res.B.resize(res.A.size());
  std::vector<std::uint32_t> candidates;
  if (r.Source == SourceSelection) {
    candidates = r.Selection;
  } else {
    TUniteTable& u = WinSalle::Unite();
    const std::uint32_t parDefaut = u.NumeroParDefaut();
    u.Parcourir(WinSalle::IndexNom, [&] {
      const std::uint32_t n = u.NumeroCourant();
      if (n != parDefaut && (r.Source != SourceExtraites || WinAffSalle::EstExtraiteSalle(n)))
        candidates.push_back(n);
      return false;
    });
  }
  for (std::uint32_t s : candidates) {
    if (!WinSalle::ExisteSalle(s)) continue;
    const std::int32_t capacite = WinSalle::CapaciteSalle(s);
    if (capacite != 0 && capacite < r.Capacite) continue;
    EvaluerSalle(s, r, res);
  }
  return res;
}

}  // namespace zem::WinLibre
