// The report's pages as GIF pictures and the e-mail road: a mail per
// recipient with its pages attached, the pictures in a folder of the run
// removed afterwards, the pages without an address printed instead; the
// mails as a mail server on loopback receives them.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "print/framework/VclQrReport.h"
#include "publish/ServeurSmtp.h"
#include "publish/mail/CourrierHTML.h"
#include "publish/mail/ParametresInternet.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;

QImage Damier(int l, int h, QRgb a, QRgb b) {
  QImage i(l, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) i.setPixel(x, y, (x / 3 + y / 3) % 2 ? a : b);
  return i;
}

TEST(ImageEnGif, FewColoursComeBackExactlyManyTakeTheNearest) {
  DossierTemporaire dossier;
  const std::string f = dossier.fichier("page.gif");
  const QImage image = Damier(40, 30, qRgb(12, 34, 56), qRgb(250, 250, 250));
  EXPECT_TRUE(VclQrReport::ImageEnGif(image, f, 1));
  const QImage lue = VclQrReport::LireGif(f).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(lue.size(), image.size());
  EXPECT_EQ(lue, image);
  // A gradient of 1,000 colours: each pixel within the palette's step.
  QImage degrade(100, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 100; ++x) degrade.setPixel(x, y, qRgb(x * 2, y * 25, 255 - x));
  EXPECT_TRUE(VclQrReport::ImageEnGif(degrade, f, 1));
  const QImage proche = VclQrReport::LireGif(f).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(proche.size(), degrade.size());
  for (const QPoint p : {QPoint(0, 0), QPoint(57, 3), QPoint(99, 9)}) {
    const QRgb a = degrade.pixel(p), b = proche.pixel(p);
    EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 60);
  }
}

TEST(ImageEnGif, ALaterPageIsStackedUnderTheFirst) {
  DossierTemporaire dossier;
  const std::string f = dossier.fichier("pages.gif");
  const QImage premiere = Damier(40, 30, qRgb(200, 0, 0), qRgb(255, 255, 255));
  ASSERT_TRUE(VclQrReport::ImageEnGif(premiere, f, 1));
  // Twice as wide: stretched to the first's width, half its height.
  EXPECT_FALSE(VclQrReport::ImageEnGif(Damier(80, 20, qRgb(0, 0, 200), qRgb(0, 0, 200)), f, 2));
  const QImage pile = VclQrReport::LireGif(f).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(pile.size(), QSize(40, 40));
  EXPECT_EQ(pile.copy(0, 0, 40, 30), premiere);
  EXPECT_EQ(pile.pixel(20, 35), qRgb(0, 0, 200));
  // Page 1 over an existing file writes it anew.
  EXPECT_TRUE(VclQrReport::ImageEnGif(premiere, f, 1));
  EXPECT_EQ(VclQrReport::LireGif(f).size(), QSize(40, 30));
}

// Three recipients, one page a row: A (3 pages), B without an address
// (1 page), C (3 pages).
struct Destinataire {
  std::string nom, adresse;
  int pages;
};
const std::vector<Destinataire> Destinataires = {
    {" Alice ", "alice@exemple.fr", 3}, {"Bruno", "", 1}, {"Chloé", "chloe@exemple.fr", 3}};

struct Courrier {
  std::string adresse, nom, sujet;
  std::vector<std::string> pieces;
  bool fichiersPresents = true;
};

// The convocations of the three recipients in a mail mode, one page a row:
// the rows that mode produces, the first page of each recipient opening his
// mail and the following ones attached to it.
struct Convocations {
  explicit Convocations(int mode) {
    report.ModeMail = mode;
    for (const Destinataire& d : Destinataires)
      if (report.PageAProduire(d.adresse))
        for (int p = 1; p <= d.pages; ++p) lignes.push_back({&d, p});
    report.OnLire = [this](TQRVCLReport& r, std::uint32_t ligne) {
      if (ligne == derniere || r.ModeMail != 1) return;  // each row once
      derniere = ligne;
      const auto& [d, p] = lignes[ligne - 1];
      if (p == 1)
        r.AjouterMail("Convocation", d->adresse, d->nom, r.NombreDePages(ligne));
      else
        r.AjouterPieceJointe(r.NombreDePages(ligne));
    };
    report.OnDefinirColonne = [this](TQRVCLReport&, TQRVCLBande& b) {
      b.AjouterColonne(0, 255, 500, [this](TQRVCLBande& bande, std::uint32_t ligne, TEtatLigne&,
                                           QPainter&, const QRectF& r) {
        // Each page its own text, so that no two pictures are alike.
        if (ligne >= 1 && ligne <= lignes.size())
          bande.EcrireTexte(r, Qt::AlignLeft,
                            "Rendez-vous " + lignes[ligne - 1].first->nom + " " +
                                std::to_string(lignes[ligne - 1].second));
      });
    };
    report.CalculerLignesParPage();
    report.LignesParPage = 1;
  }
  Convocations(const Convocations&) = delete;
  Convocations& operator=(const Convocations&) = delete;
  bool Preparer() { return report.Preparer(static_cast<std::uint32_t>(lignes.size()), false); }

  TQRVCLReport report;
  std::vector<std::pair<const Destinataire*, int>> lignes;
  std::uint32_t derniere = 0;
};

TEST(VclQrReportMail, EachRecipientGetsHisPagesAndThePicturesGoAfterwards) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Convocations convocations(mode);
    TQRVCLReport& report = convocations.report;
    ASSERT_EQ(convocations.lignes.size(), mode == 1 ? 6u : 1u);
    ASSERT_TRUE(convocations.Preparer());
    std::vector<Courrier> envoyes;
    std::string dossier;
    fs::perms droits = fs::perms::unknown;
    auto anciens = VclQrReport::Services();
    VclQrReport::Services().EnvoyerMails = [&](TListeMails& mails) {
      for (const auto& c : mails.Courriers()) {
        Courrier e{c->AdresseDestinataire, c->NomDestinataire, c->Sujet, c->PiecesJointes};
        for (const std::string& f : c->PiecesJointes) {
          e.fichiersPresents &= fs::exists(PagesDeCode::AnsiVersUtf8(f));
          dossier = fs::path(f).parent_path().string();
          droits = fs::status(dossier).permissions();
        }
        envoyes.push_back(e);
      }
      return true;
    };
    std::vector<bool> lances;
    VclQrReport::Services().Lancer = [&](TQRVCLReport& r, bool apercu) {
      lances.push_back(apercu);
      r.PageEnImage(1, 20);
      return true;
    };
    if (mode == 1) {
      EXPECT_TRUE(report.EnvoyerParMail());
      ASSERT_EQ(envoyes.size(), 2u);
      EXPECT_EQ(envoyes[0].adresse, "alice@exemple.fr");
      EXPECT_EQ(envoyes[0].nom, "Alice");
      EXPECT_EQ(envoyes[0].sujet, "Convocation");
      EXPECT_EQ(envoyes[1].adresse, "chloe@exemple.fr");
      for (std::size_t m = 0; m < 2; ++m) {
        ASSERT_EQ(envoyes[m].pieces.size(), 3u);
        EXPECT_TRUE(envoyes[m].fichiersPresents);
        for (std::size_t p = 0; p < 3; ++p)
          EXPECT_EQ(fs::path(envoyes[m].pieces[p]).filename().string(),
                    "REPORT00" + std::to_string(3 * m + p + 1) + ".gif");
      }
      // The run's own folder, its owner's only, and gone afterwards.
      ASSERT_FALSE(dossier.empty());
      EXPECT_EQ(droits & fs::perms::all, fs::perms::owner_all);
      EXPECT_NE(fs::path(dossier), fs::temp_directory_path());
      EXPECT_FALSE(fs::exists(dossier));
      EXPECT_TRUE(lances.empty());
    } else {
      EXPECT_TRUE(report.ImprimerSansMail());
      EXPECT_TRUE(envoyes.empty());
      EXPECT_EQ(lances, (std::vector<bool>{false}));
    }
    EXPECT_TRUE(report.Mails.Courriers().empty());
    EXPECT_EQ(report.FichierPage(1), "");
    VclQrReport::Services() = anciens;
  }
}

