#pragma once
// The classes taking part in the current meeting session, with their main
// teachers: a small list under the sessions list. Its creation row adds
// classes chosen in a list of the school's classes, its deletion removes
// one after the user's yes; each change brings the meetings of the class's
// students in the session in line (made, or removed).

#include <QWidget>

#include <cstdint>
#include <vector>

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffListeClasseSessionRencontre : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheAffListeClasseSessionRencontre(QWidget* parent);

  QWidget* PanelFenetreClasseRencontre;
  TXeSkinPanelTitre* PanelTitre;
  TXeSkinListe* ListeClasseSession;

  // The rows rebuilt from the classes of the current session (hidden
  // without one).
  void RemplirListeClassesSession();
  void PlacerListeClassesSession();
  // The classes of the session, in name order.
  const std::vector<std::uint32_t>& Classes() const { return classes_; }
  // Links each class to the session and makes its meetings; false when none
  // was added.
  bool AjouterClasses(const std::vector<std::uint32_t>& classes);
  // The chooser of classes over the rectangle, then AjouterClasses.
  bool AjouterClassesSession(const QRect& rectangle);
  // The selected class removed from the session after the user's yes.
  void ListeClasseSessionSurSuppression();

 private:
  std::vector<std::uint32_t> classes_;
};

namespace FicAffListeClasseSessionRencontre {

void Initialiser();

}  // namespace FicAffListeClasseSessionRencontre
}  // namespace zem
