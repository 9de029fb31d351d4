// The list of classes of Préparation › Services par classe on the offscreen
// platform: the fetch button only when next year is planned by classes,
// a click answered Yes replacing the listed classes by the planned ones,
// the date of the fetch shown under the button and the list made shorter
// for it; answered No, nothing changes. Then the whole preparation of a
// planned level: its classes fetched and selected in the list, their
// services by formation beside, a duration of an aligned service changed
// (No changes nothing), a sub-service made and deleted, a service switched
// off and hidden, the course split opened and cancelled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/WinAffPreparationService.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Xi.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/courses/FicTrans.h"
#include "ui/XeEvenements.h"
#include "ui/controls/ChaineQt.h"
#include "forecast/ui/FicPreparationListeClasse.h"
#include "forecast/ui/FicAffPreparationAlignement.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "forecast/ui/WinPreparationListeClasse.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "model/resources/WinClasse.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/controls/vclliste.h"

namespace zem::tests {
namespace {

struct PreparationListeClasse : ::testing::Test, EcoleGrilles {
  QWidget Hote;
  TCompositionAffichage Composition;
  std::shared_ptr<TFichePreparationListeClasse> Fenetre =
      std::make_shared<TFichePreparationListeClasse>();
  TypeTailleAffichage Taille{};
  TRectAffichage Rect{0, 0, 700, 500};

  PreparationListeClasse() {
    WinAffichage::GroupeDeTravailCourant = 2;
    Composition.GenreListe = 3;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(3).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(700, 500);
    Fenetre->Afficher(&Hote, 0);
    Taille = WinAffichage::ChoisirTailleAffichage(700, 500);
    Fenetre->Redimensionner(Taille, Rect);
    Fenetre->Actualiser(0);
    Hote.show();
    QApplication::processEvents();
  }
  ~PreparationListeClasse() override {
    Fenetre->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(3).Liste = WinAffichage::InfosListe(3).ListeParDefaut;
    Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
  }
  void Rafraichir() {
    Fenetre->Redimensionner(Taille, Rect);
    Fenetre->Actualiser(0);
    QApplication::processEvents();
  }
  // A class given a level and fetched: the list shows the classes fetched,
  // which are extracted.
  static void ClasseDuNiveau(std::uint32_t classe, std::uint32_t niveau) {
    ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classe, niveau, false));
    ASSERT_TRUE(WinClasse::Unite().AllerA(classe));
    WinClasse::Unite().Tampon()->EstExtraite = true;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  // The cell of a class's row in the list.
  TListCoord CelluleDeLaClasse(std::uint32_t classe) {
    auto& liste = *Fenetre->ListeClasses->ListeInterne();
    for (int r = 1; r <= liste.RowCount() - liste.FixedRows(); ++r)
      if (const auto* x = Fenetre->Lignes()->Ligne(static_cast<std::uint32_t>(r)); x && x->Classe == classe)
        return TListCoord{0, r + liste.FixedRows() - 1};
    ADD_FAILURE() << classe;
    return TListCoord{0, 0};
  }
  int Classes() {
    std::int32_t total = 0, affiches = 0, selectionnes = 0;
    Fenetre->RecupereCompteurs(total, affiches, selectionnes);
    return total;
  }
};

// The list's own columns take the widths kept with the base for the
// display's size and the work group: the formations column is wider outside
// the preparation; a width changed in the settings is the one shown.
TEST_F(PreparationListeClasse, ItsColumnsTakeTheWidthsOfTheDisplaySizeAndWorkGroup) {
  namespace L = WinPreparationListeClasse;
  L::Largeurs()[L::VariantePreparation][0][Taille.IndiceTaille] = 123;
  struct Cas {
    std::uint8_t groupe;
    L::TVariante variante;
  };
  for (const Cas& c : {Cas{2, L::VariantePreparation}, Cas{1, L::VarianteAutre}}) {
    WinAffichage::GroupeDeTravailCourant = c.groupe;
    Rafraichir();
    for (const char* colonne : L::Colonnes) {
      if (!Fenetre->ListeClasses->ColonneAfficheeParNom(colonne)) continue;
      // The table's width, or wider where the column's title or values
      // would be cut in it.
      const int largeur = Fenetre->ListeClasses->LargeurColonneParNom(colonne);
      const int table = L::Largeur(c.variante, colonne, Taille.IndiceTaille);
      EXPECT_GE(largeur, table) << colonne << " " << int(c.groupe);
      if (largeur != table) {
        TZemStringList& l = *Fenetre->ListeClasses->ListeInterne();
        l.viewport()->grab();
        const std::vector<std::string> coupes = l.TitresCoupes();
        EXPECT_EQ(std::find(coupes.begin(), coupes.end(), colonne), coupes.end()) << colonne;
      }
    }
  }
  WinAffichage::GroupeDeTravailCourant = 2;
  Rafraichir();
  EXPECT_EQ(Fenetre->ListeClasses->LargeurColonneParNom("ColClasseNom"), 123);
  EXPECT_TRUE(Fenetre->ListeClasses->ColonneAfficheeParNom("ColClasseMEF"));
  L::LignesParDefaut();
}

TEST_F(PreparationListeClasse, TheFetchButtonReplacesTheClassesAndShowsItsDate) {
  EXPECT_EQ(Fenetre->PanelTitreClasses->objectName(), QStringLiteral("PanelTitreClasses"));
  EXPECT_EQ(Classes(), 2);  // 6A and 5B
  // Not planned by classes: no button.
  EXPECT_FALSE(Fenetre->PanelRecuperationClassesPrev->isVisible());
  ASSERT_TRUE(WinClassePrev::CreerClassePrev("2nde Z"));
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  Rafraichir();
  ASSERT_TRUE(Fenetre->PanelRecuperationClassesPrev->isVisible());
  EXPECT_FALSE(Fenetre->LabelDateDerniereRecup->isVisible());
  const int hauteurAvant = Fenetre->ListeClasses->height();
  {
    // Declined: the classes stay.
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    Fenetre->BtnRecupereClassesPrev->click();
    QApplication::processEvents();
    EXPECT_EQ(Classes(), 2);
    EXPECT_FALSE(Fenetre->LabelDateDerniereRecup->isVisible());
  }
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  Fenetre->BtnRecupereClassesPrev->click();
  QApplication::processEvents();
  Fenetre->Actualiser(0);
  QApplication::processEvents();
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("2nde Z"));
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("6A"));
  EXPECT_EQ(Classes(), 1);
  ASSERT_TRUE(Fenetre->LabelDateDerniereRecup->isVisible());
  EXPECT_EQ(Fenetre->LabelDateDerniereRecup->text().left(25),
            QStringLiteral("Dernière récupération le "));
  EXPECT_LT(Fenetre->ListeClasses->height(), hauteurAvant);
  EXPECT_GE(Fenetre->LabelDateDerniereRecup->geometry().top(),
            Fenetre->BtnRecupereClassesPrev->geometry().bottom());
}

