/*
 * Keeps the links between courses and their resources (teachers, groups, classes, parts of
 * classes, rooms), each with the weeks it covers, and answers who is in which course and when.
 * Description() declares the table once, with its setters, file layouts, indexes, cascades and
 * checks; the walkers and queries then read links through the index by resource or the index by
 * course, into the shared buffer returned by Lien(). Much of the code works on the current link
 * and the current course, so functions guard those positions before they move them. Deletions and
 * moves note facts in file-scope variables before the write and consume them after it.
 * Initialiser() installs the services that courses and resources use to reach each other, and has
 * to run before they are called.
 */
#include "model/courses/WinRelationCoursRessource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Garde.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationsAnciennes.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinRelationCoursRessource {

namespace {

using TLien = TRelationCoursRessource;
// Weeks 1 to 52: the default weeks of a new link, and the filter to pass when no week is to be
// excluded. The arrays of weekly counts declared in this code have 53 places so that a week number
// indexes them directly; place 0 stays unused.
constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Two sets of weeks meet when their intersection is not empty: 1-10 and 10-20 meet in week 10, 1-9
// and 10-20 do not. An empty set meets nothing, so a link without weeks fails this test whatever
// the filter.
bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return !(a * b).Vide();
}

// The setter numbers of NombreDOccurences in the tables of teachers and rooms.
constexpr std::uint8_t OccurencesProfesseur = 0x0A, OccurencesSalle = 0x02;

// A reference to the table's one record buffer, not a copy: its fields change with the next move
// or search. Functions that need the link's values after such a call copy them into a TLien first.
TLien& Lien() { return *Unite().Tampon(); }
TCours& Cours() { return *WinCours::Unite().Tampon(); }

// The numbers a walk collects, in buffers kept from one walk to the next (a
// walk inside an action takes the next one): no allocation once they have
// grown to the largest walk.
std::deque<std::vector<std::uint32_t>> TamponsNumeros;
// Count of the buffers held by live collectors, hence also the index of the next free one. The
// buffers sit in a deque because appending at its end leaves references to the existing elements
// valid: the pointer of an outer walk survives when an inner walk adds a buffer.
std::size_t TamponsPris = 0;

// A scoped loan of one buffer from the stack of buffers. Objects have to be destroyed in the
// reverse order of their creation, as local variables are; copying is forbidden because a second
// destructor would give the same buffer back twice.
class TNumerosCollectes {
 public:
  // With no walk running, the first collector takes buffer 0; a walk started inside its action
  // takes buffer 1, and leaves it free again for the next inner walk. The list is emptied here, on
  // taking it, and clear() leaves its capacity in place.
  TNumerosCollectes() {
    if (TamponsNumeros.size() <= TamponsPris) TamponsNumeros.emplace_back();
    v_ = &TamponsNumeros[TamponsPris++];
    v_->clear();
  }
  // Lowering the count is the whole release: the numbers stay in the buffer until its next taker
  // clears it.
  ~TNumerosCollectes() { --TamponsPris; }
  TNumerosCollectes(const TNumerosCollectes&) = delete;
  TNumerosCollectes& operator=(const TNumerosCollectes&) = delete;
  std::vector<std::uint32_t>& operator*() { return *v_; }
  std::vector<std::uint32_t>* operator->() { return v_; }

 private:
  std::vector<std::uint32_t>* v_;
};

// Keeps a flag's value for the time of a scope.
template <class T>
class TGardeValeur {
 public:
  // Remembers the variable by reference and its value by copy, so that the destructor puts the
  // value back on each way out of the scope, early returns included. The variable must outlive the
  // guard.
  explicit TGardeValeur(T& v) : v_(v), ancienne_(v) {}
  ~TGardeValeur() { v_ = ancienne_; }
  TGardeValeur(const TGardeValeur&) = delete;
  TGardeValeur& operator=(const TGardeValeur&) = delete;

 private:
  T& v_;
  T ancienne_;
};

// The buffer set to the key (genre, resource, course) and searched in the
// index given; the table's handle, or none when the table is not declared.
void* ChercherLien(std::uint32_t index, std::uint8_t genre, std::uint32_t ressource,
                   std::uint32_t cours) {
  void* h = Unite().Handle();
  if (!h) return nullptr;
  TLien& l = Lien();
  // The buffer still holds the last record read, so it is reset before the key is written.
  // Initialiser also gives it the defaults of a new link, which the indexes by resource and by
  // course do not look at.
  Unite().Initialiser(&l);
  l.GenreRessource = genre;
  l.Ressource = ressource;
  l.Cours = cours;
  // The search replaces the key in the buffer with the record it stops on. Callers therefore test
  // Xi::Statut and compare the buffer with their own key again: above 0 means a record to look at,
  // StatutTrouve is what the exact lookups ask for.
  Xi::Chercher(h, index);
  return h;
}

// The links of a key in index 3 (genre, resource, and course unless 0)
// or index 4 (course, and genre unless above 4), collected in index order.
void CollecterDeRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                          std::vector<std::uint32_t>& numeros) {
  // With course 0 the search starts before the resource's links, since the course is the last
  // segment of the index. For a teacher linked to courses 3, 3 and 9, course 0 collects three
  // numbers and course 3 collects two.
  void* h = ChercherLien(IndexRessource, genre, ressource, cours);
  if (!h) return;
  const TLien& l = Lien();
  while (Xi::Statut > 0 && l.GenreRessource == genre && l.Ressource == ressource &&
         (cours == 0 || l.Cours == cours)) {
    // Numbers are kept rather than records, and the caller's actions run after this loop: they may
    // then delete or move links without disturbing the reading of the index.
    numeros.push_back(Xi::NumeroCourant(h));
    Xi::Suivant(h, IndexRessource);
  }
}

// Lies above the five genres, so it cannot be taken for one of them; as a key it is replaced by
// genre 0, where the links of a course begin.
constexpr std::uint8_t TousGenres = 0xFF;

// Appends to the list without clearing it, so that two calls can gather two genres into one list,
// as AjouterClassesDuCoursCourant does.
void CollecterDuCours(std::uint32_t cours, std::uint8_t genre,
                      std::vector<std::uint32_t>& numeros) {
  void* h = ChercherLien(IndexCours, genre == TousGenres ? 0 : genre, 0, cours);
  if (!h) return;
  const TLien& l = Lien();
  while (Xi::Statut > 0 && l.Cours == cours && (genre == TousGenres || l.GenreRessource == genre)) {
    numeros.push_back(Xi::NumeroCourant(h));
    Xi::Suivant(h, IndexCours);
  }
}

// A collected link made current again: false when it is no longer a record.
bool Reprendre(std::uint32_t numero) { return Unite().AllerA(numero); }

// A link has values of its own as soon as one of the three differs from the neutral one. The
// neutral alternation and subject are records, found by their default numbers, while the neutral
// weighting is 0, no record at all.
bool ValeurPropre(const TLien& l) {
  return l.Alternance != WinAlternance::NumeroAlternanceParDefaut() || l.Ponderation != 0 ||
         l.Matiere != WinMatiere::NumeroMatiereParDefaut();
}

// The old layouts: no Ident, references as places in the old sections.
void CompleterAncienneRelation(const std::uint8_t* f, TLien& l, std::uint32_t matiere,
                               std::uint32_t alternance, bool semaines) {
  // Both 44-byte layouts hold no weeks, so their links take the whole year. The layout before
  // version 10 has already decoded its own and passes true to keep them.
  if (!semaines) l.DomaineRelation = AnneeComplete;
  // The argument matiere is an offset in the raw record: the subject is read here as it stands in
  // the file, and replaced by the default one when that number is no existing subject.
  const std::uint32_t m = OctetsFichier::Lire32(f + matiere);
  l.Matiere = WinMatiere::ExisteMatiere(m) ? m : WinMatiere::NumeroMatiereParDefaut();
  // A class-council session keeps only whether the resource is compulsory.
  if (WinCours::StatutCoursCours(l.Cours) == WinCours::ConseilDeClasse) {
    l.NomGroupe = std::string_view();
    l.DomaineRelation = AnneeComplete;
    l.Alternance = WinAlternance::NumeroAlternanceParDefaut();
    l.Ponderation = 0;
    l.Matiere = WinMatiere::NumeroMatiereParDefaut();
    // For a class council, the first byte of the alternation's place in the file is read as the
    // compulsory flag. This is why the raw offset (12, 32 or 36 depending on the layout) is passed
    // besides the decoded alternation, which has just been reset.
    l.RessourceObligatoire = f[alternance] != 0;
  }
}

// The usage bits the links set in the table of their resource's genre: one
// for the links to teaching courses, one for those to class-council
// sessions (-1: the table has no such bit).
struct TBitsUtilisation {
  int Enseignement;
  int Conseil;
};
// Indexed by genre, in the same order as TablesDesGenres: DeclarerUtilisations reads both with one
// index, so a row moved here would set the bits in the wrong table.
constexpr TBitsUtilisation BitsUtilisation[NombreGenres] = {
    {10, 11},  // teachers
    {3, -1},   // groups
    {11, 12},  // classes
    {2, -1},   // parts of classes
    {3, 4},    // rooms
};

// Declares up to two effects per genre, on the table that holds its resources. Teachers get bit 10
// for teaching courses and bit 11 for class councils; groups and parts of classes have -1 for the
// councils and get the first effect alone. That makes eight effects for the five genres.
void DeclarerUtilisations(TDescripteur<TLien>& t) {
  for (std::uint8_t genre = 0; genre < NombreGenres; ++genre) {
    const std::pair<int, std::uint8_t> usages[] = {
        {BitsUtilisation[genre].Enseignement, WinCours::Enseignement},
        {BitsUtilisation[genre].Conseil, WinCours::ConseilDeClasse}};
    for (const auto& [bit, statut] : usages) {
      if (bit < 0) continue;
      TEffetSuppression e;
      e.Etape = std::string(statut == WinCours::Enseignement ? "Enseignement" : "Conseil") +
                TablesDesGenres[genre];
      e.Cible = TablesDesGenres[genre];
      e.Bit = bit;
      // The filter asks whether the current link's course has the status this bit stands for. The
      // status is copied into the lambda because the filter is kept in the description and runs
      // long after the loop variable is gone.
      e.Filtre = [statut = statut] { return WinCours::StatutCoursCours(Lien().Cours) == statut; };
      t.EffetSuppression(&TLien::Ressource, std::move(e));
    }
  }
}

// Whether a link's deletion takes the precisions of a resource other than
// a teacher (a teacher link always takes those of its teacher).
bool SuppressionAvecPrecisions = true;

// The cascade's first step: the precisions of the link's resource in its
// course, before the link goes. A teacher link takes its own precisions
// only: the teacher's other occurrences in the course keep theirs.
void SupprimerPrecisionsDuLien(std::uint32_t numero) {
  // Works on a copy, which leaves the current link and its buffer as the deletion under way needs
  // them. A number that is no record any more has no precisions to take.
  TLien l;
  if (!Unite().CopierArticle(numero, &l)) return;
  // Precisions of a teacher hang on the link's number, so another link of the same teacher keeps
  // its own. For the other genres they are removed by resource and course. The walk's action
  // returns true, and so stops, when a deletion fails.
  if (l.GenreRessource == Professeur) {
    WinPrecision::ParcourirPrecisionsDeRelation(
        numero, [](void*) { return !WinPrecision::SupprimerPrecisionCourante(false); }, nullptr);
  } else if (SuppressionAvecPrecisions) {
    WinPrecision::SupprimerPrecisionsRessourceCours(l.GenreRessource, l.Ressource, l.Cours);
  }
}

// A merge of the first phase restricted to a target calendar's weeks that
// are not the whole year.
bool FusionRestreinte(const TContexteFusion& contexte) {
  // A merge without data counts as unrestricted; the pointer is tested first because the weeks are
  // read through it. The whole year as target weeks is no restriction either.
  const auto* donnees = static_cast<const TDonneesFusion*>(contexte.Donnees);
  return donnees && (WinFusion::Options(donnees) & WinFusion::CalendriersGardes) &&
         contexte.ModeCourant == 1 && donnees->Semaines != AnneeComplete;
}

// A copied link, its references translated into the target base (current):
// restricted to the weeks asked when the merge keeps the target's calendars.
void ConvertirPourFusion(void* article, const TContexteFusion& contexte) {
  auto* l = static_cast<TLien*>(article);
  // Two conditions that look alike are kept apart here: the alternation is reset in phase 1 for
  // weeks short of the full year, while the cut of the weeks below depends on the option and the
  // course's status alone.
  if (FusionRestreinte(contexte)) l->Alternance = WinAlternance::NumeroAlternanceParDefaut();
  const auto* donnees = static_cast<const TDonneesFusion*>(contexte.Donnees);
  // Intersects the copied weeks with those asked, so 1-26 merged into weeks 10-52 leaves 10-26.
  // The course number is already that of the target base, which the status lookup needs.
  // Class-council links keep their weeks whole.
  if (donnees && (WinFusion::Options(donnees) & WinFusion::CalendriersGardes) &&
      WinCours::StatutCoursCours(l->Cours) == WinCours::Enseignement)
    l->DomaineRelation *= donnees->Semaines;
}

bool VerifierSuiteRelationCourante(bool corriger, bool signaler);

// The weeks a link of a teaching course takes when given some: the whole
// periods of its course's calendar they meet, within its course's weeks, as
// the checks would correct them. The weeks of another course's link are
// taken as they are.
TypeDomaineHebdomadaire SemainesAccordees(std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines) {
  // With periods 1-26 and 27-52 and a course on weeks 1-20, a request for 10-12 becomes 1-26 by
  // whole periods, then 1-20 once cut to the course. The cut comes last, so the result never
  // leaves the course's weeks.
  TCours c{};
  if (!WinCours::Unite().CopierArticle(cours, &c) || c.StatutCours != WinCours::Enseignement)
    return semaines;
  return WinPeriode::PeriodesEntieres(semaines, c.Calendrier) * c.DomainePotentiel;
}

// After a merge, the courses of the merged groups given their components.
void CompleterGroupesFusionnes(const TContexteFusion& contexte);

// After a merge, the courses of every calendar (and those without one) and
// their links made of whole periods of it again: the merged links of the
// periods may have given a calendar periods it did not have, and the merged
// courses come with weeks cut to the periods of their own base.
void RamenerAuxPeriodesApresFusion(const TContexteFusion& contexte) {
  // Does nothing while ModeCourant is 0.
  if (contexte.ModeCourant == 0) return;
  // Makes the target base the current one until the end of the function; the calendars listed
  // below and the courses corrected are then those of the target.
  TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
  if (!WinCalendrier::Unite().Handle()) return;
  // Number 0 stands for the courses without a calendar, which no record of the calendar table
  // would bring into the list.
  std::vector<std::uint32_t> calendriers{0};
  WinCalendrier::Unite().Parcourir(0, [&] {
    calendriers.push_back(WinCalendrier::Unite().NumeroCourant());
    return false;
  });
  // The calendars are corrected after their walk has ended, so the work on courses and links
  // cannot disturb the position that walk relies on.
  for (const std::uint32_t c : calendriers) WinCalendrier::RamenerCoursAuxPeriodes(c);
}

// No change gives a course a second link to a resource that cannot hold
// several courses at once: the check would delete one of the two.
bool SansDoublon(const void* article);

// A class or a part taken off a course takes with it the course's groups
// that held all their components before and no longer do (a group is in a
// course with all its components). Not while the course or the resource is
// itself being deleted: their cascades take the groups' links or components.
struct TGroupesDuLienSupprime {
  std::vector<std::uint32_t> Groupes;  // the group links of its course, whole before
};
// Filled just before a link is deleted or moved and emptied just after by
// RetirerGroupesIncomplets. Between the two it holds the numbers of group links, not of groups.
TGroupesDuLienSupprime GroupesDuLienSupprime;
void NoterGroupesDuLienSupprime(std::uint32_t lien);
void RetirerGroupesIncomplets();
void NoterCoEnseignementDuLienSupprime(std::uint32_t lien);
void RetirerCoEnseignementIncompatible();
void AccorderLienDeplace();
TLien LienAvantDeplacement{};  // the moved link as it was, noted before the move
// Before a link's course or resource changes: what it was and the groups it
// completes (admits every value).
// The resources of a course, their weeks and their subject go out with its
// timetable to the marks product: a change of them is told to its automated
// export.
void SignalerExport() { UniteTable::SignalerModificationExport(0); }

// A link moved to another course or resource: agreed with its new course,
// and told to the export.
void EffetDeplacement() {
  // Agreement comes before the signal, so that the export is told once the link and what depends
  // on it have reached their final state.
  AccorderLienDeplace();
  SignalerExport();
}

bool NoterAvantDeplacement(const void* article, const void*) {
  // The copy has to be taken before the write: AccorderLienDeplace uses the old course and
  // resource to find the precisions left behind. The groups are judged at the same moment, while
  // the link still completes them.
  LienAvantDeplacement = *static_cast<const TLien*>(article);
  NoterGroupesDuLienSupprime(Unite().NumeroCourant());
  return true;
}

