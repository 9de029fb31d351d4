#pragma once
// The display "Par discipline" of the distribution tab of the data work
// group: discipline by discipline, the time each teacher brings, the time
// given to him inside and outside his discipline, his overtime and his time
// left unfilled, the time nobody takes yet, and the totals of the base
// under the list. A teacher line selected shows his services beside the
// list. Entering the display brings the distribution in line with the
// courses; the display only reads the base afterwards.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "model/repartition/WinAffRepartitionParDiscipline.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TZemCustomList;

class TFicheRepartitionParDiscipline : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheRepartitionParDiscipline(QWidget* parent = nullptr);
  ~TFicheRepartitionParDiscipline() override;

  const char* ClasseFiche() const override { return "TFicheRepartitionParDiscipline"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }

  TXeSkinPanel* PanelRepartitionParDiscipline;
  TXeSkinPanelTitre* TitreDiscipline;
  TXeSkinListe* ListeInfosDiscipline;
  TXeSkinListe* ListeCumul;
  TXeSkinPanelTitre* PanelTitreService;
  TXeSkinListe* ListeServices;

  // What the lists show.
  const WinAffRepartitionParDiscipline::TLignesDisciplines& Lignes() const { return lignes_; }
  const std::vector<WinAffRepartitionParDiscipline::TLigneService>& Services() const {
    return services_;
  }

 private:
  void DeclarerColonnes();
  void ListeInfosDisciplineSurSelection();
  void PanelRepartitionParDisciplinePreResize();
  const WinAffRepartitionParDiscipline::TLigneDiscipline* LigneDe(const TZemCustomList& l,
                                                                  int ligne) const;

  WinAffRepartitionParDiscipline::TLignesDisciplines lignes_;
  std::vector<WinAffRepartitionParDiscipline::TLigneService> services_;
};

namespace FicAffRepartitionParDiscipline {
inline TFicheRepartitionParDiscipline* FicheRepartitionParDiscipline = nullptr;
void Initialiser();
}  // namespace FicAffRepartitionParDiscipline

}  // namespace zem
