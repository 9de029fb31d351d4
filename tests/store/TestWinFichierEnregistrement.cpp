// Saving a base in place, under another name, as a copy; choosing the name
// to save into; creating a new base and the new-base steps of the other
// subsystems; nothing written in consultation mode.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseFichierTest.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetXi.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::tests {
namespace {

using Octets = std::vector<std::uint8_t>;
using FluxFichier::TOperation;

// Names come back sorted because directory_iterator gives no fixed order, and the tests compare
// whole lists. std::string sorts by character code, so capitals precede small letters:
// "Lycee.CFG", "Lycee.ZEM", then "Lycee.sem". A file left behind by mistake therefore shows up as
// an extra entry.
std::vector<std::string> Contenu(const DossierTemporaire& d) {
  std::vector<std::string> noms;
  // rfind with position 0 can match only at the start, so this skips names that begin with
  // "registre" and keeps those that merely contain it.
  for (const auto& e : std::filesystem::directory_iterator(d.chemin()))
    if (e.path().filename().string().rfind("registre", 0) != 0)
      noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Every write to a file whose name holds the text fails from now on.
class EcrituresRefusees {
 public:
  // The text is captured by value because the injector outlives this constructor. Returning ENOSPC
  // makes the write fail as on a full disk; returning 0 lets the operation through, and so do
  // reads and other operations. The match is case-sensitive and by substring: "Lycee" also refuses
  // "Lycee2.ZEM", while ".~zem" leaves "Lycee.ZEM" alone.
  explicit EcrituresRefusees(std::string partie) {
    FluxFichier::DefinirInjecteur([partie](TOperation op, const std::string& nom) {
      return op == TOperation::Ecriture && nom.find(partie) != std::string::npos ? ENOSPC : 0;
    });
  }
  // Clears the injector instead of restoring an earlier one, so two of these objects must not
  // overlap. The tests put the object in an inner block so that writes work again before they
  // check what is on disk.
  ~EcrituresRefusees() { FluxFichier::DefinirInjecteur(nullptr); }
};

// Adds one helper to the shared fixture, which supplies the test folder, the queued dialog names
// and message answers, and the views of the tables as text.
class Enregistrement : public BaseFichierTest {
 protected:
  // Creates "name" through the new-base command: the test tables with their
  // default records, and these classes, saved.
  void Creer(const std::string& nom, const std::vector<std::string>& classes) {
    // The queued name answers the save dialog that NouvelleBase opens, so each call adds one entry
    // to dialogues_. A failed ASSERT in this helper leaves only the helper; the calling test
    // carries on.
    ChoisirFichiers({nom});
    ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
    for (const std::string& c : classes) AjouterClasse(c);
    // The classes were added after the save made by NouvelleBase, so the base is marked as changed
    // and saved a second time.
    WinFichier::SignalerBaseModifiee();
    ASSERT_TRUE(WinFichier::EnregistrerBase());
  }
};

TEST_F(Enregistrement, CreateSaveCloseAndReopenReadsTheSameBase) {
  ChoisirFichiers({"Lycee"});
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  // ASSERT, not EXPECT: the next lines index the first dialog and must not run on an empty list.
  ASSERT_EQ(dialogues_.size(), 1u);
  EXPECT_EQ(dialogues_[0].Titre, T("WinFichier/EnregistrerNouveauSous"));
  EXPECT_EQ(dialogues_[0].Propose, "Sans_Nom");
  // Saved at once, under the name with the base's extension, and locked.
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee.ZEM")));
  EXPECT_TRUE(Liste().BaseChargee(0));
  EXPECT_FALSE(Liste().BaseModifiee(0));
  EXPECT_EQ(Liste().NomFichierBase(0), "Lycee.ZEM");
  EXPECT_FALSE(NetBases::CreationNouvelleBase);
  EXPECT_FALSE(NetBases::LectureEnCours);
  EXPECT_EQ(Registre::LireBaseRecente(1), Fichier("Lycee.ZEM"));
  // A new base already holds the default class in slot 1, so the first class a test adds gets
  // number 2: after "6A" and "5B" the list is "1:(aucune)", "2:6A", "3:5B".
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)"}));
  // The .sem file is the lock, present as long as the base is open. There is no .BAK yet, since
  // this first save had no earlier file to keep.
  EXPECT_EQ(Contenu(dossier_), (std::vector<std::string>{"Lycee.CFG", "Lycee.ZEM", "Lycee.sem"}));

  // The value returned identifies the class and links Alice to it; Bruno gets 0, no class, which
  // shows below as "2:Bruno->" with nothing after the arrow.
  const std::uint32_t sixieme = AjouterClasse("6A");
  AjouterClasse("5B");
  AjouterEleve("Alice", sixieme);
  AjouterEleve("Bruno", 0);
  WinFichier::SignalerBaseModifiee();
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_FALSE(Liste().BaseModifiee(0));
  const Octets enregistre = LireOctets(Fichier("Lycee.ZEM"));
  // Both lists are taken before closing, because closing empties the tables (Classes[0] becomes
  // null) and there would be nothing left to compare with the reopened base.
  const auto classes = ContenuClasses();
  const auto eleves = ContenuEleves();
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_EQ(Classes[0], nullptr);

  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(ContenuClasses(), classes);
  EXPECT_EQ(ContenuEleves(), eleves);
  // The literal values are checked as well as the snapshot: two lists that were both empty or both
  // wrong would still be equal.
  EXPECT_EQ(ContenuEleves(), (std::vector<std::string>{"1:Alice->6A", "2:Bruno->"}));
  // Saved again unchanged, it is the same file, byte for byte.
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), enregistre);
  // The backup holds the file as it was before the last save. Nothing changed between the two
  // saves, so it has the same bytes as the base itself.
  EXPECT_EQ(LireOctets(Fichier("Lycee.BAK")), enregistre);
}

