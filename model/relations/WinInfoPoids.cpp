#include "model/relations/WinInfoPoids.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "framework/Assertion.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/StocksDeTravail.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"

namespace zem::WinInfoPoids {

namespace {

namespace RCR = WinRelationCoursRessource;
namespace RCM = WinRelationClasseMatiere;
using TLien = TRelationCoursRessource;

const Traduction::TTexte TextesInfoPoids[] = {
    {"WinRelationClasseMatiereTraitementEnCours", "Mise à jour des poids des matières..."},
};

// Above that many courses the full updates show the wait window.
constexpr std::uint32_t CoursSansAttente = 700;

// The weight of a course for a class, kept per base.
struct TPoidsEnCache {
  std::uint32_t Cours;
  std::uint32_t Classe;
  std::uint32_t Poids;
};

TStockDeTravail& Cache() {
  static TStockDeTravail stock(
      "WinInfoPoids", sizeof(TPoidsEnCache),
      {{true,
        {{offsetof(TPoidsEnCache, Cours), 4, Comparai::ComparaisonCardinaux},
         {offsetof(TPoidsEnCache, Classe), 4, Comparai::ComparaisonCardinaux}}}});
  return stock;
}

TPoidsEnCache* ChercherEnCache(std::uint32_t cours, std::uint32_t classe) {
  auto* e = static_cast<TPoidsEnCache*>(Cache().Handle());
  if (!e) return nullptr;
  *e = TPoidsEnCache{cours, classe, 0};
  Xi::Chercher(e, 1);
  return Xi::Statut == Xi::StatutTrouve ? e : nullptr;
}

void RetirerDuCache(std::uint32_t cours, std::uint32_t classe) {
  if (TPoidsEnCache* e = ChercherEnCache(cours, classe)) Xi::Supprimer(e);
}

void MettreEnCache(std::uint32_t cours, std::uint32_t classe, std::uint32_t poids) {
  auto* e = static_cast<TPoidsEnCache*>(Cache().Handle());
  if (!e) return;
  *e = TPoidsEnCache{cours, classe, poids};
  Xi::Inserer(e);
}

// A resource is visited with the groups that hold it and the room groups
// around it (what makes a course concern it).
constexpr WinParcoursRessource::TLiens LiensConcernes{.Groupes = true, .ArbreDeSalles = true};

// The links of a course that meet the year, read once for the walks that ask
// which of them a resource has: a search of the index of resources for each
// resource met, its key first initialised as a new link (the default
// alternation and subject looked up by a locale key), cost most of a
// course's weight. They come in the order of the index of courses, a
// resource's links by increasing number, which is the order a search of the
// index of resources walks them in.
struct TLienDuCours {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t Numero = 0;
};
using TLiensDuCours = std::vector<TLienDuCours>;

TLiensDuCours LirePourLAnnee(std::uint32_t cours) {
  TLiensDuCours liens;
  const TVueTable<TLien> vue = RCR::Unite().Vue();
  for (const std::uint32_t n : RCR::RelationsDuCours(cours)) {
    const TLien& l = vue[n];
    if (!(l.DomaineRelation * WinDomaine::AnneeComplete).Vide())
      liens.push_back({l.GenreRessource, l.Ressource, n});
  }
  return liens;
}

#ifdef ZEM_INVARIANTS
bool operator==(const TLienDuCours& a, const TLienDuCours& b) {
  return a.Genre == b.Genre && a.Ressource == b.Ressource && a.Numero == b.Numero;
}
#endif

// A course is asked about once for each of its classes in a row (the pairs
// of classes and subjects, the weights of a model): the links of the course
// last read are kept while the table of links does not change, and handed
// out as they are kept (valid until the next asking).
const TLiensDuCours& LiensDuCoursDansLAnnee(std::uint32_t cours) {
  struct TLus {
    const void* Handle = nullptr;
    std::uint64_t Modification = 0;
    std::uint32_t Cours = 0;
    TLiensDuCours Liens;
  };
  static TLus lus;
  const void* h = RCR::Unite().Handle();
  const std::uint64_t modification = Xi::Modification(h);
  if (h && lus.Handle == h && lus.Modification == modification && lus.Cours == cours) {
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(lus.Liens == LirePourLAnnee(cours),
                   "the links of a course kept are those the table gives");
#endif
    return lus.Liens;
  }
  // Without a table nothing is reused: the handle kept is the one asked.
  lus.Handle = h;
  lus.Modification = modification;
  lus.Cours = cours;
  lus.Liens = LirePourLAnnee(cours);
  return lus.Liens;
}

// The resource's first link among them (what RessourceDansCours reaches for
// the year), 0 for none.
std::uint32_t LienDeLaRessource(const TLiensDuCours& liens, std::uint32_t cours,
                                std::uint8_t genre, std::uint32_t ressource) {
  std::uint32_t lien = 0;
  for (const TLienDuCours& l : liens)
    if (l.Genre == genre && l.Ressource == ressource) {
      lien = l.Numero;
      break;
    }
#ifdef ZEM_INVARIANTS
  {
    TGardePosition garde(RCR::Unite());
    const bool dans =
        RCR::RessourceDansCours(genre, ressource, cours, WinDomaine::AnneeComplete, false, false);
    ZEM_ASSERT_MSG(dans == (lien != 0) && (!dans || RCR::Unite().NumeroCourant() == lien),
                   "a course's links read once give the link a search of the resource reaches");
  }
#else
  static_cast<void>(cours);
#endif
  return lien;
}

// The first of the resource and its linked resources that has a link to the
// course meeting the year: that link's number, 0 for none.
std::uint32_t LienDuCoursPourRessource(const TLiensDuCours& liens, std::uint32_t cours,
                                       std::uint8_t genre, std::uint32_t ressource) {
  std::uint32_t lien = 0;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), ressource,
      [&](TInfosRessourceParcourue& infos) {
        lien = LienDeLaRessource(liens, cours, OctetDe(infos.Genre), infos.Numero);
        return lien != 0;
      },
      nullptr, LiensConcernes);
  return lien;
}

