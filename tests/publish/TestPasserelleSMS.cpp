// The SMS gateway client: the request bodies, the reading of the replies, and
// the exchanges with a stand-in gateway started on loopback by the tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Registre.h"
#include "framework/noyau/Noyau.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/sms/GestionSMS.h"
#include "PasserelleDeTest.h"
#include "ServeurPython.h"
#include "support/ReponsesScriptees.h"

namespace zem {
namespace {

namespace G = GestionSMS;

const G::TypeEnteteSMS Entete{"C0042", "0750001A", "ZEM", "12", "0", "9", "2"};
const std::string Racine =
    "<QSMS VERSION=\"2.0\" CLIENT=\"C0042\" ETABLISSEMENT=\"0750001A\" PRODUIT=\"ZEM\" "
    "VERSIONPRODUIT=\"12\" SOUSVERSION=\"0\" RELEASE=\"9\" SOUSRELEASE=\"2\"";
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

G::TEntreeSMS Entree(std::string id, std::string tel, std::string texte) {
  G::TEntreeSMS e;
  e.PNSMID = std::move(id);
  e.Telephone = std::move(tel);
  e.Texte = std::move(texte);
  e.CodeStatut = 55;
  e.Erreur = "ancienne";
  return e;
}

// Every test reads its settings from a file of its own.
class PasserelleSMS : public testing::Test {
 protected:
  void SetUp() override {
    racine_ = std::filesystem::path(testing::TempDir()) / ("sms-" + std::to_string(::getpid()));
    std::filesystem::remove_all(racine_);
    std::filesystem::create_directories(racine_);
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
  }
  void TearDown() override {
    Registre::DefinirFichierReglages("");
    G::DelaisPasserelle = {};
    std::filesystem::remove_all(racine_);
  }
  std::filesystem::path racine_;
};

TEST_F(PasserelleSMS, TheSendBodyHoldsTheValidMessagesAndMarksTheOthers) {
  const std::string long200(200, 'a');
  G::TypeTabSMS t = {Entree("261218130405001", "06 12 34 56 78", "Réunion & \"conseil\" <demain> 8€"),
                     Entree("", "0612345678", "x"),
                     Entree("261218130405003", "", "x"),
                     Entree("261218130405004", "0612345678", ""),
                     Entree("", "", ""),
                     Entree("261218130405006", "+33612345678", long200),
                     Entree("261218130405007", "0612345678", "ligne 1\r\nligne\t2\x01"),
                     Entree("hors lot", "0612345678", "x")};
  G::TFicheSMS fiche;
  fiche.CreerEntete(Entete);
  EXPECT_TRUE(fiche.AjouterSMS(0, 7, t));
  EXPECT_EQ(fiche.TexteRequete(),
            Declaration + Racine + ">\r\n" +
                "  <SMS PNSMID=\"261218130405001\" TEL=\"06 12 34 56 78\">Réunion &amp; \"conseil\" "
                "&lt;demain&gt; 8&#8364;</SMS>\r\n"
                "  <SMS PNSMID=\"261218130405006\" TEL=\"+33612345678\">" +
                std::string(160, 'a') +
                "</SMS>\r\n"
                "  <SMS PNSMID=\"261218130405007\" TEL=\"0612345678\">ligne 1&#13;\nligne\t2</SMS>\r\n"
                "</QSMS>\r\n");
  struct TCas {
    std::size_t Indice;
    std::int32_t Statut;
    const char* Erreur;
  };
  for (const TCas& c : {TCas{0, -1, ""}, TCas{1, 100, "ID manquant"},
                        TCas{2, 100, "Numéro de téléphone manquant"}, TCas{3, 100, "Message vide"},
                        TCas{4, 100, "ID manquant"}, TCas{5, -1, ""}, TCas{6, -1, ""},
                        TCas{7, 55, "ancienne"}}) {
    EXPECT_EQ(t[c.Indice].CodeStatut, c.Statut) << c.Indice;
    EXPECT_EQ(t[c.Indice].Erreur, c.Erreur) << c.Indice;
  }
  EXPECT_EQ(t[5].Texte.size(), 200u);  // the list keeps the whole text

  // A lot without any valid entry adds nothing; a new request forgets the last.
  fiche.CreerEntete(Entete);
  EXPECT_FALSE(fiche.AjouterSMS(1, 4, t));
  EXPECT_EQ(fiche.TexteRequete(), Declaration + Racine + "/>\r\n");
}

TEST_F(PasserelleSMS, TheUpdateBodiesNameTheMessagesOrTheDates) {
  G::TypeTabSMS t = {Entree("A1", "", ""), Entree("", "0612", "x"), Entree("A&3", "", "")};
  G::TFicheSMS fiche;
  struct TCas {
    std::size_t Premier, Nombre;
    std::string Corps;
  };
  for (const TCas& c : {TCas{0, 3,
                             "  <MAJ>\r\n    <SMS PNSMID=\"A1\"/>\r\n    <SMS PNSMID=\"A&amp;3\"/>\r\n"
                             "  </MAJ>\r\n"},
                        TCas{1, 1, "  <MAJ/>\r\n"}, TCas{2, 5, "  <MAJ>\r\n    <SMS PNSMID=\"A&amp;3\"/>\r\n  </MAJ>\r\n"}}) {
    fiche.CreerEntete(Entete);
    fiche.AjouterMAJ(c.Premier, c.Nombre, t);
    EXPECT_EQ(fiche.TexteRequete(), Declaration + Racine + ">\r\n" + c.Corps + "</QSMS>\r\n")
        << c.Premier;
  }
  fiche.CreerEntete(Entete);
  fiche.AjouterMAJGlobale(EncodeDate(2026, 9, 1) + EncodeTime(8, 30, 0, 0), EncodeDate(2026, 12, 18));
  EXPECT_EQ(fiche.TexteRequete(),
            Declaration + Racine +
                ">\r\n  <MAJ_GLOBALE DATE_DEBUT=\"01/09/2026\" DATE_FIN=\"18/12/2026\"/>\r\n</QSMS>\r\n");
}

std::string Reponse(const std::string& corps, const std::string& version = "2.0") {
  return Declaration + "<QSMS VERSION=\"" + version + "\">\r\n" + corps + "</QSMS>\r\n";
}

TEST_F(PasserelleSMS, EachReplyIsCheckedAndAnsweredAsItSays) {
  const std::string com = "Erreur de communication avec le serveur SMS";
  const std::string pasDeReponse =
      "Le serveur SMS n'a pas donné de réponse compréhensible.\r\nContactez l'assistance technique.";
  const std::string versions =
      "La version du serveur SMS ne correspond pas à celle du programme.\r\nVeuillez mettre à jour "
      "le programme.";
  std::string enorme = Declaration + "<QSMS VERSION=\"2.0\"><REPONSE>0</REPONSE>";
  enorme += std::string(G::TailleMaxReponse, ' ') + "</QSMS>";
  std::string nombreux = Declaration + "<QSMS VERSION=\"2.0\"><REPONSE>0</REPONSE>";
  for (std::size_t i = 0; i < G::ElementsMaxReponse; ++i) nombreux += "<a/>";
  nombreux += "</QSMS>";
  struct TCas {
    const char* Nom;
    std::string Texte;
    bool Chargee, Acceptee;
    std::vector<std::pair<std::string, std::string>> Messages;  // title, text
  };
  const std::vector<TCas> cas = {
      {"acceptée", Reponse("<REPONSE>0</REPONSE>\r\n"), true, true, {}},
      {"version 2.1", Reponse("<REPONSE>0</REPONSE>\r\n", "2.1"), true, false, {{com, versions}}},
      {"sans version", Reponse("<REPONSE>0</REPONSE>\r\n", ""), true, false, {{com, versions}}},
      {"refus avec message", Reponse("<MESSAGE>Crédit épuisé</MESSAGE><REPONSE>4</REPONSE>"), true,
       false, {{"Information", "Crédit épuisé"}}},
      {"refus sans message", Reponse("<MESSAGE></MESSAGE><REPONSE>4</REPONSE>"), true, false,
       {{com, "Le serveur SMS a répondu par une erreur inconnue (4)."}}},
      {"message et acceptée", Reponse("<MESSAGE>Bienvenue</MESSAGE><REPONSE>0</REPONSE>"), true,
       true, {{"Information", "Bienvenue"}}},
      {"réponse non entière", Reponse("<REPONSE>zéro</REPONSE>"), true, false,
       {{com, "Le serveur SMS a répondu par une erreur inconnue (zéro)."}}},
      {"sans réponse", Reponse(""), true, false, {{com, "Contactez l'assistance technique."}}},
      {"pas du XML", "<html><body>Erreur", false, false, {{com, pasDeReponse}}},
      {"vide", "", false, false, {{com, pasDeReponse}}},
      {"DTD et entités",
       Declaration + "<!DOCTYPE QSMS [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                     "<QSMS VERSION=\"2.0\"><REPONSE>0</REPONSE><MESSAGE>&b;</MESSAGE></QSMS>",
       false, false, {{com, pasDeReponse}}},
      {"entité externe",
       Declaration + "<!DOCTYPE QSMS SYSTEM \"http://127.0.0.1:9/x.dtd\"><QSMS VERSION=\"2.0\">"
                     "<REPONSE>0</REPONSE></QSMS>",
       false, false, {{com, pasDeReponse}}},
      {"plus de 16 Mo", enorme, false, false, {{com, pasDeReponse}}},
      {"plus d'un million d'éléments", nombreux, false, false, {{com, pasDeReponse}}},
  };
  G::TFicheSMS fiche;
  for (const TCas& c : cas) {
    tests::ReponsesScriptees reponses;
    for (std::size_t i = 0; i < c.Messages.size(); ++i) reponses.Repondre(mrOk);
    EXPECT_EQ(fiche.ChargerReponse(c.Texte), c.Chargee) << c.Nom;
    EXPECT_EQ(fiche.AnalyserReponse(), c.Acceptee) << c.Nom;
    const auto affiches = reponses.MessagesAffiches();
    ASSERT_EQ(affiches.size(), c.Messages.size()) << c.Nom;
    for (std::size_t i = 0; i < affiches.size(); ++i) {
      EXPECT_EQ(affiches[i].Titre, c.Messages[i].first) << c.Nom;
      EXPECT_EQ(affiches[i].Texte, c.Messages[i].second) << c.Nom;
      EXPECT_EQ(affiches[i].Genre, gmInformation) << c.Nom;
    }
  }
  // A reply at the limit is still read.
  nombreux = Declaration + "<QSMS VERSION=\"2.0\"><REPONSE>0</REPONSE>";
  for (std::size_t i = 2; i < G::ElementsMaxReponse; ++i) nombreux += "<a/>";
  nombreux += "</QSMS>";
  EXPECT_TRUE(fiche.ChargerReponse(nombreux));
}

TEST_F(PasserelleSMS, TheRepliesEntriesAreReadOrNoneWhenOneDoesNotConvert) {
  G::TFicheSMS fiche;
  const std::string deux =
      "<SMS PNSMID=\"P1\" TEL=\"0611\" STATUT=\"0\" ERREUR=\"\" COUT=\"0,07\">Réunion à 8 h</SMS>\r\n"
      "<AUTRE><SMS PNSMID=\"imbriqué\" TEL=\"\" STATUT=\"0\" ERREUR=\"\" COUT=\"0\"/></AUTRE>\r\n"
      "<SMS PNSMID=\"P2\" TEL=\"0622\" STATUT=\"-12\" ERREUR=\"Numéro inconnu\" COUT=\"1.5\">&#8364; &amp;</SMS>\r\n";
  ASSERT_TRUE(fiche.ChargerReponse(Reponse(deux + "<REPONSE>0</REPONSE>")));
  G::TypeTabSMS t(1);
  t[0].PNSMID = "gardé";
  std::size_t position = 1;
  ASSERT_TRUE(fiche.LireReponses(position, t));
  ASSERT_EQ(position, 3u);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].PNSMID, "gardé");
  EXPECT_EQ(t[1].PNSMID, "P1");
  EXPECT_EQ(t[1].Telephone, "0611");
  EXPECT_EQ(t[1].CodeStatut, 0);
  EXPECT_DOUBLE_EQ(t[1].Cout, 0.07);
  EXPECT_EQ(t[1].Texte, "Réunion à 8 h");
  EXPECT_EQ(t[2].PNSMID, "P2");
  EXPECT_EQ(t[2].CodeStatut, -12);
  EXPECT_EQ(t[2].Erreur, "Numéro inconnu");
  EXPECT_DOUBLE_EQ(t[2].Cout, 1.5);
  EXPECT_EQ(t[2].Texte, "€ &");

  for (const char* mauvais : {"STATUT=\"deux\" COUT=\"0\"", "STATUT=\"\" COUT=\"0\"",
                              "STATUT=\"99999999999\" COUT=\"0\"", "STATUT=\"1\" COUT=\"gratuit\"",
                              "STATUT=\"1\" COUT=\"\"", "STATUT=\"1\" COUT=\"1,2,3\""}) {
    ASSERT_TRUE(fiche.ChargerReponse(
        Reponse(deux + "<SMS PNSMID=\"P3\" TEL=\"\" ERREUR=\"\" " + mauvais + "/>")));
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    G::TypeTabSMS u(2);
    position = 0;
    EXPECT_FALSE(fiche.LireReponses(position, u)) << mauvais;
    EXPECT_EQ(position, 0u) << mauvais;
    EXPECT_EQ(u.size(), 2u) << mauvais;
    EXPECT_EQ(u[0].PNSMID, "") << mauvais;
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u) << mauvais;
    EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "Erreur de communication avec le serveur SMS");
  }
}

std::size_t Compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

using tests::TPasserelle;

class PasserelleSMSServeur : public PasserelleSMS {
 protected:
  // Settings of the gateway (and of the proxy) for a stand-in in a mode.
  std::unique_ptr<TPasserelle> Demarrer(const std::string& mode) {
    ParametresInternet::TReglagesPasserelle r{"", 0x1234, 0x0101, 3};
    auto p = std::make_unique<TPasserelle>(racine_ / ("passerelle-" + mode), r, mode);
    r.Hote = "127.0.0.1:" + p->Port();
    EXPECT_TRUE(ParametresInternet::EcrireReglagesPasserelle(r));
    return p;
  }
  static G::TypeTabSMS Messages(std::size_t n) {
    G::TypeTabSMS t;
    for (std::size_t i = 0; i < n; ++i)
      t.push_back(Entree("P" + std::to_string(i), "06" + std::to_string(10000000 + i), "Bonjour"));
    return t;
  }
};

