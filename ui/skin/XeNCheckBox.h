#pragma once
// Messages with check boxes or radio buttons: a bold message title, a
// message, a bold question title and a question, then named items (check
// boxes, or radio buttons of which one is checked), each indented by steps
// of 8 pixels. The layout is redone after every change, at the width given,
// never lower than the minimum height. The same layout serves the skinned
// dialogs of check boxes (with buttons) and the panels shown as the content
// of a message box.

#include <QLabel>

#include <functional>
#include <string>
#include <vector>

#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"

namespace zem {

class TCasesMessage {
 public:
  using TSurClic = std::function<void(TXeCustomCBRB& Sender)>;

  explicit TCasesMessage(QWidget* Hote);
  virtual ~TCasesMessage() = default;
  TCasesMessage(const TCasesMessage&) = delete;
  TCasesMessage& operator=(const TCasesMessage&) = delete;

  void SetTitreMessage(const std::string& Texte);
  void SetMessage(const std::string& Texte);
  void SetTitreQuestion(const std::string& Texte);
  void SetMessageQuestion(const std::string& Texte);
  void SetLargeur(int Largeur);
  void SetHauteurMin(int Hauteur);
  int Largeur() const { return largeur_; }

  // Adds a named item at a place of the items (-1: last); the name defaults
  // to the caption. Its control.
  TXeCustomCBRB* AjouterCaseACocher(const std::string& Libelle, int Retrait = 0,
                                    const std::string& Nom = "", int Position = -1,
                                    bool Coche = false, TSurClic SurClic = nullptr);
  // A radio button: the radio buttons of the message are exclusive.
  TXeCustomCBRB* AjouterBoutonRadio(const std::string& Libelle, int Retrait = 0,
                                    const std::string& Nom = "", int Position = -1,
                                    bool Coche = false, TSurClic SurClic = nullptr);

  // By name (nothing, or false, for an unknown name); setting a state runs
  // no click.
  TXeCustomCBRB* Element(const std::string& Nom) const;
  void SetCochee(const std::string& Nom, bool Coche);
  bool EstCochee(const std::string& Nom) const;
  void SetActif(const std::string& Nom, bool Actif);
  bool EstActif(const std::string& Nom) const;
  int NombreElements() const { return static_cast<int>(elements_.size()); }

  // The height the layout takes.
  int HauteurNecessaire() const { return hauteur_; }

  QLabel* LabelTitreMessage;
  QLabel* LabelMessage;
  QLabel* LabelTitreQuestion;
  QLabel* LabelMessageQuestion;

  static constexpr int Marge = 8;
  static constexpr int LargeurMaximale = 760;
  static constexpr int HauteurElement = 20;
  static constexpr int PasRetrait = 8;

 protected:
  // Lays the texts and items out in the host.
  void Redisposer();
  // The layout has that size: the host takes it.
  virtual void TailleChangee(int Largeur, int Hauteur) = 0;

 private:
  struct TElement {
    TXeCustomCBRB* Controle;
    std::string Nom;
    int Retrait;
  };
  TXeCustomCBRB* Ajouter(TXeCustomCBRB* c, const std::string& Libelle, int Retrait,
                         const std::string& Nom, int Position, bool Coche, TSurClic SurClic);
  QWidget* hote_;
  std::vector<TElement> elements_;
  int largeur_ = 400, hauteurMin_ = 0, hauteur_ = 0;
};

// The skinned dialog of a message with items, and its buttons.
class TXeCustomNCheckBox : public TXeCustomBoiteDeDialogue, public TCasesMessage {
  Q_OBJECT

 public:
  // With a picture on the left of the message when one is given.
  TXeCustomNCheckBox(QWidget* owner, TXeBoutons Boutons, const TXebsSkinData* Skin,
                     const QPixmap& Image = QPixmap());

  QLabel* ImageGenre = nullptr;

 protected:
  void TailleChangee(int Largeur, int Hauteur) override;

 private:
  QWidget* panneau_;
};

class TXeSkinBoiteDeDialogueNCheckBox : public TXeCustomNCheckBox {
  Q_OBJECT

 public:
  // "CreateAvecSkin" (owner, buttons, skin data).
  TXeSkinBoiteDeDialogueNCheckBox(QWidget* owner, TXeBoutons Boutons, const TXebsSkinData* Skin);
};

// The confirmation: the picture of a confirmation and the caption
// "<program> - Confirmation".
class TXeConfirmationNCheckBox : public TXeCustomNCheckBox {
  Q_OBJECT

 public:
  // "CreateAvecSkin" (owner, buttons, skin data).
  TXeConfirmationNCheckBox(QWidget* owner, TXeBoutons Boutons, const TXebsSkinData* Skin);
};

}  // namespace zem
