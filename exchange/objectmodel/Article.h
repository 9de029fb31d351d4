#pragma once
// Articles: the objects through which code reads and writes one row of a
// table of the object data model. An article of a table row is handed out by
// the table's factory; a transient article owns a row of its class's
// transient table and remembers the row it was copied from (its origin); an
// alias follows the row of another article. Edits that must keep indexes
// and uniqueness rules go through a transient copy and Modifier or Creer.
//
// Article classes. Each class has one class object (TClasseArticle), which is
// also its class descriptor: its name, its parent, the fields it publishes
// (TInfoPropriete, whose Index is the column number) and the class
// operations a table built for the class calls (ListeChampsPublies,
// DefinirIndex, CreerArticlesParDefaut, the constructor):
//   class TEleve : public TArticle { ... };
//   const TInfoPropriete ProprietesTEleve[] = {{"Nom", "string", tkLString, nullptr, 0}};
//   const TClasseArticleDe<TEleve> ClasseTEleve{"TEleve", &ClasseTArticle, ProprietesTEleve, 1};
// with TEleve::ClasseArticle() answering ClasseTEleve.

#include <cstdint>
#include <memory>
#include <string>

#include "exchange/objectmodel/ChampsPublies.h"
#include "exchange/objectmodel/SaveToXMLNode.h"
#include "framework/ArrayOfArticle.h"
#include "framework/ArrayOfReferenceArticle.h"
#include "framework/DateHeure.h"
#include "framework/Erreur.h"
#include "framework/Tracable.h"

namespace zem {

class TArticle;
class TCustomTable;
class TTable;
class TFabriqueArticles;
class TTableDeTransitoires;
class TListeArticles;

class TClasseArticle : public TInfoClasse {
 public:
  TClasseArticle(const char* nom, const TInfoClasse* parent,
                 const TInfoPropriete* proprietes = nullptr, int nombreProprietes = 0)
      : TInfoClasse{nom, parent, proprietes, nombreProprietes} {}
  virtual ~TClasseArticle() = default;
  TClasseArticle(const TClasseArticle&) = delete;
  TClasseArticle& operator=(const TClasseArticle&) = delete;

  // The article class a descriptor stands for; none for any other class.
  static const TClasseArticle* De(TClass classe);
  const TClasseArticle* ClasseParente() const { return De(Parent); }

  // --- Class operations --------------------------------------------------------
  // Every published field, inherited ones first.
  virtual std::unique_ptr<TListeChampsPublies> ListeChampsPublies() const;
  // Adds the class's indexes to a new table.
  virtual void DefinirIndex(TTable& table) const;
  // Adds the class's default rows to a table.
  virtual void CreerArticlesParDefaut(TTable& table) const;
  // A new article of the class: genre 0 a row of the table (numero from 1),
  // 1 a transient article with a new row of the factory's transient table, 2 an alias.
  std::unique_ptr<TArticle> Creer(TCustomTable* table, std::uint8_t genre, std::uint32_t numero,
                                  TFabriqueArticles* fabrique) const;

  // The class's transient table, made on first use.
  TTableDeTransitoires* TableDeTransitoires() const;
  // A transient copy of row numero of a table (its origin), or, for
  // AucuneLigne, a blank transient article; the caller gives it back with Liberer.
  TArticle* ArticleTransitoire(TCustomTable* source, std::uint32_t numero) const;
  // A transient copy of an article (values and origin).
  TArticle* ArticleTransitoire(TArticle* source) const;

 protected:
  // A new object of the C++ class, not yet placed.
  virtual std::unique_ptr<TArticle> Instancier() const = 0;
};

template <class A, class Base = TClasseArticle>
class TClasseArticleDe : public Base {
 public:
  using Base::Base;

 protected:
  std::unique_ptr<TArticle> Instancier() const override { return std::make_unique<A>(); }
};

extern const TClasseArticleDe<TArticle> ClasseTArticle;

class TArticle : public TDelegueTracable<TObjetInterfacable>, public ISaveToXMLNode {
 public:
  TArticle() = default;
  ~TArticle() override;
  const char* NomClasse() const override { return ClasseArticle().Nom; }
  virtual const TClasseArticle& ClasseArticle() const { return ClasseTArticle; }

  // --- State -------------------------------------------------------------------
  // Usable: valid state, a table and, unless transient, its row exists.
  bool EstValide() const;
  // The row it stands for (the origin for a transient article); the empty
  // pair (row 0, no table) when invalid.
  TypeReferenceArticle Reference() const;
  // The numero of that row (AucuneLigne when none or invalid), and its table.
  std::uint32_t Numero() const;
  TCustomTable* TableReelle() const;

  // Gives a transient article back to its class's transient table.
  void Liberer();
  // A transient article's origin becomes row numero of the table (its values
  // copied when asked); any other article moves onto that row.
  void Attacher(TCustomTable* table, std::uint32_t numero, bool copier);
  // A transient article forgets its origin.
  void Detacher();
  // The row was deleted: the article stands for nothing any more.
  void MarquerDetache();

  // --- Typed accessors: the column of that number at the article's row ----------
  std::uint32_t LireCardinal(int champ) const;
  void EcrireCardinal(int champ, std::uint32_t valeur);
  std::int32_t LireEntier(int champ) const;
  void EcrireEntier(int champ, std::int32_t valeur);
  bool LireBooleen(int champ) const;
  void EcrireBooleen(int champ, bool valeur);
  double LireReel(int champ) const;
  void EcrireReel(int champ, double valeur);
  std::string LireChaine(int champ) const;
  void EcrireChaine(int champ, const std::string& valeur);
  TDateTime LireDateHeure(int champ) const;
  void EcrireDateHeure(int champ, TDateTime valeur);
  TObject* LireObjet(int champ) const;
  void EcrireObjet(int champ, TObject* valeur);
  std::uint32_t LireIdent(int champ) const;
  void EcrireIdent(int champ, std::uint32_t valeur);
  TypeReferenceArticle LireReference(int champ) const;
  void EcrireReference(int champ, TArticle* valeur);

  // 0 for the same object; for the same class, the first column whose values
  // differ decides (the sign of the other's value against this one's); for
  // different classes, the other class name against this one, case ignored.
  int Comparer(const TArticle* autre) const;

  // --- Operations ----------------------------------------------------------------
  // Every column of a transient article's row back to its default value.
  virtual void Reinitialiser();
  // The source's values (false unless both are valid).
  virtual bool Assigner(TArticle* source);
  // The source's values and, for a transient article, its origin.
  virtual bool Affecter(TArticle* source);
  // Adds the article to the table as a new row; none on success.
  virtual std::unique_ptr<TErreur> Creer(TTable* table);
  // Writes the article (after copying the source, when given) into the row it stands for.
  virtual std::unique_ptr<TErreur> Modifier(TArticle* source = nullptr);
  // An article in use cannot be deleted.
  virtual bool EstUtilise() const { return false; }
  // The articles of the list that are not in use, as a removable list.
  TListeArticles* ListerSupprimables(TListeArticles& liste);
  // Deletes the row the article stands for.
  virtual std::unique_ptr<TErreur> Supprimer();
  virtual void Verifier(bool /*corriger*/, std::unique_ptr<TErreur>& /*erreurs*/) {}

  // --- Cursors of a transient article (0 found, 1 on another key, 2 none or end) --
  bool AllerAuRang(TTable* table, int index, std::uint32_t rang);
  int Premier(TTable* table, int index);
  int Positionner(TTable* table, int index);
  int Suivant(int index);

  std::string Tracer(std::uint8_t detail, TCustomTraceur* traceur) override;
  std::string Resume() override;
  // "article" with the numero of the row it stands for and, under it, one
  // "champ" per column of that row's table holding the row's value.
  void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) override;

  std::int32_t NumeroInstance = 0;
  std::uint8_t Genre = 0;  // 0 a table row, 1 transient, 2 alias
  TCustomTable* Table = nullptr;
  std::uint32_t Ligne = AucuneLigne;
  std::int32_t Rang = 0;
  TEtatInstance Etat = EI_Valide;

 private:
  friend class TClasseArticle;
  template <class C>
  C* ChampType(int champ) const;
};

extern const TInfoPropriete ProprietesTArticlePersistant[];
extern const TClasseArticle& ClasseTArticlePersistant;

// An article with a position in the base file (column 0) and an identity
// unique in its table (column 1), given by the table when it is created.
class TArticlePersistant : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override { return ClasseTArticlePersistant; }
  static int IndexParPosition;
  static int IndexParIdent;

  std::unique_ptr<TErreur> Creer(TTable* table) override { return CreerAvecOption(table, 1); }
  std::unique_ptr<TErreur> Modifier(TArticle* source = nullptr) override {
    return ModifierAvecOption(1, source);
  }
  std::unique_ptr<TErreur> Supprimer() override { return SupprimerAvecOption(1); }
  std::unique_ptr<TErreur> CreerAvecOption(TTable* table, int option);
  std::unique_ptr<TErreur> ModifierAvecOption(int option, TArticle* source);
  std::unique_ptr<TErreur> SupprimerAvecOption(int option);

  std::int32_t Position() const { return LireEntier(0); }
  void SetPosition(std::int32_t v) { EcrireEntier(0, v); }
  std::uint32_t Ident() const { return LireIdent(1); }
  void SetIdent(std::uint32_t v) { EcrireIdent(1, v); }
};

}  // namespace zem
