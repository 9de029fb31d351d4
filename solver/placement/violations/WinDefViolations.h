#pragma once
// The six relaxations, one per kind of limit that can be relaxed, and the
// set a base starts with:
//   - a simple threshold (the margin one counter may pass its limit by),
//     and on it the subject rules of a class, a resource's maximum hours and
//     the pedagogical weights;
//   - a teacher's guaranteed free days and half-days;
//   - the worked half-days of a teacher or a class.
// Counters, limits and excesses are signed bytes: sums wrap at 8 bits, the
// limits taken by their low byte.

#include <cstdint>
#include <memory>

#include "solver/placement/violations/WinAssouplissement.h"

namespace zem {

class TAssouplissementSeuilSimple : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  std::int8_t Seuil = 0;
  std::int32_t Marge() const override { return Seuil; }
  void Reinitialiser(bool forcer) override;
  void LireParametres(const TParametresAssouplissement& octets) override;
  void EcrireParametres(TParametresAssouplissement& octets) const override;
  void Forcer(TResultatAssouplissement& verdict) const override;
  // Besides what a recorded violation allows, a new excess up to the
  // threshold.
  bool DepassementAccepte(const TDepassementCompteur& depassement, bool actif,
                          std::int32_t& montant) const override;
};

// The subject rules of a class (codes 14 to 19 and 21 to 28), for the
// subjects ticked for the class.
class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  void Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
               const TLimitesAssouplissement& limites,
               TResultatAssouplissement& verdict) const override;
  bool EstApplicable(const TCleViolation& cle,
                     const TLimitesAssouplissement& limites) const override;
};

class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  void Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
               const TLimitesAssouplissement& limites,
               TResultatAssouplissement& verdict) const override;
};

class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  void Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
               const TLimitesAssouplissement& limites,
               TResultatAssouplissement& verdict) const override;
  // Besides what the simple threshold accepts, a weight limit passed while
  // the class's weight limits at that place, taken together, stay within
  // the threshold: the room left in one makes up for the excess of
  // another. The threshold then goes down by one, so that the next weight
  // added there is weighed again.
  bool DepassementAccepte(const TDepassementCompteur& depassement, bool actif,
                          std::int32_t& montant) const override;
};

// A teacher's guaranteed free days and half-days.
class TAssouplissementPLG : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  std::int8_t Seuil = 0;
  std::int32_t Marge() const override { return Seuil; }
  void Reinitialiser(bool forcer) override;
  void LireParametres(const TParametresAssouplissement& octets) override;
  void EcrireParametres(TParametresAssouplissement& octets) const override;
  void Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
               const TLimitesAssouplissement& limites,
               TResultatAssouplissement& verdict) const override;
  void Forcer(TResultatAssouplissement& verdict) const override;
};

// The worked half-days.
class TAssouplissementDJT : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  std::int8_t SeuilMatins = 0;
  std::int8_t SeuilApresMidis = 0;
  void Reinitialiser(bool forcer) override;
  void LireParametres(const TParametresAssouplissement& octets) override;
  void EcrireParametres(TParametresAssouplissement& octets) const override;
  void Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
               const TLimitesAssouplissement& limites,
               TResultatAssouplissement& verdict) const override;
  void Forcer(TResultatAssouplissement& verdict) const override;
};

namespace WinDefViolations {

// The set a base starts with, every relaxation over the whole year and off:
// maximum hours of teachers, then of classes and parts; guaranteed free
// time and worked half-days of teachers; the subject rules 14, 15 and 21 and
// the pedagogical weights of classes and parts.
std::unique_ptr<TJeuDAssouplissements> CreerAssouplissements();

}  // namespace WinDefViolations
}  // namespace zem
