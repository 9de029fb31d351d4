/*
 * Keeps the precisions, records that tie one teacher link of a course to a group, class, part of a
 * class or room. Description() declares the references, layouts, indexes and checks to the
 * framework, and the functions below search, create, change, walk and delete through the single
 * object of Unite(). Most walks first gather record numbers from an index, then visit them one by
 * one, which lets an action delete what it visits. The current precision lives in one shared
 * buffer, so a function that moves it either restores the position or leaves its caller elsewhere.
 * No precision may name the default teacher.
 */
#include "model/relations/WinPrecision.h"

#include <utility>
#include <vector>

#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Xi.h"

namespace zem::WinPrecision {

namespace {

namespace RCR = WinRelationCoursRessource;
// Weeks 1 to 52, so a link found in any week counts.
constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);
// Absent from GenresPrecision: the teacher of a precision has a field of its own, and Ressource
// holds the other genres.
constexpr std::uint8_t GenreProfesseur = 0;
// The tables of the genres a precision may name, with their usage bit.
struct TGenrePrecision {
  std::uint8_t Genre;
  const char* Table;
  int Bit;
};
// Groups and parts of classes share bit 1. Description() also reads these rows by position, 0 to
// 3, so a new genre needs a pair there as well as a row here.
constexpr TGenrePrecision GenresPrecision[] = {
    {1, "GROUPE", 1}, {2, "CLASSE", 6}, {3, "PARTIEDECLASSE", 1}, {4, "SALLE", 2}};

// A reference into the shared buffer, not a copy: its values change as soon as another precision
// becomes current. Copy the record first when the code in between may move.
TPrecision& Precision() { return *Unite().Tampon(); }

// The link of the current precision (zeros when it is no record).
TRelationCoursRessource LienDeLaPrecision() {
  TRelationCoursRessource l{};
  RCR::Unite().CopierArticle(Precision().RelationCoursRessource, &l);
  return l;
}

bool RessourceExiste(std::uint8_t genre, std::uint32_t ressource) {
  // Genre 0, the teachers, is refused here, so a precision can't name a teacher as its resource.
  if (genre < 1 || genre > GenreSalle) return false;
  TUniteTable* u = RCR::UniteDuGenre(genre);
  return u && u->Existe(ressource);
}

// A resource is linked to the course (its first link over the whole year);
// the links' position kept.
bool RessourceLieeAuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  // The search below moves the current link, which callers may still be using.
  TGardePosition garde(RCR::Unite());
  return RCR::AllerALaNiemeRelationRessourceCours(genre, ressource, cours, 1, AnneeComplete);
}

// The precisions of a key of an index, in the index's order.
std::vector<std::uint32_t> NumerosDe(std::uint32_t index,
                                     const std::function<void(TPrecision&)>& cle,
                                     const std::function<bool(const TPrecision&)>& memeCle) {
  // The fields set by cle must be the leading segments of the index, and memeCle must compare
  // those same fields. With IndexCours, the course alone or the course and genre will do, but the
  // genre alone will not, since its records do not lie side by side.
  return Unite().NumerosDeLaCle(index, cle, memeCle);
}

std::vector<std::uint32_t> NumerosDuCours(std::uint32_t cours) {
  return NumerosDe(
      IndexCours, [&](TPrecision& p) { p.Cours = cours; },
      [&](const TPrecision& p) { return p.Cours == cours; });
}

// The precisions of (course, genre, resource).
std::vector<std::uint32_t> NumerosDeLaRessource(std::uint32_t cours, std::uint8_t genre,
                                                std::uint32_t ressource) {
  return NumerosDe(
      IndexCours,
      [&](TPrecision& p) {
        p.Cours = cours;
        p.GenreRessource = genre;
        p.Ressource = ressource;
      },
      [&](const TPrecision& p) {
        return p.Cours == cours && p.GenreRessource == genre && p.Ressource == ressource;
      });
}

// Each precision of the list still alive made current for the action,
// until it answers true; the position kept.
bool Visiter(const std::vector<std::uint32_t>& numeros, const TActionPrecision& action,
             void* donnees) {
  // Without an open table there is no position to keep and nothing to visit.
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  // The numbers were gathered beforehand, so deleting the current precision does not disturb the
  // loop; a number deleted meanwhile fails AllerA and is passed over.
  for (const std::uint32_t n : numeros)
    if (Unite().AllerA(n) && action(donnees)) return true;
  return false;
}

void SupprimerChacune(const std::vector<std::uint32_t>& numeros) {
  Visiter(
      numeros,
      [](void*) {
        // The result is ignored and the action answers false, so one refused deletion does not
        // stop the others.
        SupprimerPrecisionCourante(false);
        return false;
      },
      nullptr);
}

// The precision given the first teacher link of its teacher in its course
// that it may take; false when none.
bool Relier() {
  // A copy, because the key and the comparison below need the teacher and the course whatever
  // happens to the buffer.
  const TPrecision p = Precision();
  TTableDe<TRelationCoursRessource>& liens = RCR::Unite();
  const std::vector<std::uint32_t> candidats = liens.NumerosDeLaCle(
      RCR::IndexRessource,
      [&](TRelationCoursRessource& l) {
        l.GenreRessource = GenreProfesseur;
        l.Ressource = p.Professeur;
        l.Cours = p.Cours;
      },
      [&](const TRelationCoursRessource& l) {
        return l.GenreRessource == GenreProfesseur && l.Ressource == p.Professeur &&
               l.Cours == p.Cours;
      });
  // IndexRelation is unique on link, genre and resource, so the first link may already be taken.
  // If the teacher has links 10 and 12 in the course and another precision holds link 10 with
  // class 7, a precision of class 7 can only take link 12.
  for (const std::uint32_t l : candidats)
    if (ModifierRelationPrecisionCourante(l)) return true;
  return false;
}

// The rule and its repair are plain function pointers, so they capture nothing and work on the
// current precision. A null reparer becomes an empty function: the rule can then be reported but
// has no repair.
bool VerifierRegle(const char* message, const TEnsembleChamps& champs, bool (*respectee)(),
                   void (*reparer)(), bool corriger, bool signaler) {
  return Unite().VerifierRegle(message, champs, respectee,
                               reparer ? std::function<void()>(reparer) : std::function<void()>(),
                               corriger, signaler);
}

// The repairs go both ways: this one and the next correct the precision from its link, while
// ReparerParRelier keeps the teacher and course and looks for another link.
void ReparerParLeCoursDuLien() { ModifierCoursPrecisionCourante(LienDeLaPrecision().Cours); }
// The resource of a link is a teacher only when its genre is GenreProfesseur; the genre itself is
// checked later, by VerifierGenreDeRelationPrecisionCourante.
void ReparerParLaRessourceDuLien() {
  ModifierProfesseurPrecisionCourante(LienDeLaPrecision().Ressource);
}
// Drops the result of Relier() to fit the signature of a repair.
void ReparerParRelier() { Relier(); }

