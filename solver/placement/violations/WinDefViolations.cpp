/*
 * Measures, for each kind of relaxable limit, by how much a week's counters pass what the resource
 * is allowed, and takes the user's margin off that excess. Each Evaluer starts from a fresh
 * verdict and fills its excesses, positive meaning passed; Forcer then works on those same
 * excesses, so it makes sense just after an Evaluer of the same class. Both end by setting
 * Respecte again, true when no excess is above 0. The margins come from the first bytes of the
 * stored parameters, and CreerAssouplissements builds the starting set.
 */
#include "solver/placement/violations/WinDefViolations.h"

#include <algorithm>
#include <utility>

namespace zem {

namespace {

using WinAssouplissement::Octet;

// A counter of a week's measure: its first byte, or a counter of a day's
// triple (0 morning, 1 midday, 2 afternoon).
std::int8_t Premier(const TCleViolation& cle, const TMesureViolation& m) {
  return WinAssouplissement::OctetSigne(m, cle.TypeContrainte, 0);
}
std::int8_t DuJour(const TCleViolation& cle, const TMesureViolation& m, int jour, int moment) {
  return WinAssouplissement::OctetSigne(m, cle.TypeContrainte, 3 * jour + moment);
}

bool TousAuPlusZero(const TResultatAssouplissement& v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (v.Excedents[i] > 0) return false;
  return true;
}

// A set bit closes the day, so an empty set leaves every day open.
bool Ouvert(std::uint8_t fermes, int jour) { return ((fermes >> jour) & 1) == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// A simple threshold

void TAssouplissementSeuilSimple::Reinitialiser(bool forcer) {
  // 0 stands for unset: without forcer, another value already read or chosen is kept.
  if (forcer || Seuil == 0) Seuil = 1;
}

void TAssouplissementSeuilSimple::LireParametres(const TParametresAssouplissement& octets) {
  Seuil = static_cast<std::int8_t>(octets[0]);
}

void TAssouplissementSeuilSimple::EcrireParametres(TParametresAssouplissement& octets) const {
  // The base writes first, so that the threshold put in byte 0 afterwards is what remains.
  TAssouplissement::EcrireParametres(octets);
  octets[0] = static_cast<std::uint8_t>(Seuil);
}

void TAssouplissementSeuilSimple::Forcer(TResultatAssouplissement& verdict) const {
  // With a threshold of 2, an excess of 3 becomes 1 and still fails, while an excess of 2 becomes
  // 0 and holds.
  verdict.Excedents[0] = Octet(verdict.Excedents[0] - Seuil);
  verdict.Respecte = verdict.Excedents[0] <= 0;
}

bool TAssouplissementSeuilSimple::DepassementAccepte(const TDepassementCompteur& d, bool actif,
                                                     std::int32_t& montant) const {
  // The recorded violation is asked first, and montant is then the one it sets. The threshold is
  // tried when that refuses, whatever actif says, since it concerns a new excess.
  return TAssouplissement::DepassementAccepte(d, actif, montant) ||
         Accepter(d.Excedent, Seuil, montant);
}

void TAssouplissementMatieres::Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
                                       const TLimitesAssouplissement& limites,
                                       TResultatAssouplissement& verdict) const {
  verdict = {};
  const std::int8_t m = Premier(cle, mesure);
  const std::uint8_t t = cle.TypeContrainte;
  // Code 14 allows nothing, so the whole counter is excess; codes 15 to 19 allow one, so a counter
  // of 3 gives 2; codes 21 to 28 allow the hours of the subject rule, in places. Another code, 20
  // included, keeps the excess of the fresh verdict.
  if (t == 14)
    verdict.Excedents[0] = m;
  else if (t >= 15 && t <= 19)
    verdict.Excedents[0] = Octet(m - 1);
  else if (t >= 21 && t <= 28)
    verdict.Excedents[0] = Octet(m - Octet(limites.MaxHeuresContrainteMatiere));
  verdict.Respecte = verdict.Excedents[0] <= 0;
}

bool TAssouplissementMatieres::EstApplicable(const TCleViolation& cle,
                                             const TLimitesAssouplissement& limites) const {
  const std::uint8_t t = cle.TypeContrainte;
  // Codes outside the subject rules do not depend on the ticked subjects. For the others both
  // subjects of the rule must be ticked: one alone is not enough.
  if (!((t >= 14 && t <= 19) || (t >= 21 && t <= 28))) return true;
  return limites.Matiere1Assouplie && limites.Matiere2Assouplie;
}

void TAssouplissementMaxHoraireRessource::Evaluer(const TCleViolation& cle,
                                                  const TMesureViolation& mesure,
                                                  const TLimitesAssouplissement& limites,
                                                  TResultatAssouplissement& verdict) const {
  verdict = {};
  std::int64_t limite = 0;
  // The limit follows the part of the day the violation covers: 1 morning, 2 afternoon, 3 both
  // added, 4 the day's own limit. With 8 places in the morning and 8 in the afternoon, a counter
  // of 18 under 3 is passed by 2. Another value leaves a limit of 0, so that the counter itself is
  // the excess.
  switch (cle.Plage) {
    case 1:
      limite = Octet(limites.MaxHeuresMatin);
      break;
    case 2:
      limite = Octet(limites.MaxHeuresApresMidi);
      break;
    case 3:
      limite = Octet(limites.MaxHeuresMatin + limites.MaxHeuresApresMidi);
      break;
    case 4:
      limite = Octet(limites.MaxHeuresParJour);
      break;
    default:
      break;
  }
  verdict.Excedents[0] = Octet(Premier(cle, mesure) - limite);
  verdict.Respecte = verdict.Excedents[0] < 1;
}

void TAssouplissementPoidsPedagogiques::Evaluer(const TCleViolation& cle,
                                                const TMesureViolation& mesure,
                                                const TLimitesAssouplissement& limites,
                                                TResultatAssouplissement& verdict) const {
  verdict = {};
  std::int64_t maximum = 0;
  switch (cle.Plage) {
    case 1:
      maximum = limites.LimitePoidsMatin;
      break;
    case 2:
      maximum = limites.LimitePoidsApresMidi;
      break;
    case 3:
      // The morning and afternoon maxima added as bytes.
      maximum = static_cast<std::uint8_t>(
          (limites.LimitePoidsMatin + limites.LimitePoidsApresMidi) & 0xFF);
      break;
    case 4:
      maximum = limites.LimitePoidsJournee;
      break;
    default:
      break;
  }
  // The maxima are weights per hour while the counter is in places, hence the product: a maximum
  // of 5 with 4 places an hour allows 20, and a counter of 23 is passed by 3.
  verdict.Excedents[0] = Octet(Premier(cle, mesure) - limites.PlacesParHeure * maximum);
  verdict.Respecte = verdict.Excedents[0] < 1;
}

bool TAssouplissementPoidsPedagogiques::DepassementAccepte(const TDepassementCompteur& d,
                                                           bool actif,
                                                           std::int32_t& montant) const {
  if (TAssouplissementSeuilSimple::DepassementAccepte(d, actif, montant)) return true;
  // Here the counters are weighed together: one passed by 3 beside one with 2 of room left adds up
  // to 1, which a threshold of 1 accepts although 3 alone is too much. A counter made impossible
  // brings the sum to the largest value and is refused.
  if (d.ExcedentDesCompteurs > Seuil) return false;
  montant = 1;
  return true;
}

// ---------------------------------------------------------------------------
// Guaranteed free days and half-days

void TAssouplissementPLG::Reinitialiser(bool forcer) {
  if (forcer || Seuil == 0) Seuil = 1;
}

void TAssouplissementPLG::LireParametres(const TParametresAssouplissement& octets) {
  Seuil = static_cast<std::int8_t>(octets[0]);
}

void TAssouplissementPLG::EcrireParametres(TParametresAssouplissement& octets) const {
  TAssouplissement::EcrireParametres(octets);
  octets[0] = static_cast<std::uint8_t>(Seuil);
}

void TAssouplissementPLG::Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
                                  const TLimitesAssouplissement& limites,
                                  TResultatAssouplissement& verdict) const {
  verdict = {};
  // Both guarantees are counted down as free time is found; what is left above 0 is what the
  // teacher lacks, and a half-day count below 0 is a surplus that Forcer can draw on.
  std::int8_t jours = Octet(limites.JoursLibresGarantis);
  std::int8_t demiJours = Octet(limites.DemiJoursLibresGarantis);
  // The index j is also a bit of the day sets and a triple of the measure, so it stays within the
  // 7 days of a week.
  const int nombreJours = std::clamp(limites.JoursParSemaine, 0, 7);
  const auto ouverts = [&](int j) {
    return (Ouvert(limites.MatinsNonTravailles, j) ? 1 : 0) +
           (Ouvert(limites.ApresMidisNonTravailles, j) ? 1 : 0);
  };
  const auto libre = [&](int j) {
    // Work at midday alone is enough to keep a day from being free.
    return DuJour(cle, mesure, j, 0) == 0 && DuJour(cle, mesure, j, 1) == 0 &&
           DuJour(cle, mesure, j, 2) == 0;
  };
  // The free days, the days of fewest open half-days first.
  std::uint8_t marques = 0;
  // Days that are poor in half-days are spent first, to keep the others for the half-day
  // guarantee. Say one day and two half-days are guaranteed, with Wednesday open in the morning
  // and Friday all day, both free: Wednesday serves as the day and Friday gives the two half-days.
  // Taking Friday as the day would leave Wednesday's single half-day, and one missing. The search
  // stops once the guarantee is met, so further free days go to the half-days below.
  for (int n = 0; n <= 2 && jours > 0; ++n)
    for (int j = 0; j < nombreJours && jours > 0; ++j) {
      if (ouverts(j) != n || !Ouvert(limites.JourneesAIgnorer, j) || !libre(j)) continue;
      jours = Octet(jours - 1);
      marques = static_cast<std::uint8_t>(marques | (1u << j));
    }
  // The free half-days of the other days.
  for (int j = 0; j < nombreJours; ++j) {
    if ((marques >> j) & 1) continue;
    const bool matin = Ouvert(limites.MatinsNonTravailles, j) && DuJour(cle, mesure, j, 0) == 0;
    const bool apresMidi =
        Ouvert(limites.ApresMidisNonTravailles, j) && DuJour(cle, mesure, j, 2) == 0;
    if (matin) demiJours = Octet(demiJours - 1);
    if (apresMidi) demiJours = Octet(demiJours - 1);
    // Work at midday takes up one of the two half-days around it: the day then gives one half-day,
    // not two.
    if (matin && apresMidi && DuJour(cle, mesure, j, 1) > 0) demiJours = Octet(demiJours + 1);
  }
  verdict.Excedents[0] = jours;
  verdict.Excedents[1] = demiJours;
  verdict.Respecte = TousAuPlusZero(verdict, 2);
}

void TAssouplissementPLG::Forcer(TResultatAssouplissement& verdict) const {
  // Each unit of margin turns a missing free day into a missing half-day,
  // or takes away a missing half-day.
  for (int k = 0; k < Seuil; ++k) {
    // Missing 1 day and no half-day, a margin of 1 leaves (0, 1) and fails; a margin of 2 goes on
    // to (0, 0) and holds. With a surplus of one half-day, (1, -1), a margin of 1 is enough.
    if (verdict.Excedents[0] > 0) {
      verdict.Excedents[0] = Octet(verdict.Excedents[0] - 1);
      verdict.Excedents[1] = Octet(verdict.Excedents[1] + 1);
    } else {
      verdict.Excedents[1] = Octet(verdict.Excedents[1] - 1);
    }
  }
  verdict.Respecte = TousAuPlusZero(verdict, 2);
}

// ---------------------------------------------------------------------------
// Worked half-days

void TAssouplissementDJT::Reinitialiser(bool forcer) {
  // A single threshold at 0 beside one that is set is a choice and is kept; the pair counts as
  // unset when both are 0.
  if (forcer || (SeuilMatins == 0 && SeuilApresMidis == 0)) SeuilMatins = SeuilApresMidis = 1;
}

void TAssouplissementDJT::LireParametres(const TParametresAssouplissement& octets) {
  SeuilMatins = static_cast<std::int8_t>(octets[0]);
  SeuilApresMidis = static_cast<std::int8_t>(octets[1]);
}

void TAssouplissementDJT::EcrireParametres(TParametresAssouplissement& octets) const {
  TAssouplissement::EcrireParametres(octets);
  octets[0] = static_cast<std::uint8_t>(SeuilMatins);
  octets[1] = static_cast<std::uint8_t>(SeuilApresMidis);
}

void TAssouplissementDJT::Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
                                  const TLimitesAssouplissement& limites,
                                  TResultatAssouplissement& verdict) const {
  verdict = {};
  int matins = 0, apresMidis = 0, midis = 0, journees = 0;
  for (int j = 0; j < 7; ++j) {
    const bool m = DuJour(cle, mesure, j, 0) > 0;
    const bool d = DuJour(cle, mesure, j, 1) > 0;
    const bool a = DuJour(cle, mesure, j, 2) > 0;
    matins += m ? 1 : 0;
    apresMidis += a ? 1 : 0;
    // A midday counts when it is the day's sole work; beside a worked morning or afternoon it adds
    // nothing to the total.
    midis += (d && !m && !a) ? 1 : 0;
    journees += (m && a) ? 1 : 0;
  }
  const std::int8_t lm = Octet(limites.MaxMatinsTravailles);
  const std::int8_t la = Octet(limites.MaxApresMidisTravailles);
  // 8 worked half-days means no limit.
  verdict.Excedents[0] = Octet(matins - lm);
  if (verdict.Excedents[0] > 0 && lm == 8) verdict.Excedents[0] = 0;
  verdict.Excedents[1] = Octet(apresMidis - la);
  if (verdict.Excedents[1] > 0 && la == 8) verdict.Excedents[1] = 0;
  // The total can be passed while each part is within its own limit: with limits 3 and 2, three
  // mornings, two afternoons and one day worked at midday alone give 6 against 5, an excess of 1.
  verdict.Excedents[2] = Octet(matins + apresMidis + midis - lm - la);
  // When half-day work is asked, each day worked both morning and afternoon is an excess of one.
  verdict.Excedents[3] = limites.TravailEnDemiJournee ? Octet(journees) : 0;
  verdict.Respecte = TousAuPlusZero(verdict, 4);
}

