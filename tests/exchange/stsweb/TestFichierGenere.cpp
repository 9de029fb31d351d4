// The national staff-and-services file of a generated school, written by
// the generator's own XML writer: valid against the program's schema,
// declared and written in ISO-8859-15, and read by the program's record
// kinds into national tables that hold the base's establishment, subjects,
// classes, groups, memberships, formations and programmes. Beside it, a
// second establishment's file that shares none of the school's codes, and
// the teachers' update file whose few changes the update brings in.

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
#include "exchange/stsweb/TableImportExport.h"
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
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/UtilitaireXML.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

// Builds a school in base 1, writes its files and reads them back as XML or through the import.
// base_ keeps the numbers of the generated records, which the tests use to work out what the file
// must contain. The import itself, ie_, and the temporary folder come from the parent fixture.
class FichierGenere : public FichierSTS {
 protected:
  // The school generated, given its identity, and its file written: the
  // lycée's structure with fewer courses (the benchmark reads the whole).
  std::string Generer(bool lycee) {
    std::string erreur;
    EXPECT_TRUE(Gen::Generer(1, lycee ? Gen::LyceeAllege() : Gen::College(), base_, &erreur)) << erreur;
    // Only the collège has its formations added in a separate step. It must come before the
    // writing, since the file is made from the base as it stands then.
    if (!lycee) {
      EXPECT_TRUE(Gen::AjouterFormations(base_, &erreur)) << erreur;
    }
    // The identity is also needed before the writing: the import test reads the number 0750042K
    // and the name COLLEGE JEAN MOULIN back from the file.
    EXPECT_TRUE(Gen::DonnerIdentiteEtablissement(lycee));
    const std::string fichier = dossier_.fichier(lycee ? "Lycee-STS.xml" : "College-STS.xml");
    EXPECT_TRUE(Gen::EcrireFichierSTSWeb(fichier, base_, &erreur)) << erreur;
    return fichier;
  }
  // Each step runs only if the one before it succeeded, so the status returned is that of the
  // first failure. Null means that the file was loaded and accepted by the schema.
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
      // The attribute wins. A child element is read only while the value is still empty, so the
      // first child of that name with a text gives the result, and a field found nowhere gives an
      // empty string.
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
    // The tree is walked with an explicit stack, so the elements are not collected in document
    // order. That does no harm, because no reference is checked before the whole tree has been
    // seen. The root itself is not collected.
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
    // All the codes are gathered before the first check, so a record may be referred to before the
    // place where it is defined. INDIVIDU is the one kind known by its ID instead of its CODE.
    for (const auto& [e, nom] : elements)
      codes[nom].insert(champ(e, nom == "INDIVIDU" ? "ID" : "CODE"));
    std::vector<std::string> manquantes;
    for (const auto& [e, nom] : elements)
      for (const auto& [element, champReference, cible] : liens) {
        // One element can match several links: a SERVICE is checked once for its subject and once
        // for its course mode.
        if (nom != element) continue;
        const std::string code = champ(e, champReference);
        // An empty reference has to be tested apart. Elements without a CODE have put an empty
        // string into their set, so a SERVICE with no subject could otherwise pass as found. It is
        // reported as "SERVICE CODE_MATIERE=".
        if (code.empty() || !codes[cible].count(code)) manquantes.push_back(nom + " " + champReference + "=" + code);
      }
    return manquantes;
  }
  // The school's file and the file of that kind beside it.
  std::pair<std::string, std::string> GenererAvec(Gen::TFichierSTSWeb contenu) {
    // Both files are written from the same base_, with no change to the base in between, so they
    // differ only by what the requested kind of content alters.
    const std::string fichier = Generer(false);
    const std::string autre = Gen::NomFichierSTSWeb(fichier, contenu);
    std::string erreur;
    EXPECT_TRUE(Gen::EcrireFichierSTSWeb(autre, base_, &erreur, contenu)) << erreur;
    return {fichier, autre};
  }
  static PDocumentXML Charger(const std::string& fichier) {
    PDocumentXML document;
    // The checks are EXPECT and not ASSERT because the function returns a value: a fatal assertion
    // needs a void function.
    EXPECT_EQ(TUtilitaireXML::CreerDocument(document), nullptr);
    EXPECT_EQ(TUtilitaireXML::ChargerFichier(fichier, document, nullptr), nullptr);
    return document;
  }
  // Every element of that name under the node, at any depth.
  static std::vector<TNoeudXML> Elements(const TNoeudXML& racine, const std::string& nom) {
    // The matches come in document order, a parent before its descendants. The search goes on
    // inside a match, so nested elements of the same name are found too. The starting node is
    // never part of the result.
    std::vector<TNoeudXML> trouves;
    for (const TNoeudXML& e : racine.Enfants()) {
      if (!e.EstElement()) continue;
      if (e.Nom() == nom) trouves.push_back(e);
      for (const TNoeudXML& f : Elements(e, nom)) trouves.push_back(f);
    }
    return trouves;
  }
  // Looks at direct children only and returns the text of the first match. An absent child and an
  // empty one both give an empty string.
  static std::string Enfant(const TNoeudXML& n, const std::string& nom) {
    for (const TNoeudXML& e : n.Enfants())
      if (e.EstElement() && e.Nom() == nom) return e.Texte();
    return {};
  }
  // A node's attributes and elements as one text, to compare subtrees.
  static std::string Texte(const TNoeudXML& n) {
    // Text nodes give their text, and any other node that is not an element, such as a comment,
    // gives nothing. A GRADE with attribute A of value 1 and text B becomes "<GRADE
    // A=1>B</GRADE>". Attributes are taken in the order the node lists them, so two subtrees that
    // differ only in that order compare as different.
    if (!n.EstElement()) return n.EstTexte() ? n.Texte() : std::string();
    std::string t = "<" + n.Nom();
    for (const TNoeudXML& a : n.Attributs()) t += " " + a.Nom() + "=" + a.Texte();
    t += ">";
    for (const TNoeudXML& e : n.Enfants()) t += Texte(e);
    return t + "</" + n.Nom() + ">";
  }
  // The codes of one kind of records of a file.
  static std::set<std::string> Codes(const std::string& fichier, const std::string& element, const char* champ) {
    // The result is a set, so a code carried by several elements counts once, and an element
    // without the attribute contributes an empty string.
    const PDocumentXML document = Charger(fichier);
    std::set<std::string> codes;
    for (const TNoeudXML& e : Elements(document->ElementDocument(), element)) codes.insert(e.Attribut(champ));
    return codes;
  }
  Gen::TBaseGeneree base_;
};

TEST(NomFichierSTSWeb, TheOtherFilesAreNamedAfterTheSchools) {
  const struct {
    const char* fichier;
    Gen::TFichierSTSWeb contenu;
    const char* attendu;
  } cas[] = {
      {"/d/College-STS.xml", Gen::TFichierSTSWeb::DeuxiemeEtablissement, "/d/College-STS-2.xml"},
      {"/d/College-STS.xml", Gen::TFichierSTSWeb::MiseAJourEnseignants, "/d/College-STS-MAJ.xml"},
      {"/d/Lycee-STS.xml", Gen::TFichierSTSWeb::Etablissement, "/d/Lycee-STS.xml"},
      // A point of the folder is no extension.
      {"/d.x/STS", Gen::TFichierSTSWeb::DeuxiemeEtablissement, "/d.x/STS-2"},
  };
  // The suffix goes before the extension, or at the end of the name when there is none. The
  // school's own file keeps its name.
  for (const auto& c : cas) EXPECT_EQ(Gen::NomFichierSTSWeb(c.fichier, c.contenu), c.attendu) << c.fichier;
}

TEST_F(FichierGenere, TheCollegesFileIsValidAndWrittenInIso885915) {
  const std::string fichier = Generer(false);
  const PErreurStatut s = Valider(fichier);
  // The message is read only if the check fails. On success s is null, and the part after << is
  // not evaluated.
  EXPECT_EQ(s, nullptr) << s->Message;
  std::ifstream f(fichier, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the file begins with this declaration.
  EXPECT_EQ(octets.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
  // An accented first name of the base, é being the same byte in both code
  // pages, and no UTF-8 left in the file.
  std::string accentue;
  // The loop keeps the last first name containing é (byte E9). Which one it is does not matter.
  for (const std::uint32_t p : base_.Professeurs) {
    const std::string prenom = WinProfesseur::Unite().Vue()[p].Prenom.str();
    if (prenom.find('\xE9') != std::string::npos) accentue = prenom;
  }
  // Without such a name the next check would look for an empty PRENOM element and prove nothing
  // about the encoding.
  ASSERT_FALSE(accentue.empty());
  EXPECT_NE(octets.find("<PRENOM>" + accentue + "</PRENOM>"), std::string::npos);
  EXPECT_EQ(octets.find("\xC3\xA9"), std::string::npos);
  EXPECT_EQ(ReferencesSansArticle(fichier), std::vector<std::string>{});
}

TEST_F(FichierGenere, TheLyceesFileIsValid) {
  const std::string fichier = Generer(true);
  const PErreurStatut s = Valider(fichier);
  EXPECT_EQ(s, nullptr) << s->Message;
  // Generer adds no formations in a separate step for a lycée, so they have to come from its
  // structure itself.
  EXPECT_GT(WinMEF::Unite().Nombre(), 0u);
  EXPECT_EQ(ReferencesSansArticle(fichier), std::vector<std::string>{});
}

TEST_F(FichierGenere, TheCollegesFileFillsTheNationalTablesWithTheBasesStructure) {
  // Everything expected is collected from the base before the import starts, so that nothing it
  // writes can slip into the expected values.
  const std::string fichier = Generer(false);
  // The base's records, as the file should bring them back.
  std::set<std::string> classes, groupes, matieres, parties;
  for (const std::uint32_t c : base_.Classes) classes.insert(WinClasse::Unite().Vue()[c].Nom.str());
  for (const std::uint32_t g : base_.Groupes) groupes.insert(WinGroupe::Unite().Vue()[g].Nom.str());
  for (const std::uint32_t m : base_.Matieres) matieres.insert(WinMatiere::Unite().Vue()[m].Code.str());
  // Parcourir places each relation in turn in Tampon and calls the function. Returning false lets
  // the visit continue to the end.
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationGroupeComposante::Unite().Tampon();
    // Genre 2 means that the component is a whole class, and its number is used directly.
    // Otherwise it is a part of a class, whose class has to be looked up.
    const std::uint32_t c = r.GenreComposante == 2 ? r.Composante : WinPartieDeClasse::Unite().Vue()[r.Composante].Classe;
    // A part is expected under the name of its class, a space and the name of its group: class 6A
    // in group G1 gives "6A G1". The name passes through the type of TDivisionGEP::Nom, so that it
    // undergoes the same limits as the stored one before the comparison.
    parties.insert(decltype(TDivisionGEP::Nom)(WinClasse::Unite().Vue()[c].Nom.str() + " " +
                                               WinGroupe::Unite().Vue()[r.Groupe].Nom.str())
                       .str());
    return false;
  });
  std::set<std::pair<std::uint32_t, std::uint32_t>> programmes;
  WinRelationMatiereMEF::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationMatiereMEF::Unite().Tampon();
    // Relations without a subject are left out. The set keeps one entry for each pair of formation
    // and subject, and its size is the number of relations expected after the import.
    if (r.Matiere) programmes.insert({r.MEF, r.Matiere});
    return false;
  });
  const std::size_t mefs = std::size_t{WinMEF::Unite().Nombre()}, classesMef = std::size_t{WinRelationClasseMEF::Unite().Nombre()};
  // With empty tables on both sides the comparisons further down would hold without showing
  // anything, so the structure must be there first.
  ASSERT_GT(mefs, 0u);
  ASSERT_FALSE(parties.empty());
  ASSERT_FALSE(programmes.empty());

  std::set<std::string> professeurs;
  for (const std::uint32_t p : base_.Professeurs)
    professeurs.insert(WinProfesseur::Unite().Vue()[p].Nom.str());
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  // The import is set up by hand here: the mode and the establishment are given before the tables
  // are opened. The establishment is the base's main one, so what is read lands on the school the
  // file was made from.
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = 1;
  ie_->Etablissement = etablissement;
  ie_->OuvrirTables();
  {
    // The reader lives only in this block and is gone before the transfer starts. What it read
    // stays in the tables of ie_.
    TXMLReader lecteur(*ie_, nullptr, 0, nullptr);
    const PErreurStatut s = lecteur.Lire(fichier);
    ASSERT_EQ(s, nullptr) << s->Message;
  }
  const PErreurStatut s = Transferer();
  ASSERT_EQ(s, nullptr) << s->Message;

  std::set<std::string> divisionsLues, partiesLues, groupesLus, matieresLues;
  // The visit is limited to one establishment. Whole classes and parts share one table, and the
  // Partie field decides which set a name goes to.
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
  // Formations and their links to classes come back one for one, so plain counts are compared with
  // those taken before the import.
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
    // Zero stands for no record, so each service must have found its subject, its group and its
    // course mode among the imported ones.
    const TServiceGEP& service = *WinServiceGEP::Unite().Tampon();
    EXPECT_NE(service.MatiereGEP, 0u);
    EXPECT_NE(service.GroupeGEP, 0u);
    EXPECT_NE(service.ModaliteGEP, 0u);
    return false;
  });
  // This is a lower bound: the national table may hold more services than the file has service
  // articles, but none may have been lost.
  EXPECT_GE(std::int64_t{WinServiceGEP::Unite().Nombre()},
            std::int64_t{ie_->NombreArticles("TTableImportExportService")});
  // The principal teachers read, each of an individual the base took.
  auto* principaux = ie_->Table(14);
  ASSERT_NE(principaux, nullptr);
  EXPECT_GT(principaux->NombreArticles, 0);
  // Articles are numbered from 1, and the last number equals NombreArticles, hence the inclusive
  // bound.
  for (std::int32_t n = 1; n <= principaux->NombreArticles; ++n) {
    // Field 0 holds the individual's identifier. NumeroAssocie must find it among the articles of
    // table 13 that were tied to a record of the base, and puts that record's number in gep.
    std::uint32_t gep = 0;
    EXPECT_TRUE(ie_->NumeroAssocie(13, principaux->Article(static_cast<std::uint32_t>(n))->LireCardinal(0), gep));
  }
  // The file's four course modes.
  EXPECT_EQ(std::size_t{WinModaliteGEP::Unite().Nombre()}, 4u);
  // This moves the current record, which the number and the name read next are taken from.
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement));
  EXPECT_EQ(WinEtablissement::NumeroRNEEtablissementCourant(), "0750042K");
  EXPECT_EQ(WinEtablissement::Unite().Tampon()->Nom.str(), "COLLEGE JEAN MOULIN");
  // The names are joined into one string so that a failure prints which tables are incorrect and
  // not just how many.
  std::string incorrectes;
  for (const std::string& t : Gen::TablesIncorrectes()) incorrectes += t + " ";
  EXPECT_EQ(incorrectes, "");
}

TEST_F(FichierGenere, TheSecondEstablishmentHasItsOwnRneDivisionsGroupsAndTeachers) {
  // The first file is the reference. Nothing is imported in this test: the two files are compared
  // with each other as text and codes.
  const auto [fichier, deuxieme] = GenererAvec(Gen::TFichierSTSWeb::DeuxiemeEtablissement);
  const PErreurStatut s = Valider(deuxieme);
  EXPECT_EQ(s, nullptr) << s->Message;
  EXPECT_EQ(ReferencesSansArticle(deuxieme), std::vector<std::string>{});
  const struct {
    const char* element;
    const char* champ;
  } cles[] = {{"UAJ", "CODE"}, {"DIVISION", "CODE"}, {"GROUPE", "CODE"}, {"INDIVIDU", "ID"}};
  for (const auto& c : cles) {
    SCOPED_TRACE(c.element);
    const std::set<std::string> premiers = Codes(fichier, c.element, c.champ);
    const std::set<std::string> seconds = Codes(deuxieme, c.element, c.champ);
    // As many as the school's, none of them the school's.
    EXPECT_EQ(seconds.size(), premiers.size());
    // An empty set would make the loop below pass without checking a single code.
    ASSERT_FALSE(seconds.empty());
    for (const std::string& code : seconds) EXPECT_FALSE(premiers.count(code)) << code;
  }
  // Other people: no teacher of the school by name either.
  const auto personnes = [&](const std::string& f) {
    // People are compared as "NAME FIRSTNAME", because their identifiers have already been shown
    // to differ and would not reveal a person copied under a new one.
    std::set<std::string> noms;
    for (const TNoeudXML& e : Elements(Charger(f)->ElementDocument(), "INDIVIDU"))
      noms.insert(Enfant(e, "NOM_USAGE") + " " + Enfant(e, "PRENOM"));
    return noms;
  };
  const std::set<std::string> ecole = personnes(fichier);
  for (const std::string& nom : personnes(deuxieme)) EXPECT_FALSE(ecole.count(nom)) << nom;
  // The same national nomenclatures.
  EXPECT_EQ(Codes(deuxieme, "MATIERE", "CODE"), Codes(fichier, "MATIERE", "CODE"));
  EXPECT_EQ(Codes(deuxieme, "MEF", "CODE"), Codes(fichier, "MEF", "CODE"));
}

