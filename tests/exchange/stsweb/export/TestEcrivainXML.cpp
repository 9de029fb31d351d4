// The writer of the file sent back to STS-Web, on export rows made by hand:
// the file is read back by a reader of the file's tree written here, which
// knows nothing of the writer's table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "exchange/stsweb/ArticleARE.h"
#include "exchange/stsweb/ArticleAlternance.h"
#include "exchange/stsweb/ArticleTypeAHE.h"
#include "exchange/stsweb/ArticleCours.h"
#include "exchange/stsweb/ArticleDivision.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "exchange/stsweb/ArticleHoraire.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ArticleMatiere.h"
#include "exchange/stsweb/ArticleModCours.h"
#include "exchange/stsweb/ArticleSemaine.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/ArticleUAJ.h"
#include "exchange/stsweb/ArticleAnneeScolaire.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/XMLWriter.h"
#include "framework/DateHeure.h"
#include "store/UtilitaireXML.h"

namespace zem::tests {

// The tree of a file as text: an element's name, its attributes "@name=value",
// its text "=text" when it holds only text, its children in brackets.
std::string ArbreDe(const TNoeudXML& noeud) {
  std::string texte = noeud.Nom();
  for (const TNoeudXML& a : noeud.Attributs()) texte += "@" + a.Nom() + "=" + a.Texte();
  std::vector<TNoeudXML> elements;
  for (const TNoeudXML& e : noeud.Enfants())
    if (e.EstElement()) elements.push_back(e);
  if (elements.empty()) {
    if (!noeud.Texte().empty()) texte += "=" + noeud.Texte();
    return texte;
  }
  texte += "[";
  for (std::size_t i = 0; i < elements.size(); ++i) texte += (i ? " " : "") + ArbreDe(elements[i]);
  return texte + "]";
}

std::string ArbreDuFichier(const std::string& fichier) {
  PDocumentXML document;
  EXPECT_EQ(TUtilitaireXML::CreerDocument(document), nullptr);
  PErreurStatut s = TUtilitaireXML::ChargerFichier(fichier, document, nullptr);
  EXPECT_EQ(s, nullptr) << (s ? s->Message : std::string());
  return s ? std::string() : ArbreDe(document->ElementDocument());
}

std::string Octets(const std::string& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  std::stringstream tampon;
  tampon << flux.rdbuf();
  return tampon.str();
}

namespace {

class EcrivainXML : public FichierSTS {
 protected:
  void SetUp() override {
    FichierSTS::SetUp();
    ie_ = std::make_unique<TImportExport>();
    ie_->Mode = 9;
    ie_->OuvrirTables();
  }

  std::uint32_t Ligne(int table, const std::function<void(TArticle&)>& remplir) {
    auto* t = dynamic_cast<TTableImportExportSTS*>(ie_->Table(table));
    EXPECT_NE(t, nullptr) << table;
    if (!t) return AucuneLigne;
    PErreurStatut s;
    const std::uint32_t n = t->AjouterLigne(remplir, s);
    EXPECT_EQ(s, nullptr) << table << ": " << (s ? s->Message : std::string());
    return n;
  }

  std::uint32_t Individu(std::int32_t id) {
    return Ligne(13, [&](TArticle& a) {
      a.EcrireChaine(TArticleIndividu::ChampTypeRessource, "EPP");
      a.EcrireEntier(TArticleIndividu::ChampId, id);
    });
  }

  std::uint32_t Enseignant(std::uint32_t service, std::uint32_t individu, double heures) {
    return Ligne(22, [&](TArticle& a) {
      a.EcrireCardinal(TArticleEnseignant::ChampNumeroService, service);
      a.EcrireChaine(TArticleEnseignant::ChampTypeRessource, "EPP");
      a.EcrireCardinal(TArticleEnseignant::ChampNumeroIndividu, individu);
      a.EcrireReel(TArticleEnseignant::ChampHeuresAgent, heures);
      a.EcrireReel(TArticleEnseignant::ChampTauxPonderation, 1);
    });
  }

