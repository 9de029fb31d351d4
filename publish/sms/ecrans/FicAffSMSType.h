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
// The field of the recipient's name of that kind (0 teacher, 1 guardian,
// 2 student) in its field set, as a tag; empty when none.
std::string BaliseDuNom(TRubriquesCourrierZEM& rubriques, std::uint8_t genre);
// Its tag put in place of the editor's selection, the editor focused.
void InsererBalise(QPlainTextEdit& memo, const std::string& balise);

void Initialiser();
void Finaliser();

}  // namespace FicAffSMSType

class TFicheAffSMSType : public TFormAffichageZEM {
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

  TTableAffSMSType& Table() { return *table_; }

  void CBExtractionChange();
  void BtnAjoutNomClick(TXebsSkinButton& bouton);
  void MemoTexteExit();
  void ListeSMSTypeSurSelection();
  void ListeSMSTypeSurSuppression();

  TXeSkinPanel* PanelSMSType;
  QWidget* PanelListeSMS;
  TXeSkinPanelTitre* PanelTitreListeSMS;
  QWidget* PanelCBExtraction;
  TXebsSkinComboBox* CBExtraction;
  TXeSkinListe* ListeSMSType;
  QWidget* PanelEditionSMS;
  QLabel* LabelMessage;
  QWidget* PanelSurSelection;
  QPlainTextEdit* MemoTexte;
  TXeSkinPanelTitre* PanelTitreEditionSMS;
  QLabel* PanelInfosSMS;
  QWidget* PanelBalises;
  TXebsSkinButton* BtnAjoutNom1;
  TXebsSkinButton* BtnAjoutNom2;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void LireSelection();
  void AppliquerFiltre();
  void AfficherEdition();
  void Disposer();

  std::unique_ptr<TTableAffSMSType> table_;
  std::unique_ptr<TRubriquesCourrierZEM> rubriques_[3];
  // The template whose text the editor shows (0: none).
  std::uint32_t edite_ = 0;
};

}  // namespace zem
