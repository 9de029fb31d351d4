/*
 * Serves as the page toolbox of the prints: shared measures, margins and choices are reset by
 * Initialiser, converted once to device pixels by ConvertirMesuresPage, then read by the drawing
 * functions, which shift page coordinates by the margins. A print runs through DebuterImpression,
 * page drawing with PageSuivante between pages, then TerminerImpression; the output goes to the
 * printer, a preview window or a picture to export. Before that, the list functions work out which
 * resources the user's choice covers, and the period store says how many pages a resource takes.
 * Almost everything works on shared state, so callers save and restore what they change.
 */
#include "print/framework/WinPrUtl.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUt2.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"
#include "store/Comparai.h"
#include "store/MultiFichier.h"
#include "store/Xi.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/WinChoixAffichagePlanning.h"

namespace zem::WinPrUtl {

namespace {

// Site colours apply to the kind printed: teachers, groups, classes (and
// their parts) by the user's choice; rooms never.
bool CouleursDesSites(std::uint8_t genre) {
  // The choices are stored in an order of their own, not indexed by the genre's value: 0 for
  // teachers, 1 for groups, 2 for classes and parts together. A genre with no choice falls to
  // false and keeps the subject colours in CouleurCoursCourant.
  const auto& choix = WinChoixAffichagePlanning::CouleursParSite;
  switch (genre) {
    case GenreProfesseur: return choix[0];
    case GenreGroupe: return choix[1];
    case GenreClasse: case GenrePartie: return choix[2];
    default: return false;
  }
}

std::uint32_t CouleurSite(std::uint32_t site) {
  // The record is copied into a local, and a site number with no record gives 0, which is black in
  // the red-in-the-low-byte layout that CouleurTexteContrastee reads.
  TSite s{};
  return WinSite::Unite().CopierArticle(site, &s) ? s.Couleur : 0;
}

// The keys must match those passed to Traduire in EcrirePiedFixe and EcrireEntetePage; Initialiser
// registers the table.
const Traduction::TTexte Textes[] = {
    {"WinPrUtlPiedFixe", "Édité avec ZEM"},
    {"WinPrUtlPage", "Page"},
};

TZemCanvasDestination& D() { return ZemCanvasDestination(); }
TZemPrinterCanvas& Canevas() { return ZemPrinter().GetCanvas(); }

// Page coordinates start inside the margins. Across, the current horizontal shift is added to the
// left margin; down, the top margin is the sole offset. Code that calls the destination directly,
// as EcrirePiedFixe does, works in raw device coordinates instead.
std::int32_t X(std::int32_t x) { return x + MargeGauche + DecalageHorizontal; }
std::int32_t Y(std::int32_t y) { return y + MargeHaut; }

// A font height in the program's units to device pixels: the points the
// user chose keep their size on any sheet (the printer canvas's font keeps
// the screen's 96 pixels per inch).
std::int32_t Hauteur(std::int32_t valeur, std::int64_t hauteurPage, std::int64_t d) {
  // The products come before the division so that little is lost to truncation: a value of 10 on a
  // page 7016 pixels high with a divisor of 23760 gives 520 * 7016 / 23760 = 153. The final 96 and
  // the constant cancel each other while both are 96.
  constexpr std::int64_t pixelsParPoucePolice = 96;
  return static_cast<std::int32_t>(valeur * 52 * hauteurPage / d * 96 / pixelsParPoucePolice);
}

// Millimetres to device pixels at the printer's resolution, whatever the
// sheet.
std::int32_t Millimetres(std::int32_t mm, std::int32_t resolution) {
  // An inch is 25.4 mm, hence the 10 / 254. The product is made in 64 bits and the result
  // truncated: 10 mm at 600 dots per inch give 60000 / 254 = 236 pixels.
  return static_cast<std::int32_t>(std::int64_t{mm} * resolution * 10 / 254);
}

// The frame of a label: the four sides of its box, in page coordinates.
void Cadre(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // One move and four joined lines: each side starts where the previous one ended, so the order of
  // the corners matters.
  DeplacerA(x1, y1);
  TracerLigneVers(x2, y1);
  TracerLigneVers(x2, y2);
  TracerLigneVers(x1, y2);
  TracerLigneVers(x1, y1);
}

// The box (page coordinates) filled, the text written at its top left, the
// box framed.
void Etiquette(const std::string& texte, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, std::int32_t xTexte, std::int32_t yTexte, bool remplir) {
  // The shared rectangle keeps the last label's box in device coordinates, even when it is not
  // filled. Filling has to come first, since it would cover the text and the frame if done after
  // them.
  RectangleEtiquette = RectanglePage(x1, y1, x2, y2);
  if (remplir) D().FillRect(RectangleEtiquette);
  EcrireTexte(xTexte, yTexte, texte);
  Cadre(x1, y1, x2, y2);
}

}  // namespace

void Initialiser() {
  // Puts the shared print state back to its defaults, then lets the companion units do the same
  // for theirs. The measures are left at 0, so a print has to set them and call
  // ConvertirMesuresPage before drawing.
  Traduction::AjouterTextes(Textes);
  MargeGauche = MargeHaut = MargeDroite = MargeBas = 0;
  DecalageHorizontal = 0;
  HauteurTexte = HauteurTexteMin = 0;
  LargeurNoms = HauteurNoms = HauteurNomsMin = HauteurTitre = 0;
  ReductionParMoitie = true;
  ZoomApercu = 100;
  SansEtiquettes = false;
  RectangleEtiquette = QRect();
  GenreImprime = GenreProfesseur;
  TypeImpression = 0;
  RessourceImprimee = EleveImprime = 0;
  SemaineActualisee = RegenerationWeb = false;
  Disposition = 0;
  PremierJour = DernierJour = PremierePlace = FinPlaces = NombrePlaces = 0;
  NombreX = NombreY = LargeurZone = HauteurZone = YTitre = 0;
  XLibellesLignes = YLibellesColonnes = 0;
  GaucheGrille = HautGrille = DroiteGrille = BasGrille = LargeurCase = HauteurCase = 0;
  HauteurPiedEmploiDuTemps = YHaut = XDroiteEntete = JoursMasques = SeuilCellule = 0;
  JoursUtiles = {};
  ContinuerApercu = ZoomApercuInterdit = ApercuARedessiner = false;
  LancerImpressionDemandee = ModeHTML = GenerationHTML = false;
  NombreCopies = 1;
  ChoixRessourcesImprimees = ChoixSelection;
  ContinuerApercu = true;
  DernierePageNumerotee = 0;
  AvecDate = AvecNumeroPage = AvecNomFichier = false;
  HauteurMaxEntete = YEntete = RetraitCommentaire = 0;
  HauteurZoneInitiale = HauteurAnnexeProfesseur = HauteurAnnexeClasse = 0;
  SansAnnexe = SansAnnexeClasse = ImpressionPlanningsSpeciaux = true;
  JoursEnchaines = AvecListeRenvois = false;
  NumeroRenvoi = 0;
  ExporterPages = false;
  TailleImagePage = QSize();
  PeriodeImprimee = 2;
  ParPeriode = false;
  AnneeEntiere = true;
  InitialiserTitres();
  InitialiserContenus();
  InitialiserTextes();
  WinPrUt2::Initialiser();
  Crochets::Declarer("WinPrUtl::Services", "zem_print_pages", Services,
                     {ZEM_CROCHET(TServicesWinPrUtl, CreerApercu, "FicPrPre"),
                      ZEM_CROCHET_TARDIF(TServicesWinPrUtl, EnregistrerImagePage, "WinPrZem",
                                         "PagesHTML"),
                      ZEM_CROCHET_PROVISOIRE(TServicesWinPrUtl, PiedDePage),
                      ZEM_CROCHET_PROVISOIRE(TServicesWinPrUtl, ComposantesAffichees),
                      ZEM_CROCHET(TServicesWinPrUtl, SemainesPlanningAbsences, "WinImpressionActualisee"),
                      ZEM_CROCHET(TServicesWinPrUtl, AbreviationsImpression, "FicPParm"),
                      ZEM_CROCHET_PROVISOIRE(TServicesWinPrUtl, CivilitesAvantNoms),
                      ZEM_CROCHET(TServicesWinPrUtl, ComplementTitre, "FicPParm"),
                      ZEM_CROCHET(TServicesWinPrUtl, GroupeTravailAbsences, "WinImpressionActualisee"),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesWinPrUtl, CoursDuPlanningAbsences),
                      ZEM_CROCHET(TServicesWinPrUtl, CoursActualisesDuJour, "WinImpressionActualisee"),
                      ZEM_CROCHET(TServicesWinPrUtl, AbsencesALaPlace, "WinImpressionActualisee"),
                      ZEM_CROCHET(TServicesWinPrUtl, InitialiserListeProfesseurs, "WinAffProfesseur"),
                      ZEM_CROCHET(TServicesWinPrUtl, TexteHSAProfesseur, "WinAffProfesseur"),
                      ZEM_CROCHET(TServicesWinPrUtl, InitialiserListeGroupes, "WinAffGroupe"),
                      ZEM_CROCHET(TServicesWinPrUtl, InitialiserListeClasses, "WinAffClasse"),
                      ZEM_CROCHET(TServicesWinPrUtl, InitialiserListeSalles, "WinAffSalle")});
  // The lists' logic units start before the prints' and have installed
  // their initialisers by now: only those are kept.
  TServicesWinPrUtl services{};
  // The five functions are moved into a fresh structure because the whole of Services is about to
  // be replaced. A list service added later must be moved here too, or this start-up would lose
  // it.
  services.InitialiserListeProfesseurs = std::move(Services.InitialiserListeProfesseurs);
  services.TexteHSAProfesseur = std::move(Services.TexteHSAProfesseur);
  services.InitialiserListeGroupes = std::move(Services.InitialiserListeGroupes);
  services.InitialiserListeClasses = std::move(Services.InitialiserListeClasses);
  services.InitialiserListeSalles = std::move(Services.InitialiserListeSalles);
  // Every service other than the five moved above becomes empty at this point. That is why the
  // code tests a service before calling it, as with PiedDePage, CreerApercu or
  // EnregistrerImagePage.
  Services = std::move(services);
}

