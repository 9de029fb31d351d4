/*
 * Lets the user set the week grid of a base and has the base created from it. ParametrerGrille
 * builds the dialog on a starting choice, sets the conversion state and runs it modally. Choix
 * holds the days as they are changed, while Etat holds the shifts at both ends of the day;
 * handlers change one of these through its rules, then redraw the controls from it. The number of
 * sequences and the time step enter Choix when Valider is clicked, just before CreerBaseABlanc is
 * called. Its success alone gives mrOk, and ParametrerGrille then hands back the signed start
 * shift or has the establishment completed.
 */
#include "ui/store/FicParametresGrille.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "ui/store/FicSaisieEtablissement.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// The keys with Modifier and Choisir are put together at run time in FormShow, and the numbered
// Info keys of the sequences and the time step in the constructor. A search for the whole key
// finds no use of them, so a key renamed here must be changed in those pieces too.
const Traduction::TTexte TextesFicParametresGrille[] = {
    {"FicParametresGrille10Minutes", "10 minutes"},
    {"FicParametresGrille15Minutes", "15 minutes"},
    {"FicParametresGrille30Minutes", "30 minutes"},
    {"FicParametresGrille1Heure", "1 heure"},
    {"FicParametresGrilleValider", "Valider"},
    {"FicParametresGrilleAnnuler", "Annuler"},
    {"FicParametresGrillePasHoraireInfo1",
     "Le pas horaire est la plus petite durée de la grille : un cours commence et finit "
     "toujours sur un pas."},
    {"FicParametresGrillePasHoraireInfo2",
     "Un pas plus fin permet des horaires plus précis, mais demande un calcul plus long."},
    {"FicParametresGrillePasHoraireInfo3", ""},
    {"FicParametresGrilleAjouter", "Ajouter"},
    {"FicParametresGrilleEnlever", "Enlever"},
    {"FicParametresGrilleEnDebutJournee", "en début de journée"},
    {"FicParametresGrilleEnFinJournee", "en fin de journée"},
    {"FicParametresGrilleSequencesInfo1",
     "Une séquence est une heure de la grille : choisissez le nombre d'heures de la journée la "
     "plus longue de l'établissement."},
    {"FicParametresGrilleSequencesInfo2",
     "Les horaires de chaque séquence se règlent ensuite dans les paramètres de "
     "l'établissement."},
    {"FicParametresGrilleSequencesInfo3", ""},
    {"FicParametresGrilleJoursOuvresInfo1",
     "Cliquez sur un jour pour le rendre ouvré ou non ouvré ; le premier jour de la semaine garde "
     "son état."},
    {"FicParametresGrilleConversion", "Conversion de la grille horaire"},
    {"FicParametresGrilleParametrage", "Paramétrage de la grille horaire"},
    {"FicParametresGrilleModifierPremierJour", "Modifier le premier jour de la semaine"},
    {"FicParametresGrilleModifierJoursOuvres", "Modifier les jours ouvrés"},
    {"FicParametresGrilleModifierSequences", "Modifier le nombre de séquences par jour"},
    {"FicParametresGrilleModifierPasHoraire", "Modifier le pas horaire"},
    {"FicParametresGrilleChoisirPremierJour", "Premier jour de la semaine"},
    {"FicParametresGrilleChoisirJoursOuvres", "Jours ouvrés"},
    {"FicParametresGrilleChoisirSequences", "Nombre de séquences par jour"},
    {"FicParametresGrilleChoisirPasHoraire", "Pas horaire"},
};

using Traduction::Traduire;

constexpr int LargeurSections = 380;
// The section width less the indent, 380 - 15, so that indented text ends at the right edge of its
// section.
constexpr int LargeurInfo = 365;
constexpr int Retrait = 15;
constexpr int EntreSections = 15;
constexpr int SousTitre = 5;

// The height of 16 is provisional: PlacerInfo sets the real one once the wrapped text can be
// measured.
QLabel* Info(QWidget* parent, const char* nom, const std::string& cle) {
  QLabel* l = ControlesFiches::Label(parent, nom, Traduire(cle), QRect(0, 0, LargeurInfo, 16));
  l->setWordWrap(true);
  return l;
}

QRadioButton* Radio(QWidget* parent, const char* nom, const std::string& cle) {
  auto* r = new QRadioButton(VersQString(Traduire(cle)), parent);
  r->setObjectName(VersQString(nom));
  return r;
}

