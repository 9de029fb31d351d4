// The anomalies the generator adds for the export back to STS-Web, on a
// generated collège: each record is there as the export's pages expect it
// (a course of two teachers and two rooms, a subject the national file
// does not know, a negative tutoring link to the file's AHE, the group of
// 120 students whose name STS-Web refuses, a class of two principal
// teachers), and the school's file, even written after them, names no
// national subject for the subject of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "generateur/FichierSTSWeb.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace anomalies_sts {
namespace {

namespace L = WinRelationCoursRessource;

std::string TexteDuFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(AnomaliesSTSWeb, EachAnomalyIsInTheBaseAsTheExportFindsIt) {
  ReponsesScriptees reponses;
  generateur::TProgrammeDeBase programme;
  programme.NouvelleBase(0);
  generateur::TTaille taille = generateur::College();
  taille.Cours = 60;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(3, taille, base, &erreur)) << erreur;
  ASSERT_TRUE(generateur::DonnerIdentiteEtablissement(false));
  generateur::TAnomaliesSTSWeb a;
  ASSERT_TRUE(generateur::AjouterAnomaliesSTSWeb(base, &a, &erreur)) << erreur;

  // The links of each course, by genre.
  const auto nombre = [](std::uint32_t cours, std::uint8_t genre) {
    return L::RelationsDuCours(cours, genre).size();
  };
  struct Cas {
    const char* Quoi;
    std::uint32_t Cours;
    std::size_t Professeurs, Salles, Classes, Groupes;
  };
  const Cas cas[] = {
      {"two teachers and two rooms", a.CoursDeuxSalles, 2, 2, 1, 0},
      {"the subject of its own", a.CoursDeLaMatiere, 1, 0, 1, 0},
      {"the group's", a.CoursDuGroupe, 1, 0, 4, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    ASSERT_NE(c.Cours, 0u);
    EXPECT_EQ(nombre(c.Cours, L::Professeur), c.Professeurs);
    EXPECT_EQ(nombre(c.Cours, L::Salle), c.Salles);
    EXPECT_EQ(nombre(c.Cours, L::Classe), c.Classes);
    EXPECT_EQ(nombre(c.Cours, L::Groupe), c.Groupes);
  }
  ASSERT_TRUE(WinCours::AllerAuCours(a.CoursDeLaMatiere));
  EXPECT_EQ(WinCours::Unite().Tampon()->Matiere, a.MatiereSansNationale);
  EXPECT_EQ(std::count(base.Matieres.begin(), base.Matieres.end(), a.MatiereSansNationale), 0);

  ASSERT_TRUE(WinRelationProfAHE::AllerALaRelationProfAHE(a.AHE, a.ProfesseurAHENegatif));
  EXPECT_EQ(WinRelationProfAHE::Unite().Tampon()->DureeAHE, -60);
  const TAHE ahe = WinAHE::Unite().Vue()[a.AHE];
  EXPECT_EQ(ahe.Code.str(), "TUT");
  EXPECT_EQ(ahe.Genre, WinAHE::GenreEtablissement) << "an academy's AHE is not exported at all";

  const TGroupe g = WinGroupe::Unite().Vue()[a.Groupe];
  EXPECT_EQ(g.Nom.str(), "Grp d'anglais");
  EXPECT_EQ(g.Effectif, 120);
  EXPECT_EQ(WinRelationGroupeComposante::NombreDeComposantesDuGroupe(a.Groupe), 4u);

  const TClasse k = WinClasse::Unite().Vue()[a.ClasseDeuxPrincipaux];
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  EXPECT_NE(k.ProfPrincipal, 0u);
  EXPECT_NE(k.ProfPrincipal2, 0u);
  EXPECT_NE(k.ProfPrincipal, parDefaut);
  EXPECT_NE(k.ProfPrincipal2, parDefaut);
  EXPECT_NE(k.ProfPrincipal, k.ProfPrincipal2);

  // The national file knows the tutoring, not the subject of its own.
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("College-STS.xml");
  ASSERT_TRUE(generateur::EcrireFichierSTSWeb(fichier, base, &erreur)) << erreur;
  const std::string xml = TexteDuFichier(fichier);
  EXPECT_NE(xml.find("CODE=\"TUT\""), std::string::npos);
  EXPECT_EQ(xml.find("DP3"), std::string::npos);
  EXPECT_EQ(xml.find("Découverte professionnelle"), std::string::npos);
}

}  // namespace
}  // namespace anomalies_sts
}  // namespace zem::tests
