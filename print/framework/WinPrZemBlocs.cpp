/*
 * Draws a timetable's courses day by day and overlap group by overlap group, through the tables
 * that WinPrUtl builds and shares. DessinerCoursEtComplements resets the references, chooses the
 * contents, then sends a group either to DessinerBlocsCours, which draws block after block, or to
 * DessinerBlocsRenvoi, which draws grey blocks. Most helpers work on the current record of
 * TableBlocsJour, so that record has to be positioned before they are called. Text size, brush and
 * font colour are shared state too: a block changes them and puts them back for the next one. The
 * references gathered on the way are printed afterwards by ImprimerListeRenvoisApresPage.
 */
#include "print/framework/WinPrZemBlocs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Domaine.h"
#include "framework/noyau/Noyau.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrZemTextes.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinPrZem {

namespace U = WinPrUtl;

namespace {

TZemPrinterCanvas& ToileBlocs() { return ZemPrinter().GetCanvas(); }
TZemCanvasDestination& DestBlocs() { return ZemCanvasDestination(); }

// Colours are held in the VCL's blue-green-red order, so the low byte is red: 0x0000FF is pure red
// and 0xFF0000 pure blue.
constexpr std::uint32_t Rouge = 0x0000FF, Vert = 0x008000, Bleu = 0xFF0000;

// At least 1, because the callers use the result as the divisor of a modulo.
std::int32_t PlacesParJour() { return std::max(U::PlacesDuJour(), 1); }

// The time label of a place of the day: its start (Horaires1) or its end
// (Horaires2).
std::string HeureDePlace(bool Debut, std::int32_t Place) {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::vector<THorairePlace>& h = Debut ? d.Horaires1 : d.Horaires2;
  // A place outside the table gives an empty text, which the label code takes as "no label". The
  // negative test has to come before the cast to an unsigned index.
  if (Place < 0 || static_cast<std::size_t>(Place) >= h.size()) return {};
  return h[static_cast<std::size_t>(Place)].Heure.str();
}

// The printed resource made the current record of its table for the time of
// a test that reads it so; its position given back after.
struct TRessourceCourante {
  TUniteTable* unite = nullptr;
  std::optional<TGardePosition> garde;
  TRessourceCourante() {
    // Kinds above GenreSalle and a resource number of 0 or less move nothing; the guard then stays
    // empty and there is no position to give back.
    if (U::GenreImprime > U::GenreSalle || U::RessourceImprimee <= 0) return;
    unite = WinRessource::UniteRessource(static_cast<TGenreRessource>(U::GenreImprime));
    if (!unite || !unite->Handle()) return;
    // The guard takes the position before AllerA changes it, and gives it back when this object
    // goes out of scope.
    garde.emplace(*unite);
    unite->AllerA(static_cast<std::uint32_t>(U::RessourceImprimee));
  }
};

// The contents of the current block built from the printed resource's
// point of view; the printed resource given back (a student's block prints
// the part of his that takes the course).
void ContenusDuBloc(std::uint32_t Cours) {
  const std::uint8_t genre = U::GenreImprime;
  const std::int32_t ressource = U::RessourceImprimee;
  // The contents table is created before it is filled, and GenreImprime and RessourceImprimee are
  // read before both calls, since filling it may replace them.
  U::CreerContenusBlocs();
  U::ConstruireContenuBloc(Cours);
  U::GenreImprime = genre;
  U::RessourceImprimee = ressource;
}

// The colour of the course for the printed resource: its subject's for this
// resource (or the course's), or its site's.
std::uint32_t CouleurDuCours(std::uint32_t Cours, std::uint32_t Matiere) {
  // CouleurCoursCourant is given no number and works from the current records, so the course and
  // its subject are made current here and both positions are restored on return.
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeMatiere(WinMatiere::Unite());
  if (!WinCours::Unite().AllerA(Cours)) return Blanc;
  // The subject given by the caller wins; 0 falls back on the course's own. A course that cannot
  // be reached is white.
  const std::uint32_t matiere = Matiere != 0 ? Matiere : WinCours::Unite().Tampon()->Matiere;
  // Without a subject the table is sent to record 0, so that the colour is not taken from
  // whichever subject was current before.
  if (matiere == 0 || !WinMatiere::Unite().AllerA(matiere)) WinMatiere::Unite().AllerA(0);
  return U::CouleurCoursCourant();
}

// BrushClear is off just for the fill and is left on afterwards, whatever it was before, so that
// later texts do not paint a ground of their own.
void Remplir(std::uint32_t Fond, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2) {
  ToileBlocs().BrushColor = Fond;
  ToileBlocs().BrushClear = false;
  DestBlocs().FillRect(U::RectanglePage(x1, y1, x2, y2));
  ToileBlocs().BrushClear = true;
}

std::int32_t LargeurBloc(const std::string& Texte) { return DestBlocs().TextWidth(Texte); }

bool ActualiseMarque() {
  // Kinds 0 and 1 carry no mark, and neither does any block outside an actualised week.
  return U::SemaineActualisee && U::TableBlocsJour && U::TableBlocsJour->Genre > 1;
}

// The mark's colour for a text of the actualised week.
std::uint32_t CouleurDeMarque(std::uint8_t Genre) {
  switch (Genre) {
    case 2: case 6: return Rouge;
    case 5: case 7: return Bleu;
    case 4: return U::GenreImprime == U::GenreProfesseur ? Rouge : Vert;
    default: return Noir;
  }
}

// The labels of the block written at its top: start time, end time, periods
// and week, at the largest size from Taille down by 2 at which the line fits.
void EcrireHorairesEtSemaine(std::uint32_t Cours, std::int32_t x1, std::int32_t x2,
                             std::int32_t y1, std::int32_t y2, std::int32_t Taille,
                             std::int32_t Marge) {
  const std::string debut = HoraireDebutDuBloc(), fin = HoraireFinDuBloc();
  const std::string semaine = TexteSemaineDuBloc();
  std::string periodes;
  const std::string noms = TextePeriodesDuCours(Cours, false);
  const std::string abreviations = noms.empty() ? noms : TextePeriodesDuCours(Cours, true);
  // Returns before any font change when there is nothing to write.
  if (debut.empty() && fin.empty() && semaine.empty() && noms.empty()) return;
  const std::int32_t avant = U::HauteurTexte;
  const std::int32_t disponible = x2 - x1 - 2 * Marge;
  const auto ligne = [&](const std::string& p) {
    // The end label counts in the width only when places run across, since otherwise it goes to
    // the bottom of the block. Without a start label it is counted twice.
    std::int32_t l = LargeurBloc(debut) + LargeurBloc(semaine) + (p.empty() ? 0 : LargeurBloc(" " + p + "  "));
    if (Valeurs.PlacesEnTravers && !fin.empty())
      l += debut.empty() ? 2 * LargeurBloc(fin) : LargeurBloc(fin);
    return l;
  };
  std::int32_t taille = std::max(Taille, 1);
  // At each size the full period names are tried first and the abbreviations second, before the
  // size goes down. From 8 the sizes are 8, 6, 4, 2, 1; at 1 the loop stops even if the line is
  // still too wide.
  for (;;) {
    U::DefinirHauteurPolice(taille);
    periodes = noms;
    if (ligne(periodes) > disponible) periodes = abreviations;
    if (ligne(periodes) <= disponible || taille < 2) break;
    taille = std::max(taille - 2, 1);
  }
  // Empty blocks get no labels, but the text height is still restored below.
  if (!Contenus.BlocsVides) {
    U::HauteurTexte = taille;
    U::DefinirHauteurPolice(taille);
    ToileBlocs().BrushColor = Blanc;
    ToileBlocs().BrushClear = false;
    ToileBlocs().FontColor = Noir;
    if (!debut.empty()) U::EcrireEtiquette(debut, x1, y1);
    std::int32_t droite = x2;
    if (!fin.empty()) {
      const std::int32_t P = PlacesParJour();
      const U::TBlocJour& b = *U::TableBlocsJour;
      // The end label gives the end of the block's last place, compared here with the start of the
      // place after it. With 10 places a day, Debut 26 and Longueur 2, the end of place 7 is
      // compared with the start of place 8. When equal, the label is set from the block's edge
      // outwards, as the next start label would be; otherwise it stays inside.
      const bool meme = fin == HeureDePlace(true, (b.Debut + b.Longueur) % P);
      if (Valeurs.PlacesEnTravers) {
        if (meme) {
          U::EcrireEtiquette(fin, x2, y1);
        } else {
          U::EcrireEtiquetteAGauche(fin, x2, y1);
          // The week and periods text is moved left by the width of the end label, which takes the
          // corner.
          droite = x2 - LargeurBloc(fin);
        }
      } else if (meme) {
        U::EcrireEtiquette(fin, x1, y2);
      } else {
        U::EcrireEtiquetteAuDessus(fin, x1, y2);
      }
    }
    const std::string aDroite = (periodes.empty() ? "" : " " + periodes + "  ") + semaine;
    if (!aDroite.empty()) U::EcrireEtiquetteAGauche(aDroite, droite, y1);
    ToileBlocs().BrushClear = true;
  }
  U::HauteurTexte = avant;
  U::DefinirHauteurPolice(avant);
}

// The course's block drawn in its rectangle; a block without one has its
// contents sent to the references.
void DessinerBloc(std::uint8_t) {
  // Taken by value, so that its fields stay those of this block whatever the calls below do to the
  // table's current record.
  const U::TBlocJour b = *U::TableBlocsJour;
  ContenusDuBloc(b.Cours);
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  if (!U::CoordonneesBloc(x1, x2, y1, y2)) {
    // A block with no rectangle still gets a reference, provided it has contents; the first
    // content is made current before the reference is given.
    if (Xi::NombreArticles(U::TableContenusBlocs) > 0 &&
        Xi::AllerAuRang(U::TableContenusBlocs, 1, 1)) {
      U::AttribuerRenvoi();
      U::CopierLignesCours();
    }
    return;
  }
  const bool marque = ActualiseMarque();
  TCouleursBloc couleurs;
  if (marque) {
    // The colours come back through the canvas: ColorerBlocActualise sets brush and font, and they
    // are read from there for the fill below.
    ColorerBlocActualise();
    couleurs.Fond = ToileBlocs().BrushColor;
    couleurs.Texte = ToileBlocs().FontColor;
  } else {
    couleurs = CouleursBloc(CouleurDuCours(b.Cours, b.Matiere));
  }
  Remplir(couleurs.Fond, x1, y1, x2, y2);
  ToileBlocs().FontColor = couleurs.Texte;

  const std::int32_t depart = U::HauteurTexte;
  const std::int32_t marge = MargeInterieure(x2 - x1, y2 - y1);
  // Both flags are set before the measuring loop and cleared at the end of the block, so they
  // cannot leak into the next one.
  U::BlocAvecLigneEnTete = !TextePeriodesDuCours(b.Cours, false).empty();
  U::BlocAvecMarque = marque && !b.TexteMarque.str().empty();
  const std::int32_t a1 = x1 + marge, a2 = x2 - marge, c1 = y1 + marge, c2 = y2 - marge;
  bool tient = false;
  std::int32_t decalage = 0;
  // Measures at the current height and shrinks until MesurerTexteBloc no longer asks for less or
  // the minimum is reached. At the minimum the text may still not fit; "tient" is then false and
  // the compact writing is used.
  for (;;) {
    bool reduire = false;
    U::DefinirHauteurPolice(U::HauteurTexte);
    U::MesurerTexteBloc(a1, a2, c1, c2, reduire, tient, decalage);
    if (!reduire || U::HauteurTexte <= U::HauteurTexteMin) break;
    U::HauteurTexte = U::HauteurSuivante(U::HauteurTexte, U::HauteurTexteMin, Valeurs.Vitesse);
  }
  // With colour mode 1 the text colour is chosen again from the fill, overriding the one set
  // before measuring.
  if (Valeurs.Couleurs == 1) ToileBlocs().FontColor = U::CouleurTexteContrastee(couleurs.Fond);
  std::int32_t ligne = 0;
  if (tient)
    U::EcrireTexteBloc(a1, a2, c1, c2, ligne, decalage);
  else
    U::EcrireTexteBlocCompact(a1, a2, c1, c2, ligne, decalage);
  U::CopierLignesCours();
  // The height the texts ended at is kept before HauteurTexte goes back to its starting value.
  const std::int32_t ecrite = U::HauteurTexte;
  // The free height under the texts stands for the room of the labels.
  std::int32_t libre = decalage;
  if (U::BlocAvecMarque && libre == 0) libre = U::HauteurTexteMin;
  U::HauteurTexte = depart;
  U::DefinirHauteurPolice(depart);
  // Label size: the starting height when a line of it is lower than the free room, else the free
  // room itself, else, with no room at all, the size of the texts. With a start of 40 and a line
  // height of 45, a room of 50 gives 40, a room of 30 gives 30.
  const std::int32_t taille = DestBlocs().TextHeight("W") < libre ? depart : libre != 0 ? std::min(libre, depart) : ecrite;
  EcrireHorairesEtSemaine(b.Cours, x1, x2, y1, y2, taille, marge);
  if (U::BlocAvecMarque) EcrireTexteActualise(x1, x2, y1, y2);
  ToileBlocs().FontColor = Noir;
  U::TracerCadre(x1, y1, x2, y2);
  U::BlocAvecLigneEnTete = U::BlocAvecMarque = false;
  // The next block has to start from the wished size again, not from the size this one shrank to.
  U::HauteurTexte = depart;
  U::DefinirHauteurPolice(depart);
}

}  // namespace

std::vector<std::int32_t> TaillesEssayees(std::int32_t Depart, std::int32_t Minimum, bool Vitesse) {
  // Depart is in the list even when it is already at or below Minimum. The loop relies on
  // HauteurSuivante giving a smaller size each time until Minimum is reached.
  std::vector<std::int32_t> r{Depart};
  while (r.back() > Minimum) r.push_back(U::HauteurSuivante(r.back(), Minimum, Vitesse));
  return r;
}

bool CoursToutesSemaines(std::uint32_t Cours) {
  // Keeps the printed resource's record current until the function returns, as
  // RessourceSurAnneeComplete needs.
  TRessourceCourante ressource;
  return U::RessourceSurAnneeComplete(U::GenreImprime, Cours);
}

std::string TextePeriodesDuCours(std::uint32_t Cours, bool Abreviations) {
  // Period names tell courses apart only when several periods share one grid, so nothing is
  // written with fewer than two printed periods or with one grid per period.
  if (U::NombrePeriodesImprimees() < 2 || Valeurs.QueAnneeComplete || Valeurs.UneGrilleParPeriode)
    return {};
  TCours c{};
  if (!WinCours::Unite().CopierArticle(Cours, &c)) return {};
  std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(c.Calendrier);
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // The whole year is removed before counting: a calendar with the year and one other period
  // leaves 1, and nothing is written.
  std::erase(periodes, annee);
  if (periodes.size() < 2 || CoursToutesSemaines(Cours)) return {};
  // Held over the whole loop, as the test made for each period reads the resource's current
  // record.
  TRessourceCourante ressource;
  std::string texte;
  for (std::uint32_t p : periodes) {
    const TypeDomaineHebdomadaire semaines = WinPeriode::DomaineDeLaPeriode(p);
    if (!semaines.Inclus(c.DomaineCours) ||
        !U::RessourceConcerneeSurPeriode(U::GenreImprime, Cours, semaines))
      continue;
    // The name functions read the current period, so the table is moved for this name and put back
    // at the end of each turn.
    TGardePosition garde(WinPeriode::Unite());
    if (!WinPeriode::Unite().AllerA(p)) continue;
    const std::string nom =
        Abreviations ? WinPeriode::AbreviationPeriodeCourante() : WinPeriode::LibellePeriodeCourante();
    texte += (texte.empty() ? "" : "  ") + nom;
  }
  return texte;
}

std::string TexteSemaineDuBloc() {
  if (!U::TableBlocsJour || Xi::NumeroCourant(U::TableBlocsJour) == 0) return {};
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // 0 is week A and 1 is week B; other values mean the block has no week to name.
  switch (U::TableBlocsJour->Alternance) {
    case 0: return " " + base.NomSemaineA.str() + " ";
    case 1: return " " + base.NomSemaineB.str() + " ";
    default: return {};
  }
}

std::string HoraireDebutDuBloc() {
  if (!U::TableBlocsJour || Xi::NumeroCourant(U::TableBlocsJour) == 0) return {};
  const U::TBlocJour& b = *U::TableBlocsJour;
  const std::int32_t P = PlacesParJour();
  // No start label for a block that begins at the first printed place, nor when the grid has a
  // single place.
  if (!Valeurs.HorairesDansBlocs || U::NombrePlaces <= 1 || !b.DebutMarque ||
      b.Debut % P == U::PremierePlace)
    return {};
  return HeureDePlace(true, b.Debut % P);
}

std::string HoraireFinDuBloc() {
  if (!U::TableBlocsJour || Xi::NumeroCourant(U::TableBlocsJour) == 0) return {};
  const U::TBlocJour& b = *U::TableBlocsJour;
  const std::int32_t P = PlacesParJour();
  // Debut counts places through the week, so the modulo gives the place in the day, and "fin" is
  // the first place after the block. With 10 places a day, Debut 23 and Longueur 2, fin is 5 and
  // the label is the end of place 4.
  const std::int32_t fin = (b.Debut % P) + b.Longueur;
  // No label when the block reaches the end of the grid or of the day. The length test also keeps
  // fin - 1 from naming a place before the block.
  if (!Valeurs.HorairesDansBlocs || U::NombrePlaces <= 1 || !b.FinMarquee ||
      fin >= U::FinPlace || fin % P == 0 || b.Longueur <= 0)
    return {};
  return HeureDePlace(false, fin - 1);
}

bool ListeRenvoisAImprimer() {
  // DessinerBlocsRenvoi asks this too: a grey block shows a number only when a list will explain
  // it.
  return Valeurs.Renvois && U::NombreX == 1 && U::NombreY == 1 && !Contenus.BlocsVides;
}

bool ImprimerListeRenvoisApresPage(std::int32_t& NumeroPage, bool DernierePage) {
  // All tests come before PageSuivante, so a false result leaves NumeroPage as it was and starts
  // no page.
  if (!ListeRenvoisAImprimer() || U::NumeroRenvoi == 0 || !U::TableLignesCours ||
      Xi::NombreArticles(U::TableLignesCours) == 0)
    return false;
  U::PageSuivante(NumeroPage, false);
  U::EcrireEntetePage(NumeroPage);
  U::EcrireListeRenvois(0, NumeroPage, DernierePage);
  return true;
}

void ColorerBlocActualise() {
  const U::TBlocJour& b = *U::TableBlocsJour;
  // An unmarked block leaves the canvas colours untouched.
  if (b.Genre <= 1) return;
  switch (Valeurs.Couleurs) {
    case 1:
      ToileBlocs().BrushColor = b.Couleur;
      ToileBlocs().FontColor = U::CouleurTexteContrastee(b.Couleur);
      break;
    // White ground, with the mark shown by the text colour alone: red for kinds 2 and 6, red or
    // green for kind 4 depending on whether a teacher is printed, the block's own colour for the
    // rest.
    case 3:
      ToileBlocs().BrushColor = Blanc;
      ToileBlocs().FontColor = b.Genre == 2 || b.Genre == 6 ? Rouge
                          : b.Genre == 4 ? (U::GenreImprime == U::GenreProfesseur ? Rouge : Vert)
                                         : b.Couleur;
      break;
    default: {
      const TCouleursBloc c = CouleursBloc(b.Couleur);
      ToileBlocs().BrushColor = c.Fond;
      ToileBlocs().FontColor = c.Texte;
      break;
    }
  }
}

