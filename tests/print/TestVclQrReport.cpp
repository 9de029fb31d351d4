// The report of the list prints and its page bands: the row walk page by
// page, frames and separators, the black-and-white rule, the header and
// footer labels, the cell helpers, the refusals, the launch; the settings
// of a print number.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Registre.h"
#include "print/plannings/WinImpression.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/XeSkinFormImpression.h"
#include "print/framework/vclprint.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// What the band told the column procedure of each row, page by page.
struct Ligne {
  std::uint32_t page, rang, courante;
  TEtatLigne etat;
};

std::string Drapeaux(const TEtatLigne& e) {
  std::string s;
  for (const bool b : {e.EstLigneFixe, e.EstLigneDonnee, e.EstPremiereLigneDonnees,
                       e.EstDerniereLigneDePage, e.EstDerniereLigneDonnees, e.LigneLue})
    s += b ? '1' : '0';
  return s;
}

// A report of two columns whose rows per page are forced, and which records
// the rows read and the rows drawn.
struct ReportDeTest {
  TQRVCLReport report;
  std::vector<std::uint32_t> lues;
  std::vector<Ligne> dessinees;
  std::uint32_t page = 0;
  ReportDeTest() {
    report.OnLire = [this](TQRVCLReport&, std::uint32_t l) { lues.push_back(l); };
    report.OnDefinirColonne = [this](TQRVCLReport& r, TQRVCLBande& b) {
      for (int k = 0; k < 2; ++k)
        b.AjouterColonneMethode(
            0, 255, 300,
            [this, &r](TQRVCLBande& bande, std::uint32_t rang, TEtatLigne& e, QPainter&,
                       const QRectF& cellule, std::intptr_t colonne) {
              if (colonne == 1) dessinees.push_back({static_cast<std::uint32_t>(bande.Page()), rang,
                                                     r.LigneCourante, e});
              if (r.Enregistreur)
                r.Enregistreur("cellule " + std::to_string(rang) + " " + std::to_string(colonne));
              (void)cellule;
            },
            k + 1);
    };
  }
  bool Preparer(std::uint32_t lignes, std::uint32_t parPage) {
    report.CalculerLignesParPage();
    report.LignesParPage = parPage;
    return report.Preparer(lignes, false);
  }
  void ToutDessiner() {
    for (std::uint32_t p = 1; p <= report.NombrePages; ++p) report.PageEnImage(p, 20);
  }
};

