#pragma once
// The base of every print form, a skinned rounded window which holds the
// settings panel
// (XeSkinImprimante) whose buttons "Aperçu" (1), "Imprimer" (2) and
// "Fermer" (3) close it. A form with nothing to print shows its no-data
// message instead of itself.
//
// Launching a report: the preview shows every page and can print them; the
// print goes to the panel's printer, the system's current one.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/XeSkinImprimante.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QPrinter;

namespace zem {

class TQRVCLReport;

class TXeSkinFormImpression : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TXeSkinFormImpression(QWidget* parent = nullptr);
  // Shown modally, or its no-data message shown instead when it has one.
  int Executer();
  // The message shown instead of the form when there is nothing to print.
  std::string MessageImpossible;
  // What the opener gives the form to print; the opener owns it.
  void* DonneesImpression = nullptr;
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

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int boutonDemande_ = 0;
};

namespace XeSkinFormImpression {

// The name of the main establishment: the standard footer of the prints.
std::string NomEtablissement();

// The report launched: in a preview (true), or printed on the panel's
// printer. True when it was printed.
bool Lancer(TQRVCLReport& report, bool apercu, QWidget* parent);
// The report printed on a printer the caller set up.
bool Imprimer(TQRVCLReport& report, QPrinter& printer);
// The report printed on the system's current printer (the panel's), in its
// copies; false when it has none or the job cannot start.
bool ImprimerSurImprimante(TQRVCLReport& report);

void Initialiser();

}  // namespace XeSkinFormImpression
}  // namespace zem
