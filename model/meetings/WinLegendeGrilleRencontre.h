#pragma once
// The values and the constraints of the meeting being evaluated. A meeting
// day is 1440 minutes, far more than the 256 places a day of the timetable
// engine holds; rather than widen the engine's day (and every 256-bit set
// its evaluations rely on), the meetings keep a minute table of their own:
// one signed value per start minute of week 1, with the engine's saturating
// saturating arithmetic (TMethodesMathematique: -2147483647 marks an
// impossible start and no sum changes it) and the engine's reason numbers, which diagnostics keep
// per minute, for the meeting and for the teacher or parent in context.
//
// The constraint set applies, to the current meeting (the RENCONTRE record
// on which the store is positioned), the constraints of its session, then
// those of its teacher and of each of its parents together with the placed
// meetings they already have in the session.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"

namespace zem {

// Reason numbers (those of the placement engine).
namespace RaisonRencontre {
inline constexpr int Succession = 32;
inline constexpr int IndisponibiliteSession = 42;
inline constexpr int IndisponibiliteRessource = 44;
inline constexpr int Pose = 47, ToujoursPose = 48, Impose = 49;
inline constexpr int HorsGrille = 53;
}  // namespace RaisonRencontre

// A set of reason numbers 0..63.
using TRaisonsRencontre = std::uint64_t;
constexpr TRaisonsRencontre Raison(int r) { return TRaisonsRencontre{1} << r; }
// The reasons that the context never relaxes: 0, 3, 42 to 49, 51 to 53.
inline constexpr TRaisonsRencontre RaisonsJamaisRelachees =
    Raison(0) | Raison(3) | Raison(42) | Raison(43) | Raison(44) | Raison(45) | Raison(46) |
    Raison(47) | Raison(48) | Raison(49) | Raison(51) | Raison(52) | Raison(53);

// Resource kinds of an evaluation's context.
enum GenreRessourceRencontre : std::uint8_t {
  RessourceProfesseur = 0,
  RessourceResponsable = 1,
  RessourceAucune = 4
};

inline constexpr int MinutesParJour = 1440;
inline constexpr std::int32_t ValeurImpossible = -2147483647;

// What a diagnosing evaluation keeps: per start minute, the reasons that
// make it impossible (or penalise it), for the meeting as a whole and for
// each resource to which they are attributed.
class TDiagnosticsRencontre {
 public:
  void Reinitialiser();
  void Noter(int minute, int raison, bool parRessource, std::uint8_t genre,
             std::uint32_t ressource);
  TRaisonsRencontre Raisons(int minute) const;
  TRaisonsRencontre RaisonsRessource(std::uint8_t genre, std::uint32_t ressource,
                                     int minute) const;

 private:
  std::array<TRaisonsRencontre, MinutesParJour> Toutes_{};
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TRaisonsRencontre>> ParRessource_;
};

// What the constraints know of the evaluation under way.
struct TContexteRencontre {
  // Bit 2: diagnosing; bit 1: mode 1; bit 0: mode 0 or 1.
  std::uint8_t Drapeaux = 0;
  std::int32_t Mode = 0;
  std::uint32_t Rencontre = 0;
  TRencontre Evaluee{};
  TSessionRencontre Session{};
  std::int32_t PlaceInteret = MinutesParJour;
  std::uint8_t Genre = RessourceAucune;
  std::uint32_t Ressource = 0;
  TRaisonsRencontre Relaxes = 0;
  std::int32_t Duree() const { return Evaluee.Duree; }
  std::int32_t Debut() const { return Session.DebutSession; }
  std::int32_t Fin() const { return Session.DebutSession + Session.Duree; }
  // The pause between two meetings of the resource in context (0 for none).
  std::int32_t Pause() const;
};

// The values of the start minutes of the meeting being evaluated.
class TValeursMinutes {
 public:
  // Every value 0 and, at the end of the day, the starts whose meeting
  // would pass midnight impossible.
  void Reinitialiser(TContexteRencontre& contexte, TDiagnosticsRencontre* diagnostics);
  std::int32_t Valeur(int minute) const { return Valeurs_[static_cast<std::size_t>(minute)]; }
  bool EstPossible(int minute) const;
  // The start impossible for the reason; attributed to the context's
  // resource when parRessource.
  void Interdire(int minute, int raison, bool parRessource);
  void InterdireIntervalle(int premiere, int derniere, int raison, bool parRessource);
  // The starts whose meeting would cover a minute of a..b.
  void InterdireCouvrant(int a, int b, int raison, bool parRessource);
  void Ajouter(int minute, std::int32_t montant, int raison, bool parRessource);
  void AjouterCouvrant(int a, int b, std::int32_t montant, int raison, bool parRessource);
  // The meeting these values were computed for, once the evaluation ended
  // (0 when they belong to none).
  std::uint32_t Rencontre() const { return Rencontre_; }
  void Terminer(std::uint32_t rencontre) { Rencontre_ = rencontre; }
  void Oublier() { Rencontre_ = 0; }

