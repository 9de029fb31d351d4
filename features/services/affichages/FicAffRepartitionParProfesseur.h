#pragma once
// The display "Par professeur" of the distribution tab of the data work
// group: the teachers on the left; on the right the grid of the services
// to give, sorted by any column under cumulative lines, with the failure
// cause of a failed service on its padlock column, and the commands that
// launch the automatic distribution, lock the services and write the
// proposed teachers into the courses.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "features/services/WinAffRepartition.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TZemCustomList;

class TFicheRepartitionParProfesseur : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheRepartitionParProfesseur(QWidget* parent = nullptr);
  ~TFicheRepartitionParProfesseur() override;

  const char* ClasseFiche() const override { return "TFicheRepartitionParProfesseur"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }

  TXeSkinPanel* PanelRepartitionParProfesseur;
  TXeSkinPanelTitre* TitreCaracteristiqueProf;
  TXeSkinPanelTitre* TitreListeProfAAffecter;
  TXeSkinListe* ListeDesProfesseurs;
  TXeSkinListe* ListeRegroupement;
  TXebsSkinButton *BtnRegrouperPour1Prof, *BtnRepartirSurPlusieursProfs, *BtnEnleverduregroupement,
      *BtnLancerAffectation, *BtnValiderAffectation;

  // The grid, its rows in order, and the services selected.
  const WinAffRepartition::TGrille& Grille() const { return grille_; }
  const std::vector<std::uint32_t>& ServicesSelectionnes() const { return selection_; }

  // The commands.
  void Reconstruire(bool avecRemplissage);
  void LancerSimulation();
  void ValiderAffectation();
  void VerrouillerSelection();
  // Families: the selected heads grouped under the first; split (children
  // out, or the courses chosen split off); the selected children taken out.
  void RegrouperPourUnProfesseur();
  void RepartirSurPlusieursProfesseurs();
  void EnleverDuRegroupement();
  // A discipline chosen for the selected services not given yet.
  void AffecterDisciplineServices();
  // The teacher chosen for the selected services, as proposed or wished.
  void ChoisirProfesseur(bool propose);
  // The courses of a service of several courses, in a dialog at the
  // pointer.
  void MontrerDetailsDesCours(std::uint32_t service, int ligne);

 private:
  void DeclarerColonnes();
  void ListeRegroupementSurSelection();
  void PanelRepartitionParProfesseurPreResize();
  const WinAffRepartition::TLigne* LigneDe(int ligne) const;

  WinAffRepartition::TGrille grille_;
  std::vector<std::uint32_t> selection_;
  std::vector<std::uint32_t> professeurs_;
};

namespace FicAffRepartitionParProfesseur {
inline TFicheRepartitionParProfesseur* FicheRepartitionParProfesseur = nullptr;
// Whether the services given no teacher put the undesignated teacher into
// their courses when validated (the confirmation's check box).
inline bool AffecterNonDesignes = false;
// The course links of a service chosen to be split off (none: cancelled);
// the list dialog, replaced in tests.
inline std::function<std::vector<std::uint32_t>(std::uint32_t service)> ChoisirCours;
void Initialiser();
}  // namespace FicAffRepartitionParProfesseur

}  // namespace zem
