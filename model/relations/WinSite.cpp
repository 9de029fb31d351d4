/*
 * Describes the SITE table to the generic table unit and works out which sites a course or a
 * resource brings into play. The description is built once, at the first call of Unite(), and
 * lookups and creations go through that one unit. The two site queries reach the course side
 * through the Services hooks, which Initialiser fills; a hook left empty is tested first and
 * simply adds nothing. Both queries keep the current room in place with a guard, because they move
 * through the room table.
 */
#include "model/relations/WinSite.h"

#include <utility>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"

namespace zem::WinSite {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinEtatNomSiteDefaut", "Site principal"},
};

TDescriptionTable Description() {
  TDescripteur<TSite> t("SITE", CodeTable, "Site", "Site", "le site");
  t.Modificateur(ChampNom, &TSite::Nom)
      .Modificateur(ChampCouleur, &TSite::Couleur,
                    TOptionsModificateur{.ModifiableParDefaut = true});
  // The fields fill the 40 bytes: Ident takes 0 to 3, Nom 4 to 34 (a length byte and 30
  // characters), one zero byte sits at 35 and Couleur takes 36 to 39. A longer name would shift
  // the colour and change the format of existing files.
  t.Disposition(TailleFichier)
      .Champ(&TSite::Ident, 0)
      .Champ(&TSite::Nom, 4)
      .Zeros(35, 1)
      .Champ(&TSite::Couleur, 36);
  // Old-format files before 8.5: the name alone, the colour grey; before 10:
  // the colour after a reserved byte; from 10 on, the current layout.
  t.DispositionAncienFormat(31, AvantVersion(8, 5))
      .Champ(&TSite::Nom, 0)
      .Constante(&TSite::Couleur, CouleurParDefaut);
  t.DispositionAncienFormat(36, AvantVersion(10)).Champ(&TSite::Nom, 0).Champ(&TSite::Couleur, 32);
  t.Index(IndexNom, true).Segment(&TSite::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &TSite::Nom)
      .DecrireTexte(DecrireCouleur, "Couleur",
                    [](const TSite& s) { return Format("%8X", s.Couleur); });
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  t.D.Initialiser = [](void* a) { static_cast<TSite*>(a)->Couleur = CouleurParDefaut; };
  t.D.CreerParDefaut = [] { CreerSite(NomSiteParDefaut(), CouleurParDefaut); };
  // The default site is the one of exactly that name, case counting.
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TSite*>(a)->Nom.vue() == NomSiteParDefaut();
  };
  t.D.AllerAuParDefaut = [] { return AllerAuSiteDeNom(NomSiteParDefaut()); };
  // An old file naming a site twice, its names told apart by case or accents
  // only, reads the second as the first.
  t.D.DoublonAncienVersExistant = true;
  // The deletion of a site: its courses are left without a site, its rooms
  // take the default site, its journeys go.
  t.Cascade("COURS.NumeroSite")
      .Cascade("SALLE.NumeroSite")
      .Cascade("TRAJETSITE.NumeroSiteA")
      .Cascade("TRAJETSITE.NumeroSiteB");
  return std::move(t).Description();
}

// The courses' own site, kind and rooms.
TServices ServicesDesCours() {
  // A current number of 0 means no course is current, so the buffer is not read then: the site is
  // 0 and the course does not count as simple. SitesAssocies is left empty here.
  TServices s;
  s.SiteCoursCourant = [] {
    return WinCours::Unite().NumeroCourant() != 0 ? WinCours::Unite().Tampon()->Site : 0u;
  };
  s.ParcourirSallesDuCoursCourant = [](const TypeDomaineHebdomadaire& semaines, bool tousLesLiens,
                                       const std::function<bool()>& action) {
    // The action takes no argument because the walk makes each room current before calling it; the
    // details of the link are dropped.
    return WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
        OctetDe(TGenreRessource::Salle), [&](TInfosRessourceParcourue&) { return action(); },
        nullptr, tousLesLiens, tousLesLiens, tousLesLiens, semaines);
  };
  s.EstCoursSimpleCourant = [] {
    return WinCours::Unite().NumeroCourant() != 0 &&
           WinCours::Unite().Tampon()->Parente == WinCours::CoursSimple;
  };
  return s;
}

}  // namespace

