// Loading and closing a base, its ".CFG" companion, and the files of a base
// on disk.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TablesDeTest.h"
#include "framework/FIO.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/NetXi.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Octets = std::vector<std::uint8_t>;

// Loading and closing go through static state of NetBase, NetBases and NetXi, so each test starts
// from a small base saved to disk and reads the outcome from journal_, patiences_ and reponses_.
// The three NetXi callbacks stand for the owner of the settings and log which of them was called.
class Chargement : public ::testing::Test {
 protected:
  // The flags are cleared before the base is built because they are static and outlive a test. The
  // base is saved before its name is declared, so that ConnecterEtCharger has a real file to read
  // back. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    NetBases::Initialiser();
    NetBase::SansConfiguration = false;
    NetBase::EchecLecture = false;
    NouvelleBaseTest();
    AjouterClasse("6A");
    // "6A" is class 2, since NouvelleBaseTest already leaves one class in the table. The same
    // extra record explains the count of four in the test on duplicate names, which adds two more
    // classes to this one.
    AjouterEleve("Alice", 2);
    ASSERT_TRUE(NetBase::Bases[0]->Enregistrer(Fichier("Lycee.ZEM"), false));
    NetBases::DefinirNomFichier(Fichier("Lycee.ZEM"));
    // The null test comes first, so a missing stream is logged as "lecture ?" instead of being
    // read. Plain "lecture" also needs two readable bytes, the first being 0xED.
    NetXi::Services.SurLectureConfiguration = [this](TFluxFichier* flux) {
      char marque[2] = {};
      journal_.push_back(flux && flux->Lire(marque, 2) && marque[0] == '\xED' ? "lecture"
                                                                              : "lecture ?");
    };
    // With no settings file the callback is expected to get a null stream; a real one would show
    // up as "absence ?".
    NetXi::Services.SurAbsenceConfiguration = [this](TFluxFichier* flux) {
      journal_.push_back(flux ? "absence ?" : "absence");
    };
    // contenuConfiguration_ is read when the callback runs, so a test can change the member
    // between two writes and find the new bytes in the file.
    NetXi::Services.SurEcritureConfiguration = [this](TFluxFichier* flux) {
      journal_.push_back("ecriture");
      flux->Ecrire(contenuConfiguration_.data(), contenuConfiguration_.size());
    };
  }
  // The callbacks capture this fixture, so they must be emptied before it is destroyed: a later
  // test calling one would otherwise reach a dead object.
  void TearDown() override {
    NetXi::Services.SurLectureConfiguration = NetXi::Services.SurAbsenceConfiguration =
        NetXi::Services.SurEcritureConfiguration = nullptr;
    NetXi::Initialiser();
    NetBases::Initialiser();
    NetBase::SansConfiguration = false;
    NetBase::EchecLecture = false;
    LibererBasesTest();
  }

  // What opening does before loading: destroy, declare, re-create the tables.
  static void Preparer() {
    // The order matters: the old tables go first, then the declarations are made again, and the
    // tables are re-created from them. Being static, the function can be passed to
    // ConnecterEtCharger as a plain pointer.
    NetBase::Bases[0]->DetruireTables();
    DeclarerTablesTest(*NetBase::Bases[0]);
    NetBase::Bases[0]->RecreerTables();
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Declared first and so destroyed last, after the scripted answers and the journal.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  std::vector<std::string> journal_;
  // Twelve bytes in all, two of mark and ten of text. The first two are what the reading callback
  // looks at.
  std::string contenuConfiguration_ = std::string("\xED\xDA", 2) + "parametres";
};

TEST_F(Chargement, LoadingReadsTheBaseThenItsSettings) {
  // Two bytes are enough, as the reading callback asks for no more.
  EcrireOctets(Fichier("Lycee.CFG"), {0xED, 0xDA});
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  EXPECT_FALSE(NetBases::LectureEnCours);
  EXPECT_EQ(ContenuEleves(), (std::vector<std::string>{"1:Alice->6A"}));
  EXPECT_EQ(patiences_.Messages(),
            (std::vector<std::string>{"Lecture de la base Lycee",
                                      "Lecture des paramètres de l'utilisateur"}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"lecture"}));
  // Already loaded: nothing happens.
  EXPECT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  // The count still stands at two, one message for the base and one for the settings, which shows
  // that the second call read neither again.
  EXPECT_EQ(patiences_.Messages().size(), 2u);
}

