// Bases packed into ZIP archives and restored from them: what a restore
// extracts, where, and the archives it refuses without writing anything.

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BaseFichierTest.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinCompactage.h"
#include "store/WinFichier.h"

namespace zem::tests {
namespace {

namespace WC = WinCompactage;
using Octets = std::vector<std::uint8_t>;
using TRefus = WC::TRefus;

// One archive entry as the tests want it written. Nom goes into the archive unchecked, so it may
// hold parent steps, a drive or a final slash; Contenu may be empty.
struct Membre {
  std::string Nom;
  Octets Contenu;
};

// The parentheses matter: Octets{n, octet} would pick the initializer list and give two bytes
// instead of n copies.
Octets Remplissage(std::size_t n, std::uint8_t octet) { return Octets(n, octet); }

// Writes a ZIP archive of these members, under exactly these names
// (compressed, or stored as they are).
void EcrireZip(const std::string& chemin, const std::vector<Membre>& membres,
               bool compresse = true) {
  // ZIP_TRUNCATE empties a file already there, so the tests can write a.zip again and again
  // without members left from the turn before. The function returns void because the ASSERT macros
  // need it; a failed one leaves this function only, not the test that called it.
  int erreur = 0;
  zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  ASSERT_NE(z, nullptr);
  for (const Membre& m : membres) {
    // The last argument, 0, leaves the buffer to the caller. libzip keeps the pointer and reads
    // the bytes in zip_close, so the members must live until then; the loop takes them by
    // reference, since a copy would be gone too early.
    zip_source_t* s = zip_source_buffer(z, m.Contenu.data(), m.Contenu.size(), 0);
    ASSERT_NE(s, nullptr);
    // On success the archive owns the source and the index of the new entry comes back; a negative
    // value is a failure.
    const zip_int64_t i = zip_file_add(z, m.Nom.c_str(), s, 0);
    ASSERT_GE(i, 0) << m.Nom;
    // A stored member appears byte for byte in the file, which lets a test alter its data or its
    // sizes at places it can find.
    if (!compresse) zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  }
  // The real writing happens here, and only a successful close frees the archive.
  ASSERT_EQ(zip_close(z), 0);
}

// Every file below the folder, as paths relative to it.
std::vector<std::string> Arbre(const std::filesystem::path& dossier) {
  // Only files are listed, so the empty folders made by SetUp never appear. The order of a
  // directory walk is unspecified, hence the sort; it compares bytes, so capitals come before
  // small letters.
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
    if (!e.is_directory()) noms.push_back(std::filesystem::relative(e.path(), dossier).string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

class Compactage : public BaseFichierTest {
 protected:
  // Two folders keep the two destinations of a restore apart: the base goes to "choisi", its
  // companions to "programme". The folders exist before the program folder is declared, and both
  // precede the tests' calls to FichiersDeLaBase, whose companion paths depend on it.
  void SetUp() override {
    BaseFichierTest::SetUp();
    std::filesystem::create_directories(Fichier("programme"));
    std::filesystem::create_directories(Fichier("choisi"));
    FIO::DefinirDossierProgramme(Fichier("programme"));
    WC::Initialiser();
  }
  // The program folder is global to the process. It is emptied so that the next test does not
  // inherit a path into this test's temporary folder.
  void TearDown() override {
    BaseFichierTest::TearDown();
    FIO::DefinirDossierProgramme("");
  }
  // The paths a restore writes to, worked out from the name of the base alone: choisi/Cible.ZEM
  // brings programme/Cible.cfg and programme/Cible.imp with it. None of these files has to exist.
  WC::TFichiersBase Cibles() const { return WC::FichiersDeLaBase(Fichier("choisi/Cible.ZEM")); }
};

// A round trip: pack a base with both companions, look at the entry names with libzip itself,
// restore under another name, then open the result.
TEST_F(Compactage, ABaseAndItsCompanionsComeBackUnderTheNamesChosen) {
  EcrireBase(Fichier("Cours.ZEM"), {"6A", "5B"});
  EcrireOctets(Fichier("programme/Cours.cfg"), {1, 2, 3});
  EcrireOctets(Fichier("programme/Cours.IMP"), {4, 5});
  // Companions already on disk are returned as they are spelt there: Cours.IMP keeps its capitals,
  // while the target Cible, which has none yet, gets ".imp" further down.
  const WC::TFichiersBase source = WC::FichiersDeLaBase(Fichier("Cours.ZEM"));
  EXPECT_EQ(source.Configuration, Fichier("programme/Cours.cfg"));
  EXPECT_EQ(source.Impression, Fichier("programme/Cours.IMP"));
  std::vector<int> etapes;
  ASSERT_TRUE(WC::Compacter(Fichier("Cours.ZIP"), source, [&](int p) { etapes.push_back(p); }));
  // Must stop the test when no step was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(etapes.empty());
  EXPECT_EQ(etapes.back(), 100);
  // The archive holds the three files under their file names.
  int erreur = 0;
  // Read with libzip and not with Restaurer, so that an error shared by packing and restoring
  // would still show.
  zip_t* z = zip_open(Fichier("Cours.ZIP").c_str(), ZIP_RDONLY, &erreur);
  ASSERT_NE(z, nullptr);
  std::vector<std::string> noms;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
    noms.push_back(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
  // Closes without writing anything. The names were copied into strings first, as the pointers
  // from zip_get_name belong to the archive.
  zip_discard(z);
  EXPECT_EQ(noms, (std::vector<std::string>{"Cours.ZEM", "Cours.cfg", "Cours.IMP"}));

  // The members are called Cours and the targets Cible: the names written come from Cibles(), and
  // a member's extension only tells which target it fills.
  ASSERT_EQ(WC::Restaurer(Fichier("Cours.ZIP"), Cibles()), TRefus::Aucun);
  EXPECT_EQ(LireOctets(Fichier("choisi/Cible.ZEM")), LireOctets(Fichier("Cours.ZEM")));
  EXPECT_EQ(LireOctets(Fichier("programme/Cible.cfg")), (Octets{1, 2, 3}));
  EXPECT_EQ(LireOctets(Fichier("programme/Cible.imp")), (Octets{4, 5}));
  // The companions must not land beside the base chosen.
  EXPECT_EQ(Arbre(Fichier("choisi")), (std::vector<std::string>{"Cible.ZEM"}));
  // Equal bytes are not all that counts: the restored file must open as a base. Its three classes
  // are the default entry "(aucune)" plus 6A and 5B.
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("choisi/Cible.ZEM")));
  EXPECT_EQ(ContenuClasses().size(), 3u);
}

// The archive holds the whole base: whoever may not read the base may not
// read it either, and nothing of its writing is left beside it.
TEST_F(Compactage, AnArchiveHasThePermissionsOfItsBase) {
  EcrireBase(Fichier("Cours.ZEM"), {"6A"});
  // The archive gets a folder of its own so that the listing below shows any temporary file left
  // by its writing.
  std::filesystem::create_directories(Fichier("archives"));
  // The lambda makes the copy, so the helper can decide when it runs and compare the archive with
  // its base.
  VerifierPermissionsDeLaCopie(Fichier("Cours.ZEM"), Fichier("archives/Cours.ZIP"), [this] {
    return WC::Compacter(Fichier("archives/Cours.ZIP"), WC::FichiersDeLaBase(Fichier("Cours.ZEM")));
  });
  EXPECT_EQ(Arbre(Fichier("archives")), std::vector<std::string>{"Cours.ZIP"});
  ASSERT_EQ(WC::Restaurer(Fichier("archives/Cours.ZIP"), Cibles()), TRefus::Aucun);
}

TEST_F(Compactage, OnlyTheThreeKnownKindsAreExtractedNeverUnderTheirOwnNames) {
  // Each member holds one byte of its own, so the content of a target tells which member filled
  // it. Kinds are recognised whatever the case and the folder (".zem", "x/y/Cours.Cfg"); the
  // folder entry, the text and the script are passed over without a refusal.
  EcrireZip(Fichier("a.zip"), {{"dossier/", {}},
                               {"dossier/Autre.zem", {1}},
                               {"lisez-moi.txt", {2}},
                               {"x/y/Cours.Cfg", {3}},
                               {"Cours.imp", {4}},
                               {"programme.sh", {5}}});
  ASSERT_EQ(WC::Restaurer(Fichier("a.zip"), Cibles()), TRefus::Aucun);
  EXPECT_EQ(LireOctets(Fichier("choisi/Cible.ZEM")), Octets{1});
  EXPECT_EQ(LireOctets(Fichier("programme/Cible.cfg")), Octets{3});
  EXPECT_EQ(LireOctets(Fichier("programme/Cible.imp")), Octets{4});
  // The whole temporary folder is listed, not just the targets, so a member extracted under its
  // own name would show up.
  EXPECT_EQ(Arbre(dossier_.chemin()),
            (std::vector<std::string>{"a.zip", "choisi/Cible.ZEM", "programme/Cible.cfg",
                                      "programme/Cible.imp"}));
}

// An archive that holds a member whose name leads elsewhere, a member too
// large, two members of a kind, no base, or that is no archive at all, is
// refused whole: nothing is written, inside the folder chosen or outside it,
// and a base already there stays as it was.
TEST_F(Compactage, ArchivesRefusedWithoutWritingAnything) {
  // Lowered so that small members can cross it: 1001 bytes is the first size refused.
  WC::TailleMaximale = 1000;
  // Ten equal bytes are no real base, and need not be: Restaurer judges names, kinds and sizes,
  // and leaves the content to the later opening.
  const Octets base = Remplissage(10, 7);
  const std::string absolu = Fichier("ailleurs/Absolu.ZEM");
  // A null message means that only the refusal code is compared; a text is checked once for each
  // kind that has one.
  struct Cas {
    const char* nom;
    std::vector<Membre> membres;
    TRefus refus;
    const char* message;
  };
  // Cases of a bad name start with a valid Cours.ZEM, so the refusal cannot come from a missing
  // base. "a/b/../../../Evasion.CFG" goes down two folders and up three, ending one above the
  // start. "../../.profile" is of a kind that would otherwise be ignored: the name alone condemns
  // the archive.
  const std::vector<Cas> cas = {
      {"a parent step",
       {{"Cours.ZEM", base}, {"../Evasion.ZEM", base}},
       TRefus::NomDangereux,
       "L'archive %s contient un fichier nommé « ../Evasion.ZEM », qui désigne un emplacement "
       "hors du dossier choisi : rien n'est restauré."},
      {"a parent step further down",
       {{"Cours.ZEM", base}, {"a/b/../../../Evasion.CFG", base}},
       TRefus::NomDangereux,
       nullptr},
      {"the other system's separator",
       {{"Cours.ZEM", base}, {"..\\Evasion.IMP", base}},
       TRefus::NomDangereux,
       nullptr},
      {"an absolute path", {{"Cours.ZEM", base}, {absolu, base}}, TRefus::NomDangereux, nullptr},
      {"a drive", {{"Cours.ZEM", base}, {"C:\\Evasion.ZEM", base}}, TRefus::NomDangereux, nullptr},
      {"a file of no known kind",
       {{"Cours.ZEM", base}, {"../../.profile", base}},
       TRefus::NomDangereux,
       nullptr},
      {"a member too large",
       {{"Cours.ZEM", Remplissage(1001, 0)}},
       TRefus::TropGrand,
       "L'archive %s contient un fichier trop volumineux pour être une base (« Cours.ZEM ») : "
       "rien n'est restauré."},
      {"a companion too large",
       {{"Cours.ZEM", base}, {"Cours.CFG", Remplissage(5000, 1)}},
       TRefus::TropGrand,
       nullptr},
      {"two bases", {{"Cours.ZEM", base}, {"autre/Cours2.zem", base}}, TRefus::EnDouble, nullptr},
      {"no base",
       {{"Cours.CFG", base}},
       TRefus::SansBase,
       "L'archive %s ne contient aucune base (fichier .ZEM) : rien n'est restauré."},
  };
  // Two bytes that no archive of the test holds, so any write to the target is visible.
  EcrireOctets(Fichier("choisi/Cible.ZEM"), {9, 9});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcrireZip(Fichier("a.zip"), c.membres);
    // One answer for each turn, for the message that announces the refusal.
    reponses_.Repondre(mrOk);
    EXPECT_EQ(WC::Restaurer(Fichier("a.zip"), Cibles()), c.refus);
    if (c.message) {
      // The texts hold a %s that Format fills with the archive's path.
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, Format(c.message, Fichier("a.zip")));
    }
    // From "choisi", one step up is the temporary folder itself, so "../Evasion.ZEM" would be seen
    // in this listing if it were written.
    EXPECT_EQ(Arbre(dossier_.chemin()), (std::vector<std::string>{"a.zip", "choisi/Cible.ZEM"}));
    EXPECT_EQ(LireOctets(Fichier("choisi/Cible.ZEM")), (Octets{9, 9}));
  }
  // A member that holds more than its header declares is counted as read.
  EcrireZip(Fichier("a.zip"), {{"Cours.ZEM", Remplissage(5000, 3)}}, false);
  // 5000 is 0x1388, stored low byte first as 88 13 00 00. The ZIP headers put the compressed size
  // just before the uncompressed one, and a stored member has both equal.
  Octets zip = LireOctets(Fichier("a.zip"));
  // Written as i + 4 <= size so that nothing is subtracted from an unsigned size. A match also
  // needs the same two bytes four places earlier, which picks the second size of each pair and
  // leaves the first one at 5000; i >= 4 keeps that look back inside the buffer.
  for (std::size_t i = 0; i + 4 <= zip.size(); ++i) {
    // The uncompressed size (5000) of the local and central headers, down to 10.
    if (zip[i] == 0x88 && zip[i + 1] == 0x13 && zip[i + 2] == 0 && zip[i + 3] == 0 && i >= 4 &&
        zip[i - 4] == 0x88 && zip[i - 3] == 0x13) {
      // 88 13 00 00 becomes 0A 00 00 00, that is 10, in both headers, so they still agree with
      // each other.
      zip[i] = 10;
      zip[i + 1] = 0;
    }
  }
  EcrireOctets(Fichier("a.zip"), zip);
  // A standing answer from here on, since several refusals follow.
  reponses_.ReponseParDefaut(mrOk);
  // The declared 10 bytes pass the limit of 1000, but 5000 come out. Trusting the header would
  // give another result than TropGrand here.
  EXPECT_EQ(WC::Restaurer(Fichier("a.zip"), Cibles()), TRefus::TropGrand);
  EXPECT_EQ(Arbre(dossier_.chemin()), (std::vector<std::string>{"a.zip", "choisi/Cible.ZEM"}));
  // No archive at all, and a damaged one.
  EcrireOctets(Fichier("a.zip"), Octets(200, 'x'));
  EXPECT_EQ(WC::Restaurer(Fichier("a.zip"), Cibles()), TRefus::ArchiveIllisible);
  // Stored again, so that a changed byte spoils the data and not a compressed stream.
  EcrireZip(Fichier("a.zip"), {{"Cours.ZEM", Remplissage(500, 5)}}, false);
  zip = LireOctets(Fichier("a.zip"));
  // The local header takes 30 bytes and the name 9, so the 500 bytes of data start long before
  // offset 200 and end well after it. The XOR with 0xFF is certain to change the byte.
  zip[200] ^= 0xFF;  // inside the stored data: its checksum no longer matches
  EcrireOctets(Fichier("a.zip"), zip);
  EXPECT_EQ(WC::Restaurer(Fichier("a.zip"), Cibles()), TRefus::ArchiveIllisible);
  EXPECT_EQ(Arbre(dossier_.chemin()), (std::vector<std::string>{"a.zip", "choisi/Cible.ZEM"}));
  EXPECT_EQ(LireOctets(Fichier("choisi/Cible.ZEM")), (Octets{9, 9}));
}

TEST_F(Compactage, ATargetThatCannotBeReplacedKeepsItsContent) {
  // The companion is there to show that it is not restored alone when the base fails.
  EcrireZip(Fichier("a.zip"), {{"Cours.ZEM", {1, 2}}, {"Cours.CFG", {3}}});
  EcrireOctets(Fichier("choisi/Cible.ZEM"), {9});
  // The injector is asked about each file operation: 0 lets it go on, an errno value makes it
  // fail. Only renames that name Cible.ZEM fail, so the other operations run as usual.
  FluxFichier::DefinirInjecteur([](FluxFichier::TOperation op, const std::string& nom) {
    return op == FluxFichier::TOperation::Renommage && nom.find("Cible.ZEM") != std::string::npos
               ? EIO
               : 0;
  });
  reponses_.Repondre(mrOk);
  EXPECT_EQ(WC::Restaurer(Fichier("a.zip"), Cibles()), TRefus::Ecriture);
  // The injector is global and is taken away before the files are read back. The checks above it
  // are EXPECT, not ASSERT, so this step is reached even when one fails.
  FluxFichier::DefinirInjecteur(nullptr);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "La base ne peut pas être restaurée dans " + Fichier("choisi/Cible.ZEM") +
                " : Erreur d'entrée-sortie sur le support.");
  EXPECT_EQ(LireOctets(Fichier("choisi/Cible.ZEM")), Octets{9});
  // Neither a temporary file nor Cible.cfg remains.
  EXPECT_EQ(Arbre(dossier_.chemin()), (std::vector<std::string>{"a.zip", "choisi/Cible.ZEM"}));
}

