#pragma once
// The rows of the class correspondence window: one per GEP division not yet
// processed, beside the base class it leads to. Each row says what becomes
// of its division when the window closes: associated with a class of the
// base (which keeps its own name or takes the division's), a class created
// from it, or nothing. A class leads to one division at most: giving it to
// a row takes it from the row that had it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"

namespace zem {

struct TLigneCorrespondanceClasse {
  ShortString<16> NomGEP;
  std::uint32_t DivisionGEP;  // the DIVISIONGEP record
  std::int32_t EffectifGEP;   // the staged students of a division of that name
  std::uint32_t NiveauGEP;    // the level guessed from the name; 0: none
  ShortString<16> NomZem;
  std::uint32_t Classe;  // 0: none
  std::int32_t EffectifZem;
  std::uint32_t NiveauZem;
  std::uint8_t Action;  // WinCorrespondanceClasse::Associer, Creer, Ignorer
  bool GarderNomZem;    // with Associer: the class keeps its own name
};

namespace WinCorrespondanceClasse {

inline constexpr std::uint8_t Associer = 1, Creer = 2, Ignorer = 3;
// (NomGEP case ignored, DivisionGEP), unique: the order rows are shown in.
inline constexpr std::uint32_t IndexLignes = 1;

// The rows, in a record store of their own made with them and freed with
// them. A rank is a row's place in the shown order, from 1.
class TLignesCorrespondanceClasse {
 public:
  TLignesCorrespondanceClasse();
  ~TLignesCorrespondanceClasse();
  TLignesCorrespondanceClasse(const TLignesCorrespondanceClasse&) = delete;
  TLignesCorrespondanceClasse& operator=(const TLignesCorrespondanceClasse&) = delete;

  void* Handle() const { return handle_; }
  std::uint32_t Nombre() const;
  // The row of a rank, or nil; read in place, the store's current row kept.
  const TLigneCorrespondanceClasse* Ligne(std::uint32_t rang) const;
  // Every row in the shown order.
  std::vector<TLigneCorrespondanceClasse> Lignes() const;
  // A row added; false when a row of the same key is there.
  bool Inserer(const TLigneCorrespondanceClasse& ligne);
  // The row of a rank written over; false when there is none.
  bool Remplacer(std::uint32_t rang, const TLigneCorrespondanceClasse& ligne);

 private:
  void* handle_ = nullptr;
};

// The level a division's name suggests, by its first character: "6" to "1"
// the six levels of a new base from the first year, any other the final
// year; 0 for an empty name or when the base has no level of that label.
std::uint32_t NiveauDuNomGEP(std::string_view nom);

// The rows filled again from the GEP divisions not yet processed (parts of
// divisions left out), in the order of the establishment, with the class
// of the base bearing each division's name (blanks at both ends taken off)
// proposed, a class going to the last of the divisions of its name.
void RemplirLignes(TLignesCorrespondanceClasse& lignes);

// The choices made on a row (of its rank); false when there is no such row.
// A class given to a row (0 changes nothing) is taken from every other row
// associated with a class of its name; a row given another action holds no
// class any more.
bool AssocierClasse(TLignesCorrespondanceClasse& lignes, std::uint32_t rang, std::uint32_t classe,
                    bool garderNomZem);
bool DefinirAction(TLignesCorrespondanceClasse& lignes, std::uint32_t rang, std::uint8_t action);
// The name the class will bear switched, on a row associated with a class.
bool BasculerNom(TLignesCorrespondanceClasse& lignes, std::uint32_t rang);

// The texts of a row's cells: the name of the class it leads to ("" when
// none, the division's name and " ( issue de GEP )" for a class to create)
// and the name it will bear.
std::string TexteNomZem(const TLigneCorrespondanceClasse& ligne);
std::string TexteNomChoisi(const TLigneCorrespondanceClasse& ligne);

// The rank of the next row without correspondence after `rang`, else from
// the first; `rang` itself when there is none.
std::uint32_t RangSuivantSansCorrespondance(const TLignesCorrespondanceClasse& lignes,
                                            std::uint32_t rang);

// The choices given to the base's classes, row by row in the shown order;
// the class table's current record kept.
void Appliquer(const TLignesCorrespondanceClasse& lignes);

void Initialiser();
void Finaliser();

}  // namespace WinCorrespondanceClasse
}  // namespace zem
