/*
 * Shows the replacements made by the selected teachers over a period, as a two-level list of
 * substitutes with a separate one-row list of totals under it. Actualiser is the centre: entering
 * the form, choosing a period or changing a date lead there, and it adjusts the shared absence
 * dates, rebuilds the summary and chooses between the lists and a message. The rows live in
 * WinAffRecapitulatifRemplacement, so the painters look them up at each paint, and a click on a
 * total only changes what is expanded before RafraichirLignes lays the lists out again. The letter
 * column instead starts a mailing for one substitute's absences.
 */
#include "ui/resources/replacements/FicAffRecapitulatifRemplacement.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace R = WinAffRecapitulatifRemplacement;
using Traduction::Traduire;

// Texts are found by key. The column table and the calls to Traduire name these keys, so a key
// renamed here has to be renamed at its uses too.
const Traduction::TTexte TextesRecapitulatif[] = {
    {"FicAffRecapitulatifRemplacementTitre", "Récapitulatif"},
    {"FicAffRecapitulatifRemplacementPeriode", "Période : "},
    {"FicAffRecapitulatifRemplacementDu", "du"},
    {"FicAffRecapitulatifRemplacementAu", "au"},
    {"FicAffRecapitulatifRemplacementTotaux", "Totaux"},
    {"FicAffRecapitulatifRemplacementHintDeploye1", "Les remplaçants seuls"},
    {"FicAffRecapitulatifRemplacementHintDeploye2", "Les remplaçants et leurs remplacements"},
    {"FicAffRecapitulatifRemplacementMessageSelectionner",
     "Sélectionnez des professeurs dans la liste pour voir leurs remplacements."},
    {"FicAffRecapitulatifRemplacementMessageAucun",
     "Aucun des professeurs sélectionnés n'a fait de remplacement sur la période."},
    {"WinAffRecapitulatifRemplacementProfesseur", "Professeur"},
    {"WinAffRecapitulatifRemplacementRemplacement", "Remplacement"},
    {"WinAffRecapitulatifRemplacementDate", "Date"},
    {"WinAffRecapitulatifRemplacementMatiere", "Matière"},
    {"WinAffRecapitulatifRemplacementCoursRemplaces", "Cours remplacés"},
    {"WinAffRecapitulatifRemplacementClasse", "Classes"},
    {"WinAffRecapitulatifRemplacementType", "Type"},
    {"WinAffRecapitulatifRemplacementP1", "P1"},
    {"WinAffRecapitulatifRemplacementP2", "P2"},
    {"WinAffRecapitulatifRemplacementEtab", "Etab"},
    {"WinAffRecapitulatifRemplacementAutre", "Autre"},
    {"WinAffRecapitulatifRemplacementTotal", "Total"},
    {"WinConstEnvoiImmediatCourrier", "Envoyer le courrier au remplaçant"},
    {"WinAffRecapitulatifRemplacementHintNom", "Le remplaçant"},
    {"WinAffRecapitulatifRemplacementHintDate", "Date et heures du remplacement"},
    {"WinAffRecapitulatifRemplacementHintMatiere", "La matière"},
    {"WinAffRecapitulatifRemplacementHintAbsent", "Le professeur absent"},
    {"WinAffRecapitulatifRemplacementHintClasses", "Les classes du cours"},
    {"WinConstProfesseursMin", "professeurs"},
};

