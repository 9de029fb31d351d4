/*
 * Converts meeting places between minutes of the day and minutes of a meeting grid, decides what
 * may be done with a meeting there, and words the questions and summaries shown for it. Where only
 * fields are needed, records are read as copies by number, and 1440 stands for no place
 * throughout. ConflitALaPlace reads existing diagnostics into two flags of the kind
 * QuestionPlacement turns into a refusal or a question. The column class at the end relays changes
 * to its day columns; AvantPlacement and ApresPlacement must frame a change of place, since each
 * reads the place stored at that moment.
 */
#include "features/meetings/WinGrilleRencontre.h"

#include <algorithm>

#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"

namespace zem {

namespace WinGrilleRencontre {

namespace {

// 24 times 60: the first value after the day's last minute, 1439, so a single comparison rejects
// it.
constexpr std::int32_t Aucune = 1440;

const Traduction::TTexte Textes[] = {
    {"WinGrilleRencontreRencVerrou",
     "Une rencontre verrouillée occupe cette place et les rencontres verrouillées ne doivent pas "
     "être dépositionnées."},
    {"WinGrilleRencontrePlacementImpossible", "Placement impossible"},
    {"WinGrilleRencontreDepositionnementVerrouille",
     "Des rencontres seront dépositionnées, dont au moins une rencontre verrouillée."},
    {"WinGrilleRencontreDepositionnement", "Des rencontres seront dépositionnées."},
    {"WinGrilleRencontreConfirmPlace", "Confirmez-vous le placement de la rencontre ?"},
    {"WinGrillTraitementEnCours", "Traitement en cours..."},
    {"FicRubriqueRencontreRencontre", "rencontre"},
    {"FicRubriqueRencontreRencontres", "rencontres"},
    {"FicRubriDureeCumulee", "Durée cumulée :"},
};

// Number 0 is refused before the table is asked. On success the caller holds its own copy.
bool Session(std::uint32_t session, TSessionRencontre& s) {
  return session != 0 && WinSessionRencontre::Unite().CopierArticle(session, &s);
}

bool Lire(std::uint32_t rencontre, TRencontre& r) {
  return rencontre != 0 && WinRencontre::Unite().CopierArticle(rencontre, &r);
}

}  // namespace

// The planning counts from the session's start, the other grid from the clock hour that contains
// it. For a session starting at 1035 (17h15), minute 1050 gives 15 in the planning and 30 in the
// other grid. A minute outside the session gives Aucune.
std::int32_t VersMinuteGrille(std::int32_t minute, std::uint32_t session, bool planning) {
  TSessionRencontre s{};
  if (!Session(session, s)) return Aucune;
  if (minute < s.DebutSession || minute >= s.DebutSession + s.Duree) return Aucune;
  return planning ? minute - s.DebutSession : minute - s.DebutSession + s.DebutSession % 60;
}

// The inverse conversion: with a start of 1035, grid minute 30 gives back 1050. The result is not
// checked against the session's hours; in that hour grid, minute 5 gives 1025, before the start.
std::int32_t VersMinuteJournee(std::int32_t minute, std::uint32_t session, bool planning) {
  TSessionRencontre s{};
  if (!Session(session, s)) return Aucune;
  return planning ? minute + s.DebutSession : minute + s.DebutSession - s.DebutSession % 60;
}

// Aucune comes back for an unplaced meeting and also for one whose place lies outside its
// session's present hours.
std::int32_t MinuteGrilleDeLaRencontre(std::uint32_t rencontre, bool planning) {
  TRencontre r{};
  if (!Lire(rencontre, r) || r.Place >= Aucune) return Aucune;
  return VersMinuteGrille(r.Place, r.PointeurSessionRencontre, planning);
}

// Unlike the place, the best place is also tested for negative values.
std::int32_t MeilleureMinuteGrille(std::uint32_t rencontre, bool planning) {
  TRencontre r{};
  if (!Lire(rencontre, r) || r.MeilleurePlace >= Aucune || r.MeilleurePlace < 0) return Aucune;
  return VersMinuteGrille(r.MeilleurePlace, r.PointeurSessionRencontre, planning);
}

bool PlanningActif() { return WinAffRencontre::AffichagePlanningRencontreActif; }

int NombreDHeuresSession(std::uint32_t session) {
  TSessionRencontre s{};
  if (!Session(session, s) || s.Duree <= 0) return 0;
  const std::int32_t premiere = s.DebutSession / 60;
  // The last minute is used, not the end, so a session that stops on the hour does not gain a
  // column: 1020 to 1080 gives 1. From 1035 for 120 minutes, the last minute is 1154 and the hours
  // 17 to 19 give 3.
  const std::int32_t derniere = (s.DebutSession + s.Duree - 1) / 60;
  return derniere - premiere + 1;
}

std::int32_t DureeMaximaleRencontre(std::uint32_t rencontre, int sens) {
  if (sens == 0 || rencontre == 0) return 0;
  // The calculation works on the current meeting, so the table is moved there, under a guard.
  TGardePosition garde(WinRencontre::Unite());
  if (!WinRencontre::Unite().AllerA(rencontre)) return 0;
  return WinRencontre::DureeMaximaleRencontreCourante(sens, true);
}

bool PeutRedimensionner(std::uint32_t rencontre, int bord) {
  TRencontre r{};
  if (!Lire(rencontre, r)) return false;
  // Edges 0 and 2 lengthen the meeting, backwards and forwards, and need a maximum above the
  // present length. Edges 1 and 3 shorten it and need a length strictly above the minimum.
  switch (bord) {
    case 0:
      return DureeMaximaleRencontre(rencontre, -1) > r.Duree;
    case 1:
    case 3:
      return r.Duree > WinRencontre::DureeMinimale;
    case 2:
      return DureeMaximaleRencontre(rencontre, 1) > r.Duree;
    default:
      return false;
  }
}

void ConflitALaPlace(std::uint32_t rencontre, std::int32_t minute, bool& conflit, bool& verrou) {
  // Cleared first, so every early return reports no conflict.
  conflit = verrou = false;
  if (minute < 0 || minute >= Aucune) return;
  TRencontre r{};
  if (!Lire(rencontre, r)) return;
  // The diagnostics are read, not computed, so the calculator must have evaluated this meeting
  // beforehand.
  const TDiagnosticsRencontre& d = WinCalculRencontres::CalculateurRencontres().Diagnostics();
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources{
      {RessourceProfesseur, r.PointeurProfesseur}};
  for (const std::uint32_t p : WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(rencontre))
    ressources.emplace_back(RessourceResponsable, p);
  const TRaisonsRencontre deplacee = Raison(RaisonRencontre::Pose) |
                                     Raison(RaisonRencontre::ToujoursPose) |
                                     Raison(RaisonRencontre::Impose);
  // A subset of the reasons in deplacee, so verrou is never true without conflit. It needs its own
  // loop, because the first one stops at the first conflict, which may not be a locked one.
  const TRaisonsRencontre verrouillee =
      Raison(RaisonRencontre::ToujoursPose) | Raison(RaisonRencontre::Impose);
  for (const auto& [genre, ressource] : ressources)
    if (d.RaisonsRessource(genre, ressource, minute) & deplacee) {
      conflit = true;
      break;
    }
  for (const auto& [genre, ressource] : ressources)
    if (d.RaisonsRessource(genre, ressource, minute) & verrouillee) {
      verrou = true;
      break;
    }
}

TQuestionPlacement QuestionPlacement(bool conflit, bool verrou, bool nePasDepositionnerVerrouillees,
                                     bool demanderConfirmations) {
  TQuestionPlacement q;
  // The refusal comes first and leaves nothing to confirm: it needs a conflict, a locked meeting
  // and the option that protects locked meetings.
  if (conflit && verrou && nePasDepositionnerVerrouillees) {
    q.Refus = true;
    q.Message = Traduction::Traduire("WinGrilleRencontreRencVerrou");
    q.Titre = Traduction::Traduire("WinGrilleRencontrePlacementImpossible");
    return q;
  }
  std::string m;
  if (conflit) {
    m = Traduction::Traduire(verrou ? "WinGrilleRencontreDepositionnementVerrouille"
                                    : "WinGrilleRencontreDepositionnement");
    m += '\n';
  }
  m += Traduction::Traduire("WinGrilleRencontreConfirmPlace");
  q.Message = m;
  // A conflict asks for confirmation even when confirmations are turned off. Message is filled in
  // either case, so callers must go by Demander and not by the text.
  q.Demander = conflit || demanderConfirmations;
  return q;
}

std::uint8_t EtatApresPlacementManuel(std::uint8_t etat, std::uint8_t etatPoseALaMain) {
  // Impose is never replaced. ToujoursPose gives way only to Impose, so placing by hand cannot
  // weaken a lock.
  if (etat == Impose || (etat == ToujoursPose && etatPoseALaMain != Impose)) return etat;
  return etatPoseALaMain;
}

bool PeutEtrePrise(std::uint8_t etat, bool permettreDeplacementVerrouillees) {
  return etat != Impose || permettreDeplacementVerrouillees;
}

int ColonneARendreVisible(bool affichageGrille, std::int32_t placeGrille, int pixelGauche,
                          int largeurColonne) {
  // A column of the grid holds 60 minutes: place 130 is in column 2. An unplaced meeting shows the
  // first column.
  if (affichageGrille) return placeGrille >= Aucune ? 0 : placeGrille / 60;
  // The block's own column (the column before it would hide the block
  // itself when the grid is scrolled to its left edge).
  return largeurColonne > 0 ? std::max(0, pixelGauche / largeurColonne) : 0;
}

std::string TitreFicheRencontre(const std::vector<std::uint32_t>& rencontres) {
  if (rencontres.empty()) return {};
  std::string t = std::to_string(rencontres.size());
  t += ' ';
  t += Traduction::Traduire(rencontres.size() == 1 ? "FicRubriqueRencontreRencontre"
                                                   : "FicRubriqueRencontreRencontres");
  return t;
}

std::string DureeFicheRencontre(const std::vector<std::uint32_t>& rencontres) {
  if (rencontres.empty()) return {};
  std::int32_t total = 0;
  for (const std::uint32_t n : rencontres) {
    TRencontre r{};
    // A meeting that cannot be read adds nothing to the total but still counts in the number of
    // meetings.
    if (Lire(n, r)) total += r.Duree;
  }
  std::string t;
  if (rencontres.size() > 1) {
    t = Traduction::Traduire("FicRubriDureeCumulee");
    t += ' ';
  }
  // 50 minutes give "50 mn", and 65 give "1h05", the minutes being padded to two digits.
  if (total < 60) {
    t += std::to_string(total);
    t += " mn";
  } else {
    t += std::to_string(total / 60);
    t += 'h';
    if (total % 60 < 10) t += '0';
    t += std::to_string(total % 60);
  }
  TRencontre r{};
  TSessionRencontre s{};
  // Day and hour are added only for a single meeting that is placed and whose session can be read.
  if (rencontres.size() == 1 && Lire(rencontres.front(), r) && WinRencontre::EstPlacee(r.Etat) &&
      r.Place < Aucune && Session(r.PointeurSessionRencontre, s)) {
    t += " - ";
    t += FormatDateTime("dddd dd mmmm", s.Jour);
    t += " - ";
    t += std::to_string(r.Place / 60);
    t += 'h';
    if (r.Place % 60 < 10) t += '0';
    t += std::to_string(r.Place % 60);
  }
  return t;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinGrilleRencontre

// ---- The columns of a grid

void TJourneesRencontre::CreerJournees(int n, std::int32_t lignes, std::uint32_t session,
                                       bool planning) {
  // The old columns are destroyed here, and with them the blocks whose pointers BlocDeLaRencontre
  // gave out. The kind and the resources are passed on only to columns that exist, so they must be
  // set after this call.
  journees_.clear();
  for (int i = 0; i < n; ++i) journees_.push_back(std::make_unique<TZemJourneeRencontre>());
  for (int i = 0; i < n; ++i) journees_[static_cast<std::size_t>(i)]->Configurer(
      grille_, i + 1, lignes, n, session, planning);
}

void TJourneesRencontre::DefinirGenre(std::uint8_t genre) {
  for (auto& j : journees_) j->DefinirGenre(genre);
}
void TJourneesRencontre::DefinirRessource(std::uint32_t r) {
  for (auto& j : journees_) j->DefinirRessource1(r);
}
void TJourneesRencontre::DefinirRessource2(std::uint32_t r) {
  for (auto& j : journees_) j->DefinirRessource2(r);
}
void TJourneesRencontre::ActualiserJournees() {
  for (auto& j : journees_) j->Reconstruire();
}

// Each column decides whether the meeting is its own; one that belongs to none is ignored.
void TJourneesRencontre::AjouterRencontreAuxJournees(std::uint32_t rencontre) {
  for (auto& j : journees_)
    if (j->EstRencontreDeLaJournee(rencontre)) j->AjouterRencontre(rencontre);
}

void TJourneesRencontre::RetirerRencontreDesJournees(std::uint32_t rencontre) {
  for (auto& j : journees_)
    if (j->EstRencontreDeLaJournee(rencontre)) j->RetirerRencontre(rencontre);
}

TBlocRencontre* TJourneesRencontre::BlocDeLaRencontre(std::uint32_t rencontre, int* colonne) const {
  for (std::size_t i = 0; i < journees_.size(); ++i)
    for (const auto& b : journees_[i]->Blocs())
      if (std::binary_search(b->Rencontres.begin(), b->Rencontres.end(), rencontre)) {
        if (colonne) *colonne = static_cast<int>(i);
        return b.get();
      }
  return nullptr;
}

int TJourneesRencontre::ColonneDeLaMinute(std::int32_t minuteGrille) const {
  for (std::size_t i = 0; i < journees_.size(); ++i) {
    const TZemJourneeRencontre& j = *journees_[i];
    // The end is exclusive, so a minute on the boundary belongs to the following column.
    if (minuteGrille >= j.Debut() && minuteGrille < j.Debut() + j.NombreDeLignes())
      return static_cast<int>(i);
  }
  return -1;
}

void TJourneesRencontre::AvantPlacement(std::uint32_t rencontre, int drapeaux) {
  // Must run before the new place is stored: the test reads the old one, and a meeting without a
  // place has no block to remove.
  if ((drapeaux & 4) && WinRencontre::PlaceRencontre(rencontre) < 1440)
    RetirerRencontreDesJournees(rencontre);
}

void TJourneesRencontre::ApresPlacement(std::uint32_t rencontre, int drapeaux) {
  // Reads the new place, so a meeting that has just been unplaced is not put back.
  if ((drapeaux & 4) && WinRencontre::PlaceRencontre(rencontre) < 1440)
    AjouterRencontreAuxJournees(rencontre);
}

}  // namespace zem
