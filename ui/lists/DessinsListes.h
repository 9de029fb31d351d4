#pragma once
// The drawing procedures the lists share, given to the columns of skinned
// lists: the creation rows of the resource lists and the rows of level
// choices (names of resources), the titles of the course columns, and the
// rows of the choosers the course modifications open (disciplines,
// modalities, alternations, frequencies, periods). Each writes through the
// cell routine of the list's canvas with its margins and format.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "ui/controls/vclliste.h"

namespace zem {

class TCanevas;

namespace WinAffRessource {

void DessinerCreationNom(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                         const QRect& rect);
void DessinerCreationAjouter(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                             const QRect& rect);
void DessinerCreationModifier(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                              const QRect& rect);
// A row of a level choice: the row's datum is a default level's number.
void DessinerNiveau(TCanevas& canevas, const QRect& rect, std::uint32_t niveau);
// Its text: the label of the level the levels list gives that number, the
// default level's text for 0.
std::string TexteNiveau(std::uint32_t niveau);

// What those procedures ask of the resource lists above them.
struct TServicesDessins {
  // The name typed so far in the creation row of the teachers' (genre 0) or
  // classes' (genre 2) list; whether a creation is being entered (the
  // teachers' list answers: its creation asks the name, then the first name
  // that makes the teacher; a class is made from its name alone). Absent:
  // none.
  std::function<bool(std::uint8_t genre, std::string& nom)> NomEnCreation;
};
inline TServicesDessins ServicesDessins;
void DeclarerServicesDessins();

}  // namespace WinAffRessource

namespace WinAffMatiere {

// The bold titles of the course columns: long when it fits, else short.
void DessinerTitreJourHeure(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                            const QRect& rect);
void DessinerTitreProf(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                       const QRect& rect);
void DessinerTitreClasse(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                         const QRect& rect);
void DessinerTitreMatiere(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                          const QRect& rect);
void DessinerTitreEtat(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                       const QRect& rect);
void DessinerTitreSalle(TZemCustomList& liste, int col, int ligne, TListZemDrawState etat,
                        const QRect& rect);
// The title of a course column: its record of the current work group, the
// long title when its width fits the rectangle, else the short one.
std::string TitreColonneCours(const std::string& nom, const TCanevas& canevas, int largeur);

// The rows of the discipline drop-down (row 0: none).
void DessinerNomDiscipline(TCanevas& canevas, const QRect& rect, int ligne);
void DessinerLibelleDiscipline(TCanevas& canevas, const QRect& rect, int ligne);
// A modality row of the selection dialog: its modality and its marker
// (shown when the dialog shows markers).
void DessinerCodeModalite(TCanevas& canevas, const QRect& rect, std::uint32_t modalite,
                          bool marque, bool avecMarqueurs);
void DessinerLibelleModalite(TCanevas& canevas, const QRect& rect, std::uint32_t modalite);
// The alternations after the default one, by code.
void DessinerCodeAlternance(TCanevas& canevas, const QRect& rect, int ligne);
void DessinerFractionAlternance(TCanevas& canevas, const QRect& rect, int ligne);
// The frequency rows 0 to 4; every selected course placed or not.
void DessinerFrequence(TCanevas& canevas, const QRect& rect, int ligne, bool tousPlaces);

// A row of the period choice, as the period mode of the selection dialog
// gives it.
struct TRangPeriodes {
  bool Utilise = false;
  bool F = false;
  std::uint32_t Calendrier = 0;
  // The periods listed (number, label, start and end texts, colour, closed).
  struct TEntree {
    std::uint32_t Periode = 0;
    std::string Libelle, Debut, Fin;
    std::uint32_t Couleur = 0;
    bool Cloturee = false;
    TypeDomaineHebdomadaire Semaines;
  };
  std::vector<TEntree> Entrees;
  TypeDomaineHebdomadaire A, B, K;
};
struct TLignePeriode {
  bool Creation = false;
  std::string Texte;
  bool Grise = false;
  int Marqueur = 0;  // 0 none, 1 the first picture, 2 the second
  std::uint32_t Couleur = 0;
  bool AvecCouleur = false;
  bool Hachure = false;
};
// What row r shows (rank 1 then rank 2, each with its creation row).
TLignePeriode LignePeriode(const TRangPeriodes (&rangs)[2], int ligne);
void DessinerPeriode(TCanevas& canevas, const QRect& rect, const TLignePeriode& l);

}  // namespace WinAffMatiere

namespace DessinsListes {

// The procedures' texts.
void Initialiser();

}  // namespace DessinsListes
}  // namespace zem
