// The tables of links between classes, parts and groups: linked parts (both
// directions, the compulsory flag and the checks that keep them reciprocal),
// group components (the genre that chooses a component's table, refused
// when it names none; the checks; the calendar of a merged component), and
// the subjects of groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Every test below runs on the sample school: e_ holds the numbers of its classes, parts and
// groups, bases_ puts a new base in place, and reponses_ supplies the answers to the messages.
// Many relation functions work on a current record in a current base, so a test goes to a record
// before it reads, changes, checks or deletes it.
class LiensDesClasses : public SurEcoleDeTest {};

// ---- Linked parts

TEST_F(LiensDesClasses, LinksAreMadeInEitherDirectionAndGoBothWays) {
  namespace L = WinRelationPartiesDeClasse;
  EXPECT_FALSE(L::CreerRelationPartiesDeClasse(e_.anglais, 99, false));
  EXPECT_FALSE(L::CreerRelationPartiesDeClasse(e_.anglais, e_.g1, false));  // already there
  // A part linked to itself is its own reciprocal link.
  EXPECT_TRUE(L::CreerRelationPartiesDeClasse(e_.anglais, e_.anglais, false));
  // One direction there (two parts of one partition), the other made.
  ASSERT_TRUE(L::CreerRelationPartiesDeClasse(e_.anglais, e_.allemand, false));
  // The plural form handles both directions and accepts that one of them exists already, whereas
  // the singular form answers false for a link that is there. Only the missing direction, Allemand
  // to Anglais, is left to make.
  EXPECT_TRUE(L::CreerRelationsPartiesDeClasse(e_.anglais, e_.allemand, false));
  EXPECT_TRUE(L::ExisteRelationPartiesDeClasse(e_.allemand, e_.anglais));
  // The flag is set by naming G1 first but read below on the opposite record, which shows that one
  // call changes both directions.
  EXPECT_TRUE(L::ModifierObligatoireRelationsPartiesDeClasse(e_.g1, e_.anglais, true));
  // The inverse of (G1, Anglais) is the record (Anglais, G1), so its first part is Anglais.
  ASSERT_TRUE(L::AllerALaRelationPartiesDeClasseInverse(e_.g1, e_.anglais));
  EXPECT_EQ(L::Partie1RelationPartiesDeClasseCourante(), e_.anglais);
  EXPECT_EQ(L::TexteObligatoireRelationPartiesDeClasseCourante(), "Vrai");
  EXPECT_TRUE(L::SupprimerRelationsPartiesDeClasse(e_.g1, e_.anglais));
  EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(e_.anglais, e_.g1));
  // Neither direction is left after the call above, and deleting a pair that is not there answers
  // false.
  EXPECT_FALSE(L::SupprimerRelationsPartiesDeClasse(e_.g1, e_.anglais));
  EXPECT_TRUE(L::VerifierTableRelationPartiesDeClasse(true, true));
}

// A link deleted in either direction takes its reciprocal with it, whoever
// deletes it; a part linked to itself is deleted alone. Afterwards no link
// is missing its reciprocal.
TEST_F(LiensDesClasses, ALinkGoesWithItsReciprocal) {
  namespace L = WinRelationPartiesDeClasse;
  struct Cas {
    const char* nom;
    std::uint32_t partie1, partie2;
  };
  // The numbers are copied here, before the loop rebuilds the school, so the cases hold only as
  // long as Construire gives the parts the same numbers each time.
  const Cas cas[] = {{"from the first part", e_.anglais, e_.g1},
                     {"from the second part", e_.g1, e_.anglais},
                     {"a part linked to itself", e_.g2, e_.g2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    ASSERT_TRUE(e_.Construire());
    // Made in all three cases, before the count is taken. In the first two it must survive, since
    // the count may fall by two only.
    ASSERT_TRUE(L::CreerRelationPartiesDeClasse(e_.g2, e_.g2, false));
    const std::uint32_t avant = L::NombreDeRelationsPartiesDeClasse();
    ASSERT_TRUE(L::AllerALaRelationPartiesDeClasse(c.partie1, c.partie2));
    ASSERT_TRUE(L::SupprimerRelationPartiesDeClasseCourante(false));
    EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(c.partie1, c.partie2));
    EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(c.partie2, c.partie1));
    // Deleting (Anglais, G1) also removes (G1, Anglais), so the count falls by 2; (G2, G2) is one
    // record, so it falls by 1.
    EXPECT_EQ(L::NombreDeRelationsPartiesDeClasse(), avant - (c.partie1 == c.partie2 ? 1 : 2));
    // The first argument asks for mending. It is false here so that a true answer cannot come from
    // a link the check has just repaired.
    EXPECT_TRUE(L::VerifierTableRelationPartiesDeClasse(false, false));
  }
  // Deleting both directions by name still answers true.
  ASSERT_TRUE(L::ExisteRelationPartiesDeClasse(e_.anglais, e_.g1));
  // The pair is still there because the last turn of the loop rebuilt the school and deleted only
  // the link of G2 to itself. The call must count as a success even though deleting the first
  // direction already takes the second away.
  EXPECT_TRUE(L::SupprimerRelationsPartiesDeClasse(e_.g1, e_.anglais));
  EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(e_.anglais, e_.g1));
}

