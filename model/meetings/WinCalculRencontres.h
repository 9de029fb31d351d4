#pragma once
// The meeting calculator: it places the meetings of a session into the
// session's time span, to the minute, and it is the one road through which
// the whole program places, moves or unplaces a meeting (grid, lists, wish
// changes, the unplaced-meetings window, the failure solver), so that the
// locking rules and the displacement of conflicting meetings are the same
// everywhere.
//
// A place is the start minute of a meeting (1440: none): meetings keep a
// table of a day's 1440 minutes of their own rather than the timetable
// engine's day of at most 256 places, which stays narrow for speed. The
// constraints
// below fill the minute values of the meeting being evaluated; the
// calculator takes the possible start of greatest value.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "model/meetings/WinLegendeGrilleRencontre.h"

namespace zem {

// ---- The constraints of a meeting

// Past the end of the session.
class TContrainteHorsGrille : public TContrainteRencontre {
 public:
  TContrainteHorsGrille() : TContrainteRencontre(Raison(RaisonRencontre::HorsGrille)) {}
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre*) override;
};
// Across an o'clock minute.
class TContrainteChevauchementHeures : public TContrainteRencontre {
 public:
  TContrainteChevauchementHeures() : TContrainteRencontre(Raison(RaisonRencontre::HorsGrille)) {}
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre*) override;
};
// The session's closed minutes.
class TContrainteIndisponibilitesSessionRencontre : public TContrainteRencontre {
 public:
  TContrainteIndisponibilitesSessionRencontre()
      : TContrainteRencontre(Raison(RaisonRencontre::IndisponibiliteSession)) {}
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre*) override;
};
// The unavailable minutes of the teacher or parent in context.
class TContrainteIndisponibilitesRessourceRencontre : public TContrainteRencontre {
 public:
  TContrainteIndisponibilitesRessourceRencontre()
      : TContrainteRencontre(Raison(RaisonRencontre::IndisponibiliteRessource)) {}
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre*) override;
};
// Nobody in two meetings at once (in mode 1 a displaceable Pose meeting
// costs its urgency instead).
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteNonSimultaneiteRessourceRencontre(
      const std::map<std::uint32_t, std::uint32_t>& deplacements)
      : TContrainteIndirecteRencontre(Raison(RaisonRencontre::Pose) |
                                      Raison(RaisonRencontre::ToujoursPose) |
                                      Raison(RaisonRencontre::Impose)),
        Deplacements_(deplacements) {}
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre* r) override;
  // Whether the evaluated meeting may displace r.
  bool PeutEtreDeplacee(const TContexteRencontre& c, const TRencontre& r) const;

 private:
  const std::map<std::uint32_t, std::uint32_t>& Deplacements_;
};
// The pause of the resource between two of its meetings.
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
 public:
  TContrainteSuccessionRencontre()
      : TContrainteIndirecteRencontre(Raison(RaisonRencontre::Succession)) {}
  bool EstActive(const TContexteRencontre& c) const override;
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre* r) override;
};
// The resource's meetings kept together: starts far from its other
// meetings, or in the middle of a long gap, cost more.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  TContrainteQualiteRessourceRencontre() : TContrainteIndirecteRencontre(0) {}
  void PrendreValeursIntermediaires(const TContexteRencontre& c) override;
  void Appliquer(const TContexteRencontre& c, TValeursMinutes& v, const TRencontre* r) override;
  void RendreValeursIntermediaires(const TContexteRencontre& c, TValeursMinutes& v) override;

 private:
  static constexpr std::uint32_t NonFixe = 0xFFFFFFFFu;
  struct TPosition {
    std::uint32_t Gauche = NonFixe, Droite = NonFixe;
  };
  std::uint32_t Premiere_ = MinutesParJour, Fin_ = 0;
  std::vector<TPosition> Positions_ = std::vector<TPosition>(MinutesParJour);
};

// The calculator's set: list 1 the session's constraints, list 2 the
// resource's unavailabilities, list 3 its related meetings.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres();

// ---- Observers

class IObservateurCalculRencontres {
 public:
  virtual ~IObservateurCalculRencontres() = default;
  // 0 the counts changed, 1 a meeting re-evaluated, 2 a meeting visited by
  // an improvement pass, 4 the calculation ended.
  virtual void Progression(int genre) = 0;
  virtual bool Interrompu() = 0;
  virtual void RencontrePlacee(std::uint32_t, std::int32_t) {}
};

class IObservateurPlacementRencontre {
 public:
  virtual ~IObservateurPlacementRencontre() = default;
  // Bit 1 always; bit 0 the meeting passes between placed and unplaced;
  // bit 2 its place changes.
  virtual void AvantPlacement(std::uint32_t rencontre, int drapeaux) = 0;
  virtual void ApresPlacement(std::uint32_t rencontre, int drapeaux) = 0;
};

class TCalculateurRencontres {
 public:
  explicit TCalculateurRencontres(std::unique_ptr<TJeuDeContraintesRencontres> jeu);

