#pragma once
// The scoring of the places of a class council and the greedy placement of
// a session's councils. Every start place of the council's session gets a
// value: 0 free, a penalty (-3, -10, -30) for a course or a participant's
// doubt in the way, ValeurImpossible where the council cannot sit at all.
// The best start place, its value and an urgency number (the fewer
// possible places, the more urgent) are kept in the council's course
// record; the greedy pass places the most urgent council first, at its
// best place, and scores again the councils it hinders.
//
// Two arrays of values are kept while a calculation runs: the strict one,
// where every obstacle counts, and the relaxed one, where the councils
// related to the evaluated one (same president, same compulsory
// participant) do not block, since the failure treatment may move them.
//
// What does not move during a calculation (holidays, unavailabilities,
// teaching courses in the way, who sits in which council) is gathered once
// per council into a context; an evaluation then adds only what the other
// councils' places make of it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/resources/WinRessource.h"

namespace zem {

// What a calculation of councils tells its window and asks of it.
class IObservateurCalculConseils {
 public:
  virtual ~IObservateurCalculConseils() = default;
  // Pending window messages handled (an interruption can be asked there).
  virtual void TraiterMessages() {}
  // The state of the calculation: 1 placement, 2 failure treatment, 3
  // interrupted, 4 finished.
  virtual void DefinirEtatCalcul(std::uint8_t /*etat*/) {}
  virtual void RecompterConseils() {}
  // The first definitive failure ends the calculation.
  virtual bool ArretSurPremierEchec() { return false; }
  // The failure treatment run from the resolution window: its counters and
  // pass, and its half-hourly save.
  virtual void AfficherProgression(std::int32_t /*initial*/, std::int32_t /*actuels*/,
                                   std::int32_t /*debutPasse*/, std::int32_t /*traites*/,
                                   std::int32_t /*sansSolution*/) {}
  virtual void AfficherPasse(std::int32_t /*passe*/) {}
  virtual bool SauvegardeDemandee() { return false; }
  virtual void Enregistrer() {}
};

namespace WinCalCn {

inline constexpr std::int32_t ValeurImpossible = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t ValeurPossibleMin = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::int32_t NonUrgenceIgnore = 0x7FFFFFFF;
inline constexpr std::int32_t AucunePlace = 0xFFFF;
inline constexpr std::int32_t PenaliteForte = -30, PenaliteCompulsoire = -10, PenaliteFaible = -3;

// The councils' calculations stop at their next step once set (the
// interrupt button sets it).
inline bool CalculInterrompu = false;

// What a council brings to its evaluation that no placement of councils
// changes.
struct TDonneesConseil {
  std::uint32_t Cours = 0;
  std::uint32_t Conseil = 0;
  bool Extrait = false;
  std::int32_t Duree = 1;
  std::uint32_t President = 0;
  // Raw values before the other councils are counted.
  std::vector<std::int32_t> Strictes, AvecDeplacement;
  // The councils of the session met through its resources (a council met
  // twice listed twice), with whether the resource is compulsory.
  std::vector<std::pair<std::uint32_t, bool>> ConseilsParRessources;
  // The other councils of the session with the same president.
  std::vector<std::uint32_t> MemePresident;
  // The related councils, in the order of their walk: same president, then
  // those sharing a compulsory resource; each once.
  std::vector<std::uint32_t> Lies;
  // The councils scored again when this one is placed or unplaced.
  std::vector<std::uint32_t> AReevaluer;
};

// One session's councils and what is fixed for them.
class TContexteConseils {
 public:
  explicit TContexteConseils(std::uint32_t session);
  std::uint32_t Session() const { return Session_; }
  std::int32_t PlacesParJour() const { return PlacesParJour_; }
  std::int32_t PlacesDansSession() const { return Places_; }
  std::int32_t NbMaxConseils() const { return NbMax_; }
  // The session's councils' courses, in the councils' order.
  const std::vector<std::uint32_t>& CoursDesConseils() const { return Ordre_; }
  // Nil for a course that is no council of the session.
  const TDonneesConseil* Donnees(std::uint32_t cours) const;

