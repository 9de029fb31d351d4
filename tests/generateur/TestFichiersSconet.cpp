// The generated school's exports of the students database, read back by the
// program's own pre-reading and reader: each file tells its kind, school and
// date, every file is read without error, and the records read are those
// the base has.

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "exchange/objectmodel/sconet/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "model/resources/WinEleve.h"
#include "framework/DateHeure.h"
#include "framework/Modules.h"
#include "generateur/DossierGep.h"
#include "generateur/FichiersSconet.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// The reader with its choice of files given by root element name.
class TBaseSconetLue : public TBaseDbXMLSconet {
 public:
  // The journal goes to a tracer whose text the tests take back from memory, to search it for
  // errors and warnings.
  TBaseSconetLue() {
    Journal = true;
    Traceur = std::make_unique<TCustomTraceur>();
  }
  // Gives each declared kind the path set for its root element. A kind without an entry in `Choix`
  // is left unselected, and the answer is still true, so a missing entry shows up only later, in
  // the records read.
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
    for (auto& f : fichiers) {
      const auto i = Choix.find(f->NoeudRacine);
      if (i == Choix.end()) continue;
      f->Chemin = i->second;
      f->Selectionne = true;
    }
    return true;
  }
  // Runs the real reading and only notes its outcome on the way: a null status means success.
  // `Lire` gets no result from the import, so this flag is how a test learns of a failure.
  PErreurStatut LireFichiers(bool& abandon) override {
    PErreurStatut statut = TBaseDbXMLSconet::LireFichiers(abandon);
    LectureEnErreur = statut != nullptr;
    return statut;
  }
  // From here on, the answers a user or a full import would give: the transfer is confirmed and
  // its closing step does nothing but report success.
  bool ConfirmerTransfert() override { return true; }
  bool PeutImporter() override { return true; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  TFenetrePatience* FenetreAttente() override { return &Fenetre; }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  // Number of records read for a class, or -1 when it has no table, which cannot be mistaken for a
  // table that is there but empty (0).
  int Nombre(const TClasseArticle& classe) {
    TTableDbXML* t = TableDeClasseXML(&classe);
    return t ? t->NombreArticles : -1;
  }

  // Path of the file to read, by root element name; to be filled before the import starts.
  std::map<std::string, std::string> Choix;
  // True until a reading has ended well, so that an import stopped before it reads anything counts
  // as failed.
  bool LectureEnErreur = true;
  Patience::TFenetrePatienceSansEcran Fenetre;
};

// One object of each file kind, in the order the reader declares them. The tests pair the kind at
// place i with the name at place i of `FichiersSconet()`, so the two lists must keep the same
// order.
std::vector<std::unique_ptr<TFichierXML>> Genres() {
  TBaseSconetLue base;
  TListeClassesFichiersXML classes;
  base.DeclarerFichiers(classes);
  std::vector<std::unique_ptr<TFichierXML>> genres;
  for (TClasseFichierXML c : classes) genres.push_back(c());
  return genres;
}

// Opened in binary so that the bytes compare exactly, line ends included. A file that cannot be
// opened gives an empty string.
std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Without a line end, `find` gives npos and the whole text is returned.
std::string PremiereLigne(const std::string& chemin) {
  const std::string t = Contenu(chemin);
  return t.substr(0, t.find('\n'));
}

// The addresses' first lines by their identifier.
std::map<std::string, std::string> Adresses(TBaseSconetLue& base, const TClasseArticle& classe) {
  // Records are numbered from 1. A missing table gives an empty map, and an identifier met twice
  // keeps its last line.
  std::map<std::string, std::string> a;
  TTableDbXML* t = base.TableDeClasseXML(&classe);
  for (int i = 1; t && i <= t->NombreArticles; ++i)
    a[t->Article(static_cast<std::uint32_t>(i))->LireChaine(0)] = t->Article(static_cast<std::uint32_t>(i))->LireChaine(1);
  return a;
}

