#pragma once
// The transfer panel: an origin list and a destination list of elements
// (numbers the window gives meaning to, record numbers for instance), the
// origin kept sorted, the destination in the user's order. Buttons move the
// selected elements across, all of them at once ("Tous", "Aucun"), and the
// selected element of the destination up or down; a double click moves a
// row across. Each element that would move is asked of the window first.
//
// The two lists are skinned lists whose columns the window declares; their
// cell procedures read the element of their row with ElementOrigine or
// ElementDestination (data rows from 1), and the window's position is saved
// and restored around each list's painting through the events below.

#include <QFrame>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/Traces.h"

namespace zem {

class TXebsSkinButton;
class TXebsSkinData;
class TXeFlatBoutonImage;
class TXeSkinListe;

class TXeSkinTransfert : public QFrame {
  Q_OBJECT

 public:
  explicit TXeSkinTransfert(QWidget* parent = nullptr);
  ~TXeSkinTransfert() override;

  TXeSkinListe* ListeOrigine() const { return origine_; }
  TXeSkinListe* ListeDestination() const { return destination_; }
  const TListeNumeros& ElementsOrigine() const { return elementsOrigine_; }
  const TListeNumeros& ElementsDestination() const { return elementsDestination_; }
  // The element of a data row (from 1), 0 when there is none.
  std::uint32_t ElementOrigine(int Ligne) const;
  std::uint32_t ElementDestination(int Ligne) const;

  // Appends to the destination, or inserts into the sorted origin, and shows
  // it (no change event: the window fills the panel).
  void AjouterElement(std::uint32_t Element, bool DansDestination);
  // Empties both lists.
  void Vider();

  // The user's moves (the buttons and double clicks run them).
  void PasserSelectionVersDestination();
  void PasserSelectionVersOrigine();
  void PasserTout();
  void PasserAucun();
  void Monter();
  void Descendre();

  void SetCaptionBoutonTous(const std::string& Texte);
  void SetCaptionBoutonAucun(const std::string& Texte);
  void SetXeSkinData(const TXebsSkinData* Skin);

  // --- Events ---
  // The destination changed by the user's move.
  std::function<void(TXeSkinTransfert& Sender)> OnListeChange;
  // An element moved up or down the destination: the two elements that
  // traded places, the one now above and the one now below.
  std::function<void(TXeSkinTransfert&Sender, std::uint32_t NouvelElementInf,
                     std::uint32_t NouvelElementSup)>
      ClicUp, ClicDown;
  // May the element pass to the other list? (false keeps it where it is)
  std::function<bool(TXeSkinTransfert& Sender, std::uint32_t Element)> SurRequetePassage;
  // May the up (down) button be used? Without an answer: when one row of the
  // destination is selected and it can move that way.
  std::function<bool(TXeSkinTransfert&Sender)> SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
  // Around the painting of each list.
  std::function<void(TXeSkinTransfert&Sender)> SurSauverOrigine, SurRestaurerOrigine,
      SurSauverDestination, SurRestaurerDestination;

  TXeFlatBoutonImage* BoutonAjouter;
  TXeFlatBoutonImage* BoutonRetirer;
  TXebsSkinButton* BoutonTous;
  TXebsSkinButton* BoutonAucun;
  TXeFlatBoutonImage* BoutonMonter;
  TXeFlatBoutonImage* BoutonDescendre;

  // Enables the buttons by what they can do now.
  void ActualiserBoutons();

  // What a row of the two lists writes of its element: its short and long
  // titles, the long one in red for an element the destination cannot go
  // without.
  struct TTitresElement {
    std::string Court, Long;
    bool Rouge = false;
  };
  using TTitresDElement =
      std::function<bool(std::uint32_t Element, bool Destination, TTitresElement& Titres)>;
  // Declares both lists as two columns, the short titles then the long ones
  // (of the widths given), under one bold title across the list, written as
  // `AlignementTitre` says (DT_LEFT or DT_CENTER); the origin's columns are
  // named "1" and "2", the destination's "3" and "4". `Titres` answers false
  // for an element it does not know: its row stays blank.
  void DeclarerListesDeTitres(const std::string& TitreOrigine, const std::string& TitreDestination,
                              std::uint32_t AlignementTitre, int LargeurCourt, int LargeurLong,
                              TTitresDElement Titres);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void Actualiser();
  // Moves the elements of one list's rows (data rows, ascending) to the other.
  bool Passer(bool VersDestination, const std::vector<int>& Lignes);
  std::vector<int> LignesSelectionnees(const TXeSkinListe& Liste) const;
  int LigneSeuleDestination() const;
  void Echanger(int Ligne, bool VersLeHaut);

  TXeSkinListe* origine_;
  TXeSkinListe* destination_;
  TListeNumeros elementsOrigine_{}, elementsDestination_{};
};

namespace XeSkinTransfert {

// The unit's texts.
void Initialiser();

}  // namespace XeSkinTransfert
}  // namespace zem
