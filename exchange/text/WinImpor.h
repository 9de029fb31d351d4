#pragma once
// The import of text rows into the base, without its window: the state of
// the row being read, the counters of what was created, the store of the
// cells and their messages that a check pass fills for the preview, the
// columns of a kind defined on the reader (VclImportExport.h), the value
// parsers, the lookups of the records a row names (found, or created and
// counted), and the kinds of rows: subjects, teachers, groups, classes and
// rooms.
//
// A run is two passes over the same text. The check pass (the reader's
// Lecture true) stores every cell with what is wrong with it and changes
// nothing in the base; the import pass writes the rows. Both parse every
// cell the same way; a value a parser reports as malformed or ignored is
// never written: the field keeps its previous value or its default. The
// import pass runs under the record store's journal: when it does not end
// normally (stopped, interrupted, or an exception), every store is given
// back as it was before it.
//
// Parsers never fail: each returns a code (CodeAccepte ... CodeRogne) and
// leaves its value; an empty cell is accepted without a message and leaves
// the row's value as it was (or the parser's own default: no day, every
// week...), and a malformed value is not written.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "exchange/text/WinImportExport.h"
#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

class TZemFichierImport;

// A cell of the check pass, as the preview shows it.
struct TErreurCelluleImport {
  std::uint32_t Ligne;
  std::uint32_t Colonne;
  bool LigneIgnoree;
  bool EnErreur;
  bool ColonneNonImportee;
  ShortString<255> Texte;
  ShortString<255> Message;
};

namespace WinImpor {

// ---- The catalogue, as the import asks it

// The number of import fields of a kind (0 for another value).
int NombreDeChampsImport(std::uint8_t genre);
// Whether a field must be given a column: the label of the subjects, the
// name of the teachers, groups, classes and rooms, the duration, frequency,
// code and label of the subject of the courses, the first code of the
// formations, the name of the students; and a guardian's name and first
// names as soon as another field of that guardian has a column (among
// 1..derniereColonne; the field count when it is 0).
bool ChampObligatoire(std::uint8_t genre, int id, std::span<const std::int16_t> colonnes,
                      int derniereColonne, int nombre);
// At least one of the fields has a column between 1 and the last column.
bool GroupeDeChampsMappe(std::uint8_t genre, std::span<const int> ids,
                         std::span<const std::int16_t> colonnes, int derniereColonne);
// The long (choix 0) or short (1) caption of a field, "* " in front when
// asked and the field is mandatory; the caption of a column given to no
// field for identifier 0; empty for another choice.
std::string TitreColonne(std::uint8_t genre, int id, int choix,
                         std::span<const std::int16_t> colonnes, int derniereColonne, bool marque);
// The file name offered when no folder is remembered ("EXP_MAT"...).
std::string NomFichierImportParDefaut(std::uint8_t genre);

// ---- The row being read

struct TEtatLigne {
  std::int32_t Ligne = 1;
  bool Ignoree = false;
  std::int32_t Numero = 0;  // N of a numbered row (N or N.M); the row number without one
  std::int32_t SousNumero = 0;
  bool Pointe = false;
  // 0 dotted numbers refused, 1 required, 2 the first number read decides.
  std::uint8_t ModeNumerotation = 2;
};
TEtatLigne& Etat();

// What the lookups and the rows created, counted for the end of an import.
enum TCompteur : int {
  CompteurMatieres,
  CompteurProfesseurs,
  CompteurDisciplines,
  CompteurGroupes,
  CompteurClasses,
  CompteurPartitions,
  CompteurParties,
  CompteurSalles,
  CompteurCours,
  CompteurAlternances,
  CompteurModalites,
  CompteurPonderations,
  CompteurEleves,
  CompteurResponsables,
  CompteurMefs,
  CompteurLieux,
  CompteurVilles,
  CompteurPays,
  CompteurRelationsMatieresMefs,
  CompteurNiveaux,
  CompteurStatuts,
  CompteurRegimes,
  CompteurGrades,
  CompteurModalitesAffectation,
  CompteurModalitesService,
  CompteurFonctions,
  CompteurNaturesSupport,
  CompteurLibre,
  NombreCompteurs,
};
static_assert(NombreCompteurs == 28);
std::array<std::int32_t, NombreCompteurs>& Compteurs();
void Compter(TCompteur compteur);
// The widest line read so far (raised by each cell stored).
std::int32_t& ColonnesVues();
void LigneSuivante();

// ---- The cells of a check pass (a record store keyed by row and column)

void CreerErreursImport();
void DetruireErreursImport();
bool ExisteErreursImport();
// The cell in the store's buffer: its text cut to 255 characters, no error.
void PreparerCellule(std::string_view texte, std::uint32_t ligne, std::uint32_t colonne,
                     bool nonImportee);
// The buffer inserted; false when the cell is there already.
bool EnregistrerCellule();
// The cell in the buffer is wrong: the message's two lines (texts already
// translated).
void SignalerErreurChamp(std::string_view consequence, std::string_view cause);
// Every stored cell of the row marked ignored, with the message of an
// ignored row and the reason.
void SignalerLigneIgnoree(std::uint32_t ligne, std::string_view raison);
// The last cell of a line of more cells than the import lays out told so.
void SignalerLigneTropLarge(std::uint32_t ligne, std::int32_t cellules);
std::optional<TErreurCelluleImport> CelluleImport(std::uint32_t ligne, std::uint32_t colonne);
// The row of the last cell stored (0 for none); the number of cells.
std::uint32_t DerniereLigneStockee();
std::uint32_t NombreDeCellules();

// ---- Parsers

// The parser codes.
inline constexpr int CodeAccepte = 0, CodeTropPetit = 1, CodeTropGrand = 2, CodeMalForme = 3,
                     CodeParticulier = 4, CodeRogne = 5;

// What the parsers read of the base (ReglagesBaseCourante): its grid, its
// day names and hours, and the import's separator of several resources.
struct TReglagesLecture {
  std::int32_t PlacesParHeure = 2;
  std::int32_t PlacesParJour = 20;
  std::int32_t PlacesParSemaine = 120;
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, true, false};
  // The places of the day that end the morning and start the afternoon.
  std::int32_t FinMatin = 8;
  std::int32_t DebutApresMidi = 12;
  std::int32_t DenominateurAlternance = 36;
  // The start of each place of the day ("08h00"; empty when not set).
  std::vector<std::string> HeuresDebut;
  std::array<std::string, 7> NomsJours;  // long names, by day index
  std::array<std::string, 4> NomsPeriodes{"Q1", "Q2", "H", "Q"};
  bool PonderationsEnSoixantiemes = false;
  std::string SeparateurListe = "+";
  bool operator==(const TReglagesLecture&) const = default;
};
TReglagesLecture ReglagesBaseCourante();
// The same read into a value kept from one read to the next.
void LireReglagesBaseCourante(TReglagesLecture& reglages);
// The settings a run read at its start, for its lines: no row changes a
// setting of the base, which a build with ZEM_INVARIANTS checks at every
// line against a fresh read.
void VerifierReglagesDuParcours(const TReglagesLecture& reglages);
// Its separator of the elements of a list alone (SeparateurListe), which a
// cell of a list reads without the rest of the settings.
std::string SeparateurListeBaseCourante();

// Texts: blanks (and control characters) cut at both ends, as a text of
// its own or as the part of the text read.
std::string Rogner(std::string_view texte);
std::string_view SansBlancsAuxBouts(std::string_view texte);
// Whether nothing is left of the text once cut (Rogner), told without
// making the cut text.
bool RienQueDesBlancs(std::string_view texte);

int LireEntier(std::string_view texte, bool blancPermis, std::int32_t plusPetit,
               std::int32_t& valeur, std::int32_t plusGrand);
int LireNumero(std::string_view texte, std::uint8_t& mode, std::int32_t& numero, bool& pointe,
               std::int32_t& sousNumero);
int LireTexte(std::string_view texte, bool rogner, std::size_t plusCourt, std::string& valeur,
              std::size_t plusLong);
// Unit 0 minutes, 1 hundredths of an hour, 2 places of the grid.
int LireDuree(std::string_view texte, int unite, std::int32_t plusPetit, std::int32_t& valeur,
              std::int32_t plusGrand, const TReglagesLecture& reglages);
// d/m/yyyy (or a two-digit year), between the bounds.
int LireDate(std::string_view texte, TDateTime& date, TDateTime plusPetite, TDateTime plusGrande);
int LireMotCle(std::string_view texte, std::span<const char* const> oui,
               std::span<const char* const> non, bool& drapeau);
// The words of the yes/no fields, of the sex (yes: female) and of the
// convocations of a guardian.
extern const std::array<const char*, 3> OuiNonOui, OuiNonNon;
extern const std::array<const char*, 1> SexeOui;
extern const std::array<const char*, 3> SexeNon;
extern const std::array<const char*, 7> ConvocationOui;
extern const std::array<const char*, 6> ConvocationNon;
int LireEMail(std::string_view texte, std::size_t plusCourt, std::size_t plusLong,
              std::string& valeur);
int LireTelephone(std::string_view texte, std::size_t plusCourt, std::size_t plusLong,
                  std::string& valeur);
// The forms of a resource name.
inline constexpr int FormeSimple = 0, FormeAccolades = 2, FormeClassePartitionPartie = 4;
int LireNomRessource(std::string_view texte, int genre, std::string& nom, int& forme,
                     std::string& classe, std::string& partition);
int LirePlafondsHoraires(std::string_view texte, std::int32_t& jour, std::int32_t& matin,
                         std::int32_t& apresMidi, const TReglagesLecture& reglages);
int LireModaliteElection(std::string_view texte, std::uint8_t& mode);
int LireProfsPrincipaux(std::string_view texte, std::string& premier, std::string& second,
                        const TReglagesLecture& reglages);
int LirePeriode(std::string_view texte, std::uint8_t& periode, const TReglagesLecture& reglages);
int LireAlternance(std::string_view texte, std::string& nom, std::int32_t& numerateur,
                   const TReglagesLecture& reglages);
int LireRepartition(std::string_view texte, std::uint8_t& mode);
int LireJour(std::string_view texte, std::int32_t& decalage, const TReglagesLecture& reglages);
int LireHeure(std::string_view texte, std::int32_t& place, const TReglagesLecture& reglages);
int LirePonderation(std::string_view texte, std::int32_t& ponderation,
                    const TReglagesLecture& reglages);
int LireDiscipline(std::string_view texte, char separateur, std::string& code,
                   std::string& libelle);
// A time of day in minutes: "8", "8:30", "08h30", "8H30"; none when it is
// not one.
std::optional<std::int32_t> LireHeureDuJour(std::string_view texte);

// ---- Lookups of the records a row names: the record found, or created
// (and counted); the default when the key is empty or the table refuses the
// record. The record returned is left current in its table.

// A subject created (counted, marked extracted, given its rule with itself
// for the whole school and every class); 0 when the table refuses it.
std::uint32_t CreerMatiereImportee(std::string_view code, std::string_view libelle);
// A class created (counted, given the calendar of rank 1 when the base has
// calendars); 0 when the table refuses it.
std::uint32_t CreerClasseImportee(std::string_view nom);
// A resource the import has just made (current) of a resource list genre
// (0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms): extracted, as a
// record made from its list is, so that the lists show what was imported;
// then its list is told.
void RessourceCreee(std::uint8_t genre);
std::uint32_t MatiereImportee(std::string_view code, std::string_view libelle,
                              std::uint32_t defaut, bool parLibelle);
// "NOM/Prénom", or words of which the first ones are the name and the
// others the first name, tried from one word of name on.
std::uint32_t ProfesseurImporte(std::string_view nomComplet, std::uint32_t defaut, bool creer);
std::uint32_t ClasseImportee(std::string_view nom, std::uint32_t defaut, bool creer);
std::uint32_t PartitionImportee(std::string_view nom, std::uint32_t classe, std::uint32_t defaut);
std::uint32_t PartieImportee(std::string_view nom, std::uint32_t classe, std::uint32_t partition,
                             std::uint32_t defaut);
std::uint32_t GroupeImporte(std::string_view nom, std::uint32_t defaut, bool& cree);
std::uint32_t SalleImportee(std::string_view nom, std::uint32_t defaut);
std::uint32_t MefImportee(std::string_view code1, std::string_view code2,
                          std::string_view libelle, bool& cree, std::uint32_t defaut,
                          std::string_view libelleLong);
std::uint32_t MefDeFormation(std::string_view texte, std::uint32_t defaut);
std::uint32_t NiveauImporte(std::string_view nom, std::uint32_t defaut);
std::uint32_t DisciplineImportee(std::string_view code, std::string_view libelle,
                                 std::uint32_t defaut);
std::uint32_t StatutImporte(std::string_view nom, std::uint32_t defaut);
std::uint32_t AlternanceImportee(std::string_view nom, std::int32_t numerateur,
                                 std::uint32_t defaut);
// A course modality by its code (cut to 2); an empty code gives the default.
std::uint32_t ModaliteImportee(std::string_view code, std::uint32_t defaut);
// A weighting by its value, whatever the value (0 too).
std::uint32_t PonderationImportee(std::int32_t valeur, std::uint32_t defaut);
std::uint32_t GradeImporte(std::string_view nom, std::uint32_t defaut);
std::uint32_t FonctionImportee(std::string_view nom, std::uint32_t defaut);
std::uint32_t NatureSupportImportee(std::string_view nom, std::uint32_t defaut);
std::uint32_t ModaliteAffectationImportee(std::string_view nom, std::uint32_t defaut);
std::uint32_t ModaliteServiceImportee(std::string_view nom, std::uint32_t defaut);
std::uint32_t CiviliteImportee(std::string_view abreviation, std::uint32_t defaut);
std::uint32_t LieuImporte(std::string_view nom, std::uint32_t defaut);
std::uint32_t RegimeImporte(std::string_view nom, std::uint32_t defaut);
std::uint32_t PaysImporte(std::string_view texte, std::uint32_t defaut);
std::uint32_t VilleImportee(std::string_view nom, std::uint32_t defaut);
// A guardian as a row gives it.
struct TResponsableLu {
  std::string Civilite, Nom, Prenoms, Adresse1, Adresse2, CodePostal, Ville, EMail, Telephone,
      TelephonePortable, AutreTelephone;
  bool Convoque = true;
  bool AvecSMS = false;
};
// The guardian of that name, first names, first address line and civility,
// found or created; the default without a name or a first address line.
// Unless it is the default, it takes the row's second address line, postal
// code, town, e-mail, each telephone given (whole: a telephone field holds
// 20 characters) and text-message consent.
std::uint32_t ResponsableImporte(const TResponsableLu& lu, std::uint32_t civilite,
                                 std::uint32_t ville, std::uint32_t defaut);

// ---- The columns of a kind

// The message of a parser code: its cause and its consequence (keys; the
// consequence says whether the value is used, corrected, or ignored).
struct TMessageChamp {
  const char* Cause = nullptr;
  const char* Consequence = nullptr;
};
using TMessagesChamp = std::array<TMessageChamp, 6>;
inline constexpr const char* ChampCorrige = "WinImportErreurChampCorrige";
inline constexpr const char* ChampIgnore = "WinImportErreurChampIgnore";

// A field a column may feed.
struct TChampImport {
  int Id = 0;
  const char* Titre = "";
  std::int32_t Largeur = 0;
  // Parses the cell into the row's value and gives the code; the value is
  // written only when the code's message does not say it is ignored.
  std::function<int(std::string_view texte, const TMessagesChamp& messages)> Lire;
  TMessagesChamp Messages;
  // The row's value as the preview tells what a corrected cell gives
  // (none for a value not told as a text).
  std::function<std::string()> TexteValeur;
};

