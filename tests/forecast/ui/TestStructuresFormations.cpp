// Next year's needs counted by formation headcount: the rows of a level's
// forecast structures with their subject totals and disciplines, the count
// of their classes and groups from headcounts and sizes (a structure whose
// formations give no size reported and left as it was), the discipline
// links through the structures' window, what the costs, the hours per
// discipline and a discipline's needs read of them, kept through a save; the
// display driven as a user does: the count dialog, a count typed in an
// empty cell moving on to the next empty one, consultation changing nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "forecast/impressions/FicImpStructurePRV.h"
#include "forecast/impressions/WinImpStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "forecast/ui/FicCalculNombreStructures.h"
#include "forecast/ui/FicDisciplinesStructurePRV.h"
#include "forecast/ui/FicStructurePRV.h"
#include "forecast/ui/WinAffInfosMEFStructurePRV.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "forecast/ui/WinDetailBesoin.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/XeEvenements.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace StrF = WinStructurePRV;
namespace LienF = WinRelationDisciplineStructurePRV;
namespace RelF = WinRelationMatiereMEF;

// A seconde of three classes and two formations: A of 100 students in
// classes of 30, B of 40 whose class size is not given. Maths 3 h in class
// and 1 h split in A; French 4 h in A and 3 h in B; Latin, an option, 1 h in
// reduced groups of 25 in A; physics 2 h in B.
struct StructuresFormations : ::testing::Test, BaseDesGrilles {
  void SetUp() override {
    ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
    niveau_ = WinNiveau::Unite().NumeroCourant();
    for (const char* nom : {"2A", "2B", "2C"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      classes_.push_back(WinClasse::Unite().NumeroCourant());
      ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classes_.back(), niveau_, false));
    }
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
    dMaths_ = WinDiscipline::Unite().NumeroCourant();
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0202"));
    dLettres_ = WinDiscipline::Unite().NumeroCourant();
    maths_ = Matiere("MA", "Mathématiques", dMaths_);
    francais_ = Matiere("FR", "Français", dLettres_);
    latin_ = Matiere("LA", "Latin", dLettres_);
    physique_ = Matiere("PH", "Physique", dMaths_);
    mefA_ = Mef("20010", 100, 30);
    mefB_ = Mef("20020", 40, 0);
    Relation(mefA_, maths_, 100, 180, 60);
    Relation(mefA_, francais_, 100, 240);
    Relation(mefA_, latin_, 100, 0, 0, 60, 25, 3);
    Relation(mefB_, francais_, 40, 180);
    Relation(mefB_, physique_, 40, 120);
    StrF::CreerStructuresPRV();
  }
  void TearDown() override { WinFichier::ModeAccesBase = WinFichier::ModeModification; }

  static std::uint32_t Matiere(const char* code, const char* libelle, std::uint32_t discipline) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    const std::uint32_t n = WinMatiere::Unite().NumeroCourant();
    WinMatiere::Unite().Tampon()->Discipline = discipline;
    EXPECT_TRUE(Xi::Modifier(WinMatiere::Unite().Handle()));
    return n;
  }
  std::uint32_t Mef(const char* code, std::int32_t effectif, std::int32_t parClasse) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", code, code, false));
    const std::uint32_t n = WinMEF::Unite().NumeroCourant();
    TMEF& m = *WinMEF::Unite().Tampon();
    m.Niveau = niveau_;
    m.EffectifMEF = effectif;
    m.EffectifParClasse = parClasse;
    EXPECT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
    return n;
  }
  static void Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t effectif,
                       std::uint32_t classe, std::uint32_t dedoublee = 0, std::uint32_t reduite = 0,
                       std::uint32_t parGroupe = 0, std::uint8_t modalite = 0) {
    ASSERT_TRUE(RelF::CreerRelationMatiereMEF(0, matiere, mef, false));
    TRelationMatiereMEF& r = *RelF::Unite().Tampon();
    r.Effectif = effectif;
    r.EffectifParGroupe = parGroupe;
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    r.DureeReduiteEtablissement = reduite;
    r.ModaliteDElection = modalite;
    ASSERT_TRUE(Xi::Modifier(RelF::Unite().Handle()));
  }
  // The structure of a subject of a kind and duration; 0 for none.
  static std::uint32_t Structure(std::uint32_t matiere, std::uint8_t genre, std::uint32_t duree) {
    std::uint32_t trouvee = 0;
    StrF::ParcourirStructuresPRVDeLaMatiere(matiere, [&] {
      const TStructurePRV& s = *StrF::Unite().Tampon();
      if (s.GenreDuree == genre && s.DureeMEF == duree) trouvee = StrF::Unite().NumeroCourant();
      return trouvee != 0;
    });
    return trouvee;
  }

  // The rows as the display shows them.
  struct Vu {
    int Niveau;
    std::string Matiere, Discipline, MEF, Effectif, Classes, Groupes, Besoins;
    bool operator==(const Vu&) const = default;
  };
  static std::vector<Vu> Lignes(TInfosAffichageStructurePrev& d) {
    std::vector<Vu> v;
    for (std::uint32_t i = 1; i <= d.NombreLignesVisibles(); ++i) {
      d.AllerALaLigne(i);
      v.push_back({d.LigneCourante()->NiveauLigne, d.TexteMatiere(), d.TexteDiscipline(), d.TexteMEF(),
                   d.TexteEffectif(), d.TexteNombreClasses(), d.TexteNombreGroupes(), d.TexteBesoins()});
    }
    return v;
  }
  static bool Relire(const std::string& fichier) {
    struct Garde {
      Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
      ~Garde() { Version::Services.FournisseurVersion = Ancien; }
    } garde;
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    if (!generateur::EnregistrerBase(fichier)) return false;
    generateur::LibererBase(0);
    return generateur::ChargerBase(fichier, 0);
  }
  // Every count made, the message of the structures left answered.
  std::uint32_t Compter(TInfosAffichageStructureMefPrev& d, bool seulementVides = false) {
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    d.Deploye = true;
    d.DefinirNiveau(niveau_);
    const std::uint32_t n = d.CalculerNombreStructures(seulementVides);
    d.DefinirNiveau(niveau_);
    return n;
  }

  std::uint32_t niveau_ = 0, dMaths_ = 0, dLettres_ = 0, maths_ = 0, francais_ = 0, latin_ = 0,
                physique_ = 0, mefA_ = 0, mefB_ = 0;
  std::vector<std::uint32_t> classes_;
};

