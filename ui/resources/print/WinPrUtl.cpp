/*
 * Positions a resource table for a print and picks the colour of the current course's cell. The
 * colour starts as the subject's and gives way to a site colour only when the base's site mode is
 * on and the choice made for the printed kind asks for it. In that case the course's own site
 * wins, then the lowest numbered site among its rooms, then the default site colour. GenreImprime
 * has to be set before a colour is asked for, since the choice is read through it.
 */
#include "ui/resources/print/WinPrUtl.h"

#include <set>

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "ui/grids/WinChoixAffichagePlanning.h"

namespace zem::WinPrUtl {

namespace {

// Site colours apply to the kind printed: teachers, groups, classes (and
// their parts) by the user's choice; rooms never.
bool CouleursDesSites(std::uint8_t genre) {
  const auto& choix = WinChoixAffichagePlanning::CouleursParSite;
  switch (genre) {
    case GenreProfesseur: return choix[0];
    case GenreGroupe: return choix[1];
    case GenreClasse: case GenrePartie: return choix[2];
    default: return false;
  }
}

// Reads the site into a local copy and gives 0 when the record cannot be read.
std::uint32_t CouleurSite(std::uint32_t site) {
  TSite s{};
  return WinSite::Unite().CopierArticle(site, &s) ? s.Couleur : 0;
}

}  // namespace

// A negative rank is passed on as 0, so the unsigned conversion cannot turn -1 into a huge rank.
bool AllerALaRessourceDeRang(std::uint8_t genre, std::int32_t rang) {
  if (genre > GenreSalle) return false;
  const auto g = static_cast<TGenreRessource>(genre);
  void* table = WinRessource::TableRessource(g);
  if (!table) return false;
  return Xi::AllerAuRang(table, WinRessource::IndexDesNomsRessource(g),
                         rang < 0 ? 0 : static_cast<std::uint32_t>(rang));
}

std::uint32_t CouleurCoursCourant() {
  const TMatiere* matiere = WinMatiere::Unite().Tampon();
  const std::uint32_t couleurMatiere =
      matiere ? static_cast<std::uint32_t>(matiere->CouleurMatiere) : 0;
  if (WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite == 0 ||
      !CouleursDesSites(GenreImprime))
    return couleurMatiere;
  const TCours* cours = WinCours::Unite().Tampon();
  if (!cours) return couleurMatiere;
  if (cours->Site != 0) return CouleurSite(cours->Site);
  // The smallest site among the course's rooms during the weeks shown.
  std::set<std::uint32_t> sites;
  WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
      GenreSalle,
      [&sites](TInfosRessourceParcourue& infos) {
        TSalle s{};
        if (WinSalle::Unite().CopierArticle(infos.Numero, &s) && s.Site != 0) sites.insert(s.Site);
        return false;
      },
      nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
  return sites.empty() ? WinSite::CouleurParDefaut : CouleurSite(*sites.begin());
}

}  // namespace zem::WinPrUtl
