#pragma once
// The referentiel: the one process-wide tree of the registered article
// classes (a node per class, below the node of TArticle), which records for
// each class the fields it declares beyond its parent's and, for each base,
// the table of that class (or a presence mark when the base holds a table
// of a descendant class). A base holds no list of its own: its tables are
// found through the referentiel. Transient tables are registered under no base.
//
// A class is registered with its ancestors first, and the classes its
// reference fields designate before it; a cycle of references between
// classes is refused (the class already being registered is not registered).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchange/objectmodel/Table.h"
#include "framework/Arbre.h"
#include "framework/ArrayOfObject.h"
#include "framework/ArrayOfBaseEtTable.h"
#include "framework/ArrayOfClasses.h"
#include "framework/TraiterInstance.h"
#include "framework/Verifiable.h"

namespace zem {

class TBase;
using TArrayOfBaseEtTable = TArrayOfBaseEtTableDe<TBase, TCustomTable>;

// The referentiel's check in the application's verification pass: the rules
// of the whole tree (TReferentiel::Verifier), whose error tree becomes the
// result, then the base pass over its items. It leaves the pass when it goes.
class TVerifierReferentiel : public TCustomVerifiable {
 public:
  TVerifierReferentiel() : TCustomVerifiable(false) {}
  ~TVerifierReferentiel() override;
  const char* NomClasse() const override { return "TVerifierReferentiel"; }
  void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override;
};

// A node is verifiable through its verifier, made on first use (never while
// the node is being destroyed: the node then answers as switched off).
class TNoeudReferentiel : public TCustomArbre, public IVerifiable {
 public:
  explicit TNoeudReferentiel(const TClasseArticle& classe);
  ~TNoeudReferentiel() override;
  const char* NomClasse() const override { return "TNoeudReferentiel"; }

  TNoeudReferentiel* Pere() const { return static_cast<TNoeudReferentiel*>(Parent()); }
  TNoeudReferentiel* Fils(int i) const { return static_cast<TNoeudReferentiel*>(Enfant(i)); }
  int NombreFils() const { return Count(); }

  int Ajouter(TCustomArbre* noeud) override;
  bool Retirer(TCustomArbre* noeud) override;

  // The node of a class in this node's subtree (the root answers for any class).
  TNoeudReferentiel* ChercherNoeud(const TClasseArticle* classe);
  void AjouterPresenceBase(TBase* base);
  void RetirerPresenceBase(TBase* base);
  bool AjouterTable(TCustomTable* table);
  bool RetirerTable(TCustomTable* table);
  void AjouterReference(TCustomChamp* champ);
  void RetirerReference(TCustomChamp* champ);
  // The pair of a base, when the node holds one.
  const TypeBaseEtTable* Paire(TBase* base) const;
  // Visits the nodes holding the base (every node for none), this one first.
  bool TraiterNoeuds(const std::function<bool(TNoeudReferentiel&)>& visiteur, TBase* base,
                     bool tousLesNoeuds);
  bool TraiterNoeuds(TCustomTraiterInstance& visiteur, TBase* base) {
    return TraiterNoeuds([&visiteur](TNoeudReferentiel& n) { return visiteur.Traiter(&n); }, base,
                         base == nullptr);
  }
  // Visits the base's tables of this subtree.
  bool TraiterTables(const std::function<bool(TCustomTable&)>& visiteur, TBase* base);
  bool TraiterTables(TCustomTraiterInstance& visiteur, TBase* base) {
    return TraiterTables([&visiteur](TCustomTable& t) { return visiteur.Traiter(&t); }, base);
  }
  int NombreTables(TBase* base);
  std::vector<TCustomTable*> ListeTables(TBase* base);
  void CopierTablesDeBase(TBase* source, TBase* destination);
  // Tree order: 0 for one node above the other; 1 when a's branch comes first.
  static int Comparer(const TNoeudReferentiel* a, const TNoeudReferentiel* b);
  std::string Adresse() const;
  std::unique_ptr<TListeChampsPublies> TousLesChampsPublies() const;
  std::unique_ptr<TListeChampsPublies> ChampsPropres() const;
  int NombreChampsPropres() const { return ChampsPublies.NombreElements(); }

  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string Resume() override;
  // "noeud" with the class, its own fields and its children's nodes; nothing
  // for a node that holds no pair of the base given.
  void SauverXML(const TNoeudXML& noeud, TBase* base);

