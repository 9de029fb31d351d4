#pragma once
// The display "Par professeur" of the distribution tab of the data work
// group: the teachers on the left; on the right the grid of the services
// to give, sorted by any column under cumulative lines, with the failure
// cause of a failed service on its padlock column, and the commands that
// launch the automatic distribution, lock the services and write the
// proposed teachers into the courses.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "store/Traces.h"
#include "ui/controls/vclliste.h"
#include "model/repartition/WinAffPreferencesProfesseurs.h"
#include "model/repartition/WinAffRepartition.h"

namespace zem {

namespace WinAffProfesseur {
class TSourceProfesseurs;
}
class TXeSkinListe;
class TXeSkinMemo;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXeFlatBoutonImage;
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
  // The preferences of the selected teachers, each with a memo over its
  // free part.
  TXeSkinListe *ListeMatieres, *ListeNiveaux, *ListeProfsIncompatibles;
  TXeSkinMemo *MemoMatiere, *MemoNiveau, *MemoProfesseur;
  TXebsSkinButton *BtnRegrouperPour1Prof, *BtnRepartirSurPlusieursProfs, *BtnEnleverduregroupement,
      *BtnLancerAffectation, *BtnValiderAffectation;
  // Over the grid's scroll bar: shows or hides the cumulative lines.
  TXeFlatBoutonImage* BoutonCumul = nullptr;

  // The teachers in the list's order, those selected, and the rows of
  // their preferences.
  const std::vector<std::uint32_t>& Professeurs() const { return professeurs_; }
  const std::vector<std::uint32_t>& ProfesseursSelectionnes() const { return choisis_; }
  // While entered, the window is the main window's list of teachers: the
  // selection of its teachers list is the teachers' selection every command
  // reads (sorted numbers), and a selection given selects those teachers.
  bool EstEntree() const { return entree_; }
  void RecupereSelectionProfesseurs(TListeNumeros& liste) const;
  void AppliquerSelectionProfesseurs(const TListeNumeros& liste);
  // The teachers list refilled (the teachers gone left out, the selection
  // kept), with the preference lists when asked.
  void ActualiserProfesseurs(bool avecCaracteristiques);
  // The teachers list sorted by the column under its sort cursor, as every
  // list of teachers sorts; the selected teachers stay selected.
  void ListeDesProfesseursSurTrierColonnes();
  const std::vector<WinAffPreferencesProfesseurs::TMatiereProfesseurs>& LignesMatieres() const { return matieres_; }
  const std::vector<WinAffPreferencesProfesseurs::TNiveauProfesseurs>& LignesNiveaux() const { return niveaux_; }
  const std::vector<WinAffPreferencesProfesseurs::TProfesseurIncompatible>& LignesIncompatibles() const {
    return incompatibles_;
  }
  // The preferences: refilled for the selected teachers; added from a
  // choice, the current row taken away, a cell edited (the list and its row,
  // counted from 1 after the titles).
  void RemplirPreferences();
  void AjouterMatieres();
  void AjouterNiveaux();
  void AjouterProfesseursIncompatibles();
  void SupprimerPreference(TXeSkinListe* liste);
  void EditerPreference(TXeSkinListe* liste, int colonne, int ligne);
  // The level of a row of the levels list (null outside its rows), the
  // cell's colours set as every column of that list draws it.
  const WinAffPreferencesProfesseurs::TNiveauProfesseurs* NiveauDeLaLigne(TZemCustomList& l,
                                                                         int ligne,
                                                                         TListZemDrawState etat);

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
  void DeclarerColonnesPreferences();
  void ListeDesProfesseursSurSelection();
  void LireSelectionProfesseurs();
  void PublierSelectionProfesseurs();
  void PlacerMemos();
  void ListeRegroupementSurSelection();
  void PanelRepartitionParProfesseurPreResize();
  void DisposerBoutons(int x, int y, int largeur);
  // The expand button's state and the cumulative-lines button's hint.
  void MettreAJourBoutonsGrille();
  const WinAffRepartition::TLigne* LigneDe(int ligne) const;

  WinAffRepartition::TGrille grille_;
  std::vector<std::uint32_t> selection_;
  std::vector<std::uint32_t> professeurs_;
  // The rows of the teachers list in the order of its sort column; the
  // teachers' sort column of the other lists, put back when the window is
  // left.
  std::unique_ptr<WinAffProfesseur::TSourceProfesseurs> lignes_;
  std::uint8_t colonneTriGlobale_ = 0;
  std::vector<std::uint32_t> choisis_;
  int colonneSaisie_ = 0;
  // The cumulative line being painted and where its band's text starts.
  int bandeLigne_ = -1, bandeX_ = 0;
  bool entree_ = false;  // the grid column of the cell being typed into
  std::vector<WinAffPreferencesProfesseurs::TMatiereProfesseurs> matieres_;
  std::vector<WinAffPreferencesProfesseurs::TNiveauProfesseurs> niveaux_;
  std::vector<WinAffPreferencesProfesseurs::TProfesseurIncompatible> incompatibles_;
};

namespace FicAffRepartitionParProfesseur {
inline TFicheRepartitionParProfesseur* FicheRepartitionParProfesseur = nullptr;
// Whether the services given no teacher put the undesignated teacher into
// their courses when validated (the confirmation's check box).
inline bool AffecterNonDesignes = false;
// The column of the teachers' catalogue the window's teachers list is
// sorted by, kept from one entry to the next (at first: name and first
// name).
inline std::uint8_t ColonneTriProfesseurs = 47;
// The course links of a service chosen to be split off (none: cancelled);
// the list dialog, replaced in tests.
inline std::function<std::vector<std::uint32_t>(std::uint32_t service)> ChoisirCours;
// The window's teachers list as the provider of the list of teachers (kind
// 2) of the display's composition; answers nothing while the window is not
// entered.
std::shared_ptr<IAffichageListe> CreerListeProfesseurs();
void Initialiser();
}  // namespace FicAffRepartitionParProfesseur

}  // namespace zem