// The columns of the summary: name, width, header texts (upper row and
// lower row; a cell of the upper row may span a group of columns, given by
// its first and last column; an empty lower text: the upper cell spans both
// rows), hint.
struct TColonne {
  const char* Nom;
  // Haut, Bas and Bulle hold translation keys, not texts; they go through Traduire when a header
  // is painted or the column is added. Null means no text.
  const char* Haut;
  const char* Bas;
  // Both ends are included, and a column alone in its group names itself twice, as in 1, 1 or 11,
  // 11.
  int Premiere, Derniere;  // the group of the upper cell (indexes)
  const char* Bulle;
};
constexpr int NombreColonnes = 12;
// The position in this table is the column number that TexteCellule, GroupeDeLargeur, the header
// groups and the painters test directly. Inserting a column shifts the numbers in them, and in
// ColonnesTotaux.
const TColonne Colonnes[NombreColonnes] = {
    {"ColRecapLettre", nullptr, nullptr, 0, 0, "WinConstEnvoiImmediatCourrier"},
    {"ColRecapNomRemp", "WinAffRecapitulatifRemplacementProfesseur", nullptr, 1, 1,
     "WinAffRecapitulatifRemplacementHintNom"},
    {"ColRecapRempDate", "WinAffRecapitulatifRemplacementRemplacement",
     "WinAffRecapitulatifRemplacementDate", 2, 3, "WinAffRecapitulatifRemplacementHintDate"},
    {"ColRecapRempMat", "WinAffRecapitulatifRemplacementRemplacement",
     "WinAffRecapitulatifRemplacementMatiere", 2, 3, "WinAffRecapitulatifRemplacementHintMatiere"},
    {"ColRecapCrsMat", "WinAffRecapitulatifRemplacementCoursRemplaces",
     "WinAffRecapitulatifRemplacementMatiere", 4, 6, "WinAffRecapitulatifRemplacementHintMatiere"},
    {"ColRecapCrsProf", "WinAffRecapitulatifRemplacementCoursRemplaces",
     "WinAffRecapitulatifRemplacementProfesseur", 4, 6, "WinAffRecapitulatifRemplacementHintAbsent"},
    {"ColRecapCrsClasse", "WinAffRecapitulatifRemplacementCoursRemplaces",
     "WinAffRecapitulatifRemplacementClasse", 4, 6, "WinAffRecapitulatifRemplacementHintClasses"},
    {"ColRecapTypeP1", "WinAffRecapitulatifRemplacementType", "WinAffRecapitulatifRemplacementP1",
     7, 10, nullptr},
    {"ColRecapTypeP2", "WinAffRecapitulatifRemplacementType", "WinAffRecapitulatifRemplacementP2",
     7, 10, nullptr},
    {"ColRecapTypeEtab", "WinAffRecapitulatifRemplacementType",
     "WinAffRecapitulatifRemplacementEtab", 7, 10, nullptr},
    {"ColRecapTypeAutre", "WinAffRecapitulatifRemplacementType",
     "WinAffRecapitulatifRemplacementAutre", 7, 10, nullptr},
    {"ColRecapTotal", "WinAffRecapitulatifRemplacementTotal", nullptr, 11, 11, nullptr},
};
// Same order as Colonnes, since GetTailleNecessaire sets the widths of both lists by one index;
// otherwise a total would stand under the wrong count. The first seven names are those of the
// summary list.
const char* const ColonnesTotaux[NombreColonnes] = {
    "ColRecapLettre",   "ColRecapNomRemp",   "ColRecapRempDate",  "ColRecapRempMat",
    "ColRecapCrsMat",   "ColRecapCrsProf",   "ColRecapCrsClasse", "ColTotauxTypeP1",
    "ColTotauxTypeP2",  "ColTotauxTypeEtab", "ColTotauxTypeAutre", "ColTotauxTotal"};

// Widths by display size 1 to 7 (8 to 10: 0): the name and absent
// teacher's columns, the date's, the subjects', the classes', the counts'.
constexpr std::array<std::array<int, 7>, 5> Largeurs = {{
    {30, 50, 60, 93, 110, 120, 161},
    {55, 58, 87, 125, 125, 140, 190},
    {30, 50, 50, 85, 110, 130, 150},
    {30, 50, 50, 80, 110, 130, 150},
    {35, 35, 48, 50, 50, 57, 71},
}};
// Upper bounds of the width the form asks for, by the same display sizes 1 to 7.
constexpr std::array<int, 7> LargeursMaximales = {330, 470, 620, 865, 900, 1120, 1370};
// Gives the row of Largeurs for a column. Column 4 takes row 2, so at display size 4 it is 85
// pixels wide. The counts, 7 to 11, fall to the default; column 0 is not asked for and keeps its
// width of 20.
int GroupeDeLargeur(int colonne) {
  switch (colonne) {
    case 1:
    case 5:
      return 0;
    case 2:
      return 1;
    case 3:
    case 4:
      return 2;
    case 6:
      return 3;
    default:
      return 4;
  }
}

constexpr TColor CouleurTotaux = 0x7F6A5A;
// Serves both as the row height of the two lists and in the height computed by RafraichirLignes,
// so the two have to stay one value.
constexpr int HauteurLigne = 19;

// A small envelope drawn in the rectangle, centred.
void DessinerEnveloppe(TCanevas& c, const QRect& r) {
  // At most 14 by 10, with 4 pixels kept free in each direction. In a 20 by 19 cell the envelope
  // is 14 by 10, placed 3 pixels from the left and 4 from the top; a cell too small for it stays
  // without one.
  const int l = std::min(14, r.width() - 4), h = std::min(10, r.height() - 4);
  if (l <= 2 || h <= 2) return;
  const QRect e(r.left() + (r.width() - l) / 2, r.top() + (r.height() - h) / 2, l, h);
  c.CouleurPinceau = clWhite;
  c.PinceauVide = false;
  c.RemplirRect(e);
  c.CouleurCrayon = clBlack;
  c.Rectangle(e);
  // The flap: two lines from the upper corners that meet one pixel below the centre.
  c.Ligne(e.topLeft(), QPoint(e.center().x(), e.center().y() + 1));
  c.Ligne(QPoint(e.center().x(), e.center().y() + 1), e.topRight());
}

