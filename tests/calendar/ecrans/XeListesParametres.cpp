// The parameter lists of the settings window as the user drives them: each
// list creates, renames, refuses a duplicate, protects its default records
// (a click tells why, going on from the row before passes over them),
// refuses a deletion for the first reason that holds, asks before any
// deletion, and keeps what was done through a save and a reopening.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QImage>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "FicheParametreDeTest.h"
#include "calendar/ecrans/FicParametreEtablissementSites.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {
namespace {

using Traduction::Traduire;

class XeListesParametres : public XeFicParametre {
 protected:
  // The row of a record on the page (-1: not shown).
  static int Ligne(TFicheSaisieParametresEnListe* page, std::uint32_t numero) {
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Numero(r) == numero) return r;
    return -1;
  }
  // The record of the row whose cell of a column shows a text (0: none).
  static std::uint32_t DeTexte(TFicheSaisieParametresEnListe* page, const std::string& texte,
                               int colonne = 0) {
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Texte(r, colonne) == texte)
        return page->Numero(r);
    return 0;
  }
  std::string DernierTexte() const {
    return reponses_.Messages().empty() ? std::string() : reponses_.Messages().back().Texte;
  }
  // The base written and read again, as a user saves and reopens it.
  void SauverEtRouvrir() {
    DossierTemporaire dossier;
    Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
    ASSERT_TRUE(generateur::EnregistrerBase(dossier.fichier("Listes.ZEM")));
    ASSERT_TRUE(generateur::ChargerBase(dossier.fichier("Listes.ZEM"), 0));
    Registre::DefinirFichierReglages("");
  }
  // A course of a subject of its own, current.
  static std::uint32_t UnCours() {
    static int n = 0;
    const std::string code = "M" + std::to_string(++n);
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, code));
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                     WinPonderation::NumeroPonderationParDefaut()));
    return WinCours::Unite().NumeroCourant();
  }
};

TEST_F(XeListesParametres, UnCoefficientSaisiGardeSesMilliemesExacts) {
  // Read from the decimal text: no thousandth lost, whatever the separator.
  struct Cas {
    const char* Texte;
    std::int32_t Milliemes;
  };
  const Cas cas[] = {{"1.5", 1500}, {"1,3", 1300}, {"1.004", 1004}, {"2,999", 2999}};
  for (const Cas& c : cas) {
    std::int32_t v = 0;
    EXPECT_TRUE(WinPrApp::LirePonderation(c.Texte, v)) << c.Texte;
    EXPECT_EQ(v, c.Milliemes) << c.Texte;
  }
  {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "POND");
    ASSERT_NE(page, nullptr);
    for (const Cas& c : cas) {
      if (c.Milliemes != 1500) {
        EXPECT_TRUE(page->Creer(c.Texte)) << c.Texte;
      }
    }
    // 1.5 is a weighting of a new base: refused, the list unchanged.
    const std::uint32_t avant = WinPonderation::NombreDePonderations();
    EXPECT_FALSE(page->Creer("1.5"));
    EXPECT_EQ(DernierTexte(), Traduire("FicPrAppValeurDejaDansListe"));
    EXPECT_EQ(WinPonderation::NombreDePonderations(), avant);
  }
  SauverEtRouvrir();
  for (const Cas& c : cas)
    EXPECT_TRUE(WinPonderation::AllerALaPonderationDeValeur(c.Milliemes)) << c.Texte;
}

// The weightings as the user drives the list: the creation row makes a
// record from the number typed (a value already held is refused and typed
// again), the default weighting refuses a double click with its message,
// and an entry going on from the row above passes over it without a word.
TEST_F(XeListesParametres, TheWeightingsListIsDrivenThroughItsCreationRowAndItsCells) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "POND");
  ASSERT_NE(page, nullptr);
  fiche.show();
  const auto messagesDe = [&](const char* cle) {
    return std::count_if(reponses_.Messages().begin(), reponses_.Messages().end(),
                         [&](const auto& m) { return m.Texte == Traduire(cle); });
  };
  // Typed on the creation row: a new weighting, on its row; then the
  // neutral value, refused, and the field given up.
  const std::uint32_t avant = WinPonderation::NombreDePonderations();
  std::shared_ptr<int> tapes = TaperDansLesChamps({"2,5", "1"});
  CliquerLigneCreation(*page);
  EXPECT_EQ(*tapes, 2);
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(2500));
  const std::uint32_t deuxEtDemi = WinPonderation::Unite().NumeroCourant();
  EXPECT_GE(Ligne(page, deuxEtDemi), 0);
  EXPECT_EQ(WinPonderation::NombreDePonderations(), avant + 1);
  EXPECT_EQ(messagesDe("FicPrAppValeurDejaDansListe"), 1);

  // The default weighting, double-clicked: its message, and no field.
  const std::uint32_t neutre = WinPonderation::NumeroPonderationParDefaut();
  bool ouvert = false;
  PendantSaisie([&](QLineEdit& champ) {
    ouvert = true;
    TaperTouche(&champ, Qt::Key_Escape);
  }, 20);
  DoubleCliquerCellule(*page, Ligne(page, neutre), 0);
  QApplication::processEvents();
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(messagesDe("FicPrAppModifImpossiblePondDefaut"), 1);

  // The row above it changed and Enter: the default one is passed over
  // silently, the entry goes on to the row below it.
  if (Ligne(page, neutre) == 0) {
    ASSERT_TRUE(page->Creer("0,5"));
  }
  ASSERT_GT(Ligne(page, neutre), 0);
  const std::uint32_t dessus = page->Numero(Ligne(page, neutre) - 1);
  ASSERT_LT(Ligne(page, neutre) + 1, page->NombreLignes());
  const std::uint32_t dessous = page->Numero(Ligne(page, neutre) + 1);
  // Halfway to the neutral value: the row keeps its place.
  const std::int32_t valeur =
      (WinPonderation::Unite().Valeur(dessus, &TPonderation::Valeur) + 1000) / 2;
  tapes = TaperDansLesChamps({WinPrApp::TextePonderation(valeur)});
  DoubleCliquerCellule(*page, Ligne(page, dessus), 0);
  EXPECT_EQ(*tapes, 1);
  EXPECT_EQ(WinPonderation::Unite().Valeur(dessus, &TPonderation::Valeur), valeur);
  EXPECT_EQ(messagesDe("FicPrAppModifImpossiblePondDefaut"), 1);
  EXPECT_EQ(page->Numero(page->LigneSelectionnee()), dessous);
  EXPECT_FALSE(WinPrApp::SaisieEnchainee);
}

// The Delete key asks the list's own deletion of the selected row: a
// protected record is refused with its message, another is deleted only on
// Yes.
TEST_F(XeListesParametres, TheDeleteKeyDeletesTheSelectedRowThroughTheKindsRules) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "POND");
  ASSERT_NE(page, nullptr);
  fiche.show();
  ASSERT_TRUE(page->Creer("3"));
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(3000));
  const std::uint32_t trois = WinPonderation::Unite().NumeroCourant();
  const std::uint32_t neutre = WinPonderation::NumeroPonderationParDefaut();
  const struct {
    std::uint32_t Numero;
    int Reponse;
    const char* Message;  // the key of the message shown
    bool Supprimee;
  } cas[] = {
      {neutre, 0, "FicPrAppSuppressionImpPondDefaut", false},
      {trois, mrNo, nullptr, false},
      {trois, mrYes, nullptr, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Numero) + " " + std::to_string(c.Reponse));
    page->SelectionnerLigne(Ligne(page, c.Numero));
    ASSERT_EQ(page->Numero(page->LigneSelectionnee()), c.Numero);
    if (c.Reponse) reponses_.Repondre(c.Reponse);
    TaperTouche(page->ListePreferences->ListeInterne(), Qt::Key_Delete);
    if (c.Message) {
      EXPECT_EQ(DernierTexte(), Traduire(c.Message));
    } else {
      EXPECT_EQ(DernierTexte(), Traduire("FicPrAppConfirmerSuppression") + " " +
                                    Traduire("FicPrAppConfirmerSuppressionPonderation"));
    }
    EXPECT_EQ(WinPonderation::Unite().Existe(c.Numero), !c.Supprimee);
    EXPECT_EQ(Ligne(page, c.Numero) < 0, c.Supprimee);
  }
}

TEST_F(XeListesParametres, LesNiveauxSontNumerotesParDefautPuisDansLOrdreDeLeursLibelles) {
  // The seven levels of a new base are 1 to 7; then the others in label order.
  ASSERT_EQ(WinNiveau::NombreDeNiveaux(), 7u);
  for (std::uint32_t k = 1; k <= 7; ++k) {
    ASSERT_TRUE(WinNiveau::AllerAuNiveauDeLibelle(Traduire(WinNiveau::ClesLibelles[k - 1])));
    const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
    EXPECT_EQ(WinPrApp::NumeroNiveauParDefaut(niveau), k);
    EXPECT_EQ(WinPrApp::ChercherNiveauParNumero(k), niveau);
  }
  EXPECT_EQ(WinPrApp::NumeroNiveauParDefaut(0), 0u);
  EXPECT_EQ(WinPrApp::ChercherNiveauParNumero(0), WinNiveau::NumeroNiveauParDefaut());
  ASSERT_TRUE(WinNiveau::CreerNiveau("B"));
  const std::uint32_t b = WinNiveau::Unite().NumeroCourant();
  // With seven levels, none could be renamed; with eight, only the others.
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "NIV");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Creer("A"));
  ASSERT_TRUE(WinNiveau::AllerAuNiveauDeLibelle("A"));
  const std::uint32_t a = WinNiveau::Unite().NumeroCourant();
  EXPECT_EQ(WinPrApp::NumeroNiveauParDefaut(a), 8u);
  EXPECT_EQ(WinPrApp::NumeroNiveauParDefaut(b), 9u);
  EXPECT_EQ(WinPrApp::ChercherNiveauParNumero(9), b);
  EXPECT_EQ(WinPrApp::ChercherNiveauParNumero(10), 0u);
  // The rows: 1 to 7, then A, B.
  ASSERT_EQ(page->NombreLignes(), 9);
  EXPECT_EQ(Ligne(page, a), 7);
  EXPECT_EQ(Ligne(page, b), 8);
  // A renamed C: B becomes 8, C 9.
  EXPECT_TRUE(page->SaisirCellule(Ligne(page, a), 0, "C"));
  page->Actualiser();
  EXPECT_EQ(WinPrApp::NumeroNiveauParDefaut(b), 8u);
  EXPECT_EQ(WinPrApp::NumeroNiveauParDefaut(a), 9u);
  EXPECT_EQ(Ligne(page, b), 7);
  // An empty label leaves it.
  EXPECT_FALSE(page->SaisirCellule(Ligne(page, a), 0, " "));
  EXPECT_EQ(std::string(WinNiveau::LibelleNiveau(a)), "C");
  // A level of the classes: the question tells it is used, Yes deletes it.
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(WinClasse::Unite().NumeroCourant(), b, false));
  page->SelectionnerLigne(Ligne(page, b));
  reponses_.Repondre(mrYes);
  page->ListePreferencesSurSuppression();
  EXPECT_EQ(DernierTexte().rfind(Traduire("FicPrAppNiveauUtilise") + "\r\n", 0), 0u)
      << DernierTexte();
  EXPECT_FALSE(WinNiveau::ExisteNiveau(b));
  SauverEtRouvrir();
  EXPECT_EQ(WinNiveau::NombreDeNiveaux(), 8u);
  EXPECT_EQ(std::string(WinNiveau::LibelleNiveau(WinPrApp::ChercherNiveauParNumero(8))), "C");
}

