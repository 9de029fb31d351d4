/*
 * Shows the steps as a column of labels and restyles them all whenever the titles or the current
 * step change. The state of a step is worked out from its rank and the current level, never
 * stored.
 */
#include "ui/controls/Etape.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/ChaineQt.h"

namespace zem {

TEtape::TEtape(QWidget* parent) : QWidget(parent) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(2);
  // The stretch stays last and takes the spare height, which keeps the titles at the top.
  l->addStretch(1);
}

void TEtape::DefinirEtapes(const std::vector<std::string>& titres) {
  // Deleting a label also takes it out of the layout, leaving only the stretch. The current level
  // is kept across new titles.
  for (QLabel* t : titres_) delete t;
  titres_.clear();
  auto* l = static_cast<QVBoxLayout*>(layout());
  int rang = 0;
  for (const std::string& titre : titres) {
    auto* t = new QLabel(VersQString(titre), this);
    t->setObjectName(QStringLiteral("Etape%1").arg(++rang));
    t->setWordWrap(true);
    t->setMargin(3);
    // Inserted by rank, before the stretch.
    l->insertWidget(rang - 1, t);
    titres_.push_back(t);
  }
  Appliquer();
}

// Negative levels become 0; there is no upper limit, since a level past the last step marks them
// all done.
void TEtape::SetNiveau(int niveau) {
  if (niveau < 0) niveau = 0;
  niveau_ = niveau;
  Appliquer();
}

// Null for a rank outside 1 to the number of steps.
QLabel* TEtape::Titre(int etape) const {
  return etape >= 1 && etape <= NombreEtapes() ? titres_[static_cast<std::size_t>(etape - 1)] : nullptr;
}

// At level 2 of 3, step 1 is done, 2 current and 3 to come.
TEtape::TEtat TEtape::Etat(int etape) const {
  if (etape == niveau_) return TEtat::Courante;
  return etape < niveau_ ? TEtat::Faite : TEtat::AVenir;
}

void TEtape::Appliquer() {
  for (int e = 1; e <= NombreEtapes(); ++e) {
    QLabel* t = Titre(e);
    switch (Etat(e)) {
      case TEtat::Courante:
        t->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: white; background-color: rgb(51, 102, 204); }"));
        break;
      case TEtat::Faite:
        t->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 128, 0); }"));
        break;
      case TEtat::AVenir:
        t->setStyleSheet(QStringLiteral("QLabel { color: gray; }"));
        break;
    }
  }
}

}  // namespace zem
