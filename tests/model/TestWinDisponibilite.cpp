// The availabilities: their file layout and the records refused at loading,
// the intervals added and removed (the cases of the edge, then thousands of
// random changes against a plain grid of places and weeks), the checks with
// their messages and corrections, the dump, the deletion of their owners,
// the walks and queries, the forbidden weeks and the merge from another base.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests::disponibilites {
namespace {

namespace D = WinDisponibilite;
using TDomaine = TypeDomaineHebdomadaire;
using Textes = std::vector<std::string>;

// The fixture holds one owner of each kind: a teacher, a class, a room and a course. Their numbers
// are kept apart because the same number may exist under several kinds.
class Disponibilites : public BaseCalendrier {
 protected:
  void SetUp() override {
    BaseCalendrier::SetUp();
    // The year stops at week 44, so weeks 45 to 52 can be stored but lie outside it. Several cases
    // on removal, checking and old files rest on that gap.
    WinPreference::InfosBaseCourante().SemainesAnnee = Semaines(1, 44);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    prof_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(ecole_.Construire());
    classe_ = ecole_.c6A;
    ASSERT_TRUE(WinSalle::CreerSalle("B12"));
    salle_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
    cours_ = NouveauCours();
  }

  // The new course stays current on return, and tests rely on it to change its buffer straight
  // away.
  std::uint32_t NouveauCours() {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere_, ponderation_));
    return WinCours::Unite().NumeroCourant();
  }

  EcoleDeTest ecole_;
  std::uint32_t prof_ = 0, classe_ = 0, salle_ = 0, matiere_ = 0, ponderation_ = 0, cours_ = 0;
};

// The records of an owner as "kind first-last [weeks]", sorted.
Textes Intervalles(std::uint8_t ga, std::uint32_t n) {
  Textes t;
  // The walk puts each record in the unit's buffer before calling the action, which reads it there
  // and ignores its argument. Returning false goes on to the next record.
  D::ParcourirDisponibilitesArticle(
      ga, n,
      [&](void*) {
        const TDisponibilite& r = *D::Unite().Tampon();
        std::string s;
        TMethodesDomaine::DomaineEnChaine(r.DomaineDisponibilite, 52, s);
        t.push_back(Format("%d %d-%d ", r.GenreDisponibilite, r.PlaceDebut, r.PlaceFin) + s);
        return false;
      },
      nullptr, true, TDomaine());
  // The sort is on the text, not on the numbers, so expected lists must be written in text order:
  // "2 10-12" would come before "2 3-4".
  std::sort(t.begin(), t.end());
  return t;
}

// ---------------------------------------------------------------------------
// File layout

TEST_F(Disponibilites, ARecordIsReadFromItsOffsetsAndRefusedWhenItsOwnerIsNoRecord) {
  // In the file an owner is named by its Ident, in memory by its record number. Reading turns the
  // first into the second and writing turns it back.
  const std::uint32_t identCours = WinCours::IdentCours(cours_);
  struct Cas {
    const char* Nom;
    std::uint8_t Genre;
    std::uint32_t Ident;
    std::uint32_t Numero;  // 0: refused
  };
  const Cas cas[] = {
      {"teacher", 0, WinProfesseur::IdentProfesseur(prof_), prof_},
      {"class", 1, IdentDans("CLASSE", classe_), classe_},
      {"room", 2, IdentDans("SALLE", salle_), salle_},
      {"course", 3, identCours, cours_},
      {"unknown teacher", 0, 999, 0},
      {"unknown class", 1, 9999, 0},
      {"a kind that names no table", 4, 50, 0},
      {"another kind that names no table", 0xFF, 50, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The record takes 28 bytes: Ident at 0, kind of owner at 4, the owner's Ident at 8, first and
    // last place at 12 and 16, kind of availability at 20 and seven bytes of weeks from 21. Bytes
    // 5 to 7 stay zero.
    OctetsArticle o(28);
    o.Entier(0, 17)
        .Octet(4, k.Genre)
        .Entier(8, k.Ident)
        .Entier(12, 21)
        .Entier(16, 24)
        .Octet(20, 1)
        .Domaine(21, Semaines(3, 9));
    TDisponibilite r{};
    // The answer is false when the owner cannot be found, and the record is then refused. The
    // position passed in is kept in the record.
    const bool lu = D::Unite().LireCourante(o.data(), &r, 0x1C0, 0);
    ASSERT_EQ(lu, k.Numero != 0);
    if (!lu) continue;
    EXPECT_EQ(r.Position, 0x1C0);
    EXPECT_EQ(r.Ident, 17u);
    EXPECT_EQ(r.GenreArticle, k.Genre);
    EXPECT_EQ(r.NumeroArticle, k.Numero);
    EXPECT_EQ(r.PlaceDebut, 21u);
    EXPECT_EQ(r.PlaceFin, 24u);
    EXPECT_EQ(r.GenreDisponibilite, 1);
    EXPECT_EQ(r.DomaineDisponibilite, Semaines(3, 9));
    // The target starts at zero so that the bytes of the layout which hold no field compare equal
    // with those built above.
    std::vector<std::uint8_t> ecrit(28, 0);
    ASSERT_TRUE(D::Unite().Ecrire(&r, ecrit.data(), 0x200, 1));
    EXPECT_EQ(ecrit, o.Octets());
    // Writing moves the record to its new position, from 0x1C0 to 0x200.
    EXPECT_EQ(r.Position, 0x200);
  }
  // The Ident read from the file is now the last one known.
  EXPECT_EQ(D::Unite().DernierIdent(), 17u);
}

TEST_F(Disponibilites, ARecordWhoseOwnerKindNamesNoTableIsLeftOutAtLoadingAndReported) {
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, D::GD_Voeu, 3, 7, Semaines(2, 4)));
  ASSERT_TRUE(
      D::CreerDisponibilite(D::GA_Cours, cours_, D::GD_IndisponibiliteDure, 8, 9, Semaines(1, 52)));
  const std::string fichier = dossier_.fichier("Dispo.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(fichier));
  // The teacher's record in the file, its kind of owner made 6.
  OctetsArticle o(28);
  // The same bytes as the first record created, with its Ident 1. They serve as the pattern to
  // find it in the file, wherever its table lies.
  o.Entier(0, 1)
      .Octet(4, 0)
      .Entier(8, WinProfesseur::IdentProfesseur(prof_))
      .Entier(12, 3)
      .Entier(16, 7)
      .Octet(20, 0)
      .Domaine(21, Semaines(2, 4));
  std::vector<std::uint8_t> octets = LireOctets(fichier);
  const auto it = std::search(octets.begin(), octets.end(), o.Octets().begin(), o.Octets().end());
  ASSERT_NE(it, octets.end());
  // Byte 4 is the kind of owner, and 6 names no table. The rest of the record stays as written, so
  // this byte alone causes the refusal.
  it[4] = 6;
  EcrireOctets(fichier, octets);
  ASSERT_TRUE(bases_.Charger(fichier));
  EXPECT_EQ(D::NombreDeDisponibilites(), 1u);
  const auto& pertes = NetBase::Courante()->PertesLecture();
  ASSERT_EQ(pertes.size(), 1u);
  EXPECT_EQ(pertes[0].Table, "DISPONIBILITE");
  // Two records are read and one inserted: the loss is told as these two counts, and loading
  // itself still succeeds.
  EXPECT_EQ(pertes[0].Lus, 2u);
  EXPECT_EQ(pertes[0].Inseres, 1u);
}

// ---------------------------------------------------------------------------
// Intervals

struct Operation {
  // True adds the interval and false takes it away. The merge test reuses the type for records it
  // creates directly and does not look at this field.
  bool Ajout;
  std::uint8_t Genre;
  std::uint32_t Debut, Fin;
  TDomaine Semaines;
};

// The kinds are 0 for a wish, 1 for soft, 2 for hard, 3 and 4 for the replacement priorities. Hard
// drives out soft and wishes, soft drives out wishes, and a weaker kind added later fills what the
// stronger leaves free. The priorities exclude each other and ignore the other three.
TEST_F(Disponibilites, IntervalsAreJoinedCutAndKeptApartByKind) {
  const TDomaine s12 = Semaines(1, 2), s23 = Semaines(2, 3), s15 = Semaines(1, 5);
  struct Cas {
    const char* Nom;
    // They run in the order given, which matters: each one acts on the records left by those
    // before it.
    std::vector<Operation> Operations;
    Textes Attendus;
  };
  // Where two intervals of a kind overlap, the shared places take the weeks of both: 0-5 in weeks
  // 1 to 2 and 3-8 in weeks 2 to 3 give 3-5 in weeks 1 to 3. A removal that leaves a record no
  // week of the year deletes it there, even if it held weeks 45 to 52; with weeks 21 to 44 still
  // left, those beyond stay too.
  const Cas cas[] = {
      {"adjacent, same weeks: joined",
       {{true, 0, 0, 3, s12}, {true, 0, 4, 6, s12}},
       {"0 0-6 [1..2]"}},
      {"adjacent, other weeks: apart",
       {{true, 0, 0, 3, s12}, {true, 0, 4, 6, s23}},
       {"0 0-3 [1..2]", "0 4-6 [2..3]"}},
      {"a gap filled joins both sides",
       {{true, 1, 0, 2, s12}, {true, 1, 6, 9, s12}, {true, 1, 3, 5, s12}},
       {"1 0-9 [1..2]"}},
      {"overlap, other weeks: three records",
       {{true, 0, 0, 5, s12}, {true, 0, 3, 8, s23}},
       {"0 0-2 [1..2]", "0 3-5 [1..3]", "0 6-8 [2..3]"}},
      {"overlap inside, weeks within: nothing changes",
       {{true, 2, 0, 9, s15}, {true, 2, 3, 4, s12}},
       {"2 0-9 [1..5]"}},
      {"one week taken from the middle",
       {{true, 0, 0, 5, s15}, {false, 0, 0, 5, {3}}},
       {"0 0-5 [1..2,4..5]"}},
      {"places of weeks the record lacks still cut it",
       {{true, 0, 0, 9, s12}, {false, 0, 3, 5, {7}}},
       {"0 0-2 [1..2]", "0 3-5 [1..2]", "0 6-9 [1..2]"}},
      {"a removal over two records of other weeks takes both",
       {{true, 0, 0, 3, {1}}, {true, 0, 0, 3, {2}}, {false, 0, 0, 3, s12}},
       {}},
      {"a removal across records keeps what lies outside it",
       {{true, 1, 0, 3, {1}}, {true, 1, 2, 7, {2}}, {false, 1, 1, 5, s12}},
       {"1 0-0 [1]", "1 6-7 [2]"}},
      {"a wish gives way to a hard unavailability in some weeks",
       {{true, 2, 5, 8, Semaines(1, 4)}, {true, 0, 3, 10, Semaines(1, 8)}},
       {"0 3-4 [1..8]", "0 5-8 [5..8]", "0 9-10 [1..8]", "2 5-8 [1..4]"}},
      {"a hard unavailability takes wishes and soft ones away around it",
       {{true, 0, 0, 9, Semaines(1, 4)},
        {true, 1, 0, 9, Semaines(5, 6)},
        {true, 2, 3, 5, Semaines(1, 6)}},
       {"0 0-2 [1..4]", "0 6-9 [1..4]", "1 0-2 [5..6]", "1 6-9 [5..6]", "2 3-5 [1..6]"}},
      {"a soft unavailability gives way to a hard one, takes a wish",
       {{true, 0, 0, 4, s12}, {true, 2, 0, 1, s12}, {true, 1, 0, 4, s12}},
       {"1 2-4 [1..2]", "2 0-1 [1..2]"}},
      {"the replacement priorities take each other's places",
       {{true, 3, 0, 5, s12}, {true, 4, 2, 3, {2}}},
       {"3 0-1 [1..2]", "3 2-3 [1]", "3 4-5 [1..2]", "4 2-3 [2]"}},
      {"a removal over the school year leaves nothing of a record of every week",
       {{true, 2, 0, 5, Semaines(1, 52)}, {false, 2, 0, 5, Semaines(1, 44)}},
       {}},
      {"... and keeps the places around it whole",
       {{true, 2, 0, 9, Semaines(1, 52)}, {false, 2, 3, 5, Semaines(1, 44)}},
       {"2 0-2 [1..52]", "2 6-9 [1..52]"}},
      {"weeks of the year still left keep those beyond it",
       {{true, 2, 0, 5, Semaines(1, 52)}, {false, 2, 0, 5, Semaines(1, 20)}},
       {"2 0-5 [21..52]"}},
      {"replacement slots leave the other kinds alone",
       {{true, 2, 0, 5, s12}, {true, 3, 0, 5, s12}},
       {"2 0-5 [1..2]", "3 0-5 [1..2]"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    D::SupprimerDisponibilitesDuGenre(D::GA_Professeur, prof_, 0);
    // The cases share one teacher, so all five kinds are emptied before each case, or its records
    // would join those of the case before.
    for (std::uint8_t g = 0; g < 5; ++g)
      D::SupprimerDisponibilitesDuGenre(D::GA_Professeur, prof_, g);
    for (const Operation& o : k.Operations) {
      if (o.Ajout)
        EXPECT_TRUE(
            D::AjouterDisponibilite(D::GA_Professeur, prof_, o.Genre, o.Debut, o.Fin, o.Semaines));
      else
        EXPECT_TRUE(
            D::RetirerDisponibilite(D::GA_Professeur, prof_, o.Genre, o.Debut, o.Fin, o.Semaines));
    }
    EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), k.Attendus);
  }
}

// The two calls answer differently for a missing owner. Creating reports the failure, while adding
// returns true and stores nothing, so its answer does not prove that a record exists.
TEST_F(Disponibilites, AnOwnerThatIsNoRecordGetsNothing) {
  EXPECT_FALSE(D::CreerDisponibilite(D::GA_Professeur, 99, 0, 1, 2, Semaines(1, 2)));
  EXPECT_FALSE(D::CreerDisponibilite(D::GA_Classe, 0, 0, 1, 2, Semaines(1, 2)));
  EXPECT_TRUE(D::AjouterDisponibilite(D::GA_Salle, 77, 0, 1, 2, Semaines(1, 2)));
  EXPECT_EQ(D::NombreDeDisponibilites(), 0u);
}

// Each step makes one random change through the module and the same change on the grid, then
// compares all three owners with their grids. A wrong join or cut is thus caught at the step that
// made it.
TEST_F(Disponibilites, ThousandsOfRandomChangesKeepThePlacesAndWeeksOfAPlainGrid) {
  constexpr int Places = 10, SemainesMax = 6, Genres = 5;
  // The model: per owner, kind, place and week, whether it is held.
  struct Proprietaire {
    std::uint8_t Genre;
    std::uint32_t Numero;
    // The weeks are counted from 1, so the last dimension has one more cell and index 0 is not
    // used.
    std::array<std::array<std::array<bool, SemainesMax + 1>, Places>, Genres> Grille{};
  };
  std::vector<Proprietaire> proprietaires = {
      {D::GA_Professeur, prof_, {}}, {D::GA_Cours, cours_, {}}, {D::GA_Classe, classe_, {}}};
  // The seed is fixed, so a step number in a failure message points to the same change on the next
  // run with the same library.
  std::mt19937 hasard(20260913);
  const auto tirer = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
  for (int pas = 0; pas < 10000; ++pas) {
    Proprietaire& p = proprietaires[static_cast<std::size_t>(tirer(0, 2))];
    // Six changes in ten are additions, which keeps the grids partly filled and gives the removals
    // something to cut.
    const bool ajout = tirer(0, 99) < 60;
    const auto k = static_cast<std::uint8_t>(tirer(0, Genres - 1));
    int d = tirer(0, Places - 1), f = tirer(0, Places - 1);
    if (d > f) std::swap(d, f);
    TDomaine w;
    // Each week has one chance in three. All six are missed about nine times in a hundred, and the
    // draw then starts again, so no change is made with an empty set of weeks.
    while (w.Vide())
      for (int s = 1; s <= SemainesMax; ++s)
        if (tirer(0, 2) == 0) w.Inclure(s);
    const auto ud = static_cast<std::uint32_t>(d), uf = static_cast<std::uint32_t>(f);
    if (ajout)
      D::AjouterDisponibilite(p.Genre, p.Numero, k, ud, uf, w);
    else
      D::RetirerDisponibilite(p.Genre, p.Numero, k, ud, uf, w);
    // The same change on the grid.
    for (int place = d; place <= f; ++place)
      for (int s = 1; s <= SemainesMax; ++s) {
        if (!w.Contient(s)) continue;
        auto& g = p.Grille;
        const auto pl = static_cast<std::size_t>(place), se = static_cast<std::size_t>(s);
        // A removal touches its own kind alone. It brings back nothing that this kind had driven
        // out earlier.
        if (!ajout) {
          g[k][pl][se] = false;
          continue;
        }
        switch (k) {
          case 0:
            // A wish already held stays; a new one is taken where the place and week are neither
            // soft nor hard.
            g[0][pl][se] = g[0][pl][se] || (!g[1][pl][se] && !g[2][pl][se]);
            break;
          case 1:
            // Soft removes the wish, but it is not recorded under a hard unavailability.
            g[0][pl][se] = false;
            g[1][pl][se] = !g[2][pl][se];
            break;
          case 2:
            // Hard takes the place and week from both weaker kinds.
            g[0][pl][se] = g[1][pl][se] = false;
            g[2][pl][se] = true;
            break;
          default:
            // The two priorities exclude each other: adding 3 clears 4 and adding 4 clears 3, with
            // kinds 0 to 2 left as they are.
            g[k == 3 ? 4 : 3][pl][se] = false;
            g[k][pl][se] = true;
            break;
        }
      }
    // Every owner's records against its grid: no place and week held twice
    // by a kind, and nothing more or less than the grid.
    for (const Proprietaire& q : proprietaires) {
      // A count and not a flag: two records of one kind covering the same place and week give 2,
      // which a boolean would hide.
      std::array<std::array<std::array<int, SemainesMax + 1>, Places>, Genres> compte{};
      bool horsGrille = false;
      D::ParcourirDisponibilitesArticle(
          q.Genre, q.Numero,
          [&](void*) {
            const TDisponibilite& r = *D::Unite().Tampon();
            // These bounds are tested before the values serve as indexes into the count. Returning
            // true ends the walk at the first bad record.
            if (r.PlaceFin >= Places || r.PlaceDebut > r.PlaceFin ||
                r.DomaineDisponibilite.Vide() || r.GenreDisponibilite >= Genres) {
              horsGrille = true;
              return true;
            }
            for (std::uint32_t place = r.PlaceDebut; place <= r.PlaceFin; ++place)
              for (int s = 1; s <= SemainesMax; ++s)
                if (r.DomaineDisponibilite.Contient(s))
                  ++compte[r.GenreDisponibilite][place][static_cast<std::size_t>(s)];
            return false;
          },
          nullptr, true, TDomaine());
      // The assertion stands outside the action because a fatal one can be used only in a function
      // that returns nothing, and the action returns a boolean.
      ASSERT_FALSE(horsGrille) << "step " << pas;
      for (std::size_t g = 0; g < Genres; ++g)
        for (std::size_t place = 0; place < Places; ++place)
          for (std::size_t s = 1; s <= SemainesMax; ++s)
            ASSERT_EQ(compte[g][place][s], q.Grille[g][place][s] ? 1 : 0)
                << "step " << pas << ", owner " << int(q.Genre) << ", kind " << g << ", place "
                << place << ", week " << s;
    }
  }
}

TEST_F(Disponibilites, RectanglesOfACourseAreCutByDayAndAChildActsThroughItsParent) {
  const int ppj = WinPreference::DimensionsGrille(0).PlacesParJour;
  ASSERT_TRUE(WinCours::AllerAuCours(cours_));
  // Days 1 and 2, places 3 to 4 of each. The rectangle gives one interval per day because the
  // places between them, from 5 of the first day to 2 of the next, are not in it.
  EXPECT_EQ(D::AjouterDisponibiliteCoursCourantJours(2, Semaines(1, 3), 1, 2, 3, 4), 0);
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  Textes attendus = {Format("2 %d-%d [1..3]", u(ppj + 3), u(ppj + 4)),
                     Format("2 %d-%d [1..3]", u(2 * ppj + 3), u(2 * ppj + 4))};
  EXPECT_EQ(Intervalles(D::GA_Cours, cours_), attendus);
  // Whole days are one interval.
  EXPECT_EQ(D::AjouterDisponibiliteCoursCourantJours(0, Semaines(5, 6), 3, 4, 0, ppj - 1), 0);
  attendus.push_back(Format("0 %d-%d [5..6]", u(3 * ppj), u(5 * ppj - 1)));
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Intervalles(D::GA_Cours, cours_), attendus);
  // A child adds nothing, and removes from its parent.
  const std::uint32_t fils = NouveauCours();
  // The course just created is still current, so its buffer can be turned into a child of the
  // first one.
  WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
  WinCours::Unite().Tampon()->CoursPere = cours_;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // The answer is 0 here too, yet neither the child nor its parent gains an interval; the last
  // comparison would show one on the parent.
  EXPECT_EQ(D::AjouterDisponibiliteCoursCourantJours(2, Semaines(1, 3), 0, 0, 0, 1), 0);
  EXPECT_TRUE(Intervalles(D::GA_Cours, fils).empty());
  EXPECT_EQ(D::RetirerDisponibiliteCoursCourantJours(0, Semaines(5, 6), 3, 4, 0, ppj - 1), 0);
  // The list is sorted, so its first entry is the wish of days 3 and 4, the one the child has just
  // removed from its parent.
  attendus.erase(attendus.begin());
  EXPECT_EQ(Intervalles(D::GA_Cours, cours_), attendus);
}

// ---------------------------------------------------------------------------
// Checks

TEST_F(Disponibilites, EveryCheckRunsAndReportsInItsOwnWords) {
  const std::uint32_t places =
      static_cast<std::uint32_t>(WinPreference::DimensionsGrille(0).PlacesParSemaine);
  // A record with several faults at once: each is told.
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 7, places + 3, places + 1, {}));
  const std::uint32_t n = D::Unite().NumeroCourant();
  // Seven bytes hold the weeks, one bit each. Bit 5 of byte 6 is 6 * 8 + 5 = 53, one past the last
  // week a record may hold.
  D::Unite().Tampon()->DomaineDisponibilite.Octets[6] = 0x20;  // week 53
  ASSERT_TRUE(Xi::Modifier(D::Unite().Handle()));
  // The first argument asks for corrections and the second for messages. Here the faults are told
  // and nothing is changed, so the record is still counted below.
  EXPECT_FALSE(D::VerifierDisponibiliteCourante(false, true));
  const std::string id = Format("Disponibilite : N°%d;", n);
  EXPECT_EQ(Messages(),
            (Textes{"GenreDisponibilite incorrect pour la disponibilite " + id,
                    "PlaceDebut incorrect pour la disponibilite " + id,
                    "PlaceFin incorrect pour la disponibilite " + id,
                    "PlaceDebut > PlaceFin pour la disponibilite " + id,
                    "DomaineDisponibilite plus grand que domaine plein pour la disponibilite " + id,
                    "DomaineDisponibilite incorrect pour la disponibilite " + id}));
  EXPECT_EQ(D::NombreDeDisponibilites(), 1u);
  // Fixed: the kind cannot be mended, the record goes at the first step.
  EXPECT_FALSE(D::VerifierTableDisponibilite(true, false));
  EXPECT_EQ(D::NombreDeDisponibilites(), 0u);
}

TEST_F(Disponibilites, ChecksMendWhatTheyCanAndDeleteTheRest) {
  const std::uint32_t places =
      static_cast<std::uint32_t>(WinPreference::DimensionsGrille(0).PlacesParSemaine);
  const std::uint32_t fils = NouveauCours();
  // A child holds no availabilities of its own, so a record that names it as owner is a fault even
  // though the course exists.
  WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  TDomaine semaine0 = Semaines(1, 2);
  semaine0.Octets[0] |= 1;  // week 0, which a file may hold
  struct Cas {
    const char* Nom;
    std::uint8_t GenreArticle;
    std::uint32_t Numero;
    std::uint8_t Genre;
    std::uint32_t Debut, Fin;
    TDomaine Semaines;
    bool Reste;  // the record is still there after fixing
    std::uint32_t DebutCorrige, FinCorrige;
    TDomaine SemainesCorrigees;
  };
  // Places past the week are brought back to its last place, and weeks outside the year are
  // dropped. An interval left without weeks, one that ends before it starts, and one without a
  // valid owner are deleted. Places 5 to 3 are not swapped.
  const Cas cas[] = {
      {"end beyond the week", 0, prof_, 0, 4, places + 5, Semaines(1, 3), true, 4, places - 1,
       Semaines(1, 3)},
      {"start beyond the week", 0, prof_, 0, places, places - 1, Semaines(1, 3), true, places - 1,
       places - 1, Semaines(1, 3)},
      {"weeks beyond the year", 0, prof_, 1, 2, 3, semaine0, true, 2, 3, Semaines(1, 2)},
      {"no week of the year", 0, prof_, 1, 2, 3, {50}, false, 0, 0, {}},
      {"end before start", 0, prof_, 1, 5, 3, Semaines(1, 2), false, 0, 0, {}},
      {"owner of no table", 4, prof_, 1, 1, 3, Semaines(1, 2), false, 0, 0, {}},
      {"owner that is no record", 1, 999, 1, 1, 3, Semaines(1, 2), false, 0, 0, {}},
      {"a child course", 3, fils, 2, 1, 3, Semaines(1, 2), false, 0, 0, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The buffer is filled by hand and inserted as it is, because CreerDisponibilite would refuse
    // the owners that do not exist.
    D::Unite().Initialiser(D::Unite().Tampon());
    TDisponibilite& r = *D::Unite().Tampon();
    r.GenreArticle = k.GenreArticle;
    r.NumeroArticle = k.Numero;
    r.GenreDisponibilite = k.Genre;
    r.PlaceDebut = k.Debut;
    r.PlaceFin = k.Fin;
    r.DomaineDisponibilite = k.Semaines;
    ASSERT_TRUE(D::InsererDisponibiliteCourante());
    const std::uint32_t n = D::Unite().NumeroCourant();
    // The answer is false when a fault was found, even if it has been mended. The second check
    // further down answers true on the mended record.
    EXPECT_FALSE(D::VerifierDisponibiliteCourante(true, false));
    ASSERT_EQ(D::ExisteDisponibilite(n), k.Reste);
    if (k.Reste) {
      const TDisponibilite c = CopieArticle(D::Unite(), n);
      EXPECT_EQ(c.PlaceDebut, k.DebutCorrige);
      EXPECT_EQ(c.PlaceFin, k.FinCorrige);
      EXPECT_EQ(c.DomaineDisponibilite, k.SemainesCorrigees);
      ASSERT_TRUE(D::AllerALaDisponibilite(n));
      EXPECT_TRUE(D::VerifierDisponibiliteCourante(true, false));
      // The record is removed so that the next case starts without it and cannot be taken for a
      // duplicate of it.
      D::SupprimerDisponibilite(n, false);
    }
  }
}

// Checking the first of three equal records removes the two others and gives one message for both.
// The checked record is the one that stays.
TEST_F(Disponibilites, DuplicatesAreDeletedByTheCheckOfTheFirst) {
  for (int i = 0; i < 3; ++i) {
    D::Unite().Initialiser(D::Unite().Tampon());
    TDisponibilite& r = *D::Unite().Tampon();
    r.NumeroArticle = prof_;
    r.PlaceDebut = 2;
    r.PlaceFin = 4;
    r.DomaineDisponibilite = Semaines(1, 3);
    ASSERT_TRUE(D::InsererDisponibiliteCourante());
  }
  // The check works on the current record, and the insertions left the third one current.
  ASSERT_TRUE(D::AllerALaDisponibilite(1));
  EXPECT_FALSE(D::VerifierDisponibiliteCourante(true, true));
  EXPECT_EQ(Messages(),
            Textes{"Il existe des doublons pour la disponibilite Disponibilite : N°1;"});
  EXPECT_EQ(D::NombreDeDisponibilites(), 1u);
  EXPECT_TRUE(D::VerifierTableDisponibilite(true, true));
  EXPECT_TRUE(Messages().empty());
}

// A refused owner leaves the record with the one it had, whether the number is 0 or one that no
// teacher bears.
TEST_F(Disponibilites, TheSetterOfTheOwnerRefusesNoRecord) {
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 0, 1, 2, Semaines(1, 2)));
  EXPECT_FALSE(D::ModifierArticleDisponibiliteCourante(0));
  EXPECT_FALSE(D::ModifierArticleDisponibiliteCourante(999));
  EXPECT_EQ(D::NumeroArticleDisponibiliteCourante(), prof_);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Paul"));
  EXPECT_TRUE(D::ModifierArticleDisponibiliteCourante(WinProfesseur::Unite().NumeroCourant()));
}

// The places of an interval stay in order whichever setter changes them:
// a change that would put the first after the last is refused, the record
// unchanged; equal places are in order.
TEST_F(Disponibilites, NoSetterPutsTheFirstPlaceAfterTheLast) {
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 0, 4, 6, Semaines(1, 2)));
  const std::uint32_t n = D::Unite().NumeroCourant();
  struct Cas {
    const char* Nom;
    std::function<bool()> Changer;
    bool Fait;
    std::uint32_t Debut, Fin;
  };
  // The cases run on one record and build on each other. Two refusals leave 4-6, the third case
  // sets 5-5, and the last moves the first place to 2 and keeps the 5 as the end.
  const Cas cas[] = {
      {"both places reversed", [] { return D::ModifierPlacesDisponibiliteCourante(7, 5); }, false,
       4, 6},
      {"the first place, described setter",
       [] { return D::Unite().Modifier(D::ChampPlaces, std::uint32_t{9}); }, false, 4, 6},
      {"equal places", [] { return D::ModifierPlacesDisponibiliteCourante(5, 5); }, true, 5, 5},
      {"the first place before the last, described setter",
       [] { return D::Unite().Modifier(D::ChampPlaces, std::uint32_t{2}); }, true, 2, 5},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The record is fetched again so that each setter starts from what is stored and not from a
    // buffer changed by the case before.
    ASSERT_TRUE(D::AllerALaDisponibilite(n));
    EXPECT_EQ(k.Changer(), k.Fait);
    const TDisponibilite c = CopieArticle(D::Unite(), n);
    EXPECT_EQ(c.PlaceDebut, k.Debut);
    EXPECT_EQ(c.PlaceFin, k.Fin);
    EXPECT_EQ(D::Unite().Tampon()->PlaceDebut, k.Debut);  // the buffer as the record
  }
  EXPECT_TRUE(D::VerifierTableDisponibilite(false, false));
}

// ---------------------------------------------------------------------------
// Dump and texts

TEST_F(Disponibilites, TheDumpNamesTheOwnerAfterItsTable) {
  // Two separate runs of weeks, to show that the dump writes a run as 1..3 and a single week as 7.
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, D::GD_IndisponibiliteSouple, 4, 6,
                                    Semaines({{1, 3}, {7, 7}})));
  const std::uint32_t n = D::Unite().NumeroCourant();
  // The numbers choose the fields and their order: 0 is the record's number, 3 the kind of owner,
  // 4 the owner, 5 and 6 the places, 7 the kind and 8 the weeks. The owner's field takes the name
  // of its table as label.
  EXPECT_EQ(D::DecrireDisponibiliteCourante({0, 3, 4, 5, 6, 7, 8}, "fin", 14, false, false),
            Format(" Disponibilite : N°%d; GenreArticle = Professeur; Professeur = %d; "
                   "PlaceDebut = 4; PlaceFin = 6; GenreDisponibilite = Indisponibilité souple; "
                   "DomaineDisponibilite = [1..3,7]; fin",
                   n, prof_));
  // With this option the owner is given by its Ident, the number that files use, in place of its
  // record number.
  EXPECT_EQ(D::DecrireDisponibiliteCourante({4}, "", 0, true, false),
            Format("Disponibilite : Professeur = %d;", WinProfesseur::IdentProfesseur(prof_)));
  EXPECT_EQ(D::TexteGenreArticleCourant(), "GA_Professeur");
  EXPECT_EQ(D::TexteGenreDisponibiliteCourante(), "GD_IndisponibiliteSouple");
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Cours, cours_, D::GD_PlageRemplacementPriorite1, 4, 6,
                                    Semaines(1, 2)));
  EXPECT_EQ(
      D::DecrireDisponibiliteCourante({3, 4, 7}, "", 0, false, false),
      Format("Disponibilite : GenreArticle = Cours; Cours = %d; GenreDisponibilite = ;", cours_));
  // The replacement priorities have no text. The dump above keeps the label with nothing after it,
  // and the name itself is empty.
  EXPECT_EQ(D::TexteGenreDisponibiliteCourante(), "");
  // A number that names no record gives a line saying so.
  EXPECT_EQ(D::DecrireDisponibilite(99, {0}, "", 2, false, false), "  Disponibilite N°99 inconnu");
}

// ---------------------------------------------------------------------------
// Owners

TEST_F(Disponibilites, TheDeletionOfAnOwnerTakesItsAvailabilities) {
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 0, 1, 2, Semaines(1, 2)));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 2, 5, 6, Semaines(1, 2)));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Cours, cours_, 2, 5, 6, Semaines(1, 2)));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, classe_, 2, 5, 6, Semaines(1, 2)));
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(prof_, false));
  EXPECT_TRUE(Intervalles(D::GA_Professeur, prof_).empty());
  ASSERT_TRUE(WinCours::SupprimerCours(cours_, false));
  EXPECT_TRUE(Intervalles(D::GA_Cours, cours_).empty());
  EXPECT_EQ(D::NombreDeDisponibilites(), 1u);
}

TEST_F(Disponibilites, CopiesGoToAnotherOwnerOfTheSameKind) {
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 0, 1, 2, Semaines(1, 2)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 2, 5, 9, Semaines(3, 4)));
  // The new course becomes current, which makes it the target: the copy takes the source as
  // argument and gives to the current course.
  const std::uint32_t autre = NouveauCours();
  D::CopierDisponibilitesDuCours(cours_);
  EXPECT_EQ(Intervalles(D::GA_Cours, autre), Intervalles(D::GA_Cours, cours_));
  // The copy walks other records but must leave the current course where it was.
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), autre);
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, WinProfesseur::NumeroProfesseurParDefaut(),
                                      2, 0, 3, Semaines(1, 52)));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(prof_));
  // Like the copy between courses, this one writes to the current resource, hence the move to the
  // teacher just before.
  D::CopierDisponibilitesParDefautVersRessourceCourante(0);
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), Textes{"2 0-3 [1..52]"});
  // A new class starts with the default class's.
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Classe, WinClasse::NumeroClasseParDefaut(), 1, 5, 6,
                                      Semaines(1, 10)));
  // No copy is asked for here: creating the class is enough to give it the default class's
  // intervals.
  ASSERT_TRUE(WinClasse::CreerClasse("2nde C"));
  EXPECT_EQ(Intervalles(D::GA_Classe, WinClasse::Unite().NumeroCourant()), Textes{"1 5-6 [1..10]"});
}

// ---------------------------------------------------------------------------
// Walks, queries and forbidden weeks

TEST_F(Disponibilites, AResourceAnswersItsStrongestKindAtAPlaceAndWeek) {
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, D::GD_Voeu, 0, 9, Semaines(1, 4)));
  ASSERT_TRUE(
      D::AjouterDisponibilite(D::GA_Professeur, prof_, D::GD_IndisponibiliteSouple, 3, 4, {2}));
  ASSERT_TRUE(
      D::AjouterDisponibilite(D::GA_Professeur, prof_, D::GD_IndisponibiliteDure, 5, 5, {3}));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, D::GD_PlageRemplacementPriorite1, 7,
                                      8, {1}));
  struct Cas {
    int Semaine;
    std::uint32_t Place;
    std::uint32_t Drapeau;
  };
  // At place 3 in week 2 the soft unavailability hides the wish; at place 4 in week 3, where soft
  // does not apply, the wish shows again. The replacement slot at place 7 has no flag of its own
  // here, so the wish is the answer.
  const Cas cas[] = {{1, 0, 0x10000000}, {2, 3, 0x20000000}, {3, 5, 0x40000000},
                     {3, 4, 0x10000000}, {5, 0, 0},          {1, 7, 0x10000000}};
  for (const Cas& k : cas)
    EXPECT_EQ(D::DrapeauDisponibiliteRessource(0, prof_, k.Semaine, k.Place), k.Drapeau)
        << k.Semaine << " " << k.Place;
  // Over several weeks the flags are gathered, not ranked. Place 5 is a wish in weeks 1 and 2 and
  // hard in week 3: 0x10000000 and 0x40000000 give 0x50000000.
  EXPECT_EQ(D::DrapeauxDisponibiliteRessourceSemaines(0, prof_, 5, Semaines(1, 3)), 0x50000000u);
  EXPECT_EQ(D::DrapeauxDisponibiliteRessourceSemaines(0, prof_, 5, TDomaine()), 0u);
  // The same number under another kind finds nothing: kind and number together name an owner.
  EXPECT_EQ(D::DrapeauDisponibiliteRessource(1, prof_, 1, 0), 0u);
  // A replacement slot makes the place unavailable; a soft one only when it counts.
  EXPECT_TRUE(D::EstPlaceIndisponibleRessource(0, prof_, {1}, 7, false));
  EXPECT_FALSE(D::EstPlaceIndisponibleRessource(0, prof_, {2}, 3, false));
  EXPECT_TRUE(D::EstPlaceIndisponibleRessource(0, prof_, {2}, 3, true));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(prof_));
  // This form takes the current teacher, then the week before the place. Its last argument says
  // whether a soft unavailability counts.
  EXPECT_TRUE(D::EstIndisponible(0, 3, 5, false));
  EXPECT_FALSE(D::EstIndisponible(0, 2, 3, false));
  EXPECT_TRUE(D::EstIndisponible(0, 2, 3, true));
}

TEST_F(Disponibilites, PartsAndRoomsInAGroupUseTheirOwnersAvailabilities) {
  const std::uint32_t partie = ecole_.anglais;
  ASSERT_TRUE(WinSalle::CreerSalle("Labos"));
  const std::uint32_t groupe = WinSalle::Unite().NumeroCourant();
  // The answer is the root group of a room, or 0 for a room in no group. The group itself gets 0
  // and so remains its own owner.
  D::Services.GroupeDeSallesRacine = [&](std::uint32_t s) { return s == salle_ ? groupe : 0u; };
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Classe, classe_, 2, 4, 4, {2}));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Salle, groupe, 1, 6, 6, {2}));
  EXPECT_EQ(D::ProprietaireDesDisponibilites(3, partie), classe_);
  EXPECT_EQ(D::ProprietaireDesDisponibilites(4, salle_), groupe);
  EXPECT_EQ(D::ProprietaireDesDisponibilites(4, groupe), groupe);
  // The part and the room have no records of their own in this test. The flags come from the
  // class, hard at place 4, and from the group, soft at place 6.
  EXPECT_EQ(D::DrapeauDisponibiliteRessource(3, partie, 2, 4), 0x40000000u);
  EXPECT_EQ(D::DrapeauDisponibiliteRessource(4, salle_, 2, 6), 0x20000000u);
  // Kinds of resources and kinds of owners are two separate numberings, so they must be converted
  // and not compared. A course is no resource and gives 0.
  EXPECT_EQ(D::GenreArticleDeGenreRessource(1), D::GA_Professeur);
  EXPECT_EQ(D::GenreRessourceDeGenreArticle(D::GA_Salle), 4);
  EXPECT_EQ(D::GenreRessourceDeGenreArticle(D::GA_Cours), 0);
}

TEST_F(Disponibilites, ForbiddenWeeksOfEachPlaceAndTheDaysThatStillHoldAFreeRun) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const int ppj = WinPreference::DimensionsGrille(0).PlacesParJour;
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  // Monday all day in weeks 1-2, Tuesday's places 2 and 5 in week 1, soft on
  // Wednesday's first place in week 3.
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 2, 0, u(ppj - 1), Semaines(1, 2)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 2, u(ppj + 2), u(ppj + 2), {1}));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 2, u(ppj + 5), u(ppj + 5), {1}));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 1, u(2 * ppj), u(2 * ppj), {3}));
  const TDomaine w = Semaines(1, 3);
  // The result is a table asked by place and week, true where the place is forbidden.
  // JoursPossiblesRessource below gives one asked by day and week, true where the day is still
  // possible.
  auto t = D::SemainesInterditesRessource(0, prof_, w);
  EXPECT_TRUE(t->Contient(0, 1) && t->Contient(ppj - 1, 2) && !t->Contient(0, 3));
  EXPECT_TRUE(t->Contient(ppj + 2, 1) && !t->Contient(ppj + 3, 1));
  EXPECT_TRUE(t->Contient(2 * ppj, 3));
  // Soft unavailabilities of teachers left out by the base's option.
  infos.OptionsCalcul.Inclure(30);
  EXPECT_FALSE(D::SemainesInterditesRessource(0, prof_, w)->Contient(2 * ppj, 3));
  infos.OptionsCalcul.Exclure(30);
  // A run of 3 free places: Monday never in weeks 1-2; Tuesday in week 1 still (places 6...).
  auto jours = D::JoursPossiblesRessource(0, prof_, w, 3);
  EXPECT_FALSE(jours->Contient(0, 1) || jours->Contient(0, 2));
  EXPECT_TRUE(jours->Contient(0, 3) && jours->Contient(1, 1) && jours->Contient(2, 3));
  // Tuesday of week 1 has places 2 and 5 taken, which leaves runs of 2, 2 and ppj - 6 places. A
  // run of ppj - 5 is one too long for it, while in week 2 the whole day is free.
  auto longs = D::JoursPossiblesRessource(0, prof_, w, ppj - 5);
  EXPECT_FALSE(longs->Contient(1, 1));
  EXPECT_TRUE(longs->Contient(1, 2));
  // With no week asked, no day is possible, even for a single place.
  EXPECT_FALSE(D::JoursPossiblesRessource(0, prof_, TDomaine(), 1)->Contient(3, 1));
  // A course: its hard unavailabilities only.
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 2, 3, 4, {2}));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 1, 8, 8, {2}));
  auto c = D::SemainesInterditesCours(cours_, w);
  EXPECT_TRUE(c->Contient(3, 2) && c->Contient(4, 2) && !c->Contient(8, 2));
  ASSERT_TRUE(WinCours::AllerAuCours(cours_));
  // These answers are for the current course, hence the move to it first. Place 8 is soft, which
  // does not count here.
  EXPECT_TRUE(D::EstPlaceIndisponibleDureCoursCourant(4));
  EXPECT_FALSE(D::EstPlaceIndisponibleDureCoursCourant(8));
}

TEST_F(Disponibilites, AResourceMarksItsFlagsIntoBothHalvesOfAnOccupation) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesQ1 = {1, 3, 5};
  infos.SemainesQ2 = {2, 4, 6};
  // Weeks 1, 3 and 5 are all the A weeks, while week 2 is one B week out of three.
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 2, 1, 1, {1, 2, 3, 5}));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 0, 2, 2, {2}));
  // A replacement priority carries its own whole-kind mark: the result is 0x03000000, without the
  // 0x08000000 that goes with the three other kinds.
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 4, 3, 3, Semaines(1, 6)));
  TOccupation o;
  D::MarquerDisponibilitesRessource(0, prof_, Semaines(1, 6), o);
  EXPECT_EQ(o.A[1], 0x48000000u);  // hard, all A weeks
  EXPECT_EQ(o.B[1], 0x48000000u);  // week 2 only, but the A half's whole-kind bit stays
  EXPECT_EQ(o.A[2], 0u);
  EXPECT_EQ(o.B[2], 0x10000000u);  // wish, not every B week
  EXPECT_EQ(o.A[3], 0x03000000u);  // priority 2, all A weeks
  EXPECT_EQ(o.B[3], 0x03000000u);
}

TEST_F(Disponibilites, AnOccupationBecomesTheAvailabilitiesOfAResource) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesQ1 = {1, 3};
  infos.SemainesQ2 = {2, 4};
  TOccupation o;
  // Both halves get one cell for each place of the week, empty at first. The cells left at 0 give
  // no record.
  o.A.assign(static_cast<std::size_t>(WinPreference::DimensionsGrille(0).PlacesParSemaine), 0);
  o.B = o.A;
  o.A[2] = o.A[3] = 0x40000000;
  o.A[4] = 0x20000000;
  o.B[7] = 0x10000000;
  o.B[8] = 0x04000000;  // a replacement slot alone: hard
  // Each half is turned into records with the weeks asked that belong to it: 1 and 3 for A, 2 and
  // 4 for B. Places 2 and 3 are equal neighbours and give a single interval.
  D::CreerDisponibilitesRessourceDOccupation(prof_, D::GA_Professeur, o, Semaines(1, 4));
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_),
            (Textes{"0 7-7 [2,4]", "1 4-4 [1,3]", "2 2-3 [1,3]", "2 8-8 [2,4]"}));
}

TEST_F(Disponibilites, CoursesMarkTheirKindsAndWhatEveryCourseMarkedShares) {
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 0, 2, 2, Semaines(1, 4)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 1, 3, 3, Semaines(1, 4)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, cours_, 2, 4, 4, Semaines(1, 4)));
  const std::uint32_t autre = NouveauCours();
  // The two courses have the hard unavailability at place 4 in common and nothing else, which is
  // what the second marking must find.
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, autre, 2, 4, 4, Semaines(1, 4)));
  ASSERT_TRUE(WinCours::AllerAuCours(cours_));
  WinCours::Unite().Tampon()->ChoixSemaine = 1;  // week A only: the B half is ruled out
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // Bit 29 is a course's wish, 25 its soft and 30 its hard unavailability. Bit 24 marks a half
  // ruled out by the choice of week, and bit 26 says that all the courses marked so far agree on
  // the cell.
  constexpr std::uint32_t B24 = 0x01000000, B25 = 0x02000000, B26 = 0x04000000, B29 = 0x20000000,
                          B30 = 0x40000000;
  TOccupation o;
  // The last argument is true for the first course of a series. Alone so far, it agrees with
  // itself, so all its marks carry bit 26.
  D::MarquerDisponibilitesCoursCourant(o, Semaines(1, 52), true);
  EXPECT_EQ(o.A[2], B29 | B26);
  EXPECT_EQ(o.A[3], B25 | B26);
  EXPECT_EQ(o.A[4], B30 | B26);
  EXPECT_EQ(o.B[0], B24 | B26);
  EXPECT_EQ(o.B[4], B24 | B30 | B26);
  // The second course shares only the hard unavailability.
  ASSERT_TRUE(WinCours::AllerAuCours(autre));
  // For the following courses bit 26 stays only where they have the same mark. The wish and the
  // soft unavailability of the first course keep their own bits and lose that one.
  D::MarquerDisponibilitesCoursCourant(o, Semaines(1, 52), false);
  EXPECT_EQ(o.A[2], B29);
  EXPECT_EQ(o.A[3], B25);
  EXPECT_EQ(o.A[4], B30 | B26);
  // Ruling out a half does not outlive a course that allows it: the bit goes altogether, whereas
  // the kinds above stay as marks that are not shared.
  EXPECT_EQ(o.B[0], 0u);
}

// ---------------------------------------------------------------------------
// Old format

OctetsArticle Ancienne(std::uint8_t genre, std::uint32_t reference, std::uint32_t debut,
                       std::uint32_t fin, const TDomaine& semaines) {
  // The older record takes 24 bytes and has no Ident of its own: kind at 0, the reference of the
  // owner at 4, the places at 8 and 12 and the weeks from 16.
  OctetsArticle o(24);
  o.Octet(0, genre).Entier(4, reference).Entier(8, debut).Entier(12, fin).Domaine(16, semaines);
  return o;
}

TEST_F(Disponibilites, OldFilesGiveResourcesTheirYearsWeeksAndCoursesAllOfTheirs) {
  WinTranslation::CreerSiAbsent();
  // Old course records name their course by a reference. This makes 3 lead to the course of the
  // fixture, while 4 leads to none and its record is dropped.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinCours::Unite().Handle(), 3, cours_));
  // For resources the reference is a rank. The answer tells whether it is known, and only rank 7
  // is, so the record of rank 8 is dropped.
  D::Services.RessourceAncienne = [this](std::uint32_t rang, std::uint8_t& genre,
                                         std::uint32_t& numero) {
    genre = 0;
    numero = prof_;
    return rang == 7;
  };
  // Three records of resources (one within the year's weeks in part, one
  // beyond them, one of an unknown resource), then two of courses (one
  // beyond the year's weeks, one of no course).
  LireAncien([](TFluxFichier& flux, std::uint32_t n,
                bool stocker) { D::LireDisponibilitesAncienFormat(flux, 3, n - 3, stocker); },
             {Ancienne(2, 7, 1, 2, Semaines(40, 50)), Ancienne(1, 7, 3, 4, Semaines(46, 50)),
              Ancienne(0, 8, 1, 1, Semaines(1, 2)), Ancienne(2, 3, 5, 6, Semaines(46, 50)),
              Ancienne(2, 4, 5, 6, Semaines(1, 2))},
             Version::Creer("ZEM", 9, 0, 0, 0));
  // Weeks 40 to 50 are cut to the year, which ends at 44. The record of weeks 46 to 50 has nothing
  // left and is not stored.
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), Textes{"2 1-2 [40..44]"});
  // A course keeps its weeks beyond the year: the same 46 to 50 that were dropped for the teacher
  // are all here.
  EXPECT_EQ(Intervalles(D::GA_Cours, cours_), Textes{"2 5-6 [46..50]"});
  // From version 10, records of the current layout with their Idents; one of
  // no owner is left out.
  OctetsArticle a(28), b(28);
  // This is the 28-byte layout with its own Ident, 40. Byte 20 is not set, so the kind is 0, a
  // wish.
  a.Entier(0, 40)
      .Octet(4, 0)
      .Entier(8, WinProfesseur::IdentProfesseur(prof_))
      .Entier(12, 7)
      .Entier(16, 8)
      .Domaine(21, {3});
  b.Entier(0, 41).Octet(4, 0).Entier(8, 999).Entier(12, 7).Entier(16, 8).Domaine(21, {3});
  // The two numbers passed are those of the resources' and of the courses' records. Here all of
  // them go in the first and the second is 0.
  LireAncien([](TFluxFichier& flux, std::uint32_t n,
                bool stocker) { D::LireDisponibilitesAncienFormat(flux, n, 0, stocker); },
             {a, b}, Version::Creer("ZEM", 11, 0, 0, 0));
  // Two records remain from the first file and one is added. Reading does not replace what the
  // base already holds.
  EXPECT_EQ(D::NombreDeDisponibilites(), 3u);
  // The record can be found by the Ident it had in the file.
  EXPECT_EQ(D::Unite().NumeroDIdent(40) != 0, true);
}

// ---------------------------------------------------------------------------
// Changes of the school year

TEST_F(Disponibilites, AvailabilitiesFollowTheWeeksOfAChangedYear) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Odd weeks are A and even weeks B, up to week 10, so the year can be lengthened below with
  // weeks of a known kind.
  infos.SemainesQ1 = {1, 3, 5, 7, 9};
  infos.SemainesQ2 = {2, 4, 6, 8, 10};
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 2, 1, 1, {2, 3}));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 2, 2, 2, {1}));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Cours, cours_, 2, 1, 1, {2, 3}));
  // One week before the year, which starts with an A week: the new first
  // week is a B week, as the first B week was.
  D::DecalerDomainesDisponibilites(0, 8, 8);
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), (Textes{"2 1-1 [1,3..4]", "2 2-2 [2]"}));
  EXPECT_EQ(Intervalles(D::GA_Cours, cours_), Textes{"2 1-1 [2..3]"});
  // The year ends two weeks later: the weeks of each kind follow the last
  // week of that kind the record held; then earlier, the weeks after it go.
  D::SupprimerDisponibilitesDuGenre(D::GA_Professeur, prof_, 2);
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 2, 1, 1, {6, 7}));
  // The new last week comes before the old one in the arguments. The record held 6, the last B
  // week, and 7, the last A week, so weeks 8 and 10 follow the first and week 9 the second: 6 to
  // 10.
  D::AdapterDisponibilitesFinAnnee(true, {}, {}, 10, 7);
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), Textes{"2 1-1 [6..10]"});
  D::AdapterDisponibilitesFinAnnee(true, {}, {}, 7, 10);
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), Textes{"2 1-1 [6..7]"});
  // With the year ending at week 5, neither 6 nor 7 is left and the record goes with them.
  D::AdapterDisponibilitesFinAnnee(true, {}, {}, 5, 7);
  EXPECT_TRUE(Intervalles(D::GA_Professeur, prof_).empty());
  // Whole week kinds.
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 2, 1, 1, {1, 3, 5, 7, 9}));
  // The weeks are exactly the A weeks, so the record counts as whole. Weeks 1 and 3, added next,
  // are a part of them and turn the answer to true.
  EXPECT_FALSE(D::AuxSemainesPartielles(0));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, prof_, 2, 2, 2, {1, 3}));
  EXPECT_TRUE(D::AuxSemainesPartielles(0));
  D::SupprimerSiSemainesPartielles(0);
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), Textes{"2 1-1 [1,3,5,7,9]"});
  // A course held in one week of its kind does not count: the question is about resources.
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Cours, cours_, 2, 2, 2, {1}));
  EXPECT_FALSE(D::AuxSemainesPartielles(0));
}

// ---------------------------------------------------------------------------
// Merge

TEST_F(Disponibilites, AMergeAddsTheIntervalsOfTheSourceToTheCopiesOfTheirOwners) {
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, prof_, 2, 8, 9, Semaines(1, 4)));
  // The source: the same teacher, and a class kept as bytes.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
  // Numbers belong to their base: the teacher here may have another number than in the target and
  // is matched as the same person by the merge.
  const std::uint32_t source = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, source, 2, 3, 7, Semaines(1, 4)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, source, 0, 0, 1, {9}));
  EcoleDeTest ecole;
  ASSERT_TRUE(ecole.Construire());
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Classe, ecole.c6A, 0, 1, 2, Semaines(1, 4)));
  // The target must be current again, since the lists read after the merge are those of the
  // current base.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // Joined to the target's own, and given to the target's class of that name.
  EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), (Textes{"0 0-1 [9]", "2 3-9 [1..4]"}));
  EXPECT_EQ(Intervalles(D::GA_Classe, classe_), Textes{"0 1-2 [1..4]"});
  EXPECT_EQ(D::NombreDeDisponibilites(), 3u);
}

// Records set through their setters may overlap with the weeks of another
// (the checks allow it): a merged hard unavailability that cuts them leaves
// no two records saying the same, and what the teacher had outside it stays.
TEST_F(Disponibilites, AMergedUnavailabilityCuttingOverlappingRecordsLeavesNoDuplicate) {
  struct Cas {
    const char* Nom;
    std::vector<Operation> Avant;  // soft unavailabilities stored as they are
    TDomaine Fusionnees;           // the weeks of the merged hard one, places 4 to 20
    Textes Attendus;
  };
  // In the first case the cut at place 4 reduces 3-13 to 3-3, which already exists with the same
  // weeks. In the second, taking weeks 5 to 9 out of places 4 to 13 leaves weeks 1 to 4 there,
  // again an existing record. One copy remains each time.
  const Cas cas[] = {
      {"the part left before the cut is another record",
       {{true, 1, 3, 13, Semaines(1, 9)}, {true, 1, 3, 3, Semaines(1, 9)}},
       Semaines(1, 44),
       {"1 3-3 [1..9]", "2 4-20 [1..44]"}},
      {"the weeks left in the cut are another record",
       {{true, 1, 3, 13, Semaines(1, 9)}, {true, 1, 4, 13, Semaines(1, 4)}},
       Semaines(5, 9),
       {"1 3-3 [1..9]", "1 4-13 [1..4]", "2 4-20 [5..9]"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    for (std::uint8_t g = 0; g < 5; ++g)
      D::SupprimerDisponibilitesDuGenre(D::GA_Professeur, prof_, g);
    // The records are created and not added, because adding would join the overlapping ones at
    // once and the case would be lost.
    for (const Operation& o : k.Avant)
      ASSERT_TRUE(
          D::CreerDisponibilite(D::GA_Professeur, prof_, o.Genre, o.Debut, o.Fin, o.Semaines));
    // The overlap is accepted by the checks before the merge, so a fault found afterwards comes
    // from the merge.
    ASSERT_TRUE(D::VerifierTableDisponibilite(false, false));
    bases_.Nouvelle(1);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, WinProfesseur::Unite().NumeroCourant(), 2,
                                        4, 20, k.Fusionnees));
    NetBase::BaseCourante = 0;
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
    // Base 1 is freed so that the next case builds its source from nothing, and the current base
    // is set again before the target is read.
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
    EXPECT_EQ(Intervalles(D::GA_Professeur, prof_), k.Attendus);
    EXPECT_TRUE(D::VerifierTableDisponibilite(false, true)) << ::testing::PrintToString(Messages());
  }
}

TEST_F(Disponibilites, PlacesMoveToTheSameWeekdayOfTheTargetsGrid) {
  bases_.Nouvelle(1);
  TContexteFusion contexte;
  // The fixture's base 0 serves as the source and the new base 1 as the target. The places to
  // convert belong to the first and the results to the second.
  contexte.BaseSource = 0;
  contexte.BaseCible = 1;
  contexte.ModeDemande = contexte.ModeCourant = 1;
  TypeInfosBase& cible = WinPreference::InfosBase(1);
  const int ppj = WinPreference::DimensionsGrille(1).PlacesParJour;
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  struct Cas {
    const char* Nom;
    int PremierJour;  // of the target (the source's week starts on Monday, 2)
    std::uint32_t Debut, Fin;
    bool Existe;
    std::uint32_t DebutCible, FinCible;
  };
  // Places are moved by weekday, not by column. Tuesday is column 1 of the source and column 0 of
  // a week starting on Tuesday, so ppj + 2 to ppj + 4 become 2 to 4. Monday is then a day the
  // target does not work, and the conversion answers false.
  const Cas cas[] = {
      {"same grid", 2, 3, 5, true, 3, 5},
      {"a whole day", 2, u(ppj), u(2 * ppj - 1), true, u(ppj), u(2 * ppj - 1)},
      // The target's week starts on Tuesday: Tuesday is its first column.
      {"week starting a day later", 3, u(ppj + 2), u(ppj + 4), true, 2, 4},
      // Monday is the target's last day of a week starting on Tuesday: not worked.
      {"a day the target does not work", 3, 2, 4, false, 0, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    cible.PremierJourDeLaSemaine = k.PremierJour;
    // The working days depend on the first day, so they are set again after it and then adjusted
    // for base 1.
    WinPreference::JoursOuvresParDefaut(cible.JoursOuvres, k.PremierJour);
    WinPreference::AjusterJoursOuvres(1);
    std::uint32_t d = k.Debut, f = k.Fin;
    // It starts at true so that the false expected below shows that the conversion sets it, even
    // when it refuses the places.
    bool enroule = true;
    NetBase::BaseCourante = 1;
    EXPECT_EQ(D::ConvertirPlacesEntreBases(contexte, d, f, enroule), k.Existe);
    NetBase::BaseCourante = 0;
    EXPECT_FALSE(enroule);
    // After a refusal the two places are not looked at: they have a meaning only when the answer
    // is true.
    if (k.Existe) {
      EXPECT_EQ(d, k.DebutCible);
      EXPECT_EQ(f, k.FinCible);
    }
  }
  // An interval that ends before it starts is refused and not put in order.
  std::uint32_t d = 5, f = 4;
  bool enroule = false;
  EXPECT_FALSE(D::ConvertirPlacesEntreBases(contexte, d, f, enroule));
  // A target day starting an hour later: the places an hour of places later.
  cible.PremierJourDeLaSemaine = 2;
  // The last case left the target with a week starting on Tuesday. Its days are put back so that
  // the shift of the hour is the one difference between the two grids.
  WinPreference::JoursOuvresParDefaut(cible.JoursOuvres, 2);
  WinPreference::AjusterJoursOuvres(1);
  TDonneesFusion donnees;
  donnees.DecalageHoraire = 1;
  // The context keeps a pointer to the local data, which must therefore last until the conversion
  // is done.
  contexte.Donnees = &donnees;
  const auto pph = u(WinPreference::DimensionsGrille(1).PlacesParHeure);
  d = 3;
  f = 5;
  NetBase::BaseCourante = 1;
  EXPECT_TRUE(D::ConvertirPlacesEntreBases(contexte, d, f, enroule));
  NetBase::BaseCourante = 0;
  // One hour is pph places, so 3-5 moves to 3 + pph and 5 + pph and keeps its length.
  EXPECT_EQ(d, 3 + pph);
  EXPECT_EQ(f, 5 + pph);
}

}  // namespace
}  // namespace zem::tests::disponibilites
