/*
 * Turns the links between a set of classes and the formations into one editable choice per
 * formation, then writes the choices back. The constructor compares the links of the classes,
 * Basculer and FixerEtats change only the choices in memory, and Appliquer reads each link again
 * before touching it. A choice left at some is skipped, so classes that differ stay as they are.
 */
#include "model/forecast/WinAffMEF.h"

#include <utility>

#include "model/forecast/WinServicePrev.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/resources/WinMEF.h"

namespace zem {

std::uint8_t TSelectionMef::Basculer() {
  switch (Etat) {
    case MefLieATout:
      Etat = MefLieAAucun;
      break;
    case MefLieAAucun:
      Etat = EtatInitial == MefLieAQuelques ? MefLieAQuelques : MefLieATout;
      break;
    default:
      Etat = MefLieATout;
      break;
  }
  return Etat;
}

TListeSelectionMef::TListeSelectionMef(std::vector<std::uint32_t> classes)
    : classes_(std::move(classes)) {
  auto& mefs = WinMEF::Unite();
  if (!mefs.Handle()) return;
  const TVueTable<TMEF> vue = mefs.Vue();
  TCurseurTable<TMEF> c = vue.Curseur(WinMEF::IndexCodes);
  for (c.Premier(); c.Valide(); c.Suivant()) {
    TSelectionMef s;
    s.MEF = c.Numero();
    bool avec = false, sans = false;
    for (const std::uint32_t classe : classes_) {
      (WinRelationClasseMEF::ExisteRelationClasseMEF(classe, s.MEF) ? avec : sans) = true;
      if (avec && sans) break;
    }
    // Classes linked and unlinked give some; with no class both flags stay false and the state
    // falls to linked to all.
    s.EtatInitial = avec && sans ? MefLieAQuelques : (sans ? MefLieAAucun : MefLieATout);
    s.Etat = s.EtatInitial;
    selections_.push_back(s);
  }
}

bool TListeSelectionMef::AucunMEFLie() const {
  for (const TSelectionMef& s : selections_)
    if (s.Etat != MefLieAAucun) return false;
  return true;
}

void TListeSelectionMef::FixerEtats(std::uint8_t etat) {
  for (TSelectionMef& s : selections_) s.Etat = etat;
}

bool TListeSelectionMef::Appliquer() const {
  bool change = false;
  for (const TSelectionMef& s : selections_)
    for (const std::uint32_t classe : classes_) {
      const bool lie = WinRelationClasseMEF::ExisteRelationClasseMEF(classe, s.MEF);
      if (s.Etat == MefLieAAucun && lie) {
        // The deletion takes no numbers and relies on the existence test just before it. It stands
        // left of the or so that it runs even once change is true.
        change = WinRelationClasseMEF::SupprimerRelationClasseMEFCourante(false) || change;
      } else if (s.Etat == MefLieATout && !lie &&
                 WinRelationClasseMEF::CreerRelationClasseMEF(classe, s.MEF)) {
        change = true;
        WinServicePrev::ReconstruireServicesDeLaClassePourLeMEF(s.MEF, classe);
      }
    }
  return change;
}

}  // namespace zem
