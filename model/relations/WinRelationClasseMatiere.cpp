#include "model/relations/WinRelationClasseMatiere.h"

#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRelationClasseMatiere {

namespace {

using R = TRelationClasseMatiere;
namespace RCR = WinRelationCoursRessource;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationClasseMatiere", "RelationClasseMatiere",
                    "la relationClasseMatiere");
  t.MotsCommandes("RELATIONSCLASSEMATIERE", WinTraitement::TGenreMot::Feminin);
  // A pair goes with its class and with its subject; a file may hold a
  // default one, which the check reports.
  t.Reference(&R::Classe, "NumeroClasse", WinClasse::NomTable,
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 8,
               .ChampsDescription = {3}});
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 5,
               .ChampsDescription = {WinMatiere::DecrireLibelle}});
  t.Modificateur(ChampPoids, &R::Poids, TOptionsModificateur{.Mot = "POIDS"});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Classe, 4)
      .Champ(&R::Matiere, 8)
      .Champ(&R::Poids, 12);
  // Files before 8.0.8 hold no weights: whatever stands there is passed over.
  t.DispositionAncienFormat(12, AvantVersion(8, 0, 8))
      .Constante(&R::Classe, 0)
      .Constante(&R::Matiere, 0)
      .ApresDecodage([](const std::uint8_t*, R&) { return false; });
  // Up to version 10: the class as a place of the old resource section (a
  // class, or the record is passed over), the subject as a place of the
  // subject section.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Constante(&R::Classe, 0)
      .Correspondance(&R::Matiere, 4, TCopieAbsente::Refuser)
      .Champ(&R::Poids, 8)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        const auto& trouver = WinClasse::Services.ClasseDeRessourceAncienne;
        r.Classe = trouver ? trouver(OctetsFichier::Lire32(f)) : 0;
        return r.Classe != 0;
      });
  // A pair an old file holds twice stands for the first one.
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  t.Index(IndexClasse, true)
      .Segment(&R::Classe, ComparaisonCardinaux)
      .Segment(&R::Matiere, ComparaisonCardinaux);
  t.Index(IndexMatiere, false)
      .Segment(&R::Matiere, ComparaisonCardinaux)
      .Segment(&R::Classe, ComparaisonCardinaux);
  t.Decrire(DecrireClasse, "Classe", &R::Classe)
      .Decrire(DecrireMatiere, "Matiere", &R::Matiere)
      .Decrire(DecrirePoids, "Poids", &R::Poids);
  t.D.Initialiser = [](void* a) { static_cast<R*>(a)->Poids = 1; };
  return std::move(t).Description();
}

// The pairs of an index from a first key (class or subject), in the index's
// order; position kept.
std::vector<std::uint32_t> PairesDe(std::uint32_t index, std::uint32_t R::*cle,
                                    std::uint32_t valeur) {
  return Unite().NumerosDeLaCle(
      index, [&](R& r) { r.*cle = valeur; }, [&](const R& r) { return r.*cle == valeur; });
}

// The pairs of a key, the record each names in another table made current.
bool ParcourirPaires(std::uint32_t index, std::uint32_t R::*cle, std::uint32_t valeur,
                     std::uint32_t R::*autre, TUniteTable& table,
                     const std::function<bool()>& action) {
  if (!Unite().Handle() || !table.Handle()) return false;
  TGardePosition gardeTable(Unite());
  TGardePosition gardeAutre(table);
  for (std::uint32_t n : PairesDe(index, cle, valeur)) {
    if (!Unite().AllerA(n) || !table.AllerA(Unite().Tampon()->*autre)) continue;
    if (action()) return true;
  }
  return false;
}

TNumeros MatieresPour(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  TNumeros matieres;
  if (Services.MatieresDuCoursPourRessource)
    Services.MatieresDuCoursPourRessource(cours, genre, ressource, false, matieres);
  return matieres;
}

// A teaching course of the resource (class or part), or of a group holding
// it, teaches the subject to it.
bool CoursDeRessourceEnseigne(std::uint8_t genre, std::uint32_t ressource, std::uint32_t matiere) {
  return WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), ressource,
      [&](TInfosRessourceParcourue& infos) {
        return RCR::ParcourirCoursDeRessource(
            OctetDe(infos.Genre), infos.Numero, WinCours::Enseignement,
            [&](void*) {
              return MatieresPour(WinCours::Unite().NumeroCourant(), genre, ressource)
                         .count(matiere) != 0;
            },
            nullptr, true, true, true, WinDomaine::AnneeComplete);
      },
      nullptr, {.Groupes = true});
}

void NoterClasseAActualiser(std::uint32_t classe) {
  if (Services.AjouterClasseAActualiser) Services.AjouterClasseAActualiser(classe);
}

}  // namespace

TTableDe<TRelationClasseMatiere>& Unite() {
  static TTableDe<TRelationClasseMatiere> unite(Description());
  return unite;
}

