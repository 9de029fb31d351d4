/*
 * Docks a decorated frame in a choice list for one run, keeping a guarded pointer through which
 * Relister reaches the list.
 */
#include "ui/menu/XeDecoSelec.h"

namespace zem {

int TXeDecoSelec::Executer(TXeSelec& selec, std::uint8_t options, bool avecPolice) {
  if (avecPolice) selec.setFont(font());
  selec.Ancrer(this);
  selec_ = &selec;
  const bool detacher = (options & XeSelec::LibereALaFermeture) == 0;
  const auto detachement = [&] {
    // A chooser that frees itself may already be gone, so it is not touched then.
    if (!detacher) return;
    selec.Ancrer(nullptr);
    selec_ = nullptr;
  };
  int resultat = 0;
  try {
    resultat = selec.Executer(this, options);
  } catch (...) {
    detachement();
    throw;
  }
  detachement();
  return resultat;
}

void TXeDecoSelec::Relister() {
  if (selec_) selec_->Relire();
}

}  // namespace zem