// Beside the preparation of services the classes list names a class's
// formations by their codes, from the rows it fills as the display opens
// (the list is filled before the display is put in place: it showed the
// labels until the next refresh); elsewhere by their labels.
TEST_F(PreparationListeClasse, TheFormationsColumnGivesCodesBesideThePreparationFromItsFirstRows) {
  ASSERT_TRUE(WinMEF::CreerMEF("10010", "", "6EME", "6EME GENERALE", false));
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(c6A, WinMEF::Unite().NumeroCourant()));
  const auto texte = [this] {
    return WinAffClasse::ValeurColonneClasse(WinAffClasse::ColMEF, c6A, 0).Texte;
  };
  EXPECT_EQ(texte(), "6EME");
  TFichePreparationService fiche;
  // Opening: the display is the composition's, not yet in place.
  Composition.Fiche = &fiche;
  EXPECT_EQ(texte(), "10010");
  fiche.Attacher(&Hote);
  EXPECT_EQ(texte(), "10010");
  fiche.Detacher();
  Composition.Fiche = nullptr;
  EXPECT_EQ(texte(), "6EME");
}

// Classes added to a selection with Ctrl or Shift are of the level of the
// rows already selected; a plain click starts a selection of any level.
TEST_F(PreparationListeClasse, ClassesAddedToASelectionAreOfItsLevel) {
  std::uint32_t niveaux[2] = {};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(WinNiveau::CreerNiveau(i == 0 ? "Niveau un" : "Niveau deux"));
    niveaux[i] = WinNiveau::Unite().NumeroCourant();
  }
  ASSERT_TRUE(WinClasse::CreerClasse("6B"));
  const std::uint32_t c6B = WinClasse::Unite().NumeroCourant();
  for (const auto& [classe, niveau] : {std::pair{c6A, niveaux[0]}, std::pair{c6B, niveaux[0]},
                                       std::pair{c5B, niveaux[1]}})
    ClasseDuNiveau(classe, niveau);
  Rafraichir();
  auto& liste = *Fenetre->ListeClasses->ListeInterne();
  const auto ligne = [&](std::uint32_t classe) { return CelluleDeLaClasse(classe); };
  const auto selection = [] {
    std::vector<std::uint32_t> v = WinAffPreparationService::ClassesSelectionnees();
    std::sort(v.begin(), v.end());
    return v;
  };
  struct Cas {
    std::uint32_t premiere, ajoutee;
    Qt::KeyboardModifiers touches;
    bool ajoutee_acceptee;
  };
  for (const Cas& c : {Cas{c6A, c5B, Qt::ControlModifier, false}, Cas{c6A, c6B, Qt::ControlModifier, true},
                       Cas{c5B, c6A, Qt::ControlModifier, false}, Cas{c6A, c5B, Qt::ShiftModifier, false}}) {
    vclliste::DernierShift() = Qt::NoModifier;
    liste.SelectionnerLigneSeule(ligne(c.premiere));
    ASSERT_EQ(selection(), std::vector<std::uint32_t>{c.premiere});
    vclliste::DernierShift() = c.touches;
    if (c.touches & Qt::ShiftModifier)
      liste.EtendreSelection(ligne(c.ajoutee));
    else
      liste.BasculerSelection(ligne(c.ajoutee));
    std::vector<std::uint32_t> attendue{c.premiere};
    if (c.ajoutee_acceptee) attendue.push_back(c.ajoutee);
    std::sort(attendue.begin(), attendue.end());
    EXPECT_EQ(selection(), attendue) << c.premiere << " " << c.ajoutee;
    // A plain click takes any level.
    vclliste::DernierShift() = Qt::NoModifier;
    liste.SelectionnerLigneSeule(ligne(c.ajoutee));
    EXPECT_EQ(selection(), std::vector<std::uint32_t>{c.ajoutee});
  }
  vclliste::DernierShift() = Qt::NoModifier;
}

// The alignments display, visited first, starts on the level of the class
// last selected in the preparation list, and keeps it from then on.
TEST_F(PreparationListeClasse, TheAlignmentsStartOnTheLevelLastSelectedInTheList) {
  std::uint32_t niveaux[2] = {};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(WinNiveau::CreerNiveau(i == 0 ? "Premier" : "Second"));
    niveaux[i] = WinNiveau::Unite().NumeroCourant();
  }
  for (const auto& [classe, niveau] : {std::pair{c6A, niveaux[0]}, std::pair{c5B, niveaux[1]}})
    ClasseDuNiveau(classe, niveau);
  Rafraichir();
  auto& liste = *Fenetre->ListeClasses->ListeInterne();
  const auto selectionner = [&](std::uint32_t classe) { liste.SelectionnerLigneSeule(CelluleDeLaClasse(classe)); };
  const auto niveauAffiche = [] {
    TFicheAlignementClasse fiche(false);
    fiche.Entrer();
    const std::string texte = DepuisQString(fiche.ComboNiveau->currentText());
    fiche.Sortir();
    return texte;
  };
  FicAffPreparationAlignement::OublierNiveau();
  vclliste::DernierShift() = Qt::NoModifier;
  selectionner(c5B);
  EXPECT_EQ(niveauAffiche(), "Second");
  // Kept: another class selected later changes nothing.
  selectionner(c6A);
  EXPECT_EQ(niveauAffiche(), "Second");
  FicAffPreparationAlignement::OublierNiveau();
  EXPECT_EQ(niveauAffiche(), "Premier");
  FicAffPreparationAlignement::OublierNiveau();
}

namespace SP = WinServicePrevisionnel;

// The program's selection pop-up that opens next answered with its row of
// that text (the pop-up installed before comes back at once).
void ChoisirAuProchainMenu(const std::string& texte) {
  namespace AR = WinAffRessource;
  auto ancien = AR::ServicesModification.Choisir;
  AR::ServicesModification.Choisir = [texte, ancien](const AR::TChoixParametre& c) -> std::uint32_t {
    std::uint32_t ligne = 0;
    for (std::uint32_t l = 0; l < c.NombreLignes && ligne == 0; ++l)
      if (c.Texte(l, 0) == texte) ligne = l + 1;
    // Assigned last: the answer's own closure goes with it.
    AR::ServicesModification.Choisir = ancien;
    return ligne;
  };
}

