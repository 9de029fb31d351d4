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

// The neutral value for std::min: an absent limit turned into this never lowers a capacity.
constexpr std::uint32_t Illimite = std::numeric_limits<std::uint32_t>::max();

// A limit of zero or less means none. Otherwise it is scaled to the unit of the capacities: a
// limit of 6 with a factor of 4 gives 24.
std::uint32_t Plafond(std::int32_t limite, std::uint32_t facteur) {
  return limite > 0 ? static_cast<std::uint32_t>(limite) * facteur : Illimite;
}

// The ceiling comes first and the occupied places last, so courses already placed count even
// beyond a maximum: capacity 20, ceiling 12 and occupied 14 give 14. Swapping the two steps would
// let the ceiling cut into placed courses.
std::uint32_t Compter(std::uint32_t capacite, std::uint32_t plafond, std::uint32_t occupe) {
  return std::max(std::min(capacite, plafond), occupe);
}

// The smaller of two maxima, 0 meaning none.
std::int32_t PlusPetitMaximum(std::int32_t a, std::int32_t b) {
  // With both at 0 this returns b, so the result is still 0, meaning none.
  if (a == 0) return b;
  if (b == 0) return a;
  return std::min(a, b);
}

}  // namespace

// The state of a greedy choice of half-days.
struct TAssistantCalcul::TDemiJournees {
  // Mornings, then afternoons, that may still be taken. Each half-day taken uses one, even when it
  // gives no places.
  int Matins = 0;
  int ApresMidis = 0;
  // Fully worked days that may still be opened, worked half-days that may
  // still be used.
  int R = 0;
  int W = 0;
  // Indexed by day, then portion (0 morning, 1 afternoon). The spans of one half-day, with or
  // without the pause, share an entry, so taking one excludes the other.
  std::array<std::array<bool, 2>, 7> Prises{};
  // The amount counted on each day. Nonzero means the day is already opened, so a further half-day
  // there does not use up another of R.
  std::array<std::uint32_t, 7> Heures{};
};

// Tells whether taking this half-day would eat into the guaranteed free days or half-days. It
// changes nothing in the state: the caller lowers R and W once it has taken the span.
bool TAssistantCalcul::DemiJourneeRefusee(const TDemiJournees& etat, int jour, int portion,
                                          bool joursLibres) const {
  if (!joursLibres) return false;
  const TLimitesProfesseur& l = Limites_.Professeur;
  const auto j = static_cast<std::size_t>(jour);
  const bool complet = Plage(0, jour, DiagnoJournee).Travaillee;
  // Only the first half-day of a fully worked day is concerned. With one free day guaranteed, R at
  // 2 accepts the day and the caller brings R to 1; the next unopened full day is then refused.
  if (l.JoursLibresGarantis > 0 && etat.Heures[j] == 0 && complet &&
      etat.R <= l.JoursLibresGarantis)
    return true;
  const bool travaillee = Plage(0, jour, portion == 0 ? DiagnoMatin : DiagnoApresMidi).Travaillee;
  // Unlike the rule on days, this one also applies to the second half-day of a day already opened.
  return l.DemiJoursLibresGarantis > 0 && travaillee && etat.W <= l.DemiJoursLibresGarantis;
}

