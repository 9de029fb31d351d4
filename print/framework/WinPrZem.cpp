/*
 * Lays out timetables on the sheets, draws their axes and availability marks, and runs the whole
 * print over the chosen resources, to paper, preview, e-mail or web pictures. ChargerParametres
 * copies the settings into Valeurs and the shared layout variables, then checks that a frame fits;
 * DefinirContenus must follow before blocks are drawn. For each resource the range of days and
 * places is narrowed first, because Dimensionner and Placer divide the frame by what remains, and
 * the title, axes and blocks then use those coordinates. DeplacerSurLaPage moves to the next frame
 * and tells the loop when a sheet is full. ImprimerSelonAffichage picks the kind of resource,
 * ImprimerGenre chooses the destinations, and ImprimerRessources holds the loop.
 */
#include "print/framework/WinPrZem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <iterator>
#include <string>

#include "framework/DateHeure.h"
#include "framework/Domaine.h"
#include "framework/PagesDeCode.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/WinPrZemTextes.h"
#include "print/framework/vclprint.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinMulti.h"

namespace zem::WinPrZem {

namespace U = WinPrUtl;

namespace {

const Traduction::TTexte Textes[] = {
    {"WinPrZemSaisieParametresIncorrecte",
     "Les marges, le nombre d'emplois du temps par page ou les jours et heures imprimés ne "
     "laissent pas de place pour la grille : corrigez les paramètres d'impression."},
    {"WinPrZemImpressionImpossible", "Impression impossible"},
};

TZemPrinterCanvas& Toile() { return ZemPrinter().GetCanvas(); }
TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }

// The false result lets a layout check show the message and fail in a single return statement.
bool Refuser() {
  VclDialogue::AfficherMessage(true, Traduction::Traduire("WinPrZemSaisieParametresIncorrecte"),
                               Traduction::Traduire("WinPrZemImpressionImpossible"), gmInformation,
                               {mdbOk});
  return false;
}

// The margins and the page width have to be in the same unit, so this is meaningful once
// ChargerParametres has converted the page measures.
std::int32_t LargeurImprimable() {
  return ZemPrinter().GetPageWidth() - U::MargeGauche - U::MargeDroite;
}
std::int32_t HauteurImprimable() {
  return ZemPrinter().GetPageHeight() - U::MargeHaut - U::MargeBas;
}

// The days are counted from 1 with both ends included: days 2 to 6 with one masked give 4.
std::int32_t JoursGardes() { return U::DernierJour - U::PremierJour + 1 - U::JoursMasques; }

// Placer adds a quarter of a band above the column labels for these genres.
bool AvecBandeauRessource() {
  return U::GenreImprime == U::GenreProfesseur || U::GenreImprime == U::GenreClasse ||
         U::GenreImprime == U::GenrePartie;
}

// The sizes of a timetable's frame for the footer measured over a width,
// less what goes under the grid; false when the timetable comes out empty.
// Vertical positions are from the frame's top.
bool Dimensionner(std::int32_t LargeurPied, bool AvecReserve) {
  const std::int32_t P = LargeurImprimable(), Q = HauteurImprimable();
  // The counts across and down are divisors below, so anything under 1 is refused before use.
  if (P <= 0 || Q <= 0 || U::NombreX < 1 || U::NombreY < 1) return false;
  // Before the first layout since the start, the footer is measured with a
  // share of the printable height as the title band's.
  if (U::HauteurBandeau <= 0) U::HauteurBandeau = Q / (Valeurs.Portrait ? 39 : 29);
  // The gap between frames is kept in the shared buffer because DeplacerSurLaPage needs it to
  // place the next frame.
  if (TamponEmploiDuTemps) TamponEmploiDuTemps->Ecart = P / 40;
  // n frames and n - 1 gaps fill the width. With P = 4000 and 2 across, the gap is 100 and each
  // frame is 4100 / 2 - 100 = 1950, and 1950 + 100 + 1950 gives back 4000.
  U::LargeurEmploiDuTemps = U::NombreX > 1 ? (P / 40 + P) / U::NombreX - P / 40 : P;
  // A negative width asks for the footer to be measured over a single frame.
  const std::int32_t largeurPied = LargeurPied < 0 ? U::LargeurEmploiDuTemps : LargeurPied;
  // The footer's height must be known before the rest of the page is shared between the rows of
  // frames.
  U::HauteurPiedEmploiDuTemps = U::HauteurPiedDePage(largeurPied, Valeurs.PiedDePage.str());
  const std::int32_t H = (Q - U::HauteurPiedEmploiDuTemps) / U::NombreY;
  if (U::LargeurEmploiDuTemps <= 0 || H <= 0) return false;
  U::HauteurEmploiDuTemps = H;
  // The height before the reserve is kept apart, since the next steps take away what is written
  // under the grid.
  U::HauteurZoneInitiale = H;
  // The band depends on the height of all rows together, so it stays about the same size whatever
  // the number of timetables down the page.
  U::HauteurBandeau = H * U::NombreY / 29;
  // The reserve is worked out from the full share H, not from a height already reduced, so calling
  // this again does not shrink the frame further.
  if (AvecReserve) U::HauteurEmploiDuTemps = H - HauteurSousGrille(H);
  return U::HauteurEmploiDuTemps > 0;
}

// The frame placed at (x0, y0) with the sizes in force; false when the grid
// or a cell comes out empty.
bool Placer(std::int32_t x0, std::int32_t y0) {
  // The positions stack from the top. For y0 = 0, H = 3300, one row and h = 113, a class has its
  // title at 113, its labels at 113 + 113 + 28 = 254 and its grid at 254 + 300 - 220 = 334.
  const std::int32_t W = U::LargeurEmploiDuTemps, H = U::HauteurEmploiDuTemps;
  const std::int32_t h = U::HauteurBandeau, M = U::NombreY;
  U::YHaut = y0;
  U::YTitre = y0 + h;
  U::YLibellesColonnes = U::YTitre + h + (AvecBandeauRessource() ? h / 4 : 0);
  U::YGrille = U::YLibellesColonnes + H * M / 11 - H * M / 15;
  const std::int32_t jours = JoursGardes();
  const std::int32_t hauteurGrille = H - (U::YGrille - y0);
  // Days and places become divisors below, and a grid pushed past the frame's bottom has no height
  // to share; these cases fail before the divisions.
  if (jours <= 0 || U::NombrePlaces <= 0 || hauteurGrille <= 0) return false;
  std::int32_t colonnes, lignes;
  if (Valeurs.PlacesEnTravers) {
    // With places across, a fourteenth of the width is kept for the day names. Otherwise a
    // twenty-sixth is enough for the times. X0Courant undoes the W / 150 used here, so the two
    // must change together.
    U::XLibelles = x0 + W / 150;
    U::XGrille = x0 + W / 14;
    colonnes = U::NombrePlaces;
    lignes = jours;
    U::LargeurColonne = (W - W / 14) / colonnes;
  } else {
    U::XLibelles = x0;
    U::XGrille = x0 + W / 26;
    colonnes = jours;
    lignes = U::NombrePlaces;
    U::LargeurColonne = (W - W / 26) / colonnes;
  }
  // A row too low for one unit is raised to it; a column without width
  // leaves nothing to draw in.
  U::HauteurLigne = std::max(hauteurGrille / lignes, 1);
  if (U::LargeurColonne <= 0) return false;
  // The right and bottom edges are rebuilt from whole cells, because the divisions drop a
  // remainder: 1300 shared by 18 places gives 72 each and a grid 1296 wide. Lines then fall
  // exactly on cell boundaries.
  U::XDroite = U::XGrille + colonnes * U::LargeurColonne;
  U::YBas = U::YGrille + lignes * U::HauteurLigne;
  U::XDroiteEntete = U::XDroite - W / 5;
  return true;
}

// Recovers the x0 last given to Placer from the label position. It depends on the frame width used
// then, so it has to be called before Dimensionner changes that width.
std::int32_t X0Courant() {
  return U::XLibelles - (Valeurs.PlacesEnTravers ? U::LargeurEmploiDuTemps / 150 : 0);
}

}  // namespace

