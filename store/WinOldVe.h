#pragma once
// Bringing a base written by an earlier version of the program up to date.
//
// Two places. While an old-format file (first word 0xFFFF) is read, every
// section whose layout changed between versions is read here by the layout
// of the file's version and completed to the newest layout; these readers
// know bytes only, and hand their result to the parameters or tables that
// own it. Once every table of a base is in memory, two ordered lists of
// conversion steps, each guarded by the version of the file that was read,
// repair or complete what older versions stored differently: the steps are
// registered by the parts of the program that own the data (a step whose
// part is not built yet is registered without an action and does nothing).
//
// A section reader takes the open stream of the old file and raises the
// old-format read error (EReadZemError) on a short read; the reader of the
// old file turns it into its failure message.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Version.h"

namespace zem {

class TFluxFichier;

namespace WinOldVe {

// ---- Versions ---------------------------------------------------------------

// A guard on the version of a base: earlier than a version (compared on as
// many numbers as given), at most, exactly, always.
struct TGardeVersion {
  enum class TGenre : std::uint8_t { Toujours, Avant, AuPlus, Exactement, Jamais };
  TGenre Genre = TGenre::Toujours;
  std::array<std::uint32_t, 4> Numeros{};
  int Nombre = 0;
  bool Admet(const TypeVersion& version) const;
};
TGardeVersion Avant(std::initializer_list<std::uint32_t> numeros);
TGardeVersion AuPlus(std::initializer_list<std::uint32_t> numeros);
TGardeVersion Exactement(std::initializer_list<std::uint32_t> numeros);
TGardeVersion Toujours();

// Files before 8.0.6, and those of 8.0.7 (on three numbers), kept the older
// layouts of several sections.
bool AvantHuitZeroSix(const TypeVersion& v);

// ---- Sections of an old file --------------------------------------------------

inline constexpr std::size_t TailleEntete = 64;
inline constexpr std::size_t NombreComptes = 81;
using TEnteteAncien = std::array<std::uint8_t, TailleEntete>;
using TComptes = std::array<std::uint32_t, NombreComptes>;

// The 64-byte version and grid header read into the buffer; files of
// version 6 whose sub-version word is 0 have the words at 6, 8 and 10 moved
// to 8, 10 and 12.
void CorrigerEnteteVersion6(TEnteteAncien& entete, std::uint16_t version);
void LireEnteteVersion(TFluxFichier& flux, std::uint16_t version, TEnteteAncien& entete);

// The table-count block: the bytes the file's version holds and the counts
// kept from them (the others stay 0).
struct TTailleComptes {
  std::uint32_t Octets = 0;
  std::uint32_t Comptes = 0;
};
TTailleComptes TailleNombresArticles(const TypeVersion& v);
// Reads the block into `comptes` (zero-filled first). Every count is checked
// against the bytes the file holds after the block: their sum cannot exceed
// them, every record taking one byte at least; a larger sum fails the read.
void LireNombresArticles(TFluxFichier& flux, const TypeVersion& v, TComptes& comptes);

// The school-year week table: the year, week A and week B (7 bytes each, in
// the layout of a week set). Before 9.0.0, one byte per week 1 to 52: the
// year is weeks 1 to 52, week A the weeks whose byte is not 0, week B the
// others.
struct TSemainesAnnee {
  std::array<std::uint8_t, 7> Annee{}, SemaineA{}, SemaineB{};
};
TSemainesAnnee LireSemainesAnnee(TFluxFichier& flux, const TypeVersion& v);

// The 5900-byte half-board block (its bytes in the newest layout). Before
// 9.0.0 the file holds 300 bytes whose four services keep one value per day
// for week A and for week B: each week of the year takes the values of its
// fortnight (week B wins for a week in both). Before 8.0.0, a header whose
// first byte is 0 takes the two default values for its two int32.
inline constexpr std::size_t TailleDemiPension = 5900;
void LireDemiPension(TFluxFichier& flux, const TypeVersion& v,
                     const std::array<std::uint8_t, 7>& semaineA,
                     const std::array<std::uint8_t, 7>& semaineB,
                     const std::array<std::int32_t, 2>& defauts,
                     std::array<std::uint8_t, TailleDemiPension>& bloc);

// The 40-byte settings block: a mode byte (and three bytes of padding), then
// nine int32 (values 1 to 9 at 4, 8 ... 36).
using TBloc40 = std::array<std::uint8_t, 40>;
void LireReglages40(TFluxFichier& flux, const TypeVersion& v, std::int32_t placesParJour,
                    TBloc40& bloc);
// The 44-byte settings block: eleven int32; what older layouts lack, and
// values 9 and 11 always, come from the defaults.
using TValeurs44 = std::array<std::int32_t, 11>;
void LireReglages44(TFluxFichier& flux, const TypeVersion& v, const TValeurs44& defauts,
                    TValeurs44& valeurs);
// The 108-byte settings block: nine groups of three int32; the ninth group
// comes from the defaults in files that lack it.
using TBloc108 = std::array<std::uint8_t, 108>;
void LireReglages108(TFluxFichier& flux, const TypeVersion& v, const TBloc108& defauts,
                     TBloc108& bloc);
// The 133 reserved bytes, in the files of 8.0.6.x and of 8.0.8 and later.
bool PresenceReserve133(const TypeVersion& v);
void SauterReserve133(TFluxFichier& flux, const TypeVersion& v);
// The 217-byte block, read as it stands.
using TBloc217 = std::array<std::uint8_t, 217>;
void LireBloc217(TFluxFichier& flux, TBloc217& bloc);
// The pedagogical weights (four int32): false, nothing read, for the files
// that hold none (before 8.0.6 or 8.0.7): the caller computes them.
bool LirePoidsPedagogiques(TFluxFichier& flux, const TypeVersion& v,
                           std::array<std::int32_t, 4>& poids);
// The subject constraint records (12 bytes each): in files of version 6 or
// 7 the kind byte at 8 maps 0 to 1, 1 to 2 and 2 to 6.
using TContrainteAncienne = std::array<std::uint8_t, 12>;
std::vector<TContrainteAncienne> LireContraintesMatieres(TFluxFichier& flux, std::uint32_t nombre,
                                                         const TypeVersion& v);

// Reads exactly n bytes; raises the read error otherwise.
void LireExactement(TFluxFichier& flux, void* tampon, std::size_t n);

// ---- Conversion steps after reading ---------------------------------------------

// The two lists: the data of older versions completed (A), then the
// repairs by version (B).
enum class TListe : std::uint8_t { DonneesAnciennes, SelonVersion };

struct TEtapeConversion {
  std::int32_t Rang = 0;
  std::string Nom;
  TGardeVersion Garde;
  // None: the part of the program that owns the data is not built yet.
  std::function<void()> Action;
};
// Registers a step at its rank in its list (a step of the same rank is
// replaced).
void DefinirEtape(TListe liste, TEtapeConversion etape);
const std::vector<TEtapeConversion>& Etapes(TListe liste);

// The version of the current base, as its parameters hold it; the version
// being read until the parameters install theirs.
struct TServices {
  std::function<TypeVersion()> VersionCourante;
};
inline TServices Services;

// The steps of a list whose guard admits the current base's version, in
// rank order; the names of those that ran.
std::vector<std::string> Executer(TListe liste);
void ConvertirDonneesAnciennes();
void ConvertirSelonVersion();

void Initialiser();
void Finaliser();

}  // namespace WinOldVe
}  // namespace zem
