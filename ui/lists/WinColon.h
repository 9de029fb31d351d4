#pragma once
// The columns of the lists: for every work group of the main window and
// every list kind, which columns a list shows, in which order, with which
// width at each display size and with which short and long titles.
//
// One table of column records serves the whole program and every open
// base. Its records are numbered as they are made (a number freed is given
// again), and found by (work group, kind, name) or walked by rank. It is
// built from the catalogue of column names of the main list kinds (one screen record and one print record per name, per work group),
// takes its titles from the dictionary, adapts which columns may be shown to
// the content of the current base, and is kept in the user's settings file
// of the base (its section of columns) with the order, widths and shown
// columns the user chose. Lists that have no catalogue write their own
// records (the list windows' RedefinirTaillesColonnes).
//
// A record (TColonneListe) is also the section's layout, 132 bytes:
//   0 work group, 1 print flag, 2 kind, 3 name (length byte + 30),
//   34 options, 35 short title (length byte + 8), 44 long title (length
//   byte + 40), 85 three bytes of padding (written as zeros), 88 rank
//   (32-bit), 92 ten 32-bit widths: display sizes 1 to 7, two unused, the
//   print's.
// Kind codes: twice the list type plus the print flag; 0 courses, 2
// subjects, 4 teachers, 6 groups, 8 classes, 10 students, 12 formations
// (MEF), 14 rooms have a catalogue.
//
// The section of the settings file: a block of the 32-bit count, then one
// 132-byte block per record in record-number order.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"

namespace zem {


struct TColonneListe {
  std::uint8_t GroupeDeTravail;
  std::uint8_t Impression;  // 0 screen, 1 print: the low bit of the kind
  std::uint8_t Genre;
  ShortString<30> Nom;
  std::uint8_t Options;
  ShortString<8> TitreCourt;
  ShortString<40> TitreLong;
  std::uint8_t Reserve[3];
  std::int32_t Rang;
  std::int32_t Largeurs[10];
};
static_assert(sizeof(TColonneListe) == 132);

// The table of column records.
class TTableColonnes {
 public:
  // The record of a number (null when it is none).
  TColonneListe* Article(std::uint32_t numero);
  const TColonneListe* Article(std::uint32_t numero) const;
  // The number of the record of (work group, kind, name cut to 30); 0 when none.
  std::uint32_t Chercher(std::uint8_t groupe, std::uint8_t genre, std::string_view nom) const;
  // A copy of the record added; its number, 0 when a record has its keys.
  std::uint32_t Inserer(const TColonneListe& colonne);
  bool Supprimer(std::uint32_t numero);
  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(index_.size()); }
  // The records' numbers: all in number order; those of (work group, kind)
  // by name, or by rank (compared as unsigned, equal ranks by number).
  std::vector<std::uint32_t> Numeros() const;
  std::vector<std::uint32_t> ParNom(std::uint8_t groupe, std::uint8_t genre) const;
  std::vector<std::uint32_t> ParRang(std::uint8_t groupe, std::uint8_t genre) const;

 private:
  struct TCle {
    std::uint8_t Groupe, Genre;
    std::string Nom;
  };
  // Keys compared without being copied (a name looked up is not made a string).
  struct TVueCle {
    std::uint8_t Groupe, Genre;
    std::string_view Nom;
  };
  struct TOrdre {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.Groupe != b.Groupe) return a.Groupe < b.Groupe;
      if (a.Genre != b.Genre) return a.Genre < b.Genre;
      return std::string_view(a.Nom) < std::string_view(b.Nom);
    }
  };
  std::vector<TColonneListe> articles_;  // number n at n - 1
  std::vector<bool> vivants_;
  std::vector<std::uint32_t> libres_;
  std::map<TCle, std::uint32_t, TOrdre> index_;
};

