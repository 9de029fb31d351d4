/*
 * Runs the settings dialog that chooses which lines of information the meeting blocks show, in
 * what order, and whether wishes are displayed, next to a legend of the wish colours. The dialog
 * itself keeps only the side being configured, teachers or parents. Each handler that edits a
 * setting takes a copy of the shared planning configuration, changes it and stores it back at
 * once, so closing the dialog has nothing left to save. List edits then refill the rows from the
 * stored configuration, while a change of side redraws and lays out the whole dialog again.
 */
#include "features/meetings/FicLegendeGrilleRencontre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QTableWidget>

#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsablesEleve.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace Plan = WinPlanningRencontres;

// Initialiser registers these keys with their French texts. The two entries of the side combo box
// use WinRencontre keys that this table does not hold.
const Traduction::TTexte TextesLegende[] = {
    {"FicLegendeGrilleRencontreTitre", "Configurer les plannings"},
    {"FicLegendeGrilleRencontreLabelGenre", "Plannings de :"},
    {"FicLegendeGrilleRencontreInfosAffichees", "Informations affichées dans les rencontres"},
    {"FicLegendeGrilleRencontreInfosGenre", "Genre"},
    {"FicLegendeGrilleRencontreAfficherDesiderata", "Afficher les souhaits"},
    {"FicLegendeGrilleRencontreFermer", "Fermer"},
    {"FicLegendeGrilleRencontreAfficheUniquement",
     "(*) uniquement si le parent a plusieurs enfants dans la session"},
    {"FicLegendeGrilleRencontreSouhaitProf", "Souhaitée par le professeur"},
    {"FicLegendeGrilleRencontreSouhaitParent", "Souhaitée par les parents"},
    {"FicLegendeGrilleRencontreIndspProf", "Prioritaire pour le professeur"},
    {"FicLegendeGrilleRencontreIndspParent", "Prioritaire pour les parents"},
    {"FicLegendeGrilleRencontreGenres", "Informations"},
    {"FicLegendeGrilleRencontreMonter", "Monter"},
    {"FicLegendeGrilleRencontreDescendre", "Descendre"},
};

// A swatch of the legend: the block's own colour (a polygon) or the
// corner of the other side's wish (a triangle).
class TPastille : public QWidget {
 public:
  // The tag runs from 1 to 4 and alone decides the colour and the shape. The fixed 20 by 20 size
  // matches the polygon coordinates in paintEvent, which run from 0 to 19.
  TPastille(int tag, QWidget* parent) : QWidget(parent), tag_(tag) { setFixedSize(20, 20); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Tags 1 and 2 take the colour of a wished meeting, 3 and 4 that of a priority one. Odd tags
    // draw the square with its lower right corner cut off, even tags draw that corner; tag 3, for
    // example, is the cut square in the priority colour. Both shapes share the diagonal from (19,
    // 8) to (8, 19), so together they fill the square.
    const TColor c = tag_ <= 2 ? WinRencontre::CouleurVoeu(Souhaitee)
                               : WinRencontre::CouleurVoeu(Indispensable);
    QPolygon forme;
    if (tag_ % 2 == 1)
      forme << QPoint(0, 0) << QPoint(19, 0) << QPoint(19, 8) << QPoint(8, 19) << QPoint(0, 19);
    else
      forme << QPoint(19, 8) << QPoint(19, 19) << QPoint(8, 19);
    p.setPen(Qt::black);
    p.setBrush(VersQColor(c));
    p.drawPolygon(forme);
  }

 private:
  int tag_;
};

}  // namespace