// Whether the course has a link for the resource or one linked to it, where
// the link found does not matter: a class or a part that has a link of its
// own is one the walk reaches, whatever groups it visits before.
bool LienDuCoursPourRessourceExiste(const TLiensDuCours& liens, std::uint32_t cours,
                                    std::uint8_t genre, std::uint32_t ressource) {
  const TGenreRessource g = GenreDe(genre);
  if (g == TGenreRessource::Classe || g == TGenreRessource::PartieDeClasse) {
    TUniteTable* u = WinRessource::UniteRessource(g);
    if (u && LienDeLaRessource(liens, cours, OctetDe(g), ressource) != 0 && u->Existe(ressource))
      return true;
  }
  return LienDuCoursPourRessource(liens, cours, genre, ressource) != 0;
}

TLien Lien(std::uint32_t numero) {
  TLien l{};
  RCR::Unite().CopierArticle(numero, &l);
  return l;
}

bool PrecisionExiste(std::uint32_t lien, TGenreRessource genre, std::uint32_t ressource) {
  TGardePosition garde(WinPrecision::Unite());
  return WinPrecision::ExistePrecision(lien, OctetDe(genre), ressource);
}

// A teacher line stands for the resource when the resource, or one linked to
// it that is in the course, is a room the line is made precise on, or is no
// room and the line is not made precise on it.
bool LigneConcerne(const TLiensDuCours& liens, std::uint32_t lien, std::uint32_t cours,
                   std::uint8_t genre, std::uint32_t ressource) {
  return WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), ressource,
      [&](TInfosRessourceParcourue& infos) {
        if (LienDeLaRessource(liens, cours, OctetDe(infos.Genre), infos.Numero) == 0)
          return false;
        const bool precise = PrecisionExiste(lien, infos.Genre, infos.Numero);
        return infos.Genre == TGenreRessource::Salle ? precise : !precise;
      },
      nullptr, LiensConcernes);
}

// Called under the guard of the course table's position (and within a walk
// of a father's children that it guards too): the course read where it is
// stored, rather than made current and the position given back, leaves the
// table as the guard gives it back.
void MatieresDuCoursCourant(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                            bool avecMatiereDuCours, TNumeros& matieres) {
  const TCours* stocke = WinCours::Unite().Vue().Si(cours);
  const TCours c = stocke ? *stocke : TCours{};
  const std::uint32_t parDefaut = WinMatiere::NumeroMatiereParDefaut();
  if (c.Parente == WinCours::CoursPereDeFils) {
    WinRelationCours::ParcourirCoursFils(
        cours,
        [&](void*) {
          MatieresDuCoursCourant(WinCours::Unite().NumeroCourant(), genre, ressource, false,
                                 matieres);
          return false;
        },
        nullptr);
    if (avecMatiereDuCours) matieres.insert(c.Matiere);
    return;
  }
  std::uint32_t lien = 0;
  // Nothing below asks for another course's links.
  const TLiensDuCours& liens = LiensDuCoursDansLAnnee(cours);
  // Only a child's and a teacher's read the link the resource has.
  if (c.Parente == WinCours::CoursFils || genre == RCR::Professeur) {
    lien = LienDuCoursPourRessource(liens, cours, genre, ressource);
    if (lien == 0) return;
  } else if (!LienDuCoursPourRessourceExiste(liens, cours, genre, ressource)) {
    return;
  }
  if (c.Parente == WinCours::CoursFils) {
    if ((Lien(lien).DomaineRelation * WinDomaine::AnneeComplete).Vide()) return;
    matieres.insert(c.Matiere);
    if (avecMatiereDuCours) matieres.insert(WinCours::MatiereCours(c.CoursPere));
    return;
  }
  bool matiereDuCours = true;
  if (genre != RCR::Professeur) {
    // The teachers' lines that meet the year, in the order of the index of
    // courses (those that do not teach nothing here).
    for (const TLienDuCours& professeur : liens) {
      if (professeur.Genre != RCR::Professeur) continue;
      const std::uint32_t p = professeur.Numero;
      const TLien l = Lien(p);
      if (l.Matiere == parDefaut) continue;
      if (LigneConcerne(liens, p, cours, genre, ressource)) {
        matieres.insert(l.Matiere);
        matiereDuCours = false;
      }
    }
  } else {
    const TLien l = Lien(lien);
    if (l.Matiere != parDefaut) {
      matieres.insert(l.Matiere);
      matiereDuCours = false;
    }
  }
  if (avecMatiereDuCours || matiereDuCours) matieres.insert(c.Matiere);
}

// The highest weight of the class over the subjects; 0 when no pair exists.
std::uint32_t PoidsMaximum(std::uint32_t classe, const TNumeros& matieres) {
  std::uint32_t poids = 0;
  TGardePosition garde(RCM::Unite());
  for (std::uint32_t m : matieres)
    if (RCM::AllerALaRelationClasseMatiere(classe, m) &&
        RCM::PoidsRelationClasseMatiereCourante() > poids)
      poids = RCM::PoidsRelationClasseMatiereCourante();
  return poids;
}

std::uint32_t ClasseDeRessource(std::uint8_t genre, std::uint32_t numero) {
  if (genre == RCR::Classe) return numero;
  if (genre == RCR::PartieDeClasse) return WinRessource::ClassePartieDeClasse(numero);
  return 0;
}

void ViderCache() {
  Cache().Detruire();
  Cache().Creer();
}

// Run inside the wait window when asked and the base is large.
void EnPatientant(bool attente, const std::function<void()>& travail) {
  if (attente && WinCours::NombreDeCours() > CoursSansAttente)
    Patience::ExecuterEnPatientant(
        Traduction::Traduire("WinRelationClasseMatiereTraitementEnCours"), travail);
  else
    travail();
}

}  // namespace

void MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                  bool avecMatiereDuCours, TNumeros& matieres) {
  if (!WinCours::ExisteCours(cours)) return;
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RCR::Unite());
  MatieresDuCoursCourant(cours, genre, ressource, avecMatiereDuCours, matieres);
}

std::uint32_t PoidsDuCoursPourClasse(std::uint8_t genre, std::uint32_t numero, std::uint32_t cours,
                                     bool avecCache) {
  if (!WinCours::ExisteCours(cours)) return 0;
  const std::uint32_t classe = ClasseDeRessource(genre, numero);
  if (genre != RCR::Classe && genre != RCR::PartieDeClasse) return 0;
  TGardePosition gardeCours(WinCours::Unite());
  if (WinCours::ParenteCours(cours) == WinCours::CoursPereDeFils) {
    WinRelationCours::ParcourirCoursFils(
        cours,
        [&](void*) {
          const std::uint32_t fils = WinCours::Unite().NumeroCourant();
          RetirerDuCache(fils, classe);
          PoidsDuCoursPourClasse(genre, numero, fils, true);
          return false;
        },
        nullptr);
    return 0;
  }
  if (avecCache)
    if (const TPoidsEnCache* e = ChercherEnCache(cours, classe)) return e->Poids;
  TNumeros matieres;
  MatieresDuCoursPourRessource(cours, genre, numero, false, matieres);
  if (!avecCache) matieres.insert(WinCours::MatiereCours(cours));
  const std::uint32_t poids = PoidsMaximum(classe, matieres);
  if (avecCache) {
    if (poids != 0) MettreEnCache(cours, classe, poids);
    return poids;
  }
  return poids == 0 ? 1 : poids;
}

