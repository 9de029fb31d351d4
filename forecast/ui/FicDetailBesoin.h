#pragma once
// The window "Détails des besoins de la discipline", opened from a
// discipline's row of the hours per discipline: its needs by level and
// subject (a subject unfolds into its structures, a structure can be moved
// to another discipline), or the contributions of its definitive or
// provisional teachers (quota typed, AHE and discharge edited, provisional
// teachers made, renamed and deleted, the means given back typed).

#include <cstdint>
#include <string>

class QLabel;

#include "forecast/ui/WinDetailBesoin.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;
class TXebsSkinPanelEdit;

class TFicheDetailBesoin : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // Mode 0 the needs, 1 the definitive contributions, 2 the provisional ones.
  TFicheDetailBesoin(QWidget* owner, int mode, std::uint32_t discipline, bool parClasse);

  int Mode;
  std::uint32_t Discipline;
  bool ParClasse;
  TDetailBesoin Besoins;
  TApportsDiscipline Apports;

  TXeSkinListe* ListeDetail;
  TXeSkinListe* ListeTotalDetail;
  TXebsSkinButton* BtnFermer;
  TXebsSkinButton* BtnModifierDiscipline;
  QLabel* LabelRestitutionDeMoyens;
  TXebsSkinPanelEdit* InputRestitutionDeMoyens;

  void Actualiser();
  // The selected detail line's structure given to that discipline once the
  // user confirms; the window closes when no structure is left.
  bool ModifierDisciplineVers(std::uint32_t discipline);
  // The discipline chosen from the pop-up, then moved as above.
  void BtnModifierDisciplineClick();
  // A provisional teacher made, a teacher renamed: a used name refused with
  // its message.
  bool CreerProfesseur(const std::string& nom);
  bool RenommerProfesseur(std::size_t ligne, const std::string& nom);
  bool SaisirRestitution(std::int32_t minutes);
  void AfficherRestitution();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DefinirColonnes();
  void Disposer();
  bool Resultat(TResultatNom r);
};

namespace FicDetailBesoin {

void AfficherBesoinsDiscipline(std::uint32_t discipline);
void AfficherApportsDiscipline(bool provisoire, std::uint32_t discipline);
// The window in front (tests drive it); null when none.
inline TFicheDetailBesoin* FicheDetailBesoin = nullptr;

void Initialiser();

}  // namespace FicDetailBesoin
}  // namespace zem
