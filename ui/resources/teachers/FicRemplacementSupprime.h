#pragma once
// The small window that lists, by teacher and dates, the absences whose
// recorded replacements an entry on the teachers' absences grid removed.
// Selecting a line asks the grid to show that teacher's absence; closing the
// window tells the grid it is gone. It owns the items it is given.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;

// A row of the window: an absence whose replacement was removed, the teacher's label, the text
// of its dates, the teacher, the week and the date it starts.
struct TLigneRemplacementSupprime {
  std::string TexteProfesseur;
  std::string TexteDates;
  std::uint32_t Professeur = 0;
  std::int32_t Semaine = 0;
  TDateTime Debut = 0;
};

// What the window asks of the grid that opened it.
class IProprietaireRemplacementsSupprimes {
 public:
  virtual ~IProprietaireRemplacementsSupprimes() = default;
  virtual void AllerAAbsence(std::uint32_t professeur, std::int32_t semaine) = 0;
  virtual void FenetreRemplacementsSupprimesFermee() = 0;
};

class TFicheRemplacementSupprime : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheRemplacementSupprime(QWidget* owner = nullptr);
  ~TFicheRemplacementSupprime() override;

  // Takes the items, sorts them (teachers extracted first then by name, an
  // absence's start) and sizes the window for 5 to 20 lines.
  void SetListeAbsences(std::vector<TLigneRemplacementSupprime> liste);
  void SetProprietaire(std::shared_ptr<IProprietaireRemplacementsSupprimes> proprietaire);
  // The item of a 0-based index, null out of range.
  const TLigneRemplacementSupprime* ElementDeLaLigne(int indice) const;
  // The lines the list is sized for.
  int LignesAffichees() const { return lignes_; }

  void ListeAbsenceSurSelection();
  void BtnFermerClick();

  TXeSkinListe* ListeAbsence;
  TXebsSkinButton* BtnFermer;

 private:
  std::vector<TLigneRemplacementSupprime> liste_;
  std::shared_ptr<IProprietaireRemplacementsSupprimes> proprietaire_;
  int lignes_ = 5;
};

namespace FicRemplacementSupprime {
void Initialiser();
}  // namespace FicRemplacementSupprime

}  // namespace zem
