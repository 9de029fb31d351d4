#pragma once
// The reader of the text files (or of the clipboard's text) that the import
// takes: one record a line, cells separated by one character, no quoting (a
// quote is an ordinary character, a separator inside a cell always splits
// it). The reader knows nothing of the data: each cell goes to the routine
// of its column, and events mark the start and the end of the run and of
// every line.
//
// Lines: LF ends a line, a CR is dropped wherever it stands, the end of the
// text ends the last line; an empty line inside the text is a line of one
// empty cell, and an empty last line after the final LF is no line. Cells:
// n separators give n + 1 cells; an empty separator never matches, so that
// every line is one cell.
//
// The text is the program's Windows-1252. A file is read as it stands,
// unless it begins with a UTF-8 byte-order mark or every byte above 127 it
// holds belongs to a valid UTF-8 sequence: it is then read as UTF-8 (the
// desktop's encoding), and a character that Windows-1252 does not have
// becomes "?" (CelluleAlteree tells the cell that holds one). A file holding
// a NUL byte is no text: it is refused (status 5).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

class TZemFichierImport;

// The routine of a column, given in this order: the reader; the column's
// number (from 1); its type, by reference; its width; its value; the run's
// "go on" flag, by reference; the cell's text, by reference; a flag the
// reader sets at the start of every run and never reads (the routines may
// use it between cells).
using TProcedureColonneImport =
    std::function<void(TZemFichierImport& emetteur, std::int32_t colonne, std::string& type,
                       std::int32_t largeur, std::int32_t valeur, bool& continuer,
                       std::string& texte, bool& premier)>;

struct TColonneImport {
  std::int32_t Numero = 0;
  std::string Nom;
  std::string Type;
  std::int32_t Largeur = 0;
  std::int32_t Valeur = 0;
  TProcedureColonneImport Routine;
};

// The text being read, for the progress of a long run.
class TFluxImport {
 public:
  explicit TFluxImport(std::string texte) : texte_(std::move(texte)) {}
  std::int64_t Taille() const { return static_cast<std::int64_t>(texte_.size()); }
  std::int64_t Position() const { return static_cast<std::int64_t>(position_); }

 private:
  friend class TZemFichierImport;
  std::string texte_;
  std::size_t position_ = 0;
};

using TLigneEvent = std::function<void(TZemFichierImport& emetteur, const TFluxImport& flux)>;
// A cell whose column is not defined: the handler may define it (the cell
// then goes to that column's routine) or clear the "go on" flag.
using TCelluleEvent = std::function<void(TZemFichierImport& emetteur, std::int32_t colonne,
                                         bool& continuer, std::string& texte)>;
using TErreurEvent = std::function<void(TZemFichierImport& emetteur, bool& continuer)>;

// What any exchange file needs: its name, its field separator, whether its
// first line holds the names of the fields, and its columns.
class TZemFichierImportExport {
 public:
  TZemFichierImportExport() = default;
  virtual ~TZemFichierImportExport();
  TZemFichierImportExport(const TZemFichierImportExport&) = delete;
  TZemFichierImportExport& operator=(const TZemFichierImportExport&) = delete;

  const std::string& NomFichier() const { return nomFichier_; }
  void DefinirNomFichier(std::string nom) { nomFichier_ = std::move(nom); }
  const std::string& Separateur() const { return separateur_; }
  void DefinirSeparateur(std::string separateur) { separateur_ = std::move(separateur); }
  bool IgnorerPremiereLigne() const { return ignorerPremiereLigne_; }
  void DefinirIgnorerPremiereLigne(bool ignorer) { ignorerPremiereLigne_ = ignorer; }
  // The result of the last run (VclImportExport::Statut...).
  std::uint8_t Statut() const { return statut_; }

  // A column after the others, with the next number; the number of columns now.
  std::int32_t AjouterColonne(std::string nom, std::string type, TProcedureColonneImport routine,
                              std::int32_t valeur, std::int32_t largeur);
  void ViderColonnes();
  std::int32_t NombreDeColonnes() const { return static_cast<std::int32_t>(colonnes_.size()); }
  // Column n (from 1). While a run hands a cell to a column's routine, the
  // column holds no routine: the run holds it (see Executer).
  const TColonneImport& Colonne(std::int32_t numero) const {
    return colonnes_[static_cast<std::size_t>(numero - 1)];
  }

 protected:
  std::uint8_t statut_ = 0;
  std::vector<TColonneImport> colonnes_;
  // The times the columns were emptied: a column of a number is the same
  // column while this stays (columns are only added after the others).
  std::uint64_t vidages_ = 0;

 private:
  std::string nomFichier_;
  std::string separateur_;
  bool ignorerPremiereLigne_ = false;
};

