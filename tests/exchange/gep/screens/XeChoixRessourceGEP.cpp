// The choice lists of imported records driven headless on the small school:
// the filter box and its memory, the none row, the compatible GEP groups
// with their division rows, and the GEP subjects without equivalent.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/screens/ecrans/FrameDecoCorrespondance.h"
#include "exchange/gep/screens/ecrans/WinSelecRessourceGEP.h"
#include "support/ApplicationEcrans.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/skin/XeCBRB.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSelec.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests::wingep {
namespace {

namespace FD = FrameDecoCorrespondance;

// What a chooser shows: each row's text (its columns joined by "|") and
// whether it is drawn in bold.
struct Vue {
  std::vector<std::string> textes;
  std::vector<bool> gras;
};
Vue Voir(const TSelecRessourcesGEP& s, int colonnes) {
  Vue v;
  for (int l = 0; l < s.NombreLignes(); ++l) {
    std::string t;
    for (int c = 0; c < colonnes; ++c) t += (c ? "|" : "") + s.TexteCellule(c, l);
    v.textes.push_back(t);
    v.gras.push_back(FD::LigneEnGras(s, l));
  }
  return v;
}

TXeSelec* Liste(QWidget* fenetre) { return qobject_cast<TXeSelec*>(fenetre); }
TFrameDecoCorrespondanceGEP* Cadre(QWidget* fenetre) {
  return fenetre->findChild<TFrameDecoCorrespondanceGEP*>();
}
// The row chosen, then "Valider"; a negative row: "Fermer".
void Repondre(QWidget* fenetre, int ligne) {
  TXeSelec* s = Liste(fenetre);
  ASSERT_NE(s, nullptr);
  if (ligne < 0) {
    s->BoutonFermerClick();
    return;
  }
  s->EcrireSelection({ligne});
  s->BoutonValiderClick();
}

class ChoixGEP : public GroupesGEP {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    GroupesGEP::SetUp();
    FD::SansCorrespondanceMemorise = false;
    dupont_ = ProfesseurGEP("DUPONT");
    martin_ = ProfesseurGEP("MARTIN");
    const std::uint32_t p = Professeur("Dupont");
    ASSERT_TRUE(RP::CreerRelationProfesseurProfesseurGEP(p, dupont_, "DUPONT"));
  }
  void TearDown() override {
    FD::SansCorrespondanceMemorise = false;
    GroupesGEP::TearDown();
  }
  std::uint32_t dupont_ = 0, martin_ = 0;
};

// The teachers: with the filter off the linked one is listed in normal type
// and the others bold; a click on the box hides it at once; the box's state
// is handed to the next chooser.
TEST_F(ChoixGEP, TheFilterHidesLinkedRecordsAndIsRemembered) {
  const Vue tous{{"< Aucun >|", "DUPONT|", "MARTIN|"}, {false, false, true}};
  const Vue libres{{"< Aucun >|", "MARTIN|"}, {false, false}};
  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    TFrameDecoCorrespondanceGEP* cadre = Cadre(f);
    ASSERT_NE(cadre, nullptr);
    EXPECT_FALSE(cadre->CBSansCorrespondance->Checked());
    const Vue v = Voir(cadre->Selection(), 2);
    EXPECT_EQ(v.textes, tous.textes);
    EXPECT_EQ(v.gras, tous.gras);
    EXPECT_EQ(Liste(f)->NombreLignes(), 3);
    EXPECT_EQ(Liste(f)->Largeurs(), (std::vector<int>{150, 150}));
    // MARTIN chosen, then the filter: MARTIN stays chosen on its new row.
    Liste(f)->EcrireSelection({2});
    cadre->CBSansCorrespondance->SetChecked(true);
    const Vue w = Voir(cadre->Selection(), 2);
    EXPECT_EQ(w.textes, libres.textes);
    EXPECT_EQ(w.gras, libres.gras);
    EXPECT_EQ(Liste(f)->NombreLignes(), 2);
    EXPECT_EQ(Liste(f)->LireSelection(), (std::vector<std::int32_t>{1}));
    vu = true;
    Liste(f)->BoutonValiderClick();
  });
  std::uint32_t choix = 0;
  EXPECT_TRUE(FD::ChoisirRessourceGEPDeClasse(WinGEP::TChoixGEP::Professeur, etab_, choix));
  EXPECT_TRUE(vu);
  EXPECT_EQ(choix, martin_);
  EXPECT_TRUE(FD::SansCorrespondanceMemorise);
  // The next chooser opens filtered.
  vu = false;
  SurFenetreModale([&](QWidget* f) {
    ASSERT_NE(Cadre(f), nullptr);
    EXPECT_TRUE(Cadre(f)->CBSansCorrespondance->Checked());
    EXPECT_EQ(Voir(Cadre(f)->Selection(), 2).textes, libres.textes);
    vu = true;
    Repondre(f, -1);
  });
  EXPECT_FALSE(FD::ChoisirRessourceGEPDeClasse(WinGEP::TChoixGEP::Professeur, etab_, choix));
  EXPECT_TRUE(vu);
  EXPECT_EQ(choix, 0u);
}

