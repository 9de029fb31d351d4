// The parts of classes and the partitions: what a part may be made in, the
// layouts, the labels, the checks of a part and of a partition with their
// corrections, the partitions of old-format files, the references of parts
// read from an old-format base, and the merge of a whole school.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Garde.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Drives the static services of the part, partition and link tables over the school whose record
// numbers e_ holds. Most calls work on a current record: a test goes to a record, changes its
// Tampon, stores it with Xi::Modifier, runs a check or a correction, then reads the stored record
// back. The answers to the messages of a check are queued in reponses_ before the check runs. The
// fixture for old files adds to this a lookup from old places to classes, and the last test works
// on two bases at once.
class PartiesDeClasse : public SurEcoleDeTest {};

TEST_F(PartiesDeClasse, APartIsMadeInAPartitionOfItsClass) {
  struct Cas {
    const char* nom;
    const char* partie;
    std::uint32_t classe, partition;
    bool forcer, fait;
  };
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  // The rows run in order on one base, so what a row makes stays for the next ones. Langues
  // belongs to 6A, hence the refusal of "X" for 5B; the last row has the same mismatch and passes
  // only because it is forced. The Anglais made in Demi by the fifth row is needed after the loop.
  const Cas cas[] = {
      {"a partition of another class", "X", e_.c5B, e_.langues, false, false},
      {"the default class", "X", defaut, e_.langues, false, false},
      {"no partition", "X", e_.c6A, 0, false, false},
      {"a name of the partition, case aside", "ANGLAIS", e_.c6A, e_.langues, false, false},
      {"the name of a part of another partition", "Anglais", e_.c6A, e_.demi, false, true},
      {"forced, anywhere", "Y", e_.c5B, e_.langues, true, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinPartieDeClasse::CreerPartieDeClasse(c.partie, c.classe, c.partition, c.forcer),
              c.fait)
        << c.nom;
  // The new Anglais of Demi is linked to the parts of Langues.
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(e_.demi, "anglais"));
  // The number is that of the current record, so it is taken right after the move to the part,
  // before another call can change the position.
  const std::uint32_t anglaisDemi = WinPartieDeClasse::Unite().NumeroCourant();
  // The new part is given first here and second in the next check: a link has to be found
  // whichever way round its two parts are named.
  EXPECT_TRUE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(anglaisDemi, e_.anglais));
  EXPECT_TRUE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(e_.allemand, anglaisDemi));
  // A new base holds no default part, and misses none.
  EXPECT_EQ(WinPartieDeClasse::NumeroPartieDeClasseParDefaut(), 0u);
  EXPECT_TRUE(WinPartieDeClasse::VerifierPartiesDeClasseParDefaut(true, true));
}

// Builds the 64-byte file record of a part. The class and the partition, at 32 and 36, are Idents
// as a file holds them, not record numbers of the base.
OctetsArticle ArticlePartieFichier(std::uint32_t classe, std::uint32_t partition) {
  OctetsArticle f(64);
  f.Entier(0, 31)
      .Texte(4, "Espagnol")
      .Entier(24, 12)
      .Octet(28, 1)
      .Entier(32, classe)
      .Entier(36, partition)
      .Entier(40, 0)
      .Texte(44, "6A-ESP");
  return f;
}

