#pragma once
// The meetings list of the session (the Rencontres tab of the meetings'
// work group): the meetings to be held and extracted, under the session and
// class chooser, sorted by a column; the duration, priority and subject
// cells are edited in place, the Delete key deletes. Its selection (list
// kind 12) is the meetings' selection summary. The cells of every list of
// meetings are drawn here, by column name.

#include <QWidget>

#include <cstdint>
#include <string>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TCanevas;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TFIcheChoixSessionRencontre;
class TPanneauRencontresNonPlacees;

// What a list window of meetings answers the display framework, its rows
// being those of the meetings' row store: the meetings of the selected rows
// (sorted), the rows of a selection of meetings, a meeting as the resource
// of its row, the counts.
class TCustomFicheListeRencontres : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TCustomFicheListeRencontres(QWidget* parent = nullptr);
  ~TCustomFicheListeRencontres() override;

  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
};

class TFicheListeRencontre : public TCustomFicheListeRencontres {
  Q_OBJECT

 public:
  explicit TFicheListeRencontre(QWidget* parent = nullptr);
  ~TFicheListeRencontre() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeRencontres; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelListeRencontre;
  TXeSkinPanelTitre* PanelTitreRencontre;
  TFIcheChoixSessionRencontre* PanelChoixSession;
  TXeSkinListe* ListeRencontres;
  // The unplaced meetings, under the list while the display asks for them.
  TPanneauRencontresNonPlacees* PanelRencontreNonPlace;

  // The rows selected became the selection.
  void SelectionChangee();
  // A list of meetings made as they all are: no creation row, several rows
  // selected, one sort cursor, deletion and edits outside consultation.
  static void PreparerListeRencontres(TXeSkinListe& liste);
  // The Delete key or a drag out of the list asks for a deletion.
  static bool SuppressionDemandeeRencontres(const TXeSkinListe& liste) {
    return SuppressionDemandee(liste);
  }

 private:
  void PanelListeRencontrePreResize();
  std::uint16_t options_ = 0;
  bool publication_ = false;
};

namespace FicListeRencontre {

// A column of a meetings list, drawn from the row store of the meetings'
// lists by its name (one of WinAffRencontre::Colonnes); an edit procedure
// of the name's own, or none.
void AjouterColonneRencontre(TXeSkinListe& liste, const std::string& nom, int largeur,
                             const std::string& titre, TProcEditionColonne edition,
                             const std::string& bulle, const std::string& groupe = {});
// The edit procedures of the duration, subject and priority cells.
TProcEditionColonne EditionDuree();
TProcEditionColonne EditionMatiere();
TProcEditionColonne EditionPriorite();
// The meeting of a row of a list (0 for none).
std::uint32_t RencontreDeLaLigne(const TZemCustomList& liste, int ligne);
// The meetings of the selected rows.
std::vector<std::uint32_t> RencontresDesLignesSelectionnees(const TXeSkinListe& liste);
// The hint of a cell (a data row from 1).
std::string BulleDeLaCellule(TXeSkinListe& liste, int colonne, int ligne);
// The rows of the summary's meetings selected.
void SelectionnerRencontresDuResume(TXeSkinListe& liste);
// The picture of a meeting's state (0 failed to 4 not placed) centred in a
// rectangle: the lists' state cells and the meeting sheet.
void DessinerEtat(TCanevas& cv, const QRect& r, std::uint8_t etat);

void Initialiser();
void Finaliser();

}  // namespace FicListeRencontre
}  // namespace zem
