/*
 * Keeps a tree of article classes that mirrors their inheritance, with TArticle at the root, and
 * records on the nodes which tables exist for which base. NoeudDeClasse adds classes on demand,
 * and AjouterTable puts a (base, table) pair on the node of the table's class and a mark without
 * table on the nodes above it. The walks use these marks to skip branches where a base has
 * nothing. TReferentiel works on one shared state, TBase reaches its tables through it, and the
 * visitors at the end check, number, free or write what the walks bring them.
 */
#include "exchange/objectmodel/Referentiel.h"

#include <algorithm>

#include "exchange/objectmodel/ChampReference.h"
#include "framework/Format.h"
#include "framework/Traceur.h"

namespace zem {

namespace {

struct TEtatReferentiel {
  std::unique_ptr<TNoeudReferentiel> racine;
  // The classes being registered, to refuse a cycle of references.
  std::vector<const TClasseArticle*> enCours;
  // Raised when nodes or reference columns come or go, and lowered by TReferentiel::Verifier.
  bool aVerifier = false;
};

TEtatReferentiel& Etat() {
  static TEtatReferentiel etat;
  return etat;
}

}  // namespace

// --- Nodes -------------------------------------------------------------------------

TNoeudReferentiel::TNoeudReferentiel(const TClasseArticle& classe) : Classe(&classe) {
  // Both lists refuse doubles, and AjouterTable and AjouterPresenceBase count on that: a negative
  // result from Ajouter tells them that the entry was already there.
  ClassesDeBase.SetToujoursTrie(true);
  ClassesDeBase.SetAvecDoublons(false);
  BasesEtTables.SetToujoursTrie(true);
  BasesEtTables.SetAvecDoublons(false);
}

TNoeudReferentiel::~TNoeudReferentiel() {
  // Set before anything is freed: from here on Verificateur creates no new verifier and Retirer
  // leaves the shared state alone.
  EnDestruction = true;
  verificateur_.reset();
}

int TNoeudReferentiel::Ajouter(TCustomArbre* noeud) {
  const int indice = TCustomArbre::Ajouter(noeud);
  Renumeroter();
  Etat().aVerifier = true;
  return indice;
}

bool TNoeudReferentiel::Retirer(TCustomArbre* noeud) {
  // The father is read before the removal, since the node may no longer know it afterwards; its
  // remaining sons are then renumbered.
  TCustomArbre* pere = noeud ? noeud->Parent() : nullptr;
  const bool retire = TCustomArbre::Retirer(noeud);
  if (retire && pere) static_cast<TNoeudReferentiel*>(pere)->Renumeroter();
  if (!EnDestruction) Etat().aVerifier = true;
  return retire;
}

// Created at the first request, and null once the node is being destroyed, which is why the
// methods below test the result before using it.
TVerifierReferentiel* TNoeudReferentiel::Verificateur() const {
  if (!verificateur_ && !EnDestruction) verificateur_ = std::make_unique<TVerifierReferentiel>();
  return verificateur_.get();
}

TOptionsPasse TNoeudReferentiel::GetOptions() const {
  const TVerifierReferentiel* v = Verificateur();
  return v ? v->GetOptions() : TOptionsPasse{};
}

void TNoeudReferentiel::SetOptions(TOptionsPasse options) {
  if (TVerifierReferentiel* v = Verificateur()) v->SetOptions(options);
}

bool TNoeudReferentiel::GetVerificationActive() const {
  const TVerifierReferentiel* v = Verificateur();
  return v && v->GetVerificationActive();
}

void TNoeudReferentiel::SetVerificationActive(bool valeur) {
  if (TVerifierReferentiel* v = Verificateur()) v->SetVerificationActive(valeur);
}

void TNoeudReferentiel::AjouterOptions(TOptionsPasse options) {
  if (TVerifierReferentiel* v = Verificateur()) v->AjouterOptions(options);
}

void TNoeudReferentiel::RetirerOptions(TOptionsPasse options) {
  if (TVerifierReferentiel* v = Verificateur()) v->RetirerOptions(options);
}

void TNoeudReferentiel::Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) {
  if (TVerifierReferentiel* v = Verificateur()) v->Verifier(options, erreur);
}

