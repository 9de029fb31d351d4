#pragma once
// The SMS templates' display of the letters' work group: on the left the
// templates by kind of recipient, with the filter by kind, where templates
// are created, renamed, made the default of their kind and deleted; on the
// right the text of the selected template, with the buttons that insert the
// recipient's name. The text is saved when its editor loses the focus.
//
// The template list's columns and their entries serve the SMS sending form
// as well (PreparerColonnes).

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "publish/sms/WinAffSMSType.h"

class QLabel;
class QPlainTextEdit;

namespace zem {

class TRubriquesCourrierZEM;
class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXebsSkinComboBox;

namespace FicAffSMSType {

// The merge fields of an SMS of the templates' category.
inline constexpr std::uint8_t CategorieAutre = 2, ModeSMS = 1;

// What the screens above give: the kind of a new template chosen among
// several (none installed: a pop-up menu of the kinds' long names).
struct TServices {
  WinAffSMSType::TChoixGenre ChoisirGenre;
};
inline TServices Services;

// The kind chooser in force.
bool ChoisirGenre(const std::vector<std::uint8_t>& genres, std::uint8_t& genre);

// The template list over the table: its name column (all the columns for
// the display), title and cells drawn, a name entered creating or renaming
// a template, a click in the default column making it the default; after a
// change the owner is refreshed. Nothing is entered in consultation.
void PreparerColonnes(TXeSkinListe& liste, TTableAffSMSType& table, bool toutesLesColonnes,
                      int largeurLibelle, std::function<void()> actualiser);
// The list's options, creation row and fixed rows for the mode of use.
void PreparerListe(TXeSkinListe& liste);
// The hint of a row: its name, " - " and its kind's long name.
std::string InfoFantome(const TAffSMSType* ligne);

void Initialiser();
void Finaliser();

}  // namespace FicAffSMSType

// What the templates' display and the sending form share: the template
// list over its table, and the editing side of the template selected (its
// title, text, length limit and name buttons).
class TEditionSMSType {
 public:
  TEditionSMSType();
  virtual ~TEditionSMSType();
  TEditionSMSType(const TEditionSMSType&) = delete;
  TEditionSMSType& operator=(const TEditionSMSType&) = delete;

  TTableAffSMSType& Table() { return *table_; }
  // The name button's field put in place of the editor's selection.
  void BtnAjoutNomClick(TXebsSkinButton& bouton);
  virtual void ListeSMSTypeSurSelection() = 0;
  virtual void ListeSMSTypeSurSuppression() = 0;

  TXeSkinListe* ListeSMSType = nullptr;
  QWidget* PanelSurSelection = nullptr;
  TXeSkinPanelTitre* PanelTitreEditionSMS = nullptr;
  QLabel* PanelInfosSMS = nullptr;
  QPlainTextEdit* MemoTexte = nullptr;
  QWidget* PanelBalises = nullptr;
  TXebsSkinButton* BtnAjoutNom1 = nullptr;
  TXebsSkinButton* BtnAjoutNom2 = nullptr;

 protected:
  // The list in its parent, its events on the table's rows, and the editing
  // side in its own (read-only and without name buttons in consultation).
  void ConstruireEdition(QWidget* parentListe, QWidget* parentEdition, QObject* contexte);
  // Read-only and without name buttons in consultation.
  void AppliquerModeUtilisation();
  // The field sets configured for an SMS of each kind.
  void ConfigurerRubriques();
  // NumeroCourant: the template of the list's first selected row, or 0.
  void LireSelection();
  // The rows shown counted, the extraction caption, the template of
  // NumeroCourant selected again when it is still shown (else 0).
  void AfficherLignes();
  // The editing side shows the template of NumeroCourant; false, and
  // hidden, when none. The student's name button only with avecEleve.
  bool AfficherEdition(bool avecEleve);
  // The editing side laid out in its width and height.
  void DisposerEdition(int largeur, int hauteur);

  std::unique_ptr<TTableAffSMSType> table_;
  std::unique_ptr<TRubriquesCourrierZEM> rubriques_[3];
};

class TFicheAffSMSType : public TFormAffichageZEM, public TEditionSMSType {
  Q_OBJECT

 public:
  explicit TFicheAffSMSType(QWidget* parent = nullptr);
  ~TFicheAffSMSType() override;

  const char* ClasseFiche() const override { return "TFicheAffSMSType"; }
  void Entrer() override;
  void Sortir() override {}
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  void CBExtractionChange();
  void MemoTexteExit();
  void ListeSMSTypeSurSelection() override;
  void ListeSMSTypeSurSuppression() override;

  TXeSkinPanel* PanelSMSType;
  QWidget* PanelListeSMS;
  TXeSkinPanelTitre* PanelTitreListeSMS;
  QWidget* PanelCBExtraction;
  TXebsSkinComboBox* CBExtraction;
  QWidget* PanelEditionSMS;
  QLabel* LabelMessage;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AppliquerFiltre();
  void Afficher();
  void Disposer();

  // The template whose text the editor shows (0: none).
  std::uint32_t edite_ = 0;
};

}  // namespace zem
