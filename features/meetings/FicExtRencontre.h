#pragma once
// The extraction dialog of the meetings (menu Extraction, "Définir une
// extraction…", once a meeting session is chosen): the meetings of the
// current session extracted by length, by the teacher's and the parents'
// wishes, by states, by subjects and resources (all of them or at least
// one) and by minutes chosen in a grid of the session's hours; its three
// buttons make the extraction exactly those meetings, add them to it or
// take them out of it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "features/meetings/WinExtRencontre.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace zem {

class TCustomGrille;
class TXeSkinCheckBox;
class TXeSkinRadioButton;
class TXebsSkinButton;

class TFicheExtractionRencontres : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheExtractionRencontres(QWidget* owner = nullptr);
  ~TFicheExtractionRencontres() override;

  QLabel* LabelDuree;
  QComboBox* ComboBoxDuree;
  QComboBox* ComboBoxProfesseur;
  QComboBox* ComboBoxResponsable;
  TXeSkinCheckBox* CheckBoxVerrouilles;
  TXeSkinCheckBox* CheckBoxPlaces;
  TXeSkinCheckBox* CheckBoxNonPlaces;
  TXeSkinCheckBox* CheckBoxEchec;
  QLabel* LabelPlaces;
  TXebsSkinButton* BtnPlaces;
  TCustomGrille* GrilleExtractionRencontre;
  // Subjects, teachers, students, parents, rooms.
  std::array<QListWidget*, 5> Listes{};
  std::array<TXebsSkinButton*, 5> BtnAjouterRessource{};
  TXeSkinRadioButton* BtnRadioAuMoinsUneRessource;
  TXeSkinRadioButton* BtnRadioToutesLesRessources;
  QWidget* PanelNbRessources;
  TXeSkinCheckBox* CheckBoxDepuisListeRencontre;
  TXebsSkinButton* BtnExtraire;
  TXebsSkinButton* BtnAjouter;
  TXebsSkinButton* BtnEnlever;
  TXebsSkinButton* BtnAnnuler;

  TExtractionRencontre& Extraction() { return *extraction_; }
  const WinExtRencontre::TCasesEtats& Cases() const { return cases_; }

  // The handlers (also driven by the tests).
  void BtnExtraireClick(int tag);
  void CheckBoxEtatClick(int caseEtat);
  void BtnPlacesClick();
  void AjouterRessources(int liste, const std::vector<std::uint32_t>& ressources);
  void RetirerRessourceSelectionnee(int liste);
  // The grid's cell of column c and row r pressed, moved over, released.
  void GrilleMouseDown(int c, int r);
  void GrilleMouseMove(int c, int r);
  void GrilleMouseUp();
  void MettreAJourRessources();
  // The item chosen in a resources list (not the subjects'), which stays
  // chosen while resources are added and goes with the Delete key; choosing
  // it again in the selection window only drops the mark.
  struct TElementMarque {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    bool operator==(const TElementMarque&) const = default;
  };
  const std::optional<TElementMarque>& ElementMarque() const { return elementMarque_; }

 private:
  void RemplirCombos();
  void CreerGrille();
  void MontrerCases();
  void ChoisirRessources(int liste);
  std::int32_t MinuteDeLaCellule(int c, int r) const;
  void MarquerRectangle(int c, int r);

  std::unique_ptr<TExtractionRencontre> extraction_;
  WinExtRencontre::TCasesEtats cases_;
  std::int32_t debutSession_ = 0, dureeSession_ = 0;
  bool enSelection_ = false, modeSelection_ = false;
  int colonneDebut_ = 0, ligneDebut_ = 0;
  std::optional<TElementMarque> elementMarque_;
  bool enMiseAJour_ = false;
};

namespace FicExtRencontre {

// Opens the dialog over the current session; true when an extraction ran.
bool DefinirExtractionRencontres();
void Initialiser();

}  // namespace FicExtRencontre
}  // namespace zem