void EcrireTexteActualise(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t) {
  const U::TBlocJour& b = *U::TableBlocsJour;
  std::string texte = b.TexteMarque.str();
  if (texte.empty()) return;
  const std::uint32_t avant = ToileBlocs().FontColor;
  // In colour mode 2 with filled blocks the text keeps the font colour already set for the block;
  // otherwise it takes the mark's.
  if (Valeurs.Couleurs != 2 || Contenus.BlocsVides) ToileBlocs().FontColor = CouleurDeMarque(b.Genre);
  // One text height at the top of the block, centred, shortened with ".".
  const std::int32_t largeur = x2 - x1;
  if (LargeurBloc(texte) > largeur) {
    while (!texte.empty() && LargeurBloc(texte + ".") > largeur) texte.pop_back();
    texte += ".";
  }
  // The margin is held at 0 or more, so a text wider than the block starts at its left edge.
  U::EcrireTexte(x1 + std::max((largeur - LargeurBloc(texte)) / 2, 0), y1, texte);
  ToileBlocs().FontColor = avant;
  U::DefinirHauteurPolice(U::HauteurTexte);
}

void DessinerBlocsCours(std::uint8_t Mode) {
  if (!U::TableBlocsJour) return;
  // Record numbers are gathered before anything is drawn, so the walk does not depend on the
  // table's position, which drawing may change.
  std::vector<std::uint32_t> blocs;
  const std::uint32_t n = Xi::NombreArticles(U::TableBlocsJour);
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    blocs.push_back(Xi::NumeroAuRang(U::TableBlocsJour, rang, 1));
  for (std::uint32_t numero : blocs) {
    Xi::AllerA(U::TableBlocsJour, numero);
    DessinerBloc(Mode);
  }
}