// A weighting made or given a new value is told to what shows or sorts by
// weightings: the courses sorted by that column are sorted again, and a new
// value marks every resource's weighted figures stale; a level renamed sorts
// the classes again when they are sorted by level.
TEST_F(XeListesParametres, AWeightingOrALevelChangedIsToldToTheListsThatShowIt) {
  const WinPrApp::TGenreListe* ponderations = WinPrApp::GenreDeListe(1);
  const WinPrApp::TGenreListe* niveaux = WinPrApp::GenreDeListe(3);
  ASSERT_NE(ponderations, nullptr);
  ASSERT_NE(niveaux, nullptr);
  WinTri::TEtatTri& tri = WinTri::Etat();
  const WinTri::TEtatTri avant = tri;
  if (!WinMAJRessource::MarquesInitialisees()) WinMAJRessource::InitialiserMarques();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "Paul"));
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    std::array<std::uint8_t, 2> colonnes;  // the course sort's columns
    std::uint8_t aFaire;                   // the course keys to compute again
  };
  const Cas cas[] = {{{22, 7}, 2}, {{7, 22}, 4}, {{7, 11}, 0}};
  int k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(k);
    const std::string creee = "1," + std::to_string(310 + k), changee = "1," + std::to_string(410 + k);
    ++k;
    tri.ColonnesCours = c.colonnes;
    tri.CoursAFaire = 0;
    ASSERT_TRUE(WinPrApp::Creer(*ponderations, {creee}));
    EXPECT_EQ(tri.CoursAFaire, c.aFaire);
    std::int32_t v = 0;
    ASSERT_TRUE(WinPrApp::LirePonderation(creee, v));
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(v));
    const std::uint32_t n = WinPonderation::Unite().NumeroCourant();
    tri.CoursAFaire = 0;
    WinMAJRessource::InitialiserMarques();
    EXPECT_EQ(WinPrApp::SaisirCellule(*ponderations, n, 0, changee), WinPrApp::TIssueSaisie::Ecrite);
    EXPECT_EQ(tri.CoursAFaire, c.aFaire);
    EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Professeur, professeur));
  }
  // A value already held is refused: nothing told.
  tri.ColonnesCours = {22, 7};
  tri.CoursAFaire = 0;
  EXPECT_FALSE(WinPrApp::Creer(*ponderations, {"1,410"}));
  EXPECT_EQ(tri.CoursAFaire, 0);
  // The levels: eight of them, so that the eighth may be renamed.
  ASSERT_TRUE(WinNiveau::CreerNiveau("A"));
  const std::uint32_t a = WinNiveau::Unite().NumeroCourant();
  struct CasNiveau {
    std::uint8_t colonne;  // the classes list's sort column
    const char* libelle;
    bool aTrier;
  };
  const CasNiveau casNiveaux[] = {{5, "B", true}, {1, "C", false}};
  for (const CasNiveau& c : casNiveaux) {
    tri.VarianteClasses = 0;
    tri.Reglages.Classes[0] = c.colonne;
    tri.ClassesATrier = false;
    EXPECT_EQ(WinPrApp::SaisirCellule(*niveaux, a, 0, c.libelle), WinPrApp::TIssueSaisie::Ecrite);
    EXPECT_EQ(tri.ClassesATrier, c.aTrier) << int(c.colonne);
  }
  tri = avant;
}

// The records the user may not change are set apart on the list's second
// colour; in consultation, where nothing changes, only the weightings keep
// theirs.
TEST_F(XeListesParametres, TheProtectedRowsAreSetApartTheWeightingsEvenInConsultation) {
  const std::uint8_t mode = WinFichier::ModeAccesBase;
  struct Cas {
    std::uint8_t Mode;
    const char* Onglet;
    std::function<std::uint32_t()> Protege;
    bool aPart;
  };
  const auto ponderation = [] { return WinPonderation::NumeroPonderationParDefaut(); };
  const auto niveau = [] {
    EXPECT_TRUE(WinNiveau::AllerAuNiveauDeLibelle(Traduire(WinNiveau::ClesLibelles[0])));
    return WinNiveau::Unite().NumeroCourant();
  };
  const Cas cas[] = {
      {WinFichier::ModeModification, "POND", ponderation, true},
      {WinFichier::ModeConsultation, "POND", ponderation, true},
      {WinFichier::ModeModification, "NIV", niveau, true},
      {WinFichier::ModeConsultation, "NIV", niveau, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Onglet) + " " + std::to_string(c.Mode));
    WinFichier::ModeAccesBase = c.Mode;
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", c.Onglet);
    ASSERT_NE(page, nullptr);
    const int ligne = Ligne(page, c.Protege());
    ASSERT_GE(ligne, 0);
    const TColor secondaire = TXeSkinListe::CouleurSecondaireListe(page->ListePreferences);
    EXPECT_EQ(page->Fond(ligne, 0) == secondaire, c.aPart);
    // And so it is painted: the cell's right end, past its text.
    fiche.show();
    QApplication::processEvents();
    TZemCustomList& l = *page->ListePreferences->ListeInterne();
    const QRect cellule = l.RectangleCellule(0, ligne + l.FixedRows());
    const QImage image = l.viewport()->grab().toImage();
    const QColor peint = image.pixelColor(cellule.right() - 3, cellule.center().y());
    const QColor attendu(static_cast<int>(secondaire & 0xFF), static_cast<int>((secondaire >> 8) & 0xFF),
                         static_cast<int>((secondaire >> 16) & 0xFF));
    EXPECT_EQ(peint == attendu, c.aPart) << DepuisQString(peint.name());
  }
  WinFichier::ModeAccesBase = mode;
}

