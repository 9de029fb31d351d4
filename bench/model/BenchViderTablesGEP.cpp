// The housekeeping of the GEP staging tables: the count of the flagged
// entries of the GEP services display (a rank found by halving, not a walk),
// and the emptying before an import of new students into a lycée whose
// students are there: every staged guardian and set of guardians deleted
// with its cascade, the staged subjects, divisions and groups kept. The
// staging records are made, untimed, before each pass.
//
// Then the lycée with every heavy staging table filled through the creators
// (2,000 GEP students, 3,000 guardians, 2,500 services with their course
// links, 300 GEP groups with a student each), split over two establishments:
// the establishment-wise emptying of the second one, for the
// correspondence and for new students (goal: under 300 ms), the first
// establishment's records kept; and the lycée, in one establishment, saved
// and read back without and with these tables (goal: under 25 % more with
// them).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/UniteTable.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

// Fixed, so that every pass asks the generator for the same school.
constexpr std::uint64_t kGraine = 2026;

// NombreEntreesMarquees receives only the untyped handle, so this layout and the index set on it
// must stay as that function expects them.
struct TEntree {
  std::uint8_t Marque;
  std::uint32_t Numero;
};

void BM_NombreEntreesMarquees(benchmark::State& state) {
  constexpr std::uint32_t entrees = 2500, marquees = 1250;
  void* h = nullptr;
  // The handle also serves as the address of the current entry: the fields' addresses are taken
  // through it, and each entry is written there before its insertion.
  Xi::Creer(h, 0, sizeof(TEntree), 1);
  const auto* e = static_cast<const TEntree*>(h);
  // The flag is compared in inverse order, so the flagged entries come first, sorted by number.
  // Their count is then the rank where the flag changes, which halving can find.
  Xi::DefinirIndex(h, 1, 2, false);
  Xi::DefinirSegment(h, 1, 1, &e->Marque, 1, Comparai::ComparaisonBooleensInverses);
  Xi::DefinirSegment(h, 1, 2, &e->Numero, 4, Comparai::ComparaisonCardinaux);
  // Odd numbers are flagged: 1,250 of the 2,500, the figure checked after the loop.
  for (std::uint32_t k = 0; k < entrees; ++k) {
    *static_cast<TEntree*>(h) = {static_cast<std::uint8_t>(k % 2), k};
    Xi::Inserer(h);
  }
  std::uint32_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = GEPStruc::NombreEntreesMarquees(h));
  if (n != marquees) state.SkipWithError("the flagged entries are miscounted");
  Xi::Detruire(h);
}
BENCHMARK(BM_NombreEntreesMarquees)->Unit(benchmark::kMicrosecond);

// Staged guardians, their sets and GEP groups in a new generated school.
void Preparer(generateur::TProgrammeDeBase& programme, std::uint32_t responsables) {
  // Replaces what the previous pass left in base 0, so each emptying starts from full tables.
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  if (!generateur::Generer(kGraine, Banc::Taille(generateur::Lycee(), generateur::College()), base,
                           &erreur))
    throw std::runtime_error("the school was not generated: " + erreur);
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  // This count is not scaled by Banc::Taille; BM_ViderAvantNouveauxEleves expects exactly 300
  // groups afterwards.
  for (std::uint32_t g = 0; g < 300; ++g)
    WinGroupeGEP::CreerGroupeGEP(etablissement, "G" + std::to_string(g));
  TUniteTable* r = UniteTable::Trouver("RESPONSABLEGEP");
  for (std::uint32_t k = 1; k <= responsables; ++k) {
    r->Creer([](void*) {});
    // Kept at once, as the set of guardians created next must refer to this record.
    const std::uint32_t responsable = r->NumeroCourant();
    // One guardian in three stays without a set: of 3,000, 2,000 have one and 1,000 do not, so the
    // emptying meets both cases.
    if (k % 3 == 0) continue;
    WinResponsablesEleveGEP::CreerResponsablesEleveGEP(k);
    WinResponsablesEleveGEP::ModifierResponsableGEP1ResponsablesEleveGEPCourant(responsable);
  }
}

