#pragma once
// Several skinned lists stacked one under the other and sharing their
// columns (the resources of a course by category, for instance): a column is
// declared once for every list, and a width changed in one list, by the
// program or the mouse, changes in all. Each list is as high as its rows;
// when the stack is higher than the control, one scroll bar at the right
// edge moves it, over the room the lists leave there (LargeurAscenseur).
//
// Lists are numbered from 1. The events of the multi-list serve every list:
// their Sender is the inner list concerned, whose number IndiceListe gives.

#include <QFrame>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/vclliste.h"

class QScrollBar;

namespace zem {

class TXebsSkinData;
class TXeSkinListe;

class TXeMultiListes : public QFrame {
  Q_OBJECT

 public:
  explicit TXeMultiListes(QWidget* parent = nullptr);
  ~TXeMultiListes() override;

  int NombreListes() const { return static_cast<int>(listes_.size()); }
  // Makes or removes lists; a new list gets every column declared.
  void SetNombreListes(int n);
  // The list of that number, null outside 1 to NombreListes.
  TXeSkinListe* Liste(int Indice) const;
  // The number of a list, given it or its inner list; 0 for another control.
  int IndiceListe(const QWidget* Liste) const;

  // Declares a column in every list; its number.
  int AjouterColonne(const std::string& Nom, int Largeur, TProcDessinColonne ProcDessinTitre,
                     TProcDessinColonne ProcDessinCreation, TProcDessinColonne ProcDessinCellule,
                     TProcEditionColonne ProcEdition, const std::string& Bulle = std::string());
  void SupprimerColonnes();
  int LargeurColonne(int Numero) const;
  void SetLargeurColonne(int Numero, int Largeur);

  // The data rows of a list (the stack is laid out again).
  int NombreLignes(int Indice) const;
  void SetNombreLignes(int Indice, int Nombre);
  void ViderSelections();
  void InvaliderListes();

  // The width of the scroll area at the right edge.
  static constexpr int LargeurAscenseur() { return 17; }
  QScrollBar* Ascenseur() const { return ascenseur_; }
  // The height of the stacked lists.
  int HauteurListes() const;

  void SetXeSkinData(const TXebsSkinData* Skin);

  // --- Events of every list (Sender: the inner list) ---
  TZemCustomList::TEvenement SurSauverPointeurs, SurRestaurerPointeurs, SurSelection,
      SurSuppression;
  decltype(TZemCustomList::SurAccederInfoFantome) SurAccederInfoFantome;
  decltype(TZemCustomList::SurAccederCouleursFantome) SurAccederCouleursFantome;
  decltype(TZemCustomList::OnMouseMove) SurListeMouseMove;
  TZemCustomList::TEvenement SurTopLeftChange;
  // A list's row count changed.
  TZemCustomList::TEvenement SurNombreLignesChange;
  // A column's width changed in every list (the column's number).
  std::function<void(TZemCustomList& Sender, int Numero)> SurRetaillerColonne;
  // The hint of a cell of a list (column number, data row).
  std::function<std::string(TXeSkinListe& Sender, int Colonne, int Ligne)> SurListeAccederHint;

  // Lays the stack out again.
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  struct TDeclaration {
    std::string Nom;
    int Largeur;
    TProcDessinColonne Titre, Creation, Cellule;
    TProcEditionColonne Edition;
    std::string Bulle;
  };
  TXeSkinListe* NouvelleListe();
  void ColonneRetaillee(TZemCustomList& Sender, int Numero);

  QWidget* vue_;
  QWidget* pile_;
  QScrollBar* ascenseur_;
  std::vector<TXeSkinListe*> listes_;
  std::vector<TDeclaration> colonnes_;
  const TXebsSkinData* skin_ = nullptr;
  bool retaillage_ = false;
};

}  // namespace zem