TDescriptionTable Description() {
  TDescripteur<TPrecision> t(NomTable, CodeTable, "Precision", "Precision", "la precision");
  t.MotsCommandes("PRECISIONS", WinTraitement::TGenreMot::Feminin, "PRECISION");
  t.Modificateur(ChampRelation, &TPrecision::RelationCoursRessource,
                 {.Liste = true, .Mot = "RELATIONCOURSRESSOURCE"})
      .Modificateur(ChampCours, &TPrecision::Cours, {.Liste = true, .Mot = "COURS"})
      .Modificateur(ChampProfesseur, &TPrecision::Professeur, {.Liste = true, .Mot = "PROFESSEUR"})
      .Modificateur(ChampNbRessources, &TPrecision::NbRessources,
                    {.Liste = true, .Mot = "NBRESSOURCES"});
  // The checks are the table's own (their order and texts): the references
  // are read, merged and cleared by the frame only.
  t.Reference(&TPrecision::Cours, "NumeroCours", WinCours::NomTable,
              {.NonVerifiee = true, .Champ = ChampCours, .Suppression = TSuppression::Supprimer});
  // Deleting a teacher deletes the precisions that name them; they are not handed to the default
  // teacher, which no precision may name.
  t.Reference(&TPrecision::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.SansParDefaut = true,
               .NonVerifiee = true,
               .Champ = ChampProfesseur,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 8});
  // The genre decides which table the number belongs to: resource 7 is class 7 with genre 2 and
  // room 7 with genre 4.
  t.ReferenceSelonGenre(&TPrecision::Ressource, "NumeroRessource", &TPrecision::GenreRessource,
                        {{GenresPrecision[0].Genre, GenresPrecision[0].Table},
                         {GenresPrecision[1].Genre, GenresPrecision[1].Table},
                         {GenresPrecision[2].Genre, GenresPrecision[2].Table},
                         {GenresPrecision[3].Genre, GenresPrecision[3].Table}},
                        {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // The link last: a link needs its course and its resource first.
  t.Reference(
      &TPrecision::RelationCoursRessource, "NumeroRelationCours", RCR::NomTable,
      {.NonVerifiee = true, .Champ = ChampRelation, .Suppression = TSuppression::Supprimer});
  // One effect for each genre's table, all on the same Ressource field. The row of genre 4 gives
  // the step UtilisationSALLE, aimed at SALLE with bit 2.
  for (const TGenrePrecision& g : GenresPrecision) {
    TEffetSuppression e;
    e.Etape = std::string("Utilisation") + g.Table;
    e.Cible = g.Table;
    e.Bit = g.Bit;
    t.EffetSuppression(&TPrecision::Ressource, std::move(e));
  }
  // The genre takes one byte at 24, and three zero bytes complete the record up to 28.
  t.Disposition(TailleFichier)
      .Champ(&TPrecision::Ident, 0)
      .Champ(&TPrecision::RelationCoursRessource, 4)
      .Champ(&TPrecision::Cours, 8)
      .Champ(&TPrecision::Professeur, 12)
      .Champ(&TPrecision::Ressource, 16)
      .Champ(&TPrecision::NbRessources, 20)
      .Champ(&TPrecision::GenreRessource, 24)
      .Zeros(25, 3);
  // The old format: references as places of the old sections; a precision
  // of the default teacher is left out; before the links were named, the
  // first link of the teacher in the course over the whole year.
  t.DispositionAncienFormat(20, AvantVersion(7))
      .Correspondance(&TPrecision::Cours, 0, TCopieAbsente::Refuser)
      .Correspondance(&TPrecision::Professeur, 4, TCopieAbsente::Refuser)
      .Correspondance(&TPrecision::Ressource, 8, TCopieAbsente::Refuser)
      .Champ(&TPrecision::NbRessources, 12)
      .Champ(&TPrecision::GenreRessource, 16)
      .ApresDecodage([](const std::uint8_t*, TPrecision& p) {
        if (p.Professeur == WinProfesseur::NumeroProfesseurParDefaut()) return false;
        // The search moves the current link, so its position is restored once the record is
        // decoded.
        TGardePosition garde(RCR::Unite());
        if (!RCR::AllerALaNiemeRelationRessourceCours(GenreProfesseur, p.Professeur, p.Cours, 1,
                                                      AnneeComplete))
          return false;
        // Must be read while the guard is still alive, as the link just found is current only
        // until then.
        p.RelationCoursRessource = RCR::Unite().NumeroCourant();
        return true;
      });
  // The link now comes first, so each other field lies 4 bytes further than in the 20-byte form:
  // the course moves from 0 to 4, the genre from 16 to 20.
  t.DispositionAncienFormat(24, AvantVersion(10))
      .Correspondance(&TPrecision::RelationCoursRessource, 0, TCopieAbsente::Refuser)
      .Correspondance(&TPrecision::Cours, 4, TCopieAbsente::Refuser)
      .Correspondance(&TPrecision::Professeur, 8, TCopieAbsente::Refuser)
      .Correspondance(&TPrecision::Ressource, 12, TCopieAbsente::Refuser)
      .Champ(&TPrecision::NbRessources, 16)
      .Champ(&TPrecision::GenreRessource, 20)
      .ApresDecodage([](const std::uint8_t*, TPrecision& p) {
        // The link is read from the file here, so only the default teacher remains to be ruled
        // out.
        return p.Professeur != WinProfesseur::NumeroProfesseurParDefaut();
      });
  using Comparai::ComparaisonCaracteres, Comparai::ComparaisonCardinaux;
  // Unique: a link can name a given resource of a given genre once. ExistePrecision searches the
  // whole key, ParcourirPrecisionsDeRelation its first segment.
  t.Index(IndexRelation, true)
      .Segment(&TPrecision::RelationCoursRessource, ComparaisonCardinaux)
      .Segment(&TPrecision::GenreRessource, ComparaisonCaracteres)
      .Segment(&TPrecision::Ressource, ComparaisonCardinaux);
  // Serves searches by course, by course and genre, and by course, genre and resource. The teacher
  // comes last, so it orders the precisions of one resource but can't be searched alone.
  t.Index(IndexCours, false)
      .Segment(&TPrecision::Cours, ComparaisonCardinaux)
      .Segment(&TPrecision::GenreRessource, ComparaisonCaracteres)
      .Segment(&TPrecision::Ressource, ComparaisonCardinaux)
      .Segment(&TPrecision::Professeur, ComparaisonCardinaux);
  // Genre comes before resource because numbers are distinct only within one table: class 7 and
  // room 7 are different resources.
  t.Index(IndexRessource, false)
      .Segment(&TPrecision::GenreRessource, ComparaisonCaracteres)
      .Segment(&TPrecision::Ressource, ComparaisonCardinaux)
      .Segment(&TPrecision::Cours, ComparaisonCardinaux);
  t.Decrire(3, "RelationCoursRessource", &TPrecision::RelationCoursRessource)
      .Decrire(4, "Cours", &TPrecision::Cours)
      .Decrire(5, "Professeur", &TPrecision::Professeur)
      .Decrire(6, "Ressource", &TPrecision::Ressource)
      .Decrire(7, "NbRessources", &TPrecision::NbRessources)
      .DecrireTexte(8, "GenreRessource", [](const TPrecision& p) {
        return WinRessource::LibelleTechniqueGenreRessource(GenreDe(p.GenreRessource));
      });
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  // The chain stops at the first check that fails, and the order matters. The genre is validated
  // before it is used to look for the resource's link. The link's existence is checked before its
  // contents, since a missing link reads as zeros and its genre 0 would pass for a teacher link.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierCoursPrecisionCourante(corriger, signaler) &&
           VerifierProfesseurPrecisionCourante(corriger, signaler) &&
           VerifierRelationPrecisionCourante(corriger, signaler) &&
           VerifierProfesseurDansCoursPrecisionCourante(corriger, signaler) &&
           VerifierRessourcePrecisionCourante(corriger, signaler) &&
           VerifierRessourceDansCoursPrecisionCourante(corriger, signaler) &&
           VerifierCoursDeRelationPrecisionCourante(corriger, signaler) &&
           VerifierGenreDeRelationPrecisionCourante(corriger, signaler) &&
           VerifierRessourceDeRelationPrecisionCourante(corriger, signaler);
  };
  // The setters of the resource and of its genre belong to the course
  // editing, which names them here with the others.
  WinTraitement::NommerCommande(0x806E0206, "CM_MODIFIER_RESSOURCE_PRECISION");
  WinTraitement::NommerCommande(0x806E0207, "CM_MODIFIER_RESSOURCE_TABLEAU_PRECISIONS");
  WinTraitement::NommerCommande(0x806E020A, "CM_MODIFIER_GENRERESSOURCE_PRECISION");
  WinTraitement::NommerCommande(0x806E020B, "CM_MODIFIER_GENRERESSOURCE_TABLEAU_PRECISIONS");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPrecision>& Unite() {
  // Description() runs inside this initialisation, so it may name Unite() only in lambdas called
  // later; a direct call would re-enter the static, which is undefined.
  static TTableDe<TPrecision> unite(Description());
  return unite;
}

bool CreerPrecision(std::uint32_t relation, std::uint32_t cours, std::uint32_t professeur,
                    std::uint32_t ressource, std::uint8_t genre) {
  // Each number must exist, but nothing here compares the link with the course or teacher given.
  // The caller must pass a link of that teacher in that course, as the Verifier functions expect.
  if (!RCR::ExisteRelation(relation) || !WinCours::ExisteCours(cours) ||
      !WinProfesseur::ExisteProfesseur(professeur) ||
      professeur == WinProfesseur::NumeroProfesseurParDefaut() ||
      !RessourceExiste(genre, ressource))
    return false;
  // NbRessources is not set here and keeps the value that Creer gives a new record.
  return Unite().Creer([&](void* article) {
    auto* p = static_cast<TPrecision*>(article);
    p->RelationCoursRessource = relation;
    p->Cours = cours;
    p->Professeur = professeur;
    p->Ressource = ressource;
    p->GenreRessource = genre;
  });
}

// Moves as well as tests: the key is written into the shared buffer and no guard restores the
// position, so a caller that needs its current precision must keep it.
bool ExistePrecision(std::uint32_t relation, std::uint8_t genre, std::uint32_t ressource) {
  return Unite().AllerALaCle(IndexRelation, [&](TPrecision& p) {
    p.RelationCoursRessource = relation;
    p.GenreRessource = genre;
    p.Ressource = ressource;
  });
}

void SupprimerPrecisionsDeGenreDuCoursCourant(std::uint8_t genre) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // 0 means no current course.
  if (cours == 0) return;
  SupprimerChacune(NumerosDe(
      IndexCours,
      [&](TPrecision& p) {
        p.Cours = cours;
        p.GenreRessource = genre;
      },
      [&](const TPrecision& p) { return p.Cours == cours && p.GenreRessource == genre; }));
}

