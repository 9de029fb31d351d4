#pragma once
// The entry of a group's name asked by the Edit menu's "Donner un nom au
// groupe" and "Modifier le nom du groupe" (at most 16 characters), and the
// installation of those two commands.

#include <QDialog>

#include <string>

class QLineEdit;

namespace zem {

class TFicheNomGroupe : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheNomGroupe(const std::string& nom, QWidget* parent = nullptr);
  std::string Nom() const;

  QLineEdit* EditNom;
};

namespace FicNomGroupe {
// The name asked (shown at start, given back); false when cancelled.
bool SaisirNomGroupe(std::string& nom);
void Initialiser();
}  // namespace FicNomGroupe

}  // namespace zem
