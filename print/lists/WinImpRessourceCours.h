#pragma once
// What the prints of the courses of each teacher, class or group share:
// the lines of the courses-of-a-resource tree that the display shows (its
// depth and period), computed for one resource at a time, each resource
// from a new page when asked; the period legend kept at the bottom of each
// page and after each resource (or once at the end); the colours and style
// of a line by its depth; the fixed columns and their widths over the
// printable width.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"
#include "print/lists/WinImpRessourceCoursListe.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

namespace zem::WinImpRessourceCours {

// The three prints: one design, a few differences.
enum class TVariante : std::uint8_t { Professeurs, Classes, Groupes };

struct TDefinitionVariante {
  std::int32_t NumeroImpression;
  WinAffCoursDeRessource::TGenreListe Liste;
  std::uint8_t GenreListeAffichage;  // the display's list kind (2, 3, 5)
  std::uint8_t GenreRessources;      // the print's resource kind (WinPrUtl)
  // The list initialiser's codes for the selection, the extraction, all.
  std::uint16_t CodeSelection, CodeExtraction, CodeTout;
  const char* CleTitreFenetre;
  const char* CleMotRessource;
  const char* CleColonneRessource;
  const char* CleColonneAutres;
  const char* CleAucuneDonnee;
  bool Ponderation;           // the three weighting columns
  std::int32_t NiveauDetail;  // depth from which modality and other resources are drawn
  bool ImageCoEnseignement;
  bool TexteChiffresCouleurRessource;  // durations and occupations in the resource's colour
  const char* NomFiche;
  int Largeur, Hauteur;
};
const TDefinitionVariante& Definition(TVariante v);

// The kinds of a line: a line of the tree, a blank line; from 1 the k-th
// line of the legend.
inline constexpr std::int32_t LigneCours = 0, LigneBlanche = -1;
// The depths of a line of the tree.
inline constexpr std::int32_t NiveauClasse = 1, NiveauRessource = 2, NiveauMatiere = 3,
                              NiveauCours = 4;

using WinImpRessourceCoursListe::NombreCasesPeriodes;
using WinImpRessourceCoursListe::TCasePeriode;

struct TLigneImpRessourceCours {
  std::uint32_t Compteur = 0;  // a line of the tree's number in the print
  std::int32_t Genre = LigneBlanche;
  std::int32_t Niveau = 0;
  bool DebutPage = false, FinRessource = false;
  std::string TexteRessource;
  bool EnteteClasse = false;
  std::string TexteMatiere, TexteModalite;
  bool CoEnseignement = false;
  std::string TexteAutresRessources;
  std::uint32_t CalendrierCours = 0;
  std::uint32_t NombreCases = 0;  // the calendar's periods but the whole year
  std::array<TCasePeriode, NombreCasesPeriodes> Periodes;
  std::string TexteDuree, TexteAlternance, TexteHebdo, TexteAnnuel, TextePonderation,
      TexteHebdoPondere, TexteAnnuelPondere;
  TCouleur CouleurTexteRessource = 0, CouleurTexteDetail = 0, CouleurFond = 0xFFFFFF;
  bool Gras = false, Italique = false;
};
using TLignesImpRessourceCours = TLignesImpression<TLigneImpRessourceCours>;

// The resource table holds only its built-in records (nothing to print).
bool SeulementIntegres(TVariante v);

// ---- What the display shows, read when a print starts

// The base has periods besides the whole year.
bool PlusieursPeriodes();
// The main window shows the whole year.
bool AnneeAffichee();
// The display is unfolded down to the courses.
bool CoursDeployes(TVariante v);

// ---- The legend

// A legend line: its calendar and its periods (7 at most), in week order.
struct TLigneLegende {
  std::uint32_t Calendrier = 0;
  std::vector<std::uint32_t> Periodes;
};
// Each calendar in record order, 7 periods a line (the whole year left
// out); a calendar with no other period takes none. As many lines as the
// base's calendars need.
std::vector<TLigneLegende> ConstruireLegende();

// ---- A line's looks

std::int32_t NiveauLigne(const LigneCoursRessource& l);
// Bold on totals and headings, italic added on a child course.
void StyleLigne(const LigneCoursRessource& l, bool& gras, bool& italique);
// From the skin's colour set: depth 1 its colour 6, 2 its colour 4, 3 its
// colour 2, a course white.
TCouleur CouleurFondLigne(std::int32_t niveau, const TJeuxCouleurs& jeu);
// The text colour of a column rank (2 resource, 3 subject and details).
TCouleur CouleurTexteLigne(std::int32_t niveau, std::int32_t rang);
// The colour set the prints use: the program's skin 0, the built-in one
// without a program.
TJeuxCouleurs JeuImpression();

// ---- The columns

enum TColonne : std::uint8_t {
  ColLegende = 1, ColRessource, ColMatiere, ColModalite, ColAutres, ColPeriodes, ColDuree,
  ColAlternance, ColHebdo, ColAnnuel, ColPonderation, ColHebdoPondere, ColAnnuelPondere
};
struct TColonneImp {
  TColonne Colonne;
  double Largeur;  // tenths of a millimetre
};
struct TDisposition {
  bool AvecLegende = false, Periodes = false, Annuel = false, Ponderation = false;
};
TDisposition Disposition(TVariante v, bool plusieurs, bool annee, bool deployes);
// The width divided by the nominal widths' sum, which counts the periods
// column 100 wider than it is drawn (the table ends short of the margin
// then); 1 when the sum is 0.
double DiviseurLargeurs(double largeur, const TDisposition& d);
std::vector<TColonneImp> Colonnes(double largeur, const TDisposition& d);

// ---- The lines

struct TParametres {
  TVariante Variante = TVariante::Professeurs;
  std::uint8_t Choix = 2;  // 0 all, 1 extracted, 2 selected
  bool UnePageParRessource = true;
  bool AvecLegende = false;
  std::int32_t LignesLegende = 0;
};
// The fewest lines a page must hold: a line of the tree, and with the
// legend its blank line and its lines under it.
int LignesParPageMinimum(const TParametres& p);
// The resources, each a list given to the display's rows: from the
// selection, the display's items (all together, or one by one by item
// value with a page each); else the list of the choice in its order, a
// group's consecutive components together with a page each.
std::vector<std::vector<WinAffCoursDeRessource::TRessourceSelectionnee>> Ressources(const TParametres& p);
// The count the panel shows for a choice: the display's selected items, the
// entries of the list of the extraction or of all.
std::uint32_t NombreRessources(TVariante v, std::uint8_t choix);
// The lines of the choice on pages of the store's lines; false, nothing
// built, when a page holds too few of them.
bool ConstruireLignes(const TParametres& p, TLignesImpRessourceCours& lignes);

void Initialiser();

}  // namespace zem::WinImpRessourceCours