// A total row stands for several replacements, so the columns that describe a single one (2 to 6)
// are empty on it; the name and the counts are given on both kinds of row. Column 0 has no text,
// as it is drawn.
std::string TexteCellule(const TLigneRecapitulatif& l, int colonne) {
  switch (colonne) {
    case 1:
      return WinProfesseur::LibelleProfesseur(l.NumeroRemplacant, 3);
    case 2:
      return l.EstTotal ? std::string() : WinAffAbsence::TexteDatesAbsence(l.PlaceDebut, l.PlaceFin);
    case 3:
      return l.EstTotal ? std::string() : std::string(WinMatiere::LibelleMatiere(l.MatiereRemplacement));
    case 4:
      return l.EstTotal ? std::string() : std::string(WinMatiere::LibelleMatiere(l.MatiereCours));
    case 5:
      return l.EstTotal ? std::string() : WinProfesseur::LibelleProfesseur(l.NumeroProfesseurAbsent, 3);
    case 6:
      return l.EstTotal ? std::string() : R::TexteClasses(l);
    case 7:
      return R::TexteDuree(l.NombreP1, l.EstTotal);
    case 8:
      return R::TexteDuree(l.NombreP2, l.EstTotal);
    case 9:
      return R::TexteDuree(l.NombreEtab, l.EstTotal);
    case 10:
      return R::TexteDuree(l.NombreAutre, l.EstTotal);
    case 11:
      return R::TexteDuree(l.NombreTotal, l.EstTotal);
    default:
      return {};
  }
}

// Copies the selection of the teachers list, whose values are counted from 1. The result is empty
// when nothing is selected, which Actualiser answers with a message.
std::vector<std::uint32_t> ProfesseursSelectionnes() {
  std::vector<std::uint32_t> profs;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) profs.push_back(s.Valeur(i));
  return profs;
}

}  // namespace

namespace FicAffRecapitulatifRemplacement {

// The binary search requires RemplacantsDuRecapitulatif to be in ascending order. While the
// summary is not displayed the answer is false, whatever the list holds.
bool EstProfesseurDuRecapitulatif(std::uint32_t professeur) {
  return RecapitulatifAffiche && std::binary_search(RemplacantsDuRecapitulatif.begin(),
                                                    RemplacantsDuRecapitulatif.end(), professeur);
}

// The texts are added before the form is registered, because the form's constructor already
// translates its labels. The registry receives a function that builds the form, not a form.
void Initialiser() {
  Traduction::AjouterTextes(TextesRecapitulatif);
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "PROF", "REMP",
      {"TFicheRecapitulatifRemplacement", [] { return new TFicheRecapitulatifRemplacement; }});
}

// The destructor may already have reset Instance; setting it again here also covers an instance
// that was replaced. The flag and the list outlive the form, so they are cleared separately.
void Finaliser() {
  delete Instance;
  Instance = nullptr;
  RecapitulatifAffiche = false;
  RemplacantsDuRecapitulatif.clear();
}

}  // namespace FicAffRecapitulatifRemplacement

namespace FAR = FicAffRecapitulatifRemplacement;

