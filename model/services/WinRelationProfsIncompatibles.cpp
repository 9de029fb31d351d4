/*
 * Holds the pairs of teachers declared incompatible and answers whether two teachers are paired
 * and whether their proposed services clash. A pair is stored in one direction, so Autres reads
 * both indexes and gathers the partners of a teacher; SontIncompatibles and
 * ParcourirProfesseursIncompatibles work from that list. ProfesseursEnConflitDeClasse does not
 * look at the pairs at all: it compares the classes of the services, and it is for the caller to
 * combine both answers.
 */
#include "model/services/WinRelationProfsIncompatibles.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"

namespace zem::WinRelationProfsIncompatibles {

namespace {

using R = TRelationProfsIncompatibles;

bool ProfesseurAdmis(std::uint32_t professeur) {
  return WinProfesseur::ExisteProfesseur(professeur) &&
         professeur != WinProfesseur::NumeroProfesseurParDefaut();
}

// Place 0, or a conversion routine that is not set, gives 0 for no teacher; the caller tests the
// result.
std::uint32_t ProfesseurAncien(const std::uint8_t* f) {
  const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
  const std::uint32_t rang = OctetsFichier::Lire32(f);
  return rang && trouver ? trouver(rang) : 0;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationProfsIncompatibles",
                    "RelationProfsIncompatibles", "la relationProfsIncompatibles");
  t.Reference(&R::Professeur1, "NumeroProf1", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&R::Professeur2, "NumeroProf2", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Professeur1, 4)
      .Champ(&R::Professeur2, 8);
  // Both places belong to the old resource table, so the fields start at 0 and are filled after
  // decoding. One teacher who is not admitted is enough to make the result false.
  t.DispositionAncienFormat(8, AvantVersion(10))
      .Constante(&R::Professeur1, 0)
      .Constante(&R::Professeur2, 0)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        r.Professeur1 = ProfesseurAncien(f);
        r.Professeur2 = ProfesseurAncien(f + 4);
        return ProfesseurAdmis(r.Professeur1) && ProfesseurAdmis(r.Professeur2);
      });
  // Unique for the ordered pair: (4, 9) cannot be stored twice, but (9, 4) may stand beside it.
  t.Index(IndexPremierSecond, true)
      .Segment(&R::Professeur1, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur2, Comparai::ComparaisonCardinaux);
  // Finds the pairs where a teacher is second, which the first index cannot give without reading
  // every pair.
  t.Index(IndexSecondPremier, false)
      .Segment(&R::Professeur2, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur1, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Professeur1", &R::Professeur1).Decrire(4, "Professeur2", &R::Professeur2);
  t.D.ChampsLibelle = {0};
  return std::move(t).Description();
}

// The other teacher of each pair that names the teacher, first where he is
// first, then where he is second; his pair with himself gives himself,
// once.
std::vector<std::uint32_t> Autres(std::uint32_t professeur) {
  std::vector<std::uint32_t> autres;
  // The member pointers choose which side is searched and which side is collected, so one routine
  // reads both directions.
  const auto lire = [&](std::uint32_t index, std::uint32_t R::*cle, std::uint32_t R::*autre) {
    for (std::uint32_t n : Unite().NumerosDeLaCle(
             index, [&](R& r) { r.*cle = professeur; },
             [&](const R& r) { return r.*cle == professeur; })) {
      R r{};
      if (Unite().CopierArticle(n, &r)) autres.push_back(r.*autre);
    }
  };
  lire(IndexPremierSecond, &R::Professeur1, &R::Professeur2);
  // Partners from this place on come from the second pass, where a pair with himself turns up
  // again. For teacher 5 with pairs (5, 5), (5, 8) and (3, 5), the passes give 5, 8 and then 3, 5;
  // the last 5 is dropped and 5, 8, 3 remain. A colleague recorded in both directions stays twice.
  const std::size_t premiers = autres.size();
  lire(IndexSecondPremier, &R::Professeur2, &R::Professeur1);
  // His pair with himself, met among the first ones, once.
  std::erase_if(autres, [&, i = std::size_t{0}](std::uint32_t a) mutable {
    return i++ >= premiers && a == professeur;
  });
  return autres;
}

}  // namespace

TTableDe<TRelationProfsIncompatibles>& Unite() {
  static TTableDe<TRelationProfsIncompatibles> unite(Description());
  return unite;
}

bool CreerRelation(std::uint32_t professeur1, std::uint32_t professeur2) {
  // The same teacher may be given twice; that is how a pair with himself is recorded.
  if (!ProfesseurAdmis(professeur1) || !ProfesseurAdmis(professeur2)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur1 = professeur1;
    r.Professeur2 = professeur2;
  });
}

// Looks for this direction alone: (A, B) does not find (B, A). SontIncompatibles is the test that
// covers both.
bool AllerALaRelation(std::uint32_t professeur1, std::uint32_t professeur2) {
  return Unite().AllerALaCle(IndexPremierSecond, [&](R& r) {
    r.Professeur1 = professeur1;
    r.Professeur2 = professeur2;
  });
}

// Teacher 5 with no pair but (5, 5) gives true for (5, 5) and false for (5, 0), since 0 asks for a
// partner other than himself.
bool SontIncompatibles(std::uint32_t professeur1, std::uint32_t professeur2) {
  // Any pair that names another teacher counts: a teacher paired with
  // himself and with a colleague is incompatible, whichever pair the index
  // gives first.
  for (std::uint32_t autre : Autres(professeur1))
    if (professeur2 == 0 ? autre != professeur1 : autre == professeur2) return true;
  return false;
}

bool EstProfesseurCourantAutoIncompatible() {
  const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
  // Without a current teacher the number is 0, and passing 0 as the second teacher would ask a
  // different question, so it is excluded first.
  return p != 0 && SontIncompatibles(p, p);
}

bool EstProfesseurIncompatible(std::uint32_t professeur) {
  return SontIncompatibles(professeur, 0);
}

bool ParcourirProfesseursIncompatibles(std::uint32_t professeur,
                                       const std::function<bool()>& action, bool avecLuiMeme) {
  TGardePosition garde(Unite());
  TGardePosition gardeProfs(WinProfesseur::Unite());
  // The list is complete before the first action runs, so an action that adds or deletes pairs
  // does not disturb the loop. A colleague paired in both directions is visited twice, and an
  // action returning true ends the walk.
  for (std::uint32_t autre : Autres(professeur)) {
    if (autre == professeur && !avecLuiMeme) continue;
    if (WinProfesseur::Unite().AllerA(autre) && action()) return true;
  }
  return false;
}

bool ProfesseursEnConflitDeClasse(std::uint32_t professeur1, std::uint32_t professeur2) {
  namespace SR = WinServiceRepartition;
  namespace RC = WinRelationServiceRepartClasse;
  // Each class of the teacher's services with the subject of the service.
  const auto classes = [](std::uint32_t professeur, const std::function<bool(std::uint32_t, std::uint32_t)>& action) {
    return SR::ParcourirServicesPeresDeProfesseur(
        professeur,
        [&] {
          const std::uint32_t service = SR::Unite().NumeroCourant();
          const std::uint32_t matiere = SR::Unite().Tampon()->Matiere;
          // The classes come as a list of numbers, so reading them does not require making a class
          // current. True from the action passes up and stops the walk over the services.
          for (std::uint32_t classe : RC::ClassesDuService(service))
            if (action(classe, matiere)) return true;
          return false;
        },
        true);
  };
  if (professeur1 == professeur2) {
    // Keeps the first subject met for each class. Services giving (class 12, subject 3), (class
    // 14, subject 3) and (class 12, subject 7) end the walk with true at the third, while meeting
    // class 12 again with subject 3 changes nothing.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> vues;  // class, subject
    return classes(professeur1, [&](std::uint32_t classe, std::uint32_t matiere) {
      for (const auto& v : vues)
        if (v.first == classe) return v.second != matiere;
      vues.emplace_back(classe, matiere);
      return false;
    });
  }
  // Kept sorted and without duplicates, as the binary search below needs. Classes 14, 12, 14 of
  // the first teacher give 12, 14, and a service of the second teacher for class 12 then answers
  // true.
  std::vector<std::uint32_t> premieres;
  // This action returns false throughout so that all the first teacher's classes are gathered
  // before the comparison; the result of the walk has no use here.
  classes(professeur1, [&](std::uint32_t classe, std::uint32_t) {
    const auto it = std::lower_bound(premieres.begin(), premieres.end(), classe);
    if (it == premieres.end() || *it != classe) premieres.insert(it, classe);
    return false;
  });
  return classes(professeur2, [&](std::uint32_t classe, std::uint32_t) {
    return std::binary_search(premieres.begin(), premieres.end(), classe);
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationProfsIncompatibles
