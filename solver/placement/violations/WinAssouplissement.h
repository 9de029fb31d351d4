#pragma once
// Relaxations: for one kind of soft limit, some resource genres and some
// weeks, a limit passed is accepted up to a margin the user chose, the place
// then only penalised. A relaxation measures, from a week's measure of a
// violation, by how much the resource's own limit is passed (Evaluer), and
// how its margin takes from that excess (Forcer). The relaxations of a base
// form one set, kept with the base's parameters as a block of 196 bytes.
//
// What a relaxation reads of the base (the resource's limits, the subject
// rule's hours, the half-days the school works...) is handed to it resolved
// for the violation's resource, so that a relaxation depends on nothing but
// its arguments.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "solver/modele/Semaines.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/violations/WinGestionViolation.h"

namespace zem {

// The limits of the resource of a violation (those of its class for a part
// of a class) and of the base that a relaxation measures against; bit j of
// a day set is the day index j.
struct TLimitesAssouplissement {
  // Hours, in places.
  std::int32_t MaxHeuresParJour = 0;
  std::int32_t MaxHeuresMatin = 0;
  std::int32_t MaxHeuresApresMidi = 0;
  // The hours of the subject rule of the violation, in places.
  std::int32_t MaxHeuresContrainteMatiere = 0;
  // Whether each subject of the subject rule is relaxed for the resource.
  bool Matiere1Assouplie = false;
  bool Matiere2Assouplie = false;
  // Pedagogical weights of the base, and the places of an hour.
  std::int32_t PlacesParHeure = 1;
  std::int32_t LimitePoidsMatin = 0;
  std::int32_t LimitePoidsJournee = 0;
  std::int32_t LimitePoidsApresMidi = 0;
  // A teacher's guaranteed free days and half-days.
  std::int32_t JoursLibresGarantis = 0;
  std::int32_t DemiJoursLibresGarantis = 0;
  // Worked half-days (8: no limit) and whether a half-day's work is asked.
  std::int32_t MaxMatinsTravailles = 8;
  std::int32_t MaxApresMidisTravailles = 8;
  bool TravailEnDemiJournee = false;
  // The week of the base.
  std::int32_t JoursParSemaine = 7;
  std::uint8_t MatinsNonTravailles = 0;
  std::uint8_t ApresMidisNonTravailles = 0;
  std::uint8_t JourneesAIgnorer = 0;
};

using TParametresAssouplissement = std::array<std::uint8_t, 5>;

// A counter passed at a place and week, as a relaxation weighs it: by how
// much it is passed, and whether the week stands violated already in the
// violation recorded for the resource, with the excess that one stands at.
struct TDepassementCompteur {
  std::int32_t Excedent = 0;
  bool DansViolationEnregistree = false;
  std::int32_t ExcedentEnregistre = 0;
  // The excesses of every counter the rule applies at that place and week
  // added up, one with room left taking its room off (a counter made
  // impossible makes it the largest value).
  std::int32_t ExcedentDesCompteurs = 0;
};

namespace WinAssouplissement {
// The measure's counters as the relaxations read them: signed bytes.
std::int8_t OctetSigne(const TMesureViolation& mesure, std::uint8_t type, int rang);
// A sum wrapped to a signed byte.
std::int8_t Octet(std::int64_t valeur);
// Genres of a relaxation, one bit each.
inline constexpr std::uint8_t BitProfesseur = 0x01, BitClasse = 0x04, BitPartieDeClasse = 0x08;
}  // namespace WinAssouplissement

class TAssouplissement {
 public:
  TAssouplissement(std::uint8_t type, TSemaines semaines, std::uint8_t genres);
  virtual ~TAssouplissement() = default;

  // 0: off; otherwise on, and the least limit on the violations of one
  // resource it accepts when applied.
  std::uint8_t Actif = 0;
  bool Applique = false;
  std::uint8_t TypeContrainte = 0;
  std::uint8_t Genres = 0;  // bit g: genre g
  TSemaines Semaines = 0;

