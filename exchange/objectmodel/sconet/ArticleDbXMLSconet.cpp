/*
 * Runs XML import records from a description table rather than from code written per record type.
 * The class object uses the description to declare indexes to the table, and nodes and fields to
 * the reader; the record uses the same description to convert text, handle its key and link to its
 * parent. A field's number is its position in Champs on both sides. DefinirIndex comes before
 * EcrireCle, which answers with the key index.
 */
#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"

#include "exchange/objectmodel/Table.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "framework/Traduction.h"

namespace zem {

namespace ArticleDbXMLSconet {

namespace {
const Traduction::TTexte Textes[] = {
    {"ArticleDbXMLSconetSansParent", "%s - Impossible de lier au parent"},
};

// Trailing spaces always go, leading ones only when debut is true; tabs and line breaks stay. " ab
// " gives "ab" with debut and " ab" without it; text made only of spaces gives an empty string.
std::string SansBlancs(const std::string& texte, bool debut) {
  std::size_t fin = texte.size();
  while (fin > 0 && texte[fin - 1] == ' ') --fin;
  std::size_t d = 0;
  if (debut)
    while (d < fin && texte[d] == ' ') ++d;
  return texte.substr(d, fin - d);
}
}  // namespace

std::string TexteSansParent(std::string_view classe) {
  return Traduction::TraduireFormat("ArticleDbXMLSconetSansParent", std::string(classe));
}

// Must run before TexteSansParent is used, since that looks its message up by key.
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace ArticleDbXMLSconet

using namespace ArticleDbXMLSconet;

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbXMLSconet{
    "TArticleDbXMLSconet", &ClasseTArticleDbXML, nullptr, 0, {}};

TClasseArticleSconet::TClasseArticleSconet(const char* nom, const TInfoClasse* parent,
                                           const TInfoPropriete* proprietes, int nombreProprietes,
                                           TDescription description)
    : TClasseArticleDbXML(nom, parent, proprietes, nombreProprietes),
      description_(std::move(description)) {}

// The index numbers are kept in the class object even though the method is const, so a later call
// for another table overwrites them.
void TClasseArticleSconet::DefinirIndex(TTable& table) const {
  TClasseArticleDbXML::DefinirIndex(table);
  if (description_.NomIndex && description_.ChampCle >= 0) {
    // Each column takes three numbers: key fields 4 and 7 give {4, 0, 0, 7, 0, 0}, one index over
    // both in that order.
    std::vector<std::int32_t> segments{description_.ChampCle, 0, 0};
    if (description_.ChampCle2 >= 0)
      segments.insert(segments.end(), {description_.ChampCle2, 0, 0});
    indexCle_ = table.AjouterIndex(description_.NomIndex, segments, ruiSansRegle);
  }
  if (description_.NomIndex2 && description_.ChampIndex2 >= 0)
    index2_ = table.AjouterIndex(description_.NomIndex2, {description_.ChampIndex2, 0, 0},
                                 ruiSansRegle);
}

void TClasseArticleSconet::DeclarerNoeuds(TDbXMLReader& lecteur) const {
  if (description_.Element)
    lecteur.DeclarerNoeud(description_.Element, DbXMLReader::GenreArticle, this);
  for (const TImbriqueSconet& i : description_.Imbriques)
    lecteur.DeclarerNoeud(i.Element, i.Genre, i.Classe);
}

// Fields without an element still count and keep their number: if the second of three has none,
// the count is 3 and only 0 and 2 are declared. Closing the gap would make Convertir store text in
// the wrong field.
void TClasseArticleSconet::DeclarerChamps(TDbXMLReader& lecteur) const {
  lecteur.DefinirNombreChamps(static_cast<int>(description_.Champs.size()));
  for (std::size_t i = 0; i < description_.Champs.size(); ++i)
    if (const char* element = description_.Champs[i].Element)
      lecteur.DeclarerChamp(static_cast<int>(i), element);
}

// Without a class of its own, the record falls back to the base one, so callers need no null test.
const TClasseArticleSconet& TArticleDbXMLSconet::ClasseSconet() const {
  return classe_ ? *classe_ : ClasseTArticleDbXMLSconet;
}

const TClasseArticle& TArticleDbXMLSconet::ClasseArticle() const { return ClasseSconet(); }

// A null result means success. Numbers outside Champs and fields marked Aucune end in the
// unknown-field error.
PErreurStatut TArticleDbXMLSconet::Convertir(int champ, const std::string& texte) {
  const auto& champs = ClasseSconet().Description().Champs;
  if (champ < 0 || champ >= static_cast<int>(champs.size())) return ErreurChampInconnu();
  const TChampSconet& c = champs[static_cast<std::size_t>(champ)];
  switch (c.Conversion) {
    case TConversionSconet::Texte:
      EcrireChaine(champ, texte);
      return nullptr;
    case TConversionSconet::TexteSansBlancs:
    case TConversionSconet::TexteSansBlancsFin:
      EcrireChaine(champ, SansBlancs(texte, c.Conversion == TConversionSconet::TexteSansBlancs));
      return nullptr;
    case TConversionSconet::Date:
      EcrireDateHeure(champ, TConversionBaseDbXML::TexteVersDate(texte));
      return nullptr;
    case TConversionSconet::Reel:
      EcrireReel(champ, TConversionBaseDbXML::TexteVersReel(texte));
      return nullptr;
    case TConversionSconet::Reference:
    case TConversionSconet::ReferenceSansBlancsFin:
    case TConversionSconet::ReferenceSansBlancs: {
      PErreurStatut statut;
      if (!c.Reference) return ErreurChampInconnu();
      const std::string cle =
          c.Conversion == TConversionSconet::Reference
              ? texte
              : SansBlancs(texte, c.Conversion == TConversionSconet::ReferenceSansBlancs);
      // The number is stored before the status is returned, so the field is written even when the
      // lookup reports an error.
      EcrireCardinal(champ, TConversionBaseDbXML::CleVersNumeroArticle(
                                cle, *c.Reference, false, statut, Base,
                                c.Manque == TManqueSconet::Erreur));
      return statut;
    }
    case TConversionSconet::Aucune:
      break;
  }
  return ErreurChampInconnu();
}

std::string TArticleDbXMLSconet::LireCle() const {
  const int cle = ClasseSconet().Description().ChampCle;
  return cle >= 0 ? LireChaine(cle) : std::string();
}

// Fills ChampCle alone, even when the index also covers ChampCle2; 0 means the class has no key
// field.
std::uint32_t TArticleDbXMLSconet::EcrireCle(const std::string& cle) {
  const int champ = ClasseSconet().Description().ChampCle;
  if (champ < 0) return 0;
  EcrireChaine(champ, cle);
  return ClasseSconet().IndexCle();
}

// With a negative ChampParent, having a parent is enough and nothing is stored.
PErreurStatut TArticleDbXMLSconet::LierAuParent() {
  const auto& description = ClasseSconet().Description();
  if (!description.AvecParent) return nullptr;
  if (ArticleParent) {
    // A parent that is no valid record is marked, not taken for record 0.
    if (description.ChampParent >= 0)
      EcrireCardinal(description.ChampParent,
                     ArticleParent->EstValide() ? ArticleParent->Numero() : 0x7FFFFFFFu);
    return nullptr;
  }
  return std::make_unique<TErreurStatut>(TexteSansParent(NomClasse()),
                                         TErreurStatut::StatutErreur |
                                             TErreurStatut::StatutARapporter);
}

}  // namespace zem
