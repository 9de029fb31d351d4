// Next year's needs of a level, counted by planned-class headcount: the rows
// of the structures with their subject and discipline totals, the headcount
// each class brings to one row of a subject, collapsing and expanding a
// subject, grouping and ungrouping structures; the number of classes or
// groups a headcount needs; headcounts typed for a grouped structure, kept
// through a save and a reopening.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpStructurePRV.h"
#include "forecast/impressions/WinImpStructurePRV.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "forecast/ui/FicStructurePRV.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace Str = WinStructureClassePrev;
namespace SCP = WinServiceClassePrev;
namespace RM = WinRelationMatiereMEF;
namespace A = WinAffStructurePrev;

// A level of two planned classes of one formation (24 and 20 students):
// maths 3 h in class and 1 h split in two, French 4 h.
struct StructuresPrevision : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "2NDE", "Seconde", false));
    mef_ = WinMEF::Unite().NumeroCourant();
    Relation(maths_, 180, 60);
    Relation(francais_, 240, 0);
    WinNiveau::Unite().Parcourir(WinNiveau::IndexLibelle, [this] {
      niveau_ = WinNiveau::Unite().NumeroCourant();
      return true;
    });
    ASSERT_NE(niveau_, 0u);
    a_ = Classe("2A", 24);
    b_ = Classe("2B", 20);
  }

  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }
  void Relation(std::uint32_t matiere, std::uint32_t classe, std::uint32_t dedoublee) {
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef_, false));
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  }
  std::uint32_t Classe(const char* nom, std::int32_t effectif) {
    EXPECT_TRUE(WinClassePrev::CreerClassePrev(nom));
    const std::uint32_t c = WinClassePrev::Unite().NumeroCourant();
    EXPECT_TRUE(WinClassePrev::ModifierNiveauClassePrev(c, niveau_));
    EXPECT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(c, mef_, effectif));
    return c;
  }
  // The structure of a class's subject of a kind of duration.
  static std::uint32_t Structure(std::uint32_t classe, std::uint32_t matiere, std::uint8_t genre) {
    std::uint32_t trouvee = 0;
    Str::Unite().Parcourir(0, [&] {
      const std::uint32_t s = Str::Unite().NumeroCourant();
      const auto classes = Str::ClassesPrevDeStructure(s);
      if (Str::GenreDureeStructureClassePrev(s) == genre &&
          Str::MatiereStructureClassePrev(s) == matiere && classes.size() == 1 &&
          classes[0] == classe)
        trouvee = s;
      return trouvee != 0;
    });
    return trouvee;
  }

  // The French of 2B taught in a discipline of its own, "LET".
  bool LettresAuFrancaisDe2B() const {
    if (!WinDiscipline::CreerDiscipline("LET")) return false;
    const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
    return Str::AllerALaStructureClassePrev(Structure(b_, francais_, 0)) &&
           Str::ModifierDisciplineStructureClassePrevCourante(lettres);
  }

  // The rows as the display shows them: level, subject text, discipline,
  // headcount, count of classes, count of groups, needs.
  struct Vu {
    int Niveau;
    std::string Matiere, Effectif, Classes, Groupes, Besoins;
    bool operator==(const Vu&) const = default;
  };
  static std::vector<Vu> Lignes(TInfosAffichageStructurePrev& d) {
    std::vector<Vu> v;
    for (std::uint32_t i = 1; i <= d.NombreLignesVisibles(); ++i) {
      d.AllerALaLigne(i);
      v.push_back({d.LigneCourante()->NiveauLigne, d.TexteMatiere(), d.TexteEffectif(),
                   d.TexteNombreClasses(), d.TexteNombreGroupes(), d.TexteBesoins()});
    }
    return v;
  }

  // The base written, freed and read back, as the program's version writes it.
  static bool Relire(const std::string& fichier) {
    struct Garde {
      Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
      ~Garde() { Version::Services.FournisseurVersion = Ancien; }
    } garde;
    Version::Services.FournisseurVersion = [](TypeVersion& v) {
      v = Version::Creer("ZEM", 12, 0, 9, 2);
    };
    if (!generateur::EnregistrerBase(fichier)) return false;
    generateur::LibererBase(0);
    return generateur::ChargerBase(fichier, 0);
  }

  std::uint32_t maths_ = 0, francais_ = 0, mef_ = 0, niveau_ = 0, a_ = 0, b_ = 0;
};