TEST_F(PartiesDeClasse, TheLayoutIsReadAtItsOffsets) {
  // Lire turns Idents into record numbers: the Ident of 6A goes in at offset 32 and p.Classe must
  // come out as e_.c6A.
  const std::uint32_t classe = WinClasse::IdentClasse(e_.c6A);
  const std::uint32_t partition = WinPartition::IdentPartition(e_.langues);
  const TDisposition& d = WinPartieDeClasse::Unite().Description().Dispositions[0];
  TPartieDeClasse p{};
  ASSERT_TRUE(WinPartieDeClasse::Unite().Lire(d, ArticlePartieFichier(classe, partition).data(), &p,
                                              0x10, 0));
  EXPECT_EQ(p.Ident, 31u);
  EXPECT_EQ(p.Nom.str(), "Espagnol");
  EXPECT_EQ(p.Effectif, 12);
  EXPECT_TRUE(p.HorsEnseignement);
  EXPECT_EQ(p.Classe, e_.c6A);
  EXPECT_EQ(p.Partition, e_.langues);
  EXPECT_EQ(p.NomDivisionGEP.str(), "6A-ESP");
  // Filled with zeros, so that a byte Ecrire does not touch counts as 0 in the comparison below.
  std::vector<std::uint8_t> ecrit(64, 0);
  ASSERT_TRUE(WinPartieDeClasse::Unite().Ecrire(&p, ecrit.data(), 0, 1));
  // The round trip closes only if Ecrire puts the Idents back at 32 and 36 in place of the record
  // numbers held in p.
  EXPECT_EQ(ecrit, ArticlePartieFichier(classe, partition).Octets());
  struct Cas {
    const char* nom;
    std::uint32_t classe, partition;
    bool lu;
  };
  // A partition of 0 is accepted as "none", while a class of 0 is refused. An Ident that leads to
  // no record, 99 here, makes the reading fail for either field.
  const Cas cas[] = {
      {"no partition", classe, 0, true},
      {"no class", 0, partition, false},
      {"a class that is gone", 99, partition, false},
      {"a partition that is gone", classe, 99, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinPartieDeClasse::Unite().Lire(d, ArticlePartieFichier(c.classe, c.partition).data(),
                                              &p, 0, 0),
              c.lu)
        << c.nom;
}

TEST_F(PartiesDeClasse, LabelsAndTexts) {
  // Indexed by the mode: 1 adds the partition, 2 the class, 3 both with the class first. Mode 4 is
  // past the known ones and gives an empty text.
  const std::string attendus[] = {"Anglais", "<Langues> Anglais", "<6A> Anglais",
                                  "<6A> <Langues> Anglais", ""};
  for (int mode = 0; mode < 5; ++mode)
    EXPECT_EQ(WinPartieDeClasse::LibellePartieDeClasse(e_.anglais, mode),
              attendus[static_cast<std::size_t>(mode)])
        << mode;
  EXPECT_EQ(WinPartieDeClasse::LibellePartieDeClasse(99, 0), "");
  EXPECT_EQ(WinPartieDeClasse::NomClassePartieDeClasse(e_.g2), "6A");
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.anglais));
  EXPECT_EQ(WinPartieDeClasse::TexteEffectifPartieDeClasseCourante(), "-");
  EXPECT_EQ(WinPartieDeClasse::TexteHorsEnseignementPartieDeClasseCourante(), "Faux");
  // The field numbers 3, 6 and 7 select Nom, Classe and Partition. With the last argument true,
  // the records referred to are described as well, each on its own line.
  EXPECT_EQ(WinPartieDeClasse::DecrirePartieDeClasse(e_.anglais, {3, 6, 7}, "", 0, false, true),
            "PartieDeClasse : Nom = 'Anglais'; Classe = " + std::to_string(e_.c6A) +
                "; Partition = " + std::to_string(e_.langues) +
                ";\r\nClasse : Nom = '6A';\r\nPartition : Nom = 'Langues';");
  // The 3 given as fourth argument becomes three leading spaces. A number without a record gives a
  // text saying so, not an empty one.
  EXPECT_EQ(WinPartieDeClasse::DecrirePartieDeClasse(99, {3}, "", 3, false, false),
            "   PartieDeClasse N°99 inconnu");
}

TEST_F(PartiesDeClasse, APartOfTheWrongClassIsToldAndMendedOrDeleted) {
  // A part of Langues said to be of 5B takes the class of its partition.
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.anglais));
  // Only the buffer changes here; the check sees the wrong class once Modifier has stored the
  // record.
  WinPartieDeClasse::Unite().Tampon()->Classe = e_.c5B;
  ASSERT_TRUE(Xi::Modifier(WinPartieDeClasse::Unite().Handle()));
  reponses_.Repondre(mrOk);
  // The check answers false even though it mends the record: the result tells what was found, not
  // what remains. The second call, after the correction, is the one that answers true.
  EXPECT_FALSE(WinPartieDeClasse::VerifierTablePartieDeClasse(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroClasse incorrect pour la partieDeClasse PartieDeClasse : Nom = 'Anglais';");
  EXPECT_EQ(Article(WinPartieDeClasse::Unite(), e_.anglais).Classe, e_.c6A);
  EXPECT_TRUE(WinPartieDeClasse::VerifierTablePartieDeClasse(true, true));
  // A part of the default class: told twice and deleted, with its links.
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.g2));
  // The partition of G2 is still of 6A, yet the part is not given that class as Anglais was: the
  // default class leads to deletion.
  WinPartieDeClasse::Unite().Tampon()->Classe = WinClasse::NumeroClasseParDefaut();
  ASSERT_TRUE(Xi::Modifier(WinPartieDeClasse::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(WinPartieDeClasse::VerifierTablePartieDeClasse(true, true));
  // The messages add up over the whole test: index 0 is the one about Anglais, 1 and 2 are the two
  // about G2.
  EXPECT_EQ(reponses_.MessagesAffiches()[2].Texte,
            "Correction impossible pour la partieDeClasse PartieDeClasse : Nom = 'G2';");
  EXPECT_FALSE(WinPartieDeClasse::ExistePartieDeClasse(e_.g2));
  EXPECT_FALSE(WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(e_.anglais, e_.g2));
  EXPECT_TRUE(TablesDesClassesCorrectes());
}

TEST_F(PartiesDeClasse, PartitionsOfAClassAreNamedOnceAndCheckedOnTheirClass) {
  // Names are compared without regard to case, but within one class: "LANGUES" clashes with
  // Langues in 6A and is free in 5B.
  EXPECT_FALSE(WinPartition::CreerPartition("LANGUES", e_.c6A, false));
  EXPECT_TRUE(WinPartition::CreerPartition("LANGUES", e_.c5B, true));
  EXPECT_FALSE(WinPartition::CreerPartition("Autre", WinClasse::NumeroClasseParDefaut(), false));
  EXPECT_FALSE(WinPartition::CreerPartition("Autre", 99, false));
  ASSERT_TRUE(WinPartition::CreerPartition("Une partition longue", e_.c5B, false));
  // The name is cut to 12 characters: "Une partition longue" is kept as "Une partitio".
  EXPECT_EQ(WinPartition::NomPartitionCourante(), "Une partitio");
  EXPECT_FALSE(WinPartition::CreeParRepartitionPartitionCourante());
  std::vector<std::uint32_t> creees;
  // The callback returns false to go on with the walk, so each partition marked as made by
  // distribution is collected.
  WinPartition::ParcourirPartitionsCreeesParRepartition([&] {
    creees.push_back(WinPartition::Unite().NumeroCourant());
    return false;
  });
  // The one found is LANGUES of 5B, created above with true as its last argument.
  EXPECT_EQ(creees.size(), 1u);
  EXPECT_EQ(WinPartition::DecrirePartition(e_.demi, {3, 4, 5, 6}, "", 0, false, false),
            "Partition : Nom = 'Demi'; Classe = " + std::to_string(e_.c6A) +
                "; CouleurParties = $00FFFF80; CreeParRepartition = Faux;");
  // A partition of the default class: told twice and deleted with its parts.
  ASSERT_TRUE(WinPartition::AllerALaPartition(e_.demi));
  WinPartition::Unite().Tampon()->Classe = WinClasse::NumeroClasseParDefaut();
  ASSERT_TRUE(Xi::Modifier(WinPartition::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(WinPartition::VerifierTablePartition(true, true));
  // Asserted, not expected, since the next lines index both messages.
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroClasse incorrect pour la partition Partition : Nom = 'Demi';");
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte,
            "Correction impossible pour la partition Partition : Nom = 'Demi';");
  EXPECT_FALSE(WinPartition::ExistePartition(e_.demi));
  EXPECT_FALSE(WinPartieDeClasse::ExistePartieDeClasse(e_.g1));
  EXPECT_TRUE(TablesDesClassesCorrectes());
}

// Old-format partitions name their class by its place in the old resource
// table: 1 stands for 6A, 2 for a room, 3 for the default class.
class PartitionsAnciennes : public PartiesDeClasse {
 protected:
  // The lookup reads e_.c6A when it is called, not when it is set, so a test that rebuilds the
  // base has only to update e_. Place 2, and any place other than 1 and 3, gives 0: no class.
  void SetUp() override {
    PartiesDeClasse::SetUp();
    WinClasse::Services.ClasseDeRessourceAncienne = [this](std::uint32_t rang) -> std::uint32_t {
      return rang == 1 ? e_.c6A : rang == 3 ? WinClasse::NumeroClasseParDefaut() : 0;
    };
  }
  void TearDown() override {
    WinTranslation::Liberer();
    PartiesDeClasse::TearDown();
  }
  // The 24-byte record ends with the colour, at 20 to 23. The creation flag sits at 24 and exists
  // in the 28-byte form only, so creee is ignored for the shorter one.
  static OctetsArticle Ancienne(std::uint32_t taille, const char* nom, std::uint32_t ressource,
                                std::uint32_t couleur, std::uint8_t creee) {
    OctetsArticle f(taille);
    f.Texte(0, nom).Entier(16, ressource).Entier(20, couleur);
    if (taille == 28) f.Octet(24, creee);
    return f;
  }
};

TEST_F(PartitionsAnciennes, PartitionsOfAClassAreReadAndTheOthersLeftOut) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    bool creee;
  };
  // Both rounds pass a flag of 1 to Ancienne, but the 24-byte record cannot carry it, so the
  // partition is expected to read as not made by distribution.
  for (const Cas& c : {Cas{Version::Creer("ZEM", 8, 4, 0, 0), 24, false},
                       Cas{Version::Creer("ZEM", 9, 0, 0, 0), 28, true}}) {
    SCOPED_TRACE(c.taille);
    bases_.Nouvelle();
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    // The new base has its own 6A; without this update the lookup set in SetUp would go on giving
    // the number from the former base.
    e_.c6A = WinClasse::Unite().NumeroCourant();
    LireAncienFormat(
        Fichier("Partitions.old"), c.version,
        {Ancienne(c.taille, "Langues", 1, 0x123456, 1), Ancienne(c.taille, "Salle", 2, 0, 1),
         Ancienne(c.taille, "Defaut", 3, 0, 1), Ancienne(c.taille, "Sport", 1, 7, 1)},
        &WinPartition::LirePartitionsAncienFormat);
    // Of the four records, Salle has no class and Defaut has the default one. Langues and Sport
    // remain.
    ASSERT_EQ(WinPartition::NombreDePartitions(), 2u);
    ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(e_.c6A, "Langues"));
    EXPECT_EQ(WinPartition::CouleurPartiesPartitionCourante(), 0x123456u);
    EXPECT_EQ(WinPartition::CreeParRepartitionPartitionCourante(), c.creee);
    // The places of the old section stand for the partitions made.
    std::uint32_t quatrieme = 4;
    // The reference is replaced in place: 4, the place of Sport in the old section, becomes its
    // record number. Records left out still count as places, which is why Sport is not found under
    // 2.
    ASSERT_TRUE(WinTranslation::TraduireReference(quatrieme, WinPartition::Unite().Handle()));
    EXPECT_EQ(WinPartition::NomPartition(quatrieme), "Sport");
    std::uint32_t deuxieme = 2;
    // Place 2 was Salle, for which no partition was made, so there is nothing to translate to.
    EXPECT_FALSE(WinTranslation::TraduireReference(deuxieme, WinPartition::Unite().Handle()));
    // Freed at the end of each round, so that the places of one file are not used for the next.
    WinTranslation::Liberer();
  }
}

