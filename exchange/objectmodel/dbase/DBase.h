#pragma once
// dBase III tables (".DBF"): the one container behind every dBase exchange of
// the program (GEP folders read, files written back to GEP, marks-product and
// list exports). A description of one file, `TFichierDBase`, and free
// routines that open, walk, create and fill it; the caller reads or fills the
// fields of the record at hand by name from its callbacks.
//
// Layout (little-endian): a 32-byte header (version 0x03, the date 95-04-28,
// record count, header size, record size), one 32-byte descriptor per field,
// the terminator 0x0D 0x00, the records (a deletion flag, then the fields
// without separator), the mark 0x1A. Field values are CP850 ("OEM") text in
// the file and the program's Windows-1252 text outside.
//
// Reading trusts nothing of the file: descriptors are read no further than
// the header's size and its 0x0D, their lengths must make the record size,
// and the records read are bounded by what the file really holds; a file
// that does not hold together is refused as one that cannot be opened.
// Writing goes to a work file beside the target, put on disk, and replaces
// the target by a rename once whole, the previous file kept as ".BAK": an
// interrupted write leaves the previous file under its name.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Exceptions.h"

namespace zem {

class TFluxFichier;

// The unit's exception: a message, nothing more.
class EDBError : public EZem {
 public:
  using EZem::EZem;
};

// The 32 bytes of the header, field by field.
struct TEnTeteDBase {
  std::uint8_t Version = 0;
  std::array<std::uint8_t, 3> Date{};  // year - 1900, month, day
  std::uint32_t NombreEnregistrements = 0;
  std::uint16_t TailleEnTete = 0;
  std::uint16_t TailleEnregistrement = 0;
  std::array<std::uint8_t, 20> Reserve{};
};

// One field: its offset in the record (1 for the first: byte 0 is the
// deletion flag) and its 32-byte descriptor as in the file.
struct TChampDBase {
  std::uint16_t Position = 0;
  std::array<std::uint8_t, 32> Descripteur{};

  // The name (the bytes before the first NUL of the 11 of the descriptor).
  std::string Nom() const;
  char Type() const { return static_cast<char>(Descripteur[11]); }
  std::uint8_t Longueur() const { return Descripteur[16]; }
  std::uint8_t Decimales() const { return Descripteur[17]; }
};

// The type code of a field added.
enum TGenreChampDBase : std::uint8_t {
  gcdDate = 0,        // "D"
  gcdLogique = 1,     // "L"
  gcdMemo = 2,        // "M"
  gcdCaractere = 3,   // "C"
  gcdNumerique = 4,   // "N"
};

// The description of one file, owned by the caller. A closed description is
// the default-constructed one.
struct TFichierDBase {
  TFichierDBase();
  ~TFichierDBase();
  TFichierDBase(const TFichierDBase&) = delete;
  TFichierDBase& operator=(const TFichierDBase&) = delete;

  std::unique_ptr<TFluxFichier> Handle;  // none when closed
  std::string NomFichier;                // at most 255 characters
  TEnTeteDBase EnTete;
  std::uint32_t NombreChamps = 0;
  std::vector<TChampDBase> Champs;
  std::array<std::uint8_t, 2> Terminateur{};
  std::int32_t NumeroEnregistrement = 0;
  std::vector<std::uint8_t> Enregistrement;  // the record at hand, the only copy

  // Writing: the work file the records go to until they are whole, and the
  // number of records the file really holds (bounded by its size) when reading.
  std::string NomTravail;
  std::uint32_t EnregistrementsLisibles = 0;
  // Where the search of the next field by name starts (the field after the
  // last one found): callers mostly take the fields in their order.
  mutable std::size_t ChampSuivant = 0;
};

// A callback of the loops: answers true to stop (reading) or when there is
// no further record (writing).
using TRappelDBase = std::function<bool(TFichierDBase&)>;
// The before and after callbacks of a write.
using TEtapeDBase = std::function<void(TFichierDBase&)>;

namespace DBase {

// Whether values read lose their blanks at both ends (on from the start). A
// caller that turns it off for one column turns it back on afterwards.
extern bool SupprimerBlancs;

// Reading --------------------------------------------------------------------

// Opens the file read-only and loads its description, positioned on its first
// record. A file that cannot be opened, or whose header does not hold
// together, shows "DBaseImpossibleDOuvrirLeFichier_S" and answers false.
bool OuvrirDBase(std::string_view nomFichier, TFichierDBase& fichier);
// The read loop: the callback is given each live record, in order, until it
// answers true or the file's records end.
void ParcourirDBase(TFichierDBase& fichier, const TRappelDBase& rappel);
// Reads a whole file: open, loop, close. An EDBError raised by the callback
// is shown and ends the reading; a conversion error shows
// "DBaseErreurConversionDonnees" and goes on to the caller.
void LireDBase(std::string_view nomFichier, const TRappelDBase& rappel);
// The field of exactly that name; null when none.
const TChampDBase* ChercherChampDBase(const TFichierDBase& fichier, std::string_view nom);
// The typed reads of the record at hand: empty text, 0 for a missing field or
// one of another type; EConvertError for a number or a date that is not one.
void LireChaineDBase(const TFichierDBase& fichier, std::string_view nom, std::string& valeur);
void LireDateDBase(const TFichierDBase& fichier, std::string_view nom, TDateTime& valeur);
void LireNombreDBase(const TFichierDBase& fichier, std::string_view nom, double& valeur);

// Writing --------------------------------------------------------------------

// An empty description of a new file.
void InitialiserDBase(std::string_view nomFichier, TFichierDBase& fichier);
// Appends a field (name cut to 10 characters), before the file is created.
void AjouterChampDBase(std::string_view nom, std::uint8_t genre, std::uint8_t longueur,
                       std::uint8_t decimales, TFichierDBase& fichier);
// CreerFichierDBase, EcrireEnregistrementsDBase, then the handle closed.
void EcrireDBase(TFichierDBase& fichier, const TEtapeDBase& avant, const TRappelDBase& rappel,
                 const TEtapeDBase& apres);
// Creates the work file and writes the header and descriptors (EDBError
// "DBaseErreurCreation_S" when it cannot be created).
bool CreerFichierDBase(TFichierDBase& fichier);
// Writes the records the callback fills, the end mark and the final header,
// then puts the file in place of the previous one (kept as ".BAK"). On any
// failure the work file goes, the previous file stays, and the error goes on
// (a failed write as EDBError "DBaseErreurCreation_S").
void EcrireEnregistrementsDBase(TFichierDBase& fichier, const TEtapeDBase& avant,
                                const TRappelDBase& rappel, const TEtapeDBase& apres);
// The typed writes into the record at hand: nothing for a missing field;
// EDBError (the type's key, then the file and field) for a field of another
// type, or a number wider than its field.
void EcrireChaineDBase(TFichierDBase& fichier, std::string_view nom, std::string_view valeur);
void EcrireNombreDBase(TFichierDBase& fichier, std::string_view nom, double valeur);
void EcrireDateDBase(TFichierDBase& fichier, std::string_view nom, TDateTime valeur);

// Both -----------------------------------------------------------------------

// Closes the handle (a write not finished drops its work file) and zeroes
// the description; safe on a closed one.
void FermerDBase(TFichierDBase& fichier);
// The raw text of a field of the record at hand, read (ecrire false) or
// written; the 1-based number of the field, 0 when there is none.
std::uint32_t AccederChampDBase(TFichierDBase& fichier, std::string_view nom, bool ecrire,
                                std::string& texte);

void Initialiser();
void Finaliser();

}  // namespace DBase

}  // namespace zem
