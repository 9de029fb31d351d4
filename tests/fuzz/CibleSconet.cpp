// A file of the students database's exports, whatever its bytes, pre-read
// then read into the staging XML base and transferred: never a crash or a
// hang; the pre-reading always answers, the same for two passes, and names
// a school or a date only for a file it identified; a file of one of the
// seven kinds read as such leaves at most one parameters record, of its own
// root, and no record of another file's lists.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Environnement.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "exchange/objectmodel/sconet/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModules.h"

namespace {

using namespace zem;

class TBaseFuzz : public TBaseDbXMLSconet {
 public:
  explicit TBaseFuzz(std::string fichier) : fichier_(std::move(fichier)) {
    Journal = true;
    Traceur = std::make_unique<TCustomTraceur>();
  }
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string&) override {
    for (auto& f : fichiers)
      if (f->NoeudRacine == Racine) {
        f->Chemin = fichier_;
        f->Selectionne = true;
      }
    return true;
  }
  bool ConfirmerTransfert() override { return true; }
  bool PeutImporter() override { return true; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  TFenetrePatience* FenetreAttente() override { return &fenetre_; }
  // The settings are left as the start made them.
  std::string LireDernierDossier() override { return {}; }
  void EcrireDernierDossier(const std::string&) override {}

  std::string Racine;

 private:
  std::string fichier_;
  Patience::TFenetrePatienceSansEcran fenetre_;
};

std::vector<std::unique_ptr<TFichierXML>> Genres() {
  TBaseFuzz base("");
  TListeClassesFichiersXML classes;
  base.DeclarerFichiers(classes);
  std::vector<std::unique_ptr<TFichierXML>> genres;
  for (TClasseFichierXML c : classes) genres.push_back(c());
  return genres;
}

int Nombre(TBaseDbXML& base, const TClasseArticle& classe) {
  TTableDbXML* t = base.TableDeClasseXML(&classe);
  return t ? t->NombreArticles : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree entree(
      Modules::Concatener({ModulesModeleObjet(), ModulesModeleObjetXML(), ModulesSconet()}));
  const std::string fichier = fuzz::EcrireFichier("FUZZ.xml", donnees, taille);
  const auto genres = Genres();
  TInfosFichierSconet infos, encore;
  std::string message;
  if (!TBaseDbXMLSconet::TrouverInfos(fichier, genres, nullptr, message, infos) ||
      !TBaseDbXMLSconet::TrouverInfos(fichier, genres, nullptr, message, encore))
    fuzz::Echouer("the pre-reading answers", message);
  if (infos.NoeudRacine != encore.NoeudRacine || infos.UAJ != encore.UAJ ||
      infos.DateExport != encore.DateExport || infos.AvecAdresses != encore.AvecAdresses)
    fuzz::Echouer("two pre-readings agree");
  const TFichierXML* genre = nullptr;
  for (const auto& g : genres)
    if (g->NoeudRacine == infos.NoeudRacine) genre = g.get();
  if (!genre && (!infos.UAJ.empty() || infos.DateExport != 0 || infos.AvecAdresses))
    fuzz::Echouer("nothing is read of a file not identified");
  if (!genre) return 0;

  TBaseFuzz base(fichier);
  base.Racine = infos.NoeudRacine;
  bool abandon = false;
  base.Importer(abandon);
  TTableDbXML* parametres = base.TableDeClasseXML(&ClasseTArticleDbSconetBEEParametres);
  if (parametres) {
    if (parametres->NombreArticles > 1) fuzz::Echouer("one parameters block per file");
    if (parametres->NombreArticles == 1 &&
        parametres->Article(1)->LireChaine(0) != infos.NoeudRacine)
      fuzz::Echouer("the parameters know their file");
  }
  // The guardians' lists are not the students file's, and the reverse.
  if (infos.NoeudRacine != "BEE_RESPONSABLES" &&
      Nombre(base, ClasseTArticleDbSconetBEERespPersonne) != 0)
    fuzz::Echouer("persons only from the guardians file");
  if (infos.NoeudRacine != "BEE_ELEVES" && Nombre(base, ClasseTArticleDbSconetBEEEleveEleve) != 0)
    fuzz::Echouer("students only from the students file");
  return 0;
}
