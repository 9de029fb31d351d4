// The subjects list's logic on a small school: a subject made from the
// creation row (code from the label, a pair refused, its rule with itself
// for the school and every class), the deletion with its two questions, the
// extraction modes, the quick search, the row of a changed subject, the
// GEP labels' sort values; the families shown per work group and the family
// chooser's ticks and validation; and the subjects, families and rules saved
// and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/FicListeMatiere.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {
namespace {

namespace LM = WinAffMatiere;
namespace AF = WinAffFamille;
namespace CMC = WinContrainteMatiereClasse;

struct EcoleMatieres : ::testing::Test, EcoleGrilles {
  // The subjects list is the current list.
  TCompositionAffichage Composition;
  std::string LibelleMaths;
  EcoleMatieres() {
    Composition.GenreListe = 1;
    WinAffichage::DefinirCompositionCourante(&Composition);
    LibelleMaths = WinMatiere::LibelleMatiere(Maths);
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 0;
    WinAffichage::ViderSelectionsListes();
    WinTri::Etat().Reglages.Matieres = {3, 3};
    LM::DefinirExtractionMatieres(0);
  }
  ~EcoleMatieres() override {
    WinAffichage::ViderSelectionsListes();
    WinAffichage::DefinirCompositionCourante(nullptr);
  }
  static void Selectionner(const std::vector<std::uint32_t>& matieres) {
    TypeInfosListe& i = WinAffichage::InfosListe(1);
    Traces::ViderListe(i.Selection);
    for (std::uint32_t m : matieres) Traces::InsererTrie(m, i.Selection);
  }
  static std::uint32_t Creer(const char* code, const char* libelle) {
    LM::CommencerCreationMatiere(libelle);
    return LM::TerminerCreationMatiere(code) ? WinMatiere::Unite().NumeroCourant() : 0;
  }
  static std::vector<std::string> Libelles() {
    LM::ActualiserSourceMatieres();
    std::vector<std::string> r;
    for (std::uint32_t n = 1; n <= LM::SourceMatieres().Nombre(); ++n)
      r.push_back(LM::SourceMatieres().Ligne(n)->Libelle);
    return r;
  }
};

TEST_F(EcoleMatieres, ASubjectMadeFromTheCreationRowHasItsRuleWithItselfForEveryClass) {
  LM::CommencerCreationMatiere("  Physique-chimie ");
  EXPECT_EQ(LM::CodeProposeMatiere(), "PHYSIQ");
  LM::CommencerCreationMatiere("éducation");
  EXPECT_EQ(LM::CodeProposeMatiere(), "ÉDUCAT");
  const std::uint32_t pc = Creer("PC", "Physique-chimie");
  ASSERT_NE(pc, 0u);
  const TMatiere& m = *WinMatiere::Unite().Vue().Si(pc);
  EXPECT_TRUE(m.EstExtraite);
  EXPECT_EQ(m.CouleurMatiere, WinMatiere::CouleurParDefaut);
  EXPECT_EQ(m.EffectifParGroupe, WinPreference::InfosBaseCourante().EffectifParGroupe);
  EXPECT_EQ(std::string(m.Libelle), "Physique-chimie");
  // Same day with itself for the school and each class.
  for (std::uint32_t classe : {0u, c6A, c5B}) {
    EXPECT_TRUE(CMC::AllerALaContrainteMatiereClasse(classe, pc, pc, CMC::MemeJournee)) << classe;
  }
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"Français", LibelleMaths, "Physique-chimie"}));
  EXPECT_EQ(LM::MatiereCourante, pc);
}

TEST_F(EcoleMatieres, APairAlreadyUsedIsRefusedWithItsMessage) {
  const std::uint32_t avant = WinMatiere::NombreDeMatieres();
  const std::string code(WinMatiere::CodeMatiere(Maths));
  ReponsesScriptees r;
  r.Repondre(mrOk).Repondre(mrOk);
  EXPECT_EQ(Creer(code.c_str(), LibelleMaths.c_str()), 0u);
  EXPECT_EQ(WinMatiere::NombreDeMatieres(), avant);
  // Renaming French to the maths' label and code: refused, French kept.
  ASSERT_TRUE(LM::ModifierCodeMatiere(Francais, code + "X"));
  ASSERT_TRUE(LM::ModifierCodeMatiere(Francais, code));
  EXPECT_FALSE(LM::ModifierLibelleMatiere(Francais, LibelleMaths));
  EXPECT_EQ(std::string(WinMatiere::LibelleMatiere(Francais)), "Français");
  ASSERT_EQ(r.MessagesAffiches().size(), 2u);
  EXPECT_EQ(r.MessagesAffiches()[0].Texte, Traduction::Traduire("WinAffMatiereNomDejaDansListe"));
}

TEST_F(EcoleMatieres, DeletionKeepsTheSubjectsOfCoursesAndAsksForThoseUsedElsewhere) {
  const std::uint32_t libre = Creer("LIB", "Libre");
  const std::uint32_t option = Creer("LAT", "Latin");
  const std::uint32_t autre = Creer("AUT", "Autre");
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Durand";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  ASSERT_TRUE(WinRelationMatiereEleve::CreerRelationMatiereEleve(
      option, WinEleve::Unite().NumeroCourant(), 1));
  Cours(Maths, 2, AB, {{L::Classe, c6A}});
  struct Cas {
    const char* Nom;
    std::vector<std::uint32_t> Selection;
    std::vector<std::int32_t> Reponses;
    std::vector<std::uint32_t> Restent, Selectionnees;
    std::size_t Questions;
  };
  const Cas cas[] = {
      {"the first question declined: nothing", {autre}, {mrNo}, {autre}, {autre}, 1},
      {"one subject with courses: told, nothing deleted", {Maths}, {mrOk}, {Maths}, {Maths}, 1},
      {"three, yes then no: only the free one", {Maths, libre, option}, {mrYes, mrNo},
       {Maths, option}, {Maths, option}, 2},
      {"three, yes then yes: the free one and the optional one", {Maths, libre, option},
       {mrYes, mrYes}, {Maths}, {Maths}, 2},
  };
  for (const Cas& c : cas) {
    Selectionner(c.Selection);
    ReponsesScriptees r;
    for (std::int32_t x : c.Reponses) r.Repondre(x);
    LM::SupprimerMatieresSelectionnees();
    EXPECT_EQ(r.MessagesAffiches().size(), c.Questions) << c.Nom;
    for (std::uint32_t m : c.Restent) {
      EXPECT_TRUE(WinMatiere::ExisteMatiere(m)) << c.Nom;
    }
    for (std::uint32_t m : c.Selection) {
      const bool reste = std::find(c.Restent.begin(), c.Restent.end(), m) != c.Restent.end();
      EXPECT_EQ(WinMatiere::ExisteMatiere(m), reste) << c.Nom;
    }
    const TListeNumeros& s = WinAffichage::InfosListe(1).Selection;
    std::vector<std::uint32_t> selection;
    for (std::uint32_t p = 1; p <= s.Nombre; ++p) selection.push_back(s.Valeur(p));
    EXPECT_EQ(selection, c.Selectionnees) << c.Nom;
  }
}

TEST_F(EcoleMatieres, ExtractionModes) {
  const std::uint32_t pc = Creer("PC", "Physique");
  const auto extraites = [] {
    std::vector<std::uint32_t> r;
    for (auto k = WinMatiere::Unite().Vue().Curseur(0); k.Suivant();)
      if (k->EstExtraite) r.push_back(k.Numero());
    return r;
  };
  WinAffichage::GroupeDeTravailCourant = 3;
  struct Cas {
    std::uint8_t Mode;
    std::vector<std::uint32_t> Avant, Selection, Apres;
  };
  const Cas cas[] = {
      {0, {Maths}, {}, {Francais, Maths, pc}},
      {1, {Francais, Maths, pc}, {Maths}, {Maths}},
      {2, {Francais, Maths, pc}, {Maths, pc}, {Francais}},
      {3, {Francais}, {pc}, {Francais, pc}},
  };
  for (const Cas& c : cas) {
    for (std::uint32_t m : {Francais, Maths, pc}) {
      const bool dans = std::find(c.Avant.begin(), c.Avant.end(), m) != c.Avant.end();
      ASSERT_TRUE(LM::DefinirMatiereExtraiteDe(m, dans));
    }
    // The selection of the current list kind (the subjects' here).
    WinAffichage::InfosListe(1);
    Selectionner(c.Selection);
    LM::DefinirExtractionMatieres(c.Mode);
    EXPECT_EQ(extraites(), c.Apres) << int(c.Mode);
  }
  // The default subject is never extracted nor counted.
  EXPECT_FALSE(LM::DefinirMatiereExtraiteDe(WinMatiere::NumeroMatiereParDefaut(), true));
  EXPECT_TRUE(LM::DefinirMatiereExtraiteDe(pc, true));
  EXPECT_EQ(LM::NombreMatieresExtraites(), 2u);
}