TVerifierReferentiel::~TVerifierReferentiel() { TApplicationCorvane::RetirerVerifiable(this); }

void TVerifierReferentiel::Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) {
  // Nothing is done unless checking is active and the requested options share at least one with
  // this verifier's. The whole tree is checked, whichever node the call came through, and its
  // errors are moved into an empty erreur or attached to the one already there.
  if (!GetVerificationActive() || (options * GetOptions()).Vide()) return;
  std::unique_ptr<TErreur> regles = TReferentiel::Verifier();
  if (regles) {
    if (!erreur)
      erreur = std::move(regles);
    else
      TErreur::AttacherA(std::move(regles), erreur);
  }
  TCustomVerifiable::Verifier(options, erreur);
}

void TNoeudReferentiel::Renumeroter() {
  // Only the nodes below this one are numbered again; its own level and number stay as they are.
  TTraiterAdressageNoeud adressage(Niveau + 1);
  for (int i = 0; i < NombreFils(); ++i) adressage.Traiter(Fils(i));
}

// Climbs the parent classes by recursion until it meets this node's class or TArticle, then comes
// back down one son at a time. For a class C under B under TArticle, the calls go C, B, TArticle;
// the root is returned, B is found among its sons, then C among B's. Null means that the class is
// not in the tree; nothing is added.
TNoeudReferentiel* TNoeudReferentiel::ChercherNoeud(const TClasseArticle* classe) {
  if (!classe) return nullptr;
  if (classe == Classe) return this;
  if (classe == &ClasseTArticle) {
    TNoeudReferentiel* n = this;
    while (n->Pere()) n = n->Pere();
    return n;
  }
  TNoeudReferentiel* pere = ChercherNoeud(classe->ClasseParente());
  if (!pere) return nullptr;
  for (int i = 0; i < pere->NombreFils(); ++i)
    if (pere->Fils(i)->Classe == classe) return pere->Fils(i);
  return nullptr;
}

// The pair found may be a real table or a presence mark whose Table is null, so callers that need
// a table test that field. The pointer leads into the list itself and must not be used after pairs
// are added or removed.
const TypeBaseEtTable* TNoeudReferentiel::Paire(TBase* base) const {
  int rang;
  if (!BasesEtTables.Chercher({base, nullptr}, rang, DepartRecherche)) return nullptr;
  return &BasesEtTables.CelluleRef(BasesEtTables.IndiceDuRang(rang));
}

// Climbs until a node already has the base, because a mark on one node implies marks on the nodes
// above it. The walks depend on this rule to prune branches.
void TNoeudReferentiel::AjouterPresenceBase(TBase* base) {
  if (!base) return;
  if (BasesEtTables.Ajouter({base, nullptr}) >= 0 && Pere()) Pere()->AjouterPresenceBase(base);
}

// The mark stays as long as a table of the base remains on this node or below it. Once it goes,
// the father is asked the same question.
void TNoeudReferentiel::RetirerPresenceBase(TBase* base) {
  if (!base || NombreTables(base) != 0) return;
  if (BasesEtTables.Supprimer({base, nullptr}) && Pere()) Pere()->RetirerPresenceBase(base);
}

// False means that the pair was already there. A table without a base gets its pair on this node
// but leaves no mark above. The TBase class itself is not noted in ClassesDeBase, only classes
// other than it.
bool TNoeudReferentiel::AjouterTable(TCustomTable* table) {
  if (BasesEtTables.Ajouter({table->Base, table}) < 0) return false;
  if (table->Base) {
    if (table->Base->ClasseBase() != &ClasseTBase) ClassesDeBase.Ajouter(table->Base->ClasseBase());
    if (Pere()) Pere()->AjouterPresenceBase(table->Base);
  }
  return true;
}

// The pair found must hold this very table, so a presence mark or another table gives false. The
// pair is removed before the father is asked to drop its mark, because RetirerPresenceBase counts
// the tables below and would still find this one.
bool TNoeudReferentiel::RetirerTable(TCustomTable* table) {
  const TypeBaseEtTable* p = Paire(table->Base);
  if (!p || p->Table != table) return false;
  BasesEtTables.Supprimer({table->Base, table});
  if (Pere()) Pere()->RetirerPresenceBase(table->Base);
  return true;
}

void TNoeudReferentiel::AjouterReference(TCustomChamp* champ) {
  if (!References) References = std::make_unique<TArrayOfChamp>(32, true);
  References->Ajouter(champ);
  Etat().aVerifier = true;
}

void TNoeudReferentiel::RetirerReference(TCustomChamp* champ) {
  if (!References) return;
  References->SetParametreComparaison1(1);  // the column itself, not its name
  References->Supprimer(champ);
  // Put back at once, so that the comparison by column lasts for this removal alone.
  References->SetParametreComparaison1(0);
  Etat().aVerifier = true;
}

bool TNoeudReferentiel::TraiterNoeuds(const std::function<bool(TNoeudReferentiel&)>& visiteur,
                                      TBase* base, bool tousLesNoeuds) {
  // Skipping the node skips its whole branch, which the presence marks allow for a base. The
  // visitor sees a node before its sons, and the walk ends as soon as it returns true.
  if (!tousLesNoeuds && !Paire(base)) return false;
  bool arret = visiteur(*this);
  for (int i = 0; i < NombreFils() && !arret; ++i)
    arret = Fils(i)->TraiterNoeuds(visiteur, base, tousLesNoeuds);
  return arret;
}

bool TNoeudReferentiel::TraiterTables(const std::function<bool(TCustomTable&)>& visiteur,
                                      TBase* base) {
  const TypeBaseEtTable* p = Paire(base);
  // A node with its own table for the base ends the descent: its sons are not expected to have
  // that base, and TVerifierNoeud reports those that do. A mark without table sends the walk on to
  // the sons.
  if (p && p->Table) return visiteur(*p->Table);
  bool arret = false;
  // A base-less table has no presence mark above it: every child is visited for none.
  if (!p && base) return false;
  for (int i = 0; i < NombreFils() && !arret; ++i) arret = Fils(i)->TraiterTables(visiteur, base);
  return arret;
}

int TNoeudReferentiel::NombreTables(TBase* base) {
  int n = 0;
  TraiterTables([&n](TCustomTable&) {
    ++n;
    return false;
  }, base);
  return n;
}

// The result is a separate list of pointers, so a caller may free or register tables while going
// through it, which a direct walk would not stand.
std::vector<TCustomTable*> TNoeudReferentiel::ListeTables(TBase* base) {
  TTrouverTables trouver(base);
  TraiterTables(trouver, base);
  return trouver.Liste;
}

void TNoeudReferentiel::CopierTablesDeBase(TBase* source, TBase* destination) {
  const TypeBaseEtTable* p = Paire(source);
  if (!p) return;
  // A copy of the pair: registering the new table moves the node's pairs.
  const TypeBaseEtTable paire = *p;
  if (paire.Table) {
    // The pointer is not kept here: the table is found again through the tree, and SupprimerTables
    // frees it the same way. A node that has a table is copied without going into its sons.
    auto* copie = new TTable(*Classe, destination);
    copie->Assigner(*paire.Table, source, destination);
    return;
  }
  for (int i = 0; i < NombreFils(); ++i) Fils(i)->CopierTablesDeBase(source, destination);
}

// Both nodes are raised to the same level, then to brothers under one father, and Numero decides:
// the lower number gives 1, the higher -1. A node numbered 2 against a son of its brother 3 gives
// 1, since the son is first raised to 3. A node and its own ancestor give 0.
int TNoeudReferentiel::Comparer(const TNoeudReferentiel* a, const TNoeudReferentiel* b) {
  if (a == b) return 0;
  while (a->Niveau > b->Niveau) a = a->Pere();
  while (b->Niveau > a->Niveau) b = b->Pere();
  if (a == b) return 0;
  while (a->Pere() != b->Pere()) {
    a = a->Pere();
    b = b->Pere();
  }
  return a->Numero < b->Numero ? 1 : (a->Numero > b->Numero ? -1 : 0);
}

// The numbers from the root down, joined by dots: a node numbered 1 under a node 2 under a root
// numbered 0 gives "0.2.1".
std::string TNoeudReferentiel::Adresse() const {
  if (!Pere()) return std::to_string(Numero);
  return Pere()->Adresse() + "." + std::to_string(Numero);
}

// Each ancestor is inserted at the front, so the root's fields come first and the class's own
// last. A field keeps its position in the lists of derived classes, and InfosAccesChamp uses that
// position as the field number.
std::unique_ptr<TListeChampsPublies> TNoeudReferentiel::TousLesChampsPublies() const {
  std::vector<const TNoeudReferentiel*> lignee;
  for (const TNoeudReferentiel* n = this; n; n = n->Pere()) lignee.insert(lignee.begin(), n);
  auto liste = std::make_unique<TListeChampsPublies>();
  for (const TNoeudReferentiel* n : lignee) liste->AjouterTableau(n->ChampsPublies);
  return liste;
}

std::unique_ptr<TListeChampsPublies> TNoeudReferentiel::ChampsPropres() const {
  auto liste = std::make_unique<TListeChampsPublies>();
  liste->AjouterTableau(ChampsPublies);
  return liste;
}

std::string TNoeudReferentiel::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t = traceur->EcrireValeur("Classe", Classe->Nom);
  t += traceur->EcrireValeur("Adresse", Adresse());
  t += ChampsPublies.Tracer(0, traceur);
  t += ClassesDeBase.Tracer(0, traceur);
  t += BasesEtTables.Tracer(0, traceur);
  return t;
}

std::string TNoeudReferentiel::Resume() {
  return Format("Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d", Classe->Nom,
                Adresse(), ChampsPublies.NombreElements(), BasesEtTables.NombreElements());
}

// --- Class operations --------------------------------------------------------------

TNoeudReferentiel* TReferentiel::Racine() {
  // The tree is built at the first request. Its verifier is handed to the application at the same
  // time, with a handler that writes the errors to the default tracer.
  auto& etat = Etat();
  if (!etat.racine) {
    etat.racine = std::make_unique<TNoeudReferentiel>(ClasseTArticle);
    TVerifierReferentiel* verificateur = etat.racine->Verificateur();
    verificateur->SurErreurs = [](IVerifiable&, TErreur& erreur) {
      erreur.Tracer(1, TraceurParDefaut());
    };
    TApplicationCorvane::AjouterVerifiable(verificateur);
  }
  return etat.racine.get();
}

// The verifier is withdrawn from the application before the tree that owns it is freed.
// RetirerTable, RetirerReference and Verifier test racine instead of calling Racine(), so a late
// call to them does not build a new tree.
void TReferentiel::Finaliser() {
  auto& etat = Etat();
  if (etat.racine) TApplicationCorvane::RetirerVerifiable(etat.racine->Verificateur());
  etat.racine.reset();
  etat.aVerifier = false;
  etat.enCours.clear();
}

// Finds the node of a class or registers it: the parent class first, then the classes its own
// fields refer to, then the class itself. Null means no class, a line of parents that does not
// reach TArticle, or a cycle of references. Classes registered on the way before a refusal stay in
// the tree.
TNoeudReferentiel* TReferentiel::NoeudDeClasse(const TClasseArticle* classe) {
  if (!classe) return nullptr;
  TNoeudReferentiel* racine = Racine();
  if (TNoeudReferentiel* n = racine->ChercherNoeud(classe)) return n;
  auto& enCours = Etat().enCours;
  // A class met again while it is being registered refers to itself
  // through its fields: the cycle is refused.
  if (std::find(enCours.begin(), enCours.end(), classe) != enCours.end()) return nullptr;
  enCours.push_back(classe);
  // Takes the class off enCours on each way out of the function, including the early returns; an
  // entry left behind would make a later registration look like a cycle.
  struct Sortie {
    std::vector<const TClasseArticle*>& enCours;
    ~Sortie() { enCours.pop_back(); }
  } sortie{enCours};
  TNoeudReferentiel* pere = NoeudDeClasse(classe->ClasseParente());
  if (!pere) return nullptr;
  // The class's list starts with the inherited fields, so its own begin at the parent's count:
  // with 3 inherited out of 5, fields 3 and 4 are the ones examined and stored on this node.
  const int n = pere->TousLesChampsPublies()->NombreElements();
  std::unique_ptr<TListeChampsPublies> tous = classe->ListeChampsPublies();
  for (int i = n; i < tous->NombreElements(); ++i) {
    TChampPublie* c = tous->Champ(i);
    if (!c || c->Type != tkClass) continue;
    if (const TClasseArticle* reference = TClasseArticle::De(c->Classe))
      if (!NoeudDeClasse(reference)) return nullptr;
  }
  // Registering the referenced classes may have registered this one meanwhile.
  if (TNoeudReferentiel* deja = racine->ChercherNoeud(classe)) return deja;
  auto noeud = std::make_unique<TNoeudReferentiel>(*classe);
  for (int i = n; i < tous->NombreElements(); ++i) noeud->ChampsPublies.AjouterPartage(tous->Partager(i));
  TNoeudReferentiel* resultat = noeud.get();
  pere->Ajouter(static_cast<TCustomArbre*>(noeud.release()));
  return resultat;
}

bool TReferentiel::EnregistrerClasse(const TClasseArticle& classe) {
  return NoeudDeClasse(&classe) != nullptr;
}

// Looks the class up without registering it. An unknown or null class gives an empty list, not
// null, so InfosAccesChamp can go straight to checking the number against the count.
std::unique_ptr<TListeChampsPublies> TReferentiel::ChampsPublies(const TClasseArticle* classe) {
  TNoeudReferentiel* n = classe ? Racine()->ChercherNoeud(classe) : nullptr;
  return n ? n->TousLesChampsPublies() : std::make_unique<TListeChampsPublies>();
}

TInfosAcces* TReferentiel::InfosAccesChamp(const TClasseArticle* classe, int numero) {
  std::unique_ptr<TListeChampsPublies> champs = ChampsPublies(classe);
  if (numero < 0 || numero >= champs->NombreElements()) return nullptr;
  TChampPublie* c = champs->Champ(numero);
  return c ? c->InfosAcces() : nullptr;
}

// The class is registered on the way if needed, so false means either that it was refused or that
// the table was already recorded.
bool TReferentiel::EnregistrerTable(TCustomTable* table) {
  TNoeudReferentiel* n = NoeudDeClasse(table->ClasseArticle);
  return n && n->AjouterTable(table);
}

bool TReferentiel::RetirerTable(TCustomTable* table) {
  if (!Etat().racine) return false;
  TNoeudReferentiel* n = Etat().racine->ChercherNoeud(table->ClasseArticle);
  return n && n->RetirerTable(table);
}

void TReferentiel::EnregistrerReference(TCustomChamp* champ, const TClasseArticle* classe) {
  if (TNoeudReferentiel* n = NoeudDeClasse(classe)) n->AjouterReference(champ);
}

void TReferentiel::RetirerReference(TCustomChamp* champ, const TClasseArticle* classe) {
  if (!Etat().racine || !classe) return;
  if (TNoeudReferentiel* n = Etat().racine->ChercherNoeud(classe)) n->RetirerReference(champ);
}

bool TReferentiel::TraiterTables(const std::function<bool(TCustomTable&)>& visiteur, TBase* base) {
  return Racine()->TraiterTables(visiteur, base);
}

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(const TClasseArticle* classe, TBase* base) {
  TNoeudReferentiel* n = classe ? Racine()->ChercherNoeud(classe) : nullptr;
  return n ? n->ListeTables(base) : std::vector<TCustomTable*>();
}

bool TReferentiel::SupprimerTables(TBase* base) {
  // Listed first: freeing a table changes the pairs being walked.
  TSupprimerTable supprimer;
  for (TCustomTable* t : Racine()->ListeTables(base)) supprimer.Traiter(t);
  return true;
}

void TReferentiel::CopierBase(TBase* source, TBase* destination) {
  // The destination is emptied before the copy, so a base copied onto itself would lose its tables
  // first.
  if (!source || !destination || source == destination) return;
  SupprimerTables(destination);
  Racine()->CopierTablesDeBase(source, destination);
}

std::unique_ptr<TErreur> TReferentiel::Verifier() {
  if (!Etat().racine) return nullptr;
  TVerifierNoeud verifier;
  Etat().racine->TraiterNoeuds(verifier, nullptr);
  // Lowered even when errors were found: the flag tells that something changed since the last
  // check, not that the tree has errors.
  Etat().aVerifier = false;
  return std::move(verifier.Erreurs);
}

bool TReferentiel::AVerifier() { return Etat().aVerifier; }

// --- Walks -------------------------------------------------------------------------------

bool TVerifierPresenceBase::Traiter(TObject* instance) {
  auto* noeud = dynamic_cast<TNoeudReferentiel*>(instance);
  const bool trouve = noeud && noeud->Paire(Base);
  // An instance that is not a node counts as not having the base, so with Inverse it gives true.
  return Inverse ? !trouve : trouve;
}

// Errors gather in Erreurs and the result is false throughout, so the walk goes on to the other
// nodes. The first checks cover what the searches rely on: a node's father stands for its parent
// class, a base is marked on the father too, and a node with a table for a base has no son with
// that base.
bool TVerifierNoeud::Traiter(TObject* instance) {
  auto* n = dynamic_cast<TNoeudReferentiel*>(instance);
  if (!n) return false;
  TNoeudReferentiel& noeud = *n;
  TNoeudReferentiel* pere = noeud.Pere();
  if (pere && noeud.Classe->Parent != pere->Classe)
    TErreur::CreerDans(
        Format("La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)",
               pere->Classe->Nom, NomDeClasse(noeud.Classe->Parent)),
        Erreurs);
  for (const TypeBaseEtTable& p : noeud.BasesEtTables.Elements()) {
    if (p.Base && pere && !pere->Paire(p.Base))
      TErreur::CreerDans(
          Format("Le père du noeud devrait avoir la même base : %s", noeud.Resume()), Erreurs);
    if (p.Base && p.Table) {
      for (int i = 0; i < noeud.NombreFils(); ++i) {
        if (noeud.Fils(i)->Paire(p.Base)) {
          TErreur::CreerDans(
              Format("Un fils du noeud ne doit pas avoir la même base : %s", noeud.Resume()),
              Erreurs);
          break;
        }
      }
    }
    if (!p.Base && !p.Table)
      TErreur::CreerDans(Format("Table et Base à NIL pour le noeud : %s", noeud.Resume()), Erreurs);
    if (p.Table) {
      for (int i = 0; i < p.Table->NombreChamps(); ++i) {
        auto* ref = dynamic_cast<TChampReference*>(p.Table->Champ(i));
        if (!ref || !ref->ClasseReferencee) continue;
        TNoeudReferentiel* autre = TReferentiel::Racine()->ChercherNoeud(ref->ClasseReferencee);
        // A result above 0 means that this node stands before the one it refers to, while
        // referenced classes are expected first. NoeudDeClasse registers them before the class
        // itself. One such error is enough for a table, hence the break.
        if (autre && TNoeudReferentiel::Comparer(&noeud, autre) > 0) {
          TErreur::CreerDans(
              Format("Erreur d'ordonnancement des tables dans le référentiel : %s --> %s",
                     noeud.Classe->Nom, ref->ClasseReferencee->Nom),
              Erreurs);
          break;
        }
      }
    }
  }
  return false;
}

bool TTraiterAdressageNoeud::Traiter(TObject* instance) {
  auto* noeud = dynamic_cast<TNoeudReferentiel*>(instance);
  if (!noeud) return false;
  noeud->Niveau = Niveau;
  noeud->Numero = NumeroSuivant++;
  if (noeud->NombreFils() > 0) {
    // A fresh visitor for the level below makes the numbers start again under each father, while
    // NumeroSuivant runs on among brothers.
    TTraiterAdressageNoeud fils(Niveau + 1);
    for (int i = 0; i < noeud->NombreFils(); ++i) fils.Traiter(noeud->Fils(i));
  }
  return false;
}

bool TTrouverTables::Traiter(TObject* instance) {
  if (auto* t = dynamic_cast<TCustomTable*>(instance)) Liste.push_back(t);
  return false;
}

bool TSupprimerTable::Traiter(TObject* instance) {
  auto* t = dynamic_cast<TCustomTable*>(instance);
  // The table leaves the tree before it is freed, so no pair is left pointing to it. One that the
  // tree does not hold is not deleted.
  if (t && TReferentiel::RetirerTable(t)) delete t;
  return false;
}

TGetListesBasesEtTables::TGetListesBasesEtTables() {
  // Doubles are refused so that a base met through several tables is listed once, as are the
  // classes that serve to write the schema.
  Bases.SetAvecDoublons(false);
  TablesSansBase.SetAvecDoublons(false);
  ClassesDesBases.SetAvecDoublons(false);
  ClassesDesTables.SetAvecDoublons(false);
}

bool TGetListesBasesEtTables::Traiter(TObject* instance) {
  auto* t = dynamic_cast<TCustomTable*>(instance);
  if (!t) return false;
  if (t->Base) {
    Bases.Ajouter(t->Base);
    ClassesDesBases.Ajouter(t->Base->ClasseBase());
  } else {
    TablesSansBase.Ajouter(t);
    ClassesDesTables.Ajouter(t->ClasseArticle);
  }
  return false;
}

bool TSetEtatTable::Traiter(TObject* instance) {
  if (auto* t = dynamic_cast<TTable*>(instance)) t->SetEtat(Etat);
  return false;
}

bool TCreerArticlesParDefaut::Traiter(TObject* instance) {
  if (auto* t = dynamic_cast<TTable*>(instance)) t->CreerArticlesParDefaut();
  return false;
}

// --- Bases -----------------------------------------------------------------------------

const TInfoClasse ClasseTBase{"TBase", &ClasseTObject};

TBase::~TBase() {
  etat_ = EI_Detruite;
  // The base owns its tables: they are freed here, while it still exists to serve as their key in
  // the tree.
  TReferentiel::SupprimerTables(this);
}

TTable* TBase::CreerTable(const TClasseArticle& classe) { return new TTable(classe, this); }

void TBase::CreerArticlesParDefaut() {
  TCreerArticlesParDefaut creer;
  for (TCustomTable* t : TReferentiel::Racine()->ListeTables(this)) creer.Traiter(t);
}

TTable* TBase::Table(const TClasseArticle& classe) {
  const std::vector<TCustomTable*> tables = ListeTables(classe);
  // Null both when the base has no table for the class and when it has several.
  return tables.size() == 1 ? dynamic_cast<TTable*>(tables[0]) : nullptr;
}

int TBase::NombreTables() {
  return static_cast<int>(TReferentiel::Racine()->ListeTables(this).size());
}

void TBase::SetEtat(TEtatInstance etat) {
  // Setting the state the base already has does not reach its tables, even if one of them has
  // another state.
  if (etat == etat_) return;
  etat_ = etat;
  TSetEtatTable changer(etat);
  for (TCustomTable* t : TReferentiel::Racine()->ListeTables(this)) changer.Traiter(t);
}

bool TBase::TraiterTables(TCustomTraiterInstance& visiteur) {
  return TReferentiel::TraiterTables([&visiteur](TCustomTable& t) { return visiteur.Traiter(&t); },
                                     this);
}

std::string TBase::Tracer(std::uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (detail == 0) return Resume();
  std::string t;
  for (TCustomTable* table : TReferentiel::Racine()->ListeTables(this))
    t += table->Tracer(detail, traceur);
  return t;
}

std::string TBase::Resume() {
  return Format("%s contenant %d tables(s)", NomClasse(), NombreTables());
}

// --- XML output ----------------------------------------------------------------

void TNoeudReferentiel::SauverXML(const TNoeudXML& noeud, TBase* base) {
  // With a base given, a node without a pair for it is left out together with its branch. The
  // fields written are the class's own; inherited ones are found on the enclosing elements.
  if (base && !Paire(base)) return;
  TNoeudXML element = SortieXML::AjouterElement(noeud, "noeud");
  if (!element) return;
  SortieXML::AjouterAttribut(element, "classe", Classe->Nom);
  for (int i = 0; i < ChampsPublies.NombreElements(); ++i) {
    const TProprietePubliee* champ = ChampsPublies.Propriete(i);
    if (!champ) continue;
    TNoeudXML c = SortieXML::AjouterElement(element, "champ");
    SortieXML::AjouterAttribut(c, "nom", champ->Libelle);
    SortieXML::AjouterAttribut(c, "type", champ->NomDuType);
  }
  for (int i = 0; i < NombreFils(); ++i) Fils(i)->SauverXML(element, base);
}

bool TSaveTableToXMLNode::Traiter(TObject* instance) {
  TNoeudXML nouveau;
  if (auto* t = dynamic_cast<TCustomTable*>(instance)) t->SaveToXMLNode(Noeud, Mode, nouveau);
  return false;
}

void TReferentiel::SauverXML(const TNoeudXML& parent, TOptionsSauverXML options, TBase* base) {
  if (options & osxReferentiel) {
    TNoeudXML referentiel = SortieXML::AjouterElement(parent, "referentiel");
    if (referentiel) Racine()->SauverXML(referentiel, base);
  }
  if (!(options & (osxSchema | osxDonnees))) return;
  // The walk keeps the order in which it meets the bases and tables (tree
  // order), so that the same model writes the same document.
  TGetListesBasesEtTables listes;
  Racine()->TraiterTables(listes, base);
  TNoeudXML nouveau;
  if (options & osxSchema) {
    // The schema takes one example per class: the first table without base of each article class,
    // then the first base of each base class. Three bases of two classes write two entries here,
    // while the data part below writes the three.
    TNoeudXML schema = SortieXML::AjouterElement(parent, "schema");
    for (int c = 0; c < listes.ClassesDesTables.NombreElements(); ++c)
      for (int i = 0; i < listes.TablesSansBase.NombreElements(); ++i) {
        auto* t = dynamic_cast<TCustomTable*>(listes.TablesSansBase.Element(i));
        if (t && static_cast<TClass>(t->ClasseArticle) == listes.ClassesDesTables.Element(c)) {
          t->SaveToXMLNode(schema, ModeXMLSchema, nouveau);
          break;
        }
      }
    for (int c = 0; c < listes.ClassesDesBases.NombreElements(); ++c)
      for (int i = 0; i < listes.Bases.NombreElements(); ++i) {
        auto* b = dynamic_cast<TBase*>(listes.Bases.Element(i));
        if (b && b->ClasseBase() == listes.ClassesDesBases.Element(c)) {
          b->SaveToXMLNode(schema, ModeXMLSchema, nouveau);
          break;
        }
      }
  }
  if (options & osxDonnees) {
    TNoeudXML donnees = SortieXML::AjouterElement(parent, "data");
    for (int i = 0; i < listes.TablesSansBase.NombreElements(); ++i)
      if (auto* t = dynamic_cast<TCustomTable*>(listes.TablesSansBase.Element(i)))
        t->SaveToXMLNode(donnees, ModeXMLDonnees, nouveau);
    for (int i = 0; i < listes.Bases.NombreElements(); ++i)
      if (auto* b = dynamic_cast<TBase*>(listes.Bases.Element(i)))
        b->SaveToXMLNode(donnees, ModeXMLDonnees, nouveau);
  }
}

// In ModeXMLReferentiel the elements go directly under parent, so parent itself is handed back as
// noeud. A mode other than the three tested here writes nothing and leaves noeud empty.
void TBase::SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) {
  noeud = TNoeudXML();
  if (mode == ModeXMLReferentiel) {
    TReferentiel::SauverXML(parent, osxReferentiel, this);
    noeud = parent;
    return;
  }
  if (mode != ModeXMLSchema && mode != ModeXMLDonnees) return;
  noeud = SortieXML::AjouterElement(parent, "base");
  if (!noeud) return;
  SortieXML::AjouterAttribut(noeud, "classe", ClasseBase()->Nom);
  TSaveTableToXMLNode ecrire(noeud, mode);
  TraiterTables(ecrire);
}

}  // namespace zem
