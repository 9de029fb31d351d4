/*
 * Shows, per discipline, the hours needed and the means to meet them, with a totals row below and
 * a panel comparing the global allocation with the needs. The figures come from one TPrevisionTRMD
 * object, which the drawing functions read at paint time, so a repaint is enough once it has
 * changed. Entrer rebuilds the columns, then Actualiser recalculates, resets the rows, refills the
 * panel and lays everything out. Editing starts from a cell of the list or a double click on one
 * of two panel values; detail cells open a dialog and end with a general refresh.
 */
#include "forecast/ui/FicAffichagePrevisionTRMD.h"

#include <QEvent>
#include <QFont>
#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicDetailBesoin.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisieDureeChamp.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"

namespace zem {

namespace {

using Traduction::Traduire;
using WinPrevisionTRMD::TexteDureeTRMD;

// Texts are found by key, so the key strings repeated in GroupesTRMD, SousTitresTRMD and the
// constructor must match the first string of an entry here exactly.
const Traduction::TTexte TextesAffichagePrevisionTRMD[] = {
    {"FicAffPrevisionTRMDTitre", "Moyens horaires"},
    {"FicAffPrevisionTRMDBesoinEtablissement", "Besoins de l'établissement"},
    {"FicAffPrevisionTRMDMoyensDefinitifs", "Moyens définitifs"},
    {"FicAffPrevisionTRMDMoyensDefinitifsCourt", "Moy. déf."},
    {"FicAffPrevisionTRMDEcartD", "Écart"},
    {"FicAffPrevisionTRMDMoyensProvisoires", "Moyens provisoires"},
    {"FicAffPrevisionTRMDTotalMoyens", "Total des moyens"},
    {"FicAffPrevisionTRMDTotalPrevuCourt", "Total"},
    {"FicAffPrevisionTRMDEcartP", "Écart"},
    {"FicAffPrevisionTRMDDetailDesHeures", "Détail des heures"},
    {"FicAffPrevisionTRMDTotalB", "B"},
    {"FicAffPrevisionTRMDTotalD", "D"},
    {"FicAffPrevisionTRMDDMoinsB", "D - B"},
    {"FicAffPrevisionTRMDColonneH", "H"},
    {"FicAffPrevisionTRMDColonneP", "P"},
    {"FicAffPrevisionTRMDTDPH", "T = D + P + H"},
    {"FicAffPrevisionTRMDTDPHSerre", "T=D+P+H"},
    {"FicAffPrevisionTRMDTMoinsB", "T - B"},
    {"FicAffPrevisionTRMDDisciplines", "Disciplines"},
    {"FicAffPrevisionTRMDPonderees", "Heures pondérées"},
    {"FicAffPrevisionTRMDPondereesCourt", "H. pond."},
    {"FicAffPrevisionTRMDAHEE", "AHE"},
    {"FicAffPrevisionTRMDBesoinsEts", "Besoins"},
    {"FicAffPrevisionTRMDPostes", "Postes"},
    {"FicAffPrevisionTRMDHeures", "Heures"},
    {"FicAffPrevisionTRMDHSA", "HSA"},
    {"FicAffPrevisionTRMDPrevisions", "Prévisions"},
    {"FicAffPrevisionTRMDTotaux", "Totaux"},
    {"FicAffPrevisionTRMDDotation", "Dotation"},
    {"FicAffPrevisionTRMDEcarts", "Écarts"},
    {"FicAffPrevisionTRMDLabelTotalDGH", "Dotation globale (DGH)"},
    {"FicAffPrevisionTRMDLabelHSDGH", "dont heures supplémentaires"},
    {"FicAffPrevisionTRMDLabelHS", "DGH - besoins"},
    {"FicAffPrevisionTRMDLabelEcartHS", "HS de la DGH - HSA"},
    {"FicAffPrevisionTRMDLabelHPoste", "Heures postes (DGH - HS)"},
    {"FicAffPrevisionTRMDLabelecartHPoste", "Besoins - HSA"},
};

constexpr int LignesTitreTRMD = 3;
// Columns count from 1 and are named by their number as text; the arrays indexed by column
// therefore have one more entry, with an unused one at 0.
constexpr int NombreColonnesTRMD = 12;

// Row 0 groups: the first and last column of each caption spanning several.
struct TGroupeTRMD {
  // Both bounds are inclusive; a group of one column has them equal, and its caption stays inside
  // its own cell.
  int Premiere, Derniere;
  const char* Cle;
};
// Column 1 is in no group, so its cell in the first title row stays empty.
const TGroupeTRMD GroupesTRMD[] = {
    {2, 4, "FicAffPrevisionTRMDBesoinEtablissement"}, {5, 6, "FicAffPrevisionTRMDMoyensDefinitifs"},
    {7, 7, "FicAffPrevisionTRMDEcartD"},              {8, 10, "FicAffPrevisionTRMDMoyensProvisoires"},
    {11, 11, "FicAffPrevisionTRMDTotalMoyens"},       {12, 12, "FicAffPrevisionTRMDEcartP"},
};
// Indexed by column, then by title row less one. A null key leaves the cell blank: column 7 has "D
// - B" in the second title row and nothing in the third.
const char* const SousTitresTRMD[NombreColonnesTRMD + 1][2] = {
    {nullptr, nullptr},
    {nullptr, "FicAffPrevisionTRMDDisciplines"},
    {"FicAffPrevisionTRMDDetailDesHeures", "FicAffPrevisionTRMDPonderees"},
    {nullptr, "FicAffPrevisionTRMDAHEE"},
    {"FicAffPrevisionTRMDTotalB", "FicAffPrevisionTRMDBesoinsEts"},
    {nullptr, "FicAffPrevisionTRMDPostes"},
    {"FicAffPrevisionTRMDTotalD", "FicAffPrevisionTRMDHeures"},
    {"FicAffPrevisionTRMDDMoinsB", nullptr},
    {"FicAffPrevisionTRMDColonneH", "FicAffPrevisionTRMDHSA"},
    {nullptr, "FicAffPrevisionTRMDPostes"},
    {"FicAffPrevisionTRMDColonneP", "FicAffPrevisionTRMDHeures"},
    {"FicAffPrevisionTRMDTDPH", "FicAffPrevisionTRMDPrevisions"},
    {"FicAffPrevisionTRMDTMoinsB", nullptr},
};
// The widths of the larger display sizes: a gap of four figures of hours,
// in bold in the totals row, keeps its sign.
const int LargeursTRMD[NombreColonnesTRMD + 1] = {0, 180, 72, 72, 72, 50, 72, 72, 80, 50, 90, 80, 80};

// The font is copied, changed and assigned back to the canvas. Callers switch bold off again after
// writing, so that it does not carry over to the next cell drawn.
void GrasTRMD(TCanevas& cv, bool gras) {
  QFont f = cv.Police;
  f.setBold(gras);
  cv.Police = f;
}


// The caller decides on red, since a value alone does not say whether it is a shortfall. The whole
// style is replaced each time, so a value that was red returns to black.
void TexteValeur(QLabel* l, std::int64_t minutes, bool rouge) {
  l->setText(VersQString(TexteDureeTRMD(minutes)));
  l->setStyleSheet(rouge ? QStringLiteral("QLabel { color: red; background: white; border: 1px solid gray; }")
                         : QStringLiteral("QLabel { color: black; background: white; border: 1px solid gray; }"));
}

}  // namespace

// Builds the controls once, each under a Qt parent that will delete it. Neither columns nor
// figures are set here: the lists stay without columns until Entrer runs.
TFicheAffichagePrevisionTRMD::TFicheAffichagePrevisionTRMD(QWidget* parent) : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("FicAffPrevisionTRMDTitre")));
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  Prevision = std::make_unique<TPrevisionTRMD>();
  PanelAffichagePrevisionTRMD = new TXeSkinPanel(this);
  PanelAffichagePrevisionTRMD->setObjectName(QStringLiteral("PanelAffichagePrevisionTRMD"));
  DefinirPanneauPrincipal(PanelAffichagePrevisionTRMD);
  TitreTRMD = new TXeSkinPanelTitre(PanelAffichagePrevisionTRMD);
  TitreTRMD->setObjectName(QStringLiteral("TitreTRMD"));
  TitreTRMD->SetBoutonFermer(false);
  ListeTRMD = new TXeSkinListe(PanelAffichagePrevisionTRMD);
  ListeTRMD->setObjectName(QStringLiteral("ListeTRMD"));
  ListeTRMD->SetXeSkinData(Habillage(1));
  ListeTotauxTRMD = new TXeSkinListe(PanelAffichagePrevisionTRMD);
  ListeTotauxTRMD->setObjectName(QStringLiteral("ListeTotauxTRMD"));
  ListeTotauxTRMD->SetXeSkinData(Habillage(1));
  // Both lists get the same row height and grid lines, so that the totals row looks like a
  // continuation of the table above it.
  for (TXeSkinListe* l : {ListeTRMD, ListeTotauxTRMD}) {
    TZemCustomList& interne = *l->ListeInterne();
    interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
    interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
    l->SetDefaultRowHeight(19);
    TListOptions options = l->GetOptions();
    for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(o);
    l->SetOptions(options);
  }
  ListeTRMD->SetScrollBars(TScrollStyle::ssVertical);
  ListeTotauxTRMD->SetScrollBars(TScrollStyle::ssNone);

  PanelTotauxTRMD = new QWidget(PanelAffichagePrevisionTRMD);
  PanelTotauxTRMD->setObjectName(QStringLiteral("PanelTotauxTRMD"));
  // Makes a caption when given a key, or a value field when the key is null; the latter stays
  // empty until ActualiserPanneauTotaux fills it.
  const auto label = [this](const char* nom, const char* cle) {
    auto* l = new QLabel(PanelTotauxTRMD);
    l->setObjectName(VersQString(nom));
    if (cle) l->setText(VersQString(Traduire(cle)));
    return l;
  };
  LabelTotalDGH = label("LabelTotalDGH", "FicAffPrevisionTRMDLabelTotalDGH");
  PanelTotalDGH = label("PanelTotalDGH", nullptr);
  LabelHSDGH = label("LabelHSDGH", "FicAffPrevisionTRMDLabelHSDGH");
  PanelHSASaisir = label("PanelHSASaisir", nullptr);
  LabelHS = label("LabelHS", "FicAffPrevisionTRMDLabelHS");
  PanelEcartTotal = label("PanelEcartTotal", nullptr);
  LabelEcartHS = label("LabelEcartHS", "FicAffPrevisionTRMDLabelEcartHS");
  PanelEcartHSDGH = label("PanelEcartHSDGH", nullptr);
  LabelHPoste = label("LabelHPoste", "FicAffPrevisionTRMDLabelHPoste");
  PanelHPoste = label("PanelHPoste", nullptr);
  LabelEcartHPoste = label("LabelEcartHPoste", "FicAffPrevisionTRMDLabelecartHPoste");
  PanelEcartTotaux = label("PanelEcartTotaux", nullptr);
  for (QLabel* l : {PanelTotalDGH, PanelHSASaisir, PanelEcartTotal, PanelEcartHSDGH, PanelHPoste, PanelEcartTotaux})
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Only these two values can be typed in; the other four are derived from them and from the
  // totals. A QLabel has no double-click signal, hence the event filter.
  PanelTotalDGH->installEventFilter(this);
  PanelHSASaisir->installEventFilter(this);
  PanelAffichagePrevisionTRMD->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  RemplacerInstance(FicAffichagePrevisionTRMD::FicheAffichagePrevisionTRMD);
}

