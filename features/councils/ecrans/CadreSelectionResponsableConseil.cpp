/*
 * Shows parents in a list whose rows mirror, one for one, the visible lines of a selection model,
 * and keeps the highlighted rows and the model's chosen parents in step. A change of filter or of
 * open letters follows one path: note the parents highlighted, change the model, fill the list
 * again, then highlight the noted parents that have a row. A flag is raised while the code itself
 * changes the list, so that the list's own signals do not start that path again. The modal dialog
 * at the end wraps the frame and hands the choice to its caller.
 */
#include "features/councils/ecrans/CadreSelectionResponsableConseil.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesCadreResponsables[] = {
    {"CadreSelectionResponsableConseilResponsables", "Responsables"},
    {"CadreSelectionResponsableConseilResponsable", "Responsable"},
    {"CadreSelectionResponsableConseilUniquementResp",
     "Uniquement les responsables des élèves de la classe"},
    {"CadreSelectionResponsableConseilToutDeployer", "Ouvrir ou fermer toutes les lettres"},
};

}  // namespace

TCadreSelectionResponsableConseil::TCadreSelectionResponsableConseil(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("CadreSelectionResponsableConseil"));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  CBFiltreClasse = new QCheckBox(VersQString(Traduire("CadreSelectionResponsableConseilUniquementResp")), this);
  CBFiltreClasse->setObjectName(QStringLiteral("CBFiltreClasse"));
  colonne->addWidget(CBFiltreClasse);
  auto* titre = new QHBoxLayout;
  BtnDeploiement = new QToolButton(this);
  BtnDeploiement->setObjectName(QStringLiteral("BtnDeploiement"));
  BtnDeploiement->setText(QStringLiteral("+"));
  BtnDeploiement->setToolTip(VersQString(Traduire("CadreSelectionResponsableConseilToutDeployer")));
  titre->addWidget(BtnDeploiement);
  auto* libelle = new QLabel(VersQString(Traduire("CadreSelectionResponsableConseilResponsable")), this);
  QFont gras = libelle->font();
  gras.setBold(true);
  libelle->setFont(gras);
  titre->addWidget(libelle, 1);
  LblNombre = new QLabel(this);
  LblNombre->setObjectName(QStringLiteral("LblNombre"));
  titre->addWidget(LblNombre);
  colonne->addLayout(titre);
  ListeResponsables = new QListWidget(this);
  ListeResponsables->setObjectName(QStringLiteral("ListeResponsables"));
  ListeResponsables->setSelectionMode(QAbstractItemView::ExtendedSelection);
  colonne->addWidget(ListeResponsables, 1);
  connect(CBFiltreClasse, &QCheckBox::toggled, this, [this] { Actualiser(); });
  connect(BtnDeploiement, &QToolButton::clicked, this, [this] { BoutonDeploiementClick(); });
  // Filling and restoring change the selection too; without the test on the flag they would come
  // back into SurSelection while the rows are being changed.
  connect(ListeResponsables, &QListWidget::itemSelectionChanged, this, [this] {
    if (!remplissage_) SurSelection();
  });
}

// Sets the frame up for a class. The box's signals are blocked while it is set, so that the list
// is filled once, by the explicit call, and not a first time by the toggle.
void TCadreSelectionResponsableConseil::Initialiser(std::uint32_t classe) {
  classe_ = classe;
  CBFiltreClasse->setVisible(classe != 0);
  CBFiltreClasse->blockSignals(true);
  CBFiltreClasse->setChecked(classe != 0);
  CBFiltreClasse->blockSignals(false);
  Actualiser();
  // Measured after the filling, since both sizes come from the rows: 20 rows ask for 20 * 18 + 10
  // = 370 pixels, 5 rows ask for 100 and get the minimum of 200.
  const int largeur = std::clamp(ListeResponsables->sizeHintForColumn(0) + 40, 200, 600);
  const int hauteur = std::clamp(ListeResponsables->count() * 18 + 10, 200, 600);
  ListeResponsables->setMinimumSize(largeur, hauteur);
}

void TCadreSelectionResponsableConseil::Actualiser() {
  // Comes before the filter changes: the rows on screen still match the model's line numbers here,
  // and no longer do after it.
  Memoriser();
  const bool filtre = classe_ != 0 && CBFiltreClasse->isChecked();
  BtnDeploiement->setVisible(!filtre);
  if (filtre) {
    selection_.AvecLettres = false;
    selection_.FiltrerSurClasse(classe_);
  } else {
    selection_.AvecLettres = true;
    selection_.FiltrerSurTout();
    // The button's state is applied to the lines just made, so the letters agree with the sign it
    // shows.
    selection_.DeployerTout(deploye_);
  }
  LblNombre->setText(QString::number(selection_.NombreResponsables()));
  RemplirLignes();
  Restaurer();
}

