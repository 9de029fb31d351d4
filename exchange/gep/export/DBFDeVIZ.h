#pragma once
// The timetable of the current base written back to GEP: the "Y_" dBase
// files GEP reads, the checks that must pass before anything is written,
// and the short codes under which groups and rooms are sent.
//
// The files are written into the folder the caller gives, by their full
// path. The whole set is first written under work names; only once every
// file is whole do they replace the previous ones together (each previous
// file kept as ".BAK"). A failure is reported and leaves the previous files
// as they were.
//
// Group and room codes are unique on the characters the files hold: a group
// code on the 8 of "GROCOD" and "ELSTCO", and never the name of a GEP group
// it is not compatible with; a room code on the 5 of "SALCOD". When no code
// is left for a resource it gets none and is reported.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/objectmodel/dbase/DBase.h"
#include "features/services/WinServi.h"

namespace zem::DBFDeVIZ {

// ---- Run state
inline bool ErreurEcriture = false;
inline bool GroupeDeSalles = false;     // a course holds a room group
inline bool NomGroupeModifie = false;   // a group code differs from its name
inline bool NomSalleModifie = false;    // a room code differs from its name
// The groups take the name sent to GEP (kept between runs).
inline bool RenommerRessourcesGEP = false;
// The wizard runs the export: it shows its own closing texts.
inline bool DepuisAssistant = false;
// A course sent is not conform to the MEF of its classes.
inline bool CoursNonConforme = false;

// ---- The wizard's collecting mode
// While it is on, the checks of subjects, teachers and classes note every
// one that fails (record numbers, in the order walked) and go on, answering
// true; the progress of each walk is told through the hook (table: 1
// subjects, 2 teachers, 3 classes, 4 groups; rank from 1 and total).
inline bool Collecte = false;
struct TCollecte {
  std::vector<std::uint32_t> Matieres, Professeurs, Classes;
  std::function<void(int table, std::uint32_t rang, std::uint32_t total)> Progression;
};
TCollecte& Collecteur();

// ---- Courses without alternation
// The current course has no alternation (below 2) but courses of its
// identifier: its twins not yet treated (same family, subject, weighting,
// modality, discipline, election mode, duration, week kind, place and
// resources, sharing a week of their weeks and of their potential weeks,
// without alternation either) lend their potential weeks for the time of
// the question; `alternance` is the automatic alternation of the union.
// When one above 1 was found the twins join `traites` (sorted). Nothing of
// the course is written.
void AlternanceCoursSansAlternance(std::vector<std::uint32_t>& traites, std::uint32_t& alternance);
// The parents of the teaching courses of the establishment (neither parents
// nor council sessions) still without alternation once their twins are
// counted, added to `liste` (sorted, each once); true when one was added.
bool ListerCoursSansAlternance(std::vector<std::uint32_t>& liste);
// The courses of the last run that were without alternation.
const std::vector<std::uint32_t>& CoursSansAlternance();

// ---- Codes of groups

// The group's name as GEP may hold it: upper case, cut to 16 characters,
// the characters GEP refuses removed (`modifie` set when some were).
std::string BaseCodeGroupe(std::string_view nom, bool& modifie);

// The codes given to the exported groups: a code of at most 16 characters
// (a "_" prefix may make it 9), unique on its first 8 characters.
class TCodesGroupes {
 public:
  // The GEP group of a name of 8 characters at most (0: none), and whether
  // a group is compatible with a GEP group.
  using TGroupeGEPDeNom = std::function<std::uint32_t(std::string_view nom)>;
  using TCompatible = std::function<bool(std::uint32_t groupe, std::uint32_t groupeGEP)>;

  void Vider();
  // A name written by a group linked to its GEP group: no code may take it.
  void Reserver(std::string_view nom);
  // Gives the group its code; none when every code is taken (nullopt).
  std::optional<std::string> Attribuer(std::uint32_t groupe, std::string_view nom,
                                       const TGroupeGEPDeNom& groupeGEPDeNom,
                                       const TCompatible& compatible, bool& modifie);
  // The group's code whole (empty when it has none), and as written.
  std::string Code(std::uint32_t groupe) const;
  std::string CodeEcrit(std::uint32_t groupe) const;
  bool ACode(std::uint32_t groupe) const { return parGroupe_.count(groupe) != 0; }
  std::size_t Nombre() const { return parGroupe_.size(); }
  // Every group given a code, with its whole code, in group order.
  const std::map<std::uint32_t, std::string>& ParGroupe() const { return parGroupe_; }

 private:
  std::map<std::string, std::uint32_t> parCle_;  // the 8 characters written, upper case
  std::map<std::uint32_t, std::string> parGroupe_;
};

// ---- Codes of rooms

class TCodesSalles {
 public:
  void Vider();
  // Gives the room its code of at most 5 characters; none when every code
  // is taken (nullopt).
  std::optional<std::string> Attribuer(std::uint32_t salle, std::string_view nom, bool& modifie);
  std::string Code(std::uint32_t salle) const;
  // The room's name in upper case, cut to 15 characters.
  std::string Nom(std::uint32_t salle) const;
  bool ACode(std::uint32_t salle) const { return parSalle_.count(salle) != 0; }
  std::size_t Nombre() const { return parSalle_.size(); }
  // Every room given a code, with its code and its upper-case name.
  const std::map<std::uint32_t, std::pair<std::string, std::string>>& ParSalle() const { return parSalle_; }

 private:
  std::map<std::string, std::uint32_t> parCode_;
  std::map<std::uint32_t, std::pair<std::string, std::string>> parSalle_;  // code, name
};

// The stores of the run (created empty, then freed).
TCodesGroupes& CodesGroupes();
TCodesSalles& CodesSalles();
void CreerTablesCodes();
void LibererTablesCodes();
// Every exported group and room given its code, in name order; those left
// without one are listed.
void CalculerCodesGroupes();
void CalculerCodesSalles();
const std::vector<std::string>& GroupesSansCode();
const std::vector<std::string>& SallesSansCode();

// ---- Filters
bool GroupeCourantExporte(bool multiEtablissement);
bool SalleCouranteExportee(bool multiEtablissement);
bool ProfesseurCourantExporte(bool multiEtablissement);

// ---- Checks
// False (and "Transfert impossible !") when the GEP number of weeks differs
// from the base's.
bool ControlerNombreDeSemainesGEP();
// Each stops at the first subject, teacher or class with exported courses
// and no GEP counterpart, and says which.
bool ControlerMatieresGEP(bool multiEtablissement);
bool ControlerProfesseursGEP(bool multiEtablissement);
bool ControlerClassesGEP(bool multiEtablissement);
// The four checks in that order, stopping at the first failure.
bool ControlerConformiteGEP();
bool MatiereCouranteAvecCoursExporte(bool multiEtablissement);
bool RessourceCouranteAvecCours();

// ---- Places of "Y_COU.DBF"
// The "COUSEQ" values of a course of `duree` places from `place` (0-based in
// the week): one per place, two with one place per hour; none for a place of
// a Sunday or past the twelfth hour of its day. Each value keeps its place.
struct TSequenceCours {
  std::int32_t Place = 0;
  std::string Sequence;
};
std::vector<TSequenceCours> SequencesCours(std::int32_t place, std::int32_t duree, std::int32_t placesParJour,
                                           std::int32_t placesParHeure, std::int32_t heuresParJour,
                                           const std::function<bool(std::int32_t place)>& estDimanche);

// ---- The set of files

struct TColonneGEP {
  std::string Nom;
  char Type = 'C';
  std::uint8_t Longueur = 0;
  std::uint8_t Decimales = 0;
};

// Files written under work names into one folder, put in place together.
class TJeuFichiers {
 public:
  explicit TJeuFichiers(std::string dossier) : dossier_(std::move(dossier)) {}
  ~TJeuFichiers();
  TJeuFichiers(const TJeuFichiers&) = delete;
  TJeuFichiers& operator=(const TJeuFichiers&) = delete;

  // One file written whole under its work name (EDBError on failure);
  // `remplir` fills each record and answers true when there is no further one.
  void Ecrire(const std::string& nom, const std::vector<TColonneGEP>& colonnes, const TRappelDBase& remplir);
  // Every file written put in place of the previous one, kept as ".BAK".
  // False when one could not be: the files put in place go back.
  bool Remplacer();
  // The work files dropped (also at destruction when not put in place).
  void Abandonner();

 private:
  std::string dossier_;
  std::vector<std::string> noms_;
};

// The columns of a file for the layout (kind 3 or 5, GEP format level).
std::vector<TColonneGEP> ColonnesGRO(std::uint8_t genre, std::uint8_t niveau);
std::vector<TColonneGEP> ColonnesGPD(std::uint8_t genre, std::uint8_t niveau);
std::vector<TColonneGEP> ColonnesSAL();
std::vector<TColonneGEP> ColonnesPPD();
std::vector<TColonneGEP> ColonnesVSD();
std::vector<TColonneGEP> ColonnesALT(std::uint8_t niveau);
std::vector<TColonneGEP> ColonnesMEN(std::uint8_t niveau);
std::vector<TColonneGEP> ColonnesCOU(std::uint8_t niveau);
// "Y_COU.DBF" of the second export kind.
std::vector<TColonneGEP> ColonnesCOU5();

// Hours from half places of the grid (0 when not positive).
double HeuresDeDemiPlaces(std::int64_t demiPlaces);
// "MENNUM" of a service record: its GEP service's number, else "Y" and its
// sequence number on four digits.
std::string NumeroService(const WinServi::TServiceGEP& service);

// The code written in "Y_COU.DBF" for a course of an alternation: a "Q"
// course of week A or B is sent as "Q1" or "Q2" when the base has them.
std::string CodeAlternanceEnvoye(std::string_view code, std::uint8_t semaine, bool& remplace);

// The export into `dossier`: the correspondence with services, the checks,
// the codes and the files, each written under a wait window. For the second
// export kind only the courses of `periode` (0: the whole year) are
// sent. True when the files were written. The course compaction the
// correspondence run suspended is resumed before the courses without
// alternation are extracted, and however the export ends.
bool EcrireFichiersGEP(const std::string& dossier, std::uint32_t periode);

void Initialiser();
void Finaliser();

}  // namespace zem::DBFDeVIZ
