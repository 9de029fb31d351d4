#pragma once
// The print of the constraints between subjects (print number 3010200): for
// each couple of subjects, a block titled with the two subjects and one line
// per class (every class but the default one, in record order) with the
// three incompatibilities, the successions in both orders and the two
// maxima. The resource choice becomes a choice of couples: the couple of the
// display, every couple of its first subject, every couple of every
// extracted subject. A block never starts in the last four lines of a page;
// a block going on repeats its title with "(suite)" and its headings.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

// One printed line; a new line is blank.
struct TLigneImpCntMa {
  // 0 class heading, 1 column titles, 2 couple title, 3 class, 4 blank.
  std::uint8_t Genre = 4;
  std::string TitreCouple;
  bool TraitHaut = false;
  std::string Classe;
  std::array<bool, 5> Marques{};
  std::string MaxJour, MaxDemiJour;
  bool Gras = false;
  bool Argent = false;
};

namespace FicImpRessourceMatiereContraintes {

inline constexpr std::int32_t NumeroImpression = 3010200;
// A block's four heading rows and one class row.
inline constexpr int LignesParPageMinimum = 5;

// A class's line of a couple: the five marks (same half-day, same day, two
// days, A then B, B then A) and the two maxima in places (0: none).
struct TClasseCouple {
  std::string Nom;
  std::array<bool, 5> Marques{};
  std::int32_t MaxDemiJour = 0, MaxJour = 0;
};
struct TCoupleImp {
  std::string Titre;  // the couple's title, "Contraintes A / B"
  std::vector<TClasseCouple> Classes;
};

// The title of a couple: one label for a subject with itself.
std::string TitreCouple(const std::string& libelleA, const std::string& libelleB, bool memeMatiere);
// A maximum's text: "-" for none.
std::string TexteMaximum(std::int32_t places);

// The couples the choice prints (0 all, 1 extracted, 2 selected), first
// subject first, from the first subject `a` and the second `b` of the
// display.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Couples(std::uint8_t choix, std::uint32_t a,
                                                              std::uint32_t b);
// The number of couples for each choice.
std::uint32_t NombreCouples(std::uint8_t choix, std::uint32_t a, std::uint32_t b);
// A couple's title and its classes' lines as the base holds them.
TCoupleImp Couple(std::uint32_t a, std::uint32_t b);

// The rows of the couples on pages of `lignes.LignesParPage()` lines; false,
// nothing built, when a page holds too few.
bool ConstruireLignes(TLignesImpression<TLigneImpCntMa>& lignes, const std::vector<TCoupleImp>& couples,
                      bool unCoupleParPage);

// The widths of the class column and of the seven constraint columns, over
// the printable width, for the widths of "9" and "W" and the longest class
// name.
std::vector<double> Colonnes(double largeurImprimable, double largeur9, double largeurW,
                             std::size_t plusLongNom);

int Preparer(TQRVCLReport& report, const std::vector<TCoupleImp>& couples, bool unCoupleParPage);

void Initialiser();

}  // namespace FicImpRessourceMatiereContraintes

class TFicheImpRessourceMatiereContraintes : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceMatiereContraintes(QWidget* parent = nullptr);

  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUnCoupleParPage;
  void CheckBoxUnCoupleParPageClick();

 private:
  std::uint32_t a_ = 0, b_ = 0;
};

}  // namespace zem