TEST_F(StructuresPrevision, RowsAndTotalsOfALevel) {
  TInfosAffichageStructureClassePrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  // French before maths (the subjects' label order); in each subject the
  // whole-class rows, then the split ones; one discipline: a subject total only.
  const std::vector<Vu> attendu = {
      {3, "Français", "44", "", "", "8h00"},
      {0, "", "24", "1", "", "4h00"},
      {0, "", "20", "1", "", "4h00"},
      {3, "Mathématiques", "44", "", "", "10h00"},
      {0, "", "24", "1", "", "3h00"},
      {0, "", "20", "1", "", "3h00"},
      {0, "", "24", "", "2", "2h00"},
      {0, "", "20", "", "2", "2h00"},
  };
  EXPECT_EQ(Lignes(d), attendu);
  EXPECT_EQ(d.TotalBesoins, 18 * 60);
  EXPECT_EQ(d.TotalBesoinsPonderes, 18 * 60);
  EXPECT_FALSE(d.AvecPonderation);
  // A class brings its students to one row of a subject: the first of equal
  // headcounts; the split rows get none.
  std::vector<std::int32_t> attribues;
  for (const auto& l : d.Lignes())
    if (l.NiveauLigne == 0) attribues.push_back(l.EffectifAttribue);
  EXPECT_EQ(attribues, (std::vector<std::int32_t>{24, 20, 24, 20, -1, -1}));
  d.AllerALaLigne(1);
  EXPECT_EQ(d.LigneCourante()->EffectifMEF, 0);  // the relations carry no headcount
}

TEST_F(StructuresPrevision, ASubSubjectOfTwoDisciplinesHasTwoDisciplineTotals) {
  ASSERT_TRUE(LettresAuFrancaisDe2B());
  TInfosAffichageStructureClassePrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  std::vector<std::pair<int, std::string>> francais;
  for (std::uint32_t i = 1; i <= d.NombreLignesVisibles(); ++i) {
    d.AllerALaLigne(i);
    if (d.LigneCourante()->RangMatiere == WinMatiere::RangMatiere(francais_))
      francais.push_back({d.LigneCourante()->NiveauLigne, d.TexteDiscipline()});
  }
  const std::string autre = WinDiscipline::NomDiscipline(Str::DisciplineStructureClassePrev(
      Structure(a_, francais_, 0)));
  // The subject total names no discipline; each discipline its total.
  std::vector<std::pair<int, std::string>> attendu = {{3, ""}, {1, autre}, {0, autre},
                                                      {1, "LET"}, {0, "LET"}};
  if (autre > "LET") attendu = {{3, ""}, {1, "LET"}, {0, "LET"}, {1, autre}, {0, autre}};
  EXPECT_EQ(francais, attendu);
  EXPECT_EQ(d.TotalBesoins, 18 * 60);
}

// The print's lines of planned-class mode: the rows under a discipline
// total go together, a structure given no class's students shows its
// headcount in grey, a subject compares its classes' headcount with the
// formations'; on paper, its first page.
TEST_F(StructuresPrevision, ThePrintLinesOfPlannedClassMode) {
  namespace W = WinImpStructurePRV;
  ASSERT_TRUE(LettresAuFrancaisDe2B());
  TInfosAffichageStructureClassePrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  W::TLignesStructure lignes(100);
  ASSERT_TRUE(W::ConstruireLignes(d, jeu, lignes));
  ASSERT_EQ(lignes.Nombre(), 11u);  // French 5, maths 5, the total
  std::string types, regroupees;
  for (const W::TLigneStructure& l : lignes.Lignes()) {
    types += static_cast<char>('0' + l.TypeLigne);
    regroupees += l.Regroupee ? 'R' : '.';
  }
  EXPECT_EQ(types, "31010300000");
  EXPECT_EQ(regroupees, "..R.R......");
  // The subject header: its classes' headcount beside the formations', bold,
  // shaded whole; a discipline total shaded but for the subject.
  EXPECT_EQ(lignes[1].Matiere, "Français");
  EXPECT_EQ(lignes[1].Effectif, "44");
  EXPECT_EQ(lignes[1].EffectifClasses, "0");
  EXPECT_EQ(lignes[1].Comparaison, "<");
  EXPECT_EQ(lignes[1].Fond(1), jeu.Couleurs[4]);
  EXPECT_TRUE(lignes[1].EstGras(4));
  EXPECT_EQ(lignes[2].Fond(1), W::Blanc);
  EXPECT_EQ(lignes[2].Fond(2), jeu.Couleurs[2]);
  EXPECT_TRUE(lignes[2].Comparaison.empty());
  // A structure row names its classes and takes its subject from above.
  EXPECT_EQ(lignes[3].Matiere, "Français");
  EXPECT_TRUE(lignes[3].Mef == "2A" || lignes[3].Mef == "2B") << lignes[3].Mef;
  // The split rows bring no class's students: grey.
  EXPECT_EQ(lignes[7].Couleur(4), W::Noir);
  EXPECT_EQ(lignes[9].Couleur(4), W::Gris);
  EXPECT_EQ(lignes[11].Genre, 2);
  EXPECT_EQ(lignes[11].Besoins, "18h00");
  TQRVCLReport report;
  const int n = FicImpStructurePRV::PreparerLignes(report, d);
  ASSERT_EQ(n, 11);
  ASSERT_TRUE(report.Preparer(n));
  EXPECT_EQ(static_cast<int>(report.NombrePages), 1);
  ComparerAuTexteDore(report.EnregistrementPage(1), "structure-classes.txt");
  VerifierPdfDeListe(report);
}

