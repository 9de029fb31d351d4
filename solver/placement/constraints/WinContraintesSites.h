#pragma once
// Sites: a teacher, a class or a part of a class does not change site
// without the time to do so (level 3). When site changes are allowed only
// at the pauses, two courses on different sites never share the stretch
// between two pauses (reason 37); a course on another site leaves the
// journey between the two sites free, and a journey that cannot be made
// forbids the rest of the day on that side (reason 38); and a day holds no
// more site changes than the resource's maximum (reason 39).

#include <cstdint>
#include <vector>

#include "solver/placement/WinContraintesCours.h"

namespace zem {

class TContrainteSite : public TContrainteIndirecteCours {
 public:
  using TContrainteIndirecteCours::TContrainteIndirecteCours;
  // Site changes are managed, the resource is a teacher, a class or a part
  // of a class, and the course has a site for it.
  bool EstActive(TSemaines semaines) const override;
  // Site changes are managed.
  bool PeutEtreActive() const override;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

  // The key of a list of sites: 0 for none, -1 for several, else its site.
  static std::int64_t Cle(const std::vector<std::uint32_t>& sites);
  static bool SitesDifferents(std::int64_t a, std::int64_t b);
  static bool SitesIncompatibles(const std::vector<std::uint32_t>& a,
                                 const std::vector<std::uint32_t>& b);

 private:
  // The sites of a course for the current resource, sorted, without 0.
  void SitesDuCours(std::uint32_t cours, std::vector<std::uint32_t>& sites) const;
  void CalculerSitesParSemaine(TSemaines semaines);

  struct TSitesSemaine {
    std::vector<std::uint32_t> Debut;
    std::vector<std::uint32_t> Fin;
    std::int32_t ChangementsInternes = 0;
  };
  struct TLienPlace {
    std::int64_t Cle = 0;
    bool DiffereDebut = false;
    bool DiffereFin = false;
    std::int32_t Duree = 0;
  };
  TSitesSemaine& Semaine(int rang) { return SitesParSemaine_[static_cast<std::size_t>(rang)]; }
  TLienPlace& Lien(int place, int rang);

  mutable std::vector<std::uint32_t> SitesCours_;
  mutable std::vector<std::uint32_t> Tampon_;
  std::vector<std::uint32_t> SitesLie_;
  std::vector<TSitesSemaine> SitesParSemaine_;
  std::vector<TLienPlace> LiensParPlace_;
  std::vector<std::uint8_t> Ecarts_;
};

}  // namespace zem
