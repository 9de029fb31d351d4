// Opening and closing a base: the kinds of file and their messages, the read
// and what it leaves behind, a failed read, bases of older and later
// versions, the offer to save when closing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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

// The names directly in the folder, sorted because the walk has no fixed order. Files beginning
// with "registre" are left out; rfind at position 0 is a "starts with" test.
std::vector<std::string> Dossier(const DossierTemporaire& d) {
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(d.chemin()))
    if (e.path().filename().string().rfind("registre", 0) != 0)
      noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Adds nothing to the base fixture; it gives these tests their group name.
class Ouverture : public BaseFichierTest {};

TEST_F(Ouverture, KindsOfFileAndTheirMessages) {
  // Each row gives the bytes of a file, the kind they must be recognised as and the message when
  // it is opened; creer is false when the file must not exist.
  struct Cas {
    const char* nom;
    bool creer;
    Octets octets;
    int genre;
    const char* cle;  // the message when opening it
  };
  // The first two bytes decide: 0xFFFF announces the old format, "PK" is refused in spite of being
  // a known format elsewhere, and a file of one byte is too short to tell.
  const Cas cas[] = {
      {"Absent.ZEM", false, {}, WinFichier::FichierAbsent, "WinConst/CheminInvalide"},
      {"Vide.ZEM", true, {}, WinFichier::FichierInvalide, "WinConst/FichierInvalide"},
      {"UnOctet.ZEM", true, {0xED}, WinFichier::FichierInvalide, "WinConst/FichierInvalide"},
      {"Archive.zip",
       true,
       {'P', 'K', 3, 4, 0, 0},
       WinFichier::FichierInvalide,
       "WinConst/FichierInvalide"},
      {"Ancien.ZEM",
       true,
       {0xFF, 0xFF, 0, 0, 1},
       WinFichier::FichierAncienFormat,
       "WinFichierAncienFormatIllisible"},
  };
  EcrireBase(Fichier("Ouverte.ZEM"), {"6A"});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.creer) EcrireOctets(Fichier(c.nom), c.octets);
    EXPECT_EQ(WinFichier::TypeFichierBase(Fichier(c.nom)), c.genre);

    // Opened again on each turn, because the loop closes it at the end. It is the witness: a file
    // refused early must leave it loaded, locked and unchanged.
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Ouverte.ZEM")));
    reponses_.Repondre(mrOk);
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier(c.nom)));
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, T(c.cle));
    // The kind is known before anything is closed, except for a file of the
    // old format, whose reading begins by closing the open base.
    const bool resteOuverte = c.genre != WinFichier::FichierAncienFormat;
    EXPECT_EQ(Liste().BaseChargee(0), resteOuverte);
    EXPECT_EQ(VerrouTenu(Fichier("Ouverte.ZEM")), resteOuverte);
    if (resteOuverte) {
      EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A"}));
    }
    WinFichier::FermerBaseCourante();
  }
  // A folder is no file.
  EXPECT_EQ(WinFichier::TypeFichierBase(dossier_.chemin().string()), WinFichier::FichierAbsent);
}

TEST_F(Ouverture, AFileThatCannotBeReadIsSaidSoAndLeavesTheOpenBase) {
  EcrireBase(Fichier("Ouverte.ZEM"), {});
  EcrireBase(Fichier("Prise.ZEM"), {});
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Ouverte.ZEM")));
  // Another program writes the file and keeps it for itself.
  TFluxFichier ecrivain;
  // Opening for reading and writing keeps the file from being opened by others until ecrivain is
  // destroyed at the end of the test.
  ASSERT_TRUE(ecrivain.Ouvrir(Fichier("Prise.ZEM"), TModeFlux::LectureEcriture));
  reponses_.Repondre(mrOk);
  // The file exists but cannot be opened, which is a kind apart from absent or invalid.
  // TypeFichierBase shows the message itself.
  EXPECT_EQ(WinFichier::TypeFichierBase(Fichier("Prise.ZEM")), WinFichier::FichierInaccessible);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, T("Winfichier/AccesImpossible"));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Prise.ZEM")));
  // One message for each of the two calls: OuvrirBase lets the check speak and adds none of its
  // own.
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_TRUE(Liste().BaseChargee(0));
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Ouverte.ZEM"));
}

