/*
 * Turns text read from XML files into dates, numbers and article numbers. Date and number parsing
 * is handed to the general import conversions, while the key look-up works on the tables of the
 * XML base. A transient article carries the key through the search and, if asked for, the insert,
 * and is then given back.
 */
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"

#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "framework/Traduction.h"

namespace zem {

namespace ConversionBaseDbXML {

namespace {

const Traduction::TTexte Textes[] = {
    {"ConversionBaseDbXMLArticleInexistant",
     "L'article de type %s et de clé primaire %s n'existe pas !"},
};

}  // namespace

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace ConversionBaseDbXML

TDateTime TConversionBaseDbXML::TexteVersDate(std::string_view texte) {
  return ConversionImportExport::LireDate(texte, '/', false);
}

double TConversionBaseDbXML::TexteVersReel(std::string_view texte) {
  return TConversionImportExport::TexteVersReel(texte);
}

std::uint32_t TConversionBaseDbXML::CleVersNumeroArticle(const std::string& cle,
                                                         const TClasseArticleDbXML& classe,
                                                         bool creer, PErreurStatut& statut,
                                                         TBaseDbXML* base, bool erreur) {
  // An empty key or a null base gives 0 with statut untouched, so a blank reference is not
  // reported as missing.
  if (cle.empty() || !base) return 0;
  TTableDbXML* table = base->TableDeClasseXML(&classe);
  if (!table) return 0;
  TArticle* transitoire = classe.ArticleTransitoire(nullptr, AucuneLigne);
  auto* article = dynamic_cast<TArticleDbXML*>(transitoire);
  if (!article) {
    if (transitoire) transitoire->Liberer();
    return 0;
  }
  std::uint32_t reponse = 0;
  const std::uint32_t index = article->EcrireCle(cle);
  // Only 0 counts as the key found. The starting value 2 means there is no row to attach the
  // article to.
  int trouve = 2;
  const std::uint32_t rang = table->Chercher(*article, index, trouve);
  if (trouve != 2) {
    const std::uint32_t numero = table->NumeroAuRang(rang, index);
    if (numero != AucuneLigne) {
      article->Attacher(table, numero, true);
      article->Rang = static_cast<std::int32_t>(rang);
    }
  }
  if (trouve == 0) {
    reponse = article->Numero();
  } else if (creer) {
    // The article may by now be attached to a row that is not the one asked for, so the key is
    // written again before the insert.
    article->EcrireCle(cle);
    const std::uint32_t numero = table->Inserer(*article);
    reponse = numero == AucuneLigne ? 0 : numero;
  } else {
    statut = std::make_unique<TErreurStatut>(
        Traduction::TraduireFormat("ConversionBaseDbXMLArticleInexistant", std::string(classe.Nom),
                                   cle),
        static_cast<std::uint8_t>(
            (erreur ? TErreurStatut::StatutErreur : TErreurStatut::StatutAvertissement) |
            TErreurStatut::StatutPourUtilisateur));
  }
  article->Liberer();
  return reponse;
}

}  // namespace zem
