/*
 * Decides whether a constraint violation can be tolerated, and saves the settings behind that
 * decision in a fixed block of bytes. A relaxation turns a measure into a verdict, which it forces
 * to respected while Applique is set, and can also compare a verdict with a violation already
 * recorded. The set owns the relaxations and finds them by type, genre and weeks, which is also
 * how entries read from a block reach their object. Applique implies a nonzero Actif: Appliquer
 * and Activer keep the two in step.
 */
#include "solver/placement/violations/WinAssouplissement.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace zem {

namespace WinAssouplissement {

// Keeps the low byte and reads it as signed: 200 becomes -56.
std::int8_t Octet(std::int64_t valeur) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(valeur & 0xFF));
}

std::int8_t OctetSigne(const TMesureViolation& mesure, std::uint8_t type, int rang) {
  return static_cast<std::int8_t>(mesure.EnOctet(type, static_cast<std::size_t>(rang)));
}

}  // namespace WinAssouplissement

TAssouplissement::TAssouplissement(std::uint8_t type, TSemaines semaines, std::uint8_t genres)
    : TypeContrainte(type), Genres(genres), Semaines(semaines) {}

void TAssouplissement::EcrireParametres(TParametresAssouplissement& octets) const { octets = {}; }

void TAssouplissement::Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
                               const TLimitesAssouplissement&,
                               TResultatAssouplissement& verdict) const {
  // The excess is the first byte of the measure, read as signed, so zero or a negative value
  // respects the constraint.
  verdict = {};
  verdict.Excedents[0] = WinAssouplissement::OctetSigne(mesure, cle.TypeContrainte, 0);
  verdict.Respecte = verdict.Excedents[0] <= 0;
}

void TAssouplissement::Forcer(TResultatAssouplissement& verdict) const { verdict.Respecte = true; }

bool TAssouplissement::EstApplicable(const TCleViolation&, const TLimitesAssouplissement&) const {
  return true;
}

bool TAssouplissement::DepassementAccepte(const TDepassementCompteur& d, bool actif,
                                          std::int32_t& montant) const {
  if (!actif || !d.DansViolationEnregistree) return false;
  return Accepter(d.Excedent, d.ExcedentEnregistre, montant);
}

// The excess may go up to the permitted one, equality included. The amount is the margin left plus
// one: 3 against 5 permitted gives 3, 5 against 5 gives 1. On refusal montant is left untouched.
bool TAssouplissement::Accepter(std::int32_t excedent, std::int32_t permis,
                                std::int32_t& montant) const {
  if (permis < excedent) return false;
  montant = permis - excedent + 1;
  return true;
}

bool TAssouplissement::SemainesAcceptables(const TResultatAssouplissement& verdict,
                                           TSemaines semaines, const TViolationModele& enregistree,
                                           const TLimitesAssouplissement& limites) const {
  // Only weeks common to the relaxation, the request and the recorded violation are compared; when
  // there are none, the answer is true.
  const TSemaines w = Semaines & semaines & enregistree.DomaineViole;
  // Each turn clears the lowest set bit, so bits 2 and 5 give weeks 2 then 5.
  for (TSemaines s = w; s != 0; s &= s - 1) {
    const int semaine = std::countr_zero(s);
    if (semaine < 1 || semaine > 52) continue;
    TResultatAssouplissement precedent;
    Evaluer(enregistree.Cle, enregistree.Mesures[static_cast<std::size_t>(semaine)], limites,
            precedent);
    // One week whose recorded result fails the comparison refuses them all.
    if (!WinParametresEvaluation::ComparerResultats(TypeContrainte, verdict, precedent))
      return false;
  }
  return true;
}

void TAssouplissement::EvaluerMesure(const TCleViolation& cle, const TMesureViolation& mesure,
                                     const TLimitesAssouplissement& limites,
                                     TResultatAssouplissement& verdict) const {
  Evaluer(cle, mesure, limites, verdict);
  if (Applique) Forcer(verdict);
}

// The verdict is taken by value, so forcing it here leaves the caller's own unchanged.
bool TAssouplissement::EstAcceptee(TResultatAssouplissement verdict) const {
  if (Applique) Forcer(verdict);
  return verdict.Respecte;
}

void TAssouplissement::Appliquer(bool applique) {
  Applique = applique;
  if (!applique) return;
  // An inactive relaxation becomes active when applied, but an existing nonzero Actif is kept.
  if (Actif == 0) Actif = 1;
  Reinitialiser(false);
}

