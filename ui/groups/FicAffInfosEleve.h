#pragma once
// The student sheet display, beside the students list (Données › Élèves ›
// "Fiche", and Rencontres › Parents et élèves › "Fiche"): the first selected
// student in name order, in two tabs, identity and schooling, and
// guardians. It draws neither sheet: it lends each tab's panel to the sheet
// of that tab while the tab is shown. The tab last shown is shown again
// when the display comes back.

#include <cstdint>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TAffichageZEMTabs;
class TXebsSkinPageControl;
class TXebsSkinTabSheet;
class TXeSkinPanelTitre;

class TFicheAffichageInfosEleve : public TFormAffichageZEM {
  Q_OBJECT

 public:
  // `rencontres`: the meetings' instance (its own form).
  explicit TFicheAffichageInfosEleve(bool rencontres = false, QWidget* parent = nullptr);
  ~TFicheAffichageInfosEleve() override;

  const char* ClasseFiche() const override {
    return rencontres_ ? "TFicheAffichageInfosEleve.Rencontres" : "TFicheAffichageInfosEleve";
  }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  void Attacher(QWidget* hote) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelInfosEleve;
  TXeSkinPanelTitre* PanelTitre;
  TXebsSkinPageControl* OngletInfosEleve;
  TXebsSkinTabSheet* TabIdentite;
  TXebsSkinTabSheet* TabResponsable;
  QWidget* PanelIdentiteEleve;
  QWidget* PanelResponsable;
  QLabel* PanelMessage;

  void OngletInfosEleveChange();

 private:
  bool rencontres_;
  // The tab record of the display entered (the tab shown last is kept
  // there); null while none is entered or it keeps no tab.
  TAffichageZEMTabs* onglets_ = nullptr;
};

namespace FicAffInfosEleve {

inline TFicheAffichageInfosEleve* Fiche = nullptr;
inline TFicheAffichageInfosEleve* FicheRencontres = nullptr;
// True while a student sheet display is entered.
inline bool Entre = false;

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosEleve
}  // namespace zem