TEST_F(FichierGenere, TheSecondEstablishmentsFileIsReadAsASecondEstablishmentOfTheSchool) {
  const auto [fichier, deuxieme] = GenererAvec(Gen::TFichierSTSWeb::DeuxiemeEtablissement);
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const PErreurStatut s = Importer(2, deuxieme);
  ASSERT_EQ(s, nullptr) << s->Message;
  // The import leaves in ie_ the number of the establishment it filled. It must be a new one, or
  // the school's own data would have been mixed with the second file's.
  ASSERT_NE(ie_->Etablissement, principal);
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(ie_->Etablissement));
  EXPECT_EQ(WinEtablissement::NumeroRNEEtablissementCourant(), "0750043L");
  // Going back to the main establishment shows that the second import did not overwrite its
  // national number.
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(principal));
  EXPECT_EQ(WinEtablissement::NumeroRNEEtablissementCourant(), "0750042K");
  // The second establishment's divisions and teachers are the file's.
  std::set<std::string> divisions, professeurs;
  WinDivisionGEP::ParcourirDivisionsGEPDEtablissement(ie_->Etablissement, [&] {
    const TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    // Parts are skipped because the set is compared with the codes of the file's DIVISION records,
    // which stand for whole classes.
    if (!d.Partie) divisions.insert(d.Nom.str());
    return false;
  });
  WinProfesseurGEP::ParcourirProfesseursGEPDEtablissement(ie_->Etablissement, [&] {
    // Teachers are matched by their individual number, which the file carries as the ID attribute
    // of INDIVIDU.
    professeurs.insert(WinProfesseurGEP::Unite().Tampon()->NumeroIndividu.str());
    return false;
  });
  EXPECT_EQ(divisions, Codes(deuxieme, "DIVISION", "CODE"));
  EXPECT_EQ(professeurs, Codes(deuxieme, "INDIVIDU", "ID"));
  std::string incorrectes;
  for (const std::string& t : Gen::TablesIncorrectes()) incorrectes += t + " ";
  EXPECT_EQ(incorrectes, "");
}