TEST_F(StructuresFormations, RowsTotalsAndDisciplinesOfALevel) {
  TInfosAffichageStructureMefPrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  // Two French structures under an inserted total, which takes their common
  // discipline; Latin and physics alone: their row is the subject's total.
  const std::vector<Vu> attendu = {
      {3, "Français", "L0202 ", "20010, 20020", "", "", "", ""},
      {0, "", "", "20020", "40", "", "", ""},
      {0, "", "", "20010", "100", "", "", ""},
      {3, "Latin", "L0202 ", "20010", "100", "", "", ""},
      {3, "Mathématiques", "L1300 ", "20010", "", "", "", ""},
      {0, "", "", "20010", "100", "", "", ""},
      {0, "", "", "20010", "100", "", "", ""},
      {3, "Physique", "L1300 ", "20020", "40", "", "", ""},
  };
  EXPECT_EQ(Lignes(d), attendu);
  EXPECT_EQ(d.TotalBesoins, 0);
  // A structure of no duration has no row.
  EXPECT_EQ(d.Lignes().size(), 8u);
  // Collapsed: the subject totals alone.
  d.SetDeploye(false);
  EXPECT_EQ(d.NombreLignesVisibles(), 4u);
}

TEST_F(StructuresFormations, CountsFromHeadcountsAndSizesAsCases) {
  TInfosAffichageStructureMefPrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  EXPECT_FALSE(d.CalculPossible());  // formation B gives no class size
  EXPECT_EQ(Compter(d), 2u);         // French 3 h and physics, of B alone
  struct Cas {
    std::uint32_t Matiere;
    std::uint8_t Genre;
    std::uint32_t Duree, Classes, Groupes;
  };
  const Cas cas[] = {
      {maths_, 0, 180, 4, 0},     // 100 students in classes of 30
      {maths_, 1, 60, 0, 8},      // split: two groups a class
      {latin_, 2, 60, 0, 4},      // groups of 25
      {francais_, 0, 240, 4, 0},  //
      {francais_, 0, 180, 0, 0},  // no size: nothing counted
      {physique_, 0, 120, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(WinMatiere::LibelleMatiere(c.Matiere) + " " + std::to_string(c.Duree));
    const std::uint32_t s = Structure(c.Matiere, c.Genre, c.Duree);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(StrF::Unite().Valeur(s, &TStructurePRV::NombreClasses), c.Classes);
    EXPECT_EQ(StrF::Unite().Valeur(s, &TStructurePRV::NombreGroupes), c.Groupes);
    EXPECT_EQ(LienF::LiensDuGenre(s, LienF::GenreClasse).size(), c.Classes);
    EXPECT_EQ(LienF::LiensDuGenre(s, LienF::GenreGroupe).size(), c.Groupes);
  }
  // 4 x 3 h + 8 x 1 h + 4 x 1 h + 4 x 4 h.
  EXPECT_EQ(d.TotalBesoins, 40 * 60);
  // Four classes on a level of three: the count is in excess.
  ASSERT_TRUE(d.ChercherLigneStructure(Structure(maths_, 0, 180)));
  EXPECT_TRUE(d.EstEnExces());
  // A number typed by hand on a structure that cannot be counted stays.
  const std::uint32_t physique = Structure(physique_, 0, 120);
  ASSERT_TRUE(StrF::AllerALaStructurePRV(physique));
  ASSERT_TRUE(StrF::ModifierNombreClassesEtMettreAJourStructurePRVCourante(2, nullptr));
  d.DefinirNiveau(niveau_);
  EXPECT_EQ(Compter(d), 2u);
  EXPECT_EQ(StrF::Unite().Valeur(physique, &TStructurePRV::NombreClasses), 2u);
  // Only the empty ones: a number changed by hand is left.
  const std::uint32_t latin = Structure(latin_, 2, 60);
  ASSERT_TRUE(StrF::AllerALaStructurePRV(latin));
  ASSERT_TRUE(StrF::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(6));
  d.DefinirNiveau(niveau_);
  EXPECT_TRUE(d.LignesMixtes());
  Compter(d, true);
  EXPECT_EQ(StrF::Unite().Valeur(latin, &TStructurePRV::NombreGroupes), 6u);
  Compter(d, false);
  EXPECT_EQ(StrF::Unite().Valeur(latin, &TStructurePRV::NombreGroupes), 4u);
}

TEST_F(StructuresFormations, DisciplineLinksShowAndKeepThroughASave) {
  TInfosAffichageStructureMefPrev d;
  Compter(d);
  const std::uint32_t classes = Structure(maths_, 0, 180);
  // One class of the four taught in letters: the structure's row says so,
  // the maths total no longer names one discipline.
  const std::uint32_t lien = LienF::LienDeLaStructurePRV(classes, LienF::GenreClasse, 2);
  ASSERT_NE(lien, 0u);
  ASSERT_TRUE(LienF::ModifierDisciplineRelationDisciplineStructurePRV(lien, dLettres_));
  ASSERT_TRUE(LienF::ModifierClasseRelationDisciplineStructurePRV(lien, classes_[1]));
  d.DefinirNiveau(niveau_);
  ASSERT_TRUE(d.ChercherLigneStructure(classes));
  EXPECT_EQ(d.TexteDiscipline(), "XXXX");
  // The needs of the disciplines follow the links: letters teach one class
  // of maths (3 h) beside French (16 h) and Latin (4 h).
  {
    TDetailBesoin besoins;
    besoins.Calculer(dLettres_, false);
    std::int64_t maths = 0;
    for (const TLigneBesoin& l : besoins.Lignes())
      if (l.EstDetail() && l.Matiere == maths_) {
        maths += l.Enseigne;
        EXPECT_EQ(l.TexteStructure, "2B");
      }
    EXPECT_EQ(maths, 180);
    TPrevisionTRMD trmd;
    trmd.Calculer(false);
    const std::size_t ligne = trmd.LigneDeDiscipline(dLettres_);
    ASSERT_NE(ligne, 0u);
    EXPECT_EQ(trmd.Lignes()[ligne - 1].Enseigne, (16 + 4 + 3) * 60);  // French, Latin, one maths class
  }
  DossierTemporaire dossier;
  ASSERT_TRUE(Relire(dossier.fichier("formations.zem")));
  const std::uint32_t relu = Structure(maths_, 0, 180);
  ASSERT_NE(relu, 0u);
  EXPECT_EQ(StrF::Unite().Valeur(relu, &TStructurePRV::NombreClasses), 4u);
  const std::uint32_t lienRelu = LienF::LienDeLaStructurePRV(relu, LienF::GenreClasse, 2);
  ASSERT_NE(lienRelu, 0u);
  EXPECT_EQ(WinDiscipline::NomDiscipline(LienF::Unite().Valeur(lienRelu, &TRelationDisciplineStructurePRV::Discipline)),
            "L0202");
  EXPECT_EQ(WinClasse::Unite().Valeur(LienF::Unite().Valeur(lienRelu, &TRelationDisciplineStructurePRV::Classe),
                                      &TClasse::Nom),
            "2B");
}

TEST_F(StructuresFormations, TheCostsAndTheHoursReadTheStructures) {
  TInfosAffichageStructureMefPrev d;
  Compter(d);
  TCoutStructure cout;
  cout.NiveauxCalcules = {niveau_};
  cout.Calculer(false);
  ASSERT_EQ(cout.Niveaux().size(), 1u);
  EXPECT_EQ(cout.Niveaux()[0].TotalHeures, 40 * 60);
  EXPECT_EQ(cout.Niveaux()[0].NbClasses, 4);
  TPrevisionTRMD trmd;
  trmd.Calculer(false);
  const std::size_t ligne = trmd.LigneDeDiscipline(dMaths_);
  ASSERT_NE(ligne, 0u);
  EXPECT_EQ(trmd.Lignes()[ligne - 1].Enseigne, 20 * 60);  // maths 12 h + 8 h
  // A link moved to letters from the needs of maths.
  TDetailBesoin besoins;
  besoins.Calculer(dMaths_, false);
  EXPECT_EQ(besoins.NombreDetails(), 12u);
  ASSERT_TRUE(besoins.Basculer(2));  // the maths subject line unfolded
  ASSERT_NE(besoins.LigneVisible(3), nullptr);
  ASSERT_TRUE(besoins.LigneVisible(3)->EstDetail());
  ASSERT_TRUE(besoins.ModifierDiscipline(3, dLettres_));
  EXPECT_EQ(besoins.NombreDetails(), 11u);
}

TEST_F(StructuresFormations, TheFormationsOfAStructure) {
  const auto infos = WinAffInfosMEFStructurePRV::InfosMEF(Structure(francais_, 0, 240));
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].Effectif, 100);
  EXPECT_EQ(infos[0].EffectifParClasse, 30);
  EXPECT_TRUE(WinAffInfosMEFStructurePRV::MemeEffectifParClasse(infos));
  EXPECT_TRUE(WinAffInfosMEFStructurePRV::InfosMEF(0).empty());
}

