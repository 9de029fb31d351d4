#pragma once
// The writer of the export file sent back to STS-Web (root "ZEM_STS"): one
// writer per element name, walking the export tables of the run and asking
// each record for the texts of its fields. The file is declared and written
// in ISO-8859-15; a character that code page lacks is written as a
// character reference.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/stsweb/StructureExportSTSWeb.h"
#include "store/ErreurStatut.h"
#include "store/UtilitaireXML.h"

namespace zem {

class TArticleImportExport;
class TImportExport;

class TXMLWriter {
 public:
  // Genres of writers.
  enum : std::uint8_t {
    GenreRacine = 1,
    GenreArticle = 3,
    GenreGroupe = 4,
    GenreChampsDansParent = 6,
    GenreTexteFixe = 8
  };

  // The writer of an element, with the fields, table and genre that
  // element has in the file (a group element for any other name); added to
  // the parent's children when one is given.
  TXMLWriter(TImportExport& importExport, TXMLWriter* parent, const std::string& balise);
  TXMLWriter(const TXMLWriter&) = delete;
  TXMLWriter& operator=(const TXMLWriter&) = delete;

  // The whole file from this root writer: no file is written unless every
  // record was written.
  PErreurStatut Ecrire(const std::string& fichier);
  void AjouterFils(TXMLWriter* fils);
  // The records to write under this writer, its children's included (a
  // shared writer counted once per parent): the gauge's maximum.
  std::int64_t NombreArticlesAEcrire() const;

  std::vector<TXMLWriter*> Parents;
  std::vector<TXMLWriter*> Fils;
  TArticleImportExport* ArticleCourant = nullptr;
  TImportExport* ImportExport;
  std::string Balise;
  std::uint8_t Genre = GenreGroupe;
  std::uint8_t NumeroTable = 0;
  bool SupprimerSiVide = false;
  std::vector<TAssociationIDChampNomBalise> Champs;
  std::string Texte;

 private:
  PErreurStatut EcrireNoeud(const TNoeudXML& noeud);
  PErreurStatut EcrireFils(const TNoeudXML& noeud, TArticleImportExport* article);
  PErreurStatut EcrireTable(const TNoeudXML& noeud);
  PErreurStatut EcrireChamps(const TNoeudXML& element, TArticleImportExport& article);
};

namespace XMLWriter {
// Module start: the unit's French texts.
void Initialiser();
}  // namespace XMLWriter

}  // namespace zem
