// The lock of a base and the consultation mode: the lock file and its
// workstation, a base in use (in this process and in another one), a
// holder that crashes, read-only bases and folders, the consultation
// password.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BaseFichierTest.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "store/WinMotDePasse.h"
#include "support/DossierTemporaire.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {

using Octets = std::vector<std::uint8_t>;

class Verrou : public BaseFichierTest {
 protected:
  void SetUp() override {
    BaseFichierTest::SetUp();
    EcrireBase(Fichier("Lycee.ZEM"), {"6A"});
    WinFichier::Services.AfficherLogoAccueil = [this] { ++logos_; };
    WinFichier::Services.ConfirmerModeOuverture =
        [this](const std::string& titre, const std::string& message, const std::string& question) {
          confirmations_.push_back(titre + "|" + message + "|" + question);
          return reponseConfirmation_;
        };
  }
  std::string Lycee() const { return Fichier("Lycee.ZEM"); }

  int logos_ = 0;
  std::vector<std::string> confirmations_;
  std::int32_t reponseConfirmation_ = mrYes;
};

TEST_F(Verrou, TheLockFileNamesTheWorkstationWhileTheBaseIsOpen) {
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  const Octets octets = LireOctets(Fichier("Lycee.sem"));
  const std::string poste = WinFichier::NomDuPoste();
  ASSERT_FALSE(poste.empty());
  ASSERT_EQ(octets.size(), 16u);
  EXPECT_EQ(octets[0], poste.size());
  EXPECT_EQ(std::string(octets.begin() + 1, octets.begin() + 1 + static_cast<long>(poste.size())),
            poste);
  EXPECT_TRUE(VerrouTenu(Lycee()));
  // Even this program cannot take it a second time.
  EXPECT_FALSE(WinFichier::PrendreVerrou(Lycee(), true));
  EXPECT_EQ(WinFichier::ErreurVerrou(), EAGAIN);

  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_FALSE(VerrouExiste(Lycee()));
  // A test leaves no lock file behind.
  EXPECT_TRUE(WinFichier::PrendreVerrou(Lycee(), true));
  EXPECT_FALSE(VerrouExiste(Lycee()));
  EXPECT_FALSE(WinFichier::VerrouDetenu());
}

TEST_F(Verrou, TheWorkstationReadFromALockFile) {
  struct Cas {
    const char* nom;
    Octets octets;
    std::string poste;
  };
  const auto seize = [](std::uint8_t n, const std::string& texte) {
    Octets o(16, 0);
    o[0] = n;
    for (std::size_t i = 0; i < texte.size() && i < 15; ++i)
      o[i + 1] = static_cast<std::uint8_t>(texte[i]);
    return o;
  };
  const Cas cas[] = {
      {"a name", seize(8, "POSTE-12"), "POSTE-12"},
      {"bytes after the name", seize(5, "SALLEXYZ"), "SALLE"},
      {"a length beyond 15", seize(200, "ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO"},
      {"no name", seize(0, "XYZ"), ""},
      {"too short", Octets{3, 'A', 'B', 'C'}, ""},
      {"empty", Octets{}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcrireOctets(Fichier("Lycee.sem"), c.octets);
    EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), c.poste);
  }
  FluxFichier::Supprimer(Fichier("Lycee.sem"));
  EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), "");
}

TEST_F(Verrou, ALockLeftByAWorkstationThatStoppedIsTakenOver) {
  EcrireOctets(Fichier("Lycee.sem"), {6, 'A', 'N', 'C', 'I', 'E', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_TRUE(confirmations_.empty());
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), WinFichier::NomDuPoste());
  EXPECT_TRUE(VerrouTenu(Lycee()));
}

TEST_F(Verrou, TheBoxShowsThePathAsItCanShowIt) {
  VerrouEtranger autre(Lycee(), "POSTE-12");
  std::string motifVu;
  WinFichier::Services.CheminConfirmationModeOuverture = [&](const std::string& chemin,
                                                             const std::string& motif) {
    motifVu = motif;
    return "..." + chemin.substr(chemin.size() - 9);
  };
  reponseConfirmation_ = mrNo;
  EXPECT_FALSE(WinFichier::OuvrirBase(Lycee()));
  WinFichier::Services.CheminConfirmationModeOuverture = nullptr;
  ASSERT_EQ(confirmations_.size(), 1u);
  EXPECT_EQ(confirmations_[0].substr(0, confirmations_[0].find("\r\n")),
            "Ouverture de Lycee.ZEM|   La base ...Lycee.ZEM est déjà ouverte en modification");
  // The pattern is the French text, whatever the language.
  EXPECT_EQ(motifVu, "La base %s est déjà ouverte en modification");
}

