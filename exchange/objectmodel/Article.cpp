/*
 * Gives object form to the rows of column-based tables: an article holds a table and a zero-based
 * row, and its typed accessors go straight to that table's columns. Genre 1 articles own a row in
 * a transient table, which records the origin row it stands for; the other genres point directly
 * at a table's row. Class objects create the articles and define their indexes. Row numbers passed
 * between articles and tables count from 1, so conversions add or subtract 1. Operations that
 * insert, modify or delete return null on success and an owned error otherwise.
 */
#include "exchange/objectmodel/Article.h"

#include "exchange/objectmodel/ChampBooleen.h"
#include "exchange/objectmodel/ChampCardinal.h"
#include "exchange/objectmodel/ChampDouble.h"
#include "exchange/objectmodel/ChampIdent.h"
#include "exchange/objectmodel/ChampInteger.h"
#include "exchange/objectmodel/ChampObject.h"
#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/ChampString.h"
#include "exchange/objectmodel/ChampTDateTime.h"
#include "exchange/objectmodel/Index.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/MethodesChaine.h"

namespace zem {

const TClasseArticleDe<TArticle> ClasseTArticle{"TArticle", &ClasseTObject};

namespace {

// One sequence serves all article classes, so NumeroInstance tells articles apart across classes;
// the first one gets 1.
std::int32_t compteurInstances = 0;

class TClasseArticlePersistant : public TClasseArticleDe<TArticlePersistant> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  // The inherited indexes are added first, so the two numbers kept here depend on how many came
  // before. They are stored in statics, one value for all the tables defined through this class
  // object, not one per table.
  void DefinirIndex(TTable& table) const override {
    TClasseArticleDe::DefinirIndex(table);
    TArticlePersistant::IndexParPosition =
        static_cast<int>(table.AjouterIndex("ArticleParPosition", {0, 0, 0}, ruiCleUniqueSiNonNulle));
    TArticlePersistant::IndexParIdent =
        static_cast<int>(table.AjouterIndex("ArticleParIdent", {1, 0, 0}, ruiCleUnique));
  }
};

// The general message becomes the root error and the table's own message is created within it.
std::unique_ptr<TErreur> ErreurArticle(const std::string& message, const std::string& detail) {
  auto racine = std::make_unique<TErreur>(message);
  TErreur::CreerDans(detail, *racine);
  return racine;
}

// Folds only the ASCII letters; other bytes compare by unsigned value, so accented ones sort after
// ASCII. On a common prefix the shorter name comes first: "TAb" against "tabc" gives -1.
int ComparerNomsSansCasse(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto bas = [](char c) {
      return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    };
    if (bas(a[i]) != bas(b[i])) return bas(a[i]) < bas(b[i]) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

// The last number of each entry is the column number, the same one the index definitions above
// use: 0 for Position, 1 for Ident.
const TInfoPropriete ProprietesTArticlePersistant[] = {
    {"Position", "Integer", tkInteger, nullptr, 0},
    {"Ident", "TypeNumeroIdent", tkInteger, nullptr, 1},
};
static const TClasseArticlePersistant ClasseArticlePersistant{
    "TArticlePersistant", &ClasseTArticle, ProprietesTArticlePersistant, 2};
// The concrete class is local to this file; others reach it through this base reference and still
// get its DefinirIndex by virtual call.
const TClasseArticle& ClasseTArticlePersistant = ClasseArticlePersistant;
// Both hold AucuneLigne until DefinirIndex has run for a table.
int TArticlePersistant::IndexParPosition = static_cast<int>(AucuneLigne);
int TArticlePersistant::IndexParIdent = static_cast<int>(AucuneLigne);

// --- Class operations ------------------------------------------------------------

const TClasseArticle* TClasseArticle::De(TClass classe) {
  // The inheritance test is what makes the downcast below valid; a null class or one outside the
  // TArticle family gives null.
  if (!classe || !classe->HeriteDe(&ClasseTArticle)) return nullptr;
  return static_cast<const TClasseArticle*>(classe);
}

std::unique_ptr<TListeChampsPublies> TClasseArticle::ListeChampsPublies() const {
  return std::make_unique<TListeChampsPublies>(this);
}

void TClasseArticle::DefinirIndex(TTable&) const {}
void TClasseArticle::CreerArticlesParDefaut(TTable&) const {}

std::unique_ptr<TArticle> TClasseArticle::Creer(TCustomTable* table, std::uint8_t genre,
                                                std::uint32_t numero,
                                                TFabriqueArticles* fabrique) const {
  std::unique_ptr<TArticle> a = Instancier();
  // A C++ class that does not answer its own class object would put its
  // rows in the columns of another class.
  if (&a->ClasseArticle() != this)
    throw EZem(Format("La classe %s ne répond pas de sa propre classe d'articles", Nom));
  a->NumeroInstance = ++compteurInstances;
  a->Etat = EI_Valide;
  a->Genre = genre;
  // A genre 1 article ignores the table and number received: it takes a new row in the factory's
  // table, or in its class's shared one when there is no factory. Ligne is set only if the row
  // could be created.
  if (genre == 1) {
    a->Table = fabrique ? fabrique->Table : TableDeTransitoires();
    std::uint32_t ligne = AucuneLigne;
    if (a->Table && a->Table->CreerLigne(ligne)) a->Ligne = ligne;
  } else {
    a->Table = table;
    // Number 7 gives row 6. Zero is tested apart because subtracting 1 from an unsigned 0 would
    // wrap around to a huge row.
    a->Ligne = numero == AucuneLigne || numero == 0 ? AucuneLigne : numero - 1;
  }
  return a;
}

TTableDeTransitoires* TClasseArticle::TableDeTransitoires() const {
  return TGestionnaireTablesTransitoires::TableDeClasse(*this);
}

TArticle* TClasseArticle::ArticleTransitoire(TCustomTable* source, std::uint32_t numero) const {
  return TableDeTransitoires()->ArticleTransitoire(source, numero);
}

TArticle* TClasseArticle::ArticleTransitoire(TArticle* source) const {
  return TableDeTransitoires()->ArticleTransitoire(source);
}

// --- Articles ----------------------------------------------------------------------

TArticle::~TArticle() {
  // Only a genre 1 article owns its row and removes it; the rows the others point at stay in their
  // table. This must precede MarquerDetache, which clears Ligne.
  if (Genre == 1 && Ligne != AucuneLigne && Table) Table->SupprimerLigne(Ligne + 1);
  MarquerDetache();
}

// A genre 1 article needs no row check, whereas another genre becomes invalid as soon as its row
// disappears from the table.
bool TArticle::EstValide() const {
  if (Etat != EI_Valide || !Table) return false;
  return Genre == 1 || Table->LigneExiste(Ligne);
}

// For genre 1 this is the origin row and table, not the transient ones, so Numero and TableReelle
// also speak of the origin. The cast relies on Creer having given genre 1 a transient table.
TypeReferenceArticle TArticle::Reference() const {
  if (!EstValide()) return {0, nullptr};
  if (Genre == 1) return static_cast<TTableDeTransitoires*>(Table)->Origine(Ligne);
  return {Ligne, Table};
}

std::uint32_t TArticle::Numero() const {
  const TypeReferenceArticle r = Reference();
  return EstReferenceNulle(r) ? AucuneLigne : r.IndiceArticle + 1;
}

TCustomTable* TArticle::TableReelle() const {
  const TypeReferenceArticle r = Reference();
  return EstReferenceNulle(r) ? nullptr : r.Table;
}

void TArticle::Liberer() {
  if (Etat != EI_Valide || Genre != 1 || !Table) return;
  static_cast<TTableDeTransitoires*>(Table)->RendreArticle(this);
}

// A genre 1 article keeps its own row and only changes origin, with the values copied on request;
// the others are simply repointed, and copier has no effect on them.
void TArticle::Attacher(TCustomTable* table, std::uint32_t numero, bool copier) {
  const std::uint32_t ligne = numero == AucuneLigne || numero == 0 ? AucuneLigne : numero - 1;
  if (Genre == 1) {
    static_cast<TTableDeTransitoires*>(Table)->DefinirOrigine(ligne, table, Ligne, copier);
  } else {
    Table = table;
    Ligne = ligne;
  }
}

// Clears the origin and leaves the article its own transient row; does nothing for the other
// genres.
void TArticle::Detacher() {
  if (Genre == 1 && Table)
    static_cast<TTableDeTransitoires*>(Table)->DefinirOrigine(AucuneLigne, nullptr, Ligne, false);
}

// Table is left set: the state makes EstValide false, and the missing row makes the accessors find
// no column.
void TArticle::MarquerDetache() {
  Etat = EI_Detruite;
  Ligne = AucuneLigne;
}

template <class C>
C* TArticle::ChampType(int champ) const {
  // The cast yields null when the column is of another type, so a mismatched accessor reads a
  // default value and its write is dropped silently.
  if (!Table || Ligne == AucuneLigne) return nullptr;
  return dynamic_cast<C*>(Table->Champ(champ));
}

#define ZEM_ACCESSEURS(Lire, Ecrire, Type, Colonne)            \
  Type TArticle::Lire(int champ) const {                       \
    auto* c = ChampType<Colonne>(champ);                       \
    return c ? c->Valeur(Ligne) : Type();                      \
  }                                                            \
  void TArticle::Ecrire(int champ, Type valeur) {              \
    if (auto* c = ChampType<Colonne>(champ)) c->SetValeur(Ligne, valeur); \
  }
ZEM_ACCESSEURS(LireCardinal, EcrireCardinal, std::uint32_t, TChampCardinal)
ZEM_ACCESSEURS(LireEntier, EcrireEntier, std::int32_t, TChampInteger)
ZEM_ACCESSEURS(LireBooleen, EcrireBooleen, bool, TChampBooleen)
ZEM_ACCESSEURS(LireReel, EcrireReel, double, TChampDouble)
ZEM_ACCESSEURS(LireDateHeure, EcrireDateHeure, TDateTime, TChampTDateTime)
using TPointeurObjet = TObject*;
// The alias is required because the macro writes Type(), and TObject*() is not a valid expression.
ZEM_ACCESSEURS(LireObjet, EcrireObjet, TPointeurObjet, TChampObject)
ZEM_ACCESSEURS(LireIdent, EcrireIdent, std::uint32_t, TChampIdent)
#undef ZEM_ACCESSEURS

std::string TArticle::LireChaine(int champ) const {
  auto* c = ChampType<TChampString>(champ);
  return c ? c->Valeur(Ligne) : std::string();
}
void TArticle::EcrireChaine(int champ, const std::string& valeur) {
  if (auto* c = ChampType<TChampString>(champ)) c->SetValeur(Ligne, valeur);
}
TypeReferenceArticle TArticle::LireReference(int champ) const {
  auto* c = ChampType<TChampReference>(champ);
  return c ? c->Valeur(Ligne) : ReferenceArticleNulle;
}
// Not symmetrical with the reader: an article is given, and the column is left to derive the
// stored reference from it.
void TArticle::EcrireReference(int champ, TArticle* valeur) {
  if (auto* c = ChampType<TChampReference>(champ)) c->SetArticle(Ligne, valeur);
}

// Null sorts before any article, and two articles of one class are equal if either has no table.
int TArticle::Comparer(const TArticle* autre) const {
  if (autre == this) return 0;
  if (!autre) return 1;
  if (&autre->ClasseArticle() == &ClasseArticle()) {
    if (!Table || !autre->Table) return 0;
    return Table->ComparerLigne(Ligne, *autre);
  }
  // The other's name comes first, so classes rank in descending name order: a TAbc compared with a
  // TXyz gives 1.
  return ComparerNomsSansCasse(autre->ClasseArticle().Nom, ClasseArticle().Nom);
}

void TArticle::Reinitialiser() {
  if (Genre == 1 && Table) static_cast<TTableDeTransitoires*>(Table)->Reinitialiser(Ligne);
}

bool TArticle::Assigner(TArticle* source) {
  if (!source || !EstValide() || !source->EstValide()) return false;
  if (source == this) return true;
  // Two direct articles on the same row already share their values, so there is nothing to copy.
  if (Genre != 1 && source->Genre != 1 && Table == source->Table && Ligne == source->Ligne)
    return true;
  // Genres 0 and 1 copy the values into their own row; genre 2 copies nothing and moves onto the
  // source's row, so later writes through either are seen by both.
  switch (Genre) {
    case 0:
    case 1:
      return Table->CopierArticle(*source, Ligne);
    case 2:
      Table = source->Table;
      Ligne = source->Ligne;
      return true;
    default:
      return true;
  }
}

// Differs from Assigner only for genre 1, which goes through AffecterArticle instead of
// CopierArticle.
bool TArticle::Affecter(TArticle* source) {
  if (!source || !EstValide() || !source->EstValide()) return false;
  if (source == this) return true;
  if (Genre != 1 && source->Genre != 1 && Table == source->Table && Ligne == source->Ligne)
    return true;
  switch (Genre) {
    case 0:
      return Table->CopierArticle(*source, Ligne);
    case 1:
      return Table->AffecterArticle(*source, Ligne);
    case 2:
      Table = source->Table;
      Ligne = source->Ligne;
      return true;
    default:
      return true;
  }
}

// Inserer signals failure by AucuneLigne; a null table gives the same error with an empty detail.
std::unique_ptr<TErreur> TArticle::Creer(TTable* table) {
  if (!table || table->Inserer(*this) == AucuneLigne)
    return ErreurArticle(Format("%s.Creer : Impossible de créer l'article", NomClasse()),
                  table ? table->MessageErreur() : std::string());
  return nullptr;
}

std::unique_ptr<TErreur> TArticle::Modifier(TArticle* source) {
  if (source && !Assigner(source))
    return std::make_unique<TErreur>("TArticle.Modifier : Impossible d'assigner l'article");
  // Only genre 1 needs this step: for genre 0, Assigner has already written into the table's row.
  // With no source and another genre, the call succeeds without doing anything.
  if (Genre == 1 && Table && !Table->ModifierLigne(Ligne + 1, *this))
    return ErreurArticle(Format("%s.Creer : Impossible de modifier l'article", NomClasse()),
                  Table->MessageErreur());
  return nullptr;
}

TListeArticles* TArticle::ListerSupprimables(TListeArticles& liste) {
  TListerArticleSupprimable visiteur;
  liste.Parcourir(visiteur, 0);
  // The visitor's list is read before the visitor goes out of scope; the caller receives a new
  // list and must delete it.
  auto* copie = new TListeArticles(*visiteur.Liste, true);
  return copie;
}

std::unique_ptr<TErreur> TArticle::Supprimer() {
  // AucuneLigne is passed unchanged, since adding 1 would turn it into a different number.
  if (!Table || !Table->Supprimer(Ligne == AucuneLigne ? AucuneLigne : Ligne + 1))
    return ErreurArticle(Format("%s.Creer : Impossible de supprimer l'article", NomClasse()),
                  Table ? Table->MessageErreur() : std::string());
  // A direct article must forget the deleted row; a genre 1 article keeps its transient row, which
  // its destructor still has to remove.
  if (Genre != 1) {
    Table = nullptr;
    Ligne = AucuneLigne;
  }
  return nullptr;
}

// Ranks count from 1. Reserved to genre 1 because the row found is copied into the article's own
// row; on failure the article keeps its values, origin and Rang.
bool TArticle::AllerAuRang(TTable* table, int index, std::uint32_t rang) {
  if (!table || Genre != 1) return false;
  TIndex* i = table->IndexNumero(static_cast<std::uint32_t>(index));
  if (!i) return false;
  const std::uint32_t ligne = i->LigneAuRang(rang);
  if (ligne == AucuneLigne || !table->LigneExiste(ligne)) return false;
  static_cast<TTableDeTransitoires*>(Table)->DefinirOrigine(ligne, table, Ligne, true);
  Rang = static_cast<std::int32_t>(rang);
  return true;
}

int TArticle::Premier(TTable* table, int index) { return AllerAuRang(table, index, 1) ? 0 : 2; }

int TArticle::Positionner(TTable* table, int index) {
  if (!table) return 2;
  int statut = 2;
  // The article's current values serve as the search key, so they must be set beforehand. Any
  // status but 2 then moves the article to the rank found, overwriting those values.
  const std::uint32_t rang = table->Chercher(*this, static_cast<std::uint32_t>(index), statut);
  if (statut != 2) AllerAuRang(table, index, rang);
  return statut;
}

int TArticle::Suivant(int index) {
  TCustomTable* reelle = TableReelle();
  auto* table = dynamic_cast<TTable*>(reelle);
  if (!table) return 2;
  TIndex* i = table->IndexNumero(static_cast<std::uint32_t>(index));
  if (!i) return 2;
  // The rank is looked up again from the origin row rather than read from Rang, so rows inserted
  // or removed since the last move do not upset the walk. From rank 4 it goes to 5; past the last
  // row it answers 2.
  const std::uint32_t rang = i->RangDeLigne(Reference().IndiceArticle);
  return AllerAuRang(table, index, rang + 1) ? 0 : 2;
}

std::string TArticle::Tracer(std::uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (detail != 0 && Table) return Table->TracerLigne(Ligne, detail, traceur);
  return TDelegueTracable::Tracer(detail, traceur);
}

std::string TArticle::Resume() { return Table ? Table->ResumeLigne(Ligne) : std::string(); }

// --- Persistent articles -------------------------------------------------------------

std::unique_ptr<TErreur> TArticlePersistant::CreerAvecOption(TTable* table, int) {
  auto* persistante = dynamic_cast<TTablePersistante*>(table);
  // While a table loads, the article keeps the Ident it already has. A null table is treated
  // alike, leaving TArticle::Creer to report the error.
  const bool chargement = !table || table->Etat() == EI_EnChargement;
  if (persistante && !chargement) SetIdent(persistante->DernierIdent + 1);
  std::unique_ptr<TErreur> erreur = TArticle::Creer(table);
  // The counter advances only once the insertion has succeeded: with DernierIdent at 41 the
  // article gets 42, and a refusal leaves 41, so 42 is offered again.
  if (!erreur && persistante && !chargement) ++persistante->DernierIdent;
  return erreur;
}

std::unique_ptr<TErreur> TArticlePersistant::ModifierAvecOption(int, TArticle* source) {
  return TArticle::Modifier(source);
}

std::unique_ptr<TErreur> TArticlePersistant::SupprimerAvecOption(int) {
  return TArticle::Supprimer();
}

// --- XML output ----------------------------------------------------------------

void TArticle::SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) {
  noeud = SortieXML::AjouterElement(parent, "article");
  // A transient article writes its origin row, whatever its own copy holds.
  const TypeReferenceArticle r = Reference();
  // The origin may have been deleted since it was recorded, hence the check on the row itself.
  const bool ligne = !EstReferenceNulle(r) && r.Table && r.Table->LigneExiste(r.IndiceArticle);
  SortieXML::AjouterAttribut(noeud, "numero",
                             std::to_string(ligne ? r.IndiceArticle + 1 : AucuneLigne));
  // Without an origin row the element carries only its number attribute, set to AucuneLigne.
  if (!ligne || !noeud) return;
  TNoeudXML champ;
  for (int i = 0; i < r.Table->NombreChamps(); ++i)
    if (TCustomChamp* c = r.Table->Champ(i)) c->SaveValeurToXMLNode(noeud, mode, r.IndiceArticle, champ);
}

}  // namespace zem
