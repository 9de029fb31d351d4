// A generated base written with the settings file the program writes beside
// it, then opened again as the program opens a base, its settings read: the
// file is read to its end, and the classes the generator extracted are the
// ones extracted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "generateur/Generateur.h"
#include "generateur/ParametresExemple.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetConne.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace U = WinParametreUtilisateur;

// The names of the classes extracted, the default class left out.
std::set<std::string> ClassesExtraites() {
  std::set<std::string> noms;
  WinClasse::Unite().Parcourir(0, [&noms] {
    const TClasse& c = *WinClasse::Unite().Tampon();
    if (c.EstExtraite && WinClasse::Unite().NumeroCourant() != WinClasse::NumeroClasseParDefaut())
      noms.insert(c.Nom.str());
    return false;
  });
  return noms;
}

// How many subjects and teachers are extracted, the default records left
// out.
std::pair<std::uint32_t, std::uint32_t> MatieresEtProfesseursExtraits() {
  std::uint32_t matieres = 0, professeurs = 0;
  WinMatiere::Unite().Parcourir(0, [&matieres] {
    matieres += WinMatiere::Unite().Tampon()->EstExtraite ? 1 : 0;
    return false;
  });
  WinProfesseur::Unite().Parcourir(0, [&professeurs] {
    professeurs += WinProfesseur::Unite().Tampon()->EstExtrait ? 1 : 0;
    return false;
  });
  return {matieres, professeurs};
}

TEST(ParametresExemple, TheBaseOpenedAgainReadsItsWholeSettingsFileAndKeepsAThirdOfItsClassesExtracted) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  generateur::TProgrammeDeBase programme(generateur::ModulesDesParametres());
  // Every share of the file has its unit: none is missing from what is
  // written.
  for (std::size_t s = 0; s < U::NombreSections; ++s)
    EXPECT_TRUE(U::SectionDefinie(static_cast<U::TSection>(s))) << "section " << s;
  programme.NouvelleBase(0);
  generateur::TTaille taille = generateur::College();
  taille.Eleves = 0;
  taille.Cours = 40;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(7, taille, base, &erreur)) << erreur;
  ASSERT_GE(base.Classes.size(), 6u);
  generateur::ExtraireUnTiersDesClasses(base.Classes);
  const std::set<std::string> extraites = ClassesExtraites();
  EXPECT_EQ(extraites.size(), (base.Classes.size() + 2) / 3);
  // The other lists open whole, as without a settings file.
  const auto autres = MatieresEtProfesseursExtraits();
  EXPECT_GT(autres.first, 0u);
  EXPECT_GT(autres.second, 0u);

  DossierTemporaire d;
  const std::string fichier = (d.chemin() / "Exemple.ZEM").string();
  ASSERT_TRUE(programme.Enregistrer(fichier));
  generateur::EcrireParametresDeLaBase();
  bool cfg = false;
  for (const auto& f : std::filesystem::directory_iterator(d.chemin())) {
    std::string e = f.path().extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::toupper(c); });
    cfg = cfg || e == ".CFG";
  }
  EXPECT_TRUE(cfg);
  programme.Liberer(0);
  ASSERT_TRUE(programme.Charger(fichier, 0));
  NetConne::LireConfigurationBase();
  // A file read short says so in a message: none.
  for (const auto& m : reponses.Messages()) ADD_FAILURE() << m.Texte;
  EXPECT_EQ(ClassesExtraites(), extraites);
  EXPECT_EQ(MatieresEtProfesseursExtraits(), autres);
}

}  // namespace
}  // namespace zem::tests
