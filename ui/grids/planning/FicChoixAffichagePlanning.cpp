/*
 * Edits which information lines the course blocks show and in what order, for one kind of resource
 * at a time, along with the colour and title options. The lines live in a store with a current
 * record: LignesChoix copies those of a kind, a rank in that copy gives the line's own order, and
 * AllerAuGenre goes to the record to change. After a change the list widget is filled again from
 * the store, so it holds no state of its own. The creation_ flag keeps that filling from being
 * taken for the user's clicks. The controls sit in PanelGenres, which another dialog can borrow.
 */
#include "ui/grids/planning/FicChoixAffichagePlanning.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>

#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/AffichageGrilleZoom.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/WinGrill.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace CAP = WinChoixAffichagePlanning;

const Traduction::TTexte TextesFicChoixAffichagePlanning[] = {
    {"FicChoixAffichagePlanningEnTete", "Configurer l'affichage des grilles"},
    {"FicChoixAffichagePlanningEnTete2", "Configurer l'affichage du planning"},
    {"FicChoixAffichagePlanningCours", "Informations affichées dans les cours"},
    {"FicChoixAffichagePlanningChoix", "Choix des informations affichées dans les grilles pour les"},
    {"FicChoixAffichagePlanningChoix2", "Choix des informations affichées dans le planning pour les"},
    {"FicChoixAffichagePlanningCours2",
     "Les informations cochées sont affichées dans les cours, dans l'ordre de la liste."},
    {"FicChoixAffichagePlanningAfficherLesCouleurs", "Afficher les couleurs des"},
    {"FicChoixAffichagePlanningMatieres", "Matières"},
    {"FicChoixAffichagePlanningSites", "Sites"},
    {"FicChoixAffichagePlanningTitre", "Informations affichées dans le titre"},
    {"FicChoixAffichagePlanningTitre2",
     "Afficher la discipline du professeur dans les barres de titre"},
    {"FicChoixAffichagePlanningFermer", "Fermer"},
    {"FicChoixAffichagePlanningGenres", "Informations"},
};

// The kinds of the combo's items.
constexpr std::uint8_t GenresChoix[] = {0, 1, 2, 4};

QLabel* Libelle(QWidget* parent, const char* nom, const char* cle) {
  auto* l = new QLabel(VersQString(Traduire(cle)), parent);
  l->setObjectName(VersQString(nom));
  l->setWordWrap(true);
  return l;
}

}  // namespace

namespace FicChoixAffichagePlanning {

// Returns copies, so the result stays valid while callers move the store to other records. It is
// empty when there is no store.
std::vector<TChoixAffichage> LignesChoix(std::uint8_t genre) {
  std::vector<TChoixAffichage> lignes;
  TChoixAffichage* store = CAP::ChoixAffichagePlanning();
  if (!store) return lignes;
  const bool sites = InfosBlocs::AvecSites();
  // The walk below moves the store's current record; whoever was using it finds it back where it
  // was.
  Xi::SauverPosition(store);
  // The walk stops at the first order not found, so the orders of a kind must run from 1 without a
  // gap, or the lines after the gap are not listed. Order 0 is never reached, which leaves it free
  // for DeplacerChoix.
  for (std::int32_t ordre = 1; CAP::AllerAuGenre(genre, ordre); ++ordre)
    if (sites || store->Information != CAP::InfoSite) lignes.push_back(*store);
  Xi::RestaurerPosition(store);
  return lignes;
}

// A rank is not an order: without sites, if the site line has order 2, rank 1 is the line of order
// 3. The line's own Ordre is therefore looked up before the record is sought.
bool BasculerChoix(std::uint8_t genre, int rang) {
  const std::vector<TChoixAffichage> lignes = LignesChoix(genre);
  TChoixAffichage* store = CAP::ChoixAffichagePlanning();
  if (!store || rang < 0 || rang >= static_cast<int>(lignes.size())) return false;
  if (!CAP::AllerAuGenre(genre, lignes[static_cast<std::size_t>(rang)].Ordre)) return false;
  store->Affiche = store->Affiche ? 0 : 1;
  return Xi::Modifier(store);
}

bool DeplacerChoix(std::uint8_t genre, int rang, bool monter) {
  const std::vector<TChoixAffichage> lignes = LignesChoix(genre);
  const int voisin = monter ? rang - 1 : rang + 1;
  TChoixAffichage* store = CAP::ChoixAffichagePlanning();
  if (!store || rang < 0 || rang >= static_cast<int>(lignes.size()) || voisin < 0 ||
      voisin >= static_cast<int>(lignes.size()))
    return false;
  // The neighbour in the list is the one beyond a site line it passes over.
  const std::int32_t ordre = lignes[static_cast<std::size_t>(rang)].Ordre;
  const std::int32_t ordreVoisin = lignes[static_cast<std::size_t>(voisin)].Ordre;
  // Order 0 first, so that the unique (kind, order) index never holds two
  // equal keys.
  if (!CAP::AllerAuGenre(genre, ordre)) return false;
  store->Ordre = 0;
  if (!Xi::Modifier(store)) return false;
  // The neighbour takes the order just freed. If it cannot be found or written, ok turns false and
  // the move is undone below.
  bool ok = CAP::AllerAuGenre(genre, ordreVoisin);
  if (ok) {
    store->Ordre = ordre;
    ok = Xi::Modifier(store);
  }
  // Done even after a failure, when the parked line gets its old order back. Left at 0 it would
  // vanish from the list, since LignesChoix starts at 1.
  if (CAP::AllerAuGenre(genre, 0)) {
    store->Ordre = ok ? ordreVoisin : ordre;
    ok = Xi::Modifier(store) && ok;
  }
  return ok;
}

// Giving a grid the resource it already shows makes it write its title again. IndiceZoom is the
// last index shown, so 1 covers grids 0 and 1; the second bound keeps the index inside the array.
void ActualiserTitresGrillesZoom() {
  TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
  if (!WinGrill::Affichages.GrilleZoomActive || zoom == nullptr || zoom->Grilles[0] == nullptr)
    return;
  for (int i = 0; i <= AffichageGrilleZoom::IndiceZoom && i < AffichageGrilleZoom::NombreGrilles; ++i)
    if (TGrilleZoomAvecLabel* g = zoom->Grilles[static_cast<std::size_t>(i)])
      g->ChangerObjet(g->Grille()->RessourceAffichee());
}

}  // namespace FicChoixAffichagePlanning