void TAssouplissement::Activer(std::uint8_t actif) {
  Actif = actif;
  if (actif == 0) Applique = false;
}

// ---------------------------------------------------------------------------

void TJeuDAssouplissements::Ajouter(std::unique_ptr<TAssouplissement> assouplissement) {
  liste_.push_back(std::move(assouplissement));
}

TAssouplissement* TJeuDAssouplissements::Assouplissement(std::size_t rang) const {
  return rang < liste_.size() ? liste_[rang].get() : nullptr;
}

// The first match in insertion order wins, and sharing a single week is enough.
TAssouplissement* TJeuDAssouplissements::Trouver(std::uint8_t type, std::uint8_t genre,
                                                 TSemaines semaines) const {
  for (const auto& a : liste_)
    if (a->TypeContrainte == type && a->CouvreGenre(genre) && (a->Semaines & semaines) != 0)
      return a.get();
  return nullptr;
}

void TJeuDAssouplissements::ToutReinitialiser() {
  for (const auto& a : liste_) {
    a->Reinitialiser(true);
    a->Actif = 1;
  }
}

// An entry takes 16 bytes: 7 for the weeks, then genre, type, applied, active and 5 of parameters.
// It is matched by its key and not by its position, and skipped when nothing matches.
void TJeuDAssouplissements::LireEntrees(const std::uint8_t* entrees, std::size_t nombre,
                                        const std::uint8_t* octetsLimite) {
  const auto limite = static_cast<std::int32_t>(
      std::uint32_t{octetsLimite[0]} | std::uint32_t{octetsLimite[1]} << 8 |
      std::uint32_t{octetsLimite[2]} << 16 | std::uint32_t{octetsLimite[3]} << 24);
  // A stored limit of zero is read as 1.
  NombreMaxContraintesAssouplies = limite == 0 ? 1 : limite;
  const std::size_t n = std::min(liste_.size(), nombre);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* e = entrees + 16 * i;
    TypeDomaineHebdomadaire domaine;
    std::memcpy(&domaine, e, 7);
    TAssouplissement* a = Trouver(e[8], e[7], Hebdo::DepuisDomaine(domaine));
    if (!a) continue;
    a->Appliquer(e[9] != 0);
    // Must follow Appliquer, which would turn a stored inactive state back to 1; here a stored 0
    // also clears Applique.
    a->Activer(e[10]);
    TParametresAssouplissement p;
    std::copy(e + 11, e + 16, p.begin());
    // Parameters come last, after the reset that Appliquer may have made.
    a->LireParametres(p);
  }
}

void TJeuDAssouplissements::Lire(std::span<const std::uint8_t, TailleBloc> bloc) {
  LireEntrees(bloc.data(), NombreEntrees, bloc.data() + 192);
}

void TJeuDAssouplissements::LireAncienFormat(std::span<const std::uint8_t, TailleBlocAncien> bloc) {
  // The older block has one leading byte, then 8 entries of 16, which puts its limit at 1 + 128 =
  // 129.
  LireEntrees(bloc.data() + 1, 8, bloc.data() + 129);
}

void TJeuDAssouplissements::Ecrire(std::span<std::uint8_t, TailleBloc> bloc) const {
  std::fill(bloc.begin(), bloc.end(), std::uint8_t{0});
  const auto limite = static_cast<std::uint32_t>(NombreMaxContraintesAssouplies);
  // Lowest byte first, as LireEntrees rebuilds it: 300 is written 44, 1, 0, 0.
  for (int k = 0; k < 4; ++k)
    bloc[192 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(limite >> (8 * k));
  const std::size_t n = std::min(liste_.size(), NombreEntrees);
  for (std::size_t i = 0; i < n; ++i) {
    const TAssouplissement& a = *liste_[i];
    std::uint8_t* e = bloc.data() + 16 * i;
    const TypeDomaineHebdomadaire domaine = Hebdo::EnDomaine(a.Semaines);
    std::memcpy(e, &domaine, 7);
    // Only the first genre covered, from 0 to 4, is stored, which is enough for Trouver to match
    // on reading; 0 is written if there is none.
    std::uint8_t genre = 0;
    while (genre < 5 && !a.CouvreGenre(genre)) ++genre;
    e[7] = genre < 5 ? genre : 0;
    e[8] = a.TypeContrainte;
    e[9] = a.Applique ? 1 : 0;
    e[10] = a.Actif;
    TParametresAssouplissement p;
    a.EcrireParametres(p);
    std::copy(p.begin(), p.end(), e + 11);
  }
}

}  // namespace zem
