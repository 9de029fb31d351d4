/*
 * Builds the printed rows of the teachers' absences from one of two screens, the absence list or
 * the absences grid, and works out the column widths. RemplirDepuisListe and RemplirDepuisGrille
 * choose which rows to print and pass them to a TRemplissage, which turns each into cells, ranks
 * it within its teacher's run and puts a heading row at each page start. Both return the longest
 * period text met, which is meant for LargeursColonnes as its longueurPeriodeMax. Page starts are
 * counted from the beginning of the store, so a fill expects an empty one.
 */
#include "print/meetings-absences/WinImpAbsencesProfesseursListe.h"

#include <algorithm>
#include <cmath>

#include "features/absences/WinAffGrAbs.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/Traduction.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {
namespace WinImpAbsencesProfesseursListe {

namespace {

using Traduction::Traduire;
namespace L = WinListeAbsences;
using LignesImpression::Coupe;

// Of these keys LigneEntete uses the two short hour headings; its FicLsAbs and FicGrAbs keys have
// to be registered elsewhere.
const Traduction::TTexte Textes[] = {
    {"FicImpAbsencesProfesseursTitreFenetre", "Impression des absences des professeurs"},
    {"FicImpAbsencesProfesseursListeAbsences", "Absences des professeurs"},
    {"FicImpAbsencesProfesseursListeHA", "Adm."},
    {"FicImpAbsencesProfesseursListeHP", "Pers."},
    {"FicImpAbsencesProfesseursListeAvecDetailDates", "Avec le détail des dates"},
    {"FicImpAbsencesProfesseursListeIdentiqueAffichage", "Identique à l'affichage"},
    {"WinPrLspDu", "Du "},
    {"WinPrLspAu", " au "},
};

// The fill of the heading rows.
constexpr std::uint32_t Argent = 0xC0C0C0;

// What one fill keeps from row to row: the run of the teacher's rows.
struct TRemplissage {
  // Both are references: the store and the options must outlive the fill.
  TLignesImpAbsencesProfesseurs& Lignes;
  const TOptions& Options;
  bool Liste = true;
  std::uint32_t Compteur = 0;
  std::string Precedent;
  // The floor for the period column: a fill whose dates are all shorter, or which has no rows,
  // still reports 14.
  std::size_t LongueurPeriodeMax = 14;

  // A heading row at the top of the page a row is about to open: only when
  // a row follows, so that the print never ends on a page of headings.
  void AvantLigne() {
    const int parPage = Lignes.LignesParPage();
    // With 20 lines a page, the row that finds 20 already stored opens page two and gets a heading
    // first. The empty store is left out because the Remplir functions put the first heading
    // themselves, and a page size of 0 or less means no repeated headings.
    if (parPage > 0 && !Lignes.Vide() && Lignes.Nombre() % static_cast<std::uint32_t>(parPage) == 0) {
      Lignes.Ajouter(LigneEntete(Liste));
      Compteur = 0;
    }
  }

  // An absence row of a teacher: its rank in the teacher's run, under a
  // heading row when it opens a page.
  void Inserer(TLigneImpAbsencesProfesseurs r, const std::string& professeur) {
    r.GenreLigne = Ligne_Absence;
    // The run restarts with every other teacher (the first one included).
    if (professeur != Precedent || Compteur == 0) {
      // Compteur is 0 here only before the first row; comparing names alone would not restart the
      // run for a first teacher whose label is empty.
      Compteur = 0;
      Precedent = professeur;
    }
    r.RangDansGroupe = ++Compteur;
    r.Professeur = Coupe(professeur, CapaciteProfesseur);
    // Measured after the cut, on the text that will really be printed.
    LongueurPeriodeMax = std::max(LongueurPeriodeMax, r.Periode.size());
    AvantLigne();
    // A heading row put above it restarts the run.
    if (Compteur == 0) r.RangDansGroupe = Compteur = 1;
    Lignes.Ajouter(std::move(r));
  }

