#pragma once
// The displays of the meetings of the selected teachers (tab Professeurs)
// or of the selected students' parents (tab Parents et élèves): the
// "Rencontres" display lists the meetings to be held, the "Souhaits"
// display every meeting record with the wishes, whose level columns set the
// teacher's wish (or the parents') and whose header sets a level for many
// rows at once. Both create meetings from their button and delete with the
// Delete key.

#include <cstdint>
#include <string>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinButton;

// What both displays share: the people shown, the message without them,
// the rows, their selection and the button.
class TFicheAffRencontres : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffRencontres();

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelAffichage;
  TXeSkinPanelTitre* PanelTitre;
  QLabel* LabelMessage;
  TXeSkinListe* ListeRencontres;
  TXebsSkinButton* BtnAjouterRencontre;

  // The teachers' view (list kind 2), else the parents'.
  static bool VueProfesseurs();
  // The rows selected became the selection.
  void SelectionChangee();
  // Made for the guardian tabs: while entered, the student views follow the
  // tabs' guardian side.
  void HebergerDansOngletsResponsables() { dansOnglets_ = true; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  virtual bool Souhaits() const = 0;
  virtual void DefinirColonnes() = 0;
  virtual const char* CleSansProfesseur() const = 0;
  std::string& ColonneTri();
  void Disposer();

 private:
  bool publication_ = false;
  bool dansOnglets_ = false;
};

class TFicheAffichageListeRencontre : public TFicheAffRencontres {
  Q_OBJECT

 public:
  TFicheAffichageListeRencontre();
  ~TFicheAffichageListeRencontre() override;
  const char* ClasseFiche() const override { return "TFicheAffichageListeRencontre"; }
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

 protected:
  bool Souhaits() const override { return false; }
  void DefinirColonnes() override;
  const char* CleSansProfesseur() const override { return "FicAffRencontreProfesseurSansSelecListe"; }
};

namespace FicAffListeRencontre {

// The message shown instead of the rows (empty when there are people to show).
std::string MessageSansRencontres(bool vueProfesseurs, const char* cleSansProfesseur);
void Initialiser();
void Finaliser();

}  // namespace FicAffListeRencontre
}  // namespace zem
