#pragma once
// Running work under a wait window, and the wait window with progress and an
// interrupt button, as replaceable procedures of the core.
//
// Every entry point calls a procedure held in a variable. The core's default
// runs the work at once (the core has no window); the program installs its
// wait windows at start-up. The work runs synchronously in the calling
// thread; its exceptions pass to the caller once the window is gone.
//
// Long loops that show progress and can be interrupted ask the factory for a
// TFenetrePatience, show it with TAffichagePatience (which hides it again on
// every path, exceptions included), let messages through with
// Noyau::TraiterMessages between steps and stop when EstInterrompu is true.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

// Options of a wait window.
inline constexpr int XePOInfinie = 0;             // an endless gauge
inline constexpr int XePOAvecInterruption = 1;    // an interrupt button
inline constexpr int XePOChiffreProgression = 2;  // the progress figure shown
inline constexpr int XePODecroissant = 3;         // counts down
inline constexpr int XePOAvecTrace = 4;           // a trace of the steps, closed by the user
using TXePatienceOptions = Ensemble<0, 7>;

// A wait window with a gauge and, on request, an interrupt button.
class TFenetrePatience {
 public:
  virtual ~TFenetrePatience() = default;
  // Shows the window without waiting; the other windows of the program take
  // no input until Masquer.
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
  virtual void SetCaption(const std::string& texte) = 0;
  virtual void SetTexteInfoProgression(const std::string& texte) = 0;
  virtual void SetValeurMin(std::int32_t valeur) = 0;
  virtual void SetValeurMax(std::int32_t valeur) = 0;
  // The value is kept within the bounds.
  virtual void SetValeur(std::int32_t valeur) = 0;
  virtual std::int32_t Valeur() const = 0;
  // Adds a step to the value, kept within the bounds.
  virtual void Avancer(std::int32_t pas) = 0;
  // True once the user pressed the interrupt button.
  virtual bool EstInterrompu() const = 0;
  // A line added to the trace of a window made with XePOAvecTrace; other
  // windows have none and ignore it.
  virtual void AjouterTrace(const std::string& /*ligne*/) {}
  // Once the work is over, lets the user read the trace: returns when he has
  // closed the window. A window without trace returns at once.
  virtual void AttendreFermeture() {}
};

// Shows a wait window for its lifetime and always hides it again.
class TAffichagePatience {
 public:
  explicit TAffichagePatience(TFenetrePatience& fenetre);
  ~TAffichagePatience();
  TAffichagePatience(const TAffichagePatience&) = delete;
  TAffichagePatience& operator=(const TAffichagePatience&) = delete;

 private:
  TFenetrePatience& fenetre_;
};

namespace Patience {

using TProcedure = std::function<void()>;

// Runs the procedure while the wait window shows the message.
void ExecuterEnPatientant(const std::string& Message, const TProcedure& Procedure);
// The same with a datum handed to the procedure.
void ExecuterEnPatientantDonnee(const std::string& Message, void (*Procedure)(void* Donnee),
                                void* Donnee);
// The same with an integer parameter handed to the procedure.
void ExecuterEnPatientantParametre(const std::string& Message,
                                   const std::function<void(std::int32_t)>& Procedure,
                                   std::int32_t Parametre);

// The procedure behind all three entry points: shows the message while the
// work runs. Returns the previous one; an empty one brings the default back.
using TProcPatience = std::function<void(const std::string& Message, const TProcedure& Travail)>;
TProcPatience DefinirProcPatience(TProcPatience proc);

// Creates a wait window (not shown yet). The default makes a window that
// shows nothing and is never interrupted.
using TProcCreerFenetrePatience = std::function<std::unique_ptr<TFenetrePatience>(
    const std::string& Message, TXePatienceOptions Options)>;
std::unique_ptr<TFenetrePatience> CreerFenetrePatience(const std::string& Message,
                                                       TXePatienceOptions Options);
TProcCreerFenetrePatience DefinirProcCreerFenetrePatience(TProcCreerFenetrePatience proc);

// A window without screen: keeps its values, never interrupted.
class TFenetrePatienceSansEcran : public TFenetrePatience {
 public:
  void Afficher() override { visible_ = true; }
  void Masquer() override { visible_ = false; }
  void SetCaption(const std::string& texte) override { caption_ = texte; }
  void SetTexteInfoProgression(const std::string& texte) override { info_ = texte; }
  void SetValeurMin(std::int32_t v) override;
  void SetValeurMax(std::int32_t v) override;
  void SetValeur(std::int32_t v) override;
  std::int32_t Valeur() const override { return valeur_; }
  void Avancer(std::int32_t pas) override;
  bool EstInterrompu() const override { return false; }
  void AjouterTrace(const std::string& ligne) override { Traces.push_back(ligne); }
  void AttendreFermeture() override { ++Attentes; }

  bool Visible() const { return visible_; }
  const std::string& Caption() const { return caption_; }
  std::int32_t ValeurMin() const { return min_; }
  std::int32_t ValeurMax() const { return max_; }
  // The trace's lines and the times the window waited to be closed.
  std::vector<std::string> Traces;
  int Attentes = 0;

 private:
  bool visible_ = false;
  std::string caption_, info_;
  std::int32_t min_ = 0, max_ = 100, valeur_ = 0;
};

// A value kept within min..max (min wins when the bounds cross).
std::int32_t Borner(std::int64_t valeur, std::int32_t min, std::int32_t max);

// True while a piece of work runs under a wait window: timers and commands
// that would change the base wait until it is over.
bool TraitementEnCours();

// Counts a running piece of work for TraitementEnCours (every wait procedure
// holds one while its work runs).
class TTraitementEnCours {
 public:
  TTraitementEnCours();
  ~TTraitementEnCours();
  TTraitementEnCours(const TTraitementEnCours&) = delete;
  TTraitementEnCours& operator=(const TTraitementEnCours&) = delete;
};

}  // namespace Patience
}  // namespace zem
