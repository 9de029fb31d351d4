#pragma once
// The rows and the column catalogue that every list of teachers shows (the
// lists of the data, absences and meetings work groups, the prints and the
// exports): which teachers a list holds, by its options; the 53 columns,
// each with its text, its sort value and its emptiness computed once per row
// from the tables; the order of the rows by the sort column (the rows of a
// creation sequence first, then the sort value, the text, the name); where an
// entry goes after a validated cell; the extraction of teachers.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"
#include "ui/lists/SourceLignes.h"

namespace zem {

struct TListeNumeros;

namespace WinAffProfesseur {

// Options of a list: its teachers from the selection of the teachers' list
// kind, from its second item list, from the current meeting session, every
// teacher but the default and undesignated ones, only the extracted ones;
// every cell read-only.
inline constexpr std::uint8_t OptionSelection = 1, OptionSecondeListe = 2, OptionSession = 4,
                              OptionTous = 8, OptionExtraits = 16, OptionLectureSeule = 32;
// The first source present wins; without one, the extracted teachers.
std::uint8_t NormaliserOptions(std::uint8_t options);

// The columns, indexed as the teacher column names of the column table.
enum TColonne : std::uint8_t {
  ColProfBidon, ColProfCiv, ColProfNom, ColProfPrenom, ColProfFamille, ColProfAbreviation,
  ColProfApp, ColProfOcc, ColProfTrouGlobal, ColProfTrouCumul, ColProfTrouDemiHeure,
  ColProfTrou1h, ColProfTrouNh, ColProfCoursIsoles, ColProfDemiJour, ColProfPond, ColProfAHE,
  ColProfDecharge, ColProfHSA, ColProfDisci, ColProfMh, ColProfPLG, ColProfDJT, ColProfTravDemi,
  ColProfSta, ColProfAbs, ColProfCns, ColInfosProf, ColProfHSMax, ColProfRempPotentiel,
  ColProfHeuresP1, ColProfClasses, ColProfEmail, ColProfCodeGrade, ColProfDateGrade,
  ColProfEchelonGrade, ColProfDateEchelon, ColProfModAffectatuin, ColProfDateAffectation,
  ColProfModService, ColProfDateInspection, ColProfFonction, ColProfNatureSupport, ColProfSupport,
  ColProfCDS, ColProfSalleRencontre, ColProfCivPrenomNom, ColProfNomEtPrenom,
  ColProfNomProfesseurGEP, ColProfPrenomProfesseurGEP, ColProfTOP, ColProfMatierePref,
  ColProfTOPRencontre,
  NombreColonnes
};
inline constexpr std::int32_t MaxInt = 2147483647;

// Kinds of entry of a column: only "none" (read-only, grey) and "text" (the
// shared text entry) change what the list does; the others describe it.
enum class TGenreEdition : std::uint8_t {
  Aucune, Texte, Nombre, Editeur, Bascule, Date, Duree, Choix, Statut, Valeurs, Autre
};
enum class TAlignement : std::uint8_t { Gauche, Centre, Droite };

// A column of the catalogue: its text, its sort value and its emptiness for
// the current teacher (the teacher table's current record), each absent
// where the column has none.
struct TypeColonneProfesseur {
  TAlignement Alignement = TAlignement::Gauche;
  std::function<std::string()> Texte;
  std::function<std::int32_t()> Valeur;
  std::function<bool()> EstVide;
  TGenreEdition GenreEdition = TGenreEdition::Aucune;
  std::int32_t LongueurMax = 0;
  bool Obligatoire = false;
  // The entered text stored into the current teacher (the text entries).
  std::function<bool(const std::string& valeur)> Modifier;
};
const std::array<TypeColonneProfesseur, NombreColonnes>& Colonnes();

// The generic column operations on the current teacher: the text (the
// column's text, else its value in decimal); the sort value (a zero value
// sorts last, as MaxInt, unless the column says it is a real value; a column
// of text only: 1 when the text is empty); the emptiness.
std::string TexteColonneProfesseurCourant(std::uint8_t colonne);
std::int32_t ValeurTriColonneProfesseurCourant(std::uint8_t colonne);
bool EstVideColonneProfesseurCourant(std::uint8_t colonne);
// The same for a teacher, the teacher table's position kept.
std::string TexteColonneProfesseur(std::uint8_t colonne, std::uint32_t professeur);

// Values the catalogue shows, also read by the sheets and prints: the
// overtime (weighted occupation + AHE + discharge - service), its text, the
// complete-service text, the classes of which the teacher is a main teacher.
std::int32_t HeuresSupplementairesProfesseurCourant();
std::string TexteHeuresSupplementairesProfesseurCourant();
std::string TexteServiceCompletProfesseurCourant();
std::string TexteClassesProfesseurCourant();
std::string TexteCivilitePrenomNomProfesseurCourant();
// The read-only columns, drawn grey: those of the list's options or without
// entry, except the substitute's columns in the absences' work group.
bool EstColonneProfesseurGrisee(std::uint8_t options, std::uint8_t colonne);
// The teacher's priority-1 ranges do not add up to his priority-1 hours over
// the weeks of the period shown.
bool HeuresP1Incompletes(std::uint32_t professeur);

// ---- Class councils
// The period of the council sessions whose councils the councils column
// counts (0: every period), chosen from that column's title.
inline std::uint32_t PeriodeConseilsChoisie = 0;
// The councils a teacher sits in, of the sessions of the chosen period
// (`marques`: only the marked councils).
std::int32_t NombreConseilsProfesseur(std::uint32_t professeur, bool marques);
// What the councils column's title says of the chosen period: the first
// two characters of its name, "Tous" when none is chosen.
std::string LibellePeriodeConseils();

// ---- Meeting rooms
// The choice of a room for the current meeting session: "Aucune" (the
// default room) first, then every room by name, each with the number of
// teachers it receives in the session; the room of the row chosen (from 1).
struct TChoixSalles {
  std::vector<std::uint32_t> Salles;
  std::vector<std::uint32_t> Professeurs;  // per room, in the session
};
TChoixSalles SallesRencontre();
std::string TexteChoixSalle(const TChoixSalles& choix, std::uint32_t ligne, std::size_t colonne);

// One row per teacher of the list.
struct TLigneProfesseur {
  std::uint32_t Professeur = 0;
  bool Nouveau = false;
  std::int32_t ValeurTri = 0;
  std::string TexteTri;
  std::uint32_t RangNom = 0;
  std::string CleTexte;  // TexteTri as the locale compares it
  std::array<std::string, NombreColonnes> Textes;
  // The priority-1 hours do not add up to his ranges (drawn red).
  bool HeuresP1Incompletes = false;
  // His councils of the chosen period, all of them and the marked ones.
  std::int32_t Conseils = 0, ConseilsMarques = 0;
};

// The rows of a teacher list, refreshed from the base's counter of changes.
class TSourceProfesseurs : public TSourceLignes<TLigneProfesseur> {
 public:
  // `selection` gives the teachers of the first two sources (the list kind's
  // selection, its second item list) when the options name one.
  TSourceProfesseurs(std::uint8_t colonneTri, std::uint8_t options,
                     std::function<std::vector<std::uint32_t>()> selection = {});
  TSourceProfesseurs(const TSourceProfesseurs&) = delete;
  TSourceProfesseurs& operator=(const TSourceProfesseurs&) = delete;
  // Another sort column: every row keyed again at the next refresh.
  void DefinirColonneTri(std::uint8_t colonne);
  std::uint8_t ColonneTri() const { return colonne_; }
  std::uint8_t Options() const { return options_; }
  // The rows created from now on stay first until TerminerNouveaux.
  void MarquerAjoutsNouveaux();
  void TerminerNouveaux();
  // The display row (from 1) of the first row whose sort text is not below
  // the text; the last row when none is.
  std::uint32_t RangDuTexte(std::string_view texte);
  // Where the entry goes after a validated cell of a column on display row
  // `rang`: the next row whose cell is empty, else past the last row.
  std::uint32_t RangSuivantVide(std::uint8_t colonne, std::uint32_t rang);
  // The counters of the list: every teacher but the default and undesignated
  // ones, the rows.
  static std::uint32_t NombreTotal();

