#pragma once
// The identity and schooling sheet of a student, the first tab of the
// student sheet display: name, first names, birth date and place, sex,
// nationality, national number, e-mail, mobile with its SMS flag, address
// and town; class, formation, repeating flag, regimes, parts and the twelve
// options. It always concerns the first selected student of the students
// list (in name order) and writes each change at once. The form is never
// shown: its panel is lent to the display (attach, refresh, detach).

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zem {

namespace WinInfosEleve {
enum class TChampEleve : std::uint8_t;
}

class TFicheAffichageInfosEleveIdent : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheAffichageInfosEleveIdent(QWidget* parent = nullptr);
  ~TFicheAffichageInfosEleveIdent() override;

  QWidget* PanelInfosEleveIdent;
  QWidget* PanelEleveIdent;
  QGroupBox* GroupBoxIdentite;
  QLineEdit* ZemPanelNom;
  QLineEdit* ZemPanelPrenoms;
  // The birth date, shown; a double click (or Enter in the first names)
  // opens the program's date entry over it.
  QLineEdit* ZemPanelDateNaissance;
  // The date entry over the field, starting on the stored date or today;
  // a date validated is written (today's stands for no date). False when
  // nothing was validated.
  bool SaisirDateNaissance();
  QComboBox* CBLieuNaissance;
  QPushButton* BtnLieuNaissance;
  QRadioButton* RBFeminin;
  QRadioButton* RBMasculin;
  QComboBox* CBNationalite;
  QPushButton* BtnNationalite;
  QLineEdit* ZemPanelNumeroNational;
  QLineEdit* ZemPanelEmail;
  QLineEdit* MaskPortable;
  QCheckBox* CheckBoxSMS;
  QLineEdit* ZemPanelAdresse1;
  QLineEdit* ZemPanelAdresse2;
  QLineEdit* ZemPanelCP;
  QComboBox* ComboBoxVille;
  QGroupBox* GroupBoxAnneeEnCours;
  QLineEdit* ZemPanelClasse;
  QComboBox* CBFormationAC;
  QPushButton* BtnFormationAC;
  QCheckBox* CBEleveRedoublant;
  QComboBox* CBRegime;
  QPushButton* BtnRegime;
  QComboBox* CBRegimeSortie;
  QPushButton* BtnRegimeSortie;
  QListWidget* ListeParties;
  QTableWidget* ListeOptions;

  // The enabled state and the content, for the current student.
  void Actualiser();
  // The student shown (0 none).
  std::uint32_t Eleve() const { return eleve_; }
  // The option of a row (1 to 12) given the subject (the default subject
  // takes it away); the lists refreshed.
  void ModifierOption(int ordre, std::uint32_t matiere);
  // The town typed or chosen in its combo written (what leaving it does).
  void ComboBoxVilleExit();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  void RafraichirContenu();
  void RemplirChoix(QComboBox* combo, WinInfosEleve::TChampEleve champ, bool videEnTete);
  void SelectionnerChoix(QComboBox* combo, WinInfosEleve::TChampEleve champ, bool videEnTete);
  void EcrireTexte(QLineEdit* edit, WinInfosEleve::TChampEleve champ);
  void ChoixChange(QComboBox* combo, WinInfosEleve::TChampEleve champ, bool videEnTete);
  void EditerReference(QComboBox* combo, WinInfosEleve::TChampEleve champ, bool videEnTete,
                       int genreListe);
  void ApresEcriture(bool reussi);
  void ChoisirOption(int ligne);

  std::uint32_t eleve_ = 0;
  bool remplissage_ = false;
};

namespace FicAffInfosEleveIdent {

inline TFicheAffichageInfosEleveIdent* Fiche = nullptr;

// A sheet's panel lent to a host, which it fills (hidden meanwhile), and
// given back to its own form, hidden; the sheets and the hosted displays
// share them.
void PreterPanneau(QWidget* panneau, QWidget* hote);
void RendrePanneau(QWidget* panneau, QWidget* forme);

// The first selected student of the students list in name order (0 none).
std::uint32_t EleveSelectionne();
// Lends the sheet's panel to the host (made when needed), refreshed.
void Attacher(QWidget* hote);
// Takes it back; the form is freed at the next idle turn.
void Detacher();
bool EstAttache();
void Actualiser();
// The students list refreshed first.
void ActualiserAvecListe();

struct TServices {
  // The subject chooser shown over the rectangle (screen coordinates), its
  // first row standing for no subject: the subject chosen (0: none) when
  // validated. The main menu installs it.
  std::function<bool(const QRect& ici, std::uint32_t& matiere)> ChoisirMatiere;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosEleveIdent
}  // namespace zem
