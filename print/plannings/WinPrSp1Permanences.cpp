/*
 * Prints the study-hall page in one run: ranges and layout first, then title, boxes, axes and
 * legend. ImprimerEmploisDuTempsPermanence hands the run to ICL::Lancer; ImprimerPermanences fills
 * a TRun from the shared settings, lays the page out twice around the footer and draws it until
 * the preview no longer asks for it again. The drawing functions share the printer's canvas and
 * the U:: variables, which keep their values from one call to the next, so the order in which they
 * are set matters.
 */
#include "print/plannings/WinPrSp1Permanences.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/Traduction.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"

namespace zem::WinPrSp1 {
namespace {

namespace U = WinPrUtl;
namespace ICL = ImpressionsClassesLibres;
namespace W = WinPermanenceClasse;
namespace CL = ParametresClassesLibres;

const Traduction::TTexte Textes[] = {
    {"WinPrSp1AucuneDonnee", "Aucune classe n'est extraite : il n'y a rien à imprimer."},
    {"WinPrSp1SaisieParametresIncorrecte",
     "Les paramètres d'impression sont incorrects : la dernière heure imprimée précède la première."},
    {"WinPrSp1ImpressionEnCours", "Impression de la gestion des permanences en cours..."},
    {"WinPrSp1VeuillezPatienter", "Veuillez patienter..."},
    {"WinPrSp1ImpressionEmploiTemps", "Impression de la gestion des permanences"},
    {"WinPrSp1GestionDesPermanences", "Gestion des permanences"},
    {"WInPrSp1Legende", "n (effectif) :"},
    {"FicPrSp1Titre", "nombre de classes et de parties de classes n'ayant pas cours et leur effectif"},
    {"WinPrSp1LegendePointDInterrogation", "? : effectif maximum (des élèves peuvent avoir cours)"},
};

// Red is the low byte and blue the high one: 0x0000FF is red, and 0xAFFFFF below is full red and
// green with less blue.
constexpr std::uint32_t Blanc = 0xFFFFFF, Noir = 0, Rouge = 0x0000FF;
// The boxes' fill on a monochrome background: a light yellow.
constexpr std::uint32_t FondPlage = 0xAFFFFF;

TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }
TZemPrinterCanvas& Toile() { return ZemPrinter().GetCanvas(); }


// A text lowered from `hauteur` by 1 until it is narrower than the width
// (never below 1); gives the height set.
std::int32_t AjusterALaLargeur(const std::string& texte, std::int32_t hauteur,
                               std::int32_t largeur) {
  // A height of 0 or less starts at 1, where the loop has nothing left to lower. A text exactly as
  // wide as the limit is lowered once more. At 1 it may still be too wide, so DessinerAxes also
  // truncates the names.
  std::int32_t h = std::max(hauteur, 1);
  U::DefinirHauteurPolice(h);
  while (h > 1 && Dest().TextWidth(texte) >= largeur) U::DefinirHauteurPolice(--h);
  return h;
}

// The state of one run. S points at the shared settings and owns nothing. HD and HF are both
// printed, so a day shows HF - HD + 1 places.
struct TRun {
  const TypeParametresClassesLibres* S = nullptr;
  TMiseEnPagePermanences M;
  int Semaine = 1;
  int PremierJour = 0, DernierJour = 0;  // ranks, from 0
  std::int32_t HD = 0, HF = 0;           // printed places of a day
  bool Travers = false;
  std::int32_t NumeroPage = 0;
};

// The box of places [premiere, derniere] (of the day) in the band of the
// printed day i.
QRect Boite(const TRun& r, int i, std::int32_t premiere, std::int32_t derniere) {
  // Places count from the first printed one, and the last is included, hence the + 1 below. With
  // HD = 8, places 10 to 11 run from 2 to 4 column widths (or row heights) after the grid's start;
  // i picks the band on the other axis.
  const TMiseEnPagePermanences& m = r.M;
  if (r.Travers)
    return QRect(QPoint(m.GaucheGrille + (premiere - r.HD) * m.LargeurColonne, m.HautGrille + i * m.HauteurLigne),
                 QPoint(m.GaucheGrille + (derniere + 1 - r.HD) * m.LargeurColonne,
                        m.HautGrille + (i + 1) * m.HauteurLigne));
  return QRect(QPoint(m.GaucheGrille + i * m.LargeurColonne, m.HautGrille + (premiere - r.HD) * m.HauteurLigne),
               QPoint(m.GaucheGrille + (i + 1) * m.LargeurColonne,
                      m.HautGrille + (derniere + 1 - r.HD) * m.HauteurLigne));
}

// PlagesDuJour gives places of the week grid while Boite wants places of the day: with 24 places a
// day, place 34 of day 1 becomes 10.
void DessinerPlages(const TRun& r, const TPermanenceClasse& p) {
  const std::int32_t ppj = W::PlacesParJour();
  for (int jour = r.PremierJour; jour <= r.DernierJour; ++jour) {
    const int i = jour - r.PremierJour;
    for (const TPlageImprimee& g : PlagesDuJour(p, jour, r.HD, r.HF)) {
      const QRect b = Boite(r, i, g.Premiere - jour * ppj, g.Derniere - jour * ppj);
      // The brush is opaque for the box's fill, then clear for the label, which would otherwise
      // paint its own background over that fill.
      Toile().BrushClear = false;
      Toile().BrushColor = r.S->FondGris != 0 ? FondPlage : Blanc;
      Toile().PenColor = Noir;
      U::TracerRectangle(b.left(), b.top(), b.right(), b.bottom());
      const std::string texte = std::to_string(g.NombreClasses) + " (" + g.Effectif + ")";
      Toile().Font.setBold(false);
      // Each label starts again from T, so a narrow box does not shrink the labels that follow.
      AjusterALaLargeur(texte, r.M.T, b.right() - b.left());
      const std::int32_t l = Dest().TextWidth(texte), h = Dest().TextHeight(texte);
      Toile().BrushClear = true;
      U::EcrireTexte(b.left() + (b.right() - b.left() - l) / 2, b.top() + (b.bottom() - b.top() - h) / 2,
                     texte);
    }
  }
  Toile().BrushClear = true;
}

// The geometry goes into the U:: variables before the hour labels are written, since those calls
// receive just the orientation and the origin. HF is printed but FinPlaces is one past it: HD = 8
// and HF = 17 give FinPlaces 18 and NombrePlaces 10.
void DessinerAxes(const TRun& r) {
  const TMiseEnPagePermanences& m = r.M;
  const std::int32_t jours = r.DernierJour - r.PremierJour + 1;
  U::PremierePlace = r.HD;
  U::FinPlaces = r.HF + 1;
  U::NombrePlaces = r.HF + 1 - r.HD;
  U::LargeurCase = m.LargeurColonne;
  U::HauteurCase = m.HauteurLigne;
  U::GaucheGrille = m.GaucheGrille;
  U::HautGrille = m.HautGrille;
  U::DroiteGrille = m.DroiteGrille;
  U::BasGrille = m.BasGrille;
  U::YLibellesColonnes = m.YEntete;
  U::XLibellesLignes = m.XLegende;
  U::YTitre = m.T;
  const std::int32_t origine = r.Travers ? m.GaucheGrille : m.HautGrille;
  Toile().BrushClear = true;
  // HoraireDansCours wins over HoraireSurGrille, and a page of a single place takes this branch
  // whatever the settings.
  if (r.S->HoraireDansCours != 0 || U::NombrePlaces == 1)
    U::EcrireBornesJournee(r.Travers, origine);
  else if (r.S->HoraireSurGrille != 0)
    U::EcrireHorairesPlaces(r.Travers, origine);
  else
    U::EcrireHeures(r.Travers, origine);
  Toile().Font.setBold(true);
  std::vector<std::string> noms;
  for (int jour = r.PremierJour; jour <= r.DernierJour; ++jour)
    noms.push_back(ICL::TexteJour(r.Semaine, jour));
  if (r.Travers) {
    // Each name at the height the one before it left, no wider than the
    // band of the row titles.
    std::int32_t h = std::min(U::HauteurTexte, m.T);
    for (std::size_t i = 0; i < noms.size(); ++i) {
      const std::int32_t largeur = m.GaucheGrille - m.XLegende;
      h = AjusterALaLargeur(noms[i], h, largeur);
      // A copy, because truncation shortens the string. It counts when the height has come down to
      // 1 and the name is still too wide.
      std::string nom = noms[i];
      U::TronquerALaLargeur(nom, largeur);
      const std::int32_t y = m.HautGrille + static_cast<std::int32_t>(i) * m.HauteurLigne + m.HauteurLigne / 2;
      U::EcrireTexte(m.XLegende + (largeur - Dest().TextWidth(nom)) / 2, y, nom);
    }
    for (std::int32_t i = 1; i < jours; ++i) {
      U::DeplacerA(m.GaucheGrille, m.HautGrille + i * m.HauteurLigne);
      U::TracerLigneVers(m.DroiteGrille, m.HautGrille + i * m.HauteurLigne);
    }
  } else {
    // One height for every name, each narrower than its column.
    std::int32_t h = std::min(U::HauteurTexte, m.T);
    // The height found for one name is where the next starts, so it can only go down: from 12,
    // names needing 10, 11 and 9 end at 9 for all.
    for (const std::string& nom : noms) h = AjusterALaLargeur(nom, h, m.LargeurColonne);
    U::DefinirHauteurPolice(h);
    for (std::size_t i = 0; i < noms.size(); ++i) {
      std::string nom = noms[i];
      U::TronquerALaLargeur(nom, m.LargeurColonne);
      const std::int32_t x = m.GaucheGrille + static_cast<std::int32_t>(i) * m.LargeurColonne;
      U::EcrireTexte(x + (m.LargeurColonne - Dest().TextWidth(nom)) / 2, m.YEntete, nom);
    }
    for (std::int32_t i = 1; i < jours; ++i) {
      U::DeplacerA(m.GaucheGrille + i * m.LargeurColonne, m.HautGrille);
      U::TracerLigneVers(m.GaucheGrille + i * m.LargeurColonne, m.BasGrille);
    }
  }
  Toile().Font.setBold(false);
  // The days' far edges and the grid's sides, thick.
  const int plume = Toile().PenWidth;
  // Put back after the frame: a page drawn again for the preview would otherwise get its boxes
  // outlined at 3.
  Toile().PenWidth = 3;
  for (std::int32_t i = 1; i <= jours; ++i) {
    if (r.Travers) {
      U::DeplacerA(m.GaucheGrille, m.HautGrille + i * m.HauteurLigne);
      U::TracerLigneVers(m.DroiteGrille, m.HautGrille + i * m.HauteurLigne);
    } else {
      U::DeplacerA(m.GaucheGrille + i * m.LargeurColonne, m.HautGrille);
      U::TracerLigneVers(m.GaucheGrille + i * m.LargeurColonne, m.BasGrille);
    }
  }
  U::TracerCadre(m.GaucheGrille, m.HautGrille, m.DroiteGrille, m.BasGrille);
  Toile().PenWidth = plume;
}

// The boxes are filled before the axes are drawn, so that the day lines and the frame stay visible
// over the fills.
void DessinerPage(TRun& r, const TPermanenceClasse& p, std::int32_t largeur) {
  const TMiseEnPagePermanences& m = r.M;
  // The title, centred over the grid (its last W pixels when wider).
  std::string titre = Titre(r.Semaine, r.PremierJour, r.DernierJour, r.S->Commentaire.str());
  Toile().Font.setBold(true);
  ICL::AjusterTitre(titre, 3 * m.T / 2, m.T - 1, largeur, 5, 4);
  const std::int32_t gauche = m.DroiteGrille > largeur ? m.DroiteGrille - largeur : 0;
  U::EcrireTexte(gauche + (m.DroiteGrille - gauche - Dest().TextWidth(titre)) / 2, m.T, titre);
  Toile().Font.setBold(false);
  DessinerPlages(r, p);
  DessinerAxes(r);
  // The legend, in red under the grid.
  const std::string legende = Traduction::Traduire("WInPrSp1Legende") + " " +
                              Traduction::Traduire("FicPrSp1Titre") + "   - " +
                              Traduction::Traduire("WinPrSp1LegendePointDInterrogation");
  Toile().FontColor = Rouge;
  AjusterALaLargeur(legende, m.T, largeur);
  // This falls in the strip of 3T/2 kept free by CalculerMiseEnPage: with T = 40, the legend
  // starts 5 pixels under the grid, in a strip of 60.
  U::EcrireTexte(m.GaucheGrille, m.BasGrille + m.T / 8, legende);
  Toile().FontColor = Noir;
  U::DefinirHauteurPolice(U::HauteurTexte);
}

}  // namespace