// Loads the settings of the current kind of print, then makes a trial layout. It returns false,
// with a message, when no grid fits, and the run must then stop. The order matters: the range is
// taken from Valeurs, and the layout needs the range, the orientation and the converted margins.
bool ChargerParametres() {
  // The settings are arrays by kind of print, and the index is held to 3 at most.
  const std::uint8_t g = std::min<std::uint8_t>(WinPParm::GenreImpressionCourant, 3);
  const TypeParametresImpressionEmploiDuTemps& S = WinPParm::ParametresImpressionEmploiDuTemps;
  TValeursEmploiDuTemps v;
  v.Slot = g;
  v.JourDebut = S.JourDebut[g];
  v.JourFin = S.JourFin[g];
  v.PlaceDebut = S.HeureDebut[g];
  // The stored last place is included, whereas the layout uses an end one past it: places 0 to 9
  // give PlaceFin 10 and so 10 places.
  v.PlaceFin = S.HeureFin[g] + 1;
  v.DiviseurCellule = S.DiviseurCellule[g];
  // The first setting that is on decides. CouleursBloc reads the result: 1 fills with the course's
  // colour, 3 colours the text, and 0 and 2 choose between the monochrome and the white
  // background.
  v.Couleurs = S.FondGris[g] ? 0 : S.FondCouleur[g] ? 1 : S.SansCouleur[g] ? 2 : 3;
  v.HoraireDansCours = S.HoraireDansCours[g] != 0;
  v.HoraireSurGrille = S.HoraireSurGrille[g] != 0;
  v.Vitesse = S.Vitesse[g] != 0;
  v.ZoneUtile = S.ZoneUtile[g] != 0;
  v.DateEtHoraire = S.DateEtHoraire[g] != 0;
  v.NumeroDePage = S.NumeroDePage[g] != 0;
  v.Infos = S.Infos[g] != 0;
  v.Quadrillage = S.Quadrillage[g] != 0;
  v.FinMatin = S.FinMatin[g] != 0;
  v.SansHSA = S.SansHSA[g] != 0;
  v.SansDuree = S.SansDuree[g] != 0;
  v.SansAHE = S.SansAHE[g] != 0;
  // The totals line goes only when all three of its parts are hidden, and HauteurSousGrille then
  // reserves nothing for it.
  v.LigneTotaux = !(v.SansHSA && v.SansDuree && v.SansAHE);
  v.SansCompoDesGroupes = S.SansCompoDesGroupes[g] != 0;
  v.SansClassePeda = S.SansClassePeda[g] != 0;
  v.SansClassePedaProf = S.SansClassePedaProf[g] != 0;
  v.SansClassePedaHoraire = S.SansClassePedaHoraire[g] != 0;
  v.SansProfLeurs = S.SansProfLeurs[g] != 0;
  v.SansClasseProfPrincipal = S.SansClasseProfPrincipal[g] != 0;
  v.NomPeriodeDansTitre = S.NomPeriodeDansTitre[g] != 0 && !U::SemaineActualisee;
  // With a single frame on the sheet there is nothing to repeat, so the option is ignored.
  v.MemeGrilleSurPage =
      S.MemeGrilleSurPage != 0 && !(S.NombreX[g] == 1 && S.NombreY[g] == 1);
  const bool annee = WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete;
  v.QueAnneeComplete = S.QueAnneeComplete[g] != 0;
  // One grid a period makes sense with the whole year selected; with some weeks only, or for the
  // web, it is turned off.
  v.UneGrilleParPeriode = S.UneGrilleParPeriode[g] != 0 && annee && !U::RegenerationWeb;
  v.Renvois = S.Renvois[g] != 0;
  // Over a calendar of several periods shown whole, one grid for every
  // course would mix the marks of the periods: they are left out.
  const bool marques = WinPeriode::NombreDePeriodes() < 2 || !annee || U::SemaineActualisee ||
                       (v.UneGrilleParPeriode && !v.QueAnneeComplete);
  // When the marks are excluded, the fields below keep their initial false and nothing is drawn
  // for them.
  if (marques) {
    v.Indispo = S.Indispo[g] != 0;
    v.IndispoSouples = S.IndispoSouples[g] != 0;
    v.Voeux = S.Voeux[g] != 0;
    // The replacement ranges and their legend belong to the first kind of print alone;
    // MarquerPlagesRemplacement also checks that the resource is a teacher.
    if (g == 0) {
      v.LegendeRemplacement = S.LegendeRemplacement != 0;
      v.Priorite1 = S.Priorite1 != 0;
      v.Priorite2 = S.Priorite2 != 0;
    }
  }
  v.Portrait = S.Portrait[g] != 0;
  v.PlacesEnTravers = S.HeureAxeHorizontal[g] != 0;
  v.NomPolice = S.NomPolice[g];
  v.PiedDePage = S.PiedDePage[g];
  // What the texts under the grid measured stays the run's.
  v.HauteurEquipe = Valeurs.HauteurEquipe;
  v.HauteurLegende = Valeurs.HauteurLegende;
  v.ClasseAvecInformation = Valeurs.ClasseAvecInformation;
  v.HorairesDansBlocs = v.HoraireDansCours;
  // The whole structure is replaced at once, so any measured value that must outlive a reload has
  // to be copied into v beforehand, as just above.
  Valeurs = v;

  U::MargeGauche = S.MargeGauche[g];
  U::MargeHaut = S.MargeHaut[g];
  U::MargeDroite = S.MargeDroite[g];
  U::MargeBas = S.MargeBas[g];
  U::HauteurTexte = S.TailleSouhaitee[g];
  U::HauteurTexteMin = S.TailleMinimale[g];
  U::NombreX = S.NombreX[g];
  U::NombreY = S.NombreY[g];
  U::AvecDate = v.DateEtHoraire;
  U::AvecNumeroPage = v.NumeroDePage;
  U::AvecDatesPeriode = v.NomPeriodeDansTitre;
  // The block texts shrink by half the distance to the smallest size, or by
  // two.
  U::ReductionParMoitie = v.Vitesse;
  // 0 and 1 are portrait, 2 and 3 landscape; the odd values have the places across.
  // AjusterPoliceNoms relies on that to choose its column width.
  U::Disposition = static_cast<std::uint8_t>((v.Portrait ? 0 : 2) + (v.PlacesEnTravers ? 1 : 0));
  if (TamponEmploiDuTemps) TamponEmploiDuTemps->TailleDepart = S.TailleSouhaitee[g];
  // This reads Valeurs, so it comes after the assignment, and it sets NombrePlaces, which Placer
  // divides by further down.
  RestaurerPlage();
  // The orientation is set before the measures are converted and the page size is read, since it
  // exchanges width and height.
  ZemPrinter().SetOrientation(v.Portrait ? 0 : 1);
  U::ConvertirMesuresPage(false);
  if (!v.NomPolice.empty()) Toile().Font.setFamily(QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(v.NomPolice.str())));
  U::DefinirHauteurPolice(U::HauteurTexte);

  ColonneSurPage = LigneSurPage = 0;
  // The divisor is tested first because SeuilCellule is divided by it below. The frame is tried at
  // the origin with the full range and without a reserve.
  if (v.DiviseurCellule < 1 || !Dimensionner(-1, false) || !Placer(0, 0)) return Refuser();
  // As the trial frame starts at 0, its bottom is also its height. It becomes the fixed distance
  // between rows of timetables, whatever the later narrowing does to an individual grid.
  HauteurRangee = U::YBas;
  // The threshold is a fraction of the cell's size in the direction of the days: the row height
  // with places across, the column width otherwise. A column of 200 with a divisor of 10 gives 20.
  U::SeuilCellule = (v.PlacesEnTravers ? U::HauteurLigne : U::LargeurColonne) / v.DiviseurCellule;
  return true;
}

// Returns the height to leave free for the texts written below the grid. The measured parts,
// HauteurEquipe and HauteurLegende, are set by ImprimerRessources before its loop, so this has to
// be called after them to be right for the run.
std::int32_t HauteurSousGrille(std::int32_t Hauteur) {
  const std::int32_t taille = U::TaillePolice;
  const std::int32_t depart = TamponEmploiDuTemps ? TamponEmploiDuTemps->TailleDepart : 0;
  // A small starting size is reduced less, to two thirds, and a larger one to half: 12 and 16 both
  // come to 8 when the font is still at its starting size.
  const std::int32_t reduite = depart < 15 ? taille * 2 / 3 : taille / 2;
  std::int32_t reserve = 0;
  switch (U::GenreImprime) {
    case U::GenreClasse:
    case U::GenrePartie:
      // A teaching-team list that would take nearly the whole frame, to within 100 units, is not
      // reserved in full; two lines are kept so that the grid still has room.
      if (!Valeurs.SansClassePedaProf)
        reserve += Valeurs.HauteurEquipe + 100 >= Hauteur ? 2 * reduite : Valeurs.HauteurEquipe;
      if (U::GenreImprime == U::GenreClasse && Valeurs.Infos && Valeurs.ClasseAvecInformation)
        reserve += reduite * 6 / 5;
      break;
    case U::GenreProfesseur:
      // The totals take two lines at two thirds of the text size: a size of 12 reserves 16.
      if (Valeurs.LigneTotaux) reserve += 2 * (taille * 2 / 3);
      reserve += Valeurs.HauteurLegende;
      break;
    default: break;
  }
  return reserve;
}

bool MettreEnPage(std::uint8_t, std::int32_t Page) {
  // A first frame starts at the origin and later ones stay where DeplacerSurLaPage put them. Both
  // values are read before Dimensionner, since X0Courant uses the old width.
  const std::int32_t x0 = Page != 0 ? X0Courant() : 0;
  const std::int32_t y0 = Page != 0 ? U::YHaut : 0;
  // A group has nothing under its grid, so its frame keeps the full share.
  const bool reserve = U::GenreImprime != U::GenreGroupe;
  if (!Dimensionner(LargeurImprimable(), reserve) || !Placer(x0, y0)) return Refuser();
  return true;
}

// Frames fill a row from left to right, then the next row: on a sheet of 2 by 2 the order is
// (0,0), (1,0), (0,1), (1,1). The result is true when the sheet is finished, either full or
// because the run ends, and the next frame is then back at the origin.
bool DeplacerSurLaPage(bool DernierDeLaRun) {
  const bool pleine = ColonneSurPage + 1 >= U::NombreX && LigneSurPage + 1 >= U::NombreY;
  if (pleine || DernierDeLaRun) {
    ColonneSurPage = LigneSurPage = 0;
    Placer(0, 0);
    return true;
  }
  if (ColonneSurPage + 1 < U::NombreX) {
    ++ColonneSurPage;
    const std::int32_t ecart = TamponEmploiDuTemps ? TamponEmploiDuTemps->Ecart : 0;
    // The next frame starts one gap after the actual right edge of the grid, as left by the
    // whole-cell rounding in Placer.
    Placer(U::XDroite + ecart, U::YHaut);
  } else {
    ColonneSurPage = 0;
    ++LigneSurPage;
    // Rows are spaced by the fixed HauteurRangee and not by the last grid's bottom, which changes
    // with the days and places it kept.
    Placer(0, LigneSurPage * HauteurRangee);
  }
  return false;
}

// Puts the full range of the settings back. Each timetable starts from it, as RestreindrePlage
// narrows the same variables for one resource and the next one must not inherit that.
void RestaurerPlage() {
  U::PremierJour = Valeurs.JourDebut;
  U::DernierJour = Valeurs.JourFin;
  U::PremierePlace = Valeurs.PlaceDebut;
  U::FinPlace = Valeurs.PlaceFin;
  U::NombrePlaces = U::FinPlace - U::PremierePlace;
  U::JoursMasques = 0;
  U::JoursUtiles.fill(true);
  U::JoursImprimes.fill(true);
  U::SansJoursNonOuvres = false;
  Valeurs.HorairesDansBlocs = Valeurs.HoraireDansCours;
}

// Narrows the printed range to the days and places that hold courses, when the setting asks for
// it. It returns false, with RienAImprimer set, when the resource has no course in the range.
bool RestreindrePlage() {
  RestaurerPlage();
  RienAImprimer = false;
  if (!Valeurs.ZoneUtile) return true;
  // Zero means nothing found yet; the days found count from 1, so it cannot be mistaken for a day.
  std::int32_t premier = 0, dernier = 0, premiere = 0, fin = 0;
  // The loop sets just the days inside the range, so those outside must start as not used.
  U::JoursUtiles.fill(false);
  for (std::int32_t jour = U::PremierJour - 1; jour < U::DernierJour; ++jour) {
    std::int32_t p = premier, d = dernier;
    U::JoursUtiles[static_cast<std::size_t>(jour)] = U::JoursAvecCours(p, d, jour);
    premier = p;
    dernier = d;
    // The places are widened over all days with courses, so one common span serves the whole grid.
    if (U::JoursUtiles[static_cast<std::size_t>(jour)]) U::PlacesAvecCours(premiere, fin, jour);
  }
  if (premier <= 0) {
    RienAImprimer = true;
    return false;
  }
  // The bounds change after the loop that runs over them. For a range of 1 to 6 with courses on
  // days 2, 3 and 5, the result is 2 to 5 with day 4 masked, and JoursGardes gives 3.
  U::PremierJour = premier;
  U::DernierJour = dernier;
  // The days between without courses take no row or column: the blocks and
  // labels of the later days move up over them.
  for (std::int32_t jour = premier - 1; jour < dernier; ++jour)
    if (!U::JoursUtiles[static_cast<std::size_t>(jour)]) {
      ++U::JoursMasques;
      U::JoursImprimes[static_cast<std::size_t>(jour)] = false;
    }
  // Tells the shared drawing code that the masked days take no space, so that its positions agree
  // with the ranks used for the axes.
  U::SansJoursNonOuvres = U::JoursMasques > 0;
  if (fin > premiere) {
    // The span with courses is intersected with the range asked for, so narrowing cannot bring in
    // a place the settings leave out.
    U::PremierePlace = std::max(U::PremierePlace, premiere);
    U::FinPlace = std::min(U::FinPlace, fin);
    U::NombrePlaces = U::FinPlace - U::PremierePlace;
  }
  // With a single place the axis is reduced to the bounds of the day and the times go into the
  // blocks.
  if (U::NombrePlaces == 1) Valeurs.HorairesDansBlocs = true;
  return true;
}

