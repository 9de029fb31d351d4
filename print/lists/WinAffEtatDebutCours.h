#pragma once
// The course-start report of one school day: for each teacher who teaches
// that day, the first place at which he actually teaches (his own courses
// where he is present, or earlier the course of a colleague he replaces),
// the course and its rooms, grouped by starting hour and, when sorting by
// room in a base that manages sites, by site within the hour, with a count
// of teachers per hour and per site. The display of the main window and the
// print each own their instance.
//
// Places: the start of a row is a grid place (rank of the day among the
// worked days x places per day + slot); absences and replacements are read
// in calendar places (features/absences/WinAbsen.h).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"

namespace zem {

// One room of a teacher row.
struct TSalleEtatDebutCours {
  std::uint32_t Salle = 0;
  std::uint32_t RangSalle = 0;  // rank in the rooms' name order
};

// One row: an hour row (Genre 0), a site row (1) or a teacher row (2).
struct TLigneEtatDebutCours {
  std::uint32_t Debut = 0;       // grid place of the start (an hour row: its place)
  std::uint32_t Cours = 0;       // teacher rows: the course he starts with
  std::uint32_t Site = 0;        // teacher and site rows; 0 for none
  std::uint32_t Professeur = 0;  // teacher rows
  std::uint32_t Nombre = 0;      // hour and site rows: teachers starting there
  // The order inside a group: 64 bits, so that the room key of rooms ranked
  // beyond 4294 cannot wrap round and put a row among the wrong rooms.
  std::uint64_t Cle2 = 0;
  std::uint32_t RangSite = 0;  // rank of the site in the sites' name order
  std::uint8_t Genre = 0;
  std::vector<TSalleEtatDebutCours> Salles;  // by rank
};

// One report instance.
struct TEtatDebutCours {
  TDateTime Date = 0;
  bool TriParSalle = false;
  bool AvecSites = false;
  // 1 the teachers selected in the teachers' list, 2 every teacher, 4 the
  // extracted teachers.
  std::uint8_t Choix = 0;
  // The rows in creation order, and their positions in the rows' order
  // (start, site rank, kind, second key; equal keys in creation order).
  std::vector<TLigneEtatDebutCours> Lignes;
  std::vector<std::size_t> Ordre;
  // The current row (a position in Lignes); none past the end.
  std::size_t Courante = static_cast<std::size_t>(-1);

  std::size_t NombreLignes() const { return Ordre.size(); }
  // The row at a position of the order (from 1); null outside.
  const TLigneEtatDebutCours* LigneDeRang(std::size_t rang) const;
  const TLigneEtatDebutCours* LigneCourante() const;
};

namespace WinAffEtatDebutCours {

inline constexpr std::uint8_t LigneHeure = 0, LigneSite = 1, LigneProfesseur = 2;
inline constexpr std::uint8_t ChoixSelection = 1, ChoixTous = 2, ChoixExtraits = 4;
// The kind of list of the teachers' display, whose selection choice 1 visits.
inline constexpr std::uint32_t GenreListeProfesseurs = 2;

// The four columns of the report.
inline constexpr int ColHeure = 0, ColSite = 1, ColSalles = 2, ColProfesseur = 3;
inline constexpr int NombreColonnes = 4;
struct TColonneEtatDebutCours {
  const char* Nom;
  const char* CleTitre;
  std::int32_t Largeurs[10];  // by display size
  std::uint8_t Alignement;    // 0 left
};
extern const TColonneEtatDebutCours Colonnes[NombreColonnes];
// The width of a column at a display size (1 to 10; 0 outside).
std::int32_t LargeurColonne(int colonne, int taille);
// The report column shown at a position (1 to 4) in a sort mode; -1 outside.
int ColonneALaPosition(bool triParSalle, int position);
// The report column of a column name; -1 when none.
int ColonneDeNom(const std::string& nom);

// The date is a worked day of the base and no public holiday.
bool EstJourOuvre(TDateTime date);

void CalculerEtatDebutCours(TEtatDebutCours& etat, bool triParSalle, bool avecSites,
                            std::uint8_t choix, TDateTime date);
void LibererEtatDebutCours(TEtatDebutCours& etat);
// The teacher rows whose teacher or course is no longer a record removed,
// with the hour and site rows they were the last of; the first row current.
void PurgerEtatDebutCours(TEtatDebutCours& etat);
// The row at a position (from 1) made current; for a teacher row its
// teacher and course made current too. True when the row exists and, for a
// teacher row, both records.
bool AllerALaLigne(TEtatDebutCours& etat, std::size_t rang);
// The text of a column for the current row. With `positionner`, the
// positions of the teachers and courses are kept around the reading.
void TexteColonne(const TEtatDebutCours& etat, int colonne, bool positionner, std::string& texte);
bool EstLigneHeure(const TEtatDebutCours& etat);
bool EstLigneSite(const TEtatDebutCours& etat, int colonne);

void Initialiser();

}  // namespace WinAffEtatDebutCours
}  // namespace zem
