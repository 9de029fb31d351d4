#pragma once
// The study-hall display (Données › Élèves › "Permanences"): the week
// chosen, the reasons, time ranges and regimes ticked, the week's grid of
// the study-hall slots with their numbers of students and classes, and the
// students of the slot clicked, by class, with their regime and exit regime
// (the exit regimes ticked only). The criteria are kept while the program
// runs.

#include <QCheckBox>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "print/plannings/WinPermanenceEleve.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zem {

class TCustomDomaine;
class TXeCustomGrille;
class TXeSkinListe;
class TXeSkinPanelTitre;

// A check box standing for a record: its weight ranks the boxes (the most
// used shown), its caption and sort text.
class TCheckBoxArticle : public QCheckBox {
  Q_OBJECT

 public:
  TCheckBoxArticle(QWidget* parent, std::uint32_t numero);
  std::uint32_t Numero;
  virtual std::uint32_t Poids() const { return Numero; }
  virtual std::string Libelle() const { return {}; }
  virtual std::string LibelleTri() const { return {}; }
  bool CocheeFenetre = false;  // ticked in the pop-up
};

class TCheckBoxRegime : public TCheckBoxArticle {
  Q_OBJECT

 public:
  TCheckBoxRegime(QWidget* parent, std::uint32_t numero);
  std::uint32_t Poids() const override { return poids_; }
  std::string Libelle() const override;
  std::string LibelleTri() const override;

 private:
  std::uint32_t poids_;
};

class TCheckBoxRegimeSortie : public TCheckBoxArticle {
  Q_OBJECT

 public:
  TCheckBoxRegimeSortie(QWidget* parent, std::uint32_t numero);
  std::uint32_t Poids() const override { return poids_; }
  std::string Libelle() const override;
  std::string LibelleTri() const override;

 private:
  std::uint32_t poids_;
};

// The boxes of one kind (owned by their panel).
class TListeCheckBoxArticles {
 public:
  std::vector<TCheckBoxArticle*> Boites;
  void TrierParPoids();
  void TrierParLibelle();
  // The `nombre` most used shown, in caption order, each placed by `placer`
  // with its rank among the shown boxes.
  void Disposer(int nombre, const std::function<void(TCheckBoxArticle&, int rang)>& placer);
  std::vector<std::uint32_t> Cochees() const;
  void Cocher(const std::vector<std::uint32_t>& numeros);
  int NombreCochees() const;
  // The boxes, sorted by caption, in the program's selection window opened
  // at the button with that caption and a column of that width; a click on
  // a row flips its tick there. True when validated, the ticks then taken;
  // cancelled, the boxes stay as they were.
  bool ChoisirParFenetre(QWidget* ancre, const std::string& titre, int largeur);
};

class TFicheAffPermanenceEleve : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffPermanenceEleve(QWidget* parent = nullptr);
  ~TFicheAffPermanenceEleve() override;

  const char* ClasseFiche() const override { return "TFicheAffPermanenceEleve"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelPermanence;
  TCustomDomaine* ObjetChoixSemaine;
  QGroupBox* GroupBoxOptions;
  QCheckBox* CBCoursNonRemplaces;
  QCheckBox* CBCoursPermanence;
  QCheckBox* CBPlacesSansCours;
  QCheckBox* CBPlageDebutFin;
  QCheckBox* CBPlageIndispo;
  QCheckBox* CBPlageDemiPension;
  QWidget* PanelRegimes;
  QPushButton* BtnSelecRegimes;
  QLabel* LabelNbRegimes;
  QGroupBox* GroupeBoxRegimesSortie;
  QWidget* PanelRegimesSortie;
  QPushButton* BtnSelecRegimesSortie;
  QLabel* LabelNbRegimesSortie;
  TXeSkinPanelTitre* TitrePlagesPermanence;
  TXeCustomGrille* GrillePlagesPermanence;
  TXeSkinPanelTitre* TitreListeEleves;
  TXeSkinListe* ListeEleves;
  QPushButton* BoutonImprimer;

  TPermanenceEleve& Permanence() { return permanence_; }
  const TInfosElevesPermanence& Infos() const { return infos_; }
  const TPlagePermanence* PlageSelectionnee() const { return plage_; }
  TListeCheckBoxArticles& Regimes() { return regimes_; }
  TListeCheckBoxArticles& RegimesSortie() { return regimesSortie_; }
  int Semaine() const;
  void ChoisirSemaine(int semaine);
  // A click on the grid's cell (column = day, row = place of the day).
  void GrillePlagesPermanenceSurGrilleMouseDown(int colonne, int ligne);
  void ReconstruireListe();

 private:
  void Construire();
  void CreerRegimes();
  void ReconstruireGrille();
  void DessinerCellule(int colonne, int ligne, const QRect& r);

  TPermanenceEleve permanence_;
  TInfosElevesPermanence infos_;
  const TPlagePermanence* plage_ = nullptr;
  TListeCheckBoxArticles regimes_, regimesSortie_;
};

namespace FicAffPermanenceEleve {

inline TFicheAffPermanenceEleve* Fiche = nullptr;

// What the display asks of the program's selection window, which stands a
// floor above it: the captions in one column of that width, each row ticked
// as its flag says, opened beside the rectangle (screen coordinates) with
// the caption and the text of its cancel button; a click on a row flips its
// flag. True when validated, the flags then as the user left them. Not
// installed, a menu of checkable rows stands in, leaving it validates.
struct TServices {
  std::function<bool(const QRect& pres, const std::string& titre, const std::string& annuler,
                     int largeur, const std::vector<std::string>& libelles,
                     std::vector<bool>& coches)>
      ChoisirCoches;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicAffPermanenceEleve
}  // namespace zem
