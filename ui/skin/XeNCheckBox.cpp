/*
 * Lays out a message, a question and a column of named check boxes or radio buttons, and wraps
 * that layout in dialogs. TCasesMessage owns the logic but not the window: it places its controls
 * in a host widget and reports the resulting size through TailleChangee, which a derived class
 * turns into its own size. The setters of texts and sizes and the adding of items end in
 * Redisposer, so the size is up to date after each call. States are read and set by item name.
 */
#include "ui/skin/XeNCheckBox.h"

#include "ui/controls/VclDialogueFenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

QLabel* LabelCases(QWidget* parent, const char* nom, bool gras) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  // Plain text keeps characters such as < from being read as markup.
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont f = l->font();
  f.setBold(gras);
  l->setFont(f);
  // Labels start hidden; Redisposer shows those that have a text.
  l->hide();
  return l;
}

void EcrireLabel(QLabel* l, const std::string& texte) {
  l->setText(VclDialogue::TexteAffiche(texte));
}

}  // namespace

// No layout is done here: Redisposer calls TailleChangee, which is pure virtual and cannot be
// reached while this base is being built. A derived class calls Redisposer once it is ready.
TCasesMessage::TCasesMessage(QWidget* Hote)
    : LabelTitreMessage(LabelCases(Hote, "LabelTitreMessage", true)),
      LabelMessage(LabelCases(Hote, "LabelMessage", false)),
      LabelTitreQuestion(LabelCases(Hote, "LabelTitreQuestion", true)),
      LabelMessageQuestion(LabelCases(Hote, "LabelMessageQuestion", false)),
      hote_(Hote) {}

void TCasesMessage::SetTitreMessage(const std::string& Texte) {
  EcrireLabel(LabelTitreMessage, Texte);
  Redisposer();
}

void TCasesMessage::SetMessage(const std::string& Texte) {
  EcrireLabel(LabelMessage, Texte);
  Redisposer();
}

void TCasesMessage::SetTitreQuestion(const std::string& Texte) {
  EcrireLabel(LabelTitreQuestion, Texte);
  Redisposer();
}

void TCasesMessage::SetMessageQuestion(const std::string& Texte) {
  EcrireLabel(LabelMessageQuestion, Texte);
  Redisposer();
}

void TCasesMessage::SetLargeur(int Largeur) {
  // The lower limit is 2 * 8 + 1 = 17, which leaves the texts at least one pixel between the
  // margins.
  largeur_ = std::max(2 * Marge + 1, Largeur);
  Redisposer();
}

void TCasesMessage::SetHauteurMin(int Hauteur) {
  hauteurMin_ = Hauteur;
  Redisposer();
}

TXeCustomCBRB* TCasesMessage::AjouterCaseACocher(const std::string& Libelle, int Retrait,
                                                 const std::string& Nom, int Position, bool Coche,
                                                 TSurClic SurClic) {
  return Ajouter(new TXeSkinCheckBox(hote_), Libelle, Retrait, Nom, Position, Coche,
                 std::move(SurClic));
}

TXeCustomCBRB* TCasesMessage::AjouterBoutonRadio(const std::string& Libelle, int Retrait,
                                                 const std::string& Nom, int Position, bool Coche,
                                                 TSurClic SurClic) {
  auto* radio = new TXeSkinRadioButton(hote_);
  // All the radio buttons share this group in the same host, which makes them exclude one another.
  radio->GroupIndex = 1;
  return Ajouter(radio, Libelle, Retrait, Nom, Position, Coche, std::move(SurClic));
}

// The common end of both ways of adding an item. The control is a child of the host; elements_
// just points to it, and its order is the order on screen.
TXeCustomCBRB* TCasesMessage::Ajouter(TXeCustomCBRB* c, const std::string& Libelle, int Retrait,
                                      const std::string& Nom, int Position, bool Coche,
                                      TSurClic SurClic) {
  // The object name follows the order of adding, not the place on screen: the first item is
  // Element0, and one inserted above it later is Element1.
  c->setObjectName(QStringLiteral("Element%1").arg(elements_.size()));
  c->SetCaption(Libelle);
  c->SetCheckedSansNotification(Coche);
  c->OnClick = std::move(SurClic);
  c->show();
  const TElement e{c, Nom.empty() ? Libelle : Nom, std::max(0, Retrait)};
  // A place outside the list means the end. With three items, 1 inserts before the second, while
  // 3, 7 or -1 append.
  if (Position < 0 || Position >= static_cast<int>(elements_.size()))
    elements_.push_back(e);
  else
    elements_.insert(elements_.begin() + Position, e);
  Redisposer();
  return c;
}

// The search goes from top to bottom, so of two items with the same name the upper one is found.
// This matters when names are left to default to captions that repeat.
TXeCustomCBRB* TCasesMessage::Element(const std::string& Nom) const {
  for (const TElement& e : elements_)
    if (e.Nom == Nom) return e.Controle;
  return nullptr;
}

void TCasesMessage::SetCochee(const std::string& Nom, bool Coche) {
  if (TXeCustomCBRB* c = Element(Nom)) c->SetCheckedSansNotification(Coche);
}

