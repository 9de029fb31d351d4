#pragma once
// The pedagogical weights display of the main window: the limits of the
// weight of a morning, an afternoon and a day (the week's following from
// them), the weekly weight of every class against those limits (red when it
// breaks one), and for the classes selected the weights of their subjects,
// which a click in the weight column lets the user change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "solver/base/PoidsDeLaBase.h"
#include "solver/placement/WinPoidsMa.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace zem {

class TFichePoidsMatiereChoix;
class TXeSkinListe;
class TXeSkinPanelTitre;

class TFichePoidsMatieres : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFichePoidsMatieres(QWidget* parent = nullptr);
  ~TFichePoidsMatieres() override;

  const char* ClasseFiche() const override { return "TFichePoidsMatieres"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelPoidsMatieres;
  TXeSkinPanelTitre* TitrePoMaListeClasses;
  TXeSkinListe* ListePoMaClasses;
  QWidget* PanelListePoidsMatieres;
  TXeSkinPanelTitre* TitreListePoidsMatieres;
  TXeSkinListe* ListePoidsMatieres;
  QWidget* PanelSelecClasse;
  QLabel* LabelSelecClasse;
  QGroupBox* GroupBoxLimites;
  QComboBox *ComboLimiteMatin, *ComboLimiteApMidi, *ComboLimiteJournee;
  QLabel *LabelLimiteMatin, *LabelLimiteApMidi, *LabelLimiteJournee, *LabelLimiteSemaine;

  // The weights' data while the display is entered (none otherwise).
  TDonneesPoids* Donnees() const { return donnees_.get(); }
  // The weight chooser while it is open.
  TFichePoidsMatiereChoix* Choix() const { return choix_; }

  // The display's size level (1 to 4): below 4 the limits' labels are short.
  int TailleAffichage = 4;

  void RemplirLimites();
  void AfficherLimiteSemaine();
  // A limit combo changed (tag 0 morning, 1 afternoon, 2 day).
  void ComboLimiteChange(int tag);
  // The classes selected in the list taken (those whose calendar misses the
  // period shown are deselected), the subjects shown for them.
  void ListePoMaClassesSurSelection();
  // The subjects selected taken; a click in the weight column opens the
  // chooser (closes it without a subject selected).
  void ListePoidsMatieresSurSelection(bool colonnePoids);
  void ListePoidsMatieresSurTrierColonnes();
  // Every class selected, the subjects shown for them.
  void SelectionnerToutesClasses();
  // The weights worked out again (the display's refresh modes) and shown.
  void ActualiserPoids(int mode);
  // The chooser's weight applied; true when the chooser must close.
  bool AppliquerPoids(std::int32_t poids);
  // The weight chooser opened over the subjects selected (the menu's
  // command too); nothing in consultation or without a subject selected.
  void AfficherChoix();
  void FermerChoix();

  // What the cells show, for the painting and the tests: a class row's
  // weight (in weight x hours), a subject row's columns "4" to "6".
  std::string TextePoidsClasse(int ligne) const;
  std::string TexteColonneMatiere(int ligne, int colonne) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  // The lists made again from the data, their selections restored.
  void AfficherDonnees();
  void AfficherLibellesLimites();
  void AfficherTitreMatieres();
  std::unique_ptr<TBasePoidsDeLaBase> base_;
  std::unique_ptr<TDonneesPoids> donnees_;
  TFichePoidsMatiereChoix* choix_ = nullptr;
  bool miseAJour_ = false;
};

namespace FicPoidsMa {

inline TFichePoidsMatieres* FichePoidsMatieres = nullptr;
// The display is entered (the menus read it).
inline bool AffichagePoidsActif = false;

void Initialiser();
void Finaliser();

}  // namespace FicPoidsMa
}  // namespace zem
