#pragma once
// The print of the students of classes or groups (print number 3031300),
// from the students display of the classes' or the groups' tab: tables of
// six columns (name, date of birth, class, options 1 to 3), one for all the
// chosen classes, parts or groups (each student once), or one per class,
// part or group, each on pages of its own or following one another two
// blank lines apart, a table starting only where its titles and a first
// student fit. A table running over a page repeats its titles there, marked
// as continued.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

// One printed line; a new line is blank.
struct TLigneImpEleves {
  std::string GenreLigne;  // "TitreClasse", "TitreColonne", "ListeEleve", empty
  std::array<std::string, 6> Textes;
};

namespace FicImpEleves {

inline constexpr std::int32_t NumeroImpression = 3031300;
// The fewest lines a page must hold: a table's title, its blank line, its
// column titles and a student.
inline constexpr int LignesParPageMinimum = 4;

struct TOptions {
  bool UnTableauParClasse = false;
  bool UnTableauParPage = false;
};
std::vector<std::uint8_t> OctetsOptions(const TOptions& o);
// The options saved; without a record, one table for all, and the option of
// a page a table as it was since the program started.
TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets);
std::vector<std::uint8_t> OptionsParDefaut();

// An entry of the list printed: a group (1), a class (2) or a part (3).
struct TEntree {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};
// The entries of a choice (0 all, 1 extracted, 2 selected) of the groups'
// list (groups mode) or the classes' list, in the list's order; from the
// selection, only the list's selected items.
std::vector<TEntree> Entrees(bool groupes, std::uint8_t choix);

// The titles of the six columns, each after what it prints.
std::array<std::string, 6> TitresColonnes();

// The lines of the entries on pages of the store's lines; false, nothing
// built, when a page holds too few of them.
bool ConstruireLignes(const std::vector<TEntree>& entrees, const TOptions& options,
                      TLignesImpression<TLigneImpEleves>& lignes);

// The widths of the six columns over the printable width.
std::array<double, 6> Largeurs(double largeurImprimable);

void Initialiser();

}  // namespace FicImpEleves

class TFicheImpEleves : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpEleves(QWidget* parent = nullptr);

  QGroupBox* GroupBoxOptions;
  QCheckBox* UnTableauParClasse;
  QCheckBox* UnTableauParPage;

  bool Groupes() const { return groupes_; }
  const FicImpEleves::TOptions& Options() const { return options_; }
  void UnTableauParClasseClick();
  void UnTableauParPageClick();
  void EnregistrerOptions();
  // The report set up and its lines built; their number, -1 when refused.
  int Preparer(TQRVCLReport& report);

 private:
  bool groupes_ = false;
  FicImpEleves::TOptions options_;
};

}  // namespace zem
