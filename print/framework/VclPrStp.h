#pragma once
// The printer choice of the timetable and planning prints: the dialog in
// which the user picks one of the installed printers and opens its page
// set-up, both acting on the program's printer; and the writing of a text
// aligned in a rectangle, shortened with a suffix to fit.

#include <QDialog>

#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;

namespace zem {

class TFicheCnfImpression : public QDialog {
  Q_OBJECT
 public:
  explicit TFicheCnfImpression(QWidget* parent = nullptr);

  QPushButton *BoutonFermer, *BoutonConfigurer, *BoutonDefaut;
  QGroupBox *GroupBox1, *GroupBox2;
  QLabel* LabelImprimanteSelection;
  QListWidget* ListeImprimantes;
  // The printer or its settings changed while the dialog is open.
  bool Modifie = false;

  void FormShow();
  void Actualiser();
  void BoutonDefautClick();
  void BoutonConfigurerClick();

 protected:
  void showEvent(QShowEvent* e) override;
};

class TZemPrinterSetup {
 public:
  // The dialog shown modally; its modal result.
  int Execute();
};

// Texts aligned in a rectangle: horizontally 0 left, 1 right, 2 centred;
// vertically 0 top, 1 bottom, 2 centred.
class TDessinImp {
 public:
  static void EcrireTexteAligne(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                                int AlignementH, int AlignementV, bool Raccourcir,
                                const std::string& Suffixe);
  static void TronquerAuRectangle(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                                  const std::string& Suffixe, std::string& Resultat);
  // The text, or as much of it as fits with the suffix after it; the
  // suffix alone when even it does not fit.
  static void TronquerALargeur(QPainter& Canvas, int Largeur, const std::string& Texte,
                               const std::string& Suffixe, std::string& Resultat);
};

namespace VclPrStp {
void Initialiser();
}  // namespace VclPrStp

}  // namespace zem