// The answer of each kind of chooser: the none row validated gives true
// and 0, a record its number, "Fermer" false and 0.
TEST_F(ChoixGEP, TheNoneRowGivesZero) {
  using WinGEP::TChoixGEP;
  struct Cas {
    const char* nom;
    TChoixGEP genre;
    int ligne;
    bool valide;
    std::uint32_t attendu;
  };
  const Cas cas[] = {
      {"none row", TChoixGEP::Professeur, 0, true, 0},
      {"a teacher", TChoixGEP::Professeur, 1, true, dupont_},
      {"closed", TChoixGEP::Professeur, -1, false, 0},
      {"none row of the divisions", TChoixGEP::Classe, 0, true, 0},
      {"a division", TChoixGEP::Classe, 2, true, d6A_},
      {"none row of the subjects", TChoixGEP::Matiere, 0, true, 0},
      {"a subject", TChoixGEP::Matiere, 1, true, maths_},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SurFenetreModale([&](QWidget* f) { Repondre(f, c.ligne); });
    std::uint32_t choix = 12345;
    EXPECT_EQ(FD::ChoisirRessourceGEPDeClasse(c.genre, etab_, choix), c.valide);
    EXPECT_EQ(choix, c.attendu);
  }
}

// The divisions offered are the whole ones (the part is not), in name
// order, with the subjects' and divisions' columns and captions.
TEST_F(ChoixGEP, TheListsShowTheirColumns) {
  using WinGEP::TChoixGEP;
  struct Cas {
    TChoixGEP genre;
    int colonnes;
    std::vector<std::string> textes;
    std::vector<int> largeurs;
    std::string titre;
  };
  const Cas cas[] = {
      {TChoixGEP::Classe, 1, {"< Aucune >", "5B", "6A"}, {140}, "Classes GEP"},
      {TChoixGEP::Matiere, 3, {"|< Aucune >|", "0613|MATHS|"}, {50, 160, 210}, "Matières GEP"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    SurFenetreModale([&](QWidget* f) {
      ASSERT_NE(Cadre(f), nullptr);
      EXPECT_EQ(Voir(Cadre(f)->Selection(), c.colonnes).textes, c.textes);
      EXPECT_EQ(Liste(f)->Largeurs(), c.largeurs);
      EXPECT_EQ(Liste(f)->Caption(), c.titre);
      Repondre(f, -1);
    });
    std::uint32_t choix = 0;
    FD::ChoisirRessourceGEPDeClasse(c.genre, etab_, choix);
  }
}

// A group's compatible GEP groups, each followed by its divisions (whole
// ones first), whose rows cannot be chosen; a group of another make-up is
// never offered, nor its divisions.
TEST_F(ChoixGEP, AGroupIsOfferedItsCompatibleGEPGroupsWithTheirDivisions) {
  WinDivisionGEP::Unite().Modifier(ang_, WinDivisionGEP::ChampEffectif, std::int32_t{12});
  GroupeGEPDe("TROIS", {d5B_, ang_, d6A_});
  const std::vector<std::string> attendu = {"< Aucun >", "EURO", "       5B",
                                            "       12 élèves de 6A"};
  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    ASSERT_NE(Cadre(f), nullptr);
    auto& s = dynamic_cast<TSelecGroupeGEPCompatible&>(Cadre(f)->Selection());
    EXPECT_EQ(Voir(s, 1).textes, attendu);
    const std::vector<bool> permises = {true, true, false, false};
    for (int l = 0; l < 4; ++l) {
      EXPECT_EQ(s.PeutSelectionnerLigne(l), permises[static_cast<std::size_t>(l)]) << l;
      EXPECT_EQ(s.SelectionPermise(*Liste(f), l, 0), permises[static_cast<std::size_t>(l)]) << l;
    }
    // A division row takes the mark of its group: none holds EURO yet.
    EXPECT_EQ(Voir(s, 1).gras, (std::vector<bool>{false, true, true, true}));
    vu = true;
    Repondre(f, 1);
  });
  std::uint32_t choix = 0;
  EXPECT_TRUE(FD::ChoisirGroupeGEP(e_.euro, etab_, choix));
  EXPECT_TRUE(vu);
  EXPECT_EQ(choix, euroGEP_);
  // Once Euro holds EURO, the filter hides EURO and its divisions.
  LierGroupe(e_.euro, euroGEP_);
  FD::SansCorrespondanceMemorise = true;
  SurFenetreModale([&](QWidget* f) {
    EXPECT_EQ(Voir(Cadre(f)->Selection(), 1).textes, (std::vector<std::string>{"< Aucun >"}));
    Repondre(f, 0);
  });
  EXPECT_TRUE(FD::ChoisirGroupeGEP(e_.euro, etab_, choix));
  EXPECT_EQ(choix, 0u);
}

// A click on a division row leaves the choice where it was: chosen, the row
// would give none and the caller would offer to remove the group's link.
TEST_F(ChoixGEP, AClickOnADivisionRowKeepsTheChoice) {
  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    TXeSelec* s = Liste(f);
    ASSERT_NE(s, nullptr);
    TZemCustomList& liste = *s->ListeChoix->ListeInterne();
    const auto cliquer = [&](int ligne) {
      liste.SelectionnerLigneSeule({0, ligne + liste.FixedRows()});
      return s->LireSelection();
    };
    // The rows: none, EURO, then EURO's divisions 5B and 6A.
    ASSERT_EQ(s->NombreLignes(), 4);
    EXPECT_EQ(cliquer(1), (std::vector<std::int32_t>{1}));
    for (const int division : {2, 3})
      EXPECT_EQ(cliquer(division), (std::vector<std::int32_t>{1})) << division;
    EXPECT_EQ(cliquer(0), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(cliquer(3), (std::vector<std::int32_t>{0}));
    cliquer(1);
    vu = true;
    s->BoutonValiderClick();
  });
  std::uint32_t choix = 0;
  EXPECT_TRUE(FD::ChoisirGroupeGEP(e_.euro, etab_, choix));
  EXPECT_TRUE(vu);
  EXPECT_EQ(choix, euroGEP_);
}

// A group no GEP group matches, holding none: the user is told so and no
// list opens.
TEST_F(ChoixGEP, AGroupWithoutCompatibleGEPGroupOpensNoList) {
  const std::uint32_t seul = GroupeDe("Seul6A", {{RC::Classe, e_.c6A}});
  ASSERT_NE(seul, 0u);
  const std::size_t avant = Textes().size();
  reponses_.Repondre(mrOk);
  std::uint32_t choix = 7;
  EXPECT_FALSE(FD::ChoisirGroupeGEP(seul, etab_, choix));
  EXPECT_EQ(choix, 0u);
  const std::vector<std::string> t = Nouveaux(avant);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NE(t[0].find("Aucun groupe de GEP n'est constitué"), std::string::npos) << t[0];
}

// The GEP subjects no subject stands for (by code, or by label): no none
// row, no filter box.
TEST_F(ChoixGEP, SubjectsWithoutEquivalentHaveNoNoneRowNorFilter) {
  MatiereGEP("MA", "ALGEBRE");      // a subject of code MA exists
  MatiereGEP("0100", "FRANCAIS");   // one of label FRANCAIS too
  MatiereGEP("0200", "");           // its long label then counts
  ASSERT_NE(Matiere("MA"), 0u);
  ASSERT_NE(Matiere("FRANCAIS"), 0u);
  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    EXPECT_EQ(Cadre(f), nullptr);
    EXPECT_EQ(f->findChild<TXeSkinCheckBox*>(), nullptr);
    auto* s = dynamic_cast<TXeSelecRessourceGEP*>(f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Voir(s->Selection(), 2).textes, (std::vector<std::string>{"0200|", "0613|MATHS"}));
    vu = true;
    Repondre(f, 1);
  });
  std::uint32_t choix = 0;
  EXPECT_TRUE(FD::ChoisirMatiereGEPSansEquivalent(etab_, choix));
  EXPECT_TRUE(vu);
  EXPECT_EQ(choix, maths_);
}

// The lists' entries: a subject's GEP subject and a class's GEP division
// chosen in the list are linked; closing the list links nothing.
TEST_F(ChoixGEP, TheListsEntriesLinkTheRecordChosen) {
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t d6B = Division("6B", false);
  struct Cas {
    const char* nom;
    int ligne;
    bool applique;
  };
  const Cas cas[] = {{"closed", -1, false}, {"chosen", 1, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SurFenetreModale([&](QWidget* f) { Repondre(f, c.ligne); });
    EXPECT_EQ(FD::ChoisirMatiereGEPDeMatiere(ma), c.applique);
    EXPECT_EQ(RM::AllerALaRelationMatiereMatiereGEP(ma, maths_), c.applique);
    // The divisions 5B, 6A and 6B: 6A's class takes 6B.
    SurFenetreModale([&](QWidget* f) { Repondre(f, c.ligne < 0 ? -1 : 3); });
    EXPECT_EQ(FD::ChoisirDivisionGEPDeClasse(e_.c6A), c.applique);
    EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::DivisionGEP), c.applique ? d6B : d6A_);
  }
}

// The module installs the chooser the correspondence rules call.
TEST(ChoixGEPModule, TheRulesReachTheChooser) {
  EXPECT_TRUE(WinGEP::Services.ChoisirRessourceGEP);
}

// Students that could not join a part shared in a group: the keyed dialog
// of the groups screen is shown, and its Oui leaves those groups alone
// extracted; its Non, or the dialog closed, changes nothing.
TEST_F(GroupesGEP, TheStudentsNotPutInASharedPartOfferTheKeyedDialog) {
  ASSERT_TRUE(WinGEP::Services.ProposerExtractionGroupes);
  TApplicationZem* a = TApplicationZem::Instance();
  const auto avant = a->ServicesEcrans.AfficherDialogueCle;
  std::vector<TApplicationZem::TDialogueCle> montres;
  std::int32_t reponse = 0;
  a->ServicesEcrans.AfficherDialogueCle = [&](const TApplicationZem::TDialogueCle& d) {
    montres.push_back(d);
    return reponse;
  };
  std::vector<std::uint32_t> groupes;
  WinGroupe::ParcourirGroupes(0, [&] {
    if (!WinGroupe::EstGroupeParDefaut()) groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  ASSERT_GE(groupes.size(), 2u);
  const auto extrait = [](std::uint32_t g) { return WinGroupe::Unite().Valeur(g, &TGroupe::EstExtrait); };
  struct TCas {
    const char* nom;
    std::int32_t reponse;
    bool extraits;  // the groups with shared parts alone extracted
  };
  for (const TCas& c : {TCas{"closed", 0, false}, TCas{"Non", 2, false}, TCas{"Oui", 1, true}}) {
    SCOPED_TRACE(c.nom);
    for (const std::uint32_t g : groupes) ASSERT_TRUE(WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, g != e_.euro));
    montres.clear();
    reponse = c.reponse;
    TListeNumeros partages{};
    Traces::InitialiserListe(partages);
    Traces::InsererTrie(e_.euro, partages);
    WinGEP::Services.ProposerExtractionGroupes(partages);
    Traces::LibererListe(partages);
    ASSERT_EQ(montres.size(), 1u);
    EXPECT_EQ(montres[0].Titre, "Affectation des élèves");
    EXPECT_NE(montres[0].Texte.find("parties de classe"), std::string::npos);
    EXPECT_EQ(montres[0].Boutons, (std::vector<std::string>{"Oui", "Non"}));
    for (const std::uint32_t g : groupes) EXPECT_EQ(extrait(g), c.extraits ? g == e_.euro : g != e_.euro) << g;
  }
  a->ServicesEcrans.AfficherDialogueCle = avant;
}

}  // namespace
}  // namespace zem::tests::wingep