// Converts the shared measures in place: margins and the names' width from millimetres, text
// heights from the program's units. It must run once for each fresh set of values, since a second
// call would scale pixels again. With Noms false the three measures of the names keep their
// original units, and HauteurTitre is not touched in either case.
void ConvertirMesuresPage(bool Noms) {
  TZemPrinter& p = ZemPrinter();
  const std::int64_t h = p.GetPageHeight();
  const std::int32_t resolution = p.Resolution();
  // The divisor of the font heights depends on the sheet's orientation; the millimetre measures
  // depend on the resolution alone.
  const std::int64_t d = p.GetOrientation() == 1 ? 23760 : 33840;
  MargeGauche = Millimetres(MargeGauche, resolution);
  MargeDroite = Millimetres(MargeDroite, resolution);
  MargeHaut = Millimetres(MargeHaut, resolution);
  MargeBas = Millimetres(MargeBas, resolution);
  HauteurTexte = Hauteur(HauteurTexte, h, d);
  HauteurTexteMin = Hauteur(HauteurTexteMin, h, d);
  if (Noms) {
    LargeurNoms = Millimetres(LargeurNoms, resolution);
    HauteurNoms = Hauteur(HauteurNoms, h, d);
    HauteurNomsMin = Hauteur(HauteurNomsMin, h, d);
  }
}

// Changes the canvas's font and not the shared HauteurTexte. Functions that shrink the font for
// one text rely on this: calling it again with HauteurTexte brings back the running size.
void DefinirHauteurPolice(std::int32_t Hauteur) { Canevas().SetFontHeight(Hauteur); }
void FixerHauteurPolice(std::int32_t Hauteur) { Canevas().SetFontHeight(Hauteur); }

void EcrireTexte(std::int32_t x, std::int32_t y, const std::string& Texte) {
  // The clamp applies after the margins are added, so a slightly negative page position can still
  // be valid: x = -30 with a left margin of 50 and no shift lands at 20, while x = -80 is brought
  // back to 0 instead of leaving the sheet.
  D().TextOut(PositifOuNul(X(x)), PositifOuNul(Y(y)), Texte);
}

void EcrireTexteRect(const QRect& Rect, std::int32_t x, std::int32_t y, const std::string& Texte,
                     std::uint16_t Format, std::int32_t Angle) {
  // The rectangle is narrowed by the left margin on both sides and by the top margin above and
  // below. Width and height are used because QRect::right() and bottom() fall one pixel short of
  // the edge.
  const std::int32_t gauche = Rect.left() + MargeGauche;
  const std::int32_t droite = Rect.left() + Rect.width() - MargeGauche;
  const std::int32_t haut = Rect.top() + MargeHaut;
  const std::int32_t bas = Rect.top() + Rect.height() - MargeHaut;
  QRect r(gauche, haut, droite - gauche, bas - haut);
  // Here y is counted upwards from the bottom edge, unlike in EcrireTexte. With a rectangle of
  // 1000 by 500 at the origin and margins of 50 and 20, the inner box runs from (50, 20) to (950,
  // 480), and x = 10, y = 30 gives the point (60, 450). DecalageHorizontal plays no part.
  D().TexteRect(r, x + gauche, bas - y, Angle, Format, Texte);
}

void TracerRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  D().Rectangle(X(x1), Y(y1), X(x2), Y(y2));
}

QRect RectanglePage(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Corners are shifted to device coordinates, but width and height are plain differences, as the
  // shift cancels out.
  return QRect(X(x1), Y(y1), x2 - x1, y2 - y1);
}

QRect RectanglePageVertical(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // The abscissa is taken as a device coordinate: neither the left margin nor the horizontal shift
  // is added, while the ordinate still gets the top margin.
  return QRect(x1, Y(y1), x2 - x1, y2 - y1);
}

void TracerCadre(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Unlike Cadre, each side starts with its own move, so no side depends on where the pen stopped
  // after the previous one.
  DeplacerA(x1, y1);
  TracerLigneVers(x1, y2);
  DeplacerA(x1, y2);
  TracerLigneVers(x2, y2);
  DeplacerA(x2, y2);
  TracerLigneVers(x2, y1);
  DeplacerA(x2, y1);
  TracerLigneVers(x1, y1);
}

// The two functions work as a pair: the destination keeps the pen's position between the calls.
// Contrary to EcrireTexte, negative positions are passed on without a clamp.
void DeplacerA(std::int32_t x, std::int32_t y) { D().MoveTo(X(x), Y(y)); }
void TracerLigneVers(std::int32_t x, std::int32_t y) { D().LineTo(X(x), Y(y)); }

// Brings the canvas back to a known state. HauteurTexte is applied as it stands, so it must
// already be in device pixels.
void PreparerCanevas() {
  TZemPrinterCanvas& c = Canevas();
  c.PenWidth = 1;
  c.Font.setFixedPitch(false);
  c.SetFontHeight(HauteurTexte);
  c.FontColor = 0;
  c.BrushColor = 0xFFFFFF;
  c.BrushClear = true;
  c.PenColor = 0;
}

std::uint32_t CouleurTexteContrastee(std::uint32_t Couleur) {
  // In thousandths, so that a luminance of exactly 100 is exactly that.
  const std::int64_t rouge = Couleur & 0xFF, vert = (Couleur >> 8) & 0xFF,
                     bleu = (Couleur >> 16) & 0xFF;
  // The weights add up to 1000, so a grey of 100 gives exactly 100000 and still takes white text.
  // Pure green gives 587 * 255 = 149685 and takes black; pure red gives 76245 and takes white.
  const std::int64_t luminance = 299 * rouge + 587 * vert + 114 * bleu;
  return luminance > 100000 ? 0u : 0xFFFFFFu;
}

// Measures again after each removal, on the font set at that moment, so the font must be chosen
// before the call. If not even the first character fits, Texte ends up empty.
void TronquerALaLargeur(std::string& Texte, std::int32_t Largeur) {
  while (!Texte.empty() && D().TextWidth(Texte) > Largeur) Texte.pop_back();
}

std::int32_t PositifOuNul(std::int32_t Valeur) { return Valeur < 0 ? 0 : Valeur; }

// Takes the first line off Texte and leaves the rest there for the next call, so a loop runs until
// Texte is empty. A blank line gives an empty Ligne while Texte may still hold more, hence callers
// test Texte and not Ligne.
void ExtraireLigne(std::string& Texte, std::string& Ligne) {
  const std::size_t cr = Texte.find('\r');
  if (cr == std::string::npos) {
    Ligne = Texte;
    Texte.clear();
    return;
  }
  Ligne = Texte.substr(0, cr);
  // Two characters go, the carriage return and the line feed expected after it. The minimum covers
  // a return that ends the text: for "Un\r" the return is at 2, and 3 characters are erased
  // instead of 4.
  Texte.erase(0, std::min(cr + 2, Texte.size()));
}

// Estimates the height a footer needs, written at the title's size. HauteurTexte is switched for
// the time of the measure and put back with the canvas's font at the end, so the caller's size
// survives. The result starts at HauteurTitre, which an empty text returns alone.
std::int32_t HauteurPiedDePage(std::int32_t Largeur, const std::string& Texte) {
  const std::int32_t avant = HauteurTexte;
  HauteurTexte = HauteurTitre;
  DefinirHauteurPolice(HauteurTexte);
  std::int32_t resultat = HauteurTitre;
  std::string reste = Texte, ligne;
  int lues = 0, comptees = 0;
  while (!reste.empty() && lues < 5 && comptees < 5) {
    ExtraireLigne(reste, ligne);
    // Blank lines count among the five lines read although they add no height, which bounds the
    // loop on a text made of line breaks.
    ++lues;
    const std::int32_t l = D().TextWidth(ligne);
    if (l == 0) continue;
    const std::int32_t h = D().TextHeight(ligne);
    // The number of rows is estimated from the line's whole width, without cutting at words, and
    // is capped at 3: for a width of 1000, a line of 999 counts 1, one of 1500 counts 2, one of
    // 2000 or more counts 3. As the limit is tested before each line, the total can reach 7 rows,
    // 4 and then 3.
    const int n = l < Largeur ? 1 : (l < 2 * Largeur ? 2 : 3);
    resultat += n * h;
    comptees += n;
  }
  HauteurTexte = avant;
  DefinirHauteurPolice(HauteurTexte);
  return resultat;
}

void ReduirePoliceALaLargeur(const std::string& Texte, std::int32_t Largeur) {
  // Goes down one pixel at a time from the canvas's present height, with 1 as the floor so that
  // the loop ends on a width nothing can fit. The smaller font stays set; the caller restores it,
  // as EcrireEntetePage does.
  std::int32_t h = Canevas().FontHeight();
  while (D().TextWidth(Texte) > Largeur && h > 1) DefinirHauteurPolice(--h);
}

void LimiterPoliceALaHauteur(const std::string& Texte, std::int32_t Limite) {
  // The font is touched just when the text is too high, so several calls in a row can only lower
  // it.
  if (D().TextHeight(Texte) > Limite) DefinirHauteurPolice(Limite);
}

// Hauteur must be the height already set on the canvas, because the first measure is made before
// any change. It comes back with the height reached, which is also the font left in place; false
// means that the title is still too wide at HauteurTexteMin.
bool ReduirePoliceTitre(std::int32_t Largeur, const std::string& Texte, std::int32_t& Hauteur) {
  while (D().TextWidth(Texte) > Largeur && Hauteur > HauteurTexteMin) DefinirHauteurPolice(--Hauteur);
  return Largeur >= D().TextWidth(Texte);
}

