// The settings panel of the list prints: minimum margins from the printer,
// a margin set per orientation, the first use's defaults, the saved record's
// bytes, the data choice and its counts, the busy guard, the size lists.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <sstream>
#include <string>

#include "framework/Registre.h"
#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/ImprimantesDeTest.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/XeSkinImprimante.h"
#include "print/framework/vclprint.h"
#include "support/DossierTemporaire.h"
#include "ui/skin/XeSkinTransfert.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem::tests {
namespace {

namespace X = XeSkinImprimante;

// A 600 dpi printer's A4 sheet with the given offsets (pixels) on each side.
TMesuresImprimante Feuille(int gauche, int droite, int haut, int bas) {
  TMesuresImprimante m;
  m.LargeurPhysique = 4961, m.HauteurPhysique = 7016;
  m.DecalageX = gauche, m.DecalageY = haut;
  m.LargeurPixels = 4961 - gauche - droite, m.HauteurPixels = 7016 - haut - bas;
  m.LargeurMm = m.LargeurPixels * 25.4 / 600, m.HauteurMm = m.HauteurPixels * 25.4 / 600;
  return m;
}

class Panneau : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    WinImpression::CreerTableParametres();  // no print saved yet, as in a new base
    ancien_ = X::Services();
    X::Services().NomImprimante = [] { return std::string("Imprimante de test"); };
    X::Services().CodePapier = [] { return 9; };  // A4
    X::Services().Mesures = [this] { return mesures_; };
    X::Services().Polices = [] { return std::vector<std::string>{"Courier", "Arial"}; };
  }
  void TearDown() override {
    X::Services() = ancien_;
    Registre::Finaliser();
    Registre::DefinirFichierReglages("");
  }
  static std::string Texte(const QLineEdit* e) { return DepuisQString(e->text()); }
  // A margin typed in its edit and left.
  static void Saisir(TXeSkinImprimante& p, int cote, const char* texte) {
    p.Marges[static_cast<std::size_t>(cote)]->setText(VersQString(texte));
    emit p.Marges[static_cast<std::size_t>(cote)]->editingFinished();
  }
  DossierTemporaire dossier_;
  X::TServices ancien_;
  TMesuresImprimante mesures_ = Feuille(0, 0, 0, 0);
};