// A generated school with both of its exports on disk, made afresh by each test. Members are built
// in the order declared and destroyed in reverse, so the settings and scripted answers are in
// place before the programme starts and outlive it.
struct EcoleSconet {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  generateur::TProgrammeDeBase programme{
      Modules::Concatener({ModulesModeleObjet(), ModulesModeleObjetXML(), ModulesSconet()})};
  generateur::TBaseGeneree base;
  DossierTemporaire dossier;
  generateur::TEcartsSconet ecarts;
  std::string erreur;

  // Makes the base, gives it its identity, then writes the files, which carry that identity's
  // school number. The chain stops at the first step that fails.
  bool Ecrire(bool lycee) {
    reponses.ReponseParDefaut(mrOk);
    programme.NouvelleBase(0);
    // The lycée's identity on the collège's size: the large lycée takes a
    // minute to make under the sanitizers, and its files come from the same code.
    generateur::TTaille taille = generateur::College();
    taille.Cours = 40;
    return generateur::Generer(11, taille, base, &erreur) && generateur::DonnerIdentiteEtablissement(lycee) &&
           generateur::EcrireFichiersSconet(dossier.chemin().string(), base, &ecarts, &erreur);
  }
  // The second export has the same file names as the first, in a subfolder of the first one's
  // folder.
  std::string Chemin(const std::string& nom, bool miseAJour = false) const {
    return dossier.chemin().string() + (miseAJour ? std::string("/") + generateur::DossierMiseAJourSconet : "") +
           "/" + nom;
  }
  // Reads one export whole, each kind from its file.
  void Lire(TBaseSconetLue& lue, bool miseAJour) const {
    // The import's own result is not returned: callers look at `LectureEnErreur`, the trace and
    // the tables. The reader must be a new one for each export if two are to be compared.
    const auto genres = Genres();
    const auto noms = generateur::FichiersSconet();
    for (std::size_t i = 0; i < noms.size(); ++i) lue.Choix[genres[i]->NoeudRacine] = Chemin(noms[i], miseAJour);
    bool abandon = false;
    lue.Importer(abandon);
  }
};

// Both identities are tried, each on its own school, and for each one both exports, file by file.
TEST(FichiersSconet, EachFileTellsItsKindTheSchoolAndTheExportDate) {
  for (const bool lycee : {false, true}) {
    SCOPED_TRACE(lycee ? "lycee" : "college");
    EcoleSconet e;
    ASSERT_TRUE(e.Ecrire(lycee)) << e.erreur;
    const auto genres = Genres();
    const auto noms = generateur::FichiersSconet();
    // The loops below index both lists with one counter, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(noms.size(), genres.size());
    for (const bool miseAJour : {false, true}) {
      for (std::size_t i = 0; i < noms.size(); ++i) {
        SCOPED_TRACE(noms[i] + (miseAJour ? " a month later" : ""));
        std::string message;
        TInfosFichierSconet infos;
        ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(e.Chemin(noms[i], miseAJour), genres, nullptr, message, infos))
            << message;
        EXPECT_EQ(infos.NoeudRacine, genres[i]->NoeudRacine);
        EXPECT_EQ(infos.UAJ, lycee ? "0750654P" : "0750042K");
        EXPECT_EQ(infos.UAJ, e.ecarts.UAJ);
        EXPECT_NE(infos.DateExport, 0);
        // The guardians' kind needs its addresses.
        EXPECT_EQ(infos.AvecAdresses, genres[i]->NoeudRacine == "BEE_RESPONSABLES");
        // The encoding is looked for in the XML declaration, on the first line: only the
        // geographic file is expected in UTF-8.
        const std::string declaration = PremiereLigne(e.Chemin(noms[i], miseAJour));
        EXPECT_NE(declaration.find(genres[i]->NoeudRacine == "BEE_GEOGRAPHIQUE" ? "UTF-8" : "ISO-8859-15"),
                  std::string::npos)
            << declaration;
      }
      // The second export is a month after the first.
      TInfosFichierSconet avant, apres;
      std::string message;
      // One file, the sixth, stands for its whole export here.
      ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(e.Chemin(noms[5]), genres, nullptr, message, avant));
      ASSERT_TRUE(TBaseDbXMLSconet::TrouverInfos(e.Chemin(noms[5], true), genres, nullptr, message, apres));
      // Dates count in days, so the difference is the number of days between the exports: exactly
      // 30.
      EXPECT_EQ(static_cast<long>(apres.DateExport - avant.DateExport), 30L);
    }
  }
}

