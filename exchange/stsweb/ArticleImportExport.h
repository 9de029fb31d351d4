#pragma once
// The article every record kind of the national staff-and-services file
// derives from: what the reader, the writer and the transfer into the base
// ask of a record. A kind states only the operations it needs; the others
// answer nothing, or, for a field number the kind does not know, an error
// naming the kind and the operation.

#include <cstdint>
#include <string>

#include "exchange/objectmodel/Article.h"
#include "store/ErreurStatut.h"

namespace zem {

class TImportExport;
class TTableImportExport;

class TArticleImportExport : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;

  // Writes the record into the base (creating or updating the record found
  // by its key) and notes the correspondence; none by default.
  virtual PErreurStatut Transferer();
  // The reader hands over the text of a field of the kind's field list.
  virtual PErreurStatut Convertir(int numeroChamp, const std::string& texte);
  // The writer asks for the text of an export field.
  virtual PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte);
  // The text by which other records refer to this one.
  virtual void GetCode(std::string& texte);
  // Puts a code into the key field(s) and gives the index to search by code.
  virtual void PreparerRechercheParCode(const std::string& texte, int& numeroIndex);
  // Before the content is read: a nested kind copies its parent's row number.
  virtual PErreurStatut LierAuParent();
  // After the content is read, before the record is stored.
  virtual PErreurStatut TerminerLecture();
  virtual bool EstAExporter(PErreurStatut& statut);
  // True omits an optional export field.
  virtual bool EstValeurParDefautParNumeroChamp(int numeroChamp);

  // The driver's open table of that number (none when not open).
  TTableImportExport* Table(int numero) const;
  // The base record that table associated with one of its articles.
  bool NumeroAssocie(int numeroTable, std::uint32_t numeroArticle, std::uint32_t& numero) const;
  // The warning of a record the base would not take.
  PErreurStatut ErreurTransfert();

  // The article the reader was reading one level up when this one began.
  TArticle* Parent = nullptr;
  // The driver, set by whoever uses the article before any call.
  TImportExport* ImportExport = nullptr;

 protected:
  // The error of a field number outside the kind's list for an operation
  // ("Convertir : Champ inconnu !").
  PErreurStatut ChampInconnu(const char* suite) const;
  // The error of a nested kind read without its parent.
  PErreurStatut ErreurLienParent() const;
};

extern const TClasseArticleDe<TArticleImportExport> ClasseTArticleImportExport;

}  // namespace zem
