/*
 * Runs the dialog in which the user picks course types, and hands the choice over to WinTrans. The
 * form holds no copy of the types: its widgets read and write WinTrans::TableTypes() row for row,
 * so an edit takes effect there at once, even if the dialog is then cancelled. Each edit ends in
 * ActualiserTotaux, which recomputes the totals and decides whether Valider is enabled. A non-zero
 * service turns on the stricter mode, where the total must match the service's amounts.
 * TransformerSelection and TransformerService open the dialog, the second saving the shared table
 * before and restoring it after.
 */
#include "ui/courses/FicTrans.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <string>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDuree.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/courses/WinTrans.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesFicTrans[] = {
    {"FictransAnnuler", "Annuler"},
    {"FictransTransformer", "Transformer"},
    {"FictransDistribuer", "Transformation des cours"},
    {"FicTransExplicationLigne",
     "Cochez les types de cours qui remplaceront chacun des cours sélectionnés non placés."},
    {"FicTransTransformationDeChaqueCours", "Chaque cours sera transformé en :"},
    {"FicTransCoursDUneDureeTotaleDe", "cours, d'une durée totale de"},
    {"FicTransDeCours", "cours de"},
    {"FicTransEnQuinzaine", "en quinzaine"},
    {"FicTransHebdomadaire", "hebdomadaire"},
    {"FicTransformerCoursRepercuterTrans",
     "Répercuter sur les services semblables des classes de la formation"},
    {"FicTransDedoublement", "Dédoublement"},
    {"FicTransClasseEntiere", "Classe entière"},
};

// The repercussion box's remembered state.
bool repercuter_ = false;

// The order is that of the table's columns. NombreColonnes must stay last, since it sizes both the
// table and the array of widths.
enum Colonne { ColCoche, ColNombre, ColDe, ColDuree, ColGenre, ColDedoublement, NombreColonnes };

QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte, const QRect& r) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(QLatin1String(nom));
  l->setWordWrap(true);
  l->setGeometry(r);
  return l;
}

}  // namespace

// The order matters at both ends. The service's data is loaded first because dedouble_ sets the
// width and hides or shows a column, and Remplir comes last because it ends in ActualiserTotaux,
// which writes to both total labels and to Valider.
TFicheTransformerCours::TFicheTransformerCours(QWidget* owner, std::uint32_t service)
    : TXeSkinFormArrondie(owner), service_(service) {
  setObjectName(QStringLiteral("FicheTransformerCours"));
  if (service_ != 0) {
    // The table shows the service's split (the caller kept the user's own aside).
    WinTrans::RemplirTableTypesDeService(service_, dedoublements_);
    WinTrans::MontantsService(service_, p_, q_, r_);
    // A non-zero p_ shows the split column. The form then grows from 470 to 605, the extra 135
    // being exactly that column's width.
    dedouble_ = p_ != 0;
  }
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FictransDistribuer"));
  QWidget* c = Client();
  const int largeur = dedouble_ ? 605 : 470;
  Label1 = Etiquette(c, "Label1", Traduire("FicTransExplicationLigne"), QRect(10, 8, largeur - 20, 34));
  Label2 = Etiquette(c, "Label2", Traduire("FicTransTransformationDeChaqueCours"),
                     QRect(10, 44, largeur - 20, 18));
  ListeTransformerCours = new QTableWidget(static_cast<int>(WinTrans::TableTypes().size()),
                                           NombreColonnes, c);
  ListeTransformerCours->setObjectName(QStringLiteral("ListeTransformerCours"));
  ListeTransformerCours->horizontalHeader()->setVisible(false);
  ListeTransformerCours->verticalHeader()->setVisible(false);
  ListeTransformerCours->setSelectionMode(QAbstractItemView::NoSelection);
  // Room for 16 rows of 24 pixels plus 4 for the frame, 388 in all. The row count follows
  // TableTypes(), so a longer table scrolls.
  ListeTransformerCours->setGeometry(10, 66, largeur - 20, 16 * 24 + 4);
  const int largeurs[NombreColonnes] = {30, 60, 90, 90, 150, 135};
  for (int k = 0; k < NombreColonnes; ++k) ListeTransformerCours->setColumnWidth(k, largeurs[k]);
  ListeTransformerCours->setColumnHidden(ColDedoublement, !dedouble_);
  connect(ListeTransformerCours, &QTableWidget::cellClicked, this, [this](int ligne, int colonne) {
    if (colonne == ColDedoublement) BasculerDedoublement(ligne);
  });
  ListeTransformerCours->verticalHeader()->setDefaultSectionSize(24);
  // Qt sends itemChanged for changes made by code as well as by the user. The flag mutes those of
  // Remplir and TypeChange, and the column test drops the text that BasculerDedoublement rewrites.
  connect(ListeTransformerCours, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!remplissage_ && i->column() == ColCoche) {
      auto& t = WinTrans::TableTypes()[static_cast<std::size_t>(i->row())];
      t.Coche = i->checkState() == Qt::Checked ? 1 : 0;
      ActualiserTotaux();
    }
  });
  int y = ListeTransformerCours->geometry().bottom() + 8;
  // Without a service the box is not created and its pointer stays null, which ValiderClick tests.
  // When it exists, y moves down 28 so that the totals and buttons are placed under it.
  if (service_ != 0) {
    CheckBoxRepercussion = new QCheckBox(VersQString(Traduire("FicTransformerCoursRepercuterTrans")), c);
    CheckBoxRepercussion->setObjectName(QStringLiteral("CheckBoxRepercussion"));
    CheckBoxRepercussion->setChecked(repercuter_);
    CheckBoxRepercussion->setGeometry(10, y, largeur - 20, 22);
    // Remembered as soon as it is toggled, so the next dialog opens with this state even if the
    // present one is cancelled.
    connect(CheckBoxRepercussion, &QCheckBox::toggled, this, [](bool b) { repercuter_ = b; });
    y += 28;
  }
  PanelTotalCours = Etiquette(c, "PanelTotalCours", "", QRect(10, y, 40, 20));
  Label3 = Etiquette(c, "Label3", Traduire("FicTransCoursDUneDureeTotaleDe"), QRect(50, y, 200, 20));
  PanelTotalHeures = Etiquette(c, "PanelTotalHeures", "", QRect(250, y, 100, 20));
  Annuler = new TXebsSkinButton(c);
  Annuler->setObjectName(QStringLiteral("Annuler"));
  Annuler->SetCaption(Traduire("FictransAnnuler"));
  Annuler->setGeometry(largeur - 90, y + 30, 80, 25);
  Annuler->Cancel = true;
  Annuler->ModalResult = mrCancel;
  Valider = new TXebsSkinButton(c);
  Valider->setObjectName(QStringLiteral("Valider"));
  Valider->SetCaption(Traduire("FictransTransformer"));
  Valider->setGeometry(largeur - 175, y + 30, 80, 25);
  // Valider has no ModalResult of its own: ValiderClick closes the form, once the work is done.
  connect(Valider, &QAbstractButton::clicked, this, [this] { ValiderClick(); });
  SetClientSize(largeur, y + 63);
  Remplir();
}

