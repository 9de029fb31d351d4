// An XML file of 20,000 students of 30 fields each (about 40 MB) read into
// an XML base by the SAX reader, and the count pass of the same file that
// sizes the gauge. The document is never held: the file goes through the
// parser in chunks, so that the process grows by the rows staged in the
// table (checked under three times their text) and not by the file.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "framework/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "store/ListeModules.h"

namespace {

using namespace zem;

// Stages one generated XML file in a table and counts its nodes, as two separate benchmarks. The
// article class ties thirty tags to string columns through one shared index, while the base and
// table subclasses answer the remaining hooks with nothing, so the reading ends once the rows are
// staged. Both benchmarks start the modules, then fetch the shared file, whose first use writes it
// before any timed loop. The sizes recorded during that writing serve as the yardstick for the
// memory check.
constexpr int kEleves = Banc::Taille(20000, 400);
constexpr int kChamps = 30;

// The field names "CHAMP00" to "CHAMP29", stored once for the class's properties.
const std::array<std::string, kChamps>& NomsChamps() {
  static const std::array<std::string, kChamps> noms = [] {
    std::array<std::string, kChamps> n;
    // One-digit indexes get a leading zero so that all names have two digits: 7 gives CHAMP07, 12
    // gives CHAMP12.
    for (int i = 0; i < kChamps; ++i)
      n[i] = "CHAMP" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    return n;
  }();
  return noms;
}

// The entries keep bare pointers into the strings of NomsChamps, so those strings must neither
// move nor die first. Being completed while this array is built, the names are destroyed after it.
const std::array<TInfoPropriete, kChamps>& Proprietes() {
  static const std::array<TInfoPropriete, kChamps> p = [] {
    std::array<TInfoPropriete, kChamps> r{};
    for (int i = 0; i < kChamps; ++i)
      r[i] = {NomsChamps()[i].c_str(), "string", tkLString, nullptr, i};
    return r;
  }();
  return p;
}

class TEleveBanc : public TArticleDbXML {
 public:
  const TClasseArticle& ClasseArticle() const override;
  // Stores the text as it comes, with no conversion, since every column is a string. An index
  // outside 0 to 29 gives an error status; null means success.
  PErreurStatut Convertir(int champ, const std::string& texte) override {
    if (champ < 0 || champ >= kChamps) return ErreurChampInconnu();
    EcrireChaine(champ, texte);
    return nullptr;
  }
};

class TClasseEleveBanc : public TClasseArticleDe<TEleveBanc, TClasseArticleDbXML> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override {
    lecteur.DeclarerNoeud("ELEVE", DbXMLReader::GenreArticle, this);
  }
  // The loop index must agree with the last member of the matching property, so that tag CHAMP07
  // and column 7 are the same field.
  void DeclarerChamps(TDbXMLReader& lecteur) const override {
    lecteur.DefinirNombreChamps(kChamps);
    for (int i = 0; i < kChamps; ++i) lecteur.DeclarerChamp(i, NomsChamps()[i]);
  }
};
// Built before main. The properties come from a function-local static, so they exist by the time
// this constructor asks for them, whatever the order of the other globals.
const TClasseEleveBanc ClasseTEleveBanc{"TEleveBanc", &ClasseTArticleDbXML, Proprietes().data(),
                                        kChamps};
const TClasseArticle& TEleveBanc::ClasseArticle() const { return ClasseTEleveBanc; }

class TTableBanc : public TTableDbXML {
 public:
  using TTableDbXML::TTableDbXML;
  // A null status reports success without moving anything, which leaves the rows staged.
  PErreurStatut Transferer() override { return nullptr; }
};

class TBaseBanc : public TBaseDbXML {
 public:
  void DeclarerFichiers(TListeClassesFichiersXML&) override {}
  void DeclarerTables(TListeDefinitionsTables&) override {}
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>&, const std::string&) override {
    return false;
  }
  bool ConfirmerTransfert() override { return false; }
  bool PeutImporter() override { return false; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  // The window is a member, so the pointer is valid only while this base lives.
  TFenetrePatience* FenetreAttente() override { return &fenetre_; }

 private:
  Patience::TFenetrePatienceSansEcran fenetre_;
};

void Demarrer() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  Modules::Initialiser(Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(),
                                            ModulesModeleObjet(), ModulesModeleObjetXML()}));
}

// The process id keeps two simultaneous runs from sharing, and deleting, one folder.
std::filesystem::path Dossier() {
  return std::filesystem::temp_directory_path() / ("zem-bench-xml-" + std::to_string(::getpid()));
}