TEST_F(PartitionsAnciennes, ThePartsOfAnOldFormatBaseTakeTheClassOfTheirPartition) {
  WinTranslation::CreerSiAbsent();
  // The places 1 and 2 of the old partitions stand for Langues and Demi; the
  // third has no partition.
  void* partitions = WinPartition::Unite().Handle();
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(partitions, 1, e_.langues));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(partitions, 2, e_.demi));
  // Puts a part in the state it has just after an old file is read: its Partition is a place in
  // the old section. The class is wrong on purpose, so that a right one can only come from the
  // partition. A failed ASSERT leaves this lambda, not the test.
  const auto poser = [](std::uint32_t partie, std::uint32_t classe, std::uint32_t partition) {
    ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(partie));
    WinPartieDeClasse::Unite().Tampon()->Classe = classe;
    WinPartieDeClasse::Unite().Tampon()->Partition = partition;
    WinPartieDeClasse::Unite().Tampon()->DivisionGEP = 5;
    ASSERT_TRUE(Xi::Modifier(WinPartieDeClasse::Unite().Handle()));
  };
  poser(e_.anglais, e_.c5B, 1);
  poser(e_.g1, e_.c5B, 2);
  poser(e_.g2, e_.c5B, 3);
  // For Anglais, place 1 becomes Langues, whose class 6A then replaces 5B. G2 has place 3, which
  // stands for nothing, and is deleted.
  WinPartieDeClasse::CorrigerReferencesPartiesDeClasse();
  EXPECT_EQ(Article(WinPartieDeClasse::Unite(), e_.anglais).Partition, e_.langues);
  EXPECT_EQ(Article(WinPartieDeClasse::Unite(), e_.anglais).Classe, e_.c6A);
  EXPECT_EQ(Article(WinPartieDeClasse::Unite(), e_.anglais).DivisionGEP, 0u);
  EXPECT_EQ(Article(WinPartieDeClasse::Unite(), e_.g1).Partition, e_.demi);
  EXPECT_FALSE(WinPartieDeClasse::ExistePartieDeClasse(e_.g2));
}

