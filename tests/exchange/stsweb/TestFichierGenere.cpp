// The national staff-and-services file of a generated school, written by
// the generator's own XML writer: valid against the program's schema,
// declared and written in ISO-8859-15, and read by the program's record
// kinds into national tables that hold the base's establishment, subjects,
// classes, groups, memberships, formations and programmes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/XMLReader.h"
#include "generateur/DossierGep.h"
#include "generateur/FichierSTSWeb.h"
#include "generateur/Generateur.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/UtilitaireXML.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

class FichierGenere : public FichierSTS {
 protected:
  // The school generated, given its identity, and its file written: the
  // lycée's structure with fewer courses (the benchmark reads the whole).
  std::string Generer(bool lycee) {
    std::string erreur;
    EXPECT_TRUE(Gen::Generer(1, lycee ? Gen::LyceeAllege() : Gen::College(), base_, &erreur)) << erreur;
    if (!lycee) {
      EXPECT_TRUE(Gen::AjouterFormations(base_, &erreur)) << erreur;
    }
    EXPECT_TRUE(Gen::DonnerIdentiteEtablissement(lycee));
    const std::string fichier = dossier_.fichier(lycee ? "Lycee-STS.xml" : "College-STS.xml");
    EXPECT_TRUE(Gen::EcrireFichierSTSWeb(fichier, base_, &erreur)) << erreur;
    return fichier;
  }
  static PErreurStatut Valider(const std::string& fichier) {
    PDocumentXML document;
    PErreurStatut s = TUtilitaireXML::CreerDocument(document);
    if (!s) s = TUtilitaireXML::ChargerFichier(fichier, document, nullptr);
    if (!s) s = TUtilitaireXML::ValiderParSchema(document, XMLReader::CheminSchema(), nullptr);
    return s;
  }
  // Every code the file refers to that none of its records defines, as
  // "ELEMENT FIELD=value".
  static std::vector<std::string> ReferencesSansArticle(const std::string& fichier) {
    PDocumentXML document;
    EXPECT_EQ(TUtilitaireXML::CreerDocument(document), nullptr);
    EXPECT_EQ(TUtilitaireXML::ChargerFichier(fichier, document, nullptr), nullptr);
    // A field, as an attribute or as a child element.
    const auto champ = [](const TNoeudXML& n, const char* nom) {
      std::string v = n.Attribut(nom);
      for (const TNoeudXML& e : n.Enfants())
        if (v.empty() && e.EstElement() && e.Nom() == nom) v = e.Texte();
      return v;
    };
    // Element and field of the code, the element of the record it names.
    const std::vector<std::tuple<std::string, const char*, std::string>> liens = {
        {"ENSEIGNANT", "ID", "INDIVIDU"},       {"SERVICE", "CODE_MATIERE", "MATIERE"},
        {"SERVICE", "CODE_MOD_COURS", "MOD_COURS"}, {"PROF_PRINC", "CODE_STRUCTURE", "DIVISION"},
        {"DIVISION_APPARTENANCE", "CODE", "DIVISION"}, {"MEF_APPARTENANCE", "CODE", "MEF"},
        {"PROGRAMME", "CODE_MEF", "MEF"},        {"PROGRAMME", "CODE_MATIERE", "MATIERE"},
        {"INDIVIDU", "CIVILITE", "CIVILITE"},    {"MEF", "MEFSTAT4", "MEFSTAT4"}};
    std::map<std::string, std::set<std::string>> codes;  // element -> its records' codes
    std::vector<std::pair<TNoeudXML, std::string>> elements;
    std::vector<TNoeudXML> pile{document->ElementDocument()};
    while (!pile.empty()) {
      const TNoeudXML n = pile.back();
      pile.pop_back();
      for (const TNoeudXML& e : n.Enfants())
        if (e.EstElement()) {
          elements.emplace_back(e, e.Nom());
          pile.push_back(e);
        }
    }
    for (const auto& [e, nom] : elements)
      codes[nom].insert(champ(e, nom == "INDIVIDU" ? "ID" : "CODE"));
    std::vector<std::string> manquantes;
    for (const auto& [e, nom] : elements)
      for (const auto& [element, champReference, cible] : liens) {
        if (nom != element) continue;
        const std::string code = champ(e, champReference);
        if (code.empty() || !codes[cible].count(code)) manquantes.push_back(nom + " " + champReference + "=" + code);
      }
    return manquantes;
  }
  Gen::TBaseGeneree base_;
};

TEST_F(FichierGenere, TheCollegesFileIsValidAndWrittenInIso885915) {
  const std::string fichier = Generer(false);
  const PErreurStatut s = Valider(fichier);
  EXPECT_EQ(s, nullptr) << s->Message;
  std::ifstream f(fichier, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(octets.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
  // An accented first name of the base, é being the same byte in both code
  // pages, and no UTF-8 left in the file.
  std::string accentue;
  for (const std::uint32_t p : base_.Professeurs) {
    const std::string prenom = WinProfesseur::Unite().Vue()[p].Prenom.str();
    if (prenom.find('\xE9') != std::string::npos) accentue = prenom;
  }
  ASSERT_FALSE(accentue.empty());
  EXPECT_NE(octets.find("<PRENOM>" + accentue + "</PRENOM>"), std::string::npos);
  EXPECT_EQ(octets.find("\xC3\xA9"), std::string::npos);
  EXPECT_EQ(ReferencesSansArticle(fichier), std::vector<std::string>{});
}

TEST_F(FichierGenere, TheLyceesFileIsValid) {
  const std::string fichier = Generer(true);
  const PErreurStatut s = Valider(fichier);
  EXPECT_EQ(s, nullptr) << s->Message;
  EXPECT_GT(WinMEF::Unite().Nombre(), 0u);
  EXPECT_EQ(ReferencesSansArticle(fichier), std::vector<std::string>{});
}

TEST_F(FichierGenere, TheCollegesFileFillsTheNationalTablesWithTheBasesStructure) {
  const std::string fichier = Generer(false);
  // The base's records, as the file should bring them back.
  std::set<std::string> classes, groupes, matieres, parties;
  for (const std::uint32_t c : base_.Classes) classes.insert(WinClasse::Unite().Vue()[c].Nom.str());
  for (const std::uint32_t g : base_.Groupes) groupes.insert(WinGroupe::Unite().Vue()[g].Nom.str());
  for (const std::uint32_t m : base_.Matieres) matieres.insert(WinMatiere::Unite().Vue()[m].Code.str());
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationGroupeComposante::Unite().Tampon();
    const std::uint32_t c = r.GenreComposante == 2 ? r.Composante : WinPartieDeClasse::Unite().Vue()[r.Composante].Classe;
    parties.insert(decltype(TDivisionGEP::Nom)(WinClasse::Unite().Vue()[c].Nom.str() + " " +
                                               WinGroupe::Unite().Vue()[r.Groupe].Nom.str())
                       .str());
    return false;
  });
  std::set<std::pair<std::uint32_t, std::uint32_t>> programmes;
  WinRelationMatiereMEF::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationMatiereMEF::Unite().Tampon();
    if (r.Matiere) programmes.insert({r.MEF, r.Matiere});
    return false;
  });
  const std::size_t mefs = std::size_t{WinMEF::Unite().Nombre()}, classesMef = std::size_t{WinRelationClasseMEF::Unite().Nombre()};
  ASSERT_GT(mefs, 0u);
  ASSERT_FALSE(parties.empty());
  ASSERT_FALSE(programmes.empty());

  std::set<std::string> professeurs;
  for (const std::uint32_t p : base_.Professeurs)
    professeurs.insert(WinProfesseur::Unite().Vue()[p].Nom.str());
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 1;
  ie_->Etablissement = etablissement;
  ie_->OuvrirTables();
  {
    TXMLReader lecteur(*ie_, nullptr, 0, nullptr);
    const PErreurStatut s = lecteur.Lire(fichier);
    ASSERT_EQ(s, nullptr) << s->Message;
  }
  const PErreurStatut s = Transferer();
  ASSERT_EQ(s, nullptr) << s->Message;

  std::set<std::string> divisionsLues, partiesLues, groupesLus, matieresLues;
  WinDivisionGEP::ParcourirDivisionsGEPDEtablissement(etablissement, [&] {
    const TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    (d.Partie ? partiesLues : divisionsLues).insert(d.Nom.str());
    return false;
  });
  WinGroupeGEP::Unite().Parcourir(0, [&] {
    groupesLus.insert(WinGroupeGEP::Unite().Tampon()->Nom.str());
    return false;
  });
  WinMatiereGEP::Unite().Parcourir(0, [&] {
    matieresLues.insert(WinMatiereGEP::Unite().Tampon()->Code.str());
    return false;
  });
  EXPECT_EQ(divisionsLues, classes);
  EXPECT_EQ(partiesLues, parties);
  EXPECT_EQ(groupesLus, groupes);
  EXPECT_EQ(matieresLues, matieres);
  // Each part linked to its class and to its group.
  EXPECT_EQ(std::size_t{WinRelationGroupeDivisionGEP::Unite().Nombre()}, 2 * parties.size());
  EXPECT_EQ(std::size_t{WinMEFGEP::Unite().Nombre()}, mefs);
  EXPECT_EQ(std::size_t{WinRelationDivisionMEFGEP::Unite().Nombre()}, classesMef);
  EXPECT_EQ(std::size_t{WinRelationMatiereMEFGEP::Unite().Nombre()}, programmes.size());
  EXPECT_GT(std::size_t{WinMEFStat4GEP::Unite().Nombre()}, 0u);
  // Every teacher of the base, with a service for each of its teachings.
  std::set<std::string> professeursLus;
  WinProfesseurGEP::ParcourirProfesseursGEPDEtablissement(etablissement, [&] {
    professeursLus.insert(WinProfesseurGEP::Unite().Tampon()->Nom.str());
    return false;
  });
  EXPECT_EQ(professeursLus, professeurs);
  ASSERT_GT(ie_->NombreArticles("TTableImportExportService"), 0);
  WinServiceGEP::Unite().Parcourir(0, [&] {
    const TServiceGEP& service = *WinServiceGEP::Unite().Tampon();
    EXPECT_NE(service.MatiereGEP, 0u);
    EXPECT_NE(service.GroupeGEP, 0u);
    EXPECT_NE(service.ModaliteGEP, 0u);
    return false;
  });
  EXPECT_GE(std::int64_t{WinServiceGEP::Unite().Nombre()},
            std::int64_t{ie_->NombreArticles("TTableImportExportService")});
  // The principal teachers read, each of an individual the base took.
  auto* principaux = ie_->Table(14);
  ASSERT_NE(principaux, nullptr);
  EXPECT_GT(principaux->NombreArticles, 0);
  for (std::int32_t n = 1; n <= principaux->NombreArticles; ++n) {
    std::uint32_t gep = 0;
    EXPECT_TRUE(ie_->NumeroAssocie(13, principaux->Article(static_cast<std::uint32_t>(n))->LireCardinal(0), gep));
  }
  // The file's four course modes.
  EXPECT_EQ(std::size_t{WinModaliteGEP::Unite().Nombre()}, 4u);
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement));
  EXPECT_EQ(WinEtablissement::NumeroRNEEtablissementCourant(), "0750042K");
  EXPECT_EQ(WinEtablissement::Unite().Tampon()->Nom.str(), "COLLEGE JEAN MOULIN");
  std::string incorrectes;
  for (const std::string& t : Gen::TablesIncorrectes()) incorrectes += t + " ";
  EXPECT_EQ(incorrectes, "");
}

}  // namespace
}  // namespace zem::tests