// Builds the controls, the columns and the fixed texts. No summary is computed here: the rows,
// dates and periods come with Actualiser.
TFicheRecapitulatifRemplacement::TFicheRecapitulatifRemplacement(QWidget* parent)
    : TFormAffichageZEM(parent) {
  RemplacerInstance(FAR::Instance);
  setObjectName(QStringLiteral("FicheRecapitulatifRemplacement"));
  PanelRecapitulatifRemplacement = new QWidget(this);
  PanelRecapitulatifRemplacement->setObjectName(QStringLiteral("PanelRecapitulatifRemplacement"));
  DefinirPanneauPrincipal(PanelRecapitulatifRemplacement);
  PanelTitreRecapitulatifRemplacement = new TXeSkinPanelTitre(PanelRecapitulatifRemplacement);
  PanelTitreRecapitulatifRemplacement->setObjectName(
      QStringLiteral("PanelTitreRecapitulatifRemplacement"));
  PanelTitreRecapitulatifRemplacement->SetTypeTitre(TT_Principal);
  PanelDates = new QWidget(PanelRecapitulatifRemplacement);
  PanelDates->setObjectName(QStringLiteral("PanelDates"));
  LabelComboPeriode = new QLabel(PanelDates);
  LabelComboPeriode->setObjectName(QStringLiteral("LabelComboPeriode"));
  ComboPeriode = new TXebsSkinComboBox(PanelDates);
  ComboPeriode->setObjectName(QStringLiteral("ComboPeriode"));
  ComboPeriode->SetDropDownCount(28);
  ComboPeriode->OnChange = [this](TXebsSkinComboBox&) { ComboPeriodeChange(); };
  LabelDu = new QLabel(PanelDates);
  LabelDu->setObjectName(QStringLiteral("LabelDu"));
  DateDebutPicker = new TXebsSkinDateEdit(PanelDates);
  DateDebutPicker->setObjectName(QStringLiteral("DateDebutPicker"));
  DateDebutPicker->OnDateChange = [this](TXebsSkinDateEdit&) { DateDebutPickerDateChange(); };
  LabelAu = new QLabel(PanelDates);
  LabelAu->setObjectName(QStringLiteral("LabelAu"));
  DateFinPicker = new TXebsSkinDateEdit(PanelDates);
  DateFinPicker->setObjectName(QStringLiteral("DateFinPicker"));
  DateFinPicker->OnDateChange = [this](TXebsSkinDateEdit&) { DateFinPickerDateChange(); };
  for (TXebsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->setFixedWidth(100);
    d->Calendrier()->SetPremierJourSemaine(1);
  }
  // PanelDatesPreResize places the controls by fixed offsets that count on this width and on the
  // 100 pixels of the date fields, so a change here has to be carried over there.
  ComboPeriode->setFixedWidth(120);
  PanelListeRecapitulatif = new QWidget(PanelRecapitulatifRemplacement);
  PanelListeRecapitulatif->setObjectName(QStringLiteral("PanelListeRecapitulatif"));
  ListeRecapitulatif = new TXeSkinListe(PanelListeRecapitulatif);
  ListeRecapitulatif->setObjectName(QStringLiteral("ListeRecapitulatif"));
  ListeRecapitulatif->SetXeSkinData(Habillage(1));
  ListeRecapitulatif->SetDefaultRowHeight(HauteurLigne);
  ListeTotaux = new TXeSkinListe(PanelListeRecapitulatif);
  ListeTotaux->setObjectName(QStringLiteral("ListeTotaux"));
  ListeTotaux->SetXeSkinData(Habillage(1));
  ListeTotaux->SetDefaultRowHeight(HauteurLigne);
  // Over the whole display when a message is shown.
  PanelMessage = new QLabel(PanelRecapitulatifRemplacement);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setWordWrap(true);
  PanelMessage->hide();
  // In consultation the period cannot be picked from the combo, but both date fields stay.
  // Actualiser then selects element 0 of the hidden combo.
  if (WinFichier::EnConsultation()) {
    ComboPeriode->hide();
    LabelComboPeriode->hide();
  }
  // Comes before the hints of the level buttons, as it is what gives the list its two levels.
  DefinirColonnes();
  LabelComboPeriode->setText(VersQString(Traduire("FicAffRecapitulatifRemplacementPeriode")));
  LabelDu->setText(VersQString(Traduire("FicAffRecapitulatifRemplacementDu")));
  LabelAu->setText(VersQString(Traduire("FicAffRecapitulatifRemplacementAu")));
  ListeRecapitulatif->SetBulleBoutonNiveau(1, Traduire("FicAffRecapitulatifRemplacementHintDeploye1"));
  ListeRecapitulatif->SetBulleBoutonNiveau(2, Traduire("FicAffRecapitulatifRemplacementHintDeploye2"));
}

// Instance is cleared only if it still points to this form, so that destroying an old form does
// not erase the pointer to a newer one.
TFicheRecapitulatifRemplacement::~TFicheRecapitulatifRemplacement() {
  if (FAR::Instance == this) FAR::Instance = nullptr;
}

std::string TFicheRecapitulatifRemplacement::TitreAffichage() const {
  return Traduire("FicAffRecapitulatifRemplacementTitre");
}

