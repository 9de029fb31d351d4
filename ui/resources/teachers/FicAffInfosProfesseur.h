#pragma once
// The teacher information display (Services › Professeurs › "Fiche"): for
// the teacher selected in the list beside it, two tabs, his identity sheet
// and his teaching sheet, each lent by its own form while its tab is shown.
// The tab shown is remembered; in consultation the identity tab needs the
// permission to show personal details. The title's settings button (on the teaching
// tab) chooses whether courses of zero weighting count. File › Print prints
// the service statements.

#include <cstdint>

#include "app/FicAffichageZEM.h"

namespace zem {

class TAffichageZEMTabs;
class TXeSkinPanelTitre;
class TXebsSkinPageControl;

class TFicheAffichageInfosProfesseur : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichageInfosProfesseur(QWidget* parent = nullptr);
  ~TFicheAffichageInfosProfesseur() override;

  const char* ClasseFiche() const override { return "TFicheAffichageInfosProfesseur"; }
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  void OngletInfosProfesseurChange();
  // A field of a sheet being typed is validated, and the tab is not
  // changed by the same click (true then).
  bool TerminerSaisieEnCours();
  void PanelTitreConfigurationClick();

  QWidget* PanelInfosProfesseur;
  TXeSkinPanelTitre* PanelTitre;
  TXebsSkinPageControl* OngletInfosProfesseur;
  QWidget* PanelIdentiteProfesseur;
  QWidget* PanelEnseignementProfesseur;
  std::uint32_t Professeur() const { return professeur_; }

 private:
  std::uint32_t professeur_ = 0;
  // The tab record of the display entered (the tab shown last is kept
  // there); null while none is entered or it keeps no tab.
  TAffichageZEMTabs* onglets_ = nullptr;
};

namespace FicAffInfosProfesseur {

inline TFicheAffichageInfosProfesseur* Fiche = nullptr;

// The identity tab is shown unless the base is consulted by a mode that
// does not show the teachers' personal details.
bool IdentiteAutorisee();

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosProfesseur
}  // namespace zem
