#pragma once
// The engine's host as the program's windows give it: the waits a piece of
// work shows at a safe point (the violations found again from every placed
// course) go to the program's wait window, its maximum the count to go and
// its value the count left, shown every 10 while the pending window
// messages are let through; commands that would change the base wait while
// it shows. The calculation windows take it as their host's base; a
// rebuild done outside a run shows its wait through one of its own.

#include <memory>
#include <optional>

#include "solver/placement/HoteMoteur.h"
#include "framework/noyau/Patience.h"

namespace zem {

class THoteProgramme : public THoteMoteur {
 public:
  THoteProgramme() = default;
  THoteProgramme(const THoteProgramme&) = delete;
  THoteProgramme& operator=(const THoteProgramme&) = delete;
  ~THoteProgramme() override;

  void CommencerAttente(const char* cle, int maximum) override;
  void AvancerAttente(int restants) override;
  void TerminerAttente() override;

 private:
  std::optional<Patience::TTraitementEnCours> traitement_;
  std::unique_ptr<TFenetrePatience> fenetre_;
  std::optional<TAffichagePatience> affichage_;
};

}  // namespace zem