// Adds up what the spans of the variant can hold, without any choice between them or any hourly
// maximum of the resource. A subject constraint changes which spans are read and what each one is
// worth.
void TAssistantCalcul::TesterCapaciteSemaine(std::uint8_t genre, std::uint32_t numero,
                                             std::uint32_t cle, int variante,
                                             std::uint32_t demande) {
  // A negative type means that no subject constraint is being tested.
  const int k = TypeContrainte();
  std::uint32_t c = 0;
  if (k < 0) {
    for (const TPlageDiagno& p : Plages(variante))
      if (p.Portion == 2 && p.AvecPause) c += std::max(p.Capacite, p.Occupe);
  } else {
    // Under a subject constraint: the half-days or the days that can take
    // one occurrence of the subjects, or each its maximum of places.
    const bool demi = k == MatieresMemeDemiJournee || k == MatieresMaxDemiJournee;
    // Combi_ is also used by TesterDemiJournees, so it must be emptied before the days are added,
    // or the maximum would include amounts of an earlier test.
    if (k == MatieresDeuxJours) Combi_->Vider();
    for (const TPlageDiagno& p : Plages(variante)) {
      // Keeps the stretched mornings and afternoons for the two half-day constraints, and the
      // whole days with their pause for the others, so that no day is counted through overlapping
      // spans.
      if (demi ? !(p.Etendue && p.Portion != 2) : !(p.Portion == 2 && p.AvecPause)) continue;
      // Types below 3 count occurrences: a span of at least DureeMin_ is worth Coefficient(), a
      // shorter one nothing. With DureeMin_ at 4, a capacity of 3 gives 0. The other types count
      // places, up to the constraint's maximum. A negative DureeMin_ is brought to 0 before the
      // unsigned conversion, which would otherwise make it huge.
      std::uint32_t q =
          k < 3 ? (p.Capacite >= static_cast<std::uint32_t>(std::max(0, DureeMin_)) ? Coefficient()
                                                                                    : 0u)
                : std::min(p.Capacite, MaxHeuresContrainte());
      // Applied after the choice above, so that a span too short or over the maximum still counts
      // its placed courses.
      q = std::max(q, p.Occupe);
      if (k == MatieresDeuxJours)
        Combi_->Ajouter(p.Jour, q);
      else
        c += q;
    }
    if (k == MatieresDeuxJours) c = Combi_->Maximum();
  }
  if (Limites_.NombreDOccurences >= 2) c *= static_cast<std::uint32_t>(Limites_.NombreDOccurences);
  // A capacity equal to the demand is enough; only a strictly smaller one is recorded.
  if (c >= demande) return;
  RaisonsCourantes_ =
      RaisonSeule(variante == 0 ? RaisonsDiagno::CapaciteSemaine : RaisonsDiagno::Indisponibilites);
  Signaler(genre, numero, cle);
}

// Computes the week twice, once by whole days under the daily maximum and once by half-days under
// theirs, then compares the demand with the total that the existing maxima make relevant.
void TAssistantCalcul::TesterMaximaHoraires(std::uint8_t genre, std::uint32_t numero,
                                            std::uint32_t cle, int variante,
                                            std::uint32_t demande) {
  // A copy, because the constraint's maximum is merged into it below and must not alter Limites_
  // for the other tests.
  TLimitesHoraires h = Limites_.Horaires;
  if (TypeContrainte() == MatieresMaxJournee) {
    h.MaxHeuresParJour = PlusPetitMaximum(h.MaxHeuresParJour, Contrainte_->MaxHeures);
  } else if (TypeContrainte() >= 0) {
    // Any constraint other than the daily maximum bounds the morning and the afternoon separately.
    // A maximum of 0 on either side leaves the other in force.
    h.MaxHeuresMatin = PlusPetitMaximum(h.MaxHeuresMatin, Contrainte_->MaxHeures);
    h.MaxHeuresApresMidi = PlusPetitMaximum(h.MaxHeuresApresMidi, Contrainte_->MaxHeures);
  }
  // The maxima are multiplied by this coefficient to be comparable with the capacities of the
  // spans.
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
  // Without a daily maximum the half-days decide. With both kinds the smaller total wins: 30 by
  // days and 28 by half-days give 28. With only a daily maximum the total by days is used.
  const std::uint32_t c =
      h.MaxHeuresParJour == 0 || (demiMax && jour >= matin + apresMidi) ? matin + apresMidi : jour;
  if (c >= demande) return;
  RaisonsCourantes_ =
      RaisonsDiagno::Maxima | (variante == 1 ? RaisonSeule(RaisonsDiagno::Indisponibilites) : 0);
  Signaler(genre, numero, cle);
}

