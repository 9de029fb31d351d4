#pragma once
// The classes list of the imported data's work group: beside each class of
// the base, a separator and the name of the GEP division it stands for, on
// a white cell. One correspondence button, enabled for one row selected
// alone. Nothing changes in a base opened in consultation.

#include <cstdint>
#include <memory>

#include "ui/resources/classes/FicListeClasse.h"

class QPushButton;

namespace zem {

class TPanneauxCorrespondanceGEP;

class TFicheListeGEPClasses : public TCustomFicheListeClasses {
  Q_OBJECT

 public:
  explicit TFicheListeGEPClasses(QWidget* parent = nullptr);
  ~TFicheListeGEPClasses() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override;
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  std::unique_ptr<TPanneauxCorrespondanceGEP> Panneaux;
  QPushButton* BtnCorrespondance;

  void ListeGEPClassesSurAfficherInfos();
  void BtnCorrespondanceClick();
  void ListeGEPClassesSurTrierColonnes();
  // The class of the first selected row; 0 when none (or a part's row).
  std::uint32_t ClasseSelectionnee() const;
  // The establishment shown, noted at each refresh.
  std::uint32_t Etablissement() const { return etablissement_; }

 private:
  void Publier();
  void RemplirLignes();
  std::uint32_t etablissement_ = 0;
};

namespace FicListeGEPClasse {
void Initialiser();
void Finaliser();
}  // namespace FicListeGEPClasse

}  // namespace zem
