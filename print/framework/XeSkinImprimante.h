#pragma once
// The settings panel of every list print: the printer, its paper and the
// copies, black and white, the data to print ("Sélection", "Extraction",
// "Tout" with their counts), and the tabs "Mise en page" (font, orientation,
// margins, page title and footer, date and page number, separators),
// "Contenu" (the column chooser), "Options" and "Autres Options" (the print's
// own groups). Every change is copied into the linked report and saved under
// the print's number, so that the next use of that print starts from it; the
// buttons hand the preview, print and close requests to the owner form.
//
// Margins: the printer's unprintable strips give a minimum per side of the
// sheet; each orientation keeps its own four margins. Both are shared by
// every panel of the process (one print form is open at a time).

#include <QPageSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/ParametresImpression.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace zem {

class TQRVCLReport;
class TXeSkinTransfert;

// What the printer tells of its sheet: physical size and offsets of the
// printable area (device pixels), printable size in millimetres and pixels.
struct TMesuresImprimante {
  int LargeurPhysique = 0, HauteurPhysique = 0, DecalageX = 0, DecalageY = 0;
  double LargeurMm = 0, HauteurMm = 0;
  int LargeurPixels = 0, HauteurPixels = 0;
};

namespace XeSkinImprimante {

// The minimum margins of the sheet taken in portrait (left, right, top,
// bottom), millimetres to a tenth, and their texts in tenths.
struct TMargesMinimales {
  double Gauche = 0, Droite = 0, Haut = 0, Bas = 0;
  std::string TexteGauche = "0", TexteDroite = "0", TexteHaut = "0", TexteBas = "0";
};
TMargesMinimales CalculerMargesMinimales(const TMesuresImprimante& m, bool portrait);

// Shared by every panel: the minimums, and each orientation's margins
// (top, bottom, left, right) as texts of tenths of a millimetre.
inline TMargesMinimales MargesMinimales;
inline std::array<std::string, 4> MargesPortrait{"100", "200", "100", "100"};
inline std::array<std::string, 4> MargesPaysage{"100", "100", "100", "200"};

// The printer's name, paper number and measures (the system's current
// printer by default; tests give their own).
struct TServices {
  std::function<std::string()> NomImprimante;
  // The paper number of the printer's device mode (Windows numbering).
  std::function<int()> CodePapier;
  std::function<TMesuresImprimante()> Mesures;
  std::function<std::vector<std::string>()> Polices;
  std::function<bool()> Configurer;  // the printer set-up; true when accepted
  // The printer's copies and whether it prints in portrait, read after its
  // set-up.
  std::function<int()> Copies;
  std::function<bool()> Portrait;
};
TServices& Services();

// Blanks of an edit's digits read as zeros.
std::string BlancsEnZeros(std::string chiffres);

void Initialiser();

}  // namespace XeSkinImprimante

class TXeSkinImprimante : public QWidget {
  Q_OBJECT

 public:
  explicit TXeSkinImprimante(QWidget* parent = nullptr);

  // The linked report, into which every change is copied.
  TQRVCLReport* Etat = nullptr;
  std::uint32_t NumeroImpression = 0;

  // Lists filled, the print's settings restored (or the defaults), ready;
  // the printer read.
  void DefinirNumeroImpression(std::int32_t numero);
  void RestaurerParametres();
  void ParametresParDefaut();
  void EnregistrerParametres();
  void LireParametresImprimante(bool avecCopiesEtOrientation);