// Greedy estimate: the half-day with the greatest capacity that the rules still accept is taken,
// the state is updated, and the search starts again until none is left. The arrays have seven
// entries for days, so the variant must not cover more than seven.
void TAssistantCalcul::TesterDemiJournees(std::uint8_t genre, std::uint32_t numero,
                                          std::uint32_t cle, int variante, std::uint32_t demande,
                                          bool regleJoursLibres, bool regleDemiJournee) {
  // A rule counts only when the caller asks for it and the limits of the resource contain it; the
  // reasons recorded at the end follow these same two flags.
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
  // The stable sort keeps equal capacities in day order, and within a day in the order of the list
  // above, so the choice is reproducible.
  std::stable_sort(candidats.begin(), candidats.begin() + n, [&](int a, int b) {
    return plages[static_cast<std::size_t>(a)].Capacite >
           plages[static_cast<std::size_t>(b)].Capacite;
  });

  TDemiJournees etat;
  // A maximum of 8 is not applied: the count is then the number of days, as when the rule is off.
  etat.Matins = demiJournee && l.MaxMatinsTravailles != 8 ? l.MaxMatinsTravailles : jours;
  etat.ApresMidis =
      demiJournee && l.MaxApresMidisTravailles != 8 ? l.MaxApresMidisTravailles : jours;
  etat.R = JoursComplets_;
  etat.W = joursLibres && l.JoursLibresGarantis != 0 ? DemiJourneesRestantes(l.JoursLibresGarantis)
                                                     : DemiJourneesTravaillees_;
  const int kc = TypeContrainte();
  const std::uint32_t mh = MaxHeuresContrainte();
  if (kc == MatieresDeuxJours) Combi_->Vider();
  std::uint32_t c = 0;
  // Each round marks one new entry of Prises and a marked entry is refused, so the loop ends after
  // at most two rounds per day.
  for (;;) {
    int choisi = -1;
    for (int i = 0; i < n && choisi < 0; ++i) {
      const TPlageDiagno& p =
          plages[static_cast<std::size_t>(candidats[static_cast<std::size_t>(i)])];
      const auto j = static_cast<std::size_t>(p.Jour);
      if (etat.Prises[j][p.Portion]) continue;
      if ((p.Portion == 0 ? etat.Matins : etat.ApresMidis) <= 0) continue;
      // Once a day has an amount, a span with the pause is refused, so two such spans cannot both
      // add places to one day. When work is limited to one half-day a day, any second half-day is
      // refused.
      if (etat.Heures[j] != 0 && (p.AvecPause || (demiJournee && l.TravailEnDemiJournee))) continue;
      // These two constraints count a day once, so its second half-day must add nothing.
      if ((kc == MatieresMemeJournee || kc == MatieresDeuxJours) && etat.Prises[j][1 - p.Portion])
        continue;
      if (DemiJourneeRefusee(etat, p.Jour, p.Portion, joursLibres)) continue;
      choisi = candidats[static_cast<std::size_t>(i)];
    }
    if (choisi < 0) break;
    const TPlageDiagno& p = plages[static_cast<std::size_t>(choisi)];
    const auto j = static_cast<std::size_t>(p.Jour);
    std::uint32_t quantite = p.Capacite;
    if (kc >= 0 && kc < 3 && p.Capacite >= static_cast<std::uint32_t>(std::max(0, DureeMin_)))
      quantite = Coefficient();
    if (kc == MatieresMaxDemiJournee) quantite = std::min(quantite, mh);
    // Only what remains of the day's maximum: with 6 allowed and 4 counted, 2. The comparison
    // before the subtraction prevents an unsigned wrap when placed courses already exceed the
    // maximum.
    if (kc == MatieresMaxJournee)
      quantite = std::min(quantite, mh > etat.Heures[j] ? mh - etat.Heures[j] : 0u);
    quantite = std::max(quantite, p.Occupe);
    bool compte = true;
    // For a pair of days the total comes from Combi_ at the end. When Ajouter returns false the
    // half-day stays taken, but opens no day and uses up no worked half-day.
    if (kc == MatieresDeuxJours)
      compte = Combi_->Ajouter(p.Jour, quantite);
    else
      c += quantite;
    etat.Prises[j][p.Portion] = true;
    --(p.Portion == 0 ? etat.Matins : etat.ApresMidis);
    if (quantite != 0 && compte) {
      // Must precede the addition to Heures, since a zero there is what identifies the first
      // half-day of the day. A span that gave nothing leaves R and W as they were.
      if (etat.Heures[j] == 0 && Plage(0, p.Jour, DiagnoJournee).Travaillee) --etat.R;
      if (p.Travaillee) --etat.W;
      etat.Heures[j] += quantite;
    }
  }
  if (kc == MatieresDeuxJours) c = Combi_->Maximum();
  if (c >= demande) return;
  RaisonsCourantes_ = (joursLibres ? RaisonSeule(RaisonsDiagno::JoursLibres) : 0) |
                      (demiJournee ? RaisonSeule(RaisonsDiagno::DemiJournees) : 0) |
                      (variante == 1 ? RaisonSeule(RaisonsDiagno::Indisponibilites) : 0);
  Signaler(genre, numero, cle);
}