  TVerifierReferentiel* Verificateur() const;
  TOptionsPasse GetOptions() const override;
  void SetOptions(TOptionsPasse options) override;
  bool GetVerificationActive() const override;
  void SetVerificationActive(bool valeur) override;
  void AjouterOptions(TOptionsPasse options) override;
  void RetirerOptions(TOptionsPasse options) override;
  void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override;

  const TClasseArticle* Classe;
  TListeChampsPublies ChampsPublies;
  TArrayOfClasses ClassesDeBase{32, true};
  TArrayOfBaseEtTable BasesEtTables{32, true};
  std::unique_ptr<TArrayOfChamp> References;
  std::int32_t Niveau = 0;
  std::int32_t Numero = 0;
  bool EnDestruction = false;

 private:
  void Renumeroter();
  mutable std::unique_ptr<TVerifierReferentiel> verificateur_;
};

// --- The walks of the referentiel's nodes and of a base's tables ------------------
// Each answers false to go on; the node or table is the instance visited.

// Whether a node holds a pair for the base (answers found; not found when inverted).
class TVerifierPresenceBase : public TCustomTraiterInstance {
 public:
  explicit TVerifierPresenceBase(TBase* base, bool inverse = true) : Base(base), Inverse(inverse) {}
  const char* NomClasse() const override { return "TVerifierPresenceBase"; }
  bool Traiter(TObject* instance) override;
  TBase* Base;
  bool Inverse;
};

// The rules of the referentiel, one error per rule a node breaks.
class TVerifierNoeud : public TCustomTraiterInstance {
 public:
  const char* NomClasse() const override { return "TVerifierNoeud"; }
  bool Traiter(TObject* instance) override;
  std::unique_ptr<TErreur> Erreurs;
};

// Gives the nodes their level and their number among their siblings.
class TTraiterAdressageNoeud : public TCustomTraiterInstance {
 public:
  explicit TTraiterAdressageNoeud(std::int32_t niveau) : Niveau(niveau) {}
  const char* NomClasse() const override { return "TTraiterAdressageNoeud"; }
  bool Traiter(TObject* instance) override;
  std::int32_t Niveau;
  std::int32_t NumeroSuivant = 0;
};

// Lists the tables visited.
class TTrouverTables : public TCustomTraiterInstance {
 public:
  explicit TTrouverTables(TBase* base = nullptr) : Base(base) {}
  const char* NomClasse() const override { return "TTrouverTables"; }
  bool Traiter(TObject* instance) override;
  TBase* Base;
  std::vector<TCustomTable*> Liste;
};

// Unregisters each table and frees it when it was registered.
class TSupprimerTable : public TCustomTraiterInstance {
 public:
  const char* NomClasse() const override { return "TSupprimerTable"; }
  bool Traiter(TObject* instance) override;
};

// The bases and the base-less tables met, with their classes.
class TGetListesBasesEtTables : public TCustomTraiterInstance {
 public:
  TGetListesBasesEtTables();
  const char* NomClasse() const override { return "TGetListesBasesEtTables"; }
  bool Traiter(TObject* instance) override;
  TArrayOfTObject Bases{32, true};
  TArrayOfTObject TablesSansBase{32, true};
  TArrayOfClasses ClassesDesBases{32, true};
  TArrayOfClasses ClassesDesTables{32, true};
};

// Sets each table's state.
class TSetEtatTable : public TCustomTraiterInstance {
 public:
  explicit TSetEtatTable(TEtatInstance etat) : Etat(etat) {}
  const char* NomClasse() const override { return "TSetEtatTable"; }
  bool Traiter(TObject* instance) override;
  TEtatInstance Etat;
};

// Has each table create its class's default rows.
class TCreerArticlesParDefaut : public TCustomTraiterInstance {
 public:
  const char* NomClasse() const override { return "TCreerArticlesParDefaut"; }
  bool Traiter(TObject* instance) override;
};

// Has each table write itself under the node.
class TSaveTableToXMLNode : public TCustomTraiterInstance {
 public:
  TSaveTableToXMLNode(TNoeudXML noeud, int mode) : Noeud(std::move(noeud)), Mode(mode) {}
  const char* NomClasse() const override { return "TSaveTableToXMLNode"; }
  bool Traiter(TObject* instance) override;
  TNoeudXML Noeud;
  int Mode;
};

// What TReferentiel::SauverXML writes, in this order.
using TOptionsSauverXML = std::uint8_t;
enum : TOptionsSauverXML { osxReferentiel = 1, osxSchema = 2, osxDonnees = 4 };

// The referentiel's class operations.
struct TReferentiel {
  TReferentiel() = delete;

  // The root node; its first call makes it and registers the root's verifier
  // with the application's verification pass (errors traced in full to the
  // default trace sink).
  static TNoeudReferentiel* Racine();
  // True when the class has a node afterwards (false for a class in a cycle).
  static bool EnregistrerClasse(const TClasseArticle& classe);
  // The node of a class, registering it (and its ancestors) first.
  static TNoeudReferentiel* NoeudDeClasse(const TClasseArticle* classe);
  // Every published field of the class, from the topmost ancestor down; a
  // field's position is its column number. Empty for an unregistered class.
  static std::unique_ptr<TListeChampsPublies> ChampsPublies(const TClasseArticle* classe);
  static TInfosAcces* InfosAccesChamp(const TClasseArticle* classe, int numero);
  static bool EnregistrerTable(TCustomTable* table);
  static bool RetirerTable(TCustomTable* table);
  static void EnregistrerReference(TCustomChamp* champ, const TClasseArticle* classe);
  static void RetirerReference(TCustomChamp* champ, const TClasseArticle* classe);
  static bool TraiterTables(const std::function<bool(TCustomTable&)>& visiteur, TBase* base);
  static std::vector<TCustomTable*> TablesDeClasse(const TClasseArticle* classe, TBase* base);
  static bool SupprimerTables(TBase* base);
  static void CopierBase(TBase* source, TBase* destination);
  // The rules of the tree: one error per broken rule and node; none when
  // sound. Clears the mark below.
  static std::unique_ptr<TErreur> Verifier();
  // Whether a child node or a reference column came or went since the last check.
  static bool AVerifier();
  // Under the parent: the tree of the classes ("referentiel", only the nodes
  // of the base when one is given), the schema of one table of each
  // base-less class and of one base of each base class ("schema"), the rows
  // of every base-less table and base ("data").
  static void SauverXML(const TNoeudXML& parent, TOptionsSauverXML options, TBase* base);
  // Takes the root's verifier out of the verification pass and frees the tree (module end).
  static void Finaliser();
};

extern const TInfoClasse ClasseTBase;

class TBase : public TDelegueTracable<TObjetInterfacable>, public ISaveToXMLNode {
 public:
  TBase() = default;
  ~TBase() override;
  const char* NomClasse() const override { return "TBase"; }
  // The class of the base, as the referentiel records it.
  virtual TClass ClasseBase() const { return &ClasseTBase; }

  virtual void Preparer() {}
  // A new table of the article class for this base, with its default indexes.
  virtual TTable* CreerTable(const TClasseArticle& classe);
  void Assigner(TBase* source) { TReferentiel::CopierBase(source, this); }
  void CreerArticlesParDefaut();

  std::vector<TCustomTable*> ListeTables(const TClasseArticle& classe) {
    return TReferentiel::TablesDeClasse(&classe, this);
  }
  // The one table of the class, none when the base holds none or several.
  TTable* Table(const TClasseArticle& classe);
  TCustomTable* TableDeClasse(const TClasseArticle* classe) {
    return classe ? Table(*classe) : nullptr;
  }
  TCustomTable* TableDeClasse(TClass classe) { return TableDeClasse(TClasseArticle::De(classe)); }
  int NombreTables();
  TEtatInstance Etat() const { return etat_; }
  void SetEtat(TEtatInstance etat);
  bool TraiterTables(TCustomTraiterInstance& visiteur);
  // Mode 0: the referentiel's tree of the base under the parent (answered);
  // modes 1 and 2: "base" and every table of the base under it, in tree order.
  void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) override;

  std::string Tracer(std::uint8_t detail, TCustomTraceur* traceur) override;
  std::string Resume() override;

 private:
  TEtatInstance etat_ = EI_Valide;
};

}  // namespace zem