  void Ajouter(const TLigneListeAbsences& l) {
    TLigneImpAbsencesProfesseurs r = LigneVide(Options.Couleur);
    r.Periode = Coupe(L::TexteDates(l), CapacitePeriode);
    r.Statut = Coupe(WinMotifAbsence::LibelleStatutMotifAbsence(l.Motif), CapaciteStatut);
    r.HeuresAbsence = Coupe(L::TexteHeures(l.PlacesMotifAdministratif), CapaciteHeures);
    r.HeuresStatut1 = Coupe(L::TexteHeures(l.PlacesMotifPersonnel), CapaciteHeures);
    r.HeuresRemplacees = Coupe(L::TexteHeures(l.PlacesRemplacees), CapaciteHeures);
    r.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(l.Motif);
    // A positive value is a teacher's number, 0 on a row that is not a group stands for
    // permanence, and -4 for a course maintained. A group row with 0 and the other negative values
    // leave the cell empty.
    if (l.Remplacement > 0)
      r.Remplacement = Coupe(
          WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(l.Remplacement), 3),
          CapaciteRemplacement);
    else if (l.Remplacement == 0 && !l.EstGroupe)
      r.Remplacement = Coupe(Traduire("FicLsAbsPermanence"), CapaciteRemplacement);
    else if (l.Remplacement == -4)
      r.Remplacement = Coupe(Traduire("FicLsAbsMaintenu"), CapaciteRemplacement);
    // A detail row repeats its group's absence, so it leaves out the reason's label and colour and
    // keeps only the teacher in bold.
    if (l.EstDetail) {
      r.Gras.fill(false);
      r.Gras[SlotProfesseur] = true;
      if (Options.Couleur) r.AvecCouleurMotif = false;
    } else {
      r.Gras[SlotRemplacement] = false;
      r.Motif = Coupe(WinMotifAbsence::LibelleMotifAbsence(l.Motif), CapaciteMotif);
    }
    Inserer(std::move(r), l.LibelleProfesseur);
  }

  // A row of the absences grid: an absence row, or one of its courses.
  void Ajouter(const TLigneAbsence& l) {
    TLigneImpAbsencesProfesseurs r = LigneVide(Options.Couleur);
    r.Periode = Coupe(WinAffGrAbs::TexteDates(l), CapacitePeriode);
    r.Statut = Coupe(WinMotifAbsence::LibelleStatutMotifAbsence(l.Motif), CapaciteStatut);
    r.HeuresAbsence = Coupe(WinAffGrAbs::TexteHeuresNonAssurees(l), CapaciteHeures);
    r.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(l.Motif);
    r.Remplacement = Coupe(WinAffGrAbs::TexteRemplacement(l.Remplacant), CapaciteRemplacement);
    if (l.EstLigneAbsence()) {
      r.AvecCouleurMotif = true;
      r.Motif = Coupe(WinMotifAbsence::LibelleMotifAbsence(l.Motif), CapaciteMotif);
    } else {
      r.AvecCouleurMotif = false;
      r.Gras.fill(false);
      r.Gras[SlotProfesseur] = true;
    }
    // Divers is tested before the lookup because it is a marker and not a subject to be named; 0
    // means no subject and leaves the cell empty.
    if (l.Matiere == WinAffGrAbs::Divers)
      r.Matiere = "+++";
    else if (l.Matiere != 0)
      r.Matiere = Coupe(WinMatiere::LibelleMatiere(l.Matiere), CapaciteMatiere);
    // The grid's rows hold the teacher's number, so the run is compared on the label made from it,
    // in the same form as the cell printed.
    Inserer(std::move(r), WinProfesseur::LibelleProfesseur(l.Professeur, 3));
  }

  // The totals are the display's own, not a sum of the rows printed, so leaving out detail rows
  // does not change them. The row goes through AvantLigne like the others and can open a page
  // under a heading.
  void Totaux() {
    TLigneImpAbsencesProfesseurs r = LigneVide(Options.Couleur);
    r.GenreLigne = Ligne_Totaux;
    r.Professeur = Coupe(Traduire("FicLsAbsTotauxPartiels"), CapaciteProfesseur);
    r.HeuresAbsence = Coupe(L::TexteTotal(L::TotalMotifAdministratif()), CapaciteHeures);
    r.HeuresStatut1 = Coupe(L::TexteTotal(L::TotalMotifPersonnel()), CapaciteHeures);
    r.HeuresRemplacees = Coupe(L::TexteTotal(L::TotalRemplacement()), CapaciteHeures);
    r.Fonds[SlotHeures] = Options.CouleurTotaux;
    AvantLigne();
    Lignes.Ajouter(std::move(r));
  }
};

}  // namespace

