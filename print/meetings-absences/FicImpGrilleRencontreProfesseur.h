#pragma once
// The print of each chosen teacher's meetings in the current session
// (print numbers 8030401 in grid mode, 8030402 in list mode): a sheet headed
// by the teacher, the session's date and his room, an introduction text,
// then his meetings as an hour grid coloured by the wishes, with its legend,
// or as a list; several pages when the session is longer than a page's
// hours. The two modes share the form's options; each keeps the panel's own
// settings.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpGrilleRencontreProfesseur.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace zem {

class TQRVCLReport;

class TFicheImpGrilleRencontreProfesseur : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpGrilleRencontreProfesseur(QWidget* parent = nullptr);
  ~TFicheImpGrilleRencontreProfesseur() override;

  QGroupBox* PanelChoixImpression;
  QRadioButton *RBChoixImpGrille, *RBChoixImpListe;
  QGroupBox *GroupBoxEnteteFiche, *GroupBoxCorpsFiche, *GroupBoxDisposition;
  QCheckBox *CheckBoxTexteIntroduction, *CheckBoxDesiderata, *CheckBoxClasseEleve, *CheckBoxAvecPlanningsVides,
      *CheckBoxOccuperEspace;
  QPlainTextEdit* MemoTexteIntroduction;
  QLabel* LabelNombreHeuresParPage;
  QComboBox* BoxNombreHeuresParPage;

  const WinImpGrilleRencontreProfesseur::TOptions& Options() const { return options_; }
  void RBChoixImpGrilleClick();
  void RBChoixImpListeClick();
  void BoxNombreHeuresParPageChange();
  void MemoTexteIntroductionExit();
  int PreparerLignes(TQRVCLReport& report);
  std::vector<std::uint32_t> Professeurs() const;

 private:
  void ChangerMode(bool grille);
  void AppliquerOptions();
  void EnregistrerOptions();
  WinImpGrilleRencontreProfesseur::TOptions options_;
  bool chargement_ = true;
};

namespace FicImpGrilleRencontreProfesseur {

// The mode the next opening reads its options from (the list while the
// program has opened none).
bool& ModeGrille();
// The report given the drawing of those teachers' plannings in the
// options' mode (the session the current one), its lines built: their
// number, or -1 when a page cannot hold a planning (said to the user).
int PreparerReport(TQRVCLReport& report, const WinImpGrilleRencontreProfesseur::TOptions& options,
                   const std::vector<std::uint32_t>& professeurs, bool patienter);
void Initialiser();

}  // namespace FicImpGrilleRencontreProfesseur
}  // namespace zem