TEST_F(Enregistrement, TheNewBaseStepsRunInTheirOrderBeforeTheSave) {
  std::vector<std::string> journal;
  // Builds a step that notes the program's state at the moment it runs. The name is copied into
  // the inner lambda, since the parameter may refer to a temporary that is gone when the step is
  // called; the journal is held by reference so that all steps write to the same list.
  const auto etape = [&](const std::string& nom) {
    return [&journal, nom, this](std::int32_t base, bool) {
      // An entry such as "libelles@0 lecture chargee" reads: base 0, reading flag set, base
      // already loaded. The word " fichier" would appear if Lycee.ZEM were on disk, so its absence
      // shows that the step ran before the save.
      journal.push_back(nom + "@" + std::to_string(base) +
                        (FluxFichier::Existe(Fichier("Lycee.ZEM")) ? " fichier" : "") +
                        (NetBases::LectureEnCours ? " lecture" : "") +
                        (MultiFichier::FichiersZEM().BaseChargee(0) ? " chargee" : ""));
      return true;
    };
  };
  using WinBase::TMomentBase;
  // The steps are registered in an order other than the expected one, with "quinzaines" first
  // though it must run last. The journal can match only if the rank decides, not the order of
  // registration.
  WinBase::AjouterEtape(TMomentBase::NouvelleBase, WinFichier::RangQuinzaines, "quinzaines",
                        etape("quinzaines"));
  WinBase::AjouterEtape(TMomentBase::NouvelleBase, WinFichier::RangLibellesPlaces, "libelles",
                        etape("libelles"));
  WinBase::AjouterEtape(TMomentBase::NouvelleBase, WinFichier::RangCommentaire + 1,
                        "apres commentaire", etape("apres commentaire"));
  int suspensions = 0, retablissements = 0;
  WinFichier::Services.SuspendreMinuteries = [&] { ++suspensions; };
  WinFichier::Services.RetablirMinuteries = [&] { ++retablissements; };

  ChoisirFichiers({"Lycee.ZEM"});
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  // The steps are registered outside the fixture and refer to this test's local journal. Left in
  // place, they would run in a later test's NouvelleBase and write through a dead reference.
  for (const char* nom : {"quinzaines", "libelles", "apres commentaire"})
    WinBase::RetirerEtape(TMomentBase::NouvelleBase, nom);
  EXPECT_EQ(journal, (std::vector<std::string>{"libelles@0 lecture chargee",
                                               "apres commentaire@0 lecture chargee",
                                               "quinzaines@0 lecture chargee"}));
  // One suspension and one resumption: the two calls are paired over the whole creation, not
  // repeated for each step.
  EXPECT_EQ(suspensions, 1);
  EXPECT_EQ(retablissements, 1);
  // Nothing of the making is left beside the base.
  EXPECT_EQ(Contenu(dossier_), (std::vector<std::string>{"Lycee.CFG", "Lycee.ZEM", "Lycee.sem"}));
}

