#pragma once
// The council sessions as the councils' work group shows them: the session
// every council display works on, the record the creation row edits (a new
// session starts from the settings of the one selected), the entries of a
// session's name and dates, its deletion, and the change of a session's
// dates as the sessions list and the change of school year make it (the
// placed councils whose day would fall outside the new dates are unplaced,
// unless one of them is imposed and the change may not move imposed
// councils: refused, told; the user is asked first when asked to be).

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"

namespace zem::WinAffSessionConseil {

// True when the dates were changed.
bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut);

// The session the councils' work group shows (0 for none).
std::uint32_t SessionCourante();
// A session made current (0 or no session: none): the creation row takes a
// copy of its record, or the defaults.
void ChoisirSession(std::uint32_t session);
// The weeks of the school year that the current session's dates span
// (none without a session), worked out again as the session changes or
// its dates do. While the councils list shows, the main window displays
// them: the period displayed when it was shown is remembered, and
// displayed again (the whole year when it no longer exists) when it is
// left.
const TypeDomaineHebdomadaire& DomaineSession();
void CalculerDomaineSession(TDateTime debut, TDateTime fin);
void ViderDomaineSession();
void AfficherDomaineSession();
void RestaurerDomaineAffiche();
// What the creation row shows and edits.
TSessionConseil& SessionEnCreation();
void ReinitialiserSessionEnCreation();

// The sessions in name order.
std::vector<std::uint32_t> SessionsDansLOrdre();
// Type-ahead over those sessions: the rank (from 0) of the first whose name
// does not come before the text typed, case ignored; their count when none.
std::int32_t RangSessionDuTexte(const std::vector<std::uint32_t>& sessions,
                                const std::string& texte);

// The name typed on a row (0: the creation row). A name in use is refused
// and told, the old name put back into the creation record.
bool SaisirLibelle(std::uint32_t session, const std::string& texte);
// The start date typed on a row (0: the creation row): refused and told
// outside the school year or on a day the school does not work, the
// creation record keeping its previous date; on a session row the end
// follows (not before the start, at most 31 days after it) and the
// session's dates change with their cascade on the councils.
bool SaisirDateDebut(std::uint32_t session, TDateTime date);
// The end date typed on a row. On the creation row, an accepted date
// creates the session from the creation record (its name must be new):
// it becomes current, every teaching course goes in its way, and the
// creation record returns to the defaults; `creee` tells it.
bool SaisirDateFin(std::uint32_t session, TDateTime date, bool* creee = nullptr);
// The end proposed on the creation row: a week after the start.
TDateTime FinProposee();

// The evening frame of a session moved or resized. The new start and end
// are in the session's own places counted from the start of the school day
// (a session place is 60 / PlacesParHeure minutes); the session's record
// keeps its start in timetable places throughout, so that a save or a
// failure meanwhile never writes a start in the wrong unit. A placed
// council that would fall outside refuses the change when it is imposed
// (told), else the user is asked and it is unplaced; the others keep their
// clock time. True when the frame changed.
bool ChangerPlageHoraireSession(std::uint32_t session, std::int32_t nouveauDebut,
                                std::int32_t nouvelleFin);
// The session's start in its own places from the start of the school day.
std::int32_t DebutEnPlacesDeSession(const TSessionConseil& s);

// The clock time of a timetable place of the day as the day's times give
// it: the start of that place, or past the last place the end of the last.
std::string HeureDeLaPlace(std::int32_t place);

// The three buttons under the sessions, by the display of the councils' tab
// (1 list, 2 courses not ensured, 4 participants, 5 planning, 6
// unavailabilities) and the display size (0, the smallest, to 9): shown on
// the list, the courses not ensured, the participants and the planning
// outside consultation; short captions on the small sizes and beside the
// planning, where the list is narrow; hints only there, where the short
// captions need them.
struct TDispositionBoutonsSession {
  bool Visibles = false;
  bool Courts = false;
  bool Bulles = false;
};
TDispositionBoutonsSession DispositionBoutonsSession(int affichage, std::size_t indiceTaille,
                                                     bool consultation);

// The placed councils of a session (state imposed, always placed, placed).
std::int32_t NombreConseilsPlaces(std::uint32_t session);
// The deletion asked for: refused and told when councils are placed, else
// asked (Oui, Non); true when the session was deleted.
bool DemanderSuppressionSession(std::uint32_t session);

// The session editor's working values. The frame lives here in the
// editor's rows (session places counted from the first hour shown), never
// in the session's record: the record keeps its start in timetable places
// while the editor is open, so that a save or a failure meanwhile never
// writes a start in the wrong unit.
struct TEditionSession {
  std::uint32_t Session = 0;
  bool EnCreation = false;
  bool PasHoraireModifiable = false;  // no council yet: the step may change
  std::int32_t PremiereHeureAffichee = 0;
  std::int32_t Debut = 0, Fin = 0, DureeParJour = 0;
  std::int32_t PlacesParHeure = 1, DureeParDefaut = 1, NbMaxConseils = 0;
  // The labels as they were before a change of the frame, and the row the
  // session's first place stood on then: a label keeps its clock time.
  std::vector<std::string> DebutsSauves, FinsSauves;
  std::int32_t DebutSauve = 0;
};

