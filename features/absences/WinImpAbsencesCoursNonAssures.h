#pragma once
// The print of the courses not ensured (no screen): its thirteen printable
// columns, chosen and ordered by the user and kept in a section of the
// user's settings, and the lines it prints from the rows the absence summary
// shows, in the summary's order, the column titles at the top of each page.
//
// The long titles always come from their keys (cut to 20 characters): they
// are never taken from the settings file, so that a language change or an
// older file never leaves a column without its title.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem {

struct TLigneResumeAbsence;

// A printable column. Options: bit 0 printed, bit 1 available.
struct TColonneImpressionAbsence {
  std::string Nom;
  std::uint8_t Options = 3;
  std::string Titre;
  std::int32_t Rang = 0;
  std::int32_t Largeur = 0;
};

// A printed line. Genre: 0 column titles, 1 data, 2 blank.
struct TLigneImpressionAbsence {
  std::int32_t Numero = 0;
  std::uint8_t Genre = 2;
  std::string Mois, Jour, Date, Debut, Duree, Professeur, Matiere, Classe, Site, Motif, Statut,
      Remplacant;
  bool AvecIcone = false, IconeAGauche = false, Gras = false, Italique = false,
       AvecImageStatut = false, AvecCarreMotif = false;
  // Colours as 0x00BBGGRR.
  std::uint32_t CouleurMatiere = 0xFFFFFF, CouleurMotif = 0xFFFFFF, CouleurTexte = 0,
                CouleurFond = 0xFFFFFF;
};

using TLignesImpressionAbsence = TLignesImpression<TLigneImpressionAbsence>;

namespace WinImpAbsencesCoursNonAssures {

inline constexpr std::int32_t NumeroImpression = 6030100;
inline constexpr std::uint8_t OptionImprimee = 1, OptionDisponible = 2;
inline constexpr std::size_t NombreColonnes = 13;
// The size of a column's record in the settings file.
inline constexpr std::size_t TailleEnregistrement = 64;

// The columns in their default order (not in printed order).
std::vector<TColonneImpressionAbsence>& Colonnes();
TColonneImpressionAbsence* Colonne(const std::string& nom);
// The short title shown in the choice lists, and the long one (the key's
// text cut to 20).
std::string TitreCourt(const TColonneImpressionAbsence& c);
std::string TitreLong(const TColonneImpressionAbsence& c);
// Where the text of a column's cells stands (left, centred or right).
enum class TAlignement : std::uint8_t { Gauche, Centre, Droite };
TAlignement Alignement(const TColonneImpressionAbsence& c);
// The text of a column on a line ("ColAbsCouleur" has none).
const std::string* TexteDeColonne(const TLigneImpressionAbsence& l, const std::string& nom);

// The section of the user's settings: a 32-bit count, then one 64-byte
// record per column in name order, each a block of the settings file. Reading keeps each known column's printed
// flag and rank; false on a short read (the settings then give back the
// defaults).
bool LireColonnes(std::istream& flux);
bool EcrireColonnes(std::ostream& flux);
void InitialiserTitresColonnes();
void ReinitialiserColonnes();

// "ColAbsSite" is available only when the base uses sites.
void DefinirDisponibilites(bool avecSites);
// The available columns in rank order, printed ones or the others.
std::vector<TColonneImpressionAbsence*> ParRang(bool imprimees);
// The user's choice: the printed columns in that order, then the others;
// unavailable columns ranked after both, in name order.
void AppliquerChoix(const std::vector<std::string>& imprimees,
                    const std::vector<std::string>& autres);
// The columns a print draws, in rank order (no colour column in black and
// white).
std::vector<const TColonneImpressionAbsence*> ColonnesImprimees(bool noirEtBlanc);

// The lines of the rows the summary shows, a title line first and at the top
// of every page of `lignes` (its lines per page). `jeu` gives the colours of
// the total and cumul rows. The number of summary rows printed.
std::size_t ConstruireLignes(TLignesImpressionAbsence& lignes, const TJeuxCouleurs& jeu);
// The title line.
TLigneImpressionAbsence LigneTitres();
// The period of the page header: "du <first>" and, when the last date
// differs, " au <last>".
std::string TextePeriode();

void Initialiser();
void Finaliser();

}  // namespace WinImpAbsencesCoursNonAssures
}  // namespace zem
