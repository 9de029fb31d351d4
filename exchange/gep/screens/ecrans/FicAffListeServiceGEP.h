#pragma once
// The display of the imported services of the imported data's work group:
// the services of the establishment shown under the totals of their
// discipline and teacher, one level of totals or another shown, a click on
// a total folding or unfolding what lies under it; below, when the base
// holds the imported constants, the number of weeks of the imported year,
// in red with its notice when it differs from the weeks of the base's
// alternations, which a click lets the user change.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"
#include "exchange/gep/screens/WinAffListeServiceGEP.h"

class QLabel;
class QPushButton;

namespace zem {

class TPanneauxCorrespondanceGEP;
class TXeSkinListe;

class TFicheAffListeServiceGep : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffListeServiceGep(QWidget* parent = nullptr);
  ~TFicheAffListeServiceGep() override;

  const char* ClasseFiche() const override { return "TFicheAffListeServiceGep"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelPrincipal;
  std::unique_ptr<TPanneauxCorrespondanceGEP> Panneaux;
  TXeSkinListe* ListeServiceGEP;
  QWidget* PanelSemainesGEP;
  QLabel* LabelSemainesGEP;
  QPushButton* PanelNbSemainesGEP;
  QLabel* LabelRougeSIDifferentAlternance;

  const WinAffListeServiceGEP::TLignesServicesGEP& Lignes() const { return lignes_; }

  // A level button (1 to 3).
  void BtnGEPNivClick(int bouton);
  // A click on a data row shown (from 1).
  void Cliquer(int ligne);
  // The entry of the weeks over their value, then its validation.
  void PanelNbSemainesGEPClick();
  void ValiderNombreSemaines(std::int32_t semaines);

 private:
  void Remplir();
  void MettreAJourSemaines();
  void Disposer();
  WinAffListeServiceGEP::TLignesServicesGEP lignes_;
  bool actif_ = false;
};

namespace FicAffListeServiceGEP {
// The level shown: 0 the disciplines' totals, 1 the teachers' too, 2 every
// service (0 at start).
std::uint8_t& NiveauAffichage();
void Initialiser();
void Finaliser();
}  // namespace FicAffListeServiceGEP

}  // namespace zem
