// The extraction of resources by a painted occupation, on screen over a
// generated collège: the grid painted with the mouse for each choice of
// weeks, a brush released, the three buttons and the limit to the extracted
// resources, the brush of the program given back, and the Extract menu's
// command that opens the dialog of the current list. With ZEM_CAPTURES
// naming a folder, a picture of the painted dialog is written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/FicExtCours.h"
#include "ui/grids/extraction/FicExtRessource.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/WinCommandesListes.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

namespace RCR = WinRelationCoursRessource;

class ExtractionRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinExtra::LimiterAuxExtraits = false;
    // One course of its teachers on the first place of the week, every week.
    cours_ = base_.Cours.front();
    RCR::ParcourirRessourcesDeGenreDuCours(
        cours_, 0,
        [&](TInfosRessourceParcourue& r) {
          occupes_.insert(r.Numero);
          return false;
        },
        nullptr, false, true, false, WinDomaine::AnneeComplete);
    ASSERT_FALSE(occupes_.empty());
    ASSERT_TRUE(WinCours::AllerAuCours(cours_));
    WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                                 WinFrequence::SemaineAB, 0);
    for (const std::uint32_t p : base_.Professeurs)
      if (!occupes_.count(p)) autre_ = p;
    ASSERT_NE(autre_, 0u);
  }
  void TearDown() override {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
    WinExtra::LimiterAuxExtraits = false;
    generateur::LibererCollege();
  }

  std::set<std::uint32_t> Extraits() const {
    std::set<std::uint32_t> r;
    for (const std::uint32_t n : base_.Professeurs) {
      EXPECT_TRUE(WinProfesseur::Unite().AllerA(n));
      if (WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Professeur)) r.insert(n);
    }
    return r;
  }
  void Depart(const std::set<std::uint32_t>& e) const {
    for (const std::uint32_t n : base_.Professeurs) {
      ASSERT_TRUE(WinProfesseur::Unite().AllerA(n));
      WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Professeur, e.count(n) != 0);
    }
  }

  // A mouse drag over the grid, from cell to cell, as the user makes it.
  static void Glisser(TGrilleExtractionRessource& g, std::vector<std::pair<int, int>> cellules) {
    const auto envoyer = [&g](QEvent::Type type, std::pair<int, int> c) {
      const QPointF p = g.RectangleCellule(c.first, c.second).center();
      QMouseEvent e(type, p, g.mapToGlobal(p), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
      QApplication::sendEvent(&g, &e);
    };
    envoyer(QEvent::MouseButtonPress, cellules.front());
    for (const auto& c : cellules) envoyer(QEvent::MouseMove, c);
    envoyer(QEvent::MouseButtonRelease, cellules.back());
  }

  generateur::TBaseGeneree base_;
  TCompositionAffichage composition_;
  std::uint32_t cours_ = 0, autre_ = 0;
  std::set<std::uint32_t> occupes_;
};