void MettreAJourRelationsClasseMatiere(bool attente) {
  EnPatientant(attente, [] { RCM::SupprimerRelationsInutiles(); });
  RCM::CreerRelationsClasseMatiereManquantes();
  ViderCache();
  if (Services.ActualiserPoidsClasses) Services.ActualiserPoidsClasses(3);
}

void MettreAJourRelationsDesCours(const TNumeros& cours, bool tout, const TNumeros* classes) {
  if (cours.empty()) return;
  if (Services.ViderClassesAActualiser) Services.ViderClassesAActualiser();
  const std::uint32_t avant = RCM::NombreDeRelationsClasseMatiere();
  bool change = false;
  TNumeros touchees;
  for (std::uint32_t c : cours) {
    if (!WinCours::ExisteCours(c)) continue;
    TListeNumeros atteintes;
    Traces::InitialiserListe(atteintes);
    WinRessource::AjouterClassesDuCours(c, atteintes);
    for (std::uint32_t i = 1; i <= atteintes.Nombre; ++i) {
      const std::uint32_t classe = atteintes.Valeur(i);
      TNumeros matieres;
      MatieresDuCoursPourRessource(c, RCR::Classe, classe, false, matieres);
      if (RCM::CreerRelationsManquantesDeLaClasse(classe, matieres)) {
        touchees.insert(classe);
        change = true;
      }
    }
    Traces::LibererListe(atteintes);
  }
  const std::uint32_t apresCreation = RCM::NombreDeRelationsClasseMatiere();
  if (tout)
    EnPatientant(true, [] { RCM::SupprimerRelationsInutiles(); });
  else if (classes)
    RCM::SupprimerRelationsInutilesDesClasses(*classes);
  if (RCM::NombreDeRelationsClasseMatiere() != apresCreation || apresCreation != avant)
    change = true;
  if (Services.AjouterClasseAActualiser)
    for (std::uint32_t classe : touchees) Services.AjouterClasseAActualiser(classe);
  ViderCache();
  if (change && Services.ActualiserPoidsClasses) Services.ActualiserPoidsClasses(2);
}

void ModifierPoidsDesRelations(std::uint32_t poids, const TNumeros& classes,
                               const TNumeros& matieres) {
  TGardePosition garde(RCM::Unite());
  for (std::uint32_t classe : classes)
    for (std::uint32_t m : matieres)
      if (RCM::AllerALaRelationClasseMatiere(classe, m))
        RCM::ModifierPoidsRelationClasseMatiereCourante(poids);
  ViderCache();
}

// ---- Loads

namespace {

std::int32_t PlacesParHeureCourantes() {
  const std::int32_t h = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  return h > 0 ? h : 1;
}

void AjouterSurSemaines(TValeursSemaines& v, const TypeDomaineHebdomadaire& semaines,
                        std::int64_t valeur) {
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) v[static_cast<std::size_t>(w - 1)] += valeur;
}

// The weight of a course through one of its links (the link's weeks within
// the displayed weeks), added to the weekly values; the minutes of its
// subjects recorded when asked.
void AjouterPoidsDuLien(std::uint32_t cours, const TLien& lien, TValeursSemaines& v, bool minutes) {
  const TCours c = WinCours::Unite().DeLArticle(cours, [] { return *WinCours::Unite().Tampon(); });
  if (c.Parente == WinCours::CoursPereDeFils) return;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire w = WinDomaine::DomainesCourants[0];
  const TypeDomaineHebdomadaire s = lien.DomaineRelation * w;
  const std::uint32_t classe = ClasseDeRessource(lien.GenreRessource, lien.Ressource);
  TNumeros matieres;
  MatieresDuCoursPourRessource(cours, lien.GenreRessource, lien.Ressource, false, matieres);
  const std::uint32_t p = PoidsMaximum(classe, matieres);
  if (minutes && Services.AjouterMinutesClasseMatiere) {
    const int semainesW = WinDomaine::NombreSemainesHorsVacances(w);
    const double part =
        semainesW > 0 ? static_cast<double>(WinDomaine::NombreSemainesHorsVacances(s)) / semainesW
                      : 0.0;
    const double parSemaine = static_cast<double>(c.Duree) * 60.0 / PlacesParHeureCourantes();
    auto m = static_cast<std::int64_t>(std::llround(parSemaine * part));
    if (c.Periode != WinFrequence::SemaineAB) m /= 2;
    TGardePosition garde(RCM::Unite());
    for (std::uint32_t matiere : matieres)
      if (RCM::AllerALaRelationClasseMatiere(classe, matiere))
        Services.AjouterMinutesClasseMatiere(classe, matiere, m);
  }
  const std::int64_t duree = c.Duree;
  if (WinCours::EstPlace(c.Etat)) {
    AjouterSurSemaines(v, s * c.DomaineCours, duree * p);
  } else if (c.Periode == WinFrequence::SemaineAB) {
    AjouterSurSemaines(v, s * infos.SemainesAnnee, duree * p);
  } else {
    AjouterSurSemaines(v, s * infos.SemainesQ1, (duree / 2) * p);
    AjouterSurSemaines(v, s * infos.SemainesQ2, (duree - duree / 2) * p);
  }
}

// The teaching courses of a resource during the displayed weeks, each with
// its link.
void ParcourirCoursDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                 const std::function<void(std::uint32_t, const TLien&)>& action) {
  RCR::ParcourirCoursDeRessource(
      genre, ressource, WinCours::Enseignement,
      [&](void*) {
        action(WinCours::Unite().NumeroCourant(), *RCR::Unite().Tampon());
        return false;
      },
      nullptr, false, false, true, WinDomaine::DomainesCourants[0]);
}

bool JourOuvre(int jour) {
  const int indice = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, jour);
  return indice >= 0 && indice < 7 && WinPreference::InfosBaseCourante().JoursOuvres[indice] != 0;
}

// The weights of the moved course on a part of the day [de, a), per week.
void AjouterCoursDeplace(std::uint32_t cours, std::uint32_t classe, std::int32_t place, int jour,
                         std::uint8_t semaine, std::array<TValeursSemaines, 3>& parties) {
  const TCours c = WinCours::Unite().DeLArticle(cours, [] { return *WinCours::Unite().Tampon(); });
  if (c.Parente == WinCours::CoursPereDeFils) return;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TNumeros matieres;
  MatieresDuCoursPourRessource(cours, RCR::Classe, classe, false, matieres);
  const std::int64_t p = PoidsMaximum(classe, matieres);
  std::int32_t finMatin = 0, debutApresMidi = 0;
  BornesDemiJournee(jour, classe, finMatin, debutApresMidi);
  const std::int32_t parJour = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
  const std::int32_t g = jour * parJour;
  if (place < g || place >= g + parJour) return;
  const TypeDomaineHebdomadaire semaines =
      c.DomainePotentiel * (semaine == WinFrequence::SemaineAB  ? infos.SemainesAnnee
                            : semaine == WinFrequence::SemaineA ? infos.SemainesQ1
                                                                : infos.SemainesQ2);
  const std::int64_t duree = c.Duree;
  const std::int64_t matin =
      place < g + finMatin ? p * std::min<std::int64_t>(duree, g + finMatin - place) : 0;
  const std::int64_t apresMidi =
      place + duree > g + debutApresMidi
          ? p * std::min<std::int64_t>(duree, place + duree - g - debutApresMidi)
          : 0;
  AjouterSurSemaines(parties[0], semaines, matin);
  AjouterSurSemaines(parties[1], semaines, apresMidi);
  AjouterSurSemaines(parties[2], semaines, p * duree);
}

}  // namespace

void ChargeHebdomadaireClasse(std::uint32_t classe, int genre, TChargeHebdomadaire& resultat) {
  resultat = {};
  if (genre == 1 || genre == 4) {
    if (Services.ChargeClasse) Services.ChargeClasse(classe, resultat);
    return;
  }
  if (Services.EffacerMinutesClasse) Services.EffacerMinutesClasse(classe);
  const TypeDomaineHebdomadaire w = WinDomaine::DomainesCourants[0];
  TValeursSemaines v{};
  // The class and its parts.
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      TGenreRessource::Classe, classe,
      [&](TInfosRessourceParcourue& infos) {
        ParcourirCoursDeLaRessource(OctetDe(infos.Genre), infos.Numero,
                                    [&](std::uint32_t cours, const TLien& lien) {
                                      AjouterPoidsDuLien(cours, lien, v, true);
                                    });
        return false;
      },
      nullptr, {.Membres = true});
  const std::uint64_t charge = MaximumSurDomaine(v, w);
  // The mornings, afternoons and days with a free place.
  const TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  std::int64_t matins = 0, apresMidis = 0, jours = 0;
  for (int n = 0; n < grille.NombreJours; ++n) {
    if (!JourOuvre(n)) continue;
    std::int32_t finMatin = 0, debutApresMidi = 0;
    BornesDemiJournee(n, classe, finMatin, debutApresMidi);
    bool matin = false, apresMidi = false, jour = false;
    for (std::int32_t j = 0; j < grille.PlacesParJour; ++j) {
      if (WinDisponibilite::DrapeauxDisponibiliteRessourceSemaines(
              RCR::Classe, classe, static_cast<std::uint32_t>(n * grille.PlacesParJour + j), w) !=
          0)
        continue;
      matin = matin || j < finMatin;
      apresMidi = apresMidi || j >= debutApresMidi;
      jour = true;
    }
    matins += matin;
    apresMidis += apresMidi;
    jours += jour;
  }
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int64_t h = PlacesParHeureCourantes();
  const std::int64_t m = infos.PoidsMaxDemiJournee;
  std::int64_t capacite =
      h * matins * (infos.LimitePoidsMatin ? infos.LimitePoidsMatin : m) +
      h * apresMidis * (infos.LimitePoidsApresMidi ? infos.LimitePoidsApresMidi : m);
  capacite = std::min(capacite, infos.LimitePoidsJournee != 0 ? h * jours * infos.LimitePoidsJournee
                                                              : 2 * h * jours * m);
  resultat.Charge = charge;
  resultat.Surcharge = capacite < static_cast<std::int64_t>(charge);
}

void BornesDemiJournee(int jour, std::uint32_t classe, std::int32_t& finMatin,
                       std::int32_t& debutApresMidi) {
  const TParametresDemiPension& d = WinPreference::InfosBaseCourante().DemiPension;
  if (d.DemiPension != 0 && Services.ServicesDemiPension) {
    std::array<std::int32_t, 2> fins{}, debuts{};
    Services.ServicesDemiPension(jour, classe, fins, debuts);
    finMatin = std::min(fins[0], fins[1]);
    debutApresMidi = std::max(debuts[0], debuts[1]);
    return;
  }
  finMatin = debutApresMidi = (d.DebutDemiPension + d.FinDemiPension) / 2;
}

void PoidsDeLaDemiJournee(std::uint32_t classe, int jour, int partie, TValeursSemaines& valeurs,
                          const TNumeros& exclus, int genre) {
  if (partie == 0) {
    TChargeHebdomadaire charge;
    ChargeHebdomadaireClasse(classe, genre, charge);
    valeurs[0] = static_cast<std::int64_t>(charge.Charge);
    valeurs[1] = charge.Surcharge ? 1 : 0;
    return;
  }
  if (!JourOuvre(jour)) return;
  std::int32_t finMatin = 0, debutApresMidi = 0;
  BornesDemiJournee(jour, classe, finMatin, debutApresMidi);
  const std::int32_t parJour = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
  const std::int64_t de = partie == 2 ? debutApresMidi : 0;
  const std::int64_t a = partie == 1 ? finMatin : parJour;
  const std::int64_t d = static_cast<std::int64_t>(jour) * parJour;
  ParcourirCoursDeLaRessource(RCR::Classe, classe, [&](std::uint32_t cours, const TLien& lien) {
    if (exclus.count(cours)) return;
    const TCours c = *WinCours::Unite().Tampon();
    const std::int64_t place = WinCours::PlaceCoursCourant();
    if (place < d || place > d + parJour - 1 || c.Etat == WinCours::EnEchec ||
        c.Etat == WinCours::NonPlace || c.Parente == WinCours::CoursPereDeFils || c.Duree <= 0)
      return;
    const std::int64_t duree = c.Duree;
    const std::int64_t recouvrement = place < d + a && place + duree > d + de
                                          ? std::min({d + a - place, place + duree - d - de, duree})
                                          : 0;
    TValeursSemaines v{};
    AjouterPoidsDuLien(cours, lien, v, false);
    for (std::size_t w = 0; w < v.size(); ++w) valeurs[w] += recouvrement * (v[w] / duree);
  });
}

