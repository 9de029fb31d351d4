// An XML file, whatever its bytes, read by the SAX layer and by the XML
// base reader: never a crash, a hang, a file or the network reached, or an
// entity expanded; a parse either ends with every element closed or raises
// the fatal error it kept; two passes over the same bytes give the same
// events; and the reader answers nothing for a file the parser reads whole,
// "est corrompu." for one it refuses, with no child reader left behind and
// no more articles than the file has article elements.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Environnement.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "exchange/objectmodel/xml/UtilitairesSAX.h"

namespace {

using namespace zem;

// Every event as text, and the article elements ("A", and "N" nested).
class TTemoin : public TTraitementSax {
 public:
  void startElement(const std::string& u, const std::string& n, const std::string& q,
                    const TAttributsSax& a) override {
    TTraitementSax::startElement(u, n, q, a);
    Texte += "<" + q;
    for (int i = 0; i < a.Nombre(); ++i) Texte += " " + a.NomQualifie(i) + "=" + a.Valeur(i);
    if (n == "A" || n == "N") ++Articles;
  }
  void endElement(const std::string& u, const std::string& n, const std::string& q) override {
    TTraitementSax::endElement(u, n, q);
    Texte += ">" + q;
  }
  void characters(const std::string& t) override { Texte += "[" + t + "]"; }
  void skippedEntity(const std::string& nom) override { Texte += "&" + nom; }
  std::string Texte;
  int Articles = 0;
};

// An article of two fields: "x" (an attribute) and "C"; "N" nests another.
const TInfoPropriete ProprietesArticle[] = {
    {"X", "string", tkLString, nullptr, 0},
    {"C", "string", tkLString, nullptr, 1},
};

class TArticleFuzz : public TArticleDbXML {
 public:
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int champ, const std::string& texte) override {
    if (champ < 0 || champ > 1) return ErreurChampInconnu();
    EcrireChaine(champ, texte);
    return nullptr;
  }
};

class TClasseArticleFuzz : public TClasseArticleDe<TArticleFuzz, TClasseArticleDbXML> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override {
    lecteur.DeclarerNoeud("A", DbXMLReader::GenreArticle, this);
    lecteur.DeclarerNoeud("N", DbXMLReader::GenreArticleImbrique, this);
    lecteur.DeclarerNoeud("T", DbXMLReader::GenreTable, this);
  }
  void DeclarerChamps(TDbXMLReader& lecteur) const override {
    lecteur.DefinirNombreChamps(2);
    lecteur.DeclarerChamp(0, "x");
    lecteur.DeclarerChamp(1, "C");
  }
};
const TClasseArticleFuzz ClasseTArticleFuzz{"TArticleFuzz", &ClasseTArticleDbXML, ProprietesArticle,
                                            2};
const TClasseArticle& TArticleFuzz::ClasseArticle() const { return ClasseTArticleFuzz; }

class TTableFuzz : public TTableDbXML {
 public:
  using TTableDbXML::TTableDbXML;
  PErreurStatut Transferer() override { return nullptr; }
};

class TBaseFuzz : public TBaseDbXML {
 public:
  TBaseFuzz() {
    Journal = true;
    Traceur = std::make_unique<TCustomTraceur>();
  }
  void DeclarerFichiers(TListeClassesFichiersXML&) override {}
  void DeclarerTables(TListeDefinitionsTables&) override {}
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>&, const std::string&) override {
    return false;
  }
  bool ConfirmerTransfert() override { return false; }
  bool PeutImporter() override { return false; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  TFenetrePatience* FenetreAttente() override { return &fenetre_; }

 private:
  Patience::TFenetrePatienceSansEcran fenetre_;
};

// The events of one pass, and whether it raised.
bool Passer(const std::string& fichier, TTemoin& temoin) {
  std::string erreur;
  PLecteurSax lecteur;
  TUtilitairesSAX::CreerLecteur("MSXML", erreur, lecteur);
  if (!lecteur) fuzz::Echouer("the reader is installed", erreur);
  TGestionnaireErreurSax erreurs;
  lecteur->DefinirTraitement(&temoin);
  lecteur->DefinirGestionnaireErreur(&erreurs);
  try {
    lecteur->Analyser(fichier);
  } catch (const ESAXParseException&) {
    if (!erreurs.DerniereErreur) fuzz::Echouer("a fatal error is kept before it is raised");
    return false;
  }
  if (erreurs.DerniereErreur) fuzz::Echouer("a kept fatal error is raised");
  if (temoin.Profondeur != 0) fuzz::Echouer("a whole parse closes every element");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree entree(Modules::Concatener({ModulesModeleObjet(), ModulesModeleObjetXML()}));
  const std::string fichier = fuzz::EcrireFichier("FUZZ.xml", donnees, taille);
  TTemoin premier, second;
  const bool lu = Passer(fichier, premier);
  if (Passer(fichier, second) != lu || second.Texte != premier.Texte)
    fuzz::Echouer("two passes give the same events");
  {
    TBaseFuzz base;
    auto* table = new TTableFuzz(ClasseTArticleFuzz, &base);
    TDbXMLReader lecteur(&base, nullptr, nullptr, nullptr);
    lecteur.DeclarerNoeud("R", DbXMLReader::GenreRacine);
    lecteur.DeclarerNoeud("G", DbXMLReader::GenreGroupe);
    lecteur.DeclarerNoeud("T", DbXMLReader::GenreTable, &ClasseTArticleFuzz);
    PErreurStatut statut = lecteur.LireFichier(fichier, "");
    if (!lecteur.Enfants.empty()) fuzz::Echouer("every child reader is freed");
    if (lu != (statut == nullptr))
      fuzz::Echouer("the reader answers what the parser found", statut ? statut->Message : "");
    if (statut && statut->Message != DbXMLReader::TexteCorrompu("FUZZ.xml"))
      fuzz::Echouer("a refused file is corrupted", statut->Message);
    if (lu && table->NombreArticles > premier.Articles)
      fuzz::Echouer("no more articles than article elements");
  }
  return 0;
}