  // The relaxation's own parameters back to their defaults (forcer), or to
  // them only where unset.
  virtual void Reinitialiser(bool forcer) = 0;
  virtual void LireParametres(const TParametresAssouplissement& octets) = 0;
  virtual void EcrireParametres(TParametresAssouplissement& octets) const;
  // The margin the user gives the relaxation (0 for one without).
  virtual std::int32_t Marge() const { return 0; }
  // By how much a week's measure passes the resource's limits.
  virtual void Evaluer(const TCleViolation& cle, const TMesureViolation& mesure,
                       const TLimitesAssouplissement& limites,
                       TResultatAssouplissement& verdict) const;
  // What the margin takes from the excess.
  virtual void Forcer(TResultatAssouplissement& verdict) const;
  virtual bool EstApplicable(const TCleViolation& cle,
                             const TLimitesAssouplissement& limites) const;
  // Whether a counter passed may stay passed (only when actif, for the
  // weeks of a violation already recorded), and by how much its threshold
  // then goes down: what the recorded violation already stands at is
  // accepted again, no more.
  virtual bool DepassementAccepte(const TDepassementCompteur& depassement, bool actif,
                                  std::int32_t& montant) const;
  // An excess within what is allowed; the threshold goes down so that the
  // counter may reach, and not pass, that allowance.
  virtual bool Accepter(std::int32_t excedent, std::int32_t permis, std::int32_t& montant) const;
  // No week of the set among those of the relaxation in which the recorded
  // violation stands passed is made worse by the verdict than the
  // relaxation's own verdict of that week's recorded measure.
  bool SemainesAcceptables(const TResultatAssouplissement& verdict, TSemaines semaines,
                           const TViolationModele& enregistree,
                           const TLimitesAssouplissement& limites) const;

  // Evaluer, then Forcer when applied.
  void EvaluerMesure(const TCleViolation& cle, const TMesureViolation& mesure,
                     const TLimitesAssouplissement& limites,
                     TResultatAssouplissement& verdict) const;
  // Whether a verdict holds once the margin applied (when applied).
  bool EstAcceptee(TResultatAssouplissement verdict) const;
  void Appliquer(bool applique);
  void Activer(std::uint8_t actif);
  bool CouvreGenre(std::uint8_t genre) const { return genre < 8 && (Genres >> genre) & 1; }
};

// The relaxations of a base, in their order.
class TJeuDAssouplissements {
 public:
  static constexpr std::size_t TailleBloc = 196;
  static constexpr std::size_t NombreEntrees = 12;
  using TBloc = std::array<std::uint8_t, TailleBloc>;

  bool AvecAssouplissement = false;
  // The most distinct codes one resource may violate under relaxations (0:
  // no limit).
  std::int32_t NombreMaxContraintesAssouplies = 1;

  void Ajouter(std::unique_ptr<TAssouplissement> assouplissement);
  std::size_t Nombre() const { return liste_.size(); }
  // Nil out of range.
  TAssouplissement* Assouplissement(std::size_t rang) const;
  // The first relaxation of the code whose genres hold the genre and whose
  // weeks meet the weeks; nil when none.
  TAssouplissement* Trouver(std::uint8_t type, std::uint8_t genre, TSemaines semaines) const;
  // Every relaxation back to its defaults, switched on.
  void ToutReinitialiser();

  // The stored block: 12 entries of 16 bytes (weeks, lowest genre, code,
  // applied, on, parameters) then the limit. Reading gives each entry to
  // the relaxation of its code, genre and weeks; a limit of 0 reads as 1.
  void Lire(std::span<const std::uint8_t, TailleBloc> bloc);
  void Ecrire(std::span<std::uint8_t, TailleBloc> bloc) const;
  // The block of the files before version 11: a leading byte, 8 entries
  // from offset 1, the limit at offset 129.
  static constexpr std::size_t TailleBlocAncien = 133;
  void LireAncienFormat(std::span<const std::uint8_t, TailleBlocAncien> bloc);

 private:
  void LireEntrees(const std::uint8_t* entrees, std::size_t nombre, const std::uint8_t* limite);

  std::vector<std::unique_ptr<TAssouplissement>> liste_;
};

}  // namespace zem
