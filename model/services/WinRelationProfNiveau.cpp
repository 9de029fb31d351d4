/*
 * Holds the links between teachers and levels as one table, each link carrying a rank of
 * preference and a class limit. Unite() builds the table from Description() on its first call, and
 * the other functions reach the links through the indexes declared there.
 * CalculerNiveauxDesProfesseurs fills the table: ProfesseursReels gives the teachers,
 * NiveauxEnseignes the levels found through their courses, and CreerRelation adds the missing
 * links. Searches and walks move the current record of a table, so several functions hold a
 * TGardePosition while they work.
 */
#include "model/services/WinRelationProfNiveau.h"

#include <algorithm>
#include <utility>

#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinRelationProfNiveau {

namespace {

using R = TRelationProfNiveau;

// Existence alone is not enough: the default teacher is refused too, for new links and for records
// read from old files.
bool ProfesseurAdmis(std::uint32_t professeur) {
  return WinProfesseur::ExisteProfesseur(professeur) &&
         professeur != WinProfesseur::NumeroProfesseurParDefaut();
}

// An old-format record: the teacher is a record of the old resource table.
bool ProfesseurAncien(const std::uint8_t* f, R& r) {
  // Place 0, or a conversion routine that is not set, gives teacher 0. The number found then
  // passes the same test as a new link, so an old record of the default teacher gives false.
  const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
  const std::uint32_t rang = OctetsFichier::Lire32(f);
  r.Professeur = rang && trouver ? trouver(rang) : 0;
  return ProfesseurAdmis(r.Professeur);
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationProfNiveau", "RelationProfNiveau",
                    "la relationProfNiveau");
  // Deleting a teacher or a level deletes its links as well, so no link is left naming a record
  // that is gone.
  t.Reference(&R::Professeur, "NumeroProf", "PROFESSEUR",
              {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  t.Reference(&R::Niveau, "NumeroNiveau", "NIVEAU", {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Professeur, 4)
      .Champ(&R::Niveau, 8)
      .Champ(&R::Ordre, 12)
      .Champ(&R::NombreMaxClasses, 16);
  // Offset 0 holds a place in the old resource table, which is not a teacher number. Professeur
  // therefore starts at 0 and ProfesseurAncien fills it once the other fields are decoded. A level
  // without a copy refuses the record.
  t.DispositionAncienFormat(12, AvantVersion(8))
      .Constante(&R::Professeur, 0)
      .Correspondance(&R::Niveau, 4, TCopieAbsente::Refuser)
      .Champ(&R::Ordre, 8)
      .ApresDecodage([](const std::uint8_t* f, R& r) { return ProfesseurAncien(f, r); });
  // Same decoding for versions 8 and 9, whose records are 4 bytes longer because they also hold
  // NombreMaxClasses.
  t.DispositionAncienFormat(16, AvantVersion(10))
      .Constante(&R::Professeur, 0)
      .Correspondance(&R::Niveau, 4, TCopieAbsente::Refuser)
      .Champ(&R::Ordre, 8)
      .Champ(&R::NombreMaxClasses, 12)
      .ApresDecodage([](const std::uint8_t* f, R& r) { return ProfesseurAncien(f, r); });
  // Unique, so a teacher has at most one link to a given level; the rank is not part of this key.
  t.Index(IndexProfesseurNiveau, true)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::Niveau, Comparai::ComparaisonCardinaux);
  // Ranks may tie, and the teacher number then decides. For one level, (order 2, teacher 3),
  // (order 1, teacher 9) and (order 1, teacher 4) come out as teachers 4, 9, 3.
  t.Index(IndexNiveauOrdre, false)
      .Segment(&R::Niveau, Comparai::ComparaisonCardinaux)
      .Segment(&R::Ordre, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux);
  t.Index(IndexProfesseurOrdre, false)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::Ordre, Comparai::ComparaisonCardinaux)
      .Segment(&R::Niveau, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Professeur", &R::Professeur)
      .Decrire(4, "Niveau", &R::Niveau)
      .Decrire(5, "Ordre", &R::Ordre)
      .Decrire(6, "NombreMaxClasses", &R::NombreMaxClasses)
      .Decrire(7, "NombreClasses", &R::NombreClasses)
      .Decrire(8, "DureeNiveau", &R::DureeNiveau);
  t.D.ChampsLibelle = {0};
  return std::move(t).Description();
}

// The teacher's links in order of preference.
std::vector<R> LiensDuProfesseur(std::uint32_t professeur) {
  std::vector<R> liens;
  // The first lambda sets the leading segment of the key and the second tells which records still
  // belong to the teacher. The index then sorts them by Ordre and, at equal Ordre, by Niveau;
  // OrdresDuProfesseurPourNiveaux relies on the last one having the greatest Ordre.
  for (std::uint32_t n : Unite().NumerosDeLaCle(
           IndexProfesseurOrdre, [&](R& r) { r.Professeur = professeur; },
           [&](const R& r) { return r.Professeur == professeur; })) {
    R r{};
    if (Unite().CopierArticle(n, &r)) liens.push_back(r);
  }
  return liens;
}

// The levels of the classes and parts of the courses the teacher teaches.
std::vector<std::uint32_t> NiveauxEnseignes(std::uint32_t professeur) {
  std::vector<std::uint32_t> niveaux;
  const auto ajouter = [&](std::uint32_t classe) {
    TClasse c{};
    // A class that cannot be read or has no level adds nothing, and a level shared by several
    // classes is kept once, at its first place.
    if (WinClasse::Unite().CopierArticle(classe, &c) && c.Niveau != 0 &&
        std::find(niveaux.begin(), niveaux.end(), c.Niveau) == niveaux.end())
      niveaux.push_back(c.Niveau);
  };
  // The course walk below starts from the current teacher, so the teacher table has to be moved;
  // the guard puts it back. A teacher that cannot be reached gives an empty list.
  TGardePosition gardeProfs(WinProfesseur::Unite());
  if (!WinProfesseur::Unite().AllerA(professeur)) return niveaux;
  WinRelationCoursRessource::ParcourirCoursEnseignesDeRessourceCourante(
      TGenreRessource::Professeur, [&] {
        WinRelationCoursRessource::ParcourirRessourcesDuCoursCourant(
            TypeDomaineHebdomadaire::Plein(), true, [&](TInfosRessourceParcourue& infos) {
              if (infos.Genre == TGenreRessource::Classe) {
                ajouter(infos.Numero);
              } else if (infos.Genre == TGenreRessource::PartieDeClasse) {
                // A part of a class has no level of its own here: it counts for the level of the
                // class it belongs to.
                TPartieDeClasse p{};
                if (WinPartieDeClasse::Unite().CopierArticle(infos.Numero, &p)) ajouter(p.Classe);
              }
              return false;
            });
        return false;
      });
  return niveaux;
}

}  // namespace

TTableDe<TRelationProfNiveau>& Unite() {
  // Built on the first call rather than at program start, so it does not depend on the order in
  // which static objects of other files are set up.
  static TTableDe<TRelationProfNiveau> unite(Description());
  return unite;
}

bool CreerRelation(std::uint32_t professeur, std::uint32_t niveau, std::uint32_t ordre) {
  if (!ProfesseurAdmis(professeur) || !UniteTable::ExisteDans("NIVEAU", niveau)) return false;
  // NombreMaxClasses and the two working values are not set here; they keep what Creer put in the
  // record.
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.Niveau = niveau;
    r.Ordre = ordre;
  });
}

bool AllerALaRelation(std::uint32_t professeur, std::uint32_t niveau) {
  return Unite().AllerALaCle(IndexProfesseurNiveau, [&](R& r) {
    r.Professeur = professeur;
    r.Niveau = niveau;
  });
}

bool ParcourirNiveauxDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  TUniteTable* niveaux = UniteTable::Trouver("NIVEAU");
  if (!niveaux) return false;
  return Unite().ParcourirLiens(IndexProfesseurOrdre, &R::Professeur, professeur, *niveaux,
                                &R::Niveau, action);
}

bool ParcourirProfesseursDuNiveau(std::uint32_t niveau, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexNiveauOrdre, &R::Niveau, niveau, WinProfesseur::Unite(),
                                &R::Professeur, action);
}

void OrdresDuProfesseurPourNiveaux(std::uint32_t professeur,
                                   const std::vector<std::uint32_t>& niveaux, std::uint32_t& ordre,
                                   std::uint32_t& dernierOrdre) {
  ordre = 1;
  dernierOrdre = 1;
  const std::vector<R> liens = LiensDuProfesseur(professeur);
  if (liens.empty()) return;
  // The links are sorted by Ordre, so the last one carries the teacher's greatest rank.
  const std::uint32_t a = liens.back().Ordre;
  for (std::uint32_t niveau : niveaux) {
    const auto it = std::find_if(liens.begin(), liens.end(),
                                 [&](const R& r) { return r.Niveau == niveau; });
    if (it == liens.end()) continue;
    const std::uint32_t c = it->Ordre;
    // Levels without a link are passed over, and so are ranks below the best one so far. With
    // links of ranks 1, 2 and 4 and levels of ranks 2 and 1 given, the first sets ordre to 2 and
    // dernierOrdre to 4, the second is skipped, and the result is 2 and 4.
    if (c < ordre) continue;
    // The second test serves a level of rank 1: it does not exceed the starting value of ordre,
    // yet dernierOrdre must still rise from 1 to the last rank.
    if (c > ordre || dernierOrdre < a) dernierOrdre = a;
    ordre = c;
  }
}

void ReinitialiserNombresClasses() {
  Unite().Parcourir(0, [] {
    R& r = *Unite().Tampon();
    // Links whose two values are already 0 are not written again. Returning false carries the walk
    // on to the next link.
    if (r.NombreClasses != 0 || r.DureeNiveau != 0) {
      r.NombreClasses = 0;
      r.DureeNiveau = 0;
      Xi::Modifier(Unite().Handle());
    }
    return false;
  });
}

std::vector<std::uint32_t> ProfesseursReels() {
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  std::vector<std::uint32_t> professeurs;
  TGardePosition garde(WinProfesseur::Unite());
  WinProfesseur::Unite().Parcourir(0, [&] {
    const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
    if (n != parDefaut && n != nonDesigne) professeurs.push_back(n);
    return false;
  });
  return professeurs;
}

void CalculerNiveauxDesProfesseurs() {
  // The teachers are listed before the work starts, because NiveauxEnseignes moves the current
  // teacher and would disturb a walk in progress.
  const std::vector<std::uint32_t> professeurs = WinRelationProfNiveau::ProfesseursReels();
  std::vector<std::uint32_t> tous;
  if (TUniteTable* niveaux = UniteTable::Trouver("NIVEAU"))
    niveaux->Parcourir(0, [&] {
      tous.push_back(niveaux->NumeroCourant());
      return false;
    });
  TGardePosition garde(Unite());
  for (std::uint32_t p : professeurs) {
    // An existing link is left as it is.
    for (std::uint32_t n : NiveauxEnseignes(p))
      if (!AllerALaRelation(p, n)) CreerRelation(p, n, 1);
    // This pass must follow the one on the taught levels: it finds their links and leaves them at
    // order 1. A teacher who teaches level 3 in a base with levels 3, 4 and 5, and has no link
    // yet, gets orders 1, 2 and 2.
    for (std::uint32_t n : tous)
      if (!AllerALaRelation(p, n)) CreerRelation(p, n, 2);
  }
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationProfNiveau
