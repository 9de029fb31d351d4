// The colours page of the settings over work groups of the main window, as
// the program installs them: a row per visible group and one for the
// windows, the sets given at once, the grey mode, the default colours, the
// preview, what the window brings to the program when it closes, and
// Annuler giving the colours back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/PagesParametresZEM.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FrameDemoCouleur.h"
#include "calendar/ecrans/FrameParametrePreferencesCouleurs.h"
#include "calendar/ecrans/FicheParametreDeTest.h"
#include "framework/Registre.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

using Page = TFrameParametrePreferencesCouleurs;
namespace Couleurs = FrameParametrePreferencesCouleurs;

// Fixture for the page's tests. The window, the page and the tests all act on the same groupes_
// object, so a choice made on the page can be read straight from the group. ZEM is the current
// group, which the expected values of Changements depend on.
class XeFicParametreCouleurs : public XeFicParametre {
 protected:
  // The base fixture comes first, then the titles, then the groups, and only then the functions
  // that reach the groups.
  void SetUp() override {
    XeFicParametre::SetUp();
    WinArborescenceZEM::Initialiser();  // the groups' titles
    groupes_ = std::make_unique<TGroupesDeTravailZEM>();
    // The function reads groupes_ when it is called instead of holding a plain pointer, so it
    // returns the new object after a test has replaced groupes_.
    PagesParametresZEM::InstallerCouleurs([this] { return groupes_.get(); });
    Groupe("ZEM").RendreCourant(false);
  }
  // Undoes SetUp in reverse order. The services are global and outlive the fixture, so they are
  // emptied before the groups they lead to are destroyed.
  void TearDown() override {
    Couleurs::Services = {};
    FicParametre::Services.ActualiserCouleursGroupes = nullptr;
    FicParametre::Services.AppliquerJeuxCouleursFenetres = nullptr;
    groupes_.reset();
    XeFicParametre::TearDown();
  }
  // The code must be that of a group in groupes_ which really is a TGroupeDeTravailZEM, since the
  // result of the cast is dereferenced at once.
  TGroupeDeTravailZEM& Groupe(const char* code) {
    return *dynamic_cast<TGroupeDeTravailZEM*>(groupes_->GroupeDeTravailParNom(code));
  }
  // Reads the group's own set, not the one it shows: in grey mode this still gives the set chosen
  // for the group. JeuxCouleursAffiches is used where the shown set matters.
  std::string JeuDe(const char* code) {
    TJeuxCouleurs jeu;
    Groupe(code).JeuxCouleursPropres(jeu);
    return jeu.Nom;
  }
  // Finds a predefined set by its exact name. An unknown name records a failure and returns an
  // empty set, so the test runs on instead of stopping here.
  static TJeuxCouleurs Jeu(const std::string& nom) {
    for (const TJeuxCouleurs& j : Couleurs::JeuxPredefinis())
      if (j.Nom == nom) return j;
    ADD_FAILURE() << nom;
    return {};
  }
  // Chooses a set in a combo box as the user would.
  static void Choisir(Page& page, const std::string& combo, const std::string& jeu) {
    TXebsSkinComboBox* c = page.ComboDeNom(combo);
    // A fatal assertion leaves this helper only. The calling test continues, already marked as
    // failed.
    ASSERT_NE(c, nullptr) << combo;
    c->SetItemIndex(c->IndiceDe(jeu));
    // The page's two handlers are called by hand, entry before change, in the order a user reaches
    // a list and then picks from it.
    page.EntreeCombo(c);
    page.ChangementCombo(c);
  }
  // Without a preview the text "(aucun)" is returned, so that a comparison fails with a readable
  // value instead of following a null pointer.
  static std::string Apercu(const Page& page) {
    return page.Apercu() ? page.Apercu()->JeuxCouleurs.Nom : std::string("(aucun)");
  }

  // Owned by the fixture and built anew for each test. It must outlive the windows opened on it.
  std::unique_ptr<TGroupesDeTravailZEM> groupes_;
};

