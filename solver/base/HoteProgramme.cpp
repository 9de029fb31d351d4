/*
 * Shows the engine's waits in a countdown window, held with its display and its work marker from
 * CommencerAttente to TerminerAttente.
 */
#include "solver/base/HoteProgramme.h"

#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"

namespace zem {

THoteProgramme::~THoteProgramme() { TerminerAttente(); }

void THoteProgramme::CommencerAttente(const char* cle, int maximum) {
  // A wait still open is closed first, so one window exists at a time.
  TerminerAttente();
  traitement_.emplace();
  fenetre_ = Patience::CreerFenetrePatience(Traduction::Traduire(cle),
                                            {XePOChiffreProgression, XePODecroissant});
  fenetre_->SetValeurMin(0);
  fenetre_->SetValeurMax(maximum);
  fenetre_->SetValeur(maximum);
  affichage_.emplace(*fenetre_);
}

void THoteProgramme::AvancerAttente(int restants) {
  if (fenetre_ == nullptr || restants % 10 != 0) return;
  fenetre_->SetValeur(restants);
  Noyau::TraiterMessages();
}

void THoteProgramme::TerminerAttente() {
  // The display refers to the window, so it goes first.
  affichage_.reset();
  fenetre_.reset();
  traitement_.reset();
}

}  // namespace zem
