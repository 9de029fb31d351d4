/*
 * Asks the user, in a modal dialog, how one base is to be merged into another, and writes the
 * answers into the merge options. The flags received in the options decide which panels appear: a
 * choice of period, an agreement to add the courses when the school years differ, an
 * establishment. The constructor builds every control without its text; showing the form then
 * resets choices, fills the texts, lays out the visible panels and updates the merge button.
 * Clicks change a few selection fields, from which the lists derive their ticks when they repaint.
 * EcrireOptions reads those same fields once the dialog is accepted.
 */
#include "ui/store/FicChoixOptionsFusion.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// Each entry pairs a key with its French text. The %s are filled in the order in which Format
// receives its arguments: for CBAjouterCours the source base, the target base, then the first and
// last day of the year. Initialiser must have registered the table before the dialog asks for
// these keys.
const Traduction::TTexte TextesFicChoixOptionsFusion[] = {
    {"FicChoixOptionsFusionFusionDeBase", "Fusion de bases"},
    {"FicChoixOptionsFusionCBAjouterCours",
     "Ajouter les cours de la base %s à la base %s, sur l'année du %s au %s"},
    {"FicChoixOptionsFusionFusionner", "Fusionner"},
    {"FicChoixOptionsFusionAnnuler", "Annuler"},
    {"FicChoixOptionsFusionConseils", "Reprendre les sessions de conseils"},
    {"FicChoixOptionsFusionRencontres", "Reprendre les sessions de rencontres"},
    {"FicChoixOptionsFusionBaseSansPeriode", "La base %s n'a pas de calendrier."},
    {"FicChoixOptionsFusionChoisirPeriode",
     "Choisissez la période dans laquelle placer l'emploi du temps de la base %s."},
    {"FicChoixOptionsFusionFusionDesZem", "Fusion des bases"},
    {"FicChoixOptionsFusionDatesIncompatibles",
     "Les deux bases n'ont pas la même année scolaire (dates ou semaines de vacances)."},
    {"FicChoixOptionsFusionCochezAutresDonnees", "Cochez les autres données à reprendre :"},
    {"FicChoixOptionsFusionAbsDansLAnnee", "Les absences de l'année"},
    {"FicChoixOptionsFusionAbsDansPeriode", "Les absences de la période"},
    {"FicChoixOptionsFusionChoixEtablissement", "Établissement qui reçoit les données :"},
    // The title of the establishment chooser opened by the "..." button.
    {"WinAffClasseChoixEtablissement", "Choix de l'établissement"},
    {"FicChoixOptionsFusionTous", "Tous"},
    {"FicChoixOptionsFusionToutes", "Toutes"},
    {"FicChoixOptionsFusionLibelleSessionConseil", "%s (du %s au %s)"},
    {"FicChoixOptionsFusionLibelleSessionRencontre", "%s (le %s)"},
    {"FicCreateCalendrier", "Calendrier"},
};

using Traduction::Traduire;
namespace F = WinFusion;

// The regional settings are read at each call, so no format is kept here.
std::string Date(double d) { return FormatDateTime(Regional().FormatDateCourt, d); }

// A tick drawn at the right of a cell.
void Coche(TCanevas& c, const QRect& r) {
  // With the right edge at 100 and the centre at 10, the stroke goes from (86, 10) down to (89,
  // 14) and up to (96, 6). The pen width goes back to 1 because the same canvas draws the cells
  // that follow; the pen colour stays black.
  const int x = r.right() - 14, y = r.center().y();
  c.CouleurCrayon = clBlack;
  c.EpaisseurCrayon = 2;
  c.Ligne({x, y}, {x + 3, y + 4});
  c.Ligne({x + 3, y + 4}, {x + 10, y - 4});
  c.EpaisseurCrayon = 1;
}

}  // namespace