TEST_F(Verrou, ABaseInUseIsOfferedInConsultation) {
  VerrouEtranger autre(Lycee(), "POSTE-12");
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  ASSERT_EQ(confirmations_.size(), 1u);
  const std::string date = FormatDateTime("dddd dd mmmm yyyy", FIO::DateFichier(Lycee()));
  const std::string heure = FormatDateTime("hh:nn:ss", FIO::DateFichier(Lycee()));
  EXPECT_EQ(confirmations_[0],
            "Ouverture de Lycee.ZEM|   La base " + Lycee() +
                " est déjà ouverte en modification\r\n   sur le poste POSTE-12\r\n"
                "   Dernier enregistrement : " +
                date + " à " + heure + "|" + T("FicConfirmationModeOuvertureConfirmation"));
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeConsultation);
  EXPECT_TRUE(WinFichier::ConsultationALOuverture);
  EXPECT_EQ(WinFichier::ModePrecedent, WinFichier::ModeModification);
  EXPECT_FALSE(WinFichier::VerrouDetenu());
  EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), "POSTE-12");
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A"}));

  // Nothing marks the base modified, nothing writes it.
  const Octets avant = LireOctets(Lycee());
  AjouterClasse("4C");
  WinFichier::SignalerBaseModifiee();
  EXPECT_FALSE(Liste().BaseModifiee(0));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WinFichier::EnregistrerBase());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, T("WinFichierEnregistrementConsultation"));
  EXPECT_EQ(LireOctets(Lycee()), avant);

  // Closing asks nothing, leaves the holder's lock, and gives the mode back.
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  EXPECT_FALSE(WinFichier::ConsultationALOuverture);
  EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), "POSTE-12");
  EXPECT_EQ(LireOctets(Lycee()), avant);
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.CFG")));  // no settings written in consultation
}

TEST_F(Verrou, RefusingConsultationClosesTheBaseThatWasOpen) {
  EcrireBase(Fichier("Autre.ZEM"), {});
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Autre.ZEM")));
  VerrouEtranger autre(Lycee(), "POSTE-12");
  reponseConfirmation_ = mrNo;
  EXPECT_FALSE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_EQ(logos_, 1);
  EXPECT_EQ(Liste().NombreFichiers(), 0);
  EXPECT_FALSE(VerrouExiste(Fichier("Autre.ZEM")));
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  EXPECT_EQ(Classes[0], nullptr);
}