// Gathers all that the table needs to know about a link. It is evaluated once, when Unite() builds
// its static table, so the functions whose addresses are stored here must not count on a
// particular current record before they run.
TDescriptionTable Description() {
  TDescripteur<TLien> t(NomTable, CodeTable, "RelationCoursRessource", "RelationCoursRessource",
                        "la RelationCoursRessource");
  // A link moved to another course, or given another resource, takes with it
  // what a component's deletion takes from the course it leaves, and agrees
  // with its course as the checks would make it.
  const TOptionsModificateur deplacement{.Effet = &EffetDeplacement,
                                         .Admettre = &NoterAvantDeplacement};
  // The course and the resource share the same two hooks, one before the write and one after.
  // ModifierRessourceRelationCourante writes the resource together with its genre and has to pass
  // the same hooks itself.
  t.Modificateur(ChampCours, &TLien::Cours, deplacement)
      .Modificateur(ChampRessource, &TLien::Ressource, deplacement)
      .Modificateur(ChampDomaine, &TLien::DomaineRelation,
                    std::function<void(TLien&, const TypeDomaineHebdomadaire&)>(
                        [](TLien& l, const TypeDomaineHebdomadaire& semaines) {
                          // The weeks stored may differ from those given: they are widened to
                          // whole periods, then cut to the course. Code that writes through
                          // ChampDomaine should read the field back rather than assume its
                          // argument was kept.
                          l.DomaineRelation = SemainesAccordees(l.Cours, semaines);
                        }),
                    TOptionsModificateur{.Effet = &SignalerExport})
      .Modificateur(ChampAlternance, &TLien::Alternance)
      .Modificateur(ChampPonderation, &TLien::Ponderation)
      .Modificateur(ChampMatiere, &TLien::Matiere,
                    TOptionsModificateur{.Effet = &SignalerExport})
      .Modificateur(ChampNomGroupe, &TLien::NomGroupe, TOptionsModificateur{.Comparer = true})
      .Modificateur(ChampRessourceObligatoire, &TLien::RessourceObligatoire,
                    TOptionsModificateur{.Comparer = true});
  // The references in the order the reader converts them; a genre above 4
  // refuses the record. The checks are the table's own (their order, their
  // texts, those of teaching courses only).
  t.Reference(
      &TLien::Cours, "NumeroCours", WinCours::NomTable,
      {.NonVerifiee = true, .Champ = ChampCours, .Suppression = TSuppression::SupprimerForce});
  // The table a resource number refers to depends on the link's genre: number 12 is a teacher with
  // genre 0 and a room with genre 4. The list must therefore follow the order of the genres.
  t.ReferenceSelonGenre(
      &TLien::Ressource, "NumeroRessource", &TLien::GenreRessource,
      {TablesDesGenres[0], TablesDesGenres[1], TablesDesGenres[2], TablesDesGenres[3],
       TablesDesGenres[4]},
      {.NonVerifiee = true, .Champ = ChampRessource, .Suppression = TSuppression::SupprimerForce});
  DeclarerUtilisations(t);
  // A merge restricted to some weeks gives the links the target's default
  // alternation.
  t.Reference(&TLien::Alternance, "NumeroAlternance", WinAlternance::NomTable,
              {.NonVerifiee = true,
               .Champ = ChampAlternance,
               .Suppression = TSuppression::RetablirParDefaut,
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 // In a restricted merge an alternation that has no copy in the target gives way
                 // to the default one; in the other merges the same absence is answered by
                 // Refuser.
                 return FusionRestreinte(contexte) ? TCopieAbsente::ParDefaut
                                                   : TCopieAbsente::Refuser;
               }});
  // The links of a deleted weighting take the default one.
  t.Reference(&TLien::Ponderation, "NumeroPonderation", "PONDERATION",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampPonderation,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 3});
  // Deleting a subject does not delete the links that name it: they go back to the default
  // subject, like those of a deleted alternation.
  t.Reference(&TLien::Matiere, "NumeroMatiere", "MATIERE",
              {.NonVerifiee = true,
               .Champ = ChampMatiere,
               .Suppression = TSuppression::RetablirParDefaut,
               .Filtre = {},
               .Utilisation = 12});
  // The fields and their padding cover bytes 0 to 55. The group name takes 17 bytes, from 13 to
  // 29, and the weeks 7 bytes, from 30 to 36, enough for 52 bits; zeros then fill up to 40, so
  // that the numbers after them start on multiples of four.
  t.Disposition(TailleFichier)
      .Champ(&TLien::Ident, 0)
      .Champ(&TLien::Cours, 4)
      .Champ(&TLien::Ressource, 8)
      .Champ(&TLien::GenreRessource, 12)
      .Champ(&TLien::NomGroupe, 13)
      .Champ(&TLien::DomaineRelation, 30)
      .Zeros(37, 3)
      .Champ(&TLien::Alternance, 40)
      .Champ(&TLien::Ponderation, 44)
      .Champ(&TLien::Matiere, 48)
      .Champ(&TLien::RessourceObligatoire, 52)
      .Zeros(53, 3);
  // The old format: the course is the place of its record in its section
  // (a link whose course has no copy is left out); the resource the place of
  // its record in the old single resource table, which stands for the
  // record made of it in the table of its genre (the place kept when none
  // was made); a subject that is no record is the default one; an
  // alternation or weighting without a copy is the default one (a weighting
  // of 0 stays none).
  t.DispositionAncienFormat(44, AvantVersion(6, 1))
      .Correspondance(&TLien::Cours, 4, TCopieAbsente::Refuser)
      .Correspondance(&TLien::Ressource, 0, TCopieAbsente::Garder)
      .Repetition(8)
      .Correspondance(&TLien::Alternance, 12, TCopieAbsente::ParDefaut)
      .Correspondance(&TLien::Ponderation, 16, TCopieAbsente::ParDefaut)
      .Champ(&TLien::GenreRessource, 24)
      .Champ(&TLien::NomGroupe, 25)
      .ApresDecodage([](const std::uint8_t* f, TLien& l) {
        // In this layout the subject is at offset 20 and the alternation at 12. The subject has no
        // Correspondance line: it is read from the raw bytes by the call.
        CompleterAncienneRelation(f, l, 20, 12, false);
        return true;
      });
  // This layout has 44 bytes like the previous one, so the size cannot tell them apart and the
  // version has to. The genre moved from 24 to 12, the name from 25 to 13, and the alternation and
  // weighting to 32 and 36.
  t.DispositionAncienFormat(44, AvantVersion(9))
      .Correspondance(&TLien::Cours, 4, TCopieAbsente::Refuser)
      .Correspondance(&TLien::Ressource, 0, TCopieAbsente::Garder)
      .Repetition(8)
      .Champ(&TLien::GenreRessource, 12)
      .Champ(&TLien::NomGroupe, 13)
      .Correspondance(&TLien::Alternance, 32, TCopieAbsente::ParDefaut)
      .Correspondance(&TLien::Ponderation, 36, TCopieAbsente::ParDefaut)
      .ApresDecodage([](const std::uint8_t* f, TLien& l) {
        CompleterAncienneRelation(f, l, 40, 32, false);
        return true;
      });
  // The first of the old layouts to hold weeks, at offset 26: the true passed below stops them
  // from being overwritten with the whole year. The subject is at 44 and the alternation at 36.
  t.DispositionAncienFormat(48, AvantVersion(10))
      .Correspondance(&TLien::Cours, 4, TCopieAbsente::Refuser)
      .Correspondance(&TLien::Ressource, 0, TCopieAbsente::Garder)
      .Champ(&TLien::GenreRessource, 8)
      .Champ(&TLien::NomGroupe, 9)
      .Champ(&TLien::DomaineRelation, 26)
      .Correspondance(&TLien::Alternance, 36, TCopieAbsente::ParDefaut)
      .Correspondance(&TLien::Ponderation, 40, TCopieAbsente::ParDefaut)
      .ApresDecodage([](const std::uint8_t* f, TLien& l) {
        CompleterAncienneRelation(f, l, 44, 36, true);
        return true;
      });
  using Comparai::ComparaisonCaracteres, Comparai::ComparaisonCardinaux;
  // The order of the segments is what lets a search on a prefix work: with genre and resource
  // fixed, the links follow by course, and those of one course are neighbours. The merging of
  // links in VisiterCoursDeRessource rests on that. Several links may share one key.
  t.Index(IndexRessource, false)
      .Segment(&TLien::GenreRessource, ComparaisonCaracteres)
      .Segment(&TLien::Ressource, ComparaisonCardinaux)
      .Segment(&TLien::Cours, ComparaisonCardinaux);
  // Course first, then genre, then resource: a course's links come together, sorted by genre, and
  // two links to the same resource are adjacent. The resource walker, the n-th lookups and the
  // search for duplicates all depend on this order.
  t.Index(IndexCours, false)
      .Segment(&TLien::Cours, ComparaisonCardinaux)
      .Segment(&TLien::GenreRessource, ComparaisonCaracteres)
      .Segment(&TLien::Ressource, ComparaisonCardinaux);
  t.Index(IndexMatiere, false)
      .Segment(&TLien::GenreRessource, ComparaisonCaracteres)
      .Segment(&TLien::Matiere, ComparaisonCardinaux);
  t.Index(IndexNomGroupe, false).Segment(&TLien::NomGroupe, Comparai::ComparaisonString);
  // Composante must stay the last field described at this point, because the next statement finds
  // it with back() to give it a name that follows the genre.
  t.Decrire(3, "Cours", &TLien::Cours).Decrire(4, "Composante", &TLien::Ressource);
  // With Idents, the resource is named after its genre.
  t.D.Champs.back().NomEnIdents = [](const void* a) {
    constexpr const char* noms[NombreGenres] = {"Professeur", "Groupe", "Classe", "PartieDeClasse",
                                                "Salle"};
    // A genre read from a damaged record may be beyond the five names; it then gives an empty name
    // instead of an index past the array.
    const std::uint8_t g = static_cast<const TLien*>(a)->GenreRessource;
    return std::string(g < NombreGenres ? noms[g] : "");
  };
  t.DecrireTexte(
       5, "GenreRessource",
       [](const TLien& l) { return WinRessource::NomGenreRessource(GenreDe(l.GenreRessource)); })
      .Decrire(6, "NomGroupe", &TLien::NomGroupe)
      .DecrireTexte(7, "DomaineRelation",
                    [](const TLien& l) {
                      std::string texte;
                      TMethodesDomaine::DomaineEnChaine(l.DomaineRelation, 52, texte);
                      return texte;
                    })
      .Decrire(8, "Alternance", &TLien::Alternance)
      .Decrire(9, "Ponderation", &TLien::Ponderation)
      .Decrire(10, "Matiere", &TLien::Matiere)
      .Decrire(11, "RessourceObligatoire", &TLien::RessourceObligatoire, TGenreAffichage::VraiFaux);
  // A link takes its precisions with it (see SupprimerRelationCourante).
  t.Cascade(&SupprimerPrecisionsDuLien).Cascade("PRECISION.NumeroRelationCours");
  // These two steps run while the link still exists, since they ask what it completes: whole
  // groups for a class or a part, co-teaching for a teacher. The answers wait in file-scope
  // variables for ApresSuppression.
  t.Cascade(&NoterGroupesDuLienSupprime);
  t.Cascade(&NoterCoEnseignementDuLienSupprime);
  // Removing a group link here runs the whole cascade again and resets both notes. Nothing is
  // lost: a link is either a teacher's or a class's or part's, so at most one of the two notes is
  // filled by a deletion.
  t.D.ApresSuppression = [](std::uint32_t) {
    RetirerGroupesIncomplets();
    RetirerCoEnseignementIncompatible();
    SignalerExport();
  };
  t.D.ApresCreation = &SignalerExport;
  t.D.ApresInsertion = &SignalerExport;
  t.D.Invariant = &SansDoublon;
  t.D.VerifierAutres = &VerifierSuiteRelationCourante;
  t.D.VerifierTable = &VerifierTableRelationCoursRessource;
  t.D.ConvertirPourFusion = &ConvertirPourFusion;
  // The order matters: the first step creates component links with the weeks of their group link,
  // and the second then brings the links of the courses, those new ones included, to whole
  // periods.
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    CompleterGroupesFusionnes(contexte);
    RamenerAuxPeriodesApresFusion(contexte);
  };
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  // A new link covers the whole year, with the default alternation and subject, and is compulsory.
  // ChercherLien also passes through Initialiser for a mere search key, so this code runs far more
  // often than links are created.
  t.D.Initialiser = [](void* article) {
    auto* l = static_cast<TLien*>(article);
    l->DomaineRelation = AnneeComplete;
    l->Alternance = WinAlternance::NumeroAlternanceParDefaut();
    l->Matiere = WinMatiere::NumeroMatiereParDefaut();
    l->RessourceObligatoire = true;
  };
  return std::move(t).Description();
}

// The course walkers' frame over the collected links of one resource.
bool VisiterCoursDeRessource(std::uint8_t genre, std::uint32_t ressource, std::uint8_t statut,
                             const TActionCours& action, void* donnees, bool sansFusion,
                             bool toutesSemaines, bool aussiSansSemaine,
                             const TypeDomaineHebdomadaire& w) {
  // With an empty filter and neither of the two flags, no link could pass the test at the end of
  // the loop, so the walk ends before reading anything.
  if (w.Vide() && !toutesSemaines && !aussiSansSemaine) return false;
  TTableDe<TCours>& cours = WinCours::Unite();
  if (!Unite().Handle() || !cours.Handle()) return false;
  TGardePosition gardeLiens(Unite());
  TGardePosition gardeCours(cours);
  // RessourceMultiple is a flag that actions read during the walk. Its former value comes back at
  // the end, so a walk started inside another one's action leaves the outer flag as it was.
  TGardeValeur<bool> gardeMultiple(RessourceMultiple);
  TNumerosCollectes numeros;
  CollecterDeRessource(genre, ressource, 0, *numeros);
  RessourceMultiple = NombreDOccurencesRessource(genre, ressource) > 1;
  // Links are merged only for a resource with several occurrences, and not when the caller asked
  // for one visit per link.
  const bool fusion = !sansFusion && RessourceMultiple;
  const std::vector<std::uint32_t>& n = *numeros;
  for (std::size_t i = 0; i < n.size(); ++i) {
    // An earlier action may have deleted this link or given it another resource since the numbers
    // were collected, so the record is read again and compared before use.
    if (!Reprendre(n[i]) || Lien().GenreRessource != genre || Lien().Ressource != ressource)
      continue;
    const std::uint32_t c = Lien().Cours;
    // Makes the link's course current for the action, and passes over the courses of another
    // status.
    if (!cours.AllerA(c) || Cours().StatutCours != statut) continue;
    TypeDomaineHebdomadaire semaines = Lien().DomaineRelation;
    // Joins the links to one course into one visit. A teacher linked twice to course 12, on weeks
    // 1-10 and 20-30, is visited once with both sets together. Looking at the next number is
    // enough, since the index sorts the resource's links by course.
    if (fusion) {
      std::uint32_t dernier = n[i];
      while (i + 1 < n.size()) {
        if (!Reprendre(n[i + 1])) {
          ++i;  // no longer a record: passed over
          continue;
        }
        if (Lien().Cours != c || Lien().GenreRessource != genre || Lien().Ressource != ressource)
          break;
        semaines += Lien().DomaineRelation;
        dernier = n[++i];
      }
      // The look-ahead has made a link of another course current; the last link merged is taken up
      // again, so that the action finds a link of the course it is called for.
      Reprendre(dernier);
    }
    // The weeks are compared with the filter whole, not cut to it. A course whose links have no
    // weeks passes only with toutesSemaines or aussiSansSemaine.
    if (!(toutesSemaines || Rencontre(semaines, w) || (aussiSansSemaine && semaines.Vide())))
      continue;
    // The convention of the walkers here: an action that returns true stops the walk, and that
    // true is handed to the caller; false goes on to the next course.
    if (action(donnees)) return true;
  }
  return false;
}

