#include "publish/sms/ecrans/XeActionPublipostageSMS.h"

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinEleve.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/sms/ecrans/FicEditionEtEnvoiSMS.h"
#include "store/WinFichier.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

constexpr std::uint8_t SupportSMS = 1;

bool ExecuterFiche(TInfosPublipostage& infos) {
  TFicheEditionEtEnvoiSMS fiche(FenetreDeRattachement());
  fiche.SetXeSkinData(Habillage(1));
  fiche.Initialiser(&infos);
  return fiche.ShowModal() == mrOk;
}

}  // namespace

TXeActionPublipostageSMS::TXeActionPublipostageSMS(std::uint8_t disponible, TCreerInfos creerInfos)
    : disponible_(disponible), creerInfos_(std::move(creerInfos)) {}

bool TXeActionPublipostageSMS::EstActive() const {
  if (WinFichier::EnConsultation()) return false;
  if (EstDisponible() && (WinEleve::NombreDEleves() == 0 ||
                          WinPreference::InfosBaseCourante().GererEleves == 0))
    return false;
  return true;
}

std::unique_ptr<TInfosPublipostage> TXeActionPublipostageSMS::Parametres() const {
  std::unique_ptr<TInfosPublipostage> infos = creerInfos_ ? creerInfos_() : nullptr;
  if (!infos) return infos;
  infos->Initialiser();
  infos->Support = SupportSMS;
  return infos;
}

bool TXeActionPublipostageSMS::LancerAvec(TInfosPublipostage* donnee) {
  std::unique_ptr<TInfosPublipostage> faite;
  TInfosPublipostage* infos = donnee;
  if (!infos) {
    faite = Parametres();
    infos = faite.get();
  } else {
    infos->Initialiser();
    infos->Support = SupportSMS;
  }
  if (!infos || infos->NombreSources() == 0) return false;
  return XeActionPublipostageSMS::Services.Executer ? XeActionPublipostageSMS::Services.Executer(*infos)
                                                    : ExecuterFiche(*infos);
}

namespace XeActionPublipostageSMS {

void Initialiser() {
  Crochets::Declarer("XeActionPublipostageSMS::Services", "zem_publish_sms_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, Executer)});
  Services = TServices{};
  FicEditionEtEnvoiSMS::Initialiser();
  // The letters' action is not made here: a display offers the SMS only.
  WinArborescenceZEM::Services.CreerActionPublipostage =
      [](TAffichageZEM&, bool sms) -> std::unique_ptr<IActionPublipostage> {
    if (!sms) return nullptr;
    return std::make_unique<TXeActionPublipostageSMS>(
        1, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
  };
  WinAffichage::Services.CreerActionPublipostageConseil =
      [](bool sms) -> std::unique_ptr<IActionPublipostage> {
    if (!sms) return nullptr;
    return std::make_unique<TXeActionPublipostageSMS>(
        0, [] { return std::make_unique<TInfosPublipostageFromFicheConseil>(); });
  };
}

void Finaliser() {
  Services = TServices{};
  WinArborescenceZEM::Services.CreerActionPublipostage = nullptr;
  WinAffichage::Services.CreerActionPublipostageConseil = nullptr;
}

}  // namespace XeActionPublipostageSMS
}  // namespace zem