// Tells whether a resource other than the one being drawn has a course in the full range. It
// borrows the shared range for the search, so whatever RestaurerPlage resets must be saved and put
// back here; a field added there needs the same treatment.
bool RessourceAvecCours(std::uint32_t Ressource) {
  // Over the run's range, the current resource's narrowing kept for after.
  const std::int32_t avant = U::RessourceImprimee, premierJour = U::PremierJour,
                     dernierJour = U::DernierJour, premierePlace = U::PremierePlace,
                     finPlace = U::FinPlace, masques = U::JoursMasques;
  const std::array<bool, 7> utiles = U::JoursUtiles, imprimes = U::JoursImprimes;
  const bool sansJours = U::SansJoursNonOuvres, horaires = Valeurs.HorairesDansBlocs;
  // The range may still be narrowed to the current resource, which would hide the courses of
  // another one on other days.
  RestaurerPlage();
  U::RessourceImprimee = static_cast<std::int32_t>(Ressource);
  bool avec = false;
  // The search stops at the first day with a course, as one is enough for the answer.
  for (std::int32_t jour = U::PremierJour - 1; jour < U::DernierJour && !avec; ++jour) {
    std::int32_t premier = 0, dernier = 0;
    avec = U::JoursAvecCours(premier, dernier, jour);
  }
  U::RessourceImprimee = avant;
  U::PremierJour = premierJour;
  U::DernierJour = dernierJour;
  U::PremierePlace = premierePlace;
  U::FinPlace = finPlace;
  U::NombrePlaces = finPlace - premierePlace;
  U::JoursMasques = masques;
  U::JoursUtiles = utiles;
  U::JoursImprimes = imprimes;
  U::SansJoursNonOuvres = sansJours;
  Valeurs.HorairesDansBlocs = horaires;
  return avec;
}

// Tells whether the timetable at this rank is the last that will show anything, so that the sheet
// can be closed with it. Without narrowing every resource gets a grid, and the end of the list
// alone decides.
bool SuivantesVides(const std::vector<std::uint32_t>& Ressources, std::size_t Rang) {
  if (!Valeurs.ZoneUtile) return Rang + 1 >= Ressources.size();
  for (std::size_t k = Rang + 1; k < Ressources.size(); ++k)
    if (RessourceAvecCours(Ressources[k])) return false;
  return true;
}

// Prepares one timetable up to the point where its courses can be drawn: range, frame, title,
// axes, lunch lines. It returns false both when the resource has nothing to print and when the
// frame does not fit, and the caller then draws no courses.
bool DebuterEmploiDuTemps(std::int32_t Page, std::uint8_t Mode) {
  // The range first: the frame's columns and rows are those it keeps.
  if (!RestreindrePlage()) return false;
  if (U::GenreImprime != U::GenreGroupe) {
    if (!MettreEnPage(Mode, Page)) return false;
  } else if (!Placer(X0Courant(), U::YHaut)) {
    return Refuser();
  }
  U::EcrireTitrePage(0, ColonneSurPage);
  if (Valeurs.PlacesEnTravers)
    AxesHeuresHorizontales();
  else
    AxesJoursHorizontaux();
  TracerFinsDeMatinee();
  return true;
}

// Gives the label of a day index: its heading in an ordinary print, a short name with the date in
// the actualised week.
std::string TexteJour(std::int32_t Jour) {
  std::string texte;
  if (!U::SemaineActualisee) {
    U::NomJourDIndice(Jour, texte);
    return texte;
  }
  // The actualised week: the day's short name and its date, or the public
  // holiday's mark.
  const int semaine = TMethodesDomaine::PremiereSemaine(WinDomaine::SemainesSelectionnees);
  // Without a selected week no date can be worked out, so the name stands alone.
  if (semaine <= 0) {
    WinJoursOuvres::NomDuJour(Jour, false, texte);
    return texte;
  }
  // The time of day is dropped from the start of the year before adding. Week 3 and day index 2
  // give the start plus 14 + 2 = 16 days.
  const TDateTime date = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) +
                         7.0 * (semaine - 1) + static_cast<double>(Jour);
  if (WinJourFerie::EstJourFerie(date)) return Traduction::Traduire("FicGrAbsAbsenFerie");
  WinJoursOuvres::NomDuJour(Jour, false, texte);
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(date, annee, mois, jour);
  const char separateur = Regional().SeparateurDate;
  char tampon[16];
  // Day and month come on two digits with the regional separator: 5 March gives 05/03 where that
  // is a slash.
  std::snprintf(tampon, sizeof tampon, "%02d%c%02d", jour, separateur, mois);
  return texte + " " + tampon;
}

namespace {

// The days kept, each with its rank among them.
template <class F>
void PourChaqueJourGarde(F&& Action) {
  std::int32_t rang = 0;
  for (std::int32_t jour = U::PremierJour - 1; jour < U::DernierJour; ++jour) {
    // A masked day is skipped before the rank is increased, so the ranks stay consecutive and can
    // be multiplied by the cell size. Days 1, 2 and 4 with 3 masked get ranks 0, 1 and 2.
    if (U::JoursMasques > 0 && !U::JoursUtiles[static_cast<std::size_t>(jour)]) continue;
    Action(jour, rang++);
  }
}

void EcrireAxeDesPlaces(bool Horizontal, std::int32_t Origine) {
  // Times inside the blocks take precedence: the axis is then limited to the bounds of the day,
  // even if times on the grid were asked for as well.
  if (Valeurs.HorairesDansBlocs)
    U::EcrireBornesJournee(Horizontal, Origine);
  else if (Valeurs.HoraireSurGrille)
    U::EcrireHorairesPlaces(Horizontal, Origine);
  else
    U::EcrireHeures(Horizontal, Origine);
}

// The white solid brush gives the labels a plain background. The axis writers end by taking the
// bold off, which is why this is called again before the day names.
void PoliceDesAxes() {
  Toile().Font.setBold(true);
  Toile().BrushColor = 0xFFFFFF;
  Toile().BrushClear = false;
}

}  // namespace

void AxesHeuresHorizontales() {
  PoliceDesAxes();
  EcrireAxeDesPlaces(true, U::XGrille);
  PoliceDesAxes();
  const std::int32_t largeur = U::XGrille - U::XLibelles;
  PourChaqueJourGarde([&](std::int32_t jour, std::int32_t rang) {
    const std::string texte = TexteJour(jour);
    // Each day starts again from the full size and shrinks on its own, so one long name does not
    // make the others smaller, unlike in AxesJoursHorizontaux.
    std::int32_t taille = std::min(U::TaillePolice, U::HauteurBandeau);
    U::DefinirHauteurPolice(taille);
    while (taille > 1 && Dest().TextWidth(texte) >= largeur) U::DefinirHauteurPolice(--taille);
    const std::int32_t haut = U::YGrille + rang * U::HauteurLigne;
    // The marks come before the text and lines, so that their filled areas do not cover them.
    MarquerDisponibilitesRessource(jour, rang);
    U::EcrireTexte(U::XLibelles + (largeur - Dest().TextWidth(texte)) / 2,
                   haut + (U::HauteurLigne - Dest().TextHeight(texte)) / 2, texte);
    // Both edges of the row are drawn for each day, so the last day closes the grid without a
    // separate line.
    U::DeplacerA(U::XLibelles, haut);
    U::TracerLigneVers(U::XDroite, haut);
    U::DeplacerA(U::XLibelles, haut + U::HauteurLigne);
    U::TracerLigneVers(U::XDroite, haut + U::HauteurLigne);
  });
  U::DeplacerA(U::XGrille, U::YGrille);
  U::TracerLigneVers(U::XGrille, U::YBas);
  Toile().Font.setBold(false);
  // The loop may have left a smaller font; the courses are measured with the run's size.
  U::DefinirHauteurPolice(U::TaillePolice);
}

void AxesJoursHorizontaux() {
  PoliceDesAxes();
  EcrireAxeDesPlaces(false, U::YGrille);
  PoliceDesAxes();
  // One size for every day: the first at which each label is narrower than
  // its column, no higher than the room above the grid.
  std::int32_t taille = std::min(U::TaillePolice, U::HauteurBandeau);
  U::DefinirHauteurPolice(taille);
  // The first pass just measures: the size is shared by all days and goes down as soon as one
  // label is too wide. The drawing needs a second pass, once the size is settled.
  PourChaqueJourGarde([&](std::int32_t jour, std::int32_t) {
    const std::string texte = TexteJour(jour);
    while (taille > 1 && Dest().TextWidth(texte) >= U::LargeurColonne)
      U::DefinirHauteurPolice(--taille);
  });
  // The labels stand between their top and the grid, so the size is also held to that height; 1 is
  // the floor when no room is left.
  taille = std::max(std::min(taille, U::YGrille - U::YLibellesColonnes), 1);
  U::DefinirHauteurPolice(taille);
  PourChaqueJourGarde([&](std::int32_t jour, std::int32_t rang) {
    const std::string texte = TexteJour(jour);
    const std::int32_t gauche = U::XGrille + rang * U::LargeurColonne;
    const std::int32_t l = Dest().TextWidth(texte);
    MarquerDisponibilitesRessource(jour, rang);
    // A label still too wide at the smallest size starts at the column's left edge, because
    // centring it would push it into the column before.
    U::EcrireTexte(l < U::LargeurColonne ? gauche + (U::LargeurColonne - l) / 2 : gauche,
                   U::YLibellesColonnes, texte);
    U::DeplacerA(gauche, U::YGrille);
    U::TracerLigneVers(gauche, U::YBas);
    U::DeplacerA(gauche + U::LargeurColonne, U::YGrille);
    U::TracerLigneVers(gauche + U::LargeurColonne, U::YBas);
  });
  Toile().Font.setBold(false);
  U::DefinirHauteurPolice(U::TaillePolice);
}