TEST_F(Ouverture, TheVersionRecordOfACurrentFile) {
  EcrireBase(Fichier("Lycee.ZEM"), {}, Version::Creer("ZEM", 12, 0, 8, 5));
  TypeVersion v{};
  ASSERT_EQ(WinFichier::TypeFichierBase(Fichier("Lycee.ZEM"), &v), WinFichier::FichierBase);
  EXPECT_EQ(v.Nom.str(), "ZEM");
  // The four numbers are compared as one vector, so a failure prints the whole version.
  EXPECT_EQ((std::vector<std::uint32_t>{v.Version, v.SousVersion, v.Release, v.SousRelease}),
            (std::vector<std::uint32_t>{12, 0, 8, 5}));
  // The right first word on a file too short for a header: a current file
  // whose version is unknown; its read then fails.
  EcrireOctets(Fichier("Court.ZEM"), {0xED, 0xBD, 0, 0});
  ASSERT_EQ(WinFichier::TypeFichierBase(Fichier("Court.ZEM"), &v), WinFichier::FichierBase);
  EXPECT_EQ(v.Version, 0u);
  EXPECT_EQ(v.Nom.str(), "");
}

// The whole life of a base: what is set once it is read, how a change is noted, and what closing
// undoes.
TEST_F(Ouverture, OpeningReadsTheBaseAndClosingGivesEverythingBack) {
  EcrireBase(Fichier("Lycee.ZEM"), {"6A", "5B"});
  int ecritures = 0, apresLecture = 0, menus = 0;
  // The three hooks count their calls, to show that each runs just once for one opening and one
  // closing.
  NetXi::Services.SurEcritureConfiguration = [&](TFluxFichier*) { ++ecritures; };
  WinFichier::Services.ApresLectureBase = [&] { ++apresLecture; };
  WinFichier::Services.ActualiserMenusReouverture = [&] { ++menus; };

  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A", "3:5B"}));
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
  // Down again after the read; as long as it is up, changes are not noted.
  EXPECT_FALSE(NetBases::LectureEnCours);
  EXPECT_TRUE(Liste().BaseChargee(0));
  EXPECT_FALSE(Liste().BaseModifiee(0));
  EXPECT_EQ(Liste().NomFichierBase(0), "Lycee.ZEM");
  EXPECT_EQ(Liste().RepertoireBase(0), dossier_.chemin().string() + "/");
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  EXPECT_TRUE(VerrouTenu(Fichier("Lycee.ZEM")));
  EXPECT_EQ(WinFichier::LirePosteVerrou(Fichier("Lycee.ZEM")), WinFichier::NomDuPoste());
  EXPECT_EQ(Registre::LireBaseRecente(1), Fichier("Lycee.ZEM"));
  EXPECT_EQ(apresLecture, 1);
  EXPECT_EQ(menus, 1);
  // The waiting messages in order: the base, the user's settings, then the check of what was read.
  EXPECT_EQ(patiences_.Messages(),
            (std::vector<std::string>{"Lecture de la base Lycee",
                                      "Lecture des paramètres de l'utilisateur",
                                      T("WinFichier/Controle")}));

  // A change marks the base modified; nothing does while a base is read.
  NetBases::LectureEnCours = true;
  WinFichier::SignalerBaseModifiee();
  EXPECT_FALSE(Liste().BaseModifiee(0));
  // Lowered by hand, since the test raised it by hand; otherwise the next call would be ignored
  // too.
  NetBases::LectureEnCours = false;
  WinFichier::SignalerBaseModifiee();
  EXPECT_TRUE(Liste().BaseModifiee(0));
  // Clears the modified mark, without which closing would ask whether to save.
  WinFichier::MarquerBaseEnregistree();

  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_TRUE(reponses_.Messages().empty());  // nothing to save: no question
  EXPECT_FALSE(VerrouExiste(Fichier("Lycee.ZEM")));
  EXPECT_EQ(ecritures, 1);  // the user's settings of the base
  EXPECT_EQ(Classes[0], nullptr);
  // Raised again once no base is open, so a late SignalerBaseModifiee has no effect.
  EXPECT_TRUE(NetBases::LectureEnCours);
  EXPECT_EQ(Liste().NombreFichiers(), 0);
  // The settings file appears on closing, and the lock file is gone.
  EXPECT_EQ(Dossier(dossier_), (std::vector<std::string>{"Lycee.CFG", "Lycee.ZEM"}));
}

