#pragma once
// The base written for the school's marks product: a folder of dBase III
// files "ZEM_<TABLE>.DBF", one per table or subject, whose IDENT columns
// and references tie the rows together (a reference equals the IDENT of the
// row it names: the 1-based position of its record in the index the
// referenced file is walked by).
//
// The set is one base for the marks product: it is written whole or not at
// all. Every file is first written under its name into a work folder of the
// destination; only when all are written does each take the place of the
// file of its name (the previous one kept as ".BAK"). A file that fails
// leaves the previous set as it was, removes the work folder and names the
// file and the reason.
//
// The files are described as data (columns, then a source of rows); each
// family of files (reference lists, resources, courses, councils, students)
// has its source and hands its descriptions to the run by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "store/Xi.h"

namespace zem::Zem2DBase {

// One column of a file: its name, its dBase type ('C', 'N', 'D'), its width
// (every number has 0 decimals).
struct TColonneTamrel {
  std::string Nom;
  char Type = 'C';
  std::uint8_t Largeur = 0;
};

// Fills the next row of a file into its record; false when there is none.
using TSourceLignes = std::function<bool(TFichierDBase& fichier)>;

// One file: its name, its columns in order, and the maker of its rows (one
// source per writing, made when the file's turn comes).
struct TFichierTamrel {
  TFichierTamrel(std::string nom, std::vector<TColonneTamrel> colonnes, std::function<TSourceLignes()> lignes)
      : Nom(std::move(nom)), Colonnes(std::move(colonnes)), Lignes(std::move(lignes)) {}
  std::string Nom;
  std::vector<TColonneTamrel> Colonnes;
  std::function<TSourceLignes()> Lignes;
  // The columns counted when the file's turn comes (the students' groups),
  // put in place of Colonnes when set.
  std::function<std::vector<TColonneTamrel>()> ColonnesDuRun;
  // Holds secrets: created readable by the user alone, its ".BAK" too.
  bool Prive = false;
};

// The run's restriction flag and current establishment (for the families).
bool Restreint();
std::uint32_t EtablissementDuRun();

// The rows of a table walked in one of its indexes: each record that the
// filter keeps (all without one) is filled with its 1-based rank in the
// index, counted over every record (so identifiers have gaps where records
// are left out), and its number. The walk moves no current record; a
// filter or a filler may.
using TRemplirLigne = std::function<void(const void* article, std::uint32_t rang,
                                         std::uint32_t numero, TFichierDBase& fichier)>;
using TGarderLigne = std::function<bool(const void* article, std::uint32_t numero)>;
TSourceLignes LignesDeTable(const void* handle, std::uint32_t index, TRemplirLigne remplir,
                            TGarderLigne garder = {});

// The file of a table: its rows filled by remplir(record, rank, file) or
// remplir(record, rank, number, file); a restricted run keeps only the
// records that garder(record, number) keeps (every record without it);
// toujours: every run does (a selection that is not the restriction's).
template <class Rec, class U, class R>
TFichierTamrel FichierDeTable(const char* nom, std::vector<TColonneTamrel> colonnes, U& (*unite)(),
                              std::uint32_t index, R remplir,
                              std::function<bool(const Rec&, std::uint32_t)> garder = {},
                              bool toujours = false) {
  return {nom, std::move(colonnes), [unite, index, remplir, garder, toujours] {
            TGarderLigne filtre;
            if (garder && (toujours || Restreint()))
              filtre = [garder](const void* a, std::uint32_t n) {
                return garder(*static_cast<const Rec*>(a), n);
              };
            return LignesDeTable(
                unite().Handle(), index,
                [remplir](const void* a, std::uint32_t rang, std::uint32_t n, TFichierDBase& f) {
                  const Rec& r = *static_cast<const Rec*>(a);
                  if constexpr (std::is_invocable_v<R, const Rec&, std::uint32_t, std::uint32_t,
                                                    TFichierDBase&>)
                    remplir(r, rang, n, f);
                  else
                    remplir(r, rang, f);
                },
                filtre);
          }};
}

// The 1-based position of a record in an index of its table; 0 for no
// record (the referenced row's IDENT).
template <class U>
std::uint32_t PositionDans(U& (*unite)(), std::uint32_t numero, std::uint32_t index = 3) {
  void* h = numero == 0 ? nullptr : unite().Handle();
  return h ? Xi::RangDe(h, numero, index) : 0;
}
// The position of a course in the courses' index 7.
std::uint32_t PositionCours(std::uint32_t numero);

// The 52 week columns "<prefix>1" to "<prefix>52" (N3), and their values:
// 1 for a week of the set, else 0.
std::vector<TColonneTamrel> ColonnesSemaines(std::string_view prefixe);
void Semaines(TFichierDBase& fichier, std::string_view prefixe, const TypeDomaineHebdomadaire& semaines);

// The typed writes of a column (the dBase writer's, texts cut to the width).
void Texte(TFichierDBase& fichier, std::string_view colonne, std::string_view valeur);
void Nombre(TFichierDBase& fichier, std::string_view colonne, std::int64_t valeur);
void Date(TFichierDBase& fichier, std::string_view colonne, TDateTime valeur);
// A value written byte for byte, without the code page's conversion (a
// coded value), cut to the width.
void Octets(TFichierDBase& fichier, std::string_view colonne, std::string_view valeur);

// The names of the files, in the order they are written.
const std::vector<std::string>& NomsFichiersTamrel();
// The description of a file of the set by name; nil for a file whose
// family is not written yet.
const TFichierTamrel* FichierTamrel(std::string_view nom);
// The families' descriptions.
const std::vector<TFichierTamrel>& FichiersNomenclatures();
const std::vector<TFichierTamrel>& FichiersRessources();
const std::vector<TFichierTamrel>& FichiersCours();
const std::vector<TFichierTamrel>& FichiersConseils();
const std::vector<TFichierTamrel>& FichiersEleves();

// The courses that the preparation distributed (empty without one): they
// have no link or precision rows of their own.
bool CoursReparti(std::uint32_t numero);
bool CoursCourantReparti();

// The preparation is the course list's, which its export detail runs for
// one course: the course units give it, with the guard of the base's
// snapshot, when they start.
struct TServicesPreparation {
  // The snapshot taken with what it does not hold (the tables' counters and
  // positions, the displayed period and week sets, the course selection, the
  // modified mark; the automatic save and archiving suspended): all given
  // back when the last holder of the answer lets it go. Nil: no base.
  std::function<std::shared_ptr<void>()> PrendreInstantane;
  // The children given lose their distribution mode and have their
  // students' groups identified; the courses to distribute are selected and
  // distributed; the courses the distribution made.
  std::function<std::vector<std::uint32_t>(const std::vector<std::uint32_t>& fils,
                                           const std::vector<std::uint32_t>& aRepartir)>
      PreparerCours;
  // The distribution of the preparation taken back, always.
  std::function<void()> TerminerPreparation;
  // Every teaching course's students' groups identified (both rules on), of
  // the current establishment's courses only when asked.
  std::function<void(bool etablissementCourant)> IdentifierGroupesDesCours;
  // The course selection (its sorted courses), and a list made the selection.
  std::function<std::vector<std::uint32_t>()> SelectionCours;
  std::function<void(const std::vector<std::uint32_t>& cours)> SelectionnerCours;
};
inline TServicesPreparation ServicesPreparation;

// The base's snapshot for the time of an export (see PrendreInstantane);
// nothing is taken without a base or without the course units.
class TInstantaneExportation {
 public:
  TInstantaneExportation();
  // The base as it was: a preparation left pending ended
  // (TerminerExportation), then the snapshot and everything it keeps given
  // back.
  ~TInstantaneExportation();
  TInstantaneExportation(const TInstantaneExportation&) = delete;
  TInstantaneExportation& operator=(const TInstantaneExportation&) = delete;
  bool Pris() const { return garde_ != nullptr; }

