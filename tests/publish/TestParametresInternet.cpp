// The user's Internet settings: what is stored, proposed, completed and
// coded, and what a call gives and writes back.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/Registre.h"
#include "publish/mail/ParametresInternet.h"
#include "support/HorlogeFixe.h"

namespace zem {
namespace {

namespace P = ParametresInternet;

// Each test has its own settings file and its own proxy environment.
class ParametresInternetTest : public testing::Test {
 protected:
  void SetUp() override {
    fichier_ = std::filesystem::path(testing::TempDir()) /
               ("internet-" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(fichier_);
    Registre::DefinirFichierReglages(fichier_.string());
    for (const char* v : {"http_proxy", "HTTP_PROXY"}) {
      if (const char* s = std::getenv(v)) sauves_.emplace_back(v, s);
      unsetenv(v);
    }
  }
  void TearDown() override {
    Registre::DefinirFichierReglages("");
    std::filesystem::remove(fichier_);
    unsetenv("http_proxy");
    for (const auto& [v, s] : sauves_) setenv(v.c_str(), s.c_str(), 1);
  }
  static std::string Stocke(std::string_view nom) {
    TRegistre r;
    std::string valeur;
    r.LireValeur(P::CleInternet, nom, valeur);
    return r.Erreur ? "<absent>" : valeur;
  }
  static void Stocker(std::string_view nom, std::string_view valeur) {
    TRegistre r;
    r.EcrireValeur(P::CleInternet, nom, valeur);
    ASSERT_FALSE(r.Erreur);
  }
  std::filesystem::path fichier_;
  std::vector<std::pair<std::string, std::string>> sauves_;
};

TEST_F(ParametresInternetTest, NothingStoredGivesThePortAloneAndASilentCallWritesItBack) {
  TypeInfosInternet infos;
  infos.Nom = "à remplacer";
  EXPECT_FALSE(P::RecupererInfosInternetComplet(infos, false, true));
  EXPECT_EQ(infos.ServeurSMTP, "");
  EXPECT_EQ(infos.PortSMTP, "25");
  EXPECT_EQ(infos.Nom, "");
  EXPECT_FALSE(infos.UtiliserProxy);
  EXPECT_FALSE(infos.UtiliserAuthentificationSMTP);
  EXPECT_EQ(Stocke("PortSMTP"), "25");
  EXPECT_EQ(Stocke("UtiliserProxy"), "0");
  EXPECT_EQ(Stocke("SMTP"), "");
  // Readable by the user alone.
  struct stat s {};
  ASSERT_EQ(::stat(fichier_.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
}

TEST_F(ParametresInternetTest, TheProxyIsProposedFromItsText) {
  struct TCas {
    const char* Texte;
    const char* Serveur;
    const char* Port;
  };
  const TCas cas[] = {
      {"proxy.lycee.fr:3128", "proxy.lycee.fr", "3128"},
      {"proxy.lycee.fr", "proxy.lycee.fr", "80"},
      {"", "", ""},
      {"a:b:c", "a", "b:c"},
      {"http://proxy:8080/", "proxy", "8080"},
      {"http://jean:secret@proxy:8080", "proxy", "8080"},
      {"http://proxy", "proxy", "80"},
  };
  for (const TCas& c : cas) {
    P::TPropositions p;
    P::ProposerProxy(c.Texte, p);
    EXPECT_EQ(p.ServeurProxy, c.Serveur) << c.Texte;
    EXPECT_EQ(p.PortProxy, c.Port) << c.Texte;
  }
}

TEST_F(ParametresInternetTest, TheEnvironmentsProxyIsProposedButNeverSwitchedOn) {
  setenv("http_proxy", "http://cache.ac-test.fr:3128/", 1);
  TypeInfosInternet infos;
  P::RecupererInfosInternetComplet(infos, false, true);
  EXPECT_EQ(infos.ServeurProxy, "cache.ac-test.fr");
  EXPECT_EQ(infos.PortProxy, "3128");
  EXPECT_FALSE(infos.UtiliserProxy);
  EXPECT_EQ(Stocke("ServeurProxy"), "cache.ac-test.fr");
  // A value of the program's own wins over the proposal.
  Stocker("ServeurProxy", "mien");
  Stocker("PortProxy", "81");
  P::RecupererInfosInternetComplet(infos, false, true);
  EXPECT_EQ(infos.ServeurProxy, "mien");
  EXPECT_EQ(infos.PortProxy, "81");
}

TEST_F(ParametresInternetTest, CompleteMeansServerPortAndName) {
  struct TCas {
    const char* Serveur;
    const char* Port;
    const char* Email;
    const char* Nom;
    bool Complet;
  };
  const TCas cas[] = {
      {"smtp.ac.fr", "25", "a@b.fr", "", false},
      {"smtp.ac.fr", "25", "", "Collège", true},
      {"", "25", "a@b.fr", "Collège", false},
      {"smtp.ac.fr", "", "a@b.fr", "Collège", false},
  };
  for (const TCas& c : cas) {
    TypeInfosInternet i;
    i.ServeurSMTP = c.Serveur;
    i.PortSMTP = c.Port;
    i.Email = c.Email;
    i.Nom = c.Nom;
    EXPECT_EQ(P::InfosInternetNonVide(i), c.Complet) << c.Serveur << c.Port << c.Nom;
    P::TypeInfosInternet r{c.Serveur, c.Port, c.Email, c.Nom, "", "", "", false};
    EXPECT_EQ(P::InfosInternetNonVide(r), c.Complet);
  }
}

TEST_F(ParametresInternetTest, ValuesGoRoundTheFileCutTo255) {
  TypeInfosInternet infos;
  infos.ServeurSMTP = std::string(300, 's');
  infos.PortSMTP = "587";
  infos.Email = "vie.scolaire@college.fr";
  infos.Nom = "Collège \"Jean\"\nMoulin";
  infos.AdresseReponse = "secretariat@college.fr";
  infos.ServeurProxy = "proxy";
  infos.PortProxy = "3128";
  infos.UtiliserProxy = true;
  infos.UtiliserAuthentificationSMTP = true;
  infos.CompteSMTP = "vie.scolaire";
  infos.MotDePasseSMTP = "un mot de passe de plus de douze caractères, €";
  ASSERT_TRUE(P::EcrireRegistreCorvane(infos, true));
  TypeInfosInternet lu;
  EXPECT_TRUE(P::RecupererInfosInternetComplet(lu, false, true));
  EXPECT_EQ(lu.ServeurSMTP, std::string(255, 's'));
  EXPECT_EQ(lu.PortSMTP, "587");
  EXPECT_EQ(lu.Email, infos.Email);
  EXPECT_EQ(lu.Nom, infos.Nom);
  EXPECT_EQ(lu.AdresseReponse, infos.AdresseReponse);
  EXPECT_EQ(lu.ServeurProxy, "proxy");
  EXPECT_EQ(lu.PortProxy, "3128");
  EXPECT_TRUE(lu.UtiliserProxy);
  EXPECT_TRUE(lu.UtiliserAuthentificationSMTP);
  EXPECT_EQ(lu.CompteSMTP, "vie.scolaire");
  EXPECT_EQ(lu.MotDePasseSMTP, infos.MotDePasseSMTP);
  // Never in clear in the file.
  EXPECT_EQ(Stocke("MotDePasseSMTP").find("mot de passe"), std::string::npos);
  EXPECT_LE(Stocke("MotDePasseSMTP").size(), P::LongueurMaxValeur);
  // The reduced record sees the same values, and its silent call leaves the
  // authentication as it was.
  P::TypeInfosInternet reduit;
  EXPECT_TRUE(P::RecupererInfosInternet(reduit, false, true));
  EXPECT_EQ(reduit.ServeurProxy, "proxy");
  EXPECT_TRUE(reduit.UtiliserProxy);
  P::LireRegistreCorvane(lu);
  EXPECT_EQ(lu.CompteSMTP, "vie.scolaire");
  EXPECT_EQ(lu.MotDePasseSMTP, infos.MotDePasseSMTP);
}

TEST_F(ParametresInternetTest, ASwitchIsOnOnlyWhenStoredAsOne) {
  for (const auto& [stocke, attendu] :
       {std::pair{"1", true}, {"0", false}, {"01", false}, {"oui", false}, {"", false}}) {
    Stocker("UtiliserProxy", stocke);
    Stocker("UtiliserAuthentificationSMTP", stocke);
    TypeInfosInternet i;
    P::LireRegistreCorvane(i);
    EXPECT_EQ(i.UtiliserProxy, attendu) << stocke;
    EXPECT_EQ(i.UtiliserAuthentificationSMTP, attendu) << stocke;
  }
}

TEST_F(ParametresInternetTest, ThePasswordIsCodedAndOnlyHexadecimalReadsBack) {
  for (const std::string& clair :
       {std::string(), std::string("court"), std::string(12, 'x'), std::string(13, 'y'),
        std::string(64, 'z')}) {
    std::string a, b;
    {
      tests::HorlogeFixe h(46000.5);
      a = P::CoderMotDePasse(clair);
    }
    {
      tests::HorlogeFixe h(46000.5 + 1.0 / 86400);
      b = P::CoderMotDePasse(clair);
    }
    EXPECT_NE(a, b) << clair;  // a salt of its own at each coding
    EXPECT_EQ(P::DecoderMotDePasse(a), clair);
    EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_LE(a.size(), P::LongueurMaxValeur);
  }
  EXPECT_EQ(P::DecoderMotDePasse(P::CoderMotDePasse(std::string(80, 'w'))), std::string(64, 'w'));
  // A password of at most 12 characters keeps the older stored form (one block).
  EXPECT_EQ(P::CoderMotDePasse("court").size(), 32u);
  for (const char* stocke : {"ABC", "0G", "ab12", "12 4", "zz"})
    EXPECT_EQ(P::DecoderMotDePasse(stocke), "") << stocke;
  Stocker("MotDePasseSMTP", "pas de l'hexadécimal");
  TypeInfosInternet i;
  P::LireRegistreCorvane(i);
  EXPECT_EQ(i.MotDePasseSMTP, "");
}

TEST_F(ParametresInternetTest, TheDialogShowsWhenForcedOrIncompleteAndItsValuesAreKept) {
  int ouvertures = 0;
  P::Services.EditerParametres = [&](TypeInfosInternet& infos) {
    ++ouvertures;
    infos.ServeurSMTP = "smtp.ac-test.fr";
    infos.Nom = "Collège";
  };
  struct TCas {
    bool Forcer, Silencieux, DejaComplet;
    int Ouvertures;
  };
  for (const TCas& c : {TCas{false, false, false, 1}, TCas{true, false, true, 1},
                        TCas{false, false, true, 0}, TCas{true, true, false, 0}}) {
    std::filesystem::remove(fichier_);
    if (c.DejaComplet) {
      Stocker("SMTP", "ancien");
      Stocker("Name", "Ancien");
    }
    ouvertures = 0;
    TypeInfosInternet infos;
    const bool complet = P::RecupererInfosInternetComplet(infos, c.Forcer, c.Silencieux);
    EXPECT_EQ(ouvertures, c.Ouvertures);
    EXPECT_EQ(complet, c.DejaComplet || c.Ouvertures > 0);
    TypeInfosInternet suivant;
    P::LireRegistreCorvane(suivant);
    EXPECT_EQ(suivant.ServeurSMTP, infos.ServeurSMTP);
    EXPECT_EQ(suivant.Nom, infos.Nom);
  }
}

}  // namespace
}  // namespace zem
