// A save that fails at any write, flush to disk, rename or link leaves the
// base's name holding a whole base, byte for byte the previous one or the new
// one, and says that it failed.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TablesDeTest.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Octets = std::vector<std::uint8_t>;
using FluxFichier::TOperation;

// Fails the k-th operation of a kind (counted from the installation).
class Panne {
 public:
  Panne(TOperation genre, int k, int code = EIO) {
    FluxFichier::DefinirInjecteur([this, genre, k, code](TOperation op, const std::string&) {
      if (op != genre) return 0;
      ++vus_;
      if (vus_ != k) return 0;
      declenchee_ = true;
      return code;
    });
  }
  ~Panne() { FluxFichier::DefinirInjecteur(nullptr); }
  bool Declenchee() const { return declenchee_; }
  int Vus() const { return vus_; }

 private:
  int vus_ = 0;
  bool declenchee_ = false;
};

class Pannes : public ::testing::TestWithParam<TOperation> {
 protected:
  void SetUp() override {
    NouvelleBaseTest();
    reponses_.ReponseParDefaut(mrOk);
  }
  void TearDown() override { LibererBasesTest(); }

  TNetBase& Base() { return *NetBase::Bases[0]; }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
};

TEST_P(Pannes, TheBaseNameAlwaysHoldsAWholeBase) {
  const TOperation genre = GetParam();
  // Three generations of the base: the one kept as ".BAK", the one on disk,
  // the one being saved.
  AjouterClasse("6A");
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  const Octets ancienne = LireOctets(Fichier("Lycee.ZEM"));
  AjouterEleve("Alice", 2);
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
  for (int i = 0; i < 40; ++i) AjouterEleve("Eleve" + std::to_string(i), 2);
  ASSERT_TRUE(Base().Enregistrer(Fichier("Reference.ZEM"), true));
  const Octets apres = LireOctets(Fichier("Reference.ZEM"));
  ASSERT_NE(avant, apres);

  int k = 1;
  for (;; ++k) {
    // Fresh files: a failed save may leave the backup a second link to the base.
    FluxFichier::Supprimer(Fichier("Lycee.ZEM"));
    FluxFichier::Supprimer(Fichier("Lycee.BAK"));
    EcrireOctets(Fichier("Lycee.ZEM"), avant);
    EcrireOctets(Fichier("Lycee.BAK"), ancienne);
    const std::size_t messages = reponses_.MessagesAffiches().size();
    bool resultat;
    bool declenchee;
    {
      Panne panne(genre, k);
      resultat = Base().Enregistrer(Fichier("Lycee.ZEM"), false);
      declenchee = panne.Declenchee();
    }
    const Octets lu = LireOctets(Fichier("Lycee.ZEM"));
    ASSERT_TRUE(lu == avant || lu == apres) << "operation " << k;
    EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~zem"))) << k;
    EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~bak"))) << k;
    const Octets bak = LireOctets(Fichier("Lycee.BAK"));
    EXPECT_TRUE(bak == ancienne || bak == avant) << k;
    if (resultat) {
      EXPECT_EQ(lu, apres) << k;
      EXPECT_EQ(bak, avant) << k;
      EXPECT_EQ(reponses_.MessagesAffiches().size(), messages) << k;
    } else {
      EXPECT_TRUE(declenchee) << k;
      EXPECT_EQ(lu, avant) << k;
      ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 1) << k;
      EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "L'enregistrement de la base a échoué");
    }
    if (!declenchee) break;
  }
  EXPECT_GT(k, 1) << "the save never met this operation";
}

// A new base is written and renamed into place, never linked: the link is
// not one of its operations.
class PannesNouvelleBase : public Pannes {};

TEST_P(PannesNouvelleBase, ANewBaseIsWholeOrAbsent) {
  const TOperation genre = GetParam();
  for (int i = 0; i < 10; ++i) AjouterClasse("C" + std::to_string(i));
  ASSERT_TRUE(Base().Enregistrer(Fichier("Reference.ZEM"), true));
  const Octets attendu = LireOctets(Fichier("Reference.ZEM"));
  int pannes = 0;
  for (int k = 1;; ++k) {
    FluxFichier::Supprimer(Fichier("Neuve.ZEM"));
    bool resultat, declenchee;
    {
      Panne panne(genre, k);
      resultat = Base().Enregistrer(Fichier("Neuve.ZEM"), false);
      declenchee = panne.Declenchee();
    }
    if (resultat)
      EXPECT_EQ(LireOctets(Fichier("Neuve.ZEM")), attendu) << k;
    else
      EXPECT_FALSE(FluxFichier::Existe(Fichier("Neuve.ZEM"))) << k;
    EXPECT_FALSE(FluxFichier::Existe(Fichier("Neuve.~zem"))) << k;
    if (!declenchee) break;
    ++pannes;
  }
  EXPECT_GT(pannes, 0) << "the save never met this operation";
}

std::string NomOperation(const ::testing::TestParamInfo<TOperation>& cas) {
  switch (cas.param) {
    case TOperation::Ecriture:
      return "Ecriture";
    case TOperation::Synchronisation:
      return "Synchronisation";
    case TOperation::Renommage:
      return "Renommage";
    case TOperation::Lien:
      return "Lien";
  }
  return std::string();
}

INSTANTIATE_TEST_SUITE_P(Operations, Pannes,
                         ::testing::Values(TOperation::Ecriture, TOperation::Synchronisation,
                                           TOperation::Renommage, TOperation::Lien),
                         NomOperation);
INSTANTIATE_TEST_SUITE_P(Operations, PannesNouvelleBase,
                         ::testing::Values(TOperation::Ecriture, TOperation::Synchronisation,
                                           TOperation::Renommage),
                         NomOperation);

// A file system without hard links: the previous base is copied to ".BAK".
TEST(PannesLien, WithoutHardLinksThePreviousBaseIsCopied) {
  DossierTemporaire dossier;
  ReponsesScriptees reponses;
  NouvelleBaseTest();
  TNetBase& base = *NetBase::Bases[0];
  const std::string nom = dossier.fichier("Lycee.ZEM");
  ASSERT_TRUE(base.Enregistrer(nom, false));
  const Octets avant = LireOctets(nom);
  AjouterClasse("6A");
  FluxFichier::DefinirInjecteur(
      [](TOperation op, const std::string&) { return op == TOperation::Lien ? EPERM : 0; });
  const bool resultat = base.Enregistrer(nom, false);
  FluxFichier::DefinirInjecteur(nullptr);
  EXPECT_TRUE(resultat);
  EXPECT_EQ(LireOctets(dossier.fichier("Lycee.BAK")), avant);
  EXPECT_NE(LireOctets(nom), avant);
  LibererBasesTest();
}

}  // namespace
}  // namespace zem::tests
