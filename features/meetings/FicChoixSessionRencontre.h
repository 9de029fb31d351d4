#pragma once
// The session and class chooser at the top of the meetings' lists: the
// session whose meetings every meeting display shows, and the class they
// are kept to (all classes by default, and again whenever the session
// changes or the class leaves it).

#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;

namespace zem {

class TFIcheChoixSessionRencontre : public QWidget {
  Q_OBJECT

 public:
  explicit TFIcheChoixSessionRencontre(QWidget* parent = nullptr);

  QWidget* PanelChoixSession;
  QLabel* LabelSession;
  QComboBox* ComboSession;
  QLabel* LabelClasse;
  QComboBox* ComboClasse;

  void RemplirComboSession();
  void RemplirComboClasse();
  void ComboSessionClick(int index);
  void ComboClasseClick(int index);
  // The height the chooser takes: one line, or two in a narrow list.
  static constexpr int Hauteur = 30;
  static int HauteurPour(int largeur) { return largeur < LargeurUneLigne ? 2 * Hauteur : Hauteur; }
  static constexpr int LargeurUneLigne = 500;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::vector<std::uint32_t> sessions_;
  std::vector<std::uint32_t> classes_;
  bool remplissage_ = false;
};

namespace FicChoixSessionRencontre {
void Initialiser();
}  // namespace FicChoixSessionRencontre

}  // namespace zem