TEST_F(Ouverture, NamesAreFoundWhateverTheirCase) {
  EcrireBase(Fichier("Lycee.ZEM"), {"6A"});
  // A lock file left by a workstation that stopped, and the settings file,
  // both spelt otherwise.
  EcrireOctets(Fichier("LYCEE.SEM"), {3, 'V', 'I', 'E', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Spelt with a small extension where the program itself would write ".CFG"; no second file may
  // appear beside it.
  EcrireOctets(Fichier("Lycee.cfg"), {0xED, 0xDA});
  int lectures = 0;
  NetXi::Services.SurLectureConfiguration = [&](TFluxFichier* flux) {
    // Adds one only when a stream is given, that is when the settings file was found in spite of
    // its spelling.
    lectures += flux != nullptr;
  };

  // A third spelling, unlike that of any file on disk.
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("lycee.zem")));
  // The path kept is the one on disk, not the one asked for; the names used for saving follow from
  // it.
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
  EXPECT_EQ(lectures, 1);
  // The lock file left behind is taken over under its own name, and then carries the name of this
  // workstation.
  EXPECT_EQ(WinFichier::FichierVerrouDetenu(), Fichier("LYCEE.SEM"));
  EXPECT_EQ(WinFichier::LirePosteVerrou(Fichier("Lycee.ZEM")), WinFichier::NomDuPoste());

  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  // Saved as it is spelt, beside nothing of another spelling.
  EXPECT_EQ(Dossier(dossier_),
            (std::vector<std::string>{"LYCEE.SEM", "Lycee.BAK", "Lycee.ZEM", "Lycee.cfg"}));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  // The lock is removed under the spelling it was found with, and the settings file keeps its own.
  EXPECT_EQ(Dossier(dossier_), (std::vector<std::string>{"Lycee.BAK", "Lycee.ZEM", "Lycee.cfg"}));
}

TEST_F(Ouverture, AFailedReadSaysWhyAndLeavesNoBase) {
  EcrireBase(Fichier("Ouverte.ZEM"), {});
  EcrireBase(Fichier("Casse.ZEM"), {"6A"});
  Octets octets = LireOctets(Fichier("Casse.ZEM"));
  // Cutting the end leaves the header whole, so the file is still recognised as a base and the
  // failure comes during the read, after the open base was closed.
  octets.resize(octets.size() - 40);
  EcrireOctets(Fichier("Casse.ZEM"), octets);
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Ouverte.ZEM")));

  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Casse.ZEM")));
  const std::string texte = reponses_.MessagesAffiches().back().Texte;
  // The general message must come first, on a line of its own, and the reason after it; rfind at
  // position 0 checks the start only.
  EXPECT_EQ(texte.rfind(T("WinFichiChargementImpossible") + "\r\n", 0), 0u) << texte;
  EXPECT_NE(texte.find("tronqué ou endommagé"), std::string::npos) << texte;
  // The base open before was closed; nothing is open now, no lock is left.
  EXPECT_EQ(Liste().NombreFichiers(), 0);
  EXPECT_FALSE(VerrouExiste(Fichier("Ouverte.ZEM")));
  EXPECT_FALSE(VerrouExiste(Fichier("Casse.ZEM")));
  EXPECT_TRUE(NetBases::LectureEnCours);
  EXPECT_EQ(Classes[0], nullptr);
}

// The read of the parameters is made to fail with a chosen code. Code 3 announces a later version,
// 0 gives the general message with the file's path.
TEST_F(Ouverture, MessagesOfAReadRefusedByTheParameters) {
  struct Cas {
    std::int32_t code;
    bool consultation;
    std::string menu;
    // Empty when the message has no title; the translation is then not asked for an empty key.
    const char* titre;
    std::string texte;
  };
  // Only the main number is shown: the file is of version 13.1 and the text ends with 13.
  const std::string ulterieure = T("WinFichierVersionUlterieure") + " 13";
  const Cas cas[] = {
      {3, false, "", "WinFichierMAJZem", ulterieure + " (" + T("WinFichierSiteEditeur") + ")"},
      {3, true, "", "WinFichierMAJZemConsult",
       ulterieure + " (" + T("WinFichierSiteEditeur") + ")"},
      {3, false, "Assistance > Mise à jour", "WinFichierMAJZem",
       ulterieure + " (Assistance > Mise à jour)"},
      {0, false, "", "",
       T("WinFichiChargementImpossible") + "\r\n" +
           Traduction::TraduireFormat("NetBaseParametresIllisibles", Fichier("Futur.ZEM"))},
  };
  EcrireBase(Fichier("Futur.ZEM"), {}, Version::Creer("ZEM", 13, 1, 0, 0));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    WinFichier::ModeAccesBase =
        c.consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    // When a menu path is given, it takes the place of the publisher's site between the brackets.
    WinFichier::Services.CheminMenuMiseAJour = [&c] { return c.menu; };
    // Stands in for the reader of the parameters: it sets the failure code before returning false,
    // as the message is chosen from that code.
    WinBase::Services.LireInfosBase = [&c](TFluxFichier&, std::uint32_t) {
      NetBase::CodeEchecDonnees = c.code;
      return false;
    };
    reponses_.Repondre(mrOk);
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Futur.ZEM")));
    const MessageRecu m = reponses_.MessagesAffiches().back();
    EXPECT_EQ(m.Titre, c.titre[0] ? T(c.titre) : "");
    EXPECT_EQ(m.Texte, c.texte);
    EXPECT_EQ(m.Genre, gmInformation);
    // A refused read gives its lock back, so another workstation can still open the file.
    EXPECT_FALSE(VerrouExiste(Fichier("Futur.ZEM")));
  }
}

TEST_F(Ouverture, BasesOfOlderVersions) {
  struct Cas {
    // The version the base is written with, then what opening it must bring: a conversion message,
    // a request for a new name, the answer to it, and whether a base is open at the end.
    TypeVersion version;
    bool conversion;
    bool nouveauNom;
    std::vector<std::string> choix;
    bool ouverte;
  };
  const Cas cas[] = {
      {Version::Creer("ZEM", 11, 5, 0, 0), true, true, {"Lycee12"}, true},
      {Version::Creer("ZEM", 11, 5, 0, 0), true, true, {}, false},
      {Version::Creer("ZEM", 12, 0, 8, 0), true, false, {}, true},
      {Version::Creer("ZEM", 12, 0, 9, 0), false, false, {}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version.Version * 100 + c.version.Release);
    // The first row creates this file, and the second checks that it does not exist.
    FluxFichier::Supprimer(Fichier("Lycee12.ZEM"));
    EcrireBase(Fichier("Lycee.ZEM"), {"6A"}, c.version);
    const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
    dialogues_.clear();
    ChoisirFichiers(c.choix);
    // The waiting messages add up over the rows; this is the index of the first one that the
    // coming call will show.
    const std::size_t attentes = patiences_.Messages().size();

    EXPECT_EQ(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")), c.ouverte);
    const std::string lecture = patiences_.Messages()[attentes];
    const std::string attendue =
        c.conversion ? "Conversion de la base de la version " + std::to_string(c.version.Version) +
                           "." + std::to_string(c.version.SousVersion) + "." +
                           std::to_string(c.version.Release) + ".0 vers la version 12.0.9.2"
                     : "Lecture de la base Lycee";
    EXPECT_EQ(lecture, attendue);
    EXPECT_EQ(dialogues_.size(), c.nouveauNom ? 1u : 0u);
    // The older file stays as it was, for the program that wrote it.
    EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), avant);
    if (c.nouveauNom && c.ouverte) {
      EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee12.ZEM"));
      TypeVersion v{};
      ASSERT_TRUE(TNetBase::LireEnteteFichier(Fichier("Lycee12.ZEM"), v));
      EXPECT_EQ(v.Version, 12u);
      EXPECT_TRUE(VerrouTenu(Fichier("Lycee12.ZEM")));
      // The lock goes with the base: the new file is held and the older one is free again.
      EXPECT_FALSE(VerrouExiste(Fichier("Lycee.ZEM")));
      EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A"}));
    } else if (c.ouverte) {
      EXPECT_EQ(NetBases::FichierCourant, Fichier("Lycee.ZEM"));
    } else {
      EXPECT_EQ(Liste().NombreFichiers(), 0);
      EXPECT_FALSE(VerrouExiste(Fichier("Lycee.ZEM")));
      EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee12.ZEM")));
    }
    WinFichier::FermerBaseCourante();
  }
}

// The reader of the old format is replaced by a function that fills the tables itself, which
// leaves the steps around it to be tested.
TEST_F(Ouverture, TheOldFormatIsReadThenKeptUnderANewName) {
  EcrireOctets(Fichier("Ancien.ZEM"), {0xFF, 0xFF, 0, 0});
  std::vector<std::string> journal;
  // Captured by reference, so the result of the reader can be changed between calls.
  bool lu = true;
  // What the old-format reader does: the base read into the slot.
  WinFichier::Services.LireBaseAncienFormat = [&](const std::string& f) {
    // Notes the flags as they are during the read: the old format is announced, and LectureEnCours
    // is down.
    journal.push_back(FIO::NomSeul(f) + (NetBases::LectureAncienFormat ? " ancien" : "") +
                      (NetBases::LectureEnCours ? " lecture" : ""));
    NetBases::DefinirNomFichier(f);
    WinBase::PreparerTables();
    WinBase::TablesParDefaut();
    AjouterClasse("6A");
    Liste().AjouterFichier();
    Liste().SetCharge(0, true);
    // Even a failed read has filled the tables by now, so the caller has something to clear away.
    return lu;
  };
  ChoisirFichiers({"Nouveau"});
  // The result is false although the base ends up open under its new name: for an old file the
  // state of the base list tells the outcome, not the value returned.
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Ancien.ZEM")));
  EXPECT_EQ(journal, (std::vector<std::string>{"Ancien.ZEM ancien"}));
  EXPECT_FALSE(NetBases::LectureAncienFormat);
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Nouveau.ZEM"));
  EXPECT_TRUE(VerrouTenu(Fichier("Nouveau.ZEM")));
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A"}));
  EXPECT_EQ(LireOctets(Fichier("Ancien.ZEM")), (Octets{0xFF, 0xFF, 0, 0}));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());

  // No new name given, or a read that failed: the base is closed again.
  for (bool lecture : {true, false}) {
    lu = lecture;
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Ancien.ZEM")));
    EXPECT_EQ(Classes[0], nullptr);
    EXPECT_EQ(Liste().NombreFichiers(), 0);
  }
  // One from the first opening and one from the cancelled turn.
  EXPECT_EQ(dialogues_.size(), 2u);  // no name is asked after a failed read

  // In consultation it stays open, without a new name.
  lu = true;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Ancien.ZEM")));
  EXPECT_TRUE(Liste().BaseChargee(0));
  EXPECT_EQ(dialogues_.size(), 2u);
  WinFichier::FermerBaseCourante();

  // A merge cannot open it beside the main base.
  NetBase::BaseCourante = 1;
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Ancien.ZEM")));
  EXPECT_EQ(NetBase::BaseCourante, 1);
  NetBase::BaseCourante = 0;
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            T("WinFichierVousDevezDabordOuvrirEtEnregisterCetteBaseSousZEM10"));
  // Four reads: the first opening, the two turns of the loop and the consultation. The merge was
  // refused before the reader was called.
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(Ouverture, ClosingAChangedBaseOffersToSaveIt) {
  struct Cas {
    std::int32_t reponse;
    bool ferme;
    bool enregistre;
  };
  // The order counts: Yes comes last, so the file keeps the class 4C for the check after the loop.
  const Cas cas[] = {{mrCancel, false, false}, {mrNo, true, false}, {mrYes, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    // Written afresh on each turn, so the comparison with avant tells whether this answer saved
    // anything.
    EcrireBase(Fichier("Lycee.ZEM"), {"6A"});
    const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
    AjouterClasse("4C");
    WinFichier::SignalerBaseModifiee();
    reponses_.Repondre(c.reponse);
    EXPECT_EQ(WinFichier::FermerBaseCourante(), c.ferme);
    const MessageRecu m = reponses_.MessagesAffiches().back();
    EXPECT_EQ(m.Texte, T("WinFichier/EnregistrerModifs"));
    EXPECT_EQ(m.Genre, gmConfirmation);
    EXPECT_EQ(m.Boutons, 7);  // Yes, No, Cancel
    EXPECT_EQ(Liste().BaseChargee(0), !c.ferme);
    EXPECT_EQ(VerrouExiste(Fichier("Lycee.ZEM")), !c.ferme);
    // The bytes of the file change after Yes only; No closes and loses the change.
    EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")) != avant, c.enregistre);
    if (!c.ferme) {
      // After Cancel the change is still in memory. It is then marked as saved, so the second
      // closing asks nothing and leaves the file alone.
      EXPECT_EQ(ContenuClasses().back(), "3:4C");
      WinFichier::MarquerBaseEnregistree();
      ASSERT_TRUE(WinFichier::FermerBaseCourante());
    }
  }
  // The save written is the base with its change.
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A", "3:4C"}));
}

// A dated archive is not written over: saving it goes through the dialog for a new name, even when
// the save comes from the question on closing.
TEST_F(Ouverture, ClosingAChangedArchiveSavesItUnderAName) {
  EcrireBase(Fichier("Lycee_05032007_09h07.arch"), {"6A"});
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee_05032007_09h07.arch")));
  AjouterClasse("4C");
  WinFichier::SignalerBaseModifiee();
  ChoisirFichiers({"Lycee.ZEM"});
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  ASSERT_EQ(dialogues_.size(), 1u);
  // The name of the archive is proposed with the extension of a base.
  EXPECT_EQ(dialogues_[0].Propose, "Lycee_05032007_09h07.ZEM");
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  EXPECT_EQ(ContenuClasses().back(), "3:4C");
}

TEST_F(Ouverture, AMissingBaseAndTheHeaderAlone) {
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinFichier::LireLaBase(Fichier("Absente.ZEM")));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "La base " + Fichier("Absente.ZEM") + " n'existe pas.");

  EcrireBase(Fichier("Lycee.ZEM"), {}, Version::Creer("ZEM", 12, 0, 7, 1));
  EXPECT_TRUE(WinFichier::LireEnteteBase(Fichier("Lycee.ZEM")));
  // The header read also fills the global VersionBase, here with release 7 of 12.0.7.1.
  EXPECT_EQ(Version::VersionBase.Release, 7u);
  EcrireOctets(Fichier("Texte.ZEM"), {'a', 'b', 'c'});
  // Two answers for two messages, the invalid file and then the missing one; they are at places 1
  // and 2 because the missing base above gave the first.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(WinFichier::LireEnteteBase(Fichier("Texte.ZEM")));
  EXPECT_FALSE(WinFichier::LireEnteteBase(Fichier("Absente.ZEM")));
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte, T("WinConst/FichierInvalide"));
  EXPECT_EQ(reponses_.MessagesAffiches()[2].Texte, T("WinConst/CheminInvalide"));
}

TEST_F(Ouverture, NothingIsSavedWhileATeacherIsConnected) {
  EcrireBase(Fichier("Lycee.ZEM"), {"6A"});
  const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Lycee.ZEM")));
  AjouterClasse("4C");
  // Any number but 0 here means that a teacher is connected, and both ways of saving must then
  // refuse.
  WinFichier::EnseignantConnecte = 12;
  EXPECT_FALSE(WinFichier::EnregistrerBase());
  EXPECT_FALSE(WinFichier::EnregistrerSous());
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), avant);
  // The refusal comes before the dialog, so no name is asked for in vain.
  EXPECT_TRUE(dialogues_.empty());
}

}  // namespace
}  // namespace zem::tests