// A value as the preview tells it: a number in decimal, a date in the
// short format (empty for no date).
std::string TexteDuNombre(std::int32_t v);
std::string TexteDeLaDate(TDateTime v);

// A parser of counts says so (EstUnNombre): the preview then tells the
// number it keeps.
template <class P, class = void>
struct EstLecteurDeNombre : std::false_type {};
template <class P>
struct EstLecteurDeNombre<P, std::void_t<decltype(P::EstUnNombre)>>
    : std::bool_constant<P::EstUnNombre> {};

// A field whose value is one variable of the row: the parser works on a
// copy, kept unless the code's message ignores it.
template <class V, class P>
TChampImport Champ(int id, const char* titre, std::int32_t largeur, V& valeur, P lire,
                   TMessagesChamp messages = {}) {
  TChampImport c;
  c.Id = id;
  c.Titre = titre;
  c.Largeur = largeur;
  c.Messages = messages;
  c.Lire = [&valeur, lire](std::string_view texte, const TMessagesChamp& m) {
    V copie = valeur;
    const int code = lire(texte, copie);
    const auto k = static_cast<std::size_t>(code);
    const bool ignore =
        k < m.size() && m[k].Consequence && std::string_view(m[k].Consequence) == ChampIgnore;
    if (!ignore) valeur = std::move(copie);
    return code;
  };
  // Texts, dates and counts tell what is kept (durations and hours, held
  // as numbers in other units, do not).
  if constexpr (std::is_same_v<V, std::string>)
    c.TexteValeur = [&valeur] { return valeur; };
  else if constexpr (std::is_same_v<V, TDateTime>)
    c.TexteValeur = [&valeur] { return TexteDeLaDate(valeur); };
  else if constexpr (std::is_same_v<V, std::int32_t> && EstLecteurDeNombre<P>::value)
    c.TexteValeur = [&valeur] { return TexteDuNombre(valeur); };
  return c;
}

// A kind of rows: its fields, bound to the row's values, and what it does
// at the start and the end of a run and of each row (after the general
// handlers, which keep the row state and the counters).
class TGenreImport {
 public:
  virtual ~TGenreImport() = default;
  virtual std::uint8_t Genre() const = 0;
  virtual std::vector<TChampImport> Champs() = 0;
  virtual void DebutImport(bool lecture) = 0;
  virtual void DebutDeLigne(bool lecture) = 0;
  // The row stored or imported; the general end of the row follows.
  virtual void FinDeLigne(bool lecture) = 0;
  // The import pass is over (not after a check pass).
  virtual void FinImport() = 0;
  // The counters the end of an import reports: (count, message kind), the
  // first being the main one (the wizard words them).
  virtual std::vector<std::pair<std::int32_t, int>> MessageFin() const = 0;
  // What the import pass could not do, counted the same way (message kinds
  // from MessageCoursNonCrees on).
  virtual std::vector<std::pair<std::int32_t, int>> MessageNonFait() const { return {}; }
  // The row's cell of a field was given (not empty, not ignored); the
  // frame notes it, and forgets at the start of each row.
  bool Donne(int id) const;
  void NoterDonne(int id) { donnes_.push_back(id); }
  void OublierDonnes() { donnes_.clear(); }
  // The columns the run reads (the frame sets them before the run); a
  // field has a column when the user's mapping gives it one among them.
  void FixerNombreColonnes(std::int32_t n) { nombreColonnes_ = n; }
  bool ChampAUneColonne(int id) const;

 private:
  std::vector<int> donnes_;
  std::int32_t nombreColonnes_ = 0;
};

// The kind's rows, or none for a kind whose rows are not imported yet.
std::unique_ptr<TGenreImport> CreerGenreImport(std::uint8_t genre);
// The texts of the kinds' rows added to the dictionary (at the start).
void AjouterTextesDesLignes();

// ---- The message at the end of an import

// The kinds of what was not done, after those of what was created (1 to 33).
inline constexpr int MessageCoursNonCrees = 34, MessageCoursQuinzaineNonPlaces = 35,
                     MessageCoursPlaceOccupee = 36, MessageCoursApresFinDeJournee = 37,
                     MessageCoEnseignementsRetires = 38;
// The key of a message kind; empty for another value.
std::string CleMessageFinImport(int genre);
struct TMessageFinImport {
  std::string Texte;
  // Something was created: the current display is to be refreshed.
  bool Actualiser = false;
};
// The first pair's text, then the others' whose count is above 0 after
// "FicImportSuiteMessageFin" (the last comma a full stop); without a first
// count, "FicImportDesDonneesModifiees" before the others, or
// "FicImportAucuneDonnee" alone. What was not done follows, after
// "FicImportMessageFinNonFait".
TMessageFinImport ConstruireMessageFinImport(std::span<const std::pair<std::int32_t, int>> paires,
                                             std::span<const std::pair<std::int32_t, int>> nonFait);

// The widest line the import lays out: a field can be given one of these
// columns only; the cells of a line past them are not read, and the
// preview tells so on its last cell.
inline constexpr std::int32_t ColonnesImportMax = 255;

// The reader given the kind's columns: column c (1..nombreColonnes) the
// field the user's mapping gives it, or no field. The kind's rows must live
// as long as the reader keeps these columns.
void DefinirColonnesImport(TZemFichierImport& composant, TGenreImport& genre,
                           std::int32_t nombreColonnes);

// One pass of a kind over the reader's source (the reader's file name,
// separator and first-line flag set by the caller): the columns defined,
// the events wired, the reader run. A check pass (lecture) starts a fresh
// cell store. The import pass runs under the store's journal: unless it
// ends with status 0, every change it made is undone and the counters are
// cleared; an exception is passed on after the undoing. `interrompre`,
// asked after each row, stops the run (status 3) when it answers true;
// `progression`, told after each row, gets the reader's position in its
// source and the source's size. The reader's status.
using TProgressionImport = std::function<void(std::int64_t position, std::int64_t taille)>;
std::uint8_t Importer(TZemFichierImport& composant, TGenreImport& genre, bool lecture,
                      std::int32_t limite, std::int32_t nombreColonnes,
                      const std::function<bool()>& interrompre = {},
                      const TProgressionImport& progression = {});

// The figures a formation row gives the subject it ties to the formation.
struct TValeursMatiereMEF {
  std::uint32_t Ponderation = 0;  // 0: none found nor made
  std::uint32_t Discipline = 0;
  std::int32_t Effectif = 0;  // 0: not given
  std::int32_t EffectifParGroupe = 0;
  // Hours in places of the grid multiplied by the places per hour.
  std::int32_t DureeClasse = 0;
  std::int32_t DureeDedoublee = 0;
  std::uint8_t ModaliteDElection = 0;
};

// What the import asks of the lists and of the forecast, which are not its
// own.
struct TServices {
  // The list display of a resource genre (0 teachers, 1 groups, 2 classes,
  // 3 parts, 4 rooms) to be rebuilt as each resource is made; nothing by
  // default: the import window rebuilds every list once the import ends.
  std::function<void(std::uint8_t genre)> ActualiserListeRessource;
  // The list of a kind of data sorted again after an import.
  std::function<void(std::uint8_t genre)> TrierListe;
  // The relation between a formation and a subject made (its number), or
  // none when it exists already or cannot be made (0).
  std::function<std::uint32_t(std::uint32_t mef, std::uint32_t matiere)> CreerRelationMatiereMEF;
  // A relation just made takes the row's weighting and discipline (when not
  // 0) and each other figure that is not 0.
  std::function<void(std::uint32_t relation, const TValeursMatiereMEF& valeurs)>
      DonnerValeursRelationMatiereMEF;
  // The students' management switched on (its flag already set) by the
  // first import of students, with its questions; false when the user
  // refused it.
  std::function<bool()> ActiverGestionEleves;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinImpor
}  // namespace zem