namespace WinColon {

inline constexpr std::uint32_t TailleColonne = 132;
// Options: may be shown, is shown, may be edited, set in every default record.
inline constexpr std::uint8_t OptionAffichable = 1;
inline constexpr std::uint8_t OptionAffichee = 2;
inline constexpr std::uint8_t OptionEditable = 4;
inline constexpr std::uint8_t OptionDefaut = 8;

// The list types of the catalogue and their screen kind codes.
enum class TTypeListe : std::uint8_t {
  Cours = 0,
  Matieres = 1,
  Professeurs = 2,
  Groupes = 3,
  Classes = 4,
  Eleves = 5,
  MEF = 6,
  Salles = 7,
};
inline constexpr std::uint8_t GenreCours = 0, GenreMatieres = 2, GenreProfesseurs = 4,
                              GenreGroupes = 6, GenreClasses = 8, GenreEleves = 10, GenreMEF = 12,
                              GenreSalles = 14;
inline constexpr std::uint8_t NombreGroupesDeTravail = 9;
// The records of the default table: 9 groups x 153 names x 2.
inline constexpr std::uint32_t NombreColonnesParDefaut = 2754;

// The catalogue of a list type: its names in catalogue order (index 0 is a
// placeholder no list declares). The disciplinary poles have a catalogue
// and no default records.
std::span<const char* const> Catalogue(TTypeListe type);
std::span<const char* const> CataloguePoles();
// The screen kind code of a list type.
std::uint8_t GenreDuType(TTypeListe type);
// The ten default widths of a catalogue entry.
std::array<std::int32_t, 10> LargeursParDefaut(TTypeListe type, std::size_t indice);
// The print ranks of a course column and of a teacher column in work group 4.
std::int32_t RangImpressionCours(std::size_t indice);
std::int32_t RangImpressionProfesseur(std::uint8_t groupe, std::size_t indice);
// The rank of a teacher column on screen: the catalogue index, but in work
// group 4, whose teacher lists are the service sheets, the sheet's fields
// come first.
std::int32_t RangEcranProfesseur(std::uint8_t groupe, std::size_t indice);

// The catalogue index of a name (cut to 30 characters, compared exactly);
// 0 when none is equal (the placeholder also gives 0).
std::uint8_t IndiceColonneCours(std::string_view nom);
std::uint8_t IndiceColonneMatiere(std::string_view nom);
std::uint8_t IndiceColonneMEF(std::string_view nom);
std::uint8_t IndiceColonneProfesseur(std::string_view nom);
std::uint8_t IndiceColonneClasse(std::string_view nom);
std::uint8_t IndiceColonneEleve(std::string_view nom);
std::uint8_t IndiceColonneGroupe(std::string_view nom);
std::uint8_t IndiceColonneSalle(std::string_view nom);
std::uint8_t IndiceColonnePole(std::string_view nom);

// The table (nil before it is created) and the working copy of the column
// editor (nil when none).
TTableColonnes* Table();
TTableColonnes* CopieTable();
// The work group forced onto DefinirOptionColonne (0: the current one).
inline std::uint8_t GroupeForce = 0;

// Destroys the table, creates it empty and, with Remplir, with its 2754
// default records.
void CreerTableColonnes(bool Remplir);
void LibererTableColonnes();

// A record of (group, kind, name) with every other byte zero.
TColonneListe ModeleColonne(std::uint8_t groupe, std::uint8_t genre, std::string_view nom);

// The record of (group, kind, name cut to 30); null when there is none.
TColonneListe* ChercherColonne(std::uint8_t groupe, std::uint8_t genre, std::string_view nom);

// The options of a record of the forced or current work group: set (Valeur)
// or cleared, by the mask; nothing when the record is missing.
void DefinirOptionColonne(std::uint8_t genre, std::string_view nom, bool valeur,
                          std::uint8_t masque);

// A column of a kind switched on (visible) or off in every work group: it
// may be shown and is shown, or neither; then the current display is laid
// out again. Nothing for a column the table does not hold.
void AfficherColonne(std::uint8_t genre, std::string_view nom, bool visible);

// The titles from the dictionary (and the few special cases), then every
// rule of availability. Creates the table with its defaults when there is none.
void TraduireTitresColonnes();

// Rules of availability (see the source for each).
bool SitesAffichables();
void AdapterColonnesSites();
void AdapterColonnesPeriodes();
void AdapterColonnesCalendriers();
void AdapterColonneInterclasse();
void AdapterColonneGroupeAGenerer(bool valeur);
void AdapterColonnesCours();
void AdapterColonnesMatieres();
void AdapterColonnesProfesseurs();
void AdapterColonnesGroupes();
void AdapterColonnesClasses();
void AdapterColonnesEleves();

// The columns of the work groups and list types given (empty: all; the
// types as a set of bits, 1 subjects, 2 teachers, 3 classes, 4 students, 5
// groups, 6 rooms, 7 courses, 8 formations) back to the catalogue's order
// and widths, every available column shown again; the print records too.
void RetablirColonnesParDefaut(std::initializer_list<std::uint8_t> groupes = {},
                               std::uint16_t genres = 0);
void RetablirColonnesImpressionParDefaut();

// The section of the settings file. A nil stream gives true. Reading keeps,
// of each record of the file found in the table, the shown bit, the rank and
// the widths; a short or wrong block ends it with false. `avant11`: the file
// holds the records of its older layout, read and ignored; `avant12020`:
// the students' sex column of work group 3 is shown after the read.
bool EcrireTableColonnes(std::ostream* flux);
bool LireTableColonnes(std::istream* flux, bool avant11 = false, bool avant12020 = false);
// The records of an old-format base's companion file: `nombre` records of
// the layout of its version (older than 8.5: 108 bytes ignored; older than
// 9.0: 108 bytes, kinds converted; then 112 bytes); each record found gives
// its shown bit, rank and widths. False on a short read.
bool LireColonnesAncienFormat(std::istream& flux, std::uint32_t nombre, std::uint32_t version,
                              std::uint32_t sousVersion);
// An old kind code: 1..9 kept, 10..13 become 12..15, any other 0.
std::uint8_t ConvertirGenreAncien(std::uint8_t genre);

// The defaults of the section: titles, availability, the statistics modes
// cleared, every column and print column back to the catalogue.
void ColonnesParDefaut();

// The working copy of the column editor: taken whole; given back whole
// (restore) or dropped.
void CopierTableColonnes();
void RestaurerCopieTableColonnes(bool restaurer);

// What the columns ask of other parts of the program.
struct TServices {
  // The current display laid out again (the list windows' sizes).
  std::function<void()> RedisposerAffichageCourant;
  // The list window of a list kind, when it exists, given a column may be
  // shown and is shown.
  std::function<void(std::uint8_t genreListe, std::string_view nom, bool affichable, bool affiche)>
      AfficherColonneListe;
  // The consultation settings let the teachers' e-mail be shown; the
  // services are kept as STS-Web gives them. Absent: no.
  std::function<bool()> CourrielEnConsultation;
  std::function<bool()> ServicesSTSActifs;
};
inline TServices Services;

// The statistics mode of the teachers' (genre 0) and classes' (genre 2)
// lists, kept in the user's settings.
bool ModeStatistiques(std::uint8_t genre);
// A list's statistics mode applied to its columns of the current work group
// (kind `genre`): the statistics columns shown and the characteristics
// columns hidden, or the reverse; the other columns keep the user's choice.
void AppliquerModeStatistiques(std::uint8_t genre, bool statistiques,
                               std::span<const char* const> colonnesStatistiques,
                               std::span<const char* const> colonnesCaracteristiques);

void Initialiser();
void Finaliser();

}  // namespace WinColon
}  // namespace zem
