#pragma once
// The councils planning: a session's worked days as columns, its places of
// the day as rows; the placed councils as blocks, side by side where they
// overlap; behind them the teaching courses that stand in the way of the
// current council; each cell coloured from the councils rubric while the
// current council is dragged. Moving a council asks first (naming the
// locked councils it will unplace) and unplaces the councils its
// compulsory people sit in there; stretching it asks too.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinRbCns.h"

namespace zem::WinPlCns {

// The colours of the diagnostic cells (red in the low byte).
inline constexpr std::uint32_t CouleurLibre = 0xF0FBFF, CouleurOccupeeNonPresident = 0xFFFF80,
                               CouleurCompteOrange = 0x0080FF;

// The titles of the day columns ("L 17"), and of the rows: the session's
// time label on each hour (on its half hour when the hour has none), the
// end label on the last line.
std::vector<std::string> TitresColonnes(std::uint32_t session);
std::vector<std::string> TitresLignes(std::uint32_t session);
bool JourFerie(std::uint32_t session, std::int32_t jour);
// The clock time a place of the session's day starts at: its label, else
// worked out from the evening's start.
std::string HeureDebutPlace(std::uint32_t session, std::int32_t placeDansJour);

// A council on a day: its column among the councils side by side.
struct TBlocConseil {
  std::uint32_t Conseil = 0;
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;  // session place
  std::int32_t Duree = 1;
  std::uint8_t Etat = 0;
  std::int32_t Colonne = 0;   // from 0
  std::int32_t Colonnes = 1;  // side by side in its run
};
// The placed councils of a session day, longer councils in lower columns.
std::vector<TBlocConseil> BlocsConseilsDuJour(std::uint32_t session, std::int32_t jour);

// The day structures of a session's day columns, kept while the session is
// shown: a council placed, moved, stretched or unplaced since the last look
// is taken out of the day it was on and put into the day it is on now, so
// that only the blocks of the places it touched are built again, and only
// the days told of a change give their blocks again.
// A teaching course in the way of a council, at one session place.
struct TCoursGenant {
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;
  std::int32_t Duree = 1;
  bool Prioritaire = false;
};

class TJourneesPlanning : public IGrilleJournee {
 public:
  TJourneesPlanning() = default;
  ~TJourneesPlanning() override;
  TJourneesPlanning(const TJourneesPlanning&) = delete;
  TJourneesPlanning& operator=(const TJourneesPlanning&) = delete;

  std::uint32_t NumeroSession() const { return session_; }
  // One day structure per worked day of the session (none for 0).
  void SetNumeroSession(std::uint32_t session);
  // The councils that changed since the last look told to their days;
  // true when one did. A session whose days or places per day changed
  // gets its days anew.
  bool Synchroniser();
  std::int32_t NombreJours() const { return static_cast<std::int32_t>(jours_.size()); }
  const TZemJourneeSession* Journee(std::int32_t jour) const;
  // Every day's blocks, day after day.
  std::vector<TBlocConseil> Blocs() const;

  void JourneeChangee(const TJourneeBlocs& journee, bool valide) override;

  // The courses in the way of one council of the session kept the same
  // way, one day structure per day column, for a filter (0 all, 1 the
  // priority ones, 2 none): each look tells the days only of the courses
  // whose place, length, weeks or priority changed, or that came into or
  // went out of the council's way.
  void SetConseil(std::uint32_t conseil, std::uint8_t filtre);
  std::uint32_t NumeroConseil() const { return conseil_; }
  const TZemJourneeOccGenante* JourneeGenante(std::int32_t jour) const;
  // Read off the kept days: each course at each of its places, by course
  // and place.
  std::vector<TCoursGenant> CoursGenants() const;

 private:
  struct TEtatGenant {
    std::uint8_t Etat = 0;
    std::int32_t Place = 0, Duree = 0;
    TypeDomaineHebdomadaire Semaines;
    bool Prioritaire = false;
    bool operator==(const TEtatGenant&) const = default;
  };
  std::map<std::uint32_t, TEtatGenant> EtatsGenants() const;
  void ConstruireGenants();
  bool SynchroniserGenants();
  std::uint32_t conseil_ = 0;
  std::uint8_t filtre_ = 2;
  std::vector<std::unique_ptr<TZemJourneeOccGenante>> genants_;
  std::map<std::uint32_t, TEtatGenant> genantsConnus_;  // by course

  struct TEtatConseil {
    std::int32_t Jour = -1;  // the day it lies on, -1 when not placed
    std::int32_t Place = 0, Duree = 0;
    std::uint8_t Etat = 0;
    bool operator==(const TEtatConseil&) const = default;
  };
  TEtatConseil EtatDe(std::uint32_t cours) const;
  std::uint32_t session_ = 0;
  std::int32_t placesParJour_ = 0;
  TDateTime debut_ = 0;
  std::vector<std::unique_ptr<TZemJourneeSession>> jours_;
  // By day, given again once the day was told of a change.
  mutable std::vector<std::vector<TBlocConseil>> blocs_;
  mutable std::vector<bool> aRefaire_;
  std::map<std::uint32_t, TEtatConseil> connus_;  // by council course
};

// The courses in the way of a council over its session: filter 0 all, 1
// the priority ones only, 2 none.
std::vector<TCoursGenant> CoursGenantsDuConseil(std::uint32_t conseil, std::uint8_t filtre);

// The fill of a session place's cell in diagnostic mode; `Retrait` when
// it is painted inset.
struct TCouleurCellule {
  std::uint32_t Couleur = 0;
  bool Retrait = false;
};
TCouleurCellule CouleurCellule(std::int32_t place, const TDonneesRubriqueConseils& d,
                               std::uint32_t couleurGrille, std::uint32_t couleurIndisponible);
// The red and orange counts of busy teachers at a place, "" when none.
bool CompteursProfesseurs(std::int32_t place, const TDonneesRubriqueConseils& d,
                          std::int32_t& rouges, std::int32_t& oranges);

// The rubric made of this council alone, its session's, recalculated.
void ChoisirConseil(std::uint32_t conseil, TDonneesRubriqueConseils& d);

enum class TResultatDepot { Refuse, Abandonne, Fait };
// A drop of the rubric's council at a session place (its length kept).
TResultatDepot DeplacerConseil(std::uint32_t conseil, std::int32_t place, TDonneesRubriqueConseils& d);
// A stretch: the council takes that place and length, its state kept.
TResultatDepot ChangerDureeConseil(std::uint32_t conseil, std::int32_t place, std::int32_t duree,
                                   TDonneesRubriqueConseils& d);

void Initialiser();

}  // namespace zem::WinPlCns
