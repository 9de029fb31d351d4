/*
 * Shows absence statistics per day for a chosen period, with a second one-row list of totals above
 * the day list. The period lives in WinAbsen's start and end dates, the computed rows and totals
 * in WinStatAbsences; the window keeps only its controls and the list of offered periods. A change
 * of period or date updates the shared dates first, then recalculates, then resizes and repaints
 * both lists, whose cells read the results at drawing time. Entering marks the screen active and
 * leaving empties the results, so the registered date hook acts only while the screen is active.
 */
#include "features/absences/ecrans/FicStAbs.h"

#include "features/absences/WinAffAbsence.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinStatAbsences.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"
#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace St = WinStatAbsences;
using Traduction::Traduire;

// The keys FicStAbsHint1 to FicStAbsHint9 are built from the column number in DefinirColonnes, so
// their numbering must follow the column order.
const Traduction::TTexte TextesStatAbsences[] = {
    {"FicStAbsTitre", "Statistiques des absences"},
    {"FicStAbsTitreBas", "Détail par jour"},
    {"FicStAbsLabelPeriode", "Période :"},
    {"FicStAbsLabelDu", "du"},
    {"FicStAbsLabelAu", "au"},
    {"FicStAbsPatientez", "Calcul des statistiques..."},
    {"FicStAbsJour", "Jour"},
    {"FicStAbsCrsPrevu", "Cours prévus"},
    {"FicStAbsNonAssures", "Non assurés"},
    {"FicStAbsTauxAbsence", "Taux d'abs."},
    {"FicStAbsRemplace", "Remplacés"},
    {"FicStAbsTauxRemplace", "Taux remp."},
    {"FicStAbsTauxPercu", "Taux perçu"},
    {"FicStAbsAbsences", "Absences"},
    {"FicStAbsTauxReel", "Taux réel"},
    {"FicStAbsPeriode", "Période"},
    {"FicStAbsHint1", "Le jour"},
    {"FicStAbsHint2", "Les heures de cours prévues, par professeur"},
    {"FicStAbsHint3", "Les heures de cours non assurées"},
    {"FicStAbsHint4", "Heures non assurées / heures prévues"},
    {"FicStAbsHint5", "Les heures remplacées ou maintenues en co-enseignement"},
    {"FicStAbsHint6", "Heures remplacées / heures non assurées"},
    {"FicStAbsHint7", "Heures non assurées et non remplacées / heures prévues"},
    {"FicStAbsHint8", "Les heures non assurées pour un motif administratif"},
    {"FicStAbsHint9", "Heures non assurées hors motif administratif / heures prévues"},
};

// The cells take the list's colours: its secondary colour, and colour 2 of
// its colour set for the rates.
TColor CouleurCase(TZemCustomList& liste) { return TXeSkinListe::CouleurSecondaire(&liste); }
TColor CouleurTaux(TZemCustomList& liste) {
  return CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&liste), 2);
}
// Indexed by column number minus 1, like Titres, TextesLigne and TextesTotal: a new column needs
// an entry at the same place in all four, and the literal 9 changed in the loops. These widths
// equal those LargeurColonne gives for size 4.
constexpr int Largeurs[9] = {105, 90, 85, 85, 85, 85, 85, 85, 85};
const char* const Titres[9] = {"FicStAbsJour",     "FicStAbsCrsPrevu",    "FicStAbsNonAssures",
                               "FicStAbsTauxAbsence", "FicStAbsRemplace", "FicStAbsTauxRemplace",
                               "FicStAbsTauxPercu",  "FicStAbsAbsences",  "FicStAbsTauxReel"};

using TTexteLigne = std::string (*)(const TLigneStatAbsence&);
// The first slot is null because column 1 writes a day and a date itself and returns before this
// table is read.
const TTexteLigne TextesLigne[9] = {nullptr,
                                    &St::TextePrevu,
                                    &St::TexteNonAssure,
                                    &St::TexteTauxAbsence,
                                    &St::TexteRemplace,
                                    &St::TexteTauxRemplace,
                                    &St::TexteTauxPercu,
                                    &St::TexteAdministratif,
                                    &St::TexteTauxReel};
