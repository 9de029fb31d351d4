#pragma once
// The links display of a part of class, beside the classes list: for the
// part selected there, every other part of its class, each with the link
// that keeps their courses apart (two parts linked are never taught at the
// same time). A click on the link cell removes a link the user made, or
// makes one unless a group or a course joins the two parts; a link that
// students shared by both parts make compulsory stays, its cell shaded.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffLiens : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffLiens(QWidget* parent = nullptr);
  ~TFicheAffLiens() override;

  const char* ClasseFiche() const override { return "TFicheAffLiens"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelLiens;
  QLabel* PanelMessageLiens;
  QWidget* PanelFenetreLiens;
  TXeSkinPanelTitre* PanelTitreLiens;
  TXeSkinListe* ListeLiens;

  // The part chosen (0: none) and the other parts of its class, a row each.
  std::uint32_t PartieA() const { return partieA_; }
  const std::vector<std::uint32_t>& Parties() const { return parties_; }
  // The link cell of a row (from 1) toggled as a click on it does; nothing
  // in consultation mode.
  void ListeLiensSurRequeteEdition(int rang);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  std::uint32_t PartieDuRang(int rang) const;
  std::uint32_t partieA_ = 0;
  std::vector<std::uint32_t> parties_;
  bool entre_ = false;
};

namespace FicAffLiens {

inline TFicheAffLiens* FicheAffLiens = nullptr;

// The part of the classes list's only selected item; 0 when none is
// selected, several are, or it is no part.
std::uint32_t PartieSelectionnee();

void Initialiser();
void Finaliser();

}  // namespace FicAffLiens
}  // namespace zem
