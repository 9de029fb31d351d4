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

#include <QImage>
#include <QRectF>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;
class TQRVCLBande;

// One printed line of the constraints prints, by subject and by class; a
// new line is blank.
struct TLigneImpCntMa {
  // 0 first heading line, 1 column titles, 2 block title, 3 class (or
  // couple) line, 4 blank.
  std::uint8_t Genre = 4;
  std::string TitreCouple;
  bool TraitHaut = false;
  // The class (or the first subject column) and the second subject column.
  std::string Classe, Matiere2;
  // By class: 0 the only line of a couple, 1 its first line, 2 its second.
  std::uint8_t LigneCouple = 0;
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

// What both constraints prints share. A block opened on the current page
// when five lines are left (with a rule over it when the page already
// holds rows), else on the next page; one block per page follows directly.
// True when the block takes a top rule.
bool DebutDeBloc(TLignesImpression<TLigneImpCntMa>& lignes, bool unParPage);
// The block's four heading rows: its title, a blank row, the first heading
// line (its first columns' texts given) and the column titles.
void EnteteDeBloc(TLignesImpression<TLigneImpCntMa>& lignes, const std::string& titre, bool trait,
                  const std::string& colonne1, const std::string& colonne2 = {});
// A title carried over to the next page: "Contraintes A (suite)".
std::string TitreSuite(std::string titre);
// The widths of the name columns and of the constraint columns: each
// constraint column six "9" wide, a name column the longest name of "W"s
// at 0.58; on a narrow page a constraint column at most an eighth of the
// width, the names sharing the rest.
std::vector<double> LargeursColonnes(double largeurImprimable, double largeur9, double largeurW,
                                     std::size_t plusLongNom, int colonnesNoms, int colonnesContraintes);

// A mark's cell, white: "X" in black and white, else the red cross in a
// square of `cote` centred across the cell, `decalage` below its top.
void DessinerMarque(TQRVCLReport& report, TQRVCLBande& b, const QRectF& cellule, bool marque,
                    double cote, double decalage, const QImage& croix);
// A cell of the line's fill and boldness, its text one point smaller than
// the report's font, and four borders (or the sides given).
void DessinerTexte(TQRVCLBande& b, const QRectF& cellule, const TLigneImpCntMa& l, Qt::Alignment a,
                   const std::string& texte, int cotes = 15);
// A maximum's text: centred when shorter than two characters, else right.
Qt::Alignment AlignementMaximum(const std::string& texte);

std::string LibelleMatiere(std::uint32_t matiere);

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
