// The column editor driven as a user drives it, on a rooms list and a
// courses list made current in the data group: mandatory columns refused,
// a hidden column hidden at once in the list, the sort moved off a column
// hidden, the order changed, the default widths put back, closing keeping
// every change and cancelling giving the column table back byte for byte.

#include <gtest/gtest.h>

#include <QApplication>

#include <sstream>
#include <string>

#include "FenetreListeDeTest.h"
#include "SectionColonnes.h"
#include "support/ApplicationEcrans.h"
#include "ui/lists/Ficcolon.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinTransfert.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace K = WinColon;
using TT = K::TTypeListe;

// The data row of a list of the transfer panel holding a column, 0 when none.
int Ligne(const TXeSkinTransfert& t, bool destination, const std::string& nom) {
  const TListeNumeros& e = destination ? t.ElementsDestination() : t.ElementsOrigine();
  for (std::uint32_t i = 1; i <= e.Nombre; ++i)
    if (K::Table()->Article(e.Valeur(i))->Nom.str() == nom) return static_cast<int>(i);
  return 0;
}

// A click on a data row of a skinned list, scrolled into view first.
void CliquerLigne(TXeSkinListe& l, int ligne) {
  TZemStringList& i = *l.ListeInterne();
  i.SetTopRow(i.FixedRows() + ligne - 1);
  QApplication::processEvents();
  const QRect r = i.RectangleCellule(0, i.FixedRows() + ligne - 1);
  Clic(i.viewport(), r.center().x(), r.center().y());
}

// Moves a column across by selecting it and pressing the arrow.
void Passer(TXeSkinTransfert& t, const std::string& nom, bool versOrigine) {
  const int ligne = Ligne(t, versOrigine, nom);
  ASSERT_GT(ligne, 0) << nom;
  CliquerLigne(versOrigine ? *t.ListeDestination() : *t.ListeOrigine(), ligne);
  (versOrigine ? t.BoutonRetirer : t.BoutonAjouter)->click();
}

const std::vector<std::string> ColonnesDesSalles{"ColSalleNom", "ColSalleEff", "ColSalleNb",
                                              "ColSalleOcc", "ColSalleInfos"};

// Opens the editor and runs the user's actions on it.
void Editer(const std::function<void(TFicheEditionDesListes&)>& actions) {
  bool vu = false;
  SurFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheEditionDesListes*>(w);
    ASSERT_NE(f, nullptr);
    vu = true;
    actions(*f);
    if (f->isVisible()) f->BtnFermer->click();
  });
  Ficcolon::OuvrirEditionDesListes();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vu);
}

TEST(EditionColonnes, MandatoryColumnsStayAndAHiddenSortColumnFallsBack) {
  ListeCouranteDeTest l(6, TT::Salles, ColonnesDesSalles);
  WinTri::Etat().Reglages.Salles[0] = K::IndiceColonneSalle("ColSalleEff");
  l.Liste().SetColonneTri(1, "ColSalleEff");
  Editer([&](TFicheEditionDesListes& f) {
    EXPECT_EQ(f.PanelTitreListe->GetCaption(), "Liste des salles");
    TXeSkinTransfert& t = *f.ZemSelectionColonnes;
    // The columns shown, in their order; the sites' column is not offered.
    EXPECT_EQ(t.ElementsDestination().Nombre, 5u);
    EXPECT_EQ(t.ElementsOrigine().Nombre, 0u);
    EXPECT_EQ(Ligne(t, true, "ColSalleSite") + Ligne(t, false, "ColSalleSite"), 0);
    EXPECT_EQ(t.height(), 170);
    EXPECT_FALSE(f.BtnAnnuler->isEnabled());
    // The rooms' name is mandatory: it stays.
    Passer(t, "ColSalleNom", true);
    EXPECT_GT(Ligne(t, true, "ColSalleNom"), 0);
    EXPECT_TRUE(l.Liste().ColonneAfficheeParNom("ColSalleNom"));
    // The capacity goes at once, and the sort by it falls back to the name.
    Passer(t, "ColSalleEff", true);
    EXPECT_GT(Ligne(t, false, "ColSalleEff"), 0);
    EXPECT_FALSE(l.Liste().ColonneAfficheeParNom("ColSalleEff"));
    EXPECT_EQ(WinTri::Etat().Reglages.Salles[0], K::IndiceColonneSalle("ColSalleNom"));
    EXPECT_EQ(l.Liste().GetColonneTri(1), "ColSalleNom");
    EXPECT_TRUE(f.BtnAnnuler->isEnabled());
  });
  // Closed with "Fermer": the change is kept.
  EXPECT_FALSE(K::ChercherColonne(3, 14, "ColSalleEff")->Options & K::OptionAffichee);
  EXPECT_FALSE(l.Liste().ColonneAfficheeParNom("ColSalleEff"));
  EXPECT_EQ(K::CopieTable(), nullptr);
}

TEST(EditionColonnes, CancellingGivesTheTableBackByteForByte) {
  ListeCouranteDeTest l(6, TT::Salles, ColonnesDesSalles);
  const std::string avant = SectionColonnes();
  const int restaurations = l.Fenetre->Restaurations;
  Editer([&](TFicheEditionDesListes& f) {
    TXeSkinTransfert& t = *f.ZemSelectionColonnes;
    Passer(t, "ColSalleEff", true);
    Passer(t, "ColSalleOcc", true);
    // The information column one place up.
    const int ligne = Ligne(t, true, "ColSalleInfos");
    CliquerLigne(*t.ListeDestination(), ligne);
    t.BoutonMonter->click();
    EXPECT_EQ(Ligne(t, true, "ColSalleInfos"), ligne - 1);
    EXPECT_LT(l.Liste().PositionDansOrdreParNom("ColSalleInfos"),
              l.Liste().PositionDansOrdreParNom("ColSalleNb"));
    // A width changed meanwhile by other means.
    K::ChercherColonne(3, 14, "ColSalleNom")->Largeurs[2] = 333;
    ASSERT_NE(SectionColonnes(), avant);
    f.BtnAnnuler->click();
  });
  EXPECT_EQ(SectionColonnes(), avant);
  // The list takes its columns back from the table.
  EXPECT_GT(l.Fenetre->Restaurations, restaurations);
  EXPECT_TRUE(l.Liste().ColonneAfficheeParNom("ColSalleEff"));
  EXPECT_TRUE(l.Liste().ColonneAfficheeParNom("ColSalleOcc"));
}

TEST(EditionColonnes, TheCoursesSortColumnsFallBackAgainstEachOther) {
  const std::vector<std::string> colonnes{"ColCoursDuree", "ColCoursEtat", "ColCoursProf",
                                          "ColCoursMatiere", "ColCoursSalle"};
  const struct {
    std::uint8_t Premiere, Seconde;
    const char* Cachee;
    std::uint8_t PremiereApres, SecondeApres;
    int Curseur;
    const char* Colonne;
  } cas[] = {
      // The first column hidden: the teachers', the subject's when the teachers' is second.
      {16, 7, "ColCoursSalle", 11, 7, 1, "ColCoursProf"},
      {16, 11, "ColCoursSalle", 12, 11, 1, "ColCoursMatiere"},
      // The second: the same against the first, on cursor 2.
      {7, 16, "ColCoursSalle", 7, 11, 2, "ColCoursProf"},
      {11, 16, "ColCoursSalle", 11, 12, 2, "ColCoursMatiere"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Colonne);
    WinTri::Etat().Reglages.CoursPrincipal = {k.Premiere, k.Seconde};
    ListeCouranteDeTest l(7, TT::Cours, colonnes);
    Editer([&](TFicheEditionDesListes& f) {
      EXPECT_EQ(f.GenreColonnesEdite, 0);
      Passer(*f.ZemSelectionColonnes, k.Cachee, true);
    });
    EXPECT_EQ(WinTri::Etat().Reglages.CoursPrincipal,
              (std::array<std::uint8_t, 2>{k.PremiereApres, k.SecondeApres}));
    EXPECT_EQ(l.Liste().GetColonneTri(k.Curseur), k.Colonne);
    K::RetablirColonnesParDefaut();
  }
}

TEST(EditionColonnes, DefaultWidthsComeBackForTheListKind) {
  ListeCouranteDeTest l(6, TT::Salles, ColonnesDesSalles);
  WinAffichage::IndiceTailleCourante = 2;
  K::ChercherColonne(3, 14, "ColSalleNb")->Largeurs[2] = 99;
  K::ChercherColonne(3, 4, "ColProfNom")->Largeurs[2] = 99;
  Editer([&](TFicheEditionDesListes& f) { f.LargeursParDefaut->click(); });
  EXPECT_EQ(K::ChercherColonne(3, 14, "ColSalleNb")->Largeurs[2], 35);
  EXPECT_EQ(l.Liste().LargeurColonneParNom("ColSalleNb"), 35);
  // Other kinds are left alone.
  EXPECT_EQ(K::ChercherColonne(3, 4, "ColProfNom")->Largeurs[2], 99);
}

}  // namespace
}  // namespace zem::tests