using TTexteTotal = std::string (*)();
// Column 1 has no total: the drawing code writes the period caption there instead of calling
// through the null slot.
const TTexteTotal TextesTotal[9] = {nullptr,
                                    &St::TexteTotalPrevu,
                                    &St::TexteTotalNonAssure,
                                    &St::TexteTotalTauxAbsence,
                                    &St::TexteTotalRemplace,
                                    &St::TexteTotalTauxRemplace,
                                    &St::TexteTotalTauxPercu,
                                    &St::TexteTotalAdministratif,
                                    &St::TexteTotalTauxReel};

// Columns 4, 7 and 9 get the rate colour, and bold in the day list. Column 6, the replacement
// rate, is drawn like the plain counts.
bool EstTaux(int colonne) { return colonne == 4 || colonne == 7 || colonne == 9; }

}  // namespace

namespace FicStAbs {

// Column 1 has its own widths, column 2 another set, and columns 3 to 9 share the last. For
// example, column 2 at size 3 gives Jours[2], 85, and column 5 at size 1 gives Chiffres[0], 75.
std::int32_t LargeurColonne(int colonne, int taille) {
  // By display size 1 to 7; sizes 8 to 10 give no width.
  static constexpr std::int32_t Date[7] = {50, 70, 90, 105, 122, 139, 156};
  static constexpr std::int32_t Jours[7] = {80, 80, 85, 90, 90, 90, 90};
  static constexpr std::int32_t Chiffres[7] = {75, 75, 80, 85, 85, 85, 85};
  if (taille < 1 || taille > 7 || colonne < 1 || colonne > 9) return 0;
  const std::int32_t* l = colonne == 1 ? Date : colonne == 2 ? Jours : Chiffres;
  return l[taille - 1];
}

// A size outside 1 to 7 takes the last height, 20, so the result is always a usable row height.
std::int32_t HauteurLigne(int taille) {
  static constexpr std::int32_t Hauteurs[7] = {16, 17, 18, 19, 19, 19, 20};
  return taille >= 1 && taille <= 7 ? Hauteurs[taille - 1] : Hauteurs[6];
}

// The texts are added along with the factory because the window's constructor already asks for
// translated captions.
void Initialiser() {
  Traduction::AjouterTextes(TextesStatAbsences);
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "STAT", "LISTE", {"TFicheStatAbsences", [] { return new TFicheStatAbsences; }});
  // The hook captures nothing and looks up Instance at each call, so it can stay registered after
  // the window is deleted: it then does nothing.
  WinAffAbsence::Services.AjusterDatesStatistiques = [] {
    if (Actif && Instance) Instance->AjusterDates();
  };
}

// Deleting a null Instance is harmless, so this also works when the window was not created or is
// already gone.
void Finaliser() {
  delete Instance;
  Instance = nullptr;
  Actif = false;
}

}  // namespace FicStAbs