// Defines the columns and callbacks of both lists. The painters keep no rows: they read the
// summary when they run, so after a change of data it is enough to set the row count and repaint.
void TFicheRecapitulatifRemplacement::DefinirColonnes() {
  TXeSkinListe& l = *ListeRecapitulatif;
  l.SupprimerColonnes();
  // A header cell: the upper row groups, the lower names; a cell of the
  // upper row without lower text spans both rows.
  const auto titre = [](int colonne) {
    // The column is captured when the painter is made, and the column number passed by the list is
    // ignored. This keeps the index into Colonnes from 0 to 11.
    return [colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      const TColonne& c = Colonnes[colonne];
      TCanevas& cv = liste.Canvas();
      cv.Police.setBold(true);
      if (colonne == 0) {
        // The rectangle is doubled in height so that the envelope is centred over both header
        // rows; the lower row then draws nothing.
        if (ligne == 0) DessinerEnveloppe(cv, r.adjusted(0, 0, 0, r.height()));
        return;
      }
      const char* cle = ligne == 0 ? c.Haut : c.Bas;
      if (!cle) return;
      // Each column of a group paints the whole group's title, so the title stays whole when only
      // one of them is repainted. For column 5, in group 4 to 6, the zone grows left by the width
      // of column 4 plus 1 and right by that of column 6 plus 1.
      QRect zone = r;
      if (ligne == 0) {
        // Over the whole group, whichever of its columns is painted.
        for (int i = c.Premiere; i < colonne; ++i)
          zone.setLeft(zone.left() - liste.GetColWidths(i) - 1);
        for (int i = colonne + 1; i <= c.Derniere; ++i)
          zone.setRight(zone.right() + liste.GetColWidths(i) + 1);
        // A title without lower text, such as the name or the total, takes the lower row too, and
        // its text starts 10 pixels down instead of 2.
        if (!c.Bas) zone.setBottom(zone.bottom() + r.height() + 1);
      }
      cv.EcrireTexteCellule(zone, 5, ligne == 0 && !c.Bas ? 10 : 2, Traduire(cle), DT_CENTER);
    };
  };
  const auto cellule = [](int colonne) {
    return [colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      const TLigneRecapitulatif* x =
          R::LigneVisible(static_cast<std::size_t>(ligne - liste.FixedRows() + 1));
      if (!x) return;
      TCanevas& cv = liste.Canvas();
      if (x->EstTotal) {
        cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, 1, 2);
        cv.PinceauVide = false;
      }
      if (colonne == 0) {
        cv.RemplirRect(r);
        if (x->EstTotal) DessinerEnveloppe(cv, r);
        return;
      }
      if (colonne == 1) {
        cv.Police.setBold(x->EstTotal);
        // The substitute's name is repeated on the rows of his replacements, in grey, so that the
        // bold name of the total row stands out.
        if (!x->EstTotal) cv.CouleurPolice = clGray;
      }
      const bool duree = colonne >= 7;
      // The counts are bold and aligned right on both kinds of row; the other texts are aligned
      // left.
      if (duree) cv.Police.setBold(true);
      cv.EcrireTexteCellule(r, 2, 2, TexteCellule(*x, colonne), duree ? DT_RIGHT : DT_LEFT);
    };
  };
  for (int i = 0; i < NombreColonnes; ++i)
    l.AjouterColonne(Colonnes[i].Nom, i == 0 ? 20 : 80, titre(i), nullptr, cellule(i), nullptr,
                     Colonnes[i].Bulle ? Traduire(Colonnes[i].Bulle) : std::string());
  // The list starts with its two header rows alone; RafraichirLignes sets the number of lines once
  // a summary exists.
  l.SetRowCount(2);
  l.SetFixedRows(2);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetNombreNiveaux(2);
  l.SetNiveauCourant(1);
  l.OnBoutonNiveauClick = [this](TXeSkinListe&) { BtnRecapNivClick(); };
  // A click on a total row expands or collapses its substitute, or, in the
  // letter's column, sends him the letter of his replacements.
  l.OnMouseUp = [this](TZemCustomList& liste, Qt::MouseButton bouton, TShiftState, int x, int y) {
    // Only the left button acts. A click outside the cells or on the header is dropped, and the
    // grid row is turned into a line number from 1 as in the painter.
    if (bouton != Qt::LeftButton) return;
    int colonne = -1, ligne = -1;
    liste.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < liste.FixedRows()) return;
    if (colonne == 0)
      EnvoyerCourrier(ligne - liste.FixedRows() + 1);
    else
      BasculerRemplacant(ligne - liste.FixedRows() + 1);
  };
  // The selection is emptied as soon as it is made: rows react to clicks and are never left
  // selected.
  l.SurSelection = [](TZemCustomList& liste) { liste.ViderSelection(); };
  l.ShowHint = true;
  l.SurAccederHint = [](TXeSkinListe&, int colonne, int ligne) -> std::string {
    const TLigneRecapitulatif* x =
        ligne > 0 ? R::LigneVisible(static_cast<std::size_t>(ligne)) : nullptr;
    if (!x) return {};
    const int c = colonne - 1;
    // The letter hint is given only on a total row, the one kind of row from which EnvoyerCourrier
    // sends anything.
    if (c == 0) return x->EstTotal ? Traduire("WinConstEnvoiImmediatCourrier") : std::string();
    if (c >= 1 && c <= 6) return TexteCellule(*x, c);
    return {};
  };

  // The totals: one row under the same columns.
  TXeSkinListe& t = *ListeTotaux;
  t.SupprimerColonnes();
  // The totals are asked for again at each paint, so this row needs no copy of them, only a
  // repaint after the summary changes.
  const auto total = [](int colonne) {
    return [colonne](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& cv = liste.Canvas();
      cv.CouleurPinceau = CouleurTotaux;
      cv.PinceauVide = false;
      cv.CouleurPolice = clWhite;
      cv.Police.setBold(true);
      std::string texte;
      std::uint32_t format = DT_RIGHT;
      const std::int32_t p1 = R::TotalP1(), p2 = R::TotalP2(), e = R::TotalEtab(),
                         a = R::TotalAutre();
      switch (colonne) {
        // The caption sits in the classes' column, just left of the first count; columns 0 to 5
        // are painted with the background and no text.
        case 6:
          texte = Traduire("FicAffRecapitulatifRemplacementTotaux");
          format = DT_CENTER;
          break;
        case 7:
          texte = R::TexteDuree(p1, true);
          break;
        case 8:
          texte = R::TexteDuree(p2, true);
          break;
        case 9:
          texte = R::TexteDuree(e, true);
          break;
        case 10:
          texte = R::TexteDuree(a, true);
          break;
        case 11:
          // The grand total is the sum of the four kinds, not a figure kept apart, so it agrees
          // with the cells beside it.
          texte = R::TexteDuree(p1 + p2 + e + a, true);
          break;
        default:
          break;
      }
      cv.EcrireTexteCellule(r, 2, 2, texte, format);
    };
  };
  for (int i = 0; i < NombreColonnes; ++i)
    t.AjouterColonne(ColonnesTotaux[i], i == 0 ? 20 : 80, nullptr, nullptr, total(i), nullptr, "");
  t.SetRowCount(1);
  t.SetFixedRows(0);
  // The summary list has only a vertical bar and this one only a horizontal bar. Sideways
  // scrolling therefore starts here and is copied to the other list.
  t.SetScrollBars(TScrollStyle::ssHorizontal);
  t.SurSelection = [](TZemCustomList& liste) { liste.ViderSelection(); };
  // The totals' scroll bar moves both lists.
  t.OnTopLeftChanged = [this](TZemCustomList&) {
    ListeRecapitulatif->SetLeftCol(ListeTotaux->GetLeftCol());
  };
}

