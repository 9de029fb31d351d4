// How classes, parts of classes and groups hold together on a small school:
// the links of new parts, which group meets which class or part, the walks
// over components and linked parts, the colours of partitions, and the
// deletions of a class or a partition, after which nothing names what went
// and every table's check passes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using TNumeros = std::vector<std::uint32_t>;

// The tests share the school held in e_: class 6A has the partitions Langues (Anglais, Allemand)
// and Demi (G1, G2), class 5B has no parts, the group Euro is made of 5B and Anglais, and the
// group Soutien of G1. The expected numbers and counts below follow from that content, so changing
// the school changes them.
class PetiteEcole : public SurEcoleDeTest {
 protected:
  // The numbers a walk makes current in a table, in order.
  static TNumeros Visites(TUniteTable& table,
                          const std::function<bool(const std::function<bool()>&)>& marche) {
    // The action returns false so that the walk goes on to the next record; what the walk itself
    // returns is ignored. The number has to be read inside the action, while the visited record is
    // the current one of the table. A walk that visits nothing gives an empty list.
    TNumeros n;
    marche([&] {
      n.push_back(table.NumeroCourant());
      return false;
    });
    return n;
  }
};

TEST_F(PetiteEcole, ANewPartIsLinkedBothWaysToThePartsOfTheOtherPartitions) {
  struct Cas {
    std::uint32_t a, b;
    bool lies;
  };
  // Parts of different partitions are linked, and each pair is asked in both directions because a
  // link and its reverse are separate records. Two parts of one partition, or a part and itself,
  // have no link.
  const Cas cas[] = {
      {e_.anglais, e_.g1, true},  {e_.g1, e_.anglais, true},       {e_.anglais, e_.g2, true},
      {e_.allemand, e_.g2, true}, {e_.g2, e_.allemand, true},      {e_.anglais, e_.allemand, false},
      {e_.g1, e_.g2, false},      {e_.anglais, e_.anglais, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(c.a, c.b), c.lies)
        << c.a << " " << c.b;
  // Two parts of Langues times two of Demi make four pairs, and each pair is stored in both
  // directions: 2 x 2 x 2 = 8.
  EXPECT_EQ(WinRelationPartiesDeClasse::NombreDeRelationsPartiesDeClasse(), 8u);
  // The expectation runs once for each link visited: the links made along with new parts are not
  // obligatory.
  WinRelationPartiesDeClasse::ParcourirRelationsPartiesDeClasse(0, [] {
    EXPECT_FALSE(WinRelationPartiesDeClasse::ObligatoireRelationPartiesDeClasseCourante());
    return false;
  });
  EXPECT_TRUE(TablesDesClassesCorrectes());
}

// Covers the yes-or-no questions first, then the walks, whose results are compared with their
// order, then the counts and the search by exact components. Nothing here changes a record, so the
// cases do not depend on one another.
TEST_F(PetiteEcole, QuestionsAndAnswers) {
  TUniteTable& parties = WinPartieDeClasse::Unite();
  TUniteTable& classes = WinClasse::Unite();
  TUniteTable& groupes = WinGroupe::Unite();
  // The answer is a function, called in the loop after the table is built, so that a failure is
  // reported with its question.
  struct Question {
    const char* question;
    std::function<bool()> reponse;
    bool attendue;
  };
  // GroupeContientRessource takes the genre, the number of the resource, then the group. Genre 2
  // is a class and 3 a part, and the number is looked up in the table of that genre. Meeting is
  // wider than being a component: a group also meets the class of its parts and the parts linked
  // to them.
  const Question oui_non[] = {
      {"Euro meets 5B, its class",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(2, e_.c5B, e_.euro); },
       true},
      {"Euro meets 6A through Anglais",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(2, e_.c6A, e_.euro); },
       true},
      {"Euro meets Anglais",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(3, e_.anglais, e_.euro); },
       true},
      {"Euro meets G1, linked to Anglais",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(3, e_.g1, e_.euro); },
       true},
      {"Euro does not meet Allemand, of Anglais's partition",
       [&] {
         return WinRelationGroupeComposante::GroupeContientRessource(3, e_.allemand, e_.euro);
       },
       false},
      {"Soutien meets Allemand, linked to G1",
       [&] {
         return WinRelationGroupeComposante::GroupeContientRessource(3, e_.allemand, e_.soutien);
       },
       true},
      {"Soutien does not meet G2, of G1's partition",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(3, e_.g2, e_.soutien); },
       false},
      {"Soutien does not meet 5B",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(2, e_.c5B, e_.soutien); },
       false},
      {"a genre that is no component's meets nothing",
       [&] { return WinRelationGroupeComposante::GroupeContientRessource(4, e_.c5B, e_.euro); },
       false},
      {"5B is a component of a group",
       [&] { return WinRelationGroupeComposante::EstComposanteDUnGroupe(2, e_.c5B); }, true},
      {"6A is a component of no group",
       [&] { return WinRelationGroupeComposante::EstComposanteDUnGroupe(2, e_.c6A); }, false},
      {"Euro is within 5B, Anglais and G1",
       [&] {
         // The lists are the classes, then the parts, allowed to the group. They may hold more
         // than the group has: G1 is not in Euro and the answer is still yes. With 5B alone,
         // Anglais is left out and the answer is no.
         return WinRelationGroupeComposante::ComposantesDuGroupeIncluses(
             {e_.c5B}, {e_.anglais, e_.g1}, e_.euro);
       },
       true},
      {"Euro is not within 5B alone",
       [&] {
         return WinRelationGroupeComposante::ComposantesDuGroupeIncluses({e_.c5B}, {}, e_.euro);
       },
       false},
  };
  for (const Question& q : oui_non) EXPECT_EQ(q.reponse(), q.attendue) << q.question;

  // Unlike the questions above, the answers are computed while the array is being built; the loop
  // after it compares finished lists.
  struct Marche {
    const char* question;
    TNumeros reponse;
    TNumeros attendue;
  };
  std::vector<std::pair<std::uint8_t, std::uint32_t>> composantes;
  // The walk hands over the genre and number of each component, and also makes that class or part
  // current in its own table, which the action checks by choosing the table from the genre. The
  // class comes before the part.
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      e_.euro, [&](std::uint8_t genre, std::uint32_t numero) {
        composantes.emplace_back(genre, numero);
        EXPECT_EQ(genre == 2 ? classes.NumeroCourant() : parties.NumeroCourant(), numero);
        return false;
      });
  EXPECT_EQ(composantes,
            (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{2, e_.c5B}, {3, e_.anglais}}));
  // The comparison covers order as well as content. The classes of Euro include 6A, which is
  // reached through Anglais, while the groups of Anglais are those holding it as a component. Demi
  // comes before Langues because the partitions are walked by name.
  const Marche marches[] = {
      {"the parts linked to Anglais",
       Visites(parties,
               [&](auto a) {
                 return WinRelationPartiesDeClasse::ParcourirPartiesLieesALaPartie(e_.anglais, a);
               }),
       {e_.g1, e_.g2}},
      {"the parts linking G1",
       Visites(parties,
               [&](auto a) {
                 return WinRelationPartiesDeClasse::ParcourirPartiesLiantLaPartie(e_.g1, a);
               }),
       {e_.anglais, e_.allemand}},
      {"the classes of Euro",
       Visites(classes,
               [&](auto a) {
                 return WinRelationGroupeComposante::ParcourirClassesDuGroupe(e_.euro, a);
               }),
       {e_.c6A, e_.c5B}},
      {"the groups of Anglais",
       Visites(groupes,
               [&](auto a) {
                 return WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(3, e_.anglais,
                                                                                    a);
               }),
       {e_.euro}},
      {"the parts of 6A",
       Visites(parties,
               [&](auto a) { return WinPartieDeClasse::ParcourirPartiesDeLaClasse(e_.c6A, a); }),
       {e_.anglais, e_.allemand, e_.g1, e_.g2}},
      {"the parts of Demi",
       Visites(
           parties,
           [&](auto a) { return WinPartieDeClasse::ParcourirPartiesDeLaPartition(e_.demi, a); }),
       {e_.g1, e_.g2}},
      {"the partitions of 6A in name order",
       Visites(WinPartition::Unite(),
               [&](auto a) { return WinPartition::ParcourirPartitionsDeLaClasse(e_.c6A, a); }),
       {e_.demi, e_.langues}},
  };
  for (const Marche& m : marches) EXPECT_EQ(m.reponse, m.attendue) << m.question;
  // The two counts are equal for different reasons: the classes are 5B and 6A, the latter through
  // Anglais, while the components are 5B and Anglais.
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeClassesDuGroupe(e_.euro), 2u);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e_.euro), 2u);
  TListeNumeros trouves;
  Traces::InitialiserListe(trouves);
  WinRelationGroupeComposante::ChercherGroupesDeComposantes({e_.c5B}, {e_.anglais}, trouves);
  // Euro has Anglais besides 5B, so a search for 5B alone finds no group. The list keeps the one
  // entry of the first search: a search that finds nothing does not empty it.
  WinRelationGroupeComposante::ChercherGroupesDeComposantes({e_.c5B}, {}, trouves);
  ASSERT_EQ(trouves.Nombre, 1u);
  EXPECT_EQ(trouves.Valeur(1), e_.euro);
  Traces::LibererListe(trouves);
}

// Groups over the same components as others, beside them: the lookups by
// component read only the links of that component, and must still find
// every group whatever its number, and no group with one component more or
// less.
TEST_F(PetiteEcole, TheGroupsOfExactlyTheseComponentsAreFoundAmongGroupsSharingThem) {
  namespace C = WinRelationGroupeComposante;
  // The number is read straight after the creation, which leaves the new group current. EXPECT is
  // used because the ASSERT macros return without a value, which a lambda returning a number does
  // not allow.
  const auto groupe = [](const char* nom) {
    EXPECT_TRUE(WinGroupe::CreerGroupe(nom)) << nom;
    return WinGroupe::Unite().NumeroCourant();
  };
  // Declarators are initialised from left to right, so the groups are created in this order, after
  // Euro. The expected lists below name them in the same order; moving a name here would change
  // what they must say.
  const std::uint32_t bis = groupe("Bis"), langues = groupe("Langues6A"), cinq = groupe("Cinq"),
                      vide = groupe("Vide"), tous = groupe("Tous");
  // Each row is group, genre, number, but the creation takes group, number, genre; both last
  // values are integers, so a swap would compile. Vide has no row, as it must stay without
  // components.
  for (const auto& [g, genre, n] :
       std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>>{
           {bis, C::GenrePartie, e_.anglais},
           {bis, C::GenreClasse, e_.c5B},
           {langues, C::GenrePartie, e_.allemand},
           {langues, C::GenrePartie, e_.anglais},
           {cinq, C::GenreClasse, e_.c5B},
           {tous, C::GenreClasse, e_.c5B},
           {tous, C::GenreClasse, e_.c6A},
           {tous, C::GenrePartie, e_.anglais}})
    ASSERT_TRUE(C::CreerRelationGroupeComposante(g, n, genre)) << g << " " << n;
  const auto trouves = [](const TNumeros& classes, const TNumeros& parties) {
    TListeNumeros liste;
    Traces::InitialiserListe(liste);
    C::ChercherGroupesDeComposantes(classes, parties, liste);
    TNumeros v;
    // The list counts from 1, hence the inclusive bound. The values are copied out before the list
    // is freed.
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
    Traces::LibererListe(liste);
    return v;
  };
  struct Cas {
    const char* quoi;
    TNumeros classes, parties, attendus;
  };
  // A group is found when its components are the ones asked for, no more and no fewer. For 5B and
  // Anglais, Euro and Bis match with two components; Cinq lacks Anglais, and Tous has 6A as a
  // third.
  const Cas cas[] = {
      {"5B and Anglais: Euro and Bis, not Tous", {e_.c5B}, {e_.anglais}, {e_.euro, bis}},
      {"5B alone: Cinq only", {e_.c5B}, {}, {cinq}},
      {"Anglais and Allemand", {}, {e_.anglais, e_.allemand}, {langues}},
      {"Anglais alone: no group holds it alone", {}, {e_.anglais}, {}},
      {"G1: Soutien", {}, {e_.g1}, {e_.soutien}},
      {"6A, 5B and Anglais", {e_.c6A, e_.c5B}, {e_.anglais}, {tous}},
      {"6A alone", {e_.c6A}, {}, {}},
      {"5B, Anglais and G1: one more than Euro", {e_.c5B}, {e_.anglais, e_.g1}, {}},
      // The default group has none either.
      {"nothing: the groups without components",
       {},
       {},
       {WinGroupe::NumeroGroupeParDefaut(), vide}},
  };
  for (const Cas& c : cas) EXPECT_EQ(trouves(c.classes, c.parties), c.attendus) << c.quoi;

  struct Composante {
    std::uint8_t genre;
    std::uint32_t numero;
    TNumeros groupes;
  };
  // This walk gives the groups that hold the component directly: 6A leads to Tous and not to Euro,
  // which meets 6A only through Anglais. A part in no group and a number with no record, 9999,
  // both give an empty walk.
  const Composante composantes[] = {
      {C::GenreClasse, e_.c5B, {e_.euro, bis, cinq, tous}},
      {C::GenreClasse, e_.c6A, {tous}},
      {C::GenrePartie, e_.anglais, {e_.euro, bis, langues, tous}},
      {C::GenrePartie, e_.allemand, {langues}},
      {C::GenrePartie, e_.g2, {}},
      {C::GenrePartie, 9999, {}},
      {C::GenreClasse, 9999, {}},
  };
  for (const Composante& c : composantes) {
    EXPECT_EQ(
        Visites(WinGroupe::Unite(),
                [&](auto a) { return C::ParcourirGroupesDeLaComposante(c.genre, c.numero, a); }),
        c.groupes)
        << int(c.genre) << " " << c.numero;
  }
  const std::pair<std::uint32_t, std::uint32_t> nombres[] = {
      {e_.euro, 2}, {bis, 2}, {langues, 2}, {cinq, 1}, {vide, 0}, {tous, 3}, {e_.soutien, 1}};
  for (const auto& [g, n] : nombres) EXPECT_EQ(C::NombreDeComposantesDuGroupe(g), n) << g;

  // A component added between two lookups is seen by the second.
  ASSERT_TRUE(C::CreerRelationGroupeComposante(bis, e_.g2, C::GenrePartie));
  // Bis now holds 5B, Anglais and G2, so it leaves the answer for two components and enters the
  // one for three.
  EXPECT_EQ(trouves({e_.c5B}, {e_.anglais}), TNumeros{e_.euro});
  EXPECT_EQ(trouves({e_.c5B}, {e_.anglais, e_.g2}), TNumeros{bis});
}

// A walk gives the links it collected first, so that an action may delete
// the link it visits; a link that an earlier action deleted or moved to
// another component is passed over.
TEST_F(PetiteEcole, AWalkPassesOverTheLinksAnEarlierActionDeletedOrMoved) {
  namespace C = WinRelationGroupeComposante;
  std::vector<std::uint32_t> groupes;
  // Four groups hold Allemand, which no group of the school holds, so the walk below starts from
  // exactly these four links.
  for (const char* nom : {"A1", "A2", "A3", "A4"}) {
    ASSERT_TRUE(WinGroupe::CreerGroupe(nom));
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    ASSERT_TRUE(C::CreerRelationGroupeComposante(groupes.back(), e_.allemand, C::GenrePartie));
  }
  // At the first group: the second's link deleted, the third's moved to G2;
  // each visited link deleted.
  TNumeros visites;
  C::ParcourirGroupesDeLaComposante(C::GenrePartie, e_.allemand, [&] {
    // The number is kept in a local because the action then moves through the link table and needs
    // it again to find its own link.
    const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
    visites.push_back(g);
    if (g == groupes[0]) {
      EXPECT_TRUE(C::AllerALaRelationGroupeComposante(groupes[1], e_.allemand, C::GenrePartie));
      EXPECT_TRUE(C::SupprimerRelationGroupeComposanteCourante(false));
      EXPECT_TRUE(C::AllerALaRelationGroupeComposante(groupes[2], e_.allemand, C::GenrePartie));
      // The change is made in the buffer of the current link and reaches the table with the call
      // to Modifier. The link still exists afterwards, but under G2.
      C::Unite().Tampon()->Composante = e_.g2;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    // The first visit has left the link of the third group current, so the action must go back to
    // its own link before deleting. Without this step the deletion would fall on the wrong record.
    EXPECT_TRUE(C::AllerALaRelationGroupeComposante(g, e_.allemand, C::GenrePartie));
    EXPECT_TRUE(C::SupprimerRelationGroupeComposanteCourante(false));
    return false;
  });
  // A1 is visited and upsets the next two: A2's link is gone and A3's is no longer on Allemand, so
  // both are passed over and A4 follows.
  EXPECT_EQ(visites, (TNumeros{groupes[0], groupes[3]}));
  // The moved link was passed over, not lost: the walk over G2 finds A3.
  EXPECT_EQ(
      Visites(WinGroupe::Unite(),
              [&](auto a) { return C::ParcourirGroupesDeLaComposante(C::GenrePartie, e_.g2, a); }),
      TNumeros{groupes[2]});
  // A walk of a group's components that deletes each: every one visited.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> vues;
  // The action deletes the link it is called for, and the walk still reaches the second component,
  // giving both and leaving Euro with none.
  C::ParcourirComposantesDuGroupe(e_.euro, [&](std::uint8_t genre, std::uint32_t numero) {
    vues.emplace_back(genre, numero);
    EXPECT_TRUE(C::AllerALaRelationGroupeComposante(e_.euro, numero, genre));
    EXPECT_TRUE(C::SupprimerRelationGroupeComposanteCourante(false));
    return false;
  });
  EXPECT_EQ(vues, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{
                      {C::GenreClasse, e_.c5B}, {C::GenrePartie, e_.anglais}}));
  EXPECT_EQ(C::NombreDeComposantesDuGroupe(e_.euro), 0u);
  EXPECT_TRUE(TablesDesClassesCorrectes());
}

TEST_F(PetiteEcole, TheUsageOfEachRecordNamesWhatRefersToIt) {
  struct Cas {
    const char* quoi;
    std::function<std::uint32_t()> utilisations;
    std::uint32_t attendues;
  };
  // The result is a function run later, in the loop. It holds the table by reference, so the table
  // must outlive it, and the number by copy, since the parameter is gone by then.
  const auto de = [](TUniteTable& u, std::uint32_t numero) {
    return [&u, numero] {
      std::uint32_t bits = 0;
      u.AppliquerA(numero, [&] {
        // The mask has all 32 bits set, so no kind of use is filtered out. If the action were not
        // run, bits would stay 0.
        bits = u.Utilisations(0xFFFFFFFFu);
        return true;
      });
      return bits;
    };
  };
  // Each bit stands for one kind of reference, and the comparison is on the whole value, so an
  // extra bit fails too. 6A gives 16 + 32 = 48. Anglais gives 8 + 16 = 24, and Allemand 8 alone
  // because no group holds it.
  const Cas cas[] = {
      // Its parts (4) and partitions (5); none of them is in use.
      {"6A", de(WinClasse::Unite(), e_.c6A), (1u << 4) | (1u << 5)},
      {"5B, a component of Euro", de(WinClasse::Unite(), e_.c5B), 1u << 14},
      {"the default class", de(WinClasse::Unite(), WinClasse::NumeroClasseParDefaut()), 1u},
      // Linked (3), a component of Euro (4).
      {"Anglais", de(WinPartieDeClasse::Unite(), e_.anglais), (1u << 3) | (1u << 4)},
      {"Allemand", de(WinPartieDeClasse::Unite(), e_.allemand), 1u << 3},
      {"Euro, with components", de(WinGroupe::Unite(), e_.euro), 1u << 4},
      {"Langues, with parts", de(WinPartition::Unite(), e_.langues), 1u << 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.utilisations(), c.attendues) << c.quoi;
  ASSERT_TRUE(WinPartition::AllerALaPartition(e_.langues));
  // Having bits set is not the same as being used: Langues has parts, and Anglais has links and
  // belongs to Euro, yet both answer no. Both questions are about the current record, hence the
  // moves before them.
  EXPECT_FALSE(WinPartition::EstPartitionUtilisee());
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.anglais));
  EXPECT_FALSE(WinPartieDeClasse::EstUtiliseePartieDeClasseCourante());
}

TEST_F(PetiteEcole, DeletingAClassLeavesNoPartLinkOrComponentBehind) {
  ASSERT_TRUE(WinClasse::SupprimerClasse(e_.c6A, false));
  // The totals fall to zero because all the partitions and parts of the school belong to 6A; 5B
  // has none.
  EXPECT_EQ(WinPartition::NombreDePartitions(), 0u);
  EXPECT_EQ(WinPartieDeClasse::NombreDePartiesDeClasse(), 0u);
  EXPECT_EQ(WinRelationPartiesDeClasse::NombreDeRelationsPartiesDeClasse(), 0u);
  // Euro keeps 5B; Soutien has nothing left.
  EXPECT_EQ(Numeros("RELATIONGROUPECOMPOSANTE").size(), 1u);
  EXPECT_TRUE(WinRelationGroupeComposante::ExisteComposanteDuGroupe(e_.euro, 2, e_.c5B));
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e_.soutien), 0u);
  // A group that loses its last component is kept, empty, and is not deleted with it.
  EXPECT_TRUE(WinGroupe::ExisteGroupe(e_.soutien));
  // Nothing to tell nor to correct: no message is shown.
  for (const char* table : {"GROUPE", "CLASSE", "PARTITION", "PARTIEDECLASSE",
                            "RELATIONGROUPECOMPOSANTE", "RELATIONPARTIESDECLASSE"})
    EXPECT_TRUE(UniteTable::Trouver(table)->VerifierTable(true, true)) << table;
}

TEST_F(PetiteEcole, DeletingAPartitionLeavesNoPartLinkOrComponentBehind) {
  ASSERT_TRUE(WinPartition::SupprimerPartition(e_.demi, false));
  EXPECT_EQ(Numeros("PARTIEDECLASSE"), (TNumeros{e_.anglais, e_.allemand}));
  // All eight links had one end in Demi, so none survives, although Anglais and Allemand remain.
  EXPECT_EQ(WinRelationPartiesDeClasse::NombreDeRelationsPartiesDeClasse(), 0u);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e_.soutien), 0u);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e_.euro), 2u);
  // Langues, alone with parts, takes the first colour.
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.langues), WinPartition::CouleurPremiere);
  for (const char* table : {"GROUPE", "CLASSE", "PARTITION", "PARTIEDECLASSE",
                            "RELATIONGROUPECOMPOSANTE", "RELATIONPARTIESDECLASSE"})
    EXPECT_TRUE(UniteTable::Trouver(table)->VerifierTable(true, true)) << table;
}

TEST_F(PetiteEcole, DeletingAPartOrAGroupTakesItsLinksAndComponents) {
  ASSERT_TRUE(WinPartieDeClasse::SupprimerPartieDeClasse(e_.anglais, false));
  EXPECT_FALSE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(e_.g1, e_.anglais));
  EXPECT_FALSE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(e_.anglais, e_.g1));
  // Anglais was linked to G1 and G2 in both directions, four links out of eight. The four left
  // join Allemand to the same two parts.
  EXPECT_EQ(WinRelationPartiesDeClasse::NombreDeRelationsPartiesDeClasse(), 4u);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e_.euro), 1u);
  ASSERT_TRUE(WinGroupe::SupprimerGroupe(e_.euro, false));
  // Deleting Anglais took one component of Euro and deleting Euro took the other, 5B. The one link
  // left is G1 in Soutien.
  EXPECT_EQ(Numeros("RELATIONGROUPECOMPOSANTE").size(), 1u);
  // The classes and parts stay.
  EXPECT_TRUE(WinClasse::ExisteClasse(e_.c5B));
  EXPECT_TRUE(TablesDesClassesCorrectes());
}

