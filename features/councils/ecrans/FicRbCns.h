#pragma once
// The councils window: a small floating window, above the others, that
// lists the selected councils' participants kind by kind (president,
// principal teacher, teachers, class, delegates, parents, others, room)
// from the councils rubric. While the current council is dragged on the
// planning, each participant busy at the tried place is written in red
// (compulsory and busy where he is compulsory too, unavailable, or held by
// a priority course) or orange, with a lock for a locked council, a blue
// dot where he is compulsory, the unavailable colour and a mark for a
// priority course; a legend explains them.

#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace zem {

struct TLigneParticipant;

class TFicheConseils : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheConseils(QWidget* parent = nullptr);
  ~TFicheConseils() override;

  // Shown with the rubric's rows; with no council selected only when
  // `montrerSiVide` is false.
  void AfficherRubrique(bool montrerSiVide);
  // Repainted after a change made through the planning.
  void RafraichirRubrique();
  // The council block dragged on the planning, tried at this place (-1: no
  // drag).
  void DefinirPlaceGlissee(std::int32_t place);
  std::int32_t PlaceGlissee() const { return placeGlissee_; }
  // The title ("2 conseils") and the information line.
  std::string TexteTitre() const;
  std::string TexteInformations() const;
  // A row's name and colour as drawn (0 for black).
  std::string NomLigne(const TLigneParticipant& l) const;
  std::uint32_t CouleurNom(const TLigneParticipant& l) const;

  QPushButton *BoutonFermer, *BtnLegende, *EnvoiCourrier, *EnvoiSMS;
  QLabel *LabelTitre, *LabelDureeEtDate, *LabelMaxDepasse;
  QWidget* MultiListes;
  QWidget* PanelLegende;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Disposer();
  std::int32_t placeGlissee_ = -1;
  QPoint prise_;
};

namespace FicRbCns {

// The window made at start-up (none before).
TFicheConseils* Fiche();
// The window made (the one before freed), above that parent.
TFicheConseils* Creer(QWidget* parent);
// A row of the window activated (rank from 0 over every row): a kind's
// heading adds to the selected councils, a person or room is replaced, both
// through the chooser; removed by the Delete key.
void ActiverLigneConseils(int rang);
void RetirerLigneConseils(int rang);
void Masquer();
void Initialiser();
void Finaliser();

}  // namespace FicRbCns
}  // namespace zem
