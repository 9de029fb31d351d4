#include "print/framework/PatienceZEM.h"

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/PatieImp.h"

namespace zem::PatienceZEM {

namespace {

void PreparerFenetre(TFenetrePatience& fenetre) {
  auto* skinnee = dynamic_cast<TXeCustomPatience*>(&fenetre);
  if (!skinnee) return;
  skinnee->ConfirmerInterruption = [] {
    return VclDialogue::AfficherMessage(true, Traduction::Traduire("PatieImpVraimentInterrompre"),
                                        "", gmConfirmation,
                                        TBoutonsMessage{mdbYes, mdbNo}) == mrYes;
  };
}

}  // namespace

void Initialiser() { PatieImp::Services.PreparerFenetre = &PreparerFenetre; }
void Finaliser() { PatieImp::Services.PreparerFenetre = nullptr; }

}  // namespace zem::PatienceZEM
