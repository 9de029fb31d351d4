#pragma once
// The guardian tabs of the meetings work group: a display whose only
// content is one tab per guardian of the first selected student, in which
// it hosts a meetings display (the guardians' availability, the meetings
// grid, the meetings wishes or the meetings list) for the guardian
// addressed; both guardians addressed together, the hosted display fills the
// whole display without tabs. The four displays are built alike and differ
// in the display they host, their names and one message.

#include <cstdint>
#include <functional>
#include <string>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXebsSkinPageControl;

// The display a guardian tab form hosts.
enum class TGenreOngletResponsable : std::uint8_t {
  Disponibilite,
  Grille,
  Desideratas,
  ListeRencontre
};

class TFicheAffichageOngletResponsable : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichageOngletResponsable(TGenreOngletResponsable genre,
                                            QWidget* parent = nullptr);
  ~TFicheAffichageOngletResponsable() override;

  const char* ClasseFiche() const override;
  TGenreOngletResponsable Genre() const { return genre_; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelAffichageOngletResponsable;
  QLabel* LabelSansSelection;
  TXebsSkinPageControl* PageControlResponsable;
  QWidget* PanelResponsable1;
  QWidget* PanelResponsable2;

  TFormAffichageZEM* AffichageHeberge() const { return heberge_; }
  // What a click on a tab does: that guardian addressed, then a refresh.
  void PageControlResponsableChange();

 private:
  void Heberger(QWidget* hote);
  void Liberer();
  TGenreOngletResponsable genre_;
  TFormAffichageZEM* heberge_ = nullptr;
};

namespace FicAffOngletResponsableRencontre {

// True between Entrer and Sortir, for the meetings' code.
inline bool DisponibiliteEntree = false;
inline bool GrilleEntree = false;
inline bool DesideratasEntree = false;
inline bool ListeRencontreEntree = false;

// The displays hosted (of the meetings), made for the tabs; and whether a
// student of the meetings' students list has no guardian.
struct TServices {
  std::function<TFormAffichageZEM*()> CreerDisponibilite;
  std::function<TFormAffichageZEM*()> CreerGrille;
  std::function<TFormAffichageZEM*()> CreerDesideratas;
  std::function<TFormAffichageZEM*()> CreerListeRencontre;
  std::function<bool()> ExisteEleveSansResponsable;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicAffOngletResponsableRencontre
}  // namespace zem