TEST_F(Enregistrement, ANewBaseOverAnExistingOne) {
  struct Cas {
    const char* nom;
    // Zero can stand for "not asked" because mrYes and mrNo are both non-zero; the code below
    // simply tests the value.
    std::int32_t reponse;  // to "replace it?" (0: not asked)
    bool lectureSeule;
    bool verrouillee;
    bool creee;
  };
  const Cas cas[] = {
      {"replaced", mrYes, false, false, true},
      {"kept", mrNo, false, false, false},
      {"read-only", 0, true, false, false},
      {"in use", 0, false, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A backup left by an earlier round must not be there when this round compares Lycee.BAK with
    // the base it replaced.
    std::filesystem::remove_all(dossier_.chemin() / "Lycee.BAK");
    EcrireBase(Fichier("Lycee.ZEM"), {"6A", "5B"});
    // Eight bytes, two of header and six of text. The size alone tells later whose settings are on
    // disk: still 8 when the base was kept, another size when a new base wrote its own.
    EcrireOctets(Fichier("Lycee.CFG"), {0xED, 0xDA, 'a', 'n', 'c', 'i', 'e', 'n'});
    EcrireOctets(Fichier("Lycee.USR"), {1, 2, 3});
    if (c.lectureSeule) ::chmod(Fichier("Lycee.ZEM").c_str(), 0444);
    const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
    // Held by pointer so that the foreign lock exists only in the "in use" case and can be
    // released before the cleanup at the end of the round.
    std::unique_ptr<VerrouEtranger> autre;
    if (c.verrouillee) autre = std::make_unique<VerrouEtranger>(Fichier("Lycee.ZEM"), "POSTE-3");
    // One answer is queued per case: Yes or No to the replace question, or OK to a refusal. A
    // read-only or locked file is refused outright, so the replace question does not come up
    // there.
    if (c.reponse) reponses_.Repondre(c.reponse);
    if (c.lectureSeule || c.verrouillee) reponses_.Repondre(mrOk);
    // The list of messages grows over all the rounds. Counting from here proves that this case
    // showed exactly one, and makes back() that message.
    const std::size_t messages = reponses_.MessagesAffiches().size();

    ChoisirFichiers({"Lycee.ZEM"});
    EXPECT_EQ(WinFichier::NouvelleBase(&WinBase::PreparerTables), c.creee);
    const auto affiches = reponses_.MessagesAffiches();
    ASSERT_EQ(affiches.size(), messages + 1);
    const MessageRecu& m = affiches.back();
    if (c.reponse)
      EXPECT_EQ(m.Texte, "Ce fichier existe déjà.\r\nVoulez-vous le remplacer ?");
    else
      EXPECT_EQ(m.Texte, "Le fichier " + Fichier("Lycee.ZEM") +
                             (c.lectureSeule ? " est en lecture seule."
                                             : " est utilisé par un autre poste."));
    if (c.creee) {
      EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)"}));
      EXPECT_EQ(LireOctets(Fichier("Lycee.BAK")), avant);  // the base replaced, kept once more
      EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.USR")));
      EXPECT_NE(LireOctets(Fichier("Lycee.CFG")).size(), 8u);  // the new base's settings
      ASSERT_TRUE(WinFichier::FermerBaseCourante());
    } else {
      EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), avant);
      EXPECT_TRUE(FluxFichier::Existe(Fichier("Lycee.USR")));
      EXPECT_EQ(LireOctets(Fichier("Lycee.CFG")).size(), 8u);
      EXPECT_FALSE(Liste().BaseChargee(0));
    }
    // No lock of this process is left behind.
    EXPECT_FALSE(WinFichier::VerrouDetenu());
    // After a refusal, or after the new base is closed, the one lock that may remain is the other
    // workstation's: present in the "in use" case, absent in the other three.
    EXPECT_EQ(VerrouExiste(Fichier("Lycee.ZEM")), c.verrouillee);
    // Puts the folder back for the next round: the foreign lock is released, the file made
    // writable again so that EcrireBase can rewrite it, and any lock file removed.
    autre.reset();
    ::chmod(Fichier("Lycee.ZEM").c_str(), 0600);
    FluxFichier::Supprimer(Fichier("Lycee.sem"));
  }
}