// Only the flags are taken from the options here; the answers go back through EcrireOptions.
// Positions given below are relative to each control's own panel, while the panels and lists get
// theirs in Disposer, once it is known which ones show.
TFicheChoixOptionsFusion::TFicheChoixOptionsFusion(const TChoixFusion& choix,
                                                   const TDonneesFusion& options, QWidget* owner)
    : TXeSkinFormArrondie(owner), choix_(choix), drapeaux_(options.Options) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheChoixOptionsFusion"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  PanelChoixPeriode = Panneau(c, "PanelChoixPeriode");
  PanelInfosPeriodes = Panneau(PanelChoixPeriode, "PanelInfosPeriodes");
  LabelInfoPeriodeTitre =
      Label(PanelInfosPeriodes, "LabelInfoPeriodeTitre", "", QRect(0, 0, 420, 18));
  LabelInfoPeriode1 = Label(PanelInfosPeriodes, "LabelInfoPeriode1", "", QRect(0, 20, 420, 18));
  LabelInfoPeriode2 = Label(PanelInfosPeriodes, "LabelInfoPeriode2", "", QRect(0, 38, 420, 36));
  ListePeriodesCalendrier1 = new TXeSkinListe(PanelChoixPeriode);
  ListePeriodesCalendrier1->setObjectName(QStringLiteral("ListePeriodesCalendrier1"));
  ListePeriodesCalendrier2 = new TXeSkinListe(PanelChoixPeriode);
  ListePeriodesCalendrier2->setObjectName(QStringLiteral("ListePeriodesCalendrier2"));
  PanelDateIncompatibles = Panneau(c, "PanelDateIncompatibles");
  PanelInfosDatesIncompatibles = Panneau(PanelDateIncompatibles, "PanelInfosDatesIncompatibles");
  LabelInfoDatesIncompatiblesTitre = Label(
      PanelInfosDatesIncompatibles, "LabelInfoDatesIncompatiblesTitre", "", QRect(0, 0, 420, 18));
  LabelInfosDatesIncompatibles = Label(PanelInfosDatesIncompatibles, "LabelInfosDatesIncompatibles",
                                       "", QRect(0, 20, 420, 36));
  CBAjouterCours = Case(PanelDateIncompatibles, "CBAjouterCours", "", 0, QRect(0, 60, 420, 36));
  PanelAutresDonnees = Panneau(c, "PanelAutresDonnees");
  LabelAutresDonneesTitre =
      Label(PanelAutresDonnees, "LabelAutresDonneesTitre", "", QRect(0, 0, 420, 18));
  PanelAbsence = Panneau(PanelAutresDonnees, "PanelAbsence");
  CBAbsences = Case(PanelAbsence, "CBAbsences", "", 0, QRect(0, 0, 420, 20));
  PanelListesSessions = Panneau(PanelAutresDonnees, "PanelListesSessions");
  PanelListeConseils = Panneau(PanelListesSessions, "PanelListeConseils");
  CBConseils = Case(PanelListeConseils, "CBConseils", "", 0, QRect(0, 0, 200, 20));
  ListeSessionsConseils = new TXeSkinListe(PanelListeConseils);
  ListeSessionsConseils->setObjectName(QStringLiteral("ListeSessionsConseils"));
  PanelListeRencontres = Panneau(PanelListesSessions, "PanelListeRencontres");
  CBRencontres = Case(PanelListeRencontres, "CBRencontres", "", 0, QRect(0, 0, 200, 20));
  ListeSessionsRencontres = new TXeSkinListe(PanelListeRencontres);
  ListeSessionsRencontres->setObjectName(QStringLiteral("ListeSessionsRencontres"));
  PanelEtablissement = Panneau(c, "PanelEtablissement");
  LabelChoixEtablissement =
      Label(PanelEtablissement, "LabelChoixEtablissement", "", QRect(0, 0, 420, 18));
  LabelNomEtablissement =
      Label(PanelEtablissement, "LabelNomEtablissement", "", QRect(0, 20, 385, 22));
  BtnChoixEtablissement =
      Bouton(PanelEtablissement, "BtnChoixEtablissement", "...", 0, QRect(390, 20, 30, 22));
  PanelBoutons = Panneau(c, "PanelBoutons");
  BtnFusionner = Bouton(PanelBoutons, "BtnFusionner", "", mrOk, QRect(220, 0, 95, 25));
  BtnAnnuler = Bouton(PanelBoutons, "BtnAnnuler", "", mrCancel, QRect(325, 0, 95, 25));
  BtnAnnuler->Cancel = true;
  BtnFusionner->SetDefault(true);

  // The number ties each list to its data, and PreparerListe chooses between periods and sessions
  // by it. Lists 0 and 1 also index choix_.Calendriers directly.
  PreparerListe(ListePeriodesCalendrier1, 0);
  PreparerListe(ListePeriodesCalendrier2, 1);
  PreparerListe(ListeSessionsConseils, 2);
  PreparerListe(ListeSessionsRencontres, 3);
  connect(CBConseils, &QCheckBox::clicked, this, &TFicheChoixOptionsFusion::CBConseilsClick);
  connect(CBRencontres, &QCheckBox::clicked, this, &TFicheChoixOptionsFusion::CBRencontresClick);
  connect(CBAbsences, &QCheckBox::clicked, this, &TFicheChoixOptionsFusion::CBAbsencesClick);
  connect(CBAjouterCours, &QCheckBox::clicked, this,
          &TFicheChoixOptionsFusion::CBAjouterCoursClick);
  connect(BtnChoixEtablissement, &QAbstractButton::clicked, this,
          &TFicheChoixOptionsFusion::BtnChoixEtablissementClick);
  // Both buttons end the modal loop through SetModalResult; ChoisirOptions then tells acceptance
  // from refusal by that result.
  connect(BtnFusionner, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// Lists 0 and 1: the periods of the calendars; 2 and 3: the council and
// meeting sessions. One column; the first row is the header.
void TFicheChoixOptionsFusion::PreparerListe(TXeSkinListe* liste, int numero) {
  // Text of a row. The second period list exists even when there is a single calendar, hence the
  // test on the index. A period row is used as an index without a further check, so the row count
  // must stay at the number of periods plus one, as Disposer sets it.
  const auto texte = [this, numero](int ligne) {
    if (numero >= 2) return TexteSession(numero == 2, ligne);
    const auto i = static_cast<std::size_t>(numero);
    if (i >= choix_.Calendriers.size()) return std::string();
    const TCalendrierFusion& cal = choix_.Calendriers[i];
    // The calendar's own label is added only when there are two or more to tell apart.
    if (ligne == 0)
      return Traduire("FicCreateCalendrier") +
             (choix_.Calendriers.size() > 1 ? " " + cal.Libelle : std::string());
    return cal.Periodes[static_cast<std::size_t>(ligne - 1)].Libelle;
  };
  // Whether a row bears a tick. Nothing is stored per row: the answer comes from the current
  // selection, so changing the selection and repainting the list is enough.
  const auto coche = [this, numero](int ligne) {
    if (numero >= 2) {
      const bool conseils = numero == 2;
      const std::vector<std::size_t>& choisies = conseils ? ConseilsChoisis : RencontresChoisies;
      // The header is ticked only when all sessions are chosen. The test on an empty list is
      // needed because 0 chosen out of 0 would otherwise count as all.
      if (ligne == 0)
        return !Sessions(conseils).empty() && choisies.size() == Sessions(conseils).size();
      // The binary search depends on the chosen ranks being sorted. Row 3 looks for rank 2.
      return std::binary_search(choisies.begin(), choisies.end(),
                                static_cast<std::size_t>(ligne - 1));
    }
    const auto i = static_cast<std::size_t>(numero);
    if (i >= choix_.Calendriers.size()) return false;
    const TCalendrierFusion& cal = choix_.Calendriers[i];
    // 0 stands for no calendar chosen, so it never matches, even for a calendar numbered 0. The
    // week comparisons below mean something only for the calendar that was clicked: the other one
    // may have periods with the same weeks.
    if (CalendrierChoisi != cal.Numero || CalendrierChoisi == 0) return false;
    if (ligne == 0) return SemainesChoisies == TypeDomaineHebdomadaire::Intervalle(1, 52);
    return SemainesChoisies == cal.Periodes[static_cast<std::size_t>(ligne - 1)].Semaines;
  };
  // The width of 200 is provisional, as Disposer resizes the column. The first function draws the
  // header, the second the rows below it.
  liste->AjouterColonne(
      "1", 200,
      [texte, coche, numero](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        // Bold is set for the session headers only, and is taken off after the text because the
        // canvas is shared with the other cells.
        if (numero >= 2) l.Canvas().Police.setBold(true);
        l.Canvas().EcrireTexteCellule(r, 3, 2, texte(0), 0);
        l.Canvas().Police.setBold(false);
        if (coche(0)) Coche(l.Canvas(), r);
      },
      nullptr,
      [this, texte, coche, numero](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                   const QRect& r) {
        TCanevas& c = l.Canvas();
        // Stays null for sessions, which have neither colour nor closed state; the drawing below
        // relies on that to tell the two kinds of list apart.
        const TPeriodeFusion* periode = nullptr;
        if (numero < 2 && static_cast<std::size_t>(numero) < choix_.Calendriers.size())
          periode = &choix_.Calendriers[static_cast<std::size_t>(numero)]
                         .Periodes[static_cast<std::size_t>(ligne - 1)];
        // The text colour is put back after a closed period, otherwise the next rows would be grey
        // too.
        const TColor police = c.CouleurPolice;
        if (periode && periode->Close) c.CouleurPolice = clGray;
        c.EcrireTexteCellule(r, 3, 2, texte(ligne), 0);
        c.CouleurPolice = police;
        if (periode) {
          // A colour strip takes the last tenth of the cell and the tick goes just left of it. For
          // a cell starting at 0 and 207 wide, the strip covers 186 to 205; moved left by 22, the
          // tick's rectangle covers 164 to 183.
          QRect couleur(r.right() - r.width() / 10, r.top() + 1, r.width() / 10, r.height() - 2);
          c.CouleurPinceau = static_cast<TColor>(periode->Couleur);
          c.RemplirRect(couleur);
          // The hatching covers the whole cell, strip included, so it comes after the fill and
          // before the tick, which stays on top.
          if (periode->Close) c.Hachurer(r, 4, clGray, clSilver);
          couleur.translate(-couleur.width() - 2, 0);
          if (coche(ligne)) Coche(c, couleur);
        } else if (coche(ligne)) {
          Coche(c, r);
        }
      },
      nullptr, "");
  TZemCustomList& interne = *liste->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  liste->SetScrollBars(TScrollStyle::ssVertical);
  liste->SetFixedCols(0);
  liste->SetDefaultRowHeight(18);
  // The hint of a session repeats its text, of use when the column cuts it; that of a period adds
  // the dates, which the cell does not show.
  liste->SurAccederHint = [this, numero](TXeSkinListe&, int, int ligne) {
    return numero >= 2 ? TexteSession(numero == 2, ligne) : BullePeriode(numero, ligne);
  };
  // The filter sits on the viewport, which is the widget that receives the mouse events of the
  // rows. It is a child of the list, so it goes away with the list it captures.
  liste->ListeInterne()->viewport()->installEventFilter(
      new ControlesFiches::TFiltre(liste, [this, liste, numero](QObject*, QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() != Qt::LeftButton) return false;
        TInfosDessinListe infos;
        liste->CalculerInfosDessin(infos);
        // Starts outside the grid, so that a press that yields no row is left to the list. One
        // that does hit a row is consumed: the selection is kept by this form and not by the list.
        TListCoord cellule{-1, -1};
        liste->CelluleEnPoint(souris->position().toPoint().x(), souris->position().toPoint().y(),
                              cellule, infos);
        if (cellule.Y < 0) return false;
        if (numero >= 2)
          ListeSessionsMouseDown(numero == 2, cellule.Y);
        else
          ListePeriodesCalendrierMouseDown(numero, cellule.Y);
        return true;
      }));
}

