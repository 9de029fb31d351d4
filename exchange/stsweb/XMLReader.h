#pragma once
// The reader of the national staff-and-services file: it checks the root
// element and validates the document against the program's own schema,
// then walks it against a fixed table of the elements each table may hold
// (groups, lists of records, records, single-record tables, fields) and
// hands each field's text to its record's Convertir. One reader is made per
// table being read; the reader of a nested table points to the reader one
// level up, whose current article is the parent of its records.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/ErreurStatut.h"
#include "store/UtilitaireXML.h"

namespace zem {

class TArticleImportExport;
class TImportExport;
class TTableImportExport;

// What an element is under the element of a table.
enum TGenreElementSTS : std::uint8_t {
  geInconnu = 0,
  geRacine = 1,
  geListe = 2,
  geArticle = 3,
  geGroupe = 4,
  geChamp = 5,
  geTableUnique = 7,
};

// An entry of the element table: a name, the table it leads to, its kind.
struct TAssociationCleBase {
  std::string Nom;
  std::uint8_t NumeroTable = 0;
  TGenreElementSTS Genre = geInconnu;
};

class TXMLReader {
 public:
  // numeroTable 0 is the document reader (no table).
  TXMLReader(TImportExport& importExport, TXMLReader* readerParent, std::uint8_t numeroTable,
             TTableImportExport* table);
  ~TXMLReader();
  TXMLReader(const TXMLReader&) = delete;
  TXMLReader& operator=(const TXMLReader&) = delete;

  // The whole reading of a file; none when it was read.
  PErreurStatut Lire(const std::string& fichier);

  PErreurStatut LireContenu(const TNoeudXML& noeud, bool avecAttributs,
                            std::vector<std::pair<TNoeudXML, TAssociationCleBase>>* collecte);
  PErreurStatut LireListe(const TNoeudXML& noeud, std::uint8_t numeroTable);
  PErreurStatut LireTableUnique(const TNoeudXML& noeud, std::uint8_t numeroTable);
  PErreurStatut LireArticle(const TNoeudXML& noeud);
  PErreurStatut LireChamp(const TNoeudXML& noeud);
  // The kind of a child element, and its entry of the element table.
  TGenreElementSTS Classer(const TNoeudXML& noeud, TAssociationCleBase& entree);

  TXMLReader* ReaderParent;
  TArticleImportExport* ArticleCourant = nullptr;
  std::vector<TAssociationCleBase> Elements;
  std::vector<std::string> NomsChamps;
  TImportExport* ImportExport;
  TTableImportExport* Table;
  // A refusal text for a root name, or an empty text.
  std::function<std::string(const std::string& racine)> VerifierRacine;

 private:
  int NumeroChamp(const std::string& nom) const;
  // The driver's table of that number, or none with the status that says so.
  TTableImportExport* TableOuverte(const TNoeudXML& noeud, std::uint8_t numeroTable,
                                   PErreurStatut& statut);
  std::string NomTable() const;
  void RendreArticle();
};

namespace XMLReader {

// The program's schema of the file: the folder of the program + "schema/",
// put there from the built-in copy when it is missing.
std::string CheminSchema();
// The built-in copy.
const char* SchemaIntegre();

void Initialiser();

}  // namespace XMLReader

}  // namespace zem