TEST_F(StructuresPrevision, CollapsedSubjectsShowTheirTotalsAndWhatWasOpened) {
  TInfosAffichageStructureClassePrev d;
  d.DefinirNiveau(niveau_);
  d.SetDeploye(false);
  EXPECT_EQ(d.NombreLignesVisibles(), 2u);  // the two subject totals
  ASSERT_FALSE(d.AllerALaLigne(2));         // a total stands for no structure
  ASSERT_TRUE(d.BasculerGroupe());          // maths opened
  EXPECT_EQ(d.NombreLignesVisibles(), 6u);
  EXPECT_EQ(d.Basculees.size(), 4u);
  // Rebuilt (a change elsewhere), maths stays open.
  d.DefinirNiveau(niveau_);
  EXPECT_EQ(d.NombreLignesVisibles(), 6u);
  // A row is not a subject total: nothing to open or close.
  ASSERT_TRUE(d.AllerALaLigne(3));
  EXPECT_FALSE(d.BasculerGroupe());
  // Expanded, what was opened by hand is the exception: maths closed.
  d.SetDeploye(true);
  EXPECT_EQ(d.NombreLignesVisibles(), 4u);
}

TEST_F(StructuresPrevision, GroupingAndUngroupingStructuresOfTwoClasses) {
  TInfosAffichageStructureClassePrev d;
  d.Deploye = true;
  d.Selection = {Structure(a_, francais_, 0), Structure(b_, francais_, 0)};
  d.DefinirNiveau(niveau_);
  EXPECT_FALSE(d.PeutDegrouper());
  ASSERT_TRUE(d.PeutRegrouper());
  ASSERT_TRUE(d.Regrouper());
  d.DefinirNiveau(niveau_);
  ASSERT_TRUE(d.ChercherLigneStructure(d.Selection[0]));
  const TLigneStructurePrev& l = *d.LigneCourante();
  EXPECT_TRUE(l.EstGroupe);           // two classes taught together
  EXPECT_EQ(l.NombreStructures, 0);   // to be typed
  EXPECT_EQ(l.TexteClasses.find("2A") != std::string::npos, true);
  EXPECT_EQ(l.Effectif, 44);
  EXPECT_EQ(d.NombreLignesVisibles(), 7u);
  d.Selection = {l.Numero};
  ASSERT_TRUE(d.PeutDegrouper());
  d.Degrouper();
  d.DefinirNiveau(niveau_);
  EXPECT_EQ(d.NombreLignesVisibles(), 8u);
}

