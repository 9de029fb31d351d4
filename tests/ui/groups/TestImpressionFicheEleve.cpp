// The lines of the student sheets' print: the kinds and cells of a sheet,
// the parts and options side by side whatever their numbers, the birth date
// and the age of majority (a missing date prints nothing), the guardians'
// second column only with a second guardian, and every sheet from a new
// page.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/EcoleDeTest.h"
#include "ui/groups/WinInfosEleve.h"
#include "ui/groups/impressions/WinImpInfosEleveIdent.h"

namespace zem::tests {
namespace {
namespace impression_fiche_eleve {

namespace W = WinImpInfosEleveIdent;
using Traduction::Traduire;

class ImpressionFicheEleve : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    W::Initialiser();
    ASSERT_TRUE(WinPartition::CreerPartition("Options", e_.c6A, false));
    const std::uint32_t options = WinPartition::Unite().NumeroCourant();
    ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Latinistes", e_.c6A, options, false));
    latin_ = WinPartieDeClasse::Unite().NumeroCourant();
    for (const char* code : {"MA", "FR", "AN", "LA", "GR"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, std::string("Matière ") + code));
      matieres_.push_back(WinMatiere::Unite().NumeroCourant());
    }
  }
  // A student of 6A in those parts with those options.
  std::uint32_t Eleve(const char* nom, const std::vector<std::uint32_t>& parties,
                      std::size_t options, TDateTime naissance = 0) {
    const std::uint32_t e = EleveDeTest(nom, "Jean", naissance);
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(e_.c6A, e, 2));
    for (const std::uint32_t p : parties)
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(p, e, 3));
    for (std::size_t o = 0; o < options; ++o)
      EXPECT_TRUE(WinInfosEleve::ModifierOption(e, static_cast<std::uint32_t>(o + 1), matieres_[o]));
    return e;
  }
  // The schooling block's lines from the parts' caption to the regime's,
  // as "cell3|cell6".
  static std::vector<std::string> PartiesEtOptions(const W::TLignesFiche& l) {
    std::vector<std::string> v;
    bool dedans = false;
    for (const W::TLigneFiche& x : l.Lignes()) {
      if (x.Genre == "INTITULEbis" && x.Cellule(3) == Traduire("FicImpInfosEleveIdentParties")) {
        dedans = true;
        continue;
      }
      if (!dedans) continue;
      if (x.Genre != "Scolarite") break;
      v.push_back(x.Cellule(3) + "|" + x.Cellule(6));
    }
    return v;
  }
  std::uint32_t latin_ = 0;
  std::vector<std::uint32_t> matieres_;
};

TEST_F(ImpressionFicheEleve, PartsAndOptionsStandSideBySide) {
  const std::string o1 = "MA - Matière MA", o2 = "FR - Matière FR", o3 = "AN - Matière AN",
                    o4 = "LA - Matière LA", o5 = "GR - Matière GR";
  struct Cas {
    std::vector<std::uint32_t> parties;
    std::size_t options;
    std::vector<std::string> lignes;
  };
  const std::vector<Cas> cas = {
      // Three parts, five options: two lines of options alone.
      {{e_.anglais, e_.g1, latin_}, 5,
       {"Anglais|" + o1, "G1|" + o2, "Latinistes|" + o3, "|" + o4, "|" + o5}},
      // No part, two options.
      {{}, 2, {"|" + o1, "|" + o2}},
      // Two parts, no option: the regime follows the second part.
      {{e_.anglais, e_.g1}, 0, {"Anglais|", "G1|"}},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(n);
    const std::uint32_t e = Eleve(("ELEVE" + std::to_string(++n)).c_str(), c.parties, c.options);
    W::TLignesFiche l(200);
    W::AjouterFiche(e, Now(), l);
    EXPECT_EQ(PartiesEtOptions(l), c.lignes);
  }
}

TEST_F(ImpressionFicheEleve, TheSheetHasItsKindsAndStartsEachStudentOnANewPage) {
  const std::uint32_t a = Eleve("ARNAUD", {e_.anglais}, 1), b = Eleve("BLANC", {}, 0);
  W::TLignesFiche une(200);
  W::AjouterFiche(a, Now(), une);
  std::vector<std::string> genres;
  for (const W::TLigneFiche& x : une.Lignes())
    if (!x.Genre.empty() && (genres.empty() || genres.back() != x.Genre)) genres.push_back(x.Genre);
  const std::vector<std::string> debut = {"TITREPAGE", "TITRE", "INTITULE", "IdentNom", "INTITULE",
                                          "INTITULE2", "IdentNaissance", "INTITULE", "INTITULE3",
                                          "IdentEMailEtTel", "DerniereLigneBloc", "TITRE"};
  ASSERT_GE(genres.size(), debut.size());
  EXPECT_EQ(std::vector<std::string>(genres.begin(), genres.begin() + 12), debut);
  EXPECT_EQ(une[3].Cellule(1), "Jean ARNAUD");
  EXPECT_EQ(une.Lignes().back().Genre, "");
  // Two sheets, each from a page of 70 lines; a sheet longer than its page
  // goes on, the next one still from a new page.
  for (const int parPage : {70, 40}) {
    SCOPED_TRACE(parPage);
    W::TLignesFiche deux(parPage);
    ASSERT_TRUE(W::ConstruireLignes({a, b}, Now(), deux));
    EXPECT_EQ(deux.Nombre() % static_cast<std::uint32_t>(parPage), 0u);
    std::vector<std::uint32_t> titres;
    for (std::uint32_t i = 1; i <= deux.Nombre(); ++i)
      if (deux[i].Genre == "TITREPAGE") titres.push_back(i);
    ASSERT_EQ(titres.size(), 2u);
    EXPECT_EQ((titres[1] - 3) % static_cast<std::uint32_t>(parPage), 0u);
  }
  // No line a page: nothing built (the padding divided by it).
  W::TLignesFiche aucune(0);
  EXPECT_FALSE(W::ConstruireLignes({a}, Now(), aucune));
  EXPECT_TRUE(aucune.Vide());
}

// The birth date printed the zero date for a student without one, and the
// age was a count of days: nothing now, and the 18th birthday decides.
TEST_F(ImpressionFicheEleve, TheBirthDateAndTheAgeOfMajority) {
  const TDateTime maintenant = EncodeDate(2026, 12, 16) + 0.5;
  const std::string majeur = Traduire("FicImpInfosEleveIdentMajeur"),
                    mineur = Traduire("FicImpInfosEleveIdentMineur");
  struct Cas {
    TDateTime naissance, maintenant;
    std::string texte;
  };
  for (const Cas& c :
       {Cas{0, maintenant, ""},
        Cas{EncodeDate(2008, 12, 16), maintenant, "16/12/2008  " + majeur},
        Cas{EncodeDate(2008, 12, 17), maintenant, "17/12/2008  " + mineur},
        // The 18th birthday, 6575 days after a birth before five 29 Februaries:
        // of age, though not "more than 6575 days" old.
        Cas{EncodeDate(2008, 2, 27), EncodeDate(2026, 2, 27) + 0.1, "27/02/2008  " + majeur},
        // Born on 29 February: of age on 1 March of a common year.
        Cas{EncodeDate(2008, 2, 29), EncodeDate(2026, 2, 28) + 0.9, "29/02/2008  " + mineur},
        Cas{EncodeDate(2008, 2, 29), EncodeDate(2026, 3, 1), "29/02/2008  " + majeur}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(W::TexteNaissance(c.naissance, c.maintenant), c.texte);
  }
  const std::uint32_t e = Eleve("SANSDATE", {}, 0);
  W::TLignesFiche l(200);
  W::AjouterFiche(e, maintenant, l);
  for (const W::TLigneFiche& x : l.Lignes()) {
    if (x.Genre == "IdentNaissance") {
      EXPECT_EQ(x.Cellule(3), "");
    }
  }
}

TEST_F(ImpressionFicheEleve, WithoutASecondGuardianTheRightColumnStaysEmpty) {
  const std::uint32_t e = Eleve("SEUL", {}, 0);
  W::TLignesFiche l(200);
  W::AjouterFiche(e, Now(), l);
  bool responsables = false;
  int legendes = 0;
  for (const W::TLigneFiche& x : l.Lignes()) {
    if (x.Genre == "TITRE") responsables = x.Cellule(1) == Traduire("FicImpInfosEleveIdentResponsables");
    if (!responsables) continue;
    EXPECT_EQ(x.Cellule(6), "") << x.Genre;
    if (x.Genre == "INTITULEbis") ++legendes;
    EXPECT_FALSE(x.SMS1 || x.SMS2);
  }
  // The captions of the first column stay.
  EXPECT_EQ(legendes, 7);
}

}  // namespace impression_fiche_eleve
}  // namespace
}  // namespace zem::tests
