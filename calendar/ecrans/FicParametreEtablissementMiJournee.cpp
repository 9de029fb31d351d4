/*
 * Lets the user set the bounds of the midday break and mark half days as not worked, writing
 * directly into the settings of the current base. The break is the range of places from
 * DebutDemiPension up to but not including FinDemiPension, shown by two bars over the grid and by
 * two combos. Dragging a bar and choosing in a combo both end in DeplacerBarre, which checks the
 * place, stores it and has everything redrawn. When the half-board is active the bounds are locked
 * here. Changes that affect the violations set change_, and the destructor then asks for one
 * rebuild.
 */
#include "calendar/ecrans/FicParametreEtablissementMiJournee.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "calendar/ecrans/FicParametre.h"
#include "model/relations/WinDemiP.h"
#include "framework/Traduction.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Added to the translations by Initialiser. Several keys also serve as the object names of their
// labels.
const Traduction::TTexte TextesFicParametreEtablissementMiJournee[] = {
    {"WinEtatMiJournee", "Demi-journées"},
    {"WinEtatPanelMiJournee", "Demi-journées non travaillées (cliquez dans la grille)"},
    {"FicetatDelimitationDeLaMiJournee", "Fin de la matinée :"},
    {"FicEtatJourneeApresMidi", "Début de l'après-midi :"},
    {"FicEtatPauseMiJourneeDelimiteePar", "La pause de mi-journée est délimitée par les deux barres"},
    {"FicEtatAfficherHeuresPleinesDP",
     "Reprendre les heures pleines après la pause de mi-journée"},
    {"FicParametreEtablissementMiJourneeLabelJourCoche",
     "Journées ignorées dans le décompte des demi-journées libres :"},
    {"FicEtatPauseMiJournee3",
     "La demi-pension est active : la pause de mi-journée se règle sur la page de la "
     "demi-pension."},
};

using Traduction::Traduire;

// The cells of the break when their half day is not worked.
constexpr TColor CouleurFermeeDansLaPause = 0xE4ADFC;
// Height of a grid row. YDuRang and RangSousPointeur convert between places and heights with it,
// so the real rows have to keep this exact size.
constexpr int HauteurLigne = 18;
// The bars are centred on the line between two rows, half of this above it and half below.
constexpr int EpaisseurBarre = 4;

// Gives the settings themselves, not a copy: what the handlers write through this reference takes
// effect at once, with no later validation step.
TypeInfosBase& InfosMiJournee() { return WinPreference::InfosBaseCourante(); }
TParametresDemiPension& DemiPensionMiJournee() { return InfosMiJournee().DemiPension; }

// Places in one hour, for instance 20 places over 10 hours give 2. Both limits to 1 matter: the
// inner one avoids a division by zero, the outer one keeps the result usable when there are fewer
// places than hours.
int PlacesParHeureMiJournee() {
  const TypeInfosBase& p = InfosMiJournee();
  return std::max(1, p.PlacesParJour / std::max(1, p.HeuresParJour));
}


}  // namespace