void DessinerBlocsRenvoi(std::uint8_t) {
  // The caller builds no day blocks on this path, so the table is looked at only after this call.
  U::PreparerDebordement();
  if (!U::TableBlocsJour) return;
  // Rectangles already drawn for this group: courses sharing one rectangle give a single grey
  // block.
  std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> dessines;
  const std::uint32_t n = Xi::NombreArticles(U::TableBlocsJour);
  std::vector<std::uint32_t> blocs;
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    blocs.push_back(Xi::NumeroAuRang(U::TableBlocsJour, rang, 1));
  for (std::uint32_t numero : blocs) {
    Xi::AllerA(U::TableBlocsJour, numero);
    // The group's courses recorded under one number.
    ContenusDuBloc(U::TableBlocsJour->Cours);
    if (Xi::NombreArticles(U::TableContenusBlocs) > 0 &&
        Xi::AllerAuRang(U::TableContenusBlocs, 1, 1)) {
      U::AttribuerRenvoi();
      U::CopierLignesCours();
    }
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // This test comes after the course has been recorded, so a course with no rectangle, or with
    // one already drawn, is still in the list of references.
    if (!U::CoordonneesBloc(x1, x2, y1, y2) || !dessines.insert({x1, x2, y1, y2}).second) continue;
    TCouleursBloc c;
    switch (Valeurs.Couleurs) {
      case 1: c = {GrisRenvoi, U::CouleurTexteContrastee(GrisRenvoi)}; break;
      case 3: c = {Blanc, GrisRenvoi}; break;
      default: c = CouleursBloc(Blanc); break;
    }
    Remplir(c.Fond, x1, y1, x2, y2);
    ToileBlocs().FontColor = c.Texte;
    // The number in brackets when the list will be printed, else three dots; the number shown is
    // never below 1.
    const std::string texte = ListeRenvoisAImprimer()
                                  ? "(" + std::to_string(std::max(U::NumeroRenvoi, 1)) + ")"
                                  : "...";
    U::DefinirHauteurPolice(U::HauteurTexte);
    const std::int32_t l = LargeurBloc(texte), h = DestBlocs().TextHeight(texte);
    U::EcrireTexte(x1 + std::max((x2 - x1 - l) / 2, 0), y1 + std::max((y2 - y1 - h) / 2, 0), texte);
    U::RenvoiDessine = true;
    ToileBlocs().FontColor = Noir;
    U::TracerCadre(x1, y1, x2, y2);
  }
}