// The global pointer is cleared only if it still designates this window, so destroying an older
// one does not lose a newer one.
TFicheAffichagePrevisionTRMD::~TFicheAffichagePrevisionTRMD() {
  if (FicAffichagePrevisionTRMD::FicheAffichagePrevisionTRMD == this)
    FicAffichagePrevisionTRMD::FicheAffichagePrevisionTRMD = nullptr;
}

// Rebuilds the columns of both lists. Whether the base is open for consultation is read once here
// and decides if column 8 gets its editor, so a change of mode takes effect on that column only
// when this runs again.
void TFicheAffichagePrevisionTRMD::DefinirColonnes() {
  TXeSkinListe& l = *ListeTRMD;
  l.SupprimerColonnes();
  l.SetFixedRows(LignesTitreTRMD);
  const bool consultation = WinFichier::EnConsultation();
  for (int c = 1; c <= NombreColonnesTRMD; ++c) {
    TProcDessinColonne dessin = [this, c](TZemCustomList& li, int, int ligne, TListZemDrawState etat,
                                         const QRect& rect) {
      TCanevas& cv = li.Canvas();
      if (ligne < LignesTitreTRMD) {
        cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 0);
        cv.CouleurPolice = clBlack;
        // The first two title rows are bold, the third only in column 1.
        GrasTRMD(cv, ligne < 2 || c == 1);
        std::string t;
        QRect r = rect;
        if (ligne == 0) {
          // Every cell of a group works out the same rectangle, so the centred caption falls in
          // the same place whichever cell is drawn. For column 3 of group 2 to 4, the left edge
          // moves back by column 2's width plus 1 for the grid line, and the right edge forward by
          // column 4's plus 1: 73 pixels each way at the initial width of 72. The widths are read
          // from the list because they may differ from LargeursTRMD.
          for (const TGroupeTRMD& g : GroupesTRMD)
            if (c >= g.Premiere && c <= g.Derniere) {
              // The caption spans its group's columns.
              for (int k = g.Premiere; k < c; ++k) r.setLeft(r.left() - ListeTRMD->LargeurColonneParNom(std::to_string(k)) - 1);
              for (int k = c + 1; k <= g.Derniere; ++k)
                r.setRight(r.right() + ListeTRMD->LargeurColonneParNom(std::to_string(k)) + 1);
              t = Traduire(g.Cle);
            }
        } else if (const char* cle = SousTitresTRMD[c][ligne - 1]) {
          t = Traduire(cle);
        }
        cv.EcrireTexteCellule(r, 2, 2, t, DT_CENTER);
        GrasTRMD(cv, false);
        return;
      }
      // Title rows have already returned, so the row is at least 3 and the rank at least 1; a rank
      // past the last computed line draws nothing.
      const auto r = static_cast<std::size_t>(ligne - LignesTitreTRMD + 1);
      if (r > Prevision->Lignes().size()) return;
      // Unselected, columns 6 and 10 stand out in white against the secondary colour. Selected,
      // the background is left as it came, and white text is set only for columns 7 and 10 to 12.
      if (!etat.Contient(gdSelected)) {
        cv.CouleurPinceau = c == 6 || c == 10 ? clWhite : TXeSkinListe::CouleurSecondaire(&li);
        cv.CouleurPolice = clBlack;
      } else if (c == 7 || c >= 10) {
        cv.CouleurPolice = clWhite;
      }
      GrasTRMD(cv, c == 1);
      cv.EcrireTexteCellule(rect, 2, 2, Prevision->TexteColonne(c, r, Taille().IndiceLargeur),
                            c == 1 ? DT_LEFT : DT_RIGHT);
      // The cells that open a detail carry its picture.
      if (CelluleAvecDetail(c, r))
        if (const QPixmap* image = ImageHabillage("DeployerDetailLigne", 0))
          cv.DessinerImage(QPoint(rect.left() + 2, rect.top() + 4), *image);
      GrasTRMD(cv, false);
    };
    TProcEditionColonne edition;
    // Column 8 has an entry handler outside consultation only; columns 2, 6 and 10 receive theirs
    // in both modes, and OuvrirDetail turns away cells without a detail. The other columns keep an
    // empty handler.
    if (c == 8 && !consultation)
      edition = [this](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        SaisirHSA(ligne);
      };
    else if (c == 2 || c == 6 || c == 10)
      edition = [this, c](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        OuvrirDetail(c, ligne);
      };
    // The same function fills two drawing slots, which is why it has to tell title rows from
    // discipline rows by itself.
    l.AjouterColonne(std::to_string(c), LargeursTRMD[c], dessin, {}, dessin, edition, {});
  }
  l.SetFixedCols(1);
  TZemOptions o = l.GetZemOptions();
  // Set in both directions, because the list keeps its options from one entry to the next.
  consultation ? o.Exclure(AvecModification) : o.Inclure(AvecModification);
  l.SetZemOptions(o);

  TXeSkinListe& t = *ListeTotauxTRMD;
  t.SupprimerColonnes();
  t.SetFixedRows(0);
  // The totals columns start from the same widths as the table, which keeps each total under its
  // column.
  for (int c = 1; c <= NombreColonnesTRMD; ++c)
    t.AjouterColonne(std::to_string(c), LargeursTRMD[c], {}, {},
                     [this, c](TZemCustomList& li, int, int, TListZemDrawState, const QRect& rect) {
                       TCanevas& cv = li.Canvas();
                       cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 6);
                       cv.CouleurPolice = clWhite;
                       GrasTRMD(cv, true);
                       cv.EcrireTexteCellule(rect, 2, 2, Prevision->TexteTotal(c),
                                             c == 1 ? DT_LEFT : DT_RIGHT);
                       GrasTRMD(cv, false);
                     },
                     {}, {});
}