bool ModifierRelationPrecisionCourante(std::uint32_t relation) {
  return Unite().Modifier(ChampRelation, relation);
}

bool ModifierCoursPrecisionCourante(std::uint32_t cours) {
  return Unite().Modifier(ChampCours, cours);
}

bool ModifierProfesseurPrecisionCourante(std::uint32_t professeur) {
  // Refused here as in CreerPrecision and in the old-format decoding, so that the default teacher
  // gets in by none of these ways.
  if (professeur == WinProfesseur::NumeroProfesseurParDefaut()) return false;
  return Unite().Modifier(ChampProfesseur, professeur);
}

// Walks the first segment of IndexRelation. As in the other walks built on Visiter, an action that
// answers true ends the walk and makes the function answer true.
bool ParcourirPrecisionsDeRelation(std::uint32_t relation, const TActionPrecision& action,
                                   void* donnees) {
  return Visiter(NumerosDe(
                     IndexRelation, [&](TPrecision& p) { p.RelationCoursRessource = relation; },
                     [&](const TPrecision& p) { return p.RelationCoursRessource == relation; }),
                 action, donnees);
}

bool ParcourirPrecisionsDuCours(std::uint32_t cours, const TActionPrecision& action,
                                void* donnees) {
  return Visiter(NumerosDuCours(cours), action, donnees);
}

