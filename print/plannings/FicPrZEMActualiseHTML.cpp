#include "print/plannings/FicPrZEMActualiseHTML.h"

#include <QEvent>

#include <cmath>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "print/framework/BlocSuppleant.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/WinHTML.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace A = FicPrZEMActualiseHTML;
namespace U = WinPrUtl;
using P = TypeParametresImpressionEmploiDuTemps;

namespace {

const Traduction::TTexte TextesFicPrZEMActualiseHTML[] = {
    {"FicPrZEMActualiseHTMLFiche", "Publication des emploi du temps"},
    {"FicPrZEMActualiseHTMLPublicationSalles", "Publication des emplois du temps des salles"},
};

// A run never leaves a job open; one still open here is what a failure
// left: it is ended, not waited for.
void FinirTravailOuvert() {
  TZemPrinter& p = ZemPrinter();
  if (!p.Printing) return;
  p.Aborted = true;
  try {
    p.FinirDocument();
  } catch (...) {
    p.Printing = false;
  }
}

}  // namespace

TFichePrZEMActualiseHTML::TFichePrZEMActualiseHTML(QWidget* owner)
    : TFicheParamImpZEM(owner, A::ParametresImpressionEmploiDuTempsActualiseHTML,
                        A::HoraireDansCoursCharge, true) {
  setObjectName(QStringLiteral("FichePrZEMActualiseHTML"));
  // A publication has no printer, copies, sheet layout or print priority:
  // its pages are pictures, one timetable each.
  for (QWidget* w : {PanelImprimante, static_cast<QWidget*>(GroupBoxDispo),
                     static_cast<QWidget*>(GroupBoxPriorieimp),
                     static_cast<QWidget*>(BtnImprimer), static_cast<QWidget*>(BtnImprimerMailer)})
    w->hide();
  BtnPublier = ControlesImpression::Bouton(PanelBoutons, "BtnPublier", "FicParamHTMLGenererLesZems",
                                           "Publier", mrOk);
  BtnPublier->SetCaption(Traduction::Traduire("FicParamHTMLGenererLesZems"));
  connect(BtnPublier, &QAbstractButton::clicked, this, [this] { BtnPublierClick(); });
}

TFichePrZEMActualiseHTML::~TFichePrZEMActualiseHTML() {
  if (A::SauvegardeEnAttente) A::RestaurerParametresPartages();
}

void TFichePrZEMActualiseHTML::showEvent(QShowEvent* e) {
  TFicheParamImpZEM::showEvent(e);
  Activer();
}

bool TFichePrZEMActualiseHTML::event(QEvent* e) {
  const bool r = TFicheParamImpZEM::event(e);
  if (e->type() == QEvent::WindowActivate) Activer();
  return r;
}

void TFichePrZEMActualiseHTML::Activer() {
  // The print window's showing lays out and enables its own buttons.
  BtnImprimer->hide();
  BtnImprimerMailer->hide();
  BtnPublier->setEnabled(U::NombreRessourcesAImprimer(U::ChoixTout) != 0);
  int droite = XebsSkinPageControl1->geometry().right() + 1;
  for (TXebsSkinButton* b : {BtnPublier, BtnPrevoir, BtnAnnuler}) {
    droite -= b->width();
    b->move(droite, 8);
  }
  const char* cle = "FicPrZEMActualiseHTMLFiche";
  switch (WinAffichage::TypeListeAffichee) {
    case 1: cle = "FicParamHTMLPublicationProfs"; break;
    case 2: cle = "FicParamHTMLPublicationClasses"; break;
    case 3: cle = "FicParamHTMLPublicationEleves"; break;
    case 5: cle = "FicPrZEMActualiseHTMLPublicationSalles"; break;
    default: break;
  }
  SetCaption(Traduction::Traduire(cle));
  // Only teachers, classes, students and rooms have a content of their own.
  const std::uint8_t liste = WinAffichage::TypeListeAffichee;
  if (liste != 1 && liste != 2 && liste != 3 && liste != 5)
    for (QWidget* g : {static_cast<QWidget*>(ContenuProfesseurs),
                       static_cast<QWidget*>(ContenuClasses), static_cast<QWidget*>(ContenuSalles)})
      g->hide();
}

void TFichePrZEMActualiseHTML::MemoriserDisposition() {
  Champ(&P::NombreX) = Visualisation1->NombreX;
  Champ(&P::NombreY) = Visualisation1->NombreY;
}