// Every place of the day is looked up, and a range answers for each place it covers, so the set of
// (first, last) pairs keeps it once. With 24 places a day, day 1 and places 8 to 17, the limits
// are 32 and 41: a range on 32 to 33 is met twice and listed once.
std::vector<TPlageImprimee> PlagesDuJour(const TPermanenceClasse& p, int jour,
                                         std::int32_t heureDebut, std::int32_t heureFin) {
  const std::int32_t ppj = W::PlacesParJour();
  const std::int32_t debut = jour * ppj + heureDebut, fin = jour * ppj + heureFin;
  std::set<std::pair<std::int32_t, std::int32_t>> vues;
  std::vector<TPlageImprimee> l;
  for (std::int32_t place = jour * ppj; place < (jour + 1) * ppj; ++place) {
    const TPlagePermanenceClasse* g = p.PlagePermanence(place);
    if (!g) continue;
    const std::int32_t premiere = g->Place, derniere = g->Place + g->Duree - 1;
    // A range that crosses a limit is dropped whole, not cut: 31 to 33 is left out when the first
    // printed place is 32.
    if (premiere < debut || derniere > fin) continue;
    if (!vues.insert({premiere, derniere}).second) continue;
    l.push_back({g->NombreClasses(), premiere, derniere, g->TexteEffectif().substr(0, 15)});
  }
  std::sort(l.begin(), l.end(), [](const TPlageImprimee& a, const TPlageImprimee& b) {
    return std::pair(a.Premiere, a.Derniere) < std::pair(b.Premiere, b.Derniere);
  });
  return l;
}

