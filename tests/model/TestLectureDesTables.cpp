// Reading the tables without their current records (the typed views and
// cursors of the table units), the change counters of the tables and of the
// bases under every kind of change, and a model built from the tables kept
// while its base's counter does not move.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "framework/Garde.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinFusionBases.h"
#include "store/CacheModele.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;
namespace C = WinCours;
namespace L = WinRelationCoursRessource;
using TLien = TRelationCoursRessource;

// Weeks 1 to 52, given as the domain when a link is created and when a teacher's courses are
// walked, so that no part of that range is left out.
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// A small generated school in base 0, a new base in slot 1 beside it.
class LectureDesTables : public ::testing::Test {
 protected:
  // Slot 1 is made before slot 0 because Generer fills the current base: the base made last is the
  // one that receives the school.
  void SetUp() override {
    reponses_.ReponseParDefaut(6);
    bases_.Nouvelle(1);
    bases_.Nouvelle(0);
    std::string erreur;
    ASSERT_TRUE(Gen::Generer(11, Gen::Petite(), base_, &erreur)) << erreur;
    // The courses with a teacher.
    for (const std::uint32_t c : base_.Cours)
      if (!L::RelationsDuCours(c, L::Professeur).empty()) enseignes_.push_back(c);
    // The tests take courses of this list by position, up to enseignes_[4], so a smaller school
    // would make them read past its end.
    ASSERT_GE(enseignes_.size(), 5u);
  }
  // The fixture's members are destroyed after this, so slot 1 is released and base 0 made current
  // again while bases_ still exists.
  void TearDown() override {
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
  }

  // The links of a resource and their courses' place and duration, read
  // through the store's current records.
  struct Lien {
    // Two lists are equal when they hold the same links in the same order, with the same four
    // values: a view that walked the index in another order would fail the comparison.
    std::uint32_t Numero, Cours;
    std::int32_t Place, Duree;
    bool operator==(const Lien&) const = default;
  };
  // This moves the current records of both tables and overwrites their buffers. A test that checks
  // those are left alone must do so before calling it.
  static std::vector<Lien> LiensParLeStock(std::uint8_t genre, std::uint32_t ressource) {
    std::vector<Lien> liens;
    void* h = L::Unite().Handle();
    void* hc = C::Unite().Handle();
    // The buffer of the handle doubles as the search key. It is cleared first, as fields left from
    // the previous record could otherwise start the search further along the index.
    std::memset(h, 0, sizeof(TLien));
    static_cast<TLien*>(h)->GenreRessource = genre;
    static_cast<TLien*>(h)->Ressource = ressource;
    Xi::Chercher(h, L::IndexRessource);
    for (; Xi::Statut > 0; Xi::Suivant(h, L::IndexRessource)) {
      const TLien& l = *static_cast<TLien*>(h);
      // The index goes on with the links of other resources, so the first one with another kind or
      // number ends the list. The same test covers a resource without links, where the search
      // stops on someone else's.
      if (l.GenreRessource != genre || l.Ressource != ressource) break;
      // The course is loaded through its own handle, which leaves the walk of the links at its
      // place.
      EXPECT_TRUE(Xi::AllerA(hc, l.Cours));
      const TCours& c = *static_cast<TCours*>(hc);
      liens.push_back({Xi::NumeroCourant(h), l.Cours, c.Place, c.Duree});
    }
    return liens;
  }
  // The same through the views.
  static std::vector<Lien> LiensParLesVues(std::uint8_t genre, std::uint32_t ressource) {
    std::vector<Lien> liens;
    const TVueTable<TLien> vueLiens = L::Unite().Vue();
    const TVueTable<TCours> cours = C::Unite().Vue();
    // The function given to Depuis fills the key, and the cursor it returns already stands on the
    // first candidate. The loop therefore tests Valide before it advances, unlike the cursors from
    // Curseur, which need a first Suivant.
    auto c = vueLiens.Depuis(L::IndexRessource, [&](TLien& l) {
      l.GenreRessource = genre;
      l.Ressource = ressource;
    });
    for (; c.Valide() && c->GenreRessource == genre && c->Ressource == ressource; c.Suivant()) {
      const TCours& k = cours[c->Cours];
      liens.push_back({c.Numero(), c->Cours, k.Place, k.Duree});
    }
    return liens;
  }

  // Members are destroyed in reverse order: the bases go before the scripted answers and the
  // temporary folder, which are still there while the bases are released.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  Gen::TBaseGeneree base_;
  std::vector<std::uint32_t> enseignes_;
};