TEST_F(XeFicParametreCouleurs, UneLigneParGroupeVisiblePuisCelleDesFenetresPlusBas) {
  struct Cas {
    std::vector<const char*> Caches;
    std::vector<int> Hauts;  // the groups' rows, then the windows'
  };
  // Rows are 21 pixels apart from 4, and the windows' row stands 61 below the last group. Nine
  // groups end at 4 + 8 * 21 = 172, giving 233. Five end at 88, giving 149.
  const Cas cas[] = {
      {{}, {4, 25, 46, 67, 88, 109, 130, 151, 172, 233}},
      {{"PREV", "GEP", "CONS", "COUR"}, {4, 25, 46, 67, 88, 149}},
  };
  for (const Cas& c : cas) {
    // Visibility is set before the window opens, and put back at the end of the case because both
    // cases use the same groups.
    for (const char* code : c.Caches) Groupe(code).Visible = false;
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
    ASSERT_NE(page, nullptr);
    std::vector<int> hauts;
    for (const Page::TLigne& l : page->Lignes()) hauts.push_back(l.Combo->y());
    EXPECT_EQ(hauts, c.Hauts);
    // The windows' row comes last, and its combo box bears this name. The other tests reach it
    // with ComboDeNom in the same way as a group's.
    EXPECT_EQ(DepuisQString(page->Lignes().back().Combo->objectName()), "IDSKINGRIS");
    for (const char* code : c.Caches) EXPECT_EQ(page->ComboDeNom(code), nullptr) << code;
    for (const char* code : c.Caches) Groupe(code).Visible = true;
  }
}

TEST_F(XeFicParametreCouleurs, LesCombosListentLesJeuxParNomEtMontrentCeluiDuGroupe) {
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
  ASSERT_NE(page, nullptr);
  TXebsSkinComboBox* prep = page->ComboDeNom("PREP");
  ASSERT_NE(prep, nullptr);
  ASSERT_EQ(prep->count(), XeConstantes::NombreJeuxCouleurs);
  // Neighbours are compared in lower case and strictly, so the order ignores case and two names
  // differing only by case would fail too.
  for (int i = 1; i < prep->count(); ++i)
    EXPECT_LT(DepuisQString(prep->itemText(i - 1).toLower()),
              DepuisQString(prep->itemText(i).toLower()));
  EXPECT_EQ(prep->Text(), "Menthe");
  EXPECT_EQ(page->ComboDeNom("ZEM")->Text(), "Ardoise");
  // The first row is chosen and previewed.
  EXPECT_TRUE(page->Lignes().front().Radio->isChecked());
  EXPECT_EQ(Apercu(*page), "Ardoise");
  EXPECT_EQ(DepuisQString(page->LabelNomCouleur->text()), "Couleur : Ardoise");
}

TEST_F(XeFicParametreCouleurs, UnJeuChoisiVaAuGroupeOuAuxFenetresEtSeVoitDansLApercu) {
  struct Cas {
    const char* Combo;
    const char* Jeu;
    const char* Groupe;       // whose set changes (null: the windows')
    // Made of bits: 1 for a change of the current group's colours or of the grey mode, 2 for a
    // change of the windows' set.
    std::uint8_t Changements;  // of the window once the page is gone
  };
  const Cas cas[] = {
      {"ZEM", "Fraise", "ZEM", 1},          // the current group
      {"PREP", "Bonbon", "PREP", 0},        // another group shows it later
      {"IDSKINGRIS", "Prairie", nullptr, 2},
  };
  // Each case has a window of its own and ends with Annuler, so the next one starts from the
  // initial colours.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Combo);
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
    ASSERT_NE(page, nullptr);
    Choisir(*page, c.Combo, c.Jeu);
    EXPECT_EQ(Apercu(*page), c.Jeu);
    if (c.Groupe)
      EXPECT_EQ(JeuDe(c.Groupe), c.Jeu);
    else
      EXPECT_EQ(fiche.JeuxCouleursFenetres.Nom, c.Jeu);
    // The page pointer must not be used after this line.
    fiche.ActiverOnglet("PREF", "HTML");  // the page goes
    EXPECT_EQ(fiche.Changements, c.Changements);
    fiche.BtnAnnulerClick();
  }
  // The windows' set chosen again sets nothing.
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
  Choisir(*page, "IDSKINGRIS", fiche.JeuxCouleursFenetres.Nom);
  EXPECT_EQ(fiche.Changements, 0);
}

