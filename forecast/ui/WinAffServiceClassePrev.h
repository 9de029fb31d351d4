#pragma once
// The rows of the services of one planned class: each father service
// followed by its sons in the order of their subjects, the fathers ordered
// by the sort column's value then by subject; the texts and colour of each
// cell; the sons made by detailing a father and the selected sons deleted
// after the question. A father with sons shows only its subject and its
// active state: its sons carry the values.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

struct TLigneServiceClassePrev {
  std::uint32_t Service = 0;
  std::uint32_t Pere = 0;  // the service itself for a father
  std::uint32_t RangClasse = 0;
  std::int64_t CleTri = 0;
  std::uint32_t RangMatiereFils = 0;  // 0 for a father
  bool AvecFils = false;
  bool EstPere() const { return Pere == Service; }
};

class TInfosAffichageServiceClassePrev {
 public:
  // The sort kinds by column.
  enum TTri : std::uint8_t {
    TriActive = 0, TriMatiere = 1, TriModaliteDElection = 2, TriDiscipline = 3, TriEffectif = 4,
    TriDureeClasse = 5, TriDureeDedoublee = 6, TriPonderation = 7, TriDureeReduite = 8,
    TriEffectifReduit = 9, TriDureeEleve = 10
  };
  static std::uint8_t TriDeColonne(const std::string& nom);

  std::vector<std::uint32_t> Classes;
  std::uint8_t TypeTri = TriActive;
  std::vector<std::uint32_t> Selection;

  void ChargerClasse(std::uint32_t classe);
  void Remplir();
  void ChangerTri(std::uint8_t type);
  std::size_t NombreLignes() const { return lignes_.size(); }
  // The row at a position (from 1); null out of range.
  const TLigneServiceClassePrev* Ligne(std::size_t rang) const;
  std::size_t RangDuService(std::uint32_t service) const;

  // One more son of a father row: a father without son gets two. False for
  // a son or a switched-off father.
  bool Detailler(std::uint32_t service);
  // The selected sons deleted after the question (a father selected is
  // never deleted); true when one was.
  bool SupprimerServicesSelectionnes();

  // The row is active: its father is not switched off.
  static bool Active(const TLigneServiceClassePrev& ligne);
  // What a cell shows.
  enum class TCouleur : std::uint8_t { Titre, Normale, Secondaire };
  static TCouleur Couleur(const TLigneServiceClassePrev& ligne, std::uint8_t colonne);
  static std::string Texte(const TLigneServiceClassePrev& ligne, std::uint8_t colonne);
  // The head count shown in red: above the planned class's.
  static bool EffectifExcessif(const TLigneServiceClassePrev& ligne);
  // A cell that may be typed over (not a father with sons, nor under a
  // father switched off, but the switch and a son's subject).
  static bool Modifiable(const TLigneServiceClassePrev& ligne, std::uint8_t colonne);

  static std::string TexteDiscipline(std::uint32_t service);
  // The codes of the formations the service is due through, in the order
  // of their codes, each once.
  static std::string TexteMEFsDuService(std::uint32_t service);
  // The smallest group size of the relations the service follows (0 none).
  static std::int32_t EffectifReduit(std::uint32_t service);

 private:
  void CalculerCles();
  std::vector<TLigneServiceClassePrev> lignes_;
};

namespace WinAffServiceClassePrev {
void Initialiser();
}  // namespace WinAffServiceClassePrev

}  // namespace zem