// The resource walkers' frame over the collected links of one course.
bool VisiterRessourcesDuCours(std::uint32_t cours, std::uint8_t genre,
                              const TActionRessource& action, void* donnees, bool sansFusion,
                              bool toutesSemaines, bool aussiSansSemaine,
                              const TypeDomaineHebdomadaire& w) {
  // An empty filter with neither flag can keep nothing, as in the walker by resource.
  if (w.Vide() && !toutesSemaines && !aussiSansSemaine) return false;
  TTableDe<TCours>& tableCours = WinCours::Unite();
  if (!Unite().Handle()) return false;
  TGardePosition gardeLiens(Unite());
  TGardePosition gardeCours(tableCours);
  TGardeValeur<bool> gardeMultiple(RessourceMultiple);
  // The current record of each genre's table, given back at the end.
  std::array<std::uint32_t, NombreGenres> positions{};
  // Tells which positions have been saved. A genre's table is noted at its first use, so the
  // tables of genres absent from the course are neither read nor moved.
  std::array<bool, NombreGenres> touchees{};
  TNumerosCollectes numeros;
  CollecterDuCours(cours, genre, *numeros);
  const std::vector<std::uint32_t>& n = *numeros;
  std::uint8_t genrePrecedent = TousGenres;
  std::uint32_t ressourcePrecedente = 0;
  std::int32_t occurences = 0;
  TInfosRessourceParcourue infos;
  infos.Donnees = donnees;
  bool resultat = false;
  for (std::size_t i = 0; i < n.size() && !resultat; ++i) {
    if (!Reprendre(n[i]) || Lien().Cours != cours ||
        (genre != TousGenres && Lien().GenreRessource != genre))
      continue;
    const std::uint8_t g = Lien().GenreRessource;
    const std::uint32_t r = Lien().Ressource;
    // UniteDuGenre gives null for a genre beyond the five, and the test that follows passes over
    // such a link. It also protects the two arrays below, which are indexed by that same genre.
    TUniteTable* u = UniteDuGenre(g);
    if (!u) continue;
    if (!touchees[g]) {
      touchees[g] = true;
      positions[g] = u->NumeroCourant();
    }
    // The links of one resource follow each other in the index, so its occurrences are asked for
    // once and kept until the genre or the resource changes.
    if (g != genrePrecedent || r != ressourcePrecedente) {
      occurences = NombreDOccurencesRessource(g, r);
      genrePrecedent = g;
      ressourcePrecedente = r;
    }
    // Makes the resource itself current in its own table, which lets the action read it there. A
    // link to a resource that is gone is passed over.
    if (!u->AllerA(r)) continue;
    RessourceMultiple = occurences > 1;
    // Here the weeks are cut to the filter from the start, unlike in the walker by resource: the
    // action receives the part of the link's weeks that lies within w. A link outside w counts for
    // 0 links.
    TypeDomaineHebdomadaire semaines = w * Lien().DomaineRelation;
    std::int32_t liens = semaines.Vide() ? 0 : 1;
    // With w = 1-20 and a teacher linked on 1-10, 15-30 and 40-50, the merged visit gets weeks
    // 1-10 and 15-20 and counts 2 links, the third one meeting no week of w. Without merging, each
    // link has a visit of its own and counts at most 1.
    if (!sansFusion && RessourceMultiple) {
      std::uint32_t dernier = n[i];
      while (i + 1 < n.size()) {
        if (!Reprendre(n[i + 1])) {
          ++i;
          continue;
        }
        if (Lien().Cours != cours || Lien().GenreRessource != g || Lien().Ressource != r) break;
        const TypeDomaineHebdomadaire s = w * Lien().DomaineRelation;
        semaines += s;
        if (!s.Vide()) ++liens;
        dernier = n[++i];
      }
      // As in the other walker, the link read by the look-ahead is not the one to visit: the last
      // merged link becomes current again.
      Reprendre(dernier);
    }
    if (!(toutesSemaines || !semaines.Vide() || aussiSansSemaine)) continue;
    // Set anew before each action, which reads it to know how many links the visit stands for. An
    // action that starts another resource walk changes it, so it should read the value beforehand.
    NombreLiensRessource = liens;
    infos.Genre = GenreDe(g);
    infos.Numero = r;
    infos.NombreDOccurences = occurences;
    infos.Semaines = semaines;
    // The action may move to another course, for instance to a child; the course that was current
    // before it is put back before the next link.
    TGardePosition gardeAction(tableCours);
    resultat = action(infos);
  }
  // Gives each table used its former current record back, after an interrupted walk as well, since
  // the loop ends through its condition and not through a return.
  for (std::uint8_t g = 0; g < NombreGenres; ++g)
    if (touchees[g])
      if (TUniteTable* u = UniteDuGenre(g)) u->AllerA(positions[g]);
  return resultat;
}

// The links of exactly (genre, resource, course) in index 3, from the first.
bool AllerAuPremierLien(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  // False also when the search stops on a neighbouring key: the buffer then holds another link.
  // Callers that ignore the result must check the buffer with MemeCle.
  return ChercherLien(IndexRessource, genre, ressource, cours) && Xi::Statut == Xi::StatutTrouve;
}

// Number 0 means that no link is current, and the buffer is not to be trusted then. This is the
// test that ends the loops over the links of one key.
bool MemeCle(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  const TLien& l = Lien();
  return Unite().NumeroCourant() != 0 && l.GenreRessource == genre && l.Ressource == ressource &&
         l.Cours == cours;
}

// Per period of the current course's calendar that its weeks meet, the
// links of some genres meeting the period: the smallest and the greatest.
struct TExtremes {
  // Starts at the largest value so that the first period counted replaces it. Without a current
  // course, or when no period meets its weeks, Min stays 0xFFFFFFFF and Max stays 0.
  std::uint32_t Min = 0xFFFFFFFF;
  std::uint32_t Max = 0;
};

TExtremes ParPeriode(std::initializer_list<std::uint8_t> genres) {
  TExtremes e;
  if (WinCours::Unite().NumeroCourant() == 0) return e;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // A copy, because the counts below move through the tables whose buffers Cours() and Lien()
  // expose.
  const TCours c = Cours();
  for (const std::uint32_t periode : LiensPeriodes::PeriodesDuCalendrier(c.Calendrier)) {
    const TypeDomaineHebdomadaire semaines = LiensPeriodes::SemainesDeLaPeriode(periode);
    // Periods outside the course's weeks are left out, otherwise they would count 0 resources and
    // pull Min down. For a course on the whole year with two teachers on weeks 1-26 and one on
    // 27-52, with these as periods, Min is 1 and Max is 2.
    if (!Rencontre(semaines, c.DomainePotentiel)) continue;
    std::uint32_t nombre = 0;
    for (const std::uint8_t g : genres)
      nombre += NombreRessourcesDeGenreDuCours(cours, g, semaines);
    if (nombre < e.Min) e.Min = nombre;
    if (nombre > e.Max) e.Max = nombre;
  }
  return e;
}

// The teacher links of the course that no precision of the course names for
// the group.
std::vector<std::uint32_t> ProfesseursSansPrecision(std::uint32_t cours, std::uint32_t groupe) {
  // Starts from all the teacher links and strikes out those that a precision names for the group.
  // What comes back are link numbers, not teacher numbers: a teacher with two links can appear
  // twice.
  std::vector<std::uint32_t> liens = RelationsDuCours(cours, Professeur);
  for (const TPrecisionDeLien& p : WinPrecision::PrecisionsDe(cours, Groupe, groupe))
    std::erase(liens, p.Relation);
  return liens;
}

// A course with several teachers: each of its groups sees at most one of
// them, the others named by a precision of the course for the group. A
// group that sees several gets a precision for each; a course still wrong
// is deleted.
bool VerifierGroupesProfesseursCoursCourant(bool corriger, bool signaler) {
  // A child course is accepted without being examined, and so is a course with fewer than two
  // teacher links, where no group can see several teachers.
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || WinCours::ParenteCoursCourant() == WinCours::CoursFils) return true;
  if (RelationsDuCours(cours, Professeur).size() < 2) return true;
  TGardePosition garde(Unite());
  for (const std::uint32_t lienGroupe : RelationsDuCours(cours, Groupe)) {
    const std::uint32_t groupe = Unite().Valeur(lienGroupe, &TLien::Ressource);
    // Recomputed at each call, as it is asked again after the correction. With teacher links 5 and
    // 6 and no precision, two remain and the rule fails; a precision that names link 5 leaves link
    // 6 alone, and the rule holds.
    const auto respectee = [cours, groupe] {
      return ProfesseursSansPrecision(cours, groupe).size() < 2;
    };
    if (respectee()) continue;
    if (signaler) {
      TUniteTable* groupes = UniteTable::Trouver(TablesDesGenres[Groupe]);
      TUniteTable::Signaler("Le groupe numéro " +
                            (groupes ? groupes->Decrire(groupe, {0, 3}, {}, 0, false, false)
                                     : std::to_string(groupe)) +
                            " voit plusieurs professeurs du cours numéro :" +
                            WinCours::DecrireCours(cours, {0}, {}, 0, false, false));
    }
    if (!corriger) return false;
    // The list is computed once, before the first creation, so each link in it gets its precision
    // even though these creations would shorten a new list. The group ends with no unnamed
    // teacher.
    for (const std::uint32_t l : ProfesseursSansPrecision(cours, groupe))
      WinPrecision::CreerPrecision(l, cours, Unite().Valeur(l, &TLien::Ressource), groupe, Groupe);
    if (respectee()) continue;
    if (signaler)
      TUniteTable::Signaler("Correction impossible pour le cours " +
                            WinCours::DecrireCours(cours, {0}, {}, 0, false, false));
    // Last resort when the precisions could not be created. The course no longer exists
    // afterwards, hence the immediate return without going back to it.
    WinCours::SupprimerCours(cours, false);
    return false;
  }
  // The precisions and descriptions may have moved the course table; the course just checked
  // becomes current again for the caller.
  WinCours::AllerAuCours(cours);
  return true;
}

void InstallerServicesCours() {
  // Fills the table of functions through which the course layer asks about its links. They work on
  // the current course, as their names say, and the answers come from the walkers and queries
  // below.
  WinCours::Services.VerifierGroupesProfesseursCoursCourant =
      &VerifierGroupesProfesseursCoursCourant;
  WinCours::Services.NomGroupeProfesseurUnique = [] {
    return NomGroupeProfesseurUniqueCoursCourant(AnneeComplete).str();
  };
  WinCours::Services.EffacerNomGroupeProfesseurUnique = [] {
    // The name is cleared only when the course has exactly one teacher link; with none or several,
    // the answer is false and nothing is written.
    const std::vector<std::uint32_t> liens =
        RelationsDuCours(WinCours::Unite().NumeroCourant(), Professeur);
    TGardePosition garde(Unite());
    return liens.size() == 1 && Unite().AllerA(liens.front()) &&
           ModifierNomGroupeRelationCourante(std::string_view());
  };
  WinCours::Services.NombreRessourcesDeGenreCoursCourant = [](std::uint8_t genre,
                                                              const TypeDomaineHebdomadaire& w) {
    return NombreRessourcesDeGenreCoursCourant(genre, w);
  };
  WinCours::Services.RelationPartielle = [](const TypeDomaineHebdomadaire& s, bool sansSalles) {
    // The data live on the stack for the time of the walk. Links are visited one by one, without
    // merging, because two links that together cover the weeks are still partial taken separately.
    TDonneesPartielle d{s, sansSalles};
    return ParcourirRessourcesCoursCourant(&RelationPartielleSurSemaines, &d, true, true, false,
                                           AnneeComplete);
  };
  WinCours::Services.RelationAvecValeursPropres = [] {
    return ParcourirRessourcesDeGenreCoursCourant(Professeur, &RelationAvecValeursPropres, nullptr,
                                                  true, true, false, AnneeComplete);
  };
  WinCours::Services.RelationHorsPeriodes = [](std::uint32_t calendrier) {
    std::uint32_t c = calendrier;
    return ParcourirRessourcesCoursCourant(&RelationHorsPeriodesCalendrier, &c, true, true, false,
                                           AnneeComplete);
  };
  WinCours::Services.SallesCoursCourant = [] {
    // One entry per link, whatever its weeks: a room linked twice to the course appears twice in
    // the list.
    std::vector<std::uint32_t> salles;
    ParcourirRessourcesDeGenreCoursCourant(
        Salle,
        [&salles](TInfosRessourceParcourue& infos) {
          salles.push_back(infos.Numero);
          return false;
        },
        nullptr, true, true, true, AnneeComplete);
    return salles;
  };
  WinCours::Services.AvecRessourceCoursCourant = [] {
    // The action stops at its first call, so the result says whether at least one resource meets
    // the weeks of the course.
    return ParcourirRessourcesCoursCourant([](TInfosRessourceParcourue&) { return true; }, nullptr,
                                           true, false, false,
                                           WinCours::DomainePotentielCoursCourant());
  };
  WinCours::Services.ProfesseursDisjoints = [](const TypeDomaineHebdomadaire& w) {
    return ProfesseursCoursCourantDisjoints(w);
  };
}

// The links and the resource layer lean on each other: the links ask the
// layer for a resource's occurrences, its class and its linked resources,
// and the layer walks the courses of a resource and the resources of a
// course through the links.
void InstallerServicesRessources() {
  // Genres cross this boundary as bytes on the side of the links and as TGenreRessource on the
  // side of the resources, hence the conversions in both directions.
  Services.NombreDOccurences = [](std::uint8_t genre, std::uint32_t numero) {
    return WinRessource::NombreDOccurencesRessource(GenreDe(genre), numero);
  };
  Services.ClassePartieDeClasse = &WinRessource::ClassePartieDeClasse;
  // Not widened: a class with its parts, a part with its class. Widened: a
  // group with its components and a part with the parts linked to it too,
  // unless without neighbours.
  Services.ParcourirRessourcesLiees =
      [](std::uint8_t octet, std::uint32_t numero, bool elargi, bool sansVoisins,
         const std::function<bool(std::uint8_t, std::uint32_t)>& action) {
        const TGenreRessource genre = GenreDe(octet);
        WinParcoursRessource::TLiens liens;
        liens.Membres =
            genre == TGenreRessource::Classe ||
            (elargi && !sansVoisins &&
             (genre == TGenreRessource::Groupe || genre == TGenreRessource::PartieDeClasse));
        liens.Englobant = genre == TGenreRessource::PartieDeClasse;
        return WinParcoursRessource::ParcourirRessourcesLieesDe(
            genre, numero,
            [&](TInfosRessourceParcourue& v) { return action(OctetDe(v.Genre), v.Numero); },
            nullptr, liens);
      };
}

}  // namespace

// Built at the first call, which keeps it independent of the order in which the program's static
// objects are constructed. Later calls return the same table.
TTableDe<TRelationCoursRessource>& Unite() {
  static TTableDe<TRelationCoursRessource> unite(Description());
  return unite;
}

// Null for a genre beyond the five. Callers count on that to reject an invalid genre without
// testing it themselves.
TUniteTable* UniteDuGenre(std::uint8_t genre) {
  static const std::array<TTableNommee, NombreGenres> tables = {
      TTableNommee(TablesDesGenres[0]), TTableNommee(TablesDesGenres[1]),
      TTableNommee(TablesDesGenres[2]), TTableNommee(TablesDesGenres[3]),
      TTableNommee(TablesDesGenres[4])};
  return genre < NombreGenres ? tables[genre].Unite() : nullptr;
}

// Asks the installed service first. Without it, the number is read from the field of the teacher
// or room table; an unknown resource gives 0, and a genre that has no such field gives 1.
std::int32_t NombreDOccurencesRessource(std::uint8_t genre, std::uint32_t numero) {
  if (Services.NombreDOccurences) return Services.NombreDOccurences(genre, numero);
  TUniteTable* u = UniteDuGenre(genre);
  if (!u || !u->Existe(numero)) return 0;
  const std::uint8_t champ = genre == Professeur ? OccurencesProfesseur
                             : genre == Salle    ? OccurencesSalle
                                                 : 0xFF;
  if (champ == 0xFF || !u->Modificateur(champ)) return 1;
  return static_cast<std::int32_t>(u->ValeurDuModificateur(numero, champ));
}

// Goes through the setter of ChampDomaine, so the weeks are fitted to the periods and the weeks of
// the course before they are written.
bool ModifierDomaineRelationCourante(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomaine, semaines);
}

// Refuses a course or resource that does not exist, and a genre without a table. The weeks are
// copied as given: SemainesAccordees belongs to the setter, not to this path, so weeks that cut a
// period are left for the checks to mend.
bool CreerRelation(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                   const TypeDomaineHebdomadaire& semaines) {
  TUniteTable* u = UniteDuGenre(genre);
  if (!WinCours::ExisteCours(cours) || !u || !u->Existe(ressource)) return false;
  return Unite().Creer([&](void* article) {
    auto* l = static_cast<TLien*>(article);
    l->Cours = cours;
    l->Ressource = ressource;
    l->GenreRessource = genre;
    l->DomaineRelation = semaines;
  });
}

// Reads through a cursor of its own, so the current link stays where it was and callers can move
// the table freely while they go over the result. A negative genre asks for all of them; numbers
// come sorted by genre, then resource.
std::vector<std::uint32_t> RelationsDuCours(std::uint32_t cours, int genre) {
  std::vector<std::uint32_t> liens;
  const TVueTable<TLien> vue = Unite().Vue();
  if (!vue.Handle()) return liens;
  // The key is zeros but for its start, not a record initialised as a new
  // link: that looks up the default alternation and subject (a search by a
  // locale key among them), fields the index of courses does not hold,
  // and the course reads and the precisions ask this for every link.
  TLien cle;
  std::memset(static_cast<void*>(&cle), 0, sizeof cle);
  cle.Cours = cours;
  cle.GenreRessource = static_cast<std::uint8_t>(genre < 0 ? 0 : genre);
  TCurseurTable<TLien> c = vue.Curseur(IndexCours);
  for (c.Chercher(&cle);
       c.Valide() && c->Cours == cours && (genre < 0 || c->GenreRessource == genre); c.Suivant())
    liens.push_back(c.Numero());
  return liens;
}

// Searches the index by resource. A caller that goes on with Xi::Suivant has to name that same
// index, otherwise the next record would follow another order.
bool AllerALaRelation(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  return AllerAuPremierLien(genre, ressource, cours);
}

// The same key looked up in the index by course: what follows are the other resources of the
// course, not the other courses of the resource.
bool AllerALaRelationDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  return ChercherLien(IndexCours, genre, ressource, cours) && Xi::Statut == Xi::StatutTrouve;
}

