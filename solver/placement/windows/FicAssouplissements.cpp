/*
 * Lets the user decide which families of constraints the solver may relax and by what margin. A
 * table describes each family, and from it the constructor builds a combo panel per family and a
 * list of those the base really uses. The values live in the base's current set of relaxations,
 * fetched afresh on each access; handlers write there, then redraw from it and mark the base as
 * modified. The constructor does not call Actualiser, which must run before the radio buttons and
 * the visible panel reflect the set. One panel at a time is moved into the group box, under the
 * list.
 */
#include "solver/placement/windows/FicAssouplissements.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/PresenceContraintesSouples.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/windows/FicAssouplissementParMatiere.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

// The unit's own helpers (named apart from those of the other windows built
// in the same batch).
namespace FicAssouplissementsPrive {
namespace {

using TFamille = TFicheAssouplissements::TFamille;
namespace P = PresenceContraintesSouples;

// What a family's combo offers.
enum class TItems { Fois, Durees, DemiJournees, PlagesLibres, Points };

// Second half of the lookup key of a relaxation: constraint type 4 is listed under both values, so
// the type alone does not tell those two families apart.
constexpr std::uint8_t GenreProf = 0, GenreClasse = 2;

// One row drives everything about a family: its lookup key, its widgets' object names, the items
// of its combo, its lines of text and the test that decides whether it is listed.
struct TDescriptionFamille {
  std::uint8_t Type;
  std::uint8_t Genre;
  const char* Panneau;
  // Object name given to the family's combo. The second half-day combo has no entry here;
  // ConstruirePanneaux creates it apart.
  const char* Combo;
  TItems Items;
  // The title's key, then those of the panel's lines.
  std::vector<const char*> Textes;
  // Listed when the base uses one of these (flag word, kinds of subject rules).
  std::uint16_t Drapeaux;
  // Compared with the kinds present in the base. A family that leaves this at 0 depends on its
  // flag word alone, and the reverse holds for one whose flag word is 0.
  std::uint8_t GenresMatieres;
  // The kinds of subject rules the subject choice handles (0: none).
  std::uint8_t GenresChoix;
};

// The rows must stand in the order of TFamille, because Description uses the enum value as the
// index. The same order gives the order of the lines in the list on screen.
const TDescriptionFamille Familles[] = {
    {15, GenreClasse, "PanelAssoupIncompMat", "ComboBoxIncompMat", TItems::Fois,
     {"FicAssouplissementsIncompMat", "FicAssouplissementsIncompMat1",
      "FicAssouplissementsIncompMat2", "FicAssouplissementsIncompMat3"},
     0, 0x07, 7},
    {14, GenreClasse, "PanelAssoupSuccMat", "ComboBoxSuccMat", TItems::Fois,
     {"FicAssouplissementsSuccMat", "FicAssouplissementsSuccMat1", "FicAssouplissementsSuccMat2",
      "FicAssouplissementsSuccMat3"},
     0, 0x08, 8},
    {21, GenreClasse, "PanelAssoupMaxHMat", "ComboBoxMaxHMat", TItems::Durees,
     {"FicAssouplissementsMaxHMat", "FicAssouplissementsMaxHMat1", "FicAssouplissementsMaxHMat2"},
     0, 0x30, 48},
    {4, GenreProf, "PanelAssoupMaxHProf", "ComboBoxMaxHProf", TItems::Durees,
     {"FicAssouplissementsMaxHProf", "FicAssouplissementsMaxHProf1",
      "FicAssouplissementsMaxHProf2"},
     P::MaxJourProf | P::MaxDemiJourProf, 0, 0},
    {4, GenreClasse, "PanelAssoupMaxHClasse", "ComboBoxMaxHClasse", TItems::Durees,
     {"FicAssouplissementsMaxHClasse", "FicAssouplissementsMaxHClasse1",
      "FicAssouplissementsMaxHClasse2"},
     P::MaxJourClasse | P::MaxDemiJourClasse, 0, 0},
    {13, GenreProf, "PanelAssoupDJT", "ComboBoxDJT1", TItems::DemiJournees,
     {"FicAssouplissementsDemiJourneeTrav", "FicAssouplissementsDemiJourneeTrav1",
      "FicAssouplissementsDemiJourneeTrav2", "FicAssouplissementsDemiJourneeTrav3"},
     P::DemiJourneesProf, 0, 0},
    {12, GenreProf, "PanelAssoupPLG", "ComboBoxPLG", TItems::PlagesLibres,
     {"FicAssouplissementsPlagesLibres", "FicAssouplissementsPlagesLibres1",
      "FicAssouplissementsPlagesLibres2"},
     P::JoursLibresProf | P::DemiJoursLibresProf, 0, 0},
    {33, GenreClasse, "PanelAssoupPoidsPedag", "ComboBoxPoidsPedag", TItems::Points,
     {"FicAssouplissementsPoidsPedag", "FicAssouplissementsPoidsPedag1",
      "FicAssouplissementsPoidsPedag2"},
     P::PoidsJournee | P::PoidsDemiJournee, 0, 0},
};
// Catches a missing or extra row, but not two rows swapped: the order still has to be checked by
// hand when a family is added.
static_assert(std::size(Familles) == TFicheAssouplissements::NombreFamilles);

// No bounds check: the family must be below NombreFamilles.
const TDescriptionFamille& Description(TFamille f) { return Familles[static_cast<int>(f)]; }

// Held to at least 1 because the result is used as a divisor, both when the durations are written
// out and when the pedagogical weight is rounded.
int PlacesParHeure() { return std::max(1, WinPreference::InfosBaseCourante().PlacesParHeure); }

// The items of a combo: their texts and values.
std::vector<std::pair<std::string, int>> Items(TItems items) {
  using Traduction::Traduire;
  // Each pair holds the text shown and the value stored. The value is what gets written to the
  // relaxation and what is searched for when it is shown again, so the two uses must keep the same
  // unit.
  std::vector<std::pair<std::string, int>> r;
  const int ph = PlacesParHeure();
  switch (items) {
    case TItems::Fois:
      r = {{"1 " + Traduire("FicAssouplissementFois"), 1},
           {"2 " + Traduire("FicAssouplissementFoiss"), 2},
           {"3 " + Traduire("FicAssouplissementFoiss"), 3}};
      break;
    case TItems::Durees:
      // One item per place, up to three hours, the value being the number of places. With 4 places
      // per hour, t = 1 gives "0h15", t = 5 gives "1h15" and the last one, t = 12, gives "3h00".
      for (int t = 1; t <= 3 * ph; ++t)
        r.emplace_back(Format("%u%s%.2u", static_cast<unsigned>(t / ph), std::string("h"),
                              static_cast<unsigned>((t % ph) * (60 / ph))),
                       t);
      break;
    case TItems::DemiJournees:
      // Starts at 0, unlike the other lists, so that mornings and afternoons can be set apart, one
      // of the two granting nothing.
      for (int v = 0; v <= 3; ++v) r.emplace_back(std::to_string(v), v);
      break;
    case TItems::PlagesLibres:
      for (int v = 1; v <= 3; ++v) r.emplace_back(std::to_string(v), v);
      break;
    case TItems::Points:
      // Points are stored multiplied by the places per hour: with 4 places per hour, "2 points"
      // has the value 8. A stored value that is not such a multiple matches no item, which is why
      // AfficherValeurs rounds it first.
      r = {{"1 " + Traduire("FicAssouplissementPoint"), ph},
           {"2 " + Traduire("FicAssouplissementPoints"), 2 * ph},
           {"3 " + Traduire("FicAssouplissementPoints"), 3 * ph}};
      break;
  }
  return r;
}

// The value travels as the item's user data, which is where IndexDeValeur and ComboValeurChange
// look for it. Filling a combo does not emit activated, so no handler runs and nothing is written
// to the set.
void Remplir(QComboBox* combo, const std::vector<std::pair<std::string, int>>& items) {
  combo->clear();
  for (const auto& [texte, valeur] : items) combo->addItem(VersQString(texte), valeur);
}

// The item of a value; -1 when none matches.
int IndexDeValeur(const QComboBox* combo, int valeur) { return combo->findData(valeur); }

// The value a family's first combo shows, read from its relaxation.
int ValeurPremiere(TFamille f, const TAssouplissement& a) {
  // These two families are told by the family and not by the class of the relaxation: their combo
  // shows Actif, the number of times, rather than a threshold.
  if (f == TFamille::IncompMat || f == TFamille::SuccMat) return a.Actif;
  if (const auto* s = dynamic_cast<const TAssouplissementSeuilSimple*>(&a)) return s->Seuil;
  if (const auto* p = dynamic_cast<const TAssouplissementPLG*>(&a)) return p->Seuil;
  if (const auto* d = dynamic_cast<const TAssouplissementDJT*>(&a)) return d->SeuilMatins;
  // A relaxation of another class has no value to show; -1 is not among the values Items offers,
  // so the combo ends up with no selection.
  return -1;
}

// The counterpart of ValeurPremiere: both must pick the same field for a family, or a choice would
// be written in one place and read back from another. A relaxation of an unexpected class is left
// unchanged.
void EcrirePremiere(TFamille f, TAssouplissement& a, int valeur) {
  const auto octet = static_cast<std::int8_t>(valeur);
  if (f == TFamille::IncompMat || f == TFamille::SuccMat)
    a.Activer(static_cast<std::uint8_t>(valeur));
  else if (auto* s = dynamic_cast<TAssouplissementSeuilSimple*>(&a))
    s->Seuil = octet;
  else if (auto* p = dynamic_cast<TAssouplissementPLG*>(&a))
    p->Seuil = octet;
  else if (auto* d = dynamic_cast<TAssouplissementDJT*>(&a))
    d->SeuilMatins = octet;
}

// Called at each use instead of being kept in a member, so the window follows whatever set is
// current.
TJeuDAssouplissements& Jeu() { return AssouplissementsDeLaBase::AssouplissementsCourants(); }

// In pixels; it sets both the row height and the height of the list.
constexpr int HauteurLigne = 18;

}  // namespace
}  // namespace FicAssouplissementsPrive

