#pragma once
// The step index of the program's wizards: the titles of the steps one
// under the other, the current one shown in bold over the highlight colour,
// those before it as done. The owner says which step is current; the index
// itself reacts to nothing.

#include <QWidget>

#include <string>
#include <vector>

class QLabel;

namespace zem {

class TEtape : public QWidget {
  Q_OBJECT

 public:
  explicit TEtape(QWidget* parent = nullptr);

  // The titles of the steps, the first being step 1.
  void DefinirEtapes(const std::vector<std::string>& titres);
  // The step shown as current (0: none, before the first step; past the
  // last: every step done).
  void SetNiveau(int niveau);
  int Niveau() const { return niveau_; }
  int NombreEtapes() const { return static_cast<int>(titres_.size()); }
  // The label of a step (from 1), to read its state.
  QLabel* Titre(int etape) const;
  // The state a step is drawn in.
  enum class TEtat { AVenir, Courante, Faite };
  TEtat Etat(int etape) const;

 private:
  void Appliquer();

  std::vector<QLabel*> titres_;
  int niveau_ = 0;
};

}  // namespace zem
