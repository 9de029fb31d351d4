#pragma once
// The private store of lines that a print builds before it prints: lines
// numbered from 1 in print order, which the report reads one by one, pages
// of L lines made by filling the last page with blank lines. The rules of
// page breaks are shared by every print that builds its pages this way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zem {

namespace LignesImpression {

// A break is needed before `n` more lines: false while the store is empty;
// true when the last line (`derniere`) ends its page or when at most n lines
// are left on its page. A page of no line (lignesParPage not above 0) needs
// no break: the print refuses before it builds.
bool SautNecessaire(std::uint32_t derniere, int lignesParPage, int n);
// The blank lines that complete the page of the last line (none when it is
// exactly full, or when the store is empty).
std::uint32_t LignesACompleter(std::uint32_t derniere, int lignesParPage);
// The line is the first, or the last, of its page.
bool DebutDePage(std::uint32_t numero, int lignesParPage);
bool FinDePage(std::uint32_t numero, int lignesParPage);
// Said to the user when a page holds no line: nothing is built or printed.
void RefuserPageSansLigne();
// A text cut to the length of its field in a print line.
std::string Coupe(const std::string& texte, std::size_t longueur);
// A heading carried over to the next page: "  (suite)" appended, the
// heading cut so that both fit in `longueur` characters.
std::string Suite(std::string entete, std::size_t longueur);

void Initialiser();

}  // namespace LignesImpression

// The store: TLigne's default value is a blank line.
template <class TLigne>
class TLignesImpression {
 public:
  explicit TLignesImpression(int lignesParPage = 0) : lignesParPage_(lignesParPage) {}

  int LignesParPage() const { return lignesParPage_; }
  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(lignes_.size()); }
  bool Vide() const { return lignes_.empty(); }
  // Line n (from 1).
  const TLigne& operator[](std::uint32_t n) const { return lignes_[n - 1]; }
  TLigne& operator[](std::uint32_t n) { return lignes_[n - 1]; }
  TLigne& Derniere() { return lignes_.back(); }
  const std::vector<TLigne>& Lignes() const { return lignes_; }

  // A line added under the next number.
  TLigne& Ajouter(TLigne ligne = TLigne{}) {
    lignes_.push_back(std::move(ligne));
    return lignes_.back();
  }
  void AjouterBlancs(std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) Ajouter();
  }
  bool SautNecessaire(int n) const {
    return LignesImpression::SautNecessaire(Nombre(), lignesParPage_, n);
  }
  void CompleterPage() { AjouterBlancs(LignesImpression::LignesACompleter(Nombre(), lignesParPage_)); }
  bool DebutDePage(std::uint32_t n) const { return LignesImpression::DebutDePage(n, lignesParPage_); }
  bool FinDePage(std::uint32_t n) const { return LignesImpression::FinDePage(n, lignesParPage_); }

 private:
  int lignesParPage_;
  std::vector<TLigne> lignes_;
};

// A print's store and the line the report is drawing (none past the last
// line).
template <class TLigne>
struct TImpressionLignes {
  TLignesImpression<TLigne> Lignes;
  const TLigne* Courante = nullptr;
  // The report's line n (from 1) made current.
  void Lire(int n) {
    const auto i = static_cast<std::uint32_t>(n);
    Courante = n >= 1 && i <= Lignes.Nombre() ? &Lignes[i] : nullptr;
  }
};

}  // namespace zem