// --- The two commands, with their dialogs and questions ------------------------------

TEST_F(Compactage, CompactingTheCurrentBase) {
  EcrireBase(Fichier("Cours.ZEM"), {"6A"});
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Cours.ZEM")));
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  // A single zero byte stands for the archive already there; it must survive the user's No.
  EcrireOctets(Fichier("Cours.ZIP"), {0});
  std::vector<std::int32_t> niveaux;
  // The fixture's scripted dialog is kept and called from the wrapper, which first notes the
  // suspension level at the moment the dialog opens.
  auto choisir = WinFichier::Services.ChoisirFichier;
  WinFichier::Services.ChoisirFichier = [&](const WinFichier::TDialogueFichier& d,
                                            std::string& nom) {
    niveaux.push_back(WinArchivageEtSauvegarde::NiveauSuspension());
    return choisir(d, nom);
  };
  // Saved first when the user says so; an existing archive replaced only
  // after a question.
  ChoisirFichiers({"Cours.ZIP"});
  // The answers are used in order: Yes saves the changed base, No keeps the existing archive.
  reponses_.Repondre(mrYes).Repondre(mrNo);
  EXPECT_FALSE(WC::CompacterOuRestaurer(WC::ModeCompactage, true));
  // The save has taken place although the packing was then given up.
  EXPECT_FALSE(Liste().BaseModifiee(0));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Le fichier " + Fichier("Cours.ZIP") +
                " est déjà présent sur le disque. Voulez-vous le remplacer ?");
  EXPECT_EQ(LireOctets(Fichier("Cours.ZIP")), Octets{0});
  ASSERT_EQ(dialogues_.size(), 1u);
  EXPECT_EQ(dialogues_[0].Titre, "Enregistrer l'archive compactée sous");
  EXPECT_EQ(dialogues_[0].Propose, Fichier("Cours.ZIP"));
  EXPECT_EQ(dialogues_[0].Filtre, "Archives compactées (*.ZIP)|*.ZIP");
  EXPECT_FALSE(dialogues_[0].Ouverture);
  ChoisirFichiers({"Cours.ZIP"});
  // One answer is enough this time: the base is no longer modified, so only the replacement is
  // asked about.
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(WC::CompacterOuRestaurer(WC::ModeCompactage, true));
  // One dialog in each of the two calls, each under a level of 1; the level falls back to 0 after
  // a refusal as after a success.
  EXPECT_EQ(niveaux, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);
  // Another base, chosen in the open dialog; a name without extension gets ".ZIP".
  EcrireBase(Fichier("Autre.ZEM"), {});
  // With false as second argument two files are asked for, the base and then the archive.
  ChoisirFichiers({"Autre.ZEM", "Paquet"});
  EXPECT_TRUE(WC::CompacterOuRestaurer(WC::ModeCompactage, false));
  // dialogues_ keeps growing over the calls, so the last two entries belong to this one: the base
  // to open, then the archive to save.
  EXPECT_TRUE(dialogues_[dialogues_.size() - 2].Ouverture);
  EXPECT_EQ(dialogues_.back().Propose, Fichier("Autre.ZIP"));
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Paquet.ZIP")));
}

