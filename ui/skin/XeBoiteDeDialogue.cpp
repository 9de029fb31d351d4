/*
 * Lays out modal dialogs made of a content area above a row of buttons, and reports how they were
 * closed. The constructor makes a button for each listed element of the set and links it to a
 * modal result. Both size setters and resizeEvent end in Disposer, which shares the client area
 * between content and row. The frame dialog adds a picture and a frame inside the content, then
 * sizes the window from them.
 */
#include "ui/skin/XeBoiteDeDialogue.h"

#include <QResizeEvent>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

// The constructor finds captions by these keys, so a key changed here must change in OrdreBoutons
// too.
const Traduction::TTexte TextesXeBoiteDeDialogue[] = {
    {"XeBoiteDeDialogueOui", "&Oui"},
    {"XeBoiteDeDialogueOuiPourTous", "Oui pour tous"},
    {"XeBoiteDeDialogueNon", "&Non"},
    {"XeBoiteDeDialogueNonPourTous", "Non pour tous"},
    {"XeBoiteDeDialogueReessayer", "&Réessayer"},
    {"XeBoiteDeDialogueAnnuler", "Annuler"},
    {"XeBoiteDeDialogueValider", "Valider"},
    {"XeBoiteDeDialogueFermer", "Fermer"},
    {"XeBoiteDeDialogueAide", "Aide"},
};

// The buttons from left to right, with the key of their caption.
struct TDefinitionBouton {
  int Bouton;
  const char* Cle;
};
// The order here is the order on screen, not that of the enum values. A number in the set that is
// not listed here gets no button.
constexpr TDefinitionBouton OrdreBoutons[] = {
    {XeBAide, "XeBoiteDeDialogueAide"},
    {XeBYes, "XeBoiteDeDialogueOui"},
    {XeBYesToAll, "XeBoiteDeDialogueOuiPourTous"},
    {XeBNo, "XeBoiteDeDialogueNon"},
    {XeBNoToAll, "XeBoiteDeDialogueNonPourTous"},
    {XeBRetry, "XeBoiteDeDialogueReessayer"},
    {XeBCancel, "XeBoiteDeDialogueAnnuler"},
    {XeBOK, "XeBoiteDeDialogueValider"},
    {XeBFermer, "XeBoiteDeDialogueFermer"},
};

// The first button of the set among those.
int PremierBoutonDuJeu(TXeBoutons Boutons, std::initializer_list<int> candidats) {
  // The order of the candidates is their priority. With Yes, No and Cancel in the set, Enter goes
  // to Yes and Escape to Cancel, which is tried before No.
  for (int b : candidats)
    if (Boutons.Contient(b)) return b;
  return XeBAucun;
}

}  // namespace

TXeCustomBoiteDeDialogue::TXeCustomBoiteDeDialogue(QWidget* owner, TXeBoutons Boutons,
                                                   const TXebsSkinData* Skin)
    : TXeSkinFormArrondie(owner), contenu_(new QWidget(Client())) {
  setObjectName(QStringLiteral("BoiteDeDialogue"));
  SetXeSkinData(Skin ? Skin : Habillage(1));
  contenu_->setObjectName(QStringLiteral("Contenu"));
  // A dialog with only Close gives it both keys. When no candidate is in the set the result is
  // XeBAucun, which equals no button number, so the key is left without a button.
  const int entree = PremierBoutonDuJeu(Boutons, {XeBOK, XeBYes, XeBFermer});
  const int echap = PremierBoutonDuJeu(Boutons, {XeBCancel, XeBNo, XeBFermer});
  for (const TDefinitionBouton& d : OrdreBoutons) {
    if (!Boutons.Contient(d.Bouton)) continue;
    auto* b = new TXebsSkinButton(Client());
    b->setObjectName(QStringLiteral("Bouton%1").arg(d.Bouton));
    b->SetCaption(Traduction::Traduire(d.Cle));
    b->ModalResult = BoutonVersModalResult(d.Bouton);
    b->SetDefault(d.Bouton == entree);
    b->Cancel = d.Bouton == echap;
    b->resize(XeBoiteDeDialogue::LargeurBouton(d.Bouton == XeBYesToAll || d.Bouton == XeBNoToAll),
              25);
    const int bouton = d.Bouton;
    // The number is recorded besides the modal result because OK and Close both give mrOk; only
    // BoutonPresse tells them apart.
    connect(b, &QAbstractButton::clicked, this, [this, bouton] { boutonPresse_ = bouton; });
    // The array is indexed by the button number itself, so a new button numbered above 8 needs a
    // larger array.
    boutons_[static_cast<std::size_t>(d.Bouton)] = b;
  }
  SetClientWidth(400);
  SetClientHeight(200);
}

int TXeCustomBoiteDeDialogue::BoutonVersModalResult(int Bouton) {
  switch (Bouton) {
    case XeBYes:
      return mrYes;
    case XeBYesToAll:
      return mrYesToAll;
    case XeBNo:
      return mrNo;
    case XeBNoToAll:
      return mrNoToAll;
    case XeBCancel:
      return mrCancel;
    case XeBOK:
    case XeBFermer:
      return mrOk;
    case XeBRetry:
      return mrRetry;
    default:
      return mrNone;
  }
}