// Creates the cells and editors of each row from the shared table. The editors' handlers capture
// the row index and look the entry up again at each change, so they hold no reference into the
// vector.
void TFicheTransformerCours::Remplir() {
  remplissage_ = true;
  // At least 1, so that the duration list has an entry even if the grid reports no places per day.
  const auto parJour = static_cast<std::uint32_t>(
      std::max(1, WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour));
  std::vector<WinTrans::TTypeCours>& table = WinTrans::TableTypes();
  for (std::size_t r = 0; r < table.size(); ++r) {
    const int ligne = static_cast<int>(r);
    const WinTrans::TTypeCours& t = table[r];
    auto* coche = new QTableWidgetItem();
    coche->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    coche->setCheckState(t.Coche ? Qt::Checked : Qt::Unchecked);
    ListeTransformerCours->setItem(ligne, ColCoche, coche);
    auto* nombre = new QSpinBox();
    nombre->setRange(0, 99);
    nombre->setValue(static_cast<int>(t.Nombre));
    // Connected after setValue, as the two lists below are after setCurrentIndex: the initial
    // value would otherwise reach TypeChange as if the user had entered it.
    connect(nombre, qOverload<int>(&QSpinBox::valueChanged), this, [this, r](int v) {
      WinTrans::TableTypes()[r].Nombre = static_cast<std::uint32_t>(v);
      TypeChange(static_cast<int>(r));
    });
    ListeTransformerCours->setCellWidget(ligne, ColNombre, nombre);
    auto* de = new QTableWidgetItem(VersQString(Traduire("FicTransDeCours")));
    de->setFlags(Qt::ItemIsEnabled);
    ListeTransformerCours->setItem(ligne, ColDe, de);
    auto* duree = new QComboBox();
    // Entry k stands at index k - 1 and is labelled with the duration 2 * k. A Duree of 3 thus
    // selects index 2, labelled for 6, and choosing index 2 stores 3 again.
    for (std::uint32_t k = 1; k <= parJour; ++k)
      duree->addItem(VersQString(WinDuree::DureeEnTexte(2 * k, false)));
    // A Duree beyond the day shows the last entry, and 0 gives index -1, which leaves the list
    // without a current entry.
    duree->setCurrentIndex(static_cast<int>(std::min(t.Duree, parJour)) - 1);
    connect(duree, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r](int i) {
      WinTrans::TableTypes()[r].Duree = static_cast<std::uint32_t>(i + 1);
      TypeChange(static_cast<int>(r));
    });
    ListeTransformerCours->setCellWidget(ligne, ColDuree, duree);
    auto* genre = new QComboBox();
    genre->addItem(VersQString(Traduire("FicTransHebdomadaire")));
    genre->addItem(VersQString(Traduire("FicTransEnQuinzaine")));
    genre->setCurrentIndex(t.Genre);
    connect(genre, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r](int i) {
      WinTrans::TableTypes()[r].Genre = static_cast<std::uint8_t>(i);
      TypeChange(static_cast<int>(r));
    });
    ListeTransformerCours->setCellWidget(ligne, ColGenre, genre);
    const bool partage = std::find(dedoublements_.begin(), dedoublements_.end(), r) != dedoublements_.end();
    auto* dedoublement = new QTableWidgetItem(
        VersQString(Traduire(partage ? "FicTransDedoublement" : "FicTransClasseEntiere")));
    dedoublement->setFlags(Qt::ItemIsEnabled);
    ListeTransformerCours->setItem(ligne, ColDedoublement, dedoublement);
  }
  remplissage_ = false;
  ActualiserTotaux();
}