// A text typed over the levels list reaches the first level in label order
// whose label is not below it, case aside, on the row its number gives it;
// the last row when none is.
TEST_F(XeListesParametres, ATextTypedOverTheLevelsReachesTheFirstLabelNotBelowIt) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("Bac"));
  const std::uint32_t bac = WinNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinNiveau::CreerNiveau("Agrég"));
  const std::uint32_t agreg = WinNiveau::Unite().NumeroCourant();
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "NIV");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->NombreLignes(), 9);
  const WinPrApp::TGenreListe* niveaux = WinPrApp::GenreDeListe(3);
  ASSERT_TRUE(niveaux && niveaux->Chercher);
  const struct {
    const char* texte;
    int ligne;
  } cas[] = {
      {"Bac", Ligne(page, bac)},    // the label itself
      {"agr", Ligne(page, agreg)},  // its beginning, case aside
      {"Ba", Ligne(page, bac)},
      {"ZZZ", 8},                   // beyond every label: the last row
  };
  for (const auto& c : cas) EXPECT_EQ(niveaux->Chercher(c.texte), c.ligne) << c.texte;
  // Typed over the list, the text makes that row current, even when no
  // label begins with it.
  page->SelectionnerLigne(0);
  TaperTouche(page->ListePreferences->ListeInterne(), Qt::Key_Z, QStringLiteral("Z"));
  EXPECT_EQ(page->LigneSelectionnee(), 8);
}

// One row per list: how its records are made, its protected record and the
// messages of a click on it and of its deletion, and a use that keeps a
// record from being deleted (or only warns first).
struct CasListe {
  const char* Onglet;
  std::vector<std::string> Nouveau;  // the texts of a creation, in their order of entry
  const char* Renomme;
  std::function<std::uint32_t()> Protege;  // 0: none shown
  const char* CleClic;                     // "" : refused without a word
  bool PasseeEnchainee;
  const char* CleSuppressionProtege;
  std::function<void(std::uint32_t)> Utiliser;
  const char* CleUtilise;  // null: the question warns, the deletion is done
  std::function<bool(std::uint32_t)> Existe;
  int Colonne = 0;  // the column of the names
};

TEST_F(XeListesParametres, ChaqueListeSuitSesReglesJusquALaSauvegarde) {
  const CasListe cas[] = {
      {"POND", {"1,125"}, "1,875",
       [] { return WinPonderation::NumeroPonderationParDefaut(); },
       "FicPrAppModifImpossiblePondDefaut", true, "FicPrAppSuppressionImpPondDefaut",
       [](std::uint32_t n) {
         const std::uint32_t c = UnCours();
         ASSERT_TRUE(WinCours::AllerAuCours(c));
         WinCours::Unite().Tampon()->Ponderation = n;
         ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
       },
       "FicPrAppSuppressionImpPondUtilisee", [](std::uint32_t n) { return WinPonderation::ExistePonderation(n); }},
      {"MODALITE", {"ZZ"}, "ZY",
       [] { return WinModalite::NumeroModaliteParDefaut(); }, "FicPrAppImpossibleModifModalite",
       true, "FicPrAppSupprImpModDefaut",
       [](std::uint32_t n) {
         ASSERT_TRUE(WinCours::AllerAuCours(UnCours()));
         ASSERT_TRUE(WinCours::ModifierModaliteCoursCourant(n));
       },
       "FicPrAppSupprImpModUtilise", [](std::uint32_t n) { return WinModalite::ExisteModalite(n); }},
      {"ALT", {"3", "X3"}, "X4",
       [] { return WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ"); },
       "FicPrAppAlternanceParDefaut", true, "FicPrAppAlternanceParDefaut",
       [](std::uint32_t n) {
         ASSERT_TRUE(WinCours::AllerAuCours(UnCours()));
         ASSERT_TRUE(WinCours::ModifierAlternanceCoursCourant(n));
       },
       "FicPrAppAlternanceUtilisee", [](std::uint32_t n) { return WinAlternance::ExisteAlternance(n); }},
      {"DISC", {"PHYS"}, "CHIM", [] { return 0u; }, "", false, nullptr,
       [](std::uint32_t n) {
         ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "Jean"));
         ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(n));
       },
       "FicPrAppSupprImpDisUtilisee", [](std::uint32_t n) { return WinDiscipline::ExisteDiscipline(n); }},
      {"MOTABS", {"Jury"}, "Concours",
       [] {
         std::uint32_t d = 0;
         WinMotifAbsence::Unite().Parcourir(WinMotifAbsence::IndexLibelle, [&] {
           if (WinMotifAbsence::Unite().EstParDefaut()) d = WinMotifAbsence::Unite().NumeroCourant();
           return d != 0;
         });
         return d;
       },
       "FicPrAppModifLibelleAbsenceImpParDefaut", false, "WinAbsenceSuppressionImpossibleParDefaut",
       nullptr, nullptr, [](std::uint32_t n) { return WinMotifAbsence::ExisteMotifAbsence(n); }, 1},
      {"LIBCOURS", {"Atelier"}, "Projet",
       [] {
         EXPECT_TRUE(WinLibelleCours::AllerAuLibelleCours(Traduire("WinLibelleCoursGeneral")));
         return WinLibelleCours::Unite().NumeroCourant();
       },
       "WinLibelleCoursModificationImpossibleParDefaut", false,
       "WinLibelleCoursSuppressionImpossibleParDefaut",
       [](std::uint32_t n) {
         ASSERT_TRUE(WinCours::AllerAuCours(UnCours()));
         ASSERT_TRUE(WinCours::ModifierLibelleCoursCoursCourant(n));
       },
       "WinlibelleCoursSupprImpModUtilise", [](std::uint32_t n) { return WinLibelleCours::ExisteLibelleCours(n); }},
      {"FAMPROF", {"Sciences"}, "Lettres", [] { return 0u; }, "", false, nullptr,
       [](std::uint32_t n) {
         ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "Anne"));
         const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
         ASSERT_TRUE(WinSousFamille::CreerSousFamille("Physique", n));
         ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(WinSousFamille::Unite().NumeroCourant(), prof));
       },
       nullptr, [](std::uint32_t n) { return WinFamille::ExisteFamille(n); }},
  };
  for (const CasListe& c : cas) {
    SCOPED_TRACE(c.Onglet);
    const char* groupe = std::string(c.Onglet).rfind("FAM", 0) == 0 ? "FAM" : "GEN";
    std::uint32_t numero = 0, second = 0;
    {
      TFicheParametresPrincipale fiche;
      auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, groupe, c.Onglet);
      ASSERT_NE(page, nullptr);
      // Created, then the same again refused with a message.
      ASSERT_TRUE(page->Creer(c.Nouveau));
      numero = DeTexte(page, c.Nouveau.back(), c.Colonne);
      ASSERT_GE(Ligne(page, numero), 0);
      std::size_t messages = reponses_.Messages().size();
      EXPECT_FALSE(page->Creer(c.Nouveau));
      EXPECT_EQ(reponses_.Messages().size(), messages + 1);
      // Renamed; a second record of the first's name refused, the old name kept.
      EXPECT_TRUE(page->SaisirCellule(Ligne(page, numero), c.Colonne, c.Renomme));
      page->Actualiser();
      std::vector<std::string> autre = c.Nouveau;
      ASSERT_TRUE(page->Creer(autre));
      second = DeTexte(page, c.Nouveau.back(), c.Colonne);
      ASSERT_NE(second, numero);
      const std::string avant =
          page->Texte(Ligne(page, second), c.Colonne);
      EXPECT_FALSE(page->SaisirCellule(Ligne(page, second), c.Colonne, c.Renomme));
      page->Actualiser();
      EXPECT_EQ(page->Texte(Ligne(page, second), c.Colonne), avant);
      // The protected record: a click tells why, going on passes over it.
      if (const std::uint32_t protege = c.Protege()) {
        const int ligne = Ligne(page, protege);
        ASSERT_GE(ligne, 0);
        messages = reponses_.Messages().size();
        EXPECT_FALSE(page->EntrerCellule(ligne, c.Colonne, false));
        if (*c.CleClic) {
          EXPECT_EQ(DernierTexte(), Traduire(c.CleClic));
        } else {
          EXPECT_EQ(reponses_.Messages().size(), messages);
        }
        messages = reponses_.Messages().size();
        EXPECT_FALSE(page->EntrerCellule(ligne, c.Colonne, true));
        EXPECT_EQ(reponses_.Messages().size(), messages + (c.PasseeEnchainee ? 0 : (*c.CleClic ? 1 : 0)));
        // Its deletion refused first.
        page->SelectionnerLigne(ligne);
        page->ListePreferencesSurSuppression();
        EXPECT_EQ(DernierTexte(), Traduire(c.CleSuppressionProtege));
        EXPECT_TRUE(c.Existe(protege));
      }
      // In use: refused for that reason, or asked with a warning first.
      if (c.Utiliser) {
        c.Utiliser(second);
        page->Actualiser();
        page->SelectionnerLigne(Ligne(page, second));
        reponses_.Repondre(mrNo);
        page->ListePreferencesSurSuppression();
        if (c.CleUtilise) {
          EXPECT_EQ(DernierTexte(), Traduire(c.CleUtilise));
        } else {
          EXPECT_EQ(reponses_.Messages().back().Genre, gmConfirmation);
        }
        EXPECT_TRUE(c.Existe(second));
      }
      // The renamed one deleted on Yes, after the question.
      page->SelectionnerLigne(Ligne(page, numero));
      reponses_.Repondre(mrYes);
      page->ListePreferencesSurSuppression();
      EXPECT_EQ(reponses_.Messages().back().Genre, gmConfirmation);
      EXPECT_FALSE(c.Existe(numero));
    }
    SauverEtRouvrir();
    // Numbers are given again at reading: the records are found by their texts.
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, groupe, c.Onglet);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(DeTexte(page, c.Renomme, c.Colonne), 0u);
    EXPECT_NE(DeTexte(page, c.Nouveau.back(), c.Colonne), 0u);
  }
}

// An absence reason's status changes by entering its cell, and its colour
// through the colour dialog preset with it (left with Annuler, nothing
// changes); both are kept through a save and a reopening.
TEST_F(XeListesParametres, UnMotifDAbsenceChangeDeStatutEtDeCouleur) {
  constexpr int Couleur = 0, Statut = 2;
  std::uint32_t motif = 0;
  {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "MOTABS");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Creer(std::vector<std::string>{"Jury"}));
    motif = DeTexte(page, "Jury", 1);
    ASSERT_NE(motif, 0u);
    const auto statut = [&] {
      return page->Texte(Ligne(page, motif), Statut);
    };
    EXPECT_EQ(statut(), Traduire("FicPrAppAdministratif"));
    EXPECT_FALSE(page->EntrerCellule(Ligne(page, motif), Statut, false));
    page->Actualiser();
    EXPECT_EQ(statut(), Traduire("FicPrAppPersonnel"));
    EXPECT_EQ(WinMotifAbsence::Unite().Valeur(motif, &TMotifAbsence::StatutMotif),
              WinMotifAbsence::Personnel);
    // A double click on the cell in the list switches it back at once, no
    // field opened.
    fiche.show();
    bool champ = false;
    PendantSaisie([&](QLineEdit& c) {
      champ = true;
      TaperTouche(&c, Qt::Key_Escape);
    }, 20);
    DoubleCliquerCellule(*page, Ligne(page, motif), Statut);
    QApplication::processEvents();
    EXPECT_FALSE(champ);
    EXPECT_EQ(statut(), Traduire("FicPrAppAdministratif"));
    EXPECT_EQ(WinMotifAbsence::Unite().Valeur(motif, &TMotifAbsence::StatutMotif),
              WinMotifAbsence::Administratif);
    ASSERT_FALSE(page->EntrerCellule(Ligne(page, motif), Statut, false));

    for (const bool valider : {false, true}) {
      bool ouverte = false;
      SurFenetreModale([&](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(d, nullptr);
        ouverte = true;
        EXPECT_EQ(d->currentColor(), QColor(0xC0, 0xC0, 0xC0));
        d->setCurrentColor(QColor(0x10, 0x20, 0x30));
        if (valider)
          d->accept();
        else
          d->reject();
      });
      EXPECT_EQ(page->ChoisirCouleur(Ligne(page, motif), Couleur), valider);
      EXPECT_TRUE(ouverte);
    }
    EXPECT_EQ(WinMotifAbsence::CouleurMotifAbsence(motif), 0x302010u);
    EXPECT_EQ(page->Fond(Ligne(page, motif), Couleur), 0x302010u);
  }
  SauverEtRouvrir();
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "GEN", "MOTABS");
  ASSERT_NE(page, nullptr);
  motif = DeTexte(page, "Jury", 1);
  ASSERT_NE(motif, 0u);
  EXPECT_EQ(WinMotifAbsence::CouleurMotifAbsence(motif), 0x302010u);
  EXPECT_EQ(WinMotifAbsence::Unite().Valeur(motif, &TMotifAbsence::StatutMotif),
            WinMotifAbsence::Personnel);
}

// The sites follow the lists' rules on their page: the default site keeps
// its name and cannot go, a name is held once, a colour is chosen in the
// colour dialog; a new site is joined both ways to every other one,
// whatever numbers deletions left, and a deletion (asked nothing: it only
// takes the site off the courses and rooms) takes its journeys along. The
// management of the changes of site follows the count of sites.
TEST_F(XeListesParametres, LesSitesSuiventLesReglesDesListesSurLeurPage) {
  constexpr int Couleur = 0, Nom = 1;
  const TParametresSites& reglages = WinPreference::InfosBaseCourante().ParametresSites;
  // Every two sites joined both ways, and only those.
  const auto relies = [] {
    std::vector<std::uint32_t> sites;
    WinSite::ParcourirSites(WinSite::IndexNom, [&] {
      sites.push_back(WinSite::Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t a : sites)
      for (std::uint32_t b : sites)
        if (a != b && !WinTrajetSite::AllerAuTrajetSite(a, b)) return false;
    return WinTrajetSite::NombreDeTrajetsSites() == sites.size() * (sites.size() - 1);
  };
  {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<TFicheParametreEtablissementSites>(fiche, "ETAB", "SITE");
    ASSERT_NE(page, nullptr);
    TFicheSaisieParametresEnListe* liste = page->ListeSites;
    const std::uint32_t principal = DeTexte(liste, WinSite::NomSiteParDefaut(), Nom);
    ASSERT_NE(principal, 0u);

    ASSERT_TRUE(liste->Creer("Annexe"));
    EXPECT_EQ(reglages.ModeChangementSite, 1);
    EXPECT_TRUE(page->ActiveSite->isChecked());
    EXPECT_EQ(page->ListeTrajetSite->rowCount(), 2);
    for (const char* nom : {"Gymnase", "Stade", "Piscine"}) ASSERT_TRUE(liste->Creer(nom));
    // Sites deleted from the middle of the numbers, then one more made.
    for (const char* nom : {"Gymnase", "Stade"}) {
      const std::size_t messages = reponses_.Messages().size();
      liste->SelectionnerLigne(Ligne(liste, DeTexte(liste, nom, Nom)));
      liste->ListePreferencesSurSuppression();
      EXPECT_EQ(reponses_.Messages().size(), messages) << nom;
      EXPECT_EQ(DeTexte(liste, nom, Nom), 0u) << nom;
    }
    ASSERT_TRUE(liste->Creer("Internat"));
    EXPECT_TRUE(relies());
    EXPECT_EQ(page->ListeTrajetSite->rowCount(), 12);

    // A name is held once; the default site's is never entered.
    const std::uint32_t annexe = DeTexte(liste, "Annexe", Nom);
    EXPECT_FALSE(liste->Creer("Annexe"));
    EXPECT_EQ(DernierTexte(), Traduire("FicPrAppNomDejaDansListe"));
    EXPECT_FALSE(liste->SaisirCellule(Ligne(liste, annexe), Nom, "Internat"));
    EXPECT_TRUE(liste->SaisirCellule(Ligne(liste, annexe), Nom, "Annexe Nord"));
    liste->Actualiser();
    const std::size_t messages = reponses_.Messages().size();
    EXPECT_FALSE(liste->EntrerCellule(Ligne(liste, principal), Nom, false));
    EXPECT_FALSE(liste->EntrerCellule(Ligne(liste, principal), Nom, true));
    EXPECT_EQ(reponses_.Messages().size(), messages);
    liste->SelectionnerLigne(Ligne(liste, principal));
    liste->ListePreferencesSurSuppression();
    EXPECT_EQ(DernierTexte(), Traduire("FicPrAppSuppressionImpossibleSiteParDefaut"));
    EXPECT_TRUE(WinSite::ExisteSite(principal));

    // The default site's colour may change.
    SurFenetreModale([](QWidget* w) {
      auto* d = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->setCurrentColor(QColor(0x10, 0x20, 0x30));
      d->accept();
    });
    EXPECT_TRUE(liste->ChoisirCouleur(Ligne(liste, principal), Couleur));
    EXPECT_EQ(WinSite::CouleurSite(principal), 0x302010u);

    // Down to one site: nothing left to manage.
    for (const char* nom : {"Annexe Nord", "Piscine", "Internat"}) {
      liste->SelectionnerLigne(Ligne(liste, DeTexte(liste, nom, Nom)));
      liste->ListePreferencesSurSuppression();
    }
    EXPECT_EQ(WinSite::NombreDeSites(), 1u);
    EXPECT_EQ(WinTrajetSite::NombreDeTrajetsSites(), 0u);
    EXPECT_EQ(reglages.ModeChangementSite, 0);
    EXPECT_FALSE(page->ActiveSite->isChecked());
    ASSERT_TRUE(liste->Creer("Annexe"));
    fiche.BtnFermer->click();
  }
  SauverEtRouvrir();
  EXPECT_EQ(WinSite::NombreDeSites(), 2u);
  EXPECT_TRUE(WinSite::AllerAuSiteDeNom("Annexe"));
  EXPECT_TRUE(relies());
  ASSERT_TRUE(WinSite::AllerAuSiteDeNom(WinSite::NomSiteParDefaut()));
  EXPECT_EQ(WinSite::Unite().Tampon()->Couleur, 0x302010u);
}

// A deleted family is shown by no list any more: a work group's list that
// showed it shows the first family left of the kind, or none, and a family
// made afterwards under the freed number is not shown in its place.
TEST_F(XeListesParametres, UneFamilleSupprimeeNEstPlusMontreeParAucuneListe) {
  constexpr std::uint8_t Professeurs = 2;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "FAM", "FAMPROF");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Creer("Sciences"));
  ASSERT_TRUE(page->Creer("Lettres"));
  const std::uint32_t sciences = DeTexte(page, "Sciences"), lettres = DeTexte(page, "Lettres");
  WinAffFamille::TFamillesAffichees& montrees = WinAffFamille::FamillesAffichees();
  montrees[3][Professeurs] = sciences;
  montrees[5][Professeurs] = lettres;
  montrees[6][Professeurs] = sciences;
  const auto supprimer = [&](std::uint32_t famille) {
    page->SelectionnerLigne(Ligne(page, famille));
    reponses_.Repondre(mrYes);
    page->ListePreferencesSurSuppression();
    ASSERT_FALSE(WinFamille::ExisteFamille(famille));
  };
  supprimer(sciences);
  EXPECT_EQ(montrees[3][Professeurs], lettres);
  EXPECT_EQ(montrees[5][Professeurs], lettres);
  EXPECT_EQ(montrees[6][Professeurs], lettres);
  supprimer(lettres);
  for (const std::size_t groupe : {3u, 5u, 6u}) EXPECT_EQ(montrees[groupe][Professeurs], 0u);
  ASSERT_TRUE(page->Creer("Arts"));
  for (const std::size_t groupe : {3u, 5u, 6u}) EXPECT_EQ(montrees[groupe][Professeurs], 0u);
}

// A family's deletion is asked as the user chose to be asked for
// confirmations: without them a family goes without a question, even one
// given to a teacher; the other lists always ask.
TEST_F(XeListesParametres, AFamilysDeletionIsAskedAsTheUserChose) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<TFicheSaisieParametresEnListe>(fiche, "FAM", "FAMPROF");
  ASSERT_NE(page, nullptr);
  const bool avant = WinParametreUtilisateur::Parametres().Confirmer;
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "Anne"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    const char* titre;
    bool confirmer, utilisee;
    std::size_t questions;
  };
  const Cas cas[] = {
      {"asked, unused", true, false, 1},
      {"asked, used", true, true, 1},
      {"not asked, used", false, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    WinParametreUtilisateur::Parametres().Confirmer = c.confirmer;
    ASSERT_TRUE(page->Creer("Sciences"));
    const std::uint32_t famille = DeTexte(page, "Sciences");
    if (c.utilisee) {
      ASSERT_TRUE(WinSousFamille::CreerSousFamille("Physique", famille));
      ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(WinSousFamille::Unite().NumeroCourant(), prof));
    }
    // A sub-family's deletion follows the same choice.
    page->SelectionnerLigne(Ligne(page, famille));
    ASSERT_TRUE(page->SousFamilles->Creer("Chimie"));
    std::size_t messages = reponses_.MessagesAffiches().size();
    page->SousFamilles->SelectionnerLigne(Ligne(page->SousFamilles, DeTexte(page->SousFamilles, "Chimie")));
    if (c.questions != 0) reponses_.Repondre(mrYes);
    page->SousFamilles->ListePreferencesSurSuppression();
    EXPECT_EQ(DeTexte(page->SousFamilles, "Chimie"), 0u);
    EXPECT_EQ(reponses_.MessagesAffiches().size() - messages, c.questions);
    messages = reponses_.MessagesAffiches().size();
    page->SelectionnerLigne(Ligne(page, famille));
    if (c.questions != 0) reponses_.Repondre(mrYes);
    page->ListePreferencesSurSuppression();
    EXPECT_FALSE(WinFamille::ExisteFamille(famille));
    EXPECT_EQ(reponses_.MessagesAffiches().size() - messages, c.questions);
  }
  WinParametreUtilisateur::Parametres().Confirmer = avant;
}