namespace {

// The first printed week of week A (0) or B (1); 0 when none is printed.
int PremiereSemaine(std::uint8_t Semaine) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // The product keeps the weeks common to the selection and to the chosen half of the fortnight.
  return TMethodesDomaine::PremiereSemaine(
      WinDomaine::SemainesSelectionnees * (Semaine == 0 ? base.SemainesQ1 : base.SemainesQ2));
}

// The half of the cell of a week: left and right with days across, top and
// bottom with places across.
void DemiCase(std::int32_t Rang, std::int32_t Relative, std::uint8_t Semaine, std::int32_t& x1,
              std::int32_t& y1, std::int32_t& x2, std::int32_t& y2) {
  const std::int32_t L = U::LargeurColonne, H = U::HauteurLigne;
  if (Valeurs.PlacesEnTravers) {
    x1 = U::XGrille + Relative * L;
    x2 = x1 + L;
    // The second half runs to the start of the next cell, so an odd size loses nothing: for H =
    // 25, week A covers 0 to 12 and week B 12 to 25.
    y1 = U::YGrille + Rang * H + (Semaine == 0 ? 0 : H / 2);
    y2 = Semaine == 0 ? y1 + H / 2 : U::YGrille + (Rang + 1) * H;
  } else {
    y1 = U::YGrille + Relative * H;
    y2 = y1 + H;
    x1 = U::XGrille + Rang * L + (Semaine == 0 ? 0 : L / 2);
    x2 = Semaine == 0 ? x1 + L / 2 : U::XGrille + (Rang + 1) * L;
  }
}

}  // namespace

// Returns the availability flags of a resource at one place for week A or B, or 0 when that week
// is not among those selected.
std::uint32_t DisponibiliteALaPlace(std::uint8_t Genre, std::uint32_t Ressource, std::int32_t Jour,
                                    std::int32_t Place, std::uint8_t Semaine) {
  // The first printed week of the fortnight decides.
  const int semaine = PremiereSemaine(Semaine);
  if (semaine == 0) return 0;
  // Places are numbered through the whole week: with 20 places a day, day index 2 and place 5 give
  // 45.
  const std::uint32_t place = static_cast<std::uint32_t>(Jour * U::PlacesDuJour() + Place);
  if (Genre != U::GenreGroupe)
    return WinDisponibilite::DrapeauDisponibiliteRessource(Genre, Ressource, semaine, place);
  // A group has none of its own: its classes', each in turn.
  std::uint32_t drapeaux = 0;
  WinRelationGroupeComposante::ParcourirClassesDuGroupe(Ressource, [&] {
    // The flags are joined, so a constraint on one class is enough to mark the group.
    drapeaux |= WinDisponibilite::DrapeauDisponibiliteRessourceCourante(U::GenreClasse, semaine,
                                                                        place);
    return false;
  });
  return drapeaux;
}

// Returns 1 or 2 for the replacement range that covers the place in the first selected week of the
// given half of the fortnight, and 0 when none does.
std::uint8_t PrioriteRemplacement(std::uint32_t Professeur, std::int32_t Jour, std::int32_t Place,
                                  std::uint8_t Semaine) {
  const int semaine = PremiereSemaine(Semaine);
  if (semaine == 0) return 0;
  const std::uint32_t place = static_cast<std::uint32_t>(Jour * U::PlacesDuJour() + Place);
  // The search is limited to that single week, so a range valid in other weeks alone is not
  // counted.
  const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
  const auto tient = [place](void*) {
    // Both ends of a range belong to it; returning true stops the walk and makes it report a
    // match.
    return WinDisponibilite::PlaceDebutDisponibiliteCourante() <= place &&
           place <= WinDisponibilite::PlaceFinDisponibiliteCourante();
  };
  // Priority 1 is tried first, so a place lying in ranges of both kinds counts as priority 1.
  for (std::uint8_t priorite = 1; priorite <= 2; ++priorite) {
    const std::uint8_t genre = priorite == 1 ? WinDisponibilite::GD_PlageRemplacementPriorite1
                                             : WinDisponibilite::GD_PlageRemplacementPriorite2;
    if (WinDisponibilite::ParcourirDisponibilitesRessourceDuGenre(U::GenreProfesseur, Professeur,
                                                                  genre, tient, nullptr, false, w,
                                                                  false))
      return priorite;
  }
  return 0;
}

void MarquerPlagesRemplacement(std::int32_t Jour, std::int32_t Rang) {
  if (U::GenreImprime != U::GenreProfesseur || (!Valeurs.Priorite1 && !Valeurs.Priorite2)) return;
  // The brush is shared with the text and blocks drawn afterwards, so its colour and its
  // transparency are both put back at the end.
  const std::uint32_t brosse = Toile().BrushColor;
  const bool vide = Toile().BrushClear;
  for (std::int32_t place = U::PremierePlace; place < U::FinPlace; ++place)
    for (std::uint8_t semaine = 0; semaine < 2; ++semaine) {
      const std::uint8_t priorite = PrioriteRemplacement(
          static_cast<std::uint32_t>(U::RessourceImprimee), Jour, place, semaine);
      if ((priorite == 1 && !Valeurs.Priorite1) || (priorite == 2 && !Valeurs.Priorite2) ||
          priorite == 0)
        continue;
      std::int32_t x1, y1, x2, y2;
      // The cell is placed by the day's rank and by the place counted from the first printed one,
      // so the fill follows the narrowed grid.
      DemiCase(Rang, place - U::PremierePlace, semaine, x1, y1, x2, y2);
      Toile().BrushColor = priorite == 1 ? CouleurPriorite1 : CouleurPriorite2;
      Toile().BrushClear = false;
      Dest().FillRect(U::RectanglePage(x1, y1, x2, y2));
    }
  Toile().BrushColor = brosse;
  Toile().BrushClear = vide;
}

// Marks the unavailable, flexible and wished places of one day for both weeks. Rang places the day
// in the grid while Jour asks the base, and they differ as soon as days are masked or the range
// starts later.
void MarquerDisponibilitesRessource(std::int32_t Jour, std::int32_t Rang) {
  // The coloured ranges are filled first, so that the dashes, dots and plus signs remain visible
  // on them.
  MarquerPlagesRemplacement(Jour, Rang);
  if (!Valeurs.Indispo && !Valeurs.IndispoSouples && !Valeurs.Voeux) return;
  // These patterns are longer than needed and are cut to the width of a mark, which leaves the
  // character size unchanged in narrow cells.
  static const std::string Points = ". . . . . . . . . . . . . . . . .";
  static const std::string Plus = "+ + + + + + + + + + + + + + +";
  const std::int32_t L = U::LargeurColonne, H = U::HauteurLigne;
  for (std::int32_t place = U::PremierePlace; place < U::FinPlace; ++place) {
    const std::int32_t k = place - U::PremierePlace;
    const std::int32_t gauche = Valeurs.PlacesEnTravers ? U::XGrille + k * L : U::XGrille + Rang * L;
    const std::int32_t haut = Valeurs.PlacesEnTravers ? U::YGrille + Rang * H : U::YGrille + k * H;
    for (std::uint8_t semaine = 0; semaine < 2; ++semaine) {
      const std::uint32_t d =
          DisponibiliteALaPlace(U::GenreImprime, static_cast<std::uint32_t>(U::RessourceImprimee),
                                Jour, place, semaine);
      if (d == 0) continue;
      std::int32_t x, y, longueur;
      if (Valeurs.PlacesEnTravers) {
        x = gauche + L / 3;
        // Week A is marked in the upper quarter and week B in the lower one: in a row 40 high, at
        // 10 and at 30.
        y = haut + (semaine == 0 ? H / 4 : H * 3 / 4);
        longueur = L / 3;
      } else {
        // Each half-column holds its mark in its middle third: for L = 60, week A goes from 10 to
        // 20 and week B from 40 to 50.
        x = gauche + (semaine == 0 ? L / 6 : L * 4 / 6);
        y = haut + H / 2;
        longueur = L / 6;
      }
      // One mark at most is drawn in a half-cell, in this order. A flag whose setting is off does
      // not block the next one, so a place with several flags shows the first that is both set and
      // asked for.
      if (Valeurs.Indispo && (d & BitIndispo)) {
        U::DeplacerA(x, y);
        U::TracerLigneVers(x + longueur, y);
      } else if (Valeurs.IndispoSouples && (d & BitIndispoSouple)) {
        std::string t = Points;
        U::TronquerALaLargeur(t, longueur);
        U::EcrireTexte(x, y, t);
      } else if (Valeurs.Voeux && (d & BitVoeu)) {
        std::string t = Plus;
        U::TronquerALaLargeur(t, longueur);
        U::EcrireTexte(x, y, t);
      }
    }
  }
}

namespace {

// A line across the grid at a boundary of places (from the first printed).
void LigneAuTravers(std::int32_t Position) {
  if (Valeurs.PlacesEnTravers) {
    U::DeplacerA(Position, U::YGrille);
    U::TracerLigneVers(Position, U::YBas);
  } else {
    U::DeplacerA(U::XGrille, Position);
    U::TracerLigneVers(U::XDroite, Position);
  }
}

// The argument counts from the first printed place; a value equal to the number of places gives
// the far edge of the grid.
std::int32_t PositionDeLaPlace(std::int32_t Relative) {
  return Valeurs.PlacesEnTravers ? U::XGrille + Relative * U::LargeurColonne
                                 : U::YGrille + Relative * U::HauteurLigne;
}

}  // namespace

// Draws the limits of the lunch break across the grid. It works from the narrowed range, so it
// must follow RestreindrePlage and the placing of the frame.
void TracerFinsDeMatinee() {
  if (!Valeurs.FinMatin) return;
  const TParametresDemiPension& d = WinPreference::InfosBaseCourante().DemiPension;
  const std::int32_t finMatin = d.DebutDemiPension - U::PremierePlace;
  const std::int32_t debutApresMidi = d.FinDemiPension - U::PremierePlace;
  // Zero is left out because it is the grid's own starting edge, while the far edge is accepted.
  const auto dansLaPlage = [](std::int32_t r) { return r >= 1 && r <= U::NombrePlaces; };
  const std::int32_t epaisseur = Toile().PenWidth;
  if (finMatin == debutApresMidi) {
    // No lunch break: a double line, the second a twentieth of a cell before.
    if (!dansLaPlage(finMatin)) return;
    // The width is changed after the early return, so leaving above does not leave a modified pen
    // behind.
    Toile().PenWidth = 1;
    const std::int32_t pas = Valeurs.PlacesEnTravers ? U::LargeurColonne : U::HauteurLigne;
    const std::int32_t p = PositionDeLaPlace(finMatin);
    LigneAuTravers(p);
    // In a column 100 wide, the second line stands 5 units before the first.
    LigneAuTravers(p - pas / 20);
  } else {
    Toile().PenWidth = 5;
    // The two ends are tested separately, so a range that holds just one side of the break still
    // shows that side.
    if (dansLaPlage(finMatin)) LigneAuTravers(PositionDeLaPlace(finMatin) + 1);
    if (dansLaPlage(debutApresMidi)) LigneAuTravers(PositionDeLaPlace(debutApresMidi));
  }
  Toile().PenWidth = epaisseur;
}