void DessinerCoursEtComplements(std::int32_t, std::uint8_t Mode) {
  // References and their lines restart once per timetable, not per day, so numbering runs on from
  // one day to the next.
  U::RecommencerRenvois();
  U::CreerLignesCours();
  DefinirContenus(U::GenreImprime);
  // ListeRenvoisAImprimer reads Contenus, so it is asked after DefinirContenus.
  U::AvecListeRenvois = ListeRenvoisAImprimer();
  U::AvecHorairesBlocs = Valeurs.HorairesDansBlocs && U::NombrePlaces > 1;
  U::TailleMinBloc = U::SeuilCellule;
  U::DefinirHauteurPolice(U::HauteurTexte);
  // PremierJour and DernierJour count from 1 and "jour" from 0: 2 to 6 gives days 1 to 5. Days
  // outside the seven are skipped before they can index JoursUtiles.
  for (std::int32_t jour = U::PremierJour - 1; jour < U::DernierJour; ++jour) {
    if (jour < 0 || jour >= 7) continue;
    if (U::JoursMasques > 0 && !U::JoursUtiles[static_cast<std::size_t>(jour)]) continue;
    if (!U::CollecterCoursDuJour(jour)) continue;
    std::vector<std::uint32_t> groupes;
    const std::uint32_t n = Xi::NombreArticles(U::TableGroupesCours);
    for (std::uint32_t rang = 1; rang <= n; ++rang)
      groupes.push_back(Xi::NumeroAuRang(U::TableGroupesCours, rang, 1));
    for (std::uint32_t g : groupes) {
      Noyau::TraiterMessages();
      Xi::AllerA(U::TableGroupesCours, g);
      // A group of exactly 20 courses is still drawn block by block; 21 makes it grey.
      if (U::TableGroupesCours->Cours.Nombre > MaxCoursParGroupe) {
        DessinerBlocsRenvoi(Mode);
      } else {
        U::CreerBlocsJour();
        U::ConstruireBlocsDuGroupe();
        DessinerBlocsCours(Mode);
      }
      // Blocks and contents belong to one group and are released before the next; the groups and
      // courses of the day are released after the last group.
      U::LibererBlocsJour();
      U::LibererContenusBlocs();
    }
    U::LibererGroupesCours();
    U::LibererCoursDuJour();
  }
  // The frame and the texts under the grid start from black and a clear brush, whatever the last
  // block left.
  ToileBlocs().FontColor = Noir;
  ToileBlocs().BrushClear = true;
  TracerCadreGrille();
  DessinerTextesSousGrille();
}

}  // namespace zem::WinPrZem
