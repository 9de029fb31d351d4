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

// The printer's name, paper name and measures (the system's current
// printer by default; tests give their own).
struct TServices {
  std::function<std::string()> NomImprimante;
  std::function<std::string()> NomPapier;
  std::function<TMesuresImprimante()> Mesures;
  std::function<std::vector<std::string>()> Polices;
  std::function<bool()> Configurer;  // the printer set-up; true when accepted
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
  void AfficherChoixRessources(bool afficher);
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
  void SetA_TitrePage(const std::string& t);
  void SetA_PiedPage(const std::string& t);
  std::string A_TitrePage() const;
  std::string A_PiedPage() const;

  void AjouterGroupeOptions(QWidget* groupe);
  void AjouterGroupeOngletOptions(QWidget* groupe);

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

  // The controls.
  QLabel* LabelImprimante;
  QLabel* LabelFormat;
  QComboBox* ListeCopies;
  QCheckBox* CheckNoirEtBlanc;
  QPushButton* BoutonConfiguration;
  QGroupBox* GroupeDonneesAImprimer;
  QRadioButton* ChoixSelection;
  QRadioButton* ChoixExtraction;
  QRadioButton* ChoixTout;
  QTabWidget* Onglets;
  QComboBox* ListePolices;
  QComboBox* ListeTailles;
  QRadioButton* RadioPortrait;
  QRadioButton* RadioPaysage;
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
  QVBoxLayout* ZoneOptions;
  QVBoxLayout* ZoneAutresOptions;
  std::array<QPushButton*, 4> Boutons;  // Fermer, Aperçu, Imprimer, Imprimer avec e-mail

  bool Pret() const { return pret_; }
  TParametresImpression& Parametres() { return parametres_; }

 private:
  void Orientation(bool portrait);
  void SortieMarge(int cote);
  void Bouton(int bouton);
  void ChoixClique();
  void ChoixPossible();
  void RemplirTailles();
  void Changement();
  QRadioButton* ChoixDe(int n) const;
  bool restauration_ = false;
  bool pret_ = false;
  bool selectionPortrait_ = true;
  int tailleMin_ = 1, tailleMax_ = 40;
  std::array<std::string, 3> libelles_;
  bool toutAutorise_ = true;
  bool enregistres_ = false;
  TParametresImpression parametres_;
};

}  // namespace zem