const std::vector<TSessionFusion>& TFicheChoixOptionsFusion::Sessions(bool conseils) const {
  return conseils ? choix_.SessionsConseils : choix_.SessionsRencontres;
}

// The ranks are zero-based positions in Sessions(conseils), sorted and without duplicates. Whoever
// changes them must keep that order, since the ticks and the toggling both use binary searches.
std::vector<std::size_t>& TFicheChoixOptionsFusion::Choisies(bool conseils) {
  return conseils ? ConseilsChoisis : RencontresChoisies;
}

// Row 0 is the "all" header and row n is session n - 1; a row out of range gives an empty text. A
// council shows its first and last day, a meeting only its start.
std::string TFicheChoixOptionsFusion::TexteSession(bool conseils, int ligne) const {
  if (ligne == 0)
    return Traduire(conseils ? "FicChoixOptionsFusionTous" : "FicChoixOptionsFusionToutes");
  const std::vector<TSessionFusion>& sessions = Sessions(conseils);
  if (ligne < 0 || static_cast<std::size_t>(ligne) > sessions.size()) return {};
  const TSessionFusion& s = sessions[static_cast<std::size_t>(ligne - 1)];
  return conseils ? Format(Traduire("FicChoixOptionsFusionLibelleSessionConseil"), s.Libelle,
                           Date(s.Debut), Date(s.Fin))
                  : Format(Traduire("FicChoixOptionsFusionLibelleSessionRencontre"), s.Libelle,
                           Date(s.Debut));
}

