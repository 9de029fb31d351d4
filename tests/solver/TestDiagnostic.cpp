// The placement diagnostics: what one diagnostic keeps per place and
// reason, the entries of a set of diagnostics, and a reason recorded through
// the value table read back by every reader.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

// The four refused notes come first, so the empty read after them shows that each left nothing
// behind. The accepted notes then build up place 4, where reasons are kept per week while causes
// are kept per reason, in two slots.
TEST(TDiagnostic, ReasonsAndTheirFirstTwoCauses) {
  TDiagnostic d(51, Hebdo::Intervalle(1, 10));
  d.NoterRaison(S({1}), 4, 0, 7, 7);    // reason 0: nothing
  d.NoterRaison(S({20}), 4, 44, 7, 7);  // weeks outside the diagnostic's
  d.NoterRaison(S({1}), 4, 54, 7, 7);   // no such reason
  d.NoterRaison(S({1}), 51, 44, 7, 7);  // no such place
  EXPECT_EQ(d.Raisons(Hebdo::Annee, 4), 0u);
  // Week 20 is cut off and the rest of the note is kept: reason 44 holds weeks 1 and 2 here and
  // gains week 3 from the next call.
  d.NoterRaison(S({1, 2, 20}), 4, 44, 10, 1);
  d.NoterRaison(S({3}), 4, 44, 10, 1);  // the same cause again
  d.NoterRaison(S({3}), 4, 44, 20, 2);
  d.NoterRaison(S({3}), 4, 44, 30, 3);  // a third cause: dropped
  d.NoterRaison(S({5}), 4, 12, 0, 0);
  EXPECT_EQ(d.SemainesRaison(44, 4), S({1, 2, 3}));
  EXPECT_EQ(d.Raisons(S({1}), 4), R({44}));
  // The reasons of the weeks asked for are united: 44 comes from week 3 and 12 from week 5. Week
  // 4, asked for next, is covered by the diagnostic but was given no note.
  EXPECT_EQ(d.Raisons(S({3, 5}), 4), R({12, 44}));
  EXPECT_EQ(d.Raisons(S({4}), 4), 0u);
  EXPECT_EQ(d.Raisons(S({30}), 4), 0u);  // weeks that miss the diagnostic's
  TCausesPlace causes;
  d.CopierCauses(4, causes);
  EXPECT_EQ(causes[44][0], (TCauseDiagnostic{10, 1}));
  EXPECT_EQ(causes[44][1], (TCauseDiagnostic{20, 2}));
  // Reason 12 was noted with the pair 0, 0, which reads back as no cause and leaves its first slot
  // free for the NoterCause calls below.
  EXPECT_EQ(causes[12][0], TCauseDiagnostic{});
  // The same cause twice fills the first pair only.
  d.NoterCause(12, 4, 5, 5);
  // NoterCause takes the reason before the place, the reverse of NoterRaison: this is reason 12 at
  // place 4. Both are small integers, so swapped arguments would still compile.
  d.NoterCause(12, 4, 5, 5);
  d.CopierCauses(4, causes);
  EXPECT_EQ(causes[12][1], TCauseDiagnostic{});
  // Replacing a place's record: its reasons, for the weeks, without causes.
  d.RemplacerPlace(S({6}), 4, R({1, 2}));
  // The new record stands for week 6, yet the whole year is read: reasons 12 and 44 of weeks 1, 2,
  // 3 and 5 must be gone too, because the replacement drops the old weeks of the place.
  EXPECT_EQ(d.Raisons(Hebdo::Annee, 4), R({1, 2}));
  d.CopierCauses(4, causes);
  // The array still holds the pair 10, 1 from the previous copy, so CopierCauses must overwrite
  // stale entries as well as fill in the present ones.
  EXPECT_EQ(causes[44][0], TCauseDiagnostic{});
  d.RemplacerPlace(S({40}), 4, R({3}));  // weeks that miss: nothing
  EXPECT_EQ(d.Raisons(Hebdo::Annee, 4), R({1, 2}));
  d.Vider();
  EXPECT_EQ(d.Raisons(Hebdo::Annee, 4), 0u);
  d.NoterRaison(S({2}), 4, 9, 0, 0);
  EXPECT_EQ(d.Raisons(Hebdo::Annee, 4), R({9}));  // the emptied record is clean
}

// Bench of 5 days of 10 places over weeks 1 to 20. Members are initialised in declaration order,
// and both contexte and diagnostics are built from modele, so modele has to stay first.
struct BancDiagnostics {
  TModelePlacement modele = ModeleDeTest();
  TContexteContraintesCours contexte{GrilleDeTest(), modele, TIndexSemaines(Hebdo::Annee)};
  TDiagnostics diagnostics{50, Hebdo::Intervalle(1, 20), &modele};

  explicit BancDiagnostics(int duree = 1) {
    // Part 5 belongs to class 2. The notes made for the part rely on this link to reach the entry
    // of the class.
    modele.DefinirPartie(5, 2);
    contexte.Cours = 1;
    contexte.Duree = duree;
    // The duration must be in the context before this call, since it decides which starts are
    // marked as running past the end of a day.
    diagnostics.Reinitialiser(contexte);
  }
};

TEST(TDiagnostics, ReinitialiserMarksTheEndsOfTheDays) {
  for (int duree : {1, 2, 3}) {
    BancDiagnostics b(duree);
    for (int p = 0; p < 50; ++p) {
      // A course of 3 places gives the threshold 8, so places 8 and 9 of each day are marked. With
      // 1 place the threshold is 10, which no remainder reaches, and no start is marked.
      const bool fin = p % 10 >= 10 - (duree - 1);
      const TRaisons attendu = fin ? R({53}) : 0;
      EXPECT_EQ(b.diagnostics.LireRaisons(S({1}), p, TDiagnostics::EntreeGenerale), attendu) << p;
      EXPECT_EQ(b.diagnostics.LireRaisons(S({1}), p, TDiagnostics::EntreeCours), attendu) << p;
      EXPECT_EQ(b.diagnostics.LireRaisons(S({1}), p, TDiagnostics::EntreePlages), 0u) << p;
    }
  }
}

// Three fixed entries (general, ranges, course) come before those of the resources, so a table of
// 11 has room for 8 resources and the ninth makes it grow to 21.
TEST(TDiagnostics, OneEntryPerResourceTheTableGrowingByTen) {
  BancDiagnostics b;
  TDiagnostics& d = b.diagnostics;
  EXPECT_EQ(d.NombreEntrees(), 11);
  // With false as last argument the lookup creates nothing and answers null, so a caller that only
  // reads has to test the pointer.
  EXPECT_EQ(d.ObtenirDiagnostic(GenreSalle, 1, false), nullptr);
  for (std::uint32_t r = 1; r <= 8; ++r) d.ObtenirDiagnostic(GenreSalle, r, true);
  EXPECT_EQ(d.NombreEntrees(), 11);
  EXPECT_EQ(d.NombreRessources(), 8);
  d.ObtenirDiagnostic(GenreProfesseur, 1, true);  // the ninth: entry 11
  EXPECT_EQ(d.NombreEntrees(), 21);
  EXPECT_EQ(d.NombreBlocs(), 2);
  EXPECT_EQ(d.GenreEntree(11), GenreProfesseur);
  EXPECT_EQ(d.Curseur(), 11);
  // The last entry found is answered at once.
  TDiagnostic* salle3 = d.ObtenirDiagnostic(GenreSalle, 3, false);
  // Room 3 was the third resource created, after the three fixed entries, hence entry 5. A
  // successful lookup moves the cursor there.
  EXPECT_EQ(d.Curseur(), 5);
  EXPECT_EQ(d.ObtenirDiagnostic(GenreSalle, 3, true), salle3);
  // Asking for creation of a resource that already has an entry returns that entry and leaves the
  // count at 9.
  EXPECT_EQ(d.NombreRessources(), 9);
  // A new evaluation: no resource entry, the table back to 11 entries, and
  // a resource met again starts empty.
  salle3->NoterRaison(S({1}), 7, 44, 0, 0);
  d.Reinitialiser(b.contexte);
  EXPECT_EQ(d.NombreEntrees(), 11);
  EXPECT_EQ(d.NombreRessources(), 0);
  EXPECT_EQ(d.LireRaisonsRessource(GenreSalle, 3, S({1}), 7), 0u);
  d.ObtenirDiagnostic(GenreProfesseur, 4, true);
  EXPECT_EQ(d.ObtenirDiagnostic(GenreProfesseur, 4, true)->Raisons(Hebdo::Annee, 7), 0u);
  EXPECT_EQ(d.NombreRessources(), 1);
}

// The boolean of a note chooses its target: true sends it to the entry of the context's resource,
// false to the course entry. Both kinds also reach the general entry, and weeks outside 1 to 20
// are dropped.
TEST(TDiagnostics, NotesFollowTheContext) {
  BancDiagnostics b;
  TDiagnostics& d = b.diagnostics;
  // Per resource: a part of a class is also noted for its class.
  b.contexte.Genre = GenrePartieDeClasse;
  b.contexte.Ressource = 5;
  d.NoterRaisonSemaine(3, 12, 16, true, 0, 0);
  d.NoterRaisonSemaine(30, 12, 17, true, 0, 0);  // a week outside the diagnostics'
  d.NoterRaisonSemaines(S({4, 30}), 12, 18, false, 0, 0);
  d.NoterRaisonSemaines(S({30}), 12, 19, false, 0, 0);
  EXPECT_EQ(d.LireRaisonsRessource(GenrePartieDeClasse, 5, S({3}), 12), R({16}));
  EXPECT_EQ(d.LireRaisonsRessource(GenreClasse, 2, S({3}), 12), R({16}));
  // Reason 16 was noted per resource, so it is missing here although the general entry shows it.
  EXPECT_EQ(d.LireRaisons(S({3, 4}), 12, TDiagnostics::EntreeCours), R({18}));
  EXPECT_EQ(d.LireRaisons(Hebdo::Annee, 12, TDiagnostics::EntreeGenerale), R({16, 18}));
  EXPECT_EQ(d.LireRaisonsRessource(GenrePartieDeClasse, 5, S({30}), 12), 0u);
  // A single-place evaluation notes its own place only, and no range.
  b.contexte.Drapeaux = EvaluationUnePlace;
  b.contexte.PlaceEvaluee = 12;
  d.NoterRaisonSemaine(3, 13, 20, false, 0, 0);
  d.NoterRaisonSemaines(S({3}), 13, 20, false, 0, 0);
  d.NoterRaisonSemaine(3, 12, 20, false, 0, 0);
  d.NoterRaisonPlaces(S({3}), 12, 13, 21);
  EXPECT_EQ(d.LireRaisons(S({3}), 13, TDiagnostics::EntreeGenerale), 0u);
  // Of the four notes made in this mode only the one for week 3 at place 12 is kept, which adds 20
  // to the earlier 16.
  EXPECT_EQ(d.LireRaisons(S({3}), 12, TDiagnostics::EntreeGenerale), R({16, 20}));
  EXPECT_EQ(d.LireRaisons(S({3}), 12, TDiagnostics::EntreePlages), 0u);
  b.contexte.Drapeaux = 0;
  // Both ends of the range are included: 12 to 13 marks place 13 too. A range note goes to the
  // ranges entry and leaves the general one alone.
  d.NoterRaisonPlaces(S({3, 30}), 12, 13, 21);
  d.NoterRaisonPlaces(S({30}), 14, 14, 21);
  EXPECT_EQ(d.LireRaisons(S({3}), 13, TDiagnostics::EntreePlages), R({21}));
  EXPECT_EQ(d.LireRaisons(S({3}), 14, TDiagnostics::EntreePlages), 0u);
  EXPECT_EQ(d.LireRaisons(S({3}), 13, TDiagnostics::EntreeGenerale), 0u);
  // Part 5 and class 2 took entries 3 and 4, so entry 5 is inside the table but belongs to no
  // resource and reads as empty.
  EXPECT_EQ(d.LireRaisons(S({3}), 13, 5), 0u);
}

TEST(TDiagnosticsUnePlace, LinesOfOnePlace) {
  BancDiagnostics b;
  TDiagnostics& d = b.diagnostics;
  d.ObtenirDiagnostic(GenreSalle, 3, true)->NoterRaison(S({1}), 8, 44, 0, 0);
  d.ObtenirDiagnostic(GenreProfesseur, 4, true)->NoterRaison(S({1}), 8, 45, 0, 0);
  d.ObtenirDiagnostic(GenreProfesseur, 3, true)->NoterRaison(S({1}), 8, 12, 0, 0);
  TDiagnosticsUnePlace une;
  une.Remplir(d, S({1}), 8);
  EXPECT_EQ(une.Nombre(), 6);
  EXPECT_EQ(une.RaisonsRessource(GenreSalle, 3), R({44}));
  EXPECT_EQ(une.RaisonsRessource(GenreProfesseur, 4), R({45}));
  EXPECT_EQ(une.RaisonsRessource(GenreProfesseur, 3), R({12}));
  // Neither the genre alone nor the number alone.
  EXPECT_EQ(une.RaisonsRessource(GenreSalle, 4), 0u);
  EXPECT_EQ(une.RaisonsRessource(GenreClasse, 3), 0u);
  EXPECT_EQ(une.RaisonsLigne(6), 0u);
  // Filling again replaces the lines: the reasons belong to week 1, so nothing of the first
  // filling may show through for week 2.
  une.Remplir(d, S({2}), 8);
  EXPECT_EQ(une.RaisonsRessource(GenreSalle, 3), 0u);
}