TFicheChoixAffichagePlanning::TFicheChoixAffichagePlanning(QWidget* parent) : QDialog(parent) {
  namespace F = FicChoixAffichagePlanning;
  setObjectName(QStringLiteral("FicheChoixAffichagePlanning"));
  // Read once here: it settles the wording, whether the title options appear and the height of the
  // panel.
  const bool planning = WinGrill::Affichages.PlanningAffiche;
  setWindowTitle(VersQString(Traduire(planning ? "FicChoixAffichagePlanningEnTete2"
                                               : "FicChoixAffichagePlanningEnTete")));
  PanelGenres = new QWidget(this);
  PanelGenres->setObjectName(QStringLiteral("PanelGenres"));
  LabelCours = Libelle(PanelGenres, "LabelCours", "FicChoixAffichagePlanningCours");
  LabelChoix = Libelle(PanelGenres, "LabelChoix",
                       planning ? "FicChoixAffichagePlanningChoix2" : "FicChoixAffichagePlanningChoix");
  ComboChoixRessource = new TXebsSkinComboBox(PanelGenres);
  ComboChoixRessource->setObjectName(QStringLiteral("ComboChoixRessource"));
  for (std::uint8_t g : GenresChoix) ComboChoixRessource->AjouterElement(CAP::NomGenre(g));
  ListGenres = new QListWidget(PanelGenres);
  ListGenres->setObjectName(QStringLiteral("ListGenres"));
  BtnUp = new QToolButton(PanelGenres);
  BtnUp->setObjectName(QStringLiteral("BtnUp"));
  BtnUp->setArrowType(Qt::UpArrow);
  BtnDown = new QToolButton(PanelGenres);
  BtnDown->setObjectName(QStringLiteral("BtnDown"));
  BtnDown->setArrowType(Qt::DownArrow);
  LabelCours2 = Libelle(PanelGenres, "LabelCours2", "FicChoixAffichagePlanningCours2");
  PanelChoixCouleurs = new QWidget(PanelGenres);
  PanelChoixCouleurs->setObjectName(QStringLiteral("PanelChoixCouleurs"));
  LabelCouleurs =
      Libelle(PanelChoixCouleurs, "LabelCouleurs", "FicChoixAffichagePlanningAfficherLesCouleurs");
  RadioButtonMatieres = new TXeSkinRadioButton(PanelChoixCouleurs);
  RadioButtonMatieres->setObjectName(QStringLiteral("RadioButtonMatieres"));
  RadioButtonMatieres->SetCaption(Traduire("FicChoixAffichagePlanningMatieres"));
  RadioButtonSites = new TXeSkinRadioButton(PanelChoixCouleurs);
  RadioButtonSites->setObjectName(QStringLiteral("RadioButtonSites"));
  RadioButtonSites->SetCaption(Traduire("FicChoixAffichagePlanningSites"));
  PanelTitre = new QWidget(PanelGenres);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  LabelTitre = Libelle(PanelTitre, "LabelTitre", "FicChoixAffichagePlanningTitre");
  CheckBoxDiscipline = new TXeSkinCheckBox(PanelTitre);
  CheckBoxDiscipline->setObjectName(QStringLiteral("CheckBoxDiscipline"));
  CheckBoxDiscipline->SetCaption(Traduire("FicChoixAffichagePlanningTitre2"));
  // Loading the base's option is not a user's choice, so it is set without notification.
  CheckBoxDiscipline->SetCheckedSansNotification(
      WinPreference::InfosBaseCourante().AfficherDisciplineProfesseur != 0);
  BtnFermer = new TXebsSkinButton(this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("FicChoixAffichagePlanningFermer"));

  ComboChoixRessource->OnChange = [this](TXebsSkinComboBox&) { ComboChoixRessourceChange(); };
  connect(ListGenres, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // Filling the list sets check marks and colours, and each of these emits itemChanged. Without
    // this test, showing the lines would toggle them in the store.
    if (creation_) return;
    F::BasculerChoix(GenreChoisi(), ListGenres->row(item));
    RemplirListe(ListGenres->row(item));
  });
  connect(ListGenres, &QListWidget::currentRowChanged, this, [this] { ActiverBoutonsOrdre(); });
  connect(BtnUp, &QToolButton::clicked, this, [this] { BtnUpClick(); });
  connect(BtnDown, &QToolButton::clicked, this, [this] { BtnDownClick(); });
  for (TXeSkinRadioButton* r : {RadioButtonMatieres, RadioButtonSites})
    connect(r, &QAbstractButton::released, this, [this] { EnregistrerChoixCouleur(); });
  // The option is written to the current base at once, and the titles on display follow without
  // waiting for the window to close.
  CheckBoxDiscipline->OnClick = [this](TXeCustomCBRB& c) {
    WinPreference::InfosBaseCourante().AfficherDisciplineProfesseur = c.Checked() ? 1 : 0;
    FicChoixAffichagePlanning::ActualiserTitresGrillesZoom();
  };
  connect(BtnFermer, &QAbstractButton::clicked, this, [this] { BtnFermerClick(); });

  // Laid out top down.
  PanelGenres->setGeometry(0, 0, 380, 430);
  LabelCours->setGeometry(10, 8, 360, 18);
  LabelChoix->setGeometry(10, 30, 360, 34);
  ComboChoixRessource->setGeometry(10, 66, 200, 22);
  ListGenres->setGeometry(10, 94, 250, 150);
  BtnUp->setGeometry(266, 94, 24, 24);
  BtnDown->setGeometry(266, 122, 24, 24);
  LabelCours2->setGeometry(10, 248, 360, 34);
  PanelChoixCouleurs->setGeometry(0, 284, 380, 30);
  LabelCouleurs->setGeometry(10, 6, 150, 18);
  RadioButtonMatieres->setGeometry(160, 6, 80, 18);
  RadioButtonSites->setGeometry(245, 6, 80, 18);
  PanelTitre->setGeometry(0, 316, 380, 60);
  LabelTitre->setGeometry(10, 4, 360, 18);
  CheckBoxDiscipline->setGeometry(10, 26, 365, 30);
  PanelTitre->setVisible(!planning);

  // The kind of the resources on display: groups, classes, rooms, else
  // teachers.
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  // List kinds are numbered differently from the kinds used here: list 6 selects item 3, which
  // GenresChoix turns into kind 4.
  ComboChoixRessource->SetItemIndex(liste == 5 ? 1 : liste == 3 ? 2 : liste == 6 ? 3 : 0);
  // Called directly so that the list, the radio buttons and the panels match the item from the
  // start.
  ComboChoixRessourceChange();
  // With the planning shown, the panel is cut at 316, exactly where PanelTitre would begin.
  // FicheConfigurerPlanning lays itself out from this size, so it must be final when the
  // constructor ends.
  const int bas = planning ? 316 : 380;
  PanelGenres->resize(380, bas);
  BtnFermer->setGeometry(270, bas + 4, 100, 25);
  setFixedSize(380, bas + 36);
  // From here on, a check mark that changes is the user's and goes to the store.
  creation_ = false;
}

