/*
 * Carries the steps common to both free-class prints. Lancer decides whether a run may start and
 * hands it to the print wait window; a TTravail object then holds the print job open for as long
 * as it lives. Title fitting measures on the destination canvas, so its result depends on the font
 * in force at that moment. The page state of WinPrUtl is shared with the rest of the printing
 * code, which is why a job sets it on entry and ends it on exit.
 */
#include "print/plannings/ImpressionsClassesLibres.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/resources/WinClasse.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"

namespace zem::ImpressionsClassesLibres {
namespace {

namespace W = WinPermanenceClasse;

// The keys must stay identical to those TexteJours passes to Traduire.
const Traduction::TTexte Textes[] = {
    {"ImpressionsClassesLibresDu", "du"},
    {"ImpressionsClassesLibresAu", "au"},
};

// Cross-multiplied in 64 bits, so nothing is lost to division or overflow. The limit itself does
// not fit: with num 11, den 10 and largeur 550, a text 499 wide gives 5489 < 5500 and fits, while
// 500 gives 5500 and does not.
bool Tient(const std::string& texte, std::int32_t largeur, int num, int den) {
  const std::int64_t l = ZemCanvasDestination().TextWidth(texte);
  return l * num < static_cast<std::int64_t>(largeur) * den;
}

}  // namespace

std::optional<TAffichage> AffichageCourant() {
  // Calling an empty std::function throws, so a reading that was not installed counts as no
  // display.
  if (!Services.AffichageCourant) return std::nullopt;
  return Services.AffichageCourant();
}

bool ClasseExtraite() {
  auto& uc = WinClasse::Unite();
  TGardePosition garde(uc);
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  bool trouvee = false;
  // The answer is whatever the last visited class left in `trouvee`, so it relies on the walk
  // ending as soon as the callback returns true.
  uc.Parcourir(0, [&] {
    trouvee = uc.NumeroCourant() != defaut && uc.Tampon()->EstExtraite;
    return trouvee;
  });
  return trouvee;
}

void Calculer(TPermanenceClasse& p, const TAffichage& a) {
  // Clamped before narrowing to a byte: 300 becomes 255 instead of wrapping to 44, and 0 becomes
  // 1.
  p.Semaine = static_cast<std::uint8_t>(std::clamp(a.Semaine, 1, 255));
  p.Motifs = a.Motifs;
  p.PlagesHoraires = a.PlagesHoraires;
  p.Population = TPermanenceClasse::PopulationExtraites;
  p.Calculer();
}

std::string TexteJour(int semaine, int rang) {
  std::string nom;
  WinJoursOuvres::NomDuJour(WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, rang), true,
                            nom);
  // The date is that of the day's first place: with 20 places a day, rank 2 asks for place 40.
  const TDateTime date = W::DateDeLaPlace(std::max(semaine, 1), rang * W::PlacesParJour());
  return nom + " " + FormatDateTime("dd/mm/yyyy", date);
}

std::string TexteJours(int semaine, int premier, int dernier) {
  // A reversed range is treated like a single day, and gives the first one alone.
  if (dernier <= premier) return TexteJour(semaine, premier);
  return Traduction::Traduire("ImpressionsClassesLibresDu") + " " + TexteJour(semaine, premier) +
         " " + Traduction::Traduire("ImpressionsClassesLibresAu") + " " +
         TexteJour(semaine, dernier);
}

// `texte` is changed in place, and only once size 1 has failed. The canvas font is left at the
// returned height, so the caller can draw at once. With hauteur 12 and reprise 10, a title too
// wide at 12 is tried at 10, then 9, and so on; 11 is skipped. A reprise above hauteur is brought
// down to it, so the title never grows.
std::int32_t AjusterTitre(std::string& texte, std::int32_t hauteur, std::int32_t reprise,
                          std::int32_t largeur, int num, int den) {
  std::int32_t h = std::max(hauteur, 1);
  WinPrUtl::DefinirHauteurPolice(h);
  if (Tient(texte, largeur, num, den)) return h;
  // A comment of 255 characters never fits a sheet, whatever the size: the
  // size stops at 1 and the text is cut.
  h = std::max(std::min(reprise, h), 1);
  WinPrUtl::DefinirHauteurPolice(h);
  while (h > 1 && !Tient(texte, largeur, num, den)) WinPrUtl::DefinirHauteurPolice(--h);
  while (!texte.empty() && !Tient(texte, largeur, num, den)) texte.pop_back();
  return h;
}

void Lancer(const TCles& cles, bool placesEnOrdre, const std::function<void()>& run) {
  const auto informer = [](const char* cle) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), std::string(), gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  };
  if (!ClasseExtraite()) return informer(cles.AucuneDonnee);
  // Always refused: the layout would divide by a negative count of places.
  if (!placesEnOrdre) return informer(cles.SaisieIncorrecte);
  // Read once, so that the text and both flags of the wait window agree on the destination.
  const bool imprimante = ZemCanvasDestination().SurImprimante();
  PatieImp::PatienterImpression(
      Traduction::Traduire(imprimante ? cles.ImpressionEnCours : cles.VeuillezPatienter), run,
      !imprimante, !imprimante);
}

TTravail::TTravail(const TMiseEnRoute& m) {
  namespace U = WinPrUtl;
  ZemPrinter().SetOrientation(m.Portrait ? 0 : 1);
  ZemPrinter().Title = m.Titre;
  U::TypeImpression = 4;
  U::DebuterImpression();
  U::ApercuARedessiner = false;
  U::ContinuerApercu = true;
  // Set again for each job, before ConvertirMesuresPage works on them.
  U::MargeGauche = m.MargeGauche;
  U::MargeHaut = m.MargeHaut;
  U::MargeDroite = m.MargeDroite;
  U::MargeBas = m.MargeBas;
  U::DecalageHorizontal = 0;
  U::PreparerCanevas();
  U::ConvertirMesuresPage(m.Noms);
  // An empty name keeps the canvas's current family. The name is held in the ANSI code page and
  // needs converting for Qt.
  if (!m.Police.empty())
    ZemPrinter().GetCanvas().Font.setFamily(
        QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(m.Police)));
  U::DefinirHauteurPolice(U::HauteurTexte);
}

TTravail::~TTravail() {
  // Cleared here too, so that a shift set while drawing does not reach the next job.
  WinPrUtl::DecalageHorizontal = 0;
  WinPrUtl::TerminerImpression(true, true);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("ImpressionsClassesLibres::Services", "zem_print_plannings", Services,
                     {ZEM_CROCHET(TServices, AffichageCourant, "FicAffClasseLibre")});
}

}  // namespace zem::ImpressionsClassesLibres