// Same double total as for the hourly maxima, in weighted places: each capacity is multiplied by
// PoidsMax_ and held under the weight limit of its span. The demand must be in that unit too.
void TAssistantCalcul::TesterPoids(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                                   int variante, std::uint32_t demande) {
  const TParametresRegles& pr = Modele_.Parametres;
  // Turns a weight limit into the unit of the weighted capacities, through the places per hour and
  // the coefficient.
  const std::uint32_t k =
      Coefficient() * static_cast<std::uint32_t>(std::max(0, Modele_.Geometrie.PlacesParHeure));
  const auto poids = static_cast<std::uint32_t>(std::max(0, PoidsMax_));
  const int kc = TypeContrainte();
  const std::uint32_t mh = MaxHeuresContrainte();
  // Under a subject constraint, a span holds at most the constraint's places.
  auto capacite = [&](const TPlageDiagno& p, bool journee) {
    const bool borne = journee ? kc == MatieresMaxJournee : kc == MatieresMaxDemiJournee;
    return borne ? std::min(p.Capacite, mh) : p.Capacite;
  };
  std::uint32_t jour = 0, matin = 0, apresMidi = 0;
  for (int j = 0; j < static_cast<int>(Plages(variante).size()) / PlagesDiagnoParJour; ++j) {
    const TPlageDiagno& pj = Plage(variante, j, DiagnoJourneeSansPause);
    const TPlageDiagno& pm = Plage(variante, j, DiagnoMatinEtendu);
    const TPlageDiagno& pa = Plage(variante, j, DiagnoApresMidiEtendu);
    jour += Compter(capacite(pj, true) * poids, Plafond(pr.LimitePoidsJournee, k), pj.Occupe);
    matin += Compter(capacite(pm, false) * poids, Plafond(pr.LimitePoidsMatin, k), pm.Occupe);
    apresMidi +=
        Compter(capacite(pa, false) * poids, Plafond(pr.LimitePoidsApresMidi, k), pa.Occupe);
  }
  std::uint32_t c = matin + apresMidi;
  // Without a constraint, the total by days is used if neither half-day has a limit, the smaller
  // total if the day has one as well, and the half-days otherwise. Under a constraint its type
  // decides: daily maximum by days, half-day maximum by half-days, the others the smaller total.
  if (kc < 0 ? pr.LimitePoidsMatin == 0 && pr.LimitePoidsApresMidi == 0 : kc == MatieresMaxJournee)
    c = jour;
  else if (kc < 0 ? pr.LimitePoidsJournee != 0 : kc != MatieresMaxDemiJournee)
    c = std::min(jour, matin + apresMidi);
  if (c >= demande) return;
  RaisonsCourantes_ =
      RaisonsDiagno::Poids | (variante == 1 ? RaisonSeule(RaisonsDiagno::Indisponibilites) : 0);
  Signaler(genre, numero, cle);
}

}  // namespace zem