// Sets the column widths for the display size as well as giving the width wanted. IndiceTaille
// counts from 0, so index 3 is size 4, where the date column gets 125 pixels and the result is at
// most 865. Beyond size 7 it returns 0 and leaves the columns unchanged.
std::int32_t TFicheRecapitulatifRemplacement::GetTailleNecessaire(
    const TypeTailleAffichage& taille) {
  const int s = static_cast<int>(taille.IndiceTaille) + 1;
  if (s < 1 || s > 7) return 0;
  for (int i = 1; i < NombreColonnes; ++i) {
    const int largeur = Largeurs[static_cast<std::size_t>(GroupeDeLargeur(i))]
                                [static_cast<std::size_t>(s - 1)];
    ListeRecapitulatif->SetLargeurColonneParNom(Colonnes[i].Nom, largeur);
    ListeTotaux->SetLargeurColonneParNom(ColonnesTotaux[i], largeur);
  }
  return std::min(LargeursMaximales[static_cast<std::size_t>(s - 1)],
                  ListeRecapitulatif->LargeurNecessaire());
}

// The displayed flag is raised before Actualiser, whose repaint of the teachers list relies on it
// for the bold names. The level comes from the shared variable, so the last one chosen is found
// again, while the old summary is dropped.
void TFicheRecapitulatifRemplacement::Entrer() {
  FAR::RecapitulatifAffiche = true;
  ListeRecapitulatif->SetNiveauCourant(R::NiveauRecapitulatif);
  R::DetruireRecapitulatif();
  FAR::RemplacantsDuRecapitulatif.clear();
  Actualiser(0);
}

// Once the flag is down, EstProfesseurDuRecapitulatif answers false for all teachers.
void TFicheRecapitulatifRemplacement::Sortir() {
  FAR::RemplacantsDuRecapitulatif.clear();
  FAR::RecapitulatifAffiche = false;
}

