#pragma once
// What next year's structure costs in teaching hours: for the chosen levels,
// subject by subject, the weekly needs of each level, grouped under the
// sub-families of a chosen subject family, with the students, classes and
// average size of each level, the hours of each level, subject and of the
// whole, and the hours per student.
//
// Two ways of counting, after the base's forecast mode: by planned-class
// headcount (the subject totals of each level's needs rows) or by formation
// headcount (the forecast structures of each level, read through a walk that
// the formation structures install).
//
// The result is plain sorted data (levels in column order, rows in display
// order) recomputed from the base on every refresh; nothing is written to
// the base.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zem {

// One level column.
struct TNiveauCout {
  std::uint32_t NumeroParDefaut = 0;  // 1, 2, 3... for the default levels, 0 for others
  std::uint32_t Niveau = 0;           // record number of the level
  std::int32_t NbEleves = 0;
  std::int32_t NbClasses = 0;
  std::int32_t TotalHeures = 0;  // minutes
};

// The key of a row: sub-families in their order, each sub-family row (no
// subject) above its subjects, then the subjects without a sub-family.
inline constexpr std::uint32_t SansSousFamille = 0xFFFFFFFFu;
struct TCleLigneCout {
  std::uint32_t RangSousFamille = SansSousFamille;
  std::uint32_t RangMatiere = 0;  // 0 on a sub-family row
  std::uint8_t Modalite = 0;
  friend bool operator<(const TCleLigneCout& a, const TCleLigneCout& b) {
    return std::tie(a.RangSousFamille, a.RangMatiere, a.Modalite) <
           std::tie(b.RangSousFamille, b.RangMatiere, b.Modalite);
  }
};

struct TLigneCout {
  TCleLigneCout Cle;
  std::int32_t TotalLigne = 0;  // minutes, over every level
  // Needs by level record number (a level absent has no cell).
  std::map<std::uint32_t, std::int32_t> Cellules;
  bool EstSousFamille() const { return Cle.RangMatiere == 0; }
  bool ASousFamille() const { return Cle.RangSousFamille != SansSousFamille; }
};

// One forecast structure of a level, as the formation mode reads it.
struct TStructureCout {
  std::uint32_t Matiere = 0;  // record number of the subject
  std::uint8_t Modalite = 0;
  std::int32_t NombreClasses = 0;
  std::int32_t NombreGroupes = 0;
  std::int32_t DureeMEF = 0;  // minutes
};

class TCoutStructure {
 public:
  // The levels to compute (record numbers) and the family grouping the rows
  // (0 for none).
  std::vector<std::uint32_t> NiveauxCalcules;
  std::uint32_t FamilleCalculee = 0;

  // Everything recomputed from the current base in its forecast mode.
  void Calculer();
  void Calculer(bool parClasse);
  void Vider();

  const std::vector<TNiveauCout>& Niveaux() const { return niveaux_; }
  const std::vector<TLigneCout>& Lignes() const { return lignes_; }
  bool AvecDonnees() const { return !niveaux_.empty() && !lignes_.empty(); }

  // Texts of a level column (from 1), empty when out of range or when the
  // value is 0.
  std::string LibelleNiveauCout(std::size_t colonne) const;
  std::string TexteNbEleves(std::size_t colonne) const;
  std::string TexteNbClasses(std::size_t colonne) const;
  std::string TexteEffectifMoyen(std::size_t colonne) const;
  std::string TexteTotalNiveau(std::size_t colonne) const;
  std::string TexteHPENiveau(std::size_t colonne) const;
  // Texts of a row (from 1) and of a row in a level column.
  std::string LibelleMatiereLigne(std::size_t ligne) const;
  std::string TexteModaliteCout(std::size_t ligne) const;
  std::string NomSousFamilleLigne(std::size_t ligne) const;
  std::string TexteCellule(std::size_t ligne, std::size_t colonne) const;
  std::string TexteTotalLigne(std::size_t ligne) const;
  // The whole.
  std::int32_t TotalEleves() const;
  std::int32_t TotalClasses() const;
  std::int32_t TotalHeuresGeneral() const;
  std::string TexteTotalEleves() const;
  std::string TexteTotalClasses() const;
  std::string TexteEffectifMoyenGeneral() const;
  std::string TexteTotalHeuresGeneral() const;
  std::string TexteHPEGeneral() const;

 private:
  TLigneCout& AjouterLigneMatiere(std::uint32_t matiere, std::uint8_t modalite);
  TLigneCout& Ligne(const TCleLigneCout& cle);
  void AjouterNiveauClasses(std::uint32_t niveau);
  void AjouterNiveauStructures(std::uint32_t niveau);
  void AjouterSousFamilles();
  void Ordonner();
  const TNiveauCout* NiveauColonne(std::size_t colonne) const;
  const TLigneCout* LigneRang(std::size_t ligne) const;

  std::vector<TNiveauCout> niveaux_;
  std::vector<TLigneCout> lignes_;
  std::map<TCleLigneCout, std::size_t> parCle_;  // while computing
};

namespace WinCoutStructurePRV {

using TActionStructureCout = std::function<void(const TStructureCout&)>;
struct TServicesCoutStructure {
  // The forecast structures of a level (formation mode), each given to the
  // action. Until the formation structures give theirs, a level has none.
  std::function<void(std::uint32_t niveau, const TActionStructureCout& action)>
      ParcourirStructuresDuNiveau;
};
inline TServicesCoutStructure Services;

// The students of a level in formation mode: the headcounts of its formations.
std::int32_t EffectifMEFDuNiveau(std::uint32_t niveau);
// The students of a level in class mode: the headcounts of its planned classes.
std::int32_t EffectifClassesPrevDuNiveau(std::uint32_t niveau);

// The levels chosen for the cost (record numbers, sorted), for the whole run.
inline std::vector<std::uint32_t> NiveauxChoisis;
// The family chosen to group the rows (0 for none), for the whole run.
inline std::uint32_t FamilleChoisie = 0;

// A level that a formation has.
bool NiveauAMEF(std::uint32_t niveau);
// The levels that a formation has, in record order.
std::vector<std::uint32_t> NiveauxAvecMEF();
// Every level a formation has added to the chosen levels (a new base, a
// converted one, a reset of the parameters).
void InitialiserNiveauxChoisis();
// The chosen levels that are no longer levels with a formation dropped.
void NettoyerNiveauxChoisis();
// The text beside the levels button: the level's label when only one is
// chosen, otherwise "(chosen / levels with formations)".
std::string TexteNiveauxChoisis();

// The family box: "Aucune" then the subject families in name order, with
// their record numbers (0 for the first item).
struct TElementFamille {
  std::string Texte;
  std::uint32_t Famille = 0;
};
std::vector<TElementFamille> ElementsFamilles();
// The item to select for the chosen family; a family that no longer exists
// is forgotten and the box shows "Aucune".
std::size_t IndiceFamilleChoisie(const std::vector<TElementFamille>& elements);

void Initialiser();
void Finaliser();

}  // namespace WinCoutStructurePRV
}  // namespace zem