class TZemFichierImport : public TZemFichierImportExport {
 public:
  // Reading for a preview (true, at creation) or importing (false): only
  // the column-count check tells them apart here; the routines and handlers
  // read it.
  bool Lecture() const { return lecture_; }
  void DefinirLecture(bool lecture) { lecture_ = lecture; }
  // Read the clipboard's text instead of the file.
  bool DepuisPressePapier() const { return depuisPressePapier_; }
  void DefinirDepuisPressePapier(bool presse) { depuisPressePapier_ = presse; }

  TLigneEvent SurDebutImport;
  TLigneEvent SurFinImport;
  TLigneEvent SurDebutDeLigne;
  TLigneEvent SurFinDeLigne;
  TCelluleEvent SurColonneNonDefinie;
  TErreurEvent SurErreurNombreDeColonnes;

  // One run over at most `limite` lines (0: no limit; the lines counted
  // include a first line passed over, and the count is tested before each
  // line, so that limit n hands the columns n + 1 lines, n when the first
  // is passed over). An exception of a handler or a routine ends the run
  // and reaches the caller.
  void Executer(std::int32_t limite);

  // Lines read in the current run; cells of the last line counted.
  std::int32_t LignesLues() const { return lignesLues_; }
  std::int32_t ChampsDerniereLigne() const { return champsDerniereLigne_; }
  // The text was read as UTF-8 in the last run.
  bool LuEnUtf8() const { return utf8_; }
  // The cell handed to a routine had a character the program cannot hold,
  // replaced by "?".
  bool CelluleAlteree() const { return celluleAlteree_; }

  // The steps of a run, on the text being read.
  bool LireLigne(TFluxImport& flux, std::string& ligne);
  // The cell from `position` (0 for a line's first), which is left on the
  // character that ended the cell; false when the line has no more cells.
  bool LireChamp(const std::string& ligne, std::size_t& position, std::string& champ);
  std::int32_t CompterChamps(std::string_view ligne) const;
  bool NombreDeChampsCorrect(std::string_view ligne);
  void VerifierNombreDeColonnes(std::string_view ligne, bool& continuer);

 private:
  // A column's routine held by the run while it is called, then given back.
  struct TRoutineEmpruntee {
    TRoutineEmpruntee(TZemFichierImport& lecteur, std::size_t colonne);
    ~TRoutineEmpruntee();
    TRoutineEmpruntee(const TRoutineEmpruntee&) = delete;
    TRoutineEmpruntee& operator=(const TRoutineEmpruntee&) = delete;
    TProcedureColonneImport Routine;

   private:
    TZemFichierImport& lecteur_;
    std::size_t colonne_;
    std::uint64_t vidages_;
  };

  bool EstSeparateur(char c) const;
  // The source opened as text; none (and the status set) when it cannot be.
  std::optional<TFluxImport> Ouvrir();

  bool lecture_ = true;
  bool depuisPressePapier_ = false;
  std::int32_t lignesLues_ = 0;
  std::int32_t champsDerniereLigne_ = 0;
  bool utf8_ = false;
  bool celluleAlteree_ = false;
  // The places of the characters replaced by "?": in the text, in the line.
  std::vector<std::size_t> remplaces_;
  std::size_t prochainRemplace_ = 0;
  std::vector<std::size_t> remplacesLigne_;
};

namespace VclImportExport {

inline constexpr std::uint8_t StatutFait = 0;
inline constexpr std::uint8_t StatutSansDonnees = 1;      // no file, or no text on the clipboard
inline constexpr std::uint8_t StatutNombreDeColonnes = 2;  // a line had another number of cells
inline constexpr std::uint8_t StatutArrete = 3;            // a handler or a routine stopped it
inline constexpr std::uint8_t StatutOuvertureImpossible = 4;
inline constexpr std::uint8_t StatutPasDuTexte = 5;  // the file holds a NUL byte

// A text in the program's Windows-1252, with the places of the characters
// that had to be replaced by "?".
struct TTexteDecode {
  std::string Texte;
  std::vector<std::size_t> Remplaces;
  bool Utf8 = false;
};
// The bytes of a file or of the clipboard as the reader takes them (see the
// file's comment); none for bytes holding a NUL.
std::optional<TTexteDecode> Decoder(std::string_view octets);
// Every byte above 127 belongs to a valid UTF-8 sequence (no overlong form,
// no surrogate, nothing above U+10FFFF).
bool EstUtf8Valide(std::string_view octets);

struct TServices {
  // The clipboard's text, in UTF-8; empty when it holds none.
  std::function<std::string()> TextePressePapier;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace VclImportExport
}  // namespace zem
