#pragma once
// The free-room search display of the rooms and courses tabs: the user gives
// a duration, every week or by fortnight, a least capacity and the rooms to
// search; the week grid shows at each start place how many rooms are free
// (each cell split into its weeks A and B by fortnight); a place chosen on
// the grid lists its rooms, and the rooms chosen there make a course of the
// subject chosen at that place. From the courses tab, with one course
// selected, the search is made for that course (its duration, week kind and
// weeks) and the course is placed with the rooms chosen.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "framework/controles/ListeGeometrie.h"
#include "ui/resources/rooms/WinLibre.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TXeCustomGrille;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TXeSkinGroupBox;
class TXeSkinRadioButton;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinSpinEdit;

class TFicheAffRechercheSalleLibre : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffRechercheSalleLibre(QWidget* parent = nullptr);
  ~TFicheAffRechercheSalleLibre() override;

  const char* ClasseFiche() const override { return "TFicheAffRechercheSalleLibre"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelSalleLibre;
  TXeSkinPanelTitre* PanelTitreSalleLibre;
  TXeSkinPanelTitre* TitreGrille;
  TXeCustomGrille* GrilleSalles;
  TXeSkinPanelTitre* TitreListeSalles;
  TXeSkinListe* RechercheListeSalles;
  TXeSkinGroupBox* GroupeRechercheSalle;
  TXeSkinRadioButton* SallesExtraites;
  TXeSkinRadioButton* SallesSelectionnees;
  TXeSkinRadioButton* ToutesLesSalles;
  TXeSkinRadioButton* PanelHebdomadaire;
  TXeSkinRadioButton* PanelQuinzaine;
  QLabel* LabelDuree;
  TXebsSkinComboBox* SaisieDuree;
  QLabel* LabelEffectif;
  TXebsSkinSpinEdit* Effectif;
  TXebsSkinButton* Rechercher;
  QWidget* PanelMatiereCours;
  QLabel* Label1;
  TXebsSkinComboBox* MatiereDuCours;
  QWidget* PanelInfos;
  QLabel* CaptionInfos;
  TXebsSkinButton* PlacerCreerLeCours;

  // The search command, the choice of a place (day, place of the day, the
  // half: 1 weeks A or every week, 2 weeks B), the course made or placed.
  void RechercherClick();
  void ChoisirPlace(int jour, int placeDuJour, std::uint8_t moitie);
  void PlacerCreerLeCoursClick();

  bool ModeCours() const { return recherche_.Cours != 0; }
  const WinLibre::TResultatsSalles& Resultats() const { return resultats_; }
  std::int32_t PlaceChoisie() const { return place_; }
  // The rooms of the rows of the rooms list (the chosen place's entries).
  const std::vector<std::uint32_t>& SallesDeLaPlace() const;
  // What a cell of the grid writes (the distinct free rooms; empty: none).
  std::string TexteCellule(int jour, int placeDuJour, std::uint8_t moitie) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  void ToutReinitialiser();
  void MajMatieres();
  void DessinerCellule(TCustomGrille& grille, int colonne, int ligne, const QRect& rect);
  void SourisGrille(int x, TListCoord cellule, bool deplacement);
  void RemplirListe();
  void SelectionListe();
  std::uint8_t MoitieDuPoint(int x, TListCoord cellule) const;
  std::int32_t DureeChoisie() const;

  WinLibre::TRechercheSalles recherche_;
  WinLibre::TResultatsSalles resultats_;
  std::int32_t place_ = WinLibre::AucunePlace;
  std::uint8_t moitie_ = 1;
  int ligneCliquee_ = -1;
  bool glisse_ = false;
  bool actif_ = false;
  bool genreCours_ = false;  // shown in the courses tab
  std::vector<std::uint32_t> matieres_;
};

namespace FicAffRechercheSalleLibre {

inline TFicheAffRechercheSalleLibre* FicheAffRechercheSalleLibre = nullptr;
void Initialiser();
void Finaliser();

}  // namespace FicAffRechercheSalleLibre
}  // namespace zem