std::int32_t HauteurSuivante(std::int32_t Hauteur, std::int32_t Minimum, bool ParMoitie) {
  // Without this case, halving would stall one unit above the minimum, since 1 / 2 is 0, and the
  // loop of ReduireHauteurTexte would not end.
  if (Hauteur <= Minimum + 1) return Minimum;
  // By halves, the gap to the minimum shrinks quickly at first: from 20 with a minimum of 10 the
  // heights are 15, 13, 12, 11, then 10. Otherwise the step is 2, and the maximum keeps it from
  // going under the minimum.
  return std::max(ParMoitie ? Hauteur - (Hauteur - Minimum) / 2 : Hauteur - 2, Minimum);
}

// Lowers the shared HauteurTexte itself, not just the canvas's font, so what is drawn next keeps
// the reduced size. A caller wanting it for one text saves the value first, as
// EcrireEtiquetteCentree does. The result tells whether the text fits at the height reached.
bool ReduireHauteurTexte(std::int32_t Largeur, const std::string& Texte) {
  DefinirHauteurPolice(HauteurTexte);
  while (D().TextWidth(Texte) > Largeur && HauteurTexte > HauteurTexteMin) {
    HauteurTexte = HauteurSuivante(HauteurTexte, HauteurTexteMin, ReductionParMoitie);
    DefinirHauteurPolice(HauteurTexte);
  }
  DefinirHauteurPolice(HauteurTexte);
  return D().TextWidth(Texte) <= Largeur;
}

void EcrireEtiquette(const std::string& Texte, std::int32_t x, std::int32_t y) {
  if (!SansEtiquettes) {
    // The box is measured with the font the caller has set, which may differ from HauteurTexte;
    // the running size comes back at the end, even when labels are switched off.
    const std::int32_t l = D().TextWidth(Texte), h = D().TextHeight(Texte);
    Etiquette(Texte, x, y, x + l, y + h, x, y, true);
  }
  DefinirHauteurPolice(HauteurTexte);
}

// Writes the text in a box as wide as the column, lowering the font first and cutting the text if
// that is not enough. Texte is changed when cut, so the caller sees what was really written.
void EcrireEtiquetteCentree(std::string& Texte, std::int32_t x1, std::int32_t x2, std::int32_t y,
                            const std::string& Marque) {
  if (SansEtiquettes) return;
  const std::int32_t avant = HauteurTexte;
  const std::int32_t l = x2 - x1;
  ReduireHauteurTexte(l, Texte);
  // Both measures are taken before any cut. The height sets the box; the width decides below
  // between cutting and centring.
  const std::int32_t largeur = D().TextWidth(Texte), hauteur = D().TextHeight(Texte);
  if (largeur > l) {
    // Shortened with its mark; a mark wider than the box leaves the mark
    // alone rather than searching for ever.
    std::string t = Texte;
    while (!t.empty() && D().TextWidth(t + Marque) >= l) t.pop_back();
    Texte = t + Marque;
  }
  // A text that fits is centred: between 100 and 300, a text 120 wide starts at 100 + (200 - 120)
  // / 2 = 140. A text that had to be cut starts at the left edge, since the width tested is the
  // one before the cut.
  const std::int32_t x = largeur + x1 < x2 ? x1 + (l - largeur) / 2 : x1;
  const std::int32_t yTexte = y + (hauteur - D().TextHeight(Texte)) / 2;
  Etiquette(Texte, x1, y, x2, y + hauteur, x, yTexte, true);
  HauteurTexte = avant;
  DefinirHauteurPolice(HauteurTexte);
}

void EcrireEtiquetteAuDessus(const std::string& Texte, std::int32_t x, std::int32_t y) {
  if (!SansEtiquettes) {
    const std::int32_t l = D().TextWidth(Texte), h = D().TextHeight(Texte);
    // With less room above than the label's height, the strip up to the edge is cleared and
    // nothing is written: for a height of 20 and y = 15, the strip from 0 to 15 is filled. At y =
    // 20 the whole label fits, from 0 to 20.
    if (y < h) {
      RectangleEtiquette = RectanglePage(x, 0, x + l, y);
      D().FillRect(RectangleEtiquette);
    } else {
      Etiquette(Texte, x, y - h, x + l, y, x, y - h, true);
    }
  }
  DefinirHauteurPolice(HauteurTexte);
}

namespace {
void AGauche(const std::string& texte, std::int32_t x, std::int32_t y, bool remplir) {
  const std::int32_t l = D().TextWidth(texte), h = D().TextHeight(texte);
  // The label ends at x. When it is wider than the space on its left, it is not written, and at
  // most that space is cleared, so no half label shows at the page's edge.
  if (x < l) {
    if (remplir) {
      RectangleEtiquette = RectanglePage(0, y, x, y + h);
      D().FillRect(RectangleEtiquette);
    }
  } else {
    Etiquette(texte, x - l, y, x, y + h, x - l, y, remplir);
  }
  DefinirHauteurPolice(HauteurTexte);
}
}  // namespace

void EcrireEtiquetteAGauche(const std::string& Texte, std::int32_t x, std::int32_t y) {
  // With labels off nothing is drawn, but the font is still put back, as callers may have set
  // another size for the label.
  if (SansEtiquettes) {
    DefinirHauteurPolice(HauteurTexte);
    return;
  }
  AGauche(Texte, x, y, true);
}

void EcrireEtiquetteAGaucheToujours(const std::string& Texte, std::int32_t x, std::int32_t y) {
  // With labels off the text and its frame are still drawn; the background alone is left unfilled.
  AGauche(Texte, x, y, !SansEtiquettes);
}

// Writes the fixed mention in the bottom right corner of the sheet, in raw device coordinates
// without margins. HauteurARestaurer is read to put the font back and is not modified.
void EcrirePiedFixe(std::int32_t& HauteurARestaurer) {
  TZemPrinter& p = ZemPrinter();
  const std::int32_t w = p.GetPageWidth(), h = p.GetPageHeight();
  // The size follows the sheet's height alone: 7016 pixels in orientation 1 give 7016 / 122 = 57,
  // and the text's top is then at 6959. The font must be set before the width is measured, because
  // the text is aligned on the right edge.
  const std::int32_t hauteur = p.GetOrientation() == 1 ? h / 122 : h / 180;
  DefinirHauteurPolice(hauteur);
  // The two trailing blanks are part of the measured width and keep the visible text off the edge.
  const std::string texte = Traduction::Traduire("WinPrUtlPiedFixe") + "  ";
  D().TextOut(w - D().TextWidth(texte), h - hauteur, texte);
  DefinirHauteurPolice(HauteurARestaurer);
}

// Moves the genre's table to a record in the order of the names, which changes its current record
// for everyone. A genre beyond rooms or one without a table gives false; a negative rank is passed
// as 0.
bool AllerALaRessourceDeRang(std::uint8_t genre, std::int32_t rang) {
  if (genre > GenreSalle) return false;
  const auto g = static_cast<TGenreRessource>(genre);
  void* table = WinRessource::TableRessource(g);
  if (!table) return false;
  return Xi::AllerAuRang(table, WinRessource::IndexDesNomsRessource(g),
                         rang < 0 ? 0 : static_cast<std::uint32_t>(rang));
}

std::uint32_t CouleurCoursCourant() {
  const TMatiere* matiere = WinMatiere::Unite().Tampon();
  const std::uint32_t couleurMatiere =
      matiere ? static_cast<std::uint32_t>(matiere->CouleurMatiere) : 0;
  // The subject's colour stands unless the base works with several sites and the user wants site
  // colours for the kind printed. It is also the answer when there is no current course, so the
  // result never depends on a missing record.
  if (WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite == 0 ||
      !CouleursDesSites(GenreImprime))
    return couleurMatiere;
  const TCours* cours = WinCours::Unite().Tampon();
  if (!cours) return couleurMatiere;
  // A site set on the course itself wins over those of its rooms.
  if (cours->Site != 0) return CouleurSite(cours->Site);
  // The smallest site among the course's rooms during the weeks shown.
  std::set<std::uint32_t> sites;
  WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
      GenreSalle,
      [&sites](TInfosRessourceParcourue& infos) {
        TSalle s{};
        if (WinSalle::Unite().CopierArticle(infos.Numero, &s) && s.Site != 0) sites.insert(s.Site);
        // False lets the traversal go on: all the rooms must be seen before the smallest site is
        // known.
        return false;
      },
      nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
  // The set is sorted, so its first element is the smallest number, which keeps the colour the
  // same whatever the order of the rooms. Rooms without a site were left out, and if none has one
  // the default site colour is used.
  return sites.empty() ? WinSite::CouleurParDefaut : CouleurSite(*sites.begin());
}

namespace {

// The picture of a page that no window shows: a page exported, or a
// preview without screens.
class TImageSeule final : public TApercuPage {
 public:
  // An empty size leaves a null picture. As Boite answers false, PointerSurApercu gives the
  // destination no box, and Afficher does nothing because there is no window.
  explicit TImageSeule(QSize taille) {
    if (!taille.isEmpty()) image_ = QImage(taille, QImage::Format_RGB32);
  }
  QImage& Image() override { return image_; }
  bool Boite(std::int32_t&, std::int32_t&) const override { return false; }
  void Afficher(const TEtatApercu&) override {}