TEST_F(Compactage, RestoringIntoABaseNamedAndNeverOverABaseInUse) {
  EcrireBase(Fichier("Cours.ZEM"), {"6A"});
  ASSERT_TRUE(WC::Compacter(Fichier("Cours.ZIP"), WC::FichiersDeLaBase(Fichier("Cours.ZEM"))));
  // The archive, then the base to create, typed without its extension: ".ZEM" is added.
  ChoisirFichiers({"Cours.ZIP", Fichier("choisi/Cible")});
  ASSERT_TRUE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
  EXPECT_EQ(WC::CheminResultat, Fichier("choisi/Cible.ZEM"));
  // The name proposed is taken from the archive, with "_Restauree" added, so it differs from the
  // original base beside it.
  EXPECT_EQ(dialogues_[1].Propose, Fichier("Cours_Restauree.ZEM"));
  EXPECT_EQ(LireOctets(Fichier("choisi/Cible.ZEM")), LireOctets(Fichier("Cours.ZEM")));
  // Cancelled: no result.
  ChoisirFichiers({});
  EXPECT_FALSE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
  // The path left by the restore before must be cleared; a caller reading it would otherwise take
  // the old base for a new result.
  EXPECT_TRUE(WC::CheminResultat.empty());
  // Over an existing base: after a question, and never over a base open.
  reponses_.Repondre(mrNo);
  ChoisirFichiers({"Cours.ZIP", Fichier("choisi/Cible.ZEM")});
  EXPECT_FALSE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
  {
    // Holds the lock of another workstation for the length of this block; it has to be gone before
    // the same base is opened below.
    VerrouEtranger autre(Fichier("choisi/Cible.ZEM"), "POSTE2");
    reponses_.Repondre(mrOk);
    ChoisirFichiers({"Cours.ZIP", Fichier("choisi/Cible.ZEM")});
    EXPECT_FALSE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              "Le fichier " + Fichier("choisi/Cible.ZEM") + " est utilisé par un autre poste.");
  }
  // Now the base is in use by this very program, which refuses the restore just as well.
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("choisi/Cible.ZEM")));
  reponses_.Repondre(mrOk);
  ChoisirFichiers({"Cours.ZIP", Fichier("choisi/Cible.ZEM")});
  EXPECT_FALSE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
  // Closing an unchanged base asks nothing, so this Yes is still waiting when the replacement is
  // asked about.
  reponses_.Repondre(mrYes);
  WinFichier::FermerBaseCourante();
  ChoisirFichiers({"Cours.ZIP", Fichier("choisi/Cible.ZEM")});
  EXPECT_TRUE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
}

// A file that is no archive of a base is said so before the base to restore
// is named, and nothing is written.
TEST_F(Compactage, AnArchiveIsCheckedBeforeTheBaseIsNamed) {
  EcrireOctets(Fichier("Texte.ZIP"), {'p', 'a', 's', ' ', 'z', 'i', 'p'});
  EcrireZip(Fichier("SansBase.ZIP"), {{"Lisez-moi.txt", {'a'}}});
  // Each archive with the translation key of its message: one is plain text, the other a sound ZIP
  // without a base.
  const std::pair<const char*, std::string> cas[] = {{"Texte.ZIP", "FicZipArchiveIllisible"},
                                                     {"SansBase.ZIP", "FicZipSansBase"}};
  for (const auto& [archive, cle] : cas) {
    SCOPED_TRACE(archive);
    // Emptied on each turn so that the count below is that of one call.
    dialogues_.clear();
    reponses_.Repondre(mrOk);
    // The second name is queued but must not be used; the empty list at the end of the turn drops
    // it.
    ChoisirFichiers({archive, Fichier("choisi/Cible")});
    EXPECT_FALSE(WC::CompacterOuRestaurer(WC::ModeRestauration, false));
    ASSERT_EQ(dialogues_.size(), 1u);  // the archive's only
    EXPECT_TRUE(dialogues_[0].Ouverture);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              Traduction::TraduireFormat(cle, Fichier(archive)));
    EXPECT_TRUE(Arbre(Fichier("choisi")).empty());
    EXPECT_TRUE(WC::CheminResultat.empty());
    ChoisirFichiers({});
  }
}

}  // namespace
}  // namespace zem::tests