// Sets the controls from the settings first and connects the handlers last, so that filling the
// page is not taken for a change by the user.
TFicheParametreEtablissementMiJournee::TFicheParametreEtablissementMiJournee(QWidget* owner)
    : TXeSkinFrame(owner) {
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheParametreEtablissementMiJournee"));
  FicParametre::InitialisationEnCours = true;
  const TypeInfosBase& infos = InfosMiJournee();
  const bool consultation = WinFichier::EnConsultation();

  Label(this, "PanelTitreGrilleFermeture", Traduire("WinEtatPanelMiJournee"),
        QRect(10, 8, 500, 20));
  GrilleFermeture = new QTableWidget(this);
  GrilleFermeture->setObjectName(QStringLiteral("GrilleFermeture"));
  GrilleFermeture->setGeometry(10, 30, 370, 400);
  GrilleFermeture->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GrilleFermeture->setSelectionMode(QAbstractItemView::NoSelection);
  GrilleFermeture->setFocusPolicy(Qt::NoFocus);
  // Fixed rows, because the bars are placed by calculation and would drift from the cells if a row
  // could be resized.
  GrilleFermeture->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  GrilleFermeture->verticalHeader()->setDefaultSectionSize(HauteurLigne);
  GrilleFermeture->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  // The bars of the break, over the grid's cells (children of the page: the
  // children of a list's cells are its in-place entries).
  const auto barre = [this](const char* nom) {
    auto* b = new QFrame(this);
    b->setObjectName(QLatin1String(nom));
    // Needed for the bar to be painted with the window colour that PlacerBarres puts in its
    // palette.
    b->setAutoFillBackground(true);
    // A plain frame has no signals for the mouse, so dragging is handled in the page's
    // eventFilter.
    b->installEventFilter(this);
    return b;
  };
  PanelBarreDemiJournee = barre("PanelBarreDemiJournee");
  PanelFinDP = barre("PanelFinDP");

  Label(this, "FicetatDelimitationDeLaMiJournee", Traduire("FicetatDelimitationDeLaMiJournee"),
        QRect(395, 30, 160, 22));
  ComboBoxDemiJournee = new QComboBox(this);
  ComboBoxDemiJournee->setObjectName(QStringLiteral("ComboBoxDemiJournee"));
  ComboBoxDemiJournee->setGeometry(560, 30, 90, 24);
  Label(this, "FicEtatJourneeApresMidi", Traduire("FicEtatJourneeApresMidi"),
        QRect(395, 60, 160, 22));
  ComboBoxDemiJourneeApresMidi = new QComboBox(this);
  ComboBoxDemiJourneeApresMidi->setObjectName(QStringLiteral("ComboBoxDemiJourneeApresMidi"));
  ComboBoxDemiJourneeApresMidi->setGeometry(560, 60, 90, 24);
  QLabel* pause = Label(this, "FicEtatPauseMiJourneeDelimiteePar",
                        Traduire("FicEtatPauseMiJourneeDelimiteePar"), QRect(395, 90, 300, 40));
  pause->setWordWrap(true);
  LabelMessageDemiPension = Label(this, "LabelMessageDemiPension",
                                  Traduire("FicEtatPauseMiJournee3"), QRect(395, 134, 300, 56));
  LabelMessageDemiPension->setWordWrap(true);

  CBHeuresPleines = ControlesFiches::Case(this, "CBHeuresPleines",
                                          Traduire("FicEtatAfficherHeuresPleinesDP"), 0,
                                          QRect(395, 200, 345, 40));
  CBHeuresPleines->setChecked(infos.HeuresPleinesApresPause != 0);

  PanelCBFermeture = ControlesFiches::Panneau(this, "PanelCBFermeture");
  PanelCBFermeture->setGeometry(395, 250, 340, 170);
  QLabel* jours = Label(PanelCBFermeture, "LabelJourCoche",
                        Traduire("FicParametreEtablissementMiJourneeLabelJourCoche"),
                        QRect(0, 0, 310, 40));
  jours->setWordWrap(true);
  // One box per working day, eight at most because the mask has eight bits.
  for (int rang = 0; rang < infos.JoursParSemaine && rang < 8; ++rang) {
    // The rank is the position among the working days, the index identifies the day itself. The
    // box is placed by rank but carries the index as its tag, which gives its bit in the mask.
    const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, rang);
    std::string nom;
    WinJoursOuvres::NomDuJour(indice, false, nom);
    QCheckBox* cb = ControlesFiches::Case(PanelCBFermeture, "JourIgnore", nom, indice,
                                          QRect(10 + (rang % 4) * 75, 44 + (rang / 4) * 24, 72, 22));
    // Bit number indice tells whether the day is ignored: a mask of 5 (binary 101) ticks the days
    // of index 0 and 2. The range test comes first so that the shift is never made with a negative
    // count.
    cb->setChecked(indice >= 0 && indice < 8 && (infos.JourneesAIgnorer >> indice) & 1);
    cb->setEnabled(!consultation);
    connect(cb, &QCheckBox::clicked, this, [this, rang] { JourneesAIgnorerClick(rang); });
    JoursIgnores.push_back(cb);
  }

  Actualiser();
  change_ = false;
  FicParametre::InitialisationEnCours = false;

  connect(ComboBoxDemiJournee, &QComboBox::activated, this,
          &TFicheParametreEtablissementMiJournee::ComboBoxDemiJourneeChange);
  connect(ComboBoxDemiJourneeApresMidi, &QComboBox::activated, this,
          &TFicheParametreEtablissementMiJournee::ComboBoxDemiJourneeApresMidiChange);
  connect(CBHeuresPleines, &QCheckBox::clicked, this,
          &TFicheParametreEtablissementMiJournee::CBHeuresPleinesClick);
  // The list gives the row first, the handler takes the day's column first.
  connect(GrilleFermeture, &QTableWidget::cellPressed, this, [this](int ligne, int colonne) {
    GrilleFermetureSurGrilleMouseDown(colonne, ligne);
  });
}