TEST_F(PasserelleSMSServeur, TwoHundredFiftyMessagesMakeThreeRequests) {
  auto p = Demarrer("ok");
  ASSERT_FALSE(p->Port().empty());
  G::TypeTabSMS t = Messages(252);
  std::size_t nombre = 250;
  EXPECT_TRUE(G::EnvoyerSMS(Entete, nombre, t));
  ASSERT_EQ(p->NombreRequetes(), 3);
  const std::size_t attendus[] = {100, 100, 50};
  for (int i = 1; i <= 3; ++i) {
    const auto r = p->Requete(i);
    EXPECT_EQ(r.Chemin, "/4DACTION/QSMS_REQUETE_SMS");
    EXPECT_EQ(r.Type, "application/xml");
    EXPECT_EQ(r.Protocole, "HTTP/1.0");
    EXPECT_EQ(r.Xml.rfind(Declaration + Racine + ">", 0), 0u);
    EXPECT_EQ(Compter(r.Xml, "<SMS "), attendus[i - 1]);
  }
  EXPECT_NE(p->Requete(3).Xml.find("PNSMID=\"P249\""), std::string::npos);
  EXPECT_EQ(t[249].CodeStatut, -1);
  EXPECT_EQ(t[250].CodeStatut, 55);  // beyond the list: untouched
  EXPECT_EQ(nombre, 250u);
}