// The base open stays open, with its lock, until the new base is made: a
// name given up or refused leaves it as it was; the new base's parameters
// are given once it is closed.
TEST_F(Enregistrement, ANewBaseLeavesTheOpenBaseOpenUntilItIsMade) {
  Creer(Fichier("Lycee.ZEM"), {"6A"});
  // This class is left unsaved on purpose. The checks below can then tell that a refused creation
  // neither saved the change nor dropped it.
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  const auto classes = ContenuClasses();
  // One entry per call, holding whether a base was loaded at that moment. An empty list means the
  // parameters were not asked for; a single false means they were asked for once, with the old
  // base already closed.
  std::vector<bool> ouverteAuParametrage;
  const auto parametrage = [&] { ouverteAuParametrage.push_back(Liste().BaseChargee(0)); };
  // Run after each refusal. It checks the tables, the changed mark, the current name and the lock
  // together, since a creation that began closing too early could lose any one of them.
  const auto inchangee = [&](const char* cas) {
    SCOPED_TRACE(cas);
    EXPECT_TRUE(Liste().BaseChargee(0));
    EXPECT_TRUE(Liste().BaseModifiee(0));
    EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
    EXPECT_EQ(ContenuClasses(), classes);
    EXPECT_TRUE(VerrouTenu(Fichier("Lycee.ZEM")));
    EXPECT_TRUE(ouverteAuParametrage.empty());
  };
  // The name given up.
  ChoisirFichiers({});
  EXPECT_FALSE(WinFichier::NouvelleBase(&WinBase::PreparerTables, parametrage));
  inchangee("given up");
  // Its own file, not replaced: its lock stays its own.
  reponses_.Repondre(mrNo);
  ChoisirFichiers({"Lycee.ZEM"});
  EXPECT_FALSE(WinFichier::NouvelleBase(&WinBase::PreparerTables, parametrage));
  inchangee("not replaced");
  // A name another workstation holds.
  {
    VerrouEtranger autre(Fichier("Autre.ZEM"), "POSTE-3");
    reponses_.Repondre(mrOk);
    ChoisirFichiers({"Autre.ZEM"});
    EXPECT_FALSE(WinFichier::NouvelleBase(&WinBase::PreparerTables, parametrage));
    inchangee("in use");
  }
  FluxFichier::Supprimer(Fichier("Autre.sem"));

  // Made under another name: the open base closed without a question (its
  // changes were offered before), its lock released; the new base holds its own.
  ChoisirFichiers({"Nouvelle.ZEM"});
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables, parametrage));
  EXPECT_EQ(ouverteAuParametrage, std::vector<bool>{false});
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Nouvelle.ZEM"));
  // The new base takes the place of the old one in the list; it is not added beside it.
  EXPECT_EQ(Liste().NombreFichiers(), 1);
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)"}));
  EXPECT_FALSE(VerrouExiste(Fichier("Lycee.ZEM")));
  EXPECT_TRUE(VerrouTenu(Fichier("Nouvelle.ZEM")));
  // Made over the open base's own file: its lock goes on to the new base.
  reponses_.Repondre(mrYes);
  ChoisirFichiers({"Nouvelle.ZEM"});
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables, parametrage));
  // The second false comes from this creation: the list is kept over both, and the parameters are
  // again asked for after the close.
  EXPECT_EQ(ouverteAuParametrage, (std::vector<bool>{false, false}));
  EXPECT_TRUE(VerrouTenu(Fichier("Nouvelle.ZEM")));
  EXPECT_TRUE(WinFichier::VerrouDetenu());
}

// A copy of the base (an archive, a rescue copy) may be read by whoever may
// read the base, and by nobody else.
TEST_F(Enregistrement, ACopyHasThePermissionsOfItsBase) {
  Creer(Fichier("Lycee.ZEM"), {"6A"});
  VerifierPermissionsDeLaCopie(Fichier("Lycee.ZEM"), Fichier("Lycee.Tmp"), [this] {
    return WinFichier::EcrireCopieBase(Fichier("Lycee.Tmp"), false);
  });
}

TEST_F(Enregistrement, ANewBaseThatCannotBeSavedLeavesTheOldOneWhole) {
  EcrireBase(Fichier("Lycee.ZEM"), {"6A"});
  const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
  // Two answers in the order of the messages: Yes to replacing the file, then OK to the report of
  // the failed save.
  reponses_.Repondre(mrYes).Repondre(mrOk);
  ChoisirFichiers({"Lycee.ZEM"});
  {
    // Only names holding ".~zem" are refused, yet the save fails and Lycee.ZEM keeps its bytes:
    // the new base is written under such a name first and takes the final name only once complete.
    EcrituresRefusees panne(".~zem");
    EXPECT_FALSE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  }
  EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, T("NetBaseEnregistrementFailed"));
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), avant);
  EXPECT_FALSE(VerrouExiste(Fichier("Lycee.ZEM")));
  // The old base alone remains: no partly written file, no settings, no backup and no lock file
  // from the failed attempt.
  EXPECT_EQ(Contenu(dossier_), (std::vector<std::string>{"Lycee.ZEM"}));
}

