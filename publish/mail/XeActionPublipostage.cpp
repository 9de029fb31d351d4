#include "publish/mail/XeActionPublipostage.h"

#include "model/relations/WinPreference.h"
#include "model/resources/WinEleve.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "store/WinFichier.h"

namespace zem {

TXeActionPublipostage::TXeActionPublipostage(std::uint8_t disponible, TCreerInfos creerInfos,
                                             std::uint8_t support)
    : disponible_(disponible), creerInfos_(std::move(creerInfos)), support_(support) {}

bool TXeActionPublipostage::EstActive() const {
  if (WinFichier::EnConsultation()) return false;
  if (EstDisponible() && (WinEleve::NombreDEleves() == 0 ||
                          WinPreference::InfosBaseCourante().GererEleves == 0))
    return false;
  return true;
}

void TXeActionPublipostage::Preparer(TInfosPublipostage& infos) const {
  infos.Initialiser();
  infos.Support = support_;
}

std::unique_ptr<TInfosPublipostage> TXeActionPublipostage::Parametres() const {
  std::unique_ptr<TInfosPublipostage> infos = creerInfos_ ? creerInfos_() : nullptr;
  if (infos) Preparer(*infos);
  return infos;
}

bool TXeActionPublipostage::LancerAvec(TInfosPublipostage* donnee) {
  std::unique_ptr<TInfosPublipostage> faite;
  TInfosPublipostage* infos = donnee;
  if (!infos) {
    faite = Parametres();
    infos = faite.get();
  } else {
    Preparer(*infos);
  }
  if (!infos || infos->NombreSources() == 0) return false;
  return Executer(*infos);
}

}  // namespace zem
