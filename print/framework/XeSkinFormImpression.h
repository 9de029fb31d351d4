#pragma once
// The base of every print form, and the printer panel it holds: which
// resources to print (all, the extracted ones or the selected ones, with
// their counts), black and white, the print's own options, and the buttons
// "Aperçu" (1), "Imprimer" (2) and "Fermer" (3). The panel's choices are kept
// in the settings of the print's number. A form with nothing to print shows
// its no-data message instead of itself.
//
// Launching a report: the preview shows every page and can print them; the
// print goes to a printer chosen in the toolkit's print dialog, which also
// writes PDF files.

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/ParametresImpression.h"

class QCheckBox;
class QRadioButton;
class QVBoxLayout;
class QPrinter;

namespace zem {

class TQRVCLReport;

class TXeSkinImprimante : public QWidget {
  Q_OBJECT

 public:
  explicit TXeSkinImprimante(QWidget* parent = nullptr);

  // The settings of that print number loaded (or the defaults).
  void DefinirNumeroImpression(std::int32_t numero);
  std::int32_t NumeroImpression() const { return numero_; }
  void DefinirNombreTout(std::int32_t n);
  void DefinirNombreExtraction(std::int32_t n);
  void DefinirNombreSelection(std::int32_t n);
  void AjouterGroupeOptions(QWidget* groupe);
  // The choice of the resources shown or hidden (a print of what its
  // display shows has none).
  void AfficherChoixRessources(bool afficher);
  // "Tout" allowed or not; when not, its check goes to the extraction.
  void AutoriserTout(bool autoriser);
  // The choices saved with the print's own bytes.
  void EnregistrerParametres();
  // The print's own options, from byte 1004: those saved, else the
  // defaults (one byte each); saved with the panel's choices.
  std::vector<std::uint8_t> LireOptions(const std::vector<std::uint8_t>& defauts) const;
  void EnregistrerOptions(const std::vector<std::uint8_t>& options);
  TParametresImpression& Parametres() { return parametres_; }

  // 0 all, 1 extracted, 2 selected.
  std::uint8_t Choix() const;
  bool NoirEtBlanc() const;
  // What the panel gives the report (orientation, black and white, footer).
  void CopierDans(TQRVCLReport& report) const;
  std::string TextePied;
  bool AfficherEntete = false, AfficherPied = false;

  // A button pressed (1 preview, 2 print, 3 close).
  std::function<void(int bouton)> ClickButton;

  QRadioButton* RadioTout;
  QRadioButton* RadioExtraction;
  QRadioButton* RadioSelection;
  QCheckBox* CheckNoirEtBlanc;
  QVBoxLayout* ZoneOptions;
  QWidget* GroupeRessources;

 private:
  void Afficher();
  bool toutAutorise_ = true;
  std::int32_t numero_ = 0;
  TParametresImpression parametres_;
  bool enregistres_ = false;
  std::int32_t tout_ = 0, extraction_ = 0, selection_ = 0;
};

class TXeSkinFormImpression : public QDialog {
  Q_OBJECT

 public:
  explicit TXeSkinFormImpression(QWidget* parent = nullptr);
  // Shown modally, or its no-data message shown instead when it has one.
  int Executer();
  std::string MessageAucuneDonnee;
  TXeSkinImprimante* Imprimante;

  // The form's name, caption (its key), size and print number; its panel
  // with the choice of resources or without, the page header shown.
  void Regler(const char* nom, const char* cleTitre, int largeur, int hauteur,
              std::int32_t numero, bool choixRessources);

  // The prints that build their own lines: the report set up (its columns,
  // its line reader, its settings) and the number of its lines given; below
  // 0 when the print refused (and said why).
  std::function<int(TQRVCLReport& report)> Construire;
  // Called before the form closes on a button (its options saved).
  std::function<void()> AvantFermeture;
  // The report given the panel's choices, built and prepared: false when
  // there is nothing to print (said to the user).
  bool PreparerReport(TQRVCLReport& report);
  // Shown; when closed by "Aperçu" or "Imprimer", the report built and
  // launched once the form is gone, so that the preview is the only modal
  // window. True when it was printed.
  bool ExecuterEtLancer();
  // The button that closed the form (1 preview, 2 print; 0 none).
  int BoutonDemande() const { return boutonDemande_; }

 private:
  int boutonDemande_ = 0;
};

namespace XeSkinFormImpression {

// The name of the main establishment: the standard footer of the prints.
std::string NomEtablissement();

// The report launched: in a preview (true), or printed on a printer the user
// chooses. True when it was printed.
bool Lancer(TQRVCLReport& report, bool apercu, QWidget* parent);
// The report printed on a printer the caller set up.
bool Imprimer(TQRVCLReport& report, QPrinter& printer);

void Initialiser();

}  // namespace XeSkinFormImpression
}  // namespace zem