namespace AS = FicAssouplissementsPrive;
using Traduction::Traduire;

namespace FicAssouplissements {

// The keys are those named in Familles and in the constructors of the controls. Singular and
// plural have separate keys even where the French words are the same, so that another language can
// tell them apart.
const Traduction::TTexte Textes[] = {
    {"FicAssouplissementFois", "fois"},
    {"FicAssouplissementFoiss", "fois"},
    {"FicAssouplissementPoint", "point"},
    {"FicAssouplissementPoints", "points"},
    {"FicAssouplissementsInfo1",
     "Le calcul respecte toutes les contraintes : un cours qui ne peut être placé sans en "
     "enfreindre une reste en échec."},
    {"FicAssouplissementsInfo2",
     "En choisissant d'assouplir les contraintes, vous permettez à la résolution des échecs "
     "de dépasser un peu certaines limites, dans les marges que vous fixez."},
    {"FicAssouplissementsInfo3",
     "Seules les familles de contraintes présentes dans la base sont proposées."},
    {"FicAssouplissementsDeContraintes", " Assouplissement des contraintes "},
    {"FicAssouplissementsRespectContraintes", "Respecter toutes les contraintes"},
    {"FicAssouplissementsAssouplissement", "Assouplir les contraintes suivantes :"},
    {"FicAssouplissementsMaxContraintes",
     "Nombre maximum de contraintes à assouplir par ressource :"},
    {"FicAssouplissementsValeursStandard", "Valeurs standard"},
    {"FicAssouplissementsMaxHMat", "Maxima horaires des matières"},
    {"FicAssouplissementsMaxHMat1", "Dépassement accordé une fois par semaine et par classe :"},
    {"FicAssouplissementsMaxHMat2", "pour les matières précisées classe par classe."},
    {"FicAssouplissementsIncompMat", "Incompatibilités de matières"},
    {"FicAssouplissementsIncompMat1", "Une incompatibilité peut être ignorée"},
    {"FicAssouplissementsIncompMat2", "par semaine et par classe, une fois par jour au plus,"},
    {"FicAssouplissementsIncompMat3", "pour les matières précisées classe par classe."},
    {"FicAssouplissementsSuccMat", "Successions interdites de matières"},
    {"FicAssouplissementsSuccMat1", "Une succession interdite peut être admise"},
    {"FicAssouplissementsSuccMat2", "par semaine et par classe, une fois par jour au plus,"},
    {"FicAssouplissementsSuccMat3", "pour les matières précisées classe par classe."},
    {"FicAssouplissementsPoidsPedag", "Poids pédagogiques"},
    {"FicAssouplissementsPoidsPedag1", "Poids supplémentaire accordé un jour par semaine :"},
    {"FicAssouplissementsPoidsPedag2", "au-delà des limites du matin, de l'après-midi ou de la journée."},
    {"FicAssouplissementsMaxHProf", "Maxima horaires des professeurs"},
    {"FicAssouplissementsMaxHProf1", "Dépassement accordé une fois par semaine et par professeur :"},
    {"FicAssouplissementsMaxHProf2", "au-delà du maximum de la journée ou de la demi-journée."},
    {"FicAssouplissementsMaxHClasse", "Maxima horaires des classes"},
    {"FicAssouplissementsMaxHClasse1", "Dépassement accordé une fois par semaine et par classe :"},
    {"FicAssouplissementsMaxHClasse2", "au-delà du maximum de la journée ou de la demi-journée."},
    {"FicAssouplissementsPlagesLibres", "Plages libres garanties"},
    {"FicAssouplissementsPlagesLibres1", "Demi-journées libres par semaine qui peuvent être retirées :"},
    {"FicAssouplissementsPlagesLibres2", "parmi les journées et demi-journées libres garanties."},
    {"FicAssouplissementsDemiJourneeTrav", "Maximum de demi-journées travaillées"},
    {"FicAssouplissementsDemiJourneeTrav1", "Une fois par semaine, sont accordés en plus :"},
    {"FicAssouplissementsDemiJourneeTrav2", "matins travaillés"},
    {"FicAssouplissementsDemiJourneeTrav3", "après-midi travaillés"},
    {"FicAssouplissementsPreciserMat", "Préciser..."},
    {"FicAssouplissementsPreciserMatParClasse", "Préciser les matières classe par classe"},
    {"FicAssouplissementsParametrage", "Paramétrage"},
    {"FicAssouplissementsParametrage1", "Sélectionnez une contrainte dans la liste pour régler sa marge."},
    {"FicAssouplissementsParametrage2",
     "Cliquez sur le cadenas d'une contrainte pour permettre ou interdire son assouplissement."},
    {"FicAssouplissementsParametrage3", "Les valeurs standard rétablissent les marges d'origine."},
};

// Needs to run before a window is built: the fixed labels are translated once, at construction,
// and texts registered later would not reach them.
void Initialiser() { Traduction::AjouterTextes(Textes); }

// Coordinates are relative to the parent, so both widgets need the same one. QRect::bottom is the
// last row inside the rectangle, hence the + 1. Without a reference, the gap counts from the top
// of the parent.
void PlacerSous(QWidget* controle, const QWidget* reference, int ecart) {
  controle->move(controle->x(), reference ? reference->geometry().bottom() + 1 + ecart : ecart);
}
// Same rule across: right() is the last column inside, so + 1 gives the first free one. Without a
// reference the gap counts from the parent's left edge.
void PlacerADroiteDe(QWidget* controle, const QWidget* reference, int ecart) {
  controle->move(reference ? reference->geometry().right() + 1 + ecart : ecart, controle->y());
}
void AlignerAGaucheDe(QWidget* controle, const QWidget* libelle, int decalage) {
  controle->move(decalage + (libelle ? libelle->x() : 0), controle->y());
}
void AlignerEnHautDe(QWidget* controle, const QWidget* libelle, int decalage) {
  controle->move(controle->x(), decalage + (libelle ? libelle->y() : 0));
}
// Centres on the reference widget, or on the parent's contents when there is none; with neither,
// the widget goes to y = 0. For example, a control 20 high beside one 26 high at y = 394 goes to
// 394 + 3 = 397.
void CentrerVerticalement(QWidget* controle, const QWidget* libelle) {
  const int haut = libelle ? libelle->y() : 0;
  const int hauteur = libelle                          ? libelle->height()
                      : controle->parentWidget() != nullptr ? controle->parentWidget()->contentsRect().height()
                                                       : controle->height();
  controle->move(controle->x(), haut + (hauteur - controle->height()) / 2);
}
void CentrerHorizontalement(QWidget* controle, const QWidget* libelle) {
  const int gauche = libelle ? libelle->x() : 0;
  const int largeur = libelle                          ? libelle->width()
                      : controle->parentWidget() != nullptr ? controle->parentWidget()->contentsRect().width()
                                                       : controle->width();
  controle->move(gauche + (largeur - controle->width()) / 2, controle->y());
}

}  // namespace FicAssouplissements