// The classes list's level headings read the structures: the most classes
// one structure of the level needs, and a heading for a level that only
// structures name; a structure without class count needs nothing.
TEST_F(StructuresFormations, TheClassesListsLevelHeadingsTellTheStructuresNeeds) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("Niveau prévu"));
  const std::uint32_t prevu = WinNiveau::Unite().NumeroCourant();
  const auto entetes = [&] {
    WinAffClasse::TSourceClasses source(WinAffClasse::ColNom,
                                        WinAffClasse::OptionSansDefaut | WinAffClasse::OptionNiveaux);
    source.Actualiser();
    // Level: (the formations' headcount, the classes needed).
    std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> v;
    for (std::uint32_t r = 1; r <= source.Nombre(); ++r) {
      const WinAffClasse::TLigneClasse& l = *source.Ligne(r);
      if (l.GenreLigne != WinAffClasse::LigneNiveau) continue;
      const auto n = static_cast<std::uint32_t>(l.Niveau);
      if (n == niveau_ || n == prevu) v[n] = {l.EffectifMEF, l.Besoins};
    }
    return v;
  };
  TInfosAffichageStructureMefPrev d;
  const struct {
    const char* etape;
    std::function<void()> faire;
    std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> attendu;
  } cas[] = {
      {"structures without counts", [] {}, {{niveau_, {140, 0}}}},
      {"the classes counted from the headcounts", [&] { Compter(d); }, {{niveau_, {140, 4}}}},
      {"B's structures taken to a level without class",
       [&] { ASSERT_TRUE(WinMEF::ModifierNiveauMEF(mefB_, prevu)); },
       {{niveau_, {100, 4}}, {prevu, {40, 0}}}},
      {"one of them given a class",
       [&] {
         ASSERT_TRUE(StrF::Unite().AllerA(Structure(physique_, 0, 120)));
         ASSERT_EQ(StrF::Unite().Tampon()->Niveau, prevu);
         ASSERT_TRUE(StrF::ModifierNombreClassesStructurePRVCourante(1));
       },
       {{niveau_, {100, 4}}, {prevu, {40, 1}}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.etape);
    c.faire();
    EXPECT_EQ(entetes(), c.attendu);
  }
  // Levels in increasing numbers, each once; a level without structure needs nothing.
  EXPECT_EQ(WinAffStructurePrev::NiveauxDesStructures(), (std::vector<std::uint32_t>{niveau_, prevu}));
  EXPECT_EQ(WinAffStructurePrev::BesoinsNiveau(0), 0);
}