// Counts from 1 the links of the genre whose weeks meet w. With links on 1-10, 20-30 and 25-40 and
// w = 20-30, n = 2 stops on the third. For n = 0 the first link of the genre is taken whatever its
// weeks. The link found stays current.
bool AllerALaNiemeRessourceDuCours(std::uint8_t genre, std::uint32_t cours, std::uint32_t n,
                                   const TypeDomaineHebdomadaire& w) {
  void* h = ChercherLien(IndexCours, genre, 0, cours);
  if (!h) return false;
  const TLien& l = Lien();
  std::uint32_t compte = 0;
  while (Xi::Statut > 0 && l.Cours == cours && l.GenreRessource == genre) {
    if (n == 0) return true;
    if (Rencontre(l.DomaineRelation, w) && ++compte == n) return true;
    Xi::Suivant(h, IndexCours);
  }
  return false;
}

// Counts in the same way among the links of one resource to one course, in the index by resource:
// n = 0 takes the first link without looking at w, and a number beyond the links that meet w gives
// false.
bool AllerALaNiemeRelationRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                         std::uint32_t cours, std::uint32_t n,
                                         const TypeDomaineHebdomadaire& w) {
  void* h = Unite().Handle();
  if (!AllerAuPremierLien(genre, ressource, cours)) return false;
  if (n == 0) return true;
  std::uint32_t compte = 0;
  while (Xi::Statut > 0 && MemeCle(genre, ressource, cours)) {
    if (Rencontre(Lien().DomaineRelation, w) && ++compte == n) return true;
    Xi::Suivant(h, IndexRessource);
  }
  return false;
}

std::uint32_t RessourceRelation(std::uint32_t numero) {
  return Unite().Valeur(numero, &TLien::Ressource);
}

bool RelationCouranteAvecValeursPropres() {
  return Unite().NumeroCourant() != 0 && ValeurPropre(Lien());
}

// The subject that applies, not the one stored: a teacher link's own subject wins if it is not the
// default one and still exists; in the other cases the course decides. A class link with a subject
// of its own thus still gives the subject of the course. Returns 0 without a current link or an
// existing course.
std::uint32_t MatiereDeLaRelationCourante() {
  if (Unite().NumeroCourant() == 0) return 0;
  const TLien l = Lien();
  if (!WinCours::ExisteCours(l.Cours)) return 0;
  const std::uint32_t duCours = WinCours::MatiereCours(l.Cours);
  if (l.GenreRessource == Professeur && l.Matiere != WinMatiere::NumeroMatiereParDefaut() &&
      l.Matiere != duCours && WinMatiere::ExisteMatiere(l.Matiere))
    return l.Matiere;
  return duCours;
}

// Same rule as for the subject, except that 0 is the neutral value: a teacher link's weighting
// applies when it is not 0 and its record exists, otherwise that of the course does.
std::uint32_t PonderationDeLaRelationCourante() {
  if (Unite().NumeroCourant() == 0) return 0;
  const TLien l = Lien();
  if (!WinCours::ExisteCours(l.Cours)) return 0;
  if (l.GenreRessource == Professeur && l.Ponderation != 0 &&
      UniteTable::ExisteDans("PONDERATION", l.Ponderation))
    return l.Ponderation;
  return WinCours::Unite().Valeur(l.Cours, &TCours::Ponderation);
}

// Same rule again: a teacher link with an alternation other than the default overrides the course,
// provided that the record exists.
std::uint32_t AlternanceDeLaRelationCourante() {
  if (Unite().NumeroCourant() == 0) return 0;
  const TLien l = Lien();
  if (!WinCours::ExisteCours(l.Cours)) return 0;
  if (l.GenreRessource == Professeur &&
      l.Alternance != WinAlternance::NumeroAlternanceParDefaut() &&
      WinAlternance::ExisteAlternance(l.Alternance))
    return l.Alternance;
  return WinCours::AlternanceCours(l.Cours);
}

bool AllerALaMatiereDeLaRelationCourante() {
  const std::uint32_t m = MatiereDeLaRelationCourante();
  return m != 0 && WinMatiere::AllerALaMatiere(m);
}

bool AllerALaPonderationDeLaRelationCourante() {
  if (Unite().NumeroCourant() == 0 || !WinCours::ExisteCours(Lien().Cours)) return false;
  TUniteTable* u = UniteTable::Trouver("PONDERATION");
  return u && u->AllerA(PonderationDeLaRelationCourante());
}

bool AllerALAlternanceDeLaRelationCourante() {
  const std::uint32_t a = AlternanceDeLaRelationCourante();
  return a != 0 && WinAlternance::AllerALAlternance(a);
}

// ---------------------------------------------------------------------------
// Complex courses

bool EstCoursComplexe(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  // A simple course taught in co-teaching is not complex, however many teachers share a week; an
  // unknown course is not complex either.
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c || (c->Parente == WinCours::CoursSimple && WinCours::EstCoEnseignementCours(cours)))
    return false;
  TGardePosition garde(Unite());
  // Teachers, classes and parts of classes are examined, one genre at a time: a teacher and a
  // class in the same week do not make a course complex, nor do several groups or rooms.
  for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{3}}) {
    std::vector<std::uint32_t> liens;
    CollecterDuCours(cours, genre, liens);
    // The resources of the genre linked in each week: two links of one
    // resource count once.
    std::array<std::vector<std::uint32_t>, 53> parSemaine;
    for (const std::uint32_t n : liens) {
      const TLien* l = Unite().Vue().Si(n);
      if (!l) continue;
      for (int w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w) || !l->DomaineRelation.Contient(w)) continue;
        std::vector<std::uint32_t>& r = parSemaine[static_cast<std::size_t>(w)];
        // Lists distinct resources by week. Teachers 4 and 9 both linked in week 12 make the
        // course complex; teacher 4 on 1-26 and teacher 9 on 27-52 do not, and neither does
        // teacher 4 linked twice to week 12.
        if (std::find(r.begin(), r.end(), l->Ressource) == r.end()) r.push_back(l->Ressource);
        if (r.size() > 1) return true;
      }
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Walkers

bool ParcourirCoursDeRessource(std::uint8_t genre, std::uint32_t ressource, std::uint8_t statut,
                               const TActionCours& action, void* donnees, bool sansFusion,
                               bool toutesSemaines, bool aussiSansSemaine,
                               const TypeDomaineHebdomadaire& w) {
  return VisiterCoursDeRessource(genre, ressource, statut, action, donnees, sansFusion,
                                 toutesSemaines, aussiSansSemaine, w);
}

bool ParcourirCoursDeRessourceCourante(std::uint8_t genre, std::uint8_t statut,
                                       const TActionCours& action, void* donnees, bool sansFusion,
                                       bool toutesSemaines, bool aussiSansSemaine,
                                       const TypeDomaineHebdomadaire& w) {
  // The resource is the current record of the genre's table. Without one there is nothing to walk,
  // and the answer is false, as for a walk that no action stopped.
  TUniteTable* u = UniteDuGenre(genre);
  if (!u || u->NumeroCourant() == 0) return false;
  return VisiterCoursDeRessource(genre, u->NumeroCourant(), statut, action, donnees, sansFusion,
                                 toutesSemaines, aussiSansSemaine, w);
}

bool ParcourirRessourcesDuCours(std::uint32_t cours, const TActionRessource& action, void* donnees,
                                bool sansFusion, bool toutesSemaines, bool aussiSansSemaine,
                                const TypeDomaineHebdomadaire& w) {
  return VisiterRessourcesDuCours(cours, TousGenres, action, donnees, sansFusion, toutesSemaines,
                                  aussiSansSemaine, w);
}

bool ParcourirRessourcesCoursCourant(const TActionRessource& action, void* donnees, bool sansFusion,
                                     bool toutesSemaines, bool aussiSansSemaine,
                                     const TypeDomaineHebdomadaire& w) {
  // With no current course the walk is not started, so the action is not called and the result is
  // false.
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours != 0 && VisiterRessourcesDuCours(cours, TousGenres, action, donnees, sansFusion,
                                                toutesSemaines, aussiSansSemaine, w);
}

bool ParcourirRessourcesDeGenreDuCours(std::uint32_t cours, std::uint8_t genre,
                                       const TActionRessource& action, void* donnees,
                                       bool sansFusion, bool toutesSemaines, bool aussiSansSemaine,
                                       const TypeDomaineHebdomadaire& w) {
  return VisiterRessourcesDuCours(cours, genre, action, donnees, sansFusion, toutesSemaines,
                                  aussiSansSemaine, w);
}

bool ParcourirRessourcesDeGenreCoursCourant(std::uint8_t genre, const TActionRessource& action,
                                            void* donnees, bool sansFusion, bool toutesSemaines,
                                            bool aussiSansSemaine,
                                            const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours != 0 && VisiterRessourcesDuCours(cours, genre, action, donnees, sansFusion,
                                                toutesSemaines, aussiSansSemaine, w);
}

bool ParcourirCoursFilsAvecRessource(std::uint8_t genre, std::uint32_t ressource,
                                     const TActionCours& action, void* donnees,
                                     const TypeDomaineHebdomadaire& w) {
  TTableDe<TCours>& cours = WinCours::Unite();
  // Works on the children of the current course, which has to be a father of children; for other
  // courses, or an empty filter, there is nothing to visit.
  if (w.Vide() || cours.NumeroCourant() == 0 || Cours().Parente != WinCours::CoursPereDeFils)
    return false;
  TGardePosition gardeLiens(Unite());
  TGardeValeur<std::int32_t> gardeLiensRessource(NombreLiensRessource);
  TGardeValeur<bool> gardeParcours(WinCours::ParcoursCoursFilsEnCours);
  // Marks a walk through children as in progress for the code called below. The guard just above
  // gives the flag its former value back, so nested walks keep it set until the outer one ends.
  WinCours::ParcoursCoursFilsEnCours = true;
  const std::uint32_t pere = cours.NumeroCourant();
  const bool resultat = WinCours::ParcourirCoursFilsParIndex(pere, [&] {
    const std::uint32_t fils = cours.NumeroCourant();
    // The last argument is false so that the link found in the child remains current: the count
    // below starts from it. A class is also accepted through its parts, and a part through its
    // class.
    if (!RessourceConcerneeParCours(genre, ressource, fils, w, false, true, false, false))
      return false;
    // Counts the child's links to this very resource that meet w. When the child was accepted
    // through a linked resource, the key differs at once and the count stays 0.
    NombreLiensRessource = 0;
    {
      TGardePosition garde(Unite());
      void* h = Unite().Handle();
      while (Xi::Statut > 0 && MemeCle(genre, ressource, fils)) {
        if (Rencontre(Lien().DomaineRelation, w)) ++NombreLiensRessource;
        Xi::Suivant(h, IndexRessource);
      }
    }
    // The search has moved the course table, and the action expects the child to be current.
    cours.AllerA(fils);
    return action(donnees);
  });
  // Returns to the father, which was current when the function was entered, whether or not an
  // action stopped the walk.
  cours.AllerA(pere);
  return resultat;
}

std::uint32_t NombreCoursFilsAvecRessource(std::uint8_t genre, std::uint32_t ressource,
                                           const TypeDomaineHebdomadaire& w) {
  std::uint32_t nombre = 0;
  // Counts for a teaching course alone; the action adds one for each child and returns false, so
  // that the walk reaches the last one.
  if (WinCours::Unite().NumeroCourant() == 0 || Cours().StatutCours != WinCours::Enseignement)
    return 0;
  ParcourirCoursFilsAvecRessource(
      genre, ressource,
      [](void* n) {
        ++*static_cast<std::uint32_t*>(n);
        return false;
      },
      &nombre, w);
  return nombre;
}

bool ParcourirClassesDuCours(std::uint32_t cours, const TActionCours& action, void* donnees,
                             const TypeDomaineHebdomadaire& w) {
  if (w.Vide()) return false;
  TUniteTable* classes = UniteDuGenre(Classe);
  if (!classes) return false;
  // Both tables are given their current record back at the end, so an action cannot count on the
  // class it received staying current after the walk.
  TGardePosition gardeLiens(Unite());
  TGardePosition gardeClasses(*classes);
  TNumerosCollectes numeros;
  CollecterDuCours(cours, TousGenres, *numeros);
  std::vector<std::uint32_t> trouvees;
  for (const std::uint32_t n : *numeros) {
    if (!Reprendre(n) || !Rencontre(Lien().DomaineRelation, w)) continue;
    std::uint32_t classe = 0;
    if (Lien().GenreRessource == Classe)
      classe = Lien().Ressource;
    else if (Lien().GenreRessource == PartieDeClasse && Services.ClassePartieDeClasse)
      classe = Services.ClassePartieDeClasse(Lien().Ressource);
    // A part whose class is unknown gives 0 and is left out.
    if (classe == 0) continue;
    // Keeps the list sorted and free of repeats. Links to class 4, to a part of class 4 and to a
    // part of class 2 give the classes 2 and 4, each visited once. The visits start after the
    // collection, so the actions may change the links.
    const auto position = std::lower_bound(trouvees.begin(), trouvees.end(), classe);
    if (position == trouvees.end() || *position != classe) trouvees.insert(position, classe);
  }
  for (const std::uint32_t classe : trouvees)
    if (classes->AllerA(classe) && action(donnees)) return true;
  return false;
}

namespace {

// One walk for three fields, chosen by a pointer to member: the filter keeps the links whose field
// holds the value, and the action runs with such a link current.
bool ParcourirRelationsDe(std::uint32_t TLien::*champ, std::uint32_t valeur,
                          const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [champ, valeur] { return Lien().*champ == valeur; });
}

}  // namespace

bool ParcourirRelationsDAlternance(std::uint32_t alternance, const std::function<bool()>& action) {
  return ParcourirRelationsDe(&TLien::Alternance, alternance, action);
}

bool ParcourirRelationsDePonderation(std::uint32_t ponderation,
                                     const std::function<bool()>& action) {
  return ParcourirRelationsDe(&TLien::Ponderation, ponderation, action);
}

bool ParcourirRelationsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return ParcourirRelationsDe(&TLien::Matiere, matiere, action);
}

// ---------------------------------------------------------------------------
// Counts

std::uint32_t NombreRessourcesDeGenreDuCours(std::uint32_t cours, std::uint8_t genre,
                                             const TypeDomaineHebdomadaire& w) {
  // Counts links rather than distinct resources, because merging is off: a teacher linked twice to
  // the course, both times in weeks that meet w, counts for 2. Links that do not meet w are not
  // visited.
  std::uint32_t nombre = 0;
  VisiterRessourcesDuCours(
      cours, genre,
      [](TInfosRessourceParcourue& infos) {
        ++*static_cast<std::uint32_t*>(infos.Donnees);
        return false;
      },
      &nombre, true, false, false, w);
  return nombre;
}

std::uint32_t NombreRessourcesDeGenreCoursCourant(std::uint8_t genre,
                                                  const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours ? NombreRessourcesDeGenreDuCours(cours, genre, w) : 0;
}

std::uint32_t NombreRessourcesCoursCourant(bool avecGroupes, const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return 0;
  std::uint32_t nombre = 0;
  VisiterRessourcesDuCours(
      cours, TousGenres,
      [](TInfosRessourceParcourue& infos) {
        ++*static_cast<std::uint32_t*>(infos.Donnees);
        return false;
      },
      &nombre, true, false, false, w);
  // The groups are counted again with the same filter and taken off. Both counts see the same
  // links, so the difference cannot go below zero.
  if (!avecGroupes) nombre -= NombreRessourcesDeGenreDuCours(cours, Groupe, w);
  return nombre;
}

std::uint32_t NombreMaxRessourcesDeGenreParSemaine(std::uint32_t cours, std::uint8_t genre,
                                                   const TypeDomaineHebdomadaire& w) {
  // One counter per week, raised by each link over all its weeks; the filter is applied when the
  // maximum is taken. Links on 1-10 and 5-20 with w = 8-30 give 2, reached in weeks 8 to 10.
  std::array<std::uint32_t, 53> compteurs{};
  VisiterRessourcesDuCours(
      cours, genre,
      [&compteurs](TInfosRessourceParcourue&) {
        const TypeDomaineHebdomadaire& d = Lien().DomaineRelation;
        for (int s = 1; s <= 52; ++s)
          if (d.Contient(s))
            compteurs[static_cast<std::size_t>(s)] +=
                static_cast<std::uint32_t>(NombreLiensRessource);
        return false;
      },
      nullptr, true, false, false, w);
  std::uint32_t maximum = 0;
  for (int s = 1; s <= 52; ++s)
    if (w.Contient(s) && compteurs[static_cast<std::size_t>(s)] > maximum)
      maximum = compteurs[static_cast<std::size_t>(s)];
  return maximum;
}

// Classes and parts are added within each period before the extremes are taken, so the result is
// the greatest total of one period, not the sum of two separate maxima.
std::uint32_t NombreMaxClassesEtPartiesCoursCourant() {
  return ParPeriode({Classe, PartieDeClasse}).Max;
}
std::uint32_t NombreMinClassesEtPartiesCoursCourant() {
  return ParPeriode({Classe, PartieDeClasse}).Min;
}
std::uint32_t NombreMaxPartiesCoursCourant() { return ParPeriode({PartieDeClasse}).Max; }
std::uint32_t NombreMaxProfesseursCoursCourant() { return ParPeriode({Professeur}).Max; }
std::uint32_t NombreMinProfesseursCoursCourant() { return ParPeriode({Professeur}).Min; }

// ---------------------------------------------------------------------------
// Queries

bool RessourceDansCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                        const TypeDomaineHebdomadaire& w, bool parFils, bool garderPosition) {
  void* h = Unite().Handle();
  if (!h) return false;
  const std::uint32_t avant = Unite().NumeroCourant();
  // The result of the search is not used: the loop tests the status and the key itself, which also
  // covers the case where no link exists.
  AllerAuPremierLien(genre, ressource, cours);
  while (Xi::Statut > 0 && MemeCle(genre, ressource, cours) &&
         !Rencontre(Lien().DomaineRelation, w))
    Xi::Suivant(h, IndexRessource);
  bool resultat =
      Xi::Statut > 0 && MemeCle(genre, ressource, cours) && Rencontre(Lien().DomaineRelation, w);
  // The children are looked at when the course itself has no suitable link. The father is made
  // current first, because the walk of the children starts from the current course. They are
  // tested with parFils false, so the search goes down one level.
  if (!resultat && parFils) {
    TTableDe<TCours>& tableCours = WinCours::Unite();
    TGardePosition garde(tableCours);
    if (tableCours.AllerA(cours) && Cours().Parente == WinCours::CoursPereDeFils)
      resultat = ParcourirCoursFilsAvecRessource(
          genre, ressource, [](void*) { return true; }, nullptr, w);
  }
  // Without garderPosition, a link found in the course itself stays current for the caller; a link
  // found in a child does not, since the walk of the children gives the position back.
  if (garderPosition) Unite().AllerA(avant);
  return resultat;
}

namespace {

// The resource, or one linked to it, passes the test in the course (or in
// one of its children when asked).
using TTestRessource = bool (*)(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                const TypeDomaineHebdomadaire& w, bool garderPosition);

// Gives RessourceDansCours the signature of TTestRessource, with the search in the children turned
// off: RessourceOuLieesDansCours walks them itself.
bool RessourceDansCoursSansFils(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                const TypeDomaineHebdomadaire& w, bool garderPosition) {
  return RessourceDansCours(genre, ressource, cours, w, false, garderPosition);
}

bool RessourceOuLieesDansCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& w, bool elargi, bool sansVoisins,
                               bool parFils, bool garderPosition, TTestRessource test) {
  TUniteTable* u = UniteDuGenre(genre);
  TTableDe<TCours>& tableCours = WinCours::Unite();
  if (!u) return false;
  TGardePosition gardeRessource(*u);
  TGardePosition gardeCours(tableCours);
  // Both moves serve as existence tests, and they set the current resource and course the rest
  // relies on. The guards undo them on return.
  if (!u->AllerA(ressource) || !tableCours.AllerA(cours)) return false;
  const bool pere = Cours().Parente == WinCours::CoursPereDeFils;
  // For a father, when the children are asked for, the test is made on them and not on the
  // father's own links; one child that passes is enough.
  const auto dansCours = [&](std::uint8_t g, std::uint32_t r) {
    if (parFils && pere)
      return WinCours::ParcourirCoursFilsParIndex(
          cours, [&] { return test(g, r, tableCours.NumeroCourant(), w, garderPosition); });
    return test(g, r, cours, w, garderPosition);
  };
  // The service gives the linked resources to the test one after the other until one passes.
  // Without the service, the resource itself is the only one tested.
  if (Services.ParcourirRessourcesLiees)
    return Services.ParcourirRessourcesLiees(genre, ressource, elargi, sansVoisins, dansCours);
  return dansCours(genre, ressource);
}

}  // namespace

// True as soon as the resource, or one linked to it, has a link that meets w. The function for
// whole presence differs from it only in the test it passes.
bool RessourceConcerneeParCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                const TypeDomaineHebdomadaire& w, bool elargi, bool sansVoisins,
                                bool parFils, bool garderPosition) {
  return RessourceOuLieesDansCours(genre, ressource, cours, w, elargi, sansVoisins, parFils,
                                   garderPosition, &RessourceDansCoursSansFils);
}

// Asks for more than a meeting of weeks: one resource among those tested must have a link that
// covers all the weeks of the course within w.
bool RessourceConcerneeEntierementParCours(std::uint8_t genre, std::uint32_t ressource,
                                           std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                           bool elargi, bool sansVoisins, bool parFils,
                                           bool garderPosition) {
  return RessourceOuLieesDansCours(genre, ressource, cours, w, elargi, sansVoisins, parFils,
                                   garderPosition, &RessourceSurToutesSemainesDuCours);
}

bool RessourceSurToutesSemainesDuCours(std::uint8_t genre, std::uint32_t ressource,
                                       std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                       bool garderPosition) {
  void* h = Unite().Handle();
  if (!h) return false;
  // What has to be covered: the course's weeks within w. A course on 1-52 and w = 1-20 require
  // weeks 1-20.
  const TypeDomaineHebdomadaire potentiel = WinCours::DomainePotentielCours(cours) * w;
  const std::uint32_t avant = Unite().NumeroCourant();
  bool resultat = false;
  AllerAuPremierLien(genre, ressource, cours);
  while (!resultat && Xi::Statut > 0 && MemeCle(genre, ressource, cours)) {
    const TypeDomaineHebdomadaire& d = Lien().DomaineRelation;
    // One link has to cover everything alone. Against 1-20, a link on 1-30 passes, while two links
    // on 1-10 and 11-20 fail although together they cover the same weeks. If w is empty the answer
    // is false.
    resultat = Rencontre(d, w) && (d * w) == potentiel;
    if (!resultat) Xi::Suivant(h, IndexRessource);
  }
  if (garderPosition) Unite().AllerA(avant);
  return resultat;
}

bool ProfesseursCoursCourantDisjoints(const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return true;
  // Gathers the weeks seen so far and stops at the first link that meets them. Teachers on 1-26
  // and 27-52 are disjoint; with 26-52 for the second, week 26 is shared. Two links of one teacher
  // are compared like those of two teachers. No course, or no teacher, counts as disjoint.
  TypeDomaineHebdomadaire vues;
  return !VisiterRessourcesDuCours(
      cours, Professeur,
      [&vues, &w](TInfosRessourceParcourue&) {
        const TypeDomaineHebdomadaire s = Lien().DomaineRelation * w;
        if (Rencontre(s, vues)) return true;
        vues += s;
        return false;
      },
      nullptr, true, true, false, w);
}

bool CoursAvecRessourceObligatoire(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  return VisiterRessourcesDuCours(cours, TousGenres, &RessourceObligatoireRelationCourante, nullptr,
                                  true, false, false, w);
}

bool RessourceCouranteAvecPlusieursCoursPlaces(std::uint8_t statut, std::uint8_t genre,
                                               const TypeDomaineHebdomadaire& w) {
  // The walk merges the links of one resource to one course, so a teacher linked twice to the same
  // placed course counts it once. CompterCoursPlaces stops the walk at the second placed course.
  std::int32_t compte = 0;
  return ParcourirCoursDeRessourceCourante(genre, statut, &CompterCoursPlaces, &compte, false,
                                           false, false, w);
}

bool ParcourirRelationsRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                      std::uint32_t cours, const TActionRessource& action,
                                      void* donnees, const TypeDomaineHebdomadaire& w) {
  void* h = Unite().Handle();
  if (!h) return false;
  TGardePosition garde(Unite());
  TInfosRessourceParcourue infos;
  infos.Donnees = donnees;
  infos.Genre = GenreDe(genre);
  infos.Numero = ressource;
  // The occurrences are not looked up on this path, and the field stays at 0 for the action.
  infos.NombreDOccurences = 0;
  AllerAuPremierLien(genre, ressource, cours);
  while (Xi::Statut > 0 && MemeCle(genre, ressource, cours)) {
    // The action may move or delete the link. Its number is used to come back before asking for
    // the next one; if the link is gone, there is no place left in the index to continue from and
    // the walk ends.
    const std::uint32_t n = Unite().NumeroCourant();
    if (Rencontre(Lien().DomaineRelation, w)) {
      infos.Semaines = Lien().DomaineRelation * w;
      if (action(infos)) return true;
      if (!Unite().AllerA(n)) break;
    }
    Xi::Suivant(h, IndexRessource);
  }
  return false;
}

TypeDomaineHebdomadaire SemainesRessourceDansCours(std::uint8_t genre, std::uint32_t ressource,
                                                   std::uint32_t cours,
                                                   const TypeDomaineHebdomadaire& w) {
  // Union of the link weeks cut to w: links on 1-10 and 20-30 with w = 5-25 give 5-10 and 20-25.
  // The result is empty when the resource has no link to the course.
  TypeDomaineHebdomadaire semaines;
  ParcourirRelationsRessourceCours(
      genre, ressource, cours,
      [&semaines](TInfosRessourceParcourue& infos) {
        semaines += infos.Semaines;
        return false;
      },
      nullptr, w);
  return semaines;
}

TypeDomaineHebdomadaire SemainesRessourceDansCoursCourant(std::uint8_t genre,
                                                          std::uint32_t ressource,
                                                          const TypeDomaineHebdomadaire& w) {
  return SemainesRessourceDansCours(genre, ressource, WinCours::Unite().NumeroCourant(), w);
}

std::uint32_t NombreMaxLiensRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                           std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                           bool avecContenues) {
  if (w.Vide()) return 0;
  void* h = Unite().Handle();
  if (!h) return 0;
  TGardePosition garde(Unite());
  std::array<std::uint32_t, 53> compteurs{};
  TLien& l = Lien();
  Unite().Initialiser(&l);
  // The key stops at the genre and the walk covers all the links of that genre in the course,
  // because the resources contained in the one asked for have numbers of their own.
  l.Cours = cours;
  l.GenreRessource = genre;
  l.Ressource = 0;
  Xi::Chercher(h, IndexCours);
  while (Xi::Statut > 0 && l.Cours == cours && l.GenreRessource == genre) {
    const bool concerne =
        l.Ressource == ressource ||
        (avecContenues &&
         WinRelationsAnciennes::EstRessourceLiee(genre, ressource, genre, l.Ressource));
    if (concerne && Rencontre(l.DomaineRelation, w)) {
      // Raises the counter of each week the link shares with w, then the highest counter is
      // returned: links on 1-10 and 5-15 give 2, reached in weeks 5 to 10.
      const TypeDomaineHebdomadaire s = l.DomaineRelation * w;
      for (int semaine = 1; semaine <= 52; ++semaine)
        if (s.Contient(semaine)) ++compteurs[static_cast<std::size_t>(semaine)];
    }
    Xi::Suivant(h, IndexCours);
  }
  std::uint32_t maximum = 0;
  for (int semaine = 1; semaine <= 52; ++semaine)
    maximum = std::max(maximum, compteurs[static_cast<std::size_t>(semaine)]);
  return maximum;
}

std::uint32_t RangRelation(std::uint32_t numero, const TypeDomaineHebdomadaire& w) {
  void* h = Unite().Handle();
  if (!h) return 0;
  TGardePosition garde(Unite());
  if (!Unite().AllerA(numero)) return 0;
  // Copied before the search below, which overwrites the buffer with the first link of the same
  // resource.
  const TLien cible = Lien();
  if (!AllerALaRelationDuCours(cible.Cours, cible.GenreRessource, cible.Ressource)) return 0;
  // The rank counts from 1, among the links that meet w, starting at the resource's first link in
  // the course. For links on 1-10, 11-20 and 21-30, the third has rank 3 over the whole year and
  // rank 2 with w = 11-52.
  std::uint32_t rang = 0;
  while (Xi::Statut > 0 && Lien().Cours == cible.Cours &&
         Lien().GenreRessource == cible.GenreRessource) {
    if (Rencontre(Lien().DomaineRelation, w)) ++rang;
    if (Unite().NumeroCourant() == numero) return rang;
    Xi::Suivant(h, IndexCours);
  }
  return 0;
}

std::uint32_t NombreSemainesRelationCourante(const TypeDomaineHebdomadaire& w) {
  if (Unite().NumeroCourant() == 0) return 0;
  const TLien l = Lien();
  TTableDe<TCours>& tableCours = WinCours::Unite();
  TGardePosition garde(tableCours);
  if (!tableCours.AllerA(l.Cours)) return 0;
  // Counts the weeks common to w, the link and its course, holidays excluded. When the course's
  // Periode is not 2 the number is halved and rounded up, so 7 weeks give 4.
  const int n =
      WinDomaine::NombreSemainesHorsVacances(w * l.DomaineRelation * Cours().DomainePotentiel);
  return static_cast<std::uint32_t>(Cours().Periode == 2 ? n : (n + 1) / 2);
}

// ---------------------------------------------------------------------------
// Actions

bool RelationPartielleSurSemaines(TInfosRessourceParcourue& infos) {
  // A link is partial when it meets the weeks given without containing them all. For 10-20, a link
  // on 1-15 is partial, one on 1-30 covers them, and one on 30-40 does not touch them; the last
  // two give false.
  const auto* d = static_cast<const TDonneesPartielle*>(infos.Donnees);
  if (d->SansSalles && Lien().GenreRessource == Salle) return false;
  const TypeDomaineHebdomadaire& s = Lien().DomaineRelation;
  return Rencontre(s, d->Semaines) && !d->Semaines.Inclus(s);
}

bool RelationAvecValeursPropres(TInfosRessourceParcourue&) { return ValeurPropre(Lien()); }

bool RelationHorsPeriodesCalendrier(TInfosRessourceParcourue& infos) {
  const std::uint32_t c = *static_cast<const std::uint32_t*>(infos.Donnees);
  const TypeDomaineHebdomadaire& s = Lien().DomaineRelation;
  // Without a calendar there are no periods, and the whole year is the one value accepted. With
  // periods 1-26 and 27-52, a link on 1-26 is in order and one on 1-30 is not, since it cuts the
  // second period.
  if (c == 0) return !(s == AnneeComplete);
  return !(s == WinPeriode::SemainesDesPeriodesRencontrees(s, c));
}

bool RessourceObligatoireRelationCourante(TInfosRessourceParcourue&) {
  return Lien().RessourceObligatoire;
}

// Stops at two: its caller asks whether there are several placed courses, not how many. The
// counter is handed over as a pointer and must start at 0.
bool CompterCoursPlaces(void* donnees) {
  auto* compte = static_cast<std::int32_t*>(donnees);
  if (WinCours::EstPlace(Cours().Etat)) ++*compte;
  return *compte >= 2;
}

// ---------------------------------------------------------------------------
// Further lookups, per-link values and queries

bool AllerALaRelationHomologueDuCoursCourant() {
  void* h = Unite().Handle();
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const std::uint32_t numero = Unite().NumeroCourant();
  if (!h || numero == 0 || cours == 0) return false;
  // Copied because the searches below reuse the buffer, while the genre, resource and first course
  // are needed until the end.
  const TLien l = Lien();
  // The links of L's course, genre and resource before L in index 4.
  std::uint32_t avant = 0;
  AllerALaRelationDuCours(l.Cours, l.GenreRessource, l.Ressource);
  // Finds the link's place among the links of the same resource in its course: 0 for the first, 1
  // for the second. The same place is then looked for in the current course.
  while (Xi::Statut > 0 && Unite().NumeroCourant() != numero &&
         MemeCle(l.GenreRessource, l.Ressource, l.Cours)) {
    ++avant;
    Xi::Suivant(h, IndexCours);
  }
  bool trouve = AllerALaRelationDuCours(cours, l.GenreRessource, l.Ressource);
  for (std::uint32_t i = 0; trouve && i < avant; ++i) {
    Xi::Suivant(h, IndexCours);
    trouve = Xi::Statut > 0;
  }
  // Moving forward may have run into the links of another resource or course, so the key is
  // compared once more. The second link of a teacher has no counterpart in a course that holds one
  // link to him.
  if (trouve && MemeCle(l.GenreRessource, l.Ressource, cours)) return true;
  // On failure the link the caller started from becomes current again.
  Unite().AllerA(numero);
  return false;
}

std::string NomRessourceRelationCourante() {
  // No current link gives an empty name, while a genre beyond the five gives the text of the
  // default case, so that the two situations remain distinct in a message.
  if (Unite().NumeroCourant() == 0) return {};
  const TLien& l = Lien();
  switch (l.GenreRessource) {
    case Professeur:
      return WinProfesseur::NomProfesseur(l.Ressource);
    case Groupe:
      return WinGroupe::NomGroupe(l.Ressource);
    case Classe:
      return WinClasse::NomClasse(l.Ressource);
    case PartieDeClasse:
      return WinPartieDeClasse::LibellePartieDeClasse(l.Ressource, 0);
    case Salle:
      return WinSalle::NomSalle(l.Ressource);
    default:
      return "Pb Genre";
  }
}

std::string NomGroupeRelationCourante() {
  return Unite().NumeroCourant() != 0 ? Lien().NomGroupe.str() : std::string();
}

ShortString<16> NomGroupeProfesseurUniqueCoursCourant(const TypeDomaineHebdomadaire& w) {
  ShortString<16> nom;
  std::uint32_t nombre = 0;
  ParcourirRessourcesDeGenreCoursCourant(
      Professeur,
      [&](TInfosRessourceParcourue&) {
        // The first name is kept and the walk stops at a second link. Links are counted, not
        // teachers: a single teacher with two links meeting w also gives an empty name.
        if (++nombre == 1) nom = Lien().NomGroupe;
        return nombre > 1;
      },
      nullptr, true, false, false, w);
  return nombre == 1 ? nom : ShortString<16>();
}