// The preference is read again because it may have changed since construction; it must be known
// before the title and the calculation use it. Columns come before Actualiser, whose layout step
// measures them.
void TFicheAffichagePrevisionTRMD::Entrer() {
  Actif = true;
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  TitreTRMD->SetCaption(Format("%s (%s)", TitreAvecRessource({}, 0, {}),
                               Traduire(ParClasse ? "FicStructurePRVTitreSelonClasse"
                                                  : "FicStructurePRVTitreSelonMef")));
  DefinirColonnes();
  Actualiser(0);
}

void TFicheAffichagePrevisionTRMD::Sortir() { Actif = false; }

// The calculation comes first, as the row count, panel and drawing all read its result. The
// argument is ignored: each call is a full refresh.
void TFicheAffichagePrevisionTRMD::Actualiser(std::int32_t) {
  Prevision->Calculer(ParClasse);
  ListeTRMD->ViderSelection();
  // The list is cut back to its three title rows before receiving the computed lines, so nothing
  // remains from a previous, longer forecast.
  ListeTRMD->SetRowCount(LignesTitreTRMD);
  ListeTRMD->InitialiserLignes(static_cast<int>(Prevision->Lignes().size()), 0, 0);
  ListeTotauxTRMD->SetRowCount(0);
  ListeTotauxTRMD->InitialiserLignes(1, 0, 0);
  const bool consultation = WinFichier::EnConsultation();
  PanelTotalDGH->setEnabled(!consultation);
  PanelHSASaisir->setEnabled(!consultation);
  ActualiserPanneauTotaux();
  // Laid out after the rows are set, since the heights depend on how many there are.
  Disposer();
  ListeTRMD->Invalider();
  ListeTotauxTRMD->Invalider();
}

