#pragma once
// The navigation tree of the main window: work groups, each with its tabs,
// each tab with its displays. Every element (TObjetAffichage) has a code, a
// title, a description, whether it is shown and enabled; each collection has
// a current element. An element is named by its path, the codes of the work
// group, the tab and the display joined with "." ("ZEM.PROF.LISTE").
//
// Activation makes an element the current one of its collection (and, with
// its parents, each parent the current one of its own). An element that is
// not reachable (it or a parent hidden or disabled) is not activated; an
// element may refuse through its query event, which is told whether the
// activation is being done (it may then say why) or only asked about.
//
// A tree update (MettreAJourArborescence) lets every element that has an
// evaluation event bring its state (shown, enabled, title) up to date for a
// context, its own collection's elements after it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zem {

class TCollectionAffichage;
class TOnglets;
class TAffichages;
class TGroupeDeTravail;
class TOnglet;

// What a tree update looks at.
struct TContexteArborescence {
  bool BaseChargee = false;   // the main base is loaded
  bool Consultation = false;  // the program works in consultation
};

class TObjetAffichage {
 public:
  TObjetAffichage(TCollectionAffichage& proprietaire, std::string code);
  virtual ~TObjetAffichage() = default;
  TObjetAffichage(const TObjetAffichage&) = delete;
  TObjetAffichage& operator=(const TObjetAffichage&) = delete;

  const std::string& Code() const { return code_; }
  std::string Titre;
  std::string TitreCourt;
  std::string Description;
  bool Visible = true;
  bool Actif = true;

  TCollectionAffichage& Proprietaire() const { return proprietaire_; }
  // The element whose collection holds this one; null at the top.
  TObjetAffichage* Parent() const;
  // Its own collection (tabs of a group, displays of a tab); null when none.
  virtual TCollectionAffichage* Enfants() { return nullptr; }
  // Its place among its siblings, from 1.
  int Numero() const;
  // Its parent's path and its code joined with "."; its code at the top.
  std::string Chemin() const;
  bool EstCourant() const;
  // It and each of its parents are shown and enabled.
  bool EstAccessible() const;
  // The first reachable sibling, else the first reachable sibling of its
  // parent, and so on upwards; null when none.
  TObjetAffichage* PremierFrereAccessible() const;

  // Whether it may be made current (the query event; none: yes).
  std::function<bool(TObjetAffichage& objet, bool demande)> SurDemandeActivation;
  bool PeutEtreActive(bool demande);
  // Makes it current, with its parents when asked; false, nothing changed,
  // when it (or a parent, with them) is not reachable or refuses.
  bool Activer(bool avecParents = true);
  // The two halves of Activer: whether every element not yet current agrees
  // (each asked once, as an activation being done), then making them current.
  bool AutoriserActivation(bool avecParents);
  void RendreCourant(bool avecParents);

  // The evaluation event of a tree update: true when something changed.
  std::function<bool(TObjetAffichage& objet, const TContexteArborescence& contexte)> SurEvaluation;

 protected:
  // Run when it became the current element of its collection.
  virtual void SurActivation() {}

 private:
  TCollectionAffichage& proprietaire_;
  std::string code_;
};

class TCollectionAffichage {
 public:
  explicit TCollectionAffichage(TObjetAffichage* proprietaire = nullptr)
      : proprietaire_(proprietaire) {}
  virtual ~TCollectionAffichage() = default;
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  // The element that holds the collection; null for the work groups.
  TObjetAffichage* Proprietaire() const { return proprietaire_; }
  int Nombre() const { return static_cast<int>(elements_.size()); }
  // The element at an index from 0; null outside.
  TObjetAffichage* Element(int indice) const;
  // The element of that code (exactly); null when none.
  TObjetAffichage* ParCode(std::string_view code) const;
  // The index of an element; -1 when it is not here.
  int IndiceDe(const TObjetAffichage* objet) const;
  TObjetAffichage* Courant() const { return courant_; }

  // Appends an element made from the collection and the arguments.
  template <class T, class... A>
  T& Ajouter(A&&... arguments) {
    auto e = std::make_unique<T>(*this, std::forward<A>(arguments)...);
    T& r = *e;
    elements_.push_back(std::move(e));
    return r;
  }

  bool MettreAJourArborescence(const TContexteArborescence& contexte);

 private:
  friend class TObjetAffichage;
  TObjetAffichage* proprietaire_;
  std::vector<std::unique_ptr<TObjetAffichage>> elements_;
  TObjetAffichage* courant_ = nullptr;
};

class TAffichage : public TObjetAffichage {
 public:
  using TObjetAffichage::TObjetAffichage;
  TOnglet* Onglet() const;
  TGroupeDeTravail* GroupeDeTravail() const;
  // The path of its tab; the code of its work group; empty when none.
  std::string CheminOnglet() const;
  std::string CodeGroupe() const;
  std::string NomGroupe() const { return CodeGroupe(); }
  // Its path is the one of those codes.
  bool EstChemin(std::string_view groupe, std::string_view onglet,
                 std::string_view affichage) const;
  bool EstAffichage(std::string_view groupe, std::string_view onglet,
                    std::string_view affichage) const {
    return EstChemin(groupe, onglet, affichage);
  }
};

class TAffichages : public TCollectionAffichage {
 public:
  using TCollectionAffichage::TCollectionAffichage;
  TAffichage* AffichageParCode(std::string_view code) const;
};

class TOnglet : public TObjetAffichage {
 public:
  TOnglet(TCollectionAffichage& onglets, std::string code)
      : TObjetAffichage(onglets, std::move(code)), affichages_(this) {}
  TCollectionAffichage* Enfants() override { return &affichages_; }
  TAffichages& Affichages() { return affichages_; }
  const TAffichages& Affichages() const { return affichages_; }
  TGroupeDeTravail* GroupeDeTravail() const;

 private:
  TAffichages affichages_;
};

class TOnglets : public TCollectionAffichage {
 public:
  using TCollectionAffichage::TCollectionAffichage;
  TOnglet* OngletParCode(std::string_view code) const;
};

class TGroupeDeTravail : public TObjetAffichage {
 public:
  TGroupeDeTravail(TCollectionAffichage& groupes, std::string code)
      : TObjetAffichage(groupes, std::move(code)), onglets_(this) {}
  TCollectionAffichage* Enfants() override { return &onglets_; }
  TOnglets& Onglets() { return onglets_; }
  const TOnglets& Onglets() const { return onglets_; }

 private:
  TOnglets onglets_;
};

class TGroupesDeTravail : public TCollectionAffichage {
 public:
  TGroupesDeTravail() : TCollectionAffichage(nullptr) {}
  TGroupeDeTravail* GroupeDeTravailParNom(std::string_view code) const;
  // The display of those codes; null when any is missing.
  TAffichage* AffichageParChemin(std::string_view groupe, std::string_view onglet,
                                 std::string_view affichage) const;
  // The codes joined with "."; the empty ones left out.
  static std::string CheminAffichage(std::string_view groupe, std::string_view onglet,
                                     std::string_view affichage = {});
  // A path split into its three codes (the missing ones empty).
  static void DecouperChemin(std::string_view chemin, std::string& groupe, std::string& onglet,
                             std::string& affichage);
};

}  // namespace zem