// With places across, the frame also takes in the column of day names; otherwise the labels stay
// outside it.
void TracerCadreGrille() {
  if (Valeurs.PlacesEnTravers)
    U::TracerCadre(U::XLibelles, U::YGrille, U::XDroite + 1, U::YBas);
  else
    U::TracerCadre(U::XGrille, U::YGrille, U::XDroite, U::YBas);
}

// Turns the settings into what a block of this genre leaves out. A resource's own kind is not
// repeated in its blocks, so that entry is set directly instead of being read from a setting.
TContenusBlocs ContenusDuGenre(std::uint8_t Genre) {
  const TypeParametresImpressionEmploiDuTemps& S = WinPParm::ParametresImpressionEmploiDuTemps;
  const std::size_t g = std::min<std::uint8_t>(WinPParm::GenreImpressionCourant, 3);
  const auto o = [g](const TOctetsGenres& champ) { return champ[g] != 0; };
  TContenusBlocs c;
  std::size_t propre = 0;  // the genre's own column among those below
  switch (Genre) {
    case U::GenreProfesseur:
      // The values are positional and must follow the field order: teachers, classes, groups,
      // rooms, subject, weightings, alternations, sites, course labels. For a teacher, one setting
      // governs both classes and groups.
      c = {false, o(S.SansProfClasse), o(S.SansProfClasse), o(S.SansProfSalle),
           o(S.SansProfMatiere), o(S.SansProfPond), o(S.SansProfAlt), o(S.SansProfSite),
           o(S.SansProfLibelleCours)};
      propre = 0;
      break;
    case U::GenreGroupe:
    case U::GenreClasse:
    case U::GenrePartie:
      c = {o(S.SansClasseProf), Genre == U::GenrePartie,
           Genre != U::GenrePartie && o(S.SansClasseGroupeOuPartie), o(S.SansClasseSalle),
           o(S.SansClasseMatiere), o(S.SansClassePond), o(S.SansClasseAlt), o(S.SansClasseSite),
           o(S.SansClasseLibelleCours)};
      propre = 1;
      break;
    case U::GenreSalle:
      // A room hides classes and groups with one setting as well, and its own entry is the fourth,
      // hence propre = 3.
      c = {o(S.SansSalleProf), o(S.SansSalleClasse), o(S.SansSalleClasse), false,
           o(S.SansSalleMatiere), o(S.SansSallePond), o(S.SansSalleAlt), o(S.SansSalleSite),
           o(S.SansSalleLibelleCours)};
      propre = 3;
      break;
    default: return c;
  }
  // Groups have their naming options in column 2, whatever the kind of print in force.
  const std::size_t n = Genre == U::GenreGroupe ? 2 : g;
  // The setting is stored as a negative, so zero means that full names are wanted.
  c.NomsCompletsParties = S.SansNomCompletParties[n] == 0;
  c.GroupesPrecises = !c.SansGroupes && S.GroupePrecise[n] != 0;
  c.PartiesSeules = !c.SansGroupes && S.UniquementParties[n] != 0;
  // The eight columns other than the genre's own one, the subject's apart.
  const bool colonnes[] = {c.SansProfesseurs, c.SansClasses, c.SansGroupes, c.SansSalles,
                           c.SansPonderations, c.SansAlternances, c.SansSites,
                           c.SansLibellesCours};
  // The own column is skipped because it is false by construction and would otherwise make the
  // test fail each time.
  bool autres = true;
  for (std::size_t k = 0; k < std::size(colonnes); ++k)
    if (k != propre) autres = autres && colonnes[k];
  // These two exclude each other: with everything else hidden, the block is empty if the subject
  // is hidden too and shows the subject alone if not.
  c.BlocsVides = autres && c.SansMatieres;
  c.MatiereSeule = autres && !c.SansMatieres;
  return c;
}

// Copies the choices into the flags that the shared block drawing reads. It follows
// ChargerParametres in a run, and changing Contenus afterwards without calling this leaves the two
// out of step.
void DefinirContenus(std::uint8_t Genre) {
  Contenus = ContenusDuGenre(Genre);
  U::MasquerProfesseurs = Contenus.SansProfesseurs;
  U::MasquerClasses = Contenus.SansClasses;
  U::MasquerGroupes = Contenus.SansGroupes;
  U::MasquerSalles = Contenus.SansSalles;
  U::MasquerMatiere = Contenus.SansMatieres;
  U::MasquerPonderation = Contenus.SansPonderations;
  U::MasquerAlternance = Contenus.SansAlternances;
  U::MasquerSite = Contenus.SansSites;
  U::MasquerLibelle = Contenus.SansLibellesCours;
  U::PartieAvecClasse = Contenus.NomsCompletsParties;
  U::AvecNomsDeGroupe = Contenus.GroupesPrecises;
  U::GroupesParParties = Contenus.PartiesSeules;
}

TCouleursBloc CouleursBloc(std::uint32_t CouleurCours) {
  TCouleursBloc c;
  switch (Valeurs.Couleurs) {
    case 1:
      c.Fond = CouleurCours;
      c.Texte = U::CouleurTexteContrastee(CouleurCours);
      break;
    // The text takes the course's colour and the background keeps its initial value.
    case 3: c.Texte = CouleurCours; break;
    default:
      // Blocks with no text have their own background, tested first so that they can still be seen
      // on the page; the monochrome and white cases come after.
      c.Fond = Contenus.BlocsVides ? FondBlocsVides : Valeurs.Couleurs == 0 ? FondMonochrome : Blanc;
      break;
  }
  return c;
}

// The margin is a five-hundredth of the page width and disappears when ten of them would exceed
// either side. A page 5000 wide gives 10, and a block 90 high gets none.
std::int32_t MargeInterieure(std::int32_t Largeur, std::int32_t Hauteur) {
  const std::int32_t marge = ZemPrinter().GetPageWidth() / 500;
  return 10 * marge > Largeur || 10 * marge > Hauteur ? 0 : marge;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  InitialiserTextesSousGrille();
  // Any buffer from an earlier call is released before the new one is made, so calling this again
  // does not leak it.
  delete TamponEmploiDuTemps;
  TamponEmploiDuTemps = new TTamponEmploiDuTemps();
  // The choices a run starts from until its settings are loaded: speed,
  // times on the grid, information texts and references taken, the whole
  // year's courses only, neither principal teachers nor teaching team.
  Valeurs = {};
  Valeurs.Vitesse = Valeurs.HoraireSurGrille = Valeurs.Infos = Valeurs.Renvois = true;
  Valeurs.QueAnneeComplete = Valeurs.SansClasseProfPrincipal = Valeurs.SansProfLeurs = true;
  Valeurs.SansClassePedaProf = true;
  Valeurs.LigneTotaux = true;
  Valeurs.DiviseurCellule = 10;
  Contenus = {};
  ColonneSurPage = LigneSurPage = HauteurRangee = 0;
  RienAImprimer = false;
}

void Terminer() {
  delete TamponEmploiDuTemps;
  // The null pointer matters because the layout functions test it before they use the gap or the
  // starting size.
  TamponEmploiDuTemps = nullptr;
}

}  // namespace zem::WinPrZem

// ===========================================================================
// The run of a timetable print over the chosen resources.

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrZemBlocs.h"
#include "print/framework/WinPrZemTextes.h"
#include "publish/mail/CourrierHTML.h"