 private:
  std::array<std::int32_t, MinutesParJour> Valeurs_{};
  TContexteRencontre* Contexte_ = nullptr;
  TDiagnosticsRencontre* Diagnostics_ = nullptr;
  std::uint32_t Rencontre_ = 0;
};

// One meeting constraint: the reasons it marks, whether it applies, and
// what it does to the values.
class TContrainteRencontre {
 public:
  explicit TContrainteRencontre(TRaisonsRencontre raisons) : Raisons_(raisons) {}
  virtual ~TContrainteRencontre() = default;
  TRaisonsRencontre Raisons() const { return Raisons_; }
  // Active unless every reason it marks is relaxed (a constraint without
  // reason always is).
  virtual bool EstActive(const TContexteRencontre& contexte) const;
  // liee: the related meeting for an indirect constraint, else none.
  virtual void Appliquer(const TContexteRencontre& contexte, TValeursMinutes& valeurs,
                         const TRencontre* liee) = 0;

 private:
  TRaisonsRencontre Raisons_;
};

// A constraint applied once per related meeting of the resource in
// context, between the taking and the handing back of its own state.
class TContrainteIndirecteRencontre : public TContrainteRencontre {
 public:
  using TContrainteRencontre::TContrainteRencontre;
  virtual void PrendreValeursIntermediaires(const TContexteRencontre&) {}
  virtual void RendreValeursIntermediaires(const TContexteRencontre&, TValeursMinutes&) {}
  void AppliquerIndirecte(const TContexteRencontre& contexte, TValeursMinutes& valeurs,
                          const std::vector<TRencontre>& liees);
};

class TJeuDeContraintesRencontres {
 public:
  TJeuDeContraintesRencontres() = default;
  TJeuDeContraintesRencontres(const TJeuDeContraintesRencontres&) = delete;
  TJeuDeContraintesRencontres& operator=(const TJeuDeContraintesRencontres&) = delete;

  // List 1: the session's; 2: the resource's own; 3: the resource's with
  // its related meetings.
  void Ajouter(int liste, std::unique_ptr<TContrainteRencontre> contrainte);
  // Fills the values of the current meeting. Mode 0 strict, mode 1 lets a
  // Pose meeting be displaced at a cost.
  void AppliquerContraintes(std::int32_t mode, TDiagnosticsRencontre* diagnostics,
                            TValeursMinutes& valeurs, TRaisonsRencontre relaxes);

  const TContexteRencontre& Contexte() const { return Contexte_; }
  // The displacement record: the displacer of each meeting displaced by the
  // calculation.
  std::map<std::uint32_t, std::uint32_t>& Deplacements() { return Deplacements_; }

 private:
  void AppliquerRessource(std::uint8_t genre, std::uint32_t ressource, TValeursMinutes& valeurs);

  std::array<std::vector<std::unique_ptr<TContrainteRencontre>>, 5> Listes_;
  TContexteRencontre Contexte_;
  std::map<std::uint32_t, std::uint32_t> Deplacements_;
};

namespace WinLegendeGrilleRencontre {

// The placed meetings (Etat 1..3) of the resource in the session, without
// the meeting itself, in record order.
std::vector<TRencontre> RencontresPlaceesDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                                       std::uint32_t session,
                                                       std::uint32_t sauf);
// Every meeting of the resource in the session, in record order.
std::vector<std::uint32_t> RencontresDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                                   std::uint32_t session);
// The parents of a meeting, in the order of their links.
std::vector<std::uint32_t> ResponsablesDeLaRencontre(std::uint32_t rencontre);

}  // namespace WinLegendeGrilleRencontre
}  // namespace zem