TEST_F(Chargement, TextsOfAnOlderBaseAndOfTheCaller) {
  NetBases::BaseAncienne = true;
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  // A successful load clears this flag, and with it clear the next call returns true at once.
  // Setting it again is what makes the second load take place.
  NetBases::LectureEnCours = true;
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer, "Fusion en cours"));
  EXPECT_EQ(patiences_.Messages(),
            (std::vector<std::string>{"Conversion de la base Lycee",
                                      "Lecture des paramètres de l'utilisateur", "Fusion en cours",
                                      "Lecture des paramètres de l'utilisateur"}));
  // A missing ".CFG" file: the settings take their defaults.
  EXPECT_EQ(journal_, (std::vector<std::string>{"absence", "absence"}));
}

TEST_F(Chargement, AFailedReadLeavesTheBaseUnloadedAndReadsNoSettings) {
  // Four bytes replace the whole saved base, so the read fails after the name and the tables have
  // been set up normally.
  EcrireOctets(Fichier("Lycee.ZEM"), {0xFF, 0xFF, 0, 0});
  EXPECT_FALSE(NetConne::ConnecterEtCharger(&Preparer));
  EXPECT_TRUE(NetBase::EchecLecture);
  // The flag stays set after a failure, so the base does not pass for a loaded one. Closing with
  // this flag set normally writes the settings, hence the checks below that a failed read holds
  // that write back.
  EXPECT_TRUE(NetBases::LectureEnCours);
  EXPECT_TRUE(journal_.empty());
  // Closing after it writes no settings but cleans up.
  bool nettoye = false;
  // The cleaning function must run even though nothing was loaded, and closing also resets
  // EchecLecture for the next base.
  NetConne::DeconnecterEtFermer([&] { nettoye = true; });
  EXPECT_TRUE(nettoye);
  EXPECT_FALSE(NetBase::EchecLecture);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.CFG")));
}

TEST_F(Chargement, ASecondBaseOpenedByAMergeHasNoSettings) {
  // This flag holds back both sides: the load shows a single message, the base's own, and the
  // close writes nothing although LectureEnCours asks for it.
  NetBase::SansConfiguration = true;
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  NetBases::LectureEnCours = true;  // closed in modification mode
  NetConne::DeconnecterEtFermer(nullptr);
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(patiences_.Messages().size(), 1u);
}

TEST_F(Chargement, ClosingInModificationModeWritesTheSettings) {
  // The load leaves LectureEnCours clear, which closing takes as consultation mode; the test then
  // sets the flag by hand and closes again to get the write.
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  // In consultation mode (the flag left clear) nothing is written.
  NetConne::DeconnecterEtFermer(nullptr);
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.CFG")));
  NetBases::LectureEnCours = true;
  NetConne::DeconnecterEtFermer(nullptr);
  EXPECT_EQ(LireOctets(Fichier("Lycee.CFG")),
            Octets(contenuConfiguration_.begin(), contenuConfiguration_.end()));
  EXPECT_EQ(patiences_.Messages().back(), "Enregistrement des paramètres de l'utilisateur");
  // No "Lycee.~cfg" may be left beside the settings once the write has succeeded.
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~cfg")));
  // An existing companion keeps its spelling.
  std::filesystem::rename(Fichier("Lycee.CFG"), Fichier("Lycee.cfg"));
  // The literal is cut in two because a hexadecimal escape takes in every hex digit after it:
  // written in one piece, the "a" of "autres" would become part of the second escape. The result
  // is 2 + 6 = 8 bytes, the size checked below.
  contenuConfiguration_ =
      "\xED\xDA"
      "autres";
  // The write has to find "Lycee.cfg" whatever its case and replace that file. Using the default
  // spelling would leave two settings files on a case-sensitive disk.
  NetConne::EcrireConfigurationBase();
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.CFG")));
  EXPECT_EQ(LireOctets(Fichier("Lycee.cfg")).size(), 8u);
}