// The header row and rows past the last period get an empty hint.
std::string TFicheChoixOptionsFusion::BullePeriode(int liste, int ligne) const {
  if (liste < 0 || static_cast<std::size_t>(liste) >= choix_.Calendriers.size() || ligne < 1)
    return {};
  const auto& periodes = choix_.Calendriers[static_cast<std::size_t>(liste)].Periodes;
  if (static_cast<std::size_t>(ligne) > periodes.size()) return {};
  const TPeriodeFusion& p = periodes[static_cast<std::size_t>(ligne - 1)];
  return p.Libelle + " (" + Date(p.Debut) + " - " + Date(p.Fin) + ") ";
}

void TFicheChoixOptionsFusion::showEvent(QShowEvent* e) {
  // The base class handles the event first; FormShow then sets up the panels and the size.
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TFicheChoixOptionsFusion::FormShow() {
  // Differing school years take precedence: when both flags are set, the period panel stays hidden
  // and only the agreement to add the courses is asked for.
  const bool dates = drapeaux_ & F::AnneesDifferentes;
  const bool calendriers = !dates && (drapeaux_ & F::CalendriersGardes);
  PanelChoixPeriode->setVisible(calendriers);
  PanelDateIncompatibles->setVisible(dates);
  // No period can be picked in this case, so the answer is fixed beforehand: calendar 0 and weeks
  // 1 to 52. Calendar 0 also keeps the period condition of ActualiserBoutonFusionner false, which
  // leaves the check box alone to enable the merge.
  if (dates) {
    CalendrierChoisi = 0;
    SemainesChoisies = TypeDomaineHebdomadaire::Intervalle(1, 52);
  }
  PanelEtablissement->setVisible(drapeaux_ & F::EtablissementAChoisir);
  // The first establishment is preselected, so a code is ready even if the user never opens the
  // chooser.
  if ((drapeaux_ & F::EtablissementAChoisir) && !choix_.Etablissements.empty())
    ChoisirEtablissement(0);
  // The absence and session choices start empty at each showing, together with the box and the
  // ranks they depend on.
  Absences = 0;
  CBAbsences->setChecked(false);
  ConseilsChoisis.clear();
  RencontresChoisies.clear();
  PanelAbsence->setVisible(choix_.AbsencesSource);
  PanelListeConseils->setVisible(!choix_.SessionsConseils.empty());
  PanelListeRencontres->setVisible(!choix_.SessionsRencontres.empty());
  PanelListesSessions->setVisible(!choix_.SessionsConseils.empty() ||
                                  !choix_.SessionsRencontres.empty());
  PanelAutresDonnees->setVisible(choix_.AbsencesSource || PanelListesSessions->isVisibleTo(this));

  SetCaption(Traduire("FicChoixOptionsFusionFusionDeBase"));
  CBAjouterCours->setText(
      VersQString(Format(Traduire("FicChoixOptionsFusionCBAjouterCours"), choix_.NomSource,
                         choix_.NomCible, Date(choix_.DebutAnnee), Date(choix_.FinAnnee))));
  BtnFusionner->SetCaption(Traduire("FicChoixOptionsFusionFusionner"));
  BtnAnnuler->SetCaption(Traduire("FicChoixOptionsFusionAnnuler"));
  CBConseils->setText(VersQString(Traduire("FicChoixOptionsFusionConseils")));
  CBRencontres->setText(VersQString(Traduire("FicChoixOptionsFusionRencontres")));
  LabelInfoPeriode1->setText(
      VersQString(Format(Traduire("FicChoixOptionsFusionBaseSansPeriode"), choix_.NomSource)));
  LabelInfoPeriode2->setText(
      VersQString(Format(Traduire("FicChoixOptionsFusionChoisirPeriode"), choix_.NomSource)));
  LabelInfoPeriodeTitre->setText(VersQString(Traduire("FicChoixOptionsFusionFusionDesZem")));
  LabelInfoDatesIncompatiblesTitre->setText(
      VersQString(Traduire("FicChoixOptionsFusionFusionDesZem")));
  LabelInfosDatesIncompatibles->setText(
      VersQString(Traduire("FicChoixOptionsFusionDatesIncompatibles")));
  LabelAutresDonneesTitre->setText(
      VersQString(Traduire("FicChoixOptionsFusionCochezAutresDonnees")));
  // When the years differ the whole year is merged, hence the other wording.
  CBAbsences->setText(VersQString(Traduire(dates ? "FicChoixOptionsFusionAbsDansLAnnee"
                                                 : "FicChoixOptionsFusionAbsDansPeriode")));
  LabelChoixEtablissement->setText(
      VersQString(Traduire("FicChoixOptionsFusionChoixEtablissement")));
  // These two labels are 36 high, twice the height of the one-line labels, to leave room for a
  // second line.
  for (QLabel* l : {LabelInfoPeriode2, LabelInfosDatesIncompatibles}) l->setWordWrap(true);
  CBAjouterCours->setStyleSheet(QString());
  // The layout depends on the panels made visible above, so it comes after them.
  Disposer();
  ActualiserBoutonFusionner();
}

// Stacks the visible panels from top to bottom; y is the top of the next one and grows by the
// panel's height plus a margin. With only the establishment shown, its panel sits at 10, the
// buttons at 64, and the client area is 440 by 99. The tests use isVisibleTo(this), which does not
// depend on whether the form itself is on screen yet.
void TFicheChoixOptionsFusion::Disposer() {
  constexpr int Marge = 10, Largeur = 420;
  int y = Marge;
  if (PanelChoixPeriode->isVisibleTo(this)) {
    PanelInfosPeriodes->setGeometry(0, 0, Largeur, 76);
    int x = 0, hauteur = 0;
    for (std::size_t i = 0; i < 2; ++i) {
      TXeSkinListe* l = i == 0 ? ListePeriodesCalendrier1 : ListePeriodesCalendrier2;
      // The first list shows as soon as there is a calendar, even without periods, since its
      // header selects the whole year; the second needs periods of its own.
      const bool montree =
          i < choix_.Calendriers.size() && (i == 0 || !choix_.Calendriers[i].Periodes.empty());
      l->setVisible(montree);
      if (!montree) continue;
      const int lignes = static_cast<int>(choix_.Calendriers[i].Periodes.size());
      l->InitialiserLignes(lignes, 0, 0);
      // One more row than there are periods, for the fixed header. The rows are set before the
      // list is asked for its width and height.
      l->SetRowCount(lignes + 1);
      l->SetFixedRows(1);
      // Each list is 207 wide, the second starting at 213, which leaves a gap of 6. A single
      // calendar keeps this half width. Beyond a height of 260 the list scrolls.
      const int largeur = (Largeur - 6) / 2;
      l->SetLargeurColonne(0, largeur - l->LargeurHorsColonnes());
      const int h = std::min(l->HauteurNecessaire(), 260);
      l->setGeometry(x, 80, largeur, h);
      x += (Largeur - 6) / 2 + 6;
      hauteur = std::max(hauteur, h);
    }
    // The panel takes the height of the taller list, below the 80 kept for the explanations.
    PanelChoixPeriode->setGeometry(Marge, y, Largeur, 80 + hauteur);
    y += PanelChoixPeriode->height() + Marge;
  }
  if (PanelDateIncompatibles->isVisibleTo(this)) {
    PanelInfosDatesIncompatibles->setGeometry(0, 0, Largeur, 58);
    PanelDateIncompatibles->setGeometry(Marge, y, Largeur, 96);
    y += 96 + Marge;
  }
  if (PanelAutresDonnees->isVisibleTo(this)) {
    // The first 20 pixels belong to the panel's title; the absence box, when shown, pushes the
    // sessions down to 44.
    int ya = 20;
    if (PanelAbsence->isVisibleTo(this)) {
      PanelAbsence->setGeometry(0, ya, Largeur, 22);
      ya += 24;
    }
    if (PanelListesSessions->isVisibleTo(this)) {
      // Side by side when both are shown; one alone takes the whole width,
      // so that the dates of its sessions are not cut.
      const bool deux =
          PanelListeConseils->isVisibleTo(this) && PanelListeRencontres->isVisibleTo(this);
      // Two lists are 204 wide each, the second at 216, so they end exactly at 420.
      const int demi = deux ? Largeur / 2 - 6 : Largeur;
      int x = 0, h = 0;
      for (bool conseils : {true, false}) {
        QWidget* p = conseils ? PanelListeConseils : PanelListeRencontres;
        if (!p->isVisibleTo(this)) continue;
        TXeSkinListe* l = conseils ? ListeSessionsConseils : ListeSessionsRencontres;
        const int lignes = static_cast<int>(Sessions(conseils).size());
        l->InitialiserLignes(lignes, 0, 0);
        l->SetRowCount(lignes + 1);
        l->SetFixedRows(1);
        l->SetLargeurColonne(0, demi - l->LargeurHorsColonnes());
        (conseils ? CBConseils : CBRencontres)->setGeometry(0, 0, demi, 20);
        const int hl = std::min(l->HauteurNecessaire(), 160);
        l->setGeometry(0, 22, demi, hl);
        p->setGeometry(x, 0, demi, 22 + hl);
        x += demi + 12;
        h = std::max(h, 22 + hl);
      }
      PanelListesSessions->setGeometry(0, ya, Largeur, h);
      ya += h;
    }
    PanelAutresDonnees->setGeometry(Marge, y, Largeur, ya);
    y += ya + Marge;
  }
  if (PanelEtablissement->isVisibleTo(this)) {
    PanelEtablissement->setGeometry(Marge, y, Largeur, 44);
    y += 44 + Marge;
  }
  PanelBoutons->setGeometry(Marge, y, Largeur, 25);
  y += 25 + Marge;
  SetClientSize(Largeur + 2 * Marge, y);
}

// Only one period, or one whole year, is chosen at a time over both lists: a click replaces the
// calendar and the weeks together. Clicking the current choice again keeps it.
void TFicheChoixOptionsFusion::ListePeriodesCalendrierMouseDown(int liste, int ligne) {
  if (liste < 0 || static_cast<std::size_t>(liste) >= choix_.Calendriers.size()) return;
  const TCalendrierFusion& cal = choix_.Calendriers[static_cast<std::size_t>(liste)];
  if (ligne == 0) {
    // A refused click returns before anything changes, so the former choice and its tick remain.
    // The header is refused when the calendar is marked AnneeVide, a period when it is closed.
    if (cal.AnneeVide) return;
    CalendrierChoisi = cal.Numero;
    SemainesChoisies = TypeDomaineHebdomadaire::Intervalle(1, 52);
  } else if (ligne > 0 && static_cast<std::size_t>(ligne) <= cal.Periodes.size()) {
    const TPeriodeFusion& p = cal.Periodes[static_cast<std::size_t>(ligne - 1)];
    if (p.Close) return;
    CalendrierChoisi = cal.Numero;
    SemainesChoisies = p.Semaines;
  } else {
    return;
  }
  // Both lists are repainted, as the tick may have moved from one to the other.
  ListePeriodesCalendrier1->Invalider();
  ListePeriodesCalendrier2->Invalider();
  ActualiserBoutonFusionner();
}

// The box is checked as soon as one session is chosen, while the list's header needs all of them.
// setChecked does not emit clicked, so this does not call the click handlers back.
void TFicheChoixOptionsFusion::ActualiserCaseSessions(bool conseils) {
  (conseils ? CBConseils : CBRencontres)->setChecked(!Choisies(conseils).empty());
  (conseils ? ListeSessionsConseils : ListeSessionsRencontres)->Invalider();
}

// Row 0 selects everything, or clears everything if all is already chosen; any other valid row
// toggles its session. With three sessions and ranks {0, 2} chosen, row 2 gives {0, 1, 2}, a
// second click on it returns to {0, 2}, and row 0 then chooses all three.
void TFicheChoixOptionsFusion::ListeSessionsMouseDown(bool conseils, int ligne) {
  std::vector<std::size_t>& choisies = Choisies(conseils);
  const std::size_t n = Sessions(conseils).size();
  if (ligne == 0) {
    if (choisies.size() == n) {
      choisies.clear();
    } else {
      choisies.resize(n);
      for (std::size_t i = 0; i < n; ++i) choisies[i] = i;
    }
  } else if (ligne > 0 && static_cast<std::size_t>(ligne) <= n) {
    const auto rang = static_cast<std::size_t>(ligne - 1);
    // lower_bound gives either the rank itself, to erase, or the place where inserting it keeps
    // the order.
    const auto it = std::lower_bound(choisies.begin(), choisies.end(), rang);
    if (it != choisies.end() && *it == rang)
      choisies.erase(it);
    else
      choisies.insert(it, rang);
  }
  ActualiserCaseSessions(conseils);
}

// The box has already toggled when this runs. Unchecking drops all the sessions; checking goes
// through the header row to choose them all, and only from an empty choice, because on a full one
// that row would clear it. The final refresh also covers the branch that merely clears.
void TFicheChoixOptionsFusion::CBConseilsClick() {
  if (!CBConseils->isChecked())
    ConseilsChoisis.clear();
  else if (ConseilsChoisis.empty())
    ListeSessionsMouseDown(true, 0);
  ActualiserCaseSessions(true);
}

// Same rules as for the councils, applied to the meetings.
void TFicheChoixOptionsFusion::CBRencontresClick() {
  if (!CBRencontres->isChecked())
    RencontresChoisies.clear();
  else if (RencontresChoisies.empty())
    ListeSessionsMouseDown(false, 0);
  ActualiserCaseSessions(false);
}

// Kept as 1 or 0, the form in which EcrireOptions hands it over.
void TFicheChoixOptionsFusion::CBAbsencesClick() { Absences = CBAbsences->isChecked() ? 1 : 0; }

void TFicheChoixOptionsFusion::CBAjouterCoursClick() { ActualiserBoutonFusionner(); }

void TFicheChoixOptionsFusion::BtnChoixEtablissementClick() {
  const auto& etablissements = choix_.Etablissements;
  // An installed chooser takes the place of the menu below. It is given the number of the current
  // establishment and changes it; when it answers false, the choice stays as it was.
  if (F::Dialogues.ChoisirEtablissement) {
    // The chooser opens on the establishment the code names, when it names one.
    const auto nomme = std::find_if(etablissements.begin(), etablissements.end(),
                                    [this](const TChoixFusion::TEtablissementFusion& e) {
                                      // NumeroRNE was cut to eight characters when it was chosen,
                                      // so the codes in the list are cut the same way before
                                      // comparing.
                                      return e.NumeroRNE.substr(0, 8) == NumeroRNE;
                                    });
    if (nomme == etablissements.end()) return;
    std::uint32_t choisi = nomme->Numero;
    if (!F::Dialogues.ChoisirEtablissement(choisi, Traduire("WinAffClasseChoixEtablissement")))
      return;
    // The chooser answers with a number, which is turned back into a position; one that is not in
    // the list changes nothing.
    for (std::size_t i = 0; i < etablissements.size(); ++i)
      if (etablissements[i].Numero == choisi) ChoisirEtablissement(i);
    return;
  }
  // exec returns only once the menu is closed, so the menu can live on the stack. It opens at the
  // lower left corner of the button.
  QMenu menu(this);
  for (std::size_t i = 0; i < etablissements.size(); ++i)
    menu.addAction(VersQString(etablissements[i].Description),
                   [this, i] { ChoisirEtablissement(i); });
  menu.exec(BtnChoixEtablissement->mapToGlobal(QPoint(0, BtnChoixEtablissement->height())));
}

// Keeps the code and the displayed name in step; an index out of range leaves both alone. Only the
// first eight characters of the code are kept, so a ten-character one loses its last two.
void TFicheChoixOptionsFusion::ChoisirEtablissement(std::size_t indice) {
  if (indice >= choix_.Etablissements.size()) return;
  NumeroRNE = choix_.Etablissements[indice].NumeroRNE.substr(0, 8);
  LabelNomEtablissement->setText(VersQString(choix_.Etablissements[indice].Description));
}

// Must be called after each change of what it tests: the course box, the calendar or the weeks.
// For example, with CalendriersGardes alone the button is disabled until a click sets a calendar
// other than 0 with at least one week.
void TFicheChoixOptionsFusion::ActualiserBoutonFusionner() {
  const bool dates = drapeaux_ & F::AnneesDifferentes;
  const bool calendriers = drapeaux_ & F::CalendriersGardes;
  const bool etablissement = drapeaux_ & F::EtablissementAChoisir;
  bool permis = (dates && CBAjouterCours->isChecked()) ||
                (calendriers && CalendrierChoisi != 0 && !SemainesChoisies.Vide());
  // Only the establishment to choose: nothing else holds the merge back.
  if (!dates && !calendriers && etablissement) permis = true;
  BtnFusionner->setEnabled(permis);
}

void TFicheChoixOptionsFusion::EcrireOptions(TDonneesFusion& options) const {
  // Without either flag, the calendar, weeks, absences and sessions of the options keep the
  // caller's values.
  if (drapeaux_ & (F::AnneesDifferentes | F::CalendriersGardes)) {
    options.CalendrierCible = CalendrierChoisi;
    options.Semaines = SemainesChoisies;
    options.FusionAbsences = Absences;
    options.SessionsConseils.clear();
    // The options hold session numbers and not ranks: ranks {0, 2} over sessions numbered 11, 12
    // and 15 give 11 and 15. The lists are emptied first so that earlier numbers do not remain.
    for (std::size_t r : ConseilsChoisis)
      options.SessionsConseils.push_back(choix_.SessionsConseils[r].Numero);
    options.SessionsRencontres.clear();
    for (std::size_t r : RencontresChoisies)
      options.SessionsRencontres.push_back(choix_.SessionsRencontres[r].Numero);
  }
  if (drapeaux_ & F::EtablissementAChoisir) options.NumeroRNE = NumeroRNE;
}

namespace FicChoixOptionsFusion {

// Answers false and leaves the options untouched when the dialog is closed other than by the merge
// button's result; they are written only after ShowModal has returned mrOk.
bool ChoisirOptions(const TChoixFusion& choix, TDonneesFusion& options) {
  TFicheChoixOptionsFusion fiche(choix, options, FenetreDeRattachement());
  if (fiche.ShowModal() != mrOk) return false;
  fiche.EcrireOptions(options);
  return true;
}

// Registers the texts and installs the dialog as the one WinFusion calls to ask for the options.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicChoixOptionsFusion);
  WinFusion::Dialogues.ChoisirOptions = &ChoisirOptions;
}

// Takes the dialog out of WinFusion again; the registered texts are left in place.
void Finaliser() { WinFusion::Dialogues.ChoisirOptions = nullptr; }

}  // namespace FicChoixOptionsFusion
}  // namespace zem
