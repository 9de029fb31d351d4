/*
 * Keeps the rows of an article class as parallel columns: a row is the same cell number in every
 * column, and the first column tells whether the row exists. Writes in an indexed table go through
 * EcrireArticle, which finds the changed columns, checks uniqueness, takes the row out of the
 * indexes, copies the values and indexes again, undoing it all if an index refuses. Reads go from
 * a key to a rank, from the rank to a row, and from the row to an article object that the table's
 * factory keeps until the next collection pass. Teardown order matters throughout, because
 * articles, indexes and columns refer back to their table.
 */
#include "exchange/objectmodel/Table.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/Index.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "framework/ApplicationCorvane.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Traceur.h"

namespace zem {

// --- Factory -------------------------------------------------------------------------

TFabriqueArticles::TFabriqueArticles(TCustomTable* table, int pageArticles)
    : TCustomCollectable(false),
      Table(table),
      Articles(pageArticles, false),
      ArticlesDetaches(32, true) {
  TApplicationCorvane::EnregistrerCollectable(this);
}

TFabriqueArticles::~TFabriqueArticles() {
  // Leaves the collection pass before anything is freed, so that the pass cannot call a factory
  // half destroyed.
  TApplicationCorvane::RetirerCollectable(this);
  LibererArticles(Articles, false);
  LibererArticles(ArticlesDetaches, false);
}

// Empties the array and deletes its articles, valid or not. The warning is for genre 1 articles
// still in state EI_Valide, and only the collection pass over Articles asks for it.
void TFabriqueArticles::LibererArticles(TArrayOfArticle& articles, bool avertir) {
  // Taken out first: an article being freed may give its row back to this table.
  std::vector<TArticle*> liste = articles.Elements();
  articles.Vider();
  for (TArticle* a : liste) {
    if (!a) continue;
    if (avertir && a->Genre == 1 && a->Etat == EI_Valide)
      TraceurParDefaut()->Ecrire(
          Format("Attention : Collecter d'une instance valide : Class = %s; Handle = %d",
                 a->NomClasse(), a->NumeroInstance));
    delete a;
  }
}

// Answers the article already filed at this row only if it is valid and still designates the same
// row; otherwise a new one is created and filed in the cell. The pointer belongs to the factory
// and does not outlive the next Collecter.
TArticle* TFabriqueArticles::Article(std::uint32_t ligne) {
  if (!Table->LigneExiste(ligne)) {
    Table->DerniereErreur = -1;
    return nullptr;
  }
  const int i = static_cast<int>(ligne);
  if (!Articles.CelluleLibre(i)) {
    TArticle* a = Articles.CelluleRef(i);
    if (a && a->EstValide() && a->Ligne == ligne) return a;
  }
  TArticle* a = CreerArticle(ligne);
  if (a) Articles.EcrireCellule(a, i);
  return a;
}

TArticle* TFabriqueArticles::CreerArticle(std::uint32_t ligne) {
  if (!Table->LigneExiste(ligne)) {
    Table->DerniereErreur = -1;
    return nullptr;
  }
  // The article is created with the outside number, so row 0 becomes numero 1. release() gives up
  // ownership here: Article then files the pointer in Articles, from which LibererArticles deletes
  // it.
  return Table->ClasseArticle->Creer(Table, 0, ligne + 1, this).release();
}

// Moves the article aside instead of deleting it, since a caller may still hold it; the next
// collection pass frees it. The cell is released so that a later row reusing this number gets a
// fresh article.
void TFabriqueArticles::DetacherArticle(std::uint32_t ligne) {
  const int i = static_cast<int>(ligne);
  // A row number too large for an int turns negative in the cast and is ignored.
  if (i < 0 || Articles.CelluleLibre(i)) return;
  TArticle* a = Articles.CelluleRef(i);
  Articles.EcrireCellule(nullptr, i);
  Articles.LibererCellule(i);
  if (!a) return;
  a->MarquerDetache();
  ArticlesDetaches.Ajouter(a);
}

// Every article pointer obtained from this factory is dead after this call, detached ones
// included.
void TFabriqueArticles::Collecter(TOptionsPasse, std::unique_ptr<TErreur>&) {
  LibererArticles(Articles, true);
  LibererArticles(ArticlesDetaches, false);
}

// --- Tables --------------------------------------------------------------------------

namespace {
// A static local is built on first use, so a table constructed during static initialization still
// finds the set ready.
std::unordered_set<const TCustomTable*>& TablesVivantes() {
  static std::unordered_set<const TCustomTable*> tables;
  return tables;
}
}  // namespace

// Looks the address up without reading through it, which is why a pointer to a destroyed table may
// be passed; null answers false.
bool TCustomTable::Existe(const TCustomTable* table) {
  return table && TablesVivantes().count(table) != 0;
}

// The address is declared living first, and the class is registered before ConstruireChamps asks
// the referentiel for its published fields. The table itself is registered last, with its columns
// in place; enregistree_ remembers whether the destructor has to withdraw it.
TCustomTable::TCustomTable(const TClasseArticle& classe, TBase* base, int capacite)
    : ClasseArticle(&classe), Base(base) {
  TablesVivantes().insert(this);
  TReferentiel::EnregistrerClasse(classe);
  ConstruireChamps(capacite);
  enregistree_ = TReferentiel::EnregistrerTable(this);
}

// Builds one column per published field, in order, so that the position in the list becomes the
// column number used by indexes, change sets and row copies.
void TCustomTable::ConstruireChamps(int capacite) {
  // When a constructor throws, the destructor of its class does not run. This guard then takes the
  // address out of the living tables, unless fait was set at the end of the method.
  struct Retrait {
    TCustomTable* table;
    bool fait = false;
    ~Retrait() {
      if (!fait) TablesVivantes().erase(table);
    }
  } retrait{this};
  std::unique_ptr<TListeChampsPublies> champs = TReferentiel::ChampsPublies(ClasseArticle);
  if (champs->NombreElements() > NombreMaxChamps)
    throw EZem(Format("Table : la classe %s déclare %d champs, plus que les %d qu'une table tient",
                      ClasseArticle->Nom, champs->NombreElements(), NombreMaxChamps));
  for (int i = 0; i < champs->NombreElements(); ++i) {
    TChampPublie* p = champs->Champ(i);
    std::unique_ptr<TCustomChamp> colonne;
    // A class field gets a reference column when its class is an article class; for any other
    // class, reference is null and the field falls to the TOBJECT column below.
    const TClasseArticle* reference = p ? TClasseArticle::De(p->Classe) : nullptr;
    if (p && p->Type == tkClass && reference) {
      colonne = std::make_unique<TChampReference>(p->Libelle, this, reference, p->ReferenceNulle,
                                                  p->ReferenceIndexee);
    } else {
      const TClasseChamp* classe = nullptr;
      if (p && p->Type == tkClass)
        classe = TCustomChamp::ClasseChampDuType("TOBJECT");
      else if (p && p->Type == tkInterface)
        classe = TCustomChamp::ClasseChampDuType("IInterface");
      else if (p)
        classe = TCustomChamp::ClasseChampDuType(p->NomDuType);
      // A missing field entry also ends here, since classe then stays null. The columns built so
      // far are raw pointers in Champs and must be deleted before the throw, as the destructor
      // will not do it.
      if (!classe) {
        LibererChamps();
        throw EZem(Format("Table : le champ %s de la classe %s est d'un type sans colonne (%s)",
                          p ? p->Libelle : std::string(), ClasseArticle->Nom,
                          p ? p->NomDuType : std::string()));
      }
      colonne = classe->Creer(p->Libelle, this, capacite);
    }
    // The unique_ptr keeps the column until the array has its address, so an exception in Ajouter
    // does not lose it.
    Champs.Ajouter(colonne.get());
    if (!PremierChamp) PremierChamp = colonne.get();
    colonne.release();
  }
  retrait.fait = true;
}

void TCustomTable::LibererChamps() {
  // The pointers are copied and the table emptied before the first delete, so that code reached
  // from a column's destructor sees a table without columns, not one with dead pointers.
  const std::vector<TCustomChamp*> champs = Champs.Elements();
  Champs.Vider();
  PremierChamp = nullptr;
  for (TCustomChamp* c : champs) delete c;
}

TCustomTable::~TCustomTable() {
  // From here Existe answers false, so whatever checks the table during the teardown takes it as
  // gone. The factory goes next, while the columns still stand, because an article being freed may
  // give its row back; the columns go last.
  TablesVivantes().erase(this);
  Fabrique.reset();
  if (enregistree_) TReferentiel::RetirerTable(this);
  verifiable_.reset();  // out of the verification pass
  LibererChamps();
}

IVerifiable* TCustomTable::Verifiable() {
  // The delegate belongs to the table: the pointer handed out is valid until the table is
  // destroyed.
  if (!verifiable_) verifiable_ = std::make_unique<TDelegueVerifiable<TCustomTable>>(*this);
  return verifiable_.get();
}

// Answers null outside 0 to NombreChamps() - 1. The loops in these methods stay within that range
// and use the result without testing it.
TCustomChamp* TCustomTable::Champ(int numero) const {
  if (numero < 0 || numero >= Champs.NombreElements()) return nullptr;
  return Champs.CelluleRef(numero);
}

// One column can speak for the whole row because CreerLigne and SupprimerLigne treat the cells of
// all columns together. A table without columns has no rows.
bool TCustomTable::LigneExiste(std::uint32_t ligne) const {
  return PremierChamp && ligne != AucuneLigne && !PremierChamp->EstLibre(ligne);
}

// The first column that differs decides. Columns are paired by number up to the shorter table, and
// an article without a table compares as equal (0).
int TCustomTable::ComparerLigne(std::uint32_t ligne, const TArticle& article) const {
  if (!article.Table) return 0;
  const int n = std::min(NombreChamps(), article.Table->NombreChamps());
  for (int i = 0; i < n; ++i) {
    const int r = Champ(i)->ComparerValeur(*article.Table->Champ(i), article.Ligne, ligne, 0, 0);
    if (r != 0) return r;
  }
  return 0;
}

int TCustomTable::ComparerChampLignes(int champ, std::uint32_t ligne, const TCustomTable& autre,
                                      std::uint32_t autreLigne) const {
  // The other table's column does the comparing, because ComparerValeur takes the foreign column
  // and its row first and its own row second, as in ComparerLigne. A column absent on either side
  // gives 0.
  TCustomChamp* a = Champ(champ);
  TCustomChamp* b = autre.Champ(champ);
  if (!a || !b) return 0;
  // The sign of this row's value against the other's.
  const int r = b->ComparerValeur(*a, ligne, autreLigne, 0, 0);
  return r == 254 ? 1 : r;
}

std::string TCustomTable::TracerLigne(std::uint32_t ligne, std::uint8_t, TCustomTraceur* traceur) {
  if (!GetTraceActive() || !LigneExiste(ligne)) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t = traceur->Ouvrir("classe", ClasseArticle->Nom);
  // The depth is saved and put back after the columns, so that the closing element lines up with
  // the opening one.
  const int profondeur = traceur->Indentation();
  traceur->SetIndentation(profondeur + 1);
  for (int i = 0; i < NombreChamps(); ++i)
    t += traceur->EcrireValeur(Champ(i)->Nom, Champ(i)->ValeurTexte(ligne));
  traceur->SetIndentation(profondeur);
  t += traceur->Fermer("classe");
  return t;
}

// Joins the column texts in order: values 12, Dupont and 3 give "12 | Dupont | 3". The text is
// empty when tracing is off or the row does not exist.
std::string TCustomTable::ResumeLigne(std::uint32_t ligne) const {
  if (!GetTraceActive() || !LigneExiste(ligne)) return {};
  std::string t;
  for (int i = 0; i < NombreChamps(); ++i) {
    if (i > 0) t += " | ";
    t += Champ(i)->ValeurTexte(ligne);
  }
  return t;
}

// Pairs columns by number, not by name or type, and leaves surplus columns alone. The rows are not
// checked here; that is for the caller, as CopierArticle does.
bool TCustomTable::CopierLigne(const TCustomTable& source, std::uint32_t ligneSource,
                               std::uint32_t ligne) {
  const int n = std::min(NombreChamps(), source.NombreChamps());
  for (int i = 0; i < n; ++i) Champ(i)->CopierValeur(*source.Champ(i), ligneSource, ligne);
  return true;
}

bool TCustomTable::EcrireArticle(const TArticle& article, std::uint32_t& ligne) {
  if (!article.Table) return false;
  return CopierLigne(*article.Table, article.Ligne, ligne);
}

bool TCustomTable::CreerLigne(std::uint32_t& ligne) {
  const int n = LignesLibres.NombreElements();
  // With no freed row, rows 0 to NombreArticles - 1 are all in use, so the count is the next row.
  // With 5 articles, deleting numero 3 frees row 2 and leaves a count of 4; the next creation must
  // take row 2, because row 4 is still occupied.
  ligne = n > 0 ? LignesLibres.Element(n - 1) : static_cast<std::uint32_t>(NombreArticles);
  // The refusal comes before the free list, the columns or the count are touched, and the caller
  // gets AucuneLigne back in ligne.
  if (ligne >= AucuneLigne) {
    DerniereErreur = -6;
    ligne = AucuneLigne;
    return false;
  }
  // Taking the last entry means that no other entry has to shift.
  if (n > 0) LignesLibres.SupprimerEtDecaler(n - 1, false);
  for (int i = 0; i < NombreChamps(); ++i) Champ(i)->InitialiserLigne(ligne);
  ++NombreArticles;
  return true;
}

// Takes the outside number; 0 maps to AucuneLigne and is refused as a missing row. Indexes are not
// touched here, so an indexed table must take the row out of them first, as TTable::Supprimer
// does.
bool TCustomTable::SupprimerLigne(std::uint32_t numero) {
  const std::uint32_t ligne = numero == 0 ? AucuneLigne : numero - 1;
  if (!LigneExiste(ligne)) {
    DerniereErreur = -1;
    return false;
  }
  for (int i = 0; i < NombreChamps(); ++i) Champ(i)->LibererLigne(ligne);
  LignesLibres.Ajouter(ligne);
  --NombreArticles;
  return true;
}

bool TCustomTable::CopierArticle(const TArticle& article, std::uint32_t ligne) {
  // This check also stops AucuneLigne, which TTable::EcrireArticle would read as a request for a
  // new row.
  if (!LigneExiste(ligne)) {
    DerniereErreur = -1;
    return false;
  }
  std::uint32_t l = ligne;
  if (!EcrireArticle(article, l)) {
    // Replaces whatever more precise code EcrireArticle left, such as -2 for a duplicate.
    DerniereErreur = -5;
    return false;
  }
  return true;
}

bool TCustomTable::AffecterArticle(const TArticle& article, std::uint32_t ligne) {
  return CopierArticle(article, ligne);
}

bool TCustomTable::ModifierLigne(std::uint32_t numero, const TArticle& article) {
  std::uint32_t ligne = numero == 0 ? AucuneLigne : numero - 1;
  return EcrireArticle(article, ligne);
}

bool TCustomTable::Supprimer(std::uint32_t numero) { return SupprimerLigne(numero); }

void TCustomTable::Assigner(const TCustomTable& source, TBase* baseSource, TBase* baseDestination) {
  LibererChamps();
  ClasseArticle = source.ClasseArticle;
  TParametreAssignationChamp parametre(baseSource, baseDestination,
                                       const_cast<TCustomTable*>(&source), this);
  for (int i = 0; i < source.NombreChamps(); ++i) {
    TCustomChamp* copie = source.Champ(i)->CopierChamp(&parametre);
    Champs.Ajouter(copie);
    // The source's PremierChamp points into the source, so its counterpart is recognised by
    // position while copying.
    if (source.Champ(i) == source.PremierChamp) PremierChamp = copie;
  }
  // The free list and the count go together: CreerLigne derives the next row from both, and one
  // copied without the other would lead it to a row in use.
  LignesLibres.Assigner(&source.LignesLibres, &parametre);
  NombreArticles = source.NombreArticles;
}

// Knows the codes shared by all tables; TTable handles -2 to -4 and passes the others here. An
// unknown code, 0 included, gives an empty text.
std::string TCustomTable::MessageErreur() const {
  switch (DerniereErreur) {
    case -6:
      return "CustomTable : Table pleine";
    case -5:
      return "CustomTable : Assignation impossible";
    case -1:
      return "CustomTable : Article inexistant";
    default:
      return {};
  }
}

std::string TCustomTable::TracerProprietes(TCustomTraceur*) { return {}; }

std::string TCustomTable::Resume() {
  return Format("Table de '%s' (%d élément(s))", ClasseArticle->Nom, NombreArticles);
}

// --- Tables of a base ------------------------------------------------------------------

TTable::TTable(const TClasseArticle& classe, TBase* base, bool indexParDefaut, int capacite)
    : TCustomTable(classe, base, capacite) {
  Fabrique = std::make_unique<TFabriqueArticles>(this);
  Index.SetAvecDoublons(false);
  if (indexParDefaut) {
    // Index0 has no key segment and no uniqueness rule. Added first to an empty array, it precedes
    // the indexes that the class declares.
    NumeroIndex0 = AjouterIndexParSegments("Index0", {}, ruiSansRegle);
    DefinirIndex();
    ClasseArticle->DefinirIndex(*this);
  }
  // Marks where the declared indexes end. SaveToXMLNode relies on it to tell them from those added
  // later, so it must be read after DefinirIndex.
  NombreIndexDeclares = Index.NombreElements();
}

TTable::~TTable() {
  // Runs before the base destructor, so the columns still exist while articles and indexes are
  // freed.
  etat_ = EI_Detruite;
  // Copies of its rows would otherwise write into a table that is gone.
  if (TTableDeTransitoires* t = TGestionnaireTablesTransitoires::TableExistante(*ClasseArticle))
    t->OublierTable(this);
  Fabrique.reset();
  LibererIndex();
}

void TTable::LibererIndex() {
  const std::vector<TIndex*> index = Index.Elements();
  Index.Vider();
  for (TIndex* i : index) delete i;
}

// Reads the flat list by threes: {4, 1, 0, 2, 0, 0} gives column 4 descending in mode 0, then
// column 2 ascending in mode 0. An incomplete last group is dropped. Writing the test as i + 2
// keeps it right for an empty list, where an unsigned size minus 2 would wrap round.
std::uint32_t TTable::AjouterIndex(const std::string& nom,
                                   const std::vector<std::int32_t>& segments, TRegleUnicite regle) {
  std::vector<TSegmentIndexChamp> s;
  for (std::size_t i = 0; i + 2 < segments.size(); i += 3)
    s.push_back({segments[i], static_cast<std::uint8_t>(segments[i + 1] != 0), segments[i + 2]});
  return AjouterIndexParSegments(nom, s, regle);
}

std::uint32_t TTable::AjouterIndexParSegments(const std::string& nom,
                                              const std::vector<TSegmentIndexChamp>& segments,
                                              TRegleUnicite regle) {
  // Every key column is checked before the index is built, so a bad column number leaves the table
  // unchanged; no error code is set for it.
  for (const TSegmentIndexChamp& s : segments)
    if (!Champ(s.Champ)) return AucuneLigne;
  auto index = std::make_unique<TIndex>(nom, this, segments, regle);
  const int indice = Index.Ajouter(index.get());
  // A negative position means that the array did not take the index, and the unique_ptr then frees
  // it.
  if (indice < 0) return AucuneLigne;
  index.release();
  return static_cast<std::uint32_t>(indice);
}

TIndex* TTable::IndexNumero(std::uint32_t index) const {
  // An index number is a cell number, and a cell may be free, hence the bound on the total of
  // cells rather than on the count of indexes. The cast lets this const method leave its error
  // code.
  if (index >= static_cast<std::uint32_t>(Index.NombreTotalElements()) ||
      Index.CelluleLibre(static_cast<int>(index))) {
    const_cast<TTable*>(this)->DerniereErreur = -4;
    return nullptr;
  }
  return Index.CelluleRef(static_cast<int>(index));
}

// Answers true when a rule is broken, not when the article is acceptable; IndexViole then holds
// the number of the first index concerned. The walk starts at 1 because the default index, at 0,
// has no rule.
bool TTable::VerifierUnicite(const TArticle& article, const TChangements& changements) {
  IndexViole = AucuneLigne;
  for (int i = 1; i < Index.NombreTotalElements(); ++i) {
    if (Index.CelluleLibre(i)) continue;
    if (Index.CelluleRef(i)->Viole(const_cast<TArticle&>(article), changements)) {
      IndexViole = static_cast<std::uint32_t>(i);
      return true;
    }
  }
  return false;
}

// All or nothing across the indexes: if index 2 refuses the row, it is taken out of 0 and 1 again
// before the answer is false.
bool TTable::Indexer(std::uint32_t ligne, const TChangements& changements, bool nouveau) {
  for (int i = 0; i < Index.NombreTotalElements(); ++i) {
    if (Index.CelluleLibre(i)) continue;
    if (!Index.CelluleRef(i)->Indexer(ligne, changements, nouveau, false)) {
      for (int j = 0; j < i; ++j)
        if (!Index.CelluleLibre(j)) Index.CelluleRef(j)->Desindexer(ligne, changements, nouveau);
      DerniereErreur = -3;
      return false;
    }
  }
  return true;
}

void TTable::Desindexer(std::uint32_t ligne, const TChangements& changements, bool suppression) {
  for (int i = 0; i < Index.NombreTotalElements(); ++i)
    if (!Index.CelluleLibre(i)) Index.CelluleRef(i)->Desindexer(ligne, changements, suppression);
}

// Writes an article into a row, or into a new one when ligne is AucuneLigne; ligne then receives
// the row taken. An existing row only has its differing columns rewritten, and true with nothing
// done is the answer when no column differs.
bool TTable::EcrireArticle(const TArticle& article, std::uint32_t& ligne) {
  if (!article.Table) return false;
  const TCustomTable& source = *article.Table;
  const bool nouveau = ligne == AucuneLigne;
  const int n = std::min(NombreChamps(), source.NombreChamps());
  TChangements changements;
  if (nouveau) {
    for (int i = 0; i < n; ++i) changements.Inclure(i);
  } else {
    if (!LigneExiste(ligne)) {
      DerniereErreur = -1;
      return false;
    }
    for (int i = 0; i < n; ++i)
      if (Champ(i)->ComparerValeur(*source.Champ(i), article.Ligne, ligne, 0, 0) != 0)
        changements.Inclure(i);
  }
  if (changements.Vide() && !nouveau) return true;
  // Uniqueness is tested before anything is written, so a refusal here needs no undoing. The test
  // is skipped while the table is loading; a refusal can then only come from creating the row or
  // from Indexer.
  if (etat_ != EI_EnChargement && VerifierUnicite(article, changements)) {
    DerniereErreur = -2;
    return false;
  }
  // One action per changed column, each putting back the value held before the write.
  std::vector<std::function<void()>> anciennes;
  if (nouveau) {
    if (!CreerLigne(ligne)) return false;
  } else {
    // The row leaves the indexes while it still holds its old values; once they are overwritten,
    // the keys it was filed under can no longer be read from it.
    Desindexer(ligne, changements, false);
    for (int i = 0; i < n; ++i)
      if (changements.Contient(i)) anciennes.push_back(Champ(i)->Memoriser(ligne));
  }
  for (int i = 0; i < n; ++i) {
    if (!changements.Contient(i)) continue;
    TCustomChamp* c = Champ(i);
    c->AvantModification(ligne, false);
    c->CopierValeur(*source.Champ(i), article.Ligne, ligne);
    c->ApresModification(ligne);
  }
  if (!Indexer(ligne, changements, nouveau)) {
    // An index refused the row after its values were written: the row gets
    // back what it held and where it stood, and a new row goes.
    if (nouveau) {
      Desindexer(ligne, changements, true);
      // Called on the base class by name so that just the cells, the free list and the count are
      // undone; + 1 turns the row into its outside number. ligne goes back to AucuneLigne so that
      // the caller does not keep a row that is gone.
      TCustomTable::SupprimerLigne(ligne + 1);
      ligne = AucuneLigne;
    } else {
      Desindexer(ligne, changements, false);
      // Values come back before the indexing, so that the row is filed under its old keys again.
      for (auto& remettre : anciennes) remettre();
      Indexer(ligne, changements, false);
    }
    // Set after the undoing, whose own calls may leave another code.
    DerniereErreur = -3;
    return false;
  }
  return true;
}

// The article is attached to its new row only once the write has succeeded. Row 0 is answered as
// numero 1.
std::uint32_t TTable::Inserer(TArticle& article) {
  if (article.Genre == 1) article.Detacher();
  std::uint32_t ligne = AucuneLigne;
  if (!EcrireArticle(article, ligne)) return AucuneLigne;
  article.Attacher(this, ligne + 1, false);
  return ligne + 1;
}

// The columns are told, the indexes left and the transient copies made to forget their origin
// while the cells still hold their values. The factory's article is detached last, so that it is
// not handed out again when the row number is reused.
bool TTable::Supprimer(std::uint32_t numero) {
  const std::uint32_t ligne = numero == 0 ? AucuneLigne : numero - 1;
  if (!LigneExiste(ligne)) {
    DerniereErreur = -1;
    return false;
  }
  for (int i = 0; i < NombreChamps(); ++i) Champ(i)->AvantModification(ligne, true);
  TChangements tous = TChangements::Plein();
  Desindexer(ligne, tous, true);
  // Copies exist only where the class has its transient table.
  if (TTableDeTransitoires* t = TGestionnaireTablesTransitoires::TableExistante(*ClasseArticle))
    t->OublierOrigine(ligne, this);
  if (!SupprimerLigne(numero)) return false;
  if (Fabrique) Fabrique->DetacherArticle(ligne);
  return true;
}

void TTable::Assigner(const TCustomTable& source, TBase* baseSource, TBase* baseDestination) {
  TCustomTable::Assigner(source, baseSource, baseDestination);
  Base = baseDestination;
  // The articles of the former content are freed with the old factory, so pointers to them must
  // not be kept across an assignment.
  Fabrique = std::make_unique<TFabriqueArticles>(this);
  LibererIndex();
  if (const auto* s = dynamic_cast<const TTable*>(&source)) {
    TParametreAssignationIndex parametre(baseSource, baseDestination,
                                         const_cast<TCustomTable*>(&source), this);
    Index.Assigner(&s->Index, &parametre);
    NumeroIndex0 = s->NumeroIndex0;
    NombreIndexDeclares = s->NombreIndexDeclares;
    etat_ = s->etat_;
  }
}

std::string TTable::MessageErreur() const {
  switch (DerniereErreur) {
    case -4:
      return "Table : Index non existant";
    case -3:
      return "Table : Erreur sur indexation";
    case -2:
      return "Table : Création d'un doublon";
    default:
      return TCustomTable::MessageErreur();
  }
}

// The table takes the new state only after every index has taken it. If one does not follow, the
// method stops with etat_ unchanged, and the caller learns of it through Etat().
void TTable::SetEtat(TEtatInstance etat) {
  if (etat == etat_) return;
  for (int i = 0; i < Index.NombreTotalElements(); ++i) {
    if (Index.CelluleLibre(i)) continue;
    TIndex* index = Index.CelluleRef(i);
    index->SetEtat(etat);
    if (index->Etat != etat) return;
  }
  etat_ = etat;
}

TArticle* TTable::Article(std::uint32_t numero, std::uint8_t genre) {
  if (genre == 1) return ClasseArticle->ArticleTransitoire(this, numero);
  // Numero 1 is row 0. AucuneLigne is tested separately because subtracting 1 from it would give
  // what looks like an ordinary row.
  const std::uint32_t ligne = numero == 0 || numero == AucuneLigne ? AucuneLigne : numero - 1;
  return Fabrique->Article(ligne);
}

void TTable::Verifier(bool corriger, std::unique_ptr<TErreur>& erreurs) {
  TVerifierArticle visiteur(corriger);
  Parcourir(NumeroIndex0, visiteur);
  if (visiteur.Erreurs) {
    // Errors already collected by the caller are kept, and the new ones are joined to them.
    if (!erreurs)
      erreurs = std::move(visiteur.Erreurs);
    else
      TErreur::AttacherA(std::move(visiteur.Erreurs), erreurs);
  }
}

std::uint32_t TTable::Chercher(TArticle& article, std::uint32_t index, int& statut) {
  TIndex* i = IndexNumero(index);
  if (!i) {
    // A bad index number gives the same status as a key past the end; the code -4 left by
    // IndexNumero tells them apart.
    statut = 2;
    return AucuneLigne;
  }
  std::uint32_t rang = AucuneLigne;
  bool egal = false;
  statut = i->Chercher(article, rang, egal);
  return rang;
}

std::uint32_t TTable::ChercherRang(TArticle& article, std::uint32_t index) {
  // Needs no initial value, as Chercher sets it on every path.
  int statut;
  return Chercher(article, index, statut);
}

// Goes from rank to row to outside number: a rank holding row 6 answers 7. The AucuneLigne that a
// search past the end returns may be passed in and comes back with code -1.
std::uint32_t TTable::NumeroAuRang(std::uint32_t rang, std::uint32_t index) {
  TIndex* i = IndexNumero(index);
  if (!i) return AucuneLigne;
  const std::uint32_t ligne = rang == AucuneLigne ? AucuneLigne : i->LigneAuRang(rang);
  if (ligne == AucuneLigne) {
    DerniereErreur = -1;
    return AucuneLigne;
  }
  return ligne + 1;
}

TArticle* TTable::ArticleAuRang(std::uint32_t index, std::uint32_t rang, std::uint8_t genre) {
  const std::uint32_t numero = NumeroAuRang(rang, index);
  if (numero == AucuneLigne) return nullptr;
  TArticle* a = Article(numero, genre);
  // The rank is a position in this index at this moment; inserting or deleting rows can make it
  // stale.
  if (a) a->Rang = static_cast<std::int32_t>(rang);
  return a;
}

TArticle* TTable::ChercherArticle(TArticle& article, std::uint32_t index, int& statut,
                                  std::uint8_t genre) {
  const std::uint32_t rang = Chercher(article, index, statut);
  // Status 1 still yields an article, the one with the next greater key, so a caller wanting an
  // exact match must test statut for 0.
  if (statut == 2) return nullptr;
  return ArticleAuRang(index, rang, genre);
}

TListeArticles* TTable::ListeArticles(std::uint32_t index) {
  TIndex* i = IndexNumero(index);
  return i ? i->ListeArticles() : nullptr;
}

// The list belongs to the caller of ListeArticles, hence the delete. A table without Index0 visits
// nothing when NumeroIndex0 is passed: the answer is false, with code -4.
bool TTable::Parcourir(std::uint32_t index, TCustomTraiterArticle& visiteur) {
  TListeArticles* liste = ListeArticles(index);
  if (!liste) return false;
  const bool arret = liste->Parcourir(visiteur, 0);
  delete liste;
  return arret;
}

std::string TTable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  return traceur->EcrireValeur("Nombre Articles", std::to_string(NombreArticles)) +
         TCustomTable::TracerProprietes(traceur);
}

std::string TTable::TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t = traceur->Ouvrir("table", Format("TTable (%s)", ClasseArticle->Nom));
  const int profondeur = traceur->Indentation();
  traceur->SetIndentation(profondeur + 1);
  TTracerArticle visiteur(traceur, detail, false);
  Parcourir(NumeroIndex0, visiteur);
  t += visiteur.Texte;
  traceur->SetIndentation(profondeur);
  t += traceur->Fermer("table");
  return t;
}

std::string TTable::Tracer(std::uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (detail != 0) return TCustomTable::Tracer(detail, traceur);
  // Named on the base class on purpose: it gives one line with the count, whereas TTable::Resume
  // walks every row.
  return TCustomTable::Resume();
}

std::string TTable::Resume() {
  TTracerArticle visiteur(nullptr, 0, true);
  Parcourir(NumeroIndex0, visiteur);
  return visiteur.Texte;
}

// --- XML output ----------------------------------------------------------------

void TCustomTable::SaveToXMLNode(const TNoeudXML& parent, int /*mode*/, TNoeudXML& noeud) {
  noeud = SortieXML::AjouterElement(parent, "table");
  SortieXML::AjouterAttribut(noeud, "classe", ClasseArticle->Nom);
}

void TTable::SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) {
  TCustomTable::SaveToXMLNode(parent, mode, noeud);
  // The base method leaves no node when the parent is none, and there is then nothing to write
  // under.
  if (!noeud) return;
  TNoeudXML enfant;
  if (mode == ModeXMLSchema) {
    // Starts at 1 to leave Index0 out. With Index0 and two declared indexes, NombreIndexDeclares
    // is 3: the schema writes indexes 1 and 2, and the data starts with index 3.
    for (std::int32_t i = 1; i < NombreIndexDeclares; ++i)
      if (TIndex* index = IndexNumero(static_cast<std::uint32_t>(i)))
        index->SaveToXMLNode(noeud, mode, enfant);
  } else if (mode == ModeXMLDonnees) {
    // Indexes added later are written with the data, before the rows. The bound counts cells, and
    // a free cell is skipped because IndexNumero answers null for it.
    for (int i = NombreIndexDeclares; i < Index.NombreTotalElements(); ++i)
      if (TIndex* index = IndexNumero(static_cast<std::uint32_t>(i)))
        index->SaveToXMLNode(noeud, mode, enfant);
    TSaveArticleToXMLNode ecrire(noeud, ModeXMLDonnees);
    Parcourir(NumeroIndex0, ecrire);
  }
}

}  // namespace zem
