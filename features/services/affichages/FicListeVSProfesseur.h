#pragma once
// The teachers' service sheets beside the displays of the teachers tab of
// the services work group: every teacher with his grade, echelon,
// assignment, service modality, inspection, function and support next to
// his service figures, under two title rows (the grade and the assignment
// columns share a title over their own). Its cells are entered in the
// services work group only, and never in consultation; an entry of an
// empty cell carries on down the column to the next teacher whose cell is
// empty. Showing it sorts the teachers by name; hiding it gives the teacher
// lists their sort column back.

#include <QWidget>

#include <cstdint>

#include "ui/resources/teachers/FicListeProfesseur.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeVSProfesseurs : public TFicheListeDeProfesseurs {
  Q_OBJECT

 public:
  explicit TFicheListeVSProfesseurs(QWidget* parent = nullptr);

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeVSProfesseurs; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreVSProfesseurs;
  TXeSkinPanelTitre* PanelTitreVSProfesseurs;
  QWidget* PanelListeVSProfesseurs;
  TXeSkinListe* ListeVSProfesseurs;

  void ListeVSProfesseursSurTrierColonnes();

 private:
  void RemplirControle();
  void PanelFenetreVSProfesseursPreResize();
  // The two title rows of a column shown at a column of the grid.
  void DessinerTitre(std::uint8_t indice, const std::string& nom, int colonne, int ligne,
                     const QRect& r);
  // The entry of a service-sheet cell.
  TProcEditionColonne EditionVS(std::uint8_t indice);
  void PublierSelectionProfesseurs(bool actualiser);

  // The teachers' sort column as it was when the window was shown.
  std::uint8_t triSauve_ = 0;
  bool affichee_ = false;
};

namespace FicListeVSProfesseur {

// The window registered for the displays of the teachers tab of the
// services work group, the date pop-up of the service sheets installed.
void Initialiser();
void Finaliser();

}  // namespace FicListeVSProfesseur
}  // namespace zem