// Places a label at y in the panel, its height that of its wrapped text; the y below it.
int PlacerInfo(QLabel* l, int x, int y) {
  // A hidden label takes no room, so what follows moves up. isHidden is true for a label hidden
  // explicitly, not for one whose window is merely not shown yet, which matters as the layout runs
  // during the show event.
  if (l->isHidden()) return y;
  l->setGeometry(x, y, LargeurInfo, std::max(16, l->heightForWidth(LargeurInfo)));
  return y + l->height();
}

}  // namespace

// --- The worked days ----------------------------------------------------------------------

TListeJoursOuvres::TListeJoursOuvres(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ListeJoursOuvres"));
  setFixedSize(7 * LargeurColonne, Hauteur);
}

int TListeJoursOuvres::ColonneEn(const QPoint& point) const {
  // The test keeps the division in range: the widget is 7 * 49 = 343 wide, so x goes from 0 to 342
  // and the column from 0 to 6. A point at x = 100 falls in column 2.
  if (!rect().contains(point)) return -1;
  return point.x() / LargeurColonne;
}

void TListeJoursOuvres::paintEvent(QPaintEvent*) {
  if (!Choix) return;
  QPainter p(this);
  for (int i = 0; i < 7; ++i) {
    // One less than the cell each way, because drawRect with a thin pen covers one pixel more than
    // the rectangle's size. The outline of column 0 thus covers x = 0 to 48 and column 1 starts at
    // 49.
    const QRect cellule(i * LargeurColonne, 0, LargeurColonne - 1, Hauteur - 1);
    const bool ouvre = Choix->JoursOuvres[i] != 0;
    p.setBrush(ouvre ? QColor(Qt::yellow) : QColor(Qt::gray));
    p.setPen(ouvre ? QColor(Qt::black) : palette().color(QPalette::Button));
    graphpan::EcrireTexteCellule(p, cellule, 2, 1, Choix->NomDuJour(i, false), 2);
    // Without this the outline drawn next would be filled with the day's colour and would cover
    // the text.
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(Qt::darkGray));
    p.drawRect(cellule);
  }
}

void TListeJoursOuvres::mousePressEvent(QMouseEvent* e) {
  const int colonne = ColonneEn(e->position().toPoint());
  if (colonne >= 0 && OnMouseDown) OnMouseDown(colonne);
}

// --- The dialog -------------------------------------------------------------------------------

TFicheParametresGrille::TFicheParametresGrille(QWidget* owner,
                                               const WinParametresGrille::TChoixGrille& choix)
    : TXeSkinFormArrondie(owner), Choix(choix) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheParametresGrille"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  PanelSections = new QWidget(c);
  PanelSections->setObjectName(QStringLiteral("PanelSections"));
  QWidget* s = PanelSections;
  const QFont gras = GetXeSkinData()->Police(true);
  const auto titre = [&](const char* nom) {
    QLabel* l = Label(s, nom, "", QRect(0, 0, LargeurSections, 20));
    l->setFont(gras);
    return l;
  };
  LabelPremierJour = titre("LabelPremierJour");
  CBPremierJour = new QComboBox(s);
  CBPremierJour->setObjectName(QStringLiteral("CBPremierJour"));
  LabelJoursOuvres = titre("LabelJoursOuvres");
  ListeJoursOuvres = new TListeJoursOuvres(s);
  // The list reads the dialog's own Choix, not the constructor's argument, so a change to the days
  // needs only an update() to be seen.
  ListeJoursOuvres->Choix = &Choix;
  LabelJoursOuvresInfo1 = Info(s, "LabelJoursOuvresInfo1", "FicParametresGrilleJoursOuvresInfo1");
  LabelSequences = titre("LabelSequences");
  PanelDebutFin = new QWidget(s);
  PanelDebutFin->setObjectName(QStringLiteral("PanelDebutFin"));
  // Qt makes radio buttons exclusive among those with the same parent. Each pair therefore has its
  // own container: in a single panel, choosing Ajouter for the start would clear the choice made
  // for the end. The four time steps share PanelSections and form one group.
  auto* groupeDebut = new QWidget(PanelDebutFin);
  auto* groupeFin = new QWidget(PanelDebutFin);
  RBAjouterDebut = Radio(groupeDebut, "RBAjouterDebut", "FicParametresGrilleAjouter");
  RBEnleverDebut = Radio(groupeDebut, "RBEnleverDebut", "FicParametresGrilleEnlever");
  RBAjouterFin = Radio(groupeFin, "RBAjouterFin", "FicParametresGrilleAjouter");
  RBEnleverFin = Radio(groupeFin, "RBEnleverFin", "FicParametresGrilleEnlever");
  CBSequencesDebut = new QComboBox(PanelDebutFin);
  CBSequencesDebut->setObjectName(QStringLiteral("CBSequencesDebut"));
  CBSequencesFin = new QComboBox(PanelDebutFin);
  CBSequencesFin->setObjectName(QStringLiteral("CBSequencesFin"));
  LabelEnDebutJournee = Label(PanelDebutFin, "LabelEnDebutJournee",
                              Traduire("FicParametresGrilleEnDebutJournee"), QRect(0, 0, 110, 22));
  LabelEnFinJournee = Label(PanelDebutFin, "LabelEnFinJournee",
                            Traduire("FicParametresGrilleEnFinJournee"), QRect(0, 0, 110, 22));
  groupeDebut->setGeometry(0, 0, 150, 22);
  groupeFin->setGeometry(0, 28, 150, 22);
  RBAjouterDebut->setGeometry(0, 0, 75, 22);
  RBEnleverDebut->setGeometry(75, 0, 75, 22);
  RBAjouterFin->setGeometry(0, 0, 75, 22);
  RBEnleverFin->setGeometry(75, 0, 75, 22);
  CBSequencesDebut->setGeometry(152, 0, 100, 22);
  CBSequencesFin->setGeometry(152, 28, 100, 22);
  LabelEnDebutJournee->move(256, 0);
  LabelEnFinJournee->move(256, 28);
  PanelDebutFin->setFixedSize(LargeurInfo, 50);
  CBSequences = new QComboBox(s);
  CBSequences->setObjectName(QStringLiteral("CBSequences"));
  for (int i = 0; i < 3; ++i)
    LabelSequencesInfo[i] = Info(s, ("LabelSequencesInfo" + std::to_string(i + 1)).c_str(),
                                 "FicParametresGrilleSequencesInfo" + std::to_string(i + 1));
  LabelPasHoraire = titre("LabelPasHoraire");
  RB10minutes = Radio(s, "RB10minutes", "FicParametresGrille10Minutes");
  RB15minutes = Radio(s, "RB15minutes", "FicParametresGrille15Minutes");
  RB30minutes = Radio(s, "RB30minutes", "FicParametresGrille30Minutes");
  RB1heure = Radio(s, "RB1heure", "FicParametresGrille1Heure");
  for (int i = 0; i < 3; ++i)
    LabelPasHoraireInfo[i] = Info(s, ("LabelPasHoraireInfo" + std::to_string(i + 1)).c_str(),
                                  "FicParametresGrillePasHoraireInfo" + std::to_string(i + 1));
  PanelBoutons = new QWidget(c);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  // As mrNone, the button leaves the closing to OKBtnClick, which knows whether the base was
  // created. CancelBtn closes through its mrCancel.
  OKBtn = Bouton(PanelBoutons, "OKBtn", Traduire("FicParametresGrilleValider"), mrNone,
                 QRect(LargeurSections - 2 * 95 - 5, 0, 95, 25));
  CancelBtn = Bouton(PanelBoutons, "CancelBtn", Traduire("FicParametresGrilleAnnuler"), mrCancel,
                     QRect(LargeurSections - 95, 0, 95, 25));
  CancelBtn->Cancel = true;
  OKBtn->SetDefault(true);

  // FormCreate.
  RemplirPremierJour();
  // Item 0 stands for SequencesMinimum, not for zero sequences; SequencesChoisies relies on this
  // offset to turn the index back into a number.
  for (int n = WinParametresGrille::SequencesMinimum; n <= WinParametresGrille::SequencesMaximum;
       ++n)
    CBSequences->addItem(VersQString(WinParametresGrille::LibelleSequences(n)));
  // The count from which Etat works out the conversion's total, so it must be set before
  // AfficherDecalages first runs, at the show.
  Etat.SequencesInitiales = Choix.Sequences;
  CBSequences->setCurrentIndex(WinParametresGrille::IndiceSequences(Choix.Sequences));
  // PasDesPlacesParHeure gives an index into this array, so the order of the buttons must stay in
  // step with it.
  QRadioButton* pas[] = {RB10minutes, RB15minutes, RB30minutes, RB1heure};
  pas[WinParametresGrille::PasDesPlacesParHeure(Choix.PlacesParHeure)]->setChecked(true);

  ListeJoursOuvres->OnMouseDown = [this](int colonne) { ListeJoursOuvresMouseDown(colonne); };
  // activated is emitted for a choice by the user, not for setCurrentIndex or a refill. The
  // handlers can therefore rebuild these lists without calling themselves again; clicked on the
  // radio buttons likewise ignores setChecked.
  connect(CBPremierJour, &QComboBox::activated, this, &TFicheParametresGrille::CBPremierJourChange);
  connect(CBSequencesDebut, &QComboBox::activated, this,
          &TFicheParametresGrille::CBSequencesDebutChange);
  connect(CBSequencesFin, &QComboBox::activated, this,
          &TFicheParametresGrille::CBSequencesFinChange);
  for (QRadioButton* r : {RBAjouterDebut, RBEnleverDebut})
    connect(r, &QRadioButton::clicked, this, &TFicheParametresGrille::OnRBAjouterEnleverDebutClick);
  for (QRadioButton* r : {RBAjouterFin, RBEnleverFin})
    connect(r, &QRadioButton::clicked, this, &TFicheParametresGrille::OnRBAjouterEnleverFinClick);
  connect(OKBtn, &QAbstractButton::clicked, this, &TFicheParametresGrille::OKBtnClick);
  connect(CancelBtn, &QAbstractButton::clicked, this, &TFicheParametresGrille::CancelBtnClick);
}

void TFicheParametresGrille::RemplirPremierJour() {
  CBPremierJour->clear();
  // Item i is day i of the current choice, and day 0 is the first day of the week, hence the
  // selection of item 0 afterwards.
  for (int i = 0; i < 7; ++i) CBPremierJour->addItem(VersQString(Choix.NomDuJour(i, true)));
  CBPremierJour->setCurrentIndex(0);
}

void TFicheParametresGrille::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TFicheParametresGrille::FormShow() {
  // ModeConversion is set by the caller after construction, so the titles and the layout that
  // depend on it wait until the show.
  const bool conversion = Etat.ModeConversion;
  SetCaption(
      Traduire(conversion ? "FicParametresGrilleConversion" : "FicParametresGrilleParametrage"));
  // The middle part of the title keys: in a conversion the first becomes
  // FicParametresGrilleModifierPremierJour, otherwise FicParametresGrilleChoisirPremierJour.
  const char* mode = conversion ? "Modifier" : "Choisir";
  LabelPremierJour->setText(
      VersQString(Traduire(std::string("FicParametresGrille") + mode + "PremierJour")));
  LabelJoursOuvres->setText(
      VersQString(Traduire(std::string("FicParametresGrille") + mode + "JoursOuvres")));
  LabelSequences->setText(
      VersQString(Traduire(std::string("FicParametresGrille") + mode + "Sequences")));
  LabelPasHoraire->setText(
      VersQString(Traduire(std::string("FicParametresGrille") + mode + "PasHoraire")));
  Disposer();
}

void TFicheParametresGrille::Disposer() {
  // Hidden before the loops below, so that PlacerInfo skips them and leaves no gap.
  LabelSequencesInfo[2]->hide();
  LabelPasHoraireInfo[2]->hide();
  // y runs down the sections, each block starting where the one before ended. The first row is 24
  // high, so the title of the worked days starts at 24 + 15 = 39.
  int y = 0;
  // The first day: its title at the left, its list at the right edge.
  LabelPremierJour->setGeometry(0, y + 2, 220, 20);
  CBPremierJour->setGeometry(LargeurSections - 150, y, 150, 24);
  y += 24 + EntreSections;
  // The worked days.
  LabelJoursOuvres->move(0, y);
  y += LabelJoursOuvres->height() + SousTitre;
  ListeJoursOuvres->move(Retrait, y);
  y = PlacerInfo(LabelJoursOuvresInfo1, Retrait, y + ListeJoursOuvres->height() + 2);
  y += EntreSections;
  // The sequences, with the conversion's start and end block.
  LabelSequences->move(0, y);
  y += LabelSequences->height() + SousTitre;
  if (Etat.ModeConversion) {
    PanelDebutFin->show();
    PanelDebutFin->move(Retrait, y);
    y += PanelDebutFin->height() + SousTitre;
    // In a conversion this list only shows the resulting total, which follows from the two shifts;
    // the user changes those instead.
    CBSequences->setEnabled(false);
    RBAjouterDebut->setChecked(true);
    RBAjouterFin->setChecked(true);
    // setChecked does not emit clicked, so the handlers that set the signs do not run and the
    // signs are put in step with the buttons by hand. This comes before AfficherDecalages, which
    // computes from Etat.
    Etat.SigneDebut = Etat.SigneFin = +1;
    AfficherDecalages();
  } else {
    PanelDebutFin->hide();
    CBSequences->setEnabled(true);
  }
  CBSequences->setGeometry(Retrait, y, 150, 24);
  y += 24 + 2;
  for (QLabel* l : LabelSequencesInfo) y = PlacerInfo(l, Retrait, y);
  y += EntreSections;
  // The time step.
  LabelPasHoraire->move(0, y);
  y += LabelPasHoraire->height() + SousTitre;
  int x = Retrait;
  for (QRadioButton* r : {RB10minutes, RB15minutes, RB30minutes, RB1heure}) {
    r->setGeometry(x, y, 90, 22);
    x += 90;
  }
  y += 22 + 2;
  for (QLabel* l : LabelPasHoraireInfo) y = PlacerInfo(l, Retrait, y);
  // The height is known only now, after the wrapped texts. The buttons go 19 below the sections,
  // and the window is 400 wide: 380 with a margin of 10 on each side.
  PanelSections->setGeometry(10, 4, LargeurSections, y);
  PanelBoutons->setGeometry(10, 4 + y + 19, LargeurSections, 25);
  SetClientSize(LargeurSections + 20, PanelBoutons->y() + PanelBoutons->height() + 10);
}

int TFicheParametresGrille::PlacesParHeure() const {
  if (RB1heure->isChecked()) return 1;
  if (RB30minutes->isChecked()) return 2;
  if (RB15minutes->isChecked()) return 4;
  // Sixty minutes divided by the step: 1, 2 and 4 for the steps above, and 6 for the ten-minute
  // button, which is also the answer if no button is checked.
  return 6;
}

int TFicheParametresGrille::SequencesChoisies() const {
  const int item = CBSequences->currentIndex();
  return item < 0 ? 0 : item + WinParametresGrille::SequencesMinimum;
}

void TFicheParametresGrille::CBPremierJourChange(int indice) {
  WinParametresGrille::ChoisirPremierJour(Choix, indice);
  // The day names depend on the first day, so the list is rebuilt from the new choice and comes
  // back to item 0. The cells of the worked days take their names from the same choice and are
  // repainted.
  RemplirPremierJour();
  ListeJoursOuvres->update();
}

void TFicheParametresGrille::ListeJoursOuvresMouseDown(int colonne) {
  // The choice is changed by InverserJourOuvre, which may refuse; the cells are repainted only
  // when it returns true.
  if (WinParametresGrille::InverserJourOuvre(Choix, colonne)) ListeJoursOuvres->update();
}

void TFicheParametresGrille::RemplirSequencesDebut() {
  CBSequencesDebut->clear();
  // The items start at zero, so an item's index is the shift itself and the change handlers pass
  // it on as it is. The limit is read from Etat at each refill.
  for (int n = 0; n <= Etat.DecalageMaximalDebut(); ++n)
    CBSequencesDebut->addItem(VersQString(WinParametresGrille::LibelleSequences(n)));
  CBSequencesDebut->setCurrentIndex(Etat.DecalageDebut);
}

void TFicheParametresGrille::RemplirSequencesFin() {
  CBSequencesFin->clear();
  for (int n = 0; n <= Etat.DecalageMaximalFin(); ++n)
    CBSequencesFin->addItem(VersQString(WinParametresGrille::LibelleSequences(n)));
  CBSequencesFin->setCurrentIndex(Etat.DecalageFin);
}

void TFicheParametresGrille::AfficherDecalages() {
  RemplirSequencesDebut();
  RemplirSequencesFin();
  // The total comes from Etat, never from the two lists, so Etat must be up to date before this
  // method is called.
  CBSequences->setCurrentIndex(WinParametresGrille::IndiceSequences(Etat.NombreDeSequences()));
}

void TFicheParametresGrille::CBSequencesDebutChange(int indice) {
  // The lists are then refilled from Etat and not from the index clicked, so they show the shift
  // that Etat really holds.
  Etat.FixerDecalageDebut(indice);
  AfficherDecalages();
}

void TFicheParametresGrille::CBSequencesFinChange(int indice) {
  Etat.FixerDecalageFin(indice);
  AfficherDecalages();
}

void TFicheParametresGrille::OnRBAjouterEnleverDebutClick() {
  Etat.SigneDebut = RBAjouterDebut->isChecked() ? +1 : RBEnleverDebut->isChecked() ? -1 : 0;
  // The same shift is given again on purpose: the sign has just changed, and the value must go
  // through FixerDecalageDebut with the new sign in place. The sign therefore has to be set first.
  Etat.FixerDecalageDebut(Etat.DecalageDebut);
  AfficherDecalages();
}

void TFicheParametresGrille::OnRBAjouterEnleverFinClick() {
  // As for the start of the day: +1 adds, -1 removes, and 0 stands for neither button checked.
  Etat.SigneFin = RBAjouterFin->isChecked() ? +1 : RBEnleverFin->isChecked() ? -1 : 0;
  Etat.FixerDecalageFin(Etat.DecalageFin);
  AfficherDecalages();
}

void TFicheParametresGrille::OKBtnClick() {
  // In a conversion the total is computed from the initial count and the shifts; for a new base it
  // is the item chosen in the list. Both values must be in Choix before CreerBaseABlanc reads it.
  Choix.Sequences = Etat.ModeConversion ? Etat.NombreDeSequences() : SequencesChoisies();
  Choix.PlacesParHeure = PlacesParHeure();
  // The second argument is true for a new base and false for a conversion. When no base is created
  // the result 0 closes nothing, and the dialog stays open with its choices for another try.
  SetModalResult(WinParametresGrille::CreerBaseABlanc(Choix, !Etat.ModeConversion) ? mrOk : 0);
}

// The closing itself comes from the button's mrCancel; this only leaves the mark that the setting
// was given up.
void TFicheParametresGrille::CancelBtnClick() { WinParametresGrille::ParametrageAbandonne = true; }

namespace FicParametresGrille {

bool ParametrerGrille(bool conversion, std::int32_t* decalageDebut,
                      const std::string& fichierConverti) {
  // Must come before the dialog is built, since its starting grid is taken from ChoixBaseCourante.
  if (conversion) WinParametresGrille::PreparerConversion(fichierConverti);
  int resultat = mrCancel;
  bool cree = false;
  {
    TFicheParametresGrille fiche(FenetreDeRattachement(),
                                 conversion ? WinParametresGrille::ChoixBaseCourante()
                                            : WinParametresGrille::ChoixNouvelleBase());
    // Set between construction and ShowModal: FormShow and Disposer choose titles and controls by
    // it.
    fiche.Etat.ModeConversion = conversion;
    fiche.Etat.DecalageDebut = 0;
    fiche.Etat.DecalageFin = 0;
    resultat = fiche.ShowModal();
    // Both are required: the base has been created and the dialog was closed through Valider, not
    // cancelled.
    cree = WinParametresGrille::BaseCreee && resultat == mrOk;
    // The shift is stored without its sign, so removing 2 sequences at the start gives -1 * 2 = -2
    // and adding 2 gives 2. If no base was created, the caller's variable keeps its value.
    if (conversion && cree && decalageDebut)
      *decalageDebut = fiche.Etat.SigneDebut * fiche.Etat.DecalageDebut;
  }
  // Done after the block above, so the grid dialog is already destroyed when the establishment's
  // entry begins.
  if (!conversion && resultat == mrOk) FicSaisieEtablissement::CompleterEtablissementPrincipal();
  return cree;
}

// Has to run before the dialog is built, because its constructor already looks up these keys.
void Initialiser() { Traduction::AjouterTextes(TextesFicParametresGrille); }

}  // namespace FicParametresGrille
}  // namespace zem
