/*
 * Supplies what an XML article class has before it overrides anything: a conversion that refuses
 * every field number, two ready-made statuses, and look-ups that go through Base to the table of
 * another class and to the record made from one of its articles.
 */
#include "exchange/objectmodel/xml/ArticleDbXML.h"

#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "framework/Traduction.h"

namespace zem {

namespace ArticleDbXML {

namespace {

const Traduction::TTexte Textes[] = {
    {"ArticleDbXMLChampInconnu", "%s.Convertir : Champ inconnu !"},
    {"ArticleDbXMLErreurTransfert", "%s - Erreur lors du transfert vers ZEM - %s"},
};

}  // namespace

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace ArticleDbXML

const TClasseArticleDe<TArticleDbXML, TClasseArticleDbXML> ClasseTArticleDbXML{"TArticleDbXML",
                                                                               &ClasseTArticle};

const TClasseArticle& TArticleDbXML::ClasseArticle() const { return ClasseTArticleDbXML; }

PErreurStatut TArticleDbXML::Convertir(int, const std::string&) { return ErreurChampInconnu(); }

PErreurStatut TArticleDbXML::ErreurChampInconnu() const {
  return std::make_unique<TErreurStatut>(
      Traduction::TraduireFormat("ArticleDbXMLChampInconnu", std::string(NomClasse())),
      TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
}

// Null both without a Base and when the base has no table of that class, so the result has to be
// tested.
TTableDbXML* TArticleDbXML::TableDeClasse(const TClasseArticle& classe) const {
  return Base ? Base->TableDeClasseXML(&classe) : nullptr;
}

bool TArticleDbXML::Correspondance(const TClasseArticle& classe, std::uint32_t numero,
                                   std::uint32_t& enregistrement) const {
  // Cleared first, so that a missing table leaves 0 and not the caller's old number.
  enregistrement = 0;
  TTableDbXML* table = TableDeClasse(classe);
  return table && table->Correspondance(numero, enregistrement);
}

// Only a warning: when a table returns this severity, TBaseDbXML::Transferer logs it and goes on
// to the next table, where an error would stop the transfer.
PErreurStatut TArticleDbXML::ErreurTransfert() {
  return std::make_unique<TErreurStatut>(
      Traduction::TraduireFormat("ArticleDbXMLErreurTransfert", std::string(NomClasse()), Resume()),
      TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter);
}

}  // namespace zem