void TCadreSelectionResponsableConseil::BoutonDeploiementClick() {
  Memoriser();
  deploye_ = !deploye_;
  BtnDeploiement->setText(deploye_ ? QStringLiteral("-") : QStringLiteral("+"));
  selection_.DeployerTout(deploye_);
  RemplirLignes();
  Restaurer();
}

// Runs on a change of selection made in the list. Restaurer is called even when no letter was
// selected, because it is what brings Choisis up to date; after a letter it also takes the
// highlight off the letter's row, so that the next click on it is a change again.
void TCadreSelectionResponsableConseil::SurSelection() {
  Memoriser();
  // The first letter chosen opens, or closes when open.
  for (int i = 0; i < ListeResponsables->count(); ++i) {
    if (!ListeResponsables->item(i)->isSelected() || !selection_.EstLettre(i)) continue;
    selection_.DeployerLettre(i, !selection_.LettreDeployee(i));
    RemplirLignes();
    // The refill has replaced the items and moved the line numbers, so the loop cannot go on with
    // its old index.
    break;
  }
  Restaurer();
}

// Notes the parents highlighted, by identifier and not by row, since rows move when letters open.
// The bound on the model's lines is tested before the model is asked about line i, and letter rows
// are passed over.
void TCadreSelectionResponsableConseil::Memoriser() {
  if (remplissage_) return;
  memorises_.clear();
  for (int i = 0; i < ListeResponsables->count(); ++i)
    if (ListeResponsables->item(i)->isSelected() && i < selection_.NombreLignesVisibles() &&
        !selection_.EstLettre(i))
      memorises_.push_back(selection_.Ligne(i).Responsable);
}

// Rebuilds the highlight and Choisis together from the noted parents, in row order: with 4 and 9
// noted and rows 4, 7, 9, the first and third rows are selected.
void TCadreSelectionResponsableConseil::Restaurer() {
  remplissage_ = true;
  selection_.Choisis.clear();
  ListeResponsables->clearSelection();
  for (int i = 0; i < ListeResponsables->count(); ++i) {
    if (selection_.EstLettre(i)) continue;
    const std::uint32_t r = selection_.Ligne(i).Responsable;
    if (std::find(memorises_.begin(), memorises_.end(), r) == memorises_.end()) continue;
    ListeResponsables->item(i)->setSelected(true);
    selection_.Choisis.push_back(r);
  }
  remplissage_ = false;
}

// Item i must stay visible line i, because the other methods use the row number to question the
// model. The flag is a plain boolean that ends false, so a call from inside another guarded
// stretch would lift that guard early.
void TCadreSelectionResponsableConseil::RemplirLignes() {
  remplissage_ = true;
  ListeResponsables->clear();
  for (int i = 0; i < selection_.NombreLignesVisibles(); ++i) {
    const TSelectionResponsables::TLigne& l = selection_.Ligne(i);
    auto* item = new QListWidgetItem(ListeResponsables);
    // A line without a parent is a letter: it gets the dots, the bold and the background.
    if (l.Responsable == 0) {
      item->setText(VersQString(l.Libelle + "..."));
      QFont gras = item->font();
      gras.setBold(true);
      item->setFont(gras);
      item->setBackground(QColor(220, 230, 245));
    } else {
      item->setText(VersQString(l.Libelle));
    }
  }
  remplissage_ = false;
}

namespace CadreSelectionResponsableConseil {

bool ChoisirResponsables(std::uint32_t classe, std::vector<std::uint32_t>* choisis) {
  QDialog d(QApplication::activeWindow());
  d.setObjectName(QStringLiteral("DialogueResponsables"));
  d.setWindowTitle(VersQString(Traduire("CadreSelectionResponsableConseilResponsables")));
  auto* colonne = new QVBoxLayout(&d);
  auto* cadre = new TCadreSelectionResponsableConseil(&d);
  colonne->addWidget(cadre, 1);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  boutons->setObjectName(QStringLiteral("Boutons"));
  boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOK"));
  boutons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnAnnuler"));
  colonne->addWidget(boutons);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  // The list is filled before the dialog is sized, so that the minimum size worked out from the
  // rows counts.
  cadre->Initialiser(classe);
  d.adjustSize();
  // On a cancel the caller's vector is left as it was.
  if (d.exec() != QDialog::Accepted) return false;
  // Copied, not referred to: the frame belongs to the dialog and goes with it on return.
  if (choisis) *choisis = cadre->Choisis();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesCadreResponsables); }

}  // namespace CadreSelectionResponsableConseil
}  // namespace zem
