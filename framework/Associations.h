#pragma once
// The associations the program uses, each an instance of the association
// template (Association.h) with its settings fixed at creation:
//
//   class                              key          value        unique  owner  value index
//   TAssociationStringCardinal         short text   Cardinal     yes     no     on request
//   TAssociationCardinalCardinal       Cardinal     Cardinal     yes     no     on request
//   TMultiAssociationCardinalCardinal  Cardinal     Cardinal     no      no     on request
//   TAssociationCardinalString         Cardinal     short text   yes     no     on request
//   TAssociationClasseClasse           class        class        yes     no     no (null: TObject)
//   TAssociationCardinalObjet          Cardinal     object       yes     on request (null: nil)
//   TMultiAssociationCardinalObjet     Cardinal     object       no      on request (null: nil)
//   TAssociationCardinalDomaine        Cardinal     week set     yes     no     no (null: empty)
//
// The object associations that own their objects free them when they leave
// (see Association.h). The week-set association offers the smaller set of
// operations of an association kept in a record store, plus two of its own.

#include <cstdint>
#include <string_view>

#include "framework/Association.h"
#include "framework/Ensemble.h"

namespace zem {

extern template class TTemplateAssoc<TElementAssocTexte, TElementAssocCardinal>;
extern template class TTemplateAssoc<TElementAssocCardinal, TElementAssocCardinal>;
extern template class TTemplateAssoc<TElementAssocCardinal, TElementAssocTexte>;
extern template class TTemplateAssoc<TElementAssocClasse, TElementAssocClasse>;
extern template class TTemplateAssoc<TElementAssocCardinal, TElementAssocObjet>;
extern template class TTemplateAssoc<TElementAssocCardinal, TElementAssocDomaine>;

class TAssociationStringCardinal
    : public TTemplateAssoc<TElementAssocTexte, TElementAssocCardinal> {
 public:
  TAssociationStringCardinal(std::uint32_t valeurNulle, bool parValeur)
      : TTemplateAssoc(valeurNulle, true, false, parValeur) {}
  const char* NomClasse() const override { return "TAssociationStringCardinal"; }
};

class TAssociationCardinalCardinal
    : public TTemplateAssoc<TElementAssocCardinal, TElementAssocCardinal> {
 public:
  TAssociationCardinalCardinal(std::uint32_t valeurNulle, bool parValeur)
      : TTemplateAssoc(valeurNulle, true, false, parValeur) {}
  const char* NomClasse() const override { return "TAssociationCardinalCardinal"; }
};

class TMultiAssociationCardinalCardinal
    : public TTemplateAssoc<TElementAssocCardinal, TElementAssocCardinal> {
 public:
  TMultiAssociationCardinalCardinal(std::uint32_t valeurNulle, bool parValeur)
      : TTemplateAssoc(valeurNulle, false, false, parValeur) {}
  const char* NomClasse() const override { return "TMultiAssociationCardinalCardinal"; }
};

class TAssociationCardinalString
    : public TTemplateAssoc<TElementAssocCardinal, TElementAssocTexte> {
 public:
  TAssociationCardinalString(TTexteAssoc valeurNulle, bool parValeur)
      : TTemplateAssoc(valeurNulle, true, false, parValeur) {}
  const char* NomClasse() const override { return "TAssociationCardinalString"; }
};

class TAssociationClasseClasse : public TTemplateAssoc<TElementAssocClasse, TElementAssocClasse> {
 public:
  TAssociationClasseClasse() : TTemplateAssoc(&ClasseTObject, true, false, false) {}
  const char* NomClasse() const override { return "TAssociationClasseClasse"; }
};

class TAssociationCardinalObjet : public TTemplateAssoc<TElementAssocCardinal, TElementAssocObjet> {
 public:
  TAssociationCardinalObjet(bool proprietaire, bool parValeur)
      : TTemplateAssoc(nullptr, true, proprietaire, parValeur) {}
  const char* NomClasse() const override { return "TAssociationCardinalObjet"; }
};

class TMultiAssociationCardinalObjet
    : public TTemplateAssoc<TElementAssocCardinal, TElementAssocObjet> {
 public:
  TMultiAssociationCardinalObjet(bool proprietaire, bool parValeur)
      : TTemplateAssoc(nullptr, false, proprietaire, parValeur) {}
  const char* NomClasse() const override { return "TMultiAssociationCardinalObjet"; }
};

// Key to week set; absent keys read as the empty set, and the empty set
// removes a key. Its key walk goes by key rather than by position: the next
// key is the smallest one above the key given, so the walk survives keys
// being read, changed, added or removed meanwhile.
class TAssociationCardinalDomaine : public TObject {
 public:
  TAssociationCardinalDomaine() : paires_(TypeDomaineHebdomadaire{}, true, false, false) {}
  const char* NomClasse() const override { return "TAssociationCardinalDomaine"; }

  // Stores the set under the key; the empty set removes the key.
  void Associer(std::uint32_t cle, const TypeDomaineHebdomadaire& domaine) {
    paires_.Associer(cle, domaine);
  }
  // The key's set, or the empty set.
  void Valeur(std::uint32_t cle, TypeDomaineHebdomadaire& domaine) const {
    domaine = paires_.Valeur(cle);
  }
  bool Existe(std::uint32_t cle) const { return paires_.Existe(cle); }
  int NombreCles() const { return paires_.NombreCles(); }
  // The smallest key; false when empty.
  bool PremiereCle(std::uint32_t& cle);
  // The smallest key above the one given; false when none.
  bool CleSuivante(std::uint32_t& cle) const;
  // Includes the week in the key's set, stores the result under the key and
  // gives it; a number outside the weeks 1 to 52 changes nothing.
  void AjouterSemaine(std::uint32_t cle, int semaine, TypeDomaineHebdomadaire& domaine);
  // Stores the union of the key's set and the set given under the key and gives it.
  void Unir(std::uint32_t cle, const TypeDomaineHebdomadaire& domaine,
            TypeDomaineHebdomadaire& resultat);

 private:
  class TPaires : public TTemplateAssoc<TElementAssocCardinal, TElementAssocDomaine> {
   public:
    using TTemplateAssoc::CleApres;
    using TTemplateAssoc::TTemplateAssoc;
  };
  TPaires paires_;
};

}  // namespace zem