TFicheStatAbsences::TFicheStatAbsences(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicStAbs::Instance);
  setObjectName(QStringLiteral("FicheStatAbsences"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelListeStatistiques"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(3, 3, 3, 3);
  colonne->setSpacing(3);
  PanelTitre = new TXeSkinPanelTitre(fond);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->setFixedHeight(23);
  colonne->addWidget(PanelTitre);
  const TPanneauPeriodeAbsence periode = FicPeriodeAbsence::Creer(
      fond, "FicStAbsLabelPeriode", "FicStAbsLabelDu", "FicStAbsLabelAu",
      [this] { ComboPeriodeChange(); }, [this] { DateDebutPickerChange(); },
      [this] { DateFinPickerChange(); });
  PanelSaisieDates = periode.PanelDates;
  LabelPeriode = periode.LabelComboPeriode;
  LabelDu = periode.LabelDu;
  LabelAu = periode.LabelAu;
  ComboPeriode = periode.ComboPeriode;
  DateDebutPicker = periode.DateDebutPicker;
  DateFinPicker = periode.DateFinPicker;
  // In consultation mode the dates stay visible but can't be edited, and the period choice is
  // hidden just below; the combo still exists and is still filled by AjusterDates.
  for (TXebsSkinDateEdit* d : {DateDebutPicker, DateFinPicker})
    d->setEnabled(!WinFichier::EnConsultation());
  if (WinFichier::EnConsultation()) {
    LabelPeriode->hide();
    ComboPeriode->hide();
  }
  colonne->addWidget(PanelSaisieDates);
  ListeTotalStatAbsences = new TXeSkinListe(fond);
  ListeTotalStatAbsences->setObjectName(QStringLiteral("ListeTotalStatAbsences"));
  ListeTotalStatAbsences->SetDefaultRowHeight(19);
  // Room for two rows, the header and the totals. The tallest row height HauteurLigne gives is 20,
  // so 40 of the 48 pixels are used at most by the rows.
  ListeTotalStatAbsences->setFixedHeight(48);
  colonne->addWidget(ListeTotalStatAbsences);
  colonne->addSpacing(17);
  PanelTitreBas = new TXeSkinPanelTitre(fond);
  PanelTitreBas->setObjectName(QStringLiteral("PanelTitreBas"));
  PanelTitreBas->setFixedHeight(21);
  colonne->addWidget(PanelTitreBas);
  ListeStatAbsences = new TXeSkinListe(fond);
  ListeStatAbsences->setObjectName(QStringLiteral("ListeStatAbsences"));
  ListeStatAbsences->SetDefaultRowHeight(19);
  // The stretch factor gives the day list the height left over when the window grows.
  colonne->addWidget(ListeStatAbsences, 1);
  PanelTitre->SetCaption(Traduire("FicStAbsTitre"));
  PanelTitreBas->SetCaption(Traduire("FicStAbsTitreBas"));
  // Comes last because it fills both lists, which must exist by then.
  DefinirColonnes();
}

// Clears the shared pointer only if it still designates this window, so destroying an older window
// doesn't unregister the one that took its place.
TFicheStatAbsences::~TFicheStatAbsences() {
  if (FicStAbs::Instance == this) FicStAbs::Instance = nullptr;
}

std::string TFicheStatAbsences::TitreAffichage() const { return Traduire("FicStAbsTitre"); }

// Builds three families of drawing functions (headers, day cells, totals), each capturing its
// column number from 1 to 9, then installs them on both lists. The columns are named "1" to "9",
// and AppliquerTailles finds them again by those names.
void TFicheStatAbsences::DefinirColonnes() {
  auto titre = [](int colonne, bool totaux) {
    return [colonne, totaux](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                             const QRect& r) {
      // In the totals list the header of column 1 stays blank, as its only row shows the period
      // caption and not a day.
      if (ligne != 0 || (totaux && colonne == 1)) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 2, 2, Traduire(Titres[colonne - 1]), DT_CENTER);
    };
  };
  auto cellule = [](int colonne) {
    return [colonne](TZemCustomList& liste, int col, int ligne, TListZemDrawState, const QRect& r) {
      const int i = ligne - liste.FixedRows();
      const auto& lignes = St::Lignes();
      // The results can hold fewer rows than the list still displays, for instance once they are
      // emptied; such a row is left undrawn instead of reading past the end.
      if (i < 0 || static_cast<std::size_t>(i) >= lignes.size()) return;
      const TLigneStatAbsence& l = lignes[static_cast<std::size_t>(i)];
      TCanevas& c = liste.Canvas();
      c.PinceauVide = false;
      c.CouleurPolice = clBlack;
      // Each drawing function sets bold before it writes, since the canvas font belongs to the
      // list and not to one cell.
      c.Police.setBold(EstTaux(colonne));
      if (colonne == 1) {
        c.CouleurPinceau = l.SansAbsence ? CouleurTaux(liste) : CouleurCase(liste);
        c.RemplirRect(r);
        // The day name takes the first 30 pixels and the date is right-aligned in the rest: in a
        // cell 105 wide, 30 and 75. The background is filled beforehand for the whole cell because
        // neither text paints it.
        c.EcrireTexteCelluleSansFond(QRect(r.left(), r.top(), 30, r.height()), 3, 2,
                                     St::TexteJour(l), DT_LEFT);
        c.EcrireTexteCelluleSansFond(r.adjusted(30, 0, 0, 0), 3, 2, St::TexteDate(l), DT_RIGHT);
        return;
      }
      if (l.SansAbsence && colonne >= 4) {
        // One cell across the rates: the days without absence.
        c.CouleurPinceau = CouleurTaux(liste);
        c.RemplirRect(r);
        // One font over the span, whatever the column's own: the parts of
        // the text must meet.
        c.Police.setBold(false);
        // Each cell writes its part of the text, shifted to where the
        // first rate cell begins on screen (its grid lines included).
        int decalage = r.left() - liste.CellRect(col - (colonne - 4), ligne).left();
        // When column 4's rectangle doesn't lie to the left of this cell, the shift is summed from
        // the base widths instead: for column 6, 85 + 85 = 170. Column 4 starts the text, so its
        // shift is 0. Finding column 4 by subtracting from col relies on the columns staying side
        // by side in this order.
        if (decalage < 0 || colonne == 4) {
          decalage = 0;
          for (int k = 4; k < colonne; ++k) decalage += Largeurs[k - 1];
        }
        // The rectangle starts where the text starts but ends at this cell's own right edge: a
        // cell at x 400, 85 wide, with a shift of 170, gives a rectangle from 230, 255 wide.
        c.EcrireTexteCelluleSansFond(QRect(r.left() - decalage, r.top(), decalage + r.width(), r.height()),
                                     3, 2, St::TexteTauxAbsence(l), DT_LEFT);
        return;
      }
      c.CouleurPinceau = EstTaux(colonne) ? CouleurTaux(liste) : CouleurCase(liste);
      c.EcrireTexteCellule(r, 3, 2, TextesLigne[colonne - 1](l), DT_RIGHT);
    };
  };
  auto total = [](int colonne) {
    return [colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 1) return;
      TCanevas& c = liste.Canvas();
      c.PinceauVide = false;
      c.CouleurPolice = clBlack;
      c.Police.setBold(colonne == 9);
      c.CouleurPinceau = EstTaux(colonne) ? CouleurTaux(liste) : CouleurCase(liste);
      if (colonne == 1)
        c.EcrireTexteCellule(r, 0, 2, Traduire("FicStAbsPeriode"), DT_CENTER);
      else
        c.EcrireTexteCellule(r, 0, 2, TextesTotal[colonne - 1](), DT_RIGHT);
    };
  };
  for (TXeSkinListe* l : {ListeStatAbsences, ListeTotalStatAbsences}) {
    const bool totaux = l == ListeTotalStatAbsences;
    l->SupprimerColonnes();
    for (int k = 1; k <= 9; ++k) {
      std::string bulle = "FicStAbsHint";
      bulle += std::to_string(k);
      l->AjouterColonne(std::to_string(k), Largeurs[k - 1], titre(k, totaux), nullptr,
                        totaux ? TProcDessinColonne(total(k)) : TProcDessinColonne(cellule(k)), nullptr,
                        totaux && k == 1 ? std::string() : Traduire(bulle));
    }
    // The totals list has its header and one row from the start; the day list has only its header
    // until a calculation supplies the rows.
    l->SetRowCount(totaux ? 2 : 1);
    l->SetFixedRows(1);
  }
  // The totals follow the columns of the list as it scrolls.
  ListeStatAbsences->OnTopLeftChanged = [this](TZemCustomList&) {
    ListeTotalStatAbsences->SetLeftCol(ListeStatAbsences->GetLeftCol());
  };
}