// Only the emptying is timed; the school is prepared with the clock stopped. The guardians must
// all be gone and the groups all there, which is checked after the last pass.
void BM_ViderAvantNouveauxEleves(benchmark::State& state) {
  generateur::TProgrammeDeBase programme;
  const std::uint32_t responsables = Banc::Taille(3000u, 300u);
  for (auto _ : state) {
    state.PauseTiming();
    Preparer(programme, responsables);
    state.ResumeTiming();
    GEPStruc::ViderTablesGEP(GEPStruc::OperationNouveauxEleves);
  }
  if (UniteTable::Trouver("RESPONSABLEGEP")->Nombre() != 0 || WinGroupeGEP::Unite().Nombre() != 300)
    state.SkipWithError("the emptying did not delete the guardians alone");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * responsables);
}
BENCHMARK(BM_ViderAvantNouveauxEleves)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- The heavy staging tables over one or two establishments

const std::uint32_t kElevesGEP = Banc::Taille(2000u, 200u), kResponsablesGEP = Banc::Taille(3000u, 300u),
                    kServicesGEP = Banc::Taille(2500u, 250u), kGroupesGEP = Banc::Taille(300u, 30u);
// Each establishment gets these numbers in full, whereas the services, groups, students and
// guardians are divided between the establishments.
constexpr std::uint32_t kMatieres = 20, kDivisions = 45, kProfesseurs = 80;

// What the tables hold of each establishment, to tell what an emptying kept.
struct TComptes {
  // The defaulted comparison covers all six counts, so a change in any one of them shows that the
  // first establishment was touched.
  std::uint32_t Services = 0, Groupes = 0, Matieres = 0, Divisions = 0, Professeurs = 0, Eleves = 0;
  bool operator==(const TComptes&) const = default;
};

// Walks each table once and adds 1 for each record of the establishment. The guardians are not
// counted, as they are given no establishment when filled.
TComptes ComptesDe(std::uint32_t etablissement) {
  TComptes c;
  // The walk puts each record in the table's buffer, where `champ` reads it; the comparison adds 0
  // or 1, and returning false carries the walk on to the end.
  const auto compter = [etablissement](TUniteTable& u, auto champ, std::uint32_t& n) {
    u.Parcourir(0, [&] {
      n += champ() == etablissement;
      return false;
    });
  };
  compter(WinServiceGEP::Unite(), [] { return WinServiceGEP::Unite().Tampon()->Etablissement; }, c.Services);
  compter(WinGroupeGEP::Unite(), [] { return WinGroupeGEP::Unite().Tampon()->Etablissement; }, c.Groupes);
  compter(WinMatiereGEP::Unite(), [] { return WinMatiereGEP::Unite().Tampon()->Etablissement; }, c.Matieres);
  compter(WinDivisionGEP::Unite(), [] { return WinDivisionGEP::Unite().Tampon()->Etablissement; }, c.Divisions);
  compter(WinProfesseurGEP::Unite(), [] { return WinProfesseurGEP::Unite().Tampon()->Etablissement; },
          c.Professeurs);
  // The students are filled without an establishment field being set, so the table's own test
  // decides where each belongs.
  WinEleveGEP::Unite().Parcourir(0, [&] {
    c.Eleves += WinEleveGEP::EstDeLEtablissement(etablissement, false);
    return false;
  });
  return c;
}

// Stops the filling at the first refusal, so that no benchmark runs on half-filled tables. The
// operation is an argument and has already run when this is entered.
void Exiger(bool fait, const char* quoi) {
  if (!fait) throw std::runtime_error(std::string("refused: ") + quoi);
}

