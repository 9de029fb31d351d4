#pragma once
// The replacement of resources in course links, week by week: for each
// link (by its record number), the resource that replaces the link's own in
// each week 1 to 52 (0: none). Every read and write is kept to the weeks the
// substitution covers. The room allocation of a room group records its
// answer here, link by link, before anything touches the base.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "solver/modele/Semaines.h"

namespace zem {

class TSubstitutionRessources {
 public:
  // By week 1 to 52 (element 0 unused).
  using TVecteur = std::array<std::uint32_t, 53>;

  explicit TSubstitutionRessources(TSemaines semaines) : SemainesSubstitution(semaines) {}
  virtual ~TSubstitutionRessources() = default;

  // The replacement common to the given weeks (within the covered weeks),
  // scanned in week order: 0 when the link has none on any of them; else X,
  // the first one met, when every later week holds X too; else -1 (a week
  // without one after X counts as different, one before it does not).
  std::int32_t Substitut(std::uint32_t lien, TSemaines semaines) const;
  // The link replaced by the resource on the given weeks (within the covered
  // weeks).
  void DefinirSubstitut(std::uint32_t lien, TSemaines semaines, std::uint32_t ressource);
  // The weeks on which the link is replaced by the resource.
  TSemaines SemainesDuSubstitut(std::uint32_t lien, std::uint32_t ressource) const;
  // The links that have an entry, by increasing number.
  std::vector<std::uint32_t> Liens() const;
  bool AUneEntree(std::uint32_t lien) const { return Vecteurs_.contains(lien); }

  // The resource tied to a link (the teacher who uses a room), which the
  // application of a substitution keeps; none here.
  virtual std::uint32_t RessourceAssociee(std::uint32_t /*lien*/) const { return 0; }
  virtual void AssocierRessource(std::uint32_t /*lien*/, std::uint32_t /*ressource*/) {}

  TSemaines SemainesSubstitution;

 private:
  std::map<std::uint32_t, TVecteur> Vecteurs_;
};

}  // namespace zem
