#pragma once
// A tree of objects: a node is an owning list of its children.
//
// A node belongs to at most one parent, which frees it when the parent is
// freed. The root of a tree is owned by whoever made it (usually through a
// std::unique_ptr). Moving a node with Ajouter never forms a cycle: adding a
// node's own ancestor under it first moves the node up to the ancestor's
// place. A node freed while it still has a parent takes itself out of its
// parent's children first.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Tracable.h"

namespace zem {

class TCustomTraiterInstance;

class TCustomArbre : public TDelegueTracable<TObjectList> {
 public:
  TCustomArbre() : TDelegueTracable<TObjectList>(true) {}
  // Frees the children, first child first, each with its own children before it.
  ~TCustomArbre() override;
  const char* NomClasse() const override { return "TCustomArbre"; }

  TCustomArbre* Parent() const { return parent_; }
  // The child at an index (0 to Count() - 1; EListError otherwise).
  TCustomArbre* Enfant(int indice) const;

  // Adds a node as the last child of this one and returns its index, or -1
  // when nothing changes: a null node, a node already a child of this one,
  // this node itself, or a root that lies above this node (its owner holds it
  // as a root and cannot be handed another one). A node that had no parent is
  // owned by this node from then on; a node taken from elsewhere in the tree
  // leaves its former parent. When this node lies under the node added, this
  // node first leaves its parent and takes the added node's place under the
  // added node's parent.
  virtual int Ajouter(TCustomArbre* noeud);
  // As above for a free node held by its owner: on success this node owns it
  // and the pointer is emptied; on -1 the caller keeps it.
  template <class T>
  int Ajouter(std::unique_ptr<T>&& noeud) {
    const int indice = Ajouter(static_cast<TCustomArbre*>(noeud.get()));
    if (indice >= 0) noeud.release();
    return indice;
  }

  // Detaches a node of this subtree (this node included) from its parent,
  // without freeing it: its caller owns it from then on. True when the node
  // lies in the subtree (also for a node without parent, left unchanged).
  virtual bool Retirer(TCustomArbre* noeud);

  // True when the node is this node or lies under it, at any depth.
  bool Contient(const TCustomArbre* noeud) const;

  // Calls the visitor on each direct child in order, stopping at the first
  // that answers true; that last answer (false when there is no child). The
  // visitor may free the child it is given.
  bool Parcourir(TCustomTraiterInstance& visiteur);

  // The blocks of the children, when tracing is on.
  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) override;
  // The block with Detail 0 through the default sink, when tracing is on.
  std::string Resume() override { return ResumeParBloc(); }

 private:
  // Children come in through Ajouter only, so that every child knows its parent.
  using TObjectList::Add;
  using TObjectList::Clear;
  using TObjectList::Delete;
  using TObjectList::Extract;
  using TObjectList::Insert;
  using TObjectList::Remove;
  void Detacher();

  TCustomArbre* parent_ = nullptr;
};

}  // namespace zem