TEST_F(EcoleMatieres, QuickSearchByTheSortColumn) {
  Creer("ALL", "Allemand");
  Creer("ZZ", "Anglais");
  WinTri::Etat().Reglages.Matieres[0] = 3;
  WinTri::DemanderTriMatieres(0, false, false);
  EXPECT_EQ(Libelles(),
            (std::vector<std::string>{"Allemand", "Anglais", "Français", LibelleMaths}));
  EXPECT_EQ(LM::ChercherMatiereSaisie("an"), 2u);
  EXPECT_EQ(LM::ChercherMatiereSaisie("Fr"), 3u);
  EXPECT_EQ(LM::ChercherMatiereSaisie("zèbre"), 4u);  // none: the last row
  WinTri::Etat().Reglages.Matieres[0] = 2;
  WinTri::DemanderTriMatieres(0, false, false);
  EXPECT_EQ(Libelles().back(), "Anglais");
  EXPECT_EQ(LM::ChercherMatiereSaisie("Z"), 4u);
  // A colour order has no search: the first selected row.
  WinTri::Etat().Reglages.Matieres[0] = 1;
  WinTri::DemanderTriMatieres(0, false, false);
  Selectionner({Maths});
  const std::uint32_t ligne = LM::ChercherMatiereSaisie("x");
  EXPECT_EQ(ligne, LM::SourceMatieres().RangDe(Maths));
}

// The GEP labels sorted by value follow the order of the texts, accents and
// lower case included (a value made of the characters' codes put "ae" after
// "b": 97e6 + 101e4 is above 98e6).
TEST(ValeurTriTexteGEP, TheValuesFollowTheTextOrder) {
  const std::vector<std::string> textes{"b", "ae", "École", "Zoologie", "éveil", "ad", ""};
  std::vector<std::string> tries = textes;
  std::sort(tries.begin(), tries.end(),
            [&](const std::string& a, const std::string& b) {
              return FicListeMatiere::ValeurTriTexte(a, textes) <
                     FicListeMatiere::ValeurTriTexte(b, textes);
            });
  EXPECT_EQ(tries, (std::vector<std::string>{"", "ad", "ae", "b", "École", "éveil", "Zoologie"}));
  EXPECT_EQ(FicListeMatiere::ValeurTriTexte("", textes), 0);
}

// ---- The subjects beside their GEP subjects

struct EcoleMatieresGEP : EcoleMatieres {
  std::uint32_t Anglais = 0, Histoire = 0;
  std::uint32_t GepAnglais = 0;
  EcoleMatieresGEP() {
    Anglais = Creer("ANG", "Anglais");
    Histoire = Creer("HG", "Histoire");
    const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
    // A label in lower case, one only long: their order is the texts'.
    GepAnglais = Lier(Anglais, principal, "0030", "", "ANGLAIS LV1");
    Lier(Francais, principal, "0900", "lettres", "");
    Lier(Maths, principal, "0613", "MATHEMATIQUES", "");
    FicListeMatiere::ColonneTriMatieresGEP = "ColMatiereCodeGep";
  }
  ~EcoleMatieresGEP() override {
    FicListeMatiere::ColonneTriMatieresGEP = "ColMatiereCodeGep";
    FicListeMatiere::Services.ChoisirMatiereGEP = nullptr;
  }
  static std::uint32_t Lier(std::uint32_t matiere, std::uint32_t etablissement, const char* code,
                            const char* libelle, const char* libelleLong) {
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Etablissement = etablissement;
    m.Code = code;
    m.Matricule = code;
    m.Libelle = libelle;
    m.LibelleLong = libelleLong;
    EXPECT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    const std::uint32_t gep = WinMatiereGEP::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(matiere, gep, code, code));
    return gep;
  }
  // The subjects but the default one in the order of their sort values.
  static std::vector<std::string> Ordre() {
    std::vector<std::pair<std::int32_t, std::string>> v;
    WinMatiere::ParcourirMatieres(0, [&] {
      const TMatiere& m = *WinMatiere::Unite().Tampon();
      if (!m.Libelle.empty()) v.emplace_back(m.ValeurTriMatiere, std::string(m.Libelle.vue()));
      return false;
    });
    std::stable_sort(v.begin(), v.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> r;
    for (const auto& e : v) r.push_back(e.second);
    return r;
  }
};

// By each column of the GEP lists: a subject without GEP subject comes
// last; the GEP labels in the order of the texts (lower case and long
// labels included), which differs from the order of their codes.
TEST_F(EcoleMatieresGEP, TheSortValuesOfEachColumn) {
  struct Cas {
    const char* colonne;
    std::vector<std::string> ordre;
  };
  const Cas cas[] = {
      {"ColMatiereCodeGep", {"Anglais", "Français", "Histoire", "Mathématiques"}},
      {"ColMatiereLibelleGep", {"Anglais", "Français", "Histoire", "Mathématiques"}},
      {"ColMatiereCodeMatiereGEP", {"Anglais", "Mathématiques", "Français", "Histoire"}},
      {"ColMatiereLibelleMatiereGEP", {"Anglais", "Français", "Mathématiques", "Histoire"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonne);
    FicListeMatiere::ColonneTriMatieresGEP = c.colonne;
    FicListeMatiere::CalculerValeursTriMatieresGEP();
    EXPECT_EQ(Ordre(), c.ordre);
    ASSERT_TRUE(WinMatiere::AllerALaMatiere(Histoire));
    FicListeMatiere::CalculerValeurTriMatiereGEP();
    const bool gep = std::string(c.colonne).find("MatiereGEP") != std::string::npos;
    EXPECT_EQ(WinMatiere::Unite().Tampon()->ValeurTriMatiere == 2147483647, gep);
  }
  // The codes' order differs from the labels' once a code changes.
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(Histoire));
  ASSERT_TRUE(WinMatiere::ModifierCodeMatiereCourante("AA"));
  FicListeMatiere::ColonneTriMatieresGEP = "ColMatiereCodeGep";
  FicListeMatiere::CalculerValeursTriMatieresGEP();
  EXPECT_EQ(Ordre(), (std::vector<std::string>{"Histoire", "Anglais", "Français", "Mathématiques"}));
}

TEST_F(EcoleMatieresGEP, TheTextOfAGEPSubjectAndTheTitles) {
  ASSERT_TRUE(WinMatiereGEP::AllerALaMatiereGEP(GepAnglais));
  std::string texte;
  FicListeMatiere::TexteMatiereGEPCourante(texte);
  EXPECT_EQ(texte, "0030 ANGLAIS LV1");
  EXPECT_EQ(FicListeMatiere::MatiereGEPDeLaMatiere(Anglais), GepAnglais);
  EXPECT_EQ(FicListeMatiere::MatiereGEPDeLaMatiere(Histoire), 0u);
  struct Cas {
    int fixes, ligne, position;
    bool code;
    const char* titre;
  };
  const Cas cas[] = {{2, 1, 0, true, "Code"},
                     {2, 1, 4, false, "Libellé"},
                     {1, 0, 3, true, "Code"},
                     {2, 0, 0, true, "Matières de la base"},
                     {2, 0, 1, false, "Matières de la base"},
                     {2, 0, 3, true, "Matières GEP"},
                     {2, 0, 4, false, "Matières GEP"}};
  for (const Cas& c : cas)
    EXPECT_EQ(FicListeMatiere::TexteTitreGEP(c.fixes, c.ligne, c.position, c.code), c.titre)
        << c.fixes << c.ligne << c.position;
}

// ---- Families

struct EcoleFamilles : EcoleMatieres {
  std::uint32_t Poles = 0, Sciences = 0, Lettres = 0, Arts = 0, Niveaux = 0, Fort = 0;
  EcoleFamilles() {
    EXPECT_TRUE(WinFamille::CreerFamille("Pôles", WinFamille::FamMatiere));
    Poles = WinFamille::Unite().NumeroCourant();
    EXPECT_TRUE(WinFamille::CreerFamille("Niveaux", WinFamille::FamMatiere));
    Niveaux = WinFamille::Unite().NumeroCourant();
    Sciences = SousFamille("Sciences", Poles);
    Lettres = SousFamille("Lettres", Poles);
    Arts = SousFamille("Arts", Poles);
    Fort = SousFamille("Fort", Niveaux);
  }
  static std::uint32_t SousFamille(const char* nom, std::uint32_t famille) {
    EXPECT_TRUE(WinSousFamille::CreerSousFamille(nom, famille));
    return WinSousFamille::Unite().NumeroCourant();
  }
};

TEST_F(EcoleFamilles, TheFamilyShownIsTheFirstWithASubFamilyAndTheMenuChangesIt) {
  AF::InitialiserFamillesAffichees();
  // Niveaux comes first by name and has a sub-family.
  EXPECT_EQ(AF::FamilleAffichee(3, 1), Niveaux);
  EXPECT_EQ(AF::FamilleAffichee(7, 1), Niveaux);
  EXPECT_EQ(AF::FamilleAffichee(3, 2), 0u);
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(Sciences, Maths));
  WinAffichage::GroupeDeTravailCourant = 3;
  // The families menu, item 2 (Pôles), in the data group's subjects list.
  EXPECT_EQ(AF::NomsFamillesDuGenreCourant(), (std::vector<std::string>{"Niveaux", "Pôles"}));
  AF::ChoisirFamilleAffichee(2);
  EXPECT_EQ(AF::FamilleAffichee(3, 1), Poles);
  EXPECT_EQ(AF::FamilleAffichee(2, 1), Niveaux);
  EXPECT_EQ(AF::NomFamilleAffichee(), "Pôles");
  EXPECT_EQ(AF::NomSousFamilleDeLElement(Poles, Maths), "Sciences");
  LM::ActualiserSourceMatieres();
  EXPECT_EQ(LM::SourceMatieres().LigneDe(Maths)->Famille, "Sciences");
  // Sorted by family: Maths (Sciences) first, French (none) last.
  WinTri::Etat().Reglages.Matieres[0] = 6;
  WinTri::DemanderTriMatieres(0, false, false);
  EXPECT_EQ(Libelles(), (std::vector<std::string>{LibelleMaths, "Français"}));
  AF::ChoisirFamilleAffichee(0);
  EXPECT_EQ(AF::NomFamilleAffichee(), Traduction::Traduire("WinAffFamilleFamille"));
}

TEST_F(EcoleFamilles, TheChoosersTicksAndTheirValidation) {
  using E = AF::TEtatSousFamille;
  const std::uint32_t pc = Creer("PC", "Physique");
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(Sciences, Maths));
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(Lettres, Francais));
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(Fort, Maths));
  // Column 0 is Niveaux (name order), column 1 Pôles (Arts 1, Lettres 2, Sciences 3).
  AF::TChoixFamilles c;
  c.Calculer(WinFamille::FamMatiere, {Francais, Maths});
  ASSERT_EQ(c.NombreFamilles(), 2u);
  EXPECT_EQ(c.NombreRangs(), 3u);
  EXPECT_EQ(c.Famille(1), Poles);
  // Spread over two sub-families: both grey; Fort: only Maths, so grey too.
  EXPECT_EQ(c.Etat(1, 2), E::Certains);
  EXPECT_EQ(c.Etat(1, 3), E::Certains);
  EXPECT_EQ(c.Etat(0, 1), E::Certains);
  // Validating untouched keeps every link.
  c.Appliquer();
  EXPECT_EQ(AF::SousFamilleDeLElement(Poles, Francais), Lettres);
  EXPECT_EQ(AF::SousFamilleDeLElement(Poles, Maths), Sciences);
  // A single subject: its tick is green; a click on Arts moves it; a click
  // on a rank Niveaux does not have does nothing; a click on Fort takes it off.
  c.Calculer(WinFamille::FamMatiere, {Maths});
  EXPECT_EQ(c.Etat(1, 3), E::Tous);
  EXPECT_EQ(c.Etat(0, 1), E::Tous);
  c.Cliquer(1, 1);
  EXPECT_EQ(c.Etat(1, 1), E::Tous);
  EXPECT_EQ(c.Etat(1, 3), E::Aucun);
  c.Cliquer(0, 2);
  EXPECT_EQ(c.Etat(0, 2), E::Aucun);
  c.Cliquer(0, 1);
  c.Appliquer();
  EXPECT_EQ(AF::SousFamilleDeLElement(Poles, Maths), Arts);
  EXPECT_EQ(AF::SousFamilleDeLElement(Niveaux, Maths), 0u);
  // Two subjects given one sub-family: both in it.
  c.Calculer(WinFamille::FamMatiere, {Francais, pc});
  c.Cliquer(1, 2);  // grey Lettres off
  c.Cliquer(1, 3);  // Sciences for both
  c.Appliquer();
  EXPECT_EQ(AF::SousFamilleDeLElement(Poles, Francais), Sciences);
  EXPECT_EQ(AF::SousFamilleDeLElement(Poles, pc), Sciences);
}

}  // namespace
}  // namespace zem::tests
