#pragma once
// The display "Liste" of the classes of the services work group: class by
// class and part by part, the subjects each is taught and, under each, the
// courses with their teachers, modality, other resources, alternation and
// durations. Selected course rows show their courses in the course sheet.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;

namespace ListeServicesAffichee {
class TListeServices;
}

class TFicheAffichageServiceClasse : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichageServiceClasse(QWidget* parent = nullptr);
  ~TFicheAffichageServiceClasse() override;

  const char* ClasseFiche() const override { return "TFicheAffichageServiceClasse"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelAffichageServiceClasse;
  TXeSkinListe* ListeServices;
  TXeSkinPanelTitre* PanelTitreService;

  ListeServicesAffichee::TListeServices& Services() { return *services_; }

 private:
  void PanelAffichageServiceClassePreResize();

  std::unique_ptr<ListeServicesAffichee::TListeServices> services_;
  bool enActualisation_ = false;
};

namespace FicAffServiceClasse {
inline TFicheAffichageServiceClasse* FicheAffichageServiceClasse = nullptr;
void Initialiser();
}  // namespace FicAffServiceClasse

}  // namespace zem
