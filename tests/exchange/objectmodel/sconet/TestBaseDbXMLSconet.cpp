// The import of the students database's exports: the pre-reading of a file,
// the check that the establishment files are of one school, the records of
// the parameters, geography, establishments and common files as read, and
// the transfer loop of the base's tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "framework/DateHeure.h"
#include "framework/Registre.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// The base with its choice of files scripted by root element name.
class TBaseSconetDeTest : public TBaseDbXMLSconet {
 public:
  // With the journal on, failures are written to the trace instead of a message box, and the
  // tracer keeps its text in memory, where Trace reads it back. Tests that look for a message box
  // switch the journal off again.
  TBaseSconetDeTest() {
    Journal = true;
    Traceur = std::make_unique<TCustomTraceur>();
  }
  // Stands in for the user's choice. Each kind offered is looked up by its root element name; one
  // with no entry in Choix stays unselected and is not read. The answer is true even when nothing
  // was chosen, so an import without files still runs to its end.
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string&) override {
    for (auto& f : fichiers) {
      auto i = Choix.find(f->NoeudRacine);
      if (i == Choix.end()) continue;
      f->Chemin = i->second;
      f->Selectionne = true;
      // Chemin is the file that gets read, and CheminOrigine the one the user picked, which differ
      // when the file came out of an archive. Only the Sconet kinds have an origin, hence the
      // cast. Without an entry in Origines the field keeps its value.
      if (auto* s = dynamic_cast<TFichierXMLSconet*>(f.get())) {
        auto o = Origines.find(f->NoeudRacine);
        if (o != Origines.end()) s->CheminOrigine = o->second;
      }
    }
    return true;
  }
  bool ConfirmerTransfert() override { return true; }
  bool PeutImporter() override { return true; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  TFenetrePatience* FenetreAttente() override { return &Fenetre; }
  // Lets a test put its own record class in the parameters table. The class is recognised by its
  // address, so no other table is touched, and a null Remplacement leaves every definition as it
  // is.
  void AdapterDefinitionTable(TDefinitionTable& definition) override {
    if (Remplacement && definition.ClasseArticle == &ClasseTArticleDbSconetBEEParametres)
      definition.ClasseArticle = Remplacement;
  }
  std::string Trace() const { return Traceur->TexteMemoire(); }

  std::map<std::string, std::string> Choix;
  std::map<std::string, std::string> Origines;
  const TClasseArticleDbXML* Remplacement = nullptr;
  Patience::TFenetrePatienceSansEcran Fenetre;
};

// The order of the elements matters: the pre-reading stops at DATE_EXPORT, so the school code has
// to come before it. The school year of 01/09/2026 and the export date of 05/09/2026 differ, which
// lets a test tell the two fields apart.
std::string Parametres(const std::string& uaj, const std::string& date = "05/09/2026") {
  return "<PARAMETRES><UAJ>" + uaj + "</UAJ><ANNEE_SCOLAIRE>01/09/2026</ANNEE_SCOLAIRE>" +
         "<DATE_EXPORT>" + date + "</DATE_EXPORT><HORODATAGE>05/09/2026</HORODATAGE></PARAMETRES>";
}

// The header declares ISO-8859-15 and the text is written byte for byte. Data passed here should
// therefore keep to plain ASCII; an accent typed in UTF-8 would be read as two other characters.
std::string Fichier(const std::string& racine, const std::string& uaj,
                    const std::string& donnees = {}) {
  return "<?xml version='1.0' encoding='ISO-8859-15'?><" + racine + ">" + Parametres(uaj) +
         "<DONNEES>" + donnees + "</DONNEES></" + racine + ">";
}

// The members are destroyed in the reverse of this order, so the base goes before the folder that
// holds its files and before the settings. Keep base below both when adding members.
struct Import {
  ReglagesTemporaires reglages;
  DossierTemporaire dossier;
  TBaseSconetDeTest base;
  ReponsesScriptees reponses;
  bool abandon = false;

  std::string Ecrire(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier.fichier(nom);
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the import opens the file. Binary mode keeps line ends as given.
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  // The file takes its name and its entry from the root, so there is one file for each root: a
  // second call with the same root overwrites the first.
  void Choisir(const std::string& racine, const std::string& contenu) {
    base.Choix[racine] = Ecrire(racine + ".xml", contenu);
  }
  TTableDbXML* Table(const TClasseArticle& classe) { return base.TableDeClasseXML(&classe); }
  // Answers -1 when the base has no table of this class and 0 when the table is there but empty,
  // so a test can tell a missing table from one without rows.
  int Nombre(const TClasseArticle& classe) {
    TTableDbXML* t = Table(classe);
    return t ? t->NombreArticles : -1;
  }
};

// The base declares functions that make file objects, not the objects themselves. Calling each of
// them gives the list its own objects, which stay valid after the local base is gone.
std::vector<std::unique_ptr<TFichierXML>> Genres() {
  TBaseSconetDeTest base;
  TListeClassesFichiersXML classes;
  base.DeclarerFichiers(classes);
  std::vector<std::unique_ptr<TFichierXML>> genres;
  for (TClasseFichierXML c : classes) genres.push_back(c());
  return genres;
}

TEST(FichiersSconet, TheSevenKindsInReadingOrderWithTheirFlags) {
  struct Cas {
    const char* racine;
    const char* schema;
    bool meme;
    bool adresses;
  };
  // The order is part of the test, as kinds are compared place by place. Geography comes before
  // the common file, which looks up towns and countries, and nomenclatures before structures,
  // which look up formations and contracts.
  const Cas attendus[] = {
      {"BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false},
      {"BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false, false},
      {"BEE_COMMUN", "BEE_Commun.xsd", true, false},
      {"BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false},
      {"BEE_STRUCTURES", "BEE_Structure.xsd", true, false},
      {"BEE_ELEVES", "BEE_Eleve.xsd", true, false},
      {"BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true},
  };
  const auto genres = Genres();
  // Stops the test on a wrong count, because the loop uses the same index for both lists and would
  // run past the expected ones.
  ASSERT_EQ(genres.size(), std::size(attendus));
  for (std::size_t i = 0; i < genres.size(); ++i) {
    SCOPED_TRACE(attendus[i].racine);
    const auto* f = dynamic_cast<const TFichierXMLSconet*>(genres[i].get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->NoeudRacine, attendus[i].racine);
    EXPECT_EQ(f->Schema, attendus[i].schema);
    EXPECT_EQ(f->MemeEtablissement, attendus[i].meme);
    EXPECT_EQ(f->AdressesObligatoires, attendus[i].adresses);
  }
}

TEST(FichiersSconet, ThePreReadingTellsTheKindTheSchoolAndTheDate) {
  struct Cas {
    const char* nom;
    std::string contenu;
    std::string racine;
    std::string uaj;
    bool avecDate;
    bool adresses;
  };
  const std::string adresse = "<ADRESSES><ADRESSE ADRESSE_ID='1'/></ADRESSES>";
  const Cas cas[] = {
      {"geographie", Fichier("BEE_GEOGRAPHIQUE", "0690001A"), "BEE_GEOGRAPHIQUE", "0690001A",
       true, false},
      {"etablissements", Fichier("BEE_ETABLISSEMENTS", "0690001A"), "BEE_ETABLISSEMENTS",
       "0690001A", true, false},
      {"commun", Fichier("BEE_COMMUN", "0690001A"), "BEE_COMMUN", "0690001A", true, false},
      {"nomenclatures", Fichier("BEE_NOMENCLATURES", "0690001A"), "BEE_NOMENCLATURES",
       "0690001A", true, false},
      {"structures", Fichier("BEE_STRUCTURES", "0690001A"), "BEE_STRUCTURES", "0690001A", true,
       false},
      {"eleves", Fichier("BEE_ELEVES", "0690001A"), "BEE_ELEVES", "0690001A", true, false},
      {"responsables avec adresses", Fichier("BEE_RESPONSABLES", "0690001A", adresse),
       "BEE_RESPONSABLES", "0690001A", true, true},
      // Read to its end, and the parameters still taken.
      {"responsables sans adresse", Fichier("BEE_RESPONSABLES", "0690001A", "<PERSONNES/>"),
       "BEE_RESPONSABLES", "0690001A", true, false},
      {"racine inconnue", Fichier("BEE_AUTRE", "0690001A"), "BEE_AUTRE", "", false, false},
      // The kinds' names are compared with their case.
      {"racine en minuscules", Fichier("bee_eleves", "0690001A"), "bee_eleves", "", false,
       false},
      // A reference cuts the text in several chunks: the whole text counts.
      {"texte en morceaux", Fichier("BEE_ELEVES", "0690&#48;01A"), "BEE_ELEVES", "0690001A",
       true, false},
      // Nothing past the export date is read: what follows may be broken.
      {"fin cassee", "<BEE_ELEVES>" + Parametres("0690001A") + "<DONNEES><<<", "BEE_ELEVES",
       "0690001A", true, false},
      {"pas du XML", "rien", "", "", false, false},
  };
  DossierTemporaire dossier;
  const auto genres = Genres();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = dossier.fichier("f.xml");
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << c.contenu;
    std::string message;
    TInfosFichierSconet infos;
    // A leftover value put there on purpose: the cases that expect an empty school code pass only
    // if the pre-reading clears what the caller's structure held.
    infos.UAJ = "reste";
    // The answer is true for each case, even a text that is not XML or a root that is unknown.
    // What was recognised is told by the fields of infos and not by the result.
    ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(chemin, genres, nullptr, message, infos));
    EXPECT_EQ(infos.NoeudRacine, c.racine);
    EXPECT_EQ(infos.UAJ, c.uaj);
    EXPECT_EQ(infos.DateExport != 0, c.avecDate);
    if (c.avecDate) {
      // Casting to long drops the time of day and compares whole days. A date of 0 stands for none
      // found.
      EXPECT_EQ(static_cast<long>(infos.DateExport), static_cast<long>(EncodeDate(2026, 9, 5)));
    }
    EXPECT_EQ(infos.AvecAdresses, c.adresses);
  }
}

TEST(FichiersSconet, ThePreReadingStopsAtTheExportDate) {
  // A second UAJ after the date is never reached.
  DossierTemporaire dossier;
  const std::string chemin = dossier.fichier("f.xml");
  std::ofstream(chemin, std::ios::binary)
      << "<BEE_ELEVES><PARAMETRES><UAJ>A</UAJ><DATE_EXPORT>01/02/2027</DATE_EXPORT>"
         "<UAJ>B</UAJ></PARAMETRES></BEE_ELEVES>";
  std::string message;
  TInfosFichierSconet infos;
  ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(chemin, Genres(), nullptr, message, infos));
  EXPECT_EQ(infos.UAJ, "A");
}

TEST(BaseDbXMLSconet, OnlyTheEstablishmentFilesMustBeOfOneSchool) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> fichiers;  // root, UAJ
    bool refuse;
    std::string uaj;
  };
  const Cas cas[] = {
      {"un seul etablissement", {{"BEE_COMMUN", "0690001A"}, {"BEE_ELEVES", "0690001A"}}, false,
       "0690001A"},
      {"geographie et etablissements d'ailleurs",
       {{"BEE_GEOGRAPHIQUE", "0750001B"}, {"BEE_ETABLISSEMENTS", "0750002C"},
        {"BEE_ELEVES", "0690001A"}},
       false, "0690001A"},
      {"deux etablissements", {{"BEE_COMMUN", "0690001A"}, {"BEE_ELEVES", "0690002B"}}, true, ""},
      {"la casse compte", {{"BEE_COMMUN", "0690001A"}, {"BEE_RESPONSABLES", "0690001a"}}, true,
       ""},
      {"aucun fichier", {}, false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Import i;
    // Without the journal a failure goes to the message box.
    i.base.Journal = false;
    // Answers the message box that a refusal opens, so that the import does not wait for a user.
    i.reponses.ReponseParDefaut(mrOk);
    // The order of the choices has no effect: they go into a map by root name, and the base reads
    // the files in the order of its own kinds.
    for (const auto& [racine, uaj] : c.fichiers) i.Choisir(racine, Fichier(racine, uaj));
    i.base.Importer(i.abandon);
    const auto messages = i.reponses.MessagesAffiches();
    EXPECT_EQ(messages.size(), c.refuse ? 1u : 0u);
    if (!messages.empty()) {
      EXPECT_EQ(messages[0].Texte, "Tous les fichiers ne concernent pas le même établissement !");
    }
    EXPECT_EQ(i.base.UAJ, c.uaj);
    // Each chosen file leaves one parameters record, in the refused cases too, so the refusal does
    // not undo what was read. With no file at all the count is 0 and not -1: the table exists.
    EXPECT_EQ(i.Nombre(ClasseTArticleDbSconetBEEParametres),
              static_cast<int>(c.fichiers.size()));
  }
}

TEST(BaseDbXMLSconet, TheParametersRecordKnowsItsFile) {
  Import i;
  i.Choisir("BEE_COMMUN", Fichier("BEE_COMMUN", "0690001A"));
  i.base.Importer(i.abandon);
  TTableDbXML* t = i.Table(ClasseTArticleDbSconetBEEParametres);
  ASSERT_NE(t, nullptr);
  // One row is required before its fields are read by number: 0 is the root name, 1 the school
  // code, 2 the start of the school year and 3 the export date. The root name is what links a
  // record to its file.
  ASSERT_EQ(t->NombreArticles, 1);
  TArticle* p = t->Article(1);
  EXPECT_EQ(p->LireChaine(0), "BEE_COMMUN");
  EXPECT_EQ(p->LireChaine(1), "0690001A");
  EXPECT_EQ(static_cast<long>(p->LireDateHeure(2)), static_cast<long>(EncodeDate(2026, 9, 1)));
  EXPECT_EQ(static_cast<long>(p->LireDateHeure(3)), static_cast<long>(EncodeDate(2026, 9, 5)));
}

// The code 100 is there twice on purpose. One test counts both countries, while another finds the
// country of a school by this same code, so a repeated code must neither be refused nor spoil the
// search.
const char* const Geographie =
    "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS>"
    "<LIBELLE_COURT>FRANCE</LIBELLE_COURT></PAYS_NATIONALITE>"
    "<PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS><LIBELLE_COURT>BIS</LIBELLE_COURT>"
    "</PAYS_NATIONALITE></PAYS_NATIONALITES>"
    "<COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>69123</CODE_COMMUNE_INSEE>"
    "<LIBELLE_LONG>LYON</LIBELLE_LONG></COMMUNE></COMMUNES>";

// The UAJ element here is a record of the data and holds the school's details, unlike the UAJ of
// the parameters, which is a plain code. The start date goes to a second record, in the table of
// school years.
std::string Commun(const std::string& commune, const std::string& pays,
                   const std::string& debut = "01/09/2026") {
  return "<UAJ><ETAB_UAJ_ID>0690001A</ETAB_UAJ_ID><DENOM_PRINC>LYCEE</DENOM_PRINC>"
         "<CODE_COMMUNE_INSEE>" +
         commune + "</CODE_COMMUNE_INSEE><CODE_PAYS>" + pays +
         "</CODE_PAYS></UAJ><ANNEE_SCOLAIRE><DATE_DEBUT_ELEVE>" + debut +
         "</DATE_DEBUT_ELEVE></ANNEE_SCOLAIRE>";
}

TEST(ArticlesSconet, TheCommonFileLooksUpItsTownAndCountryByCode) {
  struct Cas {
    const char* nom;
    bool avecGeographie;
    std::string commune, pays;
    bool communeTrouvee, paysTrouve;
    bool avertissement;
  };
  const Cas cas[] = {
      {"trouves", true, "69123", "100", true, true, false},
      {"pays vide: aucun avertissement", true, "69123", "", true, false, false},
      {"commune absente", true, "99999", "100", false, true, true},
      // The geography's tables stand, empty, without its file.
      {"sans fichier de geographie", false, "69123", "100", false, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Import i;
    // The geography file has an empty school code and the common file a real one. That passes,
    // since the geography kind takes no part in the one-school check.
    if (c.avecGeographie) i.Choisir("BEE_GEOGRAPHIQUE", Fichier("BEE_GEOGRAPHIQUE", "", Geographie));
    i.Choisir("BEE_COMMUN", Fichier("BEE_COMMUN", "0690001A", Commun(c.commune, c.pays)));
    i.base.Importer(i.abandon);
    TTableDbXML* t = i.Table(ClasseTArticleDbSconetBEECommunUAJ);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->NombreArticles, 1);
    TArticle* uaj = t->Article(1);
    EXPECT_EQ(uaj->LireChaine(2), "LYCEE");
    // Fields 19 and 20 hold the row numbers of the town and the country, with 0 for not found. The
    // record itself is kept in all four cases, so a failed search costs the link and not the
    // school.
    EXPECT_EQ(uaj->LireCardinal(19) != 0, c.communeTrouvee);
    EXPECT_EQ(uaj->LireCardinal(20) != 0, c.paysTrouve);
    EXPECT_EQ(i.base.Trace().find("n'existe pas") != std::string::npos, c.avertissement)
        << i.base.Trace();
    if (c.avertissement) {
      EXPECT_NE(i.base.Trace().find("WARNING : "), std::string::npos);
    }
  }
}

TEST(ArticlesSconet, DatesAreDayMonthYear) {
  struct Cas {
    const char* texte;
    long attendu;
  };
  // Text in another order, or no text, gives the date 0 and does not refuse the record: the row
  // count is still 1 in the three cases.
  const Cas cas[] = {
      {"02/09/2026", static_cast<long>(EncodeDate(2026, 9, 2))},
      {"2026-09-02", 0},
      {"", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    Import i;
    i.Choisir("BEE_COMMUN", Fichier("BEE_COMMUN", "0690001A", Commun("", "", c.texte)));
    i.base.Importer(i.abandon);
    TTableDbXML* t = i.Table(ClasseTArticleDbSconetBEECommunAnneeScolaire);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->NombreArticles, 1);
    EXPECT_EQ(static_cast<long>(t->Article(1)->LireDateHeure(0)), c.attendu);
  }
}

TEST(ArticlesSconet, AnEstablishmentHangsUnderItsAcademy) {
  Import i;
  i.Choisir("BEE_ETABLISSEMENTS",
            Fichier("BEE_ETABLISSEMENTS", "",
                    "<ACADEMIES><ACADEMIE><CODE_ACADEMIE>10</CODE_ACADEMIE>"
                    "<ETABLISSEMENTS><ETABLISSEMENT><CODE_RNE>0690001A</CODE_RNE>"
                    "<DENOM_PRINC>LYCEE</DENOM_PRINC><DATE_OUVERTURE>01/09/1990</DATE_OUVERTURE>"
                    "</ETABLISSEMENT></ETABLISSEMENTS></ACADEMIE></ACADEMIES>"
                    // At file level there is no academy to hang under.
                    "<ETABLISSEMENTS><ETABLISSEMENT><CODE_RNE>0690002B</CODE_RNE>"
                    "</ETABLISSEMENT></ETABLISSEMENTS>"));
  i.base.Importer(i.abandon);
  ASSERT_EQ(i.Nombre(ClasseTArticleDbSconetBEEEtabmtAcademie), 1);
  TTableDbXML* t = i.Table(ClasseTArticleDbSconetBEEEtabmtEtablissement);
  ASSERT_NE(t, nullptr);
  // Two establishments were read and one is kept. Its field 0 is the row number of the academy
  // around it, here 1. The one met outside any academy is dropped, and the trace names its class.
  ASSERT_EQ(t->NombreArticles, 1);
  TArticle* e = t->Article(1);
  EXPECT_EQ(e->LireCardinal(0), 1u);
  EXPECT_EQ(e->LireChaine(1), "0690001A");
  EXPECT_EQ(e->LireChaine(7), "LYCEE");
  EXPECT_EQ(static_cast<long>(e->LireDateHeure(18)), static_cast<long>(EncodeDate(1990, 9, 1)));
  EXPECT_NE(i.base.Trace().find(
                "TArticleDbSconetBEEEtabmtEtablissement - Impossible de lier au parent"),
            std::string::npos)
      << i.base.Trace();
}

TEST(ArticlesSconet, TwoCountriesOfOneCodeAreBothKept) {
  Import i;
  i.Choisir("BEE_GEOGRAPHIQUE", Fichier("BEE_GEOGRAPHIQUE", "", Geographie));
  i.base.Importer(i.abandon);
  // Codes need not be unique in this table: the second record of code 100 is added beside the
  // first and does not replace it.
  EXPECT_EQ(i.Nombre(ClasseTArticleDbSconetBEEGeoPaysNationalite), 2);
}

TEST(BaseDbXMLSconet, TheFolderRememberedIsTheOneTheUserChoseIn) {
  Import i;
  DossierTemporaire archive;
  i.Choisir("BEE_ELEVES", Fichier("BEE_ELEVES", "0690001A"));
  // The file really read lies in the test's own folder, while the origin lies in another one. The
  // folder remembered has to be that of the archive, written with a closing slash, and not the
  // place of the file that was read.
  i.base.Origines["BEE_ELEVES"] = archive.fichier("eleves.zip");
  i.base.Importer(i.abandon);
  ReglagesTemporaires::Relire();
  EXPECT_EQ(Registre::LireSession("Import Sconet"), archive.chemin().string() + "/");
  EXPECT_EQ(i.base.LireDernierDossier(), archive.chemin().string() + "/");
}

TEST(BaseDbXMLSconet, TheTemporaryFoldersGoAtTheEndOfTheReading) {
  Import i;
  const std::filesystem::path temporaire = i.dossier.chemin() / "zip1";
  // The folder holds a subfolder with a file in it, so removing it has to be recursive; removing
  // an empty directory only would fail here.
  std::filesystem::create_directories(temporaire / "sous");
  std::ofstream(temporaire / "sous" / "f.xml") << "x";
  i.base.AjouterDossierTemporaire(temporaire.string());
  // This folder is registered but was never made. Cleaning up has to pass over it and still
  // release the list, which is why the pointer is expected to be null at the end.
  i.base.AjouterDossierTemporaire((i.dossier.chemin() / "disparu").string());
  i.Choisir("BEE_ELEVES", Fichier("BEE_ELEVES", "0690001A"));
  i.base.Importer(i.abandon);
  EXPECT_FALSE(std::filesystem::exists(temporaire));
  EXPECT_EQ(i.base.DossiersTemporaires, nullptr);
}

// The table creates its records itself, so a test cannot hand them a place to report to. This
// shared list takes the school codes in the order of the transfers, and has to be cleared before
// each case or the codes of the previous one would remain.
std::vector<std::string>& Transferts() {
  static std::vector<std::string> transferts;
  return transferts;
}

// A parameters record that answers its transfer by its school code: "ERREUR"
// an error, "AVERTI" a warning for the log only, "SIGNALE" a warning for the user.
class TParametresDeTest : public TArticleDbSconetBEEParametres {
 public:
  PErreurStatut Transferer() override {
    const std::string uaj = LireChaine(1);
    // Noted before any answer is chosen, so that a record that fails is listed too: the error case
    // expects ERREUR in the list and nothing after it.
    Transferts().push_back(uaj);
    if (!Base) return std::make_unique<TErreurStatut>("sans base", TErreurStatut::StatutErreur);
    if (uaj == "ERREUR")
      return std::make_unique<TErreurStatut>("refus de " + uaj, TErreurStatut::StatutErreur);
    // Both codes give a warning to report. SIGNALE adds the flag for the user, and that flag alone
    // decides whether the table gets its summary line at the end.
    if (uaj == "AVERTI" || uaj == "SIGNALE")
      return std::make_unique<TErreurStatut>(
          "avertissement de " + uaj,
          TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter |
              (uaj == "SIGNALE" ? TErreurStatut::StatutPourUtilisateur : 0));
    return nullptr;
  }
};
// Made on first use: the description it copies is another unit's.
const TClasseArticleDbXML& ClasseTParametresDeTest() {
  static const TClasseArticleSconetDe<TParametresDeTest> classe{
      "TParametresDeTest", &ClasseTArticleDbSconetBEEParametres,
      ClasseTArticleDbSconetBEEParametres.Proprietes,
      ClasseTArticleDbSconetBEEParametres.NombreProprietes,
      ClasseTArticleDbSconetBEEParametres.Description()};
  return classe;
}

TEST(BaseDbXMLSconet, EachRecordIsTransferredAndAWarningOfTheLogIsSummedUpPerTable) {
  struct Cas {
    const char* nom;
    std::vector<std::string> uaj;  // the geography file's, then the establishments file's
    std::vector<std::string> transferts;
    bool resume;      // the table's warning "Certaines données..."
    bool echec;
  };
  // The geography file is read first, so its record is the first row and is transferred first.
  // With ERREUR there, the loop stops and B is not reached; after a warning of either sort, B
  // still follows.
  const Cas cas[] = {
      {"sans faute", {"A", "B"}, {"A", "B"}, false, false},
      {"un avertissement du journal", {"AVERTI", "B"}, {"AVERTI", "B"}, true, false},
      {"un avertissement pour l'utilisateur", {"SIGNALE", "B"}, {"SIGNALE", "B"}, false, false},
      {"une erreur arrete", {"ERREUR", "B"}, {"ERREUR"}, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Import i;
    Transferts().clear();
    // Has to be set before Importer, because the base asks for the table's definition during the
    // import, and the class chosen there makes the records.
    i.base.Remplacement = &ClasseTParametresDeTest();
    i.Choisir("BEE_GEOGRAPHIQUE", Fichier("BEE_GEOGRAPHIQUE", c.uaj[0]));
    i.Choisir("BEE_ETABLISSEMENTS", Fichier("BEE_ETABLISSEMENTS", c.uaj[1]));
    i.base.Importer(i.abandon);
    EXPECT_EQ(Transferts(), c.transferts);
    const std::string trace = i.base.Trace();
    // The summary stands for warnings kept to the log. A warning meant for the user does not bring
    // it, though its own text is in the trace, as the last check of the loop shows for both sorts.
    EXPECT_EQ(trace.find("Certaines données de la table") != std::string::npos, c.resume)
        << trace;
    EXPECT_EQ(trace.find("Le traitement a échoué") != std::string::npos, c.echec) << trace;
    if (c.uaj[0] != "A" && !c.echec) {
      EXPECT_NE(trace.find("WARNING : avertissement de " + c.uaj[0]), std::string::npos);
    }
  }
}

TEST(ArticlesSconet, EachCodeListOfTheNomenclaturesGoesToItsTable) {
  struct Cas {
    const char* conteneur;
    const char* element;
    const char* code;
    const TClasseArticle* classe;
  };
  // The code is not always named after its list: OPTIONS_OBLIGATOIRES and PCS_SITUATIONS_EMPLOI
  // are filled here through the code of a formation and of a profession. Each list is imported
  // alone, so the tables it might refer to are empty.
  const Cas cas[] = {
      {"MEFS", "MEF", "CODE_MEF", &ClasseTArticleDbSconetBEENomencMEF},
      {"MATIERES", "MATIERE", "CODE_MATIERE", &ClasseTArticleDbSconetBEENomencMatiere},
      {"OPTIONS_OBLIGATOIRES", "OPTION_OBLIGATOIRE", "CODE_MEF",
       &ClasseTArticleDbSconetBEENomencOptionObligatoire},
      {"MODALITES_ELECTION", "MODALITE_ELECTION", "CODE_MODALITE_ELECT",
       &ClasseTArticleDbSconetBEENomencModaliteElection},
      {"REGIMES", "REGIME", "CODE_REGIME", &ClasseTArticleDbSconetBEENomencRegime},
      {"LIENS_PARENTE", "LIEN_PARENTE", "CODE_PARENTE",
       &ClasseTArticleDbSconetBEENomencLienParente},
      {"BOURSES", "BOURSE", "CODE_BOURSE", &ClasseTArticleDbSconetBEENomencBourse},
      {"PROFESSIONS", "PROFESSION", "CODE_PROFESSION",
       &ClasseTArticleDbSconetBEENomencProfession},
      {"SITUATIONS_EMPLOI", "SITUATION_EMPLOI", "CODE_SITUATION",
       &ClasseTArticleDbSconetBEENomencSituationEmploi},
      {"PCS_SITUATIONS_EMPLOI", "PCS_SITUATION", "CODE_PROFESSION",
       &ClasseTArticleDbSconetBEENomencPCSSituation},
      {"PROVENANCES", "PROVENANCE", "CODE_PROVENANCE",
       &ClasseTArticleDbSconetBEENomencProvenance},
      {"MOTIFS_SORTIE", "MOTIF_SORTIE", "CODE_MOTIF_SORTIE",
       &ClasseTArticleDbSconetBEENomencMotifSortie},
      {"STATUTS_ELEVE", "STATUT_ELEVE", "CODE_STATUT",
       &ClasseTArticleDbSconetBEENomencStatutEleve},
      {"CONTRATS", "CONTRAT", "CODE_CONTRAT", &ClasseTArticleDbSconetBEENomencContrat},
      {"TYPES_ETABLISSEMENT", "TYPE_ETABLISSEMENT", "CODE_TYPE_ETAB",
       &ClasseTArticleDbSconetBEENomencTypeEtablissement},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.conteneur);
    Import i;
    const std::string e = c.element, k = c.code;
    // The same record is written twice with blanks around its code. Neither the blanks nor the
    // repeated code may bring an error to the trace.
    const std::string article = "<" + e + "><" + k + ">  X1 </" + k + "></" + e + ">";
    i.Choisir("BEE_NOMENCLATURES", Fichier("BEE_NOMENCLATURES", "0690001A",
                                           std::string("<") + c.conteneur + ">" + article +
                                               article + "</" + c.conteneur + ">"));
    i.base.Importer(i.abandon);
    // Two records of one code are both kept.
    EXPECT_EQ(i.Nombre(*c.classe), 2);
    EXPECT_EQ(i.base.Trace().find("ERREUR"), std::string::npos) << i.base.Trace();
  }
}

TEST(ArticlesSconet, TheSubjectsOfAFormationNameTheirFormationAndSubject) {
  struct Cas {
    const char* nom;
    std::string mef, matiere, horaire;
    bool mefTrouve, matiereTrouvee;
    double heures;
  };
  // The number of hours is read with a point as the decimal sign: 1.5 gives 1.5, but 1,5 gives 0
  // and not 1. An unknown formation or subject leaves its own field at 0 and the other one filled.
  const Cas cas[] = {
      {"trouves", "10010012110", "030201", "1.5", true, true, 1.5},
      {"formation inconnue", "99999999999", "030201", "2", false, true, 2},
      {"matiere inconnue", "10010012110", "999999", "2", true, false, 2},
      {"horaire avec une virgule", "10010012110", "030201", "1,5", true, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Import i;
    i.Choisir("BEE_NOMENCLATURES",
              Fichier("BEE_NOMENCLATURES", "0690001A",
                      "<MEFS><MEF><CODE_MEF>10010012110</CODE_MEF></MEF></MEFS>"
                      "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE>"
                      "<CODE_GESTION> AGL1 </CODE_GESTION><LIBELLE_COURT>ANGLAIS  </LIBELLE_COURT>"
                      "<LIBELLE_LONG> ANGLAIS LV1</LIBELLE_LONG></MATIERE></MATIERES>"
                      "<PROGRAMMES><PROGRAMME><CODE_MEF>" +
                          c.mef + "</CODE_MEF><CODE_MATIERE>" + c.matiere +
                          "</CODE_MATIERE><CODE_MODALITE_ELECT>S</CODE_MODALITE_ELECT>"
                          "<HORAIRE>" +
                          c.horaire + "</HORAIRE></PROGRAMME></PROGRAMMES>"));
    i.base.Importer(i.abandon);
    TTableDbXML* t = i.Table(ClasseTArticleDbSconetBEENomencProgramme);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->NombreArticles, 1);
    TArticle* p = t->Article(1);
    EXPECT_EQ(p->LireCardinal(0) != 0, c.mefTrouve);
    EXPECT_EQ(p->LireCardinal(1) != 0, c.matiereTrouvee);
    EXPECT_EQ(p->LireChaine(2), "S");
    EXPECT_DOUBLE_EQ(p->LireReel(3), c.heures);
    const bool manque = !c.mefTrouve || !c.matiereTrouvee;
    // A formation or subject that is not found is logged as an error here, while an unknown town
    // in the common file is a warning. The record is kept all the same, as the row count above
    // shows.
    EXPECT_EQ(i.base.Trace().find("ERREUR : L'article de type") != std::string::npos, manque)
        << i.base.Trace();
    TArticle* matiere = i.Table(ClasseTArticleDbSconetBEENomencMatiere)->Article(1);
    // Fields differ in how blanks are treated. The management code loses them on both sides, the
    // short label loses the trailing ones, and the long label keeps its leading blank.
    EXPECT_EQ(matiere->LireChaine(1), "AGL1");
    EXPECT_EQ(matiere->LireChaine(2), "ANGLAIS");
    EXPECT_EQ(matiere->LireChaine(3), " ANGLAIS LV1");
  }
}

TEST(ArticlesSconet, StructuresKnowTheirFormationsAndTheClassesOfTheirGroups) {
  Import i;
  i.Choisir("BEE_NOMENCLATURES",
            Fichier("BEE_NOMENCLATURES", "0690001A",
                    "<MEFS><MEF><CODE_MEF>M1</CODE_MEF></MEF></MEFS>"
                    "<CONTRATS><CONTRAT><CODE_CONTRAT>10</CODE_CONTRAT></CONTRAT></CONTRATS>"));
  i.Choisir(
      "BEE_STRUCTURES",
      Fichier("BEE_STRUCTURES", "0690001A",
              "<DIVISIONS>"
              "<DIVISION><CODE_STRUCTURE>2A  </CODE_STRUCTURE><CODE_CONTRAT>10</CODE_CONTRAT>"
              "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M1</CODE_MEF></MEF_APPARTENANCE>"
              "</MEFS_APPARTENANCE></DIVISION>"
              "<DIVISION><CODE_STRUCTURE> 2B</CODE_STRUCTURE><CODE_CONTRAT>99</CODE_CONTRAT>"
              "</DIVISION></DIVISIONS>"
              "<GROUPES><GROUPE><CODE_STRUCTURE>G1</CODE_STRUCTURE>"
              "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M1</CODE_MEF></MEF_APPARTENANCE>"
              "</MEFS_APPARTENANCE><DIVISIONS_APPARTENANCE>"
              "<DIVISION_APPARTENANCE><CODE_STRUCTURE>2A </CODE_STRUCTURE></DIVISION_APPARTENANCE>"
              "<DIVISION_APPARTENANCE><CODE_STRUCTURE>2B</CODE_STRUCTURE></DIVISION_APPARTENANCE>"
              "</DIVISIONS_APPARTENANCE></GROUPE></GROUPES>"
              // Met at file level, they have no structure to hang under.
              "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>M1</CODE_MEF></MEF_APPARTENANCE>"
              "</MEFS_APPARTENANCE>"
              "<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE><CODE_STRUCTURE>2A</CODE_STRUCTURE>"
              "</DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE>"));
  i.base.Importer(i.abandon);
  const std::string trace = i.base.Trace();
  TTableDbXML* divisions = i.Table(ClasseTArticleDbSconetBEEStructDivision);
  ASSERT_EQ(divisions->NombreArticles, 2);
  EXPECT_EQ(divisions->Article(1)->LireChaine(0), "2A");
  // Field 2 is the row number of the contract in its own table. Contract 10 is row 1 there, and
  // the unknown 99 gives 0 and a warning while the division is kept.
  EXPECT_EQ(divisions->Article(1)->LireCardinal(2), 1u);
  // Leading blanks stay part of the code; an unknown contract is a warning.
  EXPECT_EQ(divisions->Article(2)->LireChaine(0), " 2B");
  EXPECT_EQ(divisions->Article(2)->LireCardinal(2), 0u);
  EXPECT_NE(trace.find("WARNING : L'article de type TArticleDbSconetBEENomencContrat"),
            std::string::npos)
      << trace;

  TTableDbXML* mefs = i.Table(ClasseTArticleDbSconetBEEStructMEFAppartenace);
  // Three formation entries are in the file. Those under division 2A and group G1 are kept, and
  // the one at file level is dropped because no structure encloses it.
  ASSERT_EQ(mefs->NombreArticles, 2);
  EXPECT_EQ(mefs->Article(1)->LireCardinal(1), 1u);
  // Field 2 tells which table field 1 points into: false for a division, true for a group. Both
  // entries have 1 in field 1, the first division and the first group, so without the flag they
  // could not be told apart.
  EXPECT_FALSE(mefs->Article(1)->LireBooleen(2));
  EXPECT_EQ(mefs->Article(2)->LireCardinal(1), 1u);
  EXPECT_TRUE(mefs->Article(2)->LireBooleen(2));
  EXPECT_EQ(mefs->Article(2)->LireCardinal(0), 1u);

  TTableDbXML* liens = i.Table(ClasseTArticleDbSconetBEEStructDivisionsAppartenance);
  ASSERT_EQ(liens->NombreArticles, 2);
  EXPECT_EQ(liens->Article(1)->LireCardinal(0), 1u);
  EXPECT_EQ(liens->Article(1)->LireCardinal(1), 1u);
  // The group asks for 2B, but the division was stored with a leading blank, so the codes differ
  // and field 0 stays 0 with an error in the trace. The first link does match, as only trailing
  // blanks separate its code from 2A. The link without a division is kept.
  EXPECT_EQ(liens->Article(2)->LireCardinal(0), 0u);
  EXPECT_NE(trace.find("ERREUR : L'article de type TArticleDbSconetBEEStructDivision et de clé "
                       "primaire 2B n'existe pas !"),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find("TArticleDbSconetBEEStructMEFAppartenace - Impossible de lier au parent"),
            std::string::npos);
  EXPECT_NE(trace.find(
                "TArticleDbSconetBEEStructDivisionsAppartenance - Impossible de lier au parent"),
            std::string::npos);
}

// One student with a previous school nested inside. The address and the regime may be empty; an
// empty code names nothing and brings no error. The nested record has no student number of its own
// and takes it from the element around it.
std::string Eleve(const std::string& id, const std::string& adresse,
                  const std::string& regime = "") {
  return "<ELEVE ELEVE_ID='" + id + "'><NOM>N" + id + "</NOM><ADRESSE_ID>" + adresse +
         "</ADRESSE_ID><CODE_REGIME>" + regime +
         "</CODE_REGIME><SCOLARITE_AN_DERNIER><CODE_RNE>0690009Z</CODE_RNE>"
         "</SCOLARITE_AN_DERNIER></ELEVE>";
}

std::string Adresse(const std::string& id, const std::string& ligne) {
  return "<ADRESSE ADRESSE_ID='" + id + "'><LIGNE1_ADRESSE>" + ligne +
         "</LIGNE1_ADRESSE></ADRESSE>";
}

TEST(ArticlesSconet, StudentsGetTheAddressesReadAfterThem) {
  Import i;
  i.Choisir("BEE_NOMENCLATURES",
            Fichier("BEE_NOMENCLATURES", "0690001A",
                    "<REGIMES><REGIME><CODE_REGIME>2</CODE_REGIME></REGIME></REGIMES>"));
  // Students carry only the address's code, and the addresses come later in the file, so the link
  // is made when an address is read. That is why the early A1 stays unlinked, and why a later A1
  // has to fill both student 1 and student 3.
  i.Choisir("BEE_ELEVES",
            Fichier("BEE_ELEVES", "0690001A",
                    // An address before the students reaches none of them.
                    "<ADRESSES>" + Adresse("A1", "avant") + "</ADRESSES><ELEVES>" +
                        Eleve("1", "A1", " 2 ") + Eleve("2", "A2") + Eleve("3", "A1") +
                        Eleve("4", "") + "</ELEVES><ADRESSES>" + Adresse("A1", "rue 1") +
                        Adresse("A2", "rue 2") + Adresse("A9", "personne") + "</ADRESSES>"));
  i.base.Importer(i.abandon);
  const std::string trace = i.base.Trace();
  // An address that no student asks for, such as A9, and a student without an address are both
  // normal and must leave no error.
  EXPECT_EQ(trace.find("ERREUR"), std::string::npos) << trace;
  TTableDbXML* eleves = i.Table(ClasseTArticleDbSconetBEEEleveEleve);
  ASSERT_EQ(eleves->NombreArticles, 4);
  struct Cas {
    std::uint32_t eleve;
    std::uint32_t adresse;
  };
  // The addresses' numbers: 1 "avant", 2 "rue 1", 3 "rue 2", 4 "personne".
  for (const Cas& c : {Cas{1, 2}, Cas{2, 3}, Cas{3, 2}, Cas{4, 0}}) {
    SCOPED_TRACE(c.eleve);
    // Field 20 is the row number of the address and not its code. Student 1 asked for A1 and gets
    // row 2, the one read after the students, where a search by code alone could have stopped at
    // row 1.
    EXPECT_EQ(eleves->Article(c.eleve)->LireCardinal(20), c.adresse);
  }
  // The regime is found by its code without blanks.
  EXPECT_EQ(eleves->Article(1)->LireCardinal(16), 1u);
  TTableDbXML* scolarites = i.Table(ClasseTArticleDbSconetBEEEleveScolariteAnDernier);
  ASSERT_EQ(scolarites->NombreArticles, 4);
  // Field 0 is the row number of the enclosing student, so the third previous school belongs to
  // student 3.
  EXPECT_EQ(scolarites->Article(3)->LireCardinal(0), 3u);
  EXPECT_EQ(scolarites->Article(3)->LireChaine(3), "0690009Z");
}

TEST(ArticlesSconet, OptionsAndStructuresOfAnUnknownStudentAreLeftOut) {
  Import i;
  // Students 7 and 8 are in no ELEVES list. Their option and structure are dropped, which differs
  // from links that are kept with a 0 field: each table ends with the single row of student 1.
  i.Choisir("BEE_ELEVES",
            Fichier("BEE_ELEVES", "0690001A",
                    "<ELEVES>" + Eleve("1", "") +
                        "</ELEVES><OPTIONS>"
                        "<OPTION ELEVE_ID='1'><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
                        "</OPTIONS_ELEVE></OPTION>"
                        "<OPTION ELEVE_ID='7'><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
                        "</OPTIONS_ELEVE></OPTION></OPTIONS><STRUCTURES>"
                        "<STRUCTURES_ELEVE ELEVE_ID='1'><STRUCTURE><CODE_STRUCTURE>2A  "
                        "</CODE_STRUCTURE><TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE>"
                        "</STRUCTURES_ELEVE><STRUCTURES_ELEVE ELEVE_ID='8'><STRUCTURE>"
                        "<CODE_STRUCTURE>2A</CODE_STRUCTURE></STRUCTURE></STRUCTURES_ELEVE>"
                        "</STRUCTURES>"));
  i.base.Importer(i.abandon);
  const std::string trace = i.base.Trace();
  TTableDbXML* options = i.Table(ClasseTArticleDbSconetBEEEleveOptionEleve);
  ASSERT_EQ(options->NombreArticles, 1);
  EXPECT_EQ(options->Article(1)->LireCardinal(0), 1u);
  TTableDbXML* structures = i.Table(ClasseTArticleDbSconetBEEEleveStructures);
  ASSERT_EQ(structures->NombreArticles, 1);
  EXPECT_EQ(structures->Article(1)->LireCardinal(0), 1u);
  EXPECT_EQ(structures->Article(1)->LireChaine(1), "2A");
  // The start shared by both messages; the code that follows tells which student was not found.
  // Student 7 comes from the options and 8 from the structures.
  const std::string inconnu = "L'article de type TArticleDbSconetBEEEleveEleve et de clé primaire ";
  EXPECT_NE(trace.find(inconnu + "7 n'existe pas !"), std::string::npos) << trace;
  EXPECT_NE(trace.find("TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent"),
            std::string::npos);
  // The structure's refusal is the unknown student alone.
  EXPECT_NE(trace.find(inconnu + "8 n'existe pas !"), std::string::npos);
  EXPECT_EQ(trace.find("TArticleDbSconetBEEEleveStructures - Impossible de lier au parent"),
            std::string::npos);
}

TEST(ArticlesSconet, GuardiansGetTheirAddressesAndNameTheirStudents) {
  Import i;
  // The guardians' file names students by their code, so the students' file has to be imported
  // with it. It holds student 1 only, which leaves student 5 unknown.
  i.Choisir("BEE_ELEVES", Fichier("BEE_ELEVES", "0690001A", "<ELEVES>" + Eleve("1", "") +
                                                                "</ELEVES>"));
  i.Choisir("BEE_RESPONSABLES",
            Fichier("BEE_RESPONSABLES", "0690001A",
                    "<PERSONNES><PERSONNE PERSONNE_ID='P1'><NOM>MERE</NOM>"
                    "<ADRESSE_ID>R1</ADRESSE_ID></PERSONNE><PERSONNE PERSONNE_ID='P2'>"
                    "<ADRESSE_ID>R1</ADRESSE_ID></PERSONNE></PERSONNES><RESPONSABLES>"
                    "<RESPONSABLE_ELEVE><ELEVE_ID>1</ELEVE_ID><PERSONNE_ID>P1</PERSONNE_ID>"
                    "<RESP_LEGAL>1</RESP_LEGAL></RESPONSABLE_ELEVE>"
                    "<RESPONSABLE_ELEVE><ELEVE_ID>5</ELEVE_ID><PERSONNE_ID>P2</PERSONNE_ID>"
                    "<RESP_LEGAL>2</RESP_LEGAL></RESPONSABLE_ELEVE></RESPONSABLES><ADRESSES>" +
                        Adresse("R1", " 3 rue") + "</ADRESSES>"));
  i.base.Importer(i.abandon);
  const std::string trace = i.base.Trace();
  TTableDbXML* personnes = i.Table(ClasseTArticleDbSconetBEERespPersonne);
  ASSERT_EQ(personnes->NombreArticles, 2);
  // Field 10 is the row number of the address. P1 and P2 both gave R1, and the one address read
  // after them fills both.
  EXPECT_EQ(personnes->Article(1)->LireCardinal(10), 1u);
  EXPECT_EQ(personnes->Article(2)->LireCardinal(10), 1u);
  EXPECT_EQ(i.Table(ClasseTArticleDbSconetBEERespAdresse)->Article(1)->LireChaine(1), " 3 rue");
  TTableDbXML* liens = i.Table(ClasseTArticleDbSconetBEERespResponsableEleve);
  ASSERT_EQ(liens->NombreArticles, 2);
  EXPECT_EQ(liens->Article(1)->LireCardinal(0), 1u);
  EXPECT_EQ(liens->Article(1)->LireCardinal(1), 1u);
  // An unknown student does not drop the link here: field 0 is 0, field 1 still names the second
  // person and the legal rank is kept. The trace has a warning and not an error, unlike an unknown
  // division in a group.
  EXPECT_EQ(liens->Article(2)->LireCardinal(0), 0u);
  EXPECT_EQ(liens->Article(2)->LireCardinal(1), 2u);
  EXPECT_EQ(liens->Article(2)->LireChaine(2), "2");
  EXPECT_NE(trace.find("WARNING : L'article de type TArticleDbSconetBEEEleveEleve et de clé "
                       "primaire 5 n'existe pas !"),
            std::string::npos)
      << trace;
}

}  // namespace
}  // namespace zem::tests
