/*
 * Runs the SMS mail merge through a modal form and installs the factories from which the displays
 * and the council sheet get their merge actions. Initialiser fills one hook in WinArborescenceZEM
 * and one in WinAffichage; called with sms false, they pass on to the letters' actions. An SMS
 * action later reaches Executer with the infos its factory built. Finaliser empties the same two
 * hooks.
 */
#include "publish/sms/ecrans/XeActionPublipostageSMS.h"

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/noyau/VclDialogue.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "publish/sms/ecrans/FicEditionEtEnvoiSMS.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

constexpr std::uint8_t SupportSMS = 1;

// The form works on the caller's infos through a pointer, so they must outlive the modal loop. Any
// result other than mrOk counts as not sent.
bool ExecuterFiche(TInfosPublipostage& infos) {
  TFicheEditionEtEnvoiSMS fiche(FenetreDeRattachement());
  fiche.SetXeSkinData(Habillage(1));
  fiche.Initialiser(&infos);
  return fiche.ShowModal() == mrOk;
}

}  // namespace

TXeActionPublipostageSMS::TXeActionPublipostageSMS(std::uint8_t disponible, TCreerInfos creerInfos)
    : TXeActionPublipostage(disponible, std::move(creerInfos), SupportSMS) {}

// An installed service replaces the form entirely; its answer is returned as it is.
bool TXeActionPublipostageSMS::Executer(TInfosPublipostage& infos) {
  return XeActionPublipostageSMS::Services.Executer ? XeActionPublipostageSMS::Services.Executer(infos)
                                                    : ExecuterFiche(infos);
}

namespace XeActionPublipostageSMS {

void Initialiser() {
  Crochets::Declarer("XeActionPublipostageSMS::Services", "zem_publish_sms_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, Executer)});
  Services = TServices{};
  FicEditionEtEnvoiSMS::Initialiser();
  // The letters' actions come from the letters' screens, below this one.
  WinArborescenceZEM::Services.CreerActionPublipostage =
      [](TAffichageZEM& affichage, bool sms) -> std::unique_ptr<IActionPublipostage> {
    // The bit test is reduced to 0 or 1: a set student flag gives 1 whatever its position in
    // Publipostage.
    const std::uint8_t eleves =
        (affichage.Publipostage & (sms ? PublipostageSMSEleves : PublipostageCourrierEleves)) != 0;
    if (!sms) return XeActionPublipostageCourrier::CreerPourListe(eleves);
    return std::make_unique<TXeActionPublipostageSMS>(
        eleves, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
  };
  WinAffichage::Services.CreerActionPublipostageConseil =
      [](bool sms) -> std::unique_ptr<IActionPublipostage> {
    if (!sms) return XeActionPublipostageCourrier::CreerPourConseil();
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
