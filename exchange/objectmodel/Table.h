#pragma once
// Tables of the object data model: the rows of one article class, stored
// column by column (one column per published field, in column-number order).
// Rows are numbered from 0 inside (ligne) and from 1 outside (numero);
// AucuneLigne stands for no row in both forms; freed rows are reused, the
// last freed first. TCustomTable is shared with the transient tables;
// TTable is the table of a base, with its indexes and its loading state;
// TTablePersistante gives identities to the articles it creates.
//
// Operations answer false, none or AucuneLigne and leave a code that
// MessageErreur turns into a text; codes are never cleared by a success.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/Article.h"
#include "exchange/objectmodel/CustomChamp.h"
#include "exchange/objectmodel/SaveToXMLNode.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/ArrayOfIndex.h"
#include "framework/Collectable.h"
#include "framework/Ensemble.h"
#include "framework/Verifiable.h"

namespace zem {

class TBase;
class TIndex;
class TListeArticles;
class TCustomTraiterArticle;

using TArrayOfArticle = TArrayOfArticleDe<TArticle>;
// What the array of indexes asks of an index (Index.cpp).
const std::string& NomIndex(const TIndex* index);
TIndex* CopierIndex(const TIndex* index, TCustomParametre* parametre);
using TArrayOfIndex = TArrayOfIndexDe<TIndex>;

// The most columns a table keeps: a change is a set of column numbers 0 to 255.
inline constexpr int NombreMaxChamps = 256;
using TChangements = EnsembleOctets;

// Hands out the article objects of a table's rows, one per row, freed by
// the collection pass of the next idle turn.
class TFabriqueArticles : public TCustomCollectable {
 public:
  // pageArticles: the growth step of the array of articles by row.
  explicit TFabriqueArticles(TCustomTable* table, int pageArticles = 1024);
  ~TFabriqueArticles() override;
  const char* NomClasse() const override { return "TFabriqueArticles"; }

  // The article of a row (the one already handed out while it is valid);
  // none when the row does not exist.
  TArticle* Article(std::uint32_t ligne);
  virtual TArticle* CreerArticle(std::uint32_t ligne);
  // The row was deleted: its article stands for nothing any more.
  void DetacherArticle(std::uint32_t ligne);
  // Frees every article handed out.
  void Collecter(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override;

  TCustomTable* Table;
  TArrayOfArticle Articles;
  TArrayOfArticle ArticlesDetaches;

 protected:
  void LibererArticles(TArrayOfArticle& articles, bool avertir);
};

class TCustomTable : public TDelegueTracable<TObjetInterfacable>, public ISaveToXMLNode {
 public:
  // Registers the class, builds one column per published field, registers
  // the table. Raises EZem for a class whose fields cannot all be stored
  // (a type without column class, more than 256 fields).
  TCustomTable(const TClasseArticle& classe, TBase* base, int capacite = 1024);
  ~TCustomTable() override;
  // Whether a table address names a table that lives (references and lists
  // may outlive the table they designate).
  static bool Existe(const TCustomTable* table);
  const char* NomClasse() const override { return "TCustomTable"; }
  std::string NomClasseArticle() const { return ClasseArticle->Nom; }

  // --- Columns and rows ------------------------------------------------------
  TCustomChamp* Champ(int numero) const;
  int NombreChamps() const { return Champs.NombreElements(); }
  bool LigneExiste(std::uint32_t ligne) const;
  // The article (a row of a table of the same class) against the row, column by column.
  int ComparerLigne(std::uint32_t ligne, const TArticle& article) const;
  // Column champ of the row against the same column of another table's row.
  int ComparerChampLignes(int champ, std::uint32_t ligne, const TCustomTable& autre,
                          std::uint32_t autreLigne) const;
  std::string TracerLigne(std::uint32_t ligne, std::uint8_t detail, TCustomTraceur* traceur);
  std::string ResumeLigne(std::uint32_t ligne) const;
  std::string TexteArticle(std::uint32_t ligne) const { return ResumeLigne(ligne); }
  std::string TracerArticle(std::uint32_t ligne, std::uint8_t detail, TCustomTraceur* traceur) {
    return TracerLigne(ligne, detail, traceur);
  }

  virtual bool CopierLigne(const TCustomTable& source, std::uint32_t ligneSource,
                           std::uint32_t ligne);
  virtual bool EcrireArticle(const TArticle& article, std::uint32_t& ligne);
  virtual bool CreerLigne(std::uint32_t& ligne);
  virtual bool SupprimerLigne(std::uint32_t numero);
  bool CopierArticle(const TArticle& article, std::uint32_t ligne);
  virtual bool AffecterArticle(const TArticle& article, std::uint32_t ligne);
  virtual bool ModifierLigne(std::uint32_t numero, const TArticle& article);
  virtual bool Supprimer(std::uint32_t numero);
  // A copy of another table's columns, free rows and count.
  virtual void Assigner(const TCustomTable& source, TBase* baseSource, TBase* baseDestination);
  virtual std::string MessageErreur() const;
  // The table's own check, run by the verification pass through the table's
  // verifiable side; a bare table checks nothing.
  virtual void Verifier(bool /*corriger*/, std::unique_ptr<TErreur>& /*erreurs*/) {}
  // The table's verifiable side, made on first use: what its holder registers
  // with the application's verification pass. It leaves the pass when the
  // table goes, whatever the table's class.
  IVerifiable* Verifiable();

  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string Resume() override;
  // "table" with the article class's name.
  void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) override;

  const TClasseArticle* ClasseArticle;
  TBase* Base;
  TArrayOfChamp Champs{32, true};
  TCustomChamp* PremierChamp = nullptr;
  std::int32_t NombreArticles = 0;
  std::unique_ptr<TFabriqueArticles> Fabrique;
  TArrayOfCardinal LignesLibres{32, true};
  std::int32_t DerniereErreur = 0;

 protected:
  // Builds the columns (the constructor's work; a copy skips it).
  void ConstruireChamps(int capacite);
  void LibererChamps();
  bool enregistree_ = false;
  std::unique_ptr<TDelegueVerifiable<TCustomTable>> verifiable_;
};

// A uniqueness rule of an index.
using TRegleUnicite = std::uint8_t;
enum : TRegleUnicite { ruiSansRegle = 0, ruiCleUnique = 1, ruiCleUniqueSiNonNulle = 2 };

// One key segment: column number, descending (1) or not, comparison mode.
struct TSegmentIndexChamp {
  std::int32_t Champ;
  std::uint8_t Descendant;
  std::int32_t Mode;
};

class TTable : public TCustomTable {
 public:
  TTable(const TClasseArticle& classe, TBase* base, bool indexParDefaut = true,
         int capacite = 1024);
  ~TTable() override;
  const char* NomClasse() const override { return "TTable"; }

  // Adds the article's values as a new row; its numero, or AucuneLigne.
  std::uint32_t Inserer(TArticle& article);
  bool EcrireArticle(const TArticle& article, std::uint32_t& ligne) override;
  bool Supprimer(std::uint32_t numero) override;
  void Assigner(const TCustomTable& source, TBase* baseSource, TBase* baseDestination) override;
  std::string MessageErreur() const override;
  void SetEtat(TEtatInstance etat);
  TEtatInstance Etat() const { return etat_; }
  virtual void DefinirIndex() {}
  void CreerArticlesParDefaut() { ClasseArticle->CreerArticlesParDefaut(*this); }
  // Genre 1: a transient copy of the row, given back by the caller; any other
  // genre: the factory's article; none when the row does not exist.
  TArticle* Article(std::uint32_t numero, std::uint8_t genre = 0);
  // Each article's own check, rows in "Index0" order.
  void Verifier(bool corriger, std::unique_ptr<TErreur>& erreurs) override;

  // --- Indexes ---------------------------------------------------------------
  // Segments as values read three by three (column, descending, mode).
  std::uint32_t AjouterIndex(const std::string& nom, const std::vector<std::int32_t>& segments,
                             TRegleUnicite regle);
  std::uint32_t AjouterIndexParSegments(const std::string& nom,
                                        const std::vector<TSegmentIndexChamp>& segments,
                                        TRegleUnicite regle);
  TIndex* IndexNumero(std::uint32_t index) const;
  int NombreIndex() const { return Index.NombreElements(); }
  // The rank of the article's key: status 0 found, 1 on the next greater
  // key, 2 past the end (rank AucuneLigne).
  std::uint32_t Chercher(TArticle& article, std::uint32_t index, int& statut);
  std::uint32_t ChercherRang(TArticle& article, std::uint32_t index);
  std::uint32_t NumeroAuRang(std::uint32_t rang, std::uint32_t index);
  virtual TArticle* ArticleAuRang(std::uint32_t index, std::uint32_t rang, std::uint8_t genre = 0);
  TArticle* ChercherArticle(TArticle& article, std::uint32_t index, int& statut,
                            std::uint8_t genre = 0);
  // Every row in index order, as a removable list; none for a bad index.
  TListeArticles* ListeArticles(std::uint32_t index);
  bool Parcourir(std::uint32_t index, TCustomTraiterArticle& visiteur);

  bool VerifierUnicite(const TArticle& article, const TChangements& changements);
  bool Indexer(std::uint32_t ligne, const TChangements& changements, bool nouveau);
  void Desindexer(std::uint32_t ligne, const TChangements& changements, bool suppression);

  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) override;
  std::string Tracer(std::uint8_t detail, TCustomTraceur* traceur) override;
  std::string Resume() override;
  // The schema: the indexes the class declared ("Index0" and the indexes
  // added later left out); the data: every row in "Index0" order.
  void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) override;

  TArrayOfIndex Index{32, true};
  std::uint32_t NumeroIndex0 = AucuneLigne;
  std::uint32_t IndexViole = AucuneLigne;
  std::int32_t NombreIndexDeclares = 0;

 protected:
  void LibererIndex();
  TEtatInstance etat_ = EI_Valide;
};

// A table of identified articles. Like every table, it leaves the
// application's verification pass when it goes (its verifiable side does).
class TTablePersistante : public TTable {
 public:
  using TTable::TTable;
  const char* NomClasse() const override { return "TTablePersistante"; }
  std::uint32_t DernierIdent = 0;
};

}  // namespace zem
