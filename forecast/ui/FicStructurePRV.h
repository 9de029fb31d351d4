#pragma once
// The display "Structure" of the forecast work group: next year's needs of
// one level, subject by subject: whole classes, split classes and reduced
// groups, their durations, their numbers and the hours they need, with the
// subjects' totals and the level's. The level is chosen in the title bar,
// the way of counting (by formation or planned-class headcount) with its
// configuration button; in planned-class mode the selected structures of
// several classes are grouped and ungrouped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"

class QLabel;
class QPoint;

namespace zem {

class TInfosAffichageStructurePrev;
struct TLigneStructurePrev;
class TInfosAffichageStructureClassePrev;
class TInfosAffichageStructureMefPrev;
class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TZemCustomList;

class TFicheStructurePRV : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheStructurePRV(QWidget* parent = nullptr);
  ~TFicheStructurePRV() override;

  const char* ClasseFiche() const override { return "TFicheStructurePRV"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return false; }

  TXeSkinPanel* PanelStructurePRV;
  TXeSkinPanelTitre* PanelTitre;
  TXebsSkinComboBox* ComboNiveau;
  QLabel* LabelTitreApresCombo;
  QWidget* PanelListeEffectif;
  TXeSkinListe* ListeEffectif;
  TXeSkinListe* ListeTotaux;
  QWidget* PanelBtnCalculer;
  TXebsSkinButton* BoutonRegrouper;
  TXebsSkinButton* BoutonDegrouper;
  TXebsSkinButton* BtnCalculNombreStructures;

  std::int32_t NombreClassesNiveau = 0;
  bool ParClasse = false;
  std::unique_ptr<TInfosAffichageStructureClassePrev> DonneesClasse;
  std::unique_ptr<TInfosAffichageStructureMefPrev> DonneesMef;
  // The ranks, in the levels' label order, of the levels a formation has.
  std::vector<std::uint32_t> Niveaux;

  TInfosAffichageStructurePrev& Donnees() const;
  // The rows built again for the level shown (the selection kept by
  // structure number when asked).
  void ActualiserStructures(bool garderSelection);
  void ChoisirNiveauAffiche(int indice);
  void ChangerModeDeCalcul();
  void BasculerDeploiement();
  void Regrouper();
  void Degrouper();
  // Formation mode: the count dialog, the rows built again once it counted.
  void CalculerNombreStructures();
  // How many display rows below a row (from 1) the next structure lacking a
  // number in that column is; 0 for none.
  int LignesJusquAuNombreSuivant(int ligne, int colonne) const;

 private:
  void DefinirColonnes();
  void ChoisirNiveau();
  void RemplirComboNiveau();
  void LireSelection();
  void RestaurerSelection();
  void ActualiserBoutonsRegroupement();
  void Disposer();
  // The row of a list row (the list's own numbering) made current.
  bool AllerALaLigneListe(const TZemCustomList& l, int ligne) const;
  bool EditerNombreStructures(TZemCustomList& l, int col, int ligne);
  // Formation mode: a structure row's cell edited (counts, disciplines,
  // formations).
  void EditerFormation(TZemCustomList& l, int colonne, int col, int ligne, bool& continuer);
  void OuvrirDisciplines(const TZemCustomList& l, int col, int ligne, std::uint32_t structure, bool parGroupe);
  QPoint PointDeCellule(const TZemCustomList& l, int col, int ligne, bool bas) const;
  bool SourisSurCartouche(const TZemCustomList& l, int col, int ligne) const;
  std::string BulleNombre(const TLigneStructurePrev& x, bool groupes) const;
};

namespace FicStructurePRV {
inline TFicheStructurePRV* FicheStructurePRV = nullptr;
// The expand state a new display takes, rewritten by each expand or collapse.
inline bool DeployeParDefaut = true;
// The two settings dialogs; true when validated.
bool ChoisirModeDeCalcul();
bool ChoisirAffichageMatiere(TInfosAffichageStructurePrev& donnees);
void Initialiser();
}  // namespace FicStructurePRV

}  // namespace zem
