#pragma once
// The sites of an establishment spread over several places (table SITE): a
// name, unique whatever its case, and a display colour. A base always holds
// the default site, named by the translation of "WinEtatNomSiteDefaut": it
// cannot be renamed nor deleted unforced, its colour may change. Rooms and
// courses refer to a site; the journeys between two sites are the table
// TRAJETSITE.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "model/resources/WinRessource.h"

namespace zem {

struct TListeNumeros;

struct TSite {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Nom;
  std::uint32_t Couleur;
};

namespace WinSite {

inline constexpr std::uint8_t CodeTable = 0x30;
inline constexpr std::uint32_t TailleFichier = 40;
inline constexpr std::uint32_t CouleurParDefaut = 0xC0C0C0;
// Index 3: the name, unique (case ignored).
inline constexpr std::uint32_t IndexNom = 3;
// Setters (command codes 0x803002nn).
inline constexpr std::uint8_t ChampNom = 0x00, ChampCouleur = 0x02;
// Dump fields.
inline constexpr int DecrireNom = 3, DecrireCouleur = 4;

// The common pattern: DeclarerTableSite, DefinirIndexSites,
// FixerDernierIdentSite, DernierIdentSite, CreerSitesParDefaut,
// AllerAuSiteDePosition, LireSite, EcrireSite, FusionnerSites,
// VerifierTableSite (a site refers to nothing: every record passes),
// AllerAuSiteDIdent, AllerAuSiteParDefaut, NumeroSiteParDefaut,
// EstSiteParDefaut, IdentSite, NumeroSiteDIdent, ExisteSite, ExisteIdentSite,
// NombreDeSites, ParcourirSites, InsererSiteCourant, SupprimerSiteCourant
// (the default site only when forced: its courses left without a site, its
// rooms given the default site, its journeys deleted), DecrireSiteCourant,
// DecrireSite, LireSitesAncienFormat...
ZEM_ROUTINES_TABLE(TSite, Site, Sites, AuSite, DeSites, Courant, Sites);
ZEM_CHAMP_TABLE(Nom, Site, Courant);
ZEM_CHAMP_TABLE(Couleur, Site, Courant);
ZEM_MODIFIER_TABLE(Nom, Site, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Couleur, Site, Courant, ChampCouleur);

// The name of the default site (translated, cut to 30).
std::string NomSiteParDefaut();
bool AllerAuSiteDeNom(std::string_view nom);
// A new site (name cut to 30), current when made; false when the name is used.
bool CreerSite(std::string_view nom, std::uint32_t couleur);

// The site of the current course: its own, else the site of the first room
// linked to it during the weeks that has one; 0 when none.
std::uint32_t SiteDuCoursCourant(const TypeDomaineHebdomadaire& semaines);
// The sites a resource (and its linked resources) brings into the current
// course, into a sorted list (0 left out).
void SitesDeLaRessource(TGenreRessource genre, std::uint32_t numero, TListeNumeros& liste);

// The courses of the program: the course tables' own, unless a test puts
// others in their place.
struct TServices {
  // The current course's own site.
  std::function<std::uint32_t()> SiteCoursCourant;
  // The rooms linked to the current course during the weeks, each made
  // current; with every link, each link apart, whatever its weeks.
  std::function<bool(const TypeDomaineHebdomadaire& semaines, bool tousLesLiens,
                     const std::function<bool()>& action)>
      ParcourirSallesDuCoursCourant;
  // The current course is neither a parent nor a child course.
  std::function<bool()> EstCoursSimpleCourant;
  // The sites the precisions of the current course associate with a resource.
  std::function<void(TGenreRessource genre, std::uint32_t numero,
                     const TypeDomaineHebdomadaire& semaines, TListeNumeros& sites)>
      SitesAssocies;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinSite
}  // namespace zem