void TFichePrZEMActualiseHTML::AvantLancement() {
  MemoriserDisposition();
  // A second run button of the stay must not keep the window's own
  // settings as the ones to put back.
  if (!A::SauvegardeEnAttente) A::SauvegarderParametresPartages();
  A::AppliquerParametres();
}

void TFichePrZEMActualiseHTML::BtnPublierClick() {
  AvantLancement();
  FicParamImpZEM::DernierOnglet = 0;
  FinirTravailOuvert();
  TZemCanvasDestination& d = ZemCanvasDestination();
  d.SetSurEmail(false);
  d.SetSurImprimante(false);
  d.SetAvecZoom(false);
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  FicParamImpZEM::ImpressionEnCours = true;
  FicParamImpZEM::PageDeRenvois = false;
  if (!WinHTML::PreparerRepertoireGenre(WinHTML::GenrePublicationCourant())) {
    // The folder's message is shown; nothing is drawn, and no web pages
    // window follows a publication that wrote nothing.
    FicParamImpZEM::PagesWebGenerees = false;
    U::GenerationHTML = false;
    SetModalResult(mrCancel);
    return;
  }
  FicParamImpZEM::PagesWebGenerees = true;
  U::GenerationHTML = true;
  SetModalResult(mrOk);
}

void TFichePrZEMActualiseHTML::BtnAnnuler1Click() {
  TFicheParamImpZEM::BtnAnnuler1Click();
  U::GenerationHTML = false;
  MemoriserDisposition();
}

namespace FicPrZEMActualiseHTML {

namespace {

const TBlocSuppleant<P> Suppleant(ParametresImpressionEmploiDuTempsActualiseHTML,
                                  SauvegardeParametresImpressionEmploiDuTempsHTML,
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
  ParametresImpressionEmploiDuTempsActualiseHTML.NomPeriodeDansTitre.fill(0);
}

bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux || Version::EstAnterieure(VersionFichier, {12, 0, 2})) return true;
  return SurLeBloc([&] { return WinPParm::LireParametresImpression(Flux, VersionFichier); });
}

bool EcrireParametresImpression(std::ostream* Flux) {
  return SurLeBloc([Flux] { return WinPParm::EcrireParametresImpression(Flux); });
}

void SauvegarderParametresPartages() { Suppleant.Sauvegarder(); }
void AppliquerParametres() { Suppleant.Appliquer(); }
void RestaurerParametresPartages() { Suppleant.Restaurer(); }
void LibererParametres() { Suppleant.Liberer(); }

void Publier() {
  // After a preview's request to publish, the window's settings are still
  // in place: the window puts them back when it is freed.
  if (!SauvegardeEnAttente) {
    SauvegarderParametresPartages();
    AppliquerParametres();
  }
  // The week of the actualised displays, from its Monday to its Sunday.
  const int semaine = TMethodesDomaine::PremiereSemaine(WinDomaine::SemainesSelectionnees);
  const TDateTime debut = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) +
                          7.0 * (semaine > 0 ? semaine - 1 : 0);
  PagesHTML::PublierPages(WinHTML::GenrePublicationCourant(),
                          {WinHTML::ImageSemaine, debut, debut + 6, std::nullopt},
                          [] { WinPrZem::ImprimerEmploisDuTemps(); });
}

void Installer() {
  WinImpression::DefinirFenetrePublication(
      &WinImpression::ImprimerEmploisDuTempsActualises,
      {FabriqueFenetre<TFichePrZEMActualiseHTML>(
           [](TFichePrZEMActualiseHTML&, std::int32_t) {},
           [](TFichePrZEMActualiseHTML& f) { return f.ShowModal(); }),
       [] { Publier(); }});
  WinImpression::ValiditePublicationActualises = {
      [] { return ParametresImpressionIncorrects(); },
      [](bool z) { InitialiserParametresImpression(z); }};
  // Second in the publication section of the settings file.
  WinImpression::DefinirBloc(
      WinImpression::TBloc::PublicationActualises,
      {[](std::istream* f, const TypeVersion& v) { return LireParametresImpression(f, v); },
       [](std::ostream* f) { return EcrireParametresImpression(f); },
       [](bool z) { InitialiserParametresImpression(z); }});
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrZEMActualiseHTML);
  LibererParametres();
  HoraireDansCoursCharge = false;
  Installer();
}

}  // namespace FicPrZEMActualiseHTML

}  // namespace zem
