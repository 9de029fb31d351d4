#pragma once
// The identity display of a teacher, beside the teachers list (Données ›
// Professeurs › "Liste"): the title names the first selected teacher and
// the teacher identity sheet, lent by its own form, shows him (its
// recruitment half hidden). The display draws nothing of the sheet itself.

#include <cstdint>
#include <functional>

#include "app/FicAffichageZEM.h"

namespace zem {

class TXeSkinPanelTitre;

class TFicheAffichageIdentiteProfesseur : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichageIdentiteProfesseur(QWidget* parent = nullptr);
  ~TFicheAffichageIdentiteProfesseur() override;

  const char* ClasseFiche() const override { return "TFicheAffichageIdentiteProfesseur"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelInfosProfesseur;
  TXeSkinPanelTitre* PanelTitre;
  QWidget* PanelIdentiteProfesseur;

  // The teacher shown (0 none).
  std::uint32_t Professeur() const { return professeur_; }

 private:
  std::uint32_t professeur_ = 0;
};

namespace FicAffIdentiteProfesseur {

inline TFicheAffichageIdentiteProfesseur* Fiche = nullptr;

// The first selected teacher of the teachers list (0 none).
std::uint32_t ProfesseurSelectionne();

// The teacher identity sheet lent to the display: attached to a host (its
// recruitment part shown or not), refreshed for a teacher, detached.
struct TServices {
  std::function<void(QWidget* hote, bool recrutement)> Attacher;
  std::function<void(std::uint32_t professeur)> Actualiser;
  std::function<void()> Detacher;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicAffIdentiteProfesseur
}  // namespace zem