TEST(WinDiagnostic, ReasonsOfTheRelaxationKinds) {
  // The position is the kind and the value its reason: kind 5 gives 12 and kind 29 gives 53. The
  // sequence has gaps, so the reason cannot be computed from the kind.
  const std::vector<int> attendues = {0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                                      33, 37, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
  for (int k = 0; k <= 29; ++k) EXPECT_EQ(WinDiagnostic::RaisonDAssouplissement(k), attendues[k]);
  // An unknown kind answers 0, the same value as kind 0, so the result alone does not tell the two
  // apart.
  EXPECT_EQ(WinDiagnostic::RaisonDAssouplissement(30), 0);
  EXPECT_EQ(WinDiagnostic::RaisonDAssouplissement(-1), 0);
  // Bits 0, 5 and 29 become reasons 0, 12 and 53, while bit 31 matches no kind and is skipped.
  EXPECT_EQ(
      WinDiagnostic::RaisonsDAssouplissements((1u << 0) | (1u << 5) | (1u << 29) | (1u << 31)),
      R({0, 12, 53}));
  EXPECT_EQ(WinDiagnostic::RaisonsDAssouplissements(0), 0u);
}

// A reason marked through the value table, for a place, weeks and a
// resource, read back by every reader.
TEST(TDiagnostics, EveryReaderReadsBackWhatTheValuesRecorded) {
  BancDiagnostics b;
  // Declared before the table that is built on it, so that it is also destroyed after it.
  TReserveVI reserve;
  TValeursPlaces valeurs(GrilleDeTest(), TIndexSemaines(Hebdo::Intervalle(1, 20)), reserve);
  TDiagnostics assouplis(50, Hebdo::Intervalle(1, 20), &b.modele);
  valeurs.Initialiser(&b.contexte, &b.diagnostics, false, Hebdo::Intervalle(1, 20), &assouplis);
  const TSemaines semaines = S({2, 3});
  // The context is read at the moment of each mark, so genre and number must be set before the
  // call that is to be noted for them.
  b.contexte.Genre = GenreSalle;
  b.contexte.Ressource = 7;
  valeurs.InterdireSemaines(semaines, 24, {11, 22}, true, true, 44);
  b.contexte.Genre = GenreProfesseur;
  b.contexte.Ressource = 3;
  // Marked in week 2 alone, unlike 44 and 42, which cover weeks 2 and 3. The reads limited to week
  // 3 below depend on this difference.
  valeurs.Interdire(2, 24, {31, 0}, true, true, 45);
  valeurs.InterdireSemaines(semaines, 24, {}, true, false, 42);
  valeurs.Interdire(2, 24, {}, true, true, 55);  // a reason the diagnostics do not keep
  const TDiagnostics& d = b.diagnostics;

  // The value table keeps 55 while the diagnostics drop it, so the two readers differ by that one
  // reason.
  EXPECT_EQ(valeurs.Raisons(24, semaines), R({42, 44, 45, 55}));
  EXPECT_EQ(d.LireRaisons(semaines, 24, TDiagnostics::EntreeGenerale), R({42, 44, 45}));
  EXPECT_EQ(d.LireRaisons(semaines, 24, TDiagnostics::EntreePlages), R({42, 44, 45}));
  EXPECT_EQ(d.LireRaisons(semaines, 24, TDiagnostics::EntreeCours), R({42}));
  EXPECT_EQ(d.LireRaisons(S({3}), 24, TDiagnostics::EntreeGenerale), R({42, 44}));
  EXPECT_EQ(d.LireRaisonsRessource(GenreSalle, 7, semaines, 24), R({44}));
  EXPECT_EQ(d.LireRaisonsRessource(GenreProfesseur, 3, semaines, 24), R({45}));
  EXPECT_EQ(d.LireRaisonsRessource(GenreProfesseur, 3, S({3}), 24), 0u);
  EXPECT_EQ(d.LireRaisonsRessource(GenreSalle, 7, S({30}), 24), 0u);
  TCausesPlace causes;
  EXPECT_EQ(d.LireRaisonsEtCausesRessource(GenreSalle, 7, semaines, 24, causes), R({44}));
  EXPECT_EQ(causes[44][0], (TCauseDiagnostic{11, 22}));
  EXPECT_EQ(d.LireRaisonsEtCausesRessource(GenreProfesseur, 3, semaines, 24, causes), R({45}));
  EXPECT_EQ(causes[45][0], (TCauseDiagnostic{31, 0}));
  // Room 9 has no entry: the read gives no reason and the array must not show the causes of
  // another room.
  EXPECT_EQ(d.LireRaisonsEtCausesRessource(GenreSalle, 9, semaines, 24, causes), 0u);
  EXPECT_EQ(causes[44][0], TCauseDiagnostic{});
  EXPECT_EQ(d.RaisonsDesRessources(semaines, 24), R({44, 45}));
  EXPECT_EQ(d.RaisonsDesSalles(semaines, 24), R({44}));
  EXPECT_EQ(d.RaisonsDesAutresRessources(semaines, 24), R({45}));
  EXPECT_EQ(d.RaisonsDesRessources(semaines, 25), 0u);
  TDiagnosticsUnePlace une;
  une.Remplir(d, semaines, 24);
  ASSERT_EQ(une.Nombre(), 5);
  EXPECT_EQ(une.RaisonsLigne(0), R({42, 44, 45}));
  EXPECT_EQ(une.RaisonsLigne(1), R({42, 44, 45}));
  EXPECT_EQ(une.RaisonsLigne(2), R({42}));
  EXPECT_EQ(une.RaisonsRessource(GenreSalle, 7), R({44}));
  EXPECT_EQ(une.RaisonsRessource(GenreProfesseur, 3), R({45}));
  // Nothing was only relaxed.
  EXPECT_EQ(assouplis.LireRaisons(semaines, 24, TDiagnostics::EntreePlages), 0u);
  // Copied into diagnostics that know the same resources: the same reasons,
  // without the causes, in entries 0 and 2 and the resources' (not the ranges').
  TDiagnostics copie(50, Hebdo::Intervalle(1, 20), &b.modele);
  copie.Reinitialiser(b.contexte);
  // The resources are created in the reverse order of the source, so the copy has to match them by
  // genre and number rather than by entry. Reason 12 is planted here to show that the copy
  // replaces what the place held.
  copie.ObtenirDiagnostic(GenreProfesseur, 3, true)->NoterRaison(S({2}), 24, 12, 5, 5);
  copie.ObtenirDiagnostic(GenreSalle, 7, true);
  copie.CopierDe(d, semaines, 24);
  EXPECT_EQ(copie.LireRaisons(semaines, 24, TDiagnostics::EntreeGenerale), R({42, 44, 45}));
  EXPECT_EQ(copie.LireRaisons(semaines, 24, TDiagnostics::EntreeCours), R({42}));
  EXPECT_EQ(copie.LireRaisons(semaines, 24, TDiagnostics::EntreePlages), 0u);
  EXPECT_EQ(copie.LireRaisonsRessource(GenreSalle, 7, semaines, 24), R({44}));
  EXPECT_EQ(copie.LireRaisonsRessource(GenreProfesseur, 3, semaines, 24), R({45}));
  EXPECT_EQ(copie.LireRaisonsEtCausesRessource(GenreSalle, 7, semaines, 24, causes), R({44}));
  EXPECT_EQ(causes[44][0], TCauseDiagnostic{});
  TDiagnosticsUnePlace deLaCopie;
  deLaCopie.Remplir(copie, semaines, 24);
  EXPECT_EQ(deLaCopie.RaisonsRessource(GenreSalle, 7), une.RaisonsRessource(GenreSalle, 7));
  EXPECT_EQ(deLaCopie.RaisonsRessource(GenreProfesseur, 3),
            une.RaisonsRessource(GenreProfesseur, 3));
}

}  // namespace
}  // namespace zem