TEST_F(Panneau, MinimumMarginsFromThePrintersOffsets) {
  struct Cas {
    const char* nom;
    TMesuresImprimante m;
    bool portrait;
    std::string gauche, droite, haut, bas;
  };
  // At 600 dpi 100 pixels are 4.23 mm, 76 pixels 3.22 mm: 1 mm more, cut
  // to a tenth.
  const Cas cas[] = {
      {"no offset", Feuille(0, 0, 0, 0), true, "10", "10", "10", "10"},
      {"portrait", Feuille(100, 0, 76, 100), true, "52", "10", "42", "52"},
      {"landscape turns the sides", Feuille(100, 0, 76, 100), false, "42", "52", "10", "52"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const X::TMargesMinimales m = X::CalculerMargesMinimales(c.m, c.portrait);
    EXPECT_EQ(m.TexteGauche, c.gauche);
    EXPECT_EQ(m.TexteDroite, c.droite);
    EXPECT_EQ(m.TexteHaut, c.haut);
    EXPECT_EQ(m.TexteBas, c.bas);
  }
  EXPECT_DOUBLE_EQ(X::CalculerMargesMinimales(Feuille(0, 0, 0, 0), true).Gauche, 1.0);
  EXPECT_DOUBLE_EQ(X::CalculerMargesMinimales(Feuille(0, 0, 76, 0), true).Haut, 4.2);
}

TEST_F(Panneau, AMarginBelowThePrintersMinimumTakesTheMinimum) {
  mesures_ = Feuille(0, 0, 76, 0);  // a top strip of 4.2 mm
  TQRVCLReport report;
  TXeSkinImprimante p;
  p.Etat = &report;
  p.DefinirNumeroImpression(7001);
  Saisir(p, 0, "0,05");  // 0.5 mm
  EXPECT_EQ(Texte(p.Marges[0]), "0,42");
  EXPECT_EQ(X::MargesPortrait[0], "42");
  EXPECT_DOUBLE_EQ(report.MargeHaut, 4.2);
  // Above it, kept as typed.
  Saisir(p, 0, "2,00");
  EXPECT_EQ(X::MargesPortrait[0], "200");
  EXPECT_DOUBLE_EQ(report.MargeHaut, 20);
}

TEST_F(Panneau, EachOrientationKeepsItsOwnMargins) {
  TQRVCLReport report;
  TXeSkinImprimante p;
  p.Etat = &report;
  p.DefinirNumeroImpression(7002);
  // A first use: 10/20/10/10 mm in portrait, 10/10/10/20 in landscape.
  EXPECT_EQ(X::MargesPortrait, (std::array<std::string, 4>{"100", "200", "100", "100"}));
  EXPECT_EQ(X::MargesPaysage, (std::array<std::string, 4>{"100", "100", "100", "200"}));
  EXPECT_EQ(Texte(p.Marges[1]), "2,00");
  EXPECT_DOUBLE_EQ(report.MargeBas, 20);
  // Nothing saved before a change.
  EXPECT_FALSE(ParametresImpression::Lire(7002).has_value());
  Saisir(p, 2, "1,50");
  p.RadioPaysage->click();
  EXPECT_FALSE(report.Portrait);
  EXPECT_EQ(Texte(p.Marges[2]), "1,00");
  EXPECT_EQ(Texte(p.Marges[3]), "2,00");
  EXPECT_DOUBLE_EQ(report.MargeDroite, 20);
  Saisir(p, 0, "3,00");
  p.RadioPortrait->click();
  EXPECT_TRUE(report.Portrait);
  EXPECT_EQ(X::MargesPortrait, (std::array<std::string, 4>{"100", "200", "150", "100"}));
  EXPECT_EQ(Texte(p.Marges[0]), "1,00");
  EXPECT_EQ(Texte(p.Marges[2]), "1,50");
  // The record holds both sets, in tenths, and comes back.
  const auto lu = ParametresImpression::Lire(7002);
  ASSERT_TRUE(lu.has_value());
  const TReglagesImprimante r = ParametresImpression::LireReglages(*lu);
  EXPECT_EQ(r.MargesPortrait, (std::array<std::int32_t, 4>{100, 200, 150, 100}));
  EXPECT_EQ(r.MargesPaysage, (std::array<std::int32_t, 4>{300, 100, 100, 200}));
  X::MargesPortrait = {"1", "1", "1", "1"};
  TXeSkinImprimante q;
  q.DefinirNumeroImpression(7002);
  EXPECT_EQ(X::MargesPortrait, (std::array<std::string, 4>{"100", "200", "150", "100"}));
}

TEST_F(Panneau, TheRecordsBytesZeroTo604) {
  TParametresImpression p;
  p.Octets.fill(0xEE);
  TReglagesImprimante r;
  r.Numero = 0x01020304;
  r.NoirEtBlanc = true;
  r.Police = std::string(60, 'P');
  r.IndexTaille = 7;
  r.Portrait = false;
  r.MargesPortrait = {11, 12, 13, 14};
  r.MargesPaysage = {21, 22, 23, 24};
  r.Entete = true;
  r.TitrePage = std::string(300, 'T');
  r.Pied = true;
  r.PiedPage = "Pied";
  r.TraitSeparation = true, r.Selection = false, r.Extraction = true, r.Tout = false;
  r.Date = true, r.Encadre = false, r.TraitSeparationColonne = true, r.NumeroPage = false;
  ParametresImpression::EcrireReglages(p, r);
  const auto& o = p.Octets;
  struct Champ {
    std::size_t offset;
    int valeur;
  };
  for (const Champ c : {Champ{0, 4}, Champ{1, 3}, Champ{2, 2}, Champ{3, 1}, Champ{4, 1}, Champ{5, 50},
                        Champ{6, 'P'}, Champ{55, 'P'}, Champ{56, 7}, Champ{60, 0}, Champ{61, 11},
                        Champ{65, 21}, Champ{69, 12}, Champ{73, 22}, Champ{77, 13}, Champ{81, 23},
                        Champ{85, 14}, Champ{89, 24}, Champ{93, 1}, Champ{94, 250}, Champ{95, 'T'},
                        Champ{344, 'T'}, Champ{345, 1}, Champ{346, 4}, Champ{347, 'P'}, Champ{351, 0},
                        Champ{597, 1}, Champ{598, 0}, Champ{599, 1}, Champ{600, 0}, Champ{601, 1},
                        Champ{602, 0}, Champ{603, 1}, Champ{604, 0}}) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(o[c.offset], c.valeur);
  }
  for (std::size_t i = TParametresImpression::FinPanneau; i < TParametresImpression::Taille; ++i)
    ASSERT_EQ(o[i], 0xEE) << i;
  const TReglagesImprimante lu = ParametresImpression::LireReglages(p);
  EXPECT_EQ(lu.TitrePage, std::string(250, 'T'));
  EXPECT_EQ(lu.Police, std::string(50, 'P'));
  EXPECT_EQ(lu.MargesPaysage, r.MargesPaysage);
  EXPECT_EQ(lu.Numero, r.Numero);
}