TEST_F(Verrou, TheConsultationPassword) {
  struct Cas {
    const char* nom;
    bool dejaEnConsultation;
    bool autorisee;
    std::string motDePasse;
    bool reponseMotDePasse;
    bool ouverte;
    std::string message;  // the message shown, with its title
  };
  const std::string interdite =
      T("WinFichierConsultImpossible") + "|" + T("WinFichierBaseNonConsult");
  const std::string pasConsult = "|" + T("WinFichier/PasConsult");
  const Cas cas[] = {
      {"no password", false, true, "", false, true, ""},
      {"password given", false, true, "secret", true, true, ""},
      {"password refused", false, true, "secret", false, false, ""},
      // Consultation entered on this opening: the read itself is refused.
      {"base forbids, entered here", false, false, "", false, false, interdite},
      {"base forbids, already in consultation", true, false, "", false, false, pasConsult},
      {"base allows, already in consultation", true, true, "", false, true, ""},
  };
  VerrouEtranger autre(Lycee(), "POSTE-12");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinFichier::ModeAccesBase =
        c.dejaEnConsultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    WinFichier::ModePrecedent = WinFichier::ModeModification;
    WinFichier::Services.ConsultationAutorisee = [&c] { return c.autorisee; };
    ModesConsultation::Coder(c.motDePasse, *ModesConsultation::Champs().MotDePasse[0]);
    std::vector<std::int32_t> modes;
    WinFichier::Services.DemanderMotDePasse = [&](std::int32_t mode) {
      modes.push_back(mode);
      return c.reponseMotDePasse;
    };
    if (!c.message.empty()) reponses_.Repondre(mrOk);
    const std::size_t messages = reponses_.MessagesAffiches().size();
    EXPECT_EQ(WinFichier::OuvrirBase(Lycee()), c.ouverte);
    EXPECT_EQ(modes, c.motDePasse.empty() || !c.message.empty() ? std::vector<std::int32_t>{}
                                                                : std::vector<std::int32_t>{5});
    EXPECT_EQ(reponses_.MessagesAffiches().size(), messages + (c.message.empty() ? 0 : 1));
    if (!c.message.empty()) {
      const MessageRecu m = reponses_.MessagesAffiches().back();
      EXPECT_EQ(m.Titre + "|" + m.Texte, c.message);
    }
    // Nothing is written in consultation, not even the user's settings.
    EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.CFG")));
    EXPECT_EQ(Liste().BaseChargee(0), c.ouverte);
    EXPECT_EQ(WinFichier::ModeAccesBase, c.ouverte || c.dejaEnConsultation
                                             ? WinFichier::ModeConsultation
                                             : WinFichier::ModeModification);
    if (!c.ouverte) {
      EXPECT_EQ(Classes[0], nullptr);
      EXPECT_TRUE(NetBases::LectureEnCours);
    }
    WinFichier::FermerBaseCourante();
  }
}

TEST_F(Verrou, TheFeaturesOfTheModeOpenedLastUntilTheMainBaseCloses) {
  // The base in use, with a first mode that allows the printing only.
  VerrouEtranger autre(Lycee(), "POSTE-12");
  const ModesConsultation::TChampsConsultation p = ModesConsultation::Champs();
  ModesConsultation::Coder("Secret", *p.MotDePasse[0]);
  *p.Fonctionnalites[0] = TypeFonctionnalitesConsultation{};
  p.Fonctionnalites[0]->Impression = 1;
  const TypeFonctionnalitesConsultation mode1 = *p.Fonctionnalites[0];
  WinFichier::Services.DemanderMotDePasse = [](std::int32_t) {
    return WinMotDePasse::Valider("Secret") == 1;
  };
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, mode1);
  // Closing the main base puts every feature back: the next base opened
  // without a mode is not held to the last one's.
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, ModesConsultation::ToutesFonctionnalites());
  ModesConsultation::Coder("", *p.MotDePasse[0]);
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, ModesConsultation::ToutesFonctionnalites());
}

TEST_F(Verrou, AReadOnlyBase) {
  ASSERT_EQ(::chmod(Lycee().c_str(), 0444), 0);
  // No: nothing opened, no lock left.
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            T("WinFichierBaseEnLectureSeule") + "\r\n" + T("WinFichiEccesQuEnModeConsultation"));
  EXPECT_EQ(logos_, 1);
  EXPECT_FALSE(VerrouExiste(Lycee()));
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  // Yes: opened in consultation, with no lock file.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeConsultation);
  EXPECT_FALSE(VerrouExiste(Lycee()));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
}

TEST_F(Verrou, AlreadyInConsultationNoLockIsTakenAndNothingAsked) {
  ASSERT_EQ(::chmod(Lycee().c_str(), 0444), 0);
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_TRUE(reponses_.Messages().empty());
  EXPECT_FALSE(VerrouExiste(Lycee()));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeConsultation);  // not entered on opening
}

// --- Two processes ------------------------------------------------------------

TEST_F(Verrou, TwoProcessesTheSecondIsToldTheHolderAndConsults) {
  ProcessusFils detenteur(
      [this] { return WinFichier::OuvrirBase(Lycee()) ? "ouverte" : "refusee"; },
      [] { WinFichier::FermerBaseCourante(); });
  ASSERT_EQ(detenteur.Rapport(), "ouverte");
  EXPECT_TRUE(VerrouTenu(Lycee()));

  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  ASSERT_EQ(confirmations_.size(), 1u);
  EXPECT_NE(confirmations_[0].find("\r\n   sur le poste " + WinFichier::NomDuPoste() + "\r\n"),
            std::string::npos)
      << confirmations_[0];
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeConsultation);
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A"}));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_TRUE(VerrouTenu(Lycee()));  // the holder's lock is untouched

  EXPECT_EQ(detenteur.Terminer(), 0);
  EXPECT_FALSE(VerrouExiste(Lycee()));
  // Once the holder has closed, the base opens in modification.
  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  EXPECT_EQ(confirmations_.size(), 1u);
}

TEST_F(Verrou, TwoProcessesAHolderThatCrashesReleasesTheBase) {
  ProcessusFils detenteur(
      [this] { return WinFichier::OuvrirBase(Lycee()) ? "ouverte" : "refusee"; });
  ASSERT_EQ(detenteur.Rapport(), "ouverte");
  detenteur.Tuer();
  // Its lock file stays behind, held by nobody.
  EXPECT_TRUE(VerrouExiste(Lycee()));
  EXPECT_FALSE(VerrouTenu(Lycee()));

  ASSERT_TRUE(WinFichier::OuvrirBase(Lycee()));
  EXPECT_TRUE(confirmations_.empty());
  EXPECT_EQ(WinFichier::ModeAccesBase, WinFichier::ModeModification);
  EXPECT_TRUE(VerrouTenu(Lycee()));

  // And it is now this process that another one finds holding the base.
  ProcessusFils second([this] {
    std::string rapport;
    WinFichier::Services.ConfirmerModeOuverture =
        [&](const std::string&, const std::string& message, const std::string&) {
          rapport = message.find("sur le poste " + WinFichier::NomDuPoste()) != std::string::npos
                        ? "poste"
                        : "?";
          return mrNo;
        };
    WinFichier::Services.AfficherLogoAccueil = nullptr;
    NetBase::Bases[0].reset();  // the parent's base is not this process's
    MultiFichier::FichiersZEM().Vider();
    const bool ouverte = WinFichier::OuvrirBase(Lycee());
    return rapport + (ouverte ? " ouverte" : " refusee");
  });
  EXPECT_EQ(second.Rapport(), "poste refusee");
  EXPECT_EQ(second.Terminer(), 0);
}

TEST_F(Verrou, TwoProcessesALockLeftByAnotherUser) {
  // The folder and the base open to every user; a lock file of the superuser.
  ::chmod(dossier_.chemin().c_str(), 0777);
  ::chmod(Lycee().c_str(), 0666);
  const auto ouvrir = [this] {
    return [this] {
      if (!DevenirUtilisateurOrdinaire()) return std::string("utilisateur");
      std::string rapport;
      WinFichier::Services.ConfirmerModeOuverture =
          [&](const std::string&, const std::string& message, const std::string&) {
            rapport += message.find("sur le poste POSTE-3") != std::string::npos
                           ? "en usage par POSTE-3 "
                           : "? ";
            return mrNo;
          };
      WinFichier::Services.AfficherLogoAccueil = nullptr;
      rapport += WinFichier::OuvrirBase(Lycee()) ? "ouverte" : "refusee";
      if (WinFichier::VerrouDetenu()) rapport += " verrou " + WinFichier::LirePosteVerrou(Lycee());
      return rapport;
    };
  };
  {
    // Held by its owner: in use.
    VerrouEtranger autre(Lycee(), "POSTE-3");
    ProcessusFils fils(ouvrir());
    EXPECT_EQ(fils.Rapport(), "en usage par POSTE-3 refusee");
    EXPECT_EQ(fils.Terminer(), 0);
  }
  // Left behind: taken over.
  ASSERT_TRUE(VerrouExiste(Lycee()));
  ProcessusFils fils(ouvrir());
  EXPECT_EQ(fils.Rapport(), "ouverte verrou " + WinFichier::NomDuPoste());
  EXPECT_EQ(fils.Terminer(), 0);
  ::chmod(dossier_.chemin().c_str(), 0700);
}

TEST_F(Verrou, TwoProcessesAReadOnlyFolder) {
  ASSERT_EQ(::chmod(Lycee().c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dossier_.chemin().c_str(), 0555), 0);
  ProcessusFils lecteur([this] {
    if (!DevenirUtilisateurOrdinaire()) return std::string("utilisateur");
    std::string rapport;
    VclDialogue::DefinirProcAfficherMessage([&](bool, const std::string& texte, const std::string&,
                                                std::uint8_t genre, TBoutonsMessage, QWidget*,
                                                std::int32_t, std::int32_t, std::int32_t, bool) {
      rapport += (genre == gmConfirmation ? "question:" : "message:") + texte + "|";
      return mrYes;
    });
    const bool ouverte = WinFichier::OuvrirBase(Lycee());
    rapport += ouverte ? "ouverte" : "refusee";
    rapport += WinFichier::ModeAccesBase == WinFichier::ModeConsultation ? " consultation"
                                                                         : " modification";
    rapport += VerrouExiste(Lycee()) ? " verrou" : "";
    rapport += ContenuClasses().size() == 2 ? " lue" : "";
    return rapport;
  });
  const std::string rapport = lecteur.Rapport();
  ::chmod(dossier_.chemin().c_str(), 0700);
  EXPECT_EQ(rapport, "question:" + T("WinFichierBaseEnLectureSeule") + "\r\n" +
                         T("WinFichiEccesQuEnModeConsultation") + "|ouverte consultation lue");
  EXPECT_EQ(lecteur.Terminer(), 0);
}

// A lock file of another user, which this one may not open for writing and
// which nobody holds: it is replaced only when this user can prove, while it
// keeps everybody else off that file, that it is abandoned, and may delete it.
TEST_F(Verrou, TwoProcessesALockFileAnotherUserLeftThatCannotBeReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "runs a process of another user: needs the superuser";
  struct Cas {
    const char* nom;
    mode_t modeVerrou;
    mode_t modeDossier;
    bool enCoursDeRetrait;  // another process is removing it at this moment
    int erreur;
  };
  const Cas cas[] = {
      {"unreadable: nothing proves it abandoned", 0600, 0777, false, EAGAIN},
      {"being removed by another process", 0644, 0777, true, EAGAIN},
      {"in a folder where only a file's owner may delete it", 0644, 01777, false, EPERM},
  };
  const std::string verrou = Fichier("Lycee.sem");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FluxFichier::Supprimer(verrou);
    EcrireOctets(verrou, {6, 'A', 'N', 'C', 'I', 'E', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(::chmod(verrou.c_str(), c.modeVerrou), 0);
    ASSERT_EQ(::chmod(dossier_.chemin().c_str(), c.modeDossier), 0);
    const int retrait = c.enCoursDeRetrait ? ::open(verrou.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.enCoursDeRetrait) {
      ASSERT_EQ(::flock(retrait, LOCK_EX | LOCK_NB), 0);
    }
    ProcessusFils fils([this] {
      if (!DevenirUtilisateurOrdinaire()) return std::string("utilisateur");
      const bool pris = WinFichier::PrendreVerrou(Lycee(), false);
      return std::string(pris ? "pris " : "refuse ") + std::to_string(WinFichier::ErreurVerrou());
    });
    EXPECT_EQ(fils.Rapport(), "refuse " + std::to_string(c.erreur));
    EXPECT_EQ(fils.Terminer(), 0);
    if (retrait >= 0) ::close(retrait);
    ::chmod(dossier_.chemin().c_str(), 0700);
    EXPECT_EQ(LireOctets(verrou).size(), 16u);
    EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), "ANCIEN");
  }
}

// A symbolic link at the lock file's name (another user may put one in a
// shared folder) is never followed: the file it points to is left as it was.
TEST_F(Verrou, ALinkAtTheLockFilesNameIsNotFollowed) {
  DossierTemporaire ailleurs;
  const std::string cible = ailleurs.fichier("precieux.txt");
  const Octets contenu = {'p', 'r', 'e', 'c', 'i', 'e', 'u', 'x', ' ',
                          'c', 'o', 'n', 't', 'e', 'n', 'u', ' ', '!'};
  EcrireOctets(cible, contenu);
  ASSERT_EQ(::symlink(cible.c_str(), Fichier("Lycee.sem").c_str()), 0);
  EXPECT_FALSE(WinFichier::PrendreVerrou(Lycee(), false));
  EXPECT_FALSE(WinFichier::PrendreVerrou(Lycee(), true));
  EXPECT_EQ(WinFichier::LirePosteVerrou(Lycee()), "");
  EXPECT_EQ(LireOctets(cible), contenu);
}

// --- Two users racing for the lock -------------------------------------------

// In a child process of the superuser: works as that user, in a group of the
// same number, with no other group.
bool DevenirUtilisateur(uid_t uid) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(static_cast<gid_t>(uid)) == 0 &&
         ::setuid(uid) == 0;
}

// What the racing processes share, in memory mapped before they are forked.
struct Course {
  std::atomic<int> partis{0};
  std::atomic<int> detenteurs{0};         // holding the lock at this moment
  std::atomic<int> chevauchements{0};     // times a holder found another one beside it
  std::atomic<int> liberationsRatees{0};  // releases that found their lock file replaced
  std::atomic<long> prises[2] = {0, 0};   // takes, by user
};

// Processes of each user, and how long they race.
constexpr int ParUtilisateur = 2;
constexpr auto Duree = std::chrono::milliseconds(700);

TEST_F(Verrou, TwoUsersRacingNeverHoldTheLockTogether) {
  if (::geteuid() != 0) GTEST_SKIP() << "runs processes of two users: needs the superuser";
  struct Cas {
    const char* nom;
    uid_t utilisateurs[2];
    mode_t masque;  // of the lock files each process creates
  };
  const Cas cas[] = {
      {"the superuser and another user, lock files only their owner may write", {0, 65534}, 022},
      {"two users, lock files only their owner may write", {65533, 65534}, 022},
      {"two users, lock files every user may write", {65533, 65534}, 0},
  };
  // A shared folder: every user may create and delete there (no sticky bit).
  ASSERT_EQ(::chmod(dossier_.chemin().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(Lycee().c_str(), 0666), 0);
  void* memoire =
      ::mmap(nullptr, sizeof(Course), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memoire, MAP_FAILED);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Course* course = new (memoire) Course;
    const auto coureur = [&](int u) {
      return [this, course, &c, u]() -> std::string {
        ::umask(c.masque);
        if (c.utilisateurs[u] != 0 && !DevenirUtilisateur(c.utilisateurs[u])) return "utilisateur";
        // All start together.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        course->partis.fetch_add(1);
        while (course->partis.load() < 2 * ParUtilisateur &&
               std::chrono::steady_clock::now() < limite)
          ::sched_yield();
        const auto fin = std::chrono::steady_clock::now() + Duree;
        while (std::chrono::steady_clock::now() < fin) {
          if (!WinFichier::PrendreVerrou(Lycee(), false)) continue;
          // What only a holder may do: be the only one.
          if (course->detenteurs.fetch_add(1) != 0) course->chevauchements.fetch_add(1);
          ::sched_yield();
          if (course->detenteurs.load() != 1) course->chevauchements.fetch_add(1);
          course->detenteurs.fetch_sub(1);
          course->prises[u].fetch_add(1);
          if (!WinFichier::LibererVerrou(Lycee())) course->liberationsRatees.fetch_add(1);
        }
        return "fini";
      };
    };
    std::vector<std::unique_ptr<ProcessusFils>> fils;
    for (int i = 0; i < ParUtilisateur; ++i)
      for (int u = 0; u < 2; ++u) fils.push_back(std::make_unique<ProcessusFils>(coureur(u)));
    for (auto& f : fils) {
      EXPECT_EQ(f->Rapport(), "fini");
      EXPECT_EQ(f->Terminer(), 0);
    }
    EXPECT_EQ(course->chevauchements.load(), 0);
    EXPECT_EQ(course->liberationsRatees.load(), 0);
    // Both users took the lock: the race was run.
    EXPECT_GT(course->prises[0].load(), 0);
    EXPECT_GT(course->prises[1].load(), 0);
    EXPECT_FALSE(VerrouTenu(Lycee()));
    course->~Course();
  }
  ::munmap(memoire, sizeof(Course));
  ::chmod(dossier_.chemin().c_str(), 0700);
}

}  // namespace
}  // namespace zem::tests
