#include "print/framework/FicPrZEMActualise.h"

#include <algorithm>
#include <utility>

#include "print/framework/BlocSuppleant.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrZem.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace A = FicPrZEMActualise;
using P = TypeParametresImpressionEmploiDuTemps;

TFichePrZEMActualise::TFichePrZEMActualise(QWidget* owner)
    : TFicheParamImpZEM(owner, A::ParametresImpressionEmploiDuTempsActualise,
                        A::HoraireDansCoursCharge, true) {
  setObjectName(QStringLiteral("FichePrZEMActualise"));
}

TFichePrZEMActualise::~TFichePrZEMActualise() {
  // A run button left the window's settings in the timetable print
  // settings (the run made, or a refused e-mail check): they go back.
  if (A::SauvegardeEnAttente) A::RestaurerParametresPartages();
}

void TFichePrZEMActualise::MemoriserDisposition() {
  Champ(&P::NombreX) = Visualisation1->NombreX;
  Champ(&P::NombreY) = Visualisation1->NombreY;
}

void TFichePrZEMActualise::AvantLancement() {
  MemoriserDisposition();
  // A second run button in the same stay (after a refused e-mail check)
  // must not save the window's own settings as the ones to put back.
  if (!A::SauvegardeEnAttente) A::SauvegarderParametresPartages();
  A::AppliquerParametres();
}

void TFichePrZEMActualise::BtnAnnuler1Click() {
  TFicheParamImpZEM::BtnAnnuler1Click();
  // The layout chosen stays for the next opening, even without a run.
  MemoriserDisposition();
}

namespace FicPrZEMActualise {

namespace {

const TBlocSuppleant<P> Suppleant(ParametresImpressionEmploiDuTempsActualise,
                                  SauvegardeParametresImpressionEmploiDuTemps,
                                  WinPParm::ParametresImpressionEmploiDuTemps, SauvegardeEnAttente);

template <class Fn>
auto SurLeBloc(Fn fn) {
  return Suppleant.SurLeBloc(fn);
}

}  // namespace

bool ParametresImpressionIncorrects() {
  return SurLeBloc([] { return WinPParm::ParametresImpressionIncorrects(); });
}

void InitialiserParametresImpression(bool ZerosSeulement) {
  SurLeBloc([ZerosSeulement] { WinPParm::InitialiserParametresImpression(ZerosSeulement); });
  // The actualised week is no period's: its title never names one.
  ParametresImpressionEmploiDuTempsActualise.NomPeriodeDansTitre.fill(0);
}

bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux || Version::EstAnterieure(VersionFichier, {12})) return true;
  // Files from 12 on hold the whole block, as the timetable print
  // settings of that version.
  return SurLeBloc([&] { return WinPParm::LireParametresImpression(Flux, VersionFichier); });
}

bool EcrireParametresImpression(std::ostream* Flux) {
  return SurLeBloc([Flux] { return WinPParm::EcrireParametresImpression(Flux); });
}

void SauvegarderParametresPartages() { Suppleant.Sauvegarder(); }
void AppliquerParametres() { Suppleant.Appliquer(); }
void RestaurerParametresPartages() { Suppleant.Restaurer(); }
void LibererParametres() { Suppleant.Liberer(); }

void Installer() {
  const TFabriqueFenetre fenetre =
      FabriqueFenetre<TFichePrZEMActualise>([](TFichePrZEMActualise&, std::int32_t) {},
                                            [](TFichePrZEMActualise& f) { return f.ShowModal(); });
  // A block never filled, or filled from a damaged file, gets the defaults
  // before each window shows, silently.
  WinImpression::DefinirFenetre(&WinImpression::ImprimerEmploisDuTempsActualises,
                                {[fenetre] {
                                   if (ParametresImpressionIncorrects())
                                     InitialiserParametresImpression(false);
                                   return fenetre();
                                 },
                                 [] { WinPrZem::ImprimerEmploisDuTemps(); }},
                                {});
  // The block is the last of the print section of the settings file.
  WinImpression::DefinirBloc(
      WinImpression::TBloc::EmploisDuTempsActualises,
      {[](std::istream* f, const TypeVersion& v) { return LireParametresImpression(f, v); },
       [](std::ostream* f) { return EcrireParametresImpression(f); },
       [](bool z) { InitialiserParametresImpression(z); }});
}

void Initialiser() {
  LibererParametres();
  HoraireDansCoursCharge = false;
  Installer();
}

}  // namespace FicPrZEMActualise

}  // namespace zem