TEST_F(Chargement, LostRecordsAreToldToTheUser) {
  // The damage is done on the bytes of the saved file, as a base built in memory would have to be
  // valid. The place of the pupils' block is read from the file itself at offset 296 + 208 + 136 =
  // 640.
  Octets o = LireOctets(Fichier("Lycee.ZEM"));
  // Alice's class made one that does not exist.
  const std::uint32_t blocEleves = OctetsFichier::Lire32(o.data() + 296 + 208 + 136);
  // Alice's class goes from 2 to 99 while the table holds two classes. Her record is read but
  // cannot be kept, hence "1 lu(s), 0 conservé(s)".
  o[blocEleves + 8 + 25] = 99;
  EcrireOctets(Fichier("Lycee.ZEM"), o);
  // The answer is queued before the load because the message is shown from inside
  // ConnecterEtCharger, which still returns true: losing records is reported, not treated as a
  // failed read.
  reponses_.Repondre(mrOk);
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Des enregistrements de la base n'ont pas pu être relus. Ils seront absents de la base "
            "si vous l'enregistrez :\r\ntable ELEVE : 1 lu(s), 0 conservé(s)");
}

TEST_F(Chargement, RecordsLeftOutForANameAlreadyThereAreToldByName) {
  AjouterClasse("6B");
  AjouterClasse("5C");
  ASSERT_TRUE(NetBase::Bases[0]->Enregistrer(Fichier("Lycee.ZEM"), false));
  Octets o = LireOctets(Fichier("Lycee.ZEM"));
  // "6B" and "5C" written "6a" and "6A" in the file: the same names as the
  // class "6A" but for their case, which the names' index ignores.
  for (std::size_t i = 0; i + 2 < o.size(); ++i)
    if (o[i] == 2 && o[i + 1] == '6' && o[i + 2] == 'B')
      o[i + 2] = 'a';
    else if (o[i] == 2 && o[i + 1] == '5' && o[i + 2] == 'C') {
      // Both characters change here, against one for "6B". The length byte of 2 stays, so the
      // names keep their size and nothing else in the file moves.
      o[i + 1] = '6';
      o[i + 2] = 'A';
    }
  EcrireOctets(Fichier("Lycee.ZEM"), o);
  reponses_.Repondre(mrOk);
  ASSERT_TRUE(NetConne::ConnecterEtCharger(&Preparer));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  // Of the four classes read, the one from NouvelleBaseTest and the first "6A" are kept. The
  // record met first keeps the name and the later ones are left out, each told on its own line
  // with the spelling found in the file. Alice's class is still there, so no line mentions the
  // pupils.
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Des enregistrements de la base n'ont pas pu être relus. Ils seront absents de la base "
            "si vous l'enregistrez :\r\ntable CLASSE : 4 lu(s), 2 conservé(s)"
            "\r\ntable CLASSE : « 6a » écarté, la table a déjà un enregistrement de ce nom (à la "
            "casse ou aux accents près)"
            "\r\ntable CLASSE : « 6A » écarté, la table a déjà un enregistrement de ce nom (à la "
            "casse ou aux accents près)");
}

// A ".CFG" file that fails at any write, flush or rename is either the
// previous one or the new one, and the failure is told.
TEST_F(Chargement, SettingsAreNeverHalfWritten) {
  // Old and new contents differ, so a comparison tells which of the two is on disk, and a mixture
  // of them matches neither.
  const Octets ancien = {0xED, 0xDA, 'v', 'i', 'e', 'u', 'x'};
  const Octets nouveau(contenuConfiguration_.begin(), contenuConfiguration_.end());
  // A default answer is used because the number of messages depends on how many operations one
  // write performs.
  reponses_.ReponseParDefaut(mrOk);
  for (auto genre : {FluxFichier::TOperation::Ecriture, FluxFichier::TOperation::Synchronisation,
                     FluxFichier::TOperation::Renommage}) {
    // Pass k makes the k-th operation of the chosen kind fail. If a write did two of them, k = 1
    // and k = 2 would each fail one, and k = 3 would count two, fail nothing and end the loop. The
    // number of operations is thus never written in the test.
    for (int k = 1;; ++k) {
      // The old file is put back while no injector is set, so this preparation is neither counted
      // nor made to fail.
      FluxFichier::Supprimer(Fichier("Lycee.CFG"));
      EcrireOctets(Fichier("Lycee.CFG"), ancien);
      int vus = 0;
      // The kind is tested before the counter moves, so other operations are not counted.
      // Returning 0 lets the operation go on, and EIO is the error it reports.
      FluxFichier::DefinirInjecteur([&](FluxFichier::TOperation op, const std::string&) {
        return op == genre && ++vus == k ? EIO : 0;
      });
      const std::size_t messages = reponses_.MessagesAffiches().size();
      NetConne::EcrireConfigurationBase();
      // Removed before the file is read back and before any ASSERT can leave the function, since
      // the lambda refers to local variables of this loop.
      FluxFichier::DefinirInjecteur(nullptr);
      const Octets lu = LireOctets(Fichier("Lycee.CFG"));
      ASSERT_TRUE(lu == ancien || lu == nouveau) << k;
      EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~cfg")));
      // The old content still in place means that the write failed, and the user must have been
      // told exactly once in this pass.
      if (lu == ancien) {
        ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 1) << k;
        EXPECT_EQ(reponses_.MessagesAffiches().back().Titre,
                  "L'enregistrement de la base a échoué");
      }
      // Fewer than k operations were seen, so nothing failed in this pass and every position of
      // this kind has been tried.
      if (vus < k) break;
    }
  }
}