// Each case damages a newly built school in one way, runs the check with mending and messages on,
// compares the messages, then runs the check again with both off to prove that the table was left
// consistent.
TEST_F(LiensDesClasses, TheChecksOfLinkedPartsKeepThemReciprocalAndWithinOneClass) {
  namespace L = WinRelationPartiesDeClasse;
  struct Cas {
    const char* nom;
    // Run after the school is rebuilt. The lambdas capture by reference, so they read the numbers
    // e_ holds at that moment.
    std::function<void()> defaire;
    std::vector<std::string> messages;  // without the record's number
    // Whether G1 must still be linked to Anglais after the mending. It tells a repair of the
    // damaged link from the loss of a good one.
    bool resteLie;
  };
  const Cas cas[] = {
      {"a reciprocal link compulsory alone",
       [&] {
         ASSERT_TRUE(L::AllerALaRelationPartiesDeClasse(e_.g1, e_.anglais));
         // This form changes the current record alone, unlike
         // ModifierObligatoireRelationsPartiesDeClasse, so (G1, Anglais) becomes compulsory while
         // (Anglais, G1) does not.
         ASSERT_TRUE(L::ModifierObligatoireRelationPartiesDeClasseCourante(true));
       },
       {"Problème de réciprocité du champ 'Obligatoire' pour la RelationPartiesDeClasse "},
       true},
      {"a reciprocal link missing",
       [&] { ASSERT_TRUE(L::CreerRelationPartiesDeClasse(e_.anglais, e_.allemand, false)); },
       {"Il manque la relation réciproque de la RelationPartiesDeClasse "},
       true},
      {"a link between two classes",
       [&] {
         ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Z", e_.c5B, e_.langues, true));
         // Creating the part makes it the current one, which is how its number is found. Only one
         // direction is made, yet no message about a missing reciprocal is expected: a link across
         // two classes cannot be mended by adding its other half, so it has to go.
         ASSERT_TRUE(L::CreerRelationPartiesDeClasse(
             e_.anglais, WinPartieDeClasse::Unite().NumeroCourant(), false));
       },
       {"NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
        "RelationPartiesDeClasse ",
        "Correction impossible pour la RelationPartiesDeClasse "},
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    ASSERT_TRUE(e_.Construire());
    c.defaire();
    // A default answer serves here because the number of messages differs from one case to the
    // next.
    reponses_.ReponseParDefaut(mrOk);
    // The list of messages keeps growing over the cases, so those of this case start at this
    // index.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    // The answer is false even when the fault has been mended: it tells what was found, not what
    // remains. The second check, after the messages, tells what remains.
    EXPECT_FALSE(L::VerifierTableRelationPartiesDeClasse(true, true));
    const std::vector<std::string> textes = Textes();
    // This stops the test when a message is missing, before the loop below can index past the end
    // of textes.
    ASSERT_EQ(textes.size() - avant, c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i)
      EXPECT_EQ(textes[avant + i].substr(0, c.messages[i].size()), c.messages[i])
          << textes[avant + i];
    EXPECT_EQ(L::ExisteRelationPartiesDeClasse(e_.g1, e_.anglais), c.resteLie);
    // Afterwards every link holds.
    EXPECT_TRUE(L::VerifierTableRelationPartiesDeClasse(false, false));
  }
}

TEST_F(LiensDesClasses, PartsSharingAStudentAreLinkedCompulsorilyAfterAnOldFormatRead) {
  namespace L = WinRelationPartiesDeClasse;
  // Anglais and G1 share a student; Allemand and G2 do not; G1 is linked to
  // itself.
  L::Services.ElevesDeLaPartie = [&](std::uint32_t partie) -> std::vector<std::uint32_t> {
    // Student 9 is the one Anglais and G1 have in common: {4, 9} against {2, 9}. The lists of
    // Allemand {1} and G2 {3} meet no other list, so no link of theirs may become compulsory.
    if (partie == e_.anglais) return {4, 9};
    if (partie == e_.g1) return {2, 9};
    if (partie == e_.allemand) return {1};
    if (partie == e_.g2) return {3};
    return {};
  };
  ASSERT_TRUE(L::CreerRelationPartiesDeClasse(e_.g1, e_.g1, false));
  L::MarquerRelationsObligatoires();
  struct Cas {
    std::uint32_t a, b;
    bool obligatoire;
  };
  // The shared pair is read in both directions, since both records must carry the flag. G1 linked
  // to itself trivially shares all its students and must still not become compulsory.
  for (const Cas& c :
       {Cas{e_.anglais, e_.g1, true}, Cas{e_.g1, e_.anglais, true}, Cas{e_.allemand, e_.g2, false},
        Cas{e_.anglais, e_.g2, false}, Cas{e_.g1, e_.g1, false}}) {
    ASSERT_TRUE(L::AllerALaRelationPartiesDeClasse(c.a, c.b));
    EXPECT_EQ(L::ObligatoireRelationPartiesDeClasseCourante(), c.obligatoire) << c.a << " " << c.b;
  }
  // With mending off, this passes only if the marking left the two directions of each link in
  // agreement.
  EXPECT_TRUE(L::VerifierTableRelationPartiesDeClasse(false, false));
}

// ---- Group components

TEST_F(LiensDesClasses, TheGenreOfAComponentChoosesItsTableOrRefusesTheRecord) {
  namespace G = WinRelationGroupeComposante;
  struct Cas {
    std::uint8_t genre;
    // The record in the file holds an ident, while the record in memory holds a number. Lire
    // translates one into the other, and the genre decides in which table it looks.
    std::uint32_t ident;  // of the component in the table of the genre
    bool lu;
  };
  const std::uint32_t classe = WinClasse::IdentClasse(e_.c5B);
  const std::uint32_t partie = WinPartieDeClasse::IdentPartieDeClasse(e_.g2);
  // Genre 2 looks among the classes and 3 among the parts. The third case has a good genre but an
  // ident that is not found, which refuses the record too. 0x82 and 0x83 are 2 and 3 with the high
  // bit set: they are refused, so the whole byte counts and not its low bits alone.
  const Cas cas[] = {
      {2, classe, true},  {3, partie, true},     {2, partie + 100, false},
      {0, classe, false}, {1, classe, false},    {4, classe, false},
      {5, partie, false}, {0x82, classe, false}, {0x83, partie, false},
  };
  const TDisposition& d = G::Unite().Description().Dispositions[0];
  for (const Cas& c : cas) {
    // The record takes 16 bytes: the group's ident at 4, the component's at 8 and the genre in the
    // single byte at 12.
    OctetsArticle f(16);
    f.Entier(0, 40)
        .Entier(4, WinGroupe::IdentGroupe(e_.soutien))
        .Entier(8, c.ident)
        .Octet(12, c.genre);
    TRelationGroupeComposante r{};
    ASSERT_EQ(G::Unite().Lire(d, f.data(), &r, 0, 0), c.lu) << int{c.genre};
    if (!c.lu) continue;
    // Only genres 2 and 3 get this far, so a genre other than 2 means the part.
    EXPECT_EQ(r.Composante, c.genre == 2 ? e_.c5B : e_.g2);
    // Filled with zeros so that bytes Ecrire does not set have a known value when the whole record
    // is compared. Equality shows that the numbers were turned back into the idents they were read
    // from.
    std::vector<std::uint8_t> ecrit(16, 0);
    ASSERT_TRUE(G::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
  // Made only of a class or a part, other than the default ones.
  EXPECT_FALSE(G::CreerRelationGroupeComposante(e_.soutien, e_.c5B, 4));
  EXPECT_FALSE(G::CreerRelationGroupeComposante(e_.soutien, WinClasse::NumeroClasseParDefaut(), 2));
  EXPECT_FALSE(G::CreerRelationGroupeComposante(e_.soutien, e_.g1, 3));  // already there
  EXPECT_TRUE(G::CreerRelationGroupeComposante(e_.soutien, e_.g2, 3));
  // The record just created is the current one. The text shows the part's ident, not its number
  // e_.g2, and gives genre 3 as a word.
  EXPECT_EQ(G::DecrireRelationGroupeComposanteCourante({4, 5}, "", 0, true, false),
            "RelationGroupeComposante : Composante = " + std::to_string(partie) +
                "; GenreComposante = PartieDivision;");
}

TEST_F(LiensDesClasses, AComponentOfAGenreThatNamesNoTableIsToldAndDeleted) {
  namespace G = WinRelationGroupeComposante;
  ASSERT_TRUE(G::AllerALaRelationGroupeComposante(e_.soutien, e_.g1, 3));
  const std::uint32_t n = G::Unite().NumeroCourant();
  // Written straight into the record's buffer and stored with Xi::Modifier, because
  // CreerRelationGroupeComposante refuses a genre that names no table.
  G::Unite().Tampon()->GenreComposante = 5;
  ASSERT_TRUE(Xi::Modifier(G::Unite().Handle()));
  const std::string numero = "RelationGroupeComposante : N°" + std::to_string(n) + ";";
  // Told only.
  reponses_.Repondre(mrOk);
  ASSERT_TRUE(G::Unite().AllerA(n));
  EXPECT_FALSE(G::VerifierRelationGroupeComposanteCourante(false, true));
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "GenreComposante incorrect pour la RelationGroupeComposante " + numero}));
  // Told and mended: three messages, and the record goes.
  reponses_.Repondre(mrOk).Repondre(mrOk).Repondre(mrOk);
  ASSERT_TRUE(G::Unite().AllerA(n));
  EXPECT_FALSE(G::VerifierRelationGroupeComposanteCourante(true, true));
  const std::vector<std::string> textes = Textes();
  // The list still holds the message of the first check: index 0 comes from that one, and 1 to 3
  // from the check that mends.
  ASSERT_EQ(textes.size(), 4u);
  EXPECT_EQ(textes[2], "NumeroComposante incorrect pour la relationGroupeComposante " + numero);
  EXPECT_EQ(textes[3], "Correction impossible pour la RelationGroupeComposante " + numero);
  EXPECT_FALSE(G::Unite().Existe(n));
  // A component that is gone: told twice, the record deleted.
  ASSERT_TRUE(G::AllerALaRelationGroupeComposante(e_.euro, e_.c5B, 2));
  const std::uint32_t m = G::Unite().NumeroCourant();
  // The genre stays valid here and only the component is wrong, so the check fails on the lookup
  // of class 77 and not on the genre.
  G::Unite().Tampon()->Composante = 77;
  ASSERT_TRUE(Xi::Modifier(G::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(G::VerifierTableRelationGroupeComposante(true, true));
  EXPECT_EQ(Textes().back(),
            "Correction impossible pour la relationGroupeComposante "
            "RelationGroupeComposante : N°" +
                std::to_string(m) + ";");
  // Both bad records are gone, so the same check now finds nothing to tell.
  EXPECT_TRUE(G::VerifierTableRelationGroupeComposante(true, true));
}

TEST_F(LiensDesClasses, AMergedComponentMustHaveTheCalendarOfItsGroup) {
  namespace G = WinRelationGroupeComposante;
  // The source: 6A and 5B of two calendars, Euro made of 5B and Anglais (of
  // 6A): Euro takes 5B's calendar and Anglais is left out.
  bases_.Nouvelle(1);
  // A second school, built in base 1, which is the source of the merge. Its numbers belong to that
  // base, so the results in base 0 are looked up by name.
  EcoleDeTest source;
  ASSERT_TRUE(source.Construire());
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(source.c6A, CalendrierDeTest("Annuel", 1)));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(source.c5B, CalendrierDeTest("Stages", 2)));
  // A group has no calendar of its own: it is worked out from its components, here 5B. A part
  // takes the calendar of its class, here 6A for Anglais.
  EXPECT_EQ(G::CalendrierDeRessource(G::GenreGroupe, source.euro),
            WinClasse::CalendrierClasse(source.c5B));
  EXPECT_EQ(G::CalendrierDeRessource(G::GenrePartie, source.anglais),
            WinClasse::CalendrierClasse(source.c6A));
  // The target becomes the current base again before its calendars and classes are made.
  NetBase::BaseCourante = 0;
  bases_.Nouvelle(0);
  // The target's calendars of the same names stand for the source's.
  const std::uint32_t un = CalendrierDeTest("Annuel", 1);
  const std::uint32_t deux = CalendrierDeTest("Stages", 2);
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(un));
  ASSERT_TRUE(WinClasse::CreerClasse("5B"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(deux));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Euro"));
  const std::uint32_t euro = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("5B"));
  EXPECT_TRUE(G::ExisteComposanteDuGroupe(euro, 2, WinClasse::Unite().NumeroCourant()));
  // Euro follows "Stages" through 5B, while Anglais follows "Annuel" through 6A, so one of the two
  // source components is left out.
  EXPECT_EQ(G::NombreDeComposantesDuGroupe(euro), 1u);
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Soutien"));
  // The counterpart of Euro: Soutien has no clash of calendars and keeps its component.
  EXPECT_EQ(G::NombreDeComposantesDuGroupeCourant(), 1u);
  // The merge leaves its table of correspondences behind; it is released so that nothing carries
  // over into a later read or merge.
  WinTranslation::Liberer();
}