// With an allocation of 60000 minutes including 3000 of extra hours, needs of 58000 and HSA of
// 3500, the derived values are 2000, -500 in red, 57000 and 54500. A difference of exactly zero
// stays black.
void TFicheAffichagePrevisionTRMD::ActualiserPanneauTotaux() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TTotauxTRMD& t = Prevision->Totaux();
  TexteValeur(PanelTotalDGH, infos.TotalDGH, false);
  // Widened to 64 bits before subtracting, so the difference cannot overflow 32 bits.
  TexteValeur(PanelEcartTotal, std::int64_t{infos.TotalDGH} - t.Besoins, infos.TotalDGH < t.Besoins);
  TexteValeur(PanelHSASaisir, infos.HSADGH, false);
  TexteValeur(PanelEcartHSDGH, std::int64_t{infos.HSADGH} - t.HSA, infos.HSADGH < t.HSA);
  TexteValeur(PanelHPoste, std::int64_t{infos.TotalDGH} - infos.HSADGH, infos.TotalDGH < infos.HSADGH);
  TexteValeur(PanelEcartTotaux, t.Besoins - t.HSA, t.Besoins - t.HSA < 0);
}

// Refuses a negative duration and any change in consultation; zero is accepted. The value is
// written through the reference into the current base's settings, the base is marked as modified,
// and only the panel is refreshed, without a new calculation.
bool TFicheAffichagePrevisionTRMD::ModifierDGH(bool heuresSupplementaires, std::int32_t minutes) {
  if (WinFichier::EnConsultation() || minutes < 0) return false;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  (heuresSupplementaires ? infos.HSADGH : infos.TotalDGH) = minutes;
  WinFichier::SignalerBaseModifiee();
  ActualiserPanneauTotaux();
  return true;
}