// The print's lines of formation mode: a total inserted over two structures
// is shaded whole, a structure standing for its subject keeps its typed
// cells white; the subject's text goes down to its rows; too many classes
// print in red.
TEST_F(StructuresFormations, ThePrintLinesOfTheDisplayedRows) {
  namespace W = WinImpStructurePRV;
  TInfosAffichageStructureMefPrev d;
  Compter(d);
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  const TCouleur c2 = jeu.Couleurs[2];
  W::TLignesStructure lignes(100);
  ASSERT_TRUE(W::ConstruireLignes(d, jeu, lignes));
  struct Imprime {
    int Genre, Type;
    std::string Matiere, Mef, Classes, Groupes, Besoins;
    bool operator==(const Imprime&) const = default;
  };
  std::vector<Imprime> vus;
  for (const W::TLigneStructure& l : lignes.Lignes())
    vus.push_back({l.Genre, l.TypeLigne, l.Matiere, l.Mef, l.NbClasses, l.NbGroupes, l.Besoins});
  const std::vector<Imprime> attendu = {
      {1, 3, "Français", "20010, 20020", "", "", "16h00"},
      {1, 0, "Français", "20020", "", "", ""},
      {1, 0, "Français", "20010", "4", "", "16h00"},
      {1, 3, "Latin", "20010", "", "4", "4h00"},
      {1, 3, "Mathématiques", "20010", "", "", "20h00"},
      {1, 0, "Mathématiques", "20010", "4", "", "12h00"},
      {1, 0, "Mathématiques", "20010", "", "8", "8h00"},
      {1, 3, "Physique", "20020", "", "", ""},
      {2, 0, "Total des besoins", "", "", "", "40h00"},
  };
  EXPECT_EQ(vus, attendu);
  // Shading by the row's kind.
  const auto fonds = [&](std::uint32_t n) {
    std::string t;
    for (int c = 1; c <= W::NombreColonnes; ++c) t += lignes[n].Fond(c) == W::Blanc ? '.' : lignes[n].Fond(c) == c2 ? '2' : '?';
    return t;
  };
  EXPECT_EQ(fonds(1), "22222222222");  // an inserted total
  EXPECT_EQ(fonds(2), "...........");  // a structure
  EXPECT_EQ(fonds(4), "2.222222.22");  // Latin's structure, of groups: its number typed
  EXPECT_EQ(fonds(8), "2.222.22222");  // physics, of classes
  EXPECT_TRUE(lignes[4].EstGras(1));
  EXPECT_FALSE(lignes[4].EstGras(6));
  EXPECT_TRUE(lignes[4].EstGras(10));
  // Four classes of maths on a level of three.
  EXPECT_EQ(lignes[6].Couleur(6), W::Rouge);
  EXPECT_EQ(lignes[6].Couleur(10), W::Rouge);
  EXPECT_EQ(lignes[6].Couleur(5), W::Noir);
  EXPECT_EQ(lignes[7].Couleur(10), W::Noir);
  EXPECT_EQ(lignes[9].Fond(10), jeu.Couleurs[6]);
  // Collapsed: the subjects alone, then the total.
  d.SetDeploye(false);
  W::TLignesStructure plie(100);
  ASSERT_TRUE(W::ConstruireLignes(d, jeu, plie));
  EXPECT_EQ(plie.Nombre(), 5u);
  W::TLignesStructure aucune(0);
  EXPECT_FALSE(W::ConstruireLignes(d, jeu, aucune));
  EXPECT_TRUE(aucune.Vide());
}