// Across all courses; the precisions come out grouped by course, the last segment of
// IndexRessource.
bool ParcourirPrecisionsDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                    const TActionPrecision& action, void* donnees) {
  return Visiter(NumerosDe(
                     IndexRessource,
                     [&](TPrecision& p) {
                       p.GenreRessource = genre;
                       p.Ressource = ressource;
                     },
                     [&](const TPrecision& p) {
                       return p.GenreRessource == genre && p.Ressource == ressource;
                     }),
                 action, donnees);
}

bool ParcourirPrecisionsDuProfesseur(std::uint32_t professeur, const TActionPrecision& action,
                                     void* donnees) {
  if (!Unite().Handle()) return false;
  // No index begins with the teacher, so the walk goes through index 0 and the condition keeps the
  // teacher's precisions. Unlike Visiter, no list is gathered beforehand: the action runs in the
  // middle of the walk.
  return Unite().Parcourir(
      0, [&] { return action(donnees); }, [&] { return Precision().Professeur == professeur; });
}

bool ParcourirPrecisionsDeRelationCourante(const TActionPrecision& action, void* donnees) {
  return ParcourirPrecisionsDeRelation(RCR::Unite().NumeroCourant(), action, donnees);
}

bool ParcourirPrecisionsDuCoursCourant(const TActionPrecision& action, void* donnees) {
  return ParcourirPrecisionsDuCours(WinCours::Unite().NumeroCourant(), action, donnees);
}

bool ParcourirPrecisionsDuProfesseurCourant(const TActionPrecision& action, void* donnees) {
  return ParcourirPrecisionsDuProfesseur(WinProfesseur::Unite().NumeroCourant(), action, donnees);
}

bool ParcourirPrecisionsDeRessourceCourante(std::uint8_t genre, const TActionPrecision& action,
                                            void* donnees) {
  TUniteTable* u = RCR::UniteDuGenre(genre);
  // A genre without a table gives false, as if nothing had been visited. Teachers need
  // ParcourirPrecisionsDuProfesseurCourant instead, since Ressource does not hold them.
  return u && ParcourirPrecisionsDeRessource(genre, u->NumeroCourant(), action, donnees);
}

std::uint32_t NombreDePrecisionsDuCoursCourant() {
  // Counts the numbers gathered from the index, without visiting the precisions.
  return static_cast<std::uint32_t>(NumerosDuCours(WinCours::Unite().NumeroCourant()).size());
}

std::uint32_t NombrePrecisionsHorsSallesDuCoursCourant() {
  std::uint32_t n = 0;
  ParcourirPrecisionsDuCoursCourant(
      [&](void*) {
        // A course with two precisions on groups and one on a room gives 2.
        if (Precision().GenreRessource != GenreSalle) ++n;
        return false;
      },
      nullptr);
  return n;
}

void SupprimerPrecisionsRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                       std::uint32_t cours) {
  // A teacher sits in Professeur, not in Ressource, so the index key can't find them: the course's
  // precisions are gathered and sorted out by that field. With genre 0 and resource 5, those of
  // teacher 5 go; with genre 4, those of room 5.
  if (genre == GenreProfesseur) {
    std::vector<std::uint32_t> siennes;
    Visiter(
        NumerosDuCours(cours),
        [&](void*) {
          // Only noted here; the deletion follows once the visit has ended and its guard has
          // restored the position.
          if (Precision().Professeur == ressource) siennes.push_back(Unite().NumeroCourant());
          return false;
        },
        nullptr);
    SupprimerChacune(siennes);
    return;
  }
  SupprimerChacune(NumerosDeLaRessource(cours, genre, ressource));
}

// ---------------------------------------------------------------------------
// Checks

bool VerifierCoursPrecisionCourante(bool corriger, bool signaler) {
  // The link is the second witness of the course, so the repair copies the course from it.
  return VerifierRegle(
      "NumeroCours incorrect pour la precision ", {0},
      [] { return WinCours::ExisteCours(Precision().Cours); }, &ReparerParLeCoursDuLien, corriger,
      signaler);
}