// The halves each choice of weeks paints, and a drag that comes back.
TEST_F(ExtractionRessources, TheGridIsPaintedWithTheMouse) {
  TFicheExtractionRessource f(nullptr, 2);
  f.show();
  EXPECT_EQ(f.Caption(), "Extraction des professeurs");
  TGrilleExtractionRessource& g = *f.GrilleExtractionRessource;
  const int ppj = g.PlacesParJour();
  ASSERT_GE(g.Jours(), 2);
  ASSERT_GE(ppj, 3);
  const auto& o = WinExtra::OccupationPeinte;
  const auto cellule = [ppj](int c, int l) { return static_cast<std::size_t>(c * ppj + l); };
  struct Cas {
    const char* nom;
    TXeSkinRadioButton* periode;
    TXeFlatBoutonImage* pinceau;
    std::uint32_t etat;
    bool q1, q2;
  } cas[] = {
      {"every week, Occupé", f.BoutonSAB, f.BtnOccupe, WinExtra::EtatOccupe, true, true},
      {"Q1 weeks, Libre", f.BoutonSA, f.BtnLibre, WinExtra::EtatLibre, true, false},
      {"Q2 weeks, Indisponible", f.BoutonSB, f.BtnIndisponible, WinExtra::EtatIndisponible, false,
       true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    f.ChoisirPinceauNul();
    k.periode->click();
    if (!k.pinceau->EstEnfonce()) k.pinceau->click();
    ASSERT_EQ(WinExtra::EtatPinceau, k.etat);
    // Out to (1, 2) and back to (1, 1): the rectangle (0..1, 0..1).
    Glisser(g, {{0, 0}, {1, 1}, {1, 2}, {1, 1}});
    for (int c = 0; c < g.Jours(); ++c)
      for (int l = 0; l < ppj; ++l) {
        const bool dedans = c <= 1 && l <= 1;
        EXPECT_EQ(o.A[cellule(c, l)], dedans && k.q1 ? k.etat : 0u) << c << "," << l;
        EXPECT_EQ(o.B[cellule(c, l)], dedans && k.q2 ? k.etat : 0u) << c << "," << l;
      }
    // A drag that starts on the brush's own painting erases it.
    Glisser(g, {{1, 1}, {1, 0}});
    EXPECT_EQ(o.A[cellule(1, 0)] | o.B[cellule(1, 0)] | o.A[cellule(1, 1)] | o.B[cellule(1, 1)],
              0u);
    EXPECT_EQ(o.A[cellule(0, 0)], k.q1 ? k.etat : 0u);
    EXPECT_EQ(o.B[cellule(0, 0)], k.q2 ? k.etat : 0u);
  }
  // Releasing the brush erases the whole drawing and paints nothing after.
  f.BtnIndisponible->click();
  EXPECT_FALSE(f.BtnIndisponible->EstEnfonce());
  EXPECT_FALSE(WinExtra::EtatPeintDansGrille(WinExtra::EtatsPeints));
  Glisser(g, {{0, 0}, {1, 1}});
  EXPECT_FALSE(WinExtra::EtatPeintDansGrille(WinExtra::EtatsPeints));
}

// Each button's mode on the painted criteria, and the limit to the
// extracted teachers.
TEST_F(ExtractionRessources, TheButtonsExtractAddAndRemove) {
  std::set<std::uint32_t> avecAutre = occupes_;
  avecAutre.insert(autre_);
  struct Cas {
    const char* nom;
    int bouton;  // 0 Extraire, 1 Ajouter, 2 Enlever
    bool limiter;
    std::set<std::uint32_t> depart, attendus;
  } cas[] = {
      {"Extraire: the teachers busy there only", 0, false, {autre_}, occupes_},
      {"Ajouter never clears a flag", 1, false, {autre_}, avecAutre},
      {"Enlever never sets one", 2, false, avecAutre, {autre_}},
      {"Extraire among the extracted only", 0, true, {autre_}, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Depart(k.depart);
    const std::uint32_t pinceau = WinExtra::EtatPinceau;
    {
      TFicheExtractionRessource f(nullptr, 2);
      f.show();
      f.BtnOccupe->click();
      Glisser(*f.GrilleExtractionRessource, {{0, 0}});
      if (k.limiter) f.CheckBoxDepuisListeCours->click();
      EXPECT_EQ(WinExtra::LimiterAuxExtraits, k.limiter);
      TXebsSkinButton* b[] = {f.BtnExtraire, f.BtnAjouter, f.BtnEnlever};
      b[k.bouton]->click();
      EXPECT_EQ(f.ModalResult(), mrOk);
      EXPECT_FALSE(f.BtnExtraire->isEnabled());
    }
    EXPECT_EQ(Extraits(), k.attendus);
    // The program's brush given back, the painting gone with the dialog.
    EXPECT_EQ(WinExtra::EtatPinceau, pinceau);
    EXPECT_FALSE(WinExtra::OccupationPeinte.Allouee());
    WinExtra::LimiterAuxExtraits = false;
  }
  // Annuler, or nothing painted: no flag changes.
  for (const bool annuler : {true, false}) {
    Depart({autre_});
    TFicheExtractionRessource f(nullptr, 2);
    f.show();
    (annuler ? f.BtnAnnuler : f.BtnExtraire)->click();
    EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{autre_}));
  }
}

