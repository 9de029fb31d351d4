#pragma once
// The chooser of the councils window (window "Edition des présidents"): the
// presidents, the student delegates of the rubric's class, the parent
// delegates, the other participants, the teachers or the rooms, each drawn
// in green when free at the time of every selected council, else in red; a
// name typed on the creation row makes a president or participant of the
// kind; F2 renames a row (or, in the function's column, changes an other
// participant's function), F2 or a double click in the civility's column
// offers the civilities, the Delete key deletes the chosen ones who sit in no
// council. Valider follows the councils' occupation rules of the kind.

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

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
  // A row given a civility (presidents, parent delegates, other
  // participants) or a function (other participants, at most 16
  // characters); false when refused.
  bool DonnerCivilite(int rang, std::uint32_t civilite);
  bool DonnerFonction(int rang, const std::string& fonction);
  // The civilities offered in the pop-up of a row's civility cell; the
  // one chosen given to the row.
  void ChoisirCivilite(int rang);

  // The columns shown: the civility (-1 when none), the name, the function
  // (-1 when none).
  int ColonneCivilite() const { return colonneCivilite_; }
  int ColonneNom() const { return colonneNom_; }
  int ColonneFonction() const { return colonneFonction_; }

  QTreeWidget* ListeParticipants;
  QLineEdit* LigneNouveau;
  QPushButton *BtnFermer, *BtnValider;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Remplir(std::uint32_t choisi);
  void MettreAJourValider();
  void CelluleModifiee(QTreeWidgetItem* item, int colonne);

  std::uint8_t section_;
  bool ajout_;
  std::vector<std::uint32_t> conseils_;
  std::uint32_t classe_;
  std::vector<std::uint32_t> lignes_;
  bool remplissage_ = false;
  int colonneCivilite_ = -1, colonneNom_ = 0, colonneFonction_ = -1;
};

namespace FicEdPrs {

// The chooser, modal; false when it is closed without Valider.
bool ChoisirParticipantsConseil(std::uint8_t section, bool ajout,
                                const std::vector<std::uint32_t>& conseils, std::uint32_t classe,
                                std::vector<std::uint32_t>& choisis);
// The students offered for student delegates while the base manages its
// students, in the students' selection list: those of the class, or (0)
// every class's students with their options, class by class; several
// chosen; false (the list given unchanged) when closed without Valider, or
// (told) when the base has no student, or (for every class) no student in
// a class or group.
bool ChoisirEleves(std::uint32_t classe, std::vector<std::uint32_t>& eleves);
void Initialiser();

}  // namespace FicEdPrs
}  // namespace zem
