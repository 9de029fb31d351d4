#pragma once
// A GEP folder read into the staging tables. The catalogue of what an
// operation reads: its data sets (named groups of files, one row of the
// import window each) and its files, with the strong links (what must be
// there and read first) and the weak ones (complementary files and data
// sets) from data sets to what they read; the search of each file in the
// folder and then in its parents, whatever the case of its name; the check
// that the files were written together; the establishment that receives the
// data; and the reading itself, every file at most once, in the catalogue's
// order, through its per-record reader.
//
// A reading that fails (a value of a file that does not convert) gives the
// base back as it was before the reading (GEPStruc::TEtatAvantLectureGEP):
// the staging tables as they were before their emptying, and nothing of what
// the readers put into the base's own tables.
//
// The operation and the layout chosen, the emptying, the format of the
// folder and the base's GEP fields are GEPStruc's.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"

namespace zem {

// The per-record reader of a file: called by the dBase loop for each live
// record.
using TLecteurGEP = void (*)(TFichierDBase& fichier);

struct TEntreeCatalogueGEP {
  bool EstFichier = false;
  // A file found; a data set chosen (the user toggles it in the window).
  bool Present = false;
  // The file's date takes part in the date check and in the date of the GEP
  // files.
  bool DateControlee = false;
  std::string Nom;      // at most 30 characters
  std::string Libelle;  // a file's description; empty for a data set
  TLecteurGEP Lecteur = nullptr;
  TDateTime DateFichier = 0;  // 0 when not found
  std::string Chemin;         // where the file was found
  bool Deploye = false;       // the window shows the data set's files
};

struct TDependanceGEP {
  bool Forte = false;
  std::uint32_t Ensemble = 0;  // the data set's entry
  std::uint32_t Cible = 0;     // the file or data set it reads
};

namespace GEPdeDBF {

// The establishment entered for a second establishment: its RNE, name and
// kind of school (a GENREETABLISSEMENT record).
struct TEtablissementSaisi {
  std::string NumeroRNE;
  std::string Nom;
  std::uint32_t Genre = 0;
};

// Services of other parts of the program; each does nothing (or answers
// the stated default) until its owner installs it.
struct TServicesGEPdeDBF {
  // The establishment entry window captioned "Deuxième établissement":
  // false when cancelled.
  std::function<bool(TEtablissementSaisi&)> SaisirDeuxiemeEtablissement;
  // The quotity (minutes a week) a teacher's details take when its support
  // is unknown: by default the base's weekly service of a teacher.
  std::function<std::int32_t()> QuotiteParDefaut;
};
inline TServicesGEPdeDBF Services;

// ---- The catalogue
// Built anew for the current operation and layout from the folder; false,
// and nothing built, when no operation is set. Weak links are made only with
// complementary files.
bool ConstruireCatalogueGEP(const std::string& dossier, bool avecFichiersComplementaires);
void LibererCatalogueGEP();
// The entries by record number (from 1, in insertion order: the reading
// order; numbers of removed entries are not given again); null for none.
TEntreeCatalogueGEP* EntreeCatalogue(std::uint32_t numero);
std::uint32_t ChercherEntree(std::string_view nom);  // 0 when absent
const std::vector<TDependanceGEP>& Dependances();
std::uint32_t NombreEnsembles();
std::uint32_t NombreFichiersTrouves();
// A file not present; a data set not chosen or one of whose strong targets
// is unavailable.
bool EntreeIndisponible(std::uint32_t numero);
// The entry has a strong link, as data set or as target.
bool AUneDependanceForte(std::uint32_t numero);
// 20 for a folded row; 20 times the larger of its numbers of strong and
// weak links for an unfolded one.
std::int32_t HauteurLigneEnsemble(std::uint32_t numero);
void ListerDependancesEntree(std::uint32_t numero, std::vector<std::uint32_t>& fortes,
                             std::vector<std::uint32_t>& faibles);
// The walks: every entry in name order; the targets of a data set in their
// record-number order; the data sets that link to an entry. An action
// answering true stops the walk, which then answers true.
bool ParcourirCatalogue(const std::function<bool(std::uint32_t numero)>& action);
bool ParcourirDependancesDe(std::uint32_t ensemble,
                            const std::function<bool(const TDependanceGEP&)>& action);
bool ParcourirDependancesVers(std::uint32_t cible,
                              const std::function<bool(const TDependanceGEP&)>& action);

// The file of that name (any case) in the folder or, when not there, in its
// parents up to "/"; empty when none.
std::string ChercherFichierGEP(const std::string& dossier, std::string_view nom);

// ---- The reading
// The files' dates (operations 2, 4, 64): false when the user, for
// operation 2, chose to stop over files not written together.
bool ControlerDatesFichiers();
// Reads the catalogue into the staging tables of the current base, which
// GEPStruc::ViderTablesGEP empties first for every operation but the
// teachers' update; false (and AbandonLectureGEP) when it stopped, the base
// then as it was before the reading.
bool LireFichiersGEP();
bool AbandonLectureGEP();
// The entries read by the last reading, in their order.
const std::vector<std::uint32_t>& EntreesLues();
// State of a reading the readers share.
bool MEFLus();
bool DisciplinesDesServices();
void NoterDisciplinesDesServices();
bool CalendrierLu();
void NoterCalendrierLu();

// The file of the catalogue is there to be read.
bool FichierPresent(std::string_view nom);
// "X_" + suffix, or "F_" + suffix for the student operations, which read
// the structure tables in their F_ form.
std::string FichierStructure(std::string_view suffixe);

// ---- What the readers of the structure share with the other imports
// A GEP duration (whole hours, then hundredths of an hour in the fraction)
// in half places of the current base, lowered to a whole number of places.
std::int32_t DureeGEPVersDuree(double duree);
// The division (not a part) of the import's establishment of that name;
// else the first one whose name without its blanks at both ends is it;
// else the first search with the name stripped. Found current.
bool ChercherDivisionGEP(std::string_view nom);
// The same three searches among the GEP groups.
bool ChercherGroupeGEP(std::string_view nom);
// A service number beginning with a letter raises the base's highest one to
// the integer after the letter (EConvertError when it is none).
void NoterNumeroService(std::string_view numero);
// Whether the division codes lose their leading blanks: only for students
// read into a base built from STS-Web.
bool SupprimerBlancsDivision();
// The column "DIVCOD" of the record at hand, by that rule, without its
// trailing blanks.
std::string CodeDivision(const TFichierDBase& fichier, std::string_view colonne = "DIVCOD");

// ---- The recognition of a student read among the staged ones, which every
// reader of students shares. The tests come in this order, the first that
// succeeds deciding: the national number; the number in the establishment
// with the name, first name and birth date; the name, first name and birth
// date; and last a staged student of the same name and birth date whose
// first names, or their first word, are the ones read (accents dropped,
// case ignored), never one of `dejaLus` (read already in the same reading)
// nor one whose national number is another than the one read: twins "Jean
// Marc" and "Jean Paul" stay two students. The student found is made
// current; 0 when none.
std::uint32_t EleveGEPDejaPresent(const TEleveGEP& lu, const std::unordered_set<std::uint32_t>& dejaLus);
// A text in upper case without its accents, as names are compared.
std::string MajusculesSansAccents(const std::string& texte);

// ---- The establishment of the import
// 4 → 1, 2 → 3, 8 → 4, 16 → 5, 32 → 6, 64 → 2, 1 → 7, any other → 0.
std::uint8_t GenreEtablissementOperation(std::uint8_t operation);
// The "UAARNE" of the first record of "F_UAA.DBF" sought from the folder
// (the folder's own first, then its parents'); empty when none.
std::string LireRNEFichierGEP(const std::string& dossier);
// Chooses the establishment that receives the data and makes it current;
// `etablissementAppelant` serves a base of two establishments or more.
bool EtablissementDeLImport(const std::string& dossier, std::uint32_t& etablissement,
                            std::uint32_t etablissementAppelant);
// The establishment of the reading (the main one until chosen).
std::uint32_t EtablissementImport();
void DefinirEtablissementImport(std::uint32_t etablissement);
// The folder kept per establishment ("ExportBaseGEP %s" of its RNE), and the
// last folder chosen ("Base GEP").
void MemoriserDossierGEP(std::uint32_t etablissement, const std::string& dossier);
bool DossierGEPMemorise(std::uint32_t etablissement, std::string& dossier);

// ---- The columns of the record at hand, as every reader takes them
// A text (blanks removed as the dBase switch says).
std::string Texte(const TFichierDBase& fichier, std::string_view colonne);
// A number (0 when blank), and its integer part towards zero.
double Nombre(const TFichierDBase& fichier, std::string_view colonne);
std::int32_t NombreTronque(const TFichierDBase& fichier, std::string_view colonne);
TDateTime DateColonne(const TFichierDBase& fichier, std::string_view colonne);
// A text made an integer, 0 when blank; EConvertError, which stops the
// reading, for any other text that is no integer.
std::int32_t EntierDeTexte(const TFichierDBase& fichier, std::string_view colonne);

void Initialiser();
void Finaliser();

}  // namespace GEPdeDBF
}  // namespace zem