// Teachers chosen by sub-families of a family and by disciplines, rooms by
// sites, through the option panels; a list kind without options has none.
TEST_F(ExtractionRessources, TheOptionPanelsChooseSubFamiliesDisciplinesAndSites) {
  ASSERT_GE(base_.Professeurs.size(), 3u);
  const std::uint32_t a = base_.Professeurs[0], b = base_.Professeurs[1];
  // A family of teachers with two sub-families, a teacher in each.
  ASSERT_TRUE(WinFamille::CreerFamille("LANGUES", WinFamille::FamProfesseur));
  const std::uint32_t famille = WinFamille::Unite().NumeroCourant();
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("ANGLAIS", famille));
  const std::uint32_t anglais = WinSousFamille::Unite().NumeroCourant();
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("ESPAGNOL", famille));
  const std::uint32_t espagnol = WinSousFamille::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(anglais, a));
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(espagnol, b));
  // Two disciplines; teacher b of the second.
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("SCIENCES"));
  const std::uint32_t sciences = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(b));
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(sciences));

  const auto ligne = [](QListWidget* l, const char* texte) -> QListWidgetItem* {
    const auto trouvees = l->findItems(VersQString(texte), Qt::MatchExactly);
    return trouvees.isEmpty() ? nullptr : trouvees.front();
  };
  {
    TFicheExtractionRessource f(nullptr, 2);
    ASSERT_NE(f.PanelFamilles, nullptr);
    ASSERT_NE(f.PanelParametres, nullptr);
    // Both panels stand to the left of the occupation.
    EXPECT_LT(f.PanelParametres->geometry().right(), f.PanelOccupation->geometry().left());
    EXPECT_EQ(f.ListeRubriques->count(), 0);  // no family chosen yet
    f.ComboBoxFamilles->setCurrentIndex(f.ComboBoxFamilles->IndiceDe("LANGUES"));
    f.ComboBoxFamillesChange();
    ASSERT_EQ(f.ListeRubriques->count(), 2);
    // The default discipline, of no name, is "Aucune".
    EXPECT_NE(ligne(f.ListeParametres, "Aucune"), nullptr);
    QListWidgetItem* l = ligne(f.ListeRubriques, "ANGLAIS");
    ASSERT_NE(l, nullptr);
    f.ListeRubriquesSurSelection(l);
    f.ListeRubriquesSurSelection(ligne(f.ListeRubriques, "ESPAGNOL"));
    f.ListeRubriquesSurSelection(ligne(f.ListeRubriques, "ESPAGNOL"));  // chosen, then not
    EXPECT_EQ(WinExtra::RubriquesChoisies(), std::vector<std::uint32_t>{anglais});
    // Each row shows whether it is chosen.
    EXPECT_NE(l->icon().cacheKey(), ligne(f.ListeRubriques, "ESPAGNOL")->icon().cacheKey());
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      f.show();
      EXPECT_TRUE(f.grab().save(QFile::decodeName(dossier) +
                                QStringLiteral("/extraction-professeurs-options.png")));
    }
    f.BtnExtraire->click();
  }
  EXPECT_EQ(Extraits(), std::set<std::uint32_t>{a});
  {
    TFicheExtractionRessource f(nullptr, 2);
    // A new dialog starts with nothing chosen.
    EXPECT_TRUE(WinExtra::RubriquesChoisies().empty());
    f.ListeParametresSurSelection(ligne(f.ListeParametres, "SCIENCES"));
    f.BtnExtraire->click();
  }
  EXPECT_EQ(Extraits(), std::set<std::uint32_t>{b});

  // Rooms by site, when the establishment works on several sites.
  {
    TFicheExtractionRessource f(nullptr, 6);
    EXPECT_EQ(f.PanelParametres, nullptr);
  }
  WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite = 1;
  ASSERT_TRUE(WinSite::CreerSite("ANNEXE", 0xC0C0C0));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  ASSERT_FALSE(base_.Salles.empty());
  const std::uint32_t salle = base_.Salles.front();
  ASSERT_TRUE(WinSalle::Unite().AllerA(salle));
  ASSERT_TRUE(WinSalle::ModifierSiteSalleCourante(annexe));
  {
    TFicheExtractionRessource f(nullptr, 6);
    EXPECT_EQ(f.PanelFamilles, nullptr);
    ASSERT_NE(f.PanelParametres, nullptr);
    f.ListeParametresSurSelection(ligne(f.ListeParametres, "ANNEXE"));
    f.BtnExtraire->click();
  }
  std::set<std::uint32_t> salles;
  for (const std::uint32_t n : base_.Salles) {
    ASSERT_TRUE(WinSalle::Unite().AllerA(n));
    if (WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Salle)) salles.insert(n);
  }
  EXPECT_EQ(salles, std::set<std::uint32_t>{salle});
  // Classes have no option panel.
  TFicheExtractionRessource classes(nullptr, 3);
  EXPECT_EQ(classes.PanelFamilles, nullptr);
  EXPECT_EQ(classes.PanelParametres, nullptr);
}

// The menu command opens the dialog of the current list: the resources'
// (also for any list of the absences' and councils' work groups), the
// courses', the meetings' once a session is chosen (the display refreshed
// after it); the picture of a painted dialog.
TEST_F(ExtractionRessources, TheMenuCommandOpensTheDialogOfTheList) {
  std::vector<std::string> appels;
  const char* rencontres = WinCommandesListes::OperationExtractionRencontres;
  WinCommandesMenus::DefinirOperation(
      rencontres, [&appels, rencontres](std::int32_t) { appels.push_back(rencontres); });
  struct Cas {
    std::uint8_t genreListe, groupe;
    bool session;
    const char* titre;      // empty: not opened
    const char* operation;  // the dialog of another list opened (null: none)
  } cas[] = {
      {2, 3, false, "Extraction des professeurs", nullptr},
      {3, 3, false, "Extraction des classes", nullptr},
      {5, 3, false, "Extraction des groupes", nullptr},
      {6, 3, false, "Extraction des salles", nullptr},
      {2, 6, false, "Extraction des professeurs", nullptr},
      {10, 7, false, "", nullptr},
      {7, 3, false, "Extraction des cours", nullptr},
      {1, 3, false, "", nullptr},
      {2, 8, false, "", nullptr},
      {12, 8, false, "", nullptr},
      {12, 8, true, "", rencontres},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.genreListe) + "/" + std::to_string(k.groupe));
    composition_.GenreListe = k.genreListe;
    WinAffichage::GroupeDeTravailCourant = k.groupe;
    WinAffichage::EtatAffichages.SessionRencontre = k.session;
    appels.clear();
    std::string ouverte;
    QTimer::singleShot(0, [&] {
      if (auto* c = qobject_cast<TFicheExtractionCours*>(QApplication::activeModalWidget())) {
        ouverte = c->Caption();
        c->BtnAnnuler->click();
        return;
      }
      auto* f = qobject_cast<TFicheExtractionRessource*>(QApplication::activeModalWidget());
      if (!f) return;
      ouverte = f->Caption();
      if (k.genreListe == 2 && k.groupe == 3) {
        f->BtnOccupe->click();
        Glisser(*f->GrilleExtractionRessource, {{0, 1}, {1, 3}});
        f->BoutonSA->click();
        f->BtnIndisponible->click();
        Glisser(*f->GrilleExtractionRessource, {{2, 4}, {3, 5}});
        if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
          QDir().mkpath(QFile::decodeName(dossier));
          EXPECT_TRUE(f->grab().save(QFile::decodeName(dossier) +
                                     QStringLiteral("/extraction-ressources.png")));
        }
      }
      f->BtnAnnuler->click();
    });
    FicMenus::DefinirExtraction();
    QApplication::processEvents();
    EXPECT_EQ(ouverte, k.titre);
    EXPECT_EQ(appels, k.operation ? std::vector<std::string>{k.operation}
                                  : std::vector<std::string>{});
  }
  WinAffichage::EtatAffichages.SessionRencontre = false;
  WinCommandesMenus::DefinirOperation(rencontres, nullptr);
}

}  // namespace
}  // namespace zem