TEST_F(XeFicParametreCouleurs, LeGrisMontreSourisEtDonneArdoiseAuxFenetres) {
  struct Cas {
    const char* Fenetres;  // the windows' set before
    std::uint8_t Changements;
  };
  // Ticking grey gives bit 1. The windows' set goes to Ardoise, which adds bit 2 when it was
  // Fraise (2 | 1 = 3) but not when it was Ardoise already.
  const Cas cas[] = {{"Fraise", 2 | 1}, {"Ardoise", 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Fenetres);
    // A case ends with Fermer, which keeps the grey mode, so it is switched off before the next
    // window opens. After the loop it is left on, which the last part of the test needs.
    groupes_->SetNiveauxDeGris(false);
    TFicheParametresPrincipale fiche;
    fiche.JeuxCouleursFenetres = Jeu(c.Fenetres);
    auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
    ASSERT_NE(page, nullptr);
    page->CheckBoxGris->click();
    EXPECT_TRUE(groupes_->NiveauxDeGris());
    EXPECT_FALSE(page->PanelContainer->isEnabled());
    EXPECT_EQ(Apercu(*page), "Souris");
    EXPECT_EQ(fiche.JeuxCouleursFenetres.Nom, "Ardoise");
    EXPECT_EQ(page->ComboDeNom("IDSKINGRIS")->Text(), "Ardoise");
    // In grey mode a group keeps its set when one is chosen.
    Choisir(*page, "PREP", "Fraise");
    EXPECT_EQ(JeuDe("PREP"), "Menthe");
    fiche.ActiverOnglet("PREF", "HTML");
    EXPECT_EQ(fiche.Changements, c.Changements);
    fiche.BtnFermerClick();
  }
  // Unticked, the chosen row is previewed again; the page opens ticked in
  // grey mode.
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
  EXPECT_TRUE(page->CheckBoxGris->isChecked());
  page->CheckBoxGris->click();
  EXPECT_FALSE(groupes_->NiveauxDeGris());
  EXPECT_TRUE(page->PanelContainer->isEnabled());
  EXPECT_EQ(Apercu(*page), "Ardoise");
}

TEST_F(XeFicParametreCouleurs, LesCouleursParDefautReviennentMemeEnGris) {
  Groupe("PREP").ImposerJeuxCouleurs(Jeu("Fraise"));
  Groupe("ABS").ImposerJeuxCouleurs(Jeu("Bonbon"));
  groupes_->SetNiveauxDeGris(true);
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
  ASSERT_NE(page, nullptr);
  page->ButtonCouleursParDefautClick();
  EXPECT_EQ(JeuDe("PREP"), "Menthe");
  EXPECT_EQ(JeuDe("ABS"), "Tomette");
  EXPECT_EQ(page->ComboDeNom("ABS")->Text(), "Tomette");
  EXPECT_EQ(Apercu(*page), "Souris");  // the preview is left
  // Leaving grey mode makes the group show its own set again, which proves that the default
  // reached the group and not just its combo box.
  page->CheckBoxGris->click();
  EXPECT_EQ(Groupe("PREP").JeuxCouleursAffiches().Nom, "Menthe");
}

TEST_F(XeFicParametreCouleurs, EnConsultationLesCouleursRestentAuChoixDeLUtilisateur) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
  ASSERT_NE(page, nullptr);
  // The list is expected to be empty although the controls checked below are enabled, so this
  // helper does not count them.
  EXPECT_TRUE(ControlesActifs(page).empty());
  for (const Page::TLigne& l : page->Lignes()) {
    EXPECT_TRUE(l.Combo->isEnabled());
    EXPECT_TRUE(l.Radio->isEnabled());
  }
  EXPECT_TRUE(page->CheckBoxGris->isEnabled());
  EXPECT_TRUE(page->ButtonCouleursParDefaut->isEnabled());
  Choisir(*page, "PREP", "Fraise");
  EXPECT_EQ(JeuDe("PREP"), "Fraise");
}

TEST_F(XeFicParametreCouleurs, UnJeuInconnuLaisseLeComboSansChoixEtLApercuInchange) {
  // A copy of a predefined set under a name that is not in the lists: the colours are valid, but
  // no item can match, hence the index of -1.
  TJeuxCouleurs propre = Jeu("Olive");
  propre.Nom = "Maison";
  Groupe("PREP").ImposerJeuxCouleurs(propre);
  TFicheParametresPrincipale fiche;
  auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
  ASSERT_NE(page, nullptr);
  TXebsSkinComboBox* prep = page->ComboDeNom("PREP");
  EXPECT_EQ(prep->ItemIndex(), -1);
  page->EntreeCombo(prep);
  EXPECT_EQ(Apercu(*page), "Ardoise");
}

TEST_F(XeFicParametreCouleurs, FermerDonneLeJeuDesFenetresEtAnnulerRendLesCouleurs) {
  TXebsSkinData* fenetres = Habillage(1);
  ASSERT_NE(fenetres, nullptr);
  // A copy, not a reference. The skin belongs to the program and not to the fixture, so the test
  // must put its first set back at the end.
  const TJeuxCouleurs avant = fenetres->SkinJeuxCouleurs();
  {
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
    ASSERT_NE(page, nullptr);
    // One change of each kind before Annuler: a group's set, the windows' set and the grey mode.
    Choisir(*page, "PREP", "Fraise");
    Choisir(*page, "IDSKINGRIS", "Prairie");
    page->CheckBoxGris->click();
    fiche.BtnAnnulerClick();
    EXPECT_EQ(JeuDe("PREP"), "Menthe");
    EXPECT_FALSE(groupes_->NiveauxDeGris());
    EXPECT_EQ(fenetres->SkinJeuxCouleurs().Nom, avant.Nom);
  }
  {
    // A second window without the grey mode, since ticking grey would replace Prairie with
    // Ardoise.
    TFicheParametresPrincipale fiche;
    auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
    ASSERT_NE(page, nullptr);
    Choisir(*page, "PREP", "Fraise");
    Choisir(*page, "IDSKINGRIS", "Prairie");
    fiche.BtnFermerClick();
    EXPECT_EQ(JeuDe("PREP"), "Fraise");
    EXPECT_EQ(fenetres->SkinJeuxCouleurs().Nom, "Prairie");
  }
  fenetres->SetSkinJeuxCouleurs(avant);
}

TEST_F(XeFicParametreCouleurs, LesCouleursChoisiesSeRetrouventAuLancementSuivant) {
  TXebsSkinData* fenetres = Habillage(1);
  ASSERT_NE(fenetres, nullptr);
  const TJeuxCouleurs avant = fenetres->SkinJeuxCouleurs();
  DossierTemporaire dossier;
  // The settings file is named before Initialiser, so that the settings are read from and written
  // to the temporary folder.
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser(&FournirVersionParametres);
  // The work groups as the main window makes them at a start, and the
  // colours kept by a former run given back to them.
  const auto relancer = [&] {
    groupes_ = std::make_unique<TGroupesDeTravailZEM>();
    Groupe("ZEM").RendreCourant(false);
    // The skin goes back to its first set before the restoring, otherwise colours left from the
    // window just closed could pass for restored ones.
    fenetres->SetSkinJeuxCouleurs(avant);
    Couleurs::RestaurerCouleurs();
  };
  struct Cas {
    const char* Nom;
    std::function<void(Page&)> Choisir;
    std::function<void(TFicheParametresPrincipale&)> Fermer;
    const char* Prep;
    const char* Fenetres;
    bool Gris;
  };
  // The cases follow one another on the same settings file. Annuler comes last and expects Iris,
  // Ardoise and grey, which is what the second case stored, and not Bonbon.
  const Cas cas[] = {
      {"Fermer",
       [](Page& p) {
         Choisir(p, "PREP", "Fraise");
         Choisir(p, "IDSKINGRIS", "Prairie");
       },
       [](TFicheParametresPrincipale& f) { f.BtnFermerClick(); }, "Fraise", "Prairie", false},
      {"la case de fermeture, en niveaux de gris",
       [](Page& p) {
         Choisir(p, "PREP", "Iris");
         p.CheckBoxGris->click();
       },
       [](TFicheParametresPrincipale& f) {
         // Closes the window without either button, as its close box does. The result must be kept
         // as with Fermer.
         f.show();
         f.close();
       },
       "Iris", "Ardoise", true},
      {"Annuler", [](Page& p) { Choisir(p, "PREP", "Bonbon"); },
       [](TFicheParametresPrincipale& f) { f.BtnAnnulerClick(); }, "Iris", "Ardoise", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    {
      TFicheParametresPrincipale fiche;
      auto* page = OuvrirPage<Page>(fiche, "PREF", "COULEURS");
      ASSERT_NE(page, nullptr);
      c.Choisir(*page);
      c.Fermer(fiche);
    }
    relancer();
    EXPECT_EQ(JeuDe("PREP"), c.Prep);
    EXPECT_EQ(groupes_->NiveauxDeGris(), c.Gris);
    EXPECT_EQ(fenetres->SkinJeuxCouleurs().Nom, c.Fenetres);
  }
  fenetres->SetSkinJeuxCouleurs(avant);
  // The settings are finalised while the temporary folder still exists, as dossier is destroyed
  // only at the end of the test.
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

TEST(FrameDemoCouleur, LaListeDeLApercuMontreUneMatiereUnProfesseurSesClassesEtLeTotal) {
  using FrameDemoCouleur::Cellule;
  struct Cas {
    int Ligne, Colonne;
    int Couleur;
    const char* Texte;
    bool TexteBlanc;
  };
  // In these cells colour -2 goes with an empty text, and white text appears only on rows 1 and
  // 12, with colours 5 and 6.
  const Cas cas[] = {
      {1, 3, 5, "50h00", true},   {2, 0, -2, "", false},      {2, 1, 4, "M. MARTIN", false},
      {2, 3, 4, "30h00", false},  {3, 2, 4, "31", false},     {6, 2, 4, "34", false},
      {6, 3, 4, "5h00", false},   {10, 2, 4, "41", false},    {10, 3, 4, "4h00", false},
      {7, 3, -1, "1h00", false},  {9, 3, -1, "2h00", false},  {8, 2, -2, "", false},
      {12, 3, 6, "100h00", true}, {5, 0, -2, "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Ligne) + "," + std::to_string(c.Colonne));
    const FrameDemoCouleur::TCelluleDemo cel = Cellule(c.Ligne, c.Colonne);
    EXPECT_EQ(cel.Couleur, c.Couleur);
    EXPECT_EQ(cel.Texte, c.Texte);
    EXPECT_EQ(cel.TexteBlanc, c.TexteBlanc);
  }
  // On the total's row the first three columns form one merged cell. Column 3 stays apart, as it
  // holds the 100h00.
  for (int colonne = 0; colonne <= 2; ++colonne) EXPECT_TRUE(Cellule(12, colonne).Fusionnee);
  EXPECT_FALSE(Cellule(12, 3).Fusionnee);
}

}  // namespace
}  // namespace zem::tests