TEST_F(Panneau, TheChoiceRestoredAndItsCounts) {
  // A record whose three choice bytes are 0 restores on "Tout"; a size
  // index outside the list takes the default size.
  TParametresImpression p;
  TReglagesImprimante r;
  r.Numero = 7003;
  r.IndexTaille = 99;
  r.Police = "Courier";
  ParametresImpression::EcrireReglages(p, r);
  p.Octets[TParametresImpression::DebutOptions] = 5;
  ASSERT_TRUE(ParametresImpression::Ecrire(7003, p));
  TXeSkinImprimante panneau;
  panneau.DefinirNumeroImpression(7003);
  EXPECT_TRUE(panneau.ChoixTout->isChecked());
  EXPECT_EQ(panneau.TaillePolice(), 8);
  EXPECT_EQ(panneau.ListePolices->currentText(), QStringLiteral("Courier"));
  EXPECT_EQ(panneau.LireOptions({0, 0}), (std::vector<std::uint8_t>{5, 0}));
  // Counts: the caption is the choice's own with the latest count.
  panneau.DefinirNombreTout(160);
  panneau.DefinirNombreExtraction(5);
  panneau.DefinirNombreExtraction(5);
  EXPECT_EQ(DepuisQString(panneau.ChoixExtraction->text()), "Extraction (5)");
  EXPECT_EQ(DepuisQString(panneau.ChoixTout->text()), "Tout (160)");
  // "Sélection" checked and its count 0: to "Extraction" when it can be
  // chosen, else to "Tout".
  struct Cas {
    std::uint32_t extraction;
    QRadioButton* TXeSkinImprimante::*attendu;
  };
  for (const Cas c : {Cas{5, &TXeSkinImprimante::ChoixExtraction}, Cas{0, &TXeSkinImprimante::ChoixTout}}) {
    panneau.DefinirNombreSelection(3);
    panneau.DefinirNombreExtraction(c.extraction);
    panneau.ChoixSelection->setChecked(true);
    panneau.DefinirNombreSelection(0);
    EXPECT_FALSE(panneau.ChoixSelection->isEnabled());
    EXPECT_TRUE((panneau.*c.attendu)->isChecked());
  }
  EXPECT_EQ(DepuisQString(panneau.ChoixSelection->text()), "Sélection (0)");
  // A first use with no selection and "Tout" not allowed: on "Extraction",
  // never on a choice that cannot be made.
  TXeSkinImprimante q;
  q.DefinirNumeroImpression(7004);
  EXPECT_TRUE(q.ChoixSelection->isChecked());
  q.DefinirNombreSelection(0);
  q.DefinirNombreExtraction(300);
  q.AutoriserTout(false);
  EXPECT_TRUE(q.ChoixExtraction->isChecked());
  EXPECT_FALSE(q.ChoixSelection->isEnabled());
}

TEST_F(Panneau, ClosingLeavesThePanelDeaf) {
  TXeSkinImprimante p;
  p.DefinirNumeroImpression(0);
  std::vector<int> boutons;
  p.OnClickButton = [&](int b) {
    boutons.push_back(b);
    // A click during the owner's event is ignored.
    if (b == 1) p.Boutons[2]->click();
  };
  p.Boutons[1]->click();  // Aperçu
  p.Boutons[0]->click();  // Fermer
  p.Boutons[2]->click();  // Imprimer
  EXPECT_EQ(boutons, (std::vector<int>{1, 3}));
  // Without a print number nothing is saved.
  EXPECT_FALSE(ParametresImpression::Lire(0).has_value());
}

TEST_F(Panneau, SizeLists) {
  struct Cas {
    int min, max;
    std::string choisie;
  };
  for (const Cas& c : {Cas{10, 20, "10"}, Cas{1, 40, "8"}, Cas{2, 6, "2"}, Cas{8, 8, "8"}}) {
    TXeSkinImprimante p;
    p.SetTailleFontMax(39);
    p.SetTailleFontMin(c.min);
    p.SetTailleFontMax(c.max == 40 ? 39 : c.max);
    if (c.max == 40) {
      TXeSkinImprimante q;  // the first range, 1 to 40
      EXPECT_EQ(DepuisQString(q.ListeTailles->currentText()), c.choisie);
      EXPECT_EQ(q.TailleFontMax(), 40);
      q.SetTailleFontMax(20);
      q.SetTailleFontMax(40);  // cannot be written back
      EXPECT_EQ(q.TailleFontMax(), 20);
      continue;
    }
    EXPECT_EQ(DepuisQString(p.ListeTailles->currentText()), c.choisie) << c.min << "-" << c.max;
  }
  TXeSkinImprimante p;
  p.SetTailleFontMax(12);
  p.SetTailleFontMin(30);
  EXPECT_EQ(p.TailleFontMin(), 12);
}

TEST_F(Panneau, ThePrintersCopiesAreHeldToTheList) {
  struct Cas {
    int copies;
    const char* liste;
  };
  for (const Cas c : {Cas{0, "1"}, Cas{3, "3"}, Cas{50, "50"}, Cas{80, "50"}, Cas{-2, "1"}}) {
    SCOPED_TRACE(c.copies);
    X::Services().Copies = [&c] { return c.copies; };
    X::Services().Portrait = [] { return false; };
    X::Services().CodePapier = [] { return 8; };  // A3
    TQRVCLReport report;
    TXeSkinImprimante p;
    p.Etat = &report;
    p.DefinirNumeroImpression(0);
    p.LireParametresImprimante(true);
    EXPECT_EQ(DepuisQString(p.ListeCopies->currentText()), c.liste);
    EXPECT_EQ(report.Copies, std::stoi(c.liste));
    // The printer's paper, and its orientation taken with its copies.
    EXPECT_EQ(report.Papier, QPageSize::A3);
    EXPECT_TRUE(p.RadioPaysage->isChecked());
    EXPECT_FALSE(report.Portrait);
  }
}

// The paper number of the printer's device mode names the paper in the
// printer band and gives the report its page; a number out of 1 to 68 is
// unknown and leaves the report on its default page, even where the toolkit
// would know it.
TEST_F(Panneau, ThePaperNumberNamesThePaperAndSizesTheReport) {
  struct Cas {
    int code;
    const char* nom;
    QPageSize::PageSizeId papier;
  };
  const Cas cas[] = {
      {1, "Letter", QPageSize::Letter},
      {9, "A4", QPageSize::A4},
      {11, "A5", QPageSize::A5},
      {38, "6 3/4 Envelope", QPageSize::EnvelopePersonal},
      {48, "Reserved1", QPageSize::A4},
      {68, "A3 Extra Transverse", QPageSize::A3Extra},
      {0, "Format inconnu", QPageSize::A4},
      {69, "Format inconnu", QPageSize::A4},
      {256, "Format inconnu", QPageSize::A4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    X::Services().CodePapier = [&c] { return c.code; };
    TQRVCLReport report;
    report.Papier = QPageSize::B5;
    TXeSkinImprimante p;
    p.Etat = &report;
    p.DefinirNumeroImpression(0);
    EXPECT_EQ(DepuisQString(p.LabelFormat->text()),
              std::string("Format : <b>") + c.nom + "</b>");
    EXPECT_EQ(report.Papier, c.papier);
    EXPECT_EQ(TXeSkinImprimante::NomFormatPapier(c.code), c.nom);
  }
}

// The printer, its paper and its copies are the printer's own settings,
// not those of a print number: kept with the base's ".CFG" in the printer's
// section, they come back to the panel of any print once it is read again.
TEST_F(Panneau, ThePrintersPaperAndCopiesComeBackFromTheBasesSettings) {
  // The panel reads the printer object itself.
  X::Services() = ancien_;
  ASSERT_TRUE(X::Services().CodePapier && X::Services().Copies && X::Services().NomImprimante);
  X::Services().Mesures = [this] { return mesures_; };
  InstallerImprimantesDeTest("Jet");
  vclprint::Services.Proprietes = [](vclprint::TPiloteImprimante&, TModeImprimante& mode) {
    vclprint::Ecrire16(mode, vclprint::PosPapier, 8);  // A3
    return true;
  };
  ZemPrinter().ProprietesImprimante();
  ZemPrinter().SetCopies(3);
  ASSERT_EQ(ZemPrinter().NumeroPapier(), 8);
  // A file of this version of the program, read by it.
  const TypeVersion programme = Version::VersionProgramme;
  Version::VersionProgramme = Version::Creer("ZEM", 12, 0, 9, 2);
  std::ostringstream cfg;
  const bool ecrit = WinParametreUtilisateur::EcrireParametresUtilisateur(cfg);
  ASSERT_TRUE(ecrit);
  struct Cas {
    const char* nom;
    bool relu;
    const char* papier;
    QPageSize::PageSizeId format;
    const char* copies;
  };
  const Cas cas[] = {
      {"the printer afresh: its driver's A4 and one copy", false, "A4", QPageSize::A4, "1"},
      {"the base's settings read again: A3 and three copies", true, "A3", QPageSize::A3, "3"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    InstallerImprimantesDeTest("Jet");
    if (c.relu) {
      std::istringstream flux(cfg.str());
      EXPECT_TRUE(WinParametreUtilisateur::LireParametresUtilisateur(&flux));
    }
    TQRVCLReport report;
    TXeSkinImprimante p;
    p.Etat = &report;
    p.DefinirNumeroImpression(0);
    p.LireParametresImprimante(true);
    EXPECT_NE(DepuisQString(p.LabelImprimante->text()).find("<b>Jet</b>"), std::string::npos);
    EXPECT_EQ(DepuisQString(p.LabelFormat->text()), std::string("Format : <b>") + c.papier + "</b>");
    EXPECT_EQ(report.Papier, c.format);
    EXPECT_EQ(DepuisQString(p.ListeCopies->currentText()), c.copies);
    EXPECT_EQ(report.Copies, std::stoi(c.copies));
  }
  Version::VersionProgramme = programme;
  InstallerImprimantesDeTest();
}

TEST_F(Panneau, TheOwnersOperations) {
  TQRVCLReport report;
  TXeSkinImprimante p;
  p.Etat = &report;
  p.DefinirNumeroImpression(7005);
  std::vector<std::string> evenements;
  p.OnChkSelectionClick = [&] { evenements.push_back("selection"); };
  p.OnChkExtractionClick = [&] { evenements.push_back("extraction"); };
  p.OnChkToutClick = [&] { evenements.push_back("tout"); };
  p.MargeOnExit = [&](int cote) { evenements.push_back("marge " + std::to_string(cote)); };
  // A choice's own caption takes the count after it.
  p.DefinirLibelleExtraction("Extraction des professeurs");
  p.DefinirNombreExtraction(4);
  EXPECT_EQ(DepuisQString(p.ChoixExtraction->text()), "Extraction des professeurs (4)");
  p.CocherTout(true);
  EXPECT_TRUE(p.EstCocheTout());
  p.CocherExtraction(true);
  EXPECT_FALSE(p.EstCocheTout());
  p.CocherExtraction(false);
  EXPECT_FALSE(p.ChoixExtraction->isChecked());
  Saisir(p, 3, "1,20");
  EXPECT_EQ(evenements, (std::vector<std::string>{"tout", "extraction", "marge 3"}));
  // The choice each click saved.
  const auto lu = ParametresImpression::Lire(7005);
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(ParametresImpression::LireReglages(*lu).MargesPortrait[3], 120);
  // Each setter copied into the report, and saved.
  struct Cas {
    const char* nom;
    void (TXeSkinImprimante::*ecrire)(bool);
    bool TQRVCLReport::*champ;
    bool TReglagesImprimante::*octet;
  };
  const Cas cas[] = {
      {"line separators", &TXeSkinImprimante::SetImprimerTraitSeparation, &TQRVCLReport::TraitSeparation,
       &TReglagesImprimante::TraitSeparation},
      {"column separators", &TXeSkinImprimante::SetImprimerTraitSeparationColonne,
       &TQRVCLReport::TraitSeparationColonne, &TReglagesImprimante::TraitSeparationColonne},
      {"frame", &TXeSkinImprimante::SetEncadreImpression, &TQRVCLReport::Encadrement,
       &TReglagesImprimante::Encadre},
      {"date", &TXeSkinImprimante::SetDateAffichage, &TQRVCLReport::ImprimeDate, &TReglagesImprimante::Date},
      {"page number", &TXeSkinImprimante::SetNumeroPageAffichage, &TQRVCLReport::ImprimeNumeroPage,
       &TReglagesImprimante::NumeroPage},
      {"page title", &TXeSkinImprimante::SetEnteteAffichage, &TQRVCLReport::ImprimeEnteteDePage,
       &TReglagesImprimante::Entete},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const bool v : {true, false}) {
      (p.*c.ecrire)(v);
      EXPECT_EQ(report.*c.champ, v);
      EXPECT_EQ(ParametresImpression::LireReglages(*ParametresImpression::Lire(7005)).*c.octet, v);
    }
  }
  p.SetImprimerNoirEtBlanc(true);
  EXPECT_FALSE(report.Couleur);
  // The tabs a print shows.
  p.SetContenu_Affichage(true);
  p.SetOptions2_Affichage(true);
  p.SetOptions_Affichage(false);
  EXPECT_TRUE(p.Onglets->isTabVisible(1));
  EXPECT_FALSE(p.Onglets->isTabVisible(2));
  EXPECT_TRUE(p.Onglets->isTabVisible(3));
  EXPECT_EQ(DepuisQString(p.Onglets->tabText(1)), "Contenu");
}

TEST_F(Panneau, WritingTheOrientationTakesItsMarginsOnce) {
  TQRVCLReport report;
  TXeSkinImprimante p;
  p.Etat = &report;
  p.DefinirNumeroImpression(7006);
  int paysages = 0;
  p.PaysageOnClickButton = [&] { ++paysages; };
  X::MargesPaysage = {"150", "100", "100", "250"};
  p.SetSelectionPortrait(false);
  EXPECT_TRUE(p.RadioPaysage->isChecked());
  EXPECT_EQ(Texte(p.Marges[3]), "2,50");
  EXPECT_DOUBLE_EQ(report.MargeDroite, 25);
  EXPECT_DOUBLE_EQ(report.MargeHaut, 15);
  EXPECT_FALSE(report.Portrait);
  EXPECT_EQ(paysages, 1);
  ASSERT_TRUE(ParametresImpression::Lire(7006).has_value());
  EXPECT_FALSE(ParametresImpression::LireReglages(*ParametresImpression::Lire(7006)).Portrait);
  // A second time: the report's orientation again, no margin taken, no event.
  report.Portrait = true;
  X::MargesPaysage[3] = "300";
  p.SetSelectionPortrait(false);
  EXPECT_FALSE(report.Portrait);
  EXPECT_EQ(Texte(p.Marges[3]), "2,50");
  EXPECT_EQ(paysages, 1);
}

// Beside the two orientations, the picture of the checked one alone, the
// program's own "ImpPortrait" or "ImpPaysage", whether the orientation is
// written, clicked or written again.
TEST_F(Panneau, TheCheckedOrientationShowsItsPicture) {
  const auto image = [](const char* nom) {
    return Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom)
        .convertToFormat(QImage::Format_ARGB32);
  };
  const auto montree = [](const QLabel* l) {
    return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  };
  // Drawings of the program, not the blank picture of a missing one.
  ASSERT_EQ(image("ImpPortrait").size(), QSize(32, 32));
  ASSERT_NE(image("ImpPortrait"), image("ImpPaysage"));
  TQRVCLReport report;
  TXeSkinImprimante p;
  p.Etat = &report;
  p.DefinirNumeroImpression(7008);
  EXPECT_EQ(montree(p.ImagePortrait), image("ImpPortrait"));
  EXPECT_EQ(montree(p.ImagePaysage), image("ImpPaysage"));
  const auto seule = [&p](bool portrait) {
    EXPECT_EQ(p.ImagePortrait->isHidden(), !portrait);
    EXPECT_EQ(p.ImagePaysage->isHidden(), portrait);
  };
  seule(true);
  p.SetSelectionPortrait(false);
  seule(false);
  p.SetSelectionPortrait(false);
  seule(false);
  p.RadioPortrait->click();
  seule(true);
  p.RadioPaysage->click();
  seule(false);
  p.SetSelectionPortrait(true);
  seule(true);
}

TEST_F(Panneau, TheColumnChooserIsTheOwnersOnTheContentTab) {
  TXeSkinImprimante sans;
  sans.DefinirNumeroImpression(0);
  EXPECT_TRUE(sans.ZemSelection->isHidden());
  TXeSkinImprimante p;
  int remplissages = 0, changements = 0;
  p.OnDefinirContenuListe = [&](TXeSkinTransfert& t) {
    ++remplissages;
    for (const std::uint32_t e : {1u, 2u, 3u}) t.AjouterElement(e, e == 3);
  };
  p.OnZemSelectionListeChange = [&](TXeSkinTransfert&) { ++changements; };
  // Column 2 stays where it is.
  p.OnZemSelectionSurRequetePassage = [](TXeSkinTransfert&, std::uint32_t e) { return e != 2; };
  p.DefinirNumeroImpression(7007);
  EXPECT_EQ(remplissages, 1);
  EXPECT_FALSE(p.ZemSelection->isHidden());
  EXPECT_TRUE(p.Onglets->isTabVisible(1));
  p.ZemSelection->PasserTout();
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(p.ZemSelection->ElementsDestination().Nombre, 2u);
  EXPECT_EQ(p.ZemSelection->ElementOrigine(1), 2u);
}

}  // namespace
}  // namespace zem::tests