bool TCasesMessage::EstCochee(const std::string& Nom) const {
  const TXeCustomCBRB* c = Element(Nom);
  // An unknown name reads as not checked; ask Element to tell the two cases apart.
  return c && c->Checked();
}

void TCasesMessage::SetActif(const std::string& Nom, bool Actif) {
  if (TXeCustomCBRB* c = Element(Nom)) c->setEnabled(Actif);
}

bool TCasesMessage::EstActif(const std::string& Nom) const {
  const TXeCustomCBRB* c = Element(Nom);
  return c && c->isEnabled();
}

// Computes the width first, then stacks the texts and items downwards, because the height of a
// wrapped text depends on the width.
void TCasesMessage::Redisposer() {
  // The box widens to show its longest item whole, up to a width that
  // still fits a small screen.
  int largeur = largeur_;
  // The widening stays in a local variable, so largeur_ keeps the width asked for. An item
  // indented by 2 steps with a hint 500 wide needs 8 + 16 + 500 + 8 = 532, which beats the default
  // 400. One that needs 900 is held to 760, yet a larger width asked for by the caller stands.
  for (const TElement& e : elements_)
    largeur = std::max(largeur, std::min(LargeurMaximale, Marge + e.Retrait * PasRetrait +
                                                              e.Controle->sizeHint().width() + Marge));
  const int largeurTexte = largeur - 2 * Marge;
  int y = Marge;
  for (QLabel* l : {LabelTitreMessage, LabelMessage, LabelTitreQuestion, LabelMessageQuestion}) {
    l->setVisible(!l->text().isEmpty());
    // An empty text takes no height and no gap, so what follows moves up.
    if (l->text().isEmpty()) continue;
    const int h = VclDialogue::HauteurTexte(l->font(), l->text(), largeurTexte);
    l->setGeometry(Marge, y, largeurTexte, h);
    y += h + 6;
  }
  for (const TElement& e : elements_) {
    const int x = Marge + e.Retrait * PasRetrait;
    // At width 400, an item indented by 2 steps starts at 24 and is 400 - 24 - 8 = 368 wide.
    e.Controle->setGeometry(x, y, std::max(1, largeur - x - Marge), HauteurElement);
    y += HauteurElement;
  }
  // The minimum applies after the bottom margin is added. The host is resized before
  // TailleChangee, so the derived class sees it at its final size.
  hauteur_ = std::max(hauteurMin_, y + Marge);
  hote_->resize(largeur, hauteur_);
  TailleChangee(largeur, hauteur_);
}

// The dialog base comes first in the class, so Contenu() can already be used to create the host
// given to TCasesMessage. The host has no variable of its own at that point and is found again as
// the parent of a label.
TXeCustomNCheckBox::TXeCustomNCheckBox(QWidget* owner, TXeBoutons Boutons,
                                       const TXebsSkinData* Skin, const QPixmap& Image)
    : TXeCustomBoiteDeDialogue(owner, Boutons, Skin),
      TCasesMessage(new QWidget(Contenu())),
      panneau_(LabelTitreMessage->parentWidget()) {
  setObjectName(QStringLiteral("BoiteDeDialogueNCheckBox"));
  panneau_->setObjectName(QStringLiteral("PanneauCases"));
  if (!Image.isNull()) {
    ImageGenre = new QLabel(Contenu());
    ImageGenre->setObjectName(QStringLiteral("ImageGenre"));
    ImageGenre->setAlignment(Qt::AlignCenter);
    ImageGenre->setPixmap(Image);
    ImageGenre->setGeometry(4, 15, 50, 70);
  }
  // The picture covers 4 to 54, so the panel starts at 58, four pixels further on. ImageGenre must
  // be settled before Redisposer, because TailleChangee tests it.
  panneau_->move(ImageGenre ? 58 : 0, 0);
  Redisposer();
}

// Sizes the window around the panel. With a picture, a layout 400 wide gives a client width of
// 458, and the height is at least 85, the bottom of the picture (15 + 70).
void TXeCustomNCheckBox::TailleChangee(int Largeur, int Hauteur) {
  const int gauche = ImageGenre ? 58 : 0;
  SetClientWidth(gauche + Largeur);
  SetClientHeight(std::max(Hauteur, ImageGenre ? 85 : 0));
}

TXeSkinBoiteDeDialogueNCheckBox::TXeSkinBoiteDeDialogueNCheckBox(QWidget* owner, TXeBoutons Boutons,
                                                                 const TXebsSkinData* Skin)
    : TXeCustomNCheckBox(owner, Boutons, Skin) {}

TXeConfirmationNCheckBox::TXeConfirmationNCheckBox(QWidget* owner, TXeBoutons Boutons,
                                                   const TXebsSkinData* Skin)
    : TXeCustomNCheckBox(owner, Boutons, Skin, VclDialogue::ImageDuGenre(gmConfirmation)) {
  SetCaption(VclDialogue::PrefixeTitre() + " - " +
             VclDialogue::MotDuGenre(gmConfirmation, BoutonsDeValeur(3)));
}

}  // namespace zem
