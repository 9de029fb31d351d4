#pragma once
// The rows of the list under the absences grid: one absence row per
// continuous absence of a shown teacher (consecutive absences of one reason
// with no valid place between them make one row), followed, when it is
// expanded, by one course row per taught course it touches (a co-taught
// course cut into runs of one outcome). Rows tell the hours of courses not
// ensured, the replacement and its subject, and whether a letter is still
// to be sent to the substitute. The rows are rebuilt from the absences after
// every change; the list asks them for each row it paints.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/absences/WinRemplacement.h"

namespace zem {

struct TLigneAbsence {
  bool Deploye = false;    // absence row: its course rows shown
  bool Visible = false;    // shown in the list
  bool AvecCours = false;  // absence row: a course row was added under it
  std::uint32_t Professeur = 0;
  std::uint32_t RangProfesseur = 0;  // the teacher's rank by name, from 1
  std::int32_t PlaceDebut = 0, PlaceFin = 0;  // calendar places, both included
  std::uint32_t Numero = 0;                   // the row's own number, from 1
  std::uint32_t LigneAbsence = 0;             // its absence row (its own on one)
  std::uint32_t Motif = 0;
  // Course row: its places; absence row: the places of its courses.
  std::uint32_t NombrePlaces = 0;
  // As an absence's decision; WinAffGrAbs::Divers on an absence row whose
  // courses differ.
  std::int32_t Remplacant = 0;
  std::uint32_t Matiere = 0;  // WinAffGrAbs::Divers when its replaced courses differ
  std::uint32_t Absence = 0;  // the absence; 0 on a row of several
  bool CourrierAEnvoyer = false;
  bool EstLigneAbsence() const { return Numero == LigneAbsence; }
};

namespace WinAffGrAbs {

// The value of a row whose courses differ.
inline constexpr std::uint32_t Divers = 4095;

class TLignesAbsences {
 public:
  // Rebuilt for the teachers, the absence rows expanded before (by their
  // first place) expanded again.
  void Remplir(const std::vector<std::uint32_t>& professeurs);
  void Vider();
  // The rows of the teacher's absences added (the teacher current).
  void AjouterAbsencesProfesseurCourant();
  // The rows in the list's order: visible rows first, teachers by name,
  // absences in order of creation, each before its course rows.
  std::size_t NombreLignes() const { return ordre_.size(); }
  std::size_t NombreLignesVisibles() const;
  const TLigneAbsence& Ligne(std::size_t rang) const { return lignes_[ordre_[rang]]; }
  const TLigneAbsence* LigneDeNumero(std::uint32_t numero) const;
  // Expands or collapses the absence row at that rank; nothing on another.
  void BasculerDeploiement(std::size_t rang);
  // The rows of an absence row, in order of their first place; the action
  // answering true stops the walk (its answer).
  bool ParcourirLignesDeLAbsence(std::uint32_t ligne, bool avecLigne, bool seulementRemplaces,
                                 const std::function<bool(const TLigneAbsence&)>& action) const;
  // An absence row one of whose courses has a substitute; a course row with
  // one.
  bool LigneAvecRemplacant(const TLigneAbsence& ligne) const;
  // The absences of a row whose letter is still to be sent: for an absence
  // row, those of its replaced courses, each once.
  std::vector<std::uint32_t> AbsencesDeLaLigne(const TLigneAbsence& ligne) const;
  // The subject taught by the substitutes of a row (for an absence row, of
  // each of its replaced courses), place by place where the teacher is still
  // absent, his absences cut around those places.
  void AffecterMatiereLigne(const TLigneAbsence& ligne, std::uint32_t matiere) const;

 private:
  std::uint32_t CreerLigneAbsence();
  bool ContinueLigneCourante() const;
  void AjouterAbsence();
  void AjouterCours(std::uint32_t ligne);
  bool Inserer(TLigneAbsence ligne);
  void MarquerCourrierAEnvoyer();
  void Ordonner();
  TLigneAbsence& Modifiable(std::uint32_t numero) { return lignes_[numero - 1]; }

  std::vector<TLigneAbsence> lignes_;  // by number
  std::vector<std::size_t> ordre_;     // the list's order
  std::uint32_t courante_ = 0;         // the absence row handled last
  std::vector<std::uint32_t> rangs_;   // teacher number -> rank by name
};

// ---- Choosing a replacement over a range of one teacher's absence
// The places of the range (PlaceDebut..PlaceFin of the context) where its
// teacher is absent and teaches, each with its course, in order.
void CalculerCoursARemplacer(TContexteRemplacement& contexte);

// A choice of the replacement pop-up: a teacher (Remplacant > 0), nobody
// (0), a study hall (-1) or a cancellation (-2), with the places of the
// context it would take and, for a teacher, the places he already replaces
// in the period chosen around the context's start.
struct TCandidatRemplacement {
  std::int32_t Remplacant = 0;
  std::vector<std::int32_t> Places;
  std::uint32_t Total = 0;
};
// The periods of the teachers' totals: the week, the month or the school
// year of the context's start.
inline constexpr int PeriodeSemaine = 0, PeriodeMois = 1, PeriodeAnnee = 2;
// The first and the last calendar place of that period around a calendar
// place (days before the school year left out).
void BornesPeriode(int periode, std::int32_t place, std::int32_t& debut, std::int32_t& fin);
// The places of the teacher's replacements between two calendar places.
std::uint32_t PlacesRemplaceesEntre(std::uint32_t remplacant, std::int32_t debut, std::int32_t fin);
// The study hall, the cancellation, nobody (the range's decisions taken
// back), then the teachers who can take at least one place under the
// context's options, most places first (then by name), with their totals
// over the period.
std::vector<TCandidatRemplacement> CandidatsRemplacement(const TContexteRemplacement& contexte,
                                                         int periode = PeriodeMois);
// The teachers' totals computed again over another period.
void CalculerTotaux(std::vector<TCandidatRemplacement>& candidats, std::int32_t place, int periode);
// What the co-taught courses of the range say before a substitute is
// chosen: the message to show (no text: none) and whether the choice may go
// on (not when the colleague cancelled every place).
struct TVerificationCoEnseignement {
  bool Continuer = true;
  std::string Titre, Texte;
};
TVerificationCoEnseignement VerifierCoEnseignement(const TContexteRemplacement& contexte);
// The candidate's decision given to his places, each with its course's
// subject; nobody takes the decisions of the context's range back.
void AppliquerRemplacement(const TContexteRemplacement& contexte,
                           const TCandidatRemplacement& candidat);

// The list's texts of a row.
std::string TexteDates(const TLigneAbsence& ligne);
std::string TexteHeuresNonAssurees(const TLigneAbsence& ligne);
// The replacement as column 6 writes it.
std::string TexteRemplacement(std::int32_t remplacant);

void Initialiser();

}  // namespace WinAffGrAbs
}  // namespace zem
