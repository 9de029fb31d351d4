/*
 * Stores references to rows and lets a visitor go through them while the rows may change.
 * Parcourir sets the current reference with DefinirCourant, calls Traiter, then tidies the entry.
 * The visitors below get their row through ArticleCourant, which moves one transient article from
 * row to row where it can. Since that article is reused, a visitor must not keep its pointer for a
 * later row.
 */
#include "exchange/objectmodel/ListeArticles.h"

#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "framework/ApplicationCorvane.h"

namespace zem {

// --- Lists ---------------------------------------------------------------------------------

TListeArticles::TListeArticles(bool supprimable, int taillePage, bool dynamique)
    : TArrayOfReferenceArticle(taillePage, dynamique) {
  if (supprimable) AjouterAuxObjetsAPurger();
}

TListeArticles::TListeArticles(const TListeArticles& source, bool supprimable)
    : TArrayOfReferenceArticle(32, true) {
  CopierDepuis(source, 0);
  if (supprimable) AjouterAuxObjetsAPurger();
}

TListeArticles::~TListeArticles() {
  Etat = EI_Detruite;
  RetirerDesObjetsAPurger();
}

void TListeArticles::AjouterAuxObjetsAPurger() { TApplicationCorvane::AjouterObjetAPurger(this); }
void TListeArticles::RetirerDesObjetsAPurger() { TApplicationCorvane::RetirerObjetAPurger(this); }

// The list is emptied before it is filled, so the source must be another list. Cells are
// renumbered from 0: with depart 2, the source's element 2 lands in cell 0.
void TListeArticles::CopierDepuis(const TListeArticles& source, int depart) {
  Vider();
  if (depart < 0) depart = 0;
  for (int p = depart; p < source.NombreElements(); ++p)
    EcrireCellule(source.Element(p), p - depart);
}

void TListeArticles::AjouterArticle(TArticle* article) {
  if (!article || !article->EstValide()) return;
  const TypeReferenceArticle r = article->Reference();
  if (EstReferenceNulle(r)) return;
  // Writes after the last used cell, not at the element count, so that a list with gaps in its
  // cells does not have an entry overwritten.
  EcrireCellule(r, NombreElements() == 0 ? 0 : IndiceDuRang(NombreElements() - 1) + 1);
}

TArticle* TListeArticles::Article(int position) {
  if (position < 0 || position >= NombreElements()) return nullptr;
  const TypeReferenceArticle r = Element(position);
  // Existe comes before the cast because the table may have been freed since the list was made,
  // and dynamic_cast on a freed object is undefined.
  auto* table = TCustomTable::Existe(r.Table) ? dynamic_cast<TTable*>(r.Table) : nullptr;
  if (!table || !table->LigneExiste(r.IndiceArticle)) return nullptr;
  return table->ClasseArticle->ArticleTransitoire(table, r.IndiceArticle + 1);
}

bool TListeArticles::Parcourir(TCustomTraiterArticle& visiteur, int depart) {
  int p = depart < 0 ? 0 : depart;
  while (p < NombreElements()) {
    const TypeReferenceArticle r = Element(p);
    auto* table = TCustomTable::Existe(r.Table) ? dynamic_cast<TTable*>(r.Table) : nullptr;
    if (!table || !table->LigneExiste(r.IndiceArticle)) {
      SupprimerEtDecaler(p, false);
      continue;
    }
    visiteur.Rang = p;
    visiteur.DefinirCourant(r);
    const bool arret = visiteur.Traiter(*this);
    // p advances only if the same live reference is still there. If the visitor deleted the row,
    // its entry is removed and the next one slides into p; with rows 5, 6, 7 and 5 deleted, 6 is
    // visited next at position 0. If the visitor took the entry out of the list itself, p already
    // holds the next one.
    if (p < NombreElements() && TCustomTable::Existe(table) && table->LigneExiste(r.IndiceArticle) &&
        Element(p) == r)
      ++p;
    else if (p < NombreElements() && Element(p) == r)
      SupprimerEtDecaler(p, false);
    if (arret) return true;
  }
  return false;
}

// --- Visitors --------------------------------------------------------------------------------

TCustomTraiterArticle::~TCustomTraiterArticle() {
  if (article_ && article_->Etat == EI_Valide) article_->Liberer();
}

bool TCustomTraiterArticle::Traiter(TListeArticles&) { return false; }

void TCustomTraiterArticle::DefinirCourant(const TypeReferenceArticle& reference) {
  if (reference.Table != TableCourante) TableTransitoires = nullptr;
  LigneCourante = reference.IndiceArticle;
  TableCourante = reference.Table;
}

TArticle* TCustomTraiterArticle::ArticleCourant() {
  if (!TableCourante) return nullptr;
  if (!TableTransitoires)
    TableTransitoires = TGestionnaireTablesTransitoires::TableDeClasse(*TableCourante->ClasseArticle);
  if (article_ && article_->EstValide() && article_->Table == TableTransitoires) {
    const TypeReferenceArticle r = article_->Reference();
    // The kept article can be moved only within the same transient table, and from the same source
    // table or from no origin; otherwise it is given back and a new one is taken.
    if (r.Table == TableCourante || EstReferenceNulle(r)) {
      if (r.IndiceArticle != LigneCourante || r.Table != TableCourante)
        TableTransitoires->DefinirOrigine(LigneCourante, TableCourante, article_->Ligne, true);
      return article_;
    }
  }
  if (article_ && article_->EstValide()) article_->Liberer();
  article_ = TableCourante->ClasseArticle->ArticleTransitoire(TableCourante, LigneCourante + 1);
  return article_;
}

TListerArticleSupprimable::TListerArticleSupprimable() : Liste(new TListeArticles(true, 32, true)) {}

bool TListerArticleSupprimable::Traiter(TListeArticles&) {
  TArticle* a = ArticleCourant();
  if (a && !a->EstUtilise()) Liste->AjouterArticle(a);
  return false;
}

bool TSupprimerArticle::Traiter(TListeArticles&) {
  if (TArticle* a = ArticleCourant()) a->Supprimer();
  return false;
}

bool TVerifierArticle::Traiter(TListeArticles&) {
  if (TArticle* a = ArticleCourant()) a->Verifier(Corriger, Erreurs);
  return false;
}

bool TTracerArticle::Traiter(TListeArticles&) {
  TArticle* a = ArticleCourant();
  if (!a) return false;
  if (Court) {
    if (!Texte.empty()) Texte += "\r\n";
    Texte += a->Resume();
  } else {
    Texte += a->Tracer(Detail, Traceur);
  }
  return false;
}

bool TSaveArticleToXMLNode::Traiter(TListeArticles&) {
  TNoeudXML nouveau;
  if (TArticle* a = ArticleCourant()) a->SaveToXMLNode(Noeud, Mode, nouveau);
  return false;
}

}  // namespace zem