TEST_F(FichierGenere, TheUpdateFileChangesTwoBirthDatesAGradeAndADiscipline) {
  const auto [fichier, miseAJour] = GenererAvec(Gen::TFichierSTSWeb::MiseAJourEnseignants);
  const PErreurStatut s = Valider(miseAJour);
  EXPECT_EQ(s, nullptr) << s->Message;
  EXPECT_EQ(ReferencesSansArticle(miseAJour), std::vector<std::string>{});
  const PDocumentXML avant = Charger(fichier), apres = Charger(miseAJour);
  // Each teacher's fields, by identifier.
  const auto champs = [](const PDocumentXML& document) {
    // The map goes from identifier to field name to the field's whole subtree as text, so a change
    // deep inside DISCIPLINES shows up as a change of that one field.
    std::map<std::string, std::map<std::string, std::string>> individus;
    for (const TNoeudXML& e : Elements(document->ElementDocument(), "INDIVIDU"))
      for (const TNoeudXML& f : e.Enfants())
        if (f.EstElement()) individus[e.Attribut("ID")][f.Nom()] = Texte(f);
    return individus;
  };
  const auto ecole = champs(avant), maj = champs(apres);
  ASSERT_FALSE(ecole.empty());
  std::map<std::string, std::vector<std::string>> changes;  // field -> teachers
  for (const auto& [id, fields] : maj) {
    ASSERT_TRUE(ecole.count(id)) << id;
    const auto& anciens = ecole.at(id);
    // An equal number of fields, with each new field looked up among the old ones below, also
    // rules out a field that disappeared: it would need an unknown name in its place.
    EXPECT_EQ(fields.size(), anciens.size()) << id;
    for (const auto& [nom, texte] : fields)
      if (!anciens.count(nom) || anciens.at(nom) != texte) changes[nom].push_back(id);
  }
  // Each identifier of the update was found in the school's file, so equal sizes mean that both
  // files list the same teachers.
  EXPECT_EQ(maj.size(), ecole.size());
  // The number of changed fields is checked before the lookups by name, because square brackets
  // add an empty entry for a name that is absent. Three entries, each found below with its
  // teachers, leave room for no other changed field.
  ASSERT_EQ(changes.size(), 3u);
  ASSERT_EQ(changes["DATE_NAISSANCE"].size(), 2u);
  ASSERT_EQ(changes["GRADE"].size(), 1u);
  ASSERT_EQ(changes["DISCIPLINES"].size(), 1u);
  // The grade and the discipline of the two born on another day.
  const std::set<std::string> nes(changes["DATE_NAISSANCE"].begin(), changes["DATE_NAISSANCE"].end());
  EXPECT_TRUE(nes.count(changes["GRADE"][0]));
  EXPECT_TRUE(nes.count(changes["DISCIPLINES"][0]));
  // The grade and the discipline belong to different teachers. Both are among the two with a new
  // birth date, so the four changes touch two people in all.
  EXPECT_NE(changes["GRADE"][0], changes["DISCIPLINES"][0]);
  // Another discipline of the base, not the same one relabelled.
  for (const TNoeudXML& e : Elements(apres->ElementDocument(), "INDIVIDU"))
    if (e.Attribut("ID") == changes["DISCIPLINES"][0]) {
      // The teacher must have a single discipline, and its code must lead to a record that the
      // base knows.
      const std::vector<TNoeudXML> d = Elements(e, "DISCIPLINE");
      ASSERT_EQ(d.size(), 1u);
      EXPECT_TRUE(WinDiscipline::AllerALaDisciplineDeNom(d[0].Attribut("CODE"))) << d[0].Attribut("CODE");
    }
  // Nothing else of the file moves.
  const auto horsIndividus = [](const std::string& f) {
    std::ifstream flux(f, std::ios::binary);
    const std::string t((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    // Only the section of individuals is cut out. The rest is compared byte for byte, with the
    // closing tag kept as the start of the second piece.
    const std::size_t debut = t.find("<INDIVIDUS>"), fin = t.find("</INDIVIDUS>");
    EXPECT_NE(fin, std::string::npos);
    return t.substr(0, debut) + t.substr(fin);
  };
  EXPECT_EQ(horsIndividus(miseAJour), horsIndividus(fichier));
}

TEST_F(FichierGenere, TheUpdateReadOverTheSchoolChangesTheTwoTeachersBornOnAnotherDay) {
  const auto [fichier, miseAJour] = GenererAvec(Gen::TFichierSTSWeb::MiseAJourEnseignants);
  // Every teacher with its details, as a base built from the national file.
  for (const std::uint32_t p : base_.Professeurs)
    if (!WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(p)) {
      // Details are created only for teachers who have none, so nobody gets a second record.
      ASSERT_TRUE(WinInfosProfesseur::CreerInfosProfesseur(p));
    }
  const std::uint32_t etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  // The update's message, the file read in mode 4 over the base.
  const auto mettreAJour = [&](const std::string& f) {
    // The scripted answers are local to each call, so messages[0] is the message of this run and
    // never one left by an earlier run.
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_EQ(Lire(4, f), nullptr);
    ie_->Etablissement = etablissement;
    EXPECT_EQ(ie_->MettreAJourVS(), nullptr);
    const auto messages = reponses.MessagesAffiches();
    // A run that shows nothing gives an empty string, which the first expectation below would
    // report.
    return messages.empty() ? std::string() : messages[0].Texte;
  };
  // The school's own file first brings the base to what the national
  // application holds; then only the update's changes remain.
  EXPECT_NE(mettreAJour(fichier), "");
  // The same file read twice must find nothing left to change. This makes the count that follows
  // belong to the update file alone.
  EXPECT_EQ(mettreAJour(fichier), "Aucun professeur modifié");
  // The update contains four changes, two dates, a grade and a discipline, but the message counts
  // teachers, and they fall on the same two.
  EXPECT_EQ(mettreAJour(miseAJour), "2 professeurs modifiés");
  // The new birth dates on the teachers' records.
  std::size_t dates = 0;
  for (const TNoeudXML& e : Elements(Charger(miseAJour)->ElementDocument(), "INDIVIDU")) {
    // The search by name also makes the teacher the current record, from which the birth date is
    // read below.
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom(Enfant(e, "NOM_USAGE"), Enfant(e, "PRENOM")));
    const std::string date = Enfant(e, "DATE_NAISSANCE");
    // The date is written year first with one separator between the parts: 1970-03-25 is cut at 0,
    // 5 and 8 into 1970, 3 and 25. The length is checked first because the cuts rely on these
    // positions.
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(WinProfesseur::Unite().Tampon()->DateNaissance,
              EncodeDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))))
        << Enfant(e, "NOM_USAGE");
    ++dates;
  }
  // The date of each teacher in the file was compared, not only those of the two who changed.
  EXPECT_EQ(dates, base_.Professeurs.size());
}

}  // namespace
}  // namespace zem::tests
