#include "publish/mail/XeActionPublipostageCourrier.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/noyau/VclDialogue.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/FicPublipostage.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

constexpr std::uint8_t SupportCourrier = 0;

bool ExecuterFiche(TInfosPublipostage& infos) {
  TFichePublipostage fiche(FenetreDeRattachement());
  fiche.SetXeSkinData(Habillage(1));
  fiche.Initialiser(&infos);
  return fiche.ShowModal() == mrOk;
}

}  // namespace

TXeActionPublipostageCourrier::TXeActionPublipostageCourrier(std::uint8_t disponible,
                                                             TCreerInfos creerInfos)
    : TXeActionPublipostage(disponible, std::move(creerInfos), SupportCourrier) {}

bool TXeActionPublipostageCourrier::Executer(TInfosPublipostage& infos) {
  return XeActionPublipostageCourrier::Services.Executer
             ? XeActionPublipostageCourrier::Services.Executer(infos)
             : ExecuterFiche(infos);
}

namespace XeActionPublipostageCourrier {

std::unique_ptr<TXeActionPublipostageCourrier> CreerPourListe(std::uint8_t disponible) {
  return std::make_unique<TXeActionPublipostageCourrier>(
      disponible, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
}

std::unique_ptr<TXeActionPublipostageCourrier> CreerPourConseil() {
  return std::make_unique<TXeActionPublipostageCourrier>(
      0, [] { return std::make_unique<TInfosPublipostageFromFicheConseil>(); });
}

bool LancerPourAbsences(std::vector<std::uint32_t> absences) {
  // Each absence once: the summary gives one a row, and an absence named
  // twice would write its replacements twice in the letter.
  std::vector<std::uint32_t> vues;
  std::erase_if(absences, [&vues](std::uint32_t a) {
    if (std::find(vues.begin(), vues.end(), a) != vues.end()) return true;
    vues.push_back(a);
    return false;
  });
  if (absences.empty()) return false;
  TXeActionPublipostageCourrier action(
      0, [] { return std::make_unique<TInfosPublipostageFromTableauAbsences>(); });
  if (!action.EstActive()) return false;
  TInfosPublipostageFromTableauAbsences infos;
  infos.Absences = std::move(absences);
  return action.LancerAvec(&infos);
}

void Initialiser() {
  Crochets::Declarer("XeActionPublipostageCourrier::Services", "zem_publish_mail_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, Executer)});
  Services = TServices{};
}

void Finaliser() { Services = TServices{}; }

}  // namespace XeActionPublipostageCourrier
}  // namespace zem