bool VerifierProfesseurPrecisionCourante(bool corriger, bool signaler) {
  return VerifierRegle(
      "NumeroProfesseur incorrect pour la precision ", {0},
      [] {
        const std::uint32_t p = Precision().Professeur;
        // Existence alone is not enough, because the default teacher is a real record.
        return WinProfesseur::ExisteProfesseur(p) &&
               p != WinProfesseur::NumeroProfesseurParDefaut();
      },
      &ReparerParLaRessourceDuLien, corriger, signaler);
}

bool VerifierRelationPrecisionCourante(bool corriger, bool signaler) {
  // The repair needs a sound teacher and course to search with, which is why those two checks come
  // earlier in the chain.
  return VerifierRegle(
      "NumeroRelationCours incorrect pour la precision ", {0},
      [] { return RCR::ExisteRelation(Precision().RelationCoursRessource); }, &ReparerParRelier,
      corriger, signaler);
}

bool VerifierProfesseurDansCoursPrecisionCourante(bool corriger, bool signaler) {
  // A link anywhere in the year is enough. Fields 4 and 5 are the numbers under which
  // Description() describes the course and the teacher.
  return VerifierRegle(
      "NumeroProfesseur pas dans le cours de la precision : ", {0, 4, 5},
      [] {
        return RessourceLieeAuCours(GenreProfesseur, Precision().Professeur, Precision().Cours);
      },
      &ReparerParLaRessourceDuLien, corriger, signaler);
}

bool VerifierRessourcePrecisionCourante(bool corriger, bool signaler) {
  // No repair: unlike the teacher, the resource is recorded nowhere else in the precision or its
  // link.
  return VerifierRegle(
      "NumeroRessource incorrect pour la precision ", {0},
      [] { return RessourceExiste(Precision().GenreRessource, Precision().Ressource); }, nullptr,
      corriger, signaler);
}

bool VerifierRessourceDansCoursPrecisionCourante(bool corriger, bool signaler) {
  return VerifierRegle(
      "NumeroRessource pas dans le cours de la precision : ", {0, 4, 6, 8},
      [] {
        // RessourceLieeAuCours does not test the genre, so this relies on
        // VerifierRessourcePrecisionCourante having passed.
        const TPrecision& p = Precision();
        return RessourceLieeAuCours(p.GenreRessource, p.Ressource, p.Cours);
      },
      nullptr, corriger, signaler);
}

bool VerifierCoursDeRelationPrecisionCourante(bool corriger, bool signaler) {
  return VerifierRegle(
      "Cours de RelationCours incorrect pour la precision ", {0},
      [] { return LienDeLaPrecision().Cours == Precision().Cours; }, &ReparerParRelier, corriger,
      signaler);
}

bool VerifierGenreDeRelationPrecisionCourante(bool corriger, bool signaler) {
  // A missing link would pass this test, as its zeros read as genre 0;
  // VerifierRelationPrecisionCourante has to come first.
  return VerifierRegle(
      "Genre de RelationCours incorrect pour la precision ", {0},
      [] { return LienDeLaPrecision().GenreRessource == GenreProfesseur; }, &ReparerParRelier,
      corriger, signaler);
}

bool VerifierRessourceDeRelationPrecisionCourante(bool corriger, bool signaler) {
  // Compares a Ressource with a Professeur: in a teacher link, the resource is the teacher.
  return VerifierRegle(
      "NumeroRessource de RelationCours incorrect pour la precision ", {0},
      [] { return LienDeLaPrecision().Ressource == Precision().Professeur; }, &ReparerParRelier,
      corriger, signaler);
}

std::vector<RCR::TPrecisionDeLien> PrecisionsDe(std::uint32_t cours, std::uint8_t genre,
                                                std::uint32_t ressource) {
  std::vector<RCR::TPrecisionDeLien> precisions;
  Visiter(
      NumerosDeLaRessource(cours, genre, ressource),
      [&](void*) {
        // Visiter has made this precision current, so its number and its link are read from the
        // same record. The pairs come in teacher order, the last segment of IndexCours.
        precisions.push_back({Unite().NumeroCourant(), Precision().RelationCoursRessource});
        return false;
      },
      nullptr);
  return precisions;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPrecision
