#pragma once
// The print of the class councils of the current session, opened from the
// councils list: a list with the council columns the user chose, a table
// of the time slots by president, or a convocation page per council. Each
// layout keeps its own page settings under its print number (7010101 +
// the layout); the options are written into all three records, so that
// whichever layout opens next finds them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "print/framework/XeSkinFormImpression.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zem {

class TOrganiseurColonnes;
class TQRVCLReport;

namespace FicImpConseilsListeSessionEtConseil {

// The report set up and the rows of the current layout built; the number
// of rows, -1 when refused (said to the user).
int Preparer(TQRVCLReport& report, std::uint8_t choix);
// The options written under the three print numbers.
void EcrireOptions(const TOptionsConseils& o);
// The options saved under a layout's number (the defaults when none).
TOptionsConseils LireOptions(std::uint8_t choix);
// The title a list column's head shows in that width, as `mesure` measures
// texts: its long title when it fits; for the main teacher's column the
// ever shorter "Prof. princ.", "Prof. P." and "PP" in turn (the last when
// none fits); for the others their short title.
std::string TitreColonneListe(std::uint8_t indice, double largeur,
                              const std::function<double(const std::string&)>& mesure);

// The organiser's sort cursor put on a column (its name): its catalogue
// index becomes the list's sort column, written for the three layouts;
// nothing while the base has no council table.
void TrierSurColonne(std::string_view nom);

void Initialiser();

}  // namespace FicImpConseilsListeSessionEtConseil

class TFicheImpConseilsListeSessionEtConseil : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpConseilsListeSessionEtConseil(QWidget* parent = nullptr);

  QGroupBox* GroupBoxModeImpression;
  QRadioButton* RBChoixImpListe;
  QRadioButton* RBChoixImpTableau;
  QRadioButton* RBChoixImpConvoc;
  QGroupBox* GroupBoxListeConseil;
  QCheckBox* CheckBoxUneListeParProf;
  QGroupBox* GroupBoxTableauConseil;
  QLabel* LabelNbrePresidentParPage;
  QComboBox* ComboBoxNbrePresidentParPage;
  QGroupBox* GroupBoxConvocationConseil;
  QCheckBox* CheckBoxImprimerMatiereProf;
  QGroupBox* GroupBoxFormatDate;
  QRadioButton* RadioButtonDateChiffree;
  QRadioButton* RadioButtonDateLettree;
  QCheckBox* CheckBoxDateAvecLibelleDuJour;
  QGroupBox* GroupBoxFormatNomProfesseur;
  QRadioButton* RBCivNom;
  QRadioButton* RBCivPrenomNom;
  QRadioButton* RBCivNomInitial;
  // The organisation zone of the list's columns and its transfer panel
  // (GroupBoxZoneImprimee, ListeImpRessource...), shown for the list only.
  TOrganiseurColonnes* Organiseur = nullptr;

  // A layout chosen: the options saved under the three numbers, the new
  // layout's page settings loaded, the window arranged again.
  void ChoisirImpression(std::uint8_t choix);

 private:
  void MettreEnPage();
  void OptionChangee();
};

}  // namespace zem