 private:
  std::shared_ptr<void> garde_;
};

// The base prepared as the marks product reads it, inside a snapshot that
// the caller holds: the child courses of the displayed domain (not
// co-taught, of the current establishment when restricted) lose their
// distribution mode and have their students' groups identified; the simple
// courses of the domain with a mode of distribution (but a personalised
// one) are distributed, and count as distributed until the end. The course
// selection is kept for the end.
void PreparerExportation(bool restreindreAEtablissement);
// The preparation's distribution taken back (even when a failure left the
// run in the middle), the course selection given back; nothing counts as
// distributed any more. Harmless without a preparation.
void TerminerExportation();

// The outcome of a run: the file that failed and why (both empty when the
// set was put in place); the files put in place.
struct TResultatTamrel {
  bool Reussi = false;
  std::string Fichier;
  std::string Raison;
  std::vector<std::string> Ecrits;
};

// Writes the set into the folder (an absolute path): the restriction keeps
// the files marked so to the current establishment. The students' groups
// of the courses are identified first (the base changes: the caller holds
// the snapshot). The positions of every table are kept. Nothing of the previous set is replaced unless every file
// was written.
TResultatTamrel EcrireFichiersTamrel(std::string_view dossier, bool restreindreAEtablissement);


// Conversions ---------------------------------------------------------------

// A count of grid places in minutes: -1 gives 0.
std::int64_t MinutesDePlaces(std::int64_t places);
// A place of the week grid as a minute of the week, from the base's first
// day of the week: -1 for a place beyond the week.
std::int64_t MinuteDeLaPlace(std::int64_t place);
// The start of the base's day in minutes (the start time of its first
// place); kept for the run by EcrireFichiersTamrel.
std::int32_t DebutJourneeBase();
// The start of a council session's day in minutes: the start time of the
// session's own first slot; 0 when it has none.
std::int32_t DebutJourneeSession(std::uint32_t session);
// The calendar days from the date to the day after its n-th worked day of
// the base (the date counted when worked); a week without any worked day
// ends the count.
std::int64_t JoursCalendairesSession(std::uint32_t n, TDateTime date);
// Places of a session in minutes (-1 gives 0), and a place of a session as
// a minute from its first day (0xFFFF, or a place beyond it, gives -1).
std::int64_t MinutesDePlacesSession(std::int64_t places, std::uint32_t session);
std::int64_t MinuteDansSession(std::uint32_t place, std::uint32_t session);
// The position of a resource in index 3 of its genre's table; 0 for another
// genre or a record that is not there.
std::uint32_t RangRessource(std::uint8_t genre, std::uint32_t numero);

// The texts of the enumerated fields; empty for a value not listed.
enum class TEnumeration : std::uint8_t {
  StatutCours,
  EtatCours,
  PeriodeCours,
  ModeRepartition,
  Parente,
  ModaliteElection,
  GenreParticipant,
  PositionPlage,
  StatutMotif,
  EtatService,
  ModeleCalendrier,
};
std::string TexteEnumeration(TEnumeration genre, std::uint32_t valeur);

void Initialiser();

}  // namespace zem::Zem2DBase