// With no item selected the index is -1, which is brought to 0 and gives the first kind.
std::uint8_t TFicheChoixAffichagePlanning::GenreChoisi() const {
  const int i = std::clamp(ComboChoixRessource->ItemIndex(), 0, 3);
  return GenresChoix[i];
}

void TFicheChoixAffichagePlanning::RemplirListe(int selection) {
  // The former value is put back at the end rather than false, because the constructor also fills
  // the list before it has finished.
  const bool creation = creation_;
  creation_ = true;
  ListGenres->clear();
  for (const TChoixAffichage& c : FicChoixAffichagePlanning::LignesChoix(GenreChoisi())) {
    auto* item = new QListWidgetItem(VersQString(CAP::NomInformation(c.Information)), ListGenres);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(c.Affiche ? Qt::Checked : Qt::Unchecked);
    // A line not shown is written in grey.
    if (!c.Affiche) item->setForeground(Qt::gray);
  }
  // A selection past the end falls on the last line; -1, or an empty list, selects nothing.
  ListGenres->setCurrentRow(std::min(selection, ListGenres->count() - 1));
  creation_ = creation;
  ActiverBoutonsOrdre();
}

// Of four lines, row 0 can only go down and row 3 only up; with no row selected both buttons are
// off.
void TFicheChoixAffichagePlanning::ActiverBoutonsOrdre() {
  const int r = ListGenres->currentRow();
  BtnUp->setEnabled(r > 0);
  BtnDown->setEnabled(r >= 0 && r < ListGenres->count() - 1);
}

void TFicheChoixAffichagePlanning::ComboChoixRessourceChange() {
  const int item = ComboChoixRessource->ItemIndex();
  const bool planning = WinGrill::Affichages.PlanningAffiche;
  PanelTitre->setVisible(item == 0 && !planning);
  // The colour of the site, for the kinds that have one, in a base with sites.
  PanelChoixCouleurs->setEnabled(InfosBlocs::AvecSites() && item <= 2);
  // The subject is the starting choice and stays so for item 3, the rooms, which has no entry in
  // CouleursParSite. That array is indexed by the combo's item, not by the kind.
  RadioButtonMatieres->SetCheckedSansNotification(true);
  if (item >= 0 && item <= 2)
    RadioButtonSites->SetCheckedSansNotification(
        CAP::CouleursParSite[static_cast<std::size_t>(item)]);
  // The lines now belong to another kind, so no row stays selected.
  RemplirListe(-1);
}

// The choice goes straight into the shared array, not into the store of lines. The bounds leave
// out the rooms and an empty selection.
void TFicheChoixAffichagePlanning::EnregistrerChoixCouleur() {
  const int item = ComboChoixRessource->ItemIndex();
  if (item >= 0 && item <= 2)
    CAP::CouleursParSite[static_cast<std::size_t>(item)] = RadioButtonSites->Checked();
}

// The selection follows the moved line, so pressing again moves it further. When the move is
// refused the list is left as it is.
void TFicheChoixAffichagePlanning::BtnUpClick() {
  const int r = ListGenres->currentRow();
  if (FicChoixAffichagePlanning::DeplacerChoix(GenreChoisi(), r, true)) RemplirListe(r - 1);
}

// With no row selected r is -1, which DeplacerChoix refuses.
void TFicheChoixAffichagePlanning::BtnDownClick() {
  const int r = ListGenres->currentRow();
  if (FicChoixAffichagePlanning::DeplacerChoix(GenreChoisi(), r, false)) RemplirListe(r + 1);
}

// The choices are already recorded by now; closing only brings the grids up to date. The button
// belongs to the dialog and not to PanelGenres, so it does not go along when the panel is lent.
void TFicheChoixAffichagePlanning::BtnFermerClick() {
  // Several zoom grids are computed again; the planning only repaints.
  if (WinGrill::Affichages.IndiceZoom != 0 && !WinGrill::Affichages.PlanningAffiche)
    WinGrill::ActualiserToutesLesGrilles();
  done(mrOk);
}

namespace FicChoixAffichagePlanning {

void Initialiser() { Traduction::AjouterTextes(TextesFicChoixAffichagePlanning); }

// Nothing is held that needs undoing, but the module table names a Finaliser for this entry too.
void Finaliser() {}

}  // namespace FicChoixAffichagePlanning
}  // namespace zem
