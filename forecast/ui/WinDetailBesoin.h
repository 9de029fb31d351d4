#pragma once
// The detail behind a discipline's row of the hours per discipline:
// - its needs, by level and subject, with the classes and groups behind each
//   figure (a structure can be moved to another discipline);
// - the contributions of its definitive or provisional teachers: AHE,
//   discharge, service quota and the hours each brings, with totals; the
//   provisional ones can be made, renamed and deleted here, and the means the
//   discipline gives back typed.
//
// Needs come from the planned classes' structures when the forecast counts
// by classes, else from the formation structures linked to the discipline.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem {

// A line of needs: a level line (RangMatiere 0, Structure 0), a subject line
// (Structure 0) or a detail line (a structure).
struct TLigneBesoin {
  std::uint32_t Niveau = 0;
  std::uint32_t RangMatiere = 0;  // in the subjects' label-then-code order
  std::uint32_t Matiere = 0;
  std::int32_t Pondere = 0;
  std::int32_t Enseigne = 0;
  std::uint32_t Structure = 0;
  std::uint32_t NombreClasses = 0;
  std::uint32_t NombreGroupes = 0;
  std::uint32_t NombreStructures = 0;  // of a detail line
  std::uint8_t EstGroupe = 0;
  std::uint8_t Genre = 0;  // the subject's election modality, 1 to 5
  std::uint8_t Visible = 0;
  // The detail line's structure as the formation structures name it.
  std::string TexteStructure;

  bool EstNiveau() const { return Structure == 0 && RangMatiere == 0; }
  bool EstMatiere() const { return Structure == 0 && RangMatiere != 0; }
  bool EstDetail() const { return Structure != 0; }
};

// A need as a formation structure linked to a discipline gives it.
struct TBesoinLien {
  std::uint32_t Lien = 0;  // the discipline-structure link
  std::uint32_t Niveau = 0;
  std::uint32_t Matiere = 0;
  std::uint8_t Genre = 0;
  std::int32_t Enseigne = 0;
  std::int32_t Pondere = 0;
  bool EstGroupe = false;
  std::string Texte;  // "Classe 2", "Groupe 1" or the class's name
};

class TDetailBesoin {
 public:
  // The needs of a discipline (levels and subjects shown, details folded).
  void Calculer(std::uint32_t discipline, bool parClasse);
  std::uint32_t Discipline() const { return discipline_; }
  bool ParClasse() const { return parClasse_; }

  // Every line, levels before their subjects before their details.
  const std::vector<TLigneBesoin>& Lignes() const { return lignes_; }
  // The lines shown, in order (pointers into Lignes()).
  std::vector<const TLigneBesoin*> LignesVisibles() const;
  const TLigneBesoin* LigneVisible(std::size_t ligne) const;  // from 1
  std::size_t NombreDetails() const;

  // The subject of a shown line (from 1) unfolded or folded.
  bool Basculer(std::size_t ligne);
  // The structure of a shown detail line (from 1) given to another
  // discipline; the needs built again. False when nothing changed.
  bool ModifierDiscipline(std::size_t ligne, std::uint32_t discipline);

  // Texts of a shown line (from 1), columns 1 to 4.
  std::string Texte(std::size_t ligne, int colonne) const;

 private:
  void Ordonner();
  std::uint32_t discipline_ = 0;
  bool parClasse_ = true;
  std::vector<TLigneBesoin> lignes_;
};

// A teacher's contribution.
struct TLigneApport {
  std::uint32_t Rang = 0;  // in the teachers' name order
  std::uint32_t Professeur = 0;
  std::int32_t AHE = 0, Decharge = 0, Quotite = 0;
};

struct TTotauxApports {
  std::int64_t AHE = 0, Decharge = 0, Quotite = 0, Apport = 0;
};

// What a rename or a creation gave.
enum class TResultatNom { Fait, NomVide, NomDejaUtilise, Refuse };

class TApportsDiscipline {
 public:
  void Calculer(std::uint32_t discipline, bool provisoires);
  std::uint32_t Discipline() const { return discipline_; }
  bool Provisoires() const { return provisoires_; }
  const std::vector<TLigneApport>& Lignes() const { return lignes_; }
  const TTotauxApports& Totaux() const { return totaux_; }
  // The row (from 1) of a teacher; 0 for none.
  std::size_t LigneDeProfesseur(std::uint32_t professeur) const;

  // Texts of a row (from 1), columns 1 to 5; of the totals, 1 to 5.
  std::string Texte(std::size_t ligne, int colonne) const;
  std::string TexteTotal(int colonne) const;

  // A row's teacher renamed; a new provisional teacher of the discipline,
  // extracted (provisional rows only). The rows built again.
  TResultatNom Renommer(std::size_t ligne, const std::string& nom);
  TResultatNom Creer(const std::string& nom);
  // A row's service quota (0 to 99 hours).
  bool ModifierQuotite(std::size_t ligne, std::int32_t minutes);
  // The row's teacher deleted once the user confirms.
  bool Supprimer(std::size_t ligne);

 private:
  void Actualiser();
  std::uint32_t discipline_ = 0;
  bool provisoires_ = false;
  std::vector<TLigneApport> lignes_;
  TTotauxApports totaux_;
};

namespace WinDetailBesoin {

inline constexpr std::int32_t QuotiteMaximale = 99 * 60;

// What the formation structures give (formation mode), until they are built
// none: the needs of a discipline's links, each given to the action, and a
// link moved to another discipline.
using TActionBesoinLien = std::function<void(const TBesoinLien&)>;
struct TServicesDetailBesoin {
  std::function<void(std::uint32_t discipline, const TActionBesoinLien& action)> ParcourirLiensDiscipline;
  std::function<bool(std::uint32_t lien, std::uint32_t discipline)> ModifierDisciplineLien;
};
inline TServicesDetailBesoin Services;

// The means a discipline gives back, typed (consultation refuses).
bool ModifierRestitution(std::uint32_t discipline, std::int32_t minutes);
// The text of the kind of election of a subject line: "(S)", "(O)"...
std::string MarqueGenre(std::uint8_t genre);

void Initialiser();

}  // namespace WinDetailBesoin
}  // namespace zem
