#pragma once
// The rows of the teachers' absences print (print number 6010200), in the
// layout of the absences list or of the absences grid: the rows the display shows, in its order, a heading row
// at the top of every page, the rows of one teacher numbered in runs (the
// name cell spans its run, and the run starts again on a new page), the
// dated detail rows by option and the partial totals at the end; and the
// widths of the columns, measured from the report's font.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

struct TLigneListeAbsences;
namespace WinAffGrAbs {
class TLignesAbsences;
}

// A printed row. Genre: 0 heading, 1 absence, 3 partial totals, 4 empty.
// Style slots: 0 teacher, 1 replacement, 2 period, 3 reason, 4 status,
// 5 reason colour, 6 hours, 7 subject.
struct TLigneImpAbsencesProfesseurs {
  std::uint32_t RangDansGroupe = 0;
  std::uint8_t GenreLigne = 4;
  std::string Professeur, Remplacement, Periode, Motif, Matiere, Statut, HeuresAbsence,
      HeuresStatut1, HeuresRemplacees;
  bool AvecCouleurMotif = true;
  std::uint32_t CouleurMotif = 0xFFFFFF;  // 0x00BBGGRR
  std::array<bool, 8> Gras{true, true, true, true, true, true, true, true};
  std::array<std::uint32_t, 8> Fonds{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                     0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

using TLignesImpAbsencesProfesseurs = TLignesImpression<TLigneImpAbsencesProfesseurs>;

namespace WinImpAbsencesProfesseursListe {

inline constexpr std::int32_t NumeroImpression = 6010200;
// Fewer lines on a page than this and the print is refused.
inline constexpr int LignesMinimum = 5;
inline constexpr std::uint8_t Ligne_Entete = 0, Ligne_Absence = 1, Ligne_Totaux = 3, Ligne_Vide = 4;
inline constexpr std::uint8_t SlotProfesseur = 0, SlotRemplacement = 1, SlotPeriode = 2,
                              SlotMotif = 3, SlotStatut = 4, SlotCouleur = 5, SlotHeures = 6,
                              SlotMatiere = 7;
// The capacities of the texts, as the row record has them.
inline constexpr std::size_t CapaciteProfesseur = 60, CapaciteRemplacement = 60,
                             CapacitePeriode = 50, CapaciteMotif = 30, CapaciteMatiere = 30,
                             CapaciteStatut = 15, CapaciteHeures = 6;

struct TOptions {
  bool AvecDetailDates = false;
  bool IdentiqueAffichage = true;
  bool Couleur = true;
  // The skin's colour under the partial totals.
  std::uint32_t CouleurTotaux = 0x808080;
};

// A cleared row: every slot bold on white, the colour square with colour
// printing.
TLigneImpAbsencesProfesseurs LigneVide(bool couleur);
TLigneImpAbsencesProfesseurs LigneEntete(bool liste);

// The rows of what the absences list holds now (in its print order). The
// longest period text (at least 14) for the widths.
std::size_t RemplirDepuisListe(TLignesImpAbsencesProfesseurs& lignes, const TOptions& options);

// The rows of what an absences grid holds (the grid layout): its absence
// rows, with the courses under them by option; the longest period.
std::size_t RemplirDepuisGrille(TLignesImpAbsencesProfesseurs& lignes, const TOptions& options,
                               const WinAffGrAbs::TLignesAbsences& grille);

// The widths in tenths of a millimetre, by style slot (1 and 7 hold none:
// the replacement and the subject take the teacher's), from the longest
// period, the measured widths of "9" and "W" and the printable width.
std::array<std::int32_t, 8> LargeursColonnes(bool liste, std::size_t longueurPeriodeMax,
                                             double largeurChiffre, double largeurW,
                                             double disponible);

// The status as the black-and-white print writes it: "A", "P", or as is.
std::string StatutAbrege(const std::string& statut);

// The teachers of a choice of the panel (1 extracted, 0 all but the default
// and undesignated ones), in name order.
std::vector<std::uint32_t> ProfesseursDuChoix(std::uint8_t choix);

void Initialiser();

}  // namespace WinImpAbsencesProfesseursListe
}  // namespace zem
