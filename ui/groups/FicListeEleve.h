#pragma once
// The students list display: the students the filter extracted (by class,
// group or level), in the columns of the student catalogue, with a filter
// bar above, a creation row (name, first name, birth date, sex), edits in
// place and deletion, and beside it the parts and groups of the selected
// student. Its selection is kept by student in list kind 4.

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/DateHeure.h"
#include "ui/controls/vclliste.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/lists/WinCustomFicheListe.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeEleves : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TFicheListeEleves(QWidget* parent = nullptr);
  ~TFicheListeEleves() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeEleves; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) override;

  WinAffEleve::TSourceEleves* Lignes() const { return lignes_.get(); }

  QWidget* PanelFenetreEleves;
  TXeSkinPanelTitre* PanelTitreEleves;
  QWidget* PanelFiltre;
  QComboBox* ComboTypeFiltre;
  QComboBox* ComboChoixFiltre;
  QWidget* PanelListeEleves;
  TXeSkinListe* ListeEleves;
  QWidget* PanelPartie;
  QLabel* PanelNomEleve;
  QListWidget* ListePartie;
  QListWidget* ListeGroupe;

  void ComboTypeFiltreChange(int index);
  void ComboChoixFiltreChange(int index);

 private:
  void ListeElevesSurSelection();
  void ListeElevesSurTrierColonnes();
  void PanelFenetreElevesPreResize();
  void RemplirControle();
  void RemplirFiltre();
  void ActualiserPartiesEtGroupes();
  TProcEditionColonne Edition(std::uint8_t colonne);
  const WinAffEleve::TLigneEleve* LigneDe(int ligne) const;
  void PublierSelectionEleves(bool actualiser);

  std::unique_ptr<WinAffEleve::TSourceEleves> lignes_;
  std::uint16_t options_ = 0;
  bool remplissage_ = false;
  // The creation row's record while it is typed.
  std::string nom_, prenom_;
  TDateTime date_ = 0;
};

namespace FicListeEleve {

// A class chosen in a pop-up at the cursor: -1 when none was, 0 the none
// row, else the class.
std::int64_t ChoisirClasse();
// A regime (exit regime when `sortie`) chosen likewise: -1 when none was.
std::int64_t ChoisirRegime(bool sortie);
// A date typed as dd/mm/yyyy (or dd/mm/yy); false when it is none.
bool LireDate(const std::string& texte, TDateTime& date);

void Initialiser();
void Finaliser();

}  // namespace FicListeEleve
}  // namespace zem