// The choosers the other windows open: the discipline, alternation and
// election modality in the pop-up's plain list (here answered by script),
// "Aucune" first giving the default record or 0; nothing chosen when closed.
TEST_F(XeListesParametres, EachChooserOffersAucuneFirstThenItsRecords) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0200"));
  namespace AR = WinAffRessource;
  // The rows offered and the row answered (from 1; 0: closed).
  std::vector<std::string> lignes;
  std::string titre, fermer;
  std::uint32_t reponse = 0;
  AR::ServicesModification.Choisir = [&](const AR::TChoixParametre& c) {
    titre = c.Titre;
    fermer = c.TexteAnnuler;
    lignes.clear();
    for (std::uint32_t l = 0; l < c.NombreLignes; ++l) lignes.push_back(c.Texte(l, 0));
    return reponse;
  };
  struct Garde {
    ~Garde() { AR::ServicesModification.Choisir = nullptr; }
  } garde;
  ASSERT_TRUE(WinAlternance::CreerAlternance("Q5", 5, 1, TypeDomaineHebdomadaire{}));
  const std::uint32_t q5 = WinAlternance::Unite().NumeroCourant();
  std::vector<std::uint32_t> alternances;
  WinAlternance::Unite().Parcourir(WinAlternance::IndexCode, [&] {
    alternances.push_back(WinAlternance::Unite().NumeroCourant());
    return false;
  });
  const std::string semaines = "/" + std::to_string(WinPrApp::Cycle());
  const auto rangDe = [&](std::uint32_t a) {
    return static_cast<std::uint32_t>(std::find(alternances.begin(), alternances.end(), a) - alternances.begin()) + 1;
  };
  // The default discipline and the first one in label order.
  const std::uint32_t sansDiscipline = WinDiscipline::NumeroDisciplineParDefaut();
  const std::uint32_t premiere = AR::DisciplineDuChoix(2);
  ASSERT_NE(premiere, 0u);
  struct Cas {
    const char* quoi;
    std::function<bool(std::uint32_t&)> choisir;
    std::uint32_t reponse;
    bool choisi;
    std::uint32_t attendu;
    const char* titre;
  };
  const auto modalite = [](std::uint32_t& v) {
    std::uint8_t m = 9;
    const bool r = WinPrApp::ChoisirModalite(m);
    v = m;
    return r;
  };
  const Cas cas[] = {
      {"discipline: Aucune", &WinPrApp::ChoisirDiscipline, 1, true, sansDiscipline, "FicRessoDisciplines"},
      {"discipline: the first by label", &WinPrApp::ChoisirDiscipline, 2, true, premiere, "FicRessoDisciplines"},
      {"discipline: closed", &WinPrApp::ChoisirDiscipline, 0, false, 77, "FicRessoDisciplines"},
      {"alternation: Aucune is the default one", &WinPrApp::ChoisirAlternance, 1, true, alternances[0],
       "FicPrAppAlternances"},
      {"alternation: Q5", &WinPrApp::ChoisirAlternance, rangDe(q5), true, q5, "FicPrAppAlternances"},
      {"alternation: closed", &WinPrApp::ChoisirAlternance, 0, false, 77, "FicPrAppAlternances"},
      {"modality: Aucune", modalite, 1, true, 0, "FicPrAppModalitesDElection"},
      {"modality: extra", modalite, 6, true, 5, "FicPrAppModalitesDElection"},
      {"modality: closed", modalite, 0, false, 9, "FicPrAppModalitesDElection"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    reponse = k.reponse;
    std::uint32_t v = 77;
    EXPECT_EQ(k.choisir(v), k.choisi);
    EXPECT_EQ(v, k.attendu);
    EXPECT_EQ(titre, Traduire(k.titre));
    EXPECT_EQ(fermer, Traduire("FicPrAppBoutonFermer"));
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.front(), std::string(k.titre) == std::string("FicRessoDisciplines")
                                  ? Traduire("FicCoursAucune")
                                  : Traduire("FicPrAppAucune"));
  }
  // The alternations' rows: code, numerator and the weeks of the cycle.
  reponse = 0;
  std::uint32_t a = 0;
  WinPrApp::ChoisirAlternance(a);
  ASSERT_EQ(lignes.size(), alternances.size());
  EXPECT_EQ(lignes[rangDe(q5) - 1], "Q5 = 5" + semaines);
  // The modalities' six rows.
  std::uint8_t m = 0;
  WinPrApp::ChoisirModalite(m);
  EXPECT_EQ(lignes, (std::vector<std::string>{Traduire("FicPrAppAucune"), "(S) Sans", "(O) Obligatoire",
                                               "(F) Facultative", "(N) Normale", "(X) Extra"}));
}

}  // namespace
}  // namespace zem::tests