// Compares the tables read with two references: the counts the writer reported in `ecarts`, and
// the base itself, so that a writer miscounting in step with its files would still be caught for
// students and divisions.
TEST(FichiersSconet, TheReaderFindsTheBasesStudentsGuardiansAndDivisions) {
  EcoleSconet e;
  ASSERT_TRUE(e.Ecrire(false)) << e.erreur;
  TBaseSconetLue lue;
  e.Lire(lue, false);
  const std::string trace = lue.Traceur->TexteMemoire();
  EXPECT_FALSE(lue.LectureEnErreur) << trace;
  EXPECT_EQ(trace.find("ERREUR"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("WARNING"), std::string::npos) << trace;
  EXPECT_EQ(lue.UAJ, "0750042K");

  // The base's students, the two new ones, the classes and the outside division.
  EXPECT_EQ(e.ecarts.Eleves, e.base.Eleves.size() + 2);
  EXPECT_EQ(lue.Nombre(ClasseTArticleDbSconetBEEEleveEleve), static_cast<int>(e.ecarts.Eleves));
  EXPECT_EQ(e.ecarts.Divisions, e.base.Classes.size() + 1);
  EXPECT_EQ(lue.Nombre(ClasseTArticleDbSconetBEEStructDivision), static_cast<int>(e.ecarts.Divisions));
  EXPECT_EQ(lue.Nombre(ClasseTArticleDbSconetBEEStructGroupe), static_cast<int>(e.ecarts.Groupes));
  EXPECT_GT(e.ecarts.Personnes, e.base.Eleves.size() / 2);
  EXPECT_EQ(lue.Nombre(ClasseTArticleDbSconetBEERespPersonne), static_cast<int>(e.ecarts.Personnes));
  EXPECT_EQ(lue.Nombre(ClasseTArticleDbSconetBEERespResponsableEleve), static_cast<int>(e.ecarts.Liens));
  EXPECT_GE(e.ecarts.ElevesPartis.size(), 2u);
  EXPECT_EQ(e.ecarts.ElevesAjoutes.size(), 2u);

  // Every link names a student and a person read, with the legal links 1, 2 and 0.
  TTableDbXML* liens = lue.TableDeClasseXML(&ClasseTArticleDbSconetBEERespResponsableEleve);
  // The loops below go through this table, so a missing one stops the test.
  ASSERT_NE(liens, nullptr);
  std::map<std::string, int> legaux;
  for (int i = 1; i <= liens->NombreArticles; ++i) {
    // A link field read as a cardinal is the number of the record it leads to, counted from 1; 0
    // means that no record was found.
    TArticle* l = liens->Article(static_cast<std::uint32_t>(i));
    EXPECT_NE(l->LireCardinal(0), 0u);
    EXPECT_NE(l->LireCardinal(1), 0u);
    ++legaux[l->LireChaine(2)];
  }
  // `[]` makes a missing code with a count of 0, so a code never met fails the comparison.
  for (const char* code : {"0", "1", "2"}) EXPECT_GT(legaux[code], 0) << code;
  // The legal guardians' kinships are the codes the import turns into
  // civilities: a first guardian a mother ("2"), a second a father ("1").
  TTableDbXML* parentes = lue.TableDeClasseXML(&ClasseTArticleDbSconetBEENomencLienParente);
  ASSERT_NE(parentes, nullptr);
  for (int i = 1; i <= liens->NombreArticles; ++i) {
    TArticle* l = liens->Article(static_cast<std::uint32_t>(i));
    const std::string legal = l->LireChaine(2);
    if (legal == "0") continue;
    // The kinship is a record number in the table of kinships, so 0 must be ruled out before it is
    // used as an index. A link with legal code "1" must lead to the kinship coded "2", and one
    // with "2" to the kinship coded "1".
    const std::uint32_t parente = l->LireCardinal(3);
    ASSERT_NE(parente, 0u) << i;
    EXPECT_EQ(parentes->Article(parente)->LireChaine(0), legal == "1" ? "2" : "1") << i;
  }

  // Every student has the address written after the students.
  TTableDbXML* eleves = lue.TableDeClasseXML(&ClasseTArticleDbSconetBEEEleveEleve);
  // The repeaters are the base's ("1"), every other student "0".
  std::size_t redoublants = 0, lus = 0;
  for (const std::uint32_t n : e.base.Eleves)
    if (WinEleve::Unite().Vue()[n].Redoublant) ++redoublants;
  for (int i = 1; i <= eleves->NombreArticles; ++i) {
    const std::string d = eleves->Article(static_cast<std::uint32_t>(i))->LireChaine(9);
    EXPECT_TRUE(d == "0" || d == "1") << d;
    if (d != "0") ++lus;
  }
  // Only the totals are compared. The table also holds the two added students, who are not in the
  // base's list, so a repeater among them would upset the count.
  EXPECT_EQ(lus, redoublants);
  for (int i = 1; i <= eleves->NombreArticles; ++i)
    EXPECT_NE(eleves->Article(static_cast<std::uint32_t>(i))->LireCardinal(20), 0u) << i;
  // The renamed class and the outside division are there under their codes.
  TTableDbXML* divisions = lue.TableDeClasseXML(&ClasseTArticleDbSconetBEEStructDivision);
  // School number by division code.
  std::map<std::string, std::string> rne;
  for (int i = 1; i <= divisions->NombreArticles; ++i) {
    TArticle* d = divisions->Article(static_cast<std::uint32_t>(i));
    rne[d->LireChaine(0)] = d->LireChaine(3);
  }
  // The renamed class must be found under its new name and no longer under its own.
  EXPECT_EQ(rne.count(e.ecarts.NomDansSconet), 1u);
  EXPECT_EQ(rne.count(e.ecarts.ClasseRenommee), 0u);
  // The school's own divisions and groups name its RNE, as the transfer
  // keeps only those of an establishment of the base.
  for (const auto& [code, uaj] : rne)
    if (code != e.ecarts.DivisionAutreRNE) {
      // The outside division is left out here, as it carries another school's number, checked at
      // the end.
      EXPECT_EQ(uaj, e.ecarts.UAJ) << code;
    }
  TTableDbXML* groupes = lue.TableDeClasseXML(&ClasseTArticleDbSconetBEEStructGroupe);
  ASSERT_NE(groupes, nullptr);
  // With no group at all the loop below would pass without checking anything.
  ASSERT_GT(groupes->NombreArticles, 0);
  for (int i = 1; i <= groupes->NombreArticles; ++i)
    EXPECT_EQ(groupes->Article(static_cast<std::uint32_t>(i))->LireChaine(3), e.ecarts.UAJ) << i;
  // Checked before the `[]` below, which would otherwise add an empty entry for a missing code.
  ASSERT_EQ(rne.count(e.ecarts.DivisionAutreRNE), 1u);
  EXPECT_EQ(rne[e.ecarts.DivisionAutreRNE], e.ecarts.AutreRNE);
}

// Two readers take the two exports of one school, and their addresses are matched by identifier,
// for the students and then for the guardians.
TEST(FichiersSconet, TheSecondExportMovesSomeAddressesOnly) {
  EcoleSconet e;
  ASSERT_TRUE(e.Ecrire(false)) << e.erreur;
  TBaseSconetLue avant, apres;
  e.Lire(avant, false);
  e.Lire(apres, true);
  EXPECT_FALSE(apres.LectureEnErreur);
  EXPECT_EQ(apres.Nombre(ClasseTArticleDbSconetBEEEleveEleve), avant.Nombre(ClasseTArticleDbSconetBEEEleveEleve));
  struct Cas {
    const char* nom;
    const TClasseArticle* classe;
  };
  for (const Cas& c : {Cas{"eleves", &ClasseTArticleDbSconetBEEEleveAdresse},
                       Cas{"responsables", &ClasseTArticleDbSconetBEERespAdresse}}) {
    SCOPED_TRACE(c.nom);
    const auto a = Adresses(avant, *c.classe), b = Adresses(apres, *c.classe);
    // Equal sizes, together with each identifier of the first found in the second, mean that no
    // address was added or dropped: only the lines may differ.
    ASSERT_EQ(a.size(), b.size());
    std::size_t changees = 0;
    for (const auto& [id, ligne] : a) {
      ASSERT_EQ(b.count(id), 1u) << id;
      // The comparison adds 1 for a changed line and 0 otherwise.
      changees += b.at(id) != ligne;
    }
    EXPECT_GT(changees, 0u);
    // Strictly under half, rounded down: of 101 addresses, 49 may change but not 50.
    EXPECT_LT(changees, a.size() / 2);
  }
}

// Writes the GEP folder from the same base as the Sconet files, then checks that both made the
// same changes to it and give the students the same numbers.
TEST(FichiersSconet, TheExportsShareTheGepFoldersKeys) {
  EcoleSconet e;
  ASSERT_TRUE(e.Ecrire(false)) << e.erreur;
  DossierTemporaire gep;
  generateur::TEcartsGep ecartsGep;
  ASSERT_TRUE(generateur::EcrireDossierGep(gep.chemin().string(), e.base, &ecartsGep, &e.erreur)) << e.erreur;
  // One class renamed alike, so that the import meets the same division without class.
  EXPECT_EQ(e.ecarts.ClasseRenommee, ecartsGep.ClasseRenommee);
  EXPECT_EQ(e.ecarts.NomDansSconet, ecartsGep.NomDansGep);
  EXPECT_EQ(e.ecarts.ElevesAjoutes, ecartsGep.ElevesAjoutes);
  // The GEP folder has a single student gone while the exports have a list of them, so he only has
  // to be in that list.
  EXPECT_NE(std::find(e.ecarts.ElevesPartis.begin(), e.ecarts.ElevesPartis.end(), ecartsGep.EleveParti),
            e.ecarts.ElevesPartis.end());
  // The students' numbers are the GEP folder's.
  TBaseSconetLue lue;
  e.Lire(lue, false);
  TTableDbXML* eleves = lue.TableDeClasseXML(&ClasseTArticleDbSconetBEEEleveEleve);
  ASSERT_NE(eleves, nullptr);
  // The table is searched as raw bytes, without reading its fields: a number found anywhere in the
  // file is enough.
  const std::string ele = Contenu(gep.chemin().string() + "/F_ELE.DBF");
  for (int i = 1; i <= eleves->NombreArticles; ++i) {
    const std::string noet = eleves->Article(static_cast<std::uint32_t>(i))->LireChaine(1);
    // An empty number would be found in any text, so it is ruled out before the search.
    ASSERT_FALSE(noet.empty()) << i;
    EXPECT_NE(ele.find(noet), std::string::npos) << noet;
  }
}

// Opens the archive with libzip and compares its single entry, once unpacked, with the file
// written beside it.
TEST(FichiersSconet, TheStudentsArchiveHoldsTheStudentsFileAlone) {
  EcoleSconet e;
  ASSERT_TRUE(e.Ecrire(false)) << e.erreur;
  int code = 0;
  zip_t* z = zip_open(e.Chemin(generateur::ArchiveElevesSconet).c_str(), ZIP_RDONLY, &code);
  ASSERT_NE(z, nullptr) << code;
  // Entries are numbered from 0, so with exactly one the calls below can all name entry 0.
  ASSERT_EQ(zip_get_num_entries(z, 0), 1);
  zip_stat_t st;
  zip_stat_init(&st);
  ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
  EXPECT_STREQ(st.name, "BEE_Eleve.xml");
  // Sized to the unpacked length the archive gives, as the read below fills the string in place.
  std::string texte(static_cast<std::size_t>(st.size), '\0');
  zip_file_t* f = zip_fopen_index(z, 0, 0);
  ASSERT_NE(f, nullptr);
  // The number of bytes read, or -1 on failure: a short read fails as well as an error.
  EXPECT_EQ(zip_fread(f, texte.data(), st.size), static_cast<zip_int64_t>(st.size));
  zip_fclose(f);
  zip_close(z);
  EXPECT_EQ(texte, Contenu(e.Chemin("BEE_Eleve.xml")));
}

}  // namespace
}  // namespace zem::tests