TEST_F(PasserelleSMSServeur, ALotWithoutAnyNumberMakesNoRequestAndTheNextIsSent) {
  auto p = Demarrer("ok");
  G::TypeTabSMS t = Messages(130);
  for (std::size_t i = 0; i < 100; ++i) t[i].Telephone.clear();
  std::size_t nombre = t.size();
  EXPECT_TRUE(G::EnvoyerSMS(Entete, nombre, t));
  ASSERT_EQ(p->NombreRequetes(), 1);
  EXPECT_EQ(Compter(p->Requete(1).Xml, "<SMS "), 30u);
  EXPECT_EQ(t[99].CodeStatut, 100);
  EXPECT_EQ(t[99].Erreur, "Numéro de téléphone manquant");
  EXPECT_EQ(t[100].CodeStatut, -1);

  // Nothing to send at all: its message, no request.
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  nombre = 0;
  EXPECT_FALSE(G::EnvoyerSMS(Entete, nombre, t));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Aucun SMS à envoyer.");
  EXPECT_EQ(p->NombreRequetes(), 1);
}

TEST_F(PasserelleSMSServeur, APendingListIsUpdatedInLotsOfFifty) {
  auto p = Demarrer("ok");
  G::TypeTabSMS t = Messages(120);
  t[7].PNSMID.clear();
  std::size_t nombre = t.size();
  tests::PatiencesScriptees patiences;
  auto fenetre = Patience::CreerFenetrePatience("", {});
  EXPECT_TRUE(G::MettreAJourSMS(Entete, nombre, t, fenetre.get()));
  ASSERT_EQ(p->NombreRequetes(), 3);
  const std::size_t attendus[] = {49, 50, 20};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(p->Requete(i).Chemin, "/4DACTION/QSMS_REQUETE_MAJ");
    EXPECT_EQ(Compter(p->Requete(i).Xml, "<SMS PNSMID="), attendus[i - 1]);
  }
  ASSERT_EQ(nombre, 119u);
  EXPECT_EQ(t[0].PNSMID, "P0");
  EXPECT_EQ(t[7].PNSMID, "P8");
  EXPECT_EQ(t[118].PNSMID, "P119");
  EXPECT_EQ(t[118].CodeStatut, 0);
  EXPECT_DOUBLE_EQ(t[118].Cout, 0.07);
  EXPECT_EQ(t[118].Texte, "Réunion reportée");
  EXPECT_EQ(patiences.Fenetres().back()->Max, 120);
  EXPECT_EQ(patiences.Fenetres().back()->Valeur, 120);
  EXPECT_FALSE(patiences.Fenetres().back()->Visible);
}

