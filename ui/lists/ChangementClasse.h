#pragma once
// What the window moving a student into another class works on: the
// partitions of the new class, each followed by its parts (partitions and
// parts in name order), the parts the user ticks for the student, and
// those greyed because a ticked part is incompatible with them (a group
// holds both, or their courses meet); then the move itself.

#include <cstdint>
#include <vector>

namespace zem::ChangementClasse {

struct TLignePartieAffectee {
  std::uint32_t Partie = 0;     // 0 on a partition line
  std::uint32_t Partition = 0;  // the partition on a partition line, 0 on a part line
  std::uint32_t RangPartie = 0, RangPartition = 0;
  bool Cochee = false, Grisee = false;
  bool EstPartition() const { return Partie == 0; }
};

class TPartiesAffectees {
 public:
  // The lines of a class (none for 0 or a class without partition), none
  // ticked or greyed.
  void Construire(std::uint32_t classe);
  const std::vector<TLignePartieAffectee>& Lignes() const { return lignes_; }
  // A click on a line (from 0): a part line not greyed is ticked or
  // unticked, and the greyed marks computed again; false for a partition
  // line or a greyed one, which do not react.
  bool Basculer(std::size_t ligne);

 private:
  std::vector<TLignePartieAffectee> lignes_;
};

// The student put into the class, into every ticked part, and taken out of
// every part of the class that is not ticked. The refusals of a part are
// told to the user by the assignment. False when the student could not be
// put into the class.
bool Appliquer(std::uint32_t eleve, std::uint32_t classe, const TPartiesAffectees& parties);

}  // namespace zem::ChangementClasse