// The editor opened on a session. In creation the frame starts where the
// school day ends, lasts two hours, councils last an hour; it is written to
// the record at once with the day grid's labels. False when the number is
// no session.
bool OuvrirEditionSession(std::uint32_t session, bool creation, TEditionSession& e);
// The hours of the school day the editor shows (at most 24).
std::int32_t HeuresAffichees();
// The session's labels made again for the editor's frame: a label saved
// before the change at its clock time, otherwise the day grid's.
void RegenererHorairesSession(const TEditionSession& e);
void SauverHorairesSession(TEditionSession& e);
// The frame moved or resized to the editor rows [debut, fin): the councils
// follow (ChangerPlageHoraireSession, with its refusal and question), the
// labels keep their clock time. False when refused.
bool ChangerPlageEdition(TEditionSession& e, std::int32_t debut, std::int32_t fin);
// Whether the step of that many places per hour may be chosen: only while
// the session has no council (or is new), 10 and 15 minutes never one from
// the other.
bool PasHoraireAutorise(const TEditionSession& e, std::int32_t placesParHeure);
// The step changed (6, 4, 2 or 1 places per hour): the frame stays on its
// hours, the labels go back to the day grid's. The session has no council,
// so the record takes the step at once. False when not allowed.
bool ChangerPasHoraire(TEditionSession& e, std::int32_t placesParHeure);

// A label of the session (empty when none).
std::string LibelleHoraire(std::uint32_t session, std::int32_t place, std::uint8_t position);
// A label typed in minutes (0 to 1439) for a place of the day. Refused and
// told when the text is no clock time; zero clears the label; otherwise the
// label, shifted with the later ones when asked, and the empty neighbour
// label it meets take it.
enum class TSaisieHoraire { Refusee, Effacee, Modifiee };
TSaisieHoraire SaisirHoraire(const TEditionSession& e, std::int32_t place, std::uint8_t position,
                             std::int32_t minutes, bool sansRepercussion);
// A label given a text. With `decaler`, both texts being times, every
// non-empty label from it to the end of the day moves by the difference;
// otherwise that label alone changes.
void RepercuterHoraire(std::uint32_t session, std::int32_t place, const std::string& texte,
                       bool decaler, std::uint8_t position, std::int32_t dureeParJour);
// The neighbour label of the same instant (the previous place's end for a
// start, the next place's start for an end) takes the text when it is empty.
void CompleterHoraireVoisin(std::uint32_t session, std::int32_t place, std::uint8_t position,
                            const std::string& texte, std::int32_t dureeParJour);
// Some place of the session's day without its start or end label.
bool HorairesIncomplets(std::uint32_t session);
// The editor closed: the record takes the frame in timetable places, the
// step, the lengths and the maximum; the base is modified.
void FermerEditionSession(const TEditionSession& e);

// The editor's choices: a council's length (1 to the day's places), the
// hour the frame starts at (the school day's hours, its end, one hour past
// it), the length of the frame (1 to 24 hours).
std::vector<std::string> ChoixDureeConseil(const TEditionSession& e);
std::vector<std::string> ChoixDebutSession(const TEditionSession& e);
std::vector<std::string> ChoixDureeSession();

// ---- The courses in the way made priority or not

// The teaching courses that stand in the way of the session's councils (a
// course of one of their people) and take place during the session, each
// once, in course order.
std::vector<std::uint32_t> CoursGenantsDeLaSession(std::uint32_t session);
// The course has a record in the session's courses in the way, priority.
bool EstCoursGenantPrioritaire(std::uint32_t session, std::uint32_t cours);

// What a change of priority did: the courses whose flag changed, and those
// asked to become priority that kept their flag because a placed council
// sharing one of their resources overlaps them.
struct TResultatPriorite {
  std::int32_t Changes = 0;
  std::int32_t Refuses = 0;
};
// The priority over the session's councils of the current selection's
// courses (every course of the base when not `selectionSeulement`): council
// and parent courses are passed over, as are courses without a record in
// the session. A course becomes priority only when no placed council of the
// session that shares one of its resources overlaps one of its occurrences;
// it loses its priority whatever the councils.
TResultatPriorite ChangerPrioriteCoursGenants(std::uint32_t session, bool selectionSeulement,
                                              bool prioritaire);

void Initialiser();

}  // namespace zem::WinAffSessionConseil

namespace zem {

// ---- A session day as a day column shows it

// A block of a session day: the courses over a run of consecutive places
// linked by courses they share.
struct TBlocJournee {
  std::vector<std::uint32_t> Cours;  // sorted
  std::int32_t Place = 0;            // its first session place
  std::int32_t Duree = 0;
  std::int32_t NombreColonnes = 0;  // the most courses side by side
  // 0: councils; 5: courses in the way, drawn behind the councils on the
  // day of `Date`.
  std::uint8_t Genre = 0;
  TDateTime Date = 0;
};

class TJourneeBlocs;
// What a day column is told when its day was built again: `valide` false
// when the day shows nothing (no session, or a session too short for it).
class IGrilleJournee {
 public:
  virtual ~IGrilleJournee() = default;
  virtual void JourneeChangee(const TJourneeBlocs& journee, bool valide) = 0;
};

// What both day structures share: the day's frame in session places, one
// list of courses per place of the day, and the blocks. A course is in the
// list of every place of the day it covers and in no other; a block covers
// a longest run of places of the day linked by shared courses.
class TJourneeBlocs {
 public:
  virtual ~TJourneeBlocs() = default;
  TJourneeBlocs(const TJourneeBlocs&) = delete;
  TJourneeBlocs& operator=(const TJourneeBlocs&) = delete;