TMiseEnPagePermanences CalculerMiseEnPage(const TEntreesPermanences& e) {
  TMiseEnPagePermanences m;
  // The floors of 1 here and below keep the divisions from meeting a zero when the sheet, the days
  // or the places are empty.
  const std::int32_t P = std::max(e.Largeur, 1), H = std::max(e.Hauteur, 1);
  // One gap is added to the width before sharing, then taken off each share. For P = 4000 and two
  // timetables the gap is 100: 4100 / 2 - 100 = 1950, and 1950 + 100 + 1950 fills the sheet. This
  // local W hides the namespace alias W.
  const std::int32_t W = e.NombreX > 1 ? std::max((P / 40 + P) / e.NombreX - P / 40, 1) : P;
  m.LargeurBloc = W;
  const std::int32_t jours = std::max(e.Jours, 1), places = std::max(e.Places, 1);
  m.T = std::max(e.Portrait ? H / 89 : H / 59, 1);
  m.YEntete = H / 15;
  m.HautGrille = H / 11;
  // The legend's line is kept under the grid.
  const std::int32_t hauteurGrille = std::max(H - H / 11 - 3 * m.T / 2, 1);
  // The far edges are rebuilt from the rounded cell sizes, so the frame falls on the last cell's
  // edge rather than on the sheet's. With W = 2000 and 10 places across, the grid starts at 142,
  // columns are 185 wide and the right edge is 1992.
  if (e.HeuresEnAbscisse) {
    m.XLegende = W / 150;
    m.GaucheGrille = W / 14;
    m.LargeurColonne = (W - W / 14) / places;
    m.HauteurLigne = hauteurGrille / jours;
    m.DroiteGrille = m.GaucheGrille + places * m.LargeurColonne;
    m.BasGrille = m.HautGrille + jours * m.HauteurLigne;
    m.Dixieme = m.HauteurLigne / std::max(e.Diviseur, 1);
  } else {
    m.XLegende = 0;
    m.GaucheGrille = W / 26;
    m.LargeurColonne = (W - W / 26) / jours;
    m.HauteurLigne = hauteurGrille / places;
    m.DroiteGrille = m.GaucheGrille + jours * m.LargeurColonne;
    m.BasGrille = m.HautGrille + places * m.HauteurLigne;
    m.Dixieme = m.LargeurColonne / std::max(e.Diviseur, 1);
  }
  return m;
}

