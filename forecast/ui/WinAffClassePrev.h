#pragma once
// The rows of every list of next year's planned classes: one row per
// planned class but the default one, keyed for the sort (name, formations,
// head count or level, ties by name), the selection as planned-class
// numbers, the texts of a row's cells, and the changes made through the
// list: a class created or renamed (a name refused says why), a level given
// to the selection, a single formation's head count, the selection deleted
// after its question. One instance serves the list window and the menu
// commands.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

struct TLigneClassePrev {
  std::uint32_t NumeroClassePrev = 0;
  std::string CleTexte;
  std::uint32_t CleNombre = 0;
};

class TInfosAffichageClassePrev {
 public:
  static constexpr std::uint8_t TriNom = 0, TriMef = 1, TriEffectif = 2, TriNiveau = 3;

  std::uint8_t ModeTri = 0;
  // The planned classes selected, in the list's order, each once.
  std::vector<std::uint32_t> Selection;
  // Told after every change the rows' object makes (the list window's refresh).
  std::function<void()> SurChangement;
  // Told when the list should take the focus (select-all).
  std::function<void()> SurFocus;

  // The rows built again from the planned classes (the option changes nothing).
  void Remplir(std::uint8_t option = 0);
  void RemplirLignes();
  void CalculerCles();
  void SetModeTri(std::uint8_t mode);
  // The sort kind of a column name ("ColMef" 1, "ColEffectif" 2,
  // "ColNiveau" 3, any other 0).
  static std::uint8_t ModeDeColonne(std::string_view nom);

  std::size_t NombreLignes() const { return lignes_.size(); }
  // The planned class of the row at a position (from 1); 0 out of range.
  std::uint32_t ClasseAuRang(std::size_t rang) const;
  // The position (from 1) of a planned class's row; 0 when it has none.
  std::size_t RangDeLaClasse(std::uint32_t classe) const;
  // The row at a position (from 1) and its planned class made current;
  // false out of range.
  bool AllerAuRang(std::size_t rang);
  std::uint32_t ClasseCourante() const { return courante_; }
  void SauverPositions();
  void RestaurerPositions();

  // The texts of the current row's planned class.
  std::string NomCourant() const;
  std::string MefCourant() const;
  std::string EffectifCourant() const;
  std::string NiveauCourant() const;

  // The selection as given (duplicates and numbers no row shows dropped).
  void DefinirSelection(const std::vector<std::uint32_t>& classes);
  // Every row selected, in display order; the change told, the displays
  // refreshed, the list given the focus.
  void ToutSelectionner();

  // Why a name was refused.
  enum class TRefusNom : std::uint8_t { Aucun, Vide, Pris, ParDefaut };
  // A planned class of that (trimmed) name created, then current: it takes
  // the level its name designates and the base is put in the forecast by
  // planned classes. A refusal is said to the user, nothing changes.
  TRefusNom CreerClasse(std::string_view nom);
  // The class renamed; a refusal is said to the user and the old name kept.
  // A name unchanged is no change (Aucun, nothing written).
  TRefusNom RenommerClasse(std::uint32_t classe, std::string_view nom);
  // The level given to every selected class; true when one changed.
  bool AppliquerNiveau(std::uint32_t niveau);
  // The head count of a class that follows exactly one formation; false
  // for another class.
  bool ModifierEffectif(std::uint32_t classe, std::int32_t effectif);
  // The selected classes deleted after the question (one class named, or
  // the plural); the default class never. True when one was deleted.
  bool SupprimerSelection();

  void Signaler();

 private:
  void CalculerCle(TLigneClassePrev& ligne) const;
  void Trier();

  std::vector<TLigneClassePrev> lignes_;
  std::uint32_t courante_ = 0;
  std::size_t rangCourant_ = 0;
  std::vector<std::pair<std::size_t, std::uint32_t>> positions_;
};

namespace WinAffClassePrev {

// The program's one instance.
TInfosAffichageClassePrev& Infos();

void Initialiser();
void Finaliser();

}  // namespace WinAffClassePrev
}  // namespace zem