TEST_F(Chargement, ASettingsFileThatCannotBeOpenedCountsAsAbsent) {
  EcrireOctets(Fichier("Lycee.CFG"), {0xED, 0xDA});
  TFluxFichier autre;
  // The first stream holds the file open for writing, which keeps LireConfigurationBase from
  // opening it. The settings then count as absent, with no error raised.
  ASSERT_TRUE(autre.Ouvrir(Fichier("Lycee.CFG"), TModeFlux::LectureEcriture));
  NetConne::LireConfigurationBase();
  // Giving up the stream frees the file, and the same call now reads it: the refusal came from the
  // open stream and not from the content.
  autre.Abandonner();
  NetConne::LireConfigurationBase();
  EXPECT_EQ(journal_, (std::vector<std::string>{"absence", "lecture"}));
}

// These tests work on file names alone, with no base loaded. The second folder, "Autre", holds
// files of the same name to show that a deletion stays in the folder of the base.
class FichiersDeBase : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dossier_.chemin() / "Bases");
    std::filesystem::create_directory(dossier_.chemin() / "Autre");
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  void Creer(const std::string& nom) { EcrireOctets(Fichier(nom), {1, 2, 3}); }
  std::vector<std::string> Noms(const std::string& sousDossier) const {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier_.chemin() / sousDossier))
      noms.push_back(e.path().filename().string());
    // The order of directory_iterator is unspecified, so the names are sorted. The sort goes by
    // bytes, capitals first, which puts "lycee.ab" after "Lycees.CFG" in the expected lists.
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  DossierTemporaire dossier_;
};

// The companions are a list of their own: no other file of the base's name,
// however short its extension, is deleted with them.
TEST_F(FichiersDeBase, CompanionsAreTheSettingsAndThePrintSettingsOnly) {
  for (const char* nom : {"Lycee.ZEM", "Lycee.CFG", "lycee.imp", "Lycee.A", "lycee.ab", "Lycee.ABC",
                          "Lycee.sem", "Lycee.BAK", "Lycee.Tmp", "Lycee.", "Lycee", "Autre.AB",
                          "Lycee.A.B", "Lycees.CFG", "Lycee.CFG.old"})
    Creer(std::string("Bases/") + nom);
  Creer("Autre/Lycee.Imp");
  Creer("Autre/Lycee.CFG");
  NetBases::SupprimerCompagnons(Fichier("Bases/Lycee.ZEM"));
  // Of the fifteen files, "Lycee.CFG" and "lycee.imp" are gone, the second one despite its
  // different case. Near misses such as "Lycees.CFG" and "Lycee.CFG.old" stay, and so does the
  // base itself.
  EXPECT_EQ(Noms("Bases"),
            (std::vector<std::string>{"Autre.AB", "Lycee", "Lycee.", "Lycee.A", "Lycee.A.B",
                                      "Lycee.ABC", "Lycee.BAK", "Lycee.CFG.old", "Lycee.Tmp",
                                      "Lycee.ZEM", "Lycee.sem", "Lycees.CFG", "lycee.ab"}));
  EXPECT_EQ(Noms("Autre"), (std::vector<std::string>{"Lycee.CFG", "Lycee.Imp"}));
  // The settings kept when asked.
  Creer("Bases/Lycee.CFG");
  Creer("Bases/Lycee.IMP");
  // The second argument set to false spares the settings, while the print settings are still
  // deleted.
  NetBases::SupprimerCompagnons(Fichier("Bases/Lycee.ZEM"), false);
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Bases/Lycee.CFG")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Bases/Lycee.IMP")));
}

