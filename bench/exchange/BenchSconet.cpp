// The exports of the students database of a lycée (2,000 students, 3,000
// persons, 90 classes, 300 groups) read into the staging XML base; their
// transfer into the GEP staging tables of a new base; and the pre-reading of
// a 40 MB students file, which reads only its head: it stops at the export
// date whatever the file's size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "exchange/objectmodel/dbase/ListeModules.h"
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "exchange/objectmodel/sconet/ListeModules.h"
#include "exchange/objectmodel/sconet/ListeModulesZEM.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "model/relations/WinEtablissement.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;

// These sizes drive both the files written below and the counts checked after each run, so
// changing one moves both together. kPersonnes must not drop below kEleves: guardians are dealt
// out one student at a time, and the transfer check expects a set of guardians for every student.
constexpr int kEleves = Banc::Taille(2000, 200);
constexpr int kPersonnes = Banc::Taille(3000, 300);
constexpr int kDivisions = Banc::Taille(90, 9);
constexpr int kGroupes = Banc::Taille(300, 30);
// Students of about 2 kB each make the 40 MB file.
constexpr int kElevesGrosFichier = Banc::Taille(20000, 200);

// The tables of a timetable base with the import's modules: the transfer
// needs a base to stage into.
generateur::TProgrammeDeBase& Programme() {
  // Never ended: the modules' own statics may go first at the exit.
  static generateur::TProgrammeDeBase* programme = new generateur::TProgrammeDeBase(
      Modules::Concatener({ModulesDBase(), ModulesEchangeGEP(), ModulesModeleObjet(),
                           ModulesModeleObjetXML(), ModulesSconet(), ModulesSconetZEM()}));
  return *programme;
}

// Builds the program on the first call and does nothing afterwards. Each benchmark calls it before
// its loop, so the cost of starting the modules stays out of the measured time.
void Demarrer() { Programme(); }

// The process number keeps two runs on the same machine from sharing a folder. It does not change
// during a run, so the folder removed at the end is the one created at the start.
std::filesystem::path Dossier() {
  return std::filesystem::temp_directory_path() /
         ("zem-bench-sconet-" + std::to_string(::getpid()));
}

// The head shared by all the files. The pre-reading benchmark looks for this UAJ and for a
// non-zero export date, and the transfer gives the same number to the establishment of the new
// base, so the number must be changed in all those places at once.
const char* const Parametres =
    "<PARAMETRES><UAJ>0690001A</UAJ><ANNEE_SCOLAIRE>01/09/2026</ANNEE_SCOLAIRE>"
    "<DATE_EXPORT>05/09/2026</DATE_EXPORT><HORODATAGE>05/09/2026</HORODATAGE></PARAMETRES>";

