// The skinned menus (their items' sizes), the menus of the recent bases as
// the settings give them, and the text helpers (fitting to a width, paths
// shortened, hexadecimal texts).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeEcrireTexte.h"
#include "ui/skin/XeHexa.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeReouvertureBases.h"

namespace zem {
namespace {

// The item under the mouse is drawn in the skin's highlight with its text
// readable, whatever the items drawn before it (a submenu's arrow).
TEST(XeMenus, TheHighlightedItemBelowASubmenuKeepsItsColourAndText) {
  // Each of the three items is a submenu, so two arrows are drawn before the last item is painted.
  TXePopupMenu popup;
  for (const char* nom : {"GEP", "SCONET / STS", "Utilitaires"}) {
    QMenu* sous = popup.addMenu(VersQString(nom));
    XeMenus::Habiller(sous);
    sous->addAction(QStringLiteral("Construire une base"));
  }
  QAction* dernier = popup.actions().back();
  popup.Popup(10, 10);
  popup.setActiveAction(dernier);
  const QImage image = popup.grab().toImage();
  const QRect r = popup.actionGeometry(dernier);
  // A point of the item's highlight beyond its text, before its arrow.
  const QColor fond = image.pixelColor(r.right() - 20, r.center().y());
  EXPECT_GT(qGray(fond.rgb()), 150) << DepuisQString(fond.name());
  // Its text stands out from the highlight.
  int sombres = 0;
  // The scan starts after the side bar and stops at the middle of the item, which leaves the bar
  // and the arrow out of the count of dark pixels.
  for (int x = r.left() + popup.Dimensions.LargeurBarreLaterale; x < r.center().x(); ++x)
    for (int y = r.top(); y <= r.bottom(); ++y) sombres += qGray(image.pixel(x, y)) < 80;
  EXPECT_GT(sombres, 10);
  popup.close();
}

TEST(XeMenus, ItemsSeparatorsAndSideBarTakeTheirSizes) {
  TXePopupMenu popup;
  QAction* a = popup.addAction(QStringLiteral("Ouvrir"));
  QAction* s = popup.addSeparator();
  QAction* b = popup.addAction(QStringLiteral("Enregistrer\tCtrl+S"));
  b->setCheckable(true);
  b->setChecked(true);
  popup.Popup(10, 10);
  EXPECT_EQ(popup.actionGeometry(a).height(), 17);
  EXPECT_EQ(popup.actionGeometry(s).height(), 10);
  EXPECT_GE(popup.actionGeometry(a).width(),
            18 + QFontMetrics(popup.font()).horizontalAdvance(QStringLiteral("Ouvrir")));
  EXPECT_FALSE(popup.grab().isNull());
  popup.close();

  TXeMainMenu barre;
  QMenu* fichier = barre.AjouterMenu("&Fichier");
  QAction* c = fichier->addAction(QStringLiteral("Charger une base"));
  QMenu* sous = fichier->addMenu(QStringLiteral("Rouvrir une base"));
  XeMenus::Habiller(sous);
  QAction* d = sous->addAction(QStringLiteral("1:  base.ZEM"));
  // The height is set on the bar once the menus are built, so the menu and its submenu must take
  // it from the bar and not from a value read at their creation.
  barre.Dimensions.HauteurElement = 20;
  fichier->popup(QPoint(0, 0));
  sous->popup(QPoint(0, 0));
  EXPECT_EQ(fichier->actionGeometry(c).height(), 20);
  EXPECT_EQ(sous->actionGeometry(d).height(), 20);
  fichier->close();
  sous->close();
  EXPECT_EQ(barre.GetImages(), nullptr);
  const std::vector<QPixmap> images(2);
  barre.SetImages(&images);
  EXPECT_EQ(barre.GetImages(), &images);
  barre.EntrerBoucleMenu();
  EXPECT_TRUE(barre.EnBoucleMenu());
  barre.SortirBoucleMenu();
  EXPECT_FALSE(barre.EnBoucleMenu());
}

// Gives each test its own settings in a temporary folder and records in ouvertes_ the numbers of
// the bases asked to be reopened. Registre and XeReouvertureBases are used without an object, so
// SetUp has to set them again for each test.
class BasesRecentes : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 0, 0); });
    ouvertes_.clear();
    XeReouvertureBases::DefinirProcRouvrirBase([this](int n) { ouvertes_.push_back(n); });
  }
  void TearDown() override {
    Registre::Terminer();
    Registre::DefinirFichierReglages("");
  }

  // A base in a folder that exists, or in one that does not.
  std::string Base(const std::string& nom, bool accessible = true) {
    // The folder "absent" is not created, and neither is the base itself in either case, so the
    // folder's existence is what the menu goes by.
    const std::string dossier = dossier_.chemin().string() + (accessible ? "/" : "/absent/");
    return dossier + nom;
  }
  // Entries are numbered from 1, and those beyond the given list keep their old value. nombre is
  // how many bases the menu may take, which can be less than the number stored.
  void Memoriser(const std::vector<std::string>& bases, int nombre) {
    for (std::size_t i = 0; i < bases.size(); ++i)
      Registre::EcrireSession("Base " + std::to_string(i + 1), bases[i]);
    Registre::FixerNombreBases(nombre);
  }
  static std::vector<std::string> Textes(const TMenuReouverture& m) {
    std::vector<std::string> t;
    for (int i = 0; i < m.Nombre; ++i) {
      const QAction* a = m.Elements[static_cast<std::size_t>(i)];
      if (a->isSeparator())
        t.push_back("-");
      else if (a->isVisible())
        t.push_back(DepuisQString(a->text()));
    }
    return t;
  }

  tests::DossierTemporaire dossier_;
  std::vector<int> ouvertes_;
};

TEST_F(BasesRecentes, OneItemPerBaseShownWhenItsFolderExists) {
  // The limit of 3 takes in a, b and c&d. b is dropped for its absent folder, and e, fourth in the
  // settings, does not fill the gap in this menu.
  Memoriser({Base("a.ZEM"), Base("b.ZEM", false), Base("c&d.ZEM"), Base("e.ZEM")}, 3);
  QMenu menu;
  TMenuReouverture r;
  XeReouvertureBases::ConstruireMenuBasesRecentes(r, &menu);
  EXPECT_EQ(r.NombreBases, 3);
  EXPECT_EQ(r.Nombre, 5);  // three bases, the separator, the settings
  // The bases' items are created hidden; filling the menu shows those it can use.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(r.Elements[static_cast<std::size_t>(i)]->isVisible());
  XeReouvertureBases::RemplirMenuBasesRecentes(r);
  // The & of c&d is doubled because Qt takes a single one as the mark of a shortcut letter.
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"1:  " + Base("a.ZEM"), "2:  " + Base("c&&d.ZEM"),
                                                 "-", "Nombre de bases mémorisées..."}));
  // The settings' list without the base skipped; those beyond the menu kept.
  EXPECT_EQ(Registre::LireBaseRecente(1), Base("a.ZEM"));
  // Without b the entries move up: c&d goes from 3 to 2, e from 4 to 3, and the fourth reads as
  // empty.
  EXPECT_EQ(Registre::LireBaseRecente(2), Base("c&d.ZEM"));
  EXPECT_EQ(Registre::LireBaseRecente(3), Base("e.ZEM"));
  EXPECT_EQ(Registre::LireBaseRecente(4), "");
  // An item reopens the base of its place in the new list.
  r.Elements[1]->trigger();
  EXPECT_EQ(ouvertes_, std::vector<int>{2});
  EXPECT_EQ(Registre::LireBaseRecente(ouvertes_[0]), Base("c&d.ZEM"));
  // Built again: the old items go.
  XeReouvertureBases::ConstruireMenuBasesRecentes(r, &menu);
  EXPECT_EQ(menu.actions().size(), 5);
}

TEST_F(BasesRecentes, AtMostTwentyTwoItemsAndAlignedNumbers) {
  std::vector<std::string> bases;
  for (int i = 1; i <= 25; ++i) bases.push_back(Base("b" + std::to_string(i) + ".ZEM"));
  Memoriser(bases, 20);
  QMenu menu;
  TMenuReouverture r;
  XeReouvertureBases::ConstruireMenuBasesRecentes(r, &menu);
  EXPECT_EQ(r.Nombre, TMenuReouverture::MaximumElements);
  XeReouvertureBases::RemplirMenuBasesRecentes(r);
  const std::vector<std::string> t = Textes(r);
  // With two-digit numbers in the menu, the one-digit ones get a space in front; in the menu of
  // three bases above they have none.
  EXPECT_EQ(t[0], " 1:  " + bases[0]);
  EXPECT_EQ(t[9], "10:  " + bases[9]);
  // No base: only the settings item.
  Memoriser({}, 5);
  // Memoriser({}) writes no entry, so the 25 stored above have to be emptied one by one.
  for (int i = 1; i <= 25; ++i) Registre::EcrireSession("Base " + std::to_string(i), "");
  XeReouvertureBases::ConstruireMenuBasesRecentes(r, &menu);
  EXPECT_EQ(Textes(r), std::vector<std::string>{"Nombre de bases mémorisées..."});
  int parametrages = 0;
  // Set after the menu was built and still called, so the item looks the procedure up when it is
  // clicked.
  XeReouvertureBases::DefinirProcParametrage([&] { ++parametrages; });
  r.Elements[0]->trigger();
  EXPECT_EQ(parametrages, 1);
}

TEST(XeEcrireTexte, TextsCutToAWidth) {
  TCanevasPeintre canevas;
  canevas.Police = QFont(QStringLiteral("Liberation Sans"));
  canevas.Police.setPixelSize(12);
  const auto largeur = [&](const std::string& t) { return canevas.LargeurTexte(t); };
  const std::string texte = "Emploi du temps";
  // Limits are measured with the font rather than written as numbers. A text stays whole when
  // strictly narrower than its limit: at its own width plus 1 it fits, at its exact width the end
  // is cut until text and dots fit.
  struct Cas {
    const char* nom;
    std::string texte;
    int largeur;
    std::string attendu;
  } cas[] = {
      {"empty text", "", 10, ""},
      {"no width", texte, 0, ""},
      {"fits", texte, largeur(texte) + 1, texte},
      {"just the width: cut", texte, largeur(texte), "Emploi du tem..."},
      {"cut", texte, largeur("Emploi...") + 1, "Emploi..."},
      {"nothing left: whole", texte, 2, texte},
  };
  for (const Cas& c : cas) {
    std::string t = c.texte;
    TXeEcrireTexte::AjusterALaLargeur(t, &canevas, "...", c.largeur);
    EXPECT_EQ(t, c.attendu) << c.nom;
    // Leaves out the text returned whole at a limit of 2, which is wider than its limit.
    if (!c.attendu.empty() && c.attendu != texte) {
      EXPECT_LT(largeur(t), c.largeur) << c.nom;
    }
    // The other two names are the same rule.
    std::string u = c.texte, v = c.texte;
    TXeEcrireTexte::TronquerTexte(u, &canevas, "...", c.largeur);
    TXeEcrireTexte::Tronquer(v, &canevas, c.largeur, "...");
    EXPECT_EQ(u, t);
    EXPECT_EQ(v, t);
  }
  std::string sansCanevas = texte;
  // Without a canvas nothing can be measured and the text stays as it is; with one, a width of 0
  // empties it.
  TXeEcrireTexte::AjusterALaLargeur(sansCanevas, nullptr, "...", 0);
  EXPECT_EQ(sansCanevas, texte);
  EXPECT_EQ(TXeRetaillageObjet::LargeurTexte(canevas.Police, texte), largeur(texte));
}

TEST(XeEcrireTexte, PathsShortenedInTheMiddle) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(12);
  const auto largeur = [&](const std::string& t) {
    return TXeRetaillageObjet::LargeurTexte(police, t);
  };
  const std::string chemin = "/home/prof/Documents/Emplois du temps/Lycée Victor Hugo.ZEM";
  // From wide to narrow: the whole path, leading folders replaced by "...", the name alone behind
  // "/.../", then the same without its first slash.
  struct Cas {
    int largeur;
    std::string attendu;
  } cas[] = {
      {largeur(chemin) + 1, chemin},
      {largeur("/.../Documents/Emplois du temps/Lycée Victor Hugo.ZEM") + 1,
       "/.../Documents/Emplois du temps/Lycée Victor Hugo.ZEM"},
      {largeur("/.../Lycée Victor Hugo.ZEM") + 1, "/.../Lycée Victor Hugo.ZEM"},
      {largeur(".../Lycée Victor Hugo.ZEM") + 1, ".../Lycée Victor Hugo.ZEM"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(XeEcrireTexte::RaccourcirChemin(chemin, police, c.largeur), c.attendu);
  // 60 pixels are too few even for ".../" and the name, so the end of the name is cut too, which
  // puts dots at both ends.
  const std::string court = XeEcrireTexte::RaccourcirChemin(chemin, police, 60);
  EXPECT_LT(largeur(court), 60);
  EXPECT_EQ(court.substr(0, 4), ".../");
  EXPECT_EQ(court.substr(court.size() - 3), "...");
}

TEST(XeHexa, TextsAndTheirDigits) {
  EXPECT_EQ(XeHexa::OctetEnHexa(0), "00");
  EXPECT_EQ(XeHexa::OctetEnHexa(0xAF), "AF");
  // The length is given because the text holds a zero byte; without it the string would stop after
  // "a".
  const std::string octets("a\0\xE9\xFF", 4);
  EXPECT_EQ(XeHexa::TexteEnHexa(octets), "6100E9FF");
  EXPECT_EQ(XeHexa::TexteEnHexa(""), "");
  // Valid means an even number of digits, with letters in capitals: "0A0" fails on its length,
  // "e9" on its case, "6g" on its g. The empty text is valid.
  struct Cas {
    const char* hexa;
    bool valide;
  } cas[] = {{"", true},    {"6100E9FF", true}, {"6", false},  {"6g", false},
             {"e9", false}, {"0A0", false},     {"ZZ", false}, {"7E7E", true}};
  for (const Cas& c : cas) {
    EXPECT_EQ(XeHexa::EstTexteHexa(c.hexa), c.valide) << c.hexa;
    // Starts non-empty to show that a refused text clears the result instead of leaving it as it
    // was.
    std::string texte = "avant";
    EXPECT_EQ(XeHexa::HexaEnTexte(c.hexa, texte), c.valide) << c.hexa;
    if (c.valide) {
      EXPECT_EQ(XeHexa::TexteEnHexa(texte), c.hexa);
    } else {
      EXPECT_EQ(texte, "");
    }
  }
  std::string retour;
  ASSERT_TRUE(XeHexa::HexaEnTexte(XeHexa::TexteEnHexa(octets), retour));
  EXPECT_EQ(retour, octets);
}

}  // namespace
}  // namespace zem
