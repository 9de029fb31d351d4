// The e-mails: the headers and body as written, and the messages as a mail
// server on loopback receives them (with STARTTLS and authentication, a
// throw-away certificate trusted beside the system's, never a check turned
// off), the refusals, and a list's answer.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/noyau/Noyau.h"
#include "publish/mail/CourrierHTML.h"
#include "publish/mail/ParametresInternet.h"
#include "ServeurSmtp.h"
#include "support/ReponsesScriptees.h"

namespace zem {
namespace {

namespace C = CourrierHTML;
using tests::TServeurSmtp;

TEST(CourrierHTML, HeadersCannotBeAddedThroughANameOrASubject) {
  struct TCas {
    const char* Texte;
    const char* Entete;
  };
  // Line breaks are dropped, so the Bcc stays inside the text of the header. The fourth text is
  // plain ASCII but is encoded all the same, since a mail reader would otherwise take it for an
  // encoded word.
  for (const TCas& c : {TCas{"Bulletin du 1er trimestre", "Bulletin du 1er trimestre"},
                        TCas{"Objet\r\nBcc: x@y.fr", "ObjetBcc: x@y.fr"},
                        TCas{"Réunion", "=?UTF-8?B?UsOpdW5pb24=?="},
                        TCas{"=?x?=", "=?UTF-8?B?PT94Pz0=?="}, TCas{"", ""}})
    EXPECT_EQ(C::EncoderEntete(c.Texte), c.Entete) << c.Texte;
  // A long text makes several encoded words, none longer than 75.
  const std::string long_ = C::EncoderEntete(std::string(100, '\xE9'));
  // The words are separated by one space, and the last one runs to the end of the string. One
  // hundred accented letters make 200 bytes in UTF-8, hence 268 characters of base64, which cannot
  // fit in a single word of 75.
  std::size_t debut = 0;
  int mots = 0;
  while (debut < long_.size()) {
    std::size_t fin = long_.find(' ', debut);
    if (fin == std::string::npos) fin = long_.size();
    EXPECT_LE(fin - debut, 75u);
    ++mots;
    debut = fin + 1;
  }
  EXPECT_GT(mots, 1);

  struct TCasAdresse {
    const char* Adresse;
    const char* Nom;
    const char* Entete;
  };
  // A plain name is quoted, with a backslash before each quote and backslash it contains, and
  // loses its line breaks. A name with accents becomes an encoded word without quotes, and an
  // empty name leaves the bracketed address alone.
  for (const TCasAdresse& c :
       {TCasAdresse{"a@b.fr", "", "<a@b.fr>"}, TCasAdresse{"a@b.fr", "M. Durand", "\"M. Durand\" <a@b.fr>"},
        TCasAdresse{"a@b.fr", "Jo \"le\" \\", "\"Jo \\\"le\\\" \\\\\" <a@b.fr>"},
        TCasAdresse{"a@b.fr", "Mme\nX", "\"MmeX\" <a@b.fr>"},
        TCasAdresse{"a@b.fr", "Hélène", "=?UTF-8?B?SMOpbMOobmU=?= <a@b.fr>"}})
    EXPECT_EQ(C::AdresseAvecNom(c.Adresse, c.Nom), c.Entete) << c.Nom;

  // The first element fixes the type of the list, a pair of const char* and bool, to which the
  // bare braces after it are converted. The refused addresses are empty or hold a space, a tab, a
  // line break, a comma, an angle bracket or an accented letter.
  for (const auto& [adresse, valide] :
       {std::pair{"parent@famille.fr", true}, {"", false}, {"a b@c.fr", false},
        {"a@c.fr\r\nRCPT TO:<x@y>", false}, {"a@c.fr>", false}, {"<a@c.fr", false},
        {"é@c.fr", false}, {"a\t@c.fr", false}, {"a,b@c.fr", false}})
    EXPECT_EQ(C::AdresseValide(adresse), valide) << adresse;
}

TEST(CourrierHTML, TheBodyKeepsLatin1AndWritesTheRestAsReferences) {
  // The accented letters exist in Latin-1 and stay single bytes. The euro sign, the dash, the
  // ligature and the curly apostrophe do not, so they become entities, while the tags pass through
  // unchanged.
  EXPECT_EQ(C::CorpsLatin1("Été <b>5 €</b> – œuvre ’"),
            "\xC9t\xE9 <b>5 &euro;</b> &ndash; &oelig;uvre &rsquo;");
  EXPECT_EQ(C::CorpsLatin1(""), "");
}

TEST(CourrierHTML, AnAttachmentIsAddedOnceAndTheErrorTextOnlyWhenThereIsOne) {
  TListeMails liste;
  liste.AjouterPieceJointe("/tmp/rien.gif");  // no message yet: nothing
  TCourrierHTML& m = liste.Ajouter();
  liste.AjouterPieceJointe("/tmp/Page001.gif");
  // Differs from the first path by case only, so it counts as the same file, and the spelling
  // added first is kept.
  liste.AjouterPieceJointe("/tmp/page001.GIF");
  liste.AjouterPieceJointe("/tmp/page002.gif");
  EXPECT_EQ(m.PiecesJointes, (std::vector<std::string>{"/tmp/Page001.gif", "/tmp/page002.gif"}));
  std::string texte = "Échec.";
  m.MessageErreur(texte);
  EXPECT_EQ(texte, "Échec.");
  m.DernierMessageErreur = "535 refusé";
  // The text is completed in place, and only now that DernierMessageErreur is filled; the call
  // before left it as it was.
  m.MessageErreur(texte);
  EXPECT_EQ(texte, "Échec.\r\n\r\nMessage renvoyé par votre serveur SMTP : \r\n535 refusé");
}

// Turns two digits at a time into one byte, so "3c70" gives "<p". A lone last digit is ignored.
std::string DepuisHex(const std::string& hex) {
  std::string r;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    r += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return r;
}

class CourrierHTMLServeur : public testing::Test {
 protected:
  void SetUp() override {
    // The process number in the name keeps two runs at the same time out of each other's folder.
    racine_ = std::filesystem::path(testing::TempDir()) / ("smtp-" + std::to_string(::getpid()));
    std::filesystem::remove_all(racine_);
    std::filesystem::create_directories(racine_);
    // The settings written by the tests go to a file in this folder rather than to the program's
    // usual ones.
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
  }
  // The connection, the added certificates and the settings file belong to the whole program, not
  // to a test, so each is put back here before the folder is deleted. Otherwise the next test
  // would start with them.
  void TearDown() override {
    C::FermerConnexion();
    C::DefinirCertificatsSupplementaires("");
    Registre::DefinirFichierReglages("");
    std::filesystem::remove_all(racine_);
  }
  // Settings pointing at the server, with authentication or not.
  static void Regler(const std::string& port, bool authentification, const std::string& motDePasse) {
    TypeInfosInternet i;
    // The throw-away certificate is issued to this host name, so the check of the name can
    // succeed.
    i.ServeurSMTP = "localhost";
    i.PortSMTP = port;
    i.Email = "vie.scolaire@college.fr";
    i.Nom = "Collège \"Jean Moulin\"";
    i.AdresseReponse = "secretariat@college.fr";
    i.UtiliserAuthentificationSMTP = authentification;
    i.CompteSMTP = "vie.scolaire";
    i.MotDePasseSMTP = motDePasse;
    // A failed assertion here leaves Regler only, and the calling test goes on.
    ASSERT_TRUE(ParametresInternet::EcrireRegistreCorvane(i, true));
  }
  std::filesystem::path racine_;
};

TEST_F(CourrierHTMLServeur, AMessageAndAListArriveWholeOverTlsWithAuthentication) {
  TServeurSmtp serveur(racine_ / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  // The certificate is self-signed, so it has to be added before the connection for the TLS check
  // to accept it.
  C::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  Regler(serveur.Port(), true, "bon-mot-de-passe");
  const auto piece = racine_ / "Page001.gif";
  {
    std::ofstream f(piece, std::ios::binary);
    // As 7 and 256 have no common factor, the 3000 bytes run through every byte value, zero, CR
    // and LF included. The size read back must still be 3000.
    for (int i = 0; i < 3000; ++i) f.put(static_cast<char>(i * 7));
  }
  TCourrierHTML m;
  ASSERT_TRUE(m.Connecter());
  EXPECT_EQ(m.AdresseExpediteur, "vie.scolaire@college.fr");
  m.AdresseDestinataire = "parent@famille.fr";
  m.NomDestinataire = "M. Dupont\r\nBcc: espion@ailleurs.fr";
  m.Sujet = "Réunion parents-professeurs " + std::string(100, 'x');
  // SMTP ends a message at a line holding a single dot. Lines starting with a dot must therefore
  // be doubled on the way out and restored on arrival, or the body would stop at the fourth line.
  m.Lignes = {"<html><body>", "<p>Prix : 5 € – œuvre</p>", ".commence par un point", ".",
              "</body></html>"};
  m.PiecesJointes = {piece.string()};
  ASSERT_TRUE(m.Envoyer()) << m.DernierMessageErreur;
  // The same connection takes the next message.
  m.AdresseDestinataire = "autre@famille.fr";
  // The message keeps its fields after Envoyer, so the name and the attachment are removed by
  // hand. The subject and the body go out a second time.
  m.NomDestinataire = "";
  m.PiecesJointes.clear();
  ASSERT_TRUE(m.Envoyer()) << m.DernierMessageErreur;
  C::FermerConnexion();
  EXPECT_FALSE(C::ConnexionOuverte());

  const auto r = serveur.Message(1);
  EXPECT_EQ(r.find("MAILFROM")->second, "vie.scolaire@college.fr");
  // One recipient only: the Bcc placed in the name has become part of the quoted text of To.
  EXPECT_EQ(r.count("RCPT"), 1u);
  EXPECT_EQ(r.find("RCPT")->second, "parent@famille.fr");
  // The name is not plain ASCII: an encoded word, which the reader decodes.
  EXPECT_EQ(r.find("From")->second, "Collège \"Jean Moulin\" <vie.scolaire@college.fr>");
  EXPECT_EQ(r.find("To")->second, "\"M. DupontBcc: espion@ailleurs.fr\" <parent@famille.fr>");
  EXPECT_EQ(r.count("Cc"), 0u);
  EXPECT_EQ(r.find("Reply-To")->second, "<secretariat@college.fr>");
  // The subject arrives cut to 100 characters, the 28 of the opening words with their last space,
  // then 72 of the 100 x.
  EXPECT_EQ(r.find("Subject")->second,
            ("Réunion parents-professeurs " + std::string(100, 'x')).substr(0, 100));
  EXPECT_EQ(r.find("Charset")->second, "iso-8859-1");
  EXPECT_EQ(r.find("Encoding")->second, "quoted-printable");
  // The lines are joined by CR LF, with none after the last, and both lines starting with a dot
  // are whole.
  EXPECT_EQ(DepuisHex(r.find("Body")->second),
            "<html><body>\r\n<p>Prix : 5 &euro; &ndash; &oelig;uvre</p>\r\n.commence par un "
            "point\r\n.\r\n</body></html>");
  EXPECT_EQ(r.find("Attachment")->second, "Page001.gif 3000 base64");
  const auto r2 = serveur.Message(2);
  EXPECT_EQ(r2.find("To")->second, "<autre@famille.fr>");
  EXPECT_EQ(r2.count("Attachment"), 0u);

  // A list of three: each over a connection of its own, all accepted.
  TListeMails liste;
  for (const char* a : {"un@famille.fr", "deux@famille.fr", "trois@famille.fr"}) {
    TCourrierHTML& c = liste.Ajouter();
    c.AdresseDestinataire = a;
    c.Sujet = "Emploi du temps";
    c.Lignes = {"<p>Bonjour</p>"};
    liste.AjouterPieceJointe(piece.string());
    // The repeated path is dropped within one message, yet the same file goes with each of the
    // three: the comparison is made per message and not over the list.
    liste.AjouterPieceJointe(piece.string());
  }
  EXPECT_TRUE(liste.Envoyer());
  // The two messages sent singly and the three of the list.
  EXPECT_EQ(serveur.NombreMessages(), 5);
  EXPECT_EQ(serveur.Message(5).find("RCPT")->second, "trois@famille.fr");
  EXPECT_EQ(serveur.Message(5).count("Attachment"), 1u);
}

TEST_F(CourrierHTMLServeur, AnAddressThatCouldAddARecipientFailsItsMessageOnly) {
  TServeurSmtp serveur(racine_ / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  C::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  Regler(serveur.Port(), false, "");
  TListeMails liste;
  liste.Ajouter().AdresseDestinataire = "bon@famille.fr";
  // The bad address sits between two good ones, so the two messages received show that the list
  // goes on after a failure. Envoyer still answers false, and the error is kept by the message
  // concerned, at index 1.
  liste.Ajouter().AdresseDestinataire = "x@y.fr>\r\nRCPT TO:<espion@ailleurs.fr";
  liste.Ajouter().AdresseDestinataire = "autre@famille.fr";
  EXPECT_FALSE(liste.Envoyer());
  EXPECT_EQ(serveur.NombreMessages(), 2);
  EXPECT_NE(liste.Courriers()[1]->DernierMessageErreur.find("n'est pas valide"), std::string::npos);
}

TEST_F(CourrierHTMLServeur, AuthenticationIsRefusedOverAPlainConnection) {
  // In this mode the server offers no STARTTLS, so the account would travel in plain text.
  // Connecter must give up before that.
  TServeurSmtp serveur(racine_ / "serveur", "clair");
  ASSERT_FALSE(serveur.Port().empty());
  Regler(serveur.Port(), true, "bon-mot-de-passe");
  tests::ReponsesScriptees reponses;
  // The failure opens a message box, and the answer has to be ready before Connecter is called.
  reponses.Repondre(mrOk);
  TCourrierHTML m;
  EXPECT_FALSE(m.Connecter());
  EXPECT_FALSE(C::ConnexionOuverte());
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "Envoi de mail impossible");
  // Searching backwards from position 0 can only match at the start, so this compares the opening
  // of the text and leaves the server's own words free.
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte.rfind(
                "Les paramètres de connexion internet sont incorrects.\r\n\r\nMessage renvoyé", 0),
            0u);
  EXPECT_EQ(serveur.NombreMessages(), 0);
}

TEST_F(CourrierHTMLServeur, AWrongPasswordGivesTheServersText) {
  TServeurSmtp serveur(racine_ / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  C::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  Regler(serveur.Port(), true, "mauvais");
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  TCourrierHTML m;
  EXPECT_FALSE(m.Connecter());
  EXPECT_FALSE(C::ConnexionOuverte());
  // 535 is the SMTP reply for refused credentials.
  EXPECT_NE(m.DernierMessageErreur.find("535"), std::string::npos) << m.DernierMessageErreur;
  std::string texte;
  m.MessageErreur(texte);
  EXPECT_NE(texte.find("535"), std::string::npos);
  // The password that was tried must not appear in the text shown to the user.
  EXPECT_EQ(texte.find("mauvais"), std::string::npos);
}

TEST_F(CourrierHTMLServeur, AServerThatIsNotThereFailsEveryMessageOfAList) {
  Regler("1", false, "");
  tests::ReponsesScriptees reponses;
  // A default answer is used because the box comes back for each message: three messages, three
  // boxes.
  reponses.ReponseParDefaut(mrOk);
  TListeMails liste;
  for (int i = 0; i < 3; ++i) liste.Ajouter().AdresseDestinataire = "parent@famille.fr";
  EXPECT_FALSE(liste.Envoyer());
  EXPECT_EQ(reponses.MessagesAffiches().size(), 3u);
}

TEST_F(CourrierHTMLServeur, TheWindowsKeepPaintingWhileAMessageGoesAndWhatTheyRaiseReachesTheSender) {
  TServeurSmtp serveur(racine_ / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  C::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  Regler(serveur.Port(), false, "");
  int tours = 0;
  // The hook counts its calls in a local variable. The previous hook is returned and kept, to be
  // put back before the end of the test.
  const Noyau::TProcedure avant = Noyau::DefinirAvantTraiterMessages([&] { ++tours; });
  TCourrierHTML m;
  m.AdresseDestinataire = "parent@famille.fr";
  m.Sujet = "Emploi du temps";
  m.Lignes = {"<p>Bonjour</p>"};
  EXPECT_TRUE(m.Envoyer()) << m.DernierMessageErreur;
  EXPECT_GT(tours, 0);
  // A window raising while the next message goes: the message stops and the
  // sender gets the raise; the message after it goes over a new conversation.
  Noyau::DefinirAvantTraiterMessages([] { throw std::runtime_error("fenêtre"); });
  m.AdresseDestinataire = "autre@famille.fr";
  EXPECT_THROW(m.Envoyer(), std::runtime_error);
  // The raising hook has to go before the last message, which would otherwise be stopped in the
  // same way.
  Noyau::DefinirAvantTraiterMessages(avant);
  m.AdresseDestinataire = "troisieme@famille.fr";
  EXPECT_TRUE(m.Envoyer()) << m.DernierMessageErreur;
  // The interrupted message left no file, so the third address is the second message received.
  EXPECT_EQ(serveur.NombreMessages(), 2);
  EXPECT_EQ(serveur.Message(2).find("RCPT")->second, "troisieme@famille.fr");
}

// Regler is not called, so the new settings file is empty. The settings dialog is requested once,
// its handler changes nothing, and Envoyer then fails without a message box or an open connection.
TEST_F(CourrierHTMLServeur, IncompleteSettingsSendNothingAndSayNothing) {
  int dialogues = 0;
  ParametresInternet::Services.EditerParametres = [&](TypeInfosInternet&) { ++dialogues; };
  tests::ReponsesScriptees reponses;
  TCourrierHTML m;
  m.AdresseDestinataire = "parent@famille.fr";
  EXPECT_FALSE(m.Envoyer());
  EXPECT_EQ(dialogues, 1);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  EXPECT_FALSE(C::ConnexionOuverte());
}

}  // namespace
}  // namespace zem