// Writes one complete export under the given root node and returns its path. The unnamed stream is
// destroyed at the end of its statement, so the file is flushed and closed before anyone receives
// the path. The folder must already exist.
std::string Ecrire(const std::string& nom, const std::string& racine, const std::string& donnees) {
  const std::string chemin = (Dossier() / nom).string();
  std::ofstream(chemin, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<" << racine << ">" << Parametres
      << "<DONNEES>" << donnees << "</DONNEES></" << racine << ">\n";
  return chemin;
}

// Builds one student from a zero-based index: e = 0 gives ELEVE_ID 1 and address A1. The accented
// letter is the single byte E9, as the ISO-8859-15 declaration of the files requires. The
// hexadecimal escape ends there only because the next letter, n, is not a hexadecimal digit; a
// letter from a to f would be absorbed into it.
std::string UnEleve(int e, const std::string& remplissage) {
  const std::string id = std::to_string(e + 1);
  return "<ELEVE ELEVE_ID=\"" + id + "\" ELENOET=\"" + id + "\"><ID_NATIONAL>0" + id +
         "AB</ID_NATIONAL><NOM>NOM" + id + "</NOM><PRENOM>Pr\xE9nom" + id +
         "</PRENOM><DATE_NAISS>12/03/2010</DATE_NAISS><CODE_SEXE>1</CODE_SEXE>"
         "<CODE_REGIME>2</CODE_REGIME><ADRESSE_ID>A" +
         id + "</ADRESSE_ID><VILLE_NAISS>LYON</VILLE_NAISS>" + remplissage +
         "<SCOLARITE_AN_DERNIER><CODE_RNE>0690002B</CODE_RNE><CODE_STRUCTURE>3A</CODE_STRUCTURE>"
         "</SCOLARITE_AN_DERNIER></ELEVE>\n";
}

// The files of the lycée, written once.
struct TFichiers {
  std::string nomenclatures, structures, eleves, responsables, gros;
  TFichiers() {
    // Must come first, since opening a stream for writing does not create missing folders.
    std::filesystem::create_directories(Dossier());
    // The subject of the options and the regime of the students, for the transfer.
    nomenclatures = Ecrire("Nomenclatures.xml", "BEE_NOMENCLATURES",
                           "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>"
                           "AGL1</CODE_GESTION></MATIERE></MATIERES><REGIMES><REGIME><CODE_REGIME>2"
                           "</CODE_REGIME><LIBELLE_LONG>DEMI-PENSIONNAIRE</LIBELLE_LONG></REGIME>"
                           "</REGIMES>");
    std::string d = "<DIVISIONS>";
    for (int i = 0; i < kDivisions; ++i)
      d += "<DIVISION><CODE_STRUCTURE>D" + std::to_string(i) +
           "</CODE_STRUCTURE><LIBELLE_LONG>Classe</LIBELLE_LONG><CODE_RNE>0690001A</CODE_RNE>"
           "</DIVISION>";
    d += "</DIVISIONS><GROUPES>";
    // Groups are spread over the classes in turn: with 90 classes, group G95 belongs to class D5.
    // The modulo keeps every reference on a class that was written above.
    for (int g = 0; g < kGroupes; ++g)
      d += "<GROUPE><CODE_STRUCTURE>G" + std::to_string(g) +
           "</CODE_STRUCTURE><CODE_RNE>0690001A</CODE_RNE><DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE><CODE_STRUCTURE>D" +
           std::to_string(g % kDivisions) +
           "</CODE_STRUCTURE></DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE></GROUPE>";
    structures = Ecrire("Structures.xml", "BEE_STRUCTURES", d + "</GROUPES>");

    std::string e = "<ELEVES>";
    // No padding here, so these students stay small; only the large file uses it.
    for (int i = 0; i < kEleves; ++i) e += UnEleve(i, {});
    e += "</ELEVES><OPTIONS>";
    // One option per student, with the subject code declared in the nomenclatures, hence as many
    // subject relations as students after the transfer.
    for (int i = 0; i < kEleves; ++i)
      e += "<OPTION ELEVE_ID=\"" + std::to_string(i + 1) +
           "\"><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION><CODE_MATIERE>030201</CODE_MATIERE>"
           "</OPTIONS_ELEVE></OPTION>";
    e += "</OPTIONS><STRUCTURES>";
    // Each student gets two structures, one class and one group, which is why the reading check
    // expects 2 * kEleves of these records. With the full sizes, index 95 is student 96, in class
    // D5 and group G95.
    for (int i = 0; i < kEleves; ++i)
      e += "<STRUCTURES_ELEVE ELEVE_ID=\"" + std::to_string(i + 1) +
           "\"><STRUCTURE><CODE_STRUCTURE>D" + std::to_string(i % kDivisions) +
           "</CODE_STRUCTURE><TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE><STRUCTURE>"
           "<CODE_STRUCTURE>G" +
           std::to_string(i % kGroupes) +
           "</CODE_STRUCTURE><TYPE_STRUCTURE>G</TYPE_STRUCTURE></STRUCTURE></STRUCTURES_ELEVE>";
    e += "</STRUCTURES><ADRESSES>";
    // The identifiers repeat the A1, A2... given by UnEleve, in the same order as the students.
    // The reading check relies on that order when it looks at the last student.
    for (int i = 0; i < kEleves; ++i)
      e += "<ADRESSE ADRESSE_ID=\"A" + std::to_string(i + 1) +
           "\"><LIGNE1_ADRESSE>" + std::to_string(i) +
           " rue de la R\xE9publique</LIGNE1_ADRESSE><CODE_POSTAL>69001</CODE_POSTAL></ADRESSE>";
    eleves = Ecrire("ElevesSansAdresses.xml", "BEE_ELEVES", e + "</ADRESSES>");

    std::string r = "<PERSONNES>";
    // Persons are numbered from P0, unlike the students, which start at 1; person p lives at
    // address R followed by the same number.
    for (int p = 0; p < kPersonnes; ++p)
      r += "<PERSONNE PERSONNE_ID=\"P" + std::to_string(p) + "\"><NOM>PARENT" +
           std::to_string(p) + "</NOM><TEL_PORTABLE>06 12 34 56 78</TEL_PORTABLE><ADRESSE_ID>R" +
           std::to_string(p) + "</ADRESSE_ID></PERSONNE>";
    r += "</PERSONNES><RESPONSABLES>";
    // Persons are dealt to the students in turn. With 3000 persons and 2000 students, P0 goes to
    // student 1 with RESP_LEGAL 1, and P2000 comes back to student 1 with RESP_LEGAL 2. Students 1
    // to 1000 thus have two guardians and the others one, yet the transfer counts one set per
    // student.
    for (int p = 0; p < kPersonnes; ++p)
      r += "<RESPONSABLE_ELEVE><ELEVE_ID>" + std::to_string(p % kEleves + 1) +
           "</ELEVE_ID><PERSONNE_ID>P" + std::to_string(p) + "</PERSONNE_ID><RESP_LEGAL>" +
           std::to_string(p < kEleves ? 1 : 2) + "</RESP_LEGAL></RESPONSABLE_ELEVE>";
    r += "</RESPONSABLES><ADRESSES>";
    for (int p = 0; p < kPersonnes; ++p)
      r += "<ADRESSE ADRESSE_ID=\"R" + std::to_string(p) + "\"><LIGNE1_ADRESSE>" +
           std::to_string(p) + " avenue</LIGNE1_ADRESSE></ADRESSE>";
    responsables = Ecrire("ResponsablesAvecAdresses.xml", "BEE_RESPONSABLES", r + "</ADRESSES>");

    // This element alone takes 1811 bytes, which brings a student to about 2 kB.
    const std::string remplissage = "<MEL>" + std::string(1800, 'x') + "</MEL>";
    const std::string chemin = (Dossier() / "GrosEleves.xml").string();
    // Written straight to the stream, student by student, instead of through Ecrire, which would
    // need the whole content in memory as one string. The envelope must stay the same as the one
    // Ecrire writes.
    std::ofstream f(chemin, std::ios::binary);
    f << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<BEE_ELEVES>" << Parametres
      << "<DONNEES><ELEVES>";
    for (int i = 0; i < kElevesGrosFichier; ++i) f << UnEleve(i, remplissage);
    f << "</ELEVES></DONNEES></BEE_ELEVES>\n";
    gros = chemin;
  }
  // The only instance is a static, so the folder disappears at the normal exit of the program,
  // once all the benchmarks have run.
  ~TFichiers() { std::filesystem::remove_all(Dossier()); }
};

// The files are written on the first call and shared by the benchmarks, whichever of them runs
// first. Calling it before a timed loop keeps the writing out of the measure.
TFichiers& FichiersBanc() {
  static TFichiers fichiers;
  return fichiers;
}

// Answers in code what the import asks along the way, so that a run needs neither a user nor a
// screen.
class TBaseBanc : public TBaseDbXMLSconet {
 public:
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string&) override {
    // Each kind of file is recognised by its root node. A kind with no match here, such as the
    // nomenclatures, keeps the path it came with and is selected only if that path is not empty.
    for (auto& f : fichiers) {
      if (f->NoeudRacine == "BEE_STRUCTURES") f->Chemin = FichiersBanc().structures;
      else if (f->NoeudRacine == "BEE_ELEVES") f->Chemin = FichiersBanc().eleves;
      else if (f->NoeudRacine == "BEE_RESPONSABLES") f->Chemin = FichiersBanc().responsables;
      f->Selectionne = !f->Chemin.empty();
    }
    return true;
  }
  // The transfer is refused: this benchmark times and checks only the records read into the XML
  // base.
  bool ConfirmerTransfert() override { return false; }
  bool PeutImporter() override { return true; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  TFenetrePatience* FenetreAttente() override { return &fenetre_; }
  std::string LireDernierDossier() override { return {}; }
  void EcrireDernierDossier(const std::string&) override {}

 private:
  // Held by the base itself, so the pointer given by FenetreAttente stays valid while the import
  // runs.
  Patience::TFenetrePatienceSansEcran fenetre_;
};

// A missing table gives -1, which can never equal an expected count, so it is reported as lost
// records instead of being read through a null pointer.
int Nombre(TBaseDbXML& base, const TClasseArticle& classe) {
  TTableDbXML* t = base.TableDeClasseXML(&classe);
  return t ? t->NombreArticles : -1;
}

void BM_LireFichiersSconet(benchmark::State& state) {
  Demarrer();
  FichiersBanc();
  for (auto _ : state) {
    // A new base for each pass, so the counts below concern that pass alone. It is destroyed after
    // the timer has resumed, so its destruction is part of the measure.
    TBaseBanc base;
    bool abandon = false;
    base.Importer(abandon);
    // The checks are made with the timer stopped, since they are not part of the reading.
    state.PauseTiming();
    if (Nombre(base, ClasseTArticleDbSconetBEEEleveEleve) != kEleves ||
        Nombre(base, ClasseTArticleDbSconetBEERespPersonne) != kPersonnes ||
        Nombre(base, ClasseTArticleDbSconetBEEStructDivision) != kDivisions ||
        Nombre(base, ClasseTArticleDbSconetBEEStructGroupe) != kGroupes ||
        Nombre(base, ClasseTArticleDbSconetBEEEleveStructures) != 2 * kEleves ||
        Nombre(base, ClasseTArticleDbSconetBEERespResponsableEleve) != kPersonnes)
      state.SkipWithError("records lost");
    // Every address found its student and its person.
    TTableDbXML* eleves = base.TableDeClasseXML(&ClasseTArticleDbSconetBEEEleveEleve);
    TTableDbXML* personnes = base.TableDeClasseXML(&ClasseTArticleDbSconetBEERespPersonne);
    // The last record of each table is examined, as it depends on the whole list of addresses
    // having been read. The expected value is the rank of the address, not its identifier: the
    // last of 3000 persons has address R2999 but must hold 3000.
    if (eleves->Article(kEleves)->LireCardinal(20) != static_cast<std::uint32_t>(kEleves) ||
        personnes->Article(kPersonnes)->LireCardinal(10) !=
            static_cast<std::uint32_t>(kPersonnes))
      state.SkipWithError("an address not attached");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (kEleves + kPersonnes));
}
BENCHMARK(BM_LireFichiersSconet)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same files with the nomenclatures, read and then transferred; only the
// transfer is timed.
class TBaseTransfertBanc : public TBaseDbXMLSconetZEM {
 public:
  // Unlike the reading benchmark, this one also supplies the nomenclatures, which hold the subject
  // and the regime that the students refer to by code.
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string&) override {
    for (auto& f : fichiers) {
      if (f->NoeudRacine == "BEE_NOMENCLATURES") f->Chemin = FichiersBanc().nomenclatures;
      else if (f->NoeudRacine == "BEE_STRUCTURES") f->Chemin = FichiersBanc().structures;
      else if (f->NoeudRacine == "BEE_ELEVES") f->Chemin = FichiersBanc().eleves;
      else if (f->NoeudRacine == "BEE_RESPONSABLES") f->Chemin = FichiersBanc().responsables;
      f->Selectionne = !f->Chemin.empty();
    }
    return true;
  }
  TFenetrePatience* FenetreAttente() override { return &fenetre_; }
  std::string LireDernierDossier() override { return {}; }
  void EcrireDernierDossier(const std::string&) override {}
  // Times the inherited transfer from inside the import and passes its status on unchanged. The
  // steady clock is used because a change of the system time cannot disturb it.
  PErreurStatut Transferer() override {
    const auto debut = std::chrono::steady_clock::now();
    PErreurStatut statut = TBaseDbXMLSconetZEM::Transferer();
    Duree = std::chrono::steady_clock::now() - debut;
    return statut;
  }
  PErreurStatut ApresTransfert() override { return nullptr; }

  // Stays at zero until the transfer has run; the benchmark reads it once Importer has returned.
  std::chrono::duration<double> Duree{};

 private:
  Patience::TFenetrePatienceSansEcran fenetre_;
};