  // The data choice and its counts.
  void DefinirNombreSelection(std::uint32_t n, bool avecNombre = true);
  void DefinirNombreExtraction(std::uint32_t n, bool avecNombre = true);
  void DefinirNombreTout(std::uint32_t n, bool avecNombre = true);
  void AutoriserTout(bool autoriser);
  void AutoriserSelection(bool autoriser);
  void AutoriserExtraction(bool autoriser);
  // Checks or unchecks a choice (its click handling runs when it becomes
  // checked).
  void CocherSelection(bool cocher);
  void CocherExtraction(bool cocher);
  void CocherTout(bool cocher);
  void AfficherTout(bool afficher);
  bool EstCocheTout() const;
  // A choice's own caption, to which its count is appended.
  void DefinirLibelleSelection(const std::string& texte);
  void DefinirLibelleExtraction(const std::string& texte);
  void DefinirLibelleTout(const std::string& texte);
  void AfficherChoixRessources(bool afficher);
  // The groups of "Mise en page" a print shows: orientation, margins,
  // font, list options; the data choice's detail line.
  void SetMiseEnPageAffichage(bool v);
  void SetMargesAffichage(bool v);
  void SetPoliceAffichage(bool v);
  void SetOptionsDeListeAffichage(bool v);
  void SetB_DetailRessources(bool v);
  void AutoriserMarges(bool autoriser);
  void AfficherNoirEtBlanc(bool afficher);
  void AfficherEntetePied(bool afficher);
  void AutoriserTitrePage(bool autoriser);
  void AutoriserPaysage(bool autoriser);
  // 0 all, 1 extracted, 2 selected.
  std::uint8_t Choix() const;
  bool NoirEtBlanc() const;

  // Orientation: checks "Portrait" or "Paysage" and, when that changes the
  // choice, takes that orientation's margins.
  void SetSelectionPortrait(bool portrait);
  bool SelectionPortrait() const { return selectionPortrait_; }
  void SetTailleFontMin(int taille);
  void SetTailleFontMax(int taille);
  int TailleFontMin() const { return tailleMin_; }
  int TailleFontMax() const { return tailleMax_; }
  int TaillePolice() const;
  void SetEnteteAffichage(bool v);
  void SetPiedAffichage(bool v);
  void SetImprimerNoirEtBlanc(bool v);
  void SetImprimerTraitSeparation(bool v);
  void SetImprimerTraitSeparationColonne(bool v);
  void SetEncadreImpression(bool v);
  void SetDateAffichage(bool v);
  void SetNumeroPageAffichage(bool v);
  // The title band's text, and whether the band shows.
  void SetA_Titre(const std::string& t);
  void SetBandeauTitreAffichage(bool v);
  // The tabs "Contenu" (with its columns group), "Options" and "Autres
  // Options"; the mail button.
  void SetContenu_Affichage(bool v);
  void SetOptions_Affichage(bool v);
  void SetOptions2_Affichage(bool v);
  void SetBoutonMailAffichage(bool v);
  void SetA_TitrePage(const std::string& t);
  void SetA_PiedPage(const std::string& t);
  std::string A_TitrePage() const;
  std::string A_PiedPage() const;

  // A print's own group on "Mise en page", on "Options", on "Autres
  // Options", or in the columns group of "Contenu".
  void AjouterGroupeOptions(QWidget* groupe);
  void AjouterGroupeOngletOptions(QWidget* groupe);
  void AjouterGroupeOngletAutresOptions(QWidget* groupe);
  void AjouterGroupeContenu(QWidget* groupe);
  void DefinirTexteOngletOptions(const std::string& texte);

  // The print's own options, from byte 1004: those saved, else the
  // defaults (one byte each); saved with the panel's choices.
  std::vector<std::uint8_t> LireOptions(const std::vector<std::uint8_t>& defauts) const;
  void EnregistrerOptions(const std::vector<std::uint8_t>& options);

  // Everything the panel sets, copied into the report.
  void CopierDans(TQRVCLReport& report) const;
  // The footer text the print gives when the panel has none.
  std::string TextePied;

