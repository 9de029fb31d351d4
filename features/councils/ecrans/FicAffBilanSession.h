#pragma once
// The teaching lost to the current council session (tab Conseils, display
// "Cours non assurés"): the lessons that overlap a placed council in which
// one of their people is compulsory, per class or part of class, with the
// time lost, grouped with subtotals by the column chosen (class, day,
// teachers or subject); the button beside the title folds the details into
// their subtotals and back.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "model/councils/WinAffBilanSession.h"

class QLabel;
class QPushButton;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffichageBilanSession : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffichageBilanSession();
  ~TFicheAffichageBilanSession() override;
  const char* ClasseFiche() const override { return "TFicheAffichageBilanSession"; }
  std::string TitreAffichage() const override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelAffichageBilanSession;
  QLabel* PanelMessageAffichageBilanSession;
  TXeSkinPanelTitre* TitreAffichageBilanSession;
  QPushButton* BtnDeploiement;
  TXeSkinListe* ListeBilanSession;

  // The rows shown, in their order.
  const std::vector<WinAffBilanSession::TLigneBilanSession>& Lignes() const { return visibles_; }
  int ColonneTri() const { return colonneTri_; }
  bool ModeCumule() const { return cumule_; }
  void BtnDeploiementClick();
  void Trier(int colonne);
  // A cell's text as the list shows it (columns 1 to 7).
  std::string TexteCellule(int colonne, const WinAffBilanSession::TLigneBilanSession& l) const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void DefinirColonnes();
  void Collecter();
  void Disposer();
  std::uint32_t session_ = 0;
  int colonneTri_ = 1;
  bool cumule_ = false;
  std::vector<WinAffBilanSession::TLigneBilanSession> lignes_, visibles_;
};

namespace FicAffBilanSession {

// The display, while it exists (its print reads its rows and texts).
TFicheAffichageBilanSession* Instance();
void Initialiser();
void Finaliser();

}  // namespace FicAffBilanSession
}  // namespace zem
