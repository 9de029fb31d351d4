// The course creation window driven as a user does: a course made from a
// teacher's row with a room of two occurrences and an unavailability
// painted on the grid, then placed by the engine away from it; two courses
// merged into one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/placement/HoteMoteur.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/FicAidePlacementCours.h"
#include "ui/courses/FicCreat.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace C = WinCours;
namespace R = WinRubri;
namespace RCR = WinRelationCoursRessource;
namespace W = WinCreationCours;

void Souris(QWidget* w, QEvent::Type type, QPoint p) {
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

std::uint32_t Liens(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  return RCR::NombreMaxLiensRessourceCours(genre, ressource, cours, WinDomaine::AnneeComplete, false);
}

class FicheCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(g_, 120, false, &erreur)) << erreur;
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    reponses_.ReponseParDefaut(mrNo);
  }
  void TearDown() override {
    FicCreat::Services = {};
    W::Finaliser();
    WinAffCours::SelectionnerCours({});
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
  generateur::TBaseGeneree g_;
  ReponsesScriptees reponses_;
};

TEST_F(FicheCreation, ACourseFromATeachersRowWithARoomOfTwoAndAPaintedUnavailabilityIsPlacedAwayFromIt) {
  // A room of two occurrences.
  std::uint32_t salle = 0;
  for (std::uint32_t s : g_.Salles)
    if (WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, s) == 1) salle = s;
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(salle, 2));
  const std::uint32_t prof = g_.Professeurs.front();
  // Opened from the teachers list with one teacher selected.
  W::Reinitialiser();
  W::PreRemplir(1, 2, {}, {{prof, 0, 0, 0}});
  FicCreat::Services.ChoisirCritere = [salle](std::uint8_t categorie) {
    return categorie == R::CategorieSalle ? std::vector<std::uint32_t>{salle}
                                          : std::vector<std::uint32_t>{};
  };
  TFicheCreation fiche(nullptr, false);
  fiche.ActualiserListes();
  // The room chosen twice: both occurrences; a third time is refused.
  fiche.EditerListe(6, -1);
  fiche.EditerListe(6, -1);
  fiche.EditerListe(6, -1);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("WinEditeSalleOuGroupeSallesCompletementUtilise"));
  EXPECT_TRUE(fiche.BtnValider->isEnabled()) << "the teacher brought his subject";
  // One occurrence given back (the row deleted once): the course takes one.
  W::SupprimerRessource(R::CategorieSalle, static_cast<std::int32_t>(salle));
  fiche.ActualiserListes();
  // Monday's first four places painted unavailable by a drag.
  TGrilleCreation* g = fiche.GrilleCreation;
  Souris(g, QEvent::MouseButtonPress, g->RectangleCellule(0, 0).center());
  Souris(g, QEvent::MouseMove, g->RectangleCellule(0, 3).center());
  Souris(g, QEvent::MouseButtonRelease, g->RectangleCellule(0, 3).center());
  fiche.ComboBoxDuree->SetItemIndex(1);  // two places
  fiche.BtnValider->click();
  ASSERT_EQ(fiche.CoursFaits.size(), 1u);
  const std::uint32_t cours = fiche.CoursFaits.front();
  EXPECT_EQ(Liens(cours, RCR::Salle, salle), 1u);
  EXPECT_EQ(Liens(cours, RCR::Professeur, prof), 1u);
  ASSERT_TRUE(C::AllerAuCours(cours));
  for (std::uint32_t p = 0; p < 4; ++p) EXPECT_TRUE(WinDisponibilite::EstPlaceIndisponibleDureCoursCourant(p)) << p;
  EXPECT_FALSE(WinDisponibilite::EstPlaceIndisponibleDureCoursCourant(4));

  // The engine places it (the only course to place), off the painted places.
  for (std::uint32_t c : g_.Cours) {
    if (!C::AllerAuCours(c)) continue;
    C::Unite().Tampon()->EstExtrait = false;
    Xi::Modifier(C::Unite().Handle());
  }
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::Unite().Tampon()->EstExtrait = true;
  C::Unite().Tampon()->DansDomaine = true;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  SemainesEvaluees::Calculer();
  THoteMoteur hote;
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  calcul.Lancer();
  ASSERT_TRUE(calcul.Ecrit());
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(cours, &k));
  EXPECT_TRUE(C::EstPlace(k.Etat));
  EXPECT_GE(k.Place, 4) << "placed over the painted unavailability";
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// The question mark of the placement properties: what a fixed and a
// variable place mean, each with its picture, in a help message the panel
// is wide enough for.
TEST_F(FicheCreation, TheQuestionMarkShowsWhatAFixedAndAVariablePlaceMean) {
  {
    TFicheAidePlacementCours aide;
    const std::pair<QLabel*, const char*> textes[] = {
        {aide.LabelPlaceFixe, "FicAidePlacementCoursPlaceFixe"},
        {aide.LabelExplicationsPlaceFixe, "FicAidePlacementCoursExplicationsPlaceFixe"},
        {aide.LabelPlaceVariable, "FicAidePlacementCoursPlaceVariable"},
        {aide.LabelExplicationsPlaceVariable, "FicAidePlacementCoursExplicationsPlaceVariable"},
    };
    for (const auto& [label, cle] : textes) {
      EXPECT_NE(Traduction::Traduire(cle), cle) << cle;
      EXPECT_EQ(DepuisQString(label->text()), Traduction::Traduire(cle)) << cle;
      EXPECT_GE(aide.PanelAidePlacementCours->width(), label->geometry().right() + 20) << cle;
    }
    EXPECT_FALSE(aide.ImageF->pixmap().isNull());
    EXPECT_FALSE(aide.ImageV->pixmap().isNull());
  }
  // The collège has periods: the placement properties are offered.
  ASSERT_GT(WinPeriode::NombreDePeriodes(), 1);
  TFicheCreation fiche(nullptr, false);
  ASSERT_NE(fiche.BoutonInterrogationCoursFixe, nullptr);
  reponses_.Repondre(mrOk);
  fiche.BoutonInterrogationCoursFixe->click();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  const MessageRecu m = reponses_.MessagesAffiches()[0];
  EXPECT_EQ(m.Titre, Traduction::Traduire("FicCreatProprietesDePlacement"));
  EXPECT_EQ(m.Genre, gmAide);
  EXPECT_TRUE(m.AvecControle);
}

TEST_F(FicheCreation, TwoCoursesMergedIntoOne) {
  std::vector<std::uint32_t> deux;
  for (std::uint32_t c : g_.Cours) {
    TCours k{};
    if (C::Unite().CopierArticle(c, &k) && k.StatutCours == C::Enseignement &&
        k.Parente == C::CoursSimple && !C::EstPlace(k.Etat) && k.Calendrier != 0 &&
        (deux.empty() || C::Unite().Valeur(deux[0], &TCours::Calendrier) == k.Calendrier))
      deux.push_back(c);
    if (deux.size() == 2) break;
  }
  ASSERT_EQ(deux.size(), 2u);
  const std::uint32_t ident0 = C::Unite().Ident(deux[0]), ident1 = C::Unite().Ident(deux[1]);
  const std::int32_t duree = std::max(C::DureeCours(deux[0]), C::DureeCours(deux[1]));
  const std::uint32_t matiere = C::Unite().Valeur(deux[0], &TCours::Matiere);
  WinAffCours::SelectionnerCours(deux);
  W::Reinitialiser();
  TFicheCreation fiche(nullptr, true);
  fiche.CoursFusionnes = deux;
  EXPECT_EQ(W::PreparerFusion(deux), duree);
  fiche.ComboBoxDuree->SetItemIndex(duree - 1);
  FicCreat::Services.ChoisirMatieres = [matiere] {
    return std::vector<std::pair<std::uint32_t, std::uint32_t>>{{matiere, 0}};
  };
  if (W::Selection().NombreParCategorie[R::CategorieMatiere] < 2) fiche.EditerListe(1, -1);
  fiche.ActualiserListes();
  ASSERT_TRUE(fiche.BtnValider->isEnabled());
  fiche.BtnValider->click();
  ASSERT_EQ(fiche.CoursFaits.size(), 1u);
  EXPECT_EQ(C::Unite().NumeroDIdent(ident0), 0u);
  EXPECT_EQ(C::Unite().NumeroDIdent(ident1), 0u);
  EXPECT_EQ(C::DureeCours(fiche.CoursFaits[0]), duree);
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), fiche.CoursFaits);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// The subject of the course being made is chosen in the subject chooser
// with its election modality: chosen again, it takes the new modality and
// stays one subject; another subject replaces it; the course made carries
// the modality.
TEST_F(FicheCreation, TheSubjectIsChosenWithItsElectionModality) {
  ASSERT_GE(g_.Matieres.size(), 2u);
  const std::uint32_t m1 = g_.Matieres[0], m2 = g_.Matieres[1];
  const std::uint32_t prof = g_.Professeurs.front();
  W::Reinitialiser();
  W::PreRemplir(1, 2, {}, {{prof, 0, 0, 0}});
  std::vector<std::pair<std::uint32_t, std::uint32_t>> reponse;
  FicCreat::Services.ChoisirMatieres = [&reponse] { return reponse; };
  TFicheCreation fiche(nullptr, false);
  const auto matieres = [] {
    std::vector<std::pair<std::int32_t, std::int32_t>> r;
    for (std::int32_t i = 2; const TNoeudSelection* n = R::NoeudDeCategorie(i, R::CategorieMatiere, W::Selection()); ++i)
      if (n->Categorie == R::CategorieMatiere) r.emplace_back(n->Numero, n->SousCle);
      else break;
    return r;
  };
  const auto i1 = static_cast<std::int32_t>(m1), i2 = static_cast<std::int32_t>(m2);
  // The teacher may have brought his subject: its row is replaced.
  reponse = {{m1, 2}, {m2, 0}};
  fiche.EditerListe(1, matieres().empty() ? -1 : 0);
  EXPECT_EQ(matieres(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{i1, 2}}))
      << "one subject, the first chosen";
  reponse = {{m1, 3}};
  fiche.EditerListe(1, 0);
  EXPECT_EQ(matieres(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{i1, 3}}));
  reponse = {{m2, 1}};
  fiche.EditerListe(1, 0);
  EXPECT_EQ(matieres(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{i2, 1}}));
  fiche.ActualiserListes();
  ASSERT_TRUE(fiche.BtnValider->isEnabled());
  fiche.BtnValider->click();
  ASSERT_EQ(fiche.CoursFaits.size(), 1u);
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(fiche.CoursFaits.front(), &k));
  EXPECT_EQ(k.Matiere, m2);
  EXPECT_EQ(k.ModaliteDElection, 1);
}

// While the creation form is open the free-resource search works for the
// course being created; closed, the search's context is the one it found.
TEST_F(FicheCreation, TheFreeResourceSearchWorksForTheCourseBeingCreatedWhileTheFormIsOpen) {
  for (const std::uint8_t avant : {std::uint8_t{0}, R::ContexteExtractionCours}) {
    SCOPED_TRACE(static_cast<int>(avant));
    R::ContexteRecherche = avant;
    {
      TFicheCreation fiche(nullptr, false);
      EXPECT_EQ(R::ContexteRecherche, R::ContexteCreationCours);
    }
    EXPECT_EQ(R::ContexteRecherche, avant);
  }
  R::ContexteRecherche = 0;
}

}  // namespace
}  // namespace zem::tests