  // A small export: the parameters, one day, one alternation of two weeks,
  // two teachers of one service of a division (one with a course), and a
  // group whose name holds a character ISO-8859-15 lacks.
  void RemplirExport() {
    Ligne(1, [](TArticle& a) { a.EcrireChaine(TArticleUAJ::ChampCode, "0330001A"); });
    Ligne(2, [](TArticle& a) { a.EcrireCardinal(TArticleAnneeScolaire::ChampAnnee, 2026); });
    Ligne(26, [](TArticle& a) {
      a.EcrireCardinal(TArticleHoraire::ChampJour, 2);
      a.EcrireChaine(TArticleHoraire::ChampDebutCours, "0800");
      a.EcrireChaine(TArticleHoraire::ChampFinCours, "1700");
    });
    const std::uint32_t alternance = Ligne(27, [](TArticle& a) {
      a.EcrireChaine(TArticleAlternance::ChampCode, "H");
      a.EcrireChaine(TArticleAlternance::ChampLibelleCourt, "H");
    });
    // Written in date order, whatever the order the rows were made in.
    for (const int jour : {14, 7})
      Ligne(28, [&](TArticle& a) {
        a.EcrireCardinal(TArticleSemaine::ChampNumeroAlternance, alternance);
        a.EcrireDateHeure(TArticleSemaine::ChampDateDebut, EncodeDate(2026, 9, jour));
      });
    const std::uint32_t matiere =
        Ligne(10, [](TArticle& a) { a.EcrireChaine(TArticleMatiere::ChampCode, "030201"); });
    const std::uint32_t mode =
        Ligne(8, [](TArticle& a) { a.EcrireChaine(TArticleModCours::ChampCode, "CG"); });
    const std::uint32_t division =
        Ligne(15, [](TArticle& a) { a.EcrireChaine(TArticleDivision::ChampCode, "6A"); });
    service_ = Ligne(17, [&](TArticle& a) {
      a.EcrireCardinal(TArticleService::ChampNumeroMatiere, matiere);
      a.EcrireCardinal(TArticleService::ChampNumeroModCours, mode);
      a.EcrireCardinal(TArticleService::ChampNumeroStructure, division);
      a.EcrireBooleen(TArticleService::ChampEstGroupe, false);
      a.EcrireReel(TArticleService::ChampHeure, 3.5);
      a.EcrireBooleen(TArticleService::ChampCoEnseignement, false);
    });
    const std::uint32_t premier = Individu(1234);
    const std::uint32_t second = Individu(99);
    const std::uint32_t enseignant = Enseignant(service_, premier, 1.5);
    // Only an individual with AHE hours or an allowance is written.
    const std::uint32_t type =
        Ligne(4, [](TArticle& a) { a.EcrireChaine(TArticleTypeAHE::ChampCode, "A1"); });
    Ligne(24, [&](TArticle& a) {
      a.EcrireCardinal(TArticleARE::ChampNumeroIndividu, premier);
      a.EcrireCardinal(TArticleARE::ChampNumeroAHE, type);
      a.EcrireReel(TArticleARE::ChampHeures, 1.5);
    });
    Enseignant(service_, second, 2);
    Ligne(29, [&](TArticle& a) {
      a.EcrireCardinal(TArticleCours::ChampNumeroEnseignant, enseignant);
      a.EcrireCardinal(TArticleCours::ChampNumeroAlternance, alternance);
      a.EcrireCardinal(TArticleCours::ChampJourSemaine, 2);
      a.EcrireChaine(TArticleCours::ChampHeureDebut, "0800");
      a.EcrireChaine(TArticleCours::ChampDuree, "0130");
    });
    Ligne(16, [](TArticle& a) {
      a.EcrireChaine(TArticleGroupe::ChampCode, "LATIN");
      a.EcrireChaine(TArticleGroupe::ChampLibelleLong, "Latin ½ étude");
      a.EcrireCardinal(TArticleGroupe::ChampEffectifPrevu, 20);
      a.EcrireCardinal(TArticleGroupe::ChampEffectifMax, 25);
    });
  }

  PErreurStatut Ecrire(const std::string& fichier) {
    TXMLWriter ecrivain(*ie_, nullptr, "ZEM_STS");
    return ecrivain.Ecrire(fichier);
  }