TEST_F(LectureDesTables, AResourcesLinksAndTheirCoursesReadThroughTheViewsAreThoseOfTheStore) {
  struct Ressource {
    std::uint8_t Genre;
    std::uint32_t Numero;
  };
  std::vector<Ressource> ressources;
  for (const std::uint32_t p : base_.Professeurs) ressources.push_back({L::Professeur, p});
  for (const std::uint32_t c : base_.Classes) ressources.push_back({L::Classe, c});
  for (const std::uint32_t s : base_.Salles) ressources.push_back({L::Salle, s});
  ressources.push_back({L::Professeur, 0});  // no such resource: no link
  std::size_t total = 0;
  for (const Ressource& r : ressources) {
    SCOPED_TRACE(std::to_string(r.Genre) + " " + std::to_string(r.Numero));
    // The current records and a buffer changed without being saved: the
    // views leave them as they are.
    ASSERT_TRUE(C::AllerAuCours(base_.Cours[3]));
    // The value -5 marks the buffer. It would disappear if a view reloaded the record, and would
    // show up as a duration in the list if a view read the buffer instead of the store.
    C::Unite().Tampon()->Duree = -5;
    L::Unite().AllerA(0);
    // The views are read and the current records checked before LiensParLeStock runs, since that
    // one moves both records and would wipe the -5.
    const std::vector<Lien> vues = LiensParLesVues(r.Genre, r.Numero);
    EXPECT_EQ(C::Unite().NumeroCourant(), base_.Cours[3]);
    EXPECT_EQ(C::Unite().Tampon()->Duree, -5);
    EXPECT_EQ(L::Unite().NumeroCourant(), 0u);
    EXPECT_EQ(vues, LiensParLeStock(r.Genre, r.Numero));
    total += vues.size();
  }
  // Two empty lists would agree as well, so the total shows that links were really compared: more
  // than one per course on average.
  EXPECT_GT(total, base_.Cours.size());

  // Another base's view reads that base's store; a number that is no record
  // gives none.
  const TVueTable<TCours> autre = C::Unite().VueDe(1);
  // The view of slot 1 is asked for while base 0 stays current. Slot 1 has no course, so a number
  // that is valid in base 0 finds nothing there.
  EXPECT_EQ(autre.Nombre(), 0u);
  EXPECT_EQ(autre.Si(base_.Cours[0]), nullptr);
  EXPECT_EQ(C::Unite().Vue().Si(0), nullptr);
  EXPECT_NE(C::Unite().Vue().Si(base_.Cours[0]), nullptr);
  // The frame's lookup by key reads through the views: the links of a
  // course as the store's walk of their index gives them, the current
  // record left alone.
  for (const std::uint32_t cours : enseignes_) {
    // The current link is set again on each turn because the store's walk below moves it. It is
    // the last link of the first taught course, a known place from which any move by the lookup
    // can be seen.
    ASSERT_TRUE(L::Unite().AllerA(L::RelationsDuCours(enseignes_[0]).back()));
    const std::uint32_t courant = L::Unite().NumeroCourant();
    const std::vector<std::uint32_t> liens = L::RelationsDuCours(cours);
    EXPECT_EQ(L::Unite().NumeroCourant(), courant);
    std::vector<std::uint32_t> attendus;
    void* h = L::Unite().Handle();
    std::memset(h, 0, sizeof(TLien));
    static_cast<TLien*>(h)->Cours = cours;
    // Statut is tested before the buffer is read: past the end of the index there is no record
    // whose course could be compared.
    for (Xi::Chercher(h, L::IndexCours); Xi::Statut > 0 && static_cast<TLien*>(h)->Cours == cours;
         Xi::Suivant(h, L::IndexCours))
      attendus.push_back(Xi::NumeroCourant(h));
    EXPECT_EQ(liens, attendus);
  }
}

// ---- The change counters

// A link of the course given the group name it has: refused.
bool NomGroupeInchange(std::uint32_t cours) {
  // The course must have at least one link, as front() needs a list that is not empty. The result
  // is the setter's own, false when it refuses.
  const std::uint32_t lien = L::RelationsDuCours(cours).front();
  return L::ModifierNomGroupeRelation(lien, L::Unite().Vue()[lien].NomGroupe.vue());
}

