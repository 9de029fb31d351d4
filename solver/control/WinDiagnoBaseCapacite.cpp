// The capacity tests of the calculation assistant: each estimates the most
// places the resource analysed can receive in the week (or pair of weeks)
// under one family of constraints and records its key when that is below
// the demand. No span ever counts less than what the resource's placed
// courses already hold of it.

#include <algorithm>
#include <limits>

#include "solver/control/WinDiagnoBase.h"

namespace zem {

namespace {

constexpr std::uint32_t Illimite = std::numeric_limits<std::uint32_t>::max();

std::uint32_t Plafond(std::int32_t limite, std::uint32_t facteur) {
  return limite > 0 ? static_cast<std::uint32_t>(limite) * facteur : Illimite;
}

std::uint32_t Compter(std::uint32_t capacite, std::uint32_t plafond, std::uint32_t occupe) {
  return std::max(std::min(capacite, plafond), occupe);
}

}  // namespace

// The state of a greedy choice of half-days.
struct TAssistantCalcul::TDemiJournees {
  int Matins = 0;
  int ApresMidis = 0;
  // Fully worked days that may still be opened, worked half-days that may
  // still be used.
  int R = 0;
  int W = 0;
  std::array<std::array<bool, 2>, 7> Prises{};
  std::array<std::uint32_t, 7> Heures{};
};

bool TAssistantCalcul::DemiJourneeRefusee(const TDemiJournees& etat, int jour, int portion,
                                          bool joursLibres) const {
  if (!joursLibres) return false;
  const TLimitesProfesseur& l = Limites_.Professeur;
  const auto j = static_cast<std::size_t>(jour);
  const bool complet = Plage(0, jour, DiagnoJournee).Travaillee;
  if (l.JoursLibresGarantis > 0 && etat.Heures[j] == 0 && complet &&
      etat.R <= l.JoursLibresGarantis)
    return true;
  const bool travaillee = Plage(0, jour, portion == 0 ? DiagnoMatin : DiagnoApresMidi).Travaillee;
  return l.DemiJoursLibresGarantis > 0 && travaillee && etat.W <= l.DemiJoursLibresGarantis;
}

void TAssistantCalcul::TesterCapaciteSemaine(std::uint8_t genre, std::uint32_t numero,
                                             std::uint32_t cle, int variante,
                                             std::uint32_t demande) {
  std::uint32_t c = 0;
  for (const TPlageDiagno& p : Plages(variante))
    if (p.Portion == 2 && p.AvecPause) c += std::max(p.Capacite, p.Occupe);
  if (Limites_.NombreDOccurences >= 2) c *= static_cast<std::uint32_t>(Limites_.NombreDOccurences);
  if (c >= demande) return;
  RaisonsCourantes_ = RaisonSeule(variante == 0 ? RaisonsDiagno::CapaciteSemaine
                                                : RaisonsDiagno::Indisponibilites);
  Signaler(genre, numero, cle);
}

void TAssistantCalcul::TesterMaximaHoraires(std::uint8_t genre, std::uint32_t numero,
                                            std::uint32_t cle, int variante,
                                            std::uint32_t demande) {
  const TLimitesHoraires& h = Limites_.Horaires;
  const std::uint32_t k = Coefficient();
  const std::uint32_t mj = Plafond(h.MaxHeuresParJour, k);
  const std::uint32_t mm = Plafond(h.MaxHeuresMatin, k);
  const std::uint32_t ma = Plafond(h.MaxHeuresApresMidi, k);
  std::uint32_t jour = 0, matin = 0, apresMidi = 0;
  for (int j = 0; j < static_cast<int>(Plages(variante).size()) / PlagesDiagnoParJour; ++j) {
    const TPlageDiagno& pj = Plage(variante, j, DiagnoJourneeSansPause);
    const TPlageDiagno& pm = Plage(variante, j, DiagnoMatinEtendu);
    const TPlageDiagno& pa = Plage(variante, j, DiagnoApresMidiEtendu);
    jour += Compter(pj.Capacite, mj, pj.Occupe);
    matin += Compter(pm.Capacite, mm, pm.Occupe);
    apresMidi += Compter(pa.Capacite, ma, pa.Occupe);
  }
  const bool demiMax = h.MaxHeuresMatin != 0 || h.MaxHeuresApresMidi != 0;
  const std::uint32_t c =
      h.MaxHeuresParJour == 0 || (demiMax && jour >= matin + apresMidi) ? matin + apresMidi : jour;
  if (c >= demande) return;
  RaisonsCourantes_ = RaisonsDiagno::Maxima |
                      (variante == 1 ? RaisonSeule(RaisonsDiagno::Indisponibilites) : 0);
  Signaler(genre, numero, cle);
}

void TAssistantCalcul::TesterDemiJournees(std::uint8_t genre, std::uint32_t numero,
                                          std::uint32_t cle, int variante, std::uint32_t demande,
                                          bool regleJoursLibres, bool regleDemiJournee) {
  const bool joursLibres = regleJoursLibres && Limites_.RegleJoursLibres();
  const bool demiJournee = regleDemiJournee && Limites_.RegleDemiJournee();
  const TLimitesProfesseur& l = Limites_.Professeur;
  const int jours = static_cast<int>(Plages(variante).size()) / PlagesDiagnoParJour;

  // The half-day spans that are not stretched, greatest capacity first.
  std::array<int, 4 * 7> candidats{};
  int n = 0;
  for (int j = 0; j < jours; ++j)
    for (int r : {DiagnoMatin, DiagnoMatinPause, DiagnoApresMidi, DiagnoApresMidiPause})
      candidats[static_cast<std::size_t>(n++)] = j * PlagesDiagnoParJour + r;
  const auto plages = Plages(variante);
  std::stable_sort(candidats.begin(), candidats.begin() + n, [&](int a, int b) {
    return plages[static_cast<std::size_t>(a)].Capacite > plages[static_cast<std::size_t>(b)].Capacite;
  });

  TDemiJournees etat;
  etat.Matins = demiJournee && l.MaxMatinsTravailles != 8 ? l.MaxMatinsTravailles : jours;
  etat.ApresMidis = demiJournee && l.MaxApresMidisTravailles != 8 ? l.MaxApresMidisTravailles : jours;
  etat.R = JoursComplets_;
  etat.W = joursLibres && l.JoursLibresGarantis != 0 ? DemiJourneesRestantes(l.JoursLibresGarantis)
                                                     : DemiJourneesTravaillees_;
  std::uint32_t c = 0;
  for (;;) {
    int choisi = -1;
    for (int i = 0; i < n && choisi < 0; ++i) {
      const TPlageDiagno& p = plages[static_cast<std::size_t>(candidats[static_cast<std::size_t>(i)])];
      const auto j = static_cast<std::size_t>(p.Jour);
      if (etat.Prises[j][p.Portion]) continue;
      if ((p.Portion == 0 ? etat.Matins : etat.ApresMidis) <= 0) continue;
      if (etat.Heures[j] != 0 && (p.AvecPause || (demiJournee && l.TravailEnDemiJournee))) continue;
      if (DemiJourneeRefusee(etat, p.Jour, p.Portion, joursLibres)) continue;
      choisi = candidats[static_cast<std::size_t>(i)];
    }
    if (choisi < 0) break;
    const TPlageDiagno& p = plages[static_cast<std::size_t>(choisi)];
    const auto j = static_cast<std::size_t>(p.Jour);
    const std::uint32_t quantite = std::max(p.Capacite, p.Occupe);
    c += quantite;
    etat.Prises[j][p.Portion] = true;
    --(p.Portion == 0 ? etat.Matins : etat.ApresMidis);
    if (quantite != 0) {
      if (etat.Heures[j] == 0 && Plage(0, p.Jour, DiagnoJournee).Travaillee) --etat.R;
      if (p.Travaillee) --etat.W;
      etat.Heures[j] += quantite;
    }
  }
  if (c >= demande) return;
  RaisonsCourantes_ = (joursLibres ? RaisonSeule(RaisonsDiagno::JoursLibres) : 0) |
                      (demiJournee ? RaisonSeule(RaisonsDiagno::DemiJournees) : 0) |
                      (variante == 1 ? RaisonSeule(RaisonsDiagno::Indisponibilites) : 0);
  Signaler(genre, numero, cle);
}

void TAssistantCalcul::TesterPoids(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                                   int variante, std::uint32_t demande) {
  const TParametresRegles& pr = Modele_.Parametres;
  const std::uint32_t k = Coefficient() * static_cast<std::uint32_t>(
                                              std::max(0, Modele_.Geometrie.PlacesParHeure));
  const auto poids = static_cast<std::uint32_t>(std::max(0, PoidsMax_));
  std::uint32_t jour = 0, matin = 0, apresMidi = 0;
  for (int j = 0; j < static_cast<int>(Plages(variante).size()) / PlagesDiagnoParJour; ++j) {
    const TPlageDiagno& pj = Plage(variante, j, DiagnoJourneeSansPause);
    const TPlageDiagno& pm = Plage(variante, j, DiagnoMatinEtendu);
    const TPlageDiagno& pa = Plage(variante, j, DiagnoApresMidiEtendu);
    jour += Compter(pj.Capacite * poids, Plafond(pr.LimitePoidsJournee, k), pj.Occupe);
    matin += Compter(pm.Capacite * poids, Plafond(pr.LimitePoidsMatin, k), pm.Occupe);
    apresMidi += Compter(pa.Capacite * poids, Plafond(pr.LimitePoidsApresMidi, k), pa.Occupe);
  }
  std::uint32_t c = matin + apresMidi;
  if (pr.LimitePoidsMatin == 0 && pr.LimitePoidsApresMidi == 0) c = jour;
  else if (pr.LimitePoidsJournee != 0) c = std::min(jour, matin + apresMidi);
  if (c >= demande) return;
  RaisonsCourantes_ = RaisonsDiagno::Poids |
                      (variante == 1 ? RaisonSeule(RaisonsDiagno::Indisponibilites) : 0);
  Signaler(genre, numero, cle);
}

}  // namespace zem
