#pragma once
// The preparation of next year's services of the selected classes, formation
// by formation: a block per formation of the classes, headed by its label,
// and a block of the subjects common to several formations or classes. A
// row stands for equivalent services, one per class (same subject, mode,
// minutes, weighting, course and sons), so that a subject taught alike in
// several classes is seen and changed once; a father's sons follow it.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

struct TLignePreparation {
  bool EnTete = false;  // a formation's or the common block's heading
  bool Visible = true;
  bool EstPere = true;
  bool Aligne = false;
  bool Actif = true;
  std::uint32_t CleTri = 0;  // compared unsigned: a hidden row's key is last
  std::uint32_t RangMEF = 0;  // 0: the common block
  std::uint32_t MEF = 0;
  std::uint32_t Effectif = 0;
  std::uint32_t LignePere = 0;  // the father row (a father: itself)
  std::uint32_t NombreDeGroupes = 0, NombreDeFils = 0;
  std::uint32_t Matiere = 0, RangMatiere = 0;
  std::uint32_t DureeEleve = 0, DureeReduite = 0, DureeDedoublee = 0, DureeClasse = 0;
  std::uint32_t NombreCours = 0;
  std::uint32_t Ponderation = 0;
  std::uint8_t ModaliteDElection = 0;
  std::vector<std::uint32_t> Services;     // one per class, the first describes the row
  std::vector<std::uint32_t> DureesCours;  // minutes of the forecast course's entries
  std::vector<std::uint8_t> Quinzaines;    // per entry: 1 when not every week
};

// The sort columns, in the list's order.
enum class TColonnePreparation : int {
  Activation = 0, Matiere, Modalite, DureeEleve, DureeClasse, DureeReduite, DureeDedoublee,
  Ponderation, NombreCours, DureeCours
};

class TInfosAffichagePreparationService {
 public:
  // Rows built again for those classes.
  void Reconstruire(const std::vector<std::uint32_t>& classes);
  void Reconstruire() { Reconstruire(classes_); }
  const std::vector<std::uint32_t>& Classes() const { return classes_; }

  bool AfficherDesactives() const { return afficherDesactives_; }
  void ChangerAfficherDesactives(bool afficher);
  TColonnePreparation ColonneTri() const { return colonneTri_; }
  void ChangerColonneTri(TColonnePreparation colonne);

  // The rows shown, in display order: the common block then each
  // formation's, by key, each father followed by its sons.
  std::size_t NombreLignes() const;
  const TLignePreparation& Ligne(std::size_t rang) const { return lignes_[ordre_[rang]]; }
  // The row of a service (its rank among those shown), -1 when none.
  int RangDuService(std::uint32_t service) const;

  // ---- Texts
  std::string TexteEnTete(std::size_t rang) const;
  std::string TexteMatiere(std::size_t rang) const;
  std::string TexteModalite(std::size_t rang) const;
  std::string TexteDureeEleve(std::size_t rang) const;
  std::string TexteDureeClasse(std::size_t rang) const;
  std::string TexteDureeReduite(std::size_t rang) const;
  std::string TexteDureeDedoublee(std::size_t rang) const;
  std::string TextePonderation(std::size_t rang) const;
  std::string TexteNombreCours(std::size_t rang) const;
  std::string TexteDureesCours(std::size_t rang) const;

  // ---- Changes (each rebuilds the rows; false when nothing changed)
  // The row's services switched on or off, asked first when disabling
  // aligned services or services with a teacher.
  bool Basculer(std::size_t rang);
  // genre 0 whole class, 1 halved, 2 reduced: on an active son or a lone
  // father. An aligned service asks first ("No" changes nothing: for the
  // whole class once for the row, for the others service by service).
  bool ModifierDuree(std::size_t rang, int genre, std::uint32_t minutes);
  // The row's weighting (not on a father with sons): its sons that had the
  // father's take it too.
  bool ModifierPonderation(std::size_t rang, std::uint32_t ponderation);
  // A son for each service of an active father row, of the father's halved,
  // else reduced, else whole-class minutes.
  bool PeutCreerSousService(std::size_t rang) const;
  bool CreerSousService(std::size_t rang);
  // The sons of a son row deleted, on Yes.
  bool PeutSupprimerSousService(std::size_t rang) const;
  bool SupprimerSousService(std::size_t rang);
  // The course split of the row's first service can be opened.
  bool PeutTransformer(std::size_t rang) const;

  // Whether the rows selected may stay selected: active data rows, one
  // row or only son rows.
  bool SelectionAdmise(const std::vector<std::size_t>& rangs) const;

 private:
  void CalculerClesTri();
  void Ordonner();

  std::vector<std::uint32_t> classes_;
  std::vector<TLignePreparation> lignes_;
  std::vector<std::size_t> ordre_;
  bool afficherDesactives_ = true;
  TColonnePreparation colonneTri_ = TColonnePreparation::Matiere;
};

namespace WinAffPreparationService {

// Whether two services are alike: the same state, subject, number of sons,
// mode, minutes and weighting, in two classes, with equal forecast courses
// and their sons alike two by two.
bool ServicesEquivalents(std::uint32_t s1, std::uint32_t s2);
// The durations of a course's entries: "2h", "1h30(Q)", separated by ", ".
std::string TexteDureesCours(const std::vector<std::uint32_t>& minutes,
                             const std::vector<std::uint8_t>& quinzaines);
// The formations of a class as their codes ("Code" or "Code/Code2"),
// separated by ", ".
std::string TexteMEFsClasse(std::uint32_t classe);
// The classes selected in the main window's classes list.
std::vector<std::uint32_t> ClassesSelectionnees();

void Initialiser();

}  // namespace WinAffPreparationService
}  // namespace zem