TEST_F(PasserelleSMSServeur, AnUpdateInterruptedAfterItsFirstLotKeepsItsReplies) {
  auto p = Demarrer("ok");
  G::TypeTabSMS t = Messages(120);
  std::size_t nombre = t.size();
  tests::PatiencesScriptees patiences;
  patiences.InterrompreApres(1);
  auto fenetre = Patience::CreerFenetrePatience("", {});
  G::MettreAJourSMS(Entete, nombre, t, fenetre.get());
  EXPECT_EQ(p->NombreRequetes(), 1);
  ASSERT_EQ(nombre, 50u);
  EXPECT_EQ(t[49].PNSMID, "P49");
  EXPECT_EQ(t[49].CodeStatut, 0);
}

TEST_F(PasserelleSMSServeur, AGlobalUpdateAppendsTheEstablishmentsMessages) {
  auto p = Demarrer("ok");
  G::TypeTabSMS t = Messages(2);
  std::size_t nombre = 2;
  EXPECT_TRUE(G::MiseAJourGlobaleSMS(Entete, nombre, t, EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 18)));
  ASSERT_EQ(p->NombreRequetes(), 1);
  EXPECT_EQ(p->Requete(1).Chemin, "/4DACTION/QSMS_REQUETE_MAJGLOBALE");
  EXPECT_NE(p->Requete(1).Xml.find("<MAJ_GLOBALE DATE_DEBUT=\"01/09/2026\" DATE_FIN=\"18/12/2026\"/>"),
            std::string::npos);
  ASSERT_EQ(nombre, 5u);
  EXPECT_EQ(t[1].PNSMID, "P1");
  EXPECT_EQ(t[2].PNSMID, "261218130405000");
  EXPECT_EQ(t[4].PNSMID, "261218130405002");
}

TEST_F(PasserelleSMSServeur, EachKindOfReplyEndsAsItShould) {
  const std::string com = "Erreur de communication avec le serveur SMS";
  const std::string echec = "Les SMS n'ont pas pu être envoyés.\r\n";
  G::DelaisPasserelle = {500, 1000};  // the stand-in's slow mode waits 4 s
  struct TCas {
    const char* Mode;
    std::string Titre, DebutTexte;
  };
  for (const TCas& c :
       {TCas{"pasxml", com, "Le serveur SMS n'a pas donné de réponse compréhensible."},
        TCas{"brouille", com, "La version du serveur SMS ne correspond pas"},
        TCas{"version", com, "La version du serveur SMS ne correspond pas"},
        TCas{"refus", "Information", "Crédit épuisé"},
        TCas{"inconnue", com, "Le serveur SMS a répondu par une erreur inconnue (7)."},
        TCas{"ferme", com, echec}, TCas{"http500", com, echec}, TCas{"lent", com, echec},
        TCas{"enorme", com, "Le serveur SMS n'a pas donné de réponse compréhensible."}}) {
    auto p = Demarrer(c.Mode);
    G::TypeTabSMS t = Messages(150);
    std::size_t nombre = t.size();
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(G::EnvoyerSMS(Entete, nombre, t)) << c.Mode;
    EXPECT_EQ(p->NombreRequetes(), 1) << c.Mode;  // the first failing lot ends the sending
    EXPECT_EQ(t[100].CodeStatut, 55) << c.Mode;
    const auto affiches = reponses.MessagesAffiches();
    ASSERT_EQ(affiches.size(), 1u) << c.Mode;
    EXPECT_EQ(affiches[0].Titre, c.Titre) << c.Mode;
    EXPECT_EQ(affiches[0].Texte.rfind(c.DebutTexte, 0), 0u) << c.Mode << ": " << affiches[0].Texte;
    if (c.Titre == com && c.DebutTexte == echec) {
      EXPECT_NE(affiches[0].Texte.find("\r\n\r\nDétail de l'erreur :\r\n"), std::string::npos);
    }
  }
}

TEST_F(PasserelleSMSServeur, AnUpdateReplyThatDoesNotConvertChangesNothing) {
  for (const char* mode : {"statut", "cout"}) {
    auto p = Demarrer(mode);
    G::TypeTabSMS t = Messages(60);
    std::size_t nombre = t.size();
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(G::MettreAJourSMS(Entete, nombre, t, nullptr)) << mode;
    EXPECT_EQ(p->NombreRequetes(), 1) << mode;
    EXPECT_EQ(nombre, 60u) << mode;
    EXPECT_EQ(t[0].CodeStatut, 55) << mode;
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u) << mode;
  }
}

TEST_F(PasserelleSMSServeur, TheProxyComesFromTheSettingsOnly) {
  auto p = Demarrer("ok");
  // With the proxy off, the environment's proxy is not used either.
  const char* ancien = std::getenv("http_proxy");
  const std::string garde = ancien != nullptr ? ancien : "";
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  G::TypeTabSMS t = Messages(1);
  std::size_t nombre = 1;
  EXPECT_TRUE(G::EnvoyerSMS(Entete, nombre, t));
  EXPECT_EQ(p->Requete(1).Chemin, "/4DACTION/QSMS_REQUETE_SMS");
  if (ancien != nullptr) setenv("http_proxy", garde.c_str(), 1);
  else unsetenv("http_proxy");

  // The settings' proxy (here the stand-in itself) receives the whole address.
  auto r = ParametresInternet::LireReglagesPasserelle();
  r.Hote = "sms.passerelle.invalid";
  ASSERT_TRUE(ParametresInternet::EcrireReglagesPasserelle(r));
  TypeInfosInternet infos;
  infos.UtiliserProxy = true;
  infos.ServeurProxy = "127.0.0.1";
  infos.PortProxy = p->Port();
  ASSERT_TRUE(ParametresInternet::EcrireRegistreCorvane(infos, false));
  EXPECT_TRUE(G::EnvoyerSMS(Entete, nombre, t));
  ASSERT_EQ(p->NombreRequetes(), 2);
  EXPECT_EQ(p->Requete(2).Chemin, "http://sms.passerelle.invalid/4DACTION/QSMS_REQUETE_SMS");

  // A port that is no number: the communication message, nothing sent.
  infos.PortProxy = "huit";
  ASSERT_TRUE(ParametresInternet::EcrireRegistreCorvane(infos, false));
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(G::EnvoyerSMS(Entete, nombre, t));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("Le port du proxy (huit) n'est pas un nombre."),
            std::string::npos);
  EXPECT_EQ(p->NombreRequetes(), 2);
}

TEST_F(PasserelleSMSServeur, WithoutAValidHostNothingIsSent) {
  for (const char* hote : {"", "127.0.0.1/autre?x=", "hôte"}) {
    ParametresInternet::TReglagesPasserelle r;
    r.Hote = hote;
    ASSERT_TRUE(ParametresInternet::EcrireReglagesPasserelle(r));
    G::TypeTabSMS t = Messages(3);
    std::size_t nombre = 3;
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(G::EnvoyerSMS(Entete, nombre, t)) << hote;
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u) << hote;
    EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("L'adresse du serveur SMS est absente ou invalide."),
              std::string::npos);
  }
}

TEST_F(PasserelleSMSServeur, ASecondOperationIsRefusedWhileOneWaits) {
  auto p = Demarrer("lent");
  G::DelaisPasserelle.Reponse = 10000;
  bool tente = false, resultatSecond = true;
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  // The windows processed while the request waits start a second operation.
  auto precedent = Noyau::DefinirTraitementMessages([&] {
    if (tente) return;
    tente = true;
    G::TypeTabSMS u = Messages(1);
    std::size_t n = 1;
    resultatSecond = G::MiseAJourGlobaleSMS(Entete, n, u, 0, 0);
  });
  G::TypeTabSMS t = Messages(1);
  std::size_t nombre = 1;
  EXPECT_TRUE(G::EnvoyerSMS(Entete, nombre, t));
  Noyau::DefinirTraitementMessages(precedent);
  EXPECT_TRUE(tente);
  EXPECT_FALSE(resultatSecond);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Une opération avec le serveur SMS est déjà en cours : attendez qu'elle se termine.");
  EXPECT_EQ(p->NombreRequetes(), 1);
}

TEST_F(PasserelleSMSServeur, WhatTheWindowsRaiseWhileARequestWaitsReachesTheCaller) {
  auto p = Demarrer("lent");
  G::DelaisPasserelle.Reponse = 10000;
  auto precedent =
      Noyau::DefinirTraitementMessages([] { throw std::runtime_error("fenêtre fermée"); });
  G::TypeTabSMS t = Messages(1);
  std::size_t nombre = 1;
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_THROW(G::EnvoyerSMS(Entete, nombre, t), std::runtime_error);
  Noyau::DefinirTraitementMessages(precedent);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(3));
  // The operation is over: the next one may start (here it finds no host).
  ASSERT_TRUE(ParametresInternet::EcrireReglagesPasserelle({}));
  G::TypeTabSMS u = Messages(1);
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(G::MiseAJourGlobaleSMS(Entete, nombre, u, 0, 0));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("absente ou invalide"), std::string::npos);
}

}  // namespace
}  // namespace zem