  // Evaluates the current meeting; writes MeilleurePlace and NonUrgence.
  // True when it can be placed (Etat 0 or 4 and a place exists) or moved
  // (Etat 2 or 3 and its best place is elsewhere).
  bool EvaluerRencontre(std::int32_t mode, bool diagnostiquer, TRaisonsRencontre relaxes,
                        bool seulementSiListee);
  // A new state and place (1440 to unplace) for the current meeting;
  // manuel for a user's action. False when refused: nothing then changes.
  bool PlacerRencontre(std::uint8_t etat, std::int32_t place,
                       IObservateurPlacementRencontre* observateur, bool manuel);
  // The automatic placement of a session. With `seules` (meeting numbers)
  // the run is limited to those meetings, which stand for the session's
  // extraction: the run reads and writes no meeting's extraction flag, the
  // meetings it displaces join them, and no other meeting of the session is
  // re-evaluated as a whole or tried again by the improvement passes (the
  // linked meetings of a placed one are re-evaluated as ever).
  void PlacerRencontresDeLaSession(std::uint32_t session, IObservateurCalculRencontres& observateur,
                                   bool signalerPlacements,
                                   const std::vector<std::uint32_t>* seules = nullptr);
  std::int32_t NombreAReevaluer() const { return static_cast<std::int32_t>(AReevaluer_.size()); }

  // The linked meetings of the current meeting (same session, same teacher
  // or a common parent) overlapping it placed at the place. False when one
  // is Impose or ToujoursPose and fixed meetings may not be displaced.
  bool ChercherConflits(std::int32_t place, bool fixesDeplacables,
                        std::vector<std::uint32_t>& conflits);
  // The meetings linked to a meeting, itself excluded, in record order.
  static std::vector<std::uint32_t> RencontresLiees(std::uint32_t rencontre);

  const TValeursMinutes& Valeurs() const { return Valeurs_; }
  const TDiagnosticsRencontre& Diagnostics() const { return Diagnostics_; }
  TJeuDeContraintesRencontres& JeuDeContraintes() { return *Jeu_; }

  std::int32_t TailleLotMin = 10;
  std::int32_t TailleLotMax = 50;
  std::int32_t PeriodeReevaluationMin = 50;
  bool ArretAuPremierEchec = false;
  std::int32_t NombrePassesAmelioration = 10;
  std::int32_t CoefficientPlaceUnique = -10;
  std::int32_t CoefficientRegret = 10;
  std::int32_t CoefficientNombrePlaces = 1;
  std::int32_t DecalagesPriorite[8] = {-5000000, -4000000, -3000000, -2000000,
                                       -1000000, 0,        1000000,  2000000};
  // Evaluations made since the calculator was created.
  std::uint64_t NombreEvaluations = 0;

 private:
  bool LibererPlace(std::int32_t place, IObservateurPlacementRencontre* observateur, bool manuel,
                    bool fixesDeplacables);
  void Reevaluer(IObservateurCalculRencontres& observateur);
  std::int32_t TailleDuLot(std::uint32_t session) const;
  std::uint32_t PremierCandidat(std::uint32_t session) const;
  void AmeliorerPlacements(std::uint32_t session, IObservateurCalculRencontres& observateur);
  std::uint32_t Compter(std::uint32_t session, bool changerEtats);
  void AReevaluerToutesLesRencontres(std::uint32_t session);
  // Whether the meeting belongs to the run's extraction: its flag, or its
  // place among the meetings the run is limited to.
  bool Extraite(std::uint32_t numero, const TRencontre& r) const;
  // The session's meetings made current in turn (session, student, teacher
  // order), those of the run alone when it is limited, until the action
  // answers true.
  bool ParcourirRencontresDuCalcul(std::uint32_t session,
                                   const std::function<bool()>& action) const;
  // The run's candidates (extracted, NonPlace, to be held), most urgent
  // first, until the action answers true.
  void ParcourirCandidats(
      std::uint32_t session,
      const std::function<bool(std::uint32_t, const TRencontre&)>& action) const;

  std::unique_ptr<TJeuDeContraintesRencontres> Jeu_;
  TValeursMinutes Valeurs_;
  TDiagnosticsRencontre Diagnostics_;
  bool Collecte_ = false;
  std::set<std::uint32_t> AReevaluer_;
  // The meetings a limited run is limited to; empty otherwise.
  bool Limite_ = false;
  std::set<std::uint32_t> Seules_;
};

namespace WinCalculRencontres {

// The program's one calculator, created on first use.
TCalculateurRencontres& CalculateurRencontres();
// A new calculator over a new constraint set (at every opening of a base).
void CreerCalculateur();
bool PlacerRencontreCourante(std::uint8_t etat, std::int32_t place, bool manuel,
                             IObservateurPlacementRencontre* observateur = nullptr);
bool EvaluerRencontreCourante(std::int32_t mode, bool diagnostiquer, bool seulementSiListee,
                              TRaisonsRencontre relaxes);
// Strict, nothing relaxed.
bool DiagnostiquerRencontreCourante(bool diagnostiquer);
// The parent would break a rule at the current meeting's place: one of
// his unavailable minutes, or another of his placed meetings then.
bool ConflitResponsableALaPlaceCourante(std::uint32_t responsable);
// After a base is read: every placed meeting that no longer lies inside
// its session's hours fails (EnEchec, 1440). The number of them.
std::uint32_t VerifierRencontresHorsSession();

// The meeting fits its session: DebutSession <= place and place + duree <=
// DebutSession + Duree, within the day and inside one clock hour.
bool PlaceDansLaSession(std::uint32_t session, std::int32_t place, std::int32_t duree);

void Initialiser();
void Finaliser();

}  // namespace WinCalculRencontres
}  // namespace zem
