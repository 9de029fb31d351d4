#pragma once
// The teaching team of a class: every distribution service linked to the
// class as a row (subject, the subject's election mode in the class, the
// teacher, his discipline, the hours), a bold total before the services of
// a subject that has several, the class's total hours; sorted by a column.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffRepartitionEquipePedagogique {

struct TLigneEquipe {
  std::int32_t CleTri = 0;
  std::uint32_t RangMatiere = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t ServiceRepartition = 0;  // 0: a subject's total
  bool EstDetail = false;                // a service of a subject that has several
  std::int32_t Heures = 0;               // hundredths of an hour
  std::uint8_t Modalite = 0;
};

class TEquipe {
 public:
  void Remplir(std::uint32_t classe);
  // The keys of the sort column (1 subject, 2 mode, 3 teacher, 4 discipline,
  // 5 hours) and the rows in their order.
  void CalculerCles(int colonne);
  const std::vector<TLigneEquipe>& Lignes() const { return lignes_; }
  std::int32_t Total() const { return total_; }

  std::string TexteTotalEquipe() const;
  static std::string TexteMatiereEquipe(const TLigneEquipe& l);
  static std::string TexteModaliteEquipe(const TLigneEquipe& l);
  static std::string TexteEnseignantEquipe(const TLigneEquipe& l);
  static std::string TexteDisciplineEquipe(const TLigneEquipe& l, bool avecLibelle);
  static std::string TexteHeuresEquipe(const TLigneEquipe& l);

 private:
  std::vector<TLigneEquipe> lignes_;
  std::int32_t total_ = 0;
};

// The election mode of a subject in a class: 1 for a class without
// formation, else the mode of the first relation of the subject among the
// class's formations, 0 for none.
std::uint8_t ModaliteDeLaMatiere(std::uint32_t classe, std::uint32_t matiere);

void Initialiser();

}  // namespace zem::WinAffRepartitionEquipePedagogique