 private:
  void Enumerer(std::vector<std::uint32_t>& numeros);
  bool Construire(std::uint32_t professeur, TLigneProfesseur& ligne);
  TDefinition Definition();

  std::uint8_t colonne_;
  std::uint8_t options_;
  std::function<std::vector<std::uint32_t>()> selection_;
  bool nouveaux_ = false;
  std::vector<std::uint32_t> avant_;  // the rows when the sequence began, sorted
};

// ---- Edits in place (refusals and failures told through the message box,
// by the texts of the unit; a refused entry also beeps)

// The creation row: the name typed is kept, the first name creates the
// teacher (extracted, its row first until the creation sequence ends).
// An empty first name creates nothing; a teacher of that name and first
// name: the beep and the message. The new teacher's number, 0 for none.
std::uint32_t CreerProfesseurDeLaListe(TSourceProfesseurs* source, const std::string& nom,
                                       const std::string& prenom);
// A text column's entry (trimmed, cut to the column's length; an empty
// entry of a mandatory column changes nothing); true when stored.
bool ModifierTexteProfesseur(std::uint32_t professeur, std::uint8_t colonne,
                             const std::string& texte);
// The priority-1 hours typed (empty: 0): a non-zero number also makes the
// teacher a potential substitute. False for a text that is no number.
bool ModifierHeuresP1Professeur(std::uint32_t professeur, const std::string& texte);
bool BasculerRemplacantPotentielProfesseur(std::uint32_t professeur);
// The row (from 1) chosen among the 21 half-hour steps of 0 to 10 hours.
bool ModifierMaxHeuresServicesProfesseur(std::uint32_t professeur, std::uint32_t rang);
// The teacher's room in the current meeting session; nothing on the
// creation row (no teacher is being edited there).
bool ModifierSalleRencontreProfesseur(bool ligneDeCreation, std::uint32_t professeur,
                                      std::uint32_t salle);
// The imported teacher linked to the teacher replaced by another: the new
// link made before the old one goes, a teacher without a link given one; a
// refused link told, the old one kept.
bool ModifierProfesseurImporte(std::uint32_t professeur, std::uint32_t importe);

// ---- Entries through a choice shown beside the list (the program's
// selection pop-up, WinAffRessource::ServicesModification.Choisir). Each
// answers whether a value was stored and whether the entry goes on down the
// column (a value given where the teacher had the default one).
struct TResultatEntree {
  bool Modifie = false;
  bool Continuer = false;
};
TResultatEntree EditerCiviliteProfesseur(std::uint32_t professeur);
TResultatEntree EditerDisciplineProfesseur(std::uint32_t professeur);
TResultatEntree ModifierStatutProfesseur(std::uint32_t professeur);
TResultatEntree EditerMatierePreferentielleProfesseur(std::uint32_t professeur);
TResultatEntree EditerMaxHeuresServicesProfesseur(std::uint32_t professeur);
// The room of the teacher in the current meeting session, chosen among the
// rooms; nothing on the creation row.
TResultatEntree EditerSalleRencontreProfesseur(bool ligneDeCreation, std::uint32_t professeur);
// The service typed over its cell (minutes, 0 to 99 hours).
bool ModifierQuotiteProfesseur(std::uint32_t professeur, std::int32_t minutes);
inline constexpr std::int32_t QuotiteMax = 5940;

// ---- Commands on the selected teachers (the selection of the teachers'
// list kind): a choice, a confirmation when several are selected, the
// value written into each, those a table refuses named at the end.
// The service typed in the numeric entry window (from the first selected
// teacher's), only while a teachers list is the current list.
void AffecterApportSelection();
void ModifierStatutSelection();
void ModifierMatierePreferentielleSelection();
// The room chosen given to the selected teachers in the current meeting
// session (asked first when two or more are selected).
void ModifierSalleRencontreSelection();

// ---- Deletion

// The teachers of the list deleted once the user confirms; the default
// teacher and those with courses, class-council courses or meetings refused
// first, naming why; those the table could not delete become the
// selection. True when a teacher was deleted.
bool SupprimerProfesseurs(const std::vector<std::uint32_t>& professeurs);
// The current teacher, after the confirmation; refused, naming why, when
// something refers to him.
bool SupprimerProfesseurCourantAvecConfirmation();

// ---- Extraction

// The extraction flag of the current teacher (of a teacher, position kept)
// set by a plain update; refused for the default and undesignated teachers.
bool DefinirExtractionProfesseur(bool valeur);
bool DefinirExtractionProfesseurDe(std::uint32_t professeur, bool valeur);
// Every teacher extracted (mode 0), the selection only (1), the selection
// removed from the extraction (2), added to it (3).
void ExtraireProfesseurs(std::uint8_t mode, const std::vector<std::uint32_t>& selection);

// What the columns read from parts of the program not built yet.
struct TServices {
  // A field of the teacher's timetable statistics (number of gaps, gaps of
  // half an hour, one hour, more, the two gap-length counters, isolated
  // courses, worked half-days in halves: 0 to 7).
  std::function<std::int32_t(std::uint32_t professeur, int champ)> Statistique;
  // The teacher's occupancy rate (percent), MaxInt without any place.
  std::function<std::int32_t(std::uint32_t professeur)> TauxOccupation;
  // The teacher's room and occupancy rate in the current meeting session.
  std::function<std::string(std::uint32_t professeur)> SalleRencontre;
  std::function<std::int32_t(std::uint32_t professeur)> TauxRencontre;
  // The name and first name of the imported teacher linked to the teacher.
  std::function<std::string(std::uint32_t professeur, bool prenom)> ProfesseurImporte;
  // The warning sound of a refused entry. Absent: none.
  std::function<void()> Bip;
  // The rooms of the meeting sessions: a teacher's room in the current one.
  std::function<bool(std::uint32_t professeur, std::uint32_t salle)> AffecterSalleRencontre;
  // The links to imported teachers: the teacher's (0: none), one made, one
  // deleted; each false when refused.
  std::function<std::uint32_t(std::uint32_t professeur)> LienProfesseurImporte;
  std::function<bool(std::uint32_t professeur, std::uint32_t importe)> CreerLienImporte;
  std::function<bool(std::uint32_t lien)> SupprimerLienImporte;
  // The numeric entry window of a service (minutes), from the value given;
  // false when cancelled. Absent: cancelled.
  std::function<bool(std::int32_t& minutes)> SaisirApport;
};
inline TServices Services;

void Initialiser();

}  // namespace WinAffProfesseur
}  // namespace zem
