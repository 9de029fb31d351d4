#pragma once
// The summary of next year's services of the classes of one level: a row
// per subject and election mode (a second father of the same subject and
// mode in one class takes a second row), a column per class in name order,
// and in each cell the minutes of the class's father service of that row
// (whole class, halved, reduced) with whether it is active. A cell switches
// its service on or off.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zem {

struct TLigneRecapitulatifServices {
  std::uint8_t ModaliteDElection = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t RangMatiere = 0;
  std::uint32_t Occurrence = 1;
};

// Flags of a column: the kinds of minutes one of its cells holds.
inline constexpr std::uint8_t RecapClasse = 1, RecapDedoublee = 2, RecapReduite = 4;

struct TColonneRecapitulatif {
  std::uint32_t Classe = 0;
  std::uint8_t Drapeaux = 0;
};

struct TCelluleRecapitulatif {
  std::uint32_t Service = 0;
  std::uint32_t DureeClasse = 0, DureeDedoublee = 0, DureeReduite = 0;
  bool Actif = true;
};

class TInfosAffichagePreparationRecapitulatifServiceClasse {
 public:
  // The classes of a level (0: the classes without level).
  explicit TInfosAffichagePreparationRecapitulatifServiceClasse(std::uint32_t niveau);

  std::uint32_t Filtre() const { return filtre_; }
  // Another level, the table built again.
  void ChangerFiltre(std::uint32_t niveau);
  void Reconstruire();

  const std::vector<TLigneRecapitulatifServices>& Lignes() const { return lignes_; }
  const std::vector<TColonneRecapitulatif>& Colonnes() const { return colonnes_; }
  // The cell of a row and a column (from 0); null when the class has no
  // service there.
  const TCelluleRecapitulatif* Cellule(std::size_t ligne, std::size_t colonne) const;

  // The service of the cell switched on or off, when the question about
  // its alignment or teacher is answered Yes; the table built again. False
  // when nothing changed.
  bool BasculerCellule(std::size_t ligne, std::size_t colonne);

 private:
  std::uint32_t filtre_ = 0;
  std::vector<TLigneRecapitulatifServices> lignes_;
  std::vector<TColonneRecapitulatif> colonnes_;
  std::vector<std::vector<TCelluleRecapitulatif>> cellules_;  // [ligne][colonne], Service 0: none
};

namespace WinAffPreparationRecapitulatifServiceClasse {

// The level chooser's entries: the classes without level first when there
// is one such class or more, then each level that has a class, by label.
// Level 0 stands for the classes without level.
std::vector<std::pair<std::uint32_t, std::string>> EntreesNiveaux();
// "(S)", "(O)", "(F)", "(N)", "(X)" for the election modes 1 to 5.
std::string TexteModalite(std::uint8_t modalite);

// The level the summary shows (0: the classes without level), kept for the
// whole run: the summary's chooser sets it, and so does the formations list
// when it shows one formation.
std::uint32_t& NiveauCourant();
// The formations the formations list shows: one alone gives its level to the
// summary; several leave it.
void SuivreFormationsAffichees(const std::vector<std::uint32_t>& mefs);

void Initialiser();

}  // namespace WinAffPreparationRecapitulatifServiceClasse

// Switching next year's father services of classes on and off, shared by
// the summary and the preparation of services.
namespace WinAffPreparationServiceClasse {

// Before switching the listed services whose switched-off flag is `etat`:
// false when none of them is a father in that state; otherwise, when one
// about to be switched off is aligned, one question (as the user's
// confirmation option says): taking it out of an alignment it shares, or,
// when it is alone in its alignment, taking its teachers away; true on Yes
// or when there is nothing to ask.
bool ConfirmerChangementActivation(const std::vector<std::uint32_t>& services, bool etat);
// A father service whose switched-off flag is `etat` gets the other one;
// true when it changed. The current service stays where it was.
bool ChangerActivationService(std::uint32_t service, bool etat);

}  // namespace WinAffPreparationServiceClasse
}  // namespace zem
