#pragma once
// The display of every president, student and parent delegate and other
// participant of the base (Conseils de classe, tab Participants): the
// participants list under its title, where they are created, edited and
// deleted whatever session they sit in.

#include <cstdint>

#include "app/FicAffichageZEM.h"

namespace zem {

class TXeSkinPanelTitre;

class TFicheAffichageConseilAutreParticipant : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffichageConseilAutreParticipant();
  ~TFicheAffichageConseilAutreParticipant() override;
  const char* ClasseFiche() const override { return "TFicheAffichageConseilAutreParticipant"; }

  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelFenetreParticipantsSession;
  TXeSkinPanelTitre* PanelTitreParticipantsSession;
  QWidget* PanelListeParticipants;

 private:
  void Disposer();
};

namespace FicAffConseilAutreParticipant {

TFicheAffichageConseilAutreParticipant* Instance();
void Initialiser();
void Finaliser();

}  // namespace FicAffConseilAutreParticipant
}  // namespace zem