// The sizes are applied after the base call because they are read back through Taille().
void TFicheStatAbsences::DefinirEmplacement(const TypeTailleAffichage& taille,
                                            const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  AppliquerTailles();
}

void TFicheStatAbsences::AppliquerTailles() {
  // IndiceTaille counts from 0, while the width and height tables are addressed from 1.
  const int t = static_cast<int>(Taille().IndiceTaille) + 1;
  for (TXeSkinListe* l : {ListeStatAbsences, ListeTotalStatAbsences}) {
    for (int k = 1; k <= 9; ++k)
      l->SetLargeurColonneParNom(std::to_string(k), FicStAbs::LargeurColonne(k, t));
    l->SetDefaultRowHeight(FicStAbs::HauteurLigne(t));
    QFont police = l->font();
    police.setPointSize(std::max(Taille().TaillePolice, 1));
    l->setFont(police);
    // The canvas has a font of its own, used by the cell drawing, so it's sized along with the
    // widget's. Qt only accepts point sizes above 0, hence the minimum of 1.
    l->GetCanvas().Police.setPointSize(std::max(Taille().TaillePolice, 1));
  }
}

void TFicheStatAbsences::Entrer() {
  // Must precede Actualiser: AjusterDates lets the statistics adjust their dates only while the
  // screen is active.
  FicStAbs::Actif = true;
  Actualiser(0);
}