// On paper: a subject going on over a page is named again, in silver
// italic, at the top of the next one, whose heading says it goes on; with
// no weighting the weighted needs are not printed.
TEST_F(StructuresFormations, ThePrintCarriesASubjectOverAPage) {
  for (int i = 0; i < 40; ++i) {
    const std::string code = std::to_string(30100 + i);
    const std::uint32_t m = Mef(code.c_str(), 20, 30);
    Relation(m, maths_, 20, 30 + static_cast<std::uint32_t>(i));
  }
  StrF::CreerStructuresPRV();
  TInfosAffichageStructureMefPrev d;
  d.Deploye = true;
  d.DefinirNiveau(niveau_);
  TQRVCLReport report;
  const int n = FicImpStructurePRV::PreparerLignes(report, d);
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(n));
  ASSERT_GE(static_cast<int>(report.NombrePages), 2);
  const std::string page1 = report.EnregistrementPage(1), page2 = report.EnregistrementPage(2);
  const std::string titre = "Niveau Seconde  (selon les effectifs des formations)";
  EXPECT_NE(page1.find(" " + titre + "\n"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("(Suite)"), std::string::npos);
  EXPECT_NE(page2.find(" " + titre + "  (Suite)\n"), std::string::npos) << page2;
  EXPECT_NE(page2.find(" ni #c0c0c0 Mathématiques\n"), std::string::npos) << page2;
  EXPECT_EQ(page1.find("Bes. pond."), std::string::npos);
  EXPECT_NE(page1.find("Besoins"), std::string::npos);
  EXPECT_NE(page2.find("Total des besoins"), std::string::npos);
}

// The display driven as a user does, in formation mode.
struct EcranFormations : StructuresFormations {
  std::unique_ptr<TFicheStructurePRV> Fiche;
  QWidget Hote;
  void SetUp() override {
    StructuresFormations::SetUp();
    WinPreference::InfosBaseCourante().PrevisionParClasses = 0;
    WinAffStructurePrev::NiveauAffichePrevision = niveau_;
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
    StructuresFormations::TearDown();
  }
  int NombreLignes() const { return Fiche->ListeEffectif->GetRowCount() - Fiche->ListeEffectif->GetFixedRows(); }
  int Colonne(const char* nom) const {
    for (int p = 1; p <= Fiche->ListeEffectif->GetColCount(); ++p)
      if (Fiche->ListeEffectif->NomColonneAffichee(p) == nom) return p - 1;
    return -1;
  }
};

// Answers the next modal dialog with its button.
void RepondreAuDialogue(int bouton) {
  QTimer::singleShot(20, [bouton] {
    if (auto* d = qobject_cast<TXeCustomBoiteDeDialogue*>(QApplication::activeModalWidget()))
      if (TXebsSkinButton* b = d->Bouton(bouton)) b->click();
  });
}

TEST_F(EcranFormations, TheCountDialogThenACountTypedMovesToTheNextEmptyOne) {
  EXPECT_FALSE(Fiche->ParClasse);
  EXPECT_TRUE(Fiche->BtnCalculNombreStructures->isVisibleTo(&Hote));
  EXPECT_FALSE(Fiche->BoutonRegrouper->isVisibleTo(&Hote));
  EXPECT_EQ(NombreLignes(), 8);
  // Cancelled: nothing counted.
  RepondreAuDialogue(XeBCancel);
  Fiche->BtnCalculNombreStructures->click();
  EXPECT_EQ(StrF::Unite().Valeur(Structure(maths_, 0, 180), &TStructurePRV::NombreClasses), 0u);
  // "Calculer": the counts made, two reported.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    RepondreAuDialogue(XeBOK);
    Fiche->BtnCalculNombreStructures->click();
  }
  EXPECT_EQ(StrF::Unite().Valeur(Structure(maths_, 0, 180), &TStructurePRV::NombreClasses), 4u);
  EXPECT_EQ(Fiche->Donnees().TotalBesoins, 40 * 60);
  // French 3 h of B has none: 2 typed there with Enter, the entry goes on to
  // physics, the next structure without a number of classes, where Escape ends it.
  TInfosAffichageStructurePrev& d = Fiche->Donnees();
  const std::uint32_t francais = Structure(francais_, 0, 180), physique = Structure(physique_, 0, 120);
  const int ligne = static_cast<int>(d.PositionAffichee(francais));
  ASSERT_GT(ligne, 0);
  EXPECT_EQ(Fiche->LignesJusquAuNombreSuivant(ligne, 6), static_cast<int>(d.PositionAffichee(physique)) - ligne);
  std::vector<std::string> saisies;
  QTimer minuterie;
  minuterie.setInterval(5);
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    QLineEdit* champ = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isVisible()) champ = e;
    if (!champ) return;
    saisies.push_back(DepuisQString(champ->text()));
    if (saisies.size() == 1) {
      champ->setText(QStringLiteral("2"));
      QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(champ, &entree);
    } else {
      minuterie.stop();
      QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(champ, &echap);
    }
  });
  minuterie.start();
  TZemCustomList& l = *Fiche->ListeEffectif->ListeInterne();
  DoubleCliquer(l.viewport(), l.CellRect(Colonne("ColNombreClasses"), ligne + l.FixedRows() - 1).center());
  minuterie.stop();
  EXPECT_EQ(saisies, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(StrF::Unite().Valeur(francais, &TStructurePRV::NombreClasses), 2u);
  EXPECT_EQ(StrF::Unite().Valeur(physique, &TStructurePRV::NombreClasses), 0u);
}

TEST_F(EcranFormations, ADisciplineCellWithoutCountSaysSoAndConsultationChangesNothing) {
  TInfosAffichageStructurePrev& d = Fiche->Donnees();
  TZemCustomList& l = *Fiche->ListeEffectif->ListeInterne();
  const int ligne = static_cast<int>(d.PositionAffichee(Structure(maths_, 0, 180)));
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    DoubleCliquer(l.viewport(), l.CellRect(Colonne("ColDiscipline"), ligne + l.FixedRows() - 1).center());
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_NE(reponses.Messages()[0].Texte.find("calculer"), std::string::npos);
  }
  // The disciplines' window: every class given one discipline, then one
  // class of the level named.
  {
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    Fiche->Donnees().Deploye = true;
    static_cast<TInfosAffichageStructureMefPrev&>(d).CalculerNombreStructures(false);
  }
  TFrameDisciplinesStructurePRV cadre;
  cadre.ChargerRessource();
  const std::uint32_t s = Structure(maths_, 0, 180);
  cadre.Initialiser(s, false);
  EXPECT_EQ(cadre.NombreLignes(), 4);
  EXPECT_EQ(cadre.TexteIndice(1), "Classe 1");
  EXPECT_TRUE(cadre.ModifierToutes(dLettres_));
  EXPECT_EQ(cadre.TexteDiscipline(4), "L0202");
  EXPECT_TRUE(cadre.ChoisirClasse(1, classes_[2]));
  EXPECT_EQ(cadre.TexteIndice(1), "2C");
  EXPECT_FALSE(cadre.ChoisirClasse(2, classes_[2]));  // named already
  // Consultation: no count typed, nothing chosen.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  Fiche->Entrer();
  EXPECT_FALSE(Fiche->PanelBtnCalculer->isEnabled());
  EXPECT_FALSE(cadre.ChoisirDiscipline(2, dMaths_));
  EXPECT_FALSE(cadre.ModifierToutes(dMaths_));
  Fiche->CalculerNombreStructures();
  EXPECT_EQ(StrF::Unite().Valeur(s, &TStructurePRV::NombreClasses), 4u);
}

// A display narrower than its columns: the totals list's bar scrolls the
// rows above with it, its own row still shown above the bar; the rows
// moved by the keyboard take the totals along.
TEST_F(EcranFormations, TheTotalsBarScrollsTheRowsSideways) {
  Hote.resize(600, 600);
  Fiche->PanelStructurePRV->setGeometry(0, 0, 600, 600);
  QApplication::processEvents();
  TXeSkinListe& totaux = *Fiche->ListeTotaux;
  TZemCustomList& liste = *Fiche->ListeEffectif->ListeInterne();
  ASSERT_GT(totaux.LargeurNecessaire(), totaux.width());
  QScrollBar& barre = *totaux.ListeInterne()->horizontalScrollBar();
  ASSERT_TRUE(barre.isVisible());
  const QRect surHote(barre.mapTo(&Hote, QPoint(0, 0)), barre.size());
  EXPECT_TRUE(Hote.rect().contains(surHote)) << surHote.x() << "," << surHote.y();
  // The totals row stands whole above the bar.
  EXPECT_GE(totaux.ListeInterne()->viewport()->height(), totaux.ListeInterne()->GetRowHeights(0));
  barre.triggerAction(QAbstractSlider::SliderToMaximum);
  QApplication::processEvents();
  EXPECT_GT(totaux.GetLeftCol(), 0);
  EXPECT_EQ(Fiche->ListeEffectif->GetLeftCol(), totaux.GetLeftCol());
  barre.triggerAction(QAbstractSlider::SliderToMinimum);
  QApplication::processEvents();
  EXPECT_EQ(Fiche->ListeEffectif->GetLeftCol(), 0);
  liste.SetLeftCol(2);
  EXPECT_EQ(totaux.GetLeftCol(), 2);
}

// The print of the display: registered for it, it takes the display's
// level and its list folded; a level without rows prints nothing.
TEST_F(EcranFormations, ThePrintFollowsTheDisplay) {
  EXPECT_TRUE(WinImpression::Enregistre("PREV", "BPREV", "PREV"));
  Fiche->ListeEffectif->SetEstDeployee(false);
  Fiche->BasculerDeploiement();
  {
    TFicheImpStructurePRV f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    EXPECT_EQ(f.InfosStructure->Niveau, niveau_);
    EXPECT_EQ(f.InfosStructure->NombreLignesVisibles(), Fiche->Donnees().NombreLignesVisibles());
    EXPECT_EQ(f.InfosStructure->NombreLignesVisibles(), 4u);
  }
  Fiche->ListeEffectif->SetEstDeployee(true);
  Fiche->BasculerDeploiement();
  {
    TFicheImpStructurePRV f;
    EXPECT_EQ(f.InfosStructure->NombreLignesVisibles(), 8u);
  }
  // Another level, of no formation.
  std::uint32_t autre = 0;
  WinNiveau::Unite().Parcourir(WinNiveau::IndexLibelle, [&] {
    if (WinNiveau::Unite().NumeroCourant() != niveau_) autre = WinNiveau::Unite().NumeroCourant();
    return autre != 0;
  });
  WinAffStructurePrev::NiveauAffichePrevision = autre;
  TFicheImpStructurePRV vide;
  EXPECT_FALSE(vide.MessageImpossible.empty());
}

// A subject total shows its modality at the right of the subject's cell,
// a subject taught without one shows nothing there.
TEST_F(EcranFormations, ASubjectTotalShowsItsModalityBesideTheSubject) {
  TZemCustomList& l = *Fiche->ListeEffectif->ListeInterne();
  const QImage image = l.viewport()->grab().toImage();
  // The columns of the last 20 pixels of the subject's cell holding dark
  // pixels, from the left: a text cut at the band's left edge (its first
  // character lost) starts on its first column.
  const auto traits = [&](int ligne) {
    const QRect cellule = l.CellRect(Colonne("ColMatiere"), ligne + l.FixedRows() - 1);
    std::vector<int> colonnes;
    for (int x = cellule.right() - 19; x < cellule.right(); ++x)
      for (int y = cellule.top() + 1; y < cellule.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 96) {
          colonnes.push_back(x - (cellule.right() - 19));
          break;
        }
    return colonnes;
  };
  struct TCas {
    int Ligne;
    const char* Quoi;
    bool Marque;
  };
  const TCas cas[] = {{1, "Français, no modality", false}, {4, "Latin, an option: (F)", true}};
  for (const TCas& c : cas) {
    const std::vector<int> colonnes = traits(c.Ligne);
    EXPECT_EQ(!colonnes.empty(), c.Marque) << c.Quoi;
    if (!colonnes.empty()) {
      EXPECT_GT(colonnes.front(), 0) << c.Quoi << ": cut at the left";
    }
  }
}

}  // namespace
}  // namespace zem::tests