// The file, written once; the bytes of text its fields hold.
struct TFichier {
  std::string chemin;
  std::uintmax_t taille = 0;
  // Counts the values alone, without tags, unlike the size on disk.
  std::uint64_t texte = 0;
  TFichier() {
    std::filesystem::create_directories(Dossier());
    chemin = (Dossier() / "ELEVES.XML").string();
    std::ofstream f(chemin, std::ios::binary);
    f << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<BEE_ELEVES><DONNEES><ELEVES>\n";
    std::string valeur;
    for (int e = 0; e < kEleves; ++e) {
      f << "<ELEVE>";
      for (int c = 0; c < kChamps; ++c) {
        // Each accented letter is one raw byte, as the encoding declared in the header requires.
        // Student 0, field 0 makes 44 bytes; in UTF-8 it would be 47. No hex escape is followed by
        // a hex digit, which would be swallowed into it.
        valeur = "Valeur " + std::to_string(e) + " du champ " + std::to_string(c) +
                 " \xE9l\xE8ve de l'\xE9tablissement";
        texte += valeur.size();
        f << "<" << NomsChamps()[c] << ">" << valeur << "</" << NomsChamps()[c] << ">";
      }
      f << "</ELEVE>\n";
    }
    f << "</ELEVES></DONNEES></BEE_ELEVES>\n";
    // Closing flushes the stream's buffer; a size taken earlier could miss the last bytes.
    f.close();
    taille = std::filesystem::file_size(chemin);
  }
  ~TFichier() { std::filesystem::remove_all(Dossier()); }
};

TFichier& Fichier() {
  static TFichier fichier;
  return fichier;
}

// Declares only the three wrapping levels. ELEVE and its fields are left to the class attached to
// the table node.
void Declarer(TDbXMLReader& lecteur) {
  lecteur.DeclarerNoeud("BEE_ELEVES", DbXMLReader::GenreRacine);
  lecteur.DeclarerNoeud("DONNEES", DbXMLReader::GenreGroupe);
  lecteur.DeclarerNoeud("ELEVES", DbXMLReader::GenreTable, &ClasseTEleveBanc);
}

void BM_LireFichierXML(benchmark::State& state) {
  Demarrer();
  TFichier& f = Fichier();
  long croissance = 0;
  for (auto _ : state) {
    const long avant = Banc::MemoireMaximaleKo();
    {
      TBaseBanc base;
      auto* table = new TTableBanc(ClasseTEleveBanc, &base);
      TDbXMLReader lecteur(&base, nullptr, nullptr, nullptr);
      Declarer(lecteur);
      PErreurStatut statut = lecteur.LireFichier(f.chemin, "");
      if (statut) state.SkipWithError(statut->Message.c_str());
      if (table->NombreArticles != kEleves) state.SkipWithError("students lost");
      // Taken inside the block, while the base, the table and the reader are still alive.
      croissance = std::max(croissance, Banc::MemoireMaximaleKo() - avant);
    }
  }
  // The rows staged hold the fields' text; the parser's buffers and the
  // columns' own cost stay within twice that again.
  const double texteKo = static_cast<double>(f.texte) / 1024;
  // Both sides are in units of 1024 bytes. With 20,000 students the text is 28,866,700 bytes,
  // about 28,190 units, so the limit is near 84,570.
  if (!Banc::PourLesComptes && static_cast<double>(croissance) > 3 * texteKo)
    state.SkipWithError("the reading holds more than three times the rows it stages");
  state.SetItemsProcessed(state.iterations() * kEleves);
  state.counters["Mo"] = static_cast<double>(f.taille) / 1e6;
  state.counters["lignes_Mo"] = texteKo / 1024;
  state.counters["croissance_Mo"] = static_cast<double>(croissance) / 1024;
}
// A peak does not come down when memory is released, so later passes would show little or no
// growth; one pass is enough.
BENCHMARK(BM_LireFichierXML)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CompterNoeudsXML(benchmark::State& state) {
  Demarrer();
  TFichier& f = Fichier();
  TBaseBanc base;
  std::int32_t total = 0;
  for (auto _ : state) {
    TDbXMLReader lecteur(&base, nullptr, nullptr, nullptr);
    total = lecteur.CompterNoeuds(f.chemin);
  }
  // Three wrapping elements, then one ELEVE and its 30 fields per student: 3 + 20,000 * 31 =
  // 620,003. Text is not part of the count.
  if (total != 3 + kEleves * (1 + kChamps)) state.SkipWithError("wrong count");
  state.SetItemsProcessed(state.iterations() * kEleves);
  state.counters["Mo"] = static_cast<double>(f.taille) / 1e6;
}
BENCHMARK(BM_CompterNoeudsXML)->Unit(benchmark::kMillisecond);

}  // namespace
