#pragma once
// Lists of article references and the visitors that walk them. A list is a
// snapshot of (row, table) references; a walk drops the references of rows
// deleted since, so a visitor may change or delete rows (the one at hand
// too) without losing its place. A removable list or visitor sits in the
// purge pool and is freed at the next idle turn unless its holder frees it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/Table.h"
#include "framework/ObjetAPurger.h"
#include "framework/TraiterInstance.h"

namespace zem {

class TListeArticles;
class TTableDeTransitoires;

class TCustomTraiterArticle : public TCustomRemovable {
 public:
  TCustomTraiterArticle() = default;
  ~TCustomTraiterArticle() override;
  const char* NomClasse() const override { return "TCustomTraiterArticle"; }
  // True stops the walk.
  virtual bool Traiter(TListeArticles& liste);
  void DefinirCourant(const TypeReferenceArticle& reference);
  // The transient article standing for the row at hand, reused from row to
  // row; the visitor keeps it (none without a current table).
  TArticle* ArticleCourant();

  std::int32_t Rang = 0;
  std::uint32_t LigneCourante = AucuneLigne;
  TCustomTable* TableCourante = nullptr;
  TTableDeTransitoires* TableTransitoires = nullptr;

 private:
  TArticle* article_ = nullptr;
};

class TListeArticles : public TArrayOfReferenceArticle {
 public:
  // A removable list sits in the purge pool.
  explicit TListeArticles(bool supprimable = false, int taillePage = 32, bool dynamique = true);
  TListeArticles(const TListeArticles& source, bool supprimable);
  ~TListeArticles() override;
  const char* NomClasse() const override { return "TListeArticles"; }

  void CopierDepuis(const TListeArticles& source, int depart);
  // Appends a valid article's reference (its origin for a transient one).
  void AjouterArticle(TArticle* article);
  // A transient copy of the row at that position (the caller gives it back);
  // none outside the list or for a deleted row.
  TArticle* Article(int position);
  // Walks from a position; true when the visitor stopped the walk.
  bool Parcourir(TCustomTraiterArticle& visiteur, int depart = 0);
  void AjouterAuxObjetsAPurger();
  void RetirerDesObjetsAPurger();

  TEtatInstance Etat = EI_Valide;
};

// Lists the articles that are not in use.
class TListerArticleSupprimable : public TCustomTraiterArticle {
 public:
  TListerArticleSupprimable();
  const char* NomClasse() const override { return "TListerArticleSupprimable"; }
  bool Traiter(TListeArticles& liste) override;
  TListeArticles* Liste;
};

// Deletes each article.
class TSupprimerArticle : public TCustomTraiterArticle {
 public:
  const char* NomClasse() const override { return "TSupprimerArticle"; }
  bool Traiter(TListeArticles& liste) override;
};

// Checks each article.
class TVerifierArticle : public TCustomTraiterArticle {
 public:
  explicit TVerifierArticle(bool corriger) : Corriger(corriger) {}
  const char* NomClasse() const override { return "TVerifierArticle"; }
  bool Traiter(TListeArticles& liste) override;
  bool Corriger;
  std::unique_ptr<TErreur> Erreurs;
};

// Traces each article: its summary line (short) or its block.
class TTracerArticle : public TCustomTraiterArticle {
 public:
  TTracerArticle(TCustomTraceur* traceur, std::uint8_t detail, bool court)
      : Traceur(traceur), Detail(detail), Court(court) {}
  const char* NomClasse() const override { return "TTracerArticle"; }
  bool Traiter(TListeArticles& liste) override;
  TCustomTraceur* Traceur;
  std::uint8_t Detail;
  bool Court;
  std::string Texte;
};

// Has each article write itself under the node.
class TSaveArticleToXMLNode : public TCustomTraiterArticle {
 public:
  TSaveArticleToXMLNode(TNoeudXML noeud, int mode) : Noeud(std::move(noeud)), Mode(mode) {}
  const char* NomClasse() const override { return "TSaveArticleToXMLNode"; }
  bool Traiter(TListeArticles& liste) override;
  TNoeudXML Noeud;
  int Mode;
};

}  // namespace zem