std::array<std::uint64_t, 4> PoidsDesDemiJournees(std::uint8_t genre, std::uint32_t numero,
                                                  int jour, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint8_t semaine, std::int32_t place,
                                                  const TNumeros& cours) {
  std::array<std::uint64_t, 4> resultat{};
  if (cours.size() > 1) return resultat;
  const std::uint32_t classe = ClasseDeRessource(genre, numero);
  if (classe == 0 || cours.empty()) return resultat;
  const std::uint32_t deplace = *cours.begin();
  TGardePosition gardeCours(WinCours::Unite());
  TNumeros exclus = cours;
  std::array<TValeursSemaines, 3> parties{};  // morning, afternoon, day
  if (WinCours::ParenteCours(deplace) == WinCours::CoursPereDeFils) {
    WinRelationCours::ParcourirCoursFils(
        deplace,
        [&](void*) {
          const TCours f = *WinCours::Unite().Tampon();
          exclus.insert(WinCours::Unite().NumeroCourant());
          const std::uint8_t s =
              semaine == WinFrequence::SemaineAB && f.Periode != WinFrequence::SemaineAB ? f.Periode
                                                                                         : semaine;
          AjouterCoursDeplace(WinCours::Unite().NumeroCourant(), classe, place + f.Place, jour, s,
                              parties);
          return false;
        },
        nullptr);
  } else {
    AjouterCoursDeplace(deplace, classe, place, jour, semaine, parties);
  }
  for (int partie = 1; partie <= 3; ++partie) {
    TValeursSemaines v{};
    PoidsDeLaDemiJournee(classe, jour, partie, v, exclus, genre);
    const TValeursSemaines& ajout = parties[static_cast<std::size_t>(partie == 1   ? 0
                                                                     : partie == 2 ? 1
                                                                                   : 2)];
    for (std::size_t w = 0; w < v.size(); ++w) v[w] += ajout[w];
    // {0, morning, day, afternoon}
    resultat[partie == 1 ? 1 : partie == 2 ? 3 : 2] = PoidsMaximumEnHeures(v, semaines);
  }
  return resultat;
}

void CreerCachePoids() { ViderCache(); }

std::uint64_t MaximumSurDomaine(const TValeursSemaines& valeurs,
                                const TypeDomaineHebdomadaire& semaines) {
  std::uint64_t maximum = 0;
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) {
      const auto v = static_cast<std::uint64_t>(valeurs[static_cast<std::size_t>(w - 1)]);
      if (v > maximum) maximum = v;
    }
  return maximum;
}

std::uint64_t PoidsMaximumEnHeures(const TValeursSemaines& valeurs,
                                   const TypeDomaineHebdomadaire& semaines) {
  const std::uint64_t maximum = MaximumSurDomaine(valeurs, semaines);
  const auto h = static_cast<std::uint64_t>(PlacesParHeureCourantes());
  return (maximum + h - 1) / h;
}

void DetruireCachePoids() { Cache().Detruire(); }

void Initialiser() {
  Crochets::Declarer("WinInfoPoids::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, ViderClassesAActualiser, "FicPoidsMa"),
                         ZEM_CROCHET(TServices, AjouterClasseAActualiser, "FicPoidsMa"),
                         ZEM_CROCHET(TServices, ActualiserPoidsClasses, "FicPoidsMa"),
                         ZEM_CROCHET(TServices, AjouterMinutesClasseMatiere, "FicPoidsMa"),
                         ZEM_CROCHET(TServices, EffacerMinutesClasse, "FicPoidsMa"),
                         ZEM_CROCHET(TServices, ChargeClasse, "FicPoidsMa"),
                         ZEM_CROCHET_PROVISOIRE(TServices, ServicesDemiPension),
                     });
  Traduction::AjouterTextes(TextesInfoPoids);
  Services = {};
  Cache().Inscrire();
  RCM::Services.MatieresDuCoursPourRessource = &MatieresDuCoursPourRessource;
  RCM::Services.AjouterClasseAActualiser = [](std::uint32_t classe) {
    if (Services.AjouterClasseAActualiser) Services.AjouterClasseAActualiser(classe);
  };
}

void Finaliser() {
  Cache().Liberer();
  Services = {};
}

}  // namespace zem::WinInfoPoids
