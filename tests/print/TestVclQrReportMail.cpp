// The report's pages as GIF pictures and the e-mail road: a mail per
// recipient with its pages attached, the pictures in a folder of the run
// removed afterwards, the pages without an address printed instead.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "print/framework/VclQrReport.h"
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

TEST(VclQrReportMail, EachRecipientGetsHisPagesAndThePicturesGoAfterwards) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    TQRVCLReport report;
    report.ModeMail = mode;
    // The rows this mode produces, each the page of a recipient.
    std::vector<std::pair<const Destinataire*, int>> lignes;
    for (const Destinataire& d : Destinataires)
      if (report.PageAProduire(d.adresse))
        for (int p = 1; p <= d.pages; ++p) lignes.push_back({&d, p});
    ASSERT_EQ(lignes.size(), mode == 1 ? 6u : 1u);
    std::uint32_t derniere = 0;
    report.OnLire = [&](TQRVCLReport& r, std::uint32_t ligne) {
      if (ligne == derniere || r.ModeMail != 1) return;  // each row once
      derniere = ligne;
      const auto& [d, p] = lignes[ligne - 1];
      if (p == 1)
        r.AjouterMail("Convocation", d->adresse, d->nom, r.NombreDePages(ligne));
      else
        r.AjouterPieceJointe(r.NombreDePages(ligne));
    };
    report.OnDefinirColonne = [](TQRVCLReport&, TQRVCLBande& b) {
      b.AjouterColonne(0, 255, 500, [](TQRVCLBande& bande, std::uint32_t, TEtatLigne&, QPainter&,
                                       const QRectF& r) {
        bande.EcrireTexte(r, Qt::AlignLeft, "Rendez-vous");
      });
    };
    report.CalculerLignesParPage();
    report.LignesParPage = 1;
    ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(lignes.size()), false));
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

}  // namespace
}  // namespace zem::tests
