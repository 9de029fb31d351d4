#pragma once
// The disciplinary poles list, beside the planning of a pole (Données >
// Professeurs > Pôles disciplinaires): the poles with their coordinators,
// sorted by either column; the creation row makes a pole, a label cell
// renames it, a coordinator cell chooses its coordinator in the selection
// pop-up, Delete deletes the pole after a question. The pole of the first
// selected row is the one the planning shows.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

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

class TFicheSelection;

namespace FicListePoleDisciplinaire {
// The list kind of the poles.
inline constexpr std::uint8_t GenreListePoles = 14;
// The selection pop-up prepared for teachers shows one column: a tick box
// before each ticked teacher, the teacher's name and first name, the title
// and the text of the default teacher's row given.
void ColonneProfesseurs(TFicheSelection& f, const std::string& titre, const std::string& aucun);
// The pop-up shown beside a third of the screen's width and two thirds of
// its height, the teachers its fill chose ticked; a click on a row ticks
// its teacher alone (unSeul) or flips its tick, the first row unticking
// every teacher. The ticked teachers, or false when cancelled.
bool ChoisirProfesseurs(TFicheSelection& f, bool unSeul, std::vector<std::uint32_t>& professeurs);
void Initialiser();
}  // namespace FicListePoleDisciplinaire

}  // namespace zem