namespace zem {

// Combines the maxima with the free-day and half-day rules, always on variant 1. Phase 1 fills
// half-days, phase 2 whole days and then half-days, each from a fresh state, and the smaller
// relevant total is compared with the demand. At least one maximum of the kind tested, hourly or
// weighted, must be set: with none, both phases are skipped and the capacity is 0.
void TAssistantCalcul::TesterMaxima(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                                    std::uint32_t demande, bool pondere) {
  const TParametresRegles& pr = Modele_.Parametres;
  const TLimitesHoraires& h = Limites_.Horaires;
  const TLimitesProfesseur& l = Limites_.Professeur;
  const bool classe = Limites_.Genre != GenreProfesseur;
  const bool joursLibres = !classe;
  const bool demiJournee = Limites_.RegleDemiJournee();
  const std::uint32_t k = Coefficient();
  const auto pph = static_cast<std::uint32_t>(std::max(0, Modele_.Geometrie.PlacesParHeure));
  const auto poids = static_cast<std::uint32_t>(std::max(0, PoidsMax_));
  const int jours = static_cast<int>(Plages(1).size()) / PlagesDiagnoParJour;
  const int kc = TypeContrainte();
  const std::uint32_t mh = MaxHeuresContrainte();

  // The amount a span gives under a half-day's (portion 0, 1) or the day's
  // (portion 2) limits.
  auto quantite = [&](const TPlageDiagno& p, int portion) {
    const std::int32_t maxHeures = portion == 0   ? h.MaxHeuresMatin
                                   : portion == 1 ? h.MaxHeuresApresMidi
                                                  : h.MaxHeuresParJour;
    // The hourly maximum applies before the weight. With a capacity of 10, a maximum of 2, k at 4
    // and pph at 1: 8 places, times a weight of 3 is 24, then a weight limit of 5 brings it to 20.
    std::uint32_t q = std::min(p.Capacite, Plafond(maxHeures, k));
    if (pondere) {
      const std::int32_t limite = portion == 0   ? pr.LimitePoidsMatin
                                  : portion == 1 ? pr.LimitePoidsApresMidi
                                                 : pr.LimitePoidsJournee;
      q = std::min(q * poids, Plafond(limite, pph * k));
    }
    return std::max(q, p.Occupe);
  };
  // Each phase needs its own state: the two totals are rival estimates of the same week, so the
  // choices of one must not use up the days of the other.
  auto nouvelEtat = [&] {
    TDemiJournees e;
    e.Matins = demiJournee && l.MaxMatinsTravailles != 8 ? l.MaxMatinsTravailles : jours;
    e.ApresMidis =
        demiJournee && l.MaxApresMidisTravailles != 8 ? l.MaxApresMidisTravailles : jours;
    e.R = JoursComplets_;
    e.W = Limites_.RegleJoursLibres() && l.JoursLibresGarantis != 0
              ? DemiJourneesRestantes(l.JoursLibresGarantis)
              : DemiJourneesTravaillees_;
    return e;
  };
  auto travaillee = [&](int j, int portion) {
    return Plage(1, j, portion == 0 ? DiagnoMatin : DiagnoApresMidi).Travaillee;
  };
  auto complet = [&](int j) { return Plage(1, j, DiagnoJournee).Travaillee; };
  // The spans of a kind in decreasing capacity, the days in order on ties.
  auto parCapacite = [&](std::initializer_list<int> rangs) {
    std::vector<int> v;
    for (int j = 0; j < jours; ++j)
      for (int r : rangs) v.push_back(j * PlagesDiagnoParJour + r);
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
      return Plages(1)[static_cast<std::size_t>(a)].Capacite >
             Plages(1)[static_cast<std::size_t>(b)].Capacite;
    });
    return v;
  };
  // Takes the greatest acceptable span again and again.
  auto glouton = [&](const std::vector<int>& spans, auto&& accepte, auto&& prendre) {
    // Ends only because prendre makes its span unacceptable to accepte; every caller does this by
    // marking Prises. Spans must come sorted, as the first one accepted is taken.
    for (;;) {
      int choisi = -1;
      for (int i : spans)
        if (accepte(Plages(1)[static_cast<std::size_t>(i)])) {
          choisi = i;
          break;
        }
      if (choisi < 0) return;
      prendre(Plages(1)[static_cast<std::size_t>(choisi)]);
    }
  };
  auto restants = [](const TDemiJournees& e, int portion) {
    return portion == 0 ? e.Matins : e.ApresMidis;
  };
  auto utiliser = [](TDemiJournees& e, int portion) { --(portion == 0 ? e.Matins : e.ApresMidis); };

  // Phase 1: the half-days under their maxima.
  const bool phase1 = pondere ? pr.LimitePoidsMatin != 0 || pr.LimitePoidsApresMidi != 0
                              : h.MaxHeuresMatin != 0 || h.MaxHeuresApresMidi != 0;
  std::uint32_t matin = 0, apresMidi = 0;
  if (phase1) {
    // Which half-day's limit is the smaller.
    std::uint32_t lm = 0, la = 0;
    if (pondere) {
      lm = static_cast<std::uint32_t>(pr.LimitePoidsMatin) * pph;
      la = static_cast<std::uint32_t>(pr.LimitePoidsApresMidi) * pph;
      if (h.MaxHeuresMatin != 0)
        lm = std::min(lm, static_cast<std::uint32_t>(h.MaxHeuresMatin) * poids);
      if (h.MaxHeuresApresMidi != 0)
        la = std::min(la, static_cast<std::uint32_t>(h.MaxHeuresApresMidi) * poids);
      if (kc >= 0) {
        const std::uint32_t plafond =
            static_cast<std::uint32_t>(std::max(0, Contrainte_->MaxHeures)) * poids;
        lm = std::min(lm, plafond);
        la = std::min(la, plafond);
      }
    } else {
      lm = static_cast<std::uint32_t>(h.MaxHeuresMatin);
      la = static_cast<std::uint32_t>(h.MaxHeuresApresMidi);
      if (kc >= 0) {
        // Each half-day maximum replaced by the constraint's when none or larger.
        const auto mhp = static_cast<std::uint32_t>(std::max(0, Contrainte_->MaxHeures));
        // With a constraint maximum of 3, a half-day maximum of 5 or of 0 becomes 3, while 2 stays
        // 2.
        if (lm == 0 || lm >= mhp) lm = mhp;
        if (la == 0 || la >= mhp) la = mhp;
      }
    }
    // Without a constraint, 0 means no limit, so a morning at 4 is the smaller when the afternoon
    // is at 6 or at 0. Equal limits make neither the smaller.
    const bool matinPetit = kc >= 0 ? lm < la : lm != 0 && (la == 0 || la > lm);
    const bool apresMidiPetit = kc >= 0 ? la < lm : la != 0 && (lm == 0 || lm > la);
    TDemiJournees e = nouvelEtat();
    glouton(
        parCapacite({DiagnoMatinEtendu, DiagnoApresMidiEtendu}),
        [&](const TPlageDiagno& p) {
          const auto j = static_cast<std::size_t>(p.Jour);
          if (e.Prises[j][p.Portion] || restants(e, p.Portion) <= 0) return false;
          const bool petit = p.Portion == 0 ? matinPetit : apresMidiPetit;
          // Holds back the half-days with the smaller limit while more than JoursLibresGarantis of
          // the other kind may be taken, so that the more generous ones go first. With one
          // guaranteed day and mornings the smaller, mornings wait until one afternoon remains.
          if (l.JoursLibresGarantis < restants(e, 1 - p.Portion) && petit) return false;
          if (e.Heures[j] != 0 && l.TravailEnDemiJournee) return false;
          return !DemiJourneeRefusee(e, p.Jour, p.Portion, joursLibres);
        },
        [&](const TPlageDiagno& p) {
          const auto j = static_cast<std::size_t>(p.Jour);
          std::uint32_t q = quantite(p, p.Portion);
          // The occupied places are applied again after each new minimum, which could otherwise
          // undo the floor set by quantite.
          if (kc == MatieresMaxDemiJournee) q = std::max(std::min(q, mh), p.Occupe);
          if (kc == MatieresMaxJournee)
            q = std::max(std::min(q, mh > e.Heures[j] ? mh - e.Heures[j] : 0u), p.Occupe);
          (p.Portion == 0 ? matin : apresMidi) += q;
          e.Prises[j][p.Portion] = true;
          utiliser(e, p.Portion);
          if (q != 0) {
            if (e.Heures[j] == 0 && complet(p.Jour)) --e.R;
            if (p.Travaillee) --e.W;
            e.Heures[j] += q;
          }
        });
  }

  // Phase 2: whole days under the day's maximum, then half-days. Under a
  // subject constraint a whole day holds at most the constraint's places
  // (twice them for a half-day maximum).
  auto journee = [&](const TPlageDiagno& p) {
    std::uint32_t a = quantite(p, 2);
    if (kc >= 0) a = std::max(std::min(a, kc == MatieresMaxDemiJournee ? 2 * mh : mh), p.Occupe);
    return a;
  };
  const bool phase2 = pondere ? pr.LimitePoidsJournee != 0 : h.MaxHeuresParJour != 0;
  std::uint32_t jour = 0;
  if (phase2) {
    TDemiJournees e = nouvelEtat();
    // A whole day uses one morning and one afternoon, so the scarcer of the two limits their
    // number. The guaranteed free days are then set aside: 5 days with 1 guaranteed leave at most
    // 4.
    int joursPleins = std::min(e.Matins, e.ApresMidis);
    if (joursPleins > jours - l.JoursLibresGarantis) joursPleins = jours - l.JoursLibresGarantis;
    // Where hourly maxima are tested and work is limited to one half-day a day, no whole day is
    // taken and the phase relies on its half-days alone.
    if (pondere || !l.TravailEnDemiJournee) {
      glouton(
          parCapacite({DiagnoJourneeSansPause}),
          [&](const TPlageDiagno& p) {
            const int j = p.Jour;
            if (joursPleins <= 0 || e.Heures[static_cast<std::size_t>(j)] != 0 ||
                e.Prises[static_cast<std::size_t>(j)][0] ||
                e.Prises[static_cast<std::size_t>(j)][1])
              return false;
            const int demis = (travaillee(j, 0) ? 1 : 0) + (travaillee(j, 1) ? 1 : 0);
            if (!classe && complet(j) && l.JoursLibresGarantis != 0 && l.JoursLibresGarantis >= e.R)
              return false;
            // Compares what would remain, since a whole day can use two worked half-days at once:
            // with 4 guaranteed, W at 6 is accepted and W at 5 refused.
            if (!classe && l.DemiJoursLibresGarantis != 0 &&
                e.W - demis < l.DemiJoursLibresGarantis)
              return false;
            // If the first worked half-day has no capacity, or as much as the whole day, the other
            // half brings nothing more; the day is left to the half-day pass, which uses a single
            // half-day for it.
            if (demis != 0) {
              const TPlageDiagno& premiere =
                  Plage(1, j, travaillee(j, 0) ? DiagnoMatinEtendu : DiagnoApresMidiEtendu);
              if (premiere.Capacite == 0 || premiere.Capacite == p.Capacite) return false;
            }
            if (pondere) return true;
            const std::uint32_t a = journee(p);
            const TPlageDiagno& pm = Plage(1, j, DiagnoMatinEtendu);
            const TPlageDiagno& pa = Plage(1, j, DiagnoApresMidiEtendu);
            // The whole day must give strictly more than either half alone. If the daily maximum
            // leaves 6 and the morning already holds 6, taking the morning costs less for the same
            // result.
            return a > std::max(pm.Capacite, pm.Occupe) && a > std::max(pa.Capacite, pa.Occupe);
          },
          [&](const TPlageDiagno& p) {
            const auto j = static_cast<std::size_t>(p.Jour);
            const std::uint32_t a = journee(p);
            jour += a;
            // At least 1, so that the day counts as opened even when it gave no places.
            e.Heures[j] = std::max<std::uint32_t>(a, 1);
            e.Prises[j] = {true, true};
            utiliser(e, 0);
            utiliser(e, 1);
            --joursPleins;
            if (complet(p.Jour)) --e.R;
            e.W -= (travaillee(p.Jour, 0) ? 1 : 0) + (travaillee(p.Jour, 1) ? 1 : 0);
          });
    }
    // The amount counted for each day so far.
    std::array<std::uint32_t, 7> compte{};
    // Completes the week with half-days, starting from the state the whole days left. Both halves
    // of those days are marked, so they are not counted again.
    glouton(
        parCapacite({DiagnoMatinEtendu, DiagnoApresMidiEtendu}),
        [&](const TPlageDiagno& p) {
          const auto j = static_cast<std::size_t>(p.Jour);
          if (e.Prises[j][p.Portion] || restants(e, p.Portion) <= 0) return false;
          return !DemiJourneeRefusee(e, p.Jour, p.Portion, joursLibres);
        },
        [&](const TPlageDiagno& p) {
          const auto j = static_cast<std::size_t>(p.Jour);
          // When the other half was taken earlier in this pass, the two are replaced by the whole
          // day under the daily maximum. A morning counted for 4 with a day limited to 6 is first
          // removed from the total, then 6 is added, not 4 plus the afternoon.
          const bool autre = e.Prises[j][1 - p.Portion];
          const TPlageDiagno& source = autre ? Plage(1, p.Jour, DiagnoJourneeSansPause) : p;
          if (autre) jour -= compte[j];
          std::uint32_t q = quantite(source, 2);
          if (kc >= 0) {
            const std::uint32_t borne = autre && kc == MatieresMaxDemiJournee ? 2 * mh : mh;
            q = std::max(std::min(q, borne), source.Occupe);
          }
          jour += q;
          compte[j] = autre ? q : compte[j] + q;
          e.Prises[j][p.Portion] = true;
          utiliser(e, p.Portion);
          if (e.Heures[j] == 0 && complet(p.Jour)) --e.R;
          if (p.Travaillee) --e.W;
          // Kept last, and at least 1, so that the test on R above sees the day as unopened
          // exactly once.
          e.Heures[j] += std::max<std::uint32_t>(q, 1);
        });
  }

  const bool demiLimite = pondere ? pr.LimitePoidsMatin != 0 || pr.LimitePoidsApresMidi != 0
                                  : h.MaxHeuresMatin != 0 || h.MaxHeuresApresMidi != 0;
  // Without a daily limit only phase 1 has a total. With both kinds the smaller one is kept; with
  // a daily limit alone, phase 2 decides.
  const std::uint32_t c =
      !phase2 || (demiLimite && jour >= matin + apresMidi) ? matin + apresMidi : jour;
  if (c >= demande) return;
  RaisonsCourantes_ = RaisonSeule(RaisonsDiagno::Indisponibilites) |
                      (Limites_.Maximum() ? RaisonsDiagno::Maxima : 0) |
                      (demiJournee ? RaisonSeule(RaisonsDiagno::DemiJournees) : 0);
  // Free days are given as a reason only for the unweighted test, although their rule shapes the
  // state in both.
  if (!pondere && Limites_.RegleJoursLibres())
    RaisonsCourantes_ |= RaisonSeule(RaisonsDiagno::JoursLibres);
  if (pondere && classe &&
      (pr.LimitePoidsMatin != 0 || pr.LimitePoidsJournee != 0 || pr.LimitePoidsApresMidi != 0))
    RaisonsCourantes_ |= RaisonsDiagno::Poids;
  Signaler(genre, numero, cle);
}

}  // namespace zem
