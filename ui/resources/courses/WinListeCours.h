#pragma once
// The rules of the course list window that hold without a screen: the hint
// of a cell, when a hint shows, the explanation of a course that cannot be
// placed and the drag ghost, the detail of a course not exported to the
// marks product, the header counters, which cell may be edited or row
// deleted, which cell an edit moves to next, and the two sort columns.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinListeCours {

// The hint of a column for the current course (its position kept), over the
// displayed weeks; empty for a column without hint.
std::string TexteHintCoursCourant(std::string_view colonne, const TypeDomaineHebdomadaire& semaines);
// The hint of the export status cell: by status, nothing for status 0 or 1
// when the course has a blocking export anomaly.
std::string TexteHintStatutExport(std::uint8_t statut, std::uint16_t anomalies);
// A hint shows only when its text does not fit: the columns of names
// indent a child course by 10 pixels.
bool HintVisible(std::string_view colonne, bool coursFils, int largeurColonne, int largeurTexte);

// The explanation of a failed course by its failure reason (1 to 9); empty
// for another reason. Reason 9 begins with a blank.
std::string TexteRaisonEchec(std::uint8_t raison);
// A course of that state and reason explains itself in the possible-places
// cell (state EnEchec with a reason).
bool AvecExplicationEchec(std::uint8_t etat, std::uint8_t raison);
// The drag ghost of the current course: subject, teachers and classes over
// the weeks, joined by " -- "; with no column, the text of the selection.
std::string TexteFantomeCoursCourant(const TypeDomaineHebdomadaire& semaines);
std::string TexteFantomeSansColonne();

// The export pop-up. The anomaly flags of a course (0 for status 2).
inline constexpr std::uint16_t AnomaliesBloquantes = 0x16d, AnomaliesDetail = 0x3c00,
                               AnomalieSeulementService = 0x10;
enum class TDetailExport : std::uint8_t { Aucun, Anomalies, SeulementService, Detail };
TDetailExport GenreDetailExport(std::uint16_t anomalies);
// The bold title and the lines (one per anomaly, in the order the user reads
// them) of the message window; empty for the detail frame and for none.
std::string TitreDetailExport(TDetailExport genre);
std::vector<std::string> LignesDetailExport(TDetailExport genre, std::uint16_t anomalies);

// Editing: while the pop-up is shown nothing; in consultation the
// distribution cell only.
bool EditionPermise(std::string_view colonne, bool consultation, bool popupAffiche);
bool SuppressionPermise(bool popupAffiche, bool consultation, bool semainesOuvertes);
// The row edited next in the same column after a validated edit at `ligne`
// (rows 1..nombre): the next course below that lacks what the column gives
// (a site, a discipline, a label), among the courses not frozen for the
// displayed period; nombre + 1 (editing stops) in any other column or when
// none is left. `aCompleter` answers for a row whether its course lacks it
// and is not frozen.
int LigneSuivante(std::string_view colonne, int ligne, int nombre,
                  const std::function<bool(int ligne)>& aCompleter);
// Whether the column takes part in the next-cell rule.
bool ColonneACompleter(std::string_view colonne);

// The two sort columns (catalogue indexes): the first stored one when
// shown, else the teachers; the second stored one when it differs and is
// shown, else the classes when the first is the teachers, else the teachers.
inline constexpr std::uint8_t IndiceColProf = 11, IndiceColClasse = 13;
void ColonnesDeTri(std::uint8_t premier, std::uint8_t second,
                   const std::function<bool(std::uint8_t indice)>& affichee, std::uint8_t& tri1,
                   std::uint8_t& tri2);

// The header counters.
struct TEntete {
  std::string Selection, Extraction;
};
struct TCompteurs {
  std::int32_t Selectionnes = 0, Extraits = 0, Total = 0;
  std::int64_t DureeSelection = 0, DureeExtraite = 0, DureeTotale = 0;  // in places
};
// The detailed form shows the durations: one period in the base or a period
// beyond the first shown, and not the zoom grids showing more than their
// first choice at a display size of 6 or less.
bool EnteteDetaillee(std::uint32_t nombrePeriodes, std::uint32_t periodeAffichee,
                     bool grilleZoomMultiple, int tailleAffichage);
TEntete EnteteListeCours(const TCompteurs& c, bool detaillee);
// A duration in places written in the user's duration format.
std::string TexteDuree(std::int64_t places);

// More than that many rows selected run under a wait window.
inline constexpr int SeuilPatienceSelection = 50;
inline bool SelectionSousPatience(int lignes) { return lignes > SeuilPatienceSelection; }

void Initialiser();
void Finaliser();

}  // namespace zem::WinListeCours