namespace {

// The applying record of a link given by its number, the links' position kept.
bool AllerAuDeLaRelation(std::uint32_t numero, bool (*aller)()) {
  // The guard covers the links alone: on return the subject, weighting or alternation found stays
  // current in its own table, which is the purpose of the call.
  TGardePosition garde(Unite());
  return Unite().AllerA(numero) && aller();
}

// The same for the n-th link of a teacher in the current course.
bool AllerAuDuProfesseur(std::uint32_t professeur, std::uint32_t n, bool (*aller)()) {
  // Unlike the function above it leaves the teacher's link current as well. The number n follows
  // AllerALaNiemeRelationRessourceCours: from 1, or 0 for the first link.
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours != 0 &&
         AllerALaNiemeRelationRessourceCours(Professeur, professeur, cours, n, AnneeComplete) &&
         aller();
}

}  // namespace

bool AllerALaMatiereDeLaRelation(std::uint32_t numero) {
  return AllerAuDeLaRelation(numero, &AllerALaMatiereDeLaRelationCourante);
}
bool AllerALaPonderationDeLaRelation(std::uint32_t numero) {
  return AllerAuDeLaRelation(numero, &AllerALaPonderationDeLaRelationCourante);
}
bool AllerALAlternanceDeLaRelation(std::uint32_t numero) {
  return AllerAuDeLaRelation(numero, &AllerALAlternanceDeLaRelationCourante);
}
bool AllerALaMatiereDuProfesseurDansCoursCourant(std::uint32_t professeur, std::uint32_t n) {
  return AllerAuDuProfesseur(professeur, n, &AllerALaMatiereDeLaRelationCourante);
}
bool AllerALaPonderationDuProfesseurDansCoursCourant(std::uint32_t professeur, std::uint32_t n) {
  return AllerAuDuProfesseur(professeur, n, &AllerALaPonderationDeLaRelationCourante);
}
bool AllerALAlternanceDuProfesseurDansCoursCourant(std::uint32_t professeur, std::uint32_t n) {
  return AllerAuDuProfesseur(professeur, n, &AllerALAlternanceDeLaRelationCourante);
}

bool ParcourirClassesCoursCourant(const TActionCours& action, void* donnees,
                                  const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours != 0 && ParcourirClassesDuCours(cours, action, donnees, w);
}

namespace {

bool ParcourirRelationsDuCourantDe(const char* table, std::uint32_t TLien::*champ,
                                   const std::function<bool()>& action) {
  TUniteTable* u = UniteTable::Trouver(table);
  // The number is read once before the walk and copied into the filter, so an action that moves
  // the other table does not change which links are selected. Without a current record nothing is
  // walked.
  const std::uint32_t courant = u ? u->NumeroCourant() : 0;
  return courant != 0 &&
         Unite().Parcourir(0, action, [champ, courant] { return Lien().*champ == courant; });
}

bool Filtre(std::uint32_t TLien::*champ, void* valeur) {
  return Unite().NumeroCourant() != 0 &&
         Lien().*champ == *static_cast<const std::uint32_t*>(valeur);
}

}  // namespace

bool ParcourirRelationsDAlternanceCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDuCourantDe(WinAlternance::NomTable, &TLien::Alternance, action);
}
bool ParcourirRelationsDePonderationCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDuCourantDe("PONDERATION", &TLien::Ponderation, action);
}
bool ParcourirRelationsDeMatiereCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDuCourantDe("MATIERE", &TLien::Matiere, action);
}
bool FiltreAlternance(void* valeur) { return Filtre(&TLien::Alternance, valeur); }
bool FiltrePonderation(void* valeur) { return Filtre(&TLien::Ponderation, valeur); }
bool FiltreMatiere(void* valeur) { return Filtre(&TLien::Matiere, valeur); }

namespace {

// The links of the current course in index 4 order that the filter of the
// lists keeps, each given to the action with the link current.
template <class Action>
void ListerCoursCourant(bool toutesSemaines, bool aussiVides, const TypeDomaineHebdomadaire& w,
                        Action action) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || !Unite().Handle()) return;
  TGardePosition garde(Unite());
  TNumerosCollectes numeros;
  CollecterDuCours(cours, TousGenres, *numeros);
  for (const std::uint32_t n : *numeros) {
    // A genre beyond the five is refused here because the callers use it as an index in their
    // table of lists.
    if (!Reprendre(n) || Lien().GenreRessource >= NombreGenres) continue;
    const TypeDomaineHebdomadaire& d = Lien().DomaineRelation;
    if (toutesSemaines || Rencontre(d, w) || (aussiVides && d.Vide())) action(n, Lien());
  }
}

}  // namespace

void ListerRessourcesCoursCourantParGenre(bool toutesSemaines, bool aussiVides, bool avecDoublons,
                                          const TypeDomaineHebdomadaire& w,
                                          TTableauRessources& tableau) {
  ListerCoursCourant(toutesSemaines, aussiVides, w, [&](std::uint32_t, const TLien& l) {
    // One list per genre, sorted by resource number. With avecDoublons a resource linked twice is
    // listed twice; otherwise it is listed once.
    TListeNumeros& liste = tableau[l.GenreRessource];
    if (avecDoublons)
      Traces::InsererTrieAvecDoublons(l.Ressource, liste);
    else
      Traces::InsererTrie(l.Ressource, liste);
  });
}

void ListerRelationsCoursCourantParGenre(bool toutesSemaines, bool aussiVides,
                                         const TypeDomaineHebdomadaire& w,
                                         TTableauRessources& tableau) {
  // Gives numbers of links and not of resources, in the order of the index by course, so a link
  // has to be read again to know its resource.
  ListerCoursCourant(toutesSemaines, aussiVides, w, [&](std::uint32_t n, const TLien& l) {
    Traces::AjouterEnFin(n, tableau[l.GenreRessource]);
  });
}

bool RessourcesCoursCourantSurToutesSesSemaines(const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return true;
  // Each link, cut to w, must equal the course's weeks cut to w; the first that differs stops the
  // walk and makes the answer false. With a course on 1-30 and w = 10-52, a link on 5-30 passes
  // and one on 10-20 does not. No course counts as true.
  const TypeDomaineHebdomadaire potentiel = Cours().DomainePotentiel * w;
  return !VisiterRessourcesDuCours(
      cours, TousGenres,
      [&potentiel, &w](TInfosRessourceParcourue&) {
        return !(Lien().DomaineRelation * w == potentiel);
      },
      nullptr, true, true, false, w);
}

bool CoursCourantAvecRessourceMultiple(std::uint8_t genre, const TypeDomaineHebdomadaire& w) {
  // Teachers and rooms are the genres that may have several occurrences, so the others are
  // answered without a walk.
  if (genre != Professeur && genre != Salle) return false;
  return ParcourirRessourcesDeGenreCoursCourant(genre, &WinRessource::RessourceVisiteeMultiple,
                                                nullptr, false, false, false, w);
}

bool CoursCourantAvecSalleNonSimple(const TypeDomaineHebdomadaire& w) {
  return ParcourirRessourcesDeGenreCoursCourant(Salle, &WinRessource::SalleVisiteeNonSimple,
                                                nullptr, false, false, false, w);
}

namespace {

// The components of a group (genre, number), in the order of its links.
void ComposantesDuGroupe(std::uint32_t groupe,
                         std::vector<std::pair<TGenreRessource, std::uint32_t>>& composantes) {
  WinParcoursRessource::TLiens membres;
  membres.Membres = true;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      TGenreRessource::Groupe, groupe,
      [&](TInfosRessourceParcourue& v) {
        // Keeps the group itself out of the list: its callers want the classes and parts it is
        // made of.
        if (v.Genre != TGenreRessource::Groupe) composantes.emplace_back(v.Genre, v.Numero);
        return false;
      },
      nullptr, membres);
}

}  // namespace

bool CoursAvecGroupePartageantEleve(std::uint32_t groupe, std::uint32_t cours,
                                    const TypeDomaineHebdomadaire& w) {
  std::vector<std::pair<TGenreRessource, std::uint32_t>> siennes;
  ComposantesDuGroupe(groupe, siennes);
  // A group without components has no pupils to share.
  if (siennes.empty()) return false;
  return VisiterRessourcesDuCours(
      cours, Groupe,
      [&](TInfosRessourceParcourue& infos) {
        if (infos.Numero == groupe) return false;
        std::vector<std::pair<TGenreRessource, std::uint32_t>> autres;
        ComposantesDuGroupe(infos.Numero, autres);
        // Compares each component of the group with each one of the other groups of the course
        // that meet w, and stops at the first overlap. The group itself was passed over just
        // above, otherwise it would overlap with itself.
        for (const auto& [g1, n1] : siennes)
          for (const auto& [g2, n2] : autres)
            if (WinRessource::RessourcesSeChevauchent(g1, n1, g2, n2)) return true;
        return false;
      },
      nullptr, true, false, false, w);
}

bool CoursAvecDivisionVoisineDeComposante(std::uint32_t groupe, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& w, bool garderPosition) {
  // The course is made current without a guard and stays so after the call; an unknown course
  // gives false.
  if (!WinCours::Unite().AllerA(cours)) return false;
  std::vector<std::pair<TGenreRessource, std::uint32_t>> composantes;
  ComposantesDuGroupe(groupe, composantes);
  for (const auto& [genre, numero] : composantes) {
    WinParcoursRessource::TLiens voisins;
    // For a class the neighbours are its parts, for a part the class around it. The component
    // itself is left out of the test below, so its own link in the course does not count.
    voisins.Membres = genre == TGenreRessource::Classe;
    voisins.Englobant = genre == TGenreRessource::PartieDeClasse;
    const bool trouve = WinParcoursRessource::ParcourirRessourcesLieesDe(
        genre, numero,
        [&, genre = genre, numero = numero](TInfosRessourceParcourue& v) {
          if (v.Genre == genre && v.Numero == numero) return false;
          return RessourceDansCours(OctetDe(v.Genre), v.Numero, cours, w, false, garderPosition);
        },
        nullptr, voisins);
    if (trouve) return true;
  }
  return false;
}

bool ListerCoursDeRessourceEtLiees(std::uint8_t genre, std::uint32_t ressource,
                                   TListeNumeros& cours, const TypeDomaineHebdomadaire& w) {
  const TGenreRessource g = GenreDe(genre);
  // An unknown resource returns false before the list is emptied, so the caller's list is left as
  // it was.
  if (!WinRessource::ExisteRessource(g, ressource)) return false;
  Traces::ViderListe(cours);
  WinParcoursRessource::TLiens liens;
  liens.Membres = true;
  liens.Englobant = true;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      g, ressource,
      [&](TInfosRessourceParcourue& v) {
        VisiterCoursDeRessource(
            OctetDe(v.Genre), v.Numero, WinCours::Enseignement,
            [&](void*) {
              // Courses that are fathers of children are not listed. A course reached through
              // several linked resources, say a class and one of its parts, is inserted once in
              // the sorted list.
              if (Cours().Parente != WinCours::CoursPereDeFils)
                Traces::InsererTrie(WinCours::Unite().NumeroCourant(), cours);
              return false;
            },
            nullptr, false, false, false, w);
        return false;
      },
      nullptr, liens);
  return true;
}

std::uint32_t NombreMaxLiensRessourceCoursCourant(std::uint8_t genre, std::uint32_t ressource,
                                                  const TypeDomaineHebdomadaire& w,
                                                  bool avecContenues) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours ? NombreMaxLiensRessourceCours(genre, ressource, cours, w, avecContenues) : 0;
}

std::uint32_t RangRelationCourante(const TypeDomaineHebdomadaire& w) {
  return RangRelation(Unite().NumeroCourant(), w);
}

// ---------------------------------------------------------------------------
// Further actions

bool RelationAlternanceDifferenteDuCours(TInfosRessourceParcourue&) {
  const TLien& l = Lien();
  return l.GenreRessource == Professeur &&
         l.Alternance != WinAlternance::NumeroAlternanceParDefaut() &&
         l.Alternance != WinCours::AlternanceCours(l.Cours);
}

bool RelationDeNomGroupe(TInfosRessourceParcourue& infos) {
  return Lien().NomGroupe.vue() == *static_cast<const std::string*>(infos.Donnees);
}

bool CoursDeRelationOuvert() {
  // Makes the link's course current, and leaves it so. Open means a teaching course with at least
  // one open week.
  if (Unite().NumeroCourant() == 0 || !WinCours::Unite().AllerA(Lien().Cours)) return false;
  return Cours().StatutCours == WinCours::Enseignement &&
         !WinCours::SemainesOuvertesCoursCourant().Vide();
}

bool AjouterRelationCouranteALaListe(TListeNumeros& liste) {
  return Unite().AjouterCourantALaListe(liste);
}

bool AjouterRelationCouranteALaListeDonnee(void* donnees) {
  return AjouterRelationCouranteALaListe(*static_cast<TListeNumeros*>(donnees));
}

bool AjouterRelationCouranteALaListeDonnee(TInfosRessourceParcourue& infos) {
  return AjouterRelationCouranteALaListeDonnee(infos.Donnees);
}

bool AjouterClassesDuCoursCourant(void* donnees) {
  // The pointer must designate a TListeNumeros. Numbers already in it are kept: the classes are
  // inserted among them.
  auto& classes = *static_cast<TListeNumeros*>(donnees);
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || !Unite().Handle()) return false;
  TGardePosition garde(Unite());
  TNumerosCollectes numeros;
  // The two collections append to the same list of links, classes first and then parts; each part
  // is replaced by its class below. The function returns false so that it can serve as a walker's
  // action without stopping it.
  CollecterDuCours(cours, Classe, *numeros);
  CollecterDuCours(cours, PartieDeClasse, *numeros);
  for (const std::uint32_t n : *numeros) {
    if (!Reprendre(n)) continue;
    const std::uint32_t classe = Lien().GenreRessource == Classe
                                     ? Lien().Ressource
                                     : WinRessource::ClassePartieDeClasse(Lien().Ressource);
    if (classe != 0) Traces::InsererTrie(classe, classes);
  }
  return false;
}

bool AjouterSemainesAuCompteur(TInfosRessourceParcourue& infos) {
  auto& compteur = *static_cast<TCompteurSemaines*>(infos.Donnees);
  const TypeDomaineHebdomadaire& d = Lien().DomaineRelation;
  // This counter begins at 0 for week 1, so week 52 is in place 51, unlike the arrays of 53 places
  // used elsewhere in this code. The number added is the count of links that the walker set for
  // this visit.
  for (int semaine = 1; semaine <= 52; ++semaine)
    if (d.Contient(semaine))
      compteur[static_cast<std::size_t>(semaine - 1)] += NombreLiensRessource;
  return false;
}

bool PartieDeClasseDansCours(void* donnees) {
  auto& d = *static_cast<TPartieDansCours*>(donnees);
  TUniteTable* parties = UniteDuGenre(PartieDeClasse);
  // Takes the part that is current in its table. Its number is written into the data on success
  // alone, so the field tells the caller which part stopped the walk.
  const std::uint32_t partie = parties ? parties->NumeroCourant() : 0;
  if (partie == 0 || !RessourceDansCours(PartieDeClasse, partie, d.Cours, d.Semaines, false, true))
    return false;
  d.Partie = partie;
  return true;
}

bool RessourceVisiteeDansCoursCourant(TInfosRessourceParcourue& infos) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return cours != 0 && EstGenreRessource(infos.Genre) &&
         RessourceDansCours(OctetDe(infos.Genre), infos.Numero, cours, infos.Semaines, false, true);
}

bool ComposanteEntiereDansCoursCourant(TInfosRessourceParcourue& infos) {
  auto& d = *static_cast<TComposantesEntieres*>(infos.Donnees);
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // Groups, teachers and rooms are passed over, and a missing table of lists ends the visit
  // without an error. The parts and classes kept go to the list of their genre.
  if (cours == 0 || !d.Tableau ||
      (infos.Genre != TGenreRessource::Classe && infos.Genre != TGenreRessource::PartieDeClasse))
    return false;
  if (RessourceSurToutesSemainesDuCours(OctetDe(infos.Genre), infos.Numero, cours, d.Semaines,
                                        true))
    Traces::InsererTrie(infos.Numero, (*d.Tableau)[OctetDe(infos.Genre)]);
  return false;
}

// ---------------------------------------------------------------------------
// Setters

namespace {

// A reference setter whose unchanged value is a success that writes nothing.
bool ModifierSaufEgal(std::uint32_t TLien::*champ, std::uint8_t numero, std::uint32_t valeur) {
  // Checks the new number before it compares it: a record that does not exist is refused, even if
  // the link already holds that number.
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return false;
  const TReferenceTable& r = Unite().Reference(champ);
  TUniteTable* cible = r.CibleDe(&Lien());
  // The value 0 passes for a reference that may be empty, which here is the weighting; for the
  // alternation and the subject it must be an existing record like another number.
  if (!(valeur == 0 && r.PeutEtreVide) && !(cible && cible->Existe(valeur))) return false;
  // An unchanged value ends here with success, so that no write takes place and no effect of the
  // setter, such as the signal to the export, is triggered.
  if (Lien().*champ == valeur) return true;
  return Unite().Modifier(numero, valeur);
}

}  // namespace