namespace FA = FicAssouplissements;

// Can return null, and the callers test for it. The pointer is looked up again for each use and
// not stored in the window.
TAssouplissement* TFicheAssouplissements::AssouplissementDe(TFamille famille) {
  const auto& d = AS::Description(famille);
  return AS::Jeu().Trouver(d.Type, d.Genre, Hebdo::Annee);
}

// Takes a row of the list, not a family: rows skip the families that are not listed. The -1 of
// LigneSelectionnee is accepted and gives null.
TAssouplissement* TFicheAssouplissements::AssouplissementDeLigne(int ligne) const {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= Lignes.size()) return nullptr;
  return AssouplissementDe(Lignes[static_cast<std::size_t>(ligne)]);
}

TFicheAssouplissements::TFicheAssouplissements(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("FicheAssouplissements"));
  // No standing manager of violations is kept between runs: whether
  // violations are managed is the set's own choice, so there is nothing to
  // switch off here.
  GroupBoxViolContrainte = new QGroupBox(VersQString(Traduire("FicAssouplissementsDeContraintes")), this);
  GroupBoxViolContrainte->setObjectName(QStringLiteral("GroupBoxViolContrainte"));
  // Narrow enough that the resolution window, which sets the box beside its
  // counters, fits the smallest screen the program runs on.
  constexpr int Largeur = 500;
  // Leaves 12 pixels free on each side of the box: 500 - 24 = 476.
  constexpr int Interieur = Largeur - 24;
  GroupBoxViolContrainte->setGeometry(0, 0, Largeur, 430);
  QWidget* g = GroupBoxViolContrainte;
  RadioButtonSansAssoup =
      new QRadioButton(VersQString(Traduire("FicAssouplissementsRespectContraintes")), g);
  RadioButtonSansAssoup->setObjectName(QStringLiteral("RadioButtonSansAssoup"));
  RadioButtonSansAssoup->setGeometry(12, 22, 400, 20);
  RadioButtonAvecAssoup =
      new QRadioButton(VersQString(Traduire("FicAssouplissementsAssouplissement")), g);
  RadioButtonAvecAssoup->setObjectName(QStringLiteral("RadioButtonAvecAssoup"));
  RadioButtonAvecAssoup->setGeometry(12, 44, 400, 20);
  // Bound to clicked, which setChecked does not emit, so Actualiser can set the buttons without
  // coming back into ActiverAssoupSurClick.
  connect(RadioButtonSansAssoup, &QRadioButton::clicked, this, [this] { ActiverAssoupSurClick(false); });
  connect(RadioButtonAvecAssoup, &QRadioButton::clicked, this, [this] { ActiverAssoupSurClick(true); });
  LabelMaxContraintes = ControlesFiches::Label(
      g, "LabelMaxContraintes", Traduire("FicAssouplissementsMaxContraintes"), QRect(12, 70, Largeur - 120, 22));
  ComboMaxContraintes = new QComboBox(g);
  ComboMaxContraintes->setObjectName(QStringLiteral("ComboMaxContraintes"));
  ComboMaxContraintes->setGeometry(Largeur - 90, 70, 70, 22);
  FA::CentrerVerticalement(LabelMaxContraintes, ComboMaxContraintes);
  connect(ComboMaxContraintes, &QComboBox::activated, this, [this] { ComboMaxContraintesChange(); });

  ListeContraintes = new QTableWidget(0, 2, g);
  ListeContraintes->setObjectName(QStringLiteral("ListeContraintes"));
  // Tall enough for the eight families without scrolling: 8 rows of 18 pixels plus 4, that is 148.
  ListeContraintes->setGeometry(12, 98, Interieur, 8 * AS::HauteurLigne + 4);
  ListeContraintes->horizontalHeader()->hide();
  ListeContraintes->verticalHeader()->hide();
  ListeContraintes->verticalHeader()->setDefaultSectionSize(AS::HauteurLigne);
  ListeContraintes->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeContraintes->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeContraintes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeContraintes->setShowGrid(false);
  // Loaded before ConstruireListe, which draws the locks through RafraichirListe. A pixmap is not
  // a QObject, so no parent frees it; the destructor does.
  verrou_ = new QPixmap(QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "VerrouRouge")));
  ListeContraintes->setIconSize(verrou_->size());
  ListeContraintes->setColumnWidth(0, verrou_->width() + 6);
  ListeContraintes->horizontalHeader()->setStretchLastSection(true);
  connect(ListeContraintes, &QTableWidget::itemSelectionChanged, this,
          [this] { ListeContraintesSurSelection(); });
  connect(ListeContraintes, &QTableWidget::cellDoubleClicked, this,
          [this] { ListeContraintesDblClick(); });
  // A click in the lock column toggles the lock and goes no further.
  ListeContraintes->viewport()->installEventFilter(
      new ControlesFiches::TFiltre(this, [this](QObject*, QEvent* e) {
        // Other events go on to the list untouched, moves and releases included.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
          return false;
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        const int ligne = ListeContraintes->rowAt(p.y());
        // Clicks on the text column, or below the last row, keep their normal effect of selecting
        // or double-clicking.
        if (ListeContraintes->columnAt(p.x()) != 0 || ligne < 0) return false;
        // A double-click arrives as a press followed by a double-click event. The press alone
        // toggles, while both are consumed, so a fast double click changes the lock once and
        // reaches neither the selection nor ListeContraintesDblClick.
        if (e->type() == QEvent::MouseButtonPress) BasculerVerrou(ligne);
        return true;
      }));

  PanelSeparateur = ControlesFiches::Panneau(g, "PanelSeparateur");
  PanelSeparateur->setGeometry(12, 0, Interieur, 2);
  // Must follow the list's setGeometry, since it reads it: 98 + 148 + 6 puts the separator at y =
  // 252.
  FA::PlacerSous(PanelSeparateur, ListeContraintes, 6);
  PanelSeparateur->setStyleSheet(QStringLiteral("background-color: palette(mid);"));

  // Created outside the group box and hidden; Actualiser moves it over the list's place when
  // relaxation is turned off.
  MemoSiAssoupsInactifs = ControlesFiches::Label(
      this, "MemoSiAssoupsInactifs",
      "\n" + Traduire("FicAssouplissementsInfo1") + "\n\n" + Traduire("FicAssouplissementsInfo2") +
          "\n\n" + Traduire("FicAssouplissementsInfo3"),
      ListeContraintes->geometry());
  MemoSiAssoupsInactifs->setWordWrap(true);
  MemoSiAssoupsInactifs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MemoSiAssoupsInactifs->hide();

  BtnValeursStandards = ControlesFiches::Bouton(
      g, "BtnValeursStandards", Traduire("FicAssouplissementsValeursStandard"), 0,
      QRect(12, 394, 150, 26));
  connect(BtnValeursStandards, &TXebsSkinButton::clicked, this, [this] { BtnValeursStandardsClick(); });
  BoutonAideAssouplissement = new QToolButton(g);
  BoutonAideAssouplissement->setObjectName(QStringLiteral("BoutonAideAssouplissement"));
  BoutonAideAssouplissement->setIcon(QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "MonsieurFiche")));
  BoutonAideAssouplissement->setGeometry(Largeur - 42, 394, 30, 26);
  connect(BoutonAideAssouplissement, &QToolButton::clicked, this,
          [this] { BoutonAideAssouplissementClick(); });

  // The panels come before the list: ConstruireListe writes each line with TexteLigne, which reads
  // the text of the value from the combos built here.
  ConstruirePanneaux();
  RemplirMaxContraintes(1);
  PanneauCourant = nullptr;
  ConstruireListe();
  setFixedSize(GroupBoxViolContrainte->size());
}

// The widgets belong to their Qt parents; the lock pixmap is the one member to free by hand.
TFicheAssouplissements::~TFicheAssouplissements() { delete verrou_; }

// Builds one hidden panel per family, plus the one shown when no row is selected. They wait as
// children of this window until AfficherPanneau moves one into the group box, and their positions
// are relative to the panel, so the move does not disturb them.
void TFicheAssouplissements::ConstruirePanneaux() {
  const int largeur = ListeContraintes->width();
  auto titre = [](QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  };
  for (int i = 0; i < NombreFamilles; ++i) {
    const auto famille = static_cast<TFamille>(i);
    const auto& d = AS::Description(famille);
    QWidget* p = ControlesFiches::Panneau(this, d.Panneau);
    p->setGeometry(0, 0, largeur, 150);
    p->hide();
    titre(ControlesFiches::Label(p, "LabelTitre", Traduire(d.Textes[0]), QRect(0, 4, largeur, 20)));
    int y = 28;
    // Text 0 is the title, so the lines start at 1, at y = 28 and every 26 pixels. With four texts
    // they stand at 28, 54 and 80, and y leaves the loop at 106.
    for (std::size_t l = 1; l < d.Textes.size(); ++l, y += 26)
      ControlesFiches::Label(p, "LabelLigne", Traduire(d.Textes[l]), QRect(8, y, 330, 22));
    auto* combo = new QComboBox(p);
    combo->setObjectName(VersQString(d.Combo));
    combo->setGeometry(350, 28, 110, 22);
    AS::Remplir(combo, AS::Items(d.Items));
    // activated answers to the user's choice and not to setCurrentIndex, so AfficherValeurs can
    // set the combos without writing back to the set.
    connect(combo, &QComboBox::activated, this, [this, combo] { ComboValeurChange(combo); });
    Combos[static_cast<std::size_t>(i)] = combo;
    if (famille == TFamille::DJT) {
      // One combo per half-day, each before its words.
      combo->setGeometry(8, 54, 50, 22);
      ComboBoxDJT2 = new QComboBox(p);
      ComboBoxDJT2->setObjectName(QStringLiteral("ComboBoxDJT2"));
      ComboBoxDJT2->setGeometry(8, 80, 50, 22);
      AS::Remplir(ComboBoxDJT2, AS::Items(d.Items));
      connect(ComboBoxDJT2, &QComboBox::activated, this, [this] { ComboValeurChange(ComboBoxDJT2); });
      // Found by object name, so the name given in the loop above must stay the same here. The
      // first line, at y = 28, is a full sentence and stays put; the two below move to x = 8 + 50
      // + 8 = 66, clear of both combos, which share the same left edge and width.
      const auto lignes = p->findChildren<QLabel*>(QStringLiteral("LabelLigne"));
      for (QLabel* l : lignes)
        if (l->y() > 28) FA::PlacerADroiteDe(l, combo, 8);
    }
    if (d.GenresChoix != 0) {
      // y is already one step past the last line, so y - 26 sets the button level with that line:
      // 80 for a family with three lines, 54 for one with two.
      auto* b = ControlesFiches::Bouton(p, "ButtonParMatiere", Traduire("FicAssouplissementsPreciserMat"),
                                        0, QRect(350, y - 26, 110, 24));
      b->setToolTip(VersQString(Traduire("FicAssouplissementsPreciserMatParClasse")));
      const std::uint8_t type = d.Type;
      connect(b, &TXebsSkinButton::clicked, this, [this, type] { ButtonParMatiereClick(type); });
      (famille == TFamille::IncompMat ? ButtonIncompMat
       : famille == TFamille::SuccMat ? ButtonSuccMat
                                      : ButtonMaxHMat) = b;
      b->setObjectName(famille == TFamille::IncompMat ? QStringLiteral("ButtonIncompMat")
                       : famille == TFamille::SuccMat ? QStringLiteral("ButtonSuccMat")
                                                      : QStringLiteral("ButtonMaxHMat"));
    }
    Panneaux[static_cast<std::size_t>(i)] = p;
  }
  PanelSansSelection = ControlesFiches::Panneau(this, "PanelSansSelection");
  PanelSansSelection->setGeometry(0, 0, largeur, 150);
  PanelSansSelection->hide();
  titre(ControlesFiches::Label(PanelSansSelection, "LabelParametrage",
                               Traduire("FicAssouplissementsParametrage"), QRect(0, 4, largeur, 20)));
  QLabel* memo = ControlesFiches::Label(
      PanelSansSelection, "MemoParametrage",
      Traduire("FicAssouplissementsParametrage1") + "\n" + Traduire("FicAssouplissementsParametrage2") +
          "\n" + Traduire("FicAssouplissementsParametrage3"),
      QRect(8, 28, largeur - 8, 90));
  memo->setWordWrap(true);
  memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The list allows a single selected row, so the first is the one. Returns -1 when there is none,
// which the methods taking a row accept.
int TFicheAssouplissements::LigneSelectionnee() const {
  const auto lignes = ListeContraintes->selectionModel()->selectedRows();
  return lignes.isEmpty() ? -1 : lignes.first().row();
}

void TFicheAssouplissements::RemplirMaxContraintes(int n) {
  // The saved number is offered even when it exceeds n, so that it can still be shown: with 3
  // families listed and 5 saved, the combo runs from 1 to 5.
  const int max = std::max(n, static_cast<int>(AS::Jeu().NombreMaxContraintesAssouplies));
  ComboMaxContraintes->clear();
  for (int v = 1; v <= max; ++v) ComboMaxContraintes->addItem(QString::number(v), v);
  // With one choice or none there is nothing to pick.
  ComboMaxContraintes->setEnabled(max > 1);
}

void TFicheAssouplissements::ConstruireListe() {
  const TPresenceContraintesSouples presence = PresenceContraintesSouples::ContraintesSouplesPresentes();
  Lignes.clear();
  for (int i = 0; i < NombreFamilles; ++i) {
    const auto famille = static_cast<TFamille>(i);
    const auto& d = AS::Description(famille);
    // Either test is enough to list the family. For example, a base whose only kind of subject
    // rule is 0x10 matches the 0x30 of the maximum hours, but neither 0x07 nor 0x08.
    if ((presence.Drapeaux & d.Drapeaux) == 0 && (presence.GenresMatieres & d.GenresMatieres) == 0)
      continue;
    // A family without a relaxation in the set has nothing to edit, so it gets no row even if the
    // base has such constraints.
    if (AssouplissementDe(famille) == nullptr) continue;
    Lignes.push_back(famille);
  }
  ListeContraintes->setRowCount(static_cast<int>(Lignes.size()));
  // New rows have no items, and RafraichirListe uses item() without testing it, so each cell must
  // be filled before that call. Existing items are kept.
  for (int l = 0; l < ListeContraintes->rowCount(); ++l)
    for (int c = 0; c < 2; ++c)
      if (ListeContraintes->item(l, c) == nullptr) ListeContraintes->setItem(l, c, new QTableWidgetItem);
  // A resource can be offered as many relaxations as there are families listed, or more if the
  // saved number is higher.
  RemplirMaxContraintes(static_cast<int>(Lignes.size()));
  // With no family listed, relaxation cannot be chosen.
  RadioButtonAvecAssoup->setEnabled(!Lignes.empty());
  RafraichirListe();
}

// Gives the title, followed by the granted margin when the relaxation is applied. With 4 places
// per hour a threshold of 5 adds " (1h15)"; the half-day family adds both numbers, as in " (1,
// 2)".
std::string TFicheAssouplissements::TexteLigne(int ligne) const {
  TAssouplissement* a = AssouplissementDeLigne(ligne);
  if (a == nullptr) return {};
  const auto famille = Lignes[static_cast<std::size_t>(ligne)];
  const auto& d = AS::Description(famille);
  std::string texte = Traduire(d.Textes[0]);
  if (!a->Applique) return texte;
  const QComboBox* combo = Combos[static_cast<std::size_t>(famille)];
  const int i = AS::IndexDeValeur(combo, AS::ValeurPremiere(famille, *a));
  // A value the combo does not offer is not shown: the title stands alone rather than with a wrong
  // margin.
  if (i < 0) return texte;
  texte += " (" + DepuisQString(combo->itemText(i));
  if (famille == TFamille::DJT) {
    const auto* djt = dynamic_cast<const TAssouplissementDJT*>(a);
    const int j = djt ? AS::IndexDeValeur(ComboBoxDJT2, djt->SeuilApresMidis) : -1;
    if (j >= 0) texte += ", " + DepuisQString(ComboBoxDJT2->itemText(j));
  }
  return texte + ")";
}

void TFicheAssouplissements::RafraichirListe() {
  for (int l = 0; l < ListeContraintes->rowCount(); ++l) {
    const TAssouplissement* a = AssouplissementDeLigne(l);
    // The lock marks a relaxation that exists but is not applied. A row whose relaxation is
    // missing gets neither lock nor text.
    ListeContraintes->item(l, 0)->setIcon(a != nullptr && !a->Applique ? QIcon(*verrou_) : QIcon());
    ListeContraintes->item(l, 1)->setText(VersQString(TexteLigne(l)));
  }
  ListeContraintes->viewport()->update();
}

// Reloads the combos of every family from the set, not just the selected one, then shows the panel
// of the given row. A row out of range, such as -1, brings up the general instructions.
void TFicheAssouplissements::AfficherValeurs(int ligne) {
  const int ph = AS::PlacesParHeure();
  for (int i = 0; i < NombreFamilles; ++i) {
    const auto famille = static_cast<TFamille>(i);
    QComboBox* combo = Combos[static_cast<std::size_t>(i)];
    TAssouplissement* a = AssouplissementDe(famille);
    if (a == nullptr) {
      combo->setCurrentIndex(-1);
      continue;
    }
    if (famille == TFamille::PoidsPedag) {
      // The weight is granted in whole points: rounded up and kept so (a
      // value read from a damaged block that would pass a byte stays as it is).
      if (auto* s = dynamic_cast<TAssouplissementSeuilSimple*>(a); s != nullptr && s->Seuil > 0) {
        // Rounds up to a multiple of the places per hour, so that an item of the combo matches.
        // With 4 places per hour, 5 becomes (5 + 3) / 4 * 4 = 8, shown as 2 points, whereas 127
        // would give 128, too large for the signed byte, and is kept.
        const int arrondi = (s->Seuil + ph - 1) / ph * ph;
        if (arrondi <= 127) s->Seuil = static_cast<std::int8_t>(arrondi);
      }
    }
    combo->setCurrentIndex(AS::IndexDeValeur(combo, AS::ValeurPremiere(famille, *a)));
    if (famille == TFamille::DJT) {
      const auto* djt = dynamic_cast<const TAssouplissementDJT*>(a);
      ComboBoxDJT2->setCurrentIndex(djt ? AS::IndexDeValeur(ComboBoxDJT2, djt->SeuilApresMidis) : -1);
    }
  }
  ComboMaxContraintes->setCurrentIndex(
      ComboMaxContraintes->findData(static_cast<int>(AS::Jeu().NombreMaxContraintesAssouplies)));
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= Lignes.size())
    AfficherPanneau(PanelSansSelection, nullptr);
  else
    AfficherPanneau(Panneaux[static_cast<std::size_t>(Lignes[static_cast<std::size_t>(ligne)])],
                    AssouplissementDeLigne(ligne));
}

void TFicheAssouplissements::AfficherPanneau(QWidget* panneau, TAssouplissement* assouplissement) {
  // The panel leaving goes back to this window, hidden. When the same panel is asked for again it
  // stays in place and is only refreshed.
  if (PanneauCourant != nullptr && PanneauCourant != panneau) {
    PanneauCourant->hide();
    PanneauCourant->setParent(this);
  }
  PanneauCourant = panneau;
  if (panneau == nullptr) return;
  // Comes before the placing, because the positions read below are those of children of the group
  // box. setParent also hides the widget, hence the show at the end.
  panneau->setParent(GroupBoxViolContrainte);
  FA::PlacerSous(panneau, PanelSeparateur, 4);
  FA::AlignerAGaucheDe(panneau, ListeContraintes, 0);
  // A locked family keeps its panel visible but greyed, its button for the subjects included.
  // Without a relaxation the enabled state is left as it was.
  if (assouplissement != nullptr) panneau->setEnabled(assouplissement->Applique);
  panneau->show();
}

// Brings the window in line with the set and writes no choice of its own. It does not rebuild the
// list of families: ConstruireListe does that.
void TFicheAssouplissements::Actualiser() {
  const bool avec = AS::Jeu().AvecAssouplissement;
  RadioButtonAvecAssoup->setChecked(avec);
  RadioButtonSansAssoup->setChecked(!avec);
  BtnValeursStandards->setVisible(avec);
  if (avec) {
    MemoSiAssoupsInactifs->hide();
    MemoSiAssoupsInactifs->setParent(this);
    ListeContraintes->show();
    AfficherValeurs(LigneSelectionnee());
    RafraichirListe();
  } else {
    // Moved into the group box first, then given the list's geometry, which is relative to that
    // box; the explicit show is needed after the change of parent.
    MemoSiAssoupsInactifs->setParent(GroupBoxViolContrainte);
    MemoSiAssoupsInactifs->setGeometry(ListeContraintes->geometry());
    MemoSiAssoupsInactifs->show();
    ListeContraintes->hide();
  }
}