bool AllerALaRelationClasseMatiere(std::uint32_t classe, std::uint32_t matiere) {
  return Unite().AllerALaCle(IndexClasse, [&](R& r) {
    r.Classe = classe;
    r.Matiere = matiere;
  });
}

bool CreerRelationClasseMatiere(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) {
  if (!WinClasse::ExisteClasse(classe) || classe == WinClasse::NumeroClasseParDefaut() ||
      !WinMatiere::ExisteMatiere(matiere) || matiere == WinMatiere::NumeroMatiereParDefaut())
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Classe = classe;
    r.Matiere = matiere;
    r.Poids = poids;
  });
}

bool ParcourirMatieresDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return ParcourirPaires(IndexClasse, &R::Classe, classe, &R::Matiere, WinMatiere::Unite(), action);
}

bool ParcourirMatieresDeLaClasseCourante(const std::function<bool()>& action) {
  return ParcourirMatieresDeLaClasse(WinClasse::Unite().NumeroCourant(), action);
}

bool ParcourirClassesDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return ParcourirPaires(IndexMatiere, &R::Matiere, matiere, &R::Classe, WinClasse::Unite(),
                         action);
}

bool ParcourirClassesDeLaMatiereCourante(const std::function<bool()>& action) {
  return ParcourirClassesDeLaMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

bool CreerRelationsManquantesDeLaClasse(std::uint32_t classe, const TNumeros& matieres) {
  bool cree = false;
  for (std::uint32_t m : matieres)
    if (!AllerALaRelationClasseMatiere(classe, m) && CreerRelationClasseMatiere(classe, m, 1))
      cree = true;
  return cree;
}

void CreerRelationsClasseMatiereManquantes() {
  if (!WinCours::Unite().Handle()) return;
  TGardePosition gardeCours(WinCours::Unite());
  const std::uint32_t nombre = Xi::NombreArticles(WinCours::Unite().Handle());
  std::vector<std::uint32_t> cours;
  for (std::uint32_t n = 1; n <= nombre; ++n)
    if (WinCours::ExisteCours(n) && WinCours::StatutCoursCours(n) == WinCours::Enseignement)
      cours.push_back(n);
  for (std::uint32_t c : cours) {
    for (std::uint8_t genre : {RCR::Classe, RCR::PartieDeClasse}) {
      std::vector<std::uint32_t> ressources;
      RCR::ParcourirRessourcesDeGenreDuCours(
          c, genre,
          [&](TInfosRessourceParcourue& infos) {
            ressources.push_back(infos.Numero);
            return false;
          },
          nullptr, false, true, false, WinDomaine::AnneeComplete);
      for (std::uint32_t r : ressources) {
        const std::uint32_t classe =
            genre == RCR::Classe ? r : WinRessource::ClassePartieDeClasse(r);
        CreerRelationsManquantesDeLaClasse(classe, MatieresPour(c, genre, r));
      }
    }
  }
}

bool EstRelationClasseMatiereUtilisee(std::uint32_t classe, std::uint32_t matiere) {
  if (classe == 0 || matiere == 0) return true;
  TGardePosition gardeMatiere(WinMatiere::Unite());
  TGardePosition gardeClasse(WinClasse::Unite());
  if (CoursDeRessourceEnseigne(RCR::Classe, classe, matiere)) return true;
  return WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    return CoursDeRessourceEnseigne(RCR::PartieDeClasse, WinPartieDeClasse::Unite().NumeroCourant(),
                                    matiere);
  });
}

void SupprimerRelationsInutiles() {
  if (!Unite().Handle()) return;
  std::vector<std::uint32_t> paires;
  Unite().Parcourir(IndexClasse, [&] {
    paires.push_back(Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t n : paires) {
    R r;
    if (!Unite().CopierArticle(n, &r) || EstRelationClasseMatiereUtilisee(r.Classe, r.Matiere))
      continue;
    NoterClasseAActualiser(r.Classe);
    SupprimerRelationClasseMatiere(n, false);
  }
}

void SupprimerRelationsInutilesDesClasses(const TNumeros& classes) {
  if (!Unite().Handle()) return;
  TListeNumeros inutiles;
  Traces::InitialiserListe(inutiles);
  for (std::uint32_t classe : classes) {
    if (!WinClasse::ExisteClasse(classe)) continue;
    for (std::uint32_t n : PairesDe(IndexClasse, &R::Classe, classe)) {
      if (EstRelationClasseMatiereUtilisee(classe, Unite().Valeur(n, &R::Matiere))) continue;
      NoterClasseAActualiser(classe);
      Traces::InsererTrie(n, inutiles);
    }
  }
  if (inutiles.Nombre != 0) SupprimerRelationsClasseMatiere(inutiles);
  Traces::LibererListe(inutiles);
}

void Initialiser() {
  Crochets::Declarer("WinRelationClasseMatiere::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, MatieresDuCoursPourRessource, "WinInfoPoids"),
                         ZEM_CROCHET(TServices, AjouterClasseAActualiser, "WinInfoPoids"),
                     });
  Services = {};
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationClasseMatiere
