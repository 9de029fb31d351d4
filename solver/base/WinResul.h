#pragma once
// The results file of a multi-calculation: a header (grid geometry, the
// number of records, the path of the base, the nine ranges of the criteria)
// followed by one record of 22 signed 32-bit values per run, all
// little-endian. The loop writes it run by run (WinBoucl); the results
// window reads it whole and writes it back, all of it or a selection.
//
// Reading trusts nothing: the magic, the version, the record count (a
// 32-bit value, as the loop writes it) and the file's size are checked
// before anything is kept, so that a truncated or random file gives a
// message, never a crash nor a huge allocation. Writing reports the
// system's refusal in the user's words; the previous file of the same name
// is kept under the extension ".OLD" before a new one is written.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

class TFluxFichier;

// The values of one run: failed courses (all, simple, complex), the
// teachers' and classes' statistics, then the value of each criterion.
inline constexpr int NombreValeursResultat = 22;
struct TResultatCalcul {
  std::array<std::int32_t, NombreValeursResultat> Valeurs{};
  friend bool operator==(const TResultatCalcul&, const TResultatCalcul&) = default;
};
enum : int {
  ResultatEchecs = 0,
  ResultatEchecsSimples = 1,
  ResultatEchecsComplexes = 2,
  ResultatPremiereStatistique = 3,
  ResultatDerniereStatistique = 12,
  ResultatPremierCritere = 13,
};

// The range a criterion steps through.
struct TBornesCritere {
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
  std::int32_t Pas = 0;
  friend bool operator==(const TBornesCritere&, const TBornesCritere&) = default;
};

// What the header holds besides the record count.
struct TEnteteResultats {
  std::uint16_t Version = 12;
  std::uint16_t PlacesParJour = 0;
  std::uint16_t JoursParSemaine = 0;
  std::uint16_t HeuresParJour = 0;
  std::string CheminBase;
  std::array<TBornesCritere, 9> Bornes{};
  friend bool operator==(const TEnteteResultats&, const TEnteteResultats&) = default;
};

namespace WinResul {

inline constexpr std::int32_t Magique = 0x0000FFFD;
inline constexpr std::uint16_t VersionEcrite = 12;
inline constexpr std::uint16_t VersionMinimale = 6;
inline constexpr std::size_t TailleEntete = 432;
inline constexpr std::size_t TailleResultat = 4 * NombreValeursResultat;
// Where the record count lies in the header.
inline constexpr std::size_t PositionNombre = 16;

// The bytes of a header: by the loop (its mark set) or by the results
// window. The path is cut to 255 characters.
std::array<std::uint8_t, TailleEntete> CoderEntete(const TEnteteResultats& entete,
                                                   std::uint32_t nombre, bool parLaBoucle);
std::array<std::uint8_t, TailleResultat> CoderResultat(const TResultatCalcul& resultat);

// A file read: its header and records when Lu, else the message that says
// why it could not be read.
struct TLecture {
  bool Lu = false;
  std::string Message;
  TEnteteResultats Entete;
  std::vector<TResultatCalcul> Resultats;
};
TLecture LireFichierResultats(std::string_view nom);

// The name of the kept previous version of a file (its extension replaced
// by ".OLD").
std::string NomAncienneVersion(std::string_view nom);
// An existing file of that name becomes the previous version, an older one
// being deleted first: 0 or the system's error code.
int GarderAncienneVersion(std::string_view nom);

// Writes a whole file as the results window does (the previous file kept
// first): an empty text, or the message of the failure.
std::string EcrireFichierResultats(std::string_view nom, const TEnteteResultats& entete,
                                   std::span<const TResultatCalcul> resultats);

// The message of a file that could not be written.
std::string MessageEcritureImpossible(std::string_view nom);

// The measures the results window compares, one column each: its name, the
// key of its title, the value of the record it shows, and whether it is
// shown halved (the free half-days, counted in half-days by the loop).
// Every measure sorts with the fewest first, except the free half-days,
// which sort with the most first.
struct TColonneResultat {
  const char* Nom;
  const char* CleTitre;
  const char* CleBulle;
  int Valeur;
  bool Decroissante;
};
inline constexpr int NombreColonnes = 11;
extern const std::array<TColonneResultat, NombreColonnes> Colonnes;
// The index of a column by its name, -1 when none has it.
int IndiceColonne(std::string_view nom);
// What a column shows of a record, and the value it sorts by.
std::int32_t ValeurAffichee(const TResultatCalcul& resultat, int colonne);
std::int32_t ValeurColonne(const TResultatCalcul& resultat, int colonne);

// The results of a file opened in the results window, ordered on two
// sort columns: the rows are the records sorted on the first column's value,
// then on the second's, records of equal values keeping the order of the
// file. It lives as long as the program; the window that shows it is made
// for each use.
class TTableResultats {
 public:
  TEnteteResultats Entete;
  // The records in the order of the file.
  const std::vector<TResultatCalcul>& Resultats() const { return resultats_; }
  std::size_t Nombre() const { return resultats_.size(); }
  // The record of a row (rows from 1).
  const TResultatCalcul& Ligne(int ligne) const;
  // The record number (from 0) of a row.
  std::size_t Enregistrement(int ligne) const;
  // The row of a record number.
  int LigneDe(std::size_t enregistrement) const;

  int ColonneTri1 = 0;
  int ColonneTri2 = 3;
  // The rows sorted again on the sort columns.
  void Trier();

  // The file read whole: an empty text, or the message that says why it
  // could not be read (the table is then emptied).
  std::string Charger(std::string_view nom);
  // The whole table, or the records of some rows in the order given, written
  // to a file: an empty text, or the message of the failure.
  std::string Sauver(std::string_view nom) const;
  std::string SauverLignes(std::string_view nom, std::span<const int> lignes) const;
  // The records of the rows given removed (rows from 1, any order).
  void SupprimerLignes(std::span<const int> lignes);
  void Vider();

 private:
  std::vector<TResultatCalcul> resultats_;
  std::vector<std::size_t> ordre_;
};
inline TTableResultats Table;

void Initialiser();

}  // namespace WinResul
}  // namespace zem