bool ModifierCoursRelationCourante(std::uint32_t cours) {
  return Unite().Modifier(ChampCours, cours);
}

bool ModifierRessourceRelationCourante(std::uint32_t ressource, std::uint8_t genre) {
  TUniteTable* u = UniteDuGenre(genre);
  if (!u || !u->Existe(ressource)) return false;
  // The resource and its genre have to change in one write, since the number has no meaning
  // without the genre that names its table. The hooks are those of the simple setters: the old
  // link is noted before, the new one agreed with its course after.
  return Unite().ModifierCourant(
      ChampRessource, [](const void* a) { return NoterAvantDeplacement(a, nullptr); },
      [&](void* a) {
        auto* l = static_cast<TLien*>(a);
        l->Ressource = ressource;
        l->GenreRessource = genre;
      },
      &EffetDeplacement);
}

bool ModifierAlternanceRelationCourante(std::uint32_t alternance) {
  return ModifierSaufEgal(&TLien::Alternance, ChampAlternance, alternance);
}
bool ModifierPonderationRelationCourante(std::uint32_t ponderation) {
  return ModifierSaufEgal(&TLien::Ponderation, ChampPonderation, ponderation);
}
bool ModifierMatiereRelationCourante(std::uint32_t matiere) {
  return ModifierSaufEgal(&TLien::Matiere, ChampMatiere, matiere);
}
bool ModifierAlternanceRelation(std::uint32_t numero, std::uint32_t alternance) {
  return Unite().AppliquerA(numero, [&] { return ModifierAlternanceRelationCourante(alternance); });
}
bool ModifierPonderationRelation(std::uint32_t numero, std::uint32_t ponderation) {
  return Unite().AppliquerA(numero,
                            [&] { return ModifierPonderationRelationCourante(ponderation); });
}
bool ModifierMatiereRelation(std::uint32_t numero, std::uint32_t matiere) {
  return Unite().AppliquerA(numero, [&] { return ModifierMatiereRelationCourante(matiere); });
}

// ---------------------------------------------------------------------------
// Deletions

bool SupprimerRelationCourante(bool forcer, bool avecPrecisions) {
  // The choice reaches the cascade through a file-scope flag, as the cascade step receives nothing
  // but the link's number. The guard puts the former value back, including after the nested
  // deletions of group links, which set it for themselves.
  TGardeValeur<bool> garde(SuppressionAvecPrecisions);
  SuppressionAvecPrecisions = avecPrecisions;
  return Unite().SupprimerCourant(forcer);
}

// Returns false whatever the outcome, so a walk goes on to the next link.
// SupprimerRelationVisiteeReussie is the one to use when success has to be known.
bool SupprimerRelationVisitee(void*) {
  SupprimerRelationCourante(false, true);
  return false;
}
bool SupprimerRelationVisitee(TInfosRessourceParcourue&) {
  return SupprimerRelationVisitee(nullptr);
}
bool SupprimerRelationVisiteeReussie() { return SupprimerRelationCourante(false, true); }

bool RemplacerRessourceRelationVisitee(void* donnees) {
  // The data point to a genre byte; without data the value 0xFF has no table and the link is left
  // as it is.
  const std::uint8_t genre = donnees ? *static_cast<const std::uint8_t*>(donnees) : 0xFF;
  TUniteTable* u = UniteDuGenre(genre);
  // The new resource is the current record of that genre's table. The check that follows removes
  // the link if it now ties a part to a course that already holds its class.
  if (u && ModifierRessourceRelationCourante(u->NumeroCourant(), genre))
    VerifierPartieEtClasseRelationCourante(true, false);
  return false;
}

// ---------------------------------------------------------------------------
// Checks

namespace {

const TEnsembleChamps ChampsNumero{0};
// Fields 3, 4 and 5 are the course, the resource and the genre declared in Description(); the
// messages show them to identify the link.
const TEnsembleChamps ChampsRessource{3, 4, 5};

// A message and the link's dump, a blank between them.
std::string Message(std::string_view texte, const TEnsembleChamps& champs) {
  std::string m(texte);
  if (!m.empty() && m.back() != ' ') m += ' ';
  return m + DecrireRelationCourante(champs, {}, 0, false, false);
}

bool Regle(const char* message, bool (*respectee)(), void (*reparer)(), bool corriger,
           bool signaler) {
  // A null repair becomes an empty function object, so that the rule carries no correction of its
  // own to call.
  return Unite().VerifierRegle(message, ChampsNumero, respectee,
                               reparer ? std::function<void()>(reparer) : std::function<void()>(),
                               corriger, signaler);
}

// A check whose failure is told, then, when mending, ends with the link.
bool RegleSansReparation(const char* message, bool respectee, bool corriger, bool signaler) {
  // The result is false even after a successful removal. The callers stop their series of checks
  // on it, which they must, since the link is no longer there to be examined.
  if (respectee) return true;
  if (signaler) TUniteTable::Signaler(Message(message, ChampsRessource));
  if (corriger) SupprimerRelationCourante(false, true);
  return false;
}

// The course of the current link (zeros when it is no record).
TCours CoursDuLien() {
  // Copies the record without moving the course table. When the course does not exist, the zeros
  // give no calendar and no weeks.
  TCours c{};
  WinCours::Unite().CopierArticle(Lien().Cours, &c);
  return c;
}

// The weeks of the current link are the whole periods they meet.
TypeDomaineHebdomadaire SemainesDesPeriodes() {
  return WinPeriode::SemainesDesPeriodesRencontrees(Lien().DomaineRelation,
                                                    CoursDuLien().Calendrier);
}

// The class of a part, through the services or the resource layer.
std::uint32_t ClasseDeLaPartie(std::uint32_t partie) {
  return Services.ClassePartieDeClasse ? Services.ClassePartieDeClasse(partie)
                                       : WinRessource::ClassePartieDeClasse(partie);
}

// The components of a group as (genre octet, number).
std::vector<std::pair<std::uint8_t, std::uint32_t>> ComposantesOctets(std::uint32_t groupe);

bool ComposantePresente(std::uint32_t cours, std::uint8_t genre, std::uint32_t composante) {
  TGardePosition garde(Unite());
  // A part counts as present when its class is in the course, since the class holds all its
  // pupils; the opposite is not true. Weeks are not compared, and the guard puts the current link
  // back.
  if (AllerALaRelationDuCours(cours, genre, composante)) return true;
  return genre == PartieDeClasse &&
         AllerALaRelationDuCours(cours, Classe, ClasseDeLaPartie(composante));
}

// A group of the other base merged into the one of the same name brings its
// components, so that group's courses, of either base, may miss some of
// them. Each link to such a group gets the component links it misses, with
// the group link's weeks, and their precisions, as the checks' corrections
// give them; a class the course holds only parts of takes their place, since
// a course may not hold a class and one of its parts.
void CompleterGroupesFusionnes(const TContexteFusion& contexte) {
  std::vector<std::uint32_t> groupes;
  {
    // First the groups of the source base are listed, with that base current for the length of
    // this block; the rest of the work is done in the target.
    TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseSource);
    if (!WinGroupe::Unite().Handle()) return;
    WinGroupe::Unite().Parcourir(0, [&] {
      groupes.push_back(WinGroupe::Unite().NumeroCourant());
      return false;
    });
  }
  TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
  if (!Unite().Handle() || !WinGroupe::Unite().Handle()) return;
  std::vector<std::uint32_t> copies;
  // The loop variable is a copy that the translation turns into the number of the target; groups
  // without a counterpart there are dropped. The list is then sorted for the binary search below.
  for (std::uint32_t g : groupes)
    if (WinTranslation::TraduireReference(g, WinGroupe::Unite().Handle())) copies.push_back(g);
  std::sort(copies.begin(), copies.end());
  const auto liensOu = [](const std::function<bool(const TLien&)>& garder) {
    // Collects the links before they are used, because the loops that go over the result create
    // and delete links, which must not happen in the middle of a walk.
    std::vector<std::uint32_t> liens;
    Unite().Parcourir(0, [&] {
      if (garder(Lien())) liens.push_back(Unite().NumeroCourant());
      return false;
    });
    return liens;
  };
  for (const std::uint32_t lien : liensOu([&](const TLien& l) {
         return l.GenreRessource == Groupe &&
                std::binary_search(copies.begin(), copies.end(), l.Ressource);
       })) {
    // The link may have gone since the list was made, for deletions in an earlier turn take other
    // links with them.
    if (!Unite().AllerA(lien)) continue;
    const TLien groupe = Lien();
    for (const auto& [genre, composante] : ComposantesOctets(groupe.Ressource)) {
      if (ComposantePresente(groupe.Cours, genre, composante)) continue;
      // The class's parts leave the course before the class enters it, so that the two are not
      // there together. The class then covers the pupils of these parts.
      if (genre == Classe)
        for (const std::uint32_t partie : liensOu([&, composante = composante](const TLien& l) {
               return l.Cours == groupe.Cours && l.GenreRessource == PartieDeClasse &&
                      ClasseDeLaPartie(l.Ressource) == composante;
             }))
          SupprimerRelation(partie);
      CreerRelation(groupe.Cours, composante, genre, groupe.DomaineRelation);
    }
    // The teachers made precise on the group, on its new components too.
    if (Unite().AllerA(lien)) VerifierPrecisionsGroupeRelationCourante(true, false);
  }
}

}  // namespace

bool VerifierCoursRelationCourante(bool corriger, bool signaler) {
  // The test moves the course table, and on success leaves the link's course current. No repair is
  // given: nothing tells which course was meant.
  return Regle(
      "NumeroCours incorrect pour la RelationCoursRessource ",
      [] { return WinCours::Unite().AllerA(Lien().Cours); }, nullptr, corriger, signaler);
}

bool VerifierGenreRelationCourante(bool corriger, bool signaler) {
  return Regle(
      "GenreRessource incorrect pour la RelationCoursRessource ",
      [] { return Lien().GenreRessource < NombreGenres; }, nullptr, corriger, signaler);
}

bool VerifierRessourceRelationCourante(bool corriger, bool signaler) {
  return Regle(
      "NumeroRessource incorrect pour la RelationCoursRessource ",
      [] {
        // An invalid genre counts as respected here, because VerifierGenreRelationCourante already
        // reports it and there is no table in which to look for the resource.
        if (Lien().GenreRessource >= NombreGenres) return true;
        TUniteTable* u = UniteDuGenre(Lien().GenreRessource);
        return u && u->Existe(Lien().Ressource);
      },
      nullptr, corriger, signaler);
}

bool VerifierAlternanceRelationCourante(bool corriger, bool signaler) {
  // An alternation that is no record is replaced by the default one, so the link itself is kept.
  return Regle(
      "NumeroAlternance incorrect pour la RelationCoursRessource ",
      [] { return WinAlternance::ExisteAlternance(Lien().Alternance); },
      [] { Unite().Modifier(ChampAlternance, WinAlternance::NumeroAlternanceParDefaut()); },
      corriger, signaler);
}

bool VerifierPonderationRelationCourante(bool corriger, bool signaler) {
  return Regle(
      "NumeroPonderation incorrect pour la RelationCoursRessource ",
      [] {
        // The value 0, no weighting, is valid. A number without a record is replaced by the
        // table's default weighting and not by 0.
        const std::uint32_t p = Lien().Ponderation;
        return p == 0 || UniteTable::ExisteDans("PONDERATION", p);
      },
      [] { Unite().Modifier(ChampPonderation, UniteTable::NumeroParDefautDe("PONDERATION")); },
      corriger, signaler);
}

bool VerifierMatiereRelationCourante(bool corriger, bool signaler) {
  return Regle(
      "NumeroMatiere incorrect pour la RelationCoursRessource ",
      [] { return WinMatiere::ExisteMatiere(Lien().Matiere); },
      [] { Unite().Modifier(ChampMatiere, WinMatiere::NumeroMatiereParDefaut()); }, corriger,
      signaler);
}

bool VerifierPeriodesRelationCourante(bool corriger, bool signaler) {
  // The weeks must be exactly the periods they meet: with periods 1-26 and 27-52, weeks 20-30
  // should be 1-52. The repair writes through the setter, which also cuts them to the weeks of the
  // course.
  return Regle(
      "DomaineRelation incorrect pour la RelationCoursRessource ",
      [] { return Lien().DomaineRelation == SemainesDesPeriodes(); },
      [] { ModifierDomaineRelationCourante(SemainesDesPeriodes()); }, corriger, signaler);
}

bool VerifierDomaineRelationCourante(bool corriger, bool signaler) {
  return Regle(
      "DomaineRelation trop grand  pour la RelationCoursRessource ",
      [] {
        // A set of weeks lies inside the course's when the intersection leaves it unchanged. For a
        // course on 1-26, a link on 1-30 is cut to 1-26; a link without weeks passes.
        const TypeDomaineHebdomadaire& d = Lien().DomaineRelation;
        return (d * CoursDuLien().DomainePotentiel) == d;
      },
      [] {
        ModifierDomaineRelationCourante(Lien().DomaineRelation * CoursDuLien().DomainePotentiel);
      },
      corriger, signaler);
}

bool VerifierComposantesGroupeRelationCourante(bool corriger, bool signaler) {
  if (Unite().NumeroCourant() == 0 || Lien().GenreRessource != Groupe) return true;
  // The link and its number are copied because the creation of component links changes the current
  // record.
  const TLien lien = Lien();
  const std::uint32_t numero = Unite().NumeroCourant();
  bool correct = true;
  for (const auto& [genre, composante] : ComposantesOctets(lien.Ressource)) {
    if (ComposantePresente(lien.Cours, genre, composante)) continue;
    // Once a component was absent the result stays false, even after a repair: the caller then
    // knows that something was wrong and can check again. With both arguments false the function
    // is a plain test, which the notes on deleted links use.
    correct = false;
    if (signaler)
      TUniteTable::Signaler(
          Message("Le cours contient un groupe mais pas toutes ses composantes ", ChampsRessource));
    if (!corriger) return false;
    {
      TGardePosition garde(Unite());
      // The new component covers the same weeks as the group link.
      CreerRelation(lien.Cours, composante, genre, lien.DomaineRelation);
    }
    // Looks again instead of relying on the creation, which may have been refused. If the
    // component is still absent, the group cannot be completed and the check ends.
    if (!ComposantePresente(lien.Cours, genre, composante)) {
      if (signaler)
        TUniteTable::Signaler(
            Message("Correction impossible pour la relation cours ressource", ChampsNumero));
      return false;
    }
  }
  Unite().AllerA(numero);
  return correct;
}

bool VerifierElevesCommunsRelationCourante(bool corriger, bool signaler) {
  if (Unite().NumeroCourant() == 0 || Lien().GenreRessource != Groupe) return true;
  const TLien l = Lien();
  // The weeks compared are those of the group link, so two groups with a common pupil may share a
  // course as long as they are there in different weeks. The correction removes the link being
  // checked.
  return RegleSansReparation(
      "Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours",
      !CoursAvecGroupePartageantEleve(l.Ressource, l.Cours, l.DomaineRelation), corriger, signaler);
}

bool VerifierPartieEtClasseRelationCourante(bool corriger, bool signaler) {
  if (Unite().NumeroCourant() == 0 || Lien().GenreRessource != PartieDeClasse) return true;
  const TLien l = Lien();
  const std::uint32_t classe = ClasseDeLaPartie(l.Ressource);
  // When both are present in common weeks, the part goes and the class stays, because the link
  // checked is the part's. A part without a class cannot be in conflict.
  return RegleSansReparation(
      "Le cours contient en même temps une partie de classe et sa classe ",
      classe == 0 ||
          NombreMaxLiensRessourceCours(Classe, classe, l.Cours, l.DomaineRelation, false) == 0,
      corriger, signaler);
}

