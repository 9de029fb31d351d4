#pragma once
// The wishes display of the meetings' work group: every meeting record of
// the selected teachers (or of the selected students' parents), the wishes
// that will not be held included, with four level columns where a click
// sets the teacher's wish (the parents' in the parents' view) and a header
// row whose click sets a level for the selected rows or for all.

#include "features/meetings/FicAffListeRencontre.h"

namespace zem {

class TFicheAffDesideratasRencontre : public TFicheAffRencontres {
  Q_OBJECT

 public:
  TFicheAffDesideratasRencontre();
  ~TFicheAffDesideratasRencontre() override;
  const char* ClasseFiche() const override { return "TFicheAffDesideratasRencontre"; }
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  // The level of a column set on a row's meeting (a data row from 1).
  void ChoisirNiveau(int ligne, std::uint8_t niveau);
  // The header's quick entry of a level.
  void SaisieRapide(std::uint8_t niveau);

 protected:
  bool Souhaits() const override { return true; }
  void DefinirColonnes() override;
  const char* CleSansProfesseur() const override { return "FicAffRencontreProfesseurSansSelecDes"; }
};

namespace FicAffDesideratasRencontre {
void Initialiser();
void Finaliser();
}  // namespace FicAffDesideratasRencontre

}  // namespace zem
