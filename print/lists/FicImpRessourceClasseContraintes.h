#pragma once
// The print of the constraints between subjects class by class (print
// number 3030800): for each class that has some, a block titled with the
// class's name, then its couples of subjects in the label order of their
// first subject, then of their second: one line for a subject with itself,
// two for two subjects (A then B, B then A), with the three
// incompatibilities and the two maxima in cells two lines high and the
// succession in each line's direction. A block never starts in the last
// four lines of a page, a two-line couple is never split, and a block going
// on repeats its title with "(suite)" and its headings.

#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/FicImpRessourceMatiereContraintes.h"

namespace zem {

namespace FicImpRessourceClasseContraintes {

inline constexpr std::int32_t NumeroImpression = 3030800;
inline constexpr int LignesParPageMinimum = 7;

// A couple of a class: the labels of its two subjects (the same for a
// subject with itself), the marks of the first order (same half-day, same
// day, two days, A then B), B then A, and the maxima's texts.
struct TCoupleClasse {
  std::string LibelleA, LibelleB;
  bool UneMatiere = false;
  std::array<bool, 4> Marques{};
  bool SuccessionInverse = false;
  std::string MaxDemiJour, MaxJour;
};
struct TClasseImp {
  std::string Titre;  // "Contraintes de la classe 6A"
  std::vector<TCoupleClasse> Couples;
};

// The classes the choice prints (0 all, in name order, the default one
// too; 1 the extracted ones; 2 those of the selected items, each once, a
// part's item standing for its class).
std::vector<std::uint32_t> Classes(std::uint8_t choix);
// A class's block as the base holds it, the display's option of the
// subjects of the class applied.
TClasseImp Classe(std::uint32_t classe);
// A maximum's text of a rule: "-" for none or 0, empty for a rule no longer
// there, at most 5 characters.
std::string TexteMaximum(std::uint32_t contrainte);

bool ConstruireLignes(TLignesImpression<TLigneImpCntMa>& lignes, const std::vector<TClasseImp>& classes,
                      bool uneClasseParPage);

int Preparer(TQRVCLReport& report, const std::vector<TClasseImp>& classes, bool uneClasseParPage);

void Initialiser();

}  // namespace FicImpRessourceClasseContraintes

class TFicheImpRessourceClasseContraintes : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceClasseContraintes(QWidget* parent = nullptr);

  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUneClasseParPage;
  void CheckBoxUneClasseParPageClick();
};

}  // namespace zem