void TAssouplissementDJT::Forcer(TResultatAssouplissement& verdict) const {
  verdict.Excedents[0] = Octet(verdict.Excedents[0] - SeuilMatins);
  verdict.Excedents[1] = Octet(verdict.Excedents[1] - SeuilApresMidis);
  verdict.Excedents[2] = Octet(verdict.Excedents[2] - (SeuilMatins + SeuilApresMidis));
  // A day worked on both sides is covered by the larger margin, not by their sum: margins of 1 and
  // 2 give 3 on the total but 2 here.
  verdict.Excedents[3] = Octet(verdict.Excedents[3] - std::max(SeuilMatins, SeuilApresMidis));
  verdict.Respecte = TousAuPlusZero(verdict, 4);
}

// ---------------------------------------------------------------------------

namespace WinDefViolations {

// The order matters, as Trouver returns the first relaxation that matches. Code 4 has two entries
// so that teachers have their own margin, while classes and parts of classes share one.
std::unique_ptr<TJeuDAssouplissements> CreerAssouplissements() {
  using WinAssouplissement::BitProfesseur;
  constexpr std::uint8_t Classes =
      WinAssouplissement::BitClasse | WinAssouplissement::BitPartieDeClasse;
  auto jeu = std::make_unique<TJeuDAssouplissements>();
  const TSemaines annee = Hebdo::Annee;
  jeu->Ajouter(std::make_unique<TAssouplissementMaxHoraireRessource>(4, annee, BitProfesseur));
  jeu->Ajouter(std::make_unique<TAssouplissementMaxHoraireRessource>(4, annee, Classes));
  jeu->Ajouter(std::make_unique<TAssouplissementPLG>(12, annee, BitProfesseur));
  jeu->Ajouter(std::make_unique<TAssouplissementDJT>(13, annee, BitProfesseur));
  for (const std::uint8_t type : {std::uint8_t{14}, std::uint8_t{15}, std::uint8_t{21}})
    jeu->Ajouter(std::make_unique<TAssouplissementMatieres>(type, annee, Classes));
  jeu->Ajouter(std::make_unique<TAssouplissementPoidsPedagogiques>(33, annee, Classes));
  return jeu;
}

}  // namespace WinDefViolations
}  // namespace zem