// A planned level: a seconde with maths (3 h in class, 1 h split) and
// French (4 h), followed by 2nde A and 2nde B, whose maths class hours are
// taught together.
struct ParcoursPreparation : PreparationListeClasse {
  std::uint32_t Niveau = 0;
  void SetUp() override {
    ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
    Niveau = WinNiveau::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "Seconde", "Seconde", false));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    for (const auto& [matiere, classe, dedoublee] :
         {std::tuple{Maths, 180u, 60u}, std::tuple{Francais, 240u, 0u}}) {
      ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, mef, false));
      WinRelationMatiereMEF::Unite().Tampon()->DureeClasseEtablissement = classe;
      WinRelationMatiereMEF::Unite().Tampon()->DureeDedoubleeEtablissement = dedoublee;
      ASSERT_TRUE(Xi::Modifier(WinRelationMatiereMEF::Unite().Handle()));
    }
    std::vector<std::uint32_t> maths;
    for (const char* nom : {"2nde A", "2nde B"}) {
      ASSERT_TRUE(WinClassePrev::CreerClassePrev(nom));
      const std::uint32_t c = WinClassePrev::Unite().NumeroCourant();
      ASSERT_TRUE(WinClassePrev::ModifierNiveauClassePrev(c, Niveau));
      ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(c, mef, 24));
      WinServiceClassePrev::ParcourirServicesClassePrevDeLaClassePrev(
          c,
          [&] {
            if (WinServiceClassePrev::Unite().Tampon()->Matiere == Maths)
              maths.push_back(WinServiceClassePrev::Unite().NumeroCourant());
            return false;
          },
          false);
    }
    ASSERT_EQ(maths.size(), 2u);
    // The structures the services made of themselves give way to one
    // structure of both classes' maths class hours.
    namespace Str = WinStructureClassePrev;
    std::vector<std::uint32_t> structures;
    Str::Unite().Parcourir(0, [&] {
      structures.push_back(Str::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t st : structures) Str::SupprimerStructureClassePrev(st);
    ASSERT_TRUE(Str::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(),
                                              Str::GenreClasse, 1));
    const std::uint32_t st = Str::Unite().NumeroCourant();
    for (const std::uint32_t m : maths)
      ASSERT_TRUE(
          WinRelationStructureServiceClassePrev::CreerRelationStructureServiceClassePrev(st, m));
    WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
    Rafraichir();
  }
  // The service of a row of the display in a class.
  static std::uint32_t ServiceDeLaClasse(const TLignePreparation& l, std::uint32_t classe) {
    for (const std::uint32_t s : l.Services)
      if (SP::Unite().Valeur(s, &TServicePrevisionnel::Classe) == classe) return s;
    return 0;
  }
};

TEST_F(ParcoursPreparation, ALevelFetchedThenPreparedFromItsServicesByFormation) {
  // Before: 6A selected, its next year's maths beside.
  TServicePrevisionnel& s = *SP::Unite().Tampon();
  SP::InitialiserServicePrevisionnel(s);
  s.Classe = c6A;
  s.Matiere = Maths;
  s.DureeClasse = 120;
  ASSERT_TRUE(SP::InsererServicePrevisionnelCourant());
  // The list shows the extracted classes.
  for (const std::uint32_t c : {c6A, c5B}) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(c));
    WinClasse::Unite().Tampon()->EstExtraite = true;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  Rafraichir();
  auto& liste = *Fenetre->ListeClasses->ListeInterne();
  const auto toutSelectionner = [&liste] {
    for (int r = 1; r <= liste.RowCount() - liste.FixedRows(); ++r) liste.SelectionnerLigne(r);
    liste.NotifierSelection();
  };
  for (int r = 1; r <= liste.RowCount() - liste.FixedRows(); ++r) {
    liste.ViderSelection();
    liste.SelectionnerLigne(r);
    liste.NotifierSelection();
    if (WinAffPreparationService::ClassesSelectionnees() == std::vector<std::uint32_t>{c6A}) break;
  }
  ASSERT_EQ(WinAffPreparationService::ClassesSelectionnees(), std::vector<std::uint32_t>{c6A});
  TFichePreparationService fiche;
  Composition.Fiche = &fiche;
  fiche.resize(800, 500);
  fiche.GetTailleNecessaire(WinAffichage::ChoisirTailleAffichage(800, 500));
  fiche.Entrer();
  fiche.show();
  QApplication::processEvents();
  ASSERT_NE(fiche.PanelTitreServicesPRV->GetCaption().find("6A"), std::string::npos);
  // Fetched: the question asked, the date shown, and the display beside
  // rebuilt (it showed services the fetch replaced).
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    Fenetre->BtnRecupereClassesPrev->click();
    QApplication::processEvents();
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("Confirmez-vous"), std::string::npos);
  }
  EXPECT_EQ(fiche.PanelTitreServicesPRV->GetCaption().find("6A"), std::string::npos);
  Rafraichir();
  EXPECT_TRUE(Fenetre->LabelDateDerniereRecup->isVisible());
  ASSERT_EQ(Classes(), 2);
  // Both classes selected in the list: the display beside shows theirs.
  toutSelectionner();
  ASSERT_EQ(WinAffPreparationService::ClassesSelectionnees().size(), 2u);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("2nde A"));
  const std::uint32_t a = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("2nde B"));
  const std::uint32_t b = WinClasse::Unite().NumeroCourant();
  fiche.Actualiser(1);
  TInfosAffichagePreparationService* p = fiche.Infos();
  ASSERT_EQ(p->Classes().size(), 2u);
  // Rows: the common block (both classes alike), maths father with its
  // aligned class-hours son and its split son, French.
  int aligne = -1, francais = -1, dedoublee = -1;
  for (std::size_t r = 0; r < p->NombreLignes(); ++r) {
    const TLignePreparation& l = p->Ligne(r);
    if (l.EnTete) continue;
    EXPECT_EQ(l.Services.size(), 2u) << p->TexteMatiere(r);
    if (!l.EstPere && l.Aligne) aligne = static_cast<int>(r);
    if (!l.EstPere && !l.Aligne && l.DureeDedoublee != 0) dedoublee = static_cast<int>(r);
    if (l.EstPere && p->TexteMatiere(r) == "Français") francais = static_cast<int>(r);
  }
  ASSERT_GE(aligne, 0);
  ASSERT_GE(dedoublee, 0);
  ASSERT_GE(francais, 0);
  const std::uint32_t alignA = ServiceDeLaClasse(p->Ligne(static_cast<std::size_t>(aligne)), a);
  const std::uint32_t alignB = ServiceDeLaClasse(p->Ligne(static_cast<std::size_t>(aligne)), b);
  ASSERT_NE(alignA, 0u);
  ASSERT_NE(alignB, 0u);
  EXPECT_EQ(SP::Unite().Valeur(alignA, &TServicePrevisionnel::DureeClasse), 180u);
  // The class hours of the aligned son: 2h00 picked, the question answered
  // No changes nothing, Yes changes both classes.
  const auto duree = [&](int reponse) {
    ReponsesScriptees reponses;
    reponses.Repondre(reponse);
    ChoisirAuProchainMenu("2h00");
    fiche.EditerCellule(static_cast<int>(TColonnePreparation::DureeClasse),
                        static_cast<std::size_t>(aligne));
    QApplication::processEvents();
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u) << reponse;
  };
  duree(mrNo);
  EXPECT_EQ(SP::Unite().Valeur(alignA, &TServicePrevisionnel::DureeClasse), 180u);
  EXPECT_EQ(SP::Unite().Valeur(alignB, &TServicePrevisionnel::DureeClasse), 180u);
  duree(mrYes);
  EXPECT_EQ(SP::Unite().Valeur(alignA, &TServicePrevisionnel::DureeClasse), 120u);
  EXPECT_EQ(SP::Unite().Valeur(alignB, &TServicePrevisionnel::DureeClasse), 120u);
  // Both still taught together.
  EXPECT_NE(SP::Unite().Valeur(alignA, &TServicePrevisionnel::AlignementMatierePrevisionnel), 0u);
  EXPECT_EQ(SP::Unite().Valeur(alignA, &TServicePrevisionnel::AlignementMatierePrevisionnel),
            SP::Unite().Valeur(alignB, &TServicePrevisionnel::AlignementMatierePrevisionnel));
  // A sub-service of French in both classes, then deleted.
  fiche.Actualiser(1);
  p = fiche.Infos();
  const auto rang = [&p](const char* matiere, bool pere) {
    for (std::size_t r = 0; r < p->NombreLignes(); ++r)
      if (!p->Ligne(r).EnTete && p->Ligne(r).EstPere == pere && p->TexteMatiere(r) == matiere)
        return static_cast<int>(r);
    return -1;
  };
  francais = rang("Français", true);
  ASSERT_GE(francais, 0);
  const std::uint32_t francaisA = ServiceDeLaClasse(p->Ligne(static_cast<std::size_t>(francais)), a);
  fiche.ListeServicesPRV->ListeInterne()->ViderSelection();
  fiche.ListeServicesPRV->SelectionnerLigne(francais + 1);
  fiche.ListeServicesPRV->ListeInterne()->NotifierSelection();
  ASSERT_TRUE(fiche.BtnCreer->isEnabled());
  fiche.BtnCreerClick();
  EXPECT_EQ(WinRelationServicesPrevisionnels::NombreDeServicesFils(francaisA), 1u);
  const int fils = rang("  Français", false);
  ASSERT_GE(fils, 0);
  fiche.ListeServicesPRV->ListeInterne()->ViderSelection();
  fiche.ListeServicesPRV->SelectionnerLigne(fils + 1);
  fiche.ListeServicesPRV->ListeInterne()->NotifierSelection();
  ASSERT_TRUE(fiche.BtnSupprimer->isEnabled());
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    fiche.BtnSupprimerClick();
  }
  EXPECT_EQ(WinRelationServicesPrevisionnels::NombreDeServicesFils(francaisA), 0u);
  EXPECT_LT(rang("  Français", false), 0);
  // French switched off in both classes, hidden by the mask button, shown
  // again.
  const std::size_t avant = fiche.Infos()->NombreLignes();
  francais = rang("Français", true);
  fiche.EditerCellule(static_cast<int>(TColonnePreparation::Activation),
                      static_cast<std::size_t>(francais));
  EXPECT_TRUE(SP::Unite().Valeur(francaisA, &TServicePrevisionnel::Desactive));
  fiche.BtnMasquerClick();
  EXPECT_EQ(fiche.Infos()->NombreLignes(), avant - 1);
  EXPECT_LT(rang("Français", true), 0);
  fiche.BtnMasquerClick();
  EXPECT_EQ(fiche.Infos()->NombreLignes(), avant);
  // The split son's course cell opens the split into courses; cancelled,
  // its course stays as it was.
  dedoublee = -1;
  for (std::size_t r = 0; r < p->NombreLignes(); ++r)
    if (!p->Ligne(r).EnTete && !p->Ligne(r).EstPere && p->Ligne(r).DureeDedoublee != 0)
      dedoublee = static_cast<int>(r);
  ASSERT_GE(dedoublee, 0);
  ASSERT_TRUE(p->PeutTransformer(static_cast<std::size_t>(dedoublee)));
  const std::string coursAvant = p->TexteDureesCours(static_cast<std::size_t>(dedoublee));
  bool ouverte = false;
  PendantSaisie(
      [&ouverte] {
        auto* t = qobject_cast<TFicheTransformerCours*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        ouverte = true;
        t->Annuler->click();
      },
      [] {
        return qobject_cast<TFicheTransformerCours*>(QApplication::activeModalWidget()) != nullptr;
      });
  fiche.EditerCellule(static_cast<int>(TColonnePreparation::NombreCours),
                      static_cast<std::size_t>(dedoublee));
  EXPECT_TRUE(ouverte);
  fiche.Actualiser(1);
  p = fiche.Infos();
  dedoublee = -1;
  for (std::size_t r = 0; r < p->NombreLignes(); ++r)
    if (!p->Ligne(r).EnTete && !p->Ligne(r).EstPere && p->Ligne(r).DureeDedoublee != 0)
      dedoublee = static_cast<int>(r);
  ASSERT_GE(dedoublee, 0);
  EXPECT_EQ(p->TexteDureesCours(static_cast<std::size_t>(dedoublee)), coursAvant);
  fiche.Sortir();
  Composition.Fiche = nullptr;
}

}  // namespace
}  // namespace zem::tests