 private:
  QImage image_;
};

// The sole owner of the current page picture. The destination holds a plain pointer into it, so
// LibererApercu has to detach that pointer before the object goes.
std::unique_ptr<TApercuPage> apercu;

bool Exportation() { return ExporterPages || D().SurEmail(); }

// Gives a page object in each case and never null: a picture of the requested size, or of the
// printer's page if none was set, for an export; the window from the service for a preview; and
// failing that a one-pixel picture, so that drawing still has somewhere to go.
std::unique_ptr<TApercuPage> NouvelApercu() {
  if (Exportation()) {
    QSize taille = TailleImagePage;
    if (taille.isEmpty()) taille = QSize(ZemPrinter().GetPageWidth(), ZemPrinter().GetPageHeight());
    return std::make_unique<TImageSeule>(taille);
  }
  if (Services.CreerApercu)
    if (auto fenetre = Services.CreerApercu()) return fenetre;
  return std::make_unique<TImageSeule>(QSize(1, 1));
}

// The window freed once the destination no longer draws into its picture.
void LibererApercu() {
  // The destination is detached only if it draws into this very picture; one pointed elsewhere is
  // left alone.
  if (D().Image() && apercu && D().Image() == &apercu->Image()) D().SetImage(nullptr);
  apercu.reset();
}

// The destination pointed at the preview window's picture and box.
void PointerSurApercu() {
  // To be called after each change of the preview object: mode, zoom, box and picture all follow
  // the current one. Without a box from the window, the former page's box is cleared rather than
  // reused.
  TZemCanvasDestination& d = D();
  d.SetSurImprimante(false);
  d.SetZoom(static_cast<unsigned>(ZoomApercu));
  std::int32_t l = 0, h = 0;
  if (apercu && apercu->Boite(l, h)) {
    TBoiteApercu b;
    b.Largeur = l;
    b.Hauteur = h;
    d.SetBoite(b);
  } else {
    d.SetBoite(std::nullopt);
  }
  d.SetImage(apercu ? &apercu->Image() : nullptr);
}

// Hands over a copy of the running height, because EcrirePiedFixe takes its argument by reference.
void PiedFixe() {
  std::int32_t h = HauteurTexte;
  EcrirePiedFixe(h);
  HauteurTexte = h;
}

}  // namespace

TApercuPage* ApercuCourant() { return apercu.get(); }

void DebuterImpression() {
  // Forgets the sheet number of the previous print, so that the first sheet of this one gets its
  // information line.
  DernierePageNumerotee = 0;
  if (D().SurImprimante()) {
    ZemPrinter().BeginDoc();
    return;
  }
  // On the printer no page object is made. Elsewhere the former one is released first, then the
  // new one created and the destination pointed at it, in that order.
  LibererApercu();
  apercu = NouvelApercu();
  PointerSurApercu();
}

void PageSuivante(std::int32_t& NumeroPage, bool DernierePage) {
  // The fixed mention belongs to the page that ends, so it is drawn before the sheet is changed,
  // the picture exported or the window shown.
  PiedFixe();
  DefinirHauteurPolice(HauteurTexte);
  if (D().SurImprimante()) {
    // No new sheet after the last page, which would come out blank; TerminerImpression closes the
    // document.
    if (!DernierePage) ZemPrinter().NewPage();
    return;
  }
  if (Exportation()) {
    if (apercu && Services.EnregistrerImagePage) {
      TPageExportee page;
      page.Genre = GenreImprime;
      page.Ressource = RessourceImprimee;
      page.Eleve = EleveImprime;
      page.Page = NumeroPage;
      // The period is given only if the store has a current record; otherwise the page keeps the
      // default of its structure.
      if (TablePeriodesImprimees && Xi::NumeroCourant(TablePeriodesImprimees) != 0)
        page.Periode = TablePeriodesImprimees->Periode;
      Services.EnregistrerImagePage(apercu->Image(), page);
    }
    // The whole picture, whatever its size: nothing of this page may show
    // through the next one.
    if (apercu) apercu->Image().fill(Qt::white);
  } else if (ContinuerApercu) {
    // The finished page is shown before its window is released and another made for the next page.
    // When ContinuerApercu is false, this is skipped and the same page object stays in use.
    AfficherApercu(DernierePage);
    LibererApercu();
    apercu = NouvelApercu();
  }
  PointerSurApercu();
}

// Ends what DebuterImpression began. PageDessinee says that a page is still open: it then receives
// its fixed mention, which AvecPiedFixe can suppress on the printer alone. On the printer with no
// page drawn, FinirDocument is called instead of EndDoc.
void TerminerImpression(bool PageDessinee, bool AvecPiedFixe) {
  TZemCanvasDestination& d = D();
  if (!d.SurImprimante()) {
    if (PageDessinee) PiedFixe();
  } else {
    TZemPrinter& p = ZemPrinter();
    if (PageDessinee) {
      if (AvecPiedFixe) PiedFixe();
      p.EndDoc();
    } else {
      p.FinirDocument();
    }
  }
  // The picture is detached before the page object is freed, leaving the destination no pointer to
  // a destroyed image.
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  LibererApercu();
}

TEtatApercu EtatApercu(bool DernierePage) {
  TEtatApercu e;
  e.DernierePage = DernierePage;
  const bool planning = WinAffichage::EtatAffichages.Planning;
  // The zoom is hidden when forbidden, and also outside the planning when one resource fills the
  // page and references have been numbered for a list. The limits just below are strict: at 10 the
  // zoom can no longer shrink, at 200 it can no longer grow.
  e.ZoomVisible = !(ZoomApercuInterdit || (NombreX == 1 && NombreY == 1 && NumeroRenvoi != 0 &&
                                            AvecListeRenvois && !planning));
  e.DiminuerActif = D().Zoom() > 10;
  e.GrandirActif = D().Zoom() < 200;
  return e;
}

void AfficherApercu(bool DernierePage) {
  if (apercu) apercu->Afficher(EtatApercu(DernierePage));
}

std::int32_t NumeroFeuille(std::int32_t NumeroPage) {
  const std::int32_t parFeuille = NombreX * NombreY;
  // Several timetables on a sheet share its number, rounded up: with 2 by 2, pages 1 to 4 are
  // sheet 1 and page 5 gives (5 + 3) / 4 = 2. For the other print types the page number is the
  // sheet number. The test on parFeuille avoids a division by zero.
  if ((NombreX != 1 || NombreY != 1) && TypeImpression == 0 && parFeuille > 0)
    return (NumeroPage + parFeuille - 1) / parFeuille;
  return NumeroPage;
}

// Wraps a footer at its blanks into at most five rows; what remains after them is dropped. A blank
// line of the text gives an empty row, which keeps its place on the page and counts among the
// five.
std::vector<std::string> LignesPiedDePage(std::string Texte, std::int32_t Largeur) {
  constexpr int LignesMax = 5;
  std::vector<std::string> lignes;
  std::string enAttente;
  while (static_cast<int>(lignes.size()) < LignesMax && !(Texte.empty() && enAttente.empty())) {
    // A new line is read only when the former one is used up; the end of a line too long for one
    // row waits here for the next turn.
    if (enAttente.empty()) ExtraireLigne(Texte, enAttente);
    std::string ligne;
    std::int32_t largeurLigne = 0;
    while (!enAttente.empty()) {
      const std::size_t blanc = enAttente.find(' ');
      // Each word carries its blank, so the widths can simply be added up and the row is rebuilt
      // as it was.
      const std::size_t n = blanc == std::string::npos ? enAttente.size() : blanc + 1;
      const std::string mot = enAttente.substr(0, n);
      const std::int32_t l = D().TextWidth(mot);
      // The comparison is strict: for a width of 100, words of 40, 40 and 30 give a first row of
      // 80 and send the third to the next row, as would a word of exactly 20.
      if (largeurLigne + l < Largeur) {
        ligne += mot;
        largeurLigne += l;
        enAttente.erase(0, n);
      } else {
        if (ligne.empty()) {
          // A word wider than the line would stop the footer there: it is
          // written alone, cut to fit.
          std::string coupe = mot;
          while (!coupe.empty() && D().TextWidth(coupe) >= Largeur) coupe.pop_back();
          // The rest of the cut word is dropped with it. Leaving the word in place would make each
          // following turn produce an empty row until the limit.
          ligne = coupe;
          enAttente.erase(0, n);
        }
        break;
      }
    }
    lignes.push_back(ligne);
  }
  return lignes;
}

// Writes the information line at YEntete and the footer under the grids. The page number is raised
// first, so a print starts from 0 to get page 1, and the caller finds the number of the page being
// drawn.
void EcrireEntetePage(std::int32_t& NumeroPage) {
  TZemPrinterCanvas& c = Canevas();
  c.Font.setFixedPitch(false);
  c.Font.setBold(false);
  c.Font.setItalic(false);
  c.Font.setUnderline(false);
  DefinirHauteurPolice(HauteurTexte);
  ++NumeroPage;
  const std::int32_t feuille = NumeroFeuille(NumeroPage);
  // Called for the three texts in turn; as the limit only lowers the font, the line ends up at a
  // height that suits all of them.
  const auto limiter = [](const std::string& t) {
    // A limit of 0 would leave the line unreadable: none is set then.
    if (HauteurMaxEntete > 0) LimiterPoliceALaHauteur(t, HauteurMaxEntete);
  };
  const std::string page = Traduction::Traduire("WinPrUtlPage") + " " + IntToStr(feuille);
  std::string textePage;
  const std::string date = FormatDateTime("dd/mm/yyyy hh:nn:ss", Now());
  if (AvecDate && AvecNumeroPage)
    textePage = date + "    " + page;
  else if (AvecDate)
    textePage = date;
  else if (AvecNumeroPage)
    textePage = page;
  limiter(textePage);
  std::string etablissement;
  {
    // The guard holds the unit's position while the main establishment is looked up; without one
    // the name stays empty.
    TGardePosition g(WinEtablissement::Unite());
    if (WinEtablissement::AllerALEtablissementPrincipal())
      etablissement = WinEtablissement::Unite().Tampon()->Nom.str();
  }
  limiter(etablissement);
  std::string fichier;
  if (AvecNomFichier) {
    const TMultiFichier& f = MultiFichier::FichiersZEM();
    fichier = f.NomFichierBase(f.IndiceBaseCourante());
    // Keeps the name after the last separator of either kind, so that no folder shows on the page.
    const std::size_t sep = fichier.find_last_of("/\\");
    if (sep != std::string::npos) fichier.erase(0, sep + 1);
  }
  limiter(fichier);
  // Several timetables on a sheet call this function one after the other, and the line must appear
  // once: with 2 by 2, pages 2 to 4 find sheet 1 already numbered. For the other print types each
  // page gets it.
  if (feuille != DernierePageNumerotee || TypeImpression != 0) {
    const std::string ligne = etablissement + "  " + fichier + "  " + textePage;
    const std::int32_t f = ZemPrinter().GetPageWidth() - MargeGauche - MargeDroite;
    // If the three texts joined by double blanks are too wide, they are written as one line in a
    // smaller font. Otherwise they go to the left, the centre and the right: for a usable width of
    // 4000, a file name of 600 starts at 1700 and a page text of 900 at 3100.
    if (D().TextWidth(ligne) > f) {
      ReduirePoliceALaLargeur(ligne, f);
      EcrireTexte(0, YEntete, ligne);
    } else {
      EcrireTexte(0, YEntete, etablissement);
      EcrireTexte((f - D().TextWidth(fichier)) / 2, YEntete, fichier);
      EcrireTexte(f - D().TextWidth(textePage), YEntete, textePage);
    }
    DernierePageNumerotee = feuille;
  }
  DefinirHauteurPolice(HauteurTexte);
  const std::string pied = Services.PiedDePage ? Services.PiedDePage() : std::string();
  if (pied.empty()) return;
  // The footer starts below the rows of grids. The height reserved at first for a zone is used for
  // timetables, but groups take the current one, and days printed one after another add a text
  // line for each day missing from the rows.
  std::int32_t base;
  if (TypeImpression == 0)
    base = (GenreImprime == GenreGroupe ? HauteurZone : HauteurZoneInitiale) * NombreY;
  else
    base = HauteurZone * NombreY +
           (JoursEnchaines && Disposition == 0 ? (7 - NombreY) * HauteurTexte : 0);
  // With one timetable on the page, the annex drawn under the grid pushes the footer down. Classes
  // and parts take one more text line in all cases, and the annex itself unless both flags
  // suppress it.
  if (TypeImpression == 0 && NombreX == 1 && NombreY == 1) {
    if (GenreImprime == GenreProfesseur) {
      base += HauteurAnnexeProfesseur;
    } else if (GenreImprime == GenreClasse || GenreImprime == GenrePartie) {
      base += HauteurTexte;
      if (!(SansAnnexe && SansAnnexeClasse)) base += HauteurAnnexeClasse;
    }
  }
  // An empty row is not written but still counts in the position, so the following rows stay where
  // the text puts them.
  const std::vector<std::string> lignes =
      LignesPiedDePage(pied, DroiteGrille - RetraitCommentaire);
  for (std::size_t s = 0; s < lignes.size(); ++s)
    if (!lignes[s].empty())
      EcrireTexte(0, base + static_cast<std::int32_t>(s + 1) * HauteurTexte, lignes[s]);
}

namespace {

// The weights of the records of a table, visited in record-number order
// (index 0).
std::int32_t Sommer(void* table,
                    const std::function<std::int32_t(std::uint32_t, const void*)>& poids) {
  if (!table) return 0;
  std::int32_t n = 0;
  // Ranks start at 1. A rank whose record cannot be read is skipped instead of being passed as
  // null to the weight.
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(table); ++rang) {
    const std::uint32_t numero = Xi::NumeroAuRang(table, rang, 0);
    if (const void* article = Xi::ArticleSi(table, numero)) n += poids(numero, article);
  }
  return n;
}

// The records of a table whose flag is set.
template <class Rec>
std::int32_t Marques(void* table, bool Rec::*drapeau) {
  // The flag is given as a pointer to member, so Rec has to be the table's real record type: the
  // cast is not checked.
  return Sommer(table, [drapeau](std::uint32_t, const void* a) {
    return static_cast<const Rec*>(a)->*drapeau ? 1 : 0;
  });
}

}  // namespace

std::int32_t NombreRessourcesDuGenre(std::uint8_t Choix, std::uint8_t Genre) {
  // For the selection, the count is that of the current list, whatever Genre says; the caller must
  // make sure that the two agree.
  if (Choix == ChoixSelection)
    return static_cast<std::int32_t>(
        WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).NombreSelectionnes());
  if (Genre > GenreSalle) return 0;
  void* table = WinRessource::TableRessource(static_cast<TGenreRessource>(Genre));
  if (!table) return 0;
  const bool extraction = Choix == ChoixExtraction;
  // Asked once for the whole count. When components are shown, a group weighs itself plus its
  // components and a class itself plus its parts: a group with 3 components counts 4.
  const bool composantes = Services.ComposantesAffichees && Services.ComposantesAffichees(Genre);
  const std::uint32_t nonDesigne =
      Genre == GenreProfesseur ? WinProfesseur::NumeroProfesseurNonDesigne() : 0;
  // The genre's default record is no resource of the school: no list shows
  // it and no print goes through it, so "Tout" does not count it either.
  const std::uint32_t parDefaut =
      WinRessource::NumeroRessourceParDefaut(static_cast<TGenreRessource>(Genre));
  // One rule a genre: whether the record counts, and for how many.
  return Sommer(table, [&](std::uint32_t numero, const void* article) -> std::int32_t {
    // A genre without a default record gives 0, which must not exclude anything, hence the first
    // test.
    if (parDefaut != 0 && numero == parDefaut) return 0;
    switch (Genre) {
      case GenreProfesseur:
        if (numero == nonDesigne) return 0;
        return !extraction || static_cast<const TProfesseur*>(article)->EstExtrait ? 1 : 0;
      case GenreGroupe:
        if (extraction && !static_cast<const TGroupe*>(article)->EstExtrait) return 0;
        return 1 + (composantes ? static_cast<std::int32_t>(
                                      WinRelationGroupeComposante::NombreDeComposantesDuGroupe(numero))
                                : 0);
      case GenreClasse:
        if (extraction && !static_cast<const TClasse*>(article)->EstExtraite) return 0;
        return 1 + (composantes ? static_cast<std::int32_t>(
                                      WinPartieDeClasse::NombreDePartiesDeLaClasse(numero))
                                : 0);
      case GenrePartie:
        // Parts are counted one by one even for the extraction: no flag is looked at here.
        return 1;
      default:
        return !extraction || static_cast<const TSalle*>(article)->EstExtraite ? 1 : 0;
    }
  });
}

namespace {

// The work groups, tabs, displays and list kinds the counts tell apart.
constexpr std::uint8_t GroupePrevision = 1, GroupeDonnees = 3, GroupeConseils = 7;
// The same tab number occurs in different work groups, as 2 does for OngletClasses and OngletMEF,
// so a tab means something only with its group. OngletDonnees therefore tests both.
constexpr std::uint8_t OngletProfesseurs = 1, OngletClasses = 2, OngletEleves = 3,
                       OngletGroupes = 4, OngletMEF = 2;
constexpr std::uint8_t AffichagePoles = 6;
constexpr std::uint8_t ListeMatieres = 1, ListeEleves = 4, ListeCours = 7, ListeMEF = 8,
                       ListePoles = 14;

// What the current display is, for a print: the first of these that
// matches decides.
enum class TAffichagePrint {
  Poles,
  FormationsPrevues,
  Eleves,
  Formations,
  Matieres,
  Conseils,
  Ressources,
  Cours,
  Autre
};

bool OngletDonnees(std::uint8_t onglet) {
  return WinAffichage::GroupeDeTravailCourant == GroupeDonnees &&
         WinAffichage::OngletCourant == onglet;
}

bool AffichagePolesCourant() {
  return OngletDonnees(OngletProfesseurs) &&
         WinAffichage::NumeroAffichageCourant == AffichagePoles;
}

// The current display is a resource list of teachers, classes, groups or
// rooms.
bool ListeDeRessources() {
  switch (WinAffichage::GenreListeCourante()) {
    case 2: case 3: case 5: case 6: return true;
    default: return false;
  }
}

// A resource list, or the planning display: the genre of the resources it
// shows.
bool ListeOuPlanning(std::uint8_t& genre) {
  // On false, genre is left as it was; callers start it at 255, a value that
  // NombreRessourcesDuGenre rejects.
  if (!ListeDeRessources() && !WinAffichage::EtatAffichages.Planning) return false;
  genre = WinAffichage::GenreRessourceAffichee;
  return true;
}

// The same, or the actualised week's timetable.
bool GenreRessourcesAffichees(std::uint8_t& genre) {
  if (ListeOuPlanning(genre)) return true;
  if (!SemaineActualisee) return false;
  genre = WinAffichage::GenreRessourceAffichee;
  return true;
}

// Sets genre only when the answer is Ressources. The order settles overlaps: a planning opened in
// the councils' work group is Conseils, because the group is tested before the resources.
TAffichagePrint AffichageCourant(std::uint8_t& genre) {
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (AffichagePolesCourant()) return TAffichagePrint::Poles;
  if (WinAffichage::GroupeDeTravailCourant == GroupePrevision &&
      WinAffichage::OngletCourant == OngletMEF)
    return TAffichagePrint::FormationsPrevues;
  if (OngletDonnees(OngletEleves)) return TAffichagePrint::Eleves;
  if (liste == ListeMEF) return TAffichagePrint::Formations;
  if (liste == ListeMatieres) return TAffichagePrint::Matieres;
  if (WinAffichage::GroupeDeTravailCourant == GroupeConseils) return TAffichagePrint::Conseils;
  if (GenreRessourcesAffichees(genre)) return TAffichagePrint::Ressources;
  if (liste == ListeCours) return TAffichagePrint::Cours;
  return TAffichagePrint::Autre;
}

std::int32_t Selectionnes(std::uint32_t genreListe) {
  return static_cast<std::int32_t>(WinAffichage::InfosListe(genreListe).NombreSelectionnes());
}

// The subjects but the default one, all or the extracted ones.
std::int32_t NombreMatieres(bool extraites) {
  void* table = WinMatiere::Unite().Handle();
  if (!table) return 0;
  if (extraites) return Marques(table, &TMatiere::EstExtraite);
  const std::uint32_t n = Xi::NombreArticles(table);
  // The default subject has a record like the others, so one is taken off, except from an empty
  // table.
  return n > 0 ? static_cast<std::int32_t>(n - 1) : 0;
}

// The rows the MEF list window shows.
std::int32_t LignesListeMEF() {
  // The list of the composition on screen comes first, then the one kept for this kind of list.
  // The displayed count is returned, not the total, so rows hidden in the window do not count;
  // with no list at all the answer is 0.
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  const std::shared_ptr<IAffichageListe> liste =
      c && c->Liste ? c->Liste : WinAffichage::InfosListe(ListeMEF).Liste;
  if (!liste) return 0;
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  liste->RecupereCompteurs(total, affiches, selectionnes);
  return affiches;
}

// The councils of the current council session, all or the extracted ones.
std::int32_t NombreConseils(bool extraits) {
  std::int32_t n = 0;
  for (std::uint32_t conseil :
       WinConseilDeClasse::ListeConseilsDeSession(WinSessionConseil::SessionConseilCourante()))
    if (!extraits || WinConseilDeClasse::Unite().Valeur(conseil, &TConseilDeClasse::EstExtrait))
      ++n;
  return n;
}

// The extracted simple and parent courses.
std::int32_t NombreCoursExtraits() {
  return Sommer(WinCours::Unite().Handle(), [](std::uint32_t, const void* a) {
    const auto* c = static_cast<const TCours*>(a);
    // Child courses are left out, since their parent already stands for them.
    return c->EstExtrait && c->Parente != WinCours::CoursFils ? 1 : 0;
  });
}

std::int32_t NombreCoursSelectionnes() {
  return static_cast<std::int32_t>(WinRubri::SelectionCourante().Cours.Nombre);
}

// The first choice that prints something, given what is selected and what
// is extracted.
std::uint8_t PremierChoix(bool selection, bool extraction) {
  if (selection) return ChoixSelection;
  // Tout is the fallback and says nothing of whether there is something to print; RienAImprimer
  // answers that.
  return extraction ? ChoixExtraction : ChoixTout;
}

}  // namespace

// Counts by the same display rules as the print. Poles, both kinds of formations and subjects
// handle the choice in their own branch: where no extraction exists, as for poles and formations,
// that choice counts everything.
std::int32_t NombreRessourcesAImprimer(std::uint8_t Choix) {
  std::uint8_t genre = 255;
  const bool selection = Choix == ChoixSelection, extraction = Choix == ChoixExtraction;
  switch (AffichageCourant(genre)) {
    case TAffichagePrint::Poles:
      return selection ? Selectionnes(ListePoles)
                       : static_cast<std::int32_t>(WinPoleDisciplinaire::Unite().Nombre());
    case TAffichagePrint::FormationsPrevues:
      return selection ? Selectionnes(ListeMEF) : LignesListeMEF();
    case TAffichagePrint::Eleves:
      if (selection) return Selectionnes(ListeEleves);
      return extraction ? static_cast<std::int32_t>(WinEleve::NombreDElevesExtraits())
                        : static_cast<std::int32_t>(WinEleve::Unite().Nombre());
    case TAffichagePrint::Formations:
      return selection ? Selectionnes(ListeMEF)
                       : static_cast<std::int32_t>(WinMEF::Unite().Nombre());
    case TAffichagePrint::Matieres:
      return selection ? Selectionnes(ListeMatieres) : NombreMatieres(extraction);
    case TAffichagePrint::Conseils:
      return selection
                 ? static_cast<std::int32_t>(WinAffConseilDeClasse::ConseilsSelectionnes().size())
                 : NombreConseils(extraction);
    case TAffichagePrint::Ressources:
      return NombreRessourcesDuGenre(Choix, genre);
    case TAffichagePrint::Cours:
      if (selection) return NombreCoursSelectionnes();
      return extraction ? NombreCoursExtraits()
                        : static_cast<std::int32_t>(WinCours::NombreCoursSimplesEtPeres());
    case TAffichagePrint::Autre:
      break;
  }
  return 0;
}

namespace {

// Whether the choice would print nothing of the genre.
bool RienDuGenre(std::uint8_t genre) {
  switch (ChoixRessourcesImprimees) {
    case ChoixSelection:
      return Selectionnes(WinAffichage::GenreListeCourante()) == 0;
    case ChoixTout:
      // For everything, the real list is built rather than the records counted, so a genre whose
      // list gives no row is seen as empty even if its table has records.
      return RessourcesSansPage(genre);
    default:
      return NombreRessourcesDuGenre(ChoixExtraction, genre) == 0;
  }
}

}  // namespace

// The answer is true only when emptiness is established; a display not handled here answers false
// and lets the print go on. For subjects the whole table is looked at, whatever the choice.
bool RienAImprimer() {
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (liste == ListeMatieres) return NombreMatieres(false) == 0;
  if (ListeDeRessources()) return RienDuGenre(WinAffichage::GenreRessourceAffichee);
  // A planning of courses always has its courses to print.
  if (WinAffichage::EtatAffichages.Planning)
    return !WinAffichage::EtatAffichages.PlanningModeCours &&
           RienDuGenre(WinAffichage::GenreRessourceAffichee);
  if (liste == ListeCours) {
    switch (ChoixRessourcesImprimees) {
      // No course selected: the timetable grid's resource would be printed,
      // which this cannot tell gone.
      case ChoixSelection:
        return false;
      case ChoixExtraction:
        return NombreCoursExtraits() == 0;
      default:
        return WinCours::NombreCoursSimplesEtPeres() == 0;
    }
  }
  return false;
}

// Picks the selection if there is one, then the extraction, then everything. The choice stays
// unchanged for a display that no branch covers and when there is no student at all; the councils
// start on everything without looking at the selection.
void ChoisirSelectionParDefaut() {
  std::uint8_t genre = 255;
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (liste == ListeMatieres) {
    ChoixRessourcesImprimees =
        PremierChoix(Selectionnes(ListeMatieres) > 0, NombreMatieres(true) > 0);
  } else if (OngletDonnees(OngletEleves)) {
    if (Selectionnes(ListeEleves) > 0)
      ChoixRessourcesImprimees = ChoixSelection;
    else if (WinEleve::NombreDElevesExtraits() > 0)
      ChoixRessourcesImprimees = ChoixExtraction;
    else if (WinEleve::Unite().Nombre() > 0)
      ChoixRessourcesImprimees = ChoixTout;
  } else if (ListeOuPlanning(genre)) {
    ChoixRessourcesImprimees =
        PremierChoix(Selectionnes(liste) > 0, NombreRessourcesDuGenre(ChoixExtraction, genre) > 0);
  } else if (WinAffichage::GroupeDeTravailCourant == GroupeConseils) {
    ChoixRessourcesImprimees = ChoixTout;
  } else if (liste == ListeCours) {
    ChoixRessourcesImprimees =
        PremierChoix(NombreCoursSelectionnes() > 0, NombreCoursExtraits() > 0);
  }
}

// ---- The periods a print covers

namespace {

// The calendar of the current record of the genre's table: a class's own, a
// part's class's; the other genres have none.
std::uint32_t CalendrierRessourceCourante(std::uint8_t genre) {
  // Depends on the current record of the unit, not on a number: the caller must first be on the
  // class or part in question. 0 means no calendar.
  if (genre == GenreClasse && WinClasse::Unite().NumeroCourant() != 0)
    return WinClasse::CalendrierClasseCourante();
  if (genre == GenrePartie && WinPartieDeClasse::Unite().NumeroCourant() != 0)
    return WinClasse::CalendrierClasse(
        WinPartieDeClasse::Unite().ValeurCourante(&TPartieDeClasse::Classe));
  return 0;
}

bool AnneeAffichee() { return WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete; }

}  // namespace

void CreerPeriodesImprimees() {
  // An existing store is destroyed first, so calling this again discards the periods already
  // listed.
  LibererPeriodesImprimees();
  Xi::Creer(TablePeriodesImprimees, 0, static_cast<std::uint32_t>(sizeof(TPeriodeImprimee)), 2);
  if (!TablePeriodesImprimees) return;
  TPeriodeImprimee* e = TablePeriodesImprimees;
  const std::uint32_t libelle = static_cast<std::uint32_t>(sizeof(e->Libelle));
  // The unique index on weeks and label is what refuses the same period twice;
  // RemplirPeriodesImprimees counts on it.
  Xi::DefinirIndex(TablePeriodesImprimees, IndexPeriodeUnique, 2, true);
  Xi::DefinirSegment(TablePeriodesImprimees, IndexPeriodeUnique, 1, &e->Semaines, 7,
                     Comparai::ComparaisonDomaines);
  Xi::DefinirSegment(TablePeriodesImprimees, IndexPeriodeUnique, 2, &e->Libelle, libelle,
                     Comparai::ComparaisonString);
  // This index gives the order of the pages: calendar group, period shown, weeks, then label.
  // AllerALaPeriodeImprimee goes by its ranks.
  Xi::DefinirIndex(TablePeriodesImprimees, IndexPagesPeriodes, 4, false);
  Xi::DefinirSegment(TablePeriodesImprimees, IndexPagesPeriodes, 1, &e->GroupeRang, 4,
                     Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TablePeriodesImprimees, IndexPagesPeriodes, 2, &e->PeriodeAffichee, 4,
                     Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TablePeriodesImprimees, IndexPagesPeriodes, 3, &e->Semaines, 7,
                     Comparai::ComparaisonDomaines);
  Xi::DefinirSegment(TablePeriodesImprimees, IndexPagesPeriodes, 4, &e->Libelle, libelle,
                     Comparai::ComparaisonString);
}

void LibererPeriodesImprimees() {
  if (!TablePeriodesImprimees) return;
  Xi::Detruire(TablePeriodesImprimees);
  // The null pointer is how the other functions know that there is no store.
  TablePeriodesImprimees = nullptr;
}