 private:
  void Preparer(std::uint32_t conseil);
  void Marquer(std::vector<std::int32_t>& v, std::int64_t debut, std::int64_t fin,
               std::int32_t valeur) const;
  std::uint32_t Session_ = 0;
  std::int32_t PlacesParJour_ = 0, Places_ = 0, NbMax_ = 0;
  std::vector<std::uint32_t> Ordre_;
  std::map<std::uint32_t, TDonneesConseil> Conseils_;
};

// The context of the calculation in hand (nil outside one: an evaluation
// then gathers its own).
// A link of a council's course: its resource and whether it is compulsory.
struct TLien {
  TGenreRessource Genre;
  std::uint32_t Ressource;
  bool Obligatoire;
};
// The links of a course over the whole year.
std::vector<TLien> LiensDuCours(std::uint32_t cours);
// The courses of a status of a resource and of the resources linked to it
// (a class's parts, a part's class; a room alone), with the flag of each
// link met.
void ParcourirCoursLies(const TLien& l, std::uint8_t statut,
                        const std::function<void(std::uint32_t cours, bool obligatoire)>& action);

TContexteConseils* Contexte();
void DefinirContexte(TContexteConseils* contexte);
// The observer of the calculation in hand (nil: nothing is told).
IObservateurCalculConseils* Observateur();
void DefinirObservateur(IObservateurCalculConseils* observateur);

// The two arrays of values of the calculation in hand (the relaxed one
// exists only while failures are treated).
std::vector<std::int32_t>* ValeursPlacesStrictes();
std::vector<std::int32_t>* ValeursPlacesAvecDeplacement();
void CreerValeursPlaces(bool avecDeplacement);
void LibererValeursPlaces(bool avecDeplacement);

// The course states: placed for 1 to 3.
inline bool EstPlace(std::uint8_t etat) { return etat >= 1 && etat <= 3; }

// Scores the council of that course in its session: MeilleurePlace,
// ValeurMeilleurePlace and NonUrgence written to its course; both arrays
// left holding the window value of every start place.
void EvaluerConseil(std::uint32_t cours);
// The same for the current council record.
void EvaluerConseilCourant();
// Every extracted council of the context's session, in the councils' order.
void EvaluerConseilsExtraits();
// A new state and place (AucunePlace to unplace) for the council; when asked
// and it passes between placed and unplaced, the unplaced extracted
// councils it hinders are scored again.
void PlacerConseil(std::uint32_t cours, std::uint8_t etat, std::int32_t place, bool reevaluer);

// The window values of raw values in place: the sum over the council's
// places of each start place; a start running past its day's end
// impossible. Answers the number of possible starts, the best start and its
// value, and the second-best value.
struct TMeilleurePlace {
  std::int32_t Nombre = 0;
  std::int32_t Place = AucunePlace;
  std::int32_t Valeur = ValeurImpossible;
  std::int32_t Seconde = ValeurImpossible;
};
void ValeursFenetre(std::vector<std::int32_t>& v, std::int32_t duree, std::int32_t placesParJour,
                    TMeilleurePlace* meilleure);
// The urgency of a council with those possible starts (smaller: more
// urgent).
std::int32_t NonUrgence(const TMeilleurePlace& m);

// For every council of the session: failures made unplaced, their reason
// and displacer cleared.
void ReinitialiserConseilsSession(std::uint32_t session);
// The greedy pass over the context's session.
void PlacerConseilsSession();
// The whole calculation of a session: the greedy pass, then the failure
// treatment; the observer is told the states.
void CalculerConseils(std::uint32_t session, IObservateurCalculConseils* observateur);

// The counters of the calculation window: for the extracted councils and
// for all, the councils in each state (0 failure, 1 locked, 2 always
// placed, 3 placed, 4 unplaced); while failures are treated, those not yet
// treated count as the rest. The gauge: its total, and what remains.
struct TCompteursConseils {
  std::array<std::int32_t, 5> Extraits{}, Tous{};
  std::int32_t Total = 0, Reste = 0;
};
void RecompterConseils(std::uint32_t session, std::uint8_t etatCalcul, TCompteursConseils& c);
// Entering the failure treatment: the gauge counts the failures then.
void CommencerTraitementEchecs(std::uint32_t session, TCompteursConseils& c);

// The council session the councils' work group shows: the one the sessions
// list chose, else the session of the base ending last (0 for none).
std::uint32_t SessionCourante();

}  // namespace WinCalCn
}  // namespace zem
