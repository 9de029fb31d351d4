#pragma once
// The display "Liste" of the disciplines of the services work group: the
// service of every teacher, discipline by discipline, with his subjects
// and courses, what he owes, his overtime and the needs of each
// discipline; the totals under the list, scrolled with it; column "10"
// shows the gap or the weighting as the combo box over its title says; the
// title's button opens the list's settings. Selected course rows show their
// courses in the course sheet.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;

namespace ListeServicesAffichee {
class TListeServices;
}

class TFicheAffichageServiceProfesseur : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichageServiceProfesseur(QWidget* parent = nullptr);
  ~TFicheAffichageServiceProfesseur() override;

  const char* ClasseFiche() const override { return "TFicheAffichageServiceProfesseur"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelAffichageServiceProfesseur;
  TXeSkinPanel* PanelFenetreService;
  TXeSkinPanelTitre* PanelTitreService;
  TXeSkinPanel* PanelListeServices;
  TXeSkinListe* ListeServices;
  TXeSkinPanel* PanelFondTotauxServices;
  TXeSkinListe* ListeTotaux;
  TXebsSkinComboBox* ComboPonderation;

  ListeServicesAffichee::TListeServices& Services() { return *services_; }
  // The totals' widths copied from the services' columns.
  void AjusterColonnesTotaux();

 private:
  void DefinirColonnes();
  void RemplirComboPonderation();
  void PlacerComboPonderation();
  void PanelAffichageServiceProfesseurPreResize();
  void Repeindre();

  std::unique_ptr<ListeServicesAffichee::TListeServices> services_;
  bool enActualisation_ = false;
};

namespace FicAffServiceProfesseur {
inline TFicheAffichageServiceProfesseur* FicheAffichageServiceProfesseur = nullptr;
void Initialiser();
}  // namespace FicAffServiceProfesseur

}  // namespace zem