TEST_F(Enregistrement, SaveAsMovesTheLock) {
  Creer(Fichier("Lycee.ZEM"), {"6A"});
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  ChoisirFichiers({"Lycee2"});
  ASSERT_TRUE(WinFichier::EnregistrerSous());
  // The first dialog came from Creer, the second from EnregistrerSous; index 1 below is the one
  // under test.
  ASSERT_EQ(dialogues_.size(), 2u);
  EXPECT_EQ(dialogues_[1].Titre, T("WinFichier/EnregistrerSous"));
  EXPECT_EQ(dialogues_[1].Propose, "Lycee.ZEM");
  EXPECT_EQ(dialogues_[1].Dossier, dossier_.chemin().string() + "/");
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee2.ZEM"));
  EXPECT_EQ(Liste().NomFichierBase(0), "Lycee2.ZEM");
  EXPECT_FALSE(Liste().BaseModifiee(0));
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee2.ZEM")));
  EXPECT_EQ(WinFichier::LirePosteVerrou(Fichier("Lycee2.ZEM")), WinFichier::NomDuPoste());
  EXPECT_FALSE(VerrouExiste(Fichier("Lycee.ZEM")));
  // Rank 1 is the latest base. Saving under a new name puts that name first and moves the old one
  // to rank 2.
  EXPECT_EQ(Registre::LireBaseRecente(1), Fichier("Lycee2.ZEM"));
  EXPECT_EQ(Registre::LireBaseRecente(2), Fichier("Lycee.ZEM"));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_FALSE(VerrouExiste(Fichier("Lycee2.ZEM")));
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee2.ZEM")));
  // "5B" was added after the last save of Lycee.ZEM, so finding it here shows that the new file
  // was written from the tables in memory and not copied from the old file.
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A", "3:5B"}));
}

TEST_F(Enregistrement, ASaveAsThatFailsKeepsTheBaseAndItsLock) {
  Creer(Fichier("Lycee.ZEM"), {"6A"});
  ChoisirFichiers({"Lycee2.ZEM"});
  reponses_.Repondre(mrOk);
  {
    // "Lycee2" matches the target's names but not those of Lycee.ZEM, so only the save to the new
    // name fails.
    EcrituresRefusees panne("Lycee2");
    EXPECT_FALSE(WinFichier::EnregistrerSous());
  }
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
  EXPECT_EQ(Liste().NomFichierBase(0), "Lycee.ZEM");
  // The old lock must outlast the attempt. If it were released before the new file was written, a
  // failure would leave the open base without any lock.
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee.ZEM")));
  EXPECT_FALSE(VerrouExiste(Fichier("Lycee2.ZEM")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee2.ZEM")));
  // A name held by another workstation is refused before anything is written.
  VerrouEtranger autre(Fichier("Lycee3.ZEM"), "POSTE-3");
  ChoisirFichiers({"Lycee3.ZEM"});
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinFichier::EnregistrerSous());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Le fichier " + Fichier("Lycee3.ZEM") + " est utilisé par un autre poste.");
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee.ZEM")));
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
}

TEST_F(Enregistrement, ChoosingTheNameToSaveInto) {
  Creer(Fichier("Lycee.ZEM"), {});
  EcrireBase(Fichier("Existe.ZEM"), {});
  EcrireBase(Fichier("Fige.ZEM"), {});
  ::chmod(Fichier("Fige.ZEM").c_str(), 0444);
  // This test writes no base called Tenu.ZEM: the lock by itself is enough to refuse the name.
  VerrouEtranger autre(Fichier("Tenu.ZEM"), "POSTE-3");
  struct Cas {
    const char* nom;
    // One entry for each time the dialog opens. When the entries run out the dialog counts as
    // cancelled, which is how a refused name with no second choice ends with an empty result.
    std::vector<std::string> choix;
    std::vector<std::int32_t> reponses;
    std::vector<std::string> messages;  // texts shown, in order
    std::string choisi;                 // empty: cancelled
  };
  const std::string existe = "Ce fichier existe déjà.\r\nVoulez-vous le remplacer ?";
  // Traced for "refused, then accepted": "Existe" becomes Existe.ZEM, which exists; the answer No
  // reopens the dialog; the second name raises the same question, and Yes returns it. Hence two
  // choices, two answers and two messages. In the case before it, "existe.zem" finds the file
  // whatever the capitals, and the spelling on disk is returned.
  const Cas cas[] = {
      {"a new name gets the extension", {"Autre"}, {}, {}, "Autre.ZEM"},
      {"the user's spelling of an existing file", {"existe.zem"}, {mrYes}, {existe}, "Existe.ZEM"},
      {"an existing file refused, then accepted",
       {"Existe", "Existe.ZEM"},
       {mrNo, mrYes},
       {existe, existe},
       "Existe.ZEM"},
      {"a read-only file",
       {"Fige.ZEM"},
       {mrOk},
       {"Le fichier " + Fichier("Fige.ZEM") + " est en lecture seule."},
       ""},
      {"a name in use",
       {"Tenu.ZEM", "Libre"},
       {mrOk},
       {"Le fichier " + Fichier("Tenu.ZEM") + " est utilisé par un autre poste."},
       "Libre.ZEM"},
      // Its own name under another extension: its own lock file, which it
      // holds, refuses it.
      {"its own name, another extension",
       {"Lycee.txt"},
       {mrOk},
       {"Le fichier " + Fichier("Lycee.txt") + " est utilisé par un autre poste."},
       ""},
      {"its own name", {"Lycee.ZEM"}, {mrYes}, {existe}, "Lycee.ZEM"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ChoisirFichiers(c.choix);
    for (std::int32_t r : c.reponses) reponses_.Repondre(r);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    // The name goes in and out: it starts as the current file and receives the full path chosen.
    // After a cancel only the return value is checked, not what the string holds.
    std::string nom = NetBases::FichierCourant;
    EXPECT_EQ(WinFichier::ChoisirNomEnregistrement(nom), !c.choisi.empty());
    if (!c.choisi.empty()) {
      EXPECT_EQ(nom, Fichier(c.choisi));
    }
    std::vector<std::string> textes;
    const auto affiches = reponses_.MessagesAffiches();
    // Only the messages of this round are compared, both their texts and their order; an
    // unexpected extra message fails the case too.
    for (std::size_t i = avant; i < affiches.size(); ++i) textes.push_back(affiches[i].Texte);
    EXPECT_EQ(textes, c.messages);
    // Choosing writes nothing and keeps the base's own lock.
    EXPECT_TRUE(VerrouTenu(Fichier("Lycee.ZEM")));
    EXPECT_FALSE(FluxFichier::Existe(Fichier("Autre.ZEM")));
    EXPECT_FALSE(VerrouExiste(Fichier("Autre.ZEM")));
  }
  // A name given by the caller is taken without the dialog.
  const std::size_t dialogues = dialogues_.size();
  // The flag serves for one call: it is down again afterwards, so the next choice opens the dialog
  // as usual. The name given still gets the extension, "Donne" becoming "Donne.ZEM".
  WinFichier::UtiliserNomDonne = true;
  std::string nom = Fichier("Donne");
  EXPECT_TRUE(WinFichier::ChoisirNomEnregistrement(nom));
  EXPECT_EQ(nom, Fichier("Donne.ZEM"));
  EXPECT_EQ(dialogues_.size(), dialogues);
  EXPECT_FALSE(WinFichier::UtiliserNomDonne);
  ::chmod(Fichier("Fige.ZEM").c_str(), 0600);
}

TEST_F(Enregistrement, ABaseWithoutANameStartsTheDialogFromTheNameGiven) {
  // Sans_Nom is the name the dialog proposes for a new base, so a base saved under it counts as
  // having no name of its own. The dialog then proposes the caller's "Cours.ZEM" instead of the
  // current file's name.
  Creer(Fichier("Sans_Nom.ZEM"), {});
  std::string nom = Fichier("Cours.ZEM");
  ChoisirFichiers({"Cours.ZEM"});
  EXPECT_TRUE(WinFichier::ChoisirNomEnregistrement(nom));
  EXPECT_EQ(dialogues_.back().Propose, "Cours.ZEM");
}

TEST_F(Enregistrement, AnArchiveIsSavedAsABaseOfItsName) {
  EcrireBase(Fichier("Lycee_05032007_09h07.arch"), {"6A"});
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee_05032007_09h07.arch")));
  // The lock is taken on the .ZEM name although the file opened is the .arch: the lock file
  // depends on the name without its extension, so archive and base share it.
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee_05032007_09h07.ZEM")));
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  // One OK is enough here, for the notice of the new name: no .ZEM file exists yet, so there is no
  // replace question.
  reponses_.Repondre(mrOk);
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "La base Lycee_05032007_09h07.arch va être enregistrée sous le nom "
            "Lycee_05032007_09h07.ZEM.");
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee_05032007_09h07.ZEM"));
  EXPECT_EQ(Liste().NomFichierBase(0), "Lycee_05032007_09h07.ZEM");
  EXPECT_FALSE(Liste().BaseModifiee(0));
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee_05032007_09h07.ZEM")));  // the same lock file, kept
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Lycee_05032007_09h07.arch")));

  // Over an existing base of that name, only when the user says so.
  WinFichier::FermerBaseCourante();
  const Octets base = LireOctets(Fichier("Lycee_05032007_09h07.ZEM"));
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee_05032007_09h07.arch")));
  // Now that the .ZEM file exists, two messages follow each other: OK to the notice, then No to
  // replacing it. The refusal leaves both the current name and the file on disk as they were.
  reponses_.Repondre(mrOk).Repondre(mrNo);
  EXPECT_FALSE(WinFichier::EnregistrerBase());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Ce fichier existe déjà.\r\nVoulez-vous le remplacer ?");
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee_05032007_09h07.arch"));
  EXPECT_EQ(LireOctets(Fichier("Lycee_05032007_09h07.ZEM")), base);
  reponses_.Repondre(mrOk).Repondre(mrYes);
  EXPECT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee_05032007_09h07.ZEM"));
}

// Saving a base read from an archive under its ".ZEM" name takes that name's
// lock first, as any save under another name: a base that holds no lock (the
// base a merge opens beside the main one) does not write over a base that
// another workstation has open.
TEST_F(Enregistrement, AnArchiveIsSavedUnderItsBaseNameOnlyWithThatNamesLock) {
  EcrireBase(Fichier("Lycee_05032007_09h07.arch"), {"6A"});
  EcrireBase(Fichier("Lycee_05032007_09h07.ZEM"), {"5B"});
  const Octets base = LireOctets(Fichier("Lycee_05032007_09h07.ZEM"));
  // Base 1 is the one opened beside the main base, and opening it takes no lock, as VerrouDetenu
  // confirms below. The index is shared state and must be put back to 0 at the end.
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee_05032007_09h07.arch")));
  EXPECT_FALSE(WinFichier::VerrouDetenu());
  {
    VerrouEtranger autre(Fichier("Lycee_05032007_09h07.ZEM"), "POSTE2");
    // Three answers: OK to the notice, Yes to replacing, OK to the refusal. The user's consent to
    // replace does not override the other workstation's lock.
    reponses_.Repondre(mrOk).Repondre(mrYes).Repondre(mrOk);
    EXPECT_FALSE(WinFichier::EnregistrerBase());
    EXPECT_EQ(
        reponses_.MessagesAffiches().back().Texte,
        "Le fichier " + Fichier("Lycee_05032007_09h07.ZEM") + " est utilisé par un autre poste.");
    EXPECT_EQ(LireOctets(Fichier("Lycee_05032007_09h07.ZEM")), base);
    EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee_05032007_09h07.arch"));
  }
  // Once free, the base is written there, under the lock it now holds.
  reponses_.Repondre(mrOk).Repondre(mrYes);
  EXPECT_TRUE(WinFichier::EnregistrerBase());
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee_05032007_09h07.ZEM"));
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee_05032007_09h07.ZEM")));
  // The base is closed while index 1 is still current; resetting the index first would direct the
  // close at base 0.
  WinFichier::FermerLaBase();
  NetBase::BaseCourante = 0;
}

TEST_F(Enregistrement, NoSaveOfAnyKindWritesInConsultation) {
  Creer(Fichier("Lycee.ZEM"), {"6A"});
  WinFichier::FermerBaseCourante();
  ::chmod(Fichier("Lycee.ZEM").c_str(), 0444);
  // Yes accepts opening the read-only file for consultation; without it the base would not be open
  // and the refusals below would prove nothing.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  ASSERT_TRUE(WinFichier::EnConsultation());
  const auto avant = Contenu(dossier_);
  const Octets octets = LireOctets(Fichier("Lycee.ZEM"));
  // The tables now differ from the file, so a save that slipped through would change the bytes
  // compared at the end.
  AjouterClasse("5B");
  // A default answer lets each refusal show its message without the test fixing how many there
  // are.
  reponses_.ReponseParDefaut(mrOk);
  // These names are there to be left unused. A command that opened its dialog would find a valid
  // name and go on, and the dialog count below would no longer be 1.
  ChoisirFichiers({"Copie.ZEM", "Nouvelle.ZEM"});
  EXPECT_FALSE(WinFichier::EnregistrerBase());
  EXPECT_FALSE(WinFichier::EnregistrerSous());
  EXPECT_FALSE(WinFichier::EcrireCopieBase(Fichier("Copie.ZEM"), false));
  EXPECT_FALSE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  EXPECT_EQ(dialogues_.size(), 1u);  // only the creation of the first base asked
  EXPECT_EQ(Contenu(dossier_), avant);
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), octets);
  ::chmod(Fichier("Lycee.ZEM").c_str(), 0600);
}

TEST_F(Enregistrement, ACopyReplacesItsTargetWholeAndLeavesTheBaseAsItWas) {
  Creer(Fichier("Lycee.ZEM"), {"6A"});
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  // The backup is noted before the copies are made: a copy that went through the ordinary save
  // would replace it.
  const Octets bak = LireOctets(Fichier("Lycee.BAK"));
  EcrireOctets(Fichier("Lycee.Tmp"), {'v', 'i', 'e', 'u', 'x'});

  // Refused: the target stays.
  reponses_.Repondre(mrNo);
  // The last argument asks for the replace question. With true the answer No stops the copy; with
  // false, as in the next attempt, the one message to answer is the failure report.
  EXPECT_FALSE(WinFichier::EcrireCopieBase(Fichier("Lycee.Tmp"), true));
  EXPECT_EQ(LireOctets(Fichier("Lycee.Tmp")), (Octets{'v', 'i', 'e', 'u', 'x'}));
  // A write that fails: the target stays whole.
  {
    // "Lycee" matches the target and any intermediate file named after it, so the test does not
    // depend on which of them is written first.
    EcrituresRefusees panne("Lycee");
    reponses_.Repondre(mrOk);
    EXPECT_FALSE(WinFichier::EcrireCopieBase(Fichier("Lycee.Tmp"), false));
  }
  EXPECT_EQ(LireOctets(Fichier("Lycee.Tmp")), (Octets{'v', 'i', 'e', 'u', 'x'}));
  // Accepted: the target holds the whole base.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinFichier::EcrireCopieBase(Fichier("Lycee.Tmp"), true));
  // The file is recognised as a base in spite of its .Tmp extension.
  EXPECT_EQ(WinFichier::TypeFichierBase(Fichier("Lycee.Tmp")), WinFichier::FichierBase);
  // The base keeps its file, its backup and its state.
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
  EXPECT_EQ(LireOctets(Fichier("Lycee.BAK")), bak);
  EXPECT_EQ(Contenu(dossier_), (std::vector<std::string>{"Lycee.BAK", "Lycee.CFG", "Lycee.Tmp",
                                                         "Lycee.ZEM", "Lycee.sem"}));
  // The copy reads back as the base.
  const auto classes = ContenuClasses();
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.Tmp")));
  EXPECT_EQ(ContenuClasses(), classes);
}

TEST_F(Enregistrement, CopyingABaseWithItsSettings) {
  EcrireBase(Fichier("Lycee.ZEM"), {"6A"});
  // The source settings are named .cfg and the copy's .CFG: they are found whatever the capitals
  // of the extension. The third byte, 1 here and 2 later, tells which version was copied.
  EcrireOctets(Fichier("Lycee.cfg"), {0xED, 0xDA, 1});
  EXPECT_TRUE(
      WinFichier::CopierBaseEtConfiguration(Fichier("Lycee.ZEM"), Fichier("Copie.ZEM"), false));
  EXPECT_EQ(LireOctets(Fichier("Copie.ZEM")), LireOctets(Fichier("Lycee.ZEM")));
  EXPECT_EQ(LireOctets(Fichier("Copie.CFG")), (Octets{0xED, 0xDA, 1}));
  // Without leave to replace, an existing base is kept (and so its settings).
  EcrireOctets(Fichier("Lycee.cfg"), {0xED, 0xDA, 2});
  // Here the last argument gives leave to overwrite, unlike that of EcrireCopieBase, which asks
  // for a question. With false the refusal covers both files: Copie.CFG keeps its byte 1 although
  // the source now holds 2, so a base is not left with settings from another copy.
  EXPECT_FALSE(
      WinFichier::CopierBaseEtConfiguration(Fichier("Lycee.ZEM"), Fichier("Copie.ZEM"), false));
  EXPECT_EQ(LireOctets(Fichier("Copie.CFG")), (Octets{0xED, 0xDA, 1}));
  EXPECT_TRUE(
      WinFichier::CopierBaseEtConfiguration(Fichier("Lycee.ZEM"), Fichier("Copie.ZEM"), true));
  EXPECT_EQ(LireOctets(Fichier("Copie.CFG")), (Octets{0xED, 0xDA, 2}));
}

}  // namespace
}  // namespace zem::tests