TEST(VclQrReportMail, APageBeforeAnyMailIsAttachedToNone) {
  TQRVCLReport report;
  report.AjouterPieceJointe(1);
  EXPECT_TRUE(report.Mails.Courriers().empty());
  // The road's page choice.
  struct Cas {
    int mode;
    const char* adresse;
    bool mail, imprimante;
  };
  for (const Cas c : {Cas{0, "", false, true}, Cas{0, "a@b.fr", false, true}, Cas{1, "a@b.fr", true, false},
                      Cas{1, "", false, false}, Cas{2, "", false, true}, Cas{2, "a@b.fr", false, false}}) {
    report.ModeMail = c.mode;
    EXPECT_EQ(report.PagePourMail(c.adresse), c.mail) << c.mode << c.adresse;
    EXPECT_EQ(report.PagePourImprimante(c.adresse), c.imprimante) << c.mode << c.adresse;
    EXPECT_EQ(report.PageAProduire(c.adresse), c.mail || c.imprimante);
  }
}

TEST(VclQrReportMail, TheFolderIsRemovedWhenSendingFails) {
  TQRVCLReport report;
  report.OnDefinirColonne = [](TQRVCLReport&, TQRVCLBande& b) {
    b.AjouterColonne(0, 255, 500, nullptr);
  };
  report.OnLire = [](TQRVCLReport& r, std::uint32_t l) {
    if (r.Mails.Courriers().empty()) r.AjouterMail("S", "x@y.fr", "X", r.NombreDePages(l));
  };
  report.CalculerLignesParPage();
  ASSERT_TRUE(report.Preparer(2, false));
  std::string fichier;
  auto anciens = VclQrReport::Services();
  VclQrReport::Services().EnvoyerMails = [&](TListeMails& m) {
    fichier = m.Courriers().front()->PiecesJointes.front();
    return false;
  };
  EXPECT_FALSE(report.EnvoyerParMail());
  VclQrReport::Services() = anciens;
  ASSERT_FALSE(fichier.empty());
  EXPECT_FALSE(fs::exists(fs::path(fichier).parent_path()));
}

// The same convocations sent to a mail server on loopback through the mail
// layer: each recipient with an address gets one mail carrying his pages'
// pictures byte for byte; the page without an address is printed in mode 2
// and goes in no mail.
class VclQrReportServeur : public testing::Test {
 protected:
  void SetUp() override {
    racine_ = fs::path(testing::TempDir()) / ("rapport-smtp-" + std::to_string(::getpid()));
    fs::remove_all(racine_);
    fs::create_directories(racine_);
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
  }
  void TearDown() override {
    CourrierHTML::FermerConnexion();
    CourrierHTML::DefinirCertificatsSupplementaires("");
    Registre::DefinirFichierReglages("");
    fs::remove_all(racine_);
  }
  fs::path racine_;
};

std::string Empreinte(const std::string& fichier) {
  std::ifstream f(fs::path(PagesDeCode::AnsiVersUtf8(fichier)), std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (octets.empty()) return {};
  const QByteArray hex =
      QCryptographicHash::hash(QByteArray(octets.data(), static_cast<qsizetype>(octets.size())),
                               QCryptographicHash::Sha256)
          .toHex();
  return std::string(hex.constData(), static_cast<std::size_t>(hex.size()));
}

TEST_F(VclQrReportServeur, ThePagesReachEachRecipientAsGifPictures) {
  TServeurSmtp serveur(racine_ / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  CourrierHTML::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  TypeInfosInternet reglages;
  reglages.ServeurSMTP = "localhost";
  reglages.PortSMTP = serveur.Port();
  reglages.Email = "vie.scolaire@college.fr";
  reglages.Nom = "Collège Jean Moulin";
  ASSERT_TRUE(ParametresInternet::EcrireRegistreCorvane(reglages, true));

  // Mode 1: what each page's picture was while the mails went, taken by a
  // look at the files from inside the mail layer's own sending.
  Convocations mail(1);
  ASSERT_TRUE(mail.Preparer());
  std::map<std::string, std::string> empreintes;  // file name -> digest
  std::string dossier;
  auto anciens = VclQrReport::Services();
  VclQrReport::Services().EnvoyerMails = [&](TListeMails& mails) {
    for (const auto& c : mails.Courriers())
      for (const std::string& f : c->PiecesJointes) {
        const QImage page = VclQrReport::LireGif(f);
        EXPECT_FALSE(page.isNull()) << f;
        EXPECT_EQ(page.size(), QSize(827, 1169)) << f;  // A4 at 100 dpi
        empreintes[fs::path(f).filename().string()] = Empreinte(f);
        dossier = fs::path(PagesDeCode::AnsiVersUtf8(f)).parent_path().string();
      }
    return mails.Envoyer();
  };
  const bool envoye = mail.report.EnvoyerParMail();
  VclQrReport::Services() = anciens;
  ASSERT_TRUE(envoye);
  ASSERT_EQ(empreintes.size(), 6u);
  ASSERT_EQ(serveur.NombreMessages(), 2);
  struct Attendu {
    const char* adresse;
    const char* destinataire;
    int premiere;
  };
  std::set<std::string> vues;
  for (const auto& [n, a] : {std::pair{1, Attendu{"alice@exemple.fr", "\"Alice\" <alice@exemple.fr>", 1}},
                             std::pair{2, Attendu{"chloe@exemple.fr", "", 4}}}) {
    SCOPED_TRACE(n);
    const auto m = serveur.Message(n);
    ASSERT_EQ(m.count("RCPT"), 1u);
    EXPECT_EQ(m.find("RCPT")->second, a.adresse);
    if (*a.destinataire) {
      EXPECT_EQ(m.find("To")->second, a.destinataire);
    }
    EXPECT_EQ(m.find("Subject")->second, "Convocation");
    EXPECT_EQ(m.find("MAILFROM")->second, "vie.scolaire@college.fr");
    // Three pictures, in page order, each the very file of its page.
    std::vector<std::string> pieces;
    const auto [debut, fin] = m.equal_range("AttachmentSha256");
    for (auto i = debut; i != fin; ++i) {
      const std::string nom = i->second.substr(0, i->second.find(' '));
      pieces.push_back(nom);
      ASSERT_EQ(empreintes.count(nom), 1u) << nom;
      EXPECT_EQ(i->second.substr(nom.size() + 1), empreintes[nom]) << nom;
      vues.insert(empreintes[nom]);
    }
    std::vector<std::string> attendues;
    for (int p = a.premiere; p < a.premiere + 3; ++p)
      attendues.push_back("REPORT00" + std::to_string(p) + ".gif");
    EXPECT_EQ(pieces, attendues);
    const auto [d2, f2] = m.equal_range("Attachment");
    for (auto i = d2; i != f2; ++i) EXPECT_EQ(i->second.substr(i->second.rfind(' ') + 1), "base64");
  }
  EXPECT_EQ(vues.size(), 6u);  // six different pictures
  // Nothing of the pictures left behind.
  ASSERT_FALSE(dossier.empty());
  EXPECT_FALSE(fs::exists(dossier));
  EXPECT_TRUE(mail.report.Mails.Courriers().empty());

  // Mode 2: the page without an address goes to the printer, nothing to the
  // server.
  Convocations papier(2);
  ASSERT_EQ(papier.lignes.size(), 1u);
  ASSERT_EQ(papier.lignes[0].first->adresse, "");
  ASSERT_TRUE(papier.Preparer());
  std::vector<bool> lances;
  VclQrReport::Services().Lancer = [&](TQRVCLReport& r, bool apercu) {
    lances.push_back(apercu);
    return r.NombrePages == 1;
  };
  const bool imprime = papier.report.ImprimerSansMail();
  VclQrReport::Services() = anciens;
  EXPECT_TRUE(imprime);
  EXPECT_EQ(lances, (std::vector<bool>{false}));
  EXPECT_EQ(serveur.NombreMessages(), 2);
}

}  // namespace
}  // namespace zem::tests