// Takes a list row, title rows included, and returns true only when a new duration was both
// entered and accepted by Prevision.
bool TFicheAffichagePrevisionTRMD::SaisirHSA(int ligneListe) {
  const auto r = static_cast<std::size_t>(ligneListe - LignesTitreTRMD + 1);
  if (WinFichier::EnConsultation() || ligneListe < LignesTitreTRMD || r > Prevision->Lignes().size())
    return false;
  TZemCustomList& l = *ListeTRMD->ListeInterne();
  // The column is looked up by name because its place in the display order is not assumed to be 8;
  // the entry field has to open over the cell actually shown.
  const int colonne = ListeTRMD->PositionDansOrdreParNom("8") - 1;
  std::int32_t duree = Prevision->Lignes()[r - 1].HSA;
  // The field starts from the current value. If entry is cancelled, the second condition is not
  // evaluated and the forecast is untouched.
  if (!SaisieDuree::SaisirDuree(&l, l.RectangleCellule(std::max(colonne, 0), ligneListe), true, false, false, 0, 0,
                                30000000, duree) ||
      !Prevision->ModifierHSADiscipline(r, duree))
    return false;
  ActualiserPanneauTotaux();
  ListeTRMD->Invalider();
  ListeTotauxTRMD->Invalider();
  return true;
}

