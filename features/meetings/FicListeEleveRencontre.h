#pragma once
// The students of the current meeting session (tabs Parents et élèves and
// Élèves of the meetings' work group): those who have meetings in it and
// the students of its classes (or of the chosen class) who have none,
// under the session and class chooser; a student without any parent is
// marked. Choosing students sets those the meeting views follow, and which
// of their parents.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "features/meetings/WinAffRencontre.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TFIcheChoixSessionRencontre;
class TPanneauRencontresNonPlacees;

class TFicheEleveRencontre : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TFicheEleveRencontre(QWidget* parent = nullptr);
  ~TFicheEleveRencontre() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeEleves; }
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

  QWidget* PanelFenetreEleves;
  TXeSkinPanelTitre* PanelTitreEleves;
  TFIcheChoixSessionRencontre* PanelChoixSession;
  TXeSkinListe* ListeEleves;
  // The unplaced meetings, under the list while the display asks for them.
  TPanneauRencontresNonPlacees* PanelRencontreNonPlace;

  const std::vector<WinAffRencontre::TEleveSession>& Eleves() const { return eleves_; }
  // The students chosen: the views follow them and their parents.
  void PrendreEleveSelectionne(bool actualiser);

 private:
  void PanelFenetreElevesPreResize();
  std::vector<WinAffRencontre::TEleveSession> eleves_;
  bool publication_ = false;
};

namespace FicListeEleveRencontre {
// A student of the list is marked: neither of his parents exists.
bool ExisteEleveSansResponsable();
void Initialiser();
}  // namespace FicListeEleveRencontre

}  // namespace zem