// Changing a row's number, duration, kind or split also ticks it, since the user evidently wants
// that type. The flag is raised around setCheckState so that itemChanged does not compute the
// totals a second time.
void TFicheTransformerCours::TypeChange(int ligne) {
  if (remplissage_) return;
  WinTrans::TableTypes()[static_cast<std::size_t>(ligne)].Coche = 1;
  remplissage_ = true;
  if (QTableWidgetItem* i = ListeTransformerCours->item(ligne, ColCoche)) i->setCheckState(Qt::Checked);
  remplissage_ = false;
  ActualiserTotaux();
}

// dedoublements_ holds the row numbers of the split types in ascending order. From {1, 4}, a click
// on row 3 inserts it before 4 and gives {1, 3, 4}; a second click gives {1, 4} again. Either way
// TypeChange then ticks the row.
void TFicheTransformerCours::BasculerDedoublement(int ligne) {
  if (ligne < 0 || !dedouble_) return;
  const auto r = static_cast<std::uint32_t>(ligne);
  const auto i = std::find(dedoublements_.begin(), dedoublements_.end(), r);
  // Worked out before the insertion or erasure, which invalidates the iterator i.
  const bool partage = i == dedoublements_.end();
  if (partage)
    dedoublements_.insert(std::upper_bound(dedoublements_.begin(), dedoublements_.end(), r), r);
  else
    dedoublements_.erase(i);
  if (QTableWidgetItem* x = ListeTransformerCours->item(ligne, ColDedoublement))
    x->setText(VersQString(Traduire(partage ? "FicTransDedoublement" : "FicTransClasseEntiere")));
  TypeChange(ligne);
}

void TFicheTransformerCours::ActualiserTotaux() {
  std::int64_t cours = 0, temps = 0;
  WinTrans::CalculerTotaux(cours, temps, dedoublements_);
  // Without a service there is no total to respect, so the time shows green and Valider depends
  // only on a type being chosen.
  const bool conforme = service_ == 0 || WinTrans::TotalConformeAuService(temps, p_, q_, r_);
  PanelTotalCours->setText(QString::number(cours));
  PanelTotalHeures->setText(VersQString(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(temps), false)));
  PanelTotalHeures->setStyleSheet(conforme ? QStringLiteral("color: green") : QStringLiteral("color: red"));
  Valider->setEnabled(WinTrans::TypesChoisis() && conforme);
}

void TFicheTransformerCours::ValiderClick() {
  // Annuler's enabled state serves as a latch: the first click disables it, so another click
  // arriving during the work returns here and the transformation is not applied twice.
  if (!Annuler->isEnabled()) return;
  Annuler->setEnabled(false);
  if (service_ != 0)
    WinTrans::AppliquerAuService(service_, dedoublements_,
                                 CheckBoxRepercussion && CheckBoxRepercussion->isChecked());
  else
    WinTrans::TransformerCours();
  SetModalResult(mrOk);
}

namespace FicTrans {

// Three ways out: nothing is shown when the preparation refuses; the result is told without a
// dialog when apres is 0; and a cancelled dialog ends without a message.
void TransformerSelection() {
  std::int32_t avant = 0, apres = 0;
  if (!WinTrans::PreparerTransformation(avant, apres)) return;
  if (apres > 0) {
    WinRubri::MasquerFicheCours();
    TFicheTransformerCours fiche(FenetreDeRattachement());
    if (fiche.ShowModal() != mrOk) return;
  }
  WinTrans::SignalerResultat(avant, apres);
}

bool TransformerService(std::uint32_t service) {
  WinTrans::SauverTableTypes();
  // The inner block destroys the dialog before the table is restored, so none of its editors is
  // left to write into the user's own types. The restoration follows a cancel as well as a
  // validation.
  bool fait = false;
  {
    TFicheTransformerCours fiche(FenetreDeRattachement(), service);
    fait = fiche.ShowModal() == mrOk;
  }
  WinTrans::RestaurerTableTypes();
  return fait;
}

void Initialiser() { Traduction::AjouterTextes(TextesFicTrans); }

}  // namespace FicTrans
}  // namespace zem
