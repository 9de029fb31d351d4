#pragma once
// The classes list of the absences work group, beside each display of its
// classes tab (planning, courses not ensured, actualised timetable): the
// classes (their parts under them when deployed) by name with their head
// count, read-only. Its selection is the one of list kind 3, shared with the
// other class lists, and the class or part of the first selected row becomes
// the current resource of the displays. The classes' sort comes back as it
// was when the list is hidden.

#include <QWidget>

#include <cstdint>

#include "ui/controls/vclliste.h"
#include "ui/resources/classes/FicListeClasse.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeAbsenceClasses : public TCustomFicheListeClasses {
  Q_OBJECT

 public:
  explicit TFicheListeAbsenceClasses(QWidget* parent = nullptr);
  ~TFicheListeAbsenceClasses() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeAbsenceClasses; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void MettreAJourBoutonComposantes() override;

  QWidget* PanelFenetreAbsenceClasses;
  TXeSkinPanelTitre* PanelTitreAbsenceClasses;
  QWidget* PanelListeAbsenceClasse;
  TXeSkinListe* ListeAbsenceClasses;

  void ListeAbsenceClassesBoutonDeploiementClick();

 private:
  void PanelFenetreAbsenceClassesPreResize();
  void RemplirControle();
  void ListeAbsenceClassesSurTrierColonnes();

  std::uint8_t triAvant_ = 0;
  bool trie_ = false;
};

namespace FicListeAbsenceClasse {

// The list window registered for every display of the absences' classes tab.
void Initialiser();
void Finaliser();

}  // namespace FicListeAbsenceClasse
}  // namespace zem