TEST(NombreStructuresPourEffectif, CountsFromHeadcountAndSizes) {
  constexpr std::uint32_t Aucune = A::SansTaille;
  const struct {
    std::uint8_t genre;
    std::int32_t effectif;
    std::uint32_t classe, groupe;
    std::optional<std::int32_t> nombre;
  } cas[] = {
      {0, 100, 30, 0, 4},                // 4 classes
      {0, 90, 30, 0, 3},                 // exactly 3
      {1, 100, 30, 0, 8},                // split: two groups a class
      {2, 100, 0, 25, 4},                // reduced groups of 25
      {0, 0, 30, 25, 0},                 // nobody
      {0, 100, 0, 25, std::nullopt},     // no class size: not computable
      {0, 100, Aucune, 25, std::nullopt},  // no formation gives one
      {1, 100, Aucune, 25, std::nullopt},
      {2, 100, 30, Aucune, std::nullopt},  // no group size: no group from nothing
      {2, 100, 30, 0, std::nullopt},
      {3, 100, 30, 25, std::nullopt},    // no such kind
  };
  for (const auto& c : cas)
    EXPECT_EQ(A::NombreStructuresPourEffectif(c.genre, c.effectif, c.classe, c.groupe), c.nombre)
        << int(c.genre) << " " << c.effectif << " " << c.classe << " " << c.groupe;
}

TEST(LireEffectifSaisi, WholeNumbersFromZeroOthersRefusedWithAMessage) {
  const struct {
    const char* texte;
    std::optional<std::int32_t> valeur;
  } cas[] = {{"12", 12}, {" 7 ", 7}, {"0", 0}, {"-1", std::nullopt}, {"1,5", std::nullopt},
             {"abc", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cas) {
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    EXPECT_EQ(A::LireEffectifSaisi(c.texte), c.valeur) << c.texte;
    EXPECT_EQ(reponses.Messages().size(), c.valeur ? 0u : 1u) << c.texte;
  }
}

TEST_F(StructuresPrevision, HeadcountsOfAGroupedStructureKeptThroughASave) {
  ASSERT_TRUE(Str::RegrouperStructuresClassePrev(
      {Structure(a_, francais_, 0), Structure(b_, francais_, 0)}));
  std::uint32_t groupee = 0;
  Str::Unite().Parcourir(0, [&] {
    if (Str::StructureClassePrevAPlusieursServices(Str::Unite().NumeroCourant()))
      groupee = Str::Unite().NumeroCourant();
    return groupee != 0;
  });
  ASSERT_NE(groupee, 0u);
  std::vector<std::pair<std::uint32_t, std::int32_t>> services;
  WinRelationStructureServiceClassePrev::ParcourirServicesDeStructure(groupee, [&] {
    services.push_back({SCP::Unite().NumeroCourant(), 0});
    return false;
  });
  ASSERT_EQ(services.size(), 2u);
  services[0].second = 15;
  services[1].second = 18;
  {
    // A negative value anywhere: the message, nothing changed.
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk).Repondre(mrOk);
    auto faux = services;
    faux[1].second = -3;
    EXPECT_FALSE(A::EnregistrerEffectifStructureClasse(groupee, false, 0, faux));
    EXPECT_FALSE(A::EnregistrerEffectifStructureClasse(groupee, true, -1, faux));
    EXPECT_EQ(reponses.Messages().size(), 2u);
    EXPECT_EQ(SCP::Unite().Valeur(services[1].first, &TServiceClassePrev::Effectif), 20);
  }
  // Per class: -1 on the structure, each service its value.
  ASSERT_TRUE(A::EnregistrerEffectifStructureClasse(groupee, false, 0, services));
  DossierTemporaire dossier;
  ASSERT_TRUE(Relire(dossier.fichier("S.ZEM")));
  EXPECT_EQ(Str::EffectifStructureClassePrev(groupee), -1);
  EXPECT_EQ(Str::EffectifCalculeStructureClassePrev(groupee), 33);
  EXPECT_EQ(SCP::Unite().Valeur(services[0].first, &TServiceClassePrev::Effectif), 15);
  // Globally: the structure's own, the services' left as they are.
  ASSERT_TRUE(A::EnregistrerEffectifStructureClasse(groupee, true, 40, services));
  ASSERT_TRUE(Relire(dossier.fichier("S.ZEM")));
  EXPECT_EQ(Str::EffectifStructureClassePrev(groupee), 40);
  EXPECT_EQ(SCP::Unite().Valeur(services[1].first, &TServiceClassePrev::Effectif), 18);
  TInfosAffichageStructureClassePrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  ASSERT_TRUE(d.ChercherLigneStructure(groupee));
  EXPECT_EQ(d.LigneCourante()->Effectif, 40);
}

// The display driven as a user does, in planned-class mode.
struct EcranStructures : StructuresPrevision {
  std::unique_ptr<TFicheStructurePRV> Fiche;
  QWidget Hote;
  void SetUp() override {
    StructuresPrevision::SetUp();
    ASSERT_TRUE(WinMEF::ModifierNiveauMEF(mef_, niveau_));
    WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
    Fiche = std::make_unique<TFicheStructurePRV>();
    Fiche->PanelStructurePRV->setParent(&Hote);
    Hote.resize(1100, 600);
    Fiche->PanelStructurePRV->setGeometry(0, 0, 1100, 600);
    Fiche->PanelStructurePRV->show();
    Hote.show();
    Fiche->Entrer();
    QApplication::processEvents();
  }
  void TearDown() override {
    Fiche->Sortir();
    Fiche.reset();
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  int Lignes() const {
    return Fiche->ListeEffectif->GetRowCount() - Fiche->ListeEffectif->GetFixedRows();
  }
};

TEST_F(EcranStructures, LevelRowsCollapsingGroupingAndCountEntry) {
  ASSERT_EQ(Fiche->ComboNiveau->count(), 1);
  EXPECT_EQ(Fiche->ComboNiveau->Element(0), " " + WinNiveau::LibelleNiveau(niveau_));
  EXPECT_TRUE(Fiche->BoutonRegrouper->isVisibleTo(&Hote));
  EXPECT_FALSE(Fiche->BtnCalculNombreStructures->isVisibleTo(&Hote));
  EXPECT_EQ(Lignes(), 8);
  EXPECT_FALSE(Fiche->BoutonRegrouper->isEnabled());
  // Collapsed: the two subject totals; expanded again.
  Fiche->ListeEffectif->SetEstDeployee(false);
  Fiche->BasculerDeploiement();
  EXPECT_EQ(Lignes(), 2);
  EXPECT_FALSE(FicStructurePRV::DeployeParDefaut);
  Fiche->ListeEffectif->SetEstDeployee(true);
  Fiche->BasculerDeploiement();
  EXPECT_EQ(Lignes(), 8);
  // The French whole classes of 2A and 2B selected, grouped, and their
  // number of groups typed at once.
  TInfosAffichageStructurePrev& d = Fiche->Donnees();
  for (const std::uint32_t s : {Structure(a_, francais_, 0), Structure(b_, francais_, 0)})
    Fiche->ListeEffectif->SelectionnerLigne(static_cast<int>(d.PositionAffichee(s)));
  Fiche->ListeEffectif->ListeInterne()->SurSelection(*Fiche->ListeEffectif->ListeInterne());
  ASSERT_TRUE(Fiche->BoutonRegrouper->isEnabled());
  {
    ReponsesScriptees reponses;
    // The count typed in the entry that opens over the cell.
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&minuterie] {
      QLineEdit* champ = nullptr;
      for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isVisible()) champ = e;
      if (!champ) return;
      minuterie.stop();
      champ->setText(QStringLiteral("3"));
      QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(champ, &entree);
    });
    minuterie.start();
    Fiche->BoutonRegrouper->click();
  }
  EXPECT_EQ(Lignes(), 7);
  ASSERT_EQ(d.Selection.size(), 1u);
  EXPECT_EQ(Str::NombreStructuresStructureClassePrev(d.Selection[0]), 3);
  EXPECT_TRUE(Fiche->BoutonDegrouper->isEnabled());
  Fiche->BoutonDegrouper->click();
  EXPECT_EQ(Lignes(), 8);
}

TEST_F(EcranStructures, CancelledSettingsAndConsultationChangeNothing) {
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrCancel);
    Fiche->PanelTitre->OnConfigurationClick();
  }
  EXPECT_TRUE(Fiche->ParClasse);
  EXPECT_EQ(WinPreference::InfosBaseCourante().PrevisionParClasses, 1);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrCancel);
    EXPECT_FALSE(FicStructurePRV::ChoisirAffichageMatiere(Fiche->Donnees()));
  }
  EXPECT_EQ(Fiche->Donnees().AffichageMatiere, 1);
  // Consultation: the buttons disabled, grouping refused.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  Fiche->Entrer();
  EXPECT_FALSE(Fiche->PanelBtnCalculer->isEnabled());
  TInfosAffichageStructurePrev& d = Fiche->Donnees();
  d.Selection = {Structure(a_, francais_, 0), Structure(b_, francais_, 0)};
  Fiche->Regrouper();
  EXPECT_EQ(Lignes(), 8);
  EXPECT_NE(Structure(a_, francais_, 0), 0u);  // still a structure of its own
}

}  // namespace
}  // namespace zem::tests