void TFicheAssouplissements::SignalerModification() { WinFichier::SignalerBaseModifiee(); }

bool TFicheAssouplissements::ChoisirMatieres(std::uint8_t type) {
  // Stays 0 for the types without subjects to choose. Type 14 gives 8, types 15 to 19 give 7 and
  // types 21 to 28 give 48, the same sets as GenresChoix in Familles.
  std::uint8_t genres = 0;
  if (type == 14) genres = 8;
  if (type >= 15 && type <= 19) genres = 7;
  if (type >= 21 && type <= 28) genres = 48;
  // Nothing to specify means nothing to refuse: the caller goes on as if subjects had been chosen,
  // without a window opening.
  if (genres == 0) return true;
  {
    // Owned by the window the settings stand in (this window is never seen
    // when they were moved into another): a window owned by a hidden one
    // stays hidden behind the others under some window managers.
    TFicheAssouplissementParMatiere fiche(GroupBoxViolContrainte->window(), genres);
    fiche.ShowModal();
  }
  // The answer comes from the links that exist once the window is closed, not from how it was
  // closed. With no subject relaxed for the type, the relaxation would have no effect, and the
  // callers turn it off.
  return WinRelationAssouplissementMatiereRessource::ExisteAssouplissementPourType(type);
}

void TFicheAssouplissements::ActiverAssoupSurClick(bool avec) {
  // Written before Actualiser, which reads this flag to decide what to show.
  AS::Jeu().AvecAssouplissement = avec;
  Actualiser();
  SignalerModification();
}

void TFicheAssouplissements::ListeContraintesSurSelection() {
  AfficherValeurs(LigneSelectionnee());
  RafraichirListe();
  // Lets the next double-click open the choice of subjects. The first press of a double-click on
  // another row selects it, so that double-click finds the flag already set.
  SelectionFaite = true;
}

// Locking is immediate. Unlocking first goes through the choice of subjects for the families that
// have one, and the lock stays closed if no subject is relaxed in the end.
void TFicheAssouplissements::BasculerVerrou(int ligne) {
  TAssouplissement* a = AssouplissementDeLigne(ligne);
  if (a == nullptr) return;
  if (a->Applique)
    a->Appliquer(false);
  else
    a->Appliquer(ChoisirMatieres(a->TypeContrainte));
  Actualiser();
  // Until the selection changes, the next double-click opens nothing: it only sets the flag again.
  SelectionFaite = false;
  SignalerModification();
}

void TFicheAssouplissements::ListeContraintesDblClick() {
  const int ligne = LigneSelectionnee();
  TAssouplissement* a = AssouplissementDeLigne(ligne);
  // A locked row does not open the choice by double-click; its lock has to be clicked first.
  if (SelectionFaite && a != nullptr && a->Applique) {
    if (!ChoisirMatieres(a->TypeContrainte)) {
      a->Appliquer(false);
      Actualiser();
    }
    SignalerModification();
  }
  SelectionFaite = true;
}

// Only ever turns the relaxation off, when no subject is left for it. Otherwise Applique stays as
// it was. The three families that have this button are all class families, hence the fixed genre
// in the lookup.
void TFicheAssouplissements::ButtonParMatiereClick(std::uint8_t type) {
  if (!ChoisirMatieres(type)) {
    if (TAssouplissement* a = AS::Jeu().Trouver(type, AS::GenreClasse, Hebdo::Annee))
      a->Appliquer(false);
    Actualiser();
  }
  SignalerModification();
}

void TFicheAssouplissements::ComboValeurChange(QComboBox* combo) {
  const int i = combo->currentIndex();
  if (i < 0) return;
  const int valeur = combo->itemData(i).toInt();
  // The second half-day combo is not in Combos, so the search below would not find it.
  if (combo == ComboBoxDJT2) {
    if (auto* d = dynamic_cast<TAssouplissementDJT*>(AssouplissementDe(TFamille::DJT)))
      d->SeuilApresMidis = static_cast<std::int8_t>(valeur);
  } else {
    // Finds the family by the identity of its combo. If the set has no relaxation for it, nothing
    // is written.
    for (int f = 0; f < NombreFamilles; ++f)
      if (Combos[static_cast<std::size_t>(f)] == combo)
        if (TAssouplissement* a = AssouplissementDe(static_cast<TFamille>(f)))
          AS::EcrirePremiere(static_cast<TFamille>(f), *a, valeur);
  }
  // The combo already shows the new value; the margin quoted in the list still has to follow.
  RafraichirListe();
  SignalerModification();
}

// The number is kept in the set itself and not in a relaxation: it bounds how many constraints are
// relaxed per resource, across the families.
void TFicheAssouplissements::ComboMaxContraintesChange() {
  const int i = ComboMaxContraintes->currentIndex();
  if (i < 0) return;
  AS::Jeu().NombreMaxContraintesAssouplies = ComboMaxContraintes->itemData(i).toInt();
  SignalerModification();
}

// The controls hold no values of their own to reset, so rereading the set is enough.
void TFicheAssouplissements::BtnValeursStandardsClick() {
  AS::Jeu().ToutReinitialiser();
  Actualiser();
  SignalerModification();
}

void TFicheAssouplissements::BoutonAideAssouplissementClick() {
  // Without an application object the click does nothing; the test comes first so that Instance is
  // not called in that case.
  if (TApplicationCorvane::Existe())
    TApplicationZem::Instance()->AfficherAide("MficheAssouplirLesContraintes");
}

}  // namespace zem