TLigneImpAbsencesProfesseurs LigneVide(bool couleur) {
  TLigneImpAbsencesProfesseurs l;
  l.AvecCouleurMotif = couleur;
  return l;
}

// The flag changes only the teacher and hours headings. Those of columns used by one source alone,
// such as the subject or the replaced hours, are filled in both cases.
TLigneImpAbsencesProfesseurs LigneEntete(bool liste) {
  TLigneImpAbsencesProfesseurs l = LigneVide(true);
  l.GenreLigne = Ligne_Entete;
  l.Professeur = Coupe(Traduire(liste ? "FicLsAbsAbsNom" : "FicGrAbsAbsenStrProfesseur"),
                       CapaciteProfesseur);
  l.HeuresAbsence = Coupe(
      Traduire(liste ? "FicImpAbsencesProfesseursListeHA" : "FicGrAbsAbsenStrHeure"), CapaciteHeures);
  l.Remplacement = Coupe(Traduire("FicLsAbsAbsRemplace"), CapaciteRemplacement);
  l.Periode = Coupe(Traduire("FicLsAbsAbsDate"), CapacitePeriode);
  l.Motif = Coupe(Traduire("FicLsAbsAbsMotif"), CapaciteMotif);
  l.Statut = Coupe(Traduire("FicGrAbsSt"), CapaciteStatut);
  l.Matiere = Coupe(Traduire("FicGrAbsAbsenStrMatiere"), CapaciteMatiere);
  l.HeuresStatut1 = Coupe(Traduire("FicImpAbsencesProfesseursListeHP"), CapaciteHeures);
  l.HeuresRemplacees = Coupe(Traduire("FicLsAbsAbsHeureR"), CapaciteHeures);
  l.Fonds.fill(Argent);
  l.Gras.fill(true);
  return l;
}

std::size_t RemplirDepuisListe(TLignesImpAbsencesProfesseurs& lignes, const TOptions& options) {
  TRemplissage r{lignes, options, true, 0, {}, 14};
  const std::vector<std::size_t> ordre = L::Ordre(true);
  // Leaves the store untouched when there is nothing to print: no heading and no totals row.
  if (ordre.empty()) return r.LongueurPeriodeMax;
  const auto& rangees = L::Lignes();
  lignes.Ajouter(LigneEntete(true));
  for (std::size_t i : ordre) {
    const TLigneListeAbsences& l = rangees[i];
    if (l.EstDetail) {
      // Three cases for a detail row: with AvecDetailDates it always prints, with
      // IdentiqueAffichage alone it prints if its group is open on screen, and with neither it is
      // dropped. A group index past the end counts as folded.
      if (!options.AvecDetailDates && !options.IdentiqueAffichage) continue;
      // Unfolded on screen: its group row opened.
      const bool deplie = l.LigneGroupe < rangees.size() && rangees[l.LigneGroupe].Deploye;
      if (!options.AvecDetailDates && options.IdentiqueAffichage && !deplie) continue;
    }
    r.Ajouter(l);
  }
  r.Totaux();
  return r.LongueurPeriodeMax;
}

// Unlike the list, the grid gets no totals row.
std::size_t RemplirDepuisGrille(TLignesImpAbsencesProfesseurs& lignes, const TOptions& options,
                               const WinAffGrAbs::TLignesAbsences& grille) {
  TRemplissage r{lignes, options, false, 0, {}, 14};
  const std::size_t visibles = grille.NombreLignesVisibles();
  if (visibles == 0) return r.LongueurPeriodeMax;
  lignes.Ajouter(LigneEntete(false));
  for (std::size_t rang = 0; rang < visibles; ++rang) {
    const TLigneAbsence& l = grille.Ligne(rang);
    if (l.EstLigneAbsence()) {
      r.Ajouter(l);
      // Every course under it, unfolded on screen or not.
      if (options.AvecDetailDates)
        grille.ParcourirLignesDeLAbsence(l.Numero, false, false, [&](const TLigneAbsence& c) {
          r.Ajouter(c);
          return false;
        });
    } else if (options.IdentiqueAffichage && !options.AvecDetailDates) {
      r.Ajouter(l);
    }
  }
  return r.LongueurPeriodeMax;
}