namespace {

// The report step of the group precisions' check: true when the check stops.
bool SignalerPrecisionsGroupe(bool premierePasse, bool corriger, bool signaler) {
  // State 1 silences these messages. State 0, set during the check of the whole table, lets a
  // cancelled message switch to state 1; in state 2, outside such a check, the messages are shown
  // each time and cancelling is not remembered.
  if (signaler && EtatMessagesPrecisions != 1) {
    const std::string texte =
        Message(premierePasse ? "Précisions des composantes incohérentes pour la relation "
                                "cours-groupe "
                              : "Correction impossible pour la relation cours-groupe ",
                TEnsembleChamps{0, 3, 4, 5}) +
        "\r\n(annulez pour passer les autres messages sur ce problème)";
    const std::int32_t reponse = VclDialogue::AfficherMessage(
        true, texte, {}, gmMessage,
        BoutonsDeValeur(static_cast<std::uint8_t>((1u << mdbOk) | (1u << mdbCancel))));
    if (reponse != mrOk && EtatMessagesPrecisions == 0) EtatMessagesPrecisions = 1;
  }
  // In the first pass the check stops only if nothing is to be corrected. An inconsistency still
  // there in the second pass costs the group its link, and the check stops.
  if (premierePasse) return !corriger;
  SupprimerRelationCourante(false, true);
  return true;
}

bool Contient(const std::vector<std::uint32_t>& v, std::uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

bool VerifierPrecisionsGroupeRelationCourante(bool corriger, bool signaler) {
  if (Unite().NumeroCourant() == 0 || Lien().GenreRessource != Groupe) return true;
  const std::uint32_t numero = Unite().NumeroCourant();
  const TLien groupe = Lien();
  const auto composantes = ComposantesOctets(groupe.Ressource);
  // A teacher of the group teaches each component; a part the course holds
  // through its class (the class took its place) is taught through that
  // class, since a precision names a resource of the course.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> enseignees = composantes;
  for (auto& [genre, x] : enseignees)
    if (genre == PartieDeClasse) {
      TGardePosition garde(Unite());
      if (!AllerALaRelationDuCours(groupe.Cours, genre, x) &&
          AllerALaRelationDuCours(groupe.Cours, Classe, ClasseDeLaPartie(x))) {
        genre = Classe;
        x = ClasseDeLaPartie(x);
      }
    }
  // The first pass corrects, the second verifies. For a group made of parts P and Q: a teacher
  // with precisions on the group and on P gets the one on Q; a teacher with one on P but none on
  // the group loses it; a teacher with one on the group and none on its parts loses that of the
  // group.
  for (int passe = 1; passe <= 2; ++passe) {
    const bool premiere = passe == 1;
    bool incoherent = false;
    // A: the teacher links with a precision on the group.
    std::vector<std::uint32_t> a;
    for (const TPrecisionDeLien& p :
         WinPrecision::PrecisionsDe(groupe.Cours, Groupe, groupe.Ressource))
      a.push_back(p.Relation);
    // B: those with precisions on components too; D: component precisions
    // of teachers without one on the group.
    std::vector<std::uint32_t> b, d;
    for (const auto& [genre, x] : composantes)
      for (const TPrecisionDeLien& p : WinPrecision::PrecisionsDe(groupe.Cours, genre, x)) {
        if (!Contient(a, p.Relation))
          d.push_back(p.Numero);
        else if (!Contient(b, p.Relation))
          b.push_back(p.Relation);
      }
    // Called at each inconsistency found: records that this pass was not clear and tells whether
    // to leave the function.
    const auto signalerOuArreter = [&] {
      incoherent = true;
      return SignalerPrecisionsGroupe(premiere, corriger, signaler);
    };
    if (!d.empty()) {
      if (signalerOuArreter()) return false;
      for (const std::uint32_t p : d) WinPrecision::SupprimerPrecision(p);
    }
    // Completes the teachers known both on the group and on a component, so that each has a
    // precision on all the resources to teach, with the class in place of a part where the course
    // holds the class.
    for (const std::uint32_t t : b)
      for (const auto& [genre, x] : enseignees) {
        bool presente = false;
        for (const TPrecisionDeLien& p : WinPrecision::PrecisionsDe(groupe.Cours, genre, x))
          presente = presente || p.Relation == t;
        if (presente) continue;
        if (signalerOuArreter()) return false;
        WinPrecision::CreerPrecision(t, groupe.Cours, RessourceRelation(t), x, genre);
      }
    std::vector<std::uint32_t> seules;
    // These teachers are named for the group but for none of its components; their precision on
    // the group is withdrawn. The list is built before the deletions, which change what
    // PrecisionsDe returns.
    for (const std::uint32_t t : a)
      if (!Contient(b, t)) seules.push_back(t);
    if (!seules.empty()) {
      if (signalerOuArreter()) return false;
      for (const TPrecisionDeLien& p :
           WinPrecision::PrecisionsDe(groupe.Cours, Groupe, groupe.Ressource))
        if (Contient(seules, p.Relation)) WinPrecision::SupprimerPrecision(p.Numero);
    }
    // The work on precisions may have moved the links; the group link is current again for the
    // next pass or for the caller.
    Unite().AllerA(numero);
    // A pass without any inconsistency ends the check with success, so a group mended by the first
    // pass returns true after the second.
    if (!incoherent) return true;
  }
  return false;
}

namespace {

// The checks of a teaching course's link, after its course, genre and
// resource, in their order; the course's position kept.
bool VerifierSuiteRelationCourante(bool corriger, bool signaler) {
  // These three come first because the others read the link's course, genre and resource. They
  // also apply to class councils, whereas the series below is for teaching courses.
  if (!VerifierCoursRelationCourante(corriger, signaler) ||
      !VerifierGenreRelationCourante(corriger, signaler) ||
      !VerifierRessourceRelationCourante(corriger, signaler))
    return false;
  TGardePosition gardeCours(WinCours::Unite());
  if (!WinCours::Unite().AllerA(Lien().Cours) ||
      WinCours::Unite().Tampon()->StatutCours != WinCours::Enseignement)
    return true;
  using TVerification = bool (*)(bool, bool);
  // The order counts: weeks are brought to whole periods before they are cut to the course, and
  // the components of a group are completed before its precisions are checked on them.
  constexpr TVerification suite[] = {
      &VerifierAlternanceRelationCourante,      &VerifierPonderationRelationCourante,
      &VerifierMatiereRelationCourante,         &VerifierPeriodesRelationCourante,
      &VerifierDomaineRelationCourante,         &VerifierComposantesGroupeRelationCourante,
      &VerifierElevesCommunsRelationCourante,   &VerifierPartieEtClasseRelationCourante,
      &VerifierPrecisionsGroupeRelationCourante};
  // The first check that returns false ends the series, since it may have deleted the link that
  // the following ones would read.
  for (const TVerification v : suite)
    if (!v(corriger, signaler)) return false;
  return true;
}

std::vector<std::pair<std::uint8_t, std::uint32_t>> ComposantesOctets(std::uint32_t groupe) {
  std::vector<std::pair<TGenreRessource, std::uint32_t>> c;
  ComposantesDuGroupe(groupe, c);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> r;
  for (const auto& [g, n] : c) r.emplace_back(OctetDe(g), n);
  return r;
}

// Whether a duplicate resource may hold several courses at once.
bool PlusieursCoursPossibles(std::uint8_t genre, std::uint32_t ressource) {
  // A teacher or a room with exactly one occurrence cannot be linked twice to a course, nor can a
  // class, a part or a group. A teacher with 2 occurrences may have two links.
  return (genre == Professeur || genre == Salle) &&
         NombreDOccurencesRessource(genre, ressource) != 1;
}

bool SansDoublon(const void* article) {
  const TLien l = *static_cast<const TLien*>(article);
  // A record without a course is not tied to anything yet and cannot be a duplicate.
  if (l.Cours == 0 || PlusieursCoursPossibles(l.GenreRessource, l.Ressource)) return true;
  const std::uint32_t numero = Unite().NumeroCourant();
  // The search uses the buffer, which holds the change not yet written.
  const std::vector<std::uint8_t> tampon(static_cast<const std::uint8_t*>(article),
                                         static_cast<const std::uint8_t*>(article) + sizeof(TLien));
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexCours,
      [&](TLien& c) {
        c.Cours = l.Cours;
        c.GenreRessource = l.GenreRessource;
        c.Ressource = l.Ressource;
      },
      [&](const TLien& c) {
        return c.Cours == l.Cours && c.GenreRessource == l.GenreRessource &&
               c.Ressource == l.Ressource;
      });
  // The search for the key has overwritten the buffer that holds the change; its bytes are put
  // back before returning, otherwise another record would be written in its place.
  std::memcpy(Unite().Handle(), tampon.data(), tampon.size());
  // The link itself may be in the list. Moving link 8 to a course where link 5 already ties the
  // same class finds 5 and refuses the change; a list that is empty or holds 8 alone accepts it.
  return std::all_of(liens.begin(), liens.end(), [numero](std::uint32_t n) { return n == numero; });
}

// A teacher taken from a course of co-teaching (his deletion, or his link's)
// leaves it without its second teacher: the course is no longer taught in
// co-teaching, as the course check would mend it.
std::uint32_t CoursDuProfesseurRetire = 0;

void NoterCoEnseignementDuLienSupprime(std::uint32_t lien) {
  // Reset at each deletion, so that a note left by an earlier link cannot be applied to this one.
  // A course being deleted itself needs no mending.
  CoursDuProfesseurRetire = 0;
  const TLien* l = Unite().Vue().Si(lien);
  if (!l || l->GenreRessource != Professeur || WinCours::Unite().EnSuppression(l->Cours)) return;
  if (WinCours::EstCoEnseignementCours(l->Cours)) CoursDuProfesseurRetire = l->Cours;
}

void RetirerCoEnseignementIncompatible() {
  // Read and cleared in one step, so that a deletion or change triggered from here finds no note
  // left over.
  const std::uint32_t cours = std::exchange(CoursDuProfesseurRetire, 0);
  if (cours == 0) return;
  TGardePosition garde(WinCours::Unite());
  // The co-teaching flag is removed if the course, without that teacher, is no longer compatible
  // with it; with enough teachers left it is kept.
  if (WinCours::Unite().AllerA(cours) &&
      !WinCours::EstCompatibleCoEnseignementCoursCourant(
          TypeDomaineHebdomadaire::Intervalle(1, 52)))
    WinCours::ModifierCoEnseignementCoursCourant(false);
}

void NoterGroupesDuLienSupprime(std::uint32_t lien) {
  // Emptied before any early return, for the same reason as the note on co-teaching. Links of
  // teachers, groups and rooms thus leave it empty.
  GroupesDuLienSupprime = {};
  TGardePosition garde(Unite());
  if (!Unite().AllerA(lien)) return;
  const TLien l = Lien();
  if (l.GenreRessource != Classe && l.GenreRessource != PartieDeClasse) return;
  TUniteTable* ressources = UniteDuGenre(l.GenreRessource);
  if (WinCours::Unite().EnSuppression(l.Cours) || !ressources ||
      ressources->EnSuppression(l.Ressource) ||
      WinCours::Unite().Valeur(l.Cours, &TCours::StatutCours) != WinCours::Enseignement)
    return;
  // Notes the groups that are whole at this moment. Those already incomplete are not noted, so the
  // deletion does not take away a group that it did not break.
  for (const std::uint32_t n : RelationsDuCours(l.Cours, Groupe))
    if (Unite().AllerA(n) && VerifierComposantesGroupeRelationCourante(false, false))
      GroupesDuLienSupprime.Groupes.push_back(n);
}

void RetirerGroupesIncomplets() {
  // Moved into a local before use: each deletion below runs the cascade, which empties the shared
  // note while this loop is still going over its contents.
  const TGroupesDuLienSupprime notes = std::exchange(GroupesDuLienSupprime, {});
  TGardePosition garde(Unite());
  // A group whose component was replaced in the meantime, for instance by the class of the part
  // removed, is still whole and keeps its link.
  for (const std::uint32_t n : notes.Groupes)
    if (Unite().AllerA(n) && !VerifierComposantesGroupeRelationCourante(false, false))
      SupprimerRelationCourante(false, true);
}

void AccorderLienDeplace() {
  RetirerGroupesIncomplets();
  // The precisions of its resource in the course it left, or of the
  // resource it left, go, as with a deletion of the link.
  const TLien avant = std::exchange(LienAvantDeplacement, TLien{});
  // Setters that leave the course and the resource as they were have no precisions to remove.
  if ((avant.Cours != Lien().Cours || avant.Ressource != Lien().Ressource)) {
    TGardePosition garde(Unite());
    WinPrecision::SupprimerPrecisionsRessourceCours(avant.GenreRessource, avant.Ressource,
                                                    avant.Cours);
  }
  // Number and contents are kept because the checks may move or delete the link; the copy still
  // gives the course in which to look for parts that conflict.
  const std::uint32_t lien = Unite().NumeroCourant();
  const TLien l = Lien();
  // Each pass mends the first check that fails; a link that cannot agree
  // goes, as the check's correction says.
  for (int passe = 0;
       passe < 16 && Unite().AllerA(lien) && !VerifierSuiteRelationCourante(true, false); ++passe) {
  }
  // A class moved in, or brought in as a component of a group moved in,
  // takes the place of its parts already there.
  if (l.GenreRessource == Classe || l.GenreRessource == Groupe)
    for (const std::uint32_t n : RelationsDuCours(l.Cours, PartieDeClasse))
      if (Unite().AllerA(n)) VerifierPartieEtClasseRelationCourante(true, false);
  // Puts the moved link back as the current one, if the checks have not removed it.
  Unite().AllerA(lien);
}

}  // namespace

bool VerifierDoublonsRelationCoursRessource(bool corriger, bool signaler) {
  if (!Unite().Handle()) return true;
  bool correct = true;
  TLien precedent{};
  bool avecPrecedent = false;
  TNumerosCollectes numeros;
  // Lists the links in the order of the index by course, where the links of one resource to one
  // course follow each other: comparing each with the last one kept is enough to find the
  // duplicates.
  Unite().Parcourir(IndexCours, [&] {
    numeros->push_back(Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(Unite());
  for (const std::uint32_t n : *numeros) {
    if (!Reprendre(n)) continue;
    const TLien l = Lien();
    const bool doublon = avecPrecedent && l.Cours == precedent.Cours &&
                         l.GenreRessource == precedent.GenreRessource &&
                         l.Ressource == precedent.Ressource &&
                         !PlusieursCoursPossibles(l.GenreRessource, l.Ressource);
    if (!doublon) {
      // The reference moves on when the link is not a duplicate. After a removal it stays on the
      // link kept, so a third link to the same resource is found too.
      precedent = l;
      avecPrecedent = true;
      continue;
    }
    correct = false;
    if (signaler)
      TUniteTable::Signaler(Message("Doublon pour la RelationCoursRessource ", ChampsNumero));
    if (!corriger) {
      // Without correction the link stays in the table and becomes the reference in its turn:
      // three identical links are reported as two duplicates.
      precedent = l;
      continue;
    }
    const TCours c = CoursDuLien();
    // A room linked twice to a child course is not lost at once: the second link goes up to the
    // father, unless the father already has that room. For other genres, and for courses that are
    // not children, the duplicate is deleted.
    if (l.GenreRessource == Salle && c.Parente == WinCours::CoursFils && c.CoursPere != 0 &&
        c.CoursPere != l.Cours) {
      bool chezLePere;
      {
        TGardePosition gardeLien(Unite());
        // The guard around this search puts the duplicate back as the current link, the one that
        // the next step deletes or moves.
        chezLePere =
            AllerALaNiemeRelationRessourceCours(Salle, l.Ressource, c.CoursPere, 1, AnneeComplete);
      }
      if (chezLePere)
        SupprimerRelationCourante(false, true);
      else
        ModifierCoursRelationCourante(c.CoursPere);
    } else {
      SupprimerRelationCourante(false, true);
    }
  }
  return correct;
}

bool VerifierTableRelationCoursRessource(bool corriger, bool signaler) {
  if (!Unite().Handle()) return true;
  // From here to the end of the walk, cancelling a message about precisions silences the following
  // ones of that kind; state 2 afterwards restores the messages of isolated checks.
  EtatMessagesPrecisions = 0;
  bool correct = true;
  Unite().Parcourir(0, [&] {
    if (!VerifierRelationCourante(corriger, signaler)) correct = false;
    return false;
  });
  EtatMessagesPrecisions = 2;
  // The duplicates are checked first in this expression so that they are examined even when a link
  // has already failed; with the operands swapped, a false result would skip them.
  return VerifierDoublonsRelationCoursRessource(corriger, signaler) && correct;
}

bool ParcourirRessourcesDuCoursCourant(const TypeDomaineHebdomadaire& semaines, bool horsSemaines,
                                       const TActionVisite& action) {
  // Here horsSemaines takes the place of toutesSemaines: resources outside the weeks are visited
  // too, and the infos then carry an empty set of weeks for them. Links to one multiple resource
  // are merged.
  return ParcourirRessourcesCoursCourant(action, nullptr, false, horsSemaines, false, semaines);
}

bool ParcourirCoursEnseignesDeRessourceCourante(TGenreRessource genre,
                                                const std::function<bool()>& action) {
  return EstGenreRessource(genre) &&
         ParcourirCoursDeRessourceCourante(
             OctetDe(genre), WinCours::Enseignement, [&](void*) { return action(); }, nullptr, true,
             true, false, AnneeComplete);
}

bool DonnerCalendrierAuCoursCourant(std::uint32_t calendrier) {
  // A teaching course keeps a calendar while the base holds one: a class
  // left without calendar leaves its courses theirs.
  return (calendrier == 0 && WinCalendrier::NombreDeCalendriers() != 0) ||
         WinCours::ModifierCalendrierCoursCourant(calendrier);
}

void Initialiser() {
  Crochets::Declarer(
      "WinRelationCoursRessource::Services", "zem_model", Services,
      {
          ZEM_CROCHET(TServices, NombreDOccurences, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, ClassePartieDeClasse, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, ParcourirRessourcesLiees, "WinRelationCoursRessource"),
      });
  // The table and the state variables go back to their starting values, so that a new session does
  // not inherit those of the last one.
  Unite().Reinitialiser();
  EtatMessagesPrecisions = 2;
  SuppressionAvecPrecisions = true;
  RessourceMultiple = false;
  NombreLiensRessource = 0;
  // The services are emptied before the two installers run, because the second one fills this very
  // structure; the other order would erase what it has just installed.
  Services = {};
  InstallerServicesCours();
  InstallerServicesRessources();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationCoursRessource
