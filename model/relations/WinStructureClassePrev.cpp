/*
 * Maintains the STRUCTURECLASSEPREV table and creates, counts, splits and merges its rows. A row
 * stores its discipline, kind, head count and number of groups; what it teaches is looked up on
 * demand through the link table, from its first service. Functions named for the current structure
 * or current service depend on positions set beforehand, usually by a walk over links. Since the
 * number of groups is stored but derived from the links and head counts, code that changes these
 * calls RecalculerNombreStructuresCourante afterwards. Links come before the count: a structure
 * without services has nothing to count.
 */
#include "model/relations/WinStructureClassePrev.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "store/NetBase.h"

namespace zem::WinStructureClassePrev {

namespace {

using S = TStructureClassePrev;
namespace Liens = WinRelationStructureServiceClassePrev;

// The placeholders take the count first and the names second, in the order
// TexteClassesStructureClassePrevCourante passes them.
const Traduction::TTexte TextesStructureClassePrev[] = {
    {"WinStructureClassePrevClasses", "%d classes : %s"},
};

// A reference into the table's shared buffer, not a copy: its content changes when another
// structure becomes current. It does not check that there is a current structure, so a caller that
// may have none tests NumeroCourant() first.
S& Courante() { return *Unite().Tampon(); }

// A copy of a structure; false for a number that is no structure.
bool Lire(std::uint32_t numero, S& s) { return Unite().CopierArticle(numero, &s); }

Liens::TServiceClassePrevLu Service(std::uint32_t service) {
  return Liens::ServicesClassePrev.Lire(service);
}

// What a structure's first leaf service says (zeros when it has none).
Liens::TServiceClassePrevLu PremierService(std::uint32_t numero) {
  const std::uint32_t service = Liens::PremierServiceDeStructure(numero);
  return service ? Service(service) : Liens::TServiceClassePrevLu{};
}

// The services linked to a structure, in the order of its links.
std::vector<std::uint32_t> Services(std::uint32_t numero) {
  return Liens::ServicesDeStructure(numero);
}

std::vector<std::uint32_t> TrieesSansDoublon(std::vector<std::uint32_t> v) {
  // std::unique removes only neighbouring equals, so the sort has to come first: {7, 3, 7} becomes
  // {3, 7, 7}, then {3, 7}.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

std::uint32_t ServiceCourant() {
  // The services table is found by its name at run time; 0 stands both for a table that is not
  // found and for no current service.
  TUniteTable* u = UniteTable::Trouver(Liens::NomTableServices);
  return u ? u->NumeroCourant() : 0;
}

bool DuGenre(std::uint8_t genres, std::uint8_t genre) {
  // The bound is tested before the shift, so a kind above 2 belongs to no set. With genres 5
  // (binary 101), kinds 0 and 2 are in and kind 1 is out.
  return genre < 3 && (genres & (1u << genre)) != 0;
}

std::string TexteGenre(std::uint8_t genre) {
  std::string texte;
  WinParametre::NomGenreDuree(genre, texte);
  return texte;
}

// A structure is made for a service: linked to it and counted.
bool CreerPourLeService(std::uint32_t discipline, std::uint8_t genre, std::uint32_t service) {
  // Created with a count of 0, because the count depends on services and none is linked yet.
  if (!CreerStructureClassePrev(discipline, genre, 0)) return false;
  const std::uint32_t structure = Unite().NumeroCourant();
  const bool lie = Liens::CreerRelationStructureServiceClassePrev(structure, service);
  // Linking may move the position, so the new structure is made current again before the count.
  // The result of the link is tested last: the recount is tried even when linking failed, and the
  // failure is still reported.
  return Unite().AllerA(structure) && RecalculerNombreStructuresCourante() && lie;
}

// The current structure after one of its services left it: its head count
// is no longer given, its number of structures counted again.
void ApresDepartDUnService() {
  // The setter recounts only when the head count really changes. If it was already -1 nothing is
  // recounted there, although a service has left, hence the explicit recount that follows.
  ModifierEffectifStructureClassePrevCourante(-1);
  RecalculerNombreStructuresCourante();
}

TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "StructureClassePrev", "StructureClassePrev",
                    "le StructureClassePrev");
  t.Reference(&S::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 11,
               .ChampsDescription = {10}});
  t.Modificateur(ChampDiscipline, &S::Discipline, TOptionsModificateur{.Mot = "DISCIPLINE"})
      .Modificateur(ChampEffectif, &S::Effectif, TOptionsModificateur{.Mot = "EFFECTIF"})
      .Modificateur(ChampNombreStructures, &S::NombreStructures,
                    TOptionsModificateur{.Mot = "NOMBRESTRUCTURES"});
  t.D.PlurielCommande = "STRUCTURESCLASSEPREV";
  // GenreDuree is a single byte at 12; the three zero bytes at 13 to 15 bring NombreStructures to
  // 16 and the record to its 20 bytes.
  t.Disposition(TailleFichier)
      .Champ(&S::Ident, 0)
      .Champ(&S::Discipline, 4)
      .Champ(&S::Effectif, 8)
      .Champ(&S::GenreDuree, 12)
      .Zeros(13, 3)
      .Champ(&S::NombreStructures, 16);
  t.Index(IndexDiscipline, false).Segment(&S::Discipline, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireDiscipline, "Discipline", &S::Discipline)
      .Decrire(DecrireEffectif, "Effectif", &S::Effectif)
      .DecrireTexte(DecrireGenreDuree, "GenreDuree",
                    [](const S& s) {
                      std::string texte(1, '\'');
                      texte += TexteGenre(s.GenreDuree);
                      texte += '\'';
                      return texte;
                    })
      .Decrire(DecrireNombreStructures, "NombreStructures", &S::NombreStructures);
  // -1 marks a head count that was not given, whereas 0 would be a given count of nobody.
  // CreerStructureClassePrev does not set this field itself.
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    s.Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
    s.Effectif = -1;
  };
  // A structure goes with its links.
  t.Cascade(std::string(Liens::NomTable).append(".NumeroStructure"));
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierServicesStructureClassePrevCourante(corriger, signaler);
  };
  // A structure is merged only when the service it is read from was.
  t.D.PlacerPourFusion = [](std::uint32_t source, const TContexteFusion& contexte) {
    // The zero is typed because both returns of a lambda must deduce the same type; a plain 0
    // would make this one an int. 0 is also the answer when the insertion fails.
    if (!ServiceDeLaStructureCopie(contexte.BaseSource, source)) return std::uint32_t{0};
    return Unite().InsererCourant() ? Unite().NumeroCourant() : 0;
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TStructureClassePrev>& Unite() {
  static TTableDe<TStructureClassePrev> unite(Description());
  return unite;
}

bool ReinitialiserDisciplineStructureClassePrevCourante() {
  return RetablirDisciplineStructureClassePrevCourante();
}

bool ParcourirStructuresClassePrevDeLaDisciplineCourante(const std::function<bool()>& action) {
  return ParcourirStructuresClassePrevDeDisciplineCourante(action);
}

bool ModifierEffectifStructureClassePrevCourante(std::int32_t effectif) {
  bool change = false;
  return Unite().ModifierCourant(
      ChampEffectif, {},
      [&](void* a) {
        S& s = *static_cast<S*>(a);
        // Compared before the field is overwritten, then read by the second callback. The recount
        // matters for reduced groups: with a group size of 15, going from 25 to 31 pupils takes
        // the count from 2 to 3.
        change = s.Effectif != effectif;
        s.Effectif = effectif;
      },
      [&] {
        if (change) RecalculerNombreStructuresCourante();
      });
}

bool ModifierEffectifStructureClassePrev(std::uint32_t numero, std::int32_t effectif) {
  return Unite().AppliquerA(numero,
                            [&] { return ModifierEffectifStructureClassePrevCourante(effectif); });
}

bool CreerStructureClassePrev(std::uint32_t discipline, std::uint8_t genreDuree,
                              std::int32_t nombreStructures) {
  if (!UniteTable::ExisteDans("DISCIPLINE", discipline)) return false;
  // The kind is stored as given, without a range check. A kind above 2 later reads as a duration
  // of 0 and a count of 0.
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.Discipline = discipline;
    s.GenreDuree = genreDuree;
    s.NombreStructures = nombreStructures;
  });
}

bool SupprimerStructureClassePrev(std::uint32_t numero) {
  return SupprimerStructureClassePrev(numero, false);
}

std::int32_t DureeStructureClassePrev(std::uint32_t numero) {
  S s{};
  // The kind is used as the index into Durees just below, so a value above 2 must be turned away
  // here.
  if (!Lire(numero, s) || s.GenreDuree > GenreReduite) return 0;
  return PremierService(numero).Durees[s.GenreDuree];
}

std::int32_t DureeStructureClassePrevCourante() {
  return DureeStructureClassePrev(Unite().NumeroCourant());
}

std::int32_t DureePondereeStructureClassePrevCourante() {
  // One number serves both reads, so that the duration and the weighting come from the same
  // structure. Without a service both are 0.
  const std::uint32_t n = Unite().NumeroCourant();
  return Liens::ServicesClassePrev.Ponderer(DureeStructureClassePrev(n),
                                            PremierService(n).Ponderation);
}

std::uint32_t MatiereStructureClassePrev(std::uint32_t numero) {
  return PremierService(numero).Matiere;
}

std::uint32_t MatiereStructureClassePrevCourante() {
  return MatiereStructureClassePrev(Unite().NumeroCourant());
}

std::uint32_t PonderationStructureClassePrev(std::uint32_t numero) {
  return PremierService(numero).Ponderation;
}

std::uint32_t PonderationStructureClassePrevCourante() {
  return PonderationStructureClassePrev(Unite().NumeroCourant());
}

std::uint8_t ModaliteDElectionStructureClassePrev(std::uint32_t numero) {
  return PremierService(numero).ModaliteDElection;
}

std::uint8_t ModaliteDElectionStructureClassePrevCourante() {
  return ModaliteDElectionStructureClassePrev(Unite().NumeroCourant());
}

std::uint32_t NiveauStructureClassePrev(std::uint32_t numero) {
  // The service number is tested here instead of relying on the zeros of PremierService, so that
  // no level is asked for a planned class 0.
  const std::uint32_t service = Liens::PremierServiceDeStructure(numero);
  return service ? Liens::ServicesClassePrev.NiveauClassePrev(Service(service).ClassePrev) : 0;
}

std::uint32_t NiveauStructureClassePrevCourante() {
  return NiveauStructureClassePrev(Unite().NumeroCourant());
}

std::int32_t EffectifCalculeStructureClassePrev(std::uint32_t numero) {
  S s{};
  if (!Lire(numero, s)) return 0;
  // Only -1 leads to the sum; a stored 0 is returned as it is. With -1 and services of 12 and 17
  // pupils the result is 29.
  if (s.Effectif != -1) return s.Effectif;
  // Added up in 64 bits and narrowed once at the end, so the intermediate sums cannot overflow a
  // 32-bit signed integer.
  std::int64_t somme = 0;
  for (std::uint32_t service : Services(numero)) somme += Service(service).Effectif;
  return static_cast<std::int32_t>(somme);
}

std::int32_t EffectifCalculeStructureClassePrevCourante() {
  return EffectifCalculeStructureClassePrev(Unite().NumeroCourant());
}

std::int32_t EffectifParGroupeStructureClassePrevCourante() {
  const std::vector<std::uint32_t> services = Services(Unite().NumeroCourant());
  if (services.empty()) return 0;
  // Starts from a real size, since starting from 0 would hide any positive one. Sizes of 24 and 16
  // give 16: the groups must suit the strictest service. The empty case has to leave earlier,
  // because front() needs an element.
  std::int32_t plusPetit = Service(services.front()).EffectifParGroupe;
  for (std::uint32_t service : services)
    plusPetit = std::min(plusPetit, Service(service).EffectifParGroupe);
  return plusPetit;
}

std::uint32_t NombreDeClassesPrevDeLaStructureCourante() {
  return static_cast<std::uint32_t>(ClassesPrevDeLaStructureCourante().size());
}

std::int32_t CalculerNombreStructures(std::uint32_t numero) {
  S s{};
  if (!Lire(numero, s)) return 0;
  switch (s.GenreDuree) {
    case GenreClasse:
      // Counts distinct planned classes, not links: two services of the same class count once.
      return static_cast<std::int32_t>(ClassesPrevDeStructure(numero).size());
    case GenreDedoublee:
      return 2;
    case GenreReduite: {
      // The group size function works on the current structure, while this one receives a number,
      // so the call is wrapped to run on that structure.
      const std::int32_t groupe =
          Unite().DeLArticle(numero, [] { return EffectifParGroupeStructureClassePrevCourante(); });
      // Protects the division below; one linked service with a group size of 0 and no smaller size
      // is enough to get here.
      if (groupe == 0) return 0;
      // Unsigned, as the head counts and group sizes are counted.
      const auto e = static_cast<std::uint32_t>(EffectifCalculeStructureClassePrev(numero));
      const auto g = static_cast<std::uint32_t>(groupe);
      // Rounds up by looking at the remainder: 31 pupils in groups of 15 give 2 + 1 = 3, and 30
      // give exactly 2. Unlike (e + g - 1) / g, this form has no sum that could wrap.
      return static_cast<std::int32_t>(e / g + (e % g != 0 ? 1u : 0u));
    }
    default:
      return 0;
  }
}

std::int32_t CalculerNombreStructuresCourante() {
  return CalculerNombreStructures(Unite().NumeroCourant());
}

std::vector<std::uint32_t> ClassesPrevDeStructure(std::uint32_t numero) {
  std::vector<std::uint32_t> classes;
  for (std::uint32_t service : Services(numero)) classes.push_back(Service(service).ClassePrev);
  // Several services may belong to the same planned class, hence the removal of duplicates. The
  // order is that of the class numbers, not of their names.
  return TrieesSansDoublon(std::move(classes));
}

std::vector<std::uint32_t> ClassesPrevDeLaStructureCourante() {
  return ClassesPrevDeStructure(Unite().NumeroCourant());
}

std::vector<std::uint32_t> ClassesDeStructure(std::uint32_t numero) {
  std::vector<std::uint32_t> rangs;
  for (std::uint32_t classe : ClassesPrevDeStructure(numero))
    rangs.push_back(Liens::ServicesClassePrev.RangClassePrev(classe));
  // Sorted again, because ranks need not rise with the class numbers they come from.
  return TrieesSansDoublon(std::move(rangs));
}

std::vector<std::uint32_t> ClassesDeLaStructureCourante() {
  return ClassesDeStructure(Unite().NumeroCourant());
}

bool StructureClassePrevAPlusieursServices(std::uint32_t numero) {
  return Liens::NombreDeServicesDeStructure(numero) > 1;
}

bool StructureClassePrevCouranteAPlusieursServices() {
  return StructureClassePrevAPlusieursServices(Unite().NumeroCourant());
}

bool StructureClassePrevCouranteEstPartagee() {
  // The number is tested first so that the buffer is not read when no structure is current.
  return Unite().NumeroCourant() != 0 &&
         (Courante().GenreDuree != GenreClasse || StructureClassePrevCouranteAPlusieursServices());
}

bool StructureClassePrevCouranteAUnService() {
  return Liens::PremierServiceDeStructure(Unite().NumeroCourant()) != 0;
}

// Head counts and numbers of groups are not compared, since merging combines or resets them. A
// number listed twice equals itself and passes, which RegrouperStructuresClassePrev has to allow
// for.
bool PeutRegrouperStructuresClassePrev(const std::vector<std::uint32_t>& structures) {
  if (structures.size() < 2) return false;
  struct TCle {
    std::uint8_t Genre;
    std::uint32_t Discipline;
    std::int32_t Duree;
    std::uint32_t Matiere, Ponderation;
    std::uint8_t Modalite;
    bool operator==(const TCle&) const = default;
  };
  // Collects what must match into one key; false for a number that is no structure, which makes
  // the whole answer false. The braces fill TCle by position, so its members and this list must
  // keep the same order.
  const auto cle = [](std::uint32_t numero, TCle& c) {
    S s{};
    if (!Lire(numero, s)) return false;
    const Liens::TServiceClassePrevLu service = PremierService(numero);
    c = {s.GenreDuree,    s.Discipline,        DureeStructureClassePrev(numero),
         service.Matiere, service.Ponderation, service.ModaliteDElection};
    return true;
  };
  TCle precedente{};
  if (!cle(structures.front(), precedente)) return false;
  for (std::size_t i = 1; i < structures.size(); ++i) {
    TCle c{};
    // Comparing neighbours is enough: equality carries along the list, so if no pair differs, they
    // are all equal to the first.
    if (!cle(structures[i], c) || !(c == precedente)) return false;
    precedente = c;
  }
  return true;
}

std::string TexteGenreDureeStructureClassePrevCourante() {
  return Unite().NumeroCourant() ? TexteGenre(Courante().GenreDuree) : std::string();
}

std::string TexteClassesStructureClassePrevCourante() {
  const std::vector<std::uint32_t> classes = ClassesPrevDeLaStructureCourante();
  if (classes.empty()) return std::string();
  if (classes.size() == 1) return Liens::ServicesClassePrev.NomClassePrev(classes.front());
  // The names in the order of the names.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parRang;
  for (std::uint32_t classe : classes)
    parRang.emplace_back(Liens::ServicesClassePrev.RangClassePrev(classe), classe);
  // Pairs sort on the rank first. Classes 4 and 9 with ranks 2 and 1 come out as 9, then 4.
  std::sort(parRang.begin(), parRang.end());
  std::string noms;
  for (const auto& [rang, classe] : parRang) {
    if (!noms.empty()) noms += ", ";
    noms += Liens::ServicesClassePrev.NomClassePrev(classe);
  }
  return Traduction::TraduireFormat("WinStructureClassePrevClasses",
                                    static_cast<std::int64_t>(classes.size()), noms);
}

bool RecalculerNombreStructuresCourante() {
  return ModifierNombreStructuresStructureClassePrevCourante(CalculerNombreStructuresCourante());
}

bool CreerStructuresDuServiceClassePrevCourant(std::uint8_t genres) {
  const std::uint32_t service = ServiceCourant();
  // Having no service to work for is not a failure.
  if (service == 0) return true;
  const Liens::TServiceClassePrevLu lu = Service(service);
  // In the loop the creation stands to the left of the &&, so a failure for one kind does not
  // prevent the attempts for the next ones. With the set 7 and durations 3, 0 and 2, kinds 0 and 2
  // are made and kind 1 is skipped.
  bool reussi = true;
  for (std::uint8_t genre = GenreClasse; genre <= GenreReduite; ++genre)
    if (DuGenre(genres, genre) && lu.Durees[genre] != 0 && !lu.Desactive)
      reussi = CreerPourLeService(lu.Discipline, genre, service) && reussi;
  return reussi;
}

void ActualiserStructuresDuServiceClassePrevCourant(std::uint8_t genres) {
  Liens::ParcourirStructuresDuServiceClassePrevCourant([genres] {
    if (DuGenre(genres, Courante().GenreDuree)) RecalculerNombreStructuresCourante();
    // False lets the walk go on to the next structure; true would stop it.
    return false;
  });
}

bool ActualiserStructuresAction() {
  ActualiserStructuresDuServiceClassePrevCourant(TousLesGenres);
  return false;
}

void RetirerStructuresDuServiceClassePrevCourant(std::uint8_t genres) {
  Liens::ParcourirStructuresDuServiceClassePrevCourant([genres] {
    if (!DuGenre(genres, Courante().GenreDuree)) return false;
    // Taking away the only service would leave a structure without any, which
    // VerifierServicesStructureClassePrevCourante reports, so that structure is deleted instead.
    // The shared case relies on the walk having made the link current along with its structure.
    if (Liens::NombreDeServicesDeLaStructureCourante() > 1) {
      Liens::SupprimerRelationStructureServiceClassePrevCourante(false);
      ApresDepartDUnService();
    } else {
      SupprimerStructureClassePrevCourante(false);
    }
    return false;
  });
}

void SeparerStructuresDuServiceClassePrevCourant(std::uint8_t genres) {
  Liens::ParcourirStructuresDuServiceClassePrevCourant([genres] {
    if (DuGenre(genres, Courante().GenreDuree)) SeparerServiceDeLaStructureCourante();
    return false;
  });
}

void SeparerToutesStructuresDuServiceClassePrevCourant() {
  SeparerStructuresDuServiceClassePrevCourant(TousLesGenres);
}

bool SeparerServiceDeLaStructureCourante() {
  const std::uint32_t structure = Unite().NumeroCourant();
  const std::uint32_t service = ServiceCourant();
  // A service alone in its structure already has one of its own. The count is read afresh on each
  // call, which is what makes a walk over the services stop splitting at the last one.
  if (structure == 0 || Liens::NombreDeServicesDeStructure(structure) <= 1) return false;
  // The moves and the creation below make other structures current, while the calling walk still
  // depends on the position it had.
  TGardePosition garde(Unite());
  // A copy is needed: the buffer behind Courante() no longer holds this structure once the new one
  // is created.
  const S s = Courante();
  if (Liens::AllerALaRelationStructureServiceClassePrev(structure, service))
    Liens::SupprimerRelationStructureServiceClassePrevCourante(false);
  // The old structure is put right before the new one is made, because ApresDepartDUnService works
  // on the current structure and the creation changes which one that is.
  if (Unite().AllerA(structure)) ApresDepartDUnService();
  CreerPourLeService(s.Discipline, s.GenreDuree, service);
  return false;
}

void EclaterStructureClassePrevCourante() {
  // The walk supplies the current service that the action reads. With three linked services, the
  // first two each get a new structure and the third stays in the original.
  Liens::ParcourirServicesDeLaStructureCourante(
      [] { return SeparerServiceDeLaStructureCourante(); });
}

void EclaterStructureClassePrev(std::uint32_t numero) {
  Unite().AppliquerA(numero, [] {
    EclaterStructureClassePrevCourante();
    return true;
  });
}

bool RegrouperStructuresClassePrev(const std::vector<std::uint32_t>& structures) {
  // Tested before anything is written, so a refusal leaves the table as it was.
  if (!PeutRegrouperStructuresClassePrev(structures)) return false;
  std::int32_t total = 0;
  std::vector<std::uint32_t> services;
  // The services are gathered before the deletions, since a deleted structure takes its links with
  // it.
  for (std::uint32_t numero : structures) {
    const std::int32_t effectif = EffectifStructureClassePrev(numero);
    // Uses the stored head counts, not the computed ones. Counts of 20 and 12 give 32, but one
    // that is not above 0 turns the total into -1, and it stays there: 20, -1, 12 gives -1, and
    // the merged structure then sums its services.
    if (total >= 0) total = effectif > 0 ? total + effectif : -1;
    for (std::uint32_t service : Services(numero)) services.push_back(service);
  }
  services = TrieesSansDoublon(std::move(services));
  const std::uint32_t premiere = structures.front();
  // The first structure is the one kept, and it may be listed again further on: with {4, 7, 4}
  // only 7 is deleted.
  for (std::size_t i = 1; i < structures.size(); ++i)
    if (structures[i] != premiere) SupprimerStructureClassePrev(structures[i]);
  // A service linked to the first already stays linked once.
  for (std::uint32_t service : services)
    Liens::CreerRelationStructureServiceClassePrev(premiere, service);
  // The number of groups is written last, because changing the head count may itself store a
  // computed number.
  return Unite().AppliquerA(premiere, [total] {
    ModifierEffectifStructureClassePrevCourante(total);
    return ModifierNombreStructuresStructureClassePrevCourante(0);
  });
}

bool RemplacerDisciplineStructureClassePrevCourante(std::uint32_t ancienne,
                                                    std::uint32_t nouvelle) {
  if (Unite().NumeroCourant() != 0 && Courante().Discipline == ancienne)
    ModifierDisciplineStructureClassePrevCourante(nouvelle);
  return false;
}

bool ParcourirRelationsMatiereMEFDeStructure(std::uint32_t numero,
                                             const std::function<bool()>& action) {
  // The inner walk's answer becomes the outer action's answer, so an action that answers true
  // stops both walks. The service number is read from the link that the outer walk has made
  // current.
  return Liens::ParcourirRelationsStructureServiceClassePrevDeStructure(numero, [&] {
    return Liens::ServicesClassePrev.ParcourirRelationsMatiereMEF(
        Liens::Unite().Tampon()->ServiceClassePrev, action);
  });
}

bool ServiceDeLaStructureCopie(std::int32_t baseSource, std::uint32_t structure) {
  std::uint32_t service = 0;
  {
    // The base is switched for this block only: the structure number belongs to the source base,
    // whereas the search for the copy must run after the guard has ended. The service number is
    // kept outside the block for that purpose.
    TGarde<std::int32_t> source(NetBase::BaseCourante, baseSource);
    service = Liens::PremierServiceDeStructure(structure);
  }
  // A structure without a service answers false here, before any search for a copy.
  return service != 0 && UniteTable::CopieDans(Liens::NomTableServices, service, 0) != 0;
}

bool VerifierServicesStructureClassePrevCourante(bool corriger, bool signaler) {
  // The test counts the links of the current structure, so the structure to check must be made
  // current before the call.
  return Unite().VerifierRegle(
      "Aucun service de classe prev associé à la StructureClassePrev ", {0},
      [] { return Liens::NombreDeServicesDeLaStructureCourante() > 0; }, {}, corriger, signaler);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesStructureClassePrev);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinStructureClassePrev
