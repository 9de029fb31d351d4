#pragma once
// A base for the tests of the web publication: a new base whose file lies
// in a temporary folder (its publication beside it), scripted answers, and
// the resources the tests publish.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/BaseDeTest.h"
#include "framework/DateHeure.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

class QImage;

namespace zem::tests {

// A picture of a colour, as the print engine would hand a page.
QImage PageDessinee(unsigned couleur, int largeur = 40, int hauteur = 30);

std::uint32_t ClasseDeTest(const char* nom);
std::uint32_t SalleDeTest(const char* nom);
std::uint32_t ProfesseurDeTest(const char* nom, const char* prenom, const char* civilite = "");
std::uint32_t ElevePublie(const char* nom, const char* prenom);

// Writes an empty file (its folders made); false when it cannot.
bool Toucher(const std::string& fichier);
// The names of the files of a folder, sorted.
std::vector<std::string> Fichiers(const std::string& dossier);
// Those of them with that extension (".gif"), sorted.
std::vector<std::string> FichiersDExtension(const std::string& dossier,
                                            const std::string& extension);
// The values an XPath expression selects in a page, read by libxml2's HTML
// parser without the network, as the page's code page gives them.
std::vector<std::string> ValeursHtml(const std::string& fichier, const char* xpath);

class SurPublication : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The date of a day of the school year (1 September 2025 is its Monday).
  static TDateTime Jour(int annee, int mois, int jour);
  std::string Base() const { return dossier_.fichier("Ecole/Lycee.zem"); }
  std::string Racine() const { return dossier_.fichier("Ecole/Lycee_Html"); }
  std::vector<std::string> Textes() const;

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::string fichierAvant_;
};

}  // namespace zem::tests