TEST_F(PetiteEcole, DeletingAClassOrAGroupTakesItsLinksToCoursesAndThoseOfItsParts) {
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                   InsererArticleDe("PONDERATION", 5)));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Over the year, as its links.
  WinCours::Unite().Tampon()->DomainePotentiel = annee;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // The pairs are number then genre, with 1 for a group, 2 for a class and 3 for a part. G2 is
  // there to show that deleting 6A reaches the links of its parts, and 5B to remain at the end.
  const std::pair<std::uint32_t, std::uint8_t> ressources[] = {
      {e_.c6A, 2}, {e_.g2, 3}, {e_.c5B, 2}, {e_.euro, 1}};
  for (const auto& [ressource, genre] : ressources)
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, ressource, genre, annee));
  ASSERT_TRUE(WinClasse::SupprimerClasse(e_.c6A, false));
  // The links of 6A and of its part G2 went together, leaving 5B and Euro. Deleting Euro then
  // leaves 5B, although 5B was a component of that group.
  EXPECT_EQ(WinRelationCoursRessource::NombreDeRelations(), 2u);
  ASSERT_TRUE(WinGroupe::SupprimerGroupe(e_.euro, false));
  EXPECT_EQ(WinRelationCoursRessource::NombreDeRelations(), 1u);
  EXPECT_TRUE(WinRelationCoursRessource::AllerALaRelation(2, e_.c5B, cours));
  EXPECT_TRUE(TablesDesClassesCorrectes());
  EXPECT_TRUE(UniteTable::Trouver("RELATIONCOURSRESSOURCE")->VerifierTable(true, true));
}

// The colours alternate over the partitions of the class that have parts, taken by name. The test
// follows them through each event that may change this order or this count: a first part, a new
// name, a last part deleted.
TEST_F(PetiteEcole, PartitionsWithPartsTakeTwoColoursInTurnInNameOrder) {
  // Demi (G1, G2) and Langues (Anglais, Allemand), in name order.
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.demi), WinPartition::CouleurPremiere);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.langues), WinPartition::CouleurSeconde);
  // A partition without parts keeps its colour and does not count.
  ASSERT_TRUE(WinPartition::CreerPartition("Chant", e_.c6A, false));
  const std::uint32_t chant = WinPartition::Unite().NumeroCourant();
  // Called directly, the colouring passes over Chant, which is first by name but has no part.
  // Chant stays at 0 and Langues keeps the second colour.
  ASSERT_TRUE(WinPartition::ColorerPartitionsDeLaClasse(e_.c6A));
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(chant), 0u);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.langues), WinPartition::CouleurSeconde);
  // Its first part recolours the class: Chant, Demi, Langues.
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Choeur", e_.c6A, chant, false));
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(chant), WinPartition::CouleurPremiere);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.demi), WinPartition::CouleurSeconde);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.langues), WinPartition::CouleurPremiere);
  // A new name moves it in the order.
  ASSERT_TRUE(WinPartition::AllerALaPartition(chant));
  ASSERT_TRUE(WinPartition::ModifierNomPartitionCourante("Zchant"));
  // The order is now Demi, Langues, Zchant, so the colours run first, second, first. Demi and
  // Langues both change although only Chant was renamed.
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.demi), WinPartition::CouleurPremiere);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.langues), WinPartition::CouleurSeconde);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(chant), WinPartition::CouleurPremiere);
  // Its last part gone, it no longer counts.
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(chant, "choeur"));
  ASSERT_TRUE(WinPartieDeClasse::SupprimerPartieDeClasseCourante(false));
  // Zchant was last in the order, so its leaving the count does not shift the colours of Demi and
  // Langues.
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.demi), WinPartition::CouleurPremiere);
  EXPECT_EQ(WinPartition::CouleurPartiesPartition(e_.langues), WinPartition::CouleurSeconde);
  // Asked to colour a class number that the school does not have, the function answers false.
  EXPECT_FALSE(WinPartition::ColorerPartitionsDeLaClasse(99));
}

}  // namespace
}  // namespace zem::tests
