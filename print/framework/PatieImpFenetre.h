#pragma once
// The print's own wait window, used when no skinned one is installed: a
// picture, the message or a gauge under "Génération des fichiers en cours",
// and an interrupt button that asks the user to confirm once. While it is on
// screen the other windows of the program take no input.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <cstdint>
#include <string>

#include "framework/noyau/Patience.h"
#include "print/framework/PatieImp.h"
#include "ui/controls/VclForme.h"

namespace zem {

class TPatienterImp : public TForme, public TFenetrePatience {
  Q_OBJECT

 public:
  TPatienterImp(QWidget* owner, const std::string& Message);
  ~TPatienterImp() override;

  QFrame* Panel1;
  QFrame* Bevel1;
  QLabel* Image1;
  QLabel* Texte;
  QFrame* Panel2;
  QFrame* Panel3;
  QPushButton* Interrompre;
  QFrame* PanelJauge;
  QLabel* LabelGeneration;
  QProgressBar* Jauge;
  bool Interrompu = false;

  void FormShow();
  void FormHide();
  void InterrompreClick();

  // The window as the print loop moves it.
  void Afficher() override { FormShow(); }
  void Masquer() override { FormHide(); }
  void SetCaption(const std::string& texte) override;
  void SetTexteInfoProgression(const std::string& texte) override;
  void SetValeurMin(std::int32_t valeur) override;
  void SetValeurMax(std::int32_t valeur) override;
  void SetValeur(std::int32_t valeur) override;
  std::int32_t Valeur() const override { return Jauge->value(); }
  void Avancer(std::int32_t pas) override;
  bool EstInterrompu() const override { return Interrompu; }

 protected:
  void reject() override;
};

namespace PatieImp {

// The wait picture, loaded when the unit starts.
const QImage& ImagePatience();
// The print's own window while it is on screen; none otherwise.
TPatienterImp* PatienceImpression();
// Runs the procedure under the print's own window (see PatienterImpression);
// the window is hidden and freed on every path.
void PatienterImpressionParDefaut(const std::string& Message, const TProcedure& Procedure,
                                  bool AvecJauge, bool AvecInterruption);

}  // namespace PatieImp

namespace PatieImpFenetre {

// Loads the picture and installs the print's own window as the printing
// hook (the skinned one replaces it when it starts after).
void Initialiser();
void Finaliser();

}  // namespace PatieImpFenetre
}  // namespace zem
