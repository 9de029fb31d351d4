// The planned classes' screens on the offscreen platform, driven as a user
// does: a class typed on the list's creation row, Enter going on to its
// formations dialog, a formation ticked and the class's head count typed
// there; the list, the distribution under it and the distribution table
// following; a name taken refused with its message; the services display
// of the class selected with its detail button.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/FicAffRepartitionClassePrev.h"
#include "forecast/ui/FicAffServiceClassePrev.h"
#include "forecast/ui/FicListeClassePrev.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinAffServiceClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "UtilisateurEcrans.h"

namespace zem::tests {
namespace {

namespace CP = WinClassePrev;
namespace CM = WinRelationClassePrevMef;

struct EcransClassesPrev : ::testing::Test, EcoleGrilles {
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeClassePrev> Liste = std::make_shared<TFicheListeClassePrev>();
  std::unique_ptr<TFicheAffRepartitionClassePrev> Repartition =
      std::make_unique<TFicheAffRepartitionClassePrev>();
  std::unique_ptr<TFicheAffServiceClassePrev> Services = std::make_unique<TFicheAffServiceClassePrev>();
  QWidget Hote;
  std::uint32_t seconde = 0, premiere = 0;

  EcransClassesPrev() {
    EXPECT_TRUE(WinMEF::CreerMEF("20010", "", "Seconde", "Seconde générale", true));
    seconde = WinMEF::Unite().NumeroCourant();
    EXPECT_TRUE(WinMEF::ModifierEffectifMEFMEF(seconde, 60));
    EXPECT_TRUE(WinMEF::CreerMEF("20110", "", "Prem", "Première", true));
    premiere = WinMEF::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, Maths, seconde, false));
    TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
    r.DureeClasseEtablissement = 240;
    EXPECT_TRUE(Xi::Modifier(WinRelationMatiereMEF::Unite().Handle()));
    WinAffichage::GroupeDeTravailCourant = 2;
    WinAffichage::ViderSelectionsListes();
    Composition.GenreListe = 15;
    Composition.Liste = Liste;
    Liste->SetComposition(&Composition);
    WinAffichage::InfosListe(15).Liste = Liste;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(1200, 700);
    Liste->Afficher(&Hote, 0);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(400, 600);
    TRectAffichage rect{0, 0, 400, 600};
    Liste->Redimensionner(taille, rect);
    for (TFormAffichageZEM* f : {static_cast<TFormAffichageZEM*>(Repartition.get()),
                                 static_cast<TFormAffichageZEM*>(Services.get())}) {
      f->PanneauPrincipal()->setParent(&Hote);
      f->PanneauPrincipal()->show();
    }
    Repartition->PanneauPrincipal()->setGeometry(410, 0, 780, 300);
    Services->PanneauPrincipal()->setGeometry(410, 310, 780, 380);
    Hote.show();
    Repartition->Entrer();
    Services->Entrer();
    QApplication::processEvents();
  }
  ~EcransClassesPrev() override {
    Liste->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(15).Liste = WinAffichage::InfosListe(15).ListeParDefaut;
    WinAffichage::ViderSelectionsListes();
  }
  static TZemCustomList& Grille(TXeSkinListe& l) { return *l.ListeInterne(); }
  static void CliquerCellule(TXeSkinListe& l, const char* colonne, int ligne, bool double_) {
    TZemCustomList& g = Grille(l);
    int position = 0;
    for (int p = 1; p <= l.GetColCount() && position == 0; ++p)
      if (l.NomColonneAffichee(p) == colonne) position = p;
    ASSERT_GT(position, 0) << colonne;
    Cliquer(g.viewport(), g.CellRect(position - 1, ligne).center(), double_);
    QApplication::processEvents();
  }
  static void Attendre(const Utilisateur& u) {
    for (int i = 0; i < 800 && !u.Fini(); ++i) {
      QTimer t;
      t.setSingleShot(true);
      t.start(2);
      while (t.isActive()) QApplication::processEvents();
    }
  }
  // The formations dialog on screen (null while none).
  static TXeSkinBoiteDeDialogue* Dialogue() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TXeSkinBoiteDeDialogue*>(w);
          d && d->isVisible() && d->objectName() == QStringLiteral("FicheSelectionMefClassePrev"))
        return d;
    return nullptr;
  }
  static TXeSkinListe* ListeDuDialogue() {
    TXeSkinBoiteDeDialogue* d = Dialogue();
    return d ? d->findChild<TXeSkinListe*>(QStringLiteral("ListeMef")) : nullptr;
  }
};

TEST_F(EcransClassesPrev, AClassTypedGoesOnToItsFormationsAndTheTablesFollow) {
  TXeSkinListe& l = *Liste->ListeClassePrev;
  const int creation = Grille(l).FixedRows() - 1;
  // The information text stands while no planned class exists.
  EXPECT_TRUE(Liste->XehtmlLiteInfos->isVisible());
  {
    Utilisateur u;
    u.Taper("2A");
    // The dialog: the seconde ticked (its row first by code), 30 typed for
    // the class, then OK.
    u.Faire([] {
      TXeSkinListe* m = ListeDuDialogue();
      if (!m) return false;
      CliquerCellule(*m, "ColMef", 1, true);
      return true;
    });
    u.Faire([] {
      CliquerCellule(*ListeDuDialogue(), "ColEffectifClasse1", 1, true);
      return true;
    });
    u.Taper("30");
    u.Faire([] {
      TXeSkinBoiteDeDialogue* d = Dialogue();
      if (!d) return false;
      d->Bouton(XeBOK)->click();
      return true;
    });
    CliquerCellule(l, "ColNom", creation, false);
    Attendre(u);
    EXPECT_TRUE(u.Fini());
  }
  // The dialog gone, the window takes the keys again.
  QApplication::setActiveWindow(&Hote);
  ASSERT_TRUE(CP::AllerALaClassePrevDeNom("2A"));
  const std::uint32_t a = CP::Unite().NumeroCourant();
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a, seconde), 30);
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(a, premiere));
  // The class took its formation's services.
  EXPECT_EQ(WinAffClassePrev::Infos().NombreLignes(), 1u);
  EXPECT_FALSE(Liste->XehtmlLiteInfos->isVisible());

  // Selected: the distribution under the list and the services display.
  l.ViderSelection();
  l.SelectionnerLigne(1);
  Liste->ListeClassePrevSurSelection();
  ASSERT_NE(Liste->Repartition(), nullptr);
  ASSERT_EQ(Liste->Repartition()->Lignes.size(), 1u);
  EXPECT_EQ(Liste->Repartition()->EffectifDesClasses(Liste->Repartition()->Lignes[0]), 30);
  EXPECT_TRUE(Liste->PanelListeEffectif->isVisible());
  Services->Actualiser(0);
  EXPECT_EQ(Services->ClassePrev, a);
  EXPECT_EQ(Services->Infos().NombreLignes(), 1u);
  Services->ListeServiceClassePrev->SelectionnerLigne(1);
  Services->MettreAJourBouton();
  EXPECT_TRUE(Services->BoutonDetailler->isEnabled());
  Services->BoutonDetaillerClick();
  EXPECT_EQ(Services->Infos().NombreLignes(), 3u);

  // The distribution table: "30 sur 60" in the seconde's column.
  Repartition->RemplirTableau();
  ASSERT_NE(Repartition->MefsClassesPrev(), nullptr);
  EXPECT_TRUE(Repartition->ListeRepartition->isVisibleTo(&Hote));
  const TMefsClassesPrev& t = *Repartition->MefsClassesPrev();
  ASSERT_EQ(t.ClassesConcernees().size(), 1u);
  EXPECT_EQ(t.EffectifTotalMEF(t.Lignes[0]), 30);
  // The class's head count typed in its cell there: five digits go in (a
  // head count runs to 65535).
  {
    Utilisateur u;
    u.Taper("1000");
    CliquerCellule(*Repartition->ListeRepartition, "ColMef1", 2, true);
    Attendre(u);
  }
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a, seconde), 1000);

  // A taken name is refused with its message.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    Utilisateur u;
    u.Taper("2A");
    CliquerCellule(l, "ColNom", creation, false);
    Attendre(u);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              "Une classe prévisionnelle porte déjà le nom 2A.");
  }
  EXPECT_EQ(WinAffClassePrev::Infos().NombreLignes(), 1u);
}

// In consultation the list has no creation row and no cell is typed over,
// the formations dialog writes nothing and the services' button stays off.
TEST_F(EcransClassesPrev, InConsultationNothingIsEditedNorWritten) {
  ASSERT_TRUE(CP::CreerClassePrev("2B"));
  const std::uint32_t b = CP::Unite().NumeroCourant();
  ASSERT_TRUE(CM::CreerRelationClassePrevMef(b, seconde, 25));
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  struct TRetour {
    ~TRetour() { WinFichier::ModeAccesBase = WinFichier::ModeModification; }
  } retour;
  Liste->DefinirColonnes();
  Liste->Actualiser(0);
  TXeSkinListe& l = *Liste->ListeClassePrev;
  EXPECT_EQ(Grille(l).FixedRows(), 1);
  // A double click on the head count opens no entry: nothing to type in.
  {
    Utilisateur u;
    u.Taper("12");
    CliquerCellule(l, "ColEffectif", 1, true);
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
  }
  EXPECT_EQ(CP::EffectifClassePrev(b), 25);
  // The menu's operations change nothing.
  WinAffClassePrev::Infos().Selection = {b};
  EXPECT_FALSE(FicListeClassePrev::AffecterMef());
  EXPECT_FALSE(FicListeClassePrev::AffecterNiveau());
  Services->Entrer();
  Services->ListeServiceClassePrev->SelectionnerLigne(1);
  Services->MettreAJourBouton();
  EXPECT_FALSE(Services->BoutonDetailler->isEnabled());
}

}  // namespace
}  // namespace zem::tests