// The counters a change may move: of two tables and of the two bases.
struct Compteurs {
  std::uint64_t Cours, Liens, Base0, Base1;
  static Compteurs Lire() {
    // Unite() answers for the current base, so base 0 is made current while the counters are read.
    // The guard puts the previous base back after the result is built.
    TGarde<std::int32_t> courante(NetBase::BaseCourante, 0);
    return {C::Unite().Modification(), L::Unite().Modification(), NetBase::Modification(0),
            NetBase::Modification(1)};
  }
};

// Every table of base 0 with a store has it in base 0's group, which holds
// the base's counter.
void StocksDansLeGroupeDeLaBase() {
  // Called before the cases and after each of them, so that a store recreated, loaded or restored
  // is also shown to have joined the group. The tables are numbered from 1.
  TNetBase* base = NetBase::Base(0);
  ASSERT_NE(base, nullptr);
  const std::uint64_t* groupe = nullptr;
  for (std::int32_t i = 1; i <= base->NombreTables(); ++i) {
    const void* h = base->Table(i)->Handle();
    if (!h) continue;
    SCOPED_TRACE(base->Table(i)->Nom());
    ASSERT_NE(Xi::Groupe(h), nullptr);
    // The first store found gives the group that the others are compared with. Tables without a
    // store are passed over.
    if (!groupe) groupe = Xi::Groupe(h);
    EXPECT_EQ(Xi::Groupe(h), groupe);
  }
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(*groupe, NetBase::Modification(0));
  if (TNetBase* autre = NetBase::Base(1)) {
    // The two bases must have different groups: with a shared one, a change in slot 1 would move
    // the counter of base 0.
    if (const void* h = autre->TableParNom(C::NomTable)->Handle()) {
      EXPECT_NE(Xi::Groupe(h), groupe);
    }
  }
}

// The cases run in order on the same base and each finds what the earlier ones left. A new case
// must keep enseignes_[0] and its links, which later cases use, and must come before the one that
// empties the links.
TEST_F(LectureDesTables, EveryKindOfChangeMovesTheCountersOfItsTablesAndOfItsBaseOnly) {
  StocksDansLeGroupeDeLaBase();
  const std::uint32_t cours = enseignes_[0];
  const std::uint32_t professeur = base_.Professeurs[0];
  const std::string fichier = dossier_.fichier("Ecole.ZEM");
  // Optional because the journal is opened in Preparer and closed in Faire, and so has to outlive
  // the first of the two functions.
  std::optional<Xi::TJournal> journal;
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  struct Cas {
    const char* Quoi;
    std::function<void()> Preparer;  // before the counters are read
    std::function<void()> Faire;
    // The flags are exact both ways: a counter that moves when its flag is false fails the case
    // just as one that stays still when it is true.
    bool Cours, Liens, Base;  // what must move
  };
  const auto rien = [] {};
  const std::vector<Cas> cas = {
      {"a course created", rien,
       [&] {
         const TCours& c = C::Unite().Vue()[cours];
         ASSERT_TRUE(C::CreerCours(C::Enseignement, c.Matiere, c.Ponderation));
       },
       true, false, true},
      {"a link created", rien,
       [&] { ASSERT_TRUE(L::CreerRelation(cours, base_.Professeurs[1], L::Professeur, Annee)); },
       false, true, true},
      {"a record updated through the store", [&] { ASSERT_TRUE(C::AllerAuCours(cours)); },
       [&] {
         // This changes the buffer alone; the record, and with it the counter, changes at the call
         // to Modifier.
         ++C::Unite().Tampon()->ValeurTri1;
         ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
       },
       true, false, true},
      {"a setter of the current record", [&] { ASSERT_TRUE(C::AllerAuCours(cours)); },
       [&] { ASSERT_TRUE(C::ModifierDureeCoursCourant(C::Unite().Tampon()->Duree + 1)); }, true,
       false, true},
      {"a setter of a record by number", rien,
       [&] {
         // The negated value differs from the stored one, so the setter has a real change to make.
         // NomGroupeInchange does the opposite and gives back the value already there.
         ASSERT_TRUE(C::ModifierFractionnableCours(cours, !C::Unite().Vue()[cours].Fractionnable));
       },
       true, false, true},
      {"a setter of a list",
       [&] {
         Traces::ViderListe(liste);
         Traces::InsererTrie(cours, liste);
         Traces::InsererTrie(enseignes_[1], liste);
       },
       [&] {
         ASSERT_TRUE(C::ModifierModeRepartitionCours(
             liste, static_cast<std::uint8_t>(C::Unite().Vue()[cours].ModeRepartition + 1)));
       },
       true, false, true},
      {"a link deleted", rien,
       [&] { ASSERT_TRUE(L::SupprimerRelation(L::RelationsDuCours(enseignes_[2]).front())); },
       false, true, true},
      {"a course deleted with its links", rien,
       [&] { ASSERT_TRUE(C::SupprimerCours(enseignes_[4], true)); }, true, true, true},
      {"a journal undone",
       [&] {
         journal.emplace();
         ASSERT_TRUE(C::ModifierFractionnableCours(cours, !C::Unite().Vue()[cours].Fractionnable));
       },
       [&] {
         // The change was made in Preparer, so what is measured here is the undoing alone. The
         // counters go forward even though the record returns to its earlier value. The journal is
         // then destroyed before the next case.
         journal->Annuler();
         journal.reset();
       },
       true, false, true},
      {"a base read from its file", [&] { ASSERT_TRUE(bases_.Enregistrer(fichier)); },
       [&] { ASSERT_TRUE(bases_.Charger(fichier, 0)); }, true, true, true},
      {"a snapshot given back",
       [&] {
         // Only a course is changed after the snapshot, yet the links' counter is expected to move
         // too: giving a snapshot back counts as a change of both tables.
         NetBase::Base(0)->PrendreInstantane();
         ASSERT_TRUE(C::ModifierFractionnableCours(cours, !C::Unite().Vue()[cours].Fractionnable));
       },
       [&] { NetBase::Base(0)->RestaurerInstantane(false); }, true, true, true},
      // What changes no record moves nothing.
      {"a base saved again, its records' file positions kept",
       [&] { ASSERT_TRUE(bases_.Enregistrer(fichier)); },
       [&] { ASSERT_TRUE(bases_.Enregistrer(fichier)); }, false, false, false},
      {"a snapshot taken and dropped", rien,
       [&] {
         NetBase::Base(0)->PrendreInstantane();
         NetBase::Base(0)->AbandonnerInstantane();
       },
       false, false, false},
      {"positioning and walking", rien,
       [&] {
         // The functions given to the walks return false, which lets a walk go on to its end.
         C::AllerAuCours(cours);
         C::Unite().Parcourir(C::IndexPlacement, [] { return false; });
         L::ParcourirCoursDeRessource(
             L::Professeur, professeur, C::Enseignement, [](void*) { return false; }, nullptr,
             false, false, false, Annee);
         L::RelationsDuCours(cours);
         C::Unite().Valeur(cours, &TCours::Duree);
       },
       false, false, false},
      {"reading through the views", rien,
       [&] {
         for (auto c = C::Unite().Vue().Curseur(C::IndexMatiere); c.Suivant();)
           L::Unite().Vue().Si(c->Ident);
       },
       false, false, false},
      {"a setter refused", rien, [&] { ASSERT_FALSE(NomGroupeInchange(cours)); }, false, false,
       false},
      {"a change in the other base", rien,
       [&] {
         TGarde<std::int32_t> autre(NetBase::BaseCourante, 1);
         NetBase::Base(1)->TableParNom(C::NomTable)->RecreerStock();
       },
       false, false, false},
      // Last: every link goes.
      {"a table given a new empty store", rien,
       [&] { NetBase::Base(0)->TableParNom(L::NomTable)->RecreerStock(); }, false, true, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    k.Preparer();
    NetBase::BaseCourante = 0;
    const Compteurs avant = Compteurs::Lire();
    // An ASSERT that fails inside Preparer or Faire leaves that function alone: the loop still
    // goes on to the comparisons below.
    k.Faire();
    NetBase::BaseCourante = 0;
    const Compteurs apres = Compteurs::Lire();
    EXPECT_EQ(apres.Cours != avant.Cours, k.Cours);
    EXPECT_EQ(apres.Liens != avant.Liens, k.Liens);
    EXPECT_EQ(apres.Base0 != avant.Base0, k.Base);
    // The case is recognised by its text, so changing that text in the table means changing it
    // here as well.
    EXPECT_EQ(apres.Base1 != avant.Base1, std::string(k.Quoi) == "a change in the other base");
    // A counter never goes back.
    EXPECT_GE(apres.Base0, avant.Base0);
    // The base's counter is at least as high as those of its two tables, including after a store
    // has been replaced.
    EXPECT_GE(apres.Base0, apres.Cours);
    EXPECT_GE(apres.Base0, apres.Liens);
    StocksDansLeGroupeDeLaBase();
  }
  Traces::LibererListe(liste);
}

TEST_F(LectureDesTables, AMergeMovesTheCountersOfTheBaseItFills) {
  TDonneesFusion options;
  WinFusion::InitialiserOptions(options);
  // A base takes another's only with the same calendars.
  bases_.Nouvelle(1);
  // Only the calendars are set, the other sizes keeping the defaults of TTaille. The seed 11 is
  // that of SetUp, so that both bases get the same calendars.
  Gen::TTaille calendriers;
  calendriers.Calendriers = Gen::Petite().Calendriers;
  Gen::TBaseGeneree vide;
  ASSERT_TRUE(Gen::Generer(11, calendriers, vide));
  // The counters are read after the generation, whose own changes would otherwise pass for those
  // of the merge.
  NetBase::BaseCourante = 0;
  const std::uint64_t avant = NetBase::Modification(1);
  // The course table of slot 1 may have no store yet. Zero then stands for its counter, and the
  // merge has to leave one above it.
  const std::uint64_t cours = C::Unite().HandleDe(1) ? Xi::Modification(C::Unite().HandleDe(1)) : 0;
  ASSERT_TRUE(WinFusion::Executer(0, 1, 1, options));
  EXPECT_GT(NetBase::Modification(1), avant);
  EXPECT_GT(Xi::Modification(C::Unite().HandleDe(1)), cours);
  EXPECT_GT(C::Unite().VueDe(1).Nombre(), 0u);
}

// The records of a store, by number.
std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> Articles(const void* h) {
  // The bytes are copied, so a list taken before a setter runs keeps the old values and can be
  // compared with one taken after it. A record added, removed or altered makes the two differ.
  std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> articles;
  const auto taille = Xi::Entete(h)->TailleArticle;
  for (Xi::TCurseurXi c(h, 0); c.Suivant();) {
    const auto* a = static_cast<const std::uint8_t*>(c.Article());
    articles.emplace_back(c.Numero(), std::vector<std::uint8_t>(a, a + taille));
  }
  return articles;
}

// Every setter of every table, given the value a record holds and then the
// value another record holds: the table's counter (and its base's) moves
// whenever the table's records changed, and stays when the setter refused.
TEST_F(LectureDesTables, EverySetterOfEveryTableMovesItsTableWhenItChangesRecordsAndOnlyThen) {
  std::size_t changements = 0;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (u->Brute() || !u->Handle() || u->Description().Modificateurs.empty()) continue;
    SCOPED_TRACE(u->Nom());
    // Two records that are not default ones.
    std::vector<std::uint32_t> numeros;
    // The size is tested before the cursor advances, so the walk stops once two records are found.
    // A table with fewer than two is skipped.
    for (Xi::TCurseurXi c(u->Handle(), 0); numeros.size() < 2 && c.Suivant();)
      if (u->AllerA(c.Numero()) && !u->EstParDefaut()) numeros.push_back(c.Numero());
    if (numeros.size() < 2) continue;
    std::vector<std::uint8_t> valeurs(u->Description().TailleArticle);
    for (const TModificateur& m : u->Description().Modificateurs) {
      // The first source is the record itself, which gives each setter the value already held; the
      // second gives it the value of the other record.
      for (const std::uint32_t source : {numeros[0], numeros[1]}) {
        SCOPED_TRACE(std::to_string(m.Numero) + " " + std::to_string(source));
        // An earlier setter may have removed a record, so the source must still be live.
        // Positioning again also reloads the buffer, so each setter starts from the record as
        // stored.
        if (!Xi::Vivant(u->Handle(), source) || !u->AllerA(numeros[0])) continue;
        // The setter gets its value from a copy, not from the store it is about to change. Memoire
        // is the offset of the field in the record.
        std::memcpy(valeurs.data(), Xi::Article(u->Handle(), source), valeurs.size());
        const auto avant = Articles(u->Handle());
        const std::uint64_t table = u->Modification(), base = NetBase::Modification(0);
        const bool fait = u->ModifierValeur(m.Numero, valeurs.data() + m.Memoire, m.Type);
        const bool change = Articles(u->Handle()) != avant;
        if (change) {
          EXPECT_GT(u->Modification(), table);
          EXPECT_GT(NetBase::Modification(0), base);
          ++changements;
        }
        // A setter that accepts a value without altering any record is left unchecked: its counter
        // may move or stay.
        if (!fait) {
          EXPECT_EQ(u->Modification(), table);
        }
      }
    }
  }
  // Tables and setters can be skipped above, so this makes sure that enough real changes were
  // tested.
  EXPECT_GT(changements, 20u);
}

// ---- A model built from the tables

// A small model of the courses: their total duration and the number of
// links of each teacher, read through the views.
struct ModeleCours {
  std::int64_t Duree = 0;
  std::map<std::uint32_t, std::uint32_t> LiensParProfesseur;
  bool operator==(const ModeleCours&) const = default;

  // This reads the current base, while the cache in the test below is keyed on the counter of base
  // 0: base 0 must be current when the model is built. A teacher without links has no entry in the
  // map.
  static ModeleCours Construire() {
    ModeleCours m;
    for (auto c = C::Unite().Vue().Curseur(0); c.Suivant();) m.Duree += c->Duree;
    for (auto l = L::Unite().Vue().Curseur(L::IndexRessource); l.Suivant();)
      if (l->GenreRessource == L::Professeur) ++m.LiensParProfesseur[l->Ressource];
    return m;
  }
};

TEST_F(LectureDesTables, AModelIsBuiltAgainWhenAndOnlyWhenItsBaseChanged) {
  TCacheModele<ModeleCours> cache;
  int constructions = 0;
  // The count rises only when the cache calls its builder. The direct calls to Construire, made to
  // read the tables or to check the result, are not counted.
  const auto obtenir = [&]() -> const ModeleCours& {
    return cache.Obtenir(NetBase::Modification(0), [&] {
      ++constructions;
      return ModeleCours::Construire();
    });
  };
  const std::uint32_t cours = enseignes_[0];
  const std::string fichier = dossier_.fichier("Ecole.ZEM");
  struct Pas {
    const char* Quoi;
    std::function<void()> Faire;
    bool Reconstruit;
  };
  // The steps add up on one base. The expected number of constructions after each is 1, 1, 1, 1,
  // 1, 2, 3, 4, 4, 5.
  const std::vector<Pas> pas = {
      {"first use", [] {}, true},
      {"nothing changed", [] {}, false},
      {"reading, walking and positioning",
       [&] {
         C::AllerAuCours(cours);
         L::ParcourirCoursDeRessource(
             L::Professeur, base_.Professeurs[0], C::Enseignement, [](void*) { return false; },
             nullptr, false, false, false, Annee);
         ModeleCours::Construire();
       },
       false},
      {"a change in the other base",
       [&] {
         TGarde<std::int32_t> autre(NetBase::BaseCourante, 1);
         NetBase::Base(1)->TableParNom(C::NomTable)->RecreerStock();
       },
       false},
      {"a setter refused", [&] { ASSERT_FALSE(NomGroupeInchange(cours)); }, false},
      {"a duration changed",
       [&] { ASSERT_TRUE(C::ModifierDureeCours(cours, C::Unite().Vue()[cours].Duree + 2)); }, true},
      {"a teacher's link deleted",
       [&] {
         ASSERT_TRUE(L::SupprimerRelation(L::RelationsDuCours(cours, L::Professeur).front()));
       },
       true},
      // The first save gives the records their file positions.
      {"saved", [&] { ASSERT_TRUE(bases_.Enregistrer(fichier)); }, true},
      {"saved again", [&] { ASSERT_TRUE(bases_.Enregistrer(fichier)); }, false},
      {"read again", [&] { ASSERT_TRUE(bases_.Charger(fichier, 0)); }, true},
  };
  // The first step builds the model, so this is set before a step that keeps the model compares
  // its address.
  const ModeleCours* precedent = nullptr;
  int attendues = 0;
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.Quoi);
    p.Faire();
    NetBase::BaseCourante = 0;
    const ModeleCours& m = obtenir();
    attendues += p.Reconstruit ? 1 : 0;
    EXPECT_EQ(constructions, attendues);
    // Never out of date.
    EXPECT_EQ(m, ModeleCours::Construire());
    if (!p.Reconstruit) {
      // The address is compared, not the content: the cache must return the very object it kept,
      // and not an equal one built anew.
      EXPECT_EQ(&m, precedent);
    }
    EXPECT_TRUE(cache.AJour(NetBase::Modification(0)));
    precedent = &m;
  }
  // Forgetting puts the cache out of date although the counter of the base has not moved since the
  // last step.
  cache.Oublier();
  EXPECT_FALSE(cache.AJour(NetBase::Modification(0)));
}

}  // namespace
}  // namespace zem::tests