// Builds the controls once and leaves to Actualiser whatever depends on the side: legend labels,
// combo entries, list rows and the places of the lower panels. That call has to stay last, because
// it uses nearly every control created here.
TFicheLegendeGrilleRencontre::TFicheLegendeGrilleRencontre(std::uint8_t genre, QWidget* owner)
    : TXeSkinFormArrondie(owner), genre_(genre) {
  setObjectName(QStringLiteral("FicheLegendeGrilleRencontre"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicLegendeGrilleRencontreTitre"));
  QWidget* c = Client();
  PanelLegende = new QWidget(c);
  PanelLegende->setObjectName(QStringLiteral("PanelLegende"));
  PanelCoche = new QWidget(c);
  PanelCoche->setObjectName(QStringLiteral("PanelCoche"));
  PanelFermer = new QWidget(c);
  PanelFermer->setObjectName(QStringLiteral("PanelFermer"));
  for (int i = 0; i < 4; ++i) {
    // The tag is the index plus one, so the order of the swatches must match the order of the
    // label keys in Actualiser.
    PaintBox[i] = new TPastille(i + 1, PanelLegende);
    PaintBox[i]->setObjectName(QStringLiteral("PaintBox%1").arg(i + 1));
    PaintBox[i]->move(10, 8 + 26 * i);
    LabelLegende[i] = new QLabel(PanelLegende);
    LabelLegende[i]->setObjectName(QStringLiteral("LabelLegende%1").arg(i + 1));
    LabelLegende[i]->setGeometry(38, 8 + 26 * i, 220, 20);
  }
  CheckBoxDesiderata = new QCheckBox(VersQString(Traduire("FicLegendeGrilleRencontreAfficherDesiderata")),
                                     PanelLegende);
  CheckBoxDesiderata->setObjectName(QStringLiteral("CheckBoxDesiderata"));
  CheckBoxDesiderata->setGeometry(10, 8 + 26 * 4, 240, 22);
  // The clicked signal comes from the user's action and not from setChecked, so the handler and
  // Actualiser can set the box without starting the handler again.
  connect(CheckBoxDesiderata, &QCheckBox::clicked, this, [this] { CheckBoxDesiderataClick(); });
  PanelLegende->setGeometry(0, 0, 270, 8 + 26 * 5 + 4);

  LabelChoixGenre = new QLabel(VersQString(Traduire("FicLegendeGrilleRencontreLabelGenre")), PanelCoche);
  LabelChoixGenre->setObjectName(QStringLiteral("LabelChoixGenre"));
  LabelChoixGenre->setGeometry(10, 6, 90, 22);
  ComboBoxGenre = new QComboBox(PanelCoche);
  ComboBoxGenre->setObjectName(QStringLiteral("ComboBoxGenre"));
  ComboBoxGenre->setGeometry(100, 6, 160, 24);
  connect(ComboBoxGenre, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { ComboBoxGenreChange(i); });
  LabelInfosAffichees = new QLabel(VersQString(Traduire("FicLegendeGrilleRencontreInfosAffichees")),
                                   PanelCoche);
  LabelInfosAffichees->setObjectName(QStringLiteral("LabelInfosAffichees"));
  LabelInfosAffichees->setGeometry(10, 36, 250, 20);
  ListeGenre = new QTableWidget(4, 2, PanelCoche);
  ListeGenre->setObjectName(QStringLiteral("ListeGenre"));
  ListeGenre->verticalHeader()->hide();
  ListeGenre->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeGenre->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeGenre->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeGenre->setColumnWidth(0, 40);
  ListeGenre->setColumnWidth(1, 143);
  ListeGenre->setHorizontalHeaderLabels(
      {QStringLiteral(""), VersQString(Traduire("FicLegendeGrilleRencontreGenres"))});
  for (int l = 0; l < 4; ++l) ListeGenre->setRowHeight(l, 20);
  // The width is the two columns plus 4 pixels, 187 in all, so the list ends at 197, just left of
  // the buttons at 200. The height holds the header and exactly four rows of 20. A change of row
  // count or column width must be carried over here.
  ListeGenre->setGeometry(10, 60, 40 + 143 + 4, ListeGenre->horizontalHeader()->sizeHint().height() + 4 * 20 + 4);
  connect(ListeGenre, &QTableWidget::cellClicked, this,
          [this](int l, int col) { ListeGenreClick(l, col); });
  connect(ListeGenre, &QTableWidget::itemSelectionChanged, this, [this] { ListeGenreSurSelection(); });
  BtnUp = new TXebsSkinButton(PanelCoche);
  BtnUp->setObjectName(QStringLiteral("BtnUp"));
  BtnUp->SetCaption(Traduire("FicLegendeGrilleRencontreMonter"));
  BtnDown = new TXebsSkinButton(PanelCoche);
  BtnDown->setObjectName(QStringLiteral("BtnDown"));
  BtnDown->SetCaption(Traduire("FicLegendeGrilleRencontreDescendre"));
  BtnUp->setGeometry(200, 70, 70, 24);
  BtnDown->setGeometry(200, 100, 70, 24);
  connect(BtnUp, &QAbstractButton::clicked, this, [this] { BtnUpClick(); });
  connect(BtnDown, &QAbstractButton::clicked, this, [this] { BtnDownClick(); });
  LabelAsterixEleve = new QLabel(VersQString(Traduire("FicLegendeGrilleRencontreAfficheUniquement")),
                                 PanelCoche);
  LabelAsterixEleve->setObjectName(QStringLiteral("LabelAsterixEleve"));
  LabelAsterixEleve->setWordWrap(true);
  BtnFermer = new TXebsSkinButton(PanelFermer);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("FicLegendeGrilleRencontreFermer"));
  BtnFermer->setGeometry(180, 6, 90, 24);
  connect(BtnFermer, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  Actualiser();
}

// Rebuilds the four rows from the stored configuration, then selects the given row, or none when
// it is negative. The list's signals are blocked meanwhile, so itemSelectionChanged does not reach
// the dialog; the closing call to ListeGenreSurSelection is what brings the buttons up to date.
void TFicheLegendeGrilleRencontre::RemplirListe(int selection) {
  const TConfigurationPlanningRencontres c = Plan::ConfigurationPlanningRencontres();
  const QSignalBlocker bloque(ListeGenre);
  for (int l = 0; l < 4; ++l) {
    // A negative result means the line has nothing to show, and the row stays without tick or
    // label. The test must come before the casts, since -1 would become 255 as a byte.
    const int g = Plan::GenreDeLaLigne(c, genre_, l);
    const bool coche = g >= 0 && c.Entree(genre_, static_cast<std::uint8_t>(g)).Coche;
    auto* marque = new QTableWidgetItem(coche ? QStringLiteral("\u2714") : QString());
    marque->setTextAlignment(Qt::AlignCenter);
    ListeGenre->setItem(l, 0, marque);
    const std::uint8_t type = genre_ == CoteResponsables ? 3 : 0;
    auto* libelle = new QTableWidgetItem(
        g >= 0 ? VersQString(WinRbRct::LibelleGenreResume(static_cast<std::uint8_t>(g), type)) : QString());
    QFont f = libelle->font();
    f.setBold(true);
    libelle->setFont(f);
    if (l % 2 == 1) libelle->setBackground(QColor(0xEE, 0xEE, 0xEE));
    ListeGenre->setItem(l, 1, libelle);
  }
  if (selection >= 0) ListeGenre->selectRow(selection);
  else ListeGenre->clearSelection();
  ListeGenreSurSelection();
}

void TFicheLegendeGrilleRencontre::Actualiser() {
  const bool prof = genre_ == CoteProfesseurs;
  // Each pair names the side shown first and the other side second, to fit the swatches: the cut
  // square is the side's own wish, the corner the other side's. On the parents' side, the second
  // label is therefore the teacher's wish.
  const char* cles[4] = {
      prof ? "FicLegendeGrilleRencontreSouhaitProf" : "FicLegendeGrilleRencontreSouhaitParent",
      prof ? "FicLegendeGrilleRencontreSouhaitParent" : "FicLegendeGrilleRencontreSouhaitProf",
      prof ? "FicLegendeGrilleRencontreIndspProf" : "FicLegendeGrilleRencontreIndspParent",
      prof ? "FicLegendeGrilleRencontreIndspParent" : "FicLegendeGrilleRencontreIndspProf"};
  for (int i = 0; i < 4; ++i) LabelLegende[i]->setText(VersQString(Traduire(cles[i])));
  {
    // Clearing and refilling the box changes its current index, and the blocker keeps those
    // changes silent. The order of the entries is a contract with ComboBoxGenreChange, which reads
    // index 0 as the teachers.
    const QSignalBlocker bloque(ComboBoxGenre);
    ComboBoxGenre->clear();
    ComboBoxGenre->addItem(VersQString(Traduire("WinRencontreProfesseurs")));
    ComboBoxGenre->addItem(VersQString(Traduire("WinRencontreElevesResponsables")));
    ComboBoxGenre->setCurrentIndex(prof ? 0 : 1);
  }
  RemplirListe(-1);
  CheckBoxDesiderata->setChecked(Plan::ConfigurationPlanningRencontres().AfficherDesiderata);
  LabelAsterixEleve->setVisible(!prof);
  const int basListe = ListeGenre->geometry().bottom();
  LabelAsterixEleve->setGeometry(10, basListe + 10, 260, 34);
  // The panel ends 10 pixels below the list, or 44 lower still for the parents, whose note needs
  // 34 plus a margin. With a header 24 high, the list's bottom is 167, giving 177 for teachers and
  // 221 for parents; the window is then 355 or 399 high, with 142 for the legend and 36 for the
  // close button.
  const int hauteurCoche = basListe + 10 + (prof ? 0 : 34 + 10);
  PanelCoche->setGeometry(0, PanelLegende->height(), 280, hauteurCoche);
  PanelFermer->setGeometry(0, PanelLegende->height() + hauteurCoche, 280, 36);
  SetClientSize(280, PanelLegende->height() + hauteurCoche + 36);
}

void TFicheLegendeGrilleRencontre::ComboBoxGenreChange(int index) {
  genre_ = index == 0 ? CoteProfesseurs : CoteResponsables;
  Actualiser();
}

// Flips the stored setting instead of reading the box, then sets the box from the result, so the
// display ends up agreeing with the configuration even if the two differed before the click.
void TFicheLegendeGrilleRencontre::CheckBoxDesiderataClick() {
  TConfigurationPlanningRencontres c = Plan::ConfigurationPlanningRencontres();
  c.AfficherDesiderata = !c.AfficherDesiderata;
  Plan::DefinirConfigurationPlanningRencontres(c);
  CheckBoxDesiderata->setChecked(c.AfficherDesiderata);
}

// Swaps the current line with the one above. Row 0 and the -1 of no current row are turned away,
// as r - 1 would leave the list. The selection follows the moved line: from row 2 it goes to row
// 1, so repeated clicks carry the same line to the top.
void TFicheLegendeGrilleRencontre::BtnUpClick() {
  const int r = ListeGenre->currentRow();
  if (r <= 0) return;
  TConfigurationPlanningRencontres c = Plan::ConfigurationPlanningRencontres();
  Plan::EchangerLignes(c, genre_, r, r - 1);
  Plan::DefinirConfigurationPlanningRencontres(c);
  RemplirListe(r - 1);
}

void TFicheLegendeGrilleRencontre::BtnDownClick() {
  const int r = ListeGenre->currentRow();
  // Row 3 is the last of the four, so it has no line below to swap with.
  if (r < 0 || r >= 3) return;
  TConfigurationPlanningRencontres c = Plan::ConfigurationPlanningRencontres();
  Plan::EchangerLignes(c, genre_, r, r + 1);
  Plan::DefinirConfigurationPlanningRencontres(c);
  RemplirListe(r + 1);
}

void TFicheLegendeGrilleRencontre::ListeGenreClick(int ligne, int colonne) {
  // Only the tick column toggles a line; a click on the label merely selects the row.
  if (colonne != 0 || ligne < 0 || ligne > 3) return;
  TConfigurationPlanningRencontres c = Plan::ConfigurationPlanningRencontres();
  Plan::BasculerLigne(c, genre_, ligne);
  Plan::DefinirConfigurationPlanningRencontres(c);
  RemplirListe(ligne);
}

// Enables the buttons from the selection, not from the current row that their handlers read. Row 0
// can only go down, row 3 only up, and without a selection both are disabled.
void TFicheLegendeGrilleRencontre::ListeGenreSurSelection() {
  const auto rangs = ListeGenre->selectionModel() ? ListeGenre->selectionModel()->selectedRows()
                                                  : QModelIndexList{};
  const int r = rangs.isEmpty() ? -1 : rangs.front().row();
  BtnUp->setEnabled(r > 0);
  BtnDown->setEnabled(r >= 0 && r < 3);
}

namespace FicLegendeGrilleRencontre {

// The argument only sets the side shown first, as the user can switch in the dialog. The modal
// result is ignored because edits are stored as they are made.
void ConfigurerPlanningsRencontres(bool professeurs) {
  TFicheLegendeGrilleRencontre fiche(professeurs ? CoteProfesseurs : CoteResponsables,
                                     FenetreDeRattachement());
  fiche.ShowModal();
}

// Besides registering the texts, fills a hook in the sorting services. The lambda captures
// nothing, so it does not depend on a dialog being open.
void Initialiser() {
  Traduction::AjouterTextes(TextesLegende);
  // In the meetings, the students with a parent set sort first.
  WinTri::Services.NombreResponsablesEleve = [](std::uint32_t eleve) {
    return static_cast<std::int32_t>(
        WinResponsablesEleve::NombreDeResponsablesDeLEleve(WinResponsablesEleve::GenreLesDeux, eleve));
  };
}

}  // namespace FicLegendeGrilleRencontre
}  // namespace zem