  std::uint32_t service_ = 0;
};

TEST_F(EcrivainXML, TheFileHasTheTreeOfTheExport) {
  RemplirExport();
  const std::string fichier = dossier_.fichier("export.xml");
  PErreurStatut s = Ecrire(fichier);
  ASSERT_EQ(s, nullptr) << s->Message;
  EXPECT_EQ(
      ArbreDuFichier(fichier),
      "ZEM_STS["
      "PARAMETRES[UAJ=0330001A ANNEE_SCOLAIRE=2026 APPLICATION_SOURCE=EDITEUR_PRIVE] "
      "DONNEES["
      "HORAIRES[HORAIRE@JOUR=2[DEBUT_COURS=0800 FIN_COURS=1700]] "
      "ALTERNANCES[ALTERNANCE@CODE=H[LIBELLE_COURT=H LIBELLE_LONG "
      "SEMAINES[DATE_DEBUT_SEMAINE=2026-09-07 DATE_DEBUT_SEMAINE=2026-09-14]]] "
      "INDIVIDUS[INDIVIDU@ID=1234[INDEMNITES ARES[ARE[CODE_ARE=A1 HEURES=1.5]]]] "
      "STRUCTURE["
      "DIVISIONS[DIVISION@CODE=6A[SERVICES[SERVICE@CODE_MATIERE=030201@CODE_MOD_COURS=CG["
      "HEURES_STRUCTURE=3.5 CO_ENS=false ENSEIGNANTS["
      "ENSEIGNANT@TYPE=EPP@ID=1234[HEURES_AGENT=1.5 COURS_RATTACHES[COURS[CODE_ALTERNANCE=H "
      "JOUR=2 HEURE_DEBUT=0800 DUREE=0130]]] "
      "ENSEIGNANT@TYPE=EPP@ID=99[HEURES_AGENT=2]]]]]] "
      "GROUPES[GROUPE@CODE=LATIN[LIBELLE_LONG=Latin ½ étude EFFECTIF_PREVU=20 "
      "EFFECTIF_MAX_ZEM=25 DIVISIONS_APPARTENANCE SERVICES]]]]]");
  // The declaration says what the bytes are: "é" is one byte of
  // ISO-8859-15, "½" is none and goes as a character reference.
  const std::string octets = Octets(fichier);
  EXPECT_EQ(octets.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
  EXPECT_NE(octets.find("Latin &#189; \xE9tude"), std::string::npos);
}

TEST_F(EcrivainXML, ARecordThatCannotBeWrittenWritesNoFile) {
  RemplirExport();
  // Three more courses of the first teacher, by day; the second names an
  // alternation row that does not exist. Whatever the record after it
  // gives, the file would lack it: no file is written.
  for (const std::uint32_t jour : {3u, 4u, 5u})
    Ligne(29, [&](TArticle& a) {
      a.EcrireCardinal(TArticleCours::ChampNumeroEnseignant, 1);
      a.EcrireCardinal(TArticleCours::ChampNumeroAlternance, jour == 4 ? 50 : 1);
      a.EcrireCardinal(TArticleCours::ChampJourSemaine, jour);
      a.EcrireChaine(TArticleCours::ChampHeureDebut, "1000");
      a.EcrireChaine(TArticleCours::ChampDuree, "0100");
    });
  const std::string fichier = dossier_.fichier("export.xml");
  PErreurStatut s = Ecrire(fichier);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
  EXPECT_FALSE(std::filesystem::exists(fichier));
}

TEST_F(EcrivainXML, ATableNotOpenIsAnError) {
  ie_->FermerTables();
  const std::string fichier = dossier_.fichier("export.xml");
  PErreurStatut s = Ecrire(fichier);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "Table non chargée");
  EXPECT_FALSE(std::filesystem::exists(fichier));
}

TEST_F(EcrivainXML, TheServicesWriterServesDivisionsAndGroupsAndCountsOncePerParent) {
  RemplirExport();
  TXMLWriter racine(*ie_, nullptr, "ZEM_STS");
  TStructureExportSTSWeb structure(*ie_);
  structure.Construire(racine);
  TXMLWriter* services = structure.Trouver("SERVICES");
  ASSERT_NE(services, nullptr);
  ASSERT_EQ(services->Parents.size(), 2u);
  EXPECT_EQ(services->Parents[0]->Balise, "DIVISION");
  EXPECT_EQ(services->Parents[1]->Balise, "GROUPE");
  EXPECT_EQ(structure.Trouver("COURS_RATTACHES")->SupprimerSiVide, true);
  EXPECT_EQ(structure.Trouver("SERVICES")->SupprimerSiVide, false);
  // 1 service, 2 teachers, 1 course under each of the two parents.
  EXPECT_EQ(services->NombreArticlesAEcrire(), 4);
  // Every row a writer writes once (the subjects, course modes and AHE
  // types are none), the service's subtree twice.
  EXPECT_EQ(racine.NombreArticlesAEcrire(), 15 + 4);
}

}  // namespace
}  // namespace zem::tests