// Adds the periods to print for a resource, or for all of them when Ressource is 0. The calendar
// is read from the genre's current record, so the unit must already stand on Ressource. The store
// is created if needed but not emptied: records from an earlier call remain.
void RemplirPeriodesImprimees(std::uint8_t Genre, std::uint32_t Ressource) {
  if (!TablePeriodesImprimees) CreerPeriodesImprimees();
  if (!TablePeriodesImprimees) return;
  const std::uint32_t calendrier = Ressource != 0 ? CalendrierRessourceCourante(Genre) : 0;
  const bool annee = AnneeAffichee();
  const std::uint32_t affichee = WinDomaine::PeriodeSelectionnee;
  const std::uint32_t anneeComplete = WinPeriode::NumeroPeriodeAnneeComplete();
  // Outside the whole year (or for the web pages of one period) only the
  // period shown is printed.
  const bool seulementAffichee =
      affichee != 0 && (!annee || (RegenerationWeb && affichee != anneeComplete));
  TGardePosition garde(WinPeriode::Unite());
  WinPeriode::ParcourirPeriodes(WinPeriode::IndexDomaineEtLibelle, [&] {
    // When only the period shown is wanted, each turn proposes that same one, and the unique index
    // keeps a single record of it.
    const std::uint32_t periode =
        seulementAffichee ? affichee : WinPeriode::Unite().NumeroCourant();
    // The group sorts before anything else. Periods of a class's calendar take that calendar's
    // rank, and its other periods are skipped below. For a part, those of its class's calendar
    // take 0 and come before the others, which keep 1. Without a calendar all have 1.
    std::uint32_t groupe = 1;
    if (Ressource != 0 && calendrier != 0 && WinPeriode::PeriodeDansCalendrier(periode, calendrier))
      groupe = Genre == GenreClasse ? WinCalendrier::RangCalendrier(calendrier) : 0;
    else if (Ressource != 0 && Genre == GenreClasse && calendrier != 0)
      return false;  // not a period of the class's calendar
    TPeriodeImprimee p{};
    p.Semaines = WinPeriode::DomaineDeLaPeriode(periode);
    p.Libelle = WinPeriode::LibellePeriode(periode);
    p.Abreviation = periode == anneeComplete
                        ? Traduction::Traduire("WinPeriodeAbreviationAnneeComplete")
                        : WinPeriode::Unite().Valeur(periode, &TPeriode::Abreviation);
    p.GroupeRang = groupe;
    p.Periode = periode;
    // Usually the same on every record, so it does not affect the order. For web pages of the
    // whole year, the rank in the calendar replaces it, and the pages then follow the calendar.
    p.PeriodeAffichee = affichee;
    if (annee && RegenerationWeb && affichee == anneeComplete && calendrier != 0)
      p.PeriodeAffichee = WinPeriode::RangPeriodeDansCalendrier(calendrier, periode);
    *TablePeriodesImprimees = p;
    Xi::Inserer(TablePeriodesImprimees);  // the same period twice is refused
    return false;
  });
}

std::uint32_t NombrePeriodesImprimees() { return Xi::NombreArticles(TablePeriodesImprimees); }

bool AllerALaPeriodeImprimee(std::int32_t Rang) {
  // Ranks start at 1 and follow the order of the pages. The record reached becomes the current
  // one, from which PageSuivante and AlternanceAImprimer take their period.
  return TablePeriodesImprimees && Rang >= 1 &&
         Xi::AllerAuRang(TablePeriodesImprimees, IndexPagesPeriodes,
                         static_cast<std::uint32_t>(Rang));
}

// Tells which alternation to print: 0 for the weeks of SemainesQ1, 1 for those of SemainesQ2, 2
// for all. A request for one of them becomes 2 when the weeks printed belong to it alone or to the
// other alone, as splitting them would serve no purpose.
std::uint8_t AlternanceAImprimer(std::uint8_t Genre) {
  constexpr std::uint8_t ToutesLesSemaines = 2;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire& a = base.SemainesQ1;
  const TypeDomaineHebdomadaire& b = base.SemainesQ2;
  if (SemaineActualisee) {
    if (Genre == ToutesLesSemaines) return ToutesLesSemaines;
    // The week of the chosen week's first day decides.
    const TypeDomaineHebdomadaire& choisies = WinDomaine::SemainesSelectionnees;
    int semaine = 0;
    for (int s = 1; s <= 52 && semaine == 0; ++s)
      if (choisies.Contient(s)) semaine = s;
    if (Genre == 0) return semaine != 0 && a.Contient(semaine) ? ToutesLesSemaines : 0;
    if (Genre == 1) return semaine != 0 && b.Contient(semaine) ? ToutesLesSemaines : 0;
    return 0;
  }
  // With one period or none, the request is kept as it is.
  if (Genre == ToutesLesSemaines || WinPeriode::NombreDePeriodes() <= 1) return Genre;
  TypeDomaineHebdomadaire w{};
  if (TablePeriodesImprimees && Xi::NumeroCourant(TablePeriodesImprimees) != 0)
    w = TablePeriodesImprimees->Semaines;
  // The product is an intersection. If SemainesQ1 holds 1, 3, 5 and SemainesQ2 holds 2, 4, 6, a
  // period of weeks 2 and 4 has nothing in the first and lies within the second, so the answer is
  // 2; a period of weeks 2 and 3 keeps the request.
  if (((w * a).Vide() && w.Inclus(b)) || ((w * b).Vide() && w.Inclus(a))) return ToutesLesSemaines;
  return Genre;
}

// Tells whether the current course can take place in all the weeks of the periods ranked 2 to n.
// Rank 1 is not examined, so n below 2 gives true, as does the absence of a store; ranks past the
// end stop the loop.
bool CoursSurToutesPeriodes(std::int32_t n) {
  if (!TablePeriodesImprimees) return true;
  const TypeDomaineHebdomadaire potentiel = WinCours::DomainePotentielCoursCourant();
  // The loop moves the store's current record, which is the period of the page being drawn; it has
  // to be put back before returning.
  Xi::SauverPosition(TablePeriodesImprimees);
  bool toutes = true;
  for (std::int32_t r = 2; r <= n && toutes; ++r) {
    if (!AllerALaPeriodeImprimee(r)) break;
    const TypeDomaineHebdomadaire semaines = TablePeriodesImprimees->Semaines;
    // A period passes if the intersection gives it back whole: weeks 1 to 10 against a potential
    // of 1 to 8 leave 1 to 8, so the answer is false.
    toutes = (semaines * potentiel) == semaines;
  }
  Xi::RestaurerPosition(TablePeriodesImprimees);
  return toutes;
}

namespace {

using TTestSemaines = std::function<bool(const TypeDomaineHebdomadaire& semaines)>;

// The current resource of the genre is in the course: its own link passes
// `direct`; for a class or a part, the link through which its grids show
// the course passes `indirect`.
bool RessourceDansCours(std::uint8_t genre, std::uint32_t cours, const TTestSemaines& direct,
                        const TTestSemaines& indirect) {
  namespace R = WinRelationCoursRessource;
  // The resource is the current record of the genre's table, so the caller must be positioned on
  // it. Without a resource or a course the answer is false.
  void* table = genre <= GenreSalle ? WinRessource::TableRessource(static_cast<TGenreRessource>(genre))
                                    : nullptr;
  const std::uint32_t ressource = table ? Xi::NumeroCourant(table) : 0;
  if (ressource == 0 || cours == 0) return false;
  // The guard returns the course unit to its former record when the function ends, whichever way
  // it does.
  TGardePosition gardeCours(WinCours::Unite());
  WinCours::AllerAuCours(cours);
  // The weeks of the first link of the course to a resource of genre g that
  // `retenue` keeps.
  const auto lien = [&](std::uint8_t g, const std::function<bool(std::uint32_t)>& retenue)
      -> std::optional<TypeDomaineHebdomadaire> {
    // Stops at the first link that suits; a later link to the same kind of resource is not looked
    // at.
    for (std::uint32_t n : R::RelationsDuCours(cours, g)) {
      TRelationCoursRessource r{};
      if (R::Unite().CopierArticle(n, &r) && retenue(r.Ressource)) return r.DomaineRelation;
    }
    return std::nullopt;
  };
  // The resource's own link settles the matter alone: if it fails the direct test, the indirect
  // ways are not tried.
  if (const auto propre = lien(genre, [&](std::uint32_t r) { return r == ressource; }))
    return direct(*propre);
  std::optional<TypeDomaineHebdomadaire> autre;
  // A class can be concerned through one of its parts, if its grid shows them; a part through its
  // class, and failing that through a group it is a component of. These display options make the
  // answer match what the grid shows.
  if (genre == GenreClasse && WinGrill::AfficherPartiesDansClasses) {
    autre = lien(GenrePartie, [&](std::uint32_t partie) {
      return WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe) == ressource;
    });
  } else if (genre == GenrePartie && WinGrill::AfficherClassesDansParties) {
    const std::uint32_t classe =
        WinPartieDeClasse::Unite().Valeur(ressource, &TPartieDeClasse::Classe);
    autre = lien(GenreClasse, [&](std::uint32_t c) { return c == classe; });
    if (!autre)
      autre = lien(GenreGroupe, [&](std::uint32_t groupe) {
        return WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, GenrePartie,
                                                                     ressource);
      });
  }
  return autre && indirect(*autre);
}

}  // namespace

bool RessourceConcerneeSurPeriode(std::uint8_t Genre, std::uint32_t Cours,
                                  const TypeDomaineHebdomadaire& Semaines) {
  // The weeks tested come from the absence planning if it supplies some, then from the selected
  // weeks if the actualised week is printed, and otherwise from the caller.
  TypeDomaineHebdomadaire w = Semaines;
  TypeDomaineHebdomadaire planning{};
  if (Services.SemainesPlanningAbsences && Services.SemainesPlanningAbsences(planning))
    w = planning;
  else if (SemaineActualisee)
    w = WinDomaine::SemainesSelectionnees;
  // A direct link needs at least one week in common with those tested. For an indirect link, its
  // own weeks are ignored: it is enough that there are weeks to test.
  return RessourceDansCours(
      Genre, Cours, [&](const TypeDomaineHebdomadaire& lien) { return !(lien * w).Vide(); },
      [&](const TypeDomaineHebdomadaire&) { return !w.Vide(); });
}

bool RessourceSurAnneeComplete(std::uint8_t Genre, std::uint32_t Cours) {
  const TTestSemaines annee = [](const TypeDomaineHebdomadaire& lien) {
    // The equality is strict: a link missing a single week of the year gives false. The same test
    // serves for both kinds of links.
    return lien == WinDomaine::AnneeComplete;
  };
  return RessourceDansCours(Genre, Cours, annee, annee);
}

