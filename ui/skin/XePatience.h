#pragma once
// The skinned wait windows: a message, a gauge (endless, or with a value and
// optionally its figure, counting up or down) and, on request, an
// "Interrompre" button. A wait window is shown without blocking (the work
// goes on in the caller) and application-modal: while it is on screen no
// other window of the program takes input, and a loop that lets messages
// through keeps only the interrupt button alive. Hiding or destroying it
// gives the other windows back, whatever ended the work.

#include <QLabel>
#include <QProgressBar>

#include <functional>
#include <string>

#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

class TXeCustomPatience : public TXeSkinFormArrondie, public TFenetrePatience {
  Q_OBJECT

 public:
  // "CreateAvecSkin" (owner, message, options, skin data).
  TXeCustomPatience(QWidget* owner, const std::string& Message, TXePatienceOptions Options,
                    const TXebsSkinData* Skin);
  ~TXeCustomPatience() override;

  void Afficher() override;
  void Masquer() override;
  void SetCaption(const std::string& texte) override;
  void SetTexteInfoProgression(const std::string& texte) override;
  void SetValeurMin(std::int32_t valeur) override;
  void SetValeurMax(std::int32_t valeur) override;
  void SetValeur(std::int32_t valeur) override;
  std::int32_t Valeur() const override { return valeur_; }
  void Avancer(std::int32_t pas) override;
  bool EstInterrompu() const override { return interrompu_; }

  TXePatienceOptions Options() const { return options_; }

  // Asked when the interrupt button is pressed: false leaves the work going
  // on. Once interrupted, the button asks nothing more.
  std::function<bool()> ConfirmerInterruption;

  QLabel* LabelMessage;
  QLabel* LabelInfoProgression;
  QProgressBar* Jauge;
  TXebsSkinButton* BoutonInterrompre = nullptr;

 protected:
  void reject() override;

 private:
  void MettreAJourJauge();
  TXePatienceOptions options_;
  std::int32_t min_ = 0, max_ = 100, valeur_ = 0;
  bool interrompu_ = false;
};

class TXeSkinPatience : public TXeCustomPatience {
  Q_OBJECT

 public:
  using TXeCustomPatience::TXeCustomPatience;
};

namespace XePatience {

// Runs the work under a skinned wait window showing the message (endless
// gauge); the window is hidden and freed on every path.
void Patienter(const std::string& Message, const std::function<void()>& Travail);
// The same window for each shape of the work the core's hooks hand over: a
// procedure with its datum, a method (its parameter bound in the call), a
// form's method with a value.
void PatienterAvecDonnee(const std::string& Message, Patienc2::TProcedureDonnee Procedure,
                         void* Donnee);
void PatienterAvecParametre(const std::string& Message, const std::function<void()>& Methode);
void PatienterFiche(const std::string& Message, std::int32_t Valeur,
                    const Patienc2::TMethodeValeur& Methode);
// Runs the procedure Nombre times under a counting wait window, which shows
// the number of runs left at the start and at each multiple of 10.
void PatienterBoucle(const std::string& Message, std::int32_t Nombre,
                     const std::function<void()>& Procedure);
// The same loop, the procedure given its parameter at each run.
void PatienterBoucleAvecParametre(const std::string& Message, std::int32_t Nombre,
                                  const std::function<void(std::int32_t)>& Procedure,
                                  std::int32_t Parametre);
// Installs the skinned wait windows in every wait procedure of the core.
void Installer();
// The unit's texts.
void Initialiser();

}  // namespace XePatience
}  // namespace zem
