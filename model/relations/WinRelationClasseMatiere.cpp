#include "model/relations/WinRelationClasseMatiere.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/Assertion.h"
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

namespace {

// A pair may name a class and a subject that are records, neither the default one.
bool ClasseAdmise(std::uint32_t classe) {
  return WinClasse::ExisteClasse(classe) && classe != WinClasse::NumeroClasseParDefaut();
}
bool MatiereAdmise(std::uint32_t matiere) {
  return WinMatiere::ExisteMatiere(matiere) && matiere != WinMatiere::NumeroMatiereParDefaut();
}

bool InsererPaire(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) {
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Classe = classe;
    r.Matiere = matiere;
    r.Poids = poids;
  });
}

}  // namespace

bool CreerRelationClasseMatiere(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) {
  return ClasseAdmise(classe) && MatiereAdmise(matiere) && InsererPaire(classe, matiere, poids);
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

namespace {

// The pairs of the table, by class (each class's subjects in increasing
// order), read once, and what the tables said of the classes and subjects
// a pair may name (0 not asked, 1 yes, 2 no): kept while only the pairs
// made after the reading change the tables.
class TPairesConnues {
 public:
  TPairesConnues() {
    const TVueTable<R> vue = Unite().Vue();
    if (!vue.Handle()) return;
    TCurseurTable<R> c = vue.Curseur(IndexClasse);
    for (c.Premier(); c.Valide(); c.Suivant()) Ajouter(c->Classe, c->Matiere);
  }
  bool Contient(std::uint32_t classe, std::uint32_t matiere) const {
    const bool contient = classe < matieres_.size() &&
                          std::binary_search(matieres_[classe].begin(), matieres_[classe].end(),
                                             matiere);
#ifdef ZEM_INVARIANTS
    {
      TGardePosition garde(Unite());
      ZEM_ASSERT_MSG(contient == AllerALaRelationClasseMatiere(classe, matiere),
                     "the pairs known are those the table holds");
    }
#endif
    return contient;
  }
  void Ajouter(std::uint32_t classe, std::uint32_t matiere) {
    std::vector<std::uint32_t>& m = Case(matieres_, classe);
    m.insert(std::lower_bound(m.begin(), m.end(), matiere), matiere);
  }
  bool Admise(std::uint32_t classe, std::uint32_t matiere) {
    const bool admise =
        Reponse(Case(classes_, classe), [&] { return ClasseAdmise(classe); }) &&
        Reponse(Case(matieresAdmises_, matiere), [&] { return MatiereAdmise(matiere); });
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(admise == (ClasseAdmise(classe) && MatiereAdmise(matiere)),
                   "what is kept of a class and a subject is what their tables hold");
#endif
    return admise;
  }

 private:
  template <class T>
  static T& Case(std::vector<T>& v, std::uint32_t i) {
    if (i >= v.size()) v.resize(static_cast<std::size_t>(i) + 1);
    return v[i];
  }
  // The answer kept, asked the first time.
  template <class F>
  static bool Reponse(std::uint8_t& etat, F&& demander) {
    if (etat == 0) etat = demander() ? 1 : 2;
    return etat == 1;
  }
  std::vector<std::vector<std::uint32_t>> matieres_;
  std::vector<std::uint8_t> classes_, matieresAdmises_;
};

// The missing pairs of the class made; with the pairs known, a pair is not
// looked for in the table: one they lack is missing.
bool CreerManquantes(std::uint32_t classe, const TNumeros& matieres, TPairesConnues* connues) {
  bool cree = false;
  for (std::uint32_t m : matieres) {
    if (connues) {
      if (connues->Contient(classe, m) || !connues->Admise(classe, m) ||
          !InsererPaire(classe, m, 1))
        continue;
      connues->Ajouter(classe, m);
      cree = true;
    } else if (!AllerALaRelationClasseMatiere(classe, m) &&
               CreerRelationClasseMatiere(classe, m, 1)) {
      cree = true;
    }
  }
  return cree;
}

// The resources of a genre a course's links name, in the order of the
// links by course, each once: those a walk of the course's resources of
// that genre over the whole year visits (a resource that is no record is
// passed over).
std::vector<std::uint32_t> RessourcesDuCours(std::uint32_t cours, std::uint8_t genre) {
  std::vector<std::uint32_t> ressources;
  const TUniteTable* u = RCR::UniteDuGenre(genre);
  if (!u) return ressources;
  const TVueTable<TRelationCoursRessource> liens = RCR::Unite().Vue();
  for (const std::uint32_t lien : RCR::RelationsDuCours(cours, genre)) {
    const std::uint32_t r = liens[lien].Ressource;
    if (Xi::Vivant(u->Handle(), r) &&
        std::find(ressources.begin(), ressources.end(), r) == ressources.end())
      ressources.push_back(r);
  }
#ifdef ZEM_INVARIANTS
  std::vector<std::uint32_t> visitees;
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, genre,
      [&](TInfosRessourceParcourue& infos) {
        if (std::find(visitees.begin(), visitees.end(), infos.Numero) == visitees.end())
          visitees.push_back(infos.Numero);
        return false;
      },
      nullptr, false, true, false, WinDomaine::AnneeComplete);
  ZEM_ASSERT_MSG(visitees == ressources,
                 "the resources read from a course's links are those a walk of them visits");
#endif
  return ressources;
}

}  // namespace

bool CreerRelationsManquantesDeLaClasse(std::uint32_t classe, const TNumeros& matieres) {
  return CreerManquantes(classe, matieres, nullptr);
}

void CreerRelationsClasseMatiereManquantes() {
  if (!WinCours::Unite().Handle()) return;
  TGardePosition gardeCours(WinCours::Unite());
  const std::uint32_t nombre = Xi::NombreArticles(WinCours::Unite().Handle());
  std::vector<std::uint32_t> cours;
  for (std::uint32_t n = 1; n <= nombre; ++n)
    if (WinCours::ExisteCours(n) && WinCours::StatutCoursCours(n) == WinCours::Enseignement)
      cours.push_back(n);
  // Pairs are only made here: the table's pairs are read once.
  TPairesConnues connues;
  for (std::uint32_t c : cours) {
    for (std::uint8_t genre : {RCR::Classe, RCR::PartieDeClasse}) {
      for (std::uint32_t r : RessourcesDuCours(c, genre)) {
        const std::uint32_t classe =
            genre == RCR::Classe ? r : WinRessource::ClassePartieDeClasse(r);
        CreerManquantes(classe, MatieresPour(c, genre, r), &connues);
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