// ---- Subjects of groups

TEST_F(LiensDesClasses, AGroupHasOneSubjectAtMost) {
  namespace M = WinRelationGroupeMatiere;
  ASSERT_TRUE(WinMatiere::CreerMatiere("LA", "Latin"));
  const std::uint32_t latin = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
  const std::uint32_t anglais = WinMatiere::Unite().NumeroCourant();
  EXPECT_FALSE(M::CreerRelationGroupeMatiere(WinGroupe::NumeroGroupeParDefaut(), latin));
  EXPECT_FALSE(M::CreerRelationGroupeMatiere(e_.euro, WinMatiere::NumeroMatiereParDefaut()));
  EXPECT_FALSE(M::CreerRelationGroupeMatiere(e_.euro, 99));
  ASSERT_TRUE(M::CreerRelationGroupeMatiere(e_.euro, anglais));
  // Refused because Euro has a subject already, even though the subject is another one. The
  // reading below shows that the first is kept.
  EXPECT_FALSE(M::CreerRelationGroupeMatiere(e_.euro, latin));
  ASSERT_TRUE(M::AllerALaRelationGroupeMatiereDuGroupe(e_.euro));
  EXPECT_EQ(M::MatiereRelationGroupeMatiereCourante(), anglais);
  ASSERT_TRUE(M::CreerRelationGroupeMatiere(e_.soutien, anglais));
  std::vector<std::uint32_t> groupes;
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(anglais));
  // Answering false lets the walk go on to the next group. During the walk the group visited is
  // the current one, which is how its number is collected.
  M::ParcourirGroupesDeLaMatiereCourante([&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(groupes, (std::vector<std::uint32_t>{e_.euro, e_.soutien}));
  // The usage of the group and of the subject; their deletions.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  EXPECT_EQ(WinGroupe::UtilisationsGroupeCourant(0x4), 0x4u);
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(0x80), 0x80u);
  // Deleting a group takes its subject link with it, so the count falls from 2 to 1. Deleting the
  // subject then removes the link of Euro.
  ASSERT_TRUE(WinGroupe::SupprimerGroupeCourant(false));
  EXPECT_EQ(M::NombreDeRelationsGroupeMatiere(), 1u);
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(anglais, false));
  EXPECT_EQ(M::NombreDeRelationsGroupeMatiere(), 0u);
}