// The staging records of one establishment: its share of each count.
void RemplirEtablissement(std::uint32_t e, std::uint32_t rang, std::uint32_t parts,
                          const std::vector<std::uint32_t>& cours) {
  // The rank goes into the names, to keep the two establishments' subjects, divisions, teachers
  // and groups distinct.
  const std::string p = std::to_string(rang);
  std::vector<std::uint32_t> matieres, divisions, professeurs, groupes;
  for (std::uint32_t i = 0; i < kMatieres; ++i) {
    TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
    // The buffer is shared and still holds the last record used, so it is initialised before the
    // fields are set. The same order holds for each table below: initialise, fill, insert, then
    // read the new number.
    WinMatiereGEP::InitialiserMatiereGEP(*m);
    m->Code = "M" + p + std::to_string(i);
    // Subject 5 of rank 1 gets 100105. The step of 100 between ranks keeps the numbers apart as
    // long as there are at most 100 subjects.
    m->Matricule = std::to_string(100000 + rang * 100 + i);
    m->Libelle = "MATIERE " + p + std::to_string(i);
    m->Etablissement = e;
    Exiger(WinMatiereGEP::InsererMatiereGEPCourante(), "a GEP subject");
    matieres.push_back(WinMatiereGEP::Unite().NumeroCourant());
  }
  for (std::uint32_t i = 0; i < kDivisions; ++i) {
    TDivisionGEP* d = WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(*d);
    d->Nom = "D" + p + "-" + std::to_string(i);
    d->Effectif = 30;
    d->Etablissement = e;
    Exiger(WinDivisionGEP::InsererDivisionGEPCourante(), "a GEP division");
    divisions.push_back(WinDivisionGEP::Unite().NumeroCourant());
  }
  for (std::uint32_t i = 0; i < kProfesseurs; ++i) {
    TProfesseurGEP* t = WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(*t);
    t->NumeroIndividu = std::to_string(7000000 + rang * 1000 + i);
    t->Nom = "PROF " + p + std::to_string(i);
    t->Etablissement = e;
    Exiger(WinProfesseurGEP::InsererProfesseurGEPCourant(), "a GEP teacher");
    professeurs.push_back(WinProfesseurGEP::Unite().NumeroCourant());
  }
  // With two establishments each gets 300 / 2 = 150 groups.
  for (std::uint32_t i = 0; i < kGroupesGEP / parts; ++i) {
    Exiger(WinGroupeGEP::CreerGroupeGEP(e, "G" + p + "-" + std::to_string(i)), "a GEP group");
    groupes.push_back(WinGroupeGEP::Unite().NumeroCourant());
  }
  // The modality the services are taught in, as the reading makes it of
  // their "MOCOCO".
  if (!WinModaliteGEP::AllerALaModaliteGEPDeCode("CG")) Exiger(WinModaliteGEP::CreerModaliteGEP("CG"), "a modality");
  // Found or just created, the modality is the current record here; the second establishment
  // reuses the one made for the first.
  const std::uint32_t modalite = WinModaliteGEP::Unite().NumeroCourant();
  for (std::uint32_t i = 0; i < kServicesGEP / parts; ++i) {
    TServiceGEP* s = WinServiceGEP::Unite().Tampon();
    WinServiceGEP::InitialiserServiceGEP(*s);
    s->Matricule = "S" + std::to_string(i);
    s->TypeGroupe = false;
    // With TypeGroupe false, this field is given the number of a division, not of a group.
    s->GroupeGEP = divisions[i % kDivisions];
    s->ProfesseurGEP = professeurs[i % kProfesseurs];
    // The subject changes once all 45 divisions have had it: service 44 has division 44 and
    // subject 0, service 45 has division 0 and subject 1. A pair comes back after 900 services,
    // but with another teacher.
    s->MatiereGEP = matieres[(i / kDivisions) % kMatieres];
    s->ModaliteGEP = modalite;
    s->DureeEnseignee = 6;
    s->Etablissement = e;
    Exiger(WinServiceGEP::InsererServiceGEPCourant(), "a GEP service");
    const std::uint32_t service = WinServiceGEP::Unite().NumeroCourant();
    // The test also keeps the modulo below from dividing by zero. Services beyond the number of
    // courses start again from the first: with 1,000 courses, service 0 of rank 1 takes course
    // 2500 % 1000 = 500.
    if (!cours.empty())
      Exiger(WinRelationCoursServiceGEP::CreerRelationCoursServiceGEP(
                 cours[(rang * kServicesGEP + i) % cours.size()], service),
             "a course's GEP service");
  }
  // There must be at least as many guardians as students, since student i takes guardian i first.
  // With two establishments that makes 1,000 students and 1,500 guardians.
  const std::uint32_t eleves = kElevesGEP / parts, responsables = kResponsablesGEP / parts;
  std::vector<std::uint32_t> tuteurs;
  for (std::uint32_t i = 0; i < responsables; ++i) {
    TResponsableGEP* r = WinResponsableGEP::Unite().Tampon();
    WinResponsableGEP::InitialiserResponsableGEP(*r);
    r->Nom = "RESP" + p + "-" + std::to_string(i);
    r->Prenoms = "Prenom";
    Exiger(WinResponsableGEP::InsererResponsableGEPCourant(), "a GEP guardian");
    tuteurs.push_back(WinResponsableGEP::Unite().NumeroCourant());
  }
  for (std::uint32_t i = 0; i < eleves; ++i) {
    namespace P = WinResponsablesEleveGEP;
    Exiger(P::CreerResponsablesEleveGEP(100000 * (rang + 1) + i), "a set of guardians");
    Exiger(P::ModifierResponsableGEP1ResponsablesEleveGEPCourant(tuteurs[i]), "a first guardian");
    // The guardians left over become second guardians: with 1,000 students and 1,500 guardians,
    // students 0 to 499 get guardians 1000 to 1499. Each guardian thus belongs to one set.
    if (eleves + i < responsables)
      Exiger(P::ModifierResponsableGEP2ResponsablesEleveGEPCourant(tuteurs[eleves + i]), "a second guardian");
    TEleveGEP* el = WinEleveGEP::Unite().Tampon();
    WinEleveGEP::InitialiserEleveGEP(*el);
    el->Nom = "ELEVE" + p + "-" + std::to_string(i);
    el->Prenom = "Prenom";
    el->Date = 40000.0 + i % 365;
    // The same number as the key of the student's set of guardians: student 7 has 100007 at rank 0
    // and 200007 at rank 1.
    el->NumeroDansEtablissement = std::to_string(100000 * (rang + 1) + i);
    // The set created above is still the current one, as only its guardians were changed since.
    el->ResponsablesEleveGEP = P::Unite().NumeroCourant();
    el->DivisionGEP = divisions[i % kDivisions];
    Exiger(WinEleveGEP::InsererEleveGEPCourant(), "a GEP student");
    // The first students get one group each until the groups run out: 150 of the 1,000 when there
    // are two establishments.
    if (i < groupes.size())
      Exiger(WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(WinEleveGEP::Unite().NumeroCourant(),
                                                                     groupes[i]),
             "a student's group");
  }
}

// A new generated lycée, its staging tables filled (none when `parts` is 0),
// over `parts` establishments; the establishments' numbers.
std::vector<std::uint32_t> LyceeAvecTablesGEP(generateur::TProgrammeDeBase& programme, std::uint32_t parts) {
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  if (!generateur::Generer(kGraine, Banc::Taille(generateur::Lycee(), generateur::College()), base, &erreur))
    throw std::runtime_error("the school was not generated: " + erreur);
  std::vector<std::uint32_t> etablissements = {WinEtablissement::NumeroEtablissementPrincipal()};
  // `parts` must be 0, 1 or 2: only one establishment is added, and the loop below takes one per
  // part. The calls are chained because each change of RNE applies to the current establishment,
  // first the principal one, then the new one.
  if (parts == 2) {
    // Two establishments are told apart by their RNE.
    Exiger(WinEtablissement::AllerALEtablissementPrincipal() &&
               WinEtablissement::ModifierNumeroRNEEtablissementCourant("0750001A") &&
               WinEtablissement::CreerEtablissement(1) &&
               WinEtablissement::ModifierNumeroRNEEtablissementCourant("0750002B"),
           "a second establishment");
    etablissements.push_back(WinEtablissement::NumeroEtablissementCourant());
  }
  // With 0 parts nothing is filled, but the principal establishment is still returned.
  for (std::uint32_t k = 0; k < parts; ++k) RemplirEtablissement(etablissements[k], k, parts, base.Cours);
  return etablissements;
}

