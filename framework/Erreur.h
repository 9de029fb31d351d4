#pragma once
// Responses and errors: trees of messages.
//
// An operation that fails returns the root of a tree whose nodes are its
// messages (std::unique_ptr<TErreur>, none when it succeeded); the caller
// reports it (usually through its trace) and frees it. Each node class makes
// nodes of its own class through NouvelleInstance, which every derived class
// overrides: that is how a missing root is made of the class of the first
// error.
//
// The framework also remembers the current error tree (Erreur::
// ArbreErreursCourant): the node under which the latest tree was started or
// continued. It owns nothing: the tree belongs to whoever received its root,
// starting another tree only forgets the previous one, and the reference is
// cleared when its node is freed.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Arbre.h"

namespace zem {

class TCustomReponse : public TCustomArbre {
 public:
  explicit TCustomReponse(std::string message = "") : Message(std::move(message)) {}
  ~TCustomReponse() override;
  const char* NomClasse() const override { return "TCustomReponse"; }

  // A free node of the same class as this one, holding the message.
  std::unique_ptr<TCustomReponse> CreerMemeClasse(const std::string& message) const {
    return std::unique_ptr<TCustomReponse>(NouvelleInstance(message));
  }

  // "Message = ..." when tracing is on.
  std::string TracerProprietes(TCustomTraceur* traceur) override;

  std::string Message;

 protected:
  // The virtual constructor: a new node of this object's class, owned by the
  // caller. Every derived class overrides it.
  virtual TCustomReponse* NouvelleInstance(const std::string& message) const;
};

class TErreur : public TCustomReponse {
 public:
  // An empty message reads "Erreur globale".
  explicit TErreur(const std::string& message = "");
  const char* NomClasse() const override { return "TErreur"; }

  std::unique_ptr<TErreur> CreerMemeClasse(const std::string& message) const {
    return std::unique_ptr<TErreur>(NouvelleInstance(message));
  }

  // Creates an error under a tree being built and returns it (the tree owns it).
  // With an empty root variable, a new root of the error's class with an empty
  // message ("Erreur globale" for a TErreur) is made and the variable receives
  // it; the current tree then becomes that root. With a parent (the root or
  // any node of a tree), the error is added under it; the current tree is
  // forgotten when it does not hold the parent, and becomes the parent when
  // there is none.
  static TErreur* CreerDans(const std::string& message, std::unique_ptr<TErreur>& racine);
  static TErreur* CreerDans(const std::string& message, TCustomReponse& parent);
  // The same with a node already built (an error of a derived class).
  static TErreur* CreerDans(std::unique_ptr<TErreur> noeud, std::unique_ptr<TErreur>& racine);
  static TErreur* CreerDans(std::unique_ptr<TErreur> noeud, TCustomReponse& parent);

  // Gathers error trees under one root: with an empty root variable, it
  // receives a new node of the error's class with an empty message, which
  // becomes the current tree; then the error is added under the root. A null
  // error changes nothing.
  static void AttacherA(std::unique_ptr<TErreur> erreur, std::unique_ptr<TErreur>& racine);

 protected:
  TErreur* NouvelleInstance(const std::string& message) const override;
};

namespace Erreur {

// The current error tree, or none.
TCustomReponse* ArbreErreursCourant();

// Module end: forgets the current tree (its owner frees it).
void Finaliser();

}  // namespace Erreur

}  // namespace zem
