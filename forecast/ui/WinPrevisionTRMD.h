#pragma once
// The forecast of hours per discipline: for each discipline, the hours the
// forecast needs (taught, weighted, the teachers' AHE) against what its
// definitive and provisional teachers bring, its overtime hours (HSA) and
// the means it gives back, with the totals that the display sets against
// the school's allocation (DGH).
//
// B = weighted hours + AHE; D and P the service quotas less the discharges
// of the definitive and provisional teachers; H the discipline's HSA; R
// what it gives back; T = D + P + H - R.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem {

struct TLigneTRMD {
  std::uint32_t Discipline = 0;
  std::uint32_t RangDiscipline = 0;  // in the disciplines' name order
  std::int32_t Enseigne = 0;
  std::int32_t Pondere = 0;
  std::int32_t AHE = 0;
  std::int32_t Besoins = 0;  // B
  std::int32_t Restitution = 0;  // R
  std::int32_t HSA = 0;          // H
  std::int32_t HeuresProvisoires = 0;  // P
  std::int32_t HeuresDefinitives = 0;  // D
  std::vector<std::uint32_t> ProfesseursDefinitifs;   // teacher record numbers, sorted
  std::vector<std::uint32_t> ProfesseursProvisoires;
  std::int32_t TotalMoyens() const;  // T
};

struct TTotauxTRMD {
  std::int64_t Enseigne = 0, Pondere = 0, AHE = 0, Besoins = 0, HSA = 0, Definitives = 0;
  std::int64_t PostesDefinitifs = 0, PostesProvisoires = 0, Provisoires = 0;
  std::int64_t ProvisoiresMoinsRestitutions = 0, TotalMoyens = 0;
};

// A need of a discipline as the formation structures give it (formation mode).
struct TBesoinTRMD {
  std::uint32_t Discipline = 0;
  std::int32_t Heures = 0;    // a: minutes taught
  std::int32_t Ponderes = 0;  // e: the same weighted
};

class TPrevisionTRMD {
 public:
  void Calculer(bool parClasse);
  void Calculer();  // in the base's forecast mode

  // In the disciplines' name order.
  const std::vector<TLigneTRMD>& Lignes() const { return lignes_; }
  const TTotauxTRMD& Totaux() const { return totaux_; }
  // The row (from 1) of a discipline; 0 for none.
  std::size_t LigneDeDiscipline(std::uint32_t discipline) const;

  // Texts of a row (from 1), empty where nothing is to be shown.
  std::string TexteTRMDDiscipline(std::size_t ligne, int tailleAffichage) const;
  std::string TexteTRMDPonderees(std::size_t ligne) const;
  std::string TexteTRMDAHE(std::size_t ligne) const;
  std::string TexteTRMDBesoins(std::size_t ligne) const;
  std::string TexteTRMDPostesDefinitifs(std::size_t ligne) const;
  std::string TexteTRMDHeuresDefinitives(std::size_t ligne) const;
  std::string TexteTRMDEcartD(std::size_t ligne) const;
  std::string TexteTRMDHSA(std::size_t ligne) const;
  std::string TexteTRMDPostesProvisoires(std::size_t ligne) const;
  std::string TexteTRMDHeuresProvisoires(std::size_t ligne) const;
  std::string TexteTRMDTotalMoyens(std::size_t ligne) const;
  std::string TexteTRMDEcartP(std::size_t ligne) const;
  // The text of a column (1 to 12) of a row as the display and its print
  // show it; of a column of the totals (the gaps left empty when they are
  // none).
  std::string TexteColonne(int colonne, std::size_t ligne, int tailleAffichage) const;
  std::string TexteTotal(int colonne) const;
  // Texts of the totals.
  std::string TexteTotalTRMDPonderees() const;
  std::string TexteTotalTRMDAHE() const;
  std::string TexteTotalTRMDBesoins() const;
  std::string TexteTotalTRMDHeuresDefinitives() const;
  std::string TexteTotalTRMDEcartD() const;
  std::string TexteTotalTRMDHSA() const;
  std::string TexteTotalTRMDPostesProvisoires() const;
  std::string TexteTotalTRMDHeuresProvisoires() const;
  std::string TexteTotalTRMDTotalMoyens() const;
  std::string TexteTotalTRMDEcartP() const;

  // The HSA of a row's discipline changed: the row and the totals follow
  // without a rebuild. False (nothing changed) when refused.
  bool ModifierHSADiscipline(std::size_t ligne, std::int32_t minutes);
  // The discipline's restitution read again into its row.
  void ReprendreRestitution(std::size_t ligne);

 private:
  TLigneTRMD& Ligne(std::uint32_t discipline);
  void AjouterBesoin(std::uint32_t discipline, std::int32_t a, std::int32_t e);
  void CompterProfesseurs(TLigneTRMD& l);
  std::vector<TLigneTRMD> lignes_;
  TTotauxTRMD totaux_;
};

namespace WinPrevisionTRMD {

using TActionBesoinTRMD = std::function<void(const TBesoinTRMD&)>;
struct TServicesPrevisionTRMD {
  // The needs of the formation structures by discipline (formation mode),
  // each given to the action. Until the formation structures give theirs,
  // there is none.
  std::function<void(const TActionBesoinTRMD& action)> ParcourirBesoinsMEF;
};
inline TServicesPrevisionTRMD Services;

// What a teacher brings to its discipline: the service quota less the
// discharge, never below 0.
std::int32_t ApportProfesseur(std::int32_t quotiteService, std::int32_t decharge);

// A duration for the table (hours and minutes, signed).
std::string TexteDureeTRMD(std::int64_t minutes);

void Initialiser();

}  // namespace WinPrevisionTRMD
}  // namespace zem
