#pragma once
// The meetings' unavailability display: for the current session, the
// minutes the session itself is closed (its pauses, shown beside the
// sessions list, with the two inter-meeting durations), or those the
// selected teachers or parents cannot meet. The user paints rectangles of
// 5-minute cells with the mouse: a painting that starts on a free minute
// closes the painted minutes, one that starts on a closed minute opens
// them again.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace zem {

class TCustomGrille;
struct TSessionRencontre;
class TXeCustomGrille;
class TXeSkinPanelTitre;

class TFicheAffIndisponibiliteRencontre : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffIndisponibiliteRencontre();
  ~TFicheAffIndisponibiliteRencontre() override;
  const char* ClasseFiche() const override { return "TFicheAffIndisponibiliteRencontre"; }

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelIndispoRencontre;
  QLabel* LabelMessage;
  QGroupBox* GBDureeInterRencontres;
  QLabel *LabelCommentaireInterRencontres, *LabelProfesseurs, *LabelResponsables;
  QComboBox *ComboDureeInterRencontreProfesseurs, *ComboDureeInterRencontreResponsables;
  TXeCustomGrille* GrilleDisponibilite;
  TXeSkinPanelTitre* PanelTitreGrille;

  std::uint8_t GenreIndisponibilite() const { return genre_; }
  const std::vector<std::uint32_t>& Elements() const { return elements_; }
  // A painting from one grid minute to another, as the mouse does it.
  void Peindre(std::int32_t ancre, std::int32_t courante);
  // The combo of a duration chose an item (tag 0 teachers, 1 parents).
  void ComboDureeInterRencontresChange(int tag, int index);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DessinerCellule(TCustomGrille& grille, int x, int y, const QRect& r);
  void Disposer();
  std::int32_t MinuteGrille(int colonne, int ligne) const { return colonne * 60 + ligne * 5; }
  std::int32_t MinuteJournee(std::int32_t minuteGrille) const;
  // The parents shown for a selected student; `seul` when he is the only one.
  std::vector<std::uint32_t> ParentsMontres(std::uint32_t eleve, bool seul) const;
  std::string Titre(const TSessionRencontre& s) const;

  std::uint8_t genre_ = 1;
  std::vector<std::uint32_t> elements_;
  std::vector<std::uint32_t> masque_;
  bool enSaisie_ = false, rendreDisponible_ = false;
  std::int32_t minuteAncre_ = 0, minuteCourante_ = 0;
};

namespace FicAffGrilleIndisponibiliteRencontre {

void Initialiser();
void Finaliser();

}  // namespace FicAffGrilleIndisponibiliteRencontre
}  // namespace zem
