#pragma once
// The groups beside the lists, in two views:
// - view 3, beside the classes list: the groups holding the classes or
//   parts selected there (in bold those common to all of several), with
//   the subject each group was formed for, and the components of the
//   groups chosen there;
// - view 5, beside the groups list: the components of the group selected
//   there, added on the creation row and removed with Delete.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "ui/groups/WinAffGroupeEtComposante.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TFicheAffEleves;

class TFicheAffGroupe : public TFormAffichageZEM {
  Q_OBJECT

 public:
  // vue: 3 the groups of the classes list's selection, 5 the components of
  // the group selected in the groups list.
  explicit TFicheAffGroupe(std::uint8_t vue, QWidget* parent = nullptr);
  ~TFicheAffGroupe() override;

  // Each view is a form of its own for the displays (one instance per
  // class name).
  const char* ClasseFiche() const override {
    return vue_ == 3 ? "TFicheAffGroupe.Second" : "TFicheAffGroupe";
  }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelGroupe;
  QLabel* PanelMessage;
  // View 3.
  QWidget* PanelFenetreGroupesVS;
  TXeSkinPanelTitre* PanelTitreGroupesVS;
  TXeSkinListe* ListeGroupesVS;
  // Identifies the two groups chosen, enabled when exactly two are.
  TXebsSkinButton* BoutonIdentifierGroupes;
  QWidget* PanelFenetrePartiesVS;
  TXeSkinPanelTitre* PanelTitrePartiesVS;
  TXeSkinListe* ListePartiesVS;
  // View 5.
  QWidget* PanelFenetreComposantes;
  TXeSkinPanelTitre* PanelTitreComposantes;
  TXeSkinListe* ListePartiesDeGroupe;

  std::uint8_t Vue() const { return vue_; }
  // View 3: the groups shown, those common to every item selected, those
  // chosen, and one component of the chosen groups per row.
  const std::vector<std::uint32_t>& Groupes() const { return groupes_; }
  const std::set<std::uint32_t>& Communs() const { return communs_; }
  void ChoisirGroupes(const std::vector<int>& rangs);
  // The two groups chosen made one (the question may swap them), the
  // display shown again.
  void BoutonIdentifierGroupesClick();
  struct TLignePartie {
    std::uint32_t Groupe = 0;
    WinAffGroupeEtComposante::TComposante Composante;
  };
  const std::vector<TLignePartie>& LignesParties() const { return lignesParties_; }
  // View 5: the group shown and its components.
  std::uint32_t Groupe() const { return groupe_; }
  const std::vector<WinAffGroupeEtComposante::TComposante>& Composantes() const {
    return composantes_;
  }
  // With students managed, the students of the component selected, in the
  // lower half (null until one is selected).
  TFicheAffEleves* FenetreEleves() const { return eleves_; }
  void ChoisirComposante();
  void AjouterComposantes(const std::vector<std::uint32_t>& classes,
                          const std::vector<std::uint32_t>& parties);
  void RetirerComposanteSelectionnee();
  // What a cell shows (rows from 1): view 3's groups (1 name, 2 subject
  // code, 3 subject label) and parts (1 class, 2 partition, 3 part, 4 head
  // count); view 5's components (1 label, 2 head count).
  std::string TexteGroupe(int rang, int colonne) const;
  std::string TextePartie(int rang, int colonne) const;
  std::string TexteComposante(int rang, int colonne) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void ConstruireVue3();
  void ConstruireVue5();
  void ActualiserVue3();
  void ActualiserVue5();
  void RemplirParties();
  void ChoisirParMenu();
  void Disposer();
  std::uint8_t vue_;
  std::vector<std::uint32_t> groupes_, choisis_;
  std::set<std::uint32_t> communs_;
  std::vector<TLignePartie> lignesParties_;
  std::size_t nombreElements_ = 0;
  std::uint32_t groupe_ = 0;
  std::vector<WinAffGroupeEtComposante::TComposante> composantes_;
  TFicheAffEleves* eleves_ = nullptr;
  void FermerEleves();
};

namespace FicAffGroupe {

// The classes and parts selected in the classes list, as (genre, number).
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesSelectionnees();
// The group of the groups list's first selected item (a group row or one
// of its components'); 0 without.
std::uint32_t GroupeSelectionne();

void Initialiser();
void Finaliser();

}  // namespace FicAffGroupe
}  // namespace zem
