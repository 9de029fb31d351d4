#pragma once
// The chooser of the councils window (window "Edition des présidents"): the
// presidents, the student delegates of the rubric's class, the parent
// delegates, the other participants, the teachers or the rooms, each drawn
// in green when free at the time of every selected council, else in red; a
// name typed on the creation row makes a president or participant of the
// kind; F2 renames a row, the Delete key deletes the chosen ones who sit
// in no council. Valider follows the councils' occupation rules of the
// kind.

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zem {

class TFicheEditionPresidents : public QDialog {
  Q_OBJECT

 public:
  TFicheEditionPresidents(std::uint8_t section, bool ajout, std::vector<std::uint32_t> conseils,
                          std::uint32_t classe, QWidget* parent = nullptr);

  // The chosen records, in the list's order.
  std::vector<std::uint32_t> Choisis() const;
  // The rows shown: their records, in the list's order.
  const std::vector<std::uint32_t>& Lignes() const { return lignes_; }
  // Makes a president or participant of the kind from the creation row's
  // name; false (after the message) when refused.
  bool CreerDepuisLaLigneNouvelle();
  // The chosen rows deleted (the Delete key), those who sit in no council
  // only, after the question.
  bool SupprimerChoisis();
  // A row renamed in place (F2): refused, the row given back its name, when
  // the table holds that name.
  bool Renommer(int rang, const std::string& nom);

  QListWidget* ListeParticipants;
  QLineEdit* LigneNouveau;
  QPushButton *BtnFermer, *BtnValider;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Remplir(std::uint32_t choisi);
  void MettreAJourValider();

  std::uint8_t section_;
  bool ajout_;
  std::vector<std::uint32_t> conseils_;
  std::uint32_t classe_;
  std::vector<std::uint32_t> lignes_;
  bool remplissage_ = false;
};

namespace FicEdPrs {

// The chooser, modal; false when it is closed without Valider.
bool ChoisirParticipantsConseil(std::uint8_t section, bool ajout,
                                const std::vector<std::uint32_t>& conseils, std::uint32_t classe,
                                std::vector<std::uint32_t>& choisis);
void Initialiser();

}  // namespace FicEdPrs
}  // namespace zem