// The rebuild of the violations waits until the page closes, so a series of clicks costs one
// rebuild and not one per click. The service is optional and is tested before the call.
TFicheParametreEtablissementMiJournee::~TFicheParametreEtablissementMiJournee() {
  if (change_ && FicParametre::Services.ReconstruireViolations)
    FicParametre::Services.ReconstruireViolations();
}

// Brings the whole page in line with the settings. The first place has to be known before
// PlacerBarres, which refills the combos counting from it.
void TFicheParametreEtablissementMiJournee::Actualiser() {
  premierePlace_ = WinDemiP::PremierePlaceAffichee(InfosMiJournee().HeuresPleinesApresPause != 0);
  RemplirGrille();
  PlacerBarres();
  const bool demiPension = DemiPensionMiJournee().DemiPension != 0;
  // The combos obey the same two locks as the bars: half-board active, or base open for
  // consultation.
  const bool modifiable = !demiPension && !WinFichier::EnConsultation();
  ComboBoxDemiJournee->setEnabled(modifiable);
  ComboBoxDemiJourneeApresMidi->setEnabled(modifiable);
  LabelMessageDemiPension->setVisible(demiPension);
}

// Resizes the grid to the days and places of the base, then recolours each cell. It can be called
// as often as needed, as existing items are kept and only missing ones are created.
void TFicheParametreEtablissementMiJournee::RemplirGrille() {
  const TypeInfosBase& infos = InfosMiJournee();
  // Limited to 8 days, the same bound that CelluleFermee puts on the columns.
  const int jours = std::clamp(infos.JoursParSemaine, 0, 8);
  const int places = std::max(0, infos.PlacesParJour);
  GrilleFermeture->setColumnCount(jours);
  GrilleFermeture->setRowCount(places);
  QStringList titres;
  for (int c = 0; c < jours; ++c) {
    std::string nom;
    WinJoursOuvres::NomDuJour(WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, c), false,
                              nom);
    titres << VersQString(nom);
  }
  GrilleFermeture->setHorizontalHeaderLabels(titres);
  QStringList lignes;
  for (int p = 0; p < places; ++p) lignes << VersQString(FicParametre::HeureDeLaPlace(p));
  GrilleFermeture->setVerticalHeaderLabels(lignes);
  const TParametresDemiPension& dp = infos.DemiPension;
  for (int c = 0; c < jours; ++c)
    for (int p = 0; p < places; ++p) {
      QTableWidgetItem* item = GrilleFermeture->item(p, c);
      if (!item) {
        item = new QTableWidgetItem();
        // Enabled only: the cell reacts to the mouse but can be neither selected nor edited.
        item->setFlags(Qt::ItemIsEnabled);
        GrilleFermeture->setItem(p, c, item);
      }
      // The end is excluded: with a break from 8 to 11, places 8, 9 and 10 belong to it and 11 is
      // already afternoon.
      const bool pause = p >= dp.DebutDemiPension && p < dp.FinDemiPension;
      if (!CelluleFermee(c, p))
        item->setBackground(QBrush());
      else
        item->setBackground(VersQColor(pause ? CouleurFermeeDansLaPause
                                             : CouleurIndisponible));
    }
}

bool TFicheParametreEtablissementMiJournee::CelluleFermee(int colonne, int ligne) const {
  const TypeInfosBase& infos = InfosMiJournee();
  // Columns outside the eight flags are reported as open instead of reading past the arrays.
  if (colonne < 0 || colonne >= 8) return false;
  const std::size_t c = static_cast<std::size_t>(colonne);
  const bool matinFerme = infos.MatinsNonTravailles[c] != 0;
  const bool apresMidiFerme = infos.ApresMidisNonTravailles[c] != 0;
  const TParametresDemiPension& dp = infos.DemiPension;
  bool matin;
  if (ligne < dp.DebutDemiPension)
    matin = true;
  else if (ligne >= dp.FinDemiPension)
    matin = false;
  else  // the break goes with the half day that is worked when only one is
    matin = !(!matinFerme && apresMidiFerme);
  return matin ? matinFerme : apresMidiFerme;
}