// Used both for drawing the picture and for opening the detail, so the two always agree. Columns 2
// and 6 need hours above zero; column 10 opens even when empty, on any valid line. Rank 0 is
// refused, which OuvrirDetail relies on.
bool TFicheAffichagePrevisionTRMD::CelluleAvecDetail(int colonne, std::size_t ligne) const {
  if (ligne < 1 || ligne > Prevision->Lignes().size()) return false;
  const TLigneTRMD& l = Prevision->Lignes()[ligne - 1];
  return (colonne == 2 && l.Pondere > 0) || (colonne == 6 && l.HeuresDefinitives > 0) || colonne == 10;
}

bool TFicheAffichagePrevisionTRMD::OuvrirDetail(int colonne, int ligneListe) {
  // Bounded at 0 before the conversion to unsigned: list row 0 would give -2 and wrap to a huge
  // rank. Title rows thus all become rank 0, which is refused just after.
  const auto r = static_cast<std::size_t>(std::max(ligneListe - LignesTitreTRMD + 1, 0));
  if (!CelluleAvecDetail(colonne, r)) return false;
  // The discipline number is kept rather than the rank, because the number still identifies the
  // line after the dialog has closed.
  const std::uint32_t discipline = Prevision->Lignes()[r - 1].Discipline;
  if (colonne == 2)
    FicDetailBesoin::AfficherBesoinsDiscipline(discipline);
  else
    FicDetailBesoin::AfficherApportsDiscipline(colonne == 10, discipline);
  // The line is searched again by its number; a result of 0 means it is no longer there, and
  // nothing is taken up. This is done before the general refresh.
  if (colonne == 10)
    if (const std::size_t n = Prevision->LigneDeDiscipline(discipline)) Prevision->ReprendreRestitution(n);
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  return true;
}