TEST(VclQrReport, TheRowWalkPageByPage) {
  struct Cas {
    std::uint32_t lignes, parPage, pages;
    // Per page: its rows' flags (fixed, data, first data, last of page,
    // last data, read), one group per row.
    std::vector<std::string> drapeaux;
  };
  const Cas cas[] = {
      {7, 3, 3,
       {"100000 011001 010001 010101", "100000 011001 010001 010101",
        "100000 011011 010000 010100"}},
      {10, 10, 1, {}},
      {25, 10, 3, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    ReportDeTest t;
    ASSERT_TRUE(t.Preparer(c.lignes, c.parPage));
    EXPECT_EQ(t.report.NombrePages, c.pages);
    EXPECT_EQ(t.report.Pages.size(), c.pages);
    t.ToutDessiner();
    // Every row of every page is drawn, the rows after the last unread;
    // no row past the print is ever read, each row in order.
    ASSERT_EQ(t.dessinees.size(), static_cast<std::size_t>(c.pages * (1 + c.parPage)));
    std::vector<std::uint32_t> attendues;
    for (std::uint32_t p = 0; p < c.pages; ++p) {
      attendues.push_back(p * c.parPage + 1);  // the page's first row, before its rows
      for (std::uint32_t l = p * c.parPage + 1; l <= std::min(c.lignes, (p + 1) * c.parPage); ++l)
        attendues.push_back(l);
    }
    EXPECT_EQ(t.lues, attendues);
    std::size_t lues = 0, derniere = 0;
    for (const Ligne& l : t.dessinees) {
      lues += l.etat.LigneLue;
      derniere += l.etat.EstDerniereLigneDonnees;
      if (l.etat.EstDerniereLigneDonnees) {
        EXPECT_EQ(l.courante, c.lignes);
      }
    }
    EXPECT_EQ(lues, c.lignes);
    EXPECT_EQ(derniere, 1u);
    for (std::size_t p = 0; p < c.drapeaux.size(); ++p) {
      std::string vus;
      for (const Ligne& l : t.dessinees) {
        if (l.page == p + 1) vus += (vus.empty() ? "" : " ") + Drapeaux(l.etat);
      }
      EXPECT_EQ(vus, c.drapeaux[p]) << "page " << p + 1;
    }
  }
}

// The sides each cell of a page gets: "row:first column,second column;".
std::string Cotes(ReportDeTest& t, std::uint32_t page) {
  std::map<std::pair<int, int>, int> cotes;
  std::pair<int, int> cellule{-1, -1};
  t.report.Enregistreur = [&](const std::string& e) {
    std::istringstream in(e);
    std::string op;
    in >> op;
    if (op == "cellule") {
      in >> cellule.first >> cellule.second;
      cotes[cellule] |= 0;
    } else if (op == "bord") {
      int x, y, w, h, c;
      in >> x >> y >> w >> h >> c;
      cotes[cellule] |= c;
    }
  };
  t.report.PageEnImage(page, 20);
  t.report.Enregistreur = nullptr;
  std::string s;
  for (int r = 0; r <= static_cast<int>(t.report.LignesParPage); ++r)
    s += std::to_string(r) + ":" + std::to_string(cotes[{r, 1}]) + "," +
         std::to_string(cotes[{r, 2}]) + ";";
  return s;
}

TEST(VclQrReport, FramesAndSeparators) {
  struct Cas {
    const char* nom;
    bool cadre, lignes, colonnes;
    std::uint32_t horsCadre, n, parPage, page;
    const char* cotes;
  };
  // Sides: 8 top, 4 right, 2 bottom, 1 left.
  const Cas cas[] = {
      {"frame", true, false, false, 0, 2, 3, 1, "0:3,6;1:9,12;2:3,6;3:0,0;"},
      {"frame, last row out", true, false, false, 1, 3, 3, 1, "0:3,6;1:9,12;2:3,6;3:8,8;"},
      {"frame, one row a page", true, false, false, 0, 2, 1, 1, "0:3,6;1:11,14;"},
      {"frame, one row a page, page 2", true, false, false, 0, 2, 1, 2, "0:3,6;1:11,14;"},
      {"separators", false, true, true, 0, 2, 3, 1, "0:0,0;1:15,15;2:15,15;3:0,0;"},
      {"line separators, last row out", false, true, false, 1, 2, 3, 1,
       "0:0,0;1:10,10;2:0,0;3:0,0;"},
      {"column separators", false, false, true, 0, 1, 1, 1, "0:0,0;1:5,5;"},
      {"nothing", false, false, false, 0, 2, 3, 1, "0:0,0;1:0,0;2:0,0;3:0,0;"},
      {"frame and both separators", true, true, true, 0, 2, 3, 1, "0:3,6;1:15,15;2:15,15;3:0,0;"},
      {"frame and both separators, last row out", true, true, true, 1, 3, 3, 1,
       "0:3,6;1:15,15;2:15,15;3:8,8;"},
      // One row, left out of the frame: the frame closes under the titles
      // and that row only gets its top side.
      {"one row a page, the only row out", true, false, false, 1, 1, 1, 1, "0:3,6;1:8,8;"},
      {"separators, one row a page, last row out", false, true, true, 1, 2, 1, 2, "0:0,0;1:0,0;"},
      {"separators, one row a page", false, true, true, 0, 2, 1, 2, "0:0,0;1:15,15;"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReportDeTest t;
    t.report.Encadrement = c.cadre;
    t.report.TraitSeparation = c.lignes;
    t.report.TraitSeparationColonne = c.colonnes;
    t.report.LignesFinHorsCadre = c.horsCadre;
    ASSERT_TRUE(t.Preparer(c.n, c.parPage));
    EXPECT_EQ(Cotes(t, c.page), c.cotes);
  }
}

int PixelsSombres(const QImage& image, const QRect& zone) {
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (qGray(image.pixel(x, y)) < 240) ++n;  // any ink
  return n;
}

TEST(VclQrReport, APageDrawsItsFrameBetweenTheMargins) {
  ReportDeTest t;
  t.report.Encadrement = true;
  t.report.ImprimeCopyRight = false;
  ASSERT_TRUE(t.Preparer(3, 3));
  const QImage page = t.report.PageEnImage(1, 100);
  EXPECT_EQ(page.width(), 827);  // A4 at 100 dpi
  const double echelle = 100 / 254.0;
  const int marge = 39;  // 10 mm
  const int haut = static_cast<int>((100 + t.report.HauteurEntete) * echelle);
  const int bas = static_cast<int>((100 + t.report.HauteurEntete + 4 * t.report.HauteurLigne) * echelle);
  // The frame's left side, along the rows; nothing in the margins, nothing
  // under the last row.
  EXPECT_GT(PixelsSombres(page, QRect(marge - 1, haut, 3, bas - haut)), (bas - haut) / 2);
  EXPECT_EQ(PixelsSombres(page, QRect(0, 0, page.width(), marge - 2)), 0);
  EXPECT_EQ(PixelsSombres(page, QRect(0, 0, marge - 2, page.height())), 0);
  EXPECT_EQ(PixelsSombres(page, QRect(0, bas + 3, page.width(), page.height() - bas - 3)), 0);
}

TEST(VclQrReport, TheBlackAndWhiteRule) {
  const QColor skin(0x12, 0x34, 0x56);
  struct Cas {
    QColor c;
    bool fond;
    QColor attendue;
  };
  const Cas cas[] = {
      {QColor(0xAD, 0xD8, 0xE6), true, Qt::white},         // light blue fill
      {QColor(0xC0, 0xC0, 0xC0), true, QColor(0xC0, 0xC0, 0xC0)},  // silver kept
      {QColor(0x80, 0x80, 0x80), true, QColor(0x80, 0x80, 0x80)},
      {skin, true, skin},                                    // the skin's colour 0 kept
      {QColor(0, 0, 0), true, QColor(0, 0, 0)},
      {QColor(0xFF, 0, 0), false, QColor(0, 0, 0)},          // red text
      {QColor(0x80, 0x80, 0x80), false, QColor(0x80, 0x80, 0x80)},
      {QColor(0xF0, 0xF0, 0xF0), false, QColor(0xF0, 0xF0, 0xF0)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<unsigned>(c.c.rgb()));
    const QColor vue = c.fond ? VclQrBande::CouleurFond(c.c, false, skin)
                              : VclQrBande::CouleurTexte(c.c, false);
    EXPECT_EQ(vue.rgb(), c.attendue.rgb());
    // In colour, nothing changes.
    EXPECT_EQ((c.fond ? VclQrBande::CouleurFond(c.c, true, skin)
                      : VclQrBande::CouleurTexte(c.c, true)).rgb(), c.c.rgb());
  }
  TQRVCLReport r;
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(200, 40, 10));
  image.setPixel(1, 0, qRgb(255, 255, 255));
  EXPECT_EQ(r.ImageImprimee(image).pixel(0, 0), qRgb(200, 40, 10));
  r.Couleur = false;
  const QImage grise = r.ImageImprimee(image);
  // 0.30 * 200 + 0.59 * 40 + 0.11 * 10 = 84.7
  EXPECT_EQ(grise.pixel(0, 0), qRgb(85, 85, 85));
  EXPECT_EQ(grise.pixel(1, 0), qRgb(255, 255, 255));
}

TEST(VclQrReport, HeaderAndFooterLabels) {
  struct Cas {
    int taille;
    double titre, date, precis, pied, fixe;
  };
  for (const Cas c : {Cas{10, 12, 8, 11, 10, 6}, Cas{12, 14, 8, 13, 12, 6}, Cas{9, 11, 8, 10, 9, 6},
                      Cas{5, 7, 4, 6, 5, 2}, Cas{3, 5, 2, 4, 3, 1}, Cas{1, 3, 1, 2, 1, 1}}) {
    SCOPED_TRACE(c.taille);
    TQRVCLReport r;
    r.TaillePolice = c.taille;
    r.ImprimeNomBaseEnTete = true;
    r.CreerBandesEnteteEtPied();
    ASSERT_EQ(r.Entete.size(), 4u);
    ASSERT_EQ(r.Pied.size(), 2u);
    EXPECT_EQ(r.Entete[0].Taille, c.titre);
    EXPECT_TRUE(r.Entete[0].Gras);
    EXPECT_EQ(r.Entete[1].Taille, c.date);
    EXPECT_EQ(r.Entete[2].Taille, c.date);
    EXPECT_EQ(r.Entete[3].Taille, c.precis);
    EXPECT_TRUE(r.Entete[3].Gras && r.Entete[3].Italique);
    EXPECT_EQ(r.Pied[0].Taille, c.pied);
    EXPECT_TRUE(r.Pied[0].Gras);
    EXPECT_EQ(r.Pied[1].Taille, c.fixe);
  }
  // Without a page header the titles take no height: only the date line.
  TQRVCLReport r;
  r.TitrePage = "Titre";
  r.TitrePrecisPage = "Précis";
  r.ImprimeEnteteDePage = false;
  r.CreerBandesEnteteEtPied();
  EXPECT_EQ(r.Entete[0].Texte, "");
  EXPECT_EQ(r.Entete[3].Texte, "");
  EXPECT_DOUBLE_EQ(r.HauteurEntete, r.Entete[1].Hauteur);
  r.ImprimeDate = r.ImprimeNumeroPage = false;
  r.CreerBandesEnteteEtPied();
  EXPECT_DOUBLE_EQ(r.HauteurEntete, 0);
  // With it: 1.5 title + date + 1.5 precise title, and half the precise
  // title below it.
  r.ImprimeEnteteDePage = r.ImprimeDate = true;
  r.CreerBandesEnteteEtPied();
  const double h = 1.5 * r.Entete[0].Hauteur + r.Entete[1].Hauteur + 1.5 * r.Entete[3].Hauteur;
  EXPECT_DOUBLE_EQ(r.HauteurEntete, h + r.Entete[3].Hauteur / 2);
  EXPECT_DOUBLE_EQ(r.Entete[3].Haut, h - r.Entete[3].Hauteur);
  // A title wider than the page is cut and ends with one ".".
  r.TitrePage = std::string(400, 'W');
  r.CreerBandesEnteteEtPied();
  const std::string& t = r.Entete[0].Texte;
  ASSERT_GT(t.size(), 2u);
  ASSERT_LT(t.size(), 400u);
  EXPECT_EQ(t.back(), '.');
  EXPECT_EQ(t.substr(0, t.size() - 1), std::string(t.size() - 1, 'W'));
  // The footer: its text, the fixed footer's height when there is none.
  r.PiedPage = "Pied";
  r.CreerBandesEnteteEtPied();
  EXPECT_DOUBLE_EQ(r.HauteurPied, r.Pied[0].Hauteur);
  r.ImprimePiedDePage = false;
  r.CreerBandesEnteteEtPied();
  EXPECT_DOUBLE_EQ(r.HauteurPied, r.Pied[1].Hauteur);
}

TEST(VclQrReport, CellHelpers) {
  ReportDeTest t;
  ASSERT_TRUE(t.Preparer(3, 3));
  TQRVCLBande& b = *t.report.Pages[0];
  const double i = b.LargeurTexte("i");
  // Cutting a text to its cell.
  struct Cas {
    const char* nom;
    std::string texte, suffixe;
    double largeur;
    bool coupe;
  };
  const Cas cas[] = {
      {"fits", "abc", ".", b.LargeurTexte("abc") + 2 * i + 1, false},
      {"cut", "abcdefgh", ".", b.LargeurTexte("abcd.") + 2 * i + 0.5, true},
      {"cut with a longer suffix", "abcdefgh", "...", b.LargeurTexte("abc...") + 2 * i + 0.5, true},
      {"narrower than two i", "abc", ".", 2 * i, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string texte = c.texte;
    EXPECT_EQ(b.TronquerTexte(texte, 0, c.suffixe, QRectF(0, 0, c.largeur, 40)), c.coupe);
    const double a = c.largeur - 2 * i;
    if (a <= 0) {
      EXPECT_EQ(texte, "");
      continue;
    }
    EXPECT_LT(b.LargeurTexte(texte), a);
    if (c.coupe) {
      EXPECT_EQ(texte.substr(texte.size() - c.suffixe.size()), c.suffixe);
      // The longest part that fits: one character more would not.
      const std::string plus = c.texte.substr(0, texte.size() - c.suffixe.size() + 1) + c.suffixe;
      EXPECT_GE(b.LargeurTexte(plus), a);
    } else {
      EXPECT_EQ(texte, c.texte);
    }
  }
  // Shrinking: never under one point, whatever the minimum.
  b.DefinirPolice(Qt::black, false);
  std::string long_ = std::string(300, 'W');
  EXPECT_TRUE(b.AjusterTexte(long_, QRectF(0, 0, 100, 40), -5, true, "."));
  EXPECT_EQ(b.TaillePolice(), 1);
  b.DefinirPolice(Qt::black, false);
  std::string court = "W";
  EXPECT_FALSE(b.AjusterTexte(court, QRectF(0, 0, 1000, 40), 6, true, "."));
  EXPECT_EQ(b.TaillePolice(), t.report.TaillePolice);
  b.DefinirPolice(Qt::black, false);
  std::string moyen = "WWWWWWWWWW";
  b.AjusterTexte(moyen, QRectF(0, 0, b.LargeurTexte(moyen) * 0.6, 40), 8, false, ".");
  EXPECT_EQ(b.TaillePolice(), 7);  // one under the minimum, as it stops
  // A line written, the rectangle moved down by the advance, the height of
  // "T" at least, not at all for a negative advance.
  b.DefinirPolice(Qt::black, false);
  const double hauteurT =
      QFontMetricsF(t.report.Police(t.report.TaillePolice), &VclQrReport::DeviceMesure()).height();
  for (const auto& [avance, descente] :
       {std::pair{100.0, 100.0}, std::pair{1.0, hauteurT}, std::pair{-5.0, 0.0}}) {
    QRectF ligne(0, 50, 500, 400);
    b.EcrireLigne(ligne, Qt::AlignLeft, "Ligne", avance);
    EXPECT_DOUBLE_EQ(ligne.top(), 50 + descente) << avance;
    EXPECT_DOUBLE_EQ(ligne.bottom(), 450);
  }
  // The centred square.
  struct Carre {
    QRect r;
    double p;
    QRect attendu;
  };
  for (const Carre c : {Carre{QRect(0, 0, 100, 40), 0.875, QRect(32, 2, 35, 35)},
                        Carre{QRect(10, 10, 40, 100), 1, QRect(10, 40, 40, 40)},
                        Carre{QRect(0, 0, 9, 9), 0.5, QRect(2, 2, 5, 5)}}) {
    QRect r = c.r;
    TQRVCLReport::CarreCentre(r, c.p);
    EXPECT_EQ(r, c.attendu);
  }
  // Rectangles over columns and rows of the page being drawn.
  t.report.Enregistreur = [&](const std::string&) {};
  QRectF colonnes, lignes;
  t.report.Pages[0]->AjouterColonneMethode(
      0, 255, 200,
      [&](TQRVCLBande& bande, std::uint32_t rang, TEtatLigne&, QPainter&, const QRectF& r,
          std::intptr_t) {
        if (rang != 1) return;
        colonnes = bande.RectColonnes(r, 2, 3);
        lignes = bande.RectLignes(r, 2, 2);
      },
      0);
  t.report.PageEnImage(1, 20);
  const double x0 = 10 * t.report.MargeGauche, y0 = 10 * t.report.MargeHaut + t.report.HauteurEntete;
  const double h = t.report.HauteurLigne;
  EXPECT_DOUBLE_EQ(colonnes.left(), x0 + 300);
  EXPECT_DOUBLE_EQ(colonnes.width(), 500);
  EXPECT_DOUBLE_EQ(lignes.top(), y0 + 2 * h);  // the third row of the page
  EXPECT_DOUBLE_EQ(lignes.height(), h);
}

TEST(VclQrReport, TheTrialRunMeasuresTheTextItIsGiven) {
  TQRVCLReport r;
  r.OnDefinirColonne = [](TQRVCLReport&, TQRVCLBande& b) { b.AjouterColonne(0, 255, 100, nullptr); };
  r.TexteAMesurer = std::string(200, 'W');
  r.StyleTexteAMesurer = 1;
  r.CalculerLignesParPage();
  ASSERT_GT(r.LargeurImprimable, 0);
  EXPECT_GT(r.LargeurTexteMesure, r.LargeurImprimable);
  EXPECT_EQ(r.LignesTexteMesure,
            static_cast<int>(std::lround(r.LargeurTexteMesure) / std::lround(r.LargeurImprimable)) + 1);
  EXPECT_GT(r.LargeurCaractere, r.LargeurChiffre);
  EXPECT_GT(r.LignesParPage, 0u);
  // No printable width: no count of lines rather than a division by nothing.
  r.MargeGauche = r.MargeDroite = 120;
  r.CalculerLignesParPage();
  EXPECT_LE(r.LargeurImprimable, 0);
  EXPECT_EQ(r.LignesTexteMesure, 0);
}

TEST(VclQrReport, HatchingRisesToTheRightAcrossTheRectangle) {
  ReportDeTest t;
  ASSERT_TRUE(t.Preparer(1, 3));
  std::vector<std::string> traits;
  t.report.Enregistreur = [&](const std::string& e) {
    if (e.rfind("trait", 0) == 0) traits.push_back(e);
  };
  TQRVCLBande& b = *t.report.Pages[0];
  b.Hachurer(QRectF(0, 0, 20, 10), 10, 2);
  // Lines at 0, 10 and 20 along the edges, two one-unit lines each.
  ASSERT_EQ(traits.size(), 6u);
  // From the left edge to the top edge, then from the bottom edge to the
  // right edge (the rectangle of each line runs from its start to its end).
  EXPECT_EQ(traits[2], "trait 0 10 10 -10");
  EXPECT_EQ(traits[5], "trait 11 10 9 -9");
}

TEST(VclQrReport, RefusalsSayWhyAndLeaveNothingPrepared) {
  struct Cas {
    const char* nom;
    std::uint32_t lignes;
    bool colonnes;
    double marge;
    const char* message;
  };
  const Cas cas[] = {
      {"no row", 0, true, 10, "Il n'y a aucune donnée à imprimer."},
      {"no column", 5, false, 10, "Aucune colonne n'est sélectionnée."},
      {"no room on the page", 5, true, 150,
       "L'espace d'impression est insuffisant : aucune ligne ne tient sur la page."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReportDeTest t;
    if (!c.colonnes) t.report.OnDefinirColonne = nullptr;
    t.report.MargeHaut = t.report.MargeBas = c.marge;
    t.report.CalculerLignesParPage();
    ReponsesScriptees reponses;
    reponses.Repondre(1);
    EXPECT_FALSE(t.report.Preparer(c.lignes, true));
    EXPECT_EQ(t.report.NombrePages, 0u);
    EXPECT_TRUE(t.report.Pages.empty());
    EXPECT_TRUE(t.report.Entete.empty());
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, c.message);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "Impression impossible");
  }
  // No row fits: no page rather than a division by nothing.
  TQRVCLReport r;
  EXPECT_EQ(r.NombreDePages(5), 0u);
  r.LignesParPage = 2;
  EXPECT_EQ(r.NombreDePages(0), 0u);
  EXPECT_EQ(r.NombreDePages(5), 3u);
}

TEST(VclQrReport, LaunchedItSaysWhetherItPrinted) {
  ReportDeTest t;
  ASSERT_TRUE(t.Preparer(2, 3));
  auto ancien = VclQrReport::Services().Lancer;
  std::vector<bool> apercus;
  VclQrReport::Services().Lancer = [&](TQRVCLReport&, bool apercu) {
    apercus.push_back(apercu);
    return true;  // printed (from the preview when it was one)
  };
  t.report.ModeMail = 2;  // after a print of the pages without address
  EXPECT_TRUE(t.report.Lancer(false));
  EXPECT_EQ(t.report.ModeMail, 0);
  EXPECT_FALSE(t.report.ImprimeDepuisApercu);
  EXPECT_FALSE(t.report.Lancer(true));
  EXPECT_TRUE(t.report.ImprimeDepuisApercu);
  VclQrReport::Services().Lancer = [](TQRVCLReport&, bool) { return false; };
  EXPECT_FALSE(t.report.Lancer(true));
  EXPECT_FALSE(t.report.ImprimeDepuisApercu);
  VclQrReport::Services().Lancer = ancien;
  EXPECT_EQ(apercus, (std::vector<bool>{false, true}));
}

TEST(VclQrReport, ThePdfHoldsEveryPageWithItsHeaderAndFooter) {
  HorlogeFixe horloge(EncodeDate(2026, 12, 18));
  DossierTemporaire dossier;
  ReportDeTest t;
  t.report.TitrePage = "Liste des salles";
  t.report.PiedPage = "Collège Jean Moulin";
  ASSERT_TRUE(t.Preparer(25, 10));
  const std::string pdf = dossier.fichier("report.pdf");
  ASSERT_TRUE(t.report.EcrirePdf(pdf));
  const std::string txt = dossier.fichier("report.txt");
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
  std::ifstream f(txt);
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  for (const char* attendu : {"Liste des salles", "18/12/2026 00:00:00", "Page : 1", "Page : 3",
                              "avec ZEM 2026"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte.substr(0, 300);
  EXPECT_NE(texte.find("Coll"), std::string::npos) << texte.substr(0, 400);
  std::size_t pages = 0;
  for (const char c : texte) pages += c == '\f';
  EXPECT_EQ(pages, 3u);
}

// A picture drawn in every row of every page is one image of the PDF, each
// of its backgrounds another, rather than one image per drawing.
TEST(VclQrReport, ThePdfHoldsEachPictureOnceForEveryPageThatDrawsIt) {
  DossierTemporaire dossier;
  QImage rouge(4, 4, QImage::Format_ARGB32), bleu(4, 4, QImage::Format_ARGB32);
  rouge.fill(qRgba(200, 0, 0, 128));
  bleu.fill(qRgb(0, 0, 200));
  TQRVCLReport report;
  report.OnDefinirColonne = [&](TQRVCLReport& r, TQRVCLBande& b) {
    for (int k = 0; k < 3; ++k)
      b.AjouterColonneMethode(
          0, 255, 300,
          [&r, &rouge, &bleu](TQRVCLBande& bande, std::uint32_t, TEtatLigne& e, QPainter&,
                              const QRectF& cellule, std::intptr_t colonne) {
            if (!e.LigneLue) return;
            // The red picture over no background, then over white; the blue one.
            r.DessinerImage(bande, cellule, colonne == 2 ? QColor(Qt::white) : QColor(),
                            colonne == 3 ? bleu : rouge);
          },
          k + 1);
  };
  report.CalculerLignesParPage();
  report.LignesParPage = 10;
  ASSERT_TRUE(report.Preparer(25, false));
  const std::string pdf = dossier.fichier("images.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  std::ifstream f(pdf, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::size_t images = 0;
  for (std::size_t p = octets.find("/Subtype /Image"); p != std::string::npos;
       p = octets.find("/Subtype /Image", p + 1))
    ++images;
  // A picture with transparency brings its mask as an image of its own.
  EXPECT_GE(images, 3u);
  EXPECT_LE(images, 5u);
}

TEST(VclQrReport, APrintWithThePdfFolderSetGoesThereWithoutADialog) {
  DossierTemporaire dossier;
  ASSERT_EQ(setenv("ZEM_DOSSIER_PDF", dossier.chemin().string().c_str(), 1), 0);
  // The PDF entry as the panel's printer.
  InstallerImprimantesDeTest();
  ZemPrinter().SetPrinterIndex(IndiceImprimante(vclprint::NomImprimantePdf));
  ReportDeTest t;
  t.report.TitrePage = "Liste";
  ASSERT_TRUE(t.Preparer(4, 3));
  EXPECT_TRUE(XeSkinFormImpression::Lancer(t.report, false, nullptr));
  unsetenv("ZEM_DOSSIER_PDF");
  std::ifstream f(dossier.fichier("Liste-1.pdf"), std::ios::binary);
  std::string debut(5, ' ');
  f.read(debut.data(), 5);
  EXPECT_EQ(debut, "%PDF-");
}

// A driver that tells how many copies each job was asked for.
class PiloteCopies : public TPiloteDeTest {
 public:
  PiloteCopies() : TPiloteDeTest("Laser", true) {}
  std::unique_ptr<vclprint::TTravailImpression> CommencerTravail(
      const std::string& titre, const TModeImprimante* mode) override {
    copies.push_back(mode ? vclprint::Lire16(*mode, vclprint::PosCopies) : -1);
    return TPiloteDeTest::CommencerTravail(titre, mode);
  }
  std::vector<int> copies;
};

TEST(VclQrReport, APrintGoesToThePanelsPrinterInItsCopies) {
  unsetenv("ZEM_DOSSIER_PDF");
  InstallerImprimantesDeTest();
  const auto pilote = std::make_shared<PiloteCopies>();
  ZemPrinter().Entry(ZemPrinter().GetPrinterIndex()).Pilote = pilote;
  ReportDeTest t;
  ASSERT_TRUE(t.Preparer(4, 3));
  t.report.Copies = 3;
  EXPECT_TRUE(XeSkinFormImpression::Lancer(t.report, false, nullptr));
  t.report.Copies = 80;
  EXPECT_TRUE(XeSkinFormImpression::Lancer(t.report, false, nullptr));
  EXPECT_EQ(pilote->copies, (std::vector<int>{3, 50}));
  // The printer's own settings, which the other prints use, unchanged.
  EXPECT_EQ(ZemPrinter().GetCopies(), 1);
}

TEST(XeSkinFormImpression, AFormWithNothingToPrintShowsItsMessageInstead) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  TXeSkinFormImpression f;
  EXPECT_EQ(f.DonneesImpression, nullptr);
  f.MessageImpossible = "Il n'y a aucun professeur à imprimer.";
  EXPECT_EQ(f.Executer(), 0);
  EXPECT_FALSE(f.isVisible());
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Il n'y a aucun professeur à imprimer.");
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "Impression impossible");
  // Its panel sits in the rounded window's client area.
  EXPECT_EQ(f.Imprimante->parentWidget(), f.Client());
}

TEST(ParametresImpression, ARecordRoundTripsByPrintNumber) {
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  WinImpression::CreerTableParametres();  // no print saved yet, as in a new base
  EXPECT_FALSE(ParametresImpression::Lire(4020200).has_value());
  TParametresImpression p;
  p.Octets[4] = 1;
  p.Octets[TParametresImpression::DebutOptions + 10] = 1;
  p.Octets[TParametresImpression::Taille - 1] = 0xAB;
  ASSERT_TRUE(ParametresImpression::Ecrire(4020200, p));
  const auto lu = ParametresImpression::Lire(4020200);
  ASSERT_TRUE(lu.has_value());
  // The record's first four bytes are its print number, whatever they held.
  p.Octets[0] = 0xE8, p.Octets[1] = 0x57, p.Octets[2] = 0x3D, p.Octets[3] = 0x00;
  EXPECT_EQ(lu->Octets, p.Octets);
  EXPECT_FALSE(ParametresImpression::Lire(4020201).has_value());
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

}  // namespace
}  // namespace zem::tests
