/*
 * Keeps working copies of articles in one table per class, found through a single registry that is
 * created on first demand. A request goes from the table to its factory, which reuses a returned
 * article or creates one, and the table then records in its origin column which source row the
 * copy stands for. Changing or deleting through a transient row is passed on to that source row.
 * Article numbers count from 1 while rows count from 0, hence the conversions by one throughout. A
 * collection frees the articles and retires the table once no row is left.
 */
#include "exchange/objectmodel/TablesTransitoires.h"

#include "exchange/objectmodel/Index.h"
#include "exchange/objectmodel/Referentiel.h"
#include "framework/ApplicationCorvane.h"

namespace zem {

namespace {

std::unique_ptr<TArrayOfTableDeTransitoires>& Registre() {
  static std::unique_ptr<TArrayOfTableDeTransitoires> registre;
  return registre;
}

// Takes part in the collection pass on behalf of its table: the articles
// handed out go, then an empty table goes.
class TCollecteTransitoires : public TCustomCollectable {
 public:
  // The table owns this object through collecte_, so the plain pointer stays valid as long as the
  // object does.
  explicit TCollecteTransitoires(TTableDeTransitoires* table)
      : TCustomCollectable(false), table_(table) {}
  const char* NomClasse() const override { return "TCollecteTransitoires"; }
  void Collecter(TOptionsPasse, std::unique_ptr<TErreur>&) override { table_->Collecter(); }

 private:
  TTableDeTransitoires* table_;
};

}  // namespace

// --- Manager -----------------------------------------------------------------------------

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableDeClasse(const TClasseArticle& classe) {
  // A table that the registry refuses is freed by its unique_ptr and null is returned; release()
  // therefore comes after the successful registration.
  if (TTableDeTransitoires* t = TableExistante(classe)) return t;
  auto& registre = Registre();
  if (!registre) registre = std::make_unique<TArrayOfTableDeTransitoires>();
  auto table = std::make_unique<TTableDeTransitoires>(classe);
  TTableDeTransitoires* t = table.get();
  if (!registre->Ajouter(&classe, t)) return nullptr;
  table.release();
  return t;
}

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableExistante(const TClasseArticle& classe) {
  auto& registre = Registre();
  return registre ? registre->Chercher(&classe) : nullptr;
}

void TGestionnaireTablesTransitoires::RetirerTableDeClasse(const TClasseArticle& classe) {
  if (auto& registre = Registre()) registre->Supprimer(&classe);
}

// The reset empties the pointer before it destroys the registry, so a table destroyed in the
// course of it finds no registry and does not try to remove itself.
void TGestionnaireTablesTransitoires::Finaliser() { Registre().reset(); }

// --- Factory -------------------------------------------------------------------------------

TFabriqueTransitoires::TFabriqueTransitoires(TCustomTable* table)
    : TFabriqueArticles(table, 32) {
  // Not a pass of its own: the table's collection runs it.
  TApplicationCorvane::RetirerCollectable(this);
  // Articles move between the two lists, so both get the same ordering settings.
  Articles.SetParametreComparaison1(1);
  Articles.SetToujoursTrie(true);
  Articles.SetAvecDoublons(false);
  ArticlesDetaches.SetParametreComparaison1(1);
  ArticlesDetaches.SetToujoursTrie(true);
  ArticlesDetaches.SetAvecDoublons(false);
}

TArticle* TFabriqueTransitoires::ObtenirArticle(TCustomTable* source, TArticle* article,
                                                std::uint32_t numero) {
  auto* table = static_cast<TTableDeTransitoires*>(Table);
  TArticle* a = nullptr;
  // The last returned article is taken first. It leaves the list but must stay alive, since it is
  // filled just below.
  const int n = ArticlesDetaches.NombreElements();
  if (n > 0) {
    a = ArticlesDetaches.Element(n - 1);
    ArticlesDetaches.Liberer(n - 1, false);
  } else {
    a = Table->ClasseArticle->Creer(source, 1, numero, this).release();
  }
  if (numero != AucuneLigne && source) {
    // Number 5 of the source is its row 4; the last argument also has the values of that row
    // copied.
    table->DefinirOrigine(numero - 1, source, a->Ligne, true);
  } else if (article) {
    // The old origin goes before the assignment: in the other order, an origin recorded by the
    // assignment, as AffecterArticle does, would be wiped.
    table->DefinirOrigine(AucuneLigne, nullptr, a->Ligne, false);
    a->Affecter(article);
  } else {
    table->DefinirOrigine(AucuneLigne, nullptr, a->Ligne, false);
    // A reused article still carries the values of its previous use.
    a->Reinitialiser();
  }
  Articles.Ajouter(a);
  return a;
}

bool TFabriqueTransitoires::RendreArticle(TArticle* article) {
  // An article that is not among those handed out is refused, so giving the same one back twice
  // does not put it in the pool twice.
  if (!Articles.Supprimer(article)) return false;
  ArticlesDetaches.Ajouter(article);
  return true;
}

// --- Transient tables --------------------------------------------------------------------------

TTableDeTransitoires::TTableDeTransitoires(const TClasseArticle& classe)
    : TCustomTable(classe, nullptr, 1024) {
  Fabrique = std::make_unique<TFabriqueTransitoires>(this);
  origine_ = std::make_unique<TChampReference>("ArticleOrigine", this, &classe, true, true);
  // For a class that leaves PremierChamp empty, the origin column stands in for it; SupprimerLigne
  // and the destructor test for this case.
  if (!PremierChamp) PremierChamp = origine_.get();
  collecte_ = std::unique_ptr<TCustomCollectable>(new TCollecteTransitoires(this));
  TApplicationCorvane::EnregistrerCollectable(collecte_.get());
}

TTableDeTransitoires::~TTableDeTransitoires() {
  // The collector goes first, so that no collection can reach a table being taken down.
  TApplicationCorvane::RetirerCollectable(collecte_.get());
  // The articles free their rows while the columns still exist.
  Fabrique.reset();
  // PremierChamp is cleared before the column it points to is destroyed, since the base class
  // destructor still runs afterwards.
  if (PremierChamp == origine_.get()) PremierChamp = nullptr;
  origine_.reset();
  // Collecter takes the table out of the registry before it is purged, and a new table of the same
  // class may have been registered since; that one must stay.
  if (TGestionnaireTablesTransitoires::TableExistante(*ClasseArticle) == this)
    TGestionnaireTablesTransitoires::RetirerTableDeClasse(*ClasseArticle);
}

bool TTableDeTransitoires::CreerLigne(std::uint32_t& ligne) {
  if (!TCustomTable::CreerLigne(ligne)) return false;
  if (origine_) {
    origine_->InitialiserLigne(ligne);
    origine_->ApresModification(ligne);
  }
  return true;
}

bool TTableDeTransitoires::SupprimerLigne(std::uint32_t numero) {
  const std::uint32_t ligne = numero == 0 ? AucuneLigne : numero - 1;
  if (!LigneExiste(ligne)) {
    DerniereErreur = -1;
    return false;
  }
  if (origine_) {
    // The column is told of the change while the old reference is still there to be read.
    origine_->AvantModification(ligne, true);
    if (PremierChamp != origine_.get()) origine_->LibererLigne(ligne);
  }
  for (int i = 0; i < NombreChamps(); ++i) Champ(i)->LibererLigne(ligne);
  // The origin column is released once: before the class's columns, or after them when it stands
  // in as PremierChamp.
  if (origine_ && PremierChamp == origine_.get()) origine_->LibererLigne(ligne);
  LignesLibres.Ajouter(ligne);
  --NombreArticles;
  return true;
}

bool TTableDeTransitoires::AffecterArticle(const TArticle& article, std::uint32_t ligne) {
  if (!LigneExiste(ligne)) {
    DerniereErreur = -1;
    return false;
  }
  std::uint32_t l = ligne;
  if (!EcrireArticle(article, l)) {
    DerniereErreur = -5;
    return false;
  }
  const TypeReferenceArticle r = article.Reference();
  // The copy takes over the reference of the article it was filled from. Nothing more is copied,
  // as the values are already written.
  DefinirOrigine(r.IndiceArticle, r.Table, ligne, false);
  return true;
}

bool TTableDeTransitoires::ModifierLigne(std::uint32_t numero, const TArticle& article) {
  if (!origine_) {
    DerniereErreur = -7;
    return false;
  }
  const std::uint32_t ligne = numero == 0 ? AucuneLigne : numero - 1;
  const TypeReferenceArticle r = Origine(ligne);
  if (EstReferenceNulle(r)) {
    DerniereErreur = -8;
    return false;
  }
  // The change goes to the source row; the transient row itself is not touched.
  return r.Table->ModifierLigne(r.IndiceArticle + 1, article);
}

bool TTableDeTransitoires::Supprimer(std::uint32_t numero) {
  const std::uint32_t ligne = numero == 0 ? AucuneLigne : numero - 1;
  const TypeReferenceArticle r = Origine(ligne);
  // A copy without origin has nothing to delete at the source, which counts as success.
  if (EstReferenceNulle(r)) return true;
  if (!r.Table->Supprimer(r.IndiceArticle + 1)) {
    DerniereErreur = r.Table->DerniereErreur;
    return false;
  }
  // The source row is gone, so the copy must stop referring to it; the copy itself remains.
  DefinirOrigine(AucuneLigne, nullptr, ligne, false);
  return true;
}

std::string TTableDeTransitoires::MessageErreur() const {
  switch (DerniereErreur) {
    case -8:
      return "TableDeTransitoires : Pas d'article original";
    case -7:
      return "TableDeTransitoires : Pas de champ original";
    default:
      return TCustomTable::MessageErreur();
  }
}

TArticle* TTableDeTransitoires::ArticleTransitoire(TCustomTable* source, std::uint32_t numero) {
  return FabriqueTransitoires().ObtenirArticle(source, nullptr, numero);
}

TArticle* TTableDeTransitoires::ArticleTransitoire(TArticle* source) {
  return FabriqueTransitoires().ObtenirArticle(nullptr, source, AucuneLigne);
}

void TTableDeTransitoires::RendreArticle(TArticle* article) {
  if (!article) return;
  // The origin is dropped on return, so that an article waiting in the pool is not tied to a
  // source row. Its own row stays with it.
  DefinirOrigine(AucuneLigne, nullptr, article->Ligne, false);
  FabriqueTransitoires().RendreArticle(article);
}

bool TTableDeTransitoires::DefinirOrigine(std::uint32_t ligneSource, TCustomTable* tableSource,
                                          std::uint32_t ligne, bool copier) {
  if (!origine_) {
    DerniereErreur = -7;
    return false;
  }
  origine_->SetReference(ligne, ligneSource, tableSource);
  if (copier && tableSource && ligneSource != AucuneLigne) CopierLigne(*tableSource, ligneSource, ligne);
  return true;
}

TypeReferenceArticle TTableDeTransitoires::Origine(std::uint32_t ligne) const {
  if (!origine_) {
    // The method is const for its callers, yet the error code must be recorded.
    const_cast<TTableDeTransitoires*>(this)->DerniereErreur = -7;
    return ReferenceArticleNulle;
  }
  // A free row holds no reference, so this is tested before the value is read.
  if (ligne == AucuneLigne || origine_->EstLibre(ligne)) return ReferenceArticleNulle;
  return origine_->Valeur(ligne);
}

std::uint32_t TTableDeTransitoires::NumeroOrigine(std::uint32_t ligne) const {
  const TypeReferenceArticle r = Origine(ligne);
  return EstReferenceNulle(r) ? AucuneLigne : r.IndiceArticle + 1;
}

void TTableDeTransitoires::Reinitialiser(std::uint32_t ligne) {
  if (ligne == AucuneLigne) return;
  for (int i = 0; i < NombreChamps(); ++i) Champ(i)->Reinitialiser(ligne);
}

void TTableDeTransitoires::OublierOrigine(std::uint32_t ligneSource, TCustomTable* tableSource) {
  if (!origine_ || ligneSource == AucuneLigne || !tableSource) return;
  origine_->EffacerReferences({ligneSource, tableSource});
}

void TTableDeTransitoires::OublierTable(TCustomTable* tableSource) {
  if (!origine_ || !tableSource) return;
  // Rows in use may have gaps between them, so the scan ends once it has met as many as
  // NombreArticles. With rows 0, 2 and 5 in use, it stops after row 5.
  for (std::uint32_t ligne = 0, vus = 0;
       vus < static_cast<std::uint32_t>(NombreArticles) && ligne < AucuneLigne; ++ligne) {
    if (!LigneExiste(ligne)) continue;
    ++vus;
    if (Origine(ligne).Table == tableSource) DefinirOrigine(AucuneLigne, nullptr, ligne, false);
  }
}

void TTableDeTransitoires::Collecter() {
  std::unique_ptr<TErreur> erreur;
  Fabrique->Collecter(TOptionsPasse{}, erreur);
  if (NombreArticles == 0) {
    // Out of the registry first: the pool owns it from now on.
    TGestionnaireTablesTransitoires::RetirerTableDeClasse(*ClasseArticle);
    TApplicationCorvane::RetirerCollectable(collecte_.get());
    // The table is handed over rather than deleted here: this call can come from collecte_, which
    // the table owns and which is still running.
    TApplicationCorvane::AjouterObjetAPurger(this);
  }
}

}  // namespace zem
