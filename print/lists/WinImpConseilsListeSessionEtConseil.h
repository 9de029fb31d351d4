#pragma once
// The print of the class councils of the current session (no screen): its
// options, checked where they come from the settings record, and the store
// of its ten list columns, which the user orders, prints or not, and sizes
// in the organiser, kept in a section of the base's ".CFG" file.
//
// The column records are laid out as in the file, 64 bytes: the name, the
// options (bit 0 printed, bit 1 offered: the other way round from the
// column table of the other list prints), the long title, three unused
// bytes, the rank and the width in gauge pixels. The store always holds the
// ten columns, every one offered. Only the printed bit and the rank come
// back from the file: a width or a title read from it would outlive a
// change of language or of paper, so both are taken again from their
// defaults.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "framework/Version.h"
#include "print/framework/LignesImpression.h"
#include "print/lists/WinImpListeColonneImpression.h"

namespace zem {

class TQRVCLReport;

struct TColonneConseil {
  ShortString<30> Nom;
  std::uint8_t Options;
  ShortString<20> TitreLong;
  std::uint8_t NonUtilise[3];
  std::int32_t Rang;
  std::int32_t Largeur;
};
static_assert(sizeof(TColonneConseil) == 64, "a council column is 64 bytes, as in the file");

// The print's options: 0 list, 1 table, 2 convocation; one list per
// teacher; the presidents of a table page; the subjects after each teacher;
// the list's sort column (an index of the catalogue); dates in figures,
// with the day's name; the form of the teachers' names (6 civility, name and
// initial; 7 civility and name; 9 civility, first name and name).
struct TOptionsConseils {
  std::uint8_t ChoixImpression = 0;
  bool UneListeParProf = false;
  std::int32_t NombrePresidentsParPage = 6;
  bool ImprimerMatieres = true;
  std::uint8_t ColonneTri = 1;
  bool DateChiffree = true;
  bool DateAvecJour = false;
  std::uint8_t FormatNomProfesseur = 9;
};

// A printed line of the list: a council on one line (council line 0) or on
// two (1 and 2, the second with the second main teacher only); blank lines
// carry the teacher, council line, colour and state of the line before
// them, so that a page completed after a teacher's list still belongs to it.
struct TLigneListeConseil {
  std::uint32_t Compteur = 0;
  std::uint32_t Professeur = 0;
  std::uint8_t LigneConseil = 0;
  std::uint32_t CouleurConseil = 0;
  std::string Classes;
  std::uint8_t Etat = 0;
  std::string Date, Heure, Duree, Cloture, President, Salle, ProfPrincipal;
  bool LigneDonnees = false;
};

// A printed line of the table: 1 a time slot, 4 the presidents' names, 0
// blank. A slot's cell holds each of the president's councils in it, one
// per printed line; the blank lines after the slot line give them room.
struct TLigneTableauConseil {
  std::uint32_t Compteur = 0;
  std::string DateCourte, DateLongue, Heure;
  std::array<std::vector<std::string>, 10> Cellules;
  std::uint8_t Genre = 0;
  std::int32_t LignesDepuisDebutDate = 0;
  std::int32_t LignesSupplementaires = 0;
};

// What the rows read of a council to print, taken from the base in print
// order: its texts, its placement (date 0: not placed), its president (0:
// none) and teachers (those of the displayed weeks, and those linked over
// any week, by record number), and its class's main teachers.
struct TConseilImprime {
  std::uint32_t Conseil = 0;
  std::uint32_t CouleurConseil = 0;
  std::string Classes;  // over the displayed weeks, for the list
  std::string ClassesAnnee;  // over every week, for the table
  std::uint8_t Etat = 0;
  TDateTime Date = 0;
  std::uint32_t Place = 0;
  std::string Heure, Duree, Salle, President;
  TDateTime ClotureNotes = 0;
  std::uint32_t NumeroPresident = 0;
  std::vector<std::uint32_t> ProfesseursAffiches, ProfesseursLies;
  std::string ProfPrincipal, ProfPrincipal2;
};

// A printed line of a convocation: 2 the title (the classes), 3 a subtitle
// (date and times, rooms), 4 the first line of a section or the first
// after a heading repeated on a new page, 1 a following line, 0 blank.
struct TLigneConvocationConseil {
  std::uint32_t Compteur = 0;
  std::string Libelle, Valeur, Complement;
  std::uint8_t Genre = 0;
};

// What a convocation names, taken from the base: the classes, the date
// line, the rooms, then each section's people in their order (a teacher
// with the subjects he teaches the class, "" when not printed).
struct TConvocationImprimee {
  std::string Classes, LigneDate, Salles;
  std::string President, ProfPrincipal, ProfPrincipal2;
  std::vector<std::pair<std::string, std::string>> Professeurs;
  std::vector<std::string> Delegues, Parents, Autres;
};

using TLignesListeConseils = TLignesImpression<TLigneListeConseil>;
using TLignesConvocationConseils = TLignesImpression<TLigneConvocationConseil>;
using TLignesTableauConseils = TLignesImpression<TLigneTableauConseil>;

namespace WinImpConseilsListeSessionEtConseil {

inline constexpr std::uint8_t BitImprimee = 1, BitOfferte = 2;
inline constexpr std::size_t NombreColonnes = 10;
inline constexpr std::size_t TailleEnregistrement = 64;

enum TIndiceColonne : std::uint8_t {
  ColCouleur,
  ColClasse,
  ColEtat,
  ColDate,
  ColHeure,
  ColDuree,
  ColCloture,
  ColPresident,
  ColSalle,
  ColProfPrincipal,
};

struct TDefinitionColonne {
  const char* Nom;
  std::int32_t Largeur;
  const char* CleTitreLong;
  // Empty: the long title serves (date, time, duration).
  const char* CleTitreCourt;
};
extern const std::array<TDefinitionColonne, NombreColonnes> Catalogue;

// The catalogue index of a column name; 0 for a name not in it.
std::uint8_t IndiceColonneConseil(std::string_view nom);
// The short title (the long title's key for date, time and duration) and
// the long title's text.
std::string TitreCourt(std::uint8_t indice);
std::string TitreLong(std::uint8_t indice);

// ---- The store (created at the unit's start, one for the program)

void CreerColonnesConseil();
void DetruireColonnesConseil();
void CreerColonnesConseilParDefaut();
void TitrerColonnesConseil();
// Every catalogue column offered and printed, at the rank of its index,
// with its default width.
void ReinitialiserColonnesConseil();
// The ".CFG" section: the count then the records in name order. A file
// before version 11 holds no such section. A read section whose ranks are
// not 1 to 10 each once would misplace columns and widths: the store is
// then reset.
bool EcrireColonnesConseil(std::ostream* flux);
// `version`: that of the file being read.
bool LireColonnesConseil(std::istream* flux, const TypeVersion& version);

// The record of a name (first 30 characters) or of a rank; false when there
// is none. The record is copied out, changed by the caller and saved back.
bool ChercherColonneConseil(std::string_view nom, TColonneConseil& colonne);
bool ChercherColonneConseilParRang(std::int32_t rang, TColonneConseil& colonne);
bool EnregistrerColonneConseil(const TColonneConseil& colonne);
// The records in rank order: every one, or the offered ones printed (or not).
std::vector<TColonneConseil> ColonnesConseilParRang();
std::vector<TColonneConseil> ColonnesConseilOffertes(bool imprimees);
// After the user organised the columns: these names printed in this order
// take ranks 1..d, the other offered columns the following ranks without
// the printed bit, those not offered the last ranks in name order.
void OrdonnerColonnesConseil(const std::vector<std::string>& imprimees);
// The column is offered and printed.
bool ColonneConseilImprimee(std::uint8_t indice);

// ---- The organiser and the transfer panel over the store

// The store as the column-list routines reach it, by its record numbers:
// the gauge, the width memory (by the councils' ranks), the ranks after a
// column was dragged or moved between the panel's lists, a typed width and
// the page band's columns are those of every column-list print.
class TMagasinColonnesConseil final : public WinImpListeColonneImpression::TMagasinColonnes {
 public:
  std::vector<std::uint32_t> ParRang() const override;
  std::vector<std::uint32_t> ParNom() const override;
  bool Existe(std::uint32_t numero) const override;
  std::string Nom(std::uint32_t numero) const override;
  bool Offerte(std::uint32_t numero) const override;
  bool Imprimee(std::uint32_t numero) const override;
  // Every council column's width may be typed.
  bool Saisissable(std::uint32_t) const override { return true; }
  std::int32_t Rang(std::uint32_t numero) const override;
  std::int32_t Largeur(std::uint32_t numero) const override;
  void DefinirRang(std::uint32_t numero, std::int32_t rang) override;
  void DefinirLargeur(std::uint32_t numero, std::int32_t pixels) override;
  void DefinirImprimee(std::uint32_t numero, bool imprimee) override;
};
TMagasinColonnesConseil& MagasinColonnesConseil();
// The record number of a column name (first 30 characters); 0 when none.
std::uint32_t NumeroColonneConseil(std::string_view nom);

using WinImpListeColonneImpression::TPage;
void InitialiserMemoireLargeursConseil(const TPage& page, bool portrait);
void MemoriserLargeurColonneConseil(std::string_view nom, const TPage& page, bool portrait);
void RestaurerLargeursOrientationConseil(bool portrait);
void PasserEnPortraitConseil(const TPage& page, bool portrait);
void PasserEnPaysageConseil(const TPage& page, bool portrait);
void ChangerMargesConseil(const TPage& page, bool portrait);
void AjusterLargeursConseilAuxMarges(bool portrait, std::int32_t nouvelle, std::int32_t ancienne);
// The organiser's columns in their new order (names) after the user
// dragged one: they take ranks 1..k, the others follow.
void EnregistrerOrdreColonnesConseil(const std::vector<std::string>& ordre);
// A column resized in the organiser; nothing while the base has no council
// table.
void EnregistrerLargeurColonneConseil(std::string_view nom, std::int32_t pixels, const TPage& page,
                                      bool portrait);
// A width typed in the organiser (absent: the entry cancelled); false when
// refused, the message shown.
bool SaisirLargeurColonneConseil(std::string_view nom, std::optional<std::string> saisie,
                                 const TPage& page, bool portrait);
std::int32_t DecalageZoneConseil(std::int32_t ancienne, std::int32_t nouvelle);
// The offered columns printed, in rank order: the organiser's.
std::vector<WinImpListeColonneImpression::TColonneOrganiseur> ColonnesOrganiseurConseil();
// The transfer panel's two lists (record numbers), in rank order.
WinImpListeColonneImpression::TContenuTransfert ContenuTransfertConseil();

// ---- Options

// The options in force, read by the rows.
TOptionsConseils& Options();
// Options read from a settings record made safe: a presidents' step
// outside 1..10 (a zero-filled record would make the table's loop endless),
// a layout outside 0..2, a sort column outside 0..9 and a name form other
// than 6, 7 and 9 take their defaults.
TOptionsConseils OptionsValides(TOptionsConseils o);

// ---- Rows

// The text a date column prints is measured ("X" + date + "X", in tenths
// of a millimetre) against the column's paper width (pixels x factor).
using TMesureTexte = std::function<double(const std::string& texte)>;
// The date format of the list's date or closing column: the options' format,
// shortened in turn (the day's name abbreviated, then the month) while the
// measured date does not fit; unchanged when the column is not printed.
std::string FormatDateColonne(const TOptionsConseils& o, bool colonneImprimee,
                              std::int32_t largeurPixels, double facteur,
                              const TMesureTexte& mesure, TDateTime date);

// The list's lines: each council in print order, or, one list per teacher,
// the councils of each teacher (by record number) with a page completed
// after each; every council on two lines as soon as one class has a second
// main teacher. `format` gives the date texts of a council (date, closing).
using TFormatDates = std::function<std::pair<std::string, std::string>(const TConseilImprime&)>;
void RemplirLignesListe(const std::vector<TConseilImprime>& conseils, const TOptionsConseils& o,
                        const TFormatDates& format, TLignesListeConseils& lignes);

// The table: the placed councils grouped by slot (date, place), one column
// per president (in record number order, none standing for the councils
// without president), P presidents a block, each block from a new page
// with the presidents' line at the top of every page. `libelle` names a
// president in his column's heading.
using TLibellePresident = std::function<std::string(std::uint32_t president)>;
void RemplirLignesTableau(const std::vector<TConseilImprime>& conseils, const TOptionsConseils& o,
                          const TLibellePresident& libelle, TLignesTableauConseils& lignes);
// The columns of the table's first block: min(P, presidents), 0 when no
// council is placed (the print is refused).
std::int32_t NombreColonnesPresidents(const std::vector<TConseilImprime>& conseils,
                                      const TOptionsConseils& o);

// ---- From the base

// The session the print takes its councils from: the one the councils
// window shows (else, with none chosen, the session record current), made
// the current record of the sessions table; 0 for none.
std::uint32_t SessionImprimee();
// The councils of the current session to print, in the session's council
// order: 0 every one, 1 the extracted ones, 2 those of the selection (the
// councils list's, whatever its order).
std::vector<std::uint32_t> ConseilsAImprimer(std::uint8_t choix,
                                             const std::vector<std::uint32_t>& selection);
// What the list and the table print of a council; `semaines`: the displayed
// weeks.
// The councils in the order of the list print's sort column: the councils
// list's column "1" to "9" for 0 to 8, and for 9 (the main teacher, by which
// the list cannot sort) the list's own sort column; equal keys keep their
// order. The keys are worked out for the print: the list's own are left alone.
void TrierConseilsPourLaListe(std::vector<std::uint32_t>& conseils, std::uint8_t colonneTri);
TConseilImprime DonneesConseil(std::uint32_t conseil, const TypeDomaineHebdomadaire& semaines);
// A president in the table's heading: his civility and a blank cut to 6
// characters, then his name.
std::string LibellePresident(std::uint32_t president);
// What a council's convocation names.
TConvocationImprimee DonneesConvocation(std::uint32_t conseil,
                                        const TypeDomaineHebdomadaire& semaines,
                                        const TOptionsConseils& o);

// One convocation per council, each from a new page; a convocation that
// runs past a page end repeats its heading there, "(suite)" after the
// classes.
void RemplirLignesConvocation(const std::vector<TConvocationImprimee>& convocations,
                              TLignesConvocationConseils& lignes);

// ---- What the form works out before it prints

// The print number of a layout's settings: 7010101 + the layout.
inline constexpr std::int32_t NumeroImpressionListe = 7010101;
// The options in the print's own block of its settings record (11 bytes);
// read back made safe, and, from a settings file older than 12.0.7, with
// figures for dates, no day's name and the full teacher names.
inline constexpr std::size_t TailleBlocOptions = 11;
void EcrireOptionsDansBloc(const TOptionsConseils& o, std::uint8_t* bloc);
TOptionsConseils LireOptionsDuBloc(const std::uint8_t* bloc, const TypeVersion& versionFichier);

// The table's line height: filled at 1.8 (`remplir` gives the pages it
// takes); a table of exactly two pages is tried at 1.7 down to 1.0 until it
// takes one, else filled again at 1.8. The coefficient it was left filled
// with.
double CoefficientTableau(const std::function<std::uint32_t(double coefficient)>& remplir);

// The table's column widths in tenths of a millimetre: the dates (the long
// ones below four presidents unless the presidents' columns would be
// narrower than their widest text), the time, each president's column.
struct TLargeursTableau {
  std::int32_t W1 = 0, W2 = 0, W3 = 0;
  bool DatesCourtes = false;
};
// False when no president's column is printed (no council placed).
// `imprimable`: the printable width in tenths of a millimetre.
bool LargeursTableau(const TLignesTableauConseils& lignes, std::int32_t presidents,
                     const TMesureTexte& mesure, std::int32_t imprimable, TLargeursTableau& l);

// The report's measure of a text in tenths of a millimetre, in its font, as
// its trial run of the page gives it.
TMesureTexte MesureDuReport(TQRVCLReport& report);
// The table filled on the report's pages at the line height that fits
// (`CoefficientTableau`), its widths worked out on the report's page; false
// when no council to print is placed. `lignes` ends with the report's
// lines a page.
bool PreparerLignesTableau(TQRVCLReport& report, const std::vector<TConseilImprime>& conseils,
                           const TOptionsConseils& o, TLignesTableauConseils& lignes,
                           TLargeursTableau& largeurs);

void Initialiser();
void Finaliser();

}  // namespace WinImpConseilsListeSessionEtConseil
}  // namespace zem
