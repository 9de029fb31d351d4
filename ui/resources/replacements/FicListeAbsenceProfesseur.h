#pragma once
// The teachers list of the absences work group, beside each of its displays
// (absences grid and list, replacement settings, summary of replacements,
// courses not ensured, updated timetable): the extracted teachers in six
// columns of the teacher catalogue (civility, name, half-days of absence,
// potential substitute, priority-1 hours, gaps), read-only but for the
// substitute's mark and priority-1 hours. The teacher of the first selected
// row becomes the current resource of the displays.

#include <QWidget>

#include <cstdint>
#include <memory>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeAbsenceProfesseurs : public TFicheListeDeProfesseurs {
  Q_OBJECT

 public:
  explicit TFicheListeAbsenceProfesseurs(QWidget* parent = nullptr);
  ~TFicheListeAbsenceProfesseurs() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeAbsenceProfesseurs; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  bool EnGras(std::uint32_t professeur) const override;
  void Masquer() override;

  QWidget* PanelFenetreAbsenceProfesseurs;
  TXeSkinPanelTitre* PanelTitreAbsenceProfesseurs;
  QWidget* PanelListeAbsenceProfesseurs;
  TXeSkinListe* ListeAbsenceProfesseurs;

 private:
  void PanelFenetreAbsenceProfesseursPreResize();
  void RemplirControle();
  TProcEditionColonne Edition(std::uint8_t indice);
  void PublierSelectionProfesseurs(bool actualiser);

  std::uint8_t triAvant_ = WinAffProfesseur::ColProfNom;
  bool publication_ = false;
};

namespace FicListeAbsenceProfesseur {

// The list window registered for every display of the absences' teachers tab.
void Initialiser();
void Finaliser();

}  // namespace FicListeAbsenceProfesseur
}  // namespace zem