void BM_TransfererFichiersSconet(benchmark::State& state) {
  Demarrer();
  FichiersBanc();
  for (auto _ : state) {
    // Each pass stages into a new base, so that the totals checked below come from this import
    // alone.
    Programme().NouvelleBase(0);
    // The current establishment must carry the number found in the files before the import starts.
    if (!WinEtablissement::AllerALEtablissementPrincipal() ||
        !WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"))
      state.SkipWithError("no establishment");
    TBaseTransfertBanc base;
    base.DefinirMode(0);
    bool abandon = false;
    base.Importer(abandon);
    // Reports only the time of the transfer. Under UseManualTime this must be set at every pass,
    // and the creation of the base, the reading and the checks are left out.
    state.SetIterationTime(base.Duree.count());
    // Every student staged in its class and group with its option, every
    // person a guardian, every student its set.
    if (WinEleveGEP::NombreDElevesGEP() != static_cast<std::uint32_t>(kEleves) ||
        WinRelationGroupeEleveGEP::NombreDeRelationsGroupeEleveGEP() !=
            static_cast<std::uint32_t>(kEleves) ||
        WinRelationMatiereEleveGEP::NombreDeRelationsMatiereEleveGEP() !=
            static_cast<std::uint32_t>(kEleves) ||
        WinResponsablesEleveGEP::NombreDeResponsablesElevesGEP() !=
            static_cast<std::uint32_t>(kEleves))
      state.SkipWithError("records not staged");
    // Comes after the counts, which are taken from the tables of this base.
    Programme().Liberer(0);
  }
  state.SetItemsProcessed(state.iterations() * (kEleves + kPersonnes));
  // The transient tables name record classes made during the run, which go
  // before the tables' own registry at the program's end: freed here, as
  // the program's end of modules frees them.
  TGestionnaireTablesTransitoires::Finaliser();
}
BENCHMARK(BM_TransfererFichiersSconet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PreLireGrosFichierEleves(benchmark::State& state) {
  Demarrer();
  const std::string& chemin = FichiersBanc().gros;
  // Serves only to declare the kinds of files; nothing is imported into it.
  TBaseBanc base;
  TListeClassesFichiersXML classes;
  base.DeclarerFichiers(classes);
  std::vector<std::unique_ptr<TFichierXML>> genres;
  // Each class is called to make one object of its kind. The list is built once, before the loop,
  // so that only the search in the file is timed.
  for (TClasseFichierXML c : classes) genres.push_back(c());
  TInfosFichierSconet infos;
  std::string message;
  // The same infos and message are used at every pass, and the check after the loop looks at what
  // they hold at the end.
  for (auto _ : state) TBaseDbXMLSconet::TrouverInfos(chemin, genres, nullptr, message, infos);
  if (infos.NoeudRacine != "BEE_ELEVES" || infos.UAJ != "0690001A" || infos.DateExport == 0)
    state.SkipWithError("the head not read");
  // The size of the file in millions of bytes, shown beside the time so that the two can be
  // compared.
  state.counters["Mo"] = static_cast<double>(std::filesystem::file_size(chemin)) / 1e6;
}
// No fixed number of passes here, unlike the two others: the library repeats this short reading
// until its time is measurable.
BENCHMARK(BM_PreLireGrosFichierEleves)->Unit(benchmark::kMillisecond);

}  // namespace
