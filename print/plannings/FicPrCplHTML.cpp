/*
 * Prepares and runs the publication of council plannings with the council print's own functions,
 * which work on CP::Parametres. Suppleant lends that place to the publication's block: for one
 * call when the block is checked, filled or written, and for the window's whole life through
 * TPlaceReglages. The click on BtnPublier readies the folder and the drawing destination; Publier
 * then draws, and has to run while the window still exists, because it takes its dates from
 * CP::Parametres. RegenererSession follows the same path for a page already listed, and Installer
 * hands the entry points to WinImpression.
 */
#include "print/plannings/FicPrCplHTML.h"

#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "print/framework/BlocSuppleant.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrCPl.h"
#include "publish/web/FicHTML.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/WinHTML.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace H = FicPrCplHTML;
namespace CP = ParametresConseilsPlannings;
namespace CI = ControlesImpression;
namespace U = WinPrUtl;
using TCP = TypeParametresConseilsPlannings;

namespace {

const Traduction::TTexte TextesFicPrCplHTML[] = {
    {"FicPrCplPublicationPlanningConseils", "Publier les plannings des conseils"},
};

const TBlocSuppleant<TCP> Suppleant(H::ParametresImpressionConseilsHTML,
                                    H::SauvegardeParametresImpressionConseils, CP::Parametres,
                                    H::SauvegardeEnAttente);

// The CP functions take no block as argument, so they are run through here to serve the
// publication's block. The result comes back by value: a bool, a vector, or nothing.
template <class Fn>
auto SurLeBlocConseils(Fn fn) {
  return Suppleant.SurLeBloc(fn);
}

}  // namespace

namespace FicPrCplHTML {

TPlaceReglages::TPlaceReglages() {
  // With a save already pending, CP::Parametres may hold the publication's block; saving again
  // would keep that block as the one to put back.
  if (!SauvegardeEnAttente) SauvegarderParametresPartages();
  AppliquerParametres();
}

TPlaceReglages::~TPlaceReglages() {
  // What the controls changed is the window's; the print's settings are
  // what they were.
  ParametresImpressionConseilsHTML = CP::Parametres;
  // The copy above has to come first: once the shared settings are restored, what the window
  // changed is no longer in CP::Parametres.
  if (SauvegardeEnAttente) RestaurerParametresPartages();
}

}  // namespace FicPrCplHTML

TFicheImprimerConseilsPlanningsHTML::TFicheImprimerConseilsPlanningsHTML(QWidget* owner)
    : TFicheImprimerConseilsPlannings(owner) {
  setObjectName(QStringLiteral("FicheImprimerConseilsPlanningsHTML"));
  SetCaption(Traduction::Traduire("FicPrCplPublicationPlanningConseils"));
  // A publication has no printer, copies or print priority.
  for (const char* nom : {"LabelImprimante", "LabelFormat", "LabelNombreCopie", "GroupBoxPriorite"})
    if (QWidget* w = findChild<QWidget*>(VersQString(nom))) w->hide();
  // Hidden rather than deleted: the inherited members stay valid, and BtnImprimerPlanning still
  // gives BtnPublier its parent and its place.
  for (QWidget* w : {static_cast<QWidget*>(LabelImprimante1), static_cast<QWidget*>(LabelFormat1),
                     static_cast<QWidget*>(ComboBoxNumCopies), static_cast<QWidget*>(BtnConfigurer),
                     static_cast<QWidget*>(BtnImprimerPlanning)})
    if (w) w->hide();
  // Read once, here: the mode has to be set before the window is built, and a later change alters
  // neither the button's text nor the state of the preview button.
  const bool regeneration = U::RegenerationWeb;
  const char* cle =
      regeneration ? "FicParamHTMLBtnPublierRegenerationHTML" : "FicParamHTMLGenererLesZems";
  BtnPublier = CI::Bouton(BtnImprimerPlanning->parentWidget(), "BtnPublier", cle, "", mrOk);
  BtnPublier->SetCaption(Traduction::Traduire(cle));
  // Both buttons have the same parent, so the position can be taken over as it is.
  BtnPublier->move(BtnImprimerPlanning->pos());
  BtnPublier->show();
  BtnPrevoir->setEnabled(!regeneration);
  connect(BtnPublier, &QAbstractButton::clicked, this, [this] { BtnPublierClick(); });
  // The legends' width: a width above 5 cm gives the edit's "5" back.
  EditTailleNoms->OnExit = [this](TXebsSkinEdit&) {
    if (CI::ValeurMillimetres(*EditTailleNoms) > 50) EditTailleNoms->SetText("5");
    // The edit is read again after the correction, so the width stored is the one it now shows: 62
    // mm typed is replaced by "5" before it reaches the settings.
    CP::Parametres.TailleLegendes = CI::ValeurMillimetres(*EditTailleNoms);
  };
}

