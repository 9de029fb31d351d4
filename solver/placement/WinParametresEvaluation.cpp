/*
 * Adds, withdraws, compares and stores violation measures, and works out which weeks are
 * evaluated. ArithmetiqueMesure picks the counters a constraint code uses, and both the arithmetic
 * and the byte conversions follow its answer. CalculerSemainesEvaluees fills the evaluated weeks
 * and their pairs, then passes them on to build the sorted calendar list that SemainesDuCalendrier
 * searches. That list and the week sets describe the last computation, so they must be computed
 * again when periods or frequencies change.
 */
#include "solver/placement/WinParametresEvaluation.h"

#include <algorithm>
#include <limits>

namespace zem {

namespace {

constexpr std::uint32_t CompteMax = std::numeric_limits<std::uint32_t>::max();

constexpr std::uint32_t Plus(std::uint32_t a, std::uint32_t b) {
  // Comparing with CompteMax - b detects the overflow without performing the addition that would
  // wrap.
  return a > CompteMax - b ? CompteMax : a + b;
}
constexpr std::uint32_t Moins(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : 0; }

// Adding and withdrawing share this switch, so both touch the same counters for a code. Counters
// outside its group keep their value: code 5 changes only Octets[0].
template <class Op>
void Appliquer(std::uint8_t type, TMesureViolation& cible, const TMesureViolation& source, Op op) {
  switch (WinParametresEvaluation::ArithmetiqueMesure(type)) {
    case WinParametresEvaluation::TArithmetique::Aucune:
      return;
    case WinParametresEvaluation::TArithmetique::PremierOctet:
      cible.Octets[0] = op(cible.Octets[0], source.Octets[0]);
      return;
    case WinParametresEvaluation::TArithmetique::TousLesOctets:
      for (std::size_t i = 0; i < cible.Octets.size(); ++i)
        cible.Octets[i] = op(cible.Octets[i], source.Octets[i]);
      return;
    case WinParametresEvaluation::TArithmetique::Services:
      for (std::size_t i = 0; i < cible.Services.size(); ++i)
        cible.Services[i] = op(cible.Services[i], source.Services[i]);
      return;
  }
}

}  // namespace

std::uint32_t TMesureViolation::EnsembleServices() const {
  std::uint32_t e = 0;
  for (std::size_t s = 0; s < Services.size(); ++s)
    if (Services[s] != 0) e |= std::uint32_t{1} << s;
  return e;
}

std::array<std::uint8_t, TMesureViolation::NombreOctets> TMesureViolation::EnOctets(
    std::uint8_t type) const {
  std::array<std::uint8_t, NombreOctets> o{};
  if (WinParametresEvaluation::ArithmetiqueMesure(type) ==
      WinParametresEvaluation::TArithmetique::Services) {
    // The set is built once here; going through EnOctet would rebuild it for each byte. Bytes 4 to
    // 20 stay 0.
    const std::uint32_t e = EnsembleServices();
    for (int i = 0; i < 4; ++i)
      o[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(e >> (8 * i));
    return o;
  }
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = EnOctet(type, i);
  return o;
}

std::uint8_t TMesureViolation::EnOctet(std::uint8_t type, std::size_t rang) const {
  if (WinParametresEvaluation::ArithmetiqueMesure(type) ==
      WinParametresEvaluation::TArithmetique::Services)
    return rang < 4 ? static_cast<std::uint8_t>(EnsembleServices() >> (8 * rang)) : std::uint8_t{0};
  // A count of 300 is stored as 255; a plain cast would wrap it to 44. For these codes rang
  // indexes Octets unchecked, so it must be below 21.
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(Octets[rang], 255));
}

TMesureViolation TMesureViolation::DepuisOctets(
    std::uint8_t type, const std::array<std::uint8_t, NombreOctets>& octets) {
  TMesureViolation m;
  if (WinParametresEvaluation::ArithmetiqueMesure(type) ==
      WinParametresEvaluation::TArithmetique::Services) {
    std::uint32_t e = 0;
    for (int i = 0; i < 4; ++i) e |= std::uint32_t{octets[static_cast<std::size_t>(i)]} << (8 * i);
    // The stored set has no counts: a first byte of 5 gives one course each to Services[0] and
    // Services[2]. A service held by two courses therefore comes back with one, and a single
    // withdrawal frees it.
    for (std::size_t s = 0; s < m.Services.size(); ++s) m.Services[s] = (e >> s) & 1u;
    return m;
  }
  for (std::size_t i = 0; i < octets.size(); ++i) m.Octets[i] = octets[i];
  return m;
}

namespace WinParametresEvaluation {

TArithmetique ArithmetiqueMesure(std::uint8_t type) {
  // The high bit of the code is ignored, so 133 is handled as 5 and 168 as 40. Codes in the gaps,
  // such as 20 or 39, measure nothing.
  const int code = type % 128;
  if ((code >= 4 && code <= 11) || (code >= 14 && code <= 19) || (code >= 21 && code <= 28) ||
      (code >= 33 && code <= 38))
    return TArithmetique::PremierOctet;
  if (code == 12 || code == 13) return TArithmetique::TousLesOctets;
  if (code == 40) return TArithmetique::Services;
  return TArithmetique::Aucune;
}

void AjouterMesure(std::uint8_t type, TMesureViolation& cible, const TMesureViolation& source) {
  Appliquer(type, cible, source, Plus);
}

void RetirerMesure(std::uint8_t type, TMesureViolation& cible, const TMesureViolation& source) {
  Appliquer(type, cible, source, Moins);
}

bool ComparerResultats(std::uint8_t type, const TResultatAssouplissement& nouveau,
                       const TResultatAssouplissement& enregistre) {
  // The code is not reduced modulo 128 here, and codes outside these lists compare no excess and
  // give true. Equal excesses pass: for code 13, {1, 0, 2, 0} against {1, 1, 1, 0} fails on the
  // third, 2 being above 1.
  int comptes = 0;
  if ((type >= 4 && type <= 11) || (type >= 15 && type <= 19) || (type >= 21 && type <= 28) ||
      (type >= 33 && type <= 36))
    comptes = 1;
  else if (type == 12)
    comptes = 2;
  else if (type == 13)
    comptes = 4;
  for (int i = 0; i < comptes; ++i)
    if (nouveau.Excedents[static_cast<std::size_t>(i)] >
        enregistre.Excedents[static_cast<std::size_t>(i)])
      return false;
  return true;
}

std::string_view TextePlage(std::uint8_t plage) {
  switch (plage % 128) {
    case 1:
      return "matin";
    case 2:
      return "soir";
    case 3:
      return "joker";
    case 4:
      return "journée";
    case 5:
      return "semaine";
    default:
      return "BUG!";
  }
}

std::string TexteCleViolation(const TCleViolation& cle, std::string_view nomGenre) {
  std::string t = "diag ";
  t += std::to_string(cle.TypeContrainte);
  t += ' ';
  t += nomGenre;
  t += ' ';
  t += std::to_string(cle.Ressource);
  t += " jours ";
  t += std::to_string(cle.PremierJour);
  t += '-';
  t += std::to_string(cle.DernierJour);
  t += " plage ";
  t += TextePlage(cle.Plage);
  const int c = cle.TypeContrainte;
  if ((c >= 14 && c <= 19) || (c >= 21 && c <= 28)) {
    t += " contmat ";
    t += std::to_string(cle.ContrainteMatiere);
  }
  return t;
}

}  // namespace WinParametresEvaluation

// The evaluated weeks, their pairs and the calendar list are not touched here; they change only
// through the computations below.
void TParametresEvaluation::ReinitialiserVariables() {
  JoursAExclure = 0;
  NoterCoursADeplacer = false;
  BornesDemiPensionJour.fill(0);
  PlacesPossiblesParJour.fill(0);
  MaximumParRessource = 0;
  MinimumParRessource = 0;
  PeriodesEntieres = false;
  DeplacerCoursFixesPlacement = false;
  DeplacerCoursFixesOptimisation = false;
  DeplacerCoursFixesResolution = false;
}

// Takes the remaining weeks group by group. With periods of weeks 1 to 10 and 11 to 20, odd weeks
// A and even weeks B, the first group gives 1 and 2 and the second 11 and 12; SemainesAppariees[1]
// is then 2 and SemainesAppariees[2] is 1.
void TParametresEvaluation::CalculerSemainesEvaluees(const std::array<TSemaines, 3>& frequences,
                                                     std::span<const TPeriodeEvaluee> periodes) {
  SemainesEvaluees = 0;
  SemainesAppariees.fill(0);
  const TSemaines q1 = frequences[1] & Hebdo::Annee;
  const TSemaines q2 = frequences[2] & Hebdo::Annee;
  TSemaines reste = frequences[0] & Hebdo::Annee;
  while (reste != 0) {
    const int w = Hebdo::Premiere(reste);
    // The group of w: the remaining weeks that lie in every period holding w.
    TSemaines groupe = reste;
    for (const TPeriodeEvaluee& p : periodes)
      if (Hebdo::Contient(p.Semaines, w)) groupe &= p.Semaines;
    const int a = Hebdo::Premiere(groupe & q1);
    const int c = Hebdo::Premiere(groupe & q2);
    SemainesEvaluees |= Hebdo::Seule(a) | Hebdo::Seule(c);
    if (a != 0 && c != 0) {
      SemainesAppariees[static_cast<std::size_t>(a)] = static_cast<std::uint32_t>(c);
      SemainesAppariees[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(a);
    } else {
      SemainesAppariees[static_cast<std::size_t>(w)] = static_cast<std::uint32_t>(w);
    }
    // The group always holds w, since it is cut only by periods that contain w, so each turn
    // removes at least one week and the loop ends.
    reste &= ~groupe;
  }
  // This comes last because it needs the complete set of evaluated weeks.
  CalculerSemainesParCalendrier(SemainesEvaluees, frequences, periodes);
}

void TParametresEvaluation::CalculerSemainesParCalendrier(
    TSemaines semaines, const std::array<TSemaines, 3>& frequences,
    std::span<const TPeriodeEvaluee> periodes) {
  SemainesParCalendrier_.clear();
  for (const TPeriodeEvaluee& p : periodes) {
    const TSemaines w = semaines & p.Semaines & Hebdo::Annee;
    // In a period of weeks 1 to 10 where 1 (A) and 2 (B) are both evaluated, w holds both kinds
    // and the period adds nothing to its calendars.
    if (w == 0 || ((w & frequences[1]) != 0 && (w & frequences[2]) != 0)) continue;
    for (std::size_t k = 0; k < p.Calendriers.size(); ++k) {
      const std::uint32_t c = p.Calendriers[k];
      // Number 0 means no calendar, and a calendar named twice by one period needs only one pass.
      if (c == 0 || (k == 1 && c == p.Calendriers[0])) continue;
      // Inserting at the lower bound keeps the list sorted with one entry per calendar, which the
      // binary search of SemainesDuCalendrier relies on. Further periods of the same calendar
      // merge their weeks into that entry.
      auto it = std::lower_bound(SemainesParCalendrier_.begin(), SemainesParCalendrier_.end(), c,
                                 [](const auto& e, std::uint32_t n) { return e.first < n; });
      if (it != SemainesParCalendrier_.end() && it->first == c)
        it->second |= w;
      else
        SemainesParCalendrier_.insert(it, {c, w});
    }
  }
}

TSemaines TParametresEvaluation::SemainesDuCalendrier(std::uint32_t calendrier) const {
  auto it =
      std::lower_bound(SemainesParCalendrier_.begin(), SemainesParCalendrier_.end(), calendrier,
                       [](const auto& e, std::uint32_t n) { return e.first < n; });
  // The lower bound may be the next higher calendar, so the number is checked before its weeks are
  // returned.
  return it != SemainesParCalendrier_.end() && it->first == calendrier ? it->second : 0;
}

}  // namespace zem
