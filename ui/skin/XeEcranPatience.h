#pragma once
// The wait screen of the long imports: a title, a message, on request a
// gauge, an interrupt button and a trace of what is being done (under its
// heading). Shown as the wait windows are (without blocking, the other
// windows taking no input); once the work is over, AttendreFermeture lets
// the user read the trace and close the window.

#include <QLabel>

#include <memory>
#include <string>

#include "ui/skin/XePatience.h"

namespace zem {

class TXeSkinMemo;

class TFichePatience : public TXeCustomPatience {
  Q_OBJECT

 public:
  TFichePatience(QWidget* owner, const TXebsSkinData* Skin, const std::string& Titre,
                 const std::string& Message, bool AvecJauge, bool AvecInterruption, bool AvecTrace,
                 const std::string& TraceEnTete);

  void SetMessage(const std::string& Message);
  // The gauge at Position x 100 / Maximum (nothing while Maximum is 0).
  void SetProgression(std::int32_t Position);
  std::int32_t Maximum = 100;
  // The gauge at that percentage (0 to 100), written on it.
  void SetPourcentage(std::int32_t Pourcentage);
  // A line added to the trace (nothing without a trace).
  void AjouterTrace(const std::string& Ligne) override;
  // Shows the close button and returns once the user closed the window.
  void AttendreFermeture() override;
  bool Interrompu() const { return EstInterrompu(); }

  QLabel* LabelTrace = nullptr;
  TXeSkinMemo* Trace = nullptr;
  TXebsSkinButton* BoutonFermer;

 private:
  void PlacerBoutons();
  int hauteurBoutons_ = 0;
};

namespace XeEcranPatience {

// "CreerFichePatience" (skin data, title, message, with gauge, with
// interruption, with trace, trace heading): the screen, not shown yet.
std::unique_ptr<TFichePatience> CreerFichePatience(const TXebsSkinData* Skin,
                                                   const std::string& Titre,
                                                   const std::string& Message, bool AvecJauge,
                                                   bool AvecInterruption, bool AvecTrace,
                                                   const std::string& TraceEnTete);

void Initialiser();

}  // namespace XeEcranPatience
}  // namespace zem