namespace zem::WinPrZem {

namespace {

const Traduction::TTexte TextesImpression[] = {
    {"WinPrZemAucuneDonnee", "Il n'y a aucun emploi du temps à imprimer."},
    {"WinPrZemImpressionEnCours", "Impression des emplois du temps en cours"},
    {"WinPrZemImpressionMailEnCours", "Envoi des emplois du temps par e-mail en cours"},
    {"WinPrZemVeuillezPatienter", "Veuillez patienter..."},
    {"WinPrZemImpressionEmploiTemps", "Emplois du temps"},
    {"WinPrZemEmploiDuTempsDe", "Emploi du temps de"},
    {"WinImpressionImpressionImpossible", "Impression impossible"},
    {"WinImpressionAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
    {"WinImpressionAucunCoursSurLaPlageDImpression",
     "Aucun cours ne se trouve sur la plage d'impression choisie."},
    {"FicCtrlsEnvoiEmailImpossible", "Envoi de mail impossible"},
    {"FicCtrlsEmailPasEnvoyeA", "Le mail n'a pas pu être envoyé à"},
    {"FicCtrlsEmailPasEnvoyeLigne1", "Vérifiez :"},
    {"FicCtrlsEmailPasEnvoyeLigne2", "- l'adresse du destinataire,"},
    {"FicCtrlsEmailPasEnvoyeLigne3", "- les paramètres du serveur d'envoi des e-mails,"},
    {"FicCtrlsEmailPasEnvoyeLigne4", "- la connexion au réseau."},
};

// An empty title key gives an empty title instead of a translation lookup.
void Message(const std::string& Cle, const std::string& CleTitre) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(Cle),
                               CleTitre.empty() ? std::string() : Traduction::Traduire(CleTitre),
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// The wait window of the run, when it has one.
TFenetrePatience* Patience() { return PatieImp::PatienceCourante(); }

// Every record kind a run moves through, given back as it was whatever ends
// the run.
struct TPositionsRun {
  TGardePosition eleve{WinEleve::Unite()}, professeur{WinProfesseur::Unite()},
      groupe{WinGroupe::Unite()}, classe{WinClasse::Unite()}, salle{WinSalle::Unite()};
};

// What the e-mail road changes for its time: the pages become pictures,
// written into a folder of the run that its owner alone reads and that goes
// with every picture left in it, whatever ends the road. The previous
// picture writer and folder come back.
class TDossierCourriel {
 public:
  // The writer, the export flag and the folder name are saved in the initialisers, before the body
  // replaces them.
  TDossierCourriel()
      : ecrivain_(U::Services.EnregistrerImagePage),
        exporter_(U::ExporterPages),
        ancien_(DossierImagesCourriel) {
    dossier_.emplace();
    if (!dossier_->isValid()) {
      // Without a usable folder nothing has been replaced yet. Valide then tells the caller not to
      // start the loop.
      dossier_.reset();
      return;
    }
    QFile::setPermissions(dossier_->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DossierImagesCourriel = PagesDeCode::Utf16VersAnsi(dossier_->path().toStdU16String());
    U::ExporterPages = true;
    U::Services.EnregistrerImagePage = [](const QImage& Image, const U::TPageExportee& Page) {
      EcrireImagePage(Image, Page);
    };
  }
  ~TDossierCourriel() {
    // This body runs before the members are destroyed, so the writer no longer points at the
    // folder by the time the folder is removed.
    U::Services.EnregistrerImagePage = ecrivain_;
    U::ExporterPages = exporter_;
    DossierImagesCourriel = ancien_;
    PiecesJointes.clear();
  }
  TDossierCourriel(const TDossierCourriel&) = delete;
  TDossierCourriel& operator=(const TDossierCourriel&) = delete;
  bool Valide() const { return dossier_.has_value(); }

  // One picture a resource and period, its later pages stacked under the
  // first; the file named by numbers only, so that no name of the base
  // reaches the file system.
  static void EcrireImagePage(const QImage& Image, const U::TPageExportee& Page) {
    if (DossierImagesCourriel.empty()) return;
    // Genre 2, resource 15, student 0 and period 1 give EDT_2_15_0_1.gif. All four numbers are
    // needed for two resources, or two periods of one, not to share a file.
    const std::string nom = DossierImagesCourriel + "/EDT_" + std::to_string(Page.Genre) + "_" +
                            std::to_string(Page.Ressource) + "_" + std::to_string(Page.Eleve) +
                            "_" + std::to_string(Page.Periode) + ".gif";
    // A picture is first when its name is not yet among the attachments. The list must therefore
    // be emptied between mails, or a later run would add to an old file instead of starting it.
    const bool premiere =
        std::find(PiecesJointes.begin(), PiecesJointes.end(), nom) == PiecesJointes.end();
    // At 100 dots an inch, as the program's other mailed pages: a page at
    // the printer's resolution would weigh megabytes.
    const int dpi = std::max(1, ZemPrinter().Resolution());
    // A page 4800 wide at 600 dots an inch becomes 800 wide. One already at 100 or less is left as
    // it is.
    const QImage image = dpi > 100 ? Image.scaledToWidth(std::max(1, Image.width() * 100 / dpi),
                                                         Qt::SmoothTransformation)
                                   : Image;
    VclQrReport::ImageEnGif(image, nom, premiere ? 1 : 2);
    if (premiere) PiecesJointes.push_back(nom);
  }

 private:
  std::function<void(const QImage&, const U::TPageExportee&)> ecrivain_;
  bool exporter_;
  std::string ancien_;
  std::optional<QTemporaryDir> dossier_;
};

// The resources of the run: a teacher's, group's, class's or room's number,
// or a student (the class's grid under him).
struct TRessourceRun {
  std::uint32_t Ressource = 0, Eleve = 0;
};

// Tells whether the entry can be reached by mail. For a student, his own address or that of either
// responsible person is enough; otherwise only a teacher can have one, so groups, rooms and
// classes without a student give false.
bool AvecAdresse(std::uint8_t Genre, const TRessourceRun& r) {
  if (r.Eleve != 0) {
    if (!WinEleve::EmailEleve(r.Eleve).empty()) return true;
    for (const std::uint32_t resp : {WinResponsable::NumeroResponsable1DeLEleve(r.Eleve),
                                     WinResponsable::NumeroResponsable2DeLEleve(r.Eleve)})
      if (resp != 0 && !WinResponsable::EMailResponsable(resp).empty()) return true;
    return false;
  }
  return Genre == U::GenreProfesseur && !WinProfesseur::EMailProfesseur(r.Ressource).empty();
}

bool ElevesAffiches() { return WinAffichage::TypeListeAffichee == 3; }

// The page of the web publication being drawn again.
std::optional<TFichierWeb> FichierRegenere;
// The one resource of a print from the courses' display (0: the list's).
std::uint32_t RessourceImposee = 0;

// The run's list for the genre and filter, in the list's order.

std::vector<TRessourceRun> RessourcesDeLaRun(std::uint8_t Genre, std::uint8_t Filtre) {
  // The sources are tried in a fixed order: the web page being redrawn, the students on display,
  // the resource imposed by the courses' display, and last the ordinary list. The first that
  // applies gives the whole run.
  std::vector<TRessourceRun> r;
  if (RegenerationWebEnCours && FichierRegenere) {
    const TFichierWeb& f = *FichierRegenere;
    if (f.Genre == 3)
      r.push_back({WinRelationRessourceEleve::ClasseDeLEleve(f.Ressource), f.Ressource});
    else
      r.push_back({f.Ressource, 0});
    return r;
  }
  if (Genre == U::GenreClasse && ElevesAffiches()) {
    if (ServicesImpression.ElevesAImprimer)
      for (const TEleveImprime& e : ServicesImpression.ElevesAImprimer()) {
        const TRessourceRun x{e.Classe, e.Eleve};
        // The comparison serves both filters: with FiltreAvecEMail the entries that have an
        // address stay, and with the other filter those that have none.
        if (Filtre == U::FiltreAucun || AvecAdresse(Genre, x) == (Filtre == U::FiltreAvecEMail))
          r.push_back(x);
      }
    return r;
  }
  if (RessourceImposee != 0) {
    const TRessourceRun x{RessourceImposee, 0};
    if (Filtre == U::FiltreAucun || AvecAdresse(Genre, x) == (Filtre == U::FiltreAvecEMail))
      r.push_back(x);
    return r;
  }
  std::vector<std::uint32_t> ressources, valeurs;
  U::ListeRessourcesAImprimer(ressources, valeurs, Genre, Filtre);
  for (const std::uint32_t n : ressources) r.push_back({n, 0});
  return r;
}

std::string NomPrenom(const std::string& Prenom, const std::string& Nom) {
  return Prenom + " " + Nom;
}

std::string SansControles(std::string t) {
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
  return t;
}

std::string Rogner(const std::string& t) {
  const std::size_t d = t.find_first_not_of(' ');
  // A text made of blanks alone has no first character to keep and gives an empty result.
  if (d == std::string::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// The timetable of the resource mailed to each of its recipients, each in
// a mail of its own with the same pictures, deleted after the last.
void EnvoyerCourriels(const TRessourceRun& r, TCourrierHTML& Courriel) {
  // Names and addresses are collected before the first mail goes out, so the sending loop no
  // longer reads the base.
  struct TDestinataire {
    std::string Nom, Adresse;
  };
  std::vector<TDestinataire> d;
  std::string proprietaire;
  if (r.Eleve != 0) {
    proprietaire = NomPrenom(WinEleve::PrenomEleve(r.Eleve), WinEleve::NomEleve(r.Eleve));
    if (!WinEleve::EmailEleve(r.Eleve).empty())
      d.push_back({proprietaire, WinEleve::EmailEleve(r.Eleve)});
    // Number 0 means that the student has no such responsible person.
    for (const std::uint32_t resp : {WinResponsable::NumeroResponsable1DeLEleve(r.Eleve),
                                     WinResponsable::NumeroResponsable2DeLEleve(r.Eleve)})
      if (resp != 0 && !WinResponsable::EMailResponsable(resp).empty())
        d.push_back({NomPrenom(WinResponsable::PrenomsResponsable(resp),
                               WinResponsable::NomResponsable(resp)),
                     WinResponsable::EMailResponsable(resp)});
  } else {
    proprietaire = NomPrenom(WinProfesseur::PrenomProfesseur(r.Ressource),
                             WinProfesseur::NomProfesseur(r.Ressource));
    if (!WinProfesseur::EMailProfesseur(r.Ressource).empty())
      d.push_back({proprietaire, WinProfesseur::EMailProfesseur(r.Ressource)});
  }
  for (const TDestinataire& x : d) {
    // One message object serves all recipients, so PreparerCourriel has to overwrite each field
    // that a previous recipient could have left.
    PreparerCourriel(x.Nom, x.Adresse, proprietaire, PiecesJointes, Courriel);
    const bool envoye =
        ServicesImpression.Envoyer ? ServicesImpression.Envoyer(Courriel) : Courriel.Envoyer();
    // A failure is reported below and the loop goes on, so one bad address does not deprive the
    // others of their mail.
    if (envoye) continue;
    std::string texte = Traduction::Traduire("FicCtrlsEmailPasEnvoyeA") + " " + x.Adresse + "\n";
    for (const char* cle : {"FicCtrlsEmailPasEnvoyeLigne1", "FicCtrlsEmailPasEnvoyeLigne2",
                            "FicCtrlsEmailPasEnvoyeLigne3", "FicCtrlsEmailPasEnvoyeLigne4"})
      texte += Traduction::Traduire(cle) + "\n";
    Courriel.MessageErreur(texte);
    VclDialogue::AfficherMessage(true, texte, Traduction::Traduire("FicCtrlsEnvoiEmailImpossible"),
                                 gmMessage, BoutonsDeValeur(1u << mdbOk));
  }
  for (const std::string& f : PiecesJointes) {
    std::error_code e;
    // The error code form is used so that a file that cannot be deleted does not throw and stop
    // the run.
    std::filesystem::remove(PagesDeCode::AnsiVersUtf8(f), e);
  }
  // The list is emptied for the next resource, whose first picture is recognised by its absence
  // from it.
  PiecesJointes.clear();
}

// A web regeneration is not stopped inside a resource; RegenererFichiersWeb looks at the window
// between two files instead.
bool Interrompu() {
  if (RegenerationWebEnCours) return false;
  const TFenetrePatience* p = Patience();
  if (p && p->EstInterrompu()) return true;
  // For a plain preview, closing it ends the loop. The flag is not looked at when the pages go to
  // paper, mail or pictures.
  return !Dest().SurImprimante() && !Dest().SurEmail() && !U::ExporterPages && !U::ContinuerApercu;
}

}  // namespace

// Forbidden characters become blanks first and the ends are trimmed last, since the replacement
// can itself leave blanks there: "(A/B)" gives "A B".
std::string NomDestinataire(std::string Nom) {
  for (char& c : Nom)
    if (std::string_view("?\":*/\\<>|()").find(c) != std::string_view::npos) c = ' ';
  return Rogner(SansControles(std::move(Nom)));
}

void PreparerCourriel(const std::string& Nom, const std::string& Adresse,
                      const std::string& Proprietaire, const std::vector<std::string>& Pieces,
                      TCourrierHTML& Courriel) {
  Courriel.NomDestinataire = NomDestinataire(Nom);
  Courriel.AdresseDestinataire = Adresse;
  // The control characters are taken out so that a line break in a name cannot split the subject,
  // which is then held to 100 characters.
  Courriel.Sujet =
      (Traduction::Traduire("WinPrZemEmploiDuTempsDe") + " " + SansControles(Proprietaire))
          .substr(0, 100);
  Courriel.Lignes.clear();
  Courriel.PiecesJointes = Pieces;
}

bool EleveJoignable(std::uint32_t Eleve) { return AvecAdresse(U::GenreClasse, {0, Eleve}); }

namespace {

// The grid of the courses' display the user works in, while it shows a
// resource.
const TModeleGrilleZoom* GrilleDesCours() {
  const WinGrill::TServicesEvaluation& s = WinGrill::ServicesEvaluation;
  const TModeleGrilleZoom* g = s.GrilleDeTravail ? s.GrilleDeTravail() : nullptr;
  return g && g->RessourceAffichee() != 0 ? g : nullptr;
}

}  // namespace

// The hook answers first when it is set, then the grid on screen. With neither, the kind is a
// teacher, although RessourceGrilleZoom then gives 0.
std::uint8_t GenreRessourceGrilleZoom() {
  if (ServicesImpression.GenreRessourceGrilleZoom)
    return ServicesImpression.GenreRessourceGrilleZoom();
  const TModeleGrilleZoom* g = GrilleDesCours();
  return g ? WinMulti::GenreDeLAffichage(g->Genre()) : U::GenreProfesseur;
}

std::string NomRessourceGrilleZoom() {
  if (ServicesImpression.NomRessourceGrilleZoom) return ServicesImpression.NomRessourceGrilleZoom();
  const TModeleGrilleZoom* g = GrilleDesCours();
  return g ? WinMulti::NomRessource(WinMulti::GenreDeLAffichage(g->Genre()), g->RessourceAffichee())
           : std::string();
}

std::uint32_t RessourceGrilleZoom() {
  const TModeleGrilleZoom* g = GrilleDesCours();
  return g ? g->RessourceAffichee() : 0;
}

// Prints the whole list in one loop over frames, where one step is one copy of one resource's
// timetable. The settings must be loaded and the print started beforehand. NumeroPage is updated
// for the caller, and a non-null message together with the e-mail destination sends the pages by
// mail.
void ImprimerRessources(std::uint8_t, std::int32_t& NumeroPage, TCourrierHTML* Courriel,
                        std::uint8_t Filtre) {
  const std::uint8_t genre = GenreDeLaRun;
  U::CreerPeriodesImprimees();
  U::RemplirPeriodesImprimees(genre, 0);
  const std::vector<TRessourceRun> liste = RessourcesDeLaRun(genre, Filtre);
  // The numbers alone, in the same order as the list, so that SuivantesVides can be given the same
  // rank.
  std::vector<std::uint32_t> numeros;
  for (const TRessourceRun& r : liste) numeros.push_back(r.Ressource);
  if (TFenetrePatience* p = Patience(); p && !RegenerationWebEnCours) {
    p->SetValeurMin(0);
    p->SetValeurMax(static_cast<std::int32_t>(liste.size()));
  }
  const bool email = Dest().SurEmail() && Courriel;
  std::unique_ptr<TDossierCourriel> dossier;
  if (email) {
    dossier = std::make_unique<TDossierCourriel>();
    if (!dossier->Valide()) {
      // The periods created above must be released on this early exit too.
      U::LibererPeriodesImprimees();
      return;
    }
  }
  // With the same grid repeated, a sheet of 2 by 3 needs 6 copies of each resource.
  const std::size_t copies = Valeurs.MemeGrilleSurPage
                                 ? static_cast<std::size_t>(std::max(1, U::NombreX * U::NombreY))
                                 : 1;
  bool imprime = false, ressourceDessinee = false;
  // Where the page being drawn began: the first timetable on it and the
  // counter then, for a redraw at a new zoom.
  std::size_t debutPage = 0;
  std::int32_t compteurDebutPage = NumeroPage;
  // The room under the grid: the largest the run's resources need.
  Valeurs.HauteurEquipe = HauteurListeEquipe(numeros);
  Valeurs.HauteurLegende = HauteurLegendeGroupes(numeros);
  const std::size_t total = liste.size() * copies;
  std::size_t k = 0;
  while (k < total) {
    // Pending messages are handled at each step, so the window can react and the test just below
    // sees a request to stop.
    Noyau::TraiterMessages();
    if (Interrompu()) break;
    // With 6 copies, step 13 is the resource at rank 2 in its second copy, since 13 / 6 = 2 and 13
    // % 6 = 1.
    const TRessourceRun& r = liste[k / copies];
    const bool premiereCopie = k % copies == 0;
    const bool derniereCopie = k % copies + 1 == copies;
    // Each resource mailed or published is a run of its own: its pages
    // count from 1 (a published picture is one resource's pages).
    const bool uneRunParRessource = email || RegenerationWebEnCours || U::ExporterPages;
    // Its first page then writes its header line again, though the last one
    // written bore the same number.
    if (uneRunParRessource && premiereCopie) {
      NumeroPage = compteurDebutPage = 0;
      U::DernierePageNumerotee = 0;
    }
    // With one grid a period the resource comes once a period, one after
    // the other: its mail goes after the last, with every period's pages.
    const bool memeQuePrecedente = k >= copies && liste[k / copies - 1].Ressource == r.Ressource &&
                                   liste[k / copies - 1].Eleve == r.Eleve;
    // Compares both the resource and the student, because two students of one class share the
    // resource number.
    const bool memeQueSuivante = k / copies + 1 < liste.size() &&
                                 liste[k / copies + 1].Ressource == r.Ressource &&
                                 liste[k / copies + 1].Eleve == r.Eleve;
    // The flag is kept across the periods of one resource, so a single period with courses is
    // enough for its pictures to be mailed.
    if (premiereCopie && !memeQuePrecedente) ressourceDessinee = false;
    if (TFenetrePatience* p = Patience(); p && !RegenerationWebEnCours)
      p->SetValeur(static_cast<std::int32_t>(k / copies));
    U::GenreImprime = genre;
    U::RessourceImprimee = static_cast<std::int32_t>(r.Ressource);
    U::EleveImprime = static_cast<std::int32_t>(r.Eleve);
    // The title and the names read the current record, so the student and the resource tables are
    // both moved before anything is drawn.
    if (r.Eleve != 0) WinEleve::Unite().AllerA(r.Eleve);
    if (TUniteTable* t = WinRessource::UniteRessource(static_cast<TGenreRessource>(genre)))
      t->AllerA(r.Ressource);
    // Closes the sheet after this frame even if it is not full: for each resource when mailed or
    // republished, otherwise for the last one that will show something. Only the last copy can do
    // so.
    const bool derniere = derniereCopie && (email || RegenerationWebEnCours ||
                                            (Valeurs.ZoneUtile ? SuivantesVides(numeros, k / copies)
                                                               : k / copies + 1 == liste.size()));
    // The periods of the resource: with the whole year shown, those of its
    // calendar, the page of the whole year unless one grid a period is
    // printed, where each occurrence takes the next period.
    if (premiereCopie && WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete &&
        !U::SemaineActualisee) {
      // The counter is one ahead of the rank used below: the first occurrence gets 2 and takes
      // period 1, and the next gets 3 and takes period 2.
      U::PeriodeImprimee = memeQuePrecedente ? U::PeriodeImprimee + 1 : 2;
      U::RemplirPeriodesImprimees(genre, r.Ressource);
      if (U::ParPeriode) {
        U::AllerALaPeriodeImprimee(U::PeriodeImprimee - 1);
      } else {
        // Moves the current period along the list and leaves it on the whole year's entry as soon
        // as that is found.
        for (std::uint32_t rang = 1; rang <= U::NombrePeriodesImprimees(); ++rang)
          if (U::AllerALaPeriodeImprimee(static_cast<std::int32_t>(rang)) &&
              U::TablePeriodesImprimees->Periode == WinPeriode::NumeroPeriodeAnneeComplete())
            break;
      }
    }
    const bool debutDeFeuille = ColonneSurPage == 0 && LigneSurPage == 0;
    // The header is written once a sheet, with its first frame, before any timetable.
    if (debutDeFeuille) U::EcrireEntetePage(NumeroPage);
    if (DebuterEmploiDuTemps(debutDeFeuille ? 0 : 1, 0)) {
      DessinerCoursEtComplements(NumeroPage, 0);
      imprime = ressourceDessinee = true;
      // The record of what was drawn is kept only when a caller has supplied a list for it.
      if (RessourcesDessinees)
        RessourcesDessinees->push_back(
            {genre, r.Ressource, Dest().SurImprimante(), Dest().SurEmail() || U::ExporterPages});
    }
    if (DeplacerSurLaPage(derniere)) {
      // The list of references belongs to the sheet just filled, so it is printed before moving on
      // to the next page.
      ImprimerListeRenvoisApresPage(NumeroPage, derniere);
      U::PageSuivante(NumeroPage, derniere);
      if (U::ApercuARedessiner) {
        // The preview's zoom changed: the same page drawn again from its
        // first timetable, with the same number and its header.
        U::ApercuARedessiner = false;
        NumeroPage = compteurDebutPage;
        U::DernierePageNumerotee = 0;
        // The step goes back to the first frame of the sheet, and continue avoids the increment.
        // For a sheet begun at step 4 and finished at step 7, the redraw starts again at 4.
        k = debutPage;
        continue;
      }
      // The next sheet starts with the following step, and its page number is remembered for a
      // possible redraw.
      debutPage = k + 1;
      compteurDebutPage = NumeroPage;
    }
    // The mail waits for the last copy of the last period, when all the pictures of this resource
    // have been written.
    if (email && derniereCopie && !memeQueSuivante) {
      // Nothing drawn (no course in the range): the mail goes all the
      // same, without the blank page.
      if (!ressourceDessinee) {
        for (const std::string& f : PiecesJointes) {
          std::error_code e;
          std::filesystem::remove(PagesDeCode::AnsiVersUtf8(f), e);
        }
        PiecesJointes.clear();
      }
      EnvoyerCourriels(r, *Courriel);
    }
    ++k;
  }
  CompteurPages = NumeroPage;
  // Nothing is said for an empty list, which the caller handles; this message is for resources
  // that exist but have no course in the range.
  if (!liste.empty() && !imprime)
    Message("WinImpressionAucunCoursSurLaPlageDImpression", "WinImpressionImpressionImpossible");
  U::LibererPeriodesImprimees();
  // The last resource may have left a narrowed range, which must not carry over to what is printed
  // next.
  RestaurerPlage();
}

// Prints one kind of resource to the chosen destinations: paper, preview, pictures or mail,
// sometimes mail and paper in turn. The connection is opened first for mail, so that a failure
// stops the run before any page is made.
void ImprimerGenre(std::uint8_t Genre) {
  TPositionsRun positions;
  GenreDeLaRun = Genre;
  TCourrierHTML courriel;
  const bool email = Dest().SurEmail();
  if (email) {
    // The hook replaces the built-in connection when it is set.
    const bool connecte = ServicesImpression.Connecter ? ServicesImpression.Connecter(courriel)
                                                       : courriel.Connecter();
    if (!connecte) return;
  }
  // The connection goes on every path out of the run.
  struct TFermeture {
    bool email;
    ~TFermeture() {
      // The connection is closed here only when the built-in sending was used; with the hook, this
      // code leaves it alone.
      if (email && !ServicesImpression.Envoyer) CourrierHTML::FermerConnexion();
    }
  } fermeture{email};
  ZemPrinter().SetOrientation(
      WinPParm::ParametresImpressionEmploiDuTemps.Portrait[WinPParm::GenreImpressionCourant] == 1
          ? 0
          : 1);
  ZemPrinter().Title = Traduction::Traduire("WinPrZemImpressionEmploiTemps");
  U::GenreImprime = Genre;
  // A preview closed by the user stopped the last run, not this one.
  U::ContinuerApercu = true;
  U::ApercuARedessiner = false;
  // The settings come before the contents, and both before any page. A layout that does not fit
  // has already shown its message.
  if (!ChargerParametres()) return;
  DefinirContenus(Genre);
  std::int32_t page = 0;
  // One road: its print started, the loop, its print ended on every path,
  // so that no job stays open after a failure.
  const auto route = [&page](TCourrierHTML* c, std::uint8_t filtre) {
    // The object is made before the print starts, so its destructor also runs if starting throws.
    struct TFin {
      ~TFin() {
        // A job that did not start has nothing to end.
        if (Dest().SurImprimante() && !ZemPrinter().Printing) return;
        // A destructor running during another failure must not throw in turn, as that would end
        // the program; the job is marked as aborted instead.
        try {
          U::TerminerImpression(true, true);
        } catch (...) {
          ZemPrinter().Aborted = true;
        }
      }
    } fin;
    U::DebuterImpression();
    U::DernierePageNumerotee = 0;
    ImprimerRessources(0, page, c, filtre);
  };
  // With both true, everyone is printed and those with an address also get a mail. With the first
  // alone, there is only paper. With the first false, the mail goes to those with an address and
  // paper to the others. Without the hook both are true.
  const auto [imprimerTout, doublerParMail] =
      ServicesImpression.ChoixEnvoi ? ServicesImpression.ChoixEnvoi() : std::pair{true, true};
  if (!email || imprimerTout) {
    // A publication draws its pages as pictures, never on paper.
    if (!email && !Dest().AvecZoom() && !RegenerationWebEnCours && !U::ExporterPages)
      Dest().SetSurImprimante(true);
    // For the paper part of a mailing, the destination is switched to the printer and then back,
    // because the rest of the run tests it to decide what to do.
    if (email) {
      Dest().SetSurEmail(false);
      Dest().SetSurImprimante(true);
    }
    // The list is built once here just to learn whether it is empty, so that no job is started for
    // nothing.
    if (RessourcesDeLaRun(Genre, U::FiltreAucun).empty() && !RegenerationWebEnCours)
      Message("WinImpressionAucuneDonneeAImprimer", "WinImpressionImpressionImpossible");
    else
      route(nullptr, U::FiltreAucun);
    if (email) {
      Dest().SetSurImprimante(false);
      Dest().SetSurEmail(true);
    }
  }
  if (!email) return;
  if (doublerParMail || !imprimerTout) {
    Dest().SetSurImprimante(false);
    Dest().SetSurEmail(true);
    if (RessourcesDeLaRun(Genre, U::FiltreAvecEMail).empty())
      Message("WinImpressionAucuneDonneeAImprimer", "WinImpressionImpressionImpossible");
    else
      route(&courriel, U::FiltreAvecEMail);
  }
  if (!imprimerTout) {
    Dest().SetSurEmail(false);
    Dest().SetSurImprimante(true);
    // No message if this list is empty: it just means that everyone could be reached by mail.
    if (!RessourcesDeLaRun(Genre, U::FiltreSansEMail).empty()) route(nullptr, U::FiltreSansEMail);
    Dest().SetSurImprimante(false);
    Dest().SetSurEmail(true);
  }
}

// Chooses the kind of resource from what is on screen and prints it. It returns false when the
// list on display has no timetable to print.
bool ImprimerSelonAffichage() {
  // Timetable pages, whatever kind of page the print before drew (a
  // planning's leaves its own, which titles the pages as plannings).
  U::TypeImpression = 0;
  std::optional<std::uint8_t> genre;
  // The choice is changed for some displays and put back at the end, since it is shared with the
  // other prints.
  std::uint8_t choix = U::ChoixRessourcesImprimees;
  // Outside work group 3 the selected classes are printed, except for the actualised week and the
  // web, which depend on the type of list instead.
  if (WinAffichage::GroupeDeTravailCourant != 3 && !U::SemaineActualisee &&
      !RegenerationWebEnCours) {
    genre = U::GenreClasse;
    U::ChoixRessourcesImprimees = U::ChoixSelection;
  } else {
    switch (WinAffichage::TypeListeAffichee) {
      case 1:
        genre = U::GenreProfesseur;
        break;
      case 2:
      // Classes and students share the class genre; RessourcesDeLaRun tells them apart by the same
      // list type.
      case 3:
        genre = U::GenreClasse;
        break;
      case 4:
        genre = U::GenreGroupe;
        break;
      case 5:
        genre = U::GenreSalle;
        break;
      case 6:
        // The courses' display prints the timetable its grid shows.
        genre = GenreRessourceGrilleZoom();
        U::ChoixRessourcesImprimees = U::ChoixSelection;
        // The resource imposed here replaces the list in RessourcesDeLaRun, and is reset below so
        // that it does not affect a later print.
        RessourceImposee = RessourceGrilleZoom();
        break;
      default:
        break;
    }
  }
  if (genre) ImprimerGenre(*genre);
  U::ChoixRessourcesImprimees = choix;
  RessourceImposee = 0;
  return genre.has_value();
}

// Entry point for the user's print. The checks made here show their message before any wait window
// opens, and the positions of the tables are held for the whole run.
void ImprimerEmploisDuTemps() {
  if (U::RienAImprimer()) {
    Message("WinPrZemAucuneDonnee", "");
    return;
  }
  const TypeParametresImpressionEmploiDuTemps& s = WinPParm::ParametresImpressionEmploiDuTemps;
  const std::uint8_t k = WinPParm::GenreImpressionCourant;
  // Equal values pass, since the last place is included and the range then holds one place.
  if (s.HeureFin[k] < s.HeureDebut[k]) {
    Message("WinPrZemSaisieParametresIncorrecte", "");
    return;
  }
  TPositionsRun positions;
  const char* cle = Dest().SurImprimante() ? "WinPrZemImpressionEnCours"
                    : Dest().SurEmail()    ? "WinPrZemImpressionMailEnCours"
                                           : "WinPrZemVeuillezPatienter";
  // A preview is what remains when neither the printer nor the mail is the destination.
  const bool apercu = !Dest().SurImprimante() && !Dest().SurEmail();
  PatieImp::PatienterImpression(
      Traduction::Traduire(cle), [] { ImprimerSelonAffichage(); }, apercu, apercu);
}

// Draws the given web pages again by imitating, for each, the display from which it would be
// printed. The same path as an ordinary print is then followed.
void RegenererFichiersWeb(const std::vector<TFichierWeb>& Fichiers) {
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  const std::uint8_t liste = WinAffichage::TypeListeAffichee;
  const bool actualisee = U::SemaineActualisee;
  // The display state is borrowed, so it comes back by the destructor even if a page throws or the
  // loop is interrupted.
  struct TRetour {
    std::uint8_t groupe, liste;
    bool actualisee;
    ~TRetour() {
      WinAffichage::GroupeDeTravailCourant = groupe;
      WinAffichage::TypeListeAffichee = liste;
      U::SemaineActualisee = actualisee;
      RegenerationWebEnCours = false;
      U::RegenerationWeb = false;
      FichierRegenere.reset();
    }
  } retour{groupe, liste, actualisee};
  RegenerationWebEnCours = U::RegenerationWeb = true;
  std::int32_t n = 0;
  for (const TFichierWeb& f : Fichiers) {
    if (TFenetrePatience* p = Patience()) {
      if (p->EstInterrompu()) break;
      p->SetValeur(n);
    }
    ++n;
    // Maps the file's kind to the list type that ImprimerSelonAffichage expects: 0 teachers to 1,
    // 1 classes to 2, 2 rooms to 5, 3 students to 3.
    static constexpr std::uint8_t Listes[] = {1, 2, 5, 3};
    // An unknown kind has no entry in the table; it is skipped but has been counted, so the
    // progress stays in step with the list.
    if (f.Genre > 3) continue;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = Listes[f.Genre];
    U::SemaineActualisee = f.Actualise;
    // RessourcesDeLaRun takes its single entry from this, so it must be set before the print
    // starts.
    FichierRegenere = f;
    switch (f.Genre) {
      case 0:
        WinProfesseur::Unite().AllerA(f.Ressource);
        break;
      case 1:
        WinClasse::Unite().AllerA(f.Ressource);
        break;
      case 2:
        WinSalle::Unite().AllerA(f.Ressource);
        break;
      default:
        WinEleve::Unite().AllerA(f.Ressource);
        break;
    }
    ImprimerSelonAffichage();
  }
}

// Runs the regeneration under the wait window. The list is captured by reference, so the work has
// to be finished before this function returns.
void LancerRegenerationWeb(const std::vector<TFichierWeb>& Fichiers) {
  TPositionsRun positions;
  PatieImp::PatienterImpression(
      Traduction::Traduire("WinPrZemVeuillezPatienter"),
      [&Fichiers] {
        // The maximum is the number of files, matching the count given to the window for each
        // file.
        if (TFenetrePatience* p = Patience())
          p->SetValeurMax(static_cast<std::int32_t>(Fichiers.size()));
        RegenererFichiersWeb(Fichiers);
      },
      true, true);
}

// Registers the texts and the hooks and resets the state of a run. The hooks declared with a
// default have a fallback in the functions above, which test them before calling.
void InitialiserImpression() {
  Traduction::AjouterTextes(TextesImpression);
  Crochets::Declarer(
      "WinPrZem::ServicesImpression", "zem_print_pages", ServicesImpression,
      {ZEM_CROCHET_TARDIF(TServicesImpressionEmploiDuTemps, ElevesAImprimer, "WinAffEleveListe"),
       ZEM_CROCHET_PAR_DEFAUT(TServicesImpressionEmploiDuTemps, GenreRessourceGrilleZoom),
       ZEM_CROCHET_PAR_DEFAUT(TServicesImpressionEmploiDuTemps, NomRessourceGrilleZoom),
       ZEM_CROCHET_PAR_DEFAUT(TServicesImpressionEmploiDuTemps, Envoyer),
       ZEM_CROCHET_PAR_DEFAUT(TServicesImpressionEmploiDuTemps, Connecter),
       ZEM_CROCHET(TServicesImpressionEmploiDuTemps, ChoixEnvoi, "FicParamImpZEM")});
  GenreDeLaRun = 0;
  CompteurPages = 0;
  PiecesJointes.clear();
  DossierImagesCourriel.clear();
  RegenerationWebEnCours = false;
}

}  // namespace zem::WinPrZem
