// The students list's logic: the filter by kind and choice, the column
// texts (first names, adults on their birthday, groups once), the creation
// row's refusals and the class given to one or several students.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "model/EcoleDeTest.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinAffEleve.h"
#include "store/Xi.h"
#include "store/Traces.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrUtl.h"
#include "app/noyau/WinAffichage.h"

namespace zem::tests {
namespace {
namespace liste_eleves {

namespace E = WinAffEleve;
namespace RE = WinRelationRessourceEleve;
constexpr std::uint8_t KClasse = 2, KPartie = 3;

class ListeEleves : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    E::Services = {};
    WinPreference::InfosBaseCourante().GererEleves = 1;
    WinAffRelationRessourceEleve::ReponseLiens = -1;
    // A de 6A in Anglais (so in the group Euro through a part) and G1
    // (Soutien); B de 5B (Euro through his class); C without class.
    a_ = Eleve("Arnaud", "jean-paul marie", e_.c6A, {e_.anglais, e_.g1});
    b_ = Eleve("Bertin", "Éloïse", e_.c5B, {});
    c_ = Eleve("Chabert", "Luc", 0, {});
  }
  void TearDown() override {
    E::Services = {};
    SurEcoleDeTest::TearDown();
  }
  static std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe,
                             std::vector<std::uint32_t> parties) {
    const std::uint32_t e = EleveDeTest(nom, prenom);
    if (classe) {
      EXPECT_TRUE(RE::CreerRelationRessourceEleve(classe, e, KClasse));
    }
    for (const std::uint32_t p : parties) EXPECT_TRUE(RE::CreerRelationRessourceEleve(p, e, KPartie));
    return e;
  }
  static std::set<std::uint32_t> Extraits() {
    std::set<std::uint32_t> s;
    WinEleve::ParcourirEleves(0, [&] {
      if (WinEleve::Unite().Tampon()->EstExtrait) s.insert(WinEleve::Unite().NumeroCourant());
      return false;
    });
    return s;
  }
  std::uint32_t a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(ListeEleves, TheFilterExtractsByKindAndChoice) {
  // 6A gets a level; 5B none.
  ASSERT_TRUE(WinNiveau::CreerNiveau("6e"));
  const std::uint32_t sixieme = WinNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasseCourante(sixieme, false));
  WinClasse::ModifierNiveauClasse(e_.c5B, 0, false);
  ASSERT_EQ(Article(WinClasse::Unite(), e_.c5B).Niveau, 0u);
  struct Cas {
    std::uint8_t type;
    std::int32_t choix;  // 3 and up: by the item's number below
    std::uint32_t element;
    std::set<std::uint32_t> extraits;
  };
  const Cas cas[] = {
      {1, 0, 0, {a_, b_, c_}},
      {1, 1, 0, {a_, b_}},
      {1, 2, 0, {c_}},
      {1, 3, e_.c5B, {b_}},
      {2, 1, 0, {a_, b_}},
      {2, 2, 0, {c_}},
      {2, 3, e_.soutien, {a_}},
      {2, 3, e_.euro, {a_, b_}},
      {3, 1, 0, {a_}},
      {3, 2, 0, {b_, c_}},
      {3, 3, sixieme, {a_}},
  };
  for (const Cas& c : cas) {
    E::ExtraireTousLesEleves(false);
    E::TypeFiltreEleves() = c.type;
    std::vector<std::uint32_t> numeros;
    const std::vector<std::string> choix = E::ChoixFiltre(numeros);
    ASSERT_EQ(choix.size(), numeros.size() + 3);
    std::int32_t rang = c.choix;
    if (c.element) {
      const auto it = std::find(numeros.begin(), numeros.end(), c.element);
      ASSERT_NE(it, numeros.end());
      rang = 3 + static_cast<std::int32_t>(it - numeros.begin());
    }
    E::ChoixFiltreEleves() = rang;
    E::AppliquerFiltre();
    EXPECT_EQ(Extraits(), c.extraits) << int(c.type) << " " << c.choix << " " << c.element;
  }
}