// ---- The resources a print goes through

TCodesListe CodesListeAImprimer(std::uint8_t Genre) {
  // Genres without a list of their own, such as parts, get the default codes.
  switch (Genre) {
    case GenreProfesseur: return {8, 16, 1};
    case GenreGroupe: return {164, 168, 129};
    case GenreClasse: return {292, 296, 257};
    case GenreSalle: return {20, 24, 1};
    default: return {};
  }
}

// Differs from CodesListeAImprimer for groups and classes, which share one set of codes here;
// teachers and rooms have the same in both.
TCodesListe CodesListeSelonChoix(std::uint8_t Genre) {
  switch (Genre) {
    case GenreProfesseur: return {8, 16, 1};
    case GenreGroupe: case GenreClasse: return {36, 40, 1};
    case GenreSalle: return {20, 24, 1};
    default: return {};
  }
}

std::vector<TLigneListeImprimee> LignesDeListe(std::uint8_t Genre, std::uint16_t Code) {
  using TInitialiseur = std::function<std::vector<TLigneListeImprimee>(std::uint16_t)>;
  // The genre picks a member of Services, and the call is made in one place. A genre without a
  // list and a service not installed both give no row, which callers see as nothing to print.
  TInitialiseur TServicesWinPrUtl::*initialiseur = nullptr;
  switch (Genre) {
    case GenreProfesseur: initialiseur = &TServicesWinPrUtl::InitialiserListeProfesseurs; break;
    case GenreGroupe: initialiseur = &TServicesWinPrUtl::InitialiserListeGroupes; break;
    case GenreClasse: initialiseur = &TServicesWinPrUtl::InitialiserListeClasses; break;
    case GenreSalle: initialiseur = &TServicesWinPrUtl::InitialiserListeSalles; break;
    default: return {};
  }
  const TInitialiseur& f = Services.*initialiseur;
  return f ? f(Code) : std::vector<TLigneListeImprimee>{};
}

std::vector<std::uint32_t> SelectionDeLaListe(std::uint8_t GenreListe) {
  // The selection is numbered from 1. The copy lets the caller go through it even if the list's
  // selection changes meanwhile.
  const TListeNumeros& s = WinAffichage::InfosListe(GenreListe).Selection;
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

namespace {

std::uint16_t CodeDuChoix(const TCodesListe& codes) {
  switch (ChoixRessourcesImprimees) {
    case ChoixTout: return codes.Tout;
    case ChoixExtraction: return codes.Extraction;
    // Any value other than the two above is read as the selection.
    default: return codes.Selection;
  }
}

// The calendar of a resource of a genre, by number (a class's, a part's
// class's).
std::uint32_t CalendrierDeLaRessource(std::uint8_t genre, std::uint32_t numero) {
  if (genre == GenreClasse) return WinClasse::CalendrierClasse(numero);
  if (genre == GenrePartie)
    return WinClasse::CalendrierClasse(
        WinPartieDeClasse::Unite().Valeur(numero, &TPartieDeClasse::Classe));
  return 0;
}

// The rows a print of the genre goes through for the current choice: on
// the disciplinary poles, the teachers of the current pole in teacher
// order; otherwise the genre's list window's rows for the choice's code.
std::vector<TLigneListeImprimee> LignesAImprimer(std::uint8_t genre, const TCodesListe& codes) {
  // On the poles display the user's choice and the codes are ignored: the teachers come from the
  // current pole, and with no current pole the list is empty.
  if (genre == GenreProfesseur && AffichagePolesCourant()) {
    std::vector<TLigneListeImprimee> lignes;
    const std::uint32_t pole = WinPoleDisciplinaire::Unite().NumeroCourant();
    if (pole != 0)
      WinRelationProfPoleDisciplinaire::ParcourirProfesseursDuPole(pole, [&lignes] {
        lignes.push_back({WinProfesseur::Unite().NumeroCourant(), GenreProfesseur, 0});
        return false;
      });
    return lignes;
  }
  return LignesDeListe(genre, CodeDuChoix(codes));
}

bool GardeParEMail(std::uint8_t genre, std::uint32_t numero, std::uint8_t filtre) {
  // The filter concerns teachers alone; other genres pass whatever it says. A filter that is
  // neither of the two named ones keeps the teachers without an address.
  if (filtre == FiltreAucun || genre != GenreProfesseur) return true;
  const bool avec = !WinProfesseur::EMailProfesseur(numero).empty();
  return filtre == FiltreAvecEMail ? avec : !avec;
}

}  // namespace

// Adds the resource once for each page it needs. The two lists grow together and must stay the
// same length, since an index in one matches the same index in the other. The period store has to
// be filled beforehand, as its count is the starting point.
void AjouterAvecPeriodes(std::vector<std::uint32_t>& Ressources, std::vector<std::uint32_t>& Valeurs,
                         std::uint32_t Ressource, std::uint32_t Valeur, std::uint8_t Genre) {
  std::uint32_t n = NombrePeriodesImprimees();
  // On the classes' and groups' tabs, a class or a part follows the
  // periods of its calendar, the whole year counted; without a calendar,
  // the whole year alone. Elsewhere the store's periods.
  if (n > 1 && (Genre == GenreClasse || Genre == GenrePartie) &&
      (OngletDonnees(OngletClasses) || OngletDonnees(OngletGroupes))) {
    const std::uint32_t calendrier = CalendrierDeLaRessource(Genre, Ressource);
    const std::vector<std::uint32_t> periodes =
        calendrier != 0 ? LiensPeriodes::PeriodesDuCalendrier(calendrier)
                        : std::vector<std::uint32_t>{};
    const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
    // The whole year is counted once, whether the calendar includes it or not: three other periods
    // give 4 in both cases.
    n = static_cast<std::uint32_t>(periodes.size()) +
        (std::find(periodes.begin(), periodes.end(), annee) == periodes.end() ? 1u : 0u);
  }
  // Repetition requires a print by period, while the whole year is displayed but not asked for as
  // such. The whole year gets no page of its own, hence n - 1: a count of 4 adds the resource
  // three times. The test on n first keeps the subtraction from wrapping below zero.
  const std::uint32_t fois =
      n <= 1 || AnneeEntiere || !ParPeriode || !AnneeAffichee() ? 1 : n - 1;
  for (std::uint32_t i = 0; i < fois; ++i) {
    Ressources.push_back(Ressource);
    Valeurs.push_back(Valeur);
  }
}

// Groups and parts add nothing. The result speaks of the whole list, so it is true if Ressources
// already held something before the call.
bool AjouterRessourceCourante(std::vector<std::uint32_t>& Ressources,
                              std::vector<std::uint32_t>& Valeurs, std::uint8_t Genre) {
  if (Genre == GenreProfesseur || Genre == GenreClasse || Genre == GenreSalle) {
    const std::uint32_t numero =
        Xi::NumeroCourant(WinRessource::TableRessource(static_cast<TGenreRessource>(Genre)));
    if (numero != 0) AjouterAvecPeriodes(Ressources, Valeurs, numero, Genre, Genre);
  }
  return !Ressources.empty();
}

// Each row kept is repeated for its periods, and Valeurs receives the row's genre, which may
// differ from Genre.
bool ListeRessourcesAImprimer(std::vector<std::uint32_t>& Ressources,
                              std::vector<std::uint32_t>& Valeurs, std::uint8_t Genre,
                              std::uint8_t Filtre) {
  for (const TLigneListeImprimee& l : LignesAImprimer(Genre, CodesListeAImprimer(Genre)))
    if (GardeParEMail(l.Genre, l.Ressource, Filtre))
      AjouterAvecPeriodes(Ressources, Valeurs, l.Ressource, l.Genre, l.Genre);
  return !Ressources.empty();
}

bool ListeRessourcesSelonChoix(std::vector<std::uint32_t>& Ressources,
                               std::vector<std::uint32_t>& Valeurs, std::uint8_t Genre) {
  for (const TLigneListeImprimee& l : LignesAImprimer(Genre, CodesListeSelonChoix(Genre))) {
    Ressources.push_back(l.Ressource);
    // No repetition by period and no filter here. Teachers and rooms get a fixed value, while the
    // other genres keep the one supplied by their list.
    Valeurs.push_back(Genre == GenreProfesseur ? 0u : Genre == GenreSalle ? 4u : l.Valeur);
  }
  return !Ressources.empty();
}

bool RessourcesSansPage(std::uint8_t Genre) { return RessourcesSansPageFiltre(Genre, FiltreAucun); }

// Builds the list of a print without printing, to learn whether it would be empty. Everything
// shared that it touches is saved first and put back, so it can be called while a print is in
// progress.
bool RessourcesSansPageFiltre(std::uint8_t Genre, std::uint8_t Filtre) {
  const std::int32_t premierJour = PremierJour, dernierJour = DernierJour,
                     premierePlace = PremierePlace, finPlaces = FinPlaces;
  const std::int32_t periodeImprimee = PeriodeImprimee;
  // The store of the print under way is kept aside, not lost.
  TPeriodeImprimee* store = TablePeriodesImprimees;
  // The pointer must be null before the creation, which would otherwise destroy the store of the
  // print under way.
  TablePeriodesImprimees = nullptr;
  CreerPeriodesImprimees();
  RemplirPeriodesImprimees(Genre, 0);
  std::vector<std::uint32_t> ressources, valeurs;
  const bool vide = !ListeRessourcesAImprimer(ressources, valeurs, Genre, Filtre);
  // The temporary store goes before the pointer is restored; in the reverse order the print's own
  // store would be destroyed and the temporary one lost.
  LibererPeriodesImprimees();
  TablePeriodesImprimees = store;
  // The days, places and period are put back whatever the list services did to them during the
  // trial.
  PremierJour = premierJour;
  DernierJour = dernierJour;
  PremierePlace = premierePlace;
  FinPlaces = finPlaces;
  PeriodeImprimee = periodeImprimee;
  return vide;
}

}  // namespace zem::WinPrUtl