TEST_F(FichiersDeBase, DeletingABaseDeletesItsFilesThenItsCompanions) {
  for (const char* nom : {"Lycee.ZEM", "Lycee.usr", "Lycee.CFG", "Lycee.Imp"})
    Creer(std::string("Bases/") + nom);
  // A marker value: deleting a base by its path must not touch the name of the current file.
  NetBases::FichierCourant = "inchangé";
  EXPECT_TRUE(NetBases::SupprimerBase(Fichier("Bases/Lycee.ZEM")));
  EXPECT_TRUE(Noms("Bases").empty());
  EXPECT_EQ(NetBases::FichierCourant, "inchangé");
  // Only the ".ZEM" file.
  Creer("Bases/Seule.ZEM");
  // The path has no extension here, and "Seule.ZEM" is found and deleted all the same.
  EXPECT_TRUE(NetBases::SupprimerBase(Fichier("Bases/Seule")));
  EXPECT_TRUE(Noms("Bases").empty());
  // A file that cannot be deleted stops there: the companions are left.
  Creer("Bases/Lycee.ZEM");
  // A folder bearing the name of one of the base's files cannot be deleted as a file, which forces
  // the failure. "Lycee.ZEM" is already gone by then and is not brought back, but the settings are
  // still there.
  std::filesystem::create_directory(dossier_.chemin() / "Bases" / "Lycee.CMP");
  Creer("Bases/Lycee.CFG");
  EXPECT_FALSE(NetBases::SupprimerBase(Fichier("Bases/Lycee.ZEM")));
  EXPECT_EQ(Noms("Bases"), (std::vector<std::string>{"Lycee.CFG", "Lycee.CMP"}));
}

TEST_F(FichiersDeBase, CopyingAFile) {
  EcrireOctets(Fichier("Bases/Source"), {1, 2, 3, 4});
  EcrireOctets(Fichier("Bases/Cible"), {9});
  // The last argument allows an existing destination to be replaced. Without it the copy is
  // refused and the byte 9 stays.
  EXPECT_FALSE(NetBases::CopierFichier(Fichier("Bases/Source"), Fichier("Bases/Cible"), false));
  EXPECT_EQ(LireOctets(Fichier("Bases/Cible")), Octets{9});
  EXPECT_TRUE(NetBases::CopierFichier(Fichier("Bases/Source"), Fichier("Bases/Cible"), true));
  EXPECT_EQ(LireOctets(Fichier("Bases/Cible")), (Octets{1, 2, 3, 4}));
  EXPECT_FALSE(NetBases::CopierFichier(Fichier("Bases/Absente"), Fichier("Bases/Autre"), true));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Bases/Autre")));
  // A copy that fails leaves the destination as it was.
  FluxFichier::DefinirInjecteur([](FluxFichier::TOperation op, const std::string&) {
    return op == FluxFichier::TOperation::Synchronisation ? EIO : 0;
  });
  // The source gets new bytes first, otherwise an unchanged destination could not be told from one
  // that had been copied again.
  EcrireOctets(Fichier("Bases/Source"), {5, 6});
  EXPECT_FALSE(NetBases::CopierFichier(Fichier("Bases/Source"), Fichier("Bases/Cible"), true));
  FluxFichier::DefinirInjecteur(nullptr);
  EXPECT_EQ(LireOctets(Fichier("Bases/Cible")), (Octets{1, 2, 3, 4}));
  // The failed copy leaves no third file in the folder either.
  EXPECT_EQ(Noms("Bases"), (std::vector<std::string>{"Cible", "Source"}));
}

TEST(NetBases, CurrentFileIsAFullPath) {
  NetBases::DefinirNomFichier("/un/dossier/Lycee.ZEM");
  EXPECT_EQ(NetBases::FichierCourant, "/un/dossier/Lycee.ZEM");
  NetBases::DefinirNomFichier("Lycee.ZEM");
  EXPECT_EQ(NetBases::FichierCourant.front(), '/');
  EXPECT_EQ(FIO::NomSeul(NetBases::FichierCourant), "Lycee.ZEM");
  // This test has no fixture to clean up after it, so it resets the static state itself.
  NetBases::Initialiser();
}

}  // namespace
}  // namespace zem::tests
