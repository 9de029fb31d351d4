#pragma once
// The teachers list of the meetings' work group (tab Professeurs): under
// the session and class chooser, each teacher with his room in the session
// and his load there (the time of his meetings to be held against the
// session's length). Its selection (list kind 2) is the teachers whose
// wishes and meetings the displays beside it show.

#include <QWidget>

#include <cstdint>

#include "ui/resources/teachers/FicListeProfesseur.h"

namespace zem {

class TFIcheChoixSessionRencontre;
class TPanneauRencontresNonPlacees;

class TFicheListeProfesseurRencontre : public TFicheListeDeProfesseurs {
  Q_OBJECT

 public:
  explicit TFicheListeProfesseurRencontre(QWidget* parent = nullptr);
  ~TFicheListeProfesseurRencontre() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeProfesseurs; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreProfesseurs;
  TXeSkinPanelTitre* PanelTitreProfesseurs;
  TFIcheChoixSessionRencontre* PanelChoixSession;
  TXeSkinListe* ListeProfesseurs;
  // The unplaced meetings, under the list while the display asks for them.
  TPanneauRencontresNonPlacees* PanelRencontreNonPlace;

 private:
  void PanelFenetreProfesseursPreResize();
  void Remplir();
  TProcEditionColonne EditionSalle();
  std::uint16_t options_ = 0;
};

namespace FicListeProfesseurRencontre {
void Initialiser();
}  // namespace FicListeProfesseurRencontre

}  // namespace zem