// Rebuilds the whole display from the shared dates and the current selection. The order matters:
// the dates are brought within bounds first, because the substitutes, the selected period and the
// summary are computed after them.
void TFicheRecapitulatifRemplacement::Actualiser(std::int32_t) {
  // The dates within the bounds of the period (shown without their events).
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  for (TXebsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->SetMinDate(premiere);
    d->SetMaxDate(derniere);
  }
  TDateTime debut = WinAbsen::DateDebutAbsences, fin = WinAbsen::DateFinAbsences;
  WinListeAbsences::AjusterDates(debut, fin);
  // The adjusted dates are written back, so the shared period matches what the fields show.
  WinAbsen::DateDebutAbsences = debut;
  WinAbsen::DateFinAbsences = fin;
  DateDebutPicker->SetDateSansEvenement(debut);
  DateFinPicker->SetDateSansEvenement(fin);
  // The substitutes of the base, bold in the teachers list.
  FAR::RemplacantsDuRecapitulatif = R::ListerRemplacantsDuRecapitulatif();
  // Kept in step with the combo's elements, since ComboPeriodeChange looks up the chosen index in
  // this same list.
  periodes_ = WinAffAbsence::ElementsPeriode();
  ComboPeriode->Vider();
  for (const WinAffAbsence::TElementPeriode& e : periodes_) ComboPeriode->AjouterElement(e.Texte);
  ComboPeriode->SetItemIndex(WinFichier::EnConsultation()
                                 ? 0
                                 : WinAffAbsence::ElementDePeriode(periodes_, debut, fin));
  // The selection is kept as it was when the summary was built; the level buttons expand or
  // collapse these teachers and not a later selection.
  selectionnes_ = ProfesseursSelectionnes();
  R::ConstruireRecapitulatif(selectionnes_, R::NiveauRecapitulatif, false);
  PanelMessage->hide();
  // A previous pass may have hidden these panels to show a message, so they are shown again before
  // the case is chosen. The totals list is left to RafraichirLignes.
  for (QWidget* w : {static_cast<QWidget*>(PanelTitreRecapitulatifRemplacement), PanelDates,
                     PanelListeRecapitulatif, static_cast<QWidget*>(ListeRecapitulatif)})
    w->show();
  std::string nom;
  if (!selectionnes_.empty()) nom = WinProfesseur::LibelleProfesseur(selectionnes_[0], 7);
  PanelTitreRecapitulatifRemplacement->SetCaption(
      TitreAvecRessource(nom, static_cast<std::int32_t>(selectionnes_.size()),
                         Traduire("WinConstProfesseursMin")));
  // Three cases: without a selection the title and dates go too and only the message remains; with
  // rows the lists are filled; with a selection but no replacement only the lists are hidden, so
  // that the dates can still be changed.
  if (selectionnes_.empty()) {
    for (QWidget* w : {static_cast<QWidget*>(PanelTitreRecapitulatifRemplacement), PanelDates,
                       PanelListeRecapitulatif})
      w->hide();
    AfficherMessage("FicAffRecapitulatifRemplacementMessageSelectionner");
  } else if (!R::EstVide()) {
    // The expansion is settled before the lines are counted, because only the visible ones make up
    // the list.
    R::DeployerRemplacants(selectionnes_, R::NiveauRecapitulatif);
    RafraichirLignes();
  } else {
    ListeRecapitulatif->hide();
    ListeTotaux->hide();
    AfficherMessage("FicAffRecapitulatifRemplacementMessageAucun");
  }
  // The teachers list shows the substitutes in bold.
  if (const auto liste = WinAffichage::InfosListe(2).Liste)
    if (TXeSkinListe* l = liste->RecupereListe()) l->Invalider();
}

// The label covers the whole main panel and is raised above its other children; resizeEvent keeps
// it at that size while it is visible.
void TFicheRecapitulatifRemplacement::AfficherMessage(const char* cle) {
  PanelMessage->setText(VersQString(Traduire(cle)));
  PanelMessage->setGeometry(PanelRecapitulatifRemplacement->rect());
  PanelMessage->show();
  PanelMessage->raise();
}

// Sets the number of lines and the geometry of both lists. Does nothing on an empty summary, which
// lets resizeEvent call it at any time without bringing back the hidden totals.
void TFicheRecapitulatifRemplacement::RafraichirLignes() {
  if (R::EstVide()) return;
  TXeSkinListe& l = *ListeRecapitulatif;
  ListeTotaux->show();
  l.InitialiserLignes(static_cast<int>(R::NombreLignesVisibles()), 2, 0);
  ListeTotaux->InitialiserLignes(1, 2, 0);
  const int parent = PanelListeRecapitulatif->height();
  const int hauteurTotaux = std::max(ListeTotaux->HauteurNecessaire(), HauteurLigne + 4);
  const int lignes = l.GetRowCount();
  // One pixel is added to each row, then 5 for the whole. Twelve rows want 20 * 12 + 5 = 245
  // pixels; in a panel 200 high with totals of 23, only 200 - 23 - 9 = 168 are given and the list
  // scrolls. The totals follow right under the last row shown.
  const int voulue = (HauteurLigne + 1) * lignes + 5;
  const int hauteur = std::max(std::min(voulue, parent - hauteurTotaux - 9), 0);
  const int largeur = PanelListeRecapitulatif->width();
  l.setGeometry(0, 9, largeur, hauteur);
  ListeTotaux->setGeometry(0, 9 + hauteur, std::max(largeur - 17 + 1, 0), hauteurTotaux);
  l.Invalider();
  ListeTotaux->Invalider();
}

