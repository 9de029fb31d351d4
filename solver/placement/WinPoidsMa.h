#pragma once
// The working data behind the pedagogical weights of the subjects of each
// class: the weekly weight of every class and whether it breaks a limit,
// the summary of the subjects of the classes chosen (their minutes, total
// weight and the weights they carry), the minutes of each class and
// subject, and the week limit that the half-day and day limits allow.
//
// The data read what they need of the base through TBasePoids, so that they
// depend on no table; the weights window shows them and changes weights
// through them.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zem {

// The limits of the pedagogical weight of a class: the largest limit of a
// half-day offered (also the value of a half-day without limit in the week
// limit), and the limits of a morning, a day and an afternoon (0: none).
struct TLimitesPoidsPedagogiques {
  std::int32_t PoidsMaxDemiJournee = 0;
  std::int32_t LimiteMatin = 0;
  std::int32_t LimiteJournee = 0;
  std::int32_t LimiteApresMidi = 0;
  // The limits of a new base: ten per hour of the day, no limit.
  static TLimitesPoidsPedagogiques ParDefaut(std::int32_t heuresParJour);
};

// A set of weights 0 to 15, bit w for weight w.
using TEnsemblePoids = std::uint16_t;

struct TPoidsClasse {
  std::uint32_t Classe = 0;
  // At most 16 characters.
  std::string Nom{};
  // The weekly weight, in weight x places.
  std::int32_t Poids = 0;
  bool HorsLimite = false;
};

struct TPoidsMatiere {
  std::uint32_t Matiere = 0;
  // Minutes, summed over the classes chosen.
  std::int32_t Duree = 0;
  // The sum over the classes of minutes x weight.
  std::int32_t PoidsTotal = 0;
  std::int32_t CleTri = 0;
  TEnsemblePoids Poids = 0;
  std::string Code{};     // at most 6 characters
  std::string Libelle{};  // at most 30 characters
  std::int32_t Couleur = 0;
};

// What the weights read and change of the base.
class TBasePoids {
 public:
  virtual ~TBasePoids() = default;
  // Every class of the base, in the order of their names.
  virtual std::vector<std::uint32_t> ClassesParNom() const = 0;
  virtual std::string NomClasse(std::uint32_t classe) const = 0;
  // The weekly weight of the class and whether it breaks a limit.
  virtual void PoidsHebdomadaire(std::uint32_t classe, std::int32_t& poids, bool& horsLimite) const = 0;
  // The subjects linked to the class, in increasing order.
  virtual std::vector<std::uint32_t> MatieresDeClasse(std::uint32_t classe) const = 0;
  // The weight of the link of the class to the subject; false without link.
  virtual bool PoidsLien(std::uint32_t classe, std::uint32_t matiere, std::int32_t& poids) const = 0;
  // Every existing link of the classes to the subjects takes the weight, the
  // courses of the classes following.
  virtual void ModifierPoids(std::int32_t poids, const std::vector<std::uint32_t>& classes,
                             const std::vector<std::uint32_t>& matieres) = 0;
  // The code and label of a subject, its colour and its ranks in the orders
  // of the codes and of the labels.
  virtual void DecrireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle,
                              std::int32_t& couleur, std::int32_t& rangCode,
                              std::int32_t& rangLibelle) const = 0;
};

namespace WinPoidsMa {

// The largest weight of the set from 10 down to 0; -1 for none.
int PoidsLePlusFort(TEnsemblePoids poids);
// The weight a week can hold under the limits, over the worked days of the
// grid; 0 for no limit (no day limit and no limit of one of the half-days).
std::int32_t CalculerLimiteSemaine(const TLimitesPoidsPedagogiques& limites, int nombreJours,
                                   const std::array<bool, 7>& matinsNonTravailles,
                                   const std::array<bool, 7>& apresMidisNonTravailles);

}  // namespace WinPoidsMa

class TDonneesPoids {
 public:
  explicit TDonneesPoids(TBasePoids& base) : Base_(base) {}

  // Minutes of a class and subject: added (nothing for 0), forgotten for a
  // class; the minutes recorded and the link's weight, each written only
  // when it exists.
  void AjouterDuree(std::uint32_t classe, std::uint32_t matiere, std::int32_t minutes);
  void OublierDureesClasse(std::uint32_t classe);
  void DureeEtPoids(std::uint32_t classe, std::uint32_t matiere, std::int32_t& duree,
                    std::int32_t& poids) const;
  // The link's weight; 1 without link.
  std::int32_t PoidsClasseMatiere(std::uint32_t classe, std::uint32_t matiere) const;

  // The classes' weights: every class of the base gets its record; those
  // already there are computed again for mode 1 (a limit changed) and 3
  // (everything), for mode 0 (a weight changed: the classes chosen, which
  // are kept) and 2 (the classes kept) only those.
  void CalculerPoidsClasses(int mode);
  // The classes' weights, then the classes chosen that have a record, and
  // the subjects' summary when there is one.
  void ActualiserPoids(int mode);
  // The summary of the subjects of the classes chosen, sorted by the mode
  // (1 colour, 2 code, 3 label, 4 heaviest, 5 longest, 6 heaviest in total;
  // then label and code); none without a class chosen.
  void ConstruireListeMatieres(int modeTri);
  void CalculerClesTri(int modeTri);
  // The same summary for the classes given, in the sort of the mode, the
  // display's own left as it is (the weights print takes one class at a
  // time this way).
  std::vector<TPoidsMatiere> MatieresDesClasses(const std::vector<std::uint32_t>& classes,
                                                int modeTri) const;
  // The weight (0 to 10; more changes no weight) given to the subjects
  // chosen in the classes chosen; the choice then moves to the next subject
  // when one subject that is not the last was chosen (false: the chooser
  // stays), else it is cleared (true).
  bool AppliquerPoids(std::int32_t poids);
  // The classes the next refresh of mode 2 computes again, as the base's
  // weight computations name them.
  void ViderClassesARecalculer() { ClassesARecalculer_.clear(); }
  void AjouterClasseARecalculer(std::uint32_t classe) { ClassesARecalculer_.push_back(classe); }

  const std::vector<TPoidsClasse>& Classes() const { return Classes_; }
  const TPoidsClasse* Classe(std::uint32_t classe) const;
  // In the summary's order.
  const std::optional<std::vector<TPoidsMatiere>>& Matieres() const { return Matieres_; }
  int ModeTri() const { return ModeTri_; }

  std::vector<std::uint32_t> ClassesChoisies;
  std::vector<std::uint32_t> MatieresChoisies;
  std::int32_t LimiteSemaine = 0;

 private:
  void ClesTri(std::vector<TPoidsMatiere>& matieres, int modeTri) const;

  TBasePoids& Base_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> Durees_;
  std::vector<TPoidsClasse> Classes_;
  std::vector<std::uint32_t> ClassesARecalculer_;
  std::optional<std::vector<TPoidsMatiere>> Matieres_;
  int ModeTri_ = 3;
};

}  // namespace zem