// Gives one width per slot, though a slot can serve several columns: the teacher's width is used
// twice for the list and three times for the grid, the hours' width three times and once. The
// natural widths are computed first, then stretched, shrunk or replaced by a split of the page
// according to the space available.
std::array<std::int32_t, 8> LargeursColonnes(bool liste, std::size_t longueurPeriodeMax,
                                             double largeurChiffre, double largeurW,
                                             double disponible) {
  // n counts the columns printed, repeats included; s counts the wide ones, namely period, reason
  // and those of the teacher's width.
  const int n = liste ? 9 : 8;
  const int s = liste ? 4 : 5;
  // A font measure of 0 would make every natural width 0, hence the floor of 1.
  const double c = std::max(largeurChiffre, 1.0), l = std::max(largeurW, 1.0);
  const auto plancher = [](double x) { return static_cast<std::int32_t>(std::floor(x)); };
  std::array<std::int32_t, 8> w{};
  // The length becomes a double before 9 is taken off, so a short text cannot wrap around as an
  // unsigned number. From a fill it is at least 14, which leaves 5 letters' worth.
  w[SlotPeriode] = plancher((static_cast<double>(longueurPeriodeMax) - 9) * l * 0.7);
  w[SlotStatut] = plancher(4 * c);
  w[SlotCouleur] = plancher(3 * c);
  w[SlotMotif] = plancher(18 * l * 0.7);
  w[SlotHeures] = plancher(7 * c);
  w[SlotProfesseur] = plancher(18 * l * 0.7);
  const int nombreProfesseur = liste ? 2 : 3, nombreHeures = liste ? 3 : 1;
  // Reads w by reference, so each call sums the widths as they stand at that moment.
  const auto total = [&] {
    return static_cast<std::int64_t>(nombreProfesseur) * w[SlotProfesseur] + w[SlotPeriode] +
           w[SlotMotif] + w[SlotStatut] + w[SlotCouleur] +
           static_cast<std::int64_t>(nombreHeures) * w[SlotHeures];
  };
  const std::int64_t m = total();
  const double a = disponible;
  if (a > static_cast<double>(m)) {
    // For the list with digits of 10, a W of 15 and a length of 14, the natural total is 899. In
    // 1000, each of the four wide columns gains floor(101 / 4) = 25, which makes 999: rounding
    // down never overfills the page.
    const std::int32_t e = plancher((a - static_cast<double>(m)) / s);
    w[SlotPeriode] += e;
    w[SlotMotif] += e;
    w[SlotProfesseur] += e;
  } else {
    // The period keeps its width, so s - 1 columns share the loss, rounded up to be sure to fit.
    // In 800, the same list takes ceil(99 / 3) = 33 off the reason and both teacher columns, and
    // totals exactly 800.
    const auto d = static_cast<std::int32_t>(std::ceil((static_cast<double>(m) - a) / (s - 1)));
    w[SlotMotif] -= d;
    w[SlotProfesseur] -= d;
    const std::int32_t r = plancher(a / n);
    // Once a teacher column would be narrower than an equal share, the natural widths are given
    // up. In 300, r is 33 and the teacher would be at -11, so hours become 11, teacher 22, status
    // and colour 8 each and reason 24.
    if (w[SlotProfesseur] < r) {
      w[SlotHeures] = liste ? r / 3 : r;
      w[SlotProfesseur] = liste ? 2 * r / 3 : r;
      w[SlotStatut] = r / 4;
      w[SlotCouleur] = r / 4;
      w[SlotMotif] = 3 * r / 4;
      // Cleared first because total() includes the period; the period then takes all that is left,
      // 300 - 117 = 183 in that example.
      w[SlotPeriode] = 0;
      w[SlotPeriode] = static_cast<std::int32_t>(std::floor(a) - static_cast<double>(total()));
    }
  }
  return w;
}

std::string StatutAbrege(const std::string& statut) {
  if (statut == "Administratif") return "A";
  if (statut == "Personnel") return "P";
  // Any other text, the empty one included, comes back unchanged.
  return statut;
}

// Only choice 1 restricts the teachers to the extracted ones; every other value takes them all.
// The result follows the order of the name column.
std::vector<std::uint32_t> ProfesseursDuChoix(std::uint8_t choix) {
  namespace AP = WinAffProfesseur;
  AP::TSourceProfesseurs s(AP::ColProfNom, choix == 1 ? AP::OptionExtraits : AP::OptionTous);
  s.Actualiser();
  return s.Ordre();
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpAbsencesProfesseursListe
}  // namespace zem