TTableDe<TSite>& Unite() {
  // A local static is built when first used, so other files can call Unite() whatever the order in
  // which their own statics start.
  static TTableDe<TSite> unite(Description());
  return unite;
}

std::string NomSiteParDefaut() {
  // Cut to 30 like the stored field: with a translation of 35 characters, the uncut text would
  // equal no stored name and no site would pass as the default one.
  return ShortString<30>(Traduction::Traduire("WinEtatNomSiteDefaut")).str();
}

bool AllerAuSiteDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &TSite::Nom, ShortString<30>(nom));
}

bool CreerSite(std::string_view nom, std::uint32_t couleur) {
  return Unite().Creer([&](void* a) {
    TSite& s = *static_cast<TSite*>(a);
    s.Nom = nom;
    s.Couleur = couleur;
  });
}

// The course's own site wins, and the rooms are asked when it is 0 and there are weeks to look at.
// The action answers true at the first room with a site, which ends the walk: rooms with sites 0,
// 4 and 7 give 4.
std::uint32_t SiteDuCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t propre = Services.SiteCoursCourant ? Services.SiteCoursCourant() : 0;
  if (propre != 0 || semaines.Vide() || !Services.ParcourirSallesDuCoursCourant) return propre;
  std::uint32_t site = 0;
  TGardePosition garde(WinSalle::Unite());
  Services.ParcourirSallesDuCoursCourant(semaines, false, [&] {
    site = WinSalle::SiteSalleCourante();
    return site != 0;
  });
  return site;
}

// The weeks are gathered first, since without them the resource brings nothing and the list stays
// empty. The current course's own site is then added, followed by the sites that depend on the
// kind of resource.
void SitesDeLaRessource(TGenreRessource genre, std::uint32_t numero, TListeNumeros& liste) {
  Traces::ViderListe(liste);
  // The weeks the resource and its linked resources bring: the whole year as
  // soon as one is visited.
  TypeDomaineHebdomadaire semaines;
  WinParcoursRessource::TLiens liens;
  liens.Groupes = true;
  liens.ArbreDeSalles = true;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      genre, numero,
      [&](TInfosRessourceParcourue& infos) {
        semaines += infos.Semaines;
        return semaines == TypeDomaineHebdomadaire::Plein();
      },
      nullptr, liens);
  if (semaines.Vide()) return;
  if (Services.SiteCoursCourant) Traces::InsererTrie(Services.SiteCoursCourant(), liste);
  TGardePosition garde(WinSalle::Unite());
  // A room counts with its group of rooms, whose site may differ from its own.
  const auto ajouterSalleEtGroupe = [&](std::uint32_t salle) {
    Traces::InsererTrie(WinSalle::SiteSalle(salle), liste);
    if (const std::uint32_t groupe = WinSalle::GroupeDeSallesDeLaSalle(salle))
      Traces::InsererTrie(WinSalle::SiteSalle(groupe), liste);
  };
  if (genre == TGenreRessource::Salle) {
    if (WinSalle::ExisteSalle(numero)) ajouterSalleEtGroupe(numero);
  } else if (!Services.EstCoursSimpleCourant || Services.EstCoursSimpleCourant()) {
    // For a simple course, or when nothing tells the kind of course, the precisions supply the
    // sites. A parent or child course falls to the next branch, which takes the sites of all its
    // linked rooms.
    if (Services.SitesAssocies) Services.SitesAssocies(genre, numero, semaines, liste);
  } else if (Services.ParcourirSallesDuCoursCourant) {
    Services.ParcourirSallesDuCoursCourant(semaines, true, [&] {
      ajouterSalleEtGroupe(WinSalle::Unite().NumeroCourant());
      return false;
    });
  }
  // The insertions above do not filter, so a course or room without a site may have put 0 in the
  // list; it is taken out once here.
  Traces::RetirerTrie(0, liste);
}

void Initialiser() {
  Crochets::Declarer("WinSite::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, SiteCoursCourant, "WinSite"),
                         ZEM_CROCHET(TServices, ParcourirSallesDuCoursCourant, "WinSite"),
                         ZEM_CROCHET(TServices, EstCoursSimpleCourant, "WinSite"),
                         ZEM_CROCHET(TServices, SitesAssocies, "WinPreci"),
                     });
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  // Replaces the four hooks together and empties SitesAssocies, so whoever supplies that one, or
  // puts other hooks in place, must do it after this call.
  Services = ServicesDesCours();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSite
