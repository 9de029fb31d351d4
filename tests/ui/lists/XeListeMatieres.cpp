// The subjects list window on the offscreen platform: hosted as the current
// list of the subjects, its rows follow the sort; after a change through the
// list the changed subject's row is the one selected, whatever its place in
// the label order; the numeric entry window gives its number or nothing;
// the discipline cell chooses in the selection pop-up's plain list; and a
// subject made through the list, its family and its rule with itself come
// back from the saved base.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/FicListeMatiere.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AM = WinAffMatiere;

struct FenetreMatieres : ::testing::Test, EcoleGrilles {
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeMatieres> Fenetre = std::make_shared<TFicheListeMatieres>();
  FenetreMatieres() {
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::ViderSelectionsListes();
    Composition.GenreListe = 1;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(1).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    AM::DefinirExtractionMatieres(0);
    Fenetre->Afficher(nullptr, 0);
    Fenetre->resize(600, 400);
    Fenetre->PanelFenetreMatieres->setGeometry(0, 0, 600, 400);
    Fenetre->show();
    Fenetre->Actualiser(0);
    QApplication::processEvents();
  }
  ~FenetreMatieres() override {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(1).Liste = WinAffichage::InfosListe(1).ListeParDefaut;
    WinAffichage::ViderSelectionsListes();
  }
  TXeSkinListe& Liste() { return *Fenetre->ListeMatieres; }
  std::uint32_t MatiereSelectionnee() {
    return Liste().NombreLignesSelectionnees() == 1
               ? AM::SourceMatieres().Numero(static_cast<std::uint32_t>(Liste().LigneSelectionnee(1)))
               : 0;
  }
};

// The title's button for the default sizes of next year's structures: in
// the forecast work group of a base open for changes only.
TEST_F(FenetreMatieres, TheStructureSizesButtonOnlyInTheForecastGroupOutsideConsultation) {
  const struct {
    std::uint8_t groupe, mode;
    bool bouton;
  } cas[] = {
      {1, WinFichier::ModeModification, true},
      {1, WinFichier::ModeConsultation, false},
      {2, WinFichier::ModeModification, false},
      {3, WinFichier::ModeModification, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << "group " << int(c.groupe) << ", mode " << int(c.mode));
    WinAffichage::GroupeDeTravailCourant = c.groupe;
    WinFichier::ModeAccesBase = c.mode;
    Fenetre->Afficher(nullptr, 0);
    EXPECT_EQ(Fenetre->PanelTitreMatieres->BoutonConfiguration->isVisibleTo(Fenetre->PanelTitreMatieres),
              c.bouton);
  }
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  WinAffichage::GroupeDeTravailCourant = 3;
  Fenetre->Afficher(nullptr, 0);
}

// Sorted by code, the rows follow the codes while the label order differs:
// after a change the list must select the changed subject's row, not the row
// of its place in the label order.
TEST_F(FenetreMatieres, AfterAChangeTheChangedSubjectsRowIsSelected) {
  // Codes in the reverse order of the labels.
  ASSERT_TRUE(WinMatiere::CreerMatiere("A", "Zoologie"));
  const std::uint32_t zoo = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("B", "Physique"));
  ASSERT_TRUE(WinMatiere::CreerMatiere("C", "Anglais"));
  const std::uint32_t anglais = WinMatiere::Unite().NumeroCourant();
  AM::DefinirExtractionMatieres(0);
  WinTri::Etat().Reglages.Matieres[0] = 2;
  WinTri::DemanderTriMatieres(0, false, true);
  EXPECT_EQ(Liste().GetRowCount() - Liste().GetFixedRows(), 5);
  for (const std::uint32_t m : {zoo, anglais}) {
    ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiere(m, 12));
    AM::ApresModificationMatiere(m);
    EXPECT_EQ(MatiereSelectionnee(), m) << std::string(WinMatiere::LibelleMatiere(m));
    // The next command acts on it.
    EXPECT_EQ(AM::MatieresSelectionnees(), std::vector<std::uint32_t>{m});
  }
  // The rows show the subjects' own values.
  const TLigneMatiere* l = AM::SourceMatieres().LigneDe(zoo);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Code, "A");
  EXPECT_EQ(l->Effectif, "12");
  WinTri::Etat().Reglages.Matieres[0] = 3;
}

// The title's button opens the dialog of next year's default sizes, which
// the list reaches whatever part of the program is started (the button is
// offered in the forecast work group).
TEST_F(FenetreMatieres, TheSubjectsListsTitleButtonOpensTheDialog) {
  WinAffichage::GroupeDeTravailCourant = 1;
  Fenetre->Afficher(nullptr, 0);
  TXeSkinPanelTitre& titre = *Fenetre->PanelTitreMatieres;
  EXPECT_FALSE(titre.BoutonConfiguration->isHidden());
  EXPECT_TRUE(static_cast<bool>(titre.OnConfigurationClick));
  WinAffichage::GroupeDeTravailCourant = 3;
  Fenetre->Afficher(nullptr, 0);
}

TEST_F(FenetreMatieres, TheNumericEntryGivesItsNumberOrNothing) {
  for (const bool valider : {true, false}) {
    std::int32_t valeur = 24;
    QTimer::singleShot(0, [valider] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
        if (!f || !f->isVisible()) continue;
        f->EditNombre->setText(QStringLiteral("18"));
        (valider ? f->BtnValider : f->BtnAnnuler)->click();
      }
    });
    const std::int32_t r =
        FicSaisieNumerique::SaisirNombre(QRect(), FicSaisieNumerique::OptionEffectifParGroupe,
                                         valeur);
    EXPECT_EQ(r, valider ? mrOk : mrCancel);
    EXPECT_EQ(valeur, valider ? 18 : 24);
  }
}

// The entry of a subject's discipline cell opens the pop-up's list of
// the disciplines (none first); the discipline of the row chosen is the
// subject's; cancelled, nothing changes; "none" takes the discipline away.
TEST_F(FenetreMatieres, TheDisciplineIsChosenInThePopUpsList) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  const std::uint32_t matiere = AM::SourceMatieres().Numero(1);
  ASSERT_NE(matiere, 0u);
  // The discipline column shown, as the column editor shows it.
  WinColon::DefinirOptionColonne(WinColon::GenreMatieres, "ColMatiereDiscipline", true,
                                 WinColon::OptionAffichable | WinColon::OptionAffichee |
                                     WinColon::OptionEditable);
  Fenetre->RestaurerColonnes();
  int colonne = -1;
  for (int c = 0; c < Liste().ListeInterne()->ColCount(); ++c)
    if (Liste().NomColonneAffichee(c + 1) == "ColMatiereDiscipline") colonne = c;
  ASSERT_GE(colonne, 0);
  // The cell's entry, as a double click on the first subject's row runs it.
  const auto doubleCliquer = [&] {
    TZemCustomList& l = *Liste().ListeInterne();
    bool continuer = true;
    TypeToucheDeValidation touche = tvRetour;
    FicListeMatiere::EditerDiscipline(l, colonne, l.FixedRows(), continuer, touche);
  };
  std::uint32_t ligne = 0;
  int demandes = 0;
  WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre& c) {
    ++demandes;
    EXPECT_EQ(c.Titre, "Disciplines");
    EXPECT_EQ(c.TexteAnnuler, "Fermer");
    EXPECT_EQ(c.Texte(0, 0), "Aucune");
    // The row of the discipline, as the pop-up counts them (from 1).
    for (std::uint32_t r = 1; r <= c.NombreLignes && ligne == 0; ++r)
      if (WinAffRessource::DisciplineDuChoix(r) == lettres) ligne = r;
    return ligne;
  };
  struct Garde {
    ~Garde() { WinAffRessource::ServicesModification.Choisir = nullptr; }
  } garde;
  doubleCliquer();
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(WinMatiere::DisciplineMatiere(matiere), lettres);
  // Cancelled: unchanged.
  WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre&) {
    ++demandes;
    return 0u;
  };
  doubleCliquer();
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(WinMatiere::DisciplineMatiere(matiere), lettres);
  // The first row: no discipline.
  WinAffRessource::ServicesModification.Choisir = [](const WinAffRessource::TChoixParametre&) {
    return 1u;
  };
  doubleCliquer();
  EXPECT_LT(WinMatiere::DisciplineMatiere(matiere), 2u);
}

TEST_F(FenetreMatieres, ASubjectItsFamilyAndItsRuleComeBackFromTheSavedBase) {
  AM::CommencerCreationMatiere("Latin");
  ASSERT_TRUE(AM::TerminerCreationMatiere("LAT"));
  const std::uint32_t latin = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinFamille::CreerFamille("Options", WinFamille::FamMatiere));
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("Anciennes", WinFamille::Unite().NumeroCourant()));
  ASSERT_TRUE(
      WinRelationFamille::CreerRelationFamille(WinSousFamille::Unite().NumeroCourant(), latin));
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Matieres.ZEM");
  // The base is read back as the program's own version wrote it.
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Latin", "LAT"));
  const std::uint32_t relu = WinMatiere::Unite().NumeroCourant();
  EXPECT_TRUE(WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(
      0, relu, relu, WinContrainteMatiereClasse::MemeJournee));
  // The family shown is the first one with a sub-family, read at the opening.
  const std::uint32_t famille = WinAffFamille::FamilleAffichee(3, 1);
  ASSERT_NE(famille, 0u);
  EXPECT_EQ(WinAffFamille::NomSousFamilleDeLElement(famille, relu), "Anciennes");
}

// The entry of a subject's GEP subject, on the first subject selected: the
// chooser runs for it; the entry goes on only when it had none and one was
// chosen, the sort values then worked out again by the GEP lists' column.
TEST_F(FenetreMatieres, TheEntryOfAGEPSubjectGoesOnOnlyForASubjectThatHadNone) {
  const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(m);
  m.Etablissement = principal;
  m.Code = "0613";
  m.Libelle = "MATHEMATIQUES";
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  const std::uint32_t gep = WinMatiereGEP::Unite().NumeroCourant();
  struct Garde {
    ~Garde() {
      FicListeMatiere::Services.ChoisirMatiereGEP = nullptr;
      FicListeMatiere::ColonneTriMatieresGEP = "ColMatiereCodeGep";
    }
  } garde;
  FicListeMatiere::ColonneTriMatieresGEP = "ColMatiereCodeMatiereGEP";
  struct Cas {
    const char* nom;
    std::uint32_t matiere;
    bool choisit, continuer;
  };
  const Cas cas[] = {{"nothing chosen", Maths, false, false},
                     {"chosen for a subject without one", Maths, true, true},
                     {"chosen again", Maths, true, false}};
  std::vector<std::uint32_t> demandes;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FicListeMatiere::Services.ChoisirMatiereGEP = [&](std::uint32_t matiere) {
      demandes.push_back(matiere);
      if (c.choisit && WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere, principal) == 0)
        WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(matiere, gep, "0613", "");
      return c.choisit;
    };
    TypeInfosListe& infos = WinAffichage::InfosListe(1);
    Traces::ViderListe(infos.Selection);
    Traces::InsererTrie(c.matiere, infos.Selection);
    TZemCustomList& l = *Liste().ListeInterne();
    bool continuer = true;
    TypeToucheDeValidation touche = tvRetour;
    FicListeMatiere::EditerMatiereGEP(l, 0, l.FixedRows(), continuer, touche);
    EXPECT_EQ(continuer, c.continuer);
  }
  EXPECT_EQ(demandes, (std::vector<std::uint32_t>{Maths, Maths, Maths}));
  // Sorted by the GEP code: Maths, linked, before French.
  EXPECT_LT(WinMatiere::Unite().Valeur(Maths, &TMatiere::ValeurTriMatiere),
            WinMatiere::Unite().Valeur(Francais, &TMatiere::ValeurTriMatiere));
  EXPECT_EQ(WinMatiere::Unite().Valeur(Francais, &TMatiere::ValeurTriMatiere), 2147483647);
  // Nothing on the creation row.
  demandes.clear();
  bool continuer = true;
  TypeToucheDeValidation touche = tvRetour;
  FicListeMatiere::EditerMatiereGEP(*Liste().ListeInterne(), 0,
                                    Liste().ListeInterne()->FixedRows() - 1, continuer, touche);
  EXPECT_TRUE(demandes.empty());
}

}  // namespace
}  // namespace zem::tests
