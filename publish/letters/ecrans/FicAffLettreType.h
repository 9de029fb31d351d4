#pragma once
// The letter templates' display of the letters' work group: on the left the
// templates grouped by kind of addressee, with the filter by kind, where
// templates are created, renamed, duplicated, made the default of their
// pair (kind, category) and deleted; on the right the selected template's
// letter in a rich-text editor laid out as its page (the letterhead and the
// window envelope's frame painted over the first page), with the button
// that inserts merge fields and the address block. A template whose file is
// missing shows a panel that says where the files are and how to bring them
// back or rewrite the letter.
//
// A default template (not modifiable) is shown read-only unless the Options
// menu lets the default templates be changed.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "framework/ShortString.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/ecrans/XeEditeurCourrier.h"

class QLabel;
class QMenu;
class QToolBar;

namespace zem {

class TRubriqueItem;
class TRubriquesCourrierZEM;
class TWinCourrier;
class TXeFlatBoutonImage;
class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TZemSpeedButton;

// One line of the kind-and-category choice of a new template.
struct TAffichageSelectionTypeCourrier {
  std::uint8_t TypeDestinataire = 0;
  std::uint8_t Categorie = 0;
  bool EstTitre = false;
};

// One row of the list: a template, or the title of a kind (its number the
// complement of the kind).
struct TLigneLettreType {
  std::uint32_t Numero = 0;
  std::uint32_t Rang = 0;  // in the templates' index by kind, category, label
  std::uint8_t TypeDestinataire = 0;
  std::uint8_t Categorie = 0;
  bool EstDefaut = false;
  bool EstTitre = false;
};

namespace FicAffLettreType {

// What the spell check does with a misspelt word.
using TActionCorrection = XeEditeurCourrier::TActionCorrection;

// The program-wide state the main menu reads: a letter is loaded in the
// editor; the display is the one entered.
inline bool LettreChargee = false;
inline bool AffichageActif = false;

// What the tests replace: the category of a new template chosen among the
// lines (false: none chosen; default: a pop-up menu of the lines, the
// titles not choosable), and the letter files the user brings back (default:
// the open dialog on the templates folder).
struct TServices {
  std::function<bool(const std::vector<TAffichageSelectionTypeCourrier>& lignes,
                     TAffichageSelectionTypeCourrier& choix)>
      ChoisirCategorie;
  std::function<std::vector<std::string>(const std::string& dossier, const std::string& filtre)>
      ChoisirFichiers;
  // A misspelt word met by the spell check: what the user does with it
  // (default: the dialog of the word and its suggestions).
  std::function<TActionCorrection(const std::string& mot, const std::vector<std::string>& suggestions,
                                  std::string& remplacement)>
      Corriger;
};
inline TServices Services;

// The rows for the kind filter (0 every kind, else kind + 1): for each kind
// shown its title, then its templates by category and then by their rank
// in the templates' index by kind, category and label.
std::vector<TLigneLettreType> Lignes(int filtre);
// The lines a new template's category is chosen from: per kind shown, its
// title, then replacement (teachers only), council and other.
std::vector<TAffichageSelectionTypeCourrier> ChoixCategories(int filtre);
// A label the user typed: without the characters a file name cannot hold,
// cut to 40 characters.
std::string LibelleNettoye(std::string_view libelle);
// The label a duplicate of a template takes: the source's label (without
// the "Copie n de " a former duplication wrote in front of it), else
// "Copie n de " that label for n = 2, 3... each cut to 40 characters, the
// first that is no label of a template of that kind and modifiable flag.
std::string LibelleDuplication(std::string_view libelle, std::uint8_t typeDestinataire,
                               bool modifiable);
// A new letter written for a template: emptied, the header of the
// template, the letterhead and the address frame on, the address block of
// its kind of addressee; saved under `nom` (".COU": a new name from the
// label, given back). False when the file could not be written.
bool EcrireLettreNeuve(TWinCourrier& lettre, const TLettreType& modele, std::string& nom);
// The default templates (created with date 0) whose file is missing given
// a new letter under their own file name; the templates then checked
// again. True.
bool CreerFichiersLettresTypeManquants();

void Initialiser();
void Finaliser();

}  // namespace FicAffLettreType

class TFicheLettreType : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheLettreType(QWidget* parent = nullptr);
  ~TFicheLettreType() override;

  const char* ClasseFiche() const override { return "TFicheLettreType"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  // Handlers.
  void CBLettreTypeChange();
  void ListeLettresTypeSurSelection();
  void BtnSupprimerClick();
  void BtnDupliquerClick();
  void BtnRecupererClick();
  void BoutonReattribuerLettreClick();
  void BtnPleinEcranClick();
  void SBCadreAdresseClick();
  void CheckBoxEnteteEtablissementClick();
  void ZemSBInsererRubriqueClick();
  // The spell check of the whole letter from its start, word by word.
  void LancerLeCorrecteur();
  // The entries of the insertion menu: a field's tag typed, or the address
  // block of its group.
  void InsererRubrique(const TRubriqueItem& rubrique);
  // A name entered on the creation row: the category chosen, the template
  // and its letter made; false when nothing was created.
  bool CreerLettreType(std::string_view libelle);
  // A name entered on a template's row; false (the message shown) when
  // refused.
  bool RenommerLettreType(std::uint32_t numero, std::string_view libelle);
  // A click in the default column of a template that is not the default.
  bool RendreDefaut(std::uint32_t numero);
  // The selection of the data row of that template (0: none), as the user
  // makes it.
  void SelectionnerLettreType(std::uint32_t numero);

  const std::vector<TLigneLettreType>& LignesAffichees() const { return lignes_; }
  std::uint32_t LettreTypeAffichee() const { return affichee_; }
  TWinCourrier& Lettre() { return *lettre_; }
  TRubriquesCourrierZEM& Rubriques() { return *rubriques_; }
  const std::string& NomFichierCharge() const { return nomFichier_; }

  TXeSkinPanel* PanelLettreType;
  QWidget* PanelListeLettreType;
  QWidget* PanelSeparation;
  TXeSkinPanelTitre* PanelTitreListe;
  QWidget* PanelCBLettreType;
  TXebsSkinComboBox* CBLettreType;
  TXeSkinListe* ListeLettresType;
  QWidget* PanelBoutons;
  TXebsSkinButton* BtnRecuperer;
  TXebsSkinButton* BtnDupliquer;
  TXeSkinPanelTitre* PanelTitreLettreType;
  TXeFlatBoutonImage* BtnPleinEcran;
  QWidget* PanelFondModele;
  QWidget* PanelModele;
  // The letters' editor: its bar, rulers, text and scroll bars.
  TXeEditeurCourrier* Editeur;
  QToolBar* WPToolBar1;
  TRegleCourrier* WPRuler1;
  TRegleCourrier* WPVertRuler1;
  QWidget* PanelEditeur;
  TXebsSkinScrollBar* HorzScrollBar;
  TXebsSkinScrollBar* VertScrollBar;
  TZemSpeedButton* SBCadreAdresse;
  TZemSpeedButton* ZemSBInsererRubrique;
  TXeSkinCheckBox* CheckBoxEnteteEtablissement;
  TXeFlatBoutonImage* FlatABC;
  TEditeurCourrier* WPRichText1;
  QWidget* PanelFichierAbsent;
  QLabel *Label1, *Label2, *Label3, *Label3bis, *Label4, *Label5;
  TXebsSkinButton* BoutonReattribuerLettre;
  QMenu* PopupMenuInsererRubrique;

 private:
  void PreparerListe();
  void Remplir();
  // The template of a grid row; null for the fixed rows and the titles.
  const TLigneLettreType* LigneDeGrille(int ligne) const;
  // The grid row of a template (0 when not shown).
  int RangDe(std::uint32_t numero) const;
  void AfficherSelection();
  void ChargerLettre();
  void QuitterLettre(bool enregistrer);
  void AfficherFichierAbsent(const TLettreType& modele);
  void AppliquerLectureSeule(bool lectureSeule);
  // The editor laid out as the letter's page.
  void MettreEnPage();
  void Disposer();

  std::unique_ptr<TWinCourrier> lettre_;
  std::unique_ptr<TRubriquesCourrierZEM> rubriques_;
  std::vector<TLigneLettreType> lignes_;
  // The template shown (0: none), a copy of its record, the file loaded.
  std::uint32_t affichee_ = 0;
  TLettreType modele_{};
  std::string nomFichier_;
  bool pleinEcran_ = false;
  bool boutonsDoubles_ = false;
};

}  // namespace zem