// Each list depends on the bound held by the other: the morning list stops at the end of the break
// and the afternoon list begins at its start. Both are therefore refilled whenever one bound
// moves.
void TFicheParametreEtablissementMiJournee::RemplirCombosMiJournee() {
  const TParametresDemiPension& dp = DemiPensionMiJournee();
  const int places = InfosMiJournee().PlacesParJour;
  // clear, addItem and setCurrentIndex all change the current index; the blockers keep those
  // signals from going out while the lists are half built.
  const QSignalBlocker b1(ComboBoxDemiJournee);
  const QSignalBlocker b2(ComboBoxDemiJourneeApresMidi);
  ComboBoxDemiJournee->clear();
  for (int p = premierePlace_; p <= dp.FinDemiPension; ++p)
    ComboBoxDemiJournee->addItem(VersQString(FicParametre::HeureDeLaPlace(p)));
  // Item i stands for place premierePlace_ + i: with a first place of 4 and a break starting at 8,
  // item 4 is selected. ComboBoxDemiJourneeChange does the reverse sum.
  ComboBoxDemiJournee->setCurrentIndex(dp.DebutDemiPension - premierePlace_);
  ComboBoxDemiJourneeApresMidi->clear();
  const int dernier = std::min(premierePlace_ + 6 * PlacesParHeureMiJournee(), places);
  for (int p = dp.DebutDemiPension; p <= dernier; ++p)
    ComboBoxDemiJourneeApresMidi->addItem(VersQString(FicParametre::HeureDeLaPlace(p)));
  // Counted from the start of the break here: for a break from 8 to 11, item 3 is selected.
  // ComboBoxDemiJourneeApresMidiChange adds the start back.
  ComboBoxDemiJourneeApresMidi->setCurrentIndex(dp.FinDemiPension - dp.DebutDemiPension);
}

// Puts the bars where the stored bounds are, which also undoes a drag that was not accepted. It
// refills the combos at the end, so the two displays of the bounds cannot differ.
void TFicheParametreEtablissementMiJournee::PlacerBarres() {
  const TParametresDemiPension& dp = DemiPensionMiJournee();
  const QWidget* cellules = GrilleFermeture->viewport();
  // The bars are children of the page and not of the grid, so the corner of the cells, below the
  // day titles and right of the hours, is converted to page coordinates.
  const QPoint origine = cellules->mapTo(this, QPoint(0, 0));
  const int largeur = cellules->width();
  const QColor couleur = VersQColor(static_cast<TColor>(WinDemiP::CouleurDemiPension()));
  const bool mobiles = dp.DemiPension == 0 && !WinFichier::EnConsultation();
  for (auto [b, rang] : {std::pair{PanelBarreDemiJournee, dp.DebutDemiPension},
                         std::pair{PanelFinDP, dp.FinDemiPension}}) {
    // A bar of rank r lies on the top edge of row r, between places r - 1 and r.
    b->setGeometry(origine.x(), origine.y() + YDuRang(rang) - EpaisseurBarre / 2, largeur,
                   EpaisseurBarre);
    QPalette palette = b->palette();
    palette.setColor(QPalette::Window, couleur);
    b->setPalette(palette);
    b->setCursor(mobiles ? Qt::SizeVerCursor : Qt::ArrowCursor);
    // Keeps the bars above the grid, which would otherwise be able to cover them and take their
    // mouse events.
    b->raise();
  }
  RemplirCombosMiJournee();
}

// The cells change width and may move with the page, so the bars are placed again.
void TFicheParametreEtablissementMiJournee::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  PlacerBarres();
}

