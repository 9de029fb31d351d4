#pragma once
// What the export to the marks product makes of one course, shown while the
// user holds the button on the course's export status: the courses the
// export's preparation turns it into (the course cut over its periods, the
// courses its distribution of service generates, or the children of a
// father), with why each would not be exported.
//
// The preparation runs on the base itself, so a detail is a session: it
// takes a snapshot of the base before the preparation and gives everything
// back when it ends (the tables and their counters, their positions, the
// displayed period and week sets, the course selection, the modified
// mark). It undoes only what it did: no snapshot taken, nothing restored;
// compaction resumed only when the cut suspended it. From the snapshot to
// the restore the automatic save and archiving are suspended, so that they
// never write the prepared courses.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "store/NetBase.h"

namespace zem::WinDetailExport {

// The warning bits of a course that keep it out of the export; that say
// only its service is exported; that make the export cut it; that give it
// a distribution; that make it a father.
inline constexpr std::uint16_t MasqueRefus = 0x16D;
inline constexpr std::uint16_t SeulementService = 0x10;
inline constexpr std::uint16_t MasqueDecoupe = 0x400 | 0x800;
inline constexpr std::uint16_t BitRepartition = 0x1000;
inline constexpr std::uint16_t BitPere = 0x2000;

// Which preparation gives the rows of a course of warning bits W and export
// status (2: not exported): none for a refused or unexported course.
enum class TCas : std::uint8_t { Aucun, Decoupe, Repartition, Pere };
TCas CasDuCours(std::uint16_t anomalies, std::uint8_t statutExport);

// Why a course is not exported: the head text, a blank, then the reasons
// of its bits joined by ", " (the blank even without reason); empty for a
// course the export keeps.
std::string TexteAnomalies(std::uint16_t anomalies);

// The guard of a preparation for the export: it keeps the course
// selection, the displayed period and week sets and the modified mark when
// made; Prendre then suspends the automatic save and archiving, keeps every
// table's position and counters (the last identifier given, and the others
// the file's header keeps: the snapshot gives the records back, not the
// counters) and takes the base's snapshot, once. It gives back only what it
// took, in the order that keeps each step sound: the base first
// (RestaurerBase, which a caller may need before its own steps), then the
// rest.
class TGardeInstantane {
 public:
  TGardeInstantane();
  ~TGardeInstantane();
  TGardeInstantane(const TGardeInstantane&) = delete;
  TGardeInstantane& operator=(const TGardeInstantane&) = delete;

  // False when there is no base to take.
  bool Prendre();
  bool Pris() const { return instantane_; }
  // The snapshot restored with the counters, then the positions.
  void RestaurerBase();
  // The base, then the modified mark, the period and week sets, the
  // selection, the timers.
  void Restaurer();

 private:
  std::vector<std::uint32_t> selection_;
  std::uint32_t periode_ = 0;
  TypeDomaineHebdomadaire domaineAffichage_;
  std::vector<TypeDomaineHebdomadaire> domainesCourants_;
  bool baseModifiee_ = false;
  bool composantModifie_ = false;
  bool instantane_ = false;
  bool minuteries_ = false;
  bool restaure_ = false;
  struct TCompteursTable {
    std::int32_t Table = 0;
    bool AvecDernier = false;
    std::uint32_t Dernier = 0;
    std::array<std::uint32_t, NetBase::NombreCompteurs - 1> Autres{};
  };
  std::vector<TCompteursTable> compteurs_;
};

// The export's preparation of courses, one for the detail of a course and
// for the whole export: the children given lose their distribution mode and
// their students' groups are identified (both rules on); the courses to
// distribute become the course selection and are distributed, the export
// flag on. Answers the courses the distribution made.
std::vector<std::uint32_t> PreparerCours(const std::vector<std::uint32_t>& fils,
                                         const std::vector<std::uint32_t>& aRepartir);
// The preparation's distribution taken back, whatever the precisions window
// keeps or finds out of date; the export flag cleared.
void TerminerPreparation();

class TDetailExport {
 public:
  // The guard made (the selection, the displayed period and week sets and
  // the modified mark kept); the whole year put in force (nothing redrawn).
  TDetailExport();
  // Everything given back, in the order that keeps each step sound.
  ~TDetailExport();
  TDetailExport(const TDetailExport&) = delete;
  TDetailExport& operator=(const TDetailExport&) = delete;

  // The snapshot taken, then the preparation of the course; true when it
  // gives at least one row.
  bool AnalyserCours(std::uint32_t cours);

  std::uint32_t Cours() const { return cours_; }
  // The rows: course numbers in the order shown.
  const std::vector<std::uint32_t>& CoursAffiches() const { return lignes_; }
  // The analysed course's warning bits.
  std::uint16_t Anomalies() const { return anomalies_; }
  // The periods' column is shown only when the base has more than one
  // period; the information column only for a course whose service alone
  // is exported.
  bool ColonnePeriode() const;
  bool ColonneInformation() const { return (anomalies_ & SeulementService) != 0; }

 private:
  void Restaurer();

  TGardeInstantane garde_;
  std::uint32_t cours_ = 0;
  std::uint16_t anomalies_ = 0;
  std::vector<std::uint32_t> lignes_;
  // What the session did, and so must undo.
  bool compactage_ = false;
  bool repartition_ = false;
};

// Whether a detail is being shown (the list refuses its edits meanwhile).
bool DetailEnCours();

void Initialiser();

}  // namespace zem::WinDetailExport
