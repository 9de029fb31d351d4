#include "ui/resources/courses/FicNomGroupe.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/resources/courses/WinGroup.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesNomGroupe[] = {
    {"FicNomGroupeTitre", "Nom du groupe"},
    {"FicNomGroupeLibelle", "Nom du groupe (16 caractères au plus) :"},
};

}  // namespace

TFicheNomGroupe::TFicheNomGroupe(const std::string& nom, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheNomGroupe"));
  setWindowTitle(VersQString(Traduire("FicNomGroupeTitre")));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(VersQString(Traduire("FicNomGroupeLibelle")), this));
  EditNom = new QLineEdit(VersQString(nom), this);
  EditNom->setObjectName(QStringLiteral("EditNom"));
  EditNom->setMaxLength(16);
  v->addWidget(EditNom);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(boutons);
}

std::string TFicheNomGroupe::Nom() const { return DepuisQString(EditNom->text().trimmed()); }

namespace FicNomGroupe {

bool SaisirNomGroupe(std::string& nom) {
  TFicheNomGroupe fiche(nom, QApplication::activeWindow());
  if (fiche.exec() != QDialog::Accepted) return false;
  nom = fiche.Nom();
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesNomGroupe);
  WinGroup::Services.SaisirNomGroupe = &SaisirNomGroupe;
  WinGroup::Services.Bip = [] { QApplication::beep(); };
  WinCommandesMenus::DefinirOperation("WinGroup.NommerGroupe",
                                      [](std::int32_t) { WinGroup::NommerRegroupement(); });
  WinCommandesMenus::DefinirOperation("WinGroup.ModifierNomGroupe",
                                      [](std::int32_t) { WinGroup::ModifierNomGroupe(); });
}

}  // namespace FicNomGroupe
}  // namespace zem