void TFicheStatAbsences::Sortir() {
  St::Vider();
  FicStAbs::Actif = false;
}

// Copies the shared dates into the controls without raising their change events, which would
// otherwise lead back into the handlers that call this method.
void TFicheStatAbsences::MontrerDates() {
  DateDebutPicker->SetDateSansEvenement(WinAbsen::DateDebutStatistiques);
  DateFinPicker->SetDateSansEvenement(WinAbsen::DateFinStatistiques);
  ComboPeriode->SetItemIndex(WinAffAbsence::ElementDePeriode(
      periodes_, WinAbsen::DateDebutStatistiques, WinAbsen::DateFinStatistiques));
}

void TFicheStatAbsences::Actualiser(std::int32_t) {
  AjusterDates();
  CalculerStatistiques();
}

// Sets the allowed range, then lets the statistics adjust the shared dates, then shows them. It
// doesn't recalculate: Actualiser does that next, while the registered hook refreshes the dates
// alone.
void TFicheStatAbsences::AjusterDates() {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  for (TXebsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->SetMinDate(premiere);
    d->SetMaxDate(derniere);
  }
  if (FicStAbs::Actif) St::AjusterDates();
  // The combo is filled from periodes_ in the same order, so its item index serves directly as an
  // index into periodes_; both must be rebuilt together.
  periodes_ = WinAffAbsence::ElementsPeriode();
  ComboPeriode->Vider();
  for (const WinAffAbsence::TElementPeriode& e : periodes_) ComboPeriode->AjouterElement(e.Texte);
  MontrerDates();
}

void TFicheStatAbsences::CalculerStatistiques() {
  Patience::ExecuterEnPatientant(Traduire("FicStAbsPatientez"), [] { St::CalculerStatistiques(); });
  // The row count is read only after the calculation, since that is what fills the rows.
  ListeStatAbsences->InitialiserLignes(static_cast<int>(St::Lignes().size()), 2, 0);
  ListeTotalStatAbsences->InitialiserLignes(1, 2, 0);
  ListeStatAbsences->update();
  ListeTotalStatAbsences->update();
}

void TFicheStatAbsences::ComboPeriodeChange() {
  const int i = ComboPeriode->ItemIndex();
  // Covers the case of no selected item, with a negative index: the dates and results then stay as
  // they are.
  if (i < 0 || static_cast<std::size_t>(i) >= periodes_.size()) return;
  // The shared dates are written before the pickers, so a picker handler comparing its date with
  // them would find no change.
  WinAbsen::DateDebutStatistiques = periodes_[static_cast<std::size_t>(i)].Debut;
  WinAbsen::DateFinStatistiques = periodes_[static_cast<std::size_t>(i)].Fin;
  DateDebutPicker->SetDateSansEvenement(WinAbsen::DateDebutStatistiques);
  DateFinPicker->SetDateSansEvenement(WinAbsen::DateFinStatistiques);
  CalculerStatistiques();
}

void TFicheStatAbsences::DateDebutPickerChange() {
  const TDateTime d = std::floor(DateDebutPicker->Date());
  // Both sides are cut to whole days, so a difference in time of day alone doesn't count as a
  // change. An unchanged date returns before FixerDateDebut is called, and a refused one returns
  // without recalculating.
  if (d == std::floor(WinAbsen::DateDebutStatistiques) || !St::FixerDateDebut(d)) return;
  MontrerDates();
  CalculerStatistiques();
}

void TFicheStatAbsences::DateFinPickerChange() {
  const TDateTime d = std::floor(DateFinPicker->Date());
  if (d == std::floor(WinAbsen::DateFinStatistiques) || !St::FixerDateFin(d)) return;
  // Both pickers and the period choice are refreshed from the shared dates, because a new end date
  // can make another listed period match, or none.
  MontrerDates();
  CalculerStatistiques();
}

}  // namespace zem
