// The rows of the class correspondence on the small school: the class of a
// division's name proposed, a class going to one row only, the level guessed
// from the name, the staged students counted by division name, the choices
// made on a row, and the choices given to the base's classes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/Format.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinNiveau.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"

namespace zem::tests::wingep {
namespace {

namespace CC = WinCorrespondanceClasse;
using CC::TLignesCorrespondanceClasse;

std::string NomDuNiveau(std::uint32_t niveau) {
  return niveau ? WinNiveau::LibelleNiveau(niveau) : std::string("-");
}

// A row as "NomGEP|EffectifGEP|its level|action|class name|kept or taken".
std::string Decrire(const TLigneCorrespondanceClasse& l) {
  std::string t = l.NomGEP.str() + "|" + std::to_string(l.EffectifGEP) + "|" + NomDuNiveau(l.NiveauGEP) +
                  "|" + std::to_string(l.Action);
  if (l.Action == CC::Associer) {
    EXPECT_EQ(WinClasse::NomClasse(l.Classe), l.NomZem.str());
    EXPECT_EQ(WinClasse::NumeroNiveauClasse(l.Classe), l.NiveauZem);
    t += "|" + l.NomZem.str() + (l.GarderNomZem ? "|garde" : "|prend");
  } else {
    EXPECT_EQ(l.Classe, 0u);
    EXPECT_TRUE(l.NomZem.empty());
  }
  return t;
}
std::vector<std::string> Decrire(const TLignesCorrespondanceClasse& lignes) {
  std::vector<std::string> v;
  for (const TLigneCorrespondanceClasse& l : lignes.Lignes()) v.push_back(Decrire(l));
  return v;
}

class CorrespondanceClasse : public CorrespondancesGEP {
 protected:
  // A division of an establishment.
  static std::uint32_t DivisionDe(std::uint32_t etab, const char* nom, bool partie = false,
                                  bool traite = false) {
    TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(d);
    d.Nom = nom;
    d.Partie = partie;
    d.Traite = traite;
    d.Etablissement = etab;
    return WinDivisionGEP::InsererDivisionGEPCourante() ? WinDivisionGEP::Unite().NumeroCourant() : 0;
  }
  // `n` staged students in a division.
  void Eleves(std::uint32_t division, int n) {
    for (int i = 0; i < n; ++i) {
      TEleveGEP& e = *WinEleveGEP::Unite().Tampon();
      WinEleveGEP::InitialiserEleveGEP(e);
      e.Nom = Format("ELEVE%d", static_cast<std::int64_t>(++eleves_));
      e.Prenom = "Jean";
      e.DivisionGEP = division;
      ASSERT_TRUE(WinEleveGEP::InsererEleveGEPCourant());
    }
  }
  static std::uint32_t Niveau(const char* libelle) {
    return WinNiveau::AllerAuNiveauDeLibelle(libelle) ? WinNiveau::Unite().NumeroCourant() : 0;
  }
  int eleves_ = 0;
};

TEST_F(CorrespondanceClasse, TheLevelIsGuessedFromTheFirstCharacter) {
  struct Cas {
    const char* nom;
    const char* niveau;
  };
  const Cas cas[] = {{"6A", "6ème"},  {"5 B", "5ème"}, {"4C", "4ème"},     {"3D", "3ème"},
                     {"2NDE1", "2nde"}, {"1S", "1ère"}, {"TS1", "Terminale"}, {"BTS", "Terminale"},
                     {"7X", "Terminale"}, {"", "-"}};
  for (const Cas& c : cas) EXPECT_EQ(NomDuNiveau(CC::NiveauDuNomGEP(c.nom)), c.niveau) << c.nom;
  // A base whose level of that label is gone guesses none.
  ASSERT_TRUE(WinNiveau::AllerAuNiveauDeLibelle("3ème"));
  ASSERT_TRUE(WinNiveau::SupprimerNiveauCourant(true));
  EXPECT_EQ(CC::NiveauDuNomGEP("3D"), 0u);
}

// The rows filled from the staged divisions, in the establishments' order
// and by name, with the class bearing each name proposed.
TEST_F(CorrespondanceClasse, TheRowsProposeTheClassOfTheDivisionsName) {
  const std::uint32_t autre = EtablissementDeTest(2);
  ASSERT_NE(autre, 0u);
  // The setup's 6A of the main establishment, with two students.
  Eleves(d6A_, 2);
  const std::uint32_t d5B = DivisionDe(etab_, "5B ");
  Eleves(d5B, 1);
  ASSERT_NE(DivisionDe(etab_, "4C"), 0u);
  ASSERT_NE(DivisionDe(etab_, "6A ANG", true), 0u);  // a part: no row
  ASSERT_NE(DivisionDe(etab_, "3D", false, true), 0u);  // processed: no row
  {
    TLignesCorrespondanceClasse lignes;
    CC::RemplirLignes(lignes);
    EXPECT_EQ(Decrire(lignes), (std::vector<std::string>{"4C|0|4ème|3", "5B |1|5ème|1|5B|garde",
                                                          "6A|2|6ème|1|6A|garde"}));
  }
  // Another establishment's 6A with a student of its own: both rows count
  // the three students of a division of that name, and the class goes to
  // the one filled last, the first losing it.
  const std::uint32_t autre6A = DivisionDe(autre, "6A");
  Eleves(autre6A, 1);
  TLignesCorrespondanceClasse lignes;
  CC::RemplirLignes(lignes);
  const std::vector<TLigneCorrespondanceClasse> v = lignes.Lignes();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(Decrire(lignes), (std::vector<std::string>{"4C|0|4ème|3", "5B |1|5ème|1|5B|garde", "6A|3|6ème|3",
                                                        "6A|3|6ème|1|6A|garde"}));
  EXPECT_EQ(v[2].DivisionGEP, d6A_);
  EXPECT_EQ(v[3].DivisionGEP, autre6A);
  EXPECT_EQ(v[3].Classe, e_.c6A);
}

// The choices made on rows 6A (class 6A), 5B (class 5B) and 4C (none).
TEST_F(CorrespondanceClasse, AChoiceOnARowTakesTheClassFromTheRowThatHadIt) {
  ASSERT_NE(DivisionDe(etab_, "5B"), 0u);
  ASSERT_NE(DivisionDe(etab_, "4C"), 0u);
  struct Cas {
    const char* quoi;
    std::function<void(TLignesCorrespondanceClasse&)> choix;
    std::vector<std::string> attendues;  // in name order: 4C, 5B, 6A
  };
  const Cas cas[] = {
      {"class 6A given to 4C, its name taken",
       [this](TLignesCorrespondanceClasse& l) { EXPECT_TRUE(CC::AssocierClasse(l, 1, e_.c6A, false)); },
       {"4C|0|4ème|1|6A|prend", "5B|0|5ème|1|5B|garde", "6A|0|6ème|3"}},
      {"class 6A given back to 6A",
       [this](TLignesCorrespondanceClasse& l) { EXPECT_TRUE(CC::AssocierClasse(l, 3, e_.c6A, true)); },
       {"4C|0|4ème|3", "5B|0|5ème|1|5B|garde", "6A|0|6ème|1|6A|garde"}},
      {"class 5B given to 6A: 6A gives its class up",
       [this](TLignesCorrespondanceClasse& l) { EXPECT_TRUE(CC::AssocierClasse(l, 3, e_.c5B, true)); },
       {"4C|0|4ème|3", "5B|0|5ème|3", "6A|0|6ème|1|5B|garde"}},
      {"no class chosen: nothing changes",
       [](TLignesCorrespondanceClasse& l) { EXPECT_TRUE(CC::AssocierClasse(l, 1, 0, true)); },
       {"4C|0|4ème|3", "5B|0|5ème|1|5B|garde", "6A|0|6ème|1|6A|garde"}},
      {"4C to be created, 5B ignored",
       [](TLignesCorrespondanceClasse& l) {
         EXPECT_TRUE(CC::DefinirAction(l, 1, CC::Creer));
         EXPECT_TRUE(CC::DefinirAction(l, 2, CC::Ignorer));
       },
       {"4C|0|4ème|2", "5B|0|5ème|3", "6A|0|6ème|1|6A|garde"}},
      {"the name switched twice on 5B, once on 6A, refused on 4C",
       [](TLignesCorrespondanceClasse& l) {
         EXPECT_TRUE(CC::BasculerNom(l, 2));
         EXPECT_TRUE(CC::BasculerNom(l, 2));
         EXPECT_TRUE(CC::BasculerNom(l, 3));
         EXPECT_FALSE(CC::BasculerNom(l, 1));
       },
       {"4C|0|4ème|3", "5B|0|5ème|1|5B|garde", "6A|0|6ème|1|6A|prend"}},
      {"no such row",
       [this](TLignesCorrespondanceClasse& l) {
         EXPECT_FALSE(CC::AssocierClasse(l, 4, e_.c6A, true));
         EXPECT_FALSE(CC::DefinirAction(l, 0, CC::Creer));
       },
       {"4C|0|4ème|3", "5B|0|5ème|1|5B|garde", "6A|0|6ème|1|6A|garde"}},
  };
  for (const Cas& c : cas) {
    TLignesCorrespondanceClasse lignes;
    CC::RemplirLignes(lignes);
    c.choix(lignes);
    EXPECT_EQ(Decrire(lignes), c.attendues) << c.quoi;
  }
}

TEST_F(CorrespondanceClasse, TheCellsNameTheClassToCreateAsComingFromGEP) {
  TLigneCorrespondanceClasse l{};
  l.NomGEP = "4C";
  l.NomZem = "4 C";
  struct Cas {
    std::uint8_t action;
    bool garder;
    const char* nomZem;
    const char* nomChoisi;
  };
  const Cas cas[] = {{CC::Associer, true, "4 C", "4 C"},
                     {CC::Associer, false, "4 C", "4C"},
                     {CC::Creer, true, "4C ( issue de GEP )", "4C"},
                     {CC::Ignorer, true, "", ""}};
  for (const Cas& c : cas) {
    l.Action = c.action;
    l.GarderNomZem = c.garder;
    EXPECT_EQ(CC::TexteNomZem(l), c.nomZem) << int{c.action};
    EXPECT_EQ(CC::TexteNomChoisi(l), c.nomChoisi) << int{c.action};
  }
}

TEST_F(CorrespondanceClasse, TheNextRowWithoutCorrespondanceIsSoughtAfterThenFromTheFirst) {
  // In name order: 1A (none), 5B (class), 6A (class), 9Z (none).
  ASSERT_NE(DivisionDe(etab_, "1A"), 0u);
  ASSERT_NE(DivisionDe(etab_, "5B"), 0u);
  ASSERT_NE(DivisionDe(etab_, "9Z"), 0u);
  TLignesCorrespondanceClasse lignes;
  CC::RemplirLignes(lignes);
  ASSERT_EQ(Decrire(lignes), (std::vector<std::string>{"1A|0|1ère|3", "5B|0|5ème|1|5B|garde",
                                                        "6A|0|6ème|1|6A|garde", "9Z|0|Terminale|3"}));
  struct Cas {
    std::uint32_t depuis, attendu;
  };
  for (const Cas& c : {Cas{1, 4}, Cas{2, 4}, Cas{4, 1}, Cas{3, 4}})
    EXPECT_EQ(CC::RangSuivantSansCorrespondance(lignes, c.depuis), c.attendu) << c.depuis;
  // 1A alone without: from it, it is found again only from the first row;
  // none at all: the row stays.
  ASSERT_TRUE(CC::DefinirAction(lignes, 4, CC::Creer));
  EXPECT_EQ(CC::RangSuivantSansCorrespondance(lignes, 1), 1u);
  EXPECT_EQ(CC::RangSuivantSansCorrespondance(lignes, 2), 1u);
  ASSERT_TRUE(CC::DefinirAction(lignes, 1, CC::Creer));
  EXPECT_EQ(CC::RangSuivantSansCorrespondance(lignes, 2), 2u);
  TLignesCorrespondanceClasse vide;
  EXPECT_EQ(CC::RangSuivantSansCorrespondance(vide, 0), 0u);
}

// The rows given to the classes: 6A keeps its name, 5B takes the division's,
// 4C is created, 3D ignored.
TEST_F(CorrespondanceClasse, TheChoicesAreGivenToTheClasses) {
  const std::uint32_t d5B = DivisionDe(etab_, "5 B");
  const std::uint32_t d4C = DivisionDe(etab_, "4C");
  ASSERT_NE(DivisionDe(etab_, "3D"), 0u);
  WinDivisionGEP::Unite().Modifier(d4C, WinDivisionGEP::ChampEffectif, std::int32_t{24});
  for (const std::uint32_t c : {e_.c6A, e_.c5B}) {
    ASSERT_TRUE(WinClasse::AllerALaClasse(c));
    ASSERT_TRUE(WinClasse::ModifierEffectifClasseCourante(25));
  }
  TLignesCorrespondanceClasse lignes;
  CC::RemplirLignes(lignes);
  // In name order: 3D, 4C, 5 B, 6A.
  ASSERT_TRUE(CC::AssocierClasse(lignes, 3, e_.c5B, false));
  ASSERT_TRUE(CC::DefinirAction(lignes, 2, CC::Creer));
  ASSERT_EQ(Decrire(lignes), (std::vector<std::string>{"3D|0|3ème|3", "4C|0|4ème|2", "5 B|0|5ème|1|5B|prend",
                                                        "6A|0|6ème|1|6A|garde"}));
  const std::uint32_t classesAvant = WinClasse::NombreDeClasses();
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
  CC::Appliquer(lignes);
  EXPECT_EQ(WinClasse::Unite().NumeroCourant(), e_.c5B) << "the class table's position kept";
  struct Cas {
    std::uint32_t classe;
    const char* nom;
    std::uint32_t division;
    std::int32_t effectif;
  };
  for (const Cas& c : {Cas{e_.c6A, "6A", d6A_, 0}, Cas{e_.c5B, "5 B", d5B, 0}}) {
    const TClasse& k = WinClasse::Unite().Vue()[c.classe];
    EXPECT_EQ(k.Nom.str(), c.nom);
    EXPECT_EQ(k.DivisionGEP, c.division) << c.nom;
    EXPECT_EQ(k.Effectif, c.effectif) << c.nom << ": the head count comes from the students";
  }
  ASSERT_EQ(WinClasse::NombreDeClasses(), classesAvant + 1) << "4C created, 3D ignored";
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("3D"));
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  const TClasse& nouvelle = *WinClasse::Unite().Tampon();
  EXPECT_EQ(nouvelle.DivisionGEP, d4C);
  EXPECT_EQ(nouvelle.Niveau, Niveau("4ème"));
  EXPECT_TRUE(nouvelle.EstExtraite);
  EXPECT_EQ(nouvelle.Effectif, 24) << "the division's head count, as any class given a division";
  // A class to create whose name is taken is left alone.
  TLignesCorrespondanceClasse encore;
  CC::RemplirLignes(encore);
  const std::uint32_t avant = WinClasse::NombreDeClasses();
  for (std::uint32_t r = 1; r <= encore.Nombre(); ++r) {
    if (encore.Ligne(r)->NomGEP == std::string_view("6A")) {
      ASSERT_TRUE(CC::DefinirAction(encore, r, CC::Creer));
    }
  }
  CC::Appliquer(encore);
  EXPECT_EQ(WinClasse::NombreDeClasses(), avant);
}

}  // namespace
}  // namespace zem::tests::wingep