// Places the controls from left to right after the measured widths of the labels, so a longer
// translation pushes the rest along. The period's space is kept even when its combo is hidden.
void TFicheRecapitulatifRemplacement::PanelDatesPreResize() {
  const int h = PanelDates->height();
  const int lp = LabelComboPeriode->sizeHint().width();
  LabelComboPeriode->setGeometry(0, 0, lp, h);
  const auto centre = [h](QWidget* w, int x) {
    const int hw = w->sizeHint().height();
    w->setGeometry(x, (h - hw) / 2, w->width() > 0 ? w->width() : w->sizeHint().width(), hw);
  };
  centre(ComboPeriode, lp + 5);
  const int ldu = LabelDu->sizeHint().width();
  LabelDu->setGeometry(lp + 170, 0, ldu, h);
  // With labels of 50, 15 and 15 pixels the first date starts at 240, the second label at 345 and
  // the second date at 365. The step of 105 is the width of a date field plus a gap of 5.
  const int xDebut = lp + ldu + 175;
  centre(DateDebutPicker, xDebut);
  const int xAu = xDebut + 105;
  const int lau = LabelAu->sizeHint().width();
  LabelAu->setGeometry(xAu, 0, lau, h);
  centre(DateFinPicker, xAu + lau + 5);
}

void TFicheRecapitulatifRemplacement::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // Told for the main panel, lent to the main window.
  const int largeur = PanelRecapitulatifRemplacement->width();
  const int hauteur = PanelRecapitulatifRemplacement->height();
  PanelTitreRecapitulatifRemplacement->setGeometry(2, 3, std::max(largeur - 4, 0), 23);
  PanelDates->setGeometry(2, 29, std::max(largeur - 4, 0), 26);
  PanelDatesPreResize();
  // The list starts where the dates end, at 29 + 26 = 55, and leaves 2 pixels at the bottom, hence
  // the 57. A panel smaller than that gives a height of 0, not a negative one.
  PanelListeRecapitulatif->setGeometry(2, 55, std::max(largeur - 4, 0), std::max(hauteur - 57, 0));
  if (PanelMessage->isVisible()) PanelMessage->setGeometry(PanelRecapitulatifRemplacement->rect());
  RafraichirLignes();
}

// The chosen level is kept outside the form for the next entry. It is then applied to each
// selected teacher, which overrides the rows expanded or collapsed one by one.
void TFicheRecapitulatifRemplacement::BtnRecapNivClick() {
  R::NiveauRecapitulatif = ListeRecapitulatif->NiveauCourant() == 1 ? 1 : 2;
  for (std::uint32_t p : selectionnes_) R::DeployerRemplacant(p, R::NiveauRecapitulatif == 2);
  RafraichirLignes();
}

// Reverses the expansion of the substitute on that line. Rows of single replacements and lines out
// of range do nothing.
void TFicheRecapitulatifRemplacement::BasculerRemplacant(int ligne) {
  if (ligne < 1) return;
  const TLigneRecapitulatif* x = R::LigneVisible(static_cast<std::size_t>(ligne));
  if (!x || !x->EstTotal) return;
  // The number is copied first: x points into the summary, whose visible lines the next call
  // changes.
  const std::uint32_t p = x->NumeroRemplacant;
  R::DeployerRemplacant(p, !R::EstRemplacantDeploye(p));
  RafraichirLignes();
}

// Takes a line number from 1 and accepts only a total row, so the mailing covers the absences of
// that substitute as a whole.
void TFicheRecapitulatifRemplacement::EnvoyerCourrier(int ligne) {
  if (ligne < 1) return;
  const TLigneRecapitulatif* x = R::LigneVisible(static_cast<std::size_t>(ligne));
  if (!x || !x->EstTotal) return;
  // Whatever the form answers, the absences keep their letter state: only
  // the absences grid marks its letters sent.
  XeActionPublipostageCourrier::LancerPourAbsences(R::AbsencesDuRemplacant(x->NumeroRemplacant));
}

// The period is applied to the shared dates first, then shown in the fields without raising their
// change events, so Actualiser runs once and not again for each date.
void TFicheRecapitulatifRemplacement::ComboPeriodeChange() {
  WinAffAbsence::AppliquerPeriode(periodes_, ComboPeriode->ItemIndex());
  DateDebutPicker->SetDateSansEvenement(WinAbsen::DateDebutAbsences);
  DateFinPicker->SetDateSansEvenement(WinAbsen::DateFinAbsences);
  Actualiser(0);
}

// Dates are compared by whole days, the fraction being dropped: 45000.75 and 45000.0 are the same
// day and cause no rebuild. The summary is rebuilt only if the new date is accepted.
void TFicheRecapitulatifRemplacement::DateDebutPickerDateChange() {
  const TDateTime d = std::floor(DateDebutPicker->Date());
  if (d == std::floor(WinAbsen::DateDebutAbsences)) return;
  if (WinAffAbsence::FixerDateDebutAbsences(d)) Actualiser(0);
}

// Same rule for the end of the period: an unchanged day or a refused date leaves the summary as it
// is.
void TFicheRecapitulatifRemplacement::DateFinPickerDateChange() {
  const TDateTime d = std::floor(DateFinPicker->Date());
  if (d == std::floor(WinAbsen::DateFinAbsences)) return;
  if (WinAffAbsence::FixerDateFinAbsences(d)) Actualiser(0);
}

}  // namespace zem