std::string Titre(int semaine, int premierJour, int dernierJour, const std::string& commentaire) {
  std::string t = Traduction::Traduire("WinPrSp1GestionDesPermanences");
  // A last day before the first counts as one day here too.
  if (dernierJour <= premierJour) t += " -";
  t += " " + ICL::TexteJours(semaine, premierJour, dernierJour);
  if (!commentaire.empty()) t += " - " + commentaire;
  return t;
}

void ImprimerPermanences(const ICL::TAffichage& a) {
  const TypeParametresClassesLibres& s = CL::Parametres;
  TPermanenceClasse p;
  ICL::Calculer(p, a);
  TRun r;
  r.S = &s;
  r.Semaine = a.Semaine;
  // The settings count days from 1, the ranks from 0. Days 2 to 4 become ranks 1 to 3; a last day
  // before the first is raised to it, and one past the worked days is brought back to the last.
  r.PremierJour = std::max(s.PremierJour, 1) - 1;
  r.DernierJour = std::min(std::max(s.DernierJour, s.PremierJour), W::NombreJours()) - 1;
  r.HD = s.PremierePlace;
  r.HF = std::min(s.DernierePlace, W::PlacesParJour() - 1);
  r.Travers = s.HeuresEnAbscisse != 0;
  U::HauteurTexte = s.TailleTexte;
  U::HauteurTexteMin = s.TailleTexteMin;
  U::AvecDate = s.DateEtHeure != 0;
  U::AvecNumeroPage = s.NumeroPage != 0;
  // Keep this before the page is measured: the U:: margins are read after the margin settings have
  // been handed over here.
  const ICL::TTravail travail({s.Portrait != 0, Traduction::Traduire("WinPrSp1ImpressionEmploiTemps"),
                               s.MargeGauche, s.MargeHaut, s.MargeDroite, s.MargeBas, s.Police.str(),
                               false});
  const std::int32_t largeur =
      std::max(ZemPrinter().GetPageWidth() - U::MargeGauche - U::MargeDroite, 1);
  std::int32_t hauteur = std::max(ZemPrinter().GetPageHeight() - U::MargeHaut - U::MargeBas, 1);
  TEntreesPermanences e;
  e.Largeur = largeur;
  e.Hauteur = hauteur;
  e.Portrait = s.Portrait != 0;
  e.HeuresEnAbscisse = r.Travers;
  e.Jours = r.DernierJour - r.PremierJour + 1;
  e.Places = r.HF - r.HD + 1;
  e.Diviseur = s.Reserve88;
  e.NombreX = s.NombreX;
  // The footer is measured on the usable width at the title size of the
  // usable height.
  U::HauteurTitre = CalculerMiseEnPage(e).T;
  // The second layout, with the footer's height removed, is the one drawn. In portrait, 3300
  // pixels give T = 37; a footer of 150 leaves 3150 and T = 35, so HauteurTitre is set again
  // below.
  e.Hauteur = std::max(hauteur - U::HauteurPiedDePage(largeur, s.PiedDePage.str()), 1);
  r.M = CalculerMiseEnPage(e);
  U::HauteurTitre = r.M.T;
  U::SeuilCellule = r.M.Dixieme;
  U::ReductionParMoitie = s.Vitesse != 0;
  // 0 is portrait with the hours down, 1 portrait with the hours across, 2 and 3 the same in
  // landscape.
  U::Disposition = static_cast<std::uint8_t>((s.Portrait != 0 ? 0 : 2) + (r.Travers ? 1 : 0));
  do {
    DessinerPage(r, p, r.M.LargeurBloc);
    // Kept before the header and the page change, which are given the counter, so that a page
    // drawn again carries the same number.
    const std::int32_t numero = r.NumeroPage;
    U::EcrireEntetePage(r.NumeroPage);
    U::PageSuivante(r.NumeroPage, true);
    if (!U::ApercuARedessiner) break;
    // The preview asks for the page again (its zoom changed).
    U::ApercuARedessiner = false;
    r.NumeroPage = numero;
    U::DernierePageNumerotee = 0;
  } while (true);
}

void ImprimerEmploisDuTempsPermanence(const ICL::TAffichage& a) {
  const TypeParametresClassesLibres& s = CL::Parametres;
  // Equal first and last places are accepted and print a single place. The lambda holds a by
  // reference, so it has to run before this call returns.
  ICL::Lancer({"WinPrSp1AucuneDonnee", "WinPrSp1SaisieParametresIncorrecte", "WinPrSp1ImpressionEnCours",
               "WinPrSp1VeuillezPatienter"},
              s.DernierePlace >= s.PremierePlace, [&a] { ImprimerPermanences(a); });
}

// To be called before the first print, as the titles, messages and legend are looked up by these
// keys.
void InitialiserPermanences() {
  Traduction::AjouterTextes(Textes);
}

}  // namespace zem::WinPrSp1