// Handles a double click on the two editable values, consuming it even if the entry is cancelled.
// Everything else, including these clicks in consultation, goes to the base class.
bool TFicheAffichagePrevisionTRMD::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && (objet == PanelTotalDGH || objet == PanelHSASaisir) &&
      !WinFichier::EnConsultation()) {
    auto* panneau = static_cast<QLabel*>(objet);
    const bool hs = objet == PanelHSASaisir;
    std::int32_t duree = hs ? WinPreference::InfosBaseCourante().HSADGH : WinPreference::InfosBaseCourante().TotalDGH;
    // The label's geometry is relative to PanelTotauxTRMD, its parent, so that panel is the one
    // passed along with it.
    if (SaisieDuree::SaisirDuree(PanelTotauxTRMD, panneau->geometry(), true, false, false, 0, 0, 30000000, duree))
      ModifierDGH(hs, duree);
    return true;
  }
  return TFormAffichageZEM::eventFilter(objet, e);
}

// Stacks title, table, totals row and panel; only the table gives way when height is short. For a
// height of 600, a totals row of 20 and a table needing 800, the table gets 600 - 22 - 8 - 20 - 90
// = 460, the totals start at 486 and the panel at 510, ending at 600.
void TFicheAffichagePrevisionTRMD::Disposer() {
  const int largeur = PanelAffichagePrevisionTRMD->width(), hauteur = PanelAffichagePrevisionTRMD->height();
  const int ht = 22, hp = 90;
  const int w = std::min(ListeTRMD->LargeurNecessaire(), std::max(largeur - 4, 0));
  TitreTRMD->setGeometry(0, 2, std::max(w, 300), ht);
  const int hTotaux = ListeTotauxTRMD->HauteurNecessaire();
  // The upper bound is kept at zero or more because std::clamp requires it not to be below the
  // lower one, as it would be in a very small window.
  const int hListe = std::clamp(ListeTRMD->HauteurNecessaire(), 0, std::max(hauteur - ht - 8 - hTotaux - hp, 0));
  ListeTRMD->setGeometry(0, ht + 4, w, hListe);
  // When the table is cut short it shows a scroll bar, so the totals row is narrowed by that width
  // to end where the cells do.
  ListeTotauxTRMD->setGeometry(0, ht + 4 + hListe,
                               std::max(w - (hListe < ListeTRMD->HauteurNecessaire()
                                                 ? TXeSkinListe::LargeurAscenseurVertical()
                                                 : 0),
                                        0),
                               hTotaux);
  // At least 600 wide even under a narrower table: the last value field ends at 8 + 2 * 190 + 80 +
  // 30 + 80 = 578.
  PanelTotauxTRMD->setGeometry(0, ht + 8 + hListe + hTotaux, std::max(w, 600), hp);
  const int lx = 8, lw = 190, vw = 80, h = 22;
  QLabel* const rangs[3][4] = {{LabelTotalDGH, PanelTotalDGH, LabelHS, PanelEcartTotal},
                               {LabelHSDGH, PanelHSASaisir, LabelEcartHS, PanelEcartHSDGH},
                               {LabelHPoste, PanelHPoste, LabelEcartHPoste, PanelEcartTotaux}};
  // The rows start at 4, 32 and 60, the last ending at 82 within the panel's 90. A change of row
  // height or spacing must keep to that height.
  for (int i = 0; i < 3; ++i) {
    const int y = 4 + i * (h + 6);
    rangs[i][0]->setGeometry(lx, y, lw, h);
    rangs[i][1]->setGeometry(lx + lw, y, vw, h);
    rangs[i][2]->setGeometry(lx + lw + vw + 30, y, lw, h);
    rangs[i][3]->setGeometry(lx + 2 * lw + vw + 30, y, vw, h);
  }
}

namespace FicAffichagePrevisionTRMD {

// The texts have to be added before a window is built, as its constructor already translates its
// captions. Registration only hands over a function that creates the window; none is created here.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffichagePrevisionTRMD);
  WinArborescenceZEM::EnregistrerFiche(
      "PREV", "TRMD", "TRMD",
      {"TFicheAffichagePrevisionTRMD", [] { return new TFicheAffichagePrevisionTRMD; }});
}

}  // namespace FicAffichagePrevisionTRMD
}  // namespace zem