// The search starts at the control itself, so a dialog passed in returns itself, and with nested
// dialogs the innermost one is found.
TXeCustomBoiteDeDialogue* TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(QWidget* Controle) {
  for (QWidget* w = Controle; w; w = w->parentWidget())
    if (auto* d = qobject_cast<TXeCustomBoiteDeDialogue*>(w)) return d;
  return nullptr;
}

void TXeCustomBoiteDeDialogue::SetClientWidth(int Largeur) {
  // The height passed is that of the content plus the row of buttons, because SetClientSize covers
  // both.
  SetClientSize(Largeur, ClientHeight() + HauteurBoutons);
  // Done at once, since Qt holds back the resize event of a hidden window and the other setter
  // reads its size from contenu_.
  Disposer();
}

void TXeCustomBoiteDeDialogue::SetClientHeight(int Hauteur) {
  SetClientSize(ClientWidth(), Hauteur + HauteurBoutons);
  Disposer();
}

TXebsSkinButton* TXeCustomBoiteDeDialogue::Bouton(int Bouton) const {
  // The range test also turns XeBAucun (-1) into null.
  return Bouton >= 0 && Bouton < static_cast<int>(boutons_.size())
             ? boutons_[static_cast<std::size_t>(Bouton)]
             : nullptr;
}

void TXeCustomBoiteDeDialogue::SetBoutonActif(int b, bool Actif) {
  if (TXebsSkinButton* bouton = Bouton(b)) bouton->setEnabled(Actif);
}

int TXeCustomBoiteDeDialogue::Executer() {
  // Cleared on each run, so that a dialog shown again and closed by its window does not report the
  // button of the previous run.
  boutonPresse_ = XeBAucun;
  return ShowModal();
}

void TXeCustomBoiteDeDialogue::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TXeCustomBoiteDeDialogue::Disposer() {
  const int largeur = Client()->width();
  // A client area of 233 gives a content of 200 and buttons at 204; being 25 high, they leave 4
  // pixels below. The bound at 0 covers a window shorter than the row.
  const int hauteur = std::max(0, Client()->height() - HauteurBoutons);
  contenu_->setGeometry(0, 0, largeur, hauteur);
  std::vector<TXebsSkinButton*> boutons;
  for (const TDefinitionBouton& d : OrdreBoutons)
    if (TXebsSkinButton* b = Bouton(d.Bouton)) boutons.push_back(b);
  XeBoiteDeDialogue::DisposerBoutons(boutons, largeur, hauteur + 4);
}

TXeCustomSkinBoiteDeDialogue::TXeCustomSkinBoiteDeDialogue(QWidget* owner, TXeBoutons Boutons,
                                                           const std::string& Titre,
                                                           const TFabriqueCadre& Cadre,
                                                           const QPixmap& Image,
                                                           const TXebsSkinData* Skin)
    : TXeCustomBoiteDeDialogue(owner, Boutons, Skin) {
  SetCaption(Titre);
  if (!Image.isNull()) {
    image_ = new QLabel(Contenu());
    image_->setObjectName(QStringLiteral("Image"));
    image_->setPixmap(Image);
    image_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  // An empty factory is accepted: the dialog then has no frame and Cadre() stays null.
  if (Cadre) cadre_ = Cadre(Contenu());
  AjusterTailleAuCadre();
}

// A picture of 32 by 32 takes a column of 40 and a label 36 high; with a frame of 300 by 120 the
// content becomes 340 by 120. The picture sets the height only when the frame is lower than the
// label plus 4. To be called again when the frame changes size.
void TXeCustomSkinBoiteDeDialogue::AjusterTailleAuCadre() {
  const int gauche = image_ ? image_->pixmap().width() + 8 : 0;
  if (image_) image_->setGeometry(0, 4, gauche, image_->pixmap().height() + 4);
  const QSize cadre = cadre_ ? cadre_->size() : QSize(0, 0);
  if (cadre_) cadre_->move(gauche, 0);
  SetClientWidth(gauche + cadre.width());
  SetClientHeight(std::max(cadre.height(), image_ ? image_->height() + 4 : 0));
}

namespace XeBoiteDeDialogue {

void DisposerBoutons(const std::vector<TXebsSkinButton*>& Boutons, int Largeur, int y) {
  int x = Largeur;
  // Walked backwards, so the last button ends up rightmost, 4 pixels from the edge. In a width of
  // 400, two buttons of 75 go to 321 and then 242.
  for (auto it = Boutons.rbegin(); it != Boutons.rend(); ++it) {
    x -= (*it)->width() + 4;
    (*it)->move(x, y);
  }
}

int LargeurBouton(bool PourTous) { return PourTous ? 97 : 75; }

void Initialiser() { Traduction::AjouterTextes(TextesXeBoiteDeDialogue); }

}  // namespace XeBoiteDeDialogue
}  // namespace zem