// Says whether a bar may stand at a rank. The two bounds cannot cross but may be equal, which
// makes an empty break. The start leaves at least one place before it and is not above the first
// place shown. The end stays below the number of places and within six hours of the first place
// shown: with a first place of 8 and 2 places per hour, rank 20 is the last.
bool TFicheParametreEtablissementMiJournee::RangAdmis(bool apresMidi, int rang) const {
  const TParametresDemiPension& dp = DemiPensionMiJournee();
  if (!apresMidi)
    return rang >= 1 && rang >= premierePlace_ && rang <= dp.FinDemiPension;
  return rang < InfosMiJournee().PlacesParJour && rang >= dp.DebutDemiPension &&
         rang <= premierePlace_ + 6 * PlacesParHeureMiJournee();
}

// The one place where a bound is written, for the combos as for the bars. False means that nothing
// changed: page locked, rank refused, or bound already there. The caller then has to restore its
// own display if it moved something.
bool TFicheParametreEtablissementMiJournee::DeplacerBarre(bool apresMidi, int rang) {
  TParametresDemiPension& dp = DemiPensionMiJournee();
  if (dp.DemiPension != 0 || WinFichier::EnConsultation() || !RangAdmis(apresMidi, rang))
    return false;
  // A reference, so the assignment below goes directly into the settings of the base.
  std::int32_t& limite = apresMidi ? dp.FinDemiPension : dp.DebutDemiPension;
  if (limite == rang) return false;
  limite = rang;
  LimitesChangees();
  return true;
}

void TFicheParametreEtablissementMiJournee::ComboBoxDemiJourneeChange(int indice) {
  if (indice >= 0) DeplacerBarre(false, premierePlace_ + indice);
}

void TFicheParametreEtablissementMiJournee::ComboBoxDemiJourneeApresMidiChange(int indice) {
  if (indice >= 0) DeplacerBarre(true, DemiPensionMiJournee().DebutDemiPension + indice);
}

// What follows once a bound has been stored. The services are brought within the new break before
// the statistics are worked out, so that these are based on the final values.
void TFicheParametreEtablissementMiJournee::LimitesChangees() {
  RemplirGrille();
  FicParametre::SignalerModification();
  WinDemiP::BornerServices();
  if (FicParametre::Services.CalculerStatistiques) FicParametre::Services.CalculerStatistiques();
  PlacerBarres();
  change_ = true;
}

// A click turns a whole half day on or off, not one cell: every place before the break shares the
// morning flag of the day, every place from its end on the afternoon flag.
void TFicheParametreEtablissementMiJournee::GrilleFermetureSurGrilleMouseDown(int colonne,
                                                                               int ligne) {
  TypeInfosBase& infos = InfosMiJournee();
  const TParametresDemiPension& dp = infos.DemiPension;
  if (WinFichier::EnConsultation() || colonne < 0 || colonne >= 8 || ligne < 0) return;
  // Cells of the break have no flag of their own, so a click there does nothing. With a break from
  // 8 to 11, row 5 acts on the morning, row 9 on nothing, row 14 on the afternoon.
  if (ligne >= dp.DebutDemiPension && ligne < dp.FinDemiPension) return;
  const std::size_t c = static_cast<std::size_t>(colonne);
  std::uint8_t& drapeau = ligne < dp.DebutDemiPension ? infos.MatinsNonTravailles[c]
                                                      : infos.ApresMidisNonTravailles[c];
  drapeau = drapeau ? 0 : 1;
  RemplirGrille();
  FicParametre::SignalerModification();
  if (FicParametre::Services.CalculerStatistiques) FicParametre::Services.CalculerStatistiques();
  change_ = true;
}

// This choice changes the first place shown, from which the combos and the limits of the bars are
// counted; that is why the whole page is refreshed and not just the box.
void TFicheParametreEtablissementMiJournee::CBHeuresPleinesClick() {
  TypeInfosBase& infos = InfosMiJournee();
  const std::uint8_t valeur = CBHeuresPleines->isChecked() ? 1 : 0;
  if (valeur == infos.HeuresPleinesApresPause) return;
  infos.HeuresPleinesApresPause = valeur;
  FicParametre::SignalerModification();
  Actualiser();
}