  IGrilleJournee* Grille = nullptr;

  TDateTime Date() const { return date_; }
  std::int32_t PremierePlace() const { return premierePlace_; }
  std::int32_t PlacesParHeure() const { return placesParHeure_; }
  std::int32_t NombrePlaces() const { return static_cast<std::int32_t>(places_.size()); }
  // The courses of a place of the day (index from 0), in their columns'
  // order; nil outside the day.
  const std::vector<std::uint32_t>* ListeDeLaPlace(std::int32_t index) const;
  const std::vector<TBlocJournee>& Blocs() const { return blocs_; }

  // The day shown: a date that is no worked day of the base gives 0 and
  // an empty day.
  void SetDate(TDateTime date);

 protected:
  TJourneeBlocs() = default;
  // The session whose frame the day takes (0 for none).
  virtual std::uint32_t SessionDuCadre() const = 0;
  // The lists filled from the tables.
  virtual void Remplir() = 0;
  virtual std::uint8_t GenreBlocs() const = 0;

  // The frame worked out again, the lists made again and the day rebuilt.
  void Recadrer();
  void Reconstruire();
  // A course put into (or taken out of) the lists of the places [place,
  // place + duree) that lie in the day, and the blocks over what it touched
  // built again. False when none of its places lies in the day (or, taking
  // out, when it was in no list).
  bool Inserer(std::uint32_t cours, std::int32_t place, std::int32_t duree);
  bool Retirer(std::uint32_t cours, std::int32_t place, std::int32_t duree);
  std::vector<std::vector<std::uint32_t>>& Places() { return places_; }
  void Signaler(bool valide);

 private:
  void CalculerCadre();
  // The blocks of the places [debut, fin] of the day (indexes) built and
  // put into the list in their order.
  void ConstruireBlocs(std::int32_t debut, std::int32_t fin);
  TDateTime date_ = 0;
  std::int32_t premierePlace_ = 0;
  std::int32_t placesParHeure_ = 2;
  std::vector<std::vector<std::uint32_t>> places_;
  std::vector<TBlocJournee> blocs_;
};

// The councils placed on one day of a session.
class TZemJourneeSession : public TJourneeBlocs {
 public:
  TZemJourneeSession() = default;
  ~TZemJourneeSession() override;
  std::uint32_t NumeroSession() const { return session_; }
  void SetNumeroSession(std::uint32_t session);
  // A council course placed on the day taken in (or out: true when it was
  // there).
  void AjouterConseil(std::uint32_t cours);
  bool RetirerConseil(std::uint32_t cours);
  // The column (from 1) of a council in its block: the highest position it
  // takes in the lists of its places; 0 when it is not on the day.
  std::int32_t ColonneDuConseil(std::uint32_t cours) const;
  // Stable columns: at each place the councils starting there longest
  // first, and each council kept in its column while it lasts.
  void RangerConseilsEnColonnes();

 protected:
  std::uint32_t SessionDuCadre() const override { return session_; }
  void Remplir() override;
  std::uint8_t GenreBlocs() const override { return 0; }

 private:
  std::uint32_t session_ = 0;
};

// The teaching courses that stand in one council's way on one day of its
// session (courses sharing one of its resources), drawn behind the
// councils. Mode 0 all of them, 1 the priority ones only, 2 none.
class TZemJourneeOccGenante : public TJourneeBlocs {
 public:
  TZemJourneeOccGenante() = default;
  ~TZemJourneeOccGenante() override;
  std::uint32_t NumeroConseil() const { return conseil_; }
  std::uint32_t NumeroSessionConseil() const { return sessionConseil_; }
  std::uint8_t Mode() const { return mode_; }
  void SetNumeroConseil(std::uint32_t conseil);
  void SetMode(std::uint8_t mode);
  // A teaching course taken in (or out: true when it was there) at its
  // occurrences on the day.
  void AjouterCoursGenant(std::uint32_t cours);
  bool RetirerCoursGenant(std::uint32_t cours);

 protected:
  std::uint32_t SessionDuCadre() const override { return sessionConseil_; }
  void Remplir() override;
  std::uint8_t GenreBlocs() const override { return 5; }

 private:
  // The occurrences of a course in the way on the day, as session places.
  std::vector<std::pair<std::int32_t, std::int32_t>> Occurrences(std::uint32_t cours) const;
  std::uint32_t conseil_ = 0;
  std::uint32_t sessionConseil_ = 0;
  std::uint8_t mode_ = 0;
};

}  // namespace zem