TEST_F(LiensDesClasses, ALinkOfAGroupThatIsGoneIsPassedOverAndReported) {
  namespace M = WinRelationGroupeMatiere;
  ASSERT_TRUE(WinMatiere::CreerMatiere("LA", "Latin"));
  const std::uint32_t latin = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(M::CreerRelationGroupeMatiere(e_.euro, latin));
  const std::uint32_t lien = M::Unite().NumeroCourant();
  // Put directly into the buffer, since this makes a link whose group does not exist while its
  // subject stays valid.
  M::Unite().Tampon()->Groupe = 66;
  ASSERT_TRUE(Xi::Modifier(M::Unite().Handle()));
  // The callback would answer true on its first visit, so a false result shows that it was never
  // called.
  EXPECT_FALSE(M::ParcourirGroupesDeMatiere(latin, [] { return true; }));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(M::VerifierTableRelationGroupeMatiere(false, true));
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{"NumeroGroupe incorrect pour la relationGroupeMatiere "
                                      "RelationGroupeMatiere : N°" +
                                      std::to_string(lien) + ";"}));
  // A link to the default subject, as a file may hold, is reported too.
  ASSERT_TRUE(M::Unite().AllerA(lien));
  // The group is made valid again so that the subject is the only thing wrong with the record.
  M::Unite().Tampon()->Groupe = e_.euro;
  M::Unite().Tampon()->Matiere = WinMatiere::NumeroMatiereParDefaut();
  ASSERT_TRUE(Xi::Modifier(M::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(M::VerifierTableRelationGroupeMatiere(true, true));
  // Index 0 is the message about the group from the earlier check. The first 54 characters are the
  // fixed text, up to the record's description.
  EXPECT_EQ(Textes()[1].substr(0, 54), "NumeroMatiere incorrect pour la relationGroupeMatiere ");
  EXPECT_EQ(M::NombreDeRelationsGroupeMatiere(), 0u);
}

TEST_F(LiensDesClasses, SubjectsOfGroupsOfOldFilesAndOfAnotherBase) {
  namespace M = WinRelationGroupeMatiere;
  ASSERT_TRUE(WinMatiere::CreerMatiere("LA", "Latin"));
  const std::uint32_t latin = WinMatiere::Unite().NumeroCourant();
  // Old files before version 10: the places of the group and subject.
  WinTranslation::CreerSiAbsent();
  // Place 1 now stands for Euro and place 4 for Latin, as if both had been read from the old file
  // before the links.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinGroupe::Unite().Handle(), 1, e_.euro));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 4, latin));
  OctetsArticle a(8), b(8);
  // Group place at 0, subject place at 4. Record a, (1, 4), becomes Euro with Latin; record b, (2,
  // 4), has no correspondence for its group, so one link is expected from the two records.
  a.Entier(0, 1).Entier(4, 4);
  b.Entier(0, 2).Entier(4, 4);  // a group without a copy: passed over
  LireAncienFormat(Fichier("GroupesMatieres.old"), Version::Creer("ZEM", 9, 0, 0, 0), {a, b},
                   &M::LireRelationsGroupeMatiereAncienFormat);
  ASSERT_EQ(M::NombreDeRelationsGroupeMatiere(), 1u);
  ASSERT_TRUE(M::AllerALaRelationGroupeMatiereDuGroupe(e_.euro));
  EXPECT_EQ(M::MatiereRelationGroupeMatiereCourante(), latin);
  // Released before the merge, so that the places of the old file are not taken for records of the
  // other base.
  WinTranslation::Liberer();
  // Merged: a group of the target that has a subject keeps it.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinGroupe::CreerGroupe("Euro"));
  const std::uint32_t euro = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("GR", "Grec"));
  ASSERT_TRUE(M::CreerRelationGroupeMatiere(euro, WinMatiere::Unite().NumeroCourant()));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Hellenistes"));
  ASSERT_TRUE(M::CreerRelationGroupeMatiere(WinGroupe::Unite().NumeroCourant(),
                                            WinMatiere::Unite().NumeroCourant()));
  // The merge goes into base 0, and the readings after it use the numbers of that base.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(M::AllerALaRelationGroupeMatiereDuGroupe(e_.euro));
  EXPECT_EQ(M::MatiereRelationGroupeMatiereCourante(), latin);
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Hellenistes"));
  ASSERT_TRUE(M::AllerALaRelationGroupeMatiereDuGroupeCourant());
  // Hellenistes comes from the source only, so its link is brought over. The label is compared
  // because the subject's number in base 1 need not be its number here.
  EXPECT_EQ(WinMatiere::LibelleMatiere(M::MatiereRelationGroupeMatiereCourante()), "Grec");
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