TFicheImprimerConseilsPlanningsHTML::~TFicheImprimerConseilsPlanningsHTML() = default;

void TFicheImprimerConseilsPlanningsHTML::BtnPublierClick() {
  // The box says the reverse of the field: ticked stores 0, unticked stores 1.
  CP::Parametres.AvecJoursSansConseil = SansConseil->Checked() ? 0 : 1;
  // Only the root: the sessions' folder is made with its first picture.
  if (!WinHTML::PreparerRepertoirePublication()) {
    // A cancelled result also stops RegenererSession, which publishes on mrOk alone.
    U::GenerationHTML = false;
    SetModalResult(mrCancel);
    return;
  }
  // The destination is shared with the other drawings, so the printer, zoom, picture and box that
  // one of them may have set are cleared before this run.
  TZemCanvasDestination& d = ZemCanvasDestination();
  d.SetSurImprimante(false);
  d.SetAvecZoom(false);
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  U::GenerationHTML = true;
  SetModalResult(mrOk);
}

namespace FicPrCplHTML {

bool ParametresImpressionIncorrects() {
  return SurLeBlocConseils([] { return CP::ParametresConseilsPlanningsIncorrects(); });
}

// The two texts are emptied after the shared defaults, which could otherwise fill them, and
// directly in the publication's block, so the council print keeps its own.
void InitialiserParametresImpression(bool ZerosSeulement) {
  SurLeBlocConseils([ZerosSeulement] { CP::InitialiserParametresConseilsPlannings(ZerosSeulement); });
  // The published planning has no title comment or footer of its own.
  ParametresImpressionConseilsHTML.Commentaire.Assigner("");
  ParametresImpressionConseilsHTML.PiedDePage.Assigner("");
}

void ChargerBornesSession(std::uint32_t Session) {
  SurLeBlocConseils([Session] { CP::ReprendreSession(Session); });
}

bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux || Version::EstAnterieure(VersionFichier, {12, 0, 2})) return true;
  // Read into a buffer first: a stream that ends early leaves the block as it was instead of half
  // filled.
  std::vector<std::uint8_t> octets(CP::TailleBloc, 0);
  Flux->read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  if (static_cast<std::size_t>(Flux->gcount()) != octets.size()) return false;
  SurLeBlocConseils([&octets] { CP::DepuisOctets(octets.data()); });
  return true;
}

std::vector<std::uint8_t> Octets() {
  return SurLeBlocConseils([] { return CP::Octets(); });
}

bool EcrireParametresImpression(std::ostream* Flux) {
  if (!Flux) return true;
  const std::vector<std::uint8_t> octets = Octets();
  Flux->write(reinterpret_cast<const char*>(octets.data()),
              static_cast<std::streamsize>(octets.size()));
  // The state of the whole stream is returned, so a failure from before this write gives false
  // too.
  return static_cast<bool>(*Flux);
}

void SauvegarderParametresPartages() { Suppleant.Sauvegarder(); }
void AppliquerParametres() { Suppleant.Appliquer(); }
void RestaurerParametresPartages() { Suppleant.Restaurer(); }
void LibererParametres() { Suppleant.Liberer(); }

void Publier() {
  // A reference to the shared settings, not to the publication's block: once the window is freed,
  // these dates would be those of the council print.
  const TCP& s = CP::Parametres;
  PagesHTML::PublierPages(WinHTML::GenreSessions,
                          {WinHTML::ImageConseil, s.DateDebut, s.DateFin,
                           WinAffSessionConseil::SessionCourante()},
                          [] { WinPrCPl::ImprimerPlanningsConseils(); });
}

void RegenererSession() {
  if (FicHTML::FichiersARegenerer.empty()) return;
  const std::uint32_t session = FicHTML::FichiersARegenerer.front().Ressource;
  if (!WinSessionConseil::Unite().Handle() || !WinSessionConseil::ExisteSessionConseil(session))
    return;
  // The page's session current for the pass, the one shown after it.
  struct TSession {
    std::uint32_t avant = WinAffSessionConseil::SessionCourante();
    ~TSession() { WinAffSessionConseil::ChoisirSession(avant); }
  } courante;
  // Chosen after `courante` has kept the previous session, and put back on every way out of the
  // function.
  WinAffSessionConseil::ChoisirSession(session);
  // Set before the window is built, since its constructor reads it. Locals go in reverse order:
  // the window first, then this mode, then the session.
  TGarde<bool> regeneration(U::RegenerationWeb, true);
  // A block out of bounds gets its full defaults first; the session's bounds are then laid over
  // them.
  if (ParametresImpressionIncorrects()) InitialiserParametresImpression(false);
  ChargerBornesSession(session);
  // The page drawn again shows the days it showed, when they still lie
  // within the session: it keeps its name, and replaces itself.
  const TFichierARegenerer& page = FicHTML::FichiersARegenerer.front();
  SurLeBlocConseils([&page] {
    TCP& p = CP::Parametres;
    // For a session from the 10th to the 20th, a page from the 12th to the 14th narrows the dates
    // to those days; a page from the 8th to the 14th starts too early, and the whole session is
    // kept.
    if (page.DateDebut >= p.DateDebut && page.DateFin <= p.DateFin && page.DateDebut <= page.DateFin) {
      p.DateDebut = page.DateDebut;
      p.DateFin = page.DateFin;
    }
  });
  WinImpression::NombreExemplaires = 1;
  // Built once the dates are settled, because its first base puts the block in the shared place on
  // construction. It still stands while Publier runs.
  TFicheImprimerConseilsPlanningsHTML f;
  if (f.ShowModal() == mrOk) Publier();
}

void Installer() {
  WinImpression::DefinirFenetrePublication(
      &WinImpression::ImprimerPlanningsConseils,
      {FabriqueFenetre<TFicheImprimerConseilsPlanningsHTML>(
           [](TFicheImprimerConseilsPlanningsHTML&, std::int32_t) {},
           [](TFicheImprimerConseilsPlanningsHTML& f) { return f.ShowModal(); }),
       [] { Publier(); }});
  WinImpression::ValiditePublicationConseils = {
      [] { return ParametresImpressionIncorrects(); },
      [](bool z) { InitialiserParametresImpression(z); }};
  WinImpression::Services.ReprendreSessionPublication = [](std::uint32_t s) { ChargerBornesSession(s); };
  // The number received is not used: the session comes from the first entry of FichiersARegenerer.
  WinImpression::Services.RegenererSessionPublication = [](std::int32_t) { RegenererSession(); };
  // Last in the publication section of the settings file.
  WinImpression::DefinirBloc(
      WinImpression::TBloc::PublicationConseils,
      {[](std::istream* f, const TypeVersion& v) { return LireParametresImpression(f, v); },
       [](std::ostream* f) { return EcrireParametresImpression(f); },
       [](bool z) { InitialiserParametresImpression(z); }});
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrCplHTML);
  LibererParametres();
  Installer();
}

}  // namespace FicPrCplHTML

}  // namespace zem
