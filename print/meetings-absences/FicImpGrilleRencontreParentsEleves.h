#pragma once
// The print of the families' meeting sheets (print numbers 8020401 in grid
// mode, 8020402 in list mode): for each parent written to, a letter-like
// sheet headed by the establishment, the school year, the children and the
// parent's address (placed for a window envelope in portrait), then the
// parent's meetings as an hour grid coloured by the wishes, with its
// legend, or as a list; the plan of a parent who gets no mail appended.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpGrilleRencontreParentsEleves.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace zem {

class TQRVCLReport;

class TFicheImpGrilleRencontreParentsEleves : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpGrilleRencontreParentsEleves(QWidget* parent = nullptr);
  ~TFicheImpGrilleRencontreParentsEleves() override;

  QGroupBox* PanelChoixImpression;
  QRadioButton *RBChoixImpGrille, *RBChoixImpListe;
  QGroupBox *GroupBoxEnteteFiche, *GroupBoxCorpsFiche, *GroupBoxDisposition;
  QCheckBox *CheckBoxAdresseDesParents, *CheckBoxEnveloppeAFenetre, *CheckBoxTexteIntroduction, *CheckBoxDesiderata,
      *CheckBoxPrenomProf, *CheckBoxAvecPlanningsVides, *CheckBoxOccuperEspace;
  QPlainTextEdit* MemoTexteIntroduction;
  QLabel* LabelNombreHeuresParPage;
  QComboBox* BoxNombreHeuresParPage;

  const WinImpGrilleRencontreParentsEleves::TOptions& Options() const { return options_; }
  void ChangerMode(bool grille);
  int PreparerLignes(TQRVCLReport& report);
  void MailOnClickButton();
  std::vector<std::uint32_t> Eleves() const;

 private:
  void AppliquerOptions();
  void EnregistrerOptions();
  WinImpGrilleRencontreParentsEleves::TOptions options_;
  bool chargement_ = true;
};

namespace FicImpGrilleRencontreParentsEleves {

bool& ModeGrille();
// The report given the drawing of those students' parents' sheets, its
// lines built (the report's sending mode choosing the parents): their
// number, 0 when no parent is written to, -1 when a page cannot hold a
// sheet (both said to the user).
int PreparerReport(TQRVCLReport& report, const WinImpGrilleRencontreParentsEleves::TOptions& options,
                   const std::vector<std::uint32_t>& eleves, bool patienter,
                   std::vector<WinImpGrilleRencontreParentsEleves::TMailPlanning>* mails = nullptr,
                   bool signalerRien = true);
// The e-mail run: with choice 1 every sheet printed, then a copy mailed to
// the parents with an address; with choice 0 the sheets of the parents
// without an address printed, then the others mailed. Each mail carries the
// pictures of its parent's pages. False when neither pass had a sheet (said
// to the user) or a mail did not go.
bool EnvoyerPlannings(const WinImpGrilleRencontreParentsEleves::TOptions& options,
                      const std::vector<std::uint32_t>& eleves, const TXeSkinImprimante& panneau);
// The sending choice asked (1 print all and mail a copy, 0 mail and print
// the others); nothing when the dialog was left. Tests answer in its place.
struct TServices {
  std::function<std::optional<std::uint8_t>(std::uint8_t choix, bool sansEMail)> ChoisirEnvoi;
};
TServices& Services();
void Initialiser();

}  // namespace FicImpGrilleRencontreParentsEleves
}  // namespace zem
