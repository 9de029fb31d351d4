#pragma once
// The subjects list of the imported data's work group: beside each subject
// of the base (its code and label), a separator and the code and label of
// the GEP subject it stands for in the establishment shown, on white cells
// (empty when it stands for none). Two title rows: the side over its
// columns, then each column's own. Under the title, when the base holds
// several establishments, the choice of the establishment shown. At the
// bottom the correspondence button and, while the subjects list is the
// current list, the buttons that add a subject from a GEP subject without
// equivalent or replace the selected one by it. Nothing changes in a base
// opened in consultation.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/lists/FicListeMatiere.h"

class QPushButton;

namespace zem {

class TGroupeDeTravailGEP;
class TPanneauxCorrespondanceGEP;

class TFicheListeGepMatiere : public TCustomFicheListeMatieres {
  Q_OBJECT

 public:
  explicit TFicheListeGepMatiere(QWidget* parent = nullptr);
  ~TFicheListeGepMatiere() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeGEPMatiere; }
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  std::unique_ptr<TPanneauxCorrespondanceGEP> Panneaux;
  TXeSkinListe* ListeGEPMatiere;
  QPushButton* BtnCorrespondance;
  QPushButton* BtnAjouter;
  QPushButton* BtnRemplacer;

  // The buttons and the subjects list's selection follow the rows selected.
  void ListeGEPMatiereSurSelection();
  void BtnCorrespondanceClick();
  void BtnAjouterouRemplacerClick(bool ajouter);
  void ListeGEPMatiereSurTrierColonnes();
  // The work group named "GEP" (null when the application has none).
  static TGroupeDeTravailGEP* GroupeGEP();

 private:
  void Disposer();
  // The rows again, the subject noted before selected alone.
  void Retrier();
  // The extracted subjects shown, " / ", and the subjects.
  void LegendeExtraction();
};

namespace FicListeGepMatiere {
void Initialiser();
void Finaliser();
}  // namespace FicListeGepMatiere

}  // namespace zem