  // The owner's events.
  std::function<void(int bouton)> OnClickButton;  // 1 preview, 2 print, 3 close
  std::function<void()> MailOnClickButton, PortraitOnClickButton, PaysageOnClickButton,
      ConfigurationOnClickButton, NoirEtBlancOnClickButton, OnInitialiserLesParametres;
  // After a choice was taken and saved.
  std::function<void()> OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick;
  // After a margin edit was checked and applied: 0 top, 1 bottom, 2 left,
  // 3 right.
  std::function<void(int cote)> MargeOnExit;
  // The column chooser of "Contenu": filled by the owner once, while the
  // panel loads (it shows only then); its changes and questions relayed
  // (a question nobody answers is answered yes).
  std::function<void(TXeSkinTransfert& choix)> OnDefinirContenuListe, OnZemSelectionListeChange;
  std::function<bool(TXeSkinTransfert& choix, std::uint32_t element)>
      OnZemSelectionSurRequetePassage;
  std::function<bool(TXeSkinTransfert& choix)> OnZemSelectionSurAutoriserBoutonBas,
      OnZemSelectionSurAutoriserBoutonHaut;

  // The controls.
  QLabel* BandeauTitre;
  QLabel* LabelImprimante;
  QLabel* LabelFormat;
  QComboBox* ListeCopies;
  QCheckBox* CheckNoirEtBlanc;
  QPushButton* BoutonConfiguration;
  QGroupBox* GroupeDonneesAImprimer;
  QRadioButton* ChoixSelection;
  QRadioButton* ChoixExtraction;
  QRadioButton* ChoixTout;
  QWidget* LigneDetail;
  QLabel* TexteDetail;
  QTabWidget* Onglets;
  QComboBox* ListePolices;
  QComboBox* ListeTailles;
  QRadioButton* RadioPortrait;
  QRadioButton* RadioPaysage;
  QLabel* ImagePortrait;  // "ImpPortrait"
  QLabel* ImagePaysage;   // "ImpPaysage"
  std::array<QLineEdit*, 4> Marges;  // top, bottom, left, right
  QCheckBox* CheckDate;
  QCheckBox* CheckNumeroPage;
  QCheckBox* CheckTitrePage;
  QLineEdit* EditTitrePage;
  QCheckBox* CheckPiedPage;
  QLineEdit* EditPiedPage;
  QCheckBox* CheckTraitSeparation;
  QCheckBox* CheckTraitSeparationColonne;
  QCheckBox* CheckEncadrer;
  QGroupBox* GroupeContenu;
  TXeSkinTransfert* ZemSelection;
  QVBoxLayout* ZoneMiseEnPage;
  QVBoxLayout* ZoneContenu;
  QLabel* TexteOngletOptions;
  QVBoxLayout* ZoneOptions;
  QVBoxLayout* ZoneAutresOptions;
  std::array<QPushButton*, 4> Boutons;  // Fermer, Aperçu, Imprimer, Imprimer avec e-mail

  // The name the panel shows for a paper number, and the report's paper of
  // that number (the report's default for a number it does not know).
  static std::string NomFormatPapier(int code);
  static QPageSize::PageSizeId FormatPapierEtat(int code);

  bool Pret() const { return pret_; }
  TParametresImpression& Parametres() { return parametres_; }

 private:
  void Orientation(bool portrait);
  void MontrerImageOrientation();
  void SortieMarge(int cote);
  void Bouton(int bouton);
  void ChoixClique();
  void ChoixPossible();
  void RemplirTailles();
  void Changement();
  QRadioButton* ChoixDe(int n) const;
  void Cocher(QRadioButton* choix, bool cocher);
  bool restauration_ = false;
  bool pret_ = false;
  bool selectionPortrait_ = true;
  int tailleMin_ = 1, tailleMax_ = 40;
  std::array<std::string, 3> libelles_;
  bool toutAutorise_ = true;
  QWidget* groupeEntete_ = nullptr;
  QPageSize::PageSizeId papier_ = QPageSize::A4;
  QWidget* groupePolice_ = nullptr;
  QWidget* groupeOrientation_ = nullptr;
  QWidget* groupeMarges_ = nullptr;
  QWidget* groupeListes_ = nullptr;
  bool enregistres_ = false;
  TParametresImpression parametres_;
};

}  // namespace zem