TEST_F(PartiesDeClasse, ABaseReadInRepairModeGivesThePartitionsTheirColours) {
  for (std::uint32_t p : {e_.langues, e_.demi}) {
    ASSERT_TRUE(WinPartition::AllerALaPartition(p));
    // Both colours are wiped before saving, so any colour found after a load was given by that
    // load.
    WinPartition::Unite().Tampon()->CouleurParties = 0;
    ASSERT_TRUE(Xi::Modifier(WinPartition::Unite().Handle()));
  }
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Couleurs.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Couleurs.ZEM"), 1));
  std::vector<std::uint32_t> couleurs;
  WinPartition::ParcourirPartitions(0, [&] {
    couleurs.push_back(WinPartition::CouleurPartiesPartitionCourante());
    return false;
  });
  // An ordinary load keeps the zeros; only the one in repair mode below fills them in.
  EXPECT_EQ(couleurs, (std::vector<std::uint32_t>{0, 0}));
  {
    // The flag has to be set before the load. The braces end the guard's life as soon as the base
    // is read.
    TGarde<bool> reparation(NetBases::LectureEnReparation, true);
    ASSERT_TRUE(bases_.Charger(Fichier("Couleurs.ZEM"), 2));
  }
  // Without this the two zeros of the first walk would stay at the head of the list.
  couleurs.clear();
  // The two colours now differ, so the order of the walk counts: the first colour is expected on
  // the first partition by class and name.
  WinPartition::ParcourirPartitions(WinPartition::IndexClasseNom, [&] {
    couleurs.push_back(WinPartition::CouleurPartiesPartitionCourante());
    return false;
  });
  EXPECT_EQ(couleurs, (std::vector<std::uint32_t>{WinPartition::CouleurPremiere,
                                                  WinPartition::CouleurSeconde}));
}

// ---- Merge of a whole school

TEST_F(PartiesDeClasse, MergingASchoolIntoAnEmptyBaseBringsItOnceWhateverTheMerges) {
  // The school is built in base 1, the source; base 0 is then made new and stays empty as the
  // target.
  bases_.Nouvelle(1);
  EcoleDeTest source;
  ASSERT_TRUE(source.Construire());
  NetBase::BaseCourante = 0;
  bases_.Nouvelle(0);
  const auto compter = [] {
    std::vector<std::size_t> n;
    for (const char* t : {"CLASSE", "PARTITION", "PARTIEDECLASSE", "RELATIONPARTIESDECLASSE",
                          "GROUPE", "RELATIONGROUPECOMPOSANTE"})
      n.push_back(Numeros(t).size());
    return n;
  };
  // The second round merges the same source into a base that already holds it. The counts must not
  // move, which shows that the records are found again and not doubled.
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
    EXPECT_EQ(compter(), (std::vector<std::size_t>{3, 2, 4, 8, 3, 3}));
    EXPECT_TRUE(TablesDesClassesCorrectes());
  }
  // Records are looked up by name from here on, as a merge need not keep the numbers they had in
  // the source.
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
  const std::uint32_t c6A = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(c6A, "Langues"));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(WinPartition::Unite().NumeroCourant(),
                                                             "Anglais"));
  const std::uint32_t anglais = WinPartieDeClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Euro"));
  // The component of Euro has to name Anglais by its number in the target, so this fails if the
  // link kept a source number that differs.
  EXPECT_TRUE(WinRelationGroupeComposante::ExisteComposanteDuGroupe(
      WinGroupe::Unite().NumeroCourant(), 3, anglais));
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