// The students, their class and parts, the management switch and the
// filter's kind and choice are what a saved and reopened base holds.
TEST_F(ListeEleves, StudentsMembershipsAndTheFilterSurviveSaveAndReopen) {
  E::TypeFiltreEleves() = 2;
  std::vector<std::uint32_t> numeros;
  E::ChoixFiltre(numeros);
  const auto euro = std::find(numeros.begin(), numeros.end(), e_.euro);
  ASSERT_NE(euro, numeros.end());
  const std::int32_t choix = 3 + static_cast<std::int32_t>(euro - numeros.begin());
  E::ChoixFiltreEleves() = choix;
  E::AppliquerFiltre();
  const std::string f = Fichier("Eleves.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(f));
  ASSERT_TRUE(bases_.Charger(f));

  EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, 1);
  EXPECT_EQ(E::TypeFiltreEleves(), 2);
  EXPECT_EQ(E::ChoixFiltreEleves(), choix);
  EXPECT_EQ(WinEleve::NombreDEleves(), 3u);
  // Each student by name: his class and his parts, by name.
  const auto appartenances = [](const char* nom) {
    std::vector<std::string> v;
    std::uint32_t eleve = 0;
    WinEleve::ParcourirEleves(0, [&] {
      if (WinEleve::Unite().Tampon()->Nom.str() == nom) eleve = WinEleve::Unite().NumeroCourant();
      return eleve != 0;
    });
    EXPECT_NE(eleve, 0u) << nom;
    RE::ParcourirClassesDeLEleve(eleve, [&] {
      v.push_back(WinClasse::Unite().Tampon()->Nom.str());
      return false;
    });
    std::vector<std::string> parties;
    RE::ParcourirPartiesDeLEleve(eleve, [&] {
      parties.push_back(WinPartieDeClasse::Unite().Tampon()->Nom.str());
      return false;
    });
    std::sort(parties.begin(), parties.end());
    v.insert(v.end(), parties.begin(), parties.end());
    return v;
  };
  EXPECT_EQ(appartenances("Arnaud"), (std::vector<std::string>{"6A", "Anglais", "G1"}));
  EXPECT_EQ(appartenances("Bertin"), std::vector<std::string>{"5B"});
  EXPECT_TRUE(appartenances("Chabert").empty());
}

TEST_F(ListeEleves, TheFilterIsResetForItsReasons) {
  struct Cas {
    std::uint8_t type;
    std::int32_t choix;
    int raison;
    bool annule;
  };
  const Cas cas[] = {{1, 0, 1, false}, {1, 2, 1, false}, {1, 3, 1, true},  {1, 0, 2, false},
                     {1, 1, 2, false}, {1, 3, 2, true},  {2, 0, 2, true},  {2, 4, 3, true}};
  for (const Cas& c : cas) {
    E::TypeFiltreEleves() = c.type;
    E::ChoixFiltreEleves() = c.choix;
    EXPECT_EQ(E::AnnulerFiltre(c.raison), c.annule) << int(c.type) << c.choix << c.raison;
    EXPECT_EQ(E::ChoixFiltreEleves(), c.annule ? -1 : c.choix);
  }
}

TEST_F(ListeEleves, FirstNamesTakeTheirCaseAndTheUsualFormIsCut) {
  struct Cas {
    const char* prenom;
    const char* usuel;
    const char* complet;
  };
  const Cas cas[] = {
      {"jean-paul marie", "Jean-Paul", "Jean-Paul Marie"},
      {"ÉLOÏSE", "Éloïse", "Éloïse"},  // accented letters take their case too
      {"élodie", "Élodie", "Élodie"},
      {"al bert", "Al bert", "Al Bert"},  // a blank before the 4th character is no cut
      {"marie claire", "Marie", "Marie Claire"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(E::PrenomMisEnForme(c.prenom, false), c.usuel) << c.prenom;
    EXPECT_EQ(E::PrenomMisEnForme(c.prenom, true), c.complet) << c.prenom;
  }
  EXPECT_EQ(E::NomPrenomUsuel(a_), "ARNAUD Jean-Paul");
  EXPECT_EQ(E::NomPrenomComplet(a_), "ARNAUD Jean-Paul Marie");
}

TEST_F(ListeEleves, AStudentIsAdultFromHisEighteenthBirthday) {
  struct Cas {
    TDateTime naissance, maintenant;
    bool majeur;
  };
  const Cas cas[] = {
      {EncodeDate(2008, 5, 10), EncodeDate(2026, 5, 9) + 0.99, false},
      {EncodeDate(2008, 5, 10), EncodeDate(2026, 5, 10), true},
      {EncodeDate(2008, 2, 29), EncodeDate(2026, 2, 28) + 0.5, false},
      {EncodeDate(2008, 2, 29), EncodeDate(2026, 3, 1), true},
      {0, EncodeDate(2026, 3, 1), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(E::EstMajeur(c.naissance, c.maintenant), c.majeur);
}

TEST_F(ListeEleves, AGroupReachedTwiceIsNamedOnce) {
  // Euro through 5B, and now through Anglais as well for a student of 5B?
  // A student of 6A in Anglais and G1: Euro and Soutien once each.
  EXPECT_EQ(E::GroupesEleve(a_), "Euro, Soutien");
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(
      e_.euro, e_.c6A, WinRelationGroupeComposante::GenreClasse));
  EXPECT_EQ(E::GroupesEleve(a_), "Euro, Soutien");
  EXPECT_EQ(E::ClasseEleve(a_), "6A");
  EXPECT_EQ(E::ClasseEleve(c_), "");
}

TEST_F(ListeEleves, TheCreationRowRefusesWhatCannotBeAStudent) {
  const TDateTime hier = Date() - 1;
  struct Cas {
    const char* nom;
    TDateTime date;
    const char* sexe;
    E::TRefusEleve refus;
  };
  const Cas cas[] = {
      {"Arnaud", 0, "M", E::TRefusEleve::Doublon},  // same name, first name, no date
      {"Durand", Date() + 1, "M", E::TRefusEleve::DateInvalide},
      {"Durand", EncodeDate(1899, 12, 29), "F", E::TRefusEleve::DateInvalide},
      {"Durand", hier, "X", E::TRefusEleve::SexeInvalide},
      {"  ", hier, "M", E::TRefusEleve::NomVide},
      {"Durand", hier, " f ", E::TRefusEleve::Aucun},
  };
  for (const Cas& c : cas) {
    E::TRefusEleve refus{};
    const std::uint32_t n =
        E::CreerEleve(c.nom, c.nom == std::string("Arnaud") ? "jean-paul marie" : "Ana", c.date,
                      c.sexe, refus);
    EXPECT_EQ(refus, c.refus) << c.nom << " " << c.sexe;
    EXPECT_EQ(n != 0, c.refus == E::TRefusEleve::Aucun);
    if (n) {
      const TEleve e = Article(WinEleve::Unite(), n);
      EXPECT_EQ(e.Sexe, 1);
      EXPECT_TRUE(e.EstExtrait);
    }
  }
  EXPECT_EQ(WinEleve::NombreDEleves(), 4u);
  // Today typed as the birth date means none.
  TDateTime retenue = 1;
  EXPECT_EQ(E::VerifierDate(Date(), Date(), retenue), E::TRefusEleve::Aucun);
  EXPECT_EQ(retenue, 0);
  // A rename onto another student's identity is refused.
  EXPECT_EQ(E::ModifierNom(c_, "Arnaud"), E::TRefusEleve::Aucun);
  EXPECT_EQ(E::ModifierPrenom(c_, "jean-paul marie"), E::TRefusEleve::Doublon);
  EXPECT_EQ(Article(WinEleve::Unite(), c_).Prenom.str(), "Luc");
}

TEST_F(ListeEleves, TheClassOfOneOrSeveralStudents) {
  E::TypeFiltreEleves() = 1;
  E::ChoixFiltreEleves() = 3;
  // One student moved: his parts of 6A go with his old class; the filter
  // on one class is reset.
  // The parts he leaves lose their links' reason: kept, for the series.
  reponses_.Repondre(mrYesToAll);
  E::AffecterClasse({a_}, e_.c5B);
  EXPECT_EQ(RE::ClasseDeLEleve(a_), e_.c5B);
  EXPECT_TRUE(RE::ElevesDeLaRessource(KPartie, e_.anglais).empty());
  EXPECT_EQ(E::ChoixFiltreEleves(), -1);
  // Several taken out of their class: one question naming the count; No
  // keeps them.
  reponses_.Repondre(mrNo).Repondre(mrYes);
  E::AffecterClasse({a_, b_, c_}, 0);
  EXPECT_EQ(RE::ClasseDeLEleve(a_), e_.c5B);
  E::AffecterClasse({a_, b_, c_}, 0);
  EXPECT_EQ(RE::ClasseDeLEleve(a_), 0u);
  EXPECT_EQ(RE::ClasseDeLEleve(b_), 0u);
  const auto textes = Textes();
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[1], textes[2]);
  EXPECT_EQ(textes[1], "Retirer de leur classe les 2 élèves sélectionnés ?");
}

// A timetable print from the students' tab takes the students its choice
// names, each with the class over whose grid he is drawn (none for a
// student without class): the list's selection, the extracted students, or
// every student, these two in the students list's sort.
TEST_F(ListeEleves, ATimetablePrintTakesTheStudentsItsChoiceNamesWithTheirClass) {
  const auto extraire = [](std::uint32_t eleve, bool oui) {
    ASSERT_TRUE(WinEleve::Unite().AllerA(eleve));
    WinEleve::Unite().Tampon()->EstExtrait = oui;
    ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  };
  extraire(a_, true);
  extraire(b_, false);
  extraire(c_, true);
  TListeNumeros& selection = WinAffichage::InfosListe(4).Selection;
  Traces::ViderListe(selection);
  Traces::AjouterEnFin(b_, selection);
  const std::uint8_t choix = WinPrUtl::ChoixRessourcesImprimees;
  using P = std::pair<std::uint32_t, std::uint32_t>;
  const auto imprimes = [] {
    std::vector<P> v;
    for (const WinPrZem::TEleveImprime& e : E::ElevesAImprimer()) v.push_back({e.Eleve, e.Classe});
    return v;
  };
  struct Cas {
    const char* nom;
    std::uint8_t choix;
    std::vector<P> attendus;
  };
  const std::vector<Cas> cas = {
      {"the selection", WinPrUtl::ChoixSelection, {{b_, e_.c5B}}},
      {"the extraction", WinPrUtl::ChoixExtraction, {{a_, e_.c6A}, {c_, 0}}},
      {"all", WinPrUtl::ChoixTout, {{a_, e_.c6A}, {b_, e_.c5B}, {c_, 0}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinPrUtl::ChoixRessourcesImprimees = c.choix;
    EXPECT_EQ(imprimes(), c.attendus);
  }
  // Sorted by class in the list, 5B before 6A, a student without class last.
  E::ColonneTriListe = E::ColClasse;
  const std::vector<Cas> parClasse = {
      {"the selection", WinPrUtl::ChoixSelection, {{b_, e_.c5B}}},
      {"the extraction", WinPrUtl::ChoixExtraction, {{a_, e_.c6A}, {c_, 0}}},
      {"all", WinPrUtl::ChoixTout, {{b_, e_.c5B}, {a_, e_.c6A}, {c_, 0}}},
  };
  for (const Cas& c : parClasse) {
    SCOPED_TRACE(std::string("by class: ") + c.nom);
    WinPrUtl::ChoixRessourcesImprimees = c.choix;
    EXPECT_EQ(imprimes(), c.attendus);
  }
  E::ColonneTriListe = E::ColPrenom;
  WinPrUtl::ChoixRessourcesImprimees = WinPrUtl::ChoixTout;
  EXPECT_EQ(imprimes(), (std::vector<P>{{b_, e_.c5B}, {a_, e_.c6A}, {c_, 0}}))
      << "Éloïse, jean-paul marie, Luc";
  E::ColonneTriListe = E::ColNom;
  // The print reaches them through its hook once the list is started.
  ASSERT_TRUE(WinPrZem::ServicesImpression.ElevesAImprimer);
  EXPECT_EQ(WinPrZem::ServicesImpression.ElevesAImprimer().size(), 3u);
  WinPrUtl::ChoixRessourcesImprimees = choix;
  Traces::ViderListe(selection);
}

}  // namespace liste_eleves
}  // namespace
}  // namespace zem::tests
