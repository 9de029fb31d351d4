#pragma once
// The disciplinary poles list, beside the planning of a pole (Données >
// Professeurs > Pôles disciplinaires): the poles with their coordinators,
// sorted by either column; the creation row makes a pole, a label cell
// renames it, a coordinator cell chooses its coordinator in the selection
// pop-up, Delete deletes the pole after a question. The pole of the first
// selected row is the one the planning shows.

#include <QWidget>

#include <cstdint>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListePoleDisciplinaire : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TFicheListePoleDisciplinaire(QWidget* parent = nullptr);

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListePoleDisciplinaire; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;

  // The pole of the first selected row becomes the chosen pole; the
  // display is refreshed.
  void PublierSelectionPoles();
  // The chosen pole deleted after the question.
  void SurSuppression();

  QWidget* PanelFenetrePoleDisciplinaire;
  TXeSkinPanelTitre* PanelTitrePoleDisciplinaire;
  QWidget* PanelListePoleDisciplinaire;
  TXeSkinListe* ListePoleDisciplinaire;

 private:
  void PanelFenetrePoleDisciplinairePreResize();
  TProcEditionColonne EditionLibelle();
  TProcEditionColonne EditionCoordinateur();
  bool publication_ = false;
};

namespace FicListePoleDisciplinaire {
// The list kind of the poles.
inline constexpr std::uint8_t GenreListePoles = 14;
void Initialiser();
}  // namespace FicListePoleDisciplinaire

}  // namespace zem