// Argument: the operation whose establishment-wise emptying is measured.
void BM_ViderUnDeDeuxEtablissements(benchmark::State& state) {
  generateur::TProgrammeDeBase programme;
  const auto operation = static_cast<std::uint8_t>(state.range(0));
  // Both start true and are only ever lowered, so one bad pass among the three is enough to report
  // an error.
  bool garde = true, vide = true;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::uint32_t> e = LyceeAvecTablesGEP(programme, 2);
    // Counted before the emptying, to be compared with the same counts after it.
    const TComptes premier = ComptesDe(e[0]);
    // The emptying is told only the operation, so the second establishment must be made current
    // before it starts. This comes after the filling, which moves the current records.
    if (!WinEtablissement::AllerALEtablissement(e[1])) state.SkipWithError("no second establishment");
    state.ResumeTiming();
    GEPStruc::ViderTablesGEP(operation);
    state.PauseTiming();
    garde = garde && ComptesDe(e[0]) == premier;
    const TComptes second = ComptesDe(e[1]);
    // For the correspondence, five of the second establishment's counts must be zero; the students
    // are left out of the sum. For new students the whole guardians' table is looked at, and one
    // remaining record is accepted.
    vide = vide && (operation == GEPStruc::OperationCorrespondance
                        ? second.Services + second.Groupes + second.Matieres + second.Divisions +
                                  second.Professeurs ==
                              0
                        : WinResponsableGEP::Unite().Nombre() <= 1);
    state.ResumeTiming();
  }
  if (!garde) state.SkipWithError("the first establishment lost staging records");
  if (!vide) state.SkipWithError("the second establishment's records were not emptied");
}
BENCHMARK(BM_ViderUnDeDeuxEtablissements)
    ->Arg(GEPStruc::OperationCorrespondance)
    ->Arg(GEPStruc::OperationNouveauxEleves)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Argument 0: the lycée without staging records; 1: with the heavy tables.
void BM_EnregistrerEtRelireAvecTablesGEP(benchmark::State& state) {
  generateur::TProgrammeDeBase programme;
  // The argument serves directly as the number of establishments: 0 leaves the tables empty, 1
  // puts the undivided counts in a single one.
  LyceeAvecTablesGEP(programme, static_cast<std::uint32_t>(state.range(0)));
  const std::string fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-vider-tables-gep.ZEM").string();
  // Counts in whichever base is current, so the same lambda serves for the original and for the
  // copy read back.
  const auto compter = [] {
    return WinEleveGEP::Unite().Nombre() + WinResponsableGEP::Unite().Nombre() +
           WinServiceGEP::Unite().Nombre() + WinRelationCoursServiceGEP::Unite().Nombre() +
           WinRelationGroupeEleveGEP::Unite().Nombre();
  };
  const std::uint32_t attendus = compter();
  std::uint32_t relus = 0;
  bool pertes = false;
  // Once untimed, so that neither case pays for the file's first writing.
  if (programme.Enregistrer(fichier) && programme.Charger(fichier, 1)) programme.Liberer(1);
  // The untimed reading uses base 1; the lycée to save is in base 0.
  NetBase::BaseCourante = 0;
  for (auto _ : state) {
    NetBase::BaseCourante = 0;
    if (!programme.Enregistrer(fichier) || !programme.Charger(fichier, 1)) {
      state.SkipWithError("the lycée was not saved and read back");
      break;
    }
    state.PauseTiming();
    // Taken before base 0 is made current again: this count and the losses read next must be those
    // of the base just loaded.
    relus = compter();
    pertes = pertes || !NetBase::Courante()->PertesLecture().empty();
    // Frees the copy with the clock stopped, so that each pass loads into an empty base 1 and the
    // release is not timed.
    programme.Liberer(1);
    NetBase::BaseCourante = 0;
    state.ResumeTiming();
  }
  NetBase::BaseCourante = 0;
  if (relus != attendus) state.SkipWithError("staging records lost on the way");
  if (pertes) state.SkipWithError("records left out by the reading");
  state.counters["articles_gep"] = relus;
  std::error_code erreur;
  // With an error code given, a missing file makes neither this call nor the removal throw.
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(fichier, erreur));
  std::filesystem::remove(fichier, erreur);
}
BENCHMARK(BM_EnregistrerEtRelireAvecTablesGEP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
