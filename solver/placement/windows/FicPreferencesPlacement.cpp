/*
 * Shows and edits the placement settings of the current base in two panels: options as boxes and
 * radio buttons, and criteria weights in a two-column grid. The controls hold no settings of their
 * own: handlers write straight into the shared base record, signal the change, then call Afficher,
 * which reads everything back from the record. Some options are stored as criteria weights, so
 * both panels touch the same weight array and both reset buttons are re-evaluated after each edit.
 * The grid depends on the criteria descriptions in Criteres, which must be loaded before it is
 * filled. A flag, remplissage_, separates the program's own cell changes from the user's.
 */
#include "solver/placement/windows/FicPreferencesPlacement.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Initialiser registers these pairs of key and French text. The constructor translates its
// captions once, while building the controls, so the registration has to come before the first
// window is created.
const Traduction::TTexte TextesFicPreferencesPlacement[] = {
    {"FicPreferencesPlacementTitre", "Préférences de placement"},
    {"FicPreferencesPlacementRegrouper", "Regrouper les cours"},
    {"FicPreferencesPlacementCoursQuinzaine", "Cours en quinzaine"},
    {"FicPreferencesPlacementTrous", "Gestion des trous"},
    {"FicPreferencesPlacementParDefaut", "Valeurs par défaut"},
    {"FicPreferencesPlacementRegrouperMemePlage", "Regrouper sur la même plage"},
    {"FicPreferencesPlacementRepartirMemeMatiere",
     "Répartir ceux de la même matière sur les 2 semaines"},
    {"FicPreferencesPlacementLaisserTrousDemiHeure", "Laisser les trous d'1/2 heure"},
    {"FicPreferencesPlacementPlageCommeTrou",
     "Ne pas compter comme des trous les plages libres autour de la mi-journée :"},
    {"FicPreferencesPlacementPourLesClasses", "pour les classes"},
    {"FicPreferencesPlacementPourLesProfs", "pour les professeurs"},
    {"FicPreferencesPlacementRegrouperMiJournee", "Autour de la mi-journée"},
    {"FicPreferencesPlacementRegrouperDebutJournee", "Au plus tôt dans la journée"},
    {"FicPreferencesPlacementMaxHoraireMat", "Maxima horaires des matières :"},
    {"FicPreferencesPlacementMaxHoraire_AB",
     "Respecter la moyenne sur les 2 semaines - écart max 30 mn"},
    {"FicPreferencesPlacementMaxHoraire_Q", "Respecter le maximum sur chaque semaine"},
    {"FicPreferencesPlacementMaxHoraireRess", "Maxima horaires des professeurs et des classes :"},
    {"FicCalcuCriteresDeCalcul", "Critères de calcul"},
    {"WinBouclFavoriserDemijourneeslibres", "Favoriser les demi-journées libres"},
    {"WinBouclPenaliserLesTrousProfesseur", "Pénaliser les trous des professeurs"},
    {"WinBouclPenaliserLlesTrousClasse", "Pénaliser les trous des classes"},
    {"WinBouclFavoriserLesJourneesLibres", "Favoriser les journées libres"},
    {"WinBouclFavoriserVoeuxRessource", "Favoriser les voeux des ressources"},
    {"WinBouclFavoriserVoeuxCours", "Favoriser les voeux des cours"},
    {"WinBouclCoursImpair", "Pénaliser les cours d'une durée impaire"},
};

using Traduction::Traduire;

// The bits of the placement options.
constexpr std::uint8_t RepartirQuinzaineMemeMatiere = 1u << 0;
// When the bit is set the per-week radio button (_Q) is the checked one; when clear, the two-week
// average (_AB).
constexpr std::uint8_t MaxHeuresMatieresParSemaine = 1u << 1;
// Two bits, value 12, handled as one option. Reading accepts either bit, while writing sets or
// clears both: a stored 4 shows as per week and becomes 12 at the next click on an option.
constexpr std::uint8_t MaxHeuresRessourcesParSemaine = (1u << 2) | (1u << 3);

// Returns a reference, not a copy: an assignment through it changes the current base at once, and
// the caller must then signal the modification.
TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// Copies the weights into the array type that the WinOptio comparisons take, so those work on a
// snapshot and cannot alter the base.
WinOptio::TCriteres CriteresDeLaBase() {
  WinOptio::TCriteres c{};
  for (std::size_t k = 0; k < c.size(); ++k) c[k] = Infos().PoidsCriteres[k];
  return c;
}

// At most six characters typed in a weight's cell.
class TDelegueCritere : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The limit counts the sign too: "-12345" fits and "-123456" does not. The cast leaves an editor
  // that is not a line edit as it is.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(6);
    return w;
  }
};

}  // namespace

// Builds both panels, then loads the criteria, fills the grid and sets the options, in that order.
// Every child gets a parent, so Qt destroys them with the widget.
TFichePreferencesPlacement::TFichePreferencesPlacement(QWidget* owner) : QWidget(owner) {
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FichePreferencesPlacement"));
  // Starts hidden explicitly; otherwise Qt would show this child together with its owner.
  hide();
  PanelPreferences = ControlesFiches::Panneau(this, "PanelPreferences");
  PanelPreferences->setGeometry(0, 0, 440, 340);
  QWidget* p = PanelPreferences;
  // The six radio buttons share one parent, so the group index (1, 2 or 3) is what separates them
  // into three independent pairs. All of them, like the boxes below, lead to the same handler,
  // which rereads the whole panel instead of finding out which control was clicked.
  auto radio = [&](const char* nom, const char* cle, int groupe, const QRect& place) {
    auto* r = new TXeSkinRadioButton(p);
    r->setObjectName(QLatin1String(nom));
    r->SetCaption(Traduire(cle));
    r->GroupIndex = groupe;
    r->setGeometry(place);
    r->OnClick = [this](TXeCustomCBRB&) { CheckBoxClick(); };
    return r;
  };
  auto coche = [&](const char* nom, const char* cle, const QRect& place) {
    auto* c = new TXeSkinCheckBox(p);
    c->setObjectName(QLatin1String(nom));
    c->SetCaption(Traduire(cle));
    c->setGeometry(place);
    c->OnClick = [this](TXeCustomCBRB&) { CheckBoxClick(); };
    return c;
  };
  LabelRegrouper = Label(p, "LabelRegrouper", Traduire("FicPreferencesPlacementRegrouper"),
                         QRect(8, 4, 420, 18));
  RadioButtonRegrouperMiJournee = radio("RadioButtonRegrouperMiJournee",
                                        "FicPreferencesPlacementRegrouperMiJournee", 1,
                                        QRect(20, 24, 200, 20));
  RadioButtonRegrouperDebutJournee = radio("RadioButtonRegrouperDebutJournee",
                                           "FicPreferencesPlacementRegrouperDebutJournee", 1,
                                           QRect(220, 24, 210, 20));
  LabelCoursQuinzaine = Label(p, "LabelCoursQuinzaine",
                              Traduire("FicPreferencesPlacementCoursQuinzaine"),
                              QRect(8, 50, 420, 18));
  CheckBoxRegrouperCoursQuinzaine =
      coche("CheckBoxRegrouperCoursQuinzaine", "FicPreferencesPlacementRegrouperMemePlage",
            QRect(20, 70, 410, 20));
  CheckBoxRepartirCoursQuinzaineMemeMatiere =
      coche("CheckBoxRepartirCoursQuinzaineMemeMatiere",
            "FicPreferencesPlacementRepartirMemeMatiere", QRect(20, 92, 410, 20));
  LabelMaxHoraireMat = Label(p, "LabelMaxHoraireMat",
                             Traduire("FicPreferencesPlacementMaxHoraireMat"),
                             QRect(20, 116, 410, 18));
  RadioButtonMaxHMat_Q = radio("RadioButtonMaxHMat_Q", "FicPreferencesPlacementMaxHoraire_Q", 2,
                               QRect(32, 136, 400, 20));
  RadioButtonMaxHMat_AB = radio("RadioButtonMaxHMat_AB", "FicPreferencesPlacementMaxHoraire_AB",
                                2, QRect(32, 156, 400, 20));
  LabelMaxHoraireRess = Label(p, "LabelMaxHoraireRess",
                              Traduire("FicPreferencesPlacementMaxHoraireRess"),
                              QRect(20, 180, 410, 18));
  RadioButtonMaxHRess_Q = radio("RadioButtonMaxHRess_Q", "FicPreferencesPlacementMaxHoraire_Q",
                                3, QRect(32, 200, 400, 20));
  RadioButtonMaxHRess_AB = radio("RadioButtonMaxHRess_AB", "FicPreferencesPlacementMaxHoraire_AB",
                                 3, QRect(32, 220, 400, 20));
  LabelTrous = Label(p, "LabelTrous", Traduire("FicPreferencesPlacementTrous"),
                     QRect(8, 246, 420, 18));
  CheckBoxLaisserTrousDemiHeure = coche("CheckBoxLaisserTrousDemiHeure",
                                        "FicPreferencesPlacementLaisserTrousDemiHeure",
                                        QRect(20, 266, 410, 20));
  LabelPlageCommeTrou = Label(p, "LabelPlageCommeTrou",
                              Traduire("FicPreferencesPlacementPlageCommeTrou"),
                              QRect(20, 288, 420, 18));
  // The two boxes under their label.
  CheckBoxPourLesProfs = coche("CheckBoxPourLesProfs", "FicPreferencesPlacementPourLesProfs",
                               QRect(32, 308, 190, 20));
  CheckBoxPourLesClasses = coche("CheckBoxPourLesClasses",
                                 "FicPreferencesPlacementPourLesClasses", QRect(222, 308, 190, 20));
  for (QLabel* l : {LabelRegrouper, LabelCoursQuinzaine, LabelTrous}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  ButtonReinitPreferences = ControlesFiches::Bouton(
      p, "ButtonReinitPreferences", Traduire("FicPreferencesPlacementParDefaut"), 0,
      QRect(300, 2, 130, 22));
  QObject::connect(ButtonReinitPreferences, &QPushButton::clicked, this,
                   [this] { ButtonReinitPreferencesClick(); });

  PanelCriteres = ControlesFiches::Panneau(this, "PanelCriteres");
  GrilleCriteres = new QTableWidget(PanelCriteres);
  GrilleCriteres->setObjectName(QStringLiteral("GrilleCriteres"));
  GrilleCriteres->setColumnCount(2);
  GrilleCriteres->setHorizontalHeaderLabels(
      {VersQString(Traduire("FicCalcuCriteresDeCalcul")), QString()});
  GrilleCriteres->verticalHeader()->hide();
  GrilleCriteres->setSelectionMode(QAbstractItemView::SingleSelection);
  GrilleCriteres->setItemDelegateForColumn(1, new TDelegueCritere(GrilleCriteres));
  GrilleCriteres->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
  // Qt emits itemChanged for changes made by code as well as by the user. The flag drops the
  // former, without which filling the grid would be taken for typing and would mark the base as
  // modified. Table rows count from 0 and criteria rows from 1, hence the added 1.
  QObject::connect(GrilleCriteres, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (remplissage_ || i->column() != 1) return;
    SaisirCritere(i->row() + 1, DepuisQString(i->text()));
  });
  QObject::connect(GrilleCriteres, &QTableWidget::cellDoubleClicked, this,
                   [this](int, int) { GrilleCriteresDblClick(); });
  ButtonReinitCriteres = ControlesFiches::Bouton(PanelCriteres, "ButtonReinitCriteres",
                                                 Traduire("FicPreferencesPlacementParDefaut"), 0,
                                                 QRect(0, 0, 130, 22));
  QObject::connect(ButtonReinitCriteres, &QPushButton::clicked, this,
                   [this] { ButtonReinitCriteresClick(); });
  // RemplirGrille finds its rows, labels and limits in Criteres, so this must come first. The grid
  // is then already up to date, and Afficher is told not to fill it again.
  Criteres = WinOptio::InitialiserCriteres(ModeleDeLaBase::ModelePartage());
  RemplirGrille();
  Afficher(false);
}

// Rebuilds every row from Criteres and the base's weights, then sizes the grid and its panel to
// fit. It replaces the cell items, and QTableWidget deletes those it replaces, so it must not run
// from within a cell's own change.
void TFichePreferencesPlacement::RemplirGrille() {
  remplissage_ = true;
  const int lignes = WinOptio::NombreCriteresAffiches(Criteres);
  const int largeur = 440;
  GrilleCriteres->setRowCount(lignes);
  // The columns take 386 and 50 of the 440 pixels, which leaves 4 for the frame; the height below
  // reserves 4 as well.
  GrilleCriteres->setColumnWidth(0, largeur - 54);
  GrilleCriteres->setColumnWidth(1, 50);
  const bool modifiable = !WinFichier::EnConsultation();
  for (int ligne = 1; ligne <= lignes; ++ligne) {
    // A grid row is not a weight index: only displayed criteria have a row, so the index has to be
    // looked up before reading a description or a weight.
    const WinOptio::TCritereAffiche& c = Criteres[WinOptio::IndiceCritereDeLigne(Criteres, ligne)];
    // The upper limit is padded to four characters: limits of 0 and 50 would give "[0 >   50]".
    const std::string plage = Format("[%d %s %4d]", c.Minimum, ">", c.Maximum);
    auto* libelle = new QTableWidgetItem(VersQString(Traduire(c.Libelle) + "  " + plage));
    libelle->setFlags(Qt::ItemIsEnabled);
    QFont gras = libelle->font();
    gras.setBold(true);
    libelle->setFont(gras);
    GrilleCriteres->setItem(ligne - 1, 0, libelle);
    const std::size_t k = WinOptio::IndiceCritereDeLigne(Criteres, ligne);
    // The cell shows the value ValeurAffichee derives from the weight, not necessarily the raw
    // weight; SaisirCritere goes the other way through PoidsSaisi.
    auto* valeur = new QTableWidgetItem(
        QString::number(WinOptio::ValeurAffichee(c, Infos().PoidsCriteres[k])));
    valeur->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valeur->setFont(gras);
    // In consultation mode the cell can be neither selected nor edited. SaisirCritere tests the
    // mode again before writing.
    valeur->setFlags(modifiable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::ItemIsEnabled);
    GrilleCriteres->setItem(ligne - 1, 1, valeur);
    GrilleCriteres->setRowHeight(ligne - 1, 20);
  }
  // Header height, 20 pixels a row and 4 for the frame: nine rows need the header plus 184. The
  // button sits 6 pixels lower, aligned right.
  const int hauteur = GrilleCriteres->horizontalHeader()->sizeHint().height() + 20 * lignes + 4;
  GrilleCriteres->setGeometry(0, 0, largeur, hauteur);
  ButtonReinitCriteres->move(largeur - ButtonReinitCriteres->width(), hauteur + 6);
  PanelCriteres->setGeometry(0, 0, largeur, hauteur + 6 + ButtonReinitCriteres->height());
  remplissage_ = false;
}

bool TFichePreferencesPlacement::CriteresParDefaut() const {
  return WinOptio::CriteresParDefaut(CriteresDeLaBase(), ModeleDeLaBase::ModelePartage());
}

// Takes the weights as well as the preferences, because two of the options are kept in weights 10
// and 4.
bool TFichePreferencesPlacement::PreferencesParDefaut() const {
  return WinOptio::PreferencesParDefaut(CriteresDeLaBase(), ModeleDeLaBase::LirePreferences());
}

// Sets the controls from the base without notification: a notified change would enter
// CheckBoxClick, which would write a half-updated panel back to the base and call this method
// again. Each radio pair is set from one test and its opposite, so exactly one button of a pair is
// checked.
void TFichePreferencesPlacement::Afficher(bool avecGrille) {
  const TypeInfosBase& i = Infos();
  const std::uint8_t o = i.OptionsQuinzaine;
  RadioButtonRegrouperMiJournee->SetCheckedSansNotification(i.RegrouperMiJournee != 0);
  RadioButtonRegrouperDebutJournee->SetCheckedSansNotification(i.RegrouperMiJournee == 0);
  // Only the sign counts: -30 ticks the box, as would any other negative weight, and 0 clears it.
  // Weight 4 below is read the same way.
  CheckBoxRegrouperCoursQuinzaine->SetCheckedSansNotification(i.PoidsCriteres[10] < 0);
  CheckBoxRepartirCoursQuinzaineMemeMatiere->SetCheckedSansNotification(
      (o & RepartirQuinzaineMemeMatiere) != 0);
  RadioButtonMaxHMat_Q->SetCheckedSansNotification((o & MaxHeuresMatieresParSemaine) != 0);
  RadioButtonMaxHMat_AB->SetCheckedSansNotification((o & MaxHeuresMatieresParSemaine) == 0);
  RadioButtonMaxHRess_Q->SetCheckedSansNotification((o & MaxHeuresRessourcesParSemaine) != 0);
  RadioButtonMaxHRess_AB->SetCheckedSansNotification((o & MaxHeuresRessourcesParSemaine) == 0);
  CheckBoxLaisserTrousDemiHeure->SetCheckedSansNotification(i.PoidsCriteres[4] < 0);
  // The stored value is the reverse of the box: 0 means ticked. CheckBoxClick and the reset follow
  // the same convention.
  CheckBoxPourLesProfs->SetCheckedSansNotification(i.TrousMiJourneeProfesseurs == 0);
  CheckBoxPourLesClasses->SetCheckedSansNotification(i.TrousMiJourneeClasses == 0);
  ButtonReinitPreferences->setEnabled(!PreferencesParDefaut());
  ButtonReinitCriteres->setEnabled(!CriteresParDefaut());
  // Callers pass false when the grid is already right or when one of its cells is being changed.
  if (avecGrille) RemplirGrille();
}

void TFichePreferencesPlacement::DefinirTaillePolice(int taille) {
  for (QWidget* w : {PanelPreferences, PanelCriteres}) {
    QFont f = w->font();
    f.setPointSize(taille);
    w->setFont(f);
  }
  // The headings get their size through a copy of their own font, which keeps the bold set at
  // construction.
  for (QLabel* l : {LabelRegrouper, LabelCoursQuinzaine, LabelTrous}) {
    QFont f = l->font();
    f.setPointSize(taille);
    l->setFont(f);
  }
}

void TFichePreferencesPlacement::SignalerModification() { WinFichier::SignalerBaseModifiee(); }

// Rewrites all the options from the controls, whichever one was clicked, so the panel must reflect
// the base beforehand; Afficher ensures that.
void TFichePreferencesPlacement::CheckBoxClick() {
  TypeInfosBase& i = Infos();
  // A box holds only on or off, so ticking it stores a fixed weight, -30 here and -200 for weight
  // 4, and clearing it stores 0.
  i.PoidsCriteres[10] = CheckBoxRegrouperCoursQuinzaine->Checked() ? -30 : 0;
  i.PoidsCriteres[4] = CheckBoxLaisserTrousDemiHeure->Checked() ? -200 : 0;
  i.RegrouperMiJournee = RadioButtonRegrouperMiJournee->Checked() ? 1 : 0;
  std::uint8_t o = i.OptionsQuinzaine;
  // Sets or clears the mask and leaves the other bits alone: clearing 12 in 15 gives 3. The cast
  // is needed because the bitwise operators yield an int.
  auto bits = [&o](std::uint8_t masque, bool valeur) {
    o = static_cast<std::uint8_t>(valeur ? o | masque : o & ~masque);
  };
  bits(RepartirQuinzaineMemeMatiere, CheckBoxRepartirCoursQuinzaineMemeMatiere->Checked());
  bits(MaxHeuresMatieresParSemaine, RadioButtonMaxHMat_Q->Checked());
  bits(MaxHeuresRessourcesParSemaine, RadioButtonMaxHRess_Q->Checked());
  i.OptionsQuinzaine = o;
  i.TrousMiJourneeProfesseurs = CheckBoxPourLesProfs->Checked() ? 0 : 1;
  i.TrousMiJourneeClasses = CheckBoxPourLesClasses->Checked() ? 0 : 1;
  SignalerModification();
  Afficher(false);
}

// Option values after a reset: courses grouped around midday, fortnightly courses on the same
// slot, and every other box cleared. With all bits at 0, both maxima go back to the two-week
// average.
void TFichePreferencesPlacement::ButtonReinitPreferencesClick() {
  TypeInfosBase& i = Infos();
  i.PoidsCriteres[10] = -30;
  i.PoidsCriteres[4] = 0;
  i.OptionsQuinzaine = 0;
  i.RegrouperMiJournee = 1;
  i.TrousMiJourneeProfesseurs = 1;
  i.TrousMiJourneeClasses = 1;
  SignalerModification();
  Afficher(false);
}

void TFichePreferencesPlacement::ButtonReinitCriteresClick() {
  Criteres = WinOptio::InitialiserCriteres(ModeleDeLaBase::ModelePartage());
  // Criteria that are not displayed keep their weight, so this button changes nothing the grid
  // does not show.
  for (std::size_t k = 0; k < Criteres.size(); ++k)
    if (Criteres[k].Affiche) Infos().PoidsCriteres[k] = Criteres[k].ValeurParDefaut;
  SignalerModification();
  Afficher(true);
}

void TFichePreferencesPlacement::GrilleCriteresDblClick() {
  SignalerModification();
  ButtonReinitCriteres->setEnabled(!CriteresParDefaut());
}

// Stores the weight typed in a row counted from 1. Text from which PoidsSaisi gets no weight
// leaves the base untouched and unsignalled, and the cell goes back to the stored value.
void TFichePreferencesPlacement::SaisirCritere(int ligne, const std::string& texte) {
  const std::size_t k = WinOptio::IndiceCritereDeLigne(Criteres, ligne);
  // Only weights 0 to 9 can be typed. Weight 10 belongs to the fortnight box, and a higher index
  // is neither written nor redisplayed.
  if (k < 10 && !WinFichier::EnConsultation()) {
    // Set before the text is converted, so it records the attempt to enter this criterion and not
    // its outcome.
    if (k == 9) WinOptio::CritereImpairFixe = true;
    if (const auto poids = WinOptio::PoidsSaisi(Criteres[k], texte)) {
      Infos().PoidsCriteres[k] = *poids;
      SignalerModification();
    }
  }
  // The value kept shows, whatever was typed (the cell is changed in place:
  // this may run from the cell's own change).
  if (k < 10)
    if (QTableWidgetItem* i = GrilleCriteres->item(ligne - 1, 1)) {
      // setText emits itemChanged again; without the flag this method would call itself.
      remplissage_ = true;
      i->setText(QString::number(WinOptio::ValeurAffichee(Criteres[k], Infos().PoidsCriteres[k])));
      remplissage_ = false;
    }
  // A typed weight can alter an option's box and both reset buttons. The grid is left out because
  // refilling it would delete the item whose change may still be in progress.
  Afficher(false);
}

namespace FicPreferencesPlacement {

void Initialiser() { Traduction::AjouterTextes(TextesFicPreferencesPlacement); }

}  // namespace FicPreferencesPlacement
}  // namespace zem