// Takes the rank of the box, then reads the day's index from its tag to find the bit to change.
void TFicheParametreEtablissementMiJournee::JourneesAIgnorerClick(int rang) {
  if (rang < 0 || static_cast<std::size_t>(rang) >= JoursIgnores.size()) return;
  QCheckBox* cb = JoursIgnores[static_cast<std::size_t>(rang)];
  const int indice = ControlesFiches::Tag(cb);
  if (indice < 0 || indice >= 8) return;
  std::uint8_t& ignores = InfosMiJournee().JourneesAIgnorer;
  const auto bit = static_cast<std::uint8_t>(1u << indice);
  const std::uint8_t avant = ignores;
  // Sets or clears the bit of this day and leaves the other days alone: index 2 has the value 4,
  // so ticking it turns a mask of 1 into 5, and unticking it gives 1 again.
  ignores = static_cast<std::uint8_t>(cb->isChecked() ? ignores | bit : ignores & ~bit);
  if (ignores != avant) change_ = true;
  FicParametre::SignalerModification();
}

int TFicheParametreEtablissementMiJournee::YDuRang(int rang) const {
  return rang * HauteurLigne - GrilleFermeture->verticalScrollBar()->value();
}

// Finds the line between rows that is nearest to a height, not the row under it: adding half a row
// makes the division round. With the grid unscrolled, y = 25 gives rank 1 and y = 27 gives rank 2.
// The result can equal the row count, the bottom edge of the last row.
int TFicheParametreEtablissementMiJournee::RangSousPointeur(int y) const {
  const int rang = (y + GrilleFermeture->verticalScrollBar()->value() + HauteurLigne / 2) /
                   HauteurLigne;
  return std::clamp(rang, 0, GrilleFermeture->rowCount());
}

// Carries out the dragging of the bars: a press remembers the bar and its rank, a move only shifts
// the frame, and the release stores the bound. True is returned for the events used up here; while
// the page is locked, events go to the base class untouched.
bool TFicheParametreEtablissementMiJournee::eventFilter(QObject* objet, QEvent* e) {
  const bool barre = objet == PanelBarreDemiJournee || objet == PanelFinDP;
  if (!barre || DemiPensionMiJournee().DemiPension != 0 || WinFichier::EnConsultation())
    return TXeSkinFrame::eventFilter(objet, e);
  auto* b = static_cast<QFrame*>(objet);
  const bool apresMidi = b == PanelFinDP;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
      barreTiree_ = b;
      // Starting from the stored bound means that a click without movement ends in DeplacerBarre
      // with the same rank, and so changes nothing.
      rangTire_ = apresMidi ? DemiPensionMiJournee().FinDemiPension
                            : DemiPensionMiJournee().DebutDemiPension;
      return true;
    case QEvent::MouseMove: {
      if (barreTiree_ != b) return false;
      // The mouse position is relative to the bar, which itself moves during the drag. It is
      // converted to the page, then to the cells, before a rank is sought.
      const QPoint ici = GrilleFermeture->viewport()->mapFrom(
          this, b->mapToParent(static_cast<QMouseEvent*>(e)->position().toPoint()));
      const int rang = RangSousPointeur(ici.y());
      // On a rank that is not allowed the bar stays at the last allowed one, so rangTire_ is a
      // rank already accepted when the button is released.
      if (rang != rangTire_ && RangAdmis(apresMidi, rang)) {
        rangTire_ = rang;
        const int y = GrilleFermeture->viewport()->mapTo(this, QPoint(0, YDuRang(rang))).y();
        b->move(b->x(), y - EpaisseurBarre / 2);
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (barreTiree_ != b) return false;
      barreTiree_ = nullptr;
      // If the bound did not change, no redraw has taken place, and the bar is put back on its
      // exact position here.
      if (!DeplacerBarre(apresMidi, rangTire_)) PlacerBarres();
      return true;
    default:
      return TXeSkinFrame::eventFilter(objet, e);
  }
}

namespace FicParametreEtablissementMiJournee {

// Registers the page under the same "ETAB" group as the identity page, with a function that
// creates it when it is asked for.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametreEtablissementMiJournee);
  FicParametre::EnregistrerOnglet(
      {"ETAB", "MIJOURNEE", "WinEtatMiJournee", 3,
       [](QWidget* owner) { return new TFicheParametreEtablissementMiJournee(owner); }, -1, {}});
}

}  // namespace FicParametreEtablissementMiJournee
}  // namespace zem
