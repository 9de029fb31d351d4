#pragma once
// The teaching courses in the way of the current council session (tab
// Conseils, display "Cours gênants"): the courses of the councils' people
// that take place during the session, each once, with the course list's
// columns and a priority column. A council cannot be placed over a priority
// course of a compulsory participant: a click on a course's priority cell
// turns the selected courses priority or not, the button under the
// column's title asks how to change all of them or the selected ones. The
// rows selected are the course selection, which the course sheet shows.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "model/councils/WinAffSessionConseil.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffichageCoursGenantSession : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffichageCoursGenantSession();
  ~TFicheAffichageCoursGenantSession() override;
  const char* ClasseFiche() const override { return "TFicheAffichageCoursGenantSession"; }
  std::string TitreAffichage() const override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelFenetreCoursSession;
  QLabel* PanelMessageCoursSession;
  TXeSkinListe* ListeCoursSession;
  TXeSkinPanelTitre* TitreCoursSession;

  // A row: its course and the value it is sorted by.
  struct TLigne {
    std::uint32_t Cours = 0;
    std::int32_t Valeur = 0;
  };
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  std::uint32_t Session() const { return session_; }
  // The courses of the selected rows, in row order.
  std::vector<std::uint32_t> CoursSelectionnes() const;
  // The rows of these courses selected (the others not), then synchronised.
  void SelectionnerCours(const std::vector<std::uint32_t>& cours);

  // The priority dialog, then the change it asks for.
  void BoutonModifierPrioritesClick();
  // A click on the priority cell of a row (from 1): the selected courses
  // take the opposite of that course's priority.
  void BasculerPriorite(int ligne);
  // The rows sorted by a column ("1" to "6"), the selected courses kept.
  void Trier(const std::string& colonne);
  // A cell's hint (column "1" to "6", row from 1).
  std::string Bulle(const std::string& colonne, int ligne) const;
  // After a change of priority: the courses left as they were told, the
  // rows sorted again.
  void ApresChangementPriorite(const WinAffSessionConseil::TResultatPriorite& r);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void DefinirColonnes();
  void CalculerValeurs();
  void Remplir();
  void Synchroniser();
  void Disposer();
  std::uint32_t session_ = 0;
  bool entre_ = false;

 public:
  bool EstEntre() const { return entre_; }

 private:
  int nombreSynchronises_ = 0;
  std::vector<TLigne> lignes_;
};

namespace FicAffCoursGenantSession {

// The column the rows are sorted by ("1" to "6"), kept between uses.
std::string& ColonneTri();
// The display made (none before its first showing).
TFicheAffichageCoursGenantSession* Instance();

void Initialiser();
void Finaliser();

}  // namespace FicAffCoursGenantSession
}  // namespace zem
