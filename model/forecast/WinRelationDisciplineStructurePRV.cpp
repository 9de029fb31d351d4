/*
 * Links the classes and groups of a forecast structure to their discipline, and has a link made
 * again when it is deleted on its own. AvantSuppression notes the link on the stack enCours while
 * its record can still be read; ApresSuppression takes the note off and has the structure complete
 * its links. The counter suppressionsDeLaStructure, raised while a TSuppressionsDeLaStructure
 * lives, switches this off for deletions the structure wants. Searches within a structure rest on
 * IndexStructure, and LiensDuGenre hands out the links of one kind as a list of numbers.
 */
#include "model/forecast/WinRelationDisciplineStructurePRV.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/forecast/WinStructurePRV.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "store/OctetsFichier.h"

namespace zem::WinRelationDisciplineStructurePRV {

namespace {

using R = TRelationDisciplineStructurePRV;
namespace SP = WinStructurePRV;

// The deletions the structures' routines are making (nested), and each
// link being deleted with its structure (none when the structure does it)
// and kind, innermost last.
int suppressionsDeLaStructure = 0;
struct TLienEnSuppression {
  std::uint32_t Lien = 0, Structure = 0;
  std::uint8_t Genre = 0;
};
std::vector<TLienEnSuppression> enCours;

// An entry is pushed in either case, so that ApresSuppression finds its link; structure 0 in it
// means that nothing is to be made again. A link whose record cannot be copied also gives
// structure 0.
void AvantSuppression(std::uint32_t numero) {
  R r{};
  const bool seul = suppressionsDeLaStructure == 0 && Unite().CopierArticle(numero, &r);
  enCours.push_back({numero, seul ? r.StructurePRV : 0, r.GenreStructure});
}

// After a link went on its own, a structure that stays (not being
// deleted) gets the number back. Links whose deletion failed after this
// step left their entry above.
void ApresSuppression(std::uint32_t numero) {
  while (!enCours.empty() && enCours.back().Lien != numero) enCours.pop_back();
  // With entries for 5 then 9, the end of 5 drops 9 and stops on 5. A number with no entry empties
  // the stack, and nothing is made again.
  if (enCours.empty()) return;
  const TLienEnSuppression l = enCours.back();
  // The entry is copied and taken off before the structure's routine runs, since that routine may
  // change links and come back to this stack.
  enCours.pop_back();
  if (l.Structure == 0 || !SP::Unite().Existe(l.Structure) || SP::Unite().EnSuppression(l.Structure))
    return;
  TGardePosition garde(Unite());
  SP::CompleterLiensDisciplineStructurePRV(l.Structure, l.Genre);
}

std::string TexteGenre(std::uint8_t genre) {
  switch (genre) {
    case GenreClasse:
      return "Classe";
    case GenreGroupe:
      return "Groupe";
    default:
      return "?";
  }
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationDisciplineStructurePRV",
                    "RelationDisciplineStructurePRV", "la relationDisciplineStructurePRV");
  t.MotsCommandes("RELATIONSDISCIPLINESTRUCTUREPRV", WinTraitement::TGenreMot::Feminin);
  t.Reference(&R::StructurePRV, "NumeroStructure", SP::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {}});
  // The link outlives its discipline and falls back on the default one, so the structure keeps its
  // full set of links.
  t.Reference(&R::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {}});
  // A deleted class leaves its place in the structure to the default class.
  t.Reference(&R::Classe, "NumeroClasse", "CLASSE",
              {.Champ = ChampClasse,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {}});
  t.Modificateur(ChampDiscipline, &R::Discipline, TOptionsModificateur{.Mot = "DISCIPLINE"})
      .Modificateur(ChampClasse, &R::Classe, TOptionsModificateur{.Mot = "CLASSE"});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::StructurePRV, 4)
      .Champ(&R::IndiceStructure, 8)
      .Champ(&R::Discipline, 12)
      .Champ(&R::Classe, 16)
      .Champ(&R::GenreStructure, 20)
      .Zeros(21, 3);
  // The class by its place in the old resource table; none stands for the
  // default class.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Correspondance(&R::StructurePRV, 0, TCopieAbsente::Refuser)
      .Champ(&R::IndiceStructure, 4)
      .Correspondance(&R::Discipline, 8, TCopieAbsente::Refuser)
      .Champ(&R::GenreStructure, 12)
      .Constante(&R::Classe, 0)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // Bytes 16 to 19 hold the old place. Place 0 gives the default class; another place goes
        // through the function set in WinClasse::Services, and with none set the class is 0. The
        // result is then false, as a link must name a class.
        const std::uint32_t place = OctetsFichier::Lire32(f + 16);
        const std::uint32_t parDefaut = UniteTable::NumeroParDefautFaitDe("CLASSE");
        const auto& trouver = WinClasse::Services.ClasseDeRessourceAncienne;
        r.Classe = place == 0 ? parDefaut : (trouver ? trouver(place) : 0);
        return r.Classe != 0;
      });
  using Comparai::ComparaisonCardinaux;
  // Unique. A structure 12 with two classes and a group sorts as (12, 0, 1), (12, 0, 2), (12, 1,
  // 1): LiensDuGenre reads one unbroken run for a kind, and a walk on the structure alone meets
  // the classes first.
  t.Index(IndexStructure, true)
      .Segment(&R::StructurePRV, ComparaisonCardinaux)
      .Segment(&R::GenreStructure, Comparai::ComparaisonCaracteres)
      .Segment(&R::IndiceStructure, ComparaisonCardinaux);
  t.Index(IndexDiscipline, false).Segment(&R::Discipline, ComparaisonCardinaux);
  t.Decrire(3, "StructurePRV", &R::StructurePRV)
      .Decrire(4, "IndiceStructure", &R::IndiceStructure)
      .DecrireTexte(5, "GenreStructure", [](const R& r) { return TexteGenre(r.GenreStructure); })
      .Decrire(6, "Discipline", &R::Discipline)
      .Decrire(7, "Classe", &R::Classe);
  t.D.Initialiser = [](void* a) {
    static_cast<R*>(a)->Classe = UniteTable::NumeroParDefautDe("CLASSE");
  };
  t.Cascade(&AvantSuppression);
  t.D.ApresSuppression = &ApresSuppression;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationDisciplineStructurePRV>& Unite() {
  static TTableDe<TRelationDisciplineStructurePRV> unite(Description());
  return unite;
}

bool CreerRelationDisciplineStructurePRV(std::uint32_t structure, std::uint32_t indice,
                                         std::uint32_t discipline, std::uint8_t genre,
                                         std::uint32_t classe) {
  if (!SP::Unite().Existe(structure) || !WinDiscipline::Unite().Existe(discipline) ||
      !WinClasse::Unite().Existe(classe))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.StructurePRV = structure;
    r.IndiceStructure = indice;
    r.Discipline = discipline;
    r.GenreStructure = genre;
    r.Classe = classe;
  });
}

bool SupprimerRelationDisciplineStructurePRVAction() {
  // The object needs its name: a temporary would end with its own statement, the counter would be
  // back down when the link goes, and the link could be made again.
  const TSuppressionsDeLaStructure suppressions;
  SupprimerRelationDisciplineStructurePRVCourante(false);
  return false;
}

TSuppressionsDeLaStructure::TSuppressionsDeLaStructure() { ++suppressionsDeLaStructure; }
TSuppressionsDeLaStructure::~TSuppressionsDeLaStructure() { --suppressionsDeLaStructure; }

void ChangerDisciplineStructurePRVCourante(std::uint32_t ancienne, std::uint32_t nouvelle) {
  const std::uint32_t parDefaut = WinDiscipline::Unite().NumeroParDefaut();
  ParcourirRelationsDisciplineDeLaStructurePRVCourante([&] {
    const std::uint32_t d = Unite().Tampon()->Discipline;
    // With default 1, old 4 and new 9, links at 0, 1 and 4 go to 9 and one at 6 stays. The
    // discipline is no part of IndexStructure, so the change does not move the link within the
    // walk.
    if (d == 0 || d == parDefaut || d == ancienne) ModifierDisciplineRelationDisciplineStructurePRVCourante(nouvelle);
    return false;
  });
}

bool ParcourirRelationsDisciplineDeLaStructurePRV(std::uint32_t structure,
                                                  const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexStructure, [&](R& r) { r.StructurePRV = structure; },
      [&](const R& r) { return r.StructurePRV == structure; }, action);
}

bool ParcourirRelationsDisciplineDeLaStructurePRVCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDisciplineDeLaStructurePRV(SP::Unite().NumeroCourant(), action);
}

// The numbers are gathered before the caller works on them, so links may be changed or deleted
// while going through the list.
std::vector<std::uint32_t> LiensDuGenre(std::uint32_t structure, std::uint8_t genre) {
  return Unite().NumerosDeLaCle(
      IndexStructure,
      [&](R& r) {
        r.StructurePRV = structure;
        r.GenreStructure = genre;
      },
      [&](const R& r) { return r.StructurePRV == structure && r.GenreStructure == genre; });
}

bool ParcourirRelationsDisciplineStructurePRVDeLaDiscipline(std::uint32_t discipline,
                                                            const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexDiscipline, [&](R& r) { r.Discipline = discipline; },
      [&](const R& r) { return r.Discipline == discipline; }, action);
}

bool ParcourirRelationsDisciplineStructurePRVDeLaClasse(std::uint32_t classe,
                                                        const std::function<bool()>& action) {
  return Unite().ParcourirDe(&R::Classe, classe, action);
}

std::uint32_t LienDeLaStructurePRV(std::uint32_t structure, std::uint8_t genre, std::uint32_t indice) {
  for (const std::uint32_t l : LiensDuGenre(structure, genre))
    if (Unite().Valeur(l, &R::IndiceStructure) == indice) return l;
  return 0;
}

std::vector<std::uint32_t> ClassesDisponiblesPourStructurePRV(std::uint32_t structure) {
  std::vector<std::uint32_t> classes;
  if (!SP::Unite().Existe(structure)) return classes;
  const std::uint32_t niveau = SP::Unite().Valeur(structure, &TStructurePRV::Niveau);
  if (niveau == 0) return classes;
  std::vector<std::uint32_t> nommees;
  const std::uint32_t parDefaut = WinClasse::NumeroClasseParDefaut();
  for (const std::uint32_t l : LiensDuGenre(structure, GenreClasse))
    nommees.push_back(Unite().Valeur(l, &R::Classe));
  TGardePosition garde(WinClasse::Unite());
  WinClasse::ParcourirClassesDuNiveau(niveau, WinClasse::IndexNom, [&] {
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    // The default class stands for none and is not offered. With A, B and C at the level and links
    // naming B and the default class, the result is A, C.
    if (c != parDefaut && std::find(nommees.begin(), nommees.end(), c) == nommees.end())
      classes.push_back(c);
    return false;
  });
  return classes;
}

// Counts the changes made: for links at 4, 9 and 9 and discipline 9 the result is 1. A link
// already right is not written, and a change refused is not counted.
std::uint32_t ModifierDisciplineLiensDuGenre(std::uint32_t structure, std::uint8_t genre,
                                             std::uint32_t discipline) {
  if (!WinDiscipline::Unite().Existe(discipline)) return 0;
  std::uint32_t n = 0;
  for (const std::uint32_t l : LiensDuGenre(structure, genre))
    if (Unite().Valeur(l, &R::Discipline) != discipline &&
        ModifierDisciplineRelationDisciplineStructurePRV(l, discipline))
      ++n;
  return n;
}

std::string TexteGenreStructureRelationDisciplineStructurePRVCourante() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteGenre(Unite().Tampon()->GenreStructure);
}

void Initialiser() {
  Unite().Reinitialiser();
  // No TSuppressionsDeLaStructure may be living here: its destructor would take the counter to -1,
  // and the test for 0 in AvantSuppression would fail from then on.
  suppressionsDeLaStructure = 0;
  enCours.clear();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationDisciplineStructurePRV
