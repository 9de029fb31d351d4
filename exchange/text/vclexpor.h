#pragma once
// The writer of one list, row by row, for other software: a text file of
// cells separated by a separator or of fixed-width cells, a dBase III file,
// or the rows one at a time in memory (the export dialog's preview). It knows
// nothing of the base: its owner declares the columns, each with the routine
// that gives its cell, and moves its own cursor over its records from the
// record events. It can also read a delimited text file cell by cell (no
// screen of the program asks for that).
//
// What other software would misread is written in a form it reads as text:
// nothing is quoted (the import reads no quotes either), so the separator, a
// CR or a LF inside a cell is written as a blank, and a text cell beginning
// with "=" or "@", which a spreadsheet takes for a formula, is written after
// an apostrophe ("+" and "-" stay: telephone numbers, negative hours).
// dBase field names are made of ASCII letters, digits and "_" in upper case,
// unique within their 10 characters, and each cell goes to its own column's
// field.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

class TFluxFichier;
class TFichierExport;

namespace vclexpor {

// The type codes of the values of a column.
inline constexpr std::int32_t varSmallint = 2;
inline constexpr std::int32_t varInteger = 3;
inline constexpr std::int32_t varSingle = 4;
inline constexpr std::int32_t varDouble = 5;
inline constexpr std::int32_t varDate = 7;
inline constexpr std::int32_t varBoolean = 11;
inline constexpr std::int32_t varByte = 17;
inline constexpr std::int32_t varString = 256;

// The widest cell, and the width every column of a separated file takes.
inline constexpr std::int32_t LargeurMaximale = 2000;

// The statuses of a run.
inline constexpr std::uint8_t StatutFait = 0;
inline constexpr std::uint8_t StatutFichierAbsent = 1;
inline constexpr std::uint8_t StatutNombreDeColonnes = 2;
inline constexpr std::uint8_t StatutArrete = 3;
inline constexpr std::uint8_t StatutOuvertureImpossible = 4;

// The cell as the two text formats write it: the separator (when not
// empty), CR and LF become blanks, and "=" or "@" at its start get an
// apostrophe before them.
std::string CelluleTexte(std::string_view cellule, std::string_view separateur);
// The dBase field names of column titles, in their order: ASCII letters,
// digits and "_" in upper case, at most 10 characters, a name already taken
// getting a number in place of its end.
std::vector<std::string> NomsChampsDBase(const std::vector<std::string>& titres);

}  // namespace vclexpor

// The routine of a column: in export it sets `Resultat` (given empty) to
// the cell's text; in import it is given the cell's text in `Resultat`. A
// false `Continuer` ends the row (export) or the import.
using TProcedureColonneExport =
    std::function<void(std::int32_t col, std::int32_t typeDonnee, std::int32_t largeur,
                       std::int32_t decimales, bool& continuer, std::string& resultat)>;

struct TColonneExport {
  std::int32_t NumeroColonne = 0;  // from 1, in the order of declaration
  std::string NomColonne;          // header cell, dBase field's title
  std::int32_t TypeDonnee = vclexpor::varString;
  std::int32_t Largeur = 0;  // at most 2000
  std::int32_t Decimales = 0;
  TProcedureColonneExport ProcedureColonne;  // may be empty
};

class TFichierExport {
 public:
  enum class TFormat { Texte, DbaseIII };
  enum class TMode { ModeImport, ModeExport };
  enum class TDestination { Fichier, Memoire };
  enum class TEntete { Oui, Non };

  using TNotifyEvent = std::function<void(TFichierExport& sender)>;
  // Makes a record current; false when there is none.
  using TRequeteEvent = std::function<bool(TFichierExport& sender)>;
  using TLigneEvent = std::function<void(TFichierExport& sender, TFluxFichier& flux)>;
  using TErreurEvent = std::function<void(TFichierExport& sender, bool& onContinu)>;
  using TCelluleEvent = std::function<void(TFichierExport& sender, std::int32_t col,
                                           bool& continuerEdition, std::string& resultat)>;

  TFichierExport() = default;
  ~TFichierExport();
  TFichierExport(const TFichierExport&) = delete;
  TFichierExport& operator=(const TFichierExport&) = delete;

  // The file is Repertoire followed by NomFichier, as they stand.
  std::string Repertoire;
  std::string NomFichier;
  TFormat TypeExport = TFormat::Texte;
  TMode Mode = TMode::ModeExport;
  std::string Separateur;  // empty: fixed-width cells
  TDestination Destination = TDestination::Fichier;
  TEntete Entete = TEntete::Oui;
  // Memory: the row just built (the owner takes it from SurAvancer) and the
  // header line (built whatever Entete says).
  std::string XChaineMem;
  std::string XEnteteMem;

  TNotifyEvent SurSauverPointeurs;
  TNotifyEvent SurRestaurerPointeurs;
  TRequeteEvent SurAccederAuPremier;
  TRequeteEvent SurAvancer;
  TLigneEvent SurDebutImport;
  TLigneEvent SurFinImport;
  TLigneEvent SurDebutDeLigne;
  TLigneEvent SurFinDeLigne;
  TErreurEvent SurErreurNombreDeColonnes;
  TCelluleEvent SurAccesCelulleParDefaut;

  // Appends a column; the number of columns now.
  std::int32_t AjouterColonne(std::string nomColonne, std::int32_t typeDonnee, std::int32_t largeur,
                              std::int32_t decimales, TProcedureColonneExport procedureColonne);
  void ViderColonnes();
  std::int32_t NombreColonnes() const { return static_cast<std::int32_t>(colonnes_.size()); }
  const TColonneExport& Colonne(std::int32_t numero) const {
    return colonnes_[static_cast<std::size_t>(numero - 1)];
  }

  // Runs the export or the import. `ajout` (text file export only) appends
  // to the file instead of creating it anew. A write the system refuses
  // goes on to the caller (TExceptionWriteStream, or the dBase writer's
  // EDBError), the file closed.
  void Executer(bool ajout);

  // The result of the last run (vclexpor::Statut...).
  std::uint8_t Statut() const { return statut_; }
  // Import: the lines read, the header line counted; the cells of the last
  // line tested (0 for an empty line).
  std::int32_t NombreLignesLues() const { return nombreLignesLues_; }
  std::int32_t NombreColonnesLigne() const { return nombreColonnesLigne_; }

 private:
  // The next record current (the first one at the first call); false when none.
  bool EnregistrementSuivant();
  // The cell of a column for the current record; false when its routine
  // ended the row.
  bool Cellule(TColonneExport& colonne, std::string& texte);
  std::string LigneEnTete() const;
  // The row of the current record in the text formats.
  std::string LigneTexte();
  void ExporterTexte(bool ajout);
  void ExporterDBase();
  void Importer();
  // Counts the cells of a line; false (and the status set) when the import stops there.
  bool VerifierLigne(std::string_view ligne, bool enTete);

  std::vector<TColonneExport> colonnes_;
  std::uint8_t statut_ = 0;
  std::int32_t nombreLignesLues_ = 0;
  std::int32_t nombreColonnesLigne_ = 0;
  bool premierADemander_ = false;
  bool premierAtteint_ = false;
};

}  // namespace zem
