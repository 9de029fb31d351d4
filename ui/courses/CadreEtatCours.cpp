/*
 * Builds a frame of four radio buttons, each beside a picture, and runs it in a modal dialog that
 * changes a course's state. EditerEtatCours creates the dialog, has AfficherCours fill the frame,
 * and reads the frame's Operation once the dialog has closed. The tag of a radio, 0 to 3 from top
 * to bottom, is the index shared by all steps: it selects the entry of Actif, is compared with
 * Coche and is turned into an operation code by OperationCadre. AfficherCours writes to the
 * controls without testing them, so ChargerRessource has to have run before it.
 */
#include "ui/courses/CadreEtatCours.h"

#include <QLabel>
#include <QPainter>
#include <QPen>

#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

using Traduction::Traduire;
using TImage = WinAffCoursCellules::TImage;

const Traduction::TTexte TextesCadreEtatCours[] = {
    {"CadreEtatCoursDepositionner", "Dépositionner le cours"},
    {"CadreEtatCoursVerrouillerTP", "Verrouiller « toujours placé »"},
    {"CadreEtatCoursVerrouillerMP", "Verrouiller à la même place"},
    {"CadreEtatCoursDeverouiller", "Déverrouiller le cours"},
    {"WinAffCoursTitreEditionEtatCours", "État du cours"},
};

// Also the height of the radio buttons, so a picture and its radio line up. Rows start at 10, 38,
// 66 and 94; the last ends at 114, which leaves 10 pixels in the frame's height of 124.
constexpr int TailleImageEtat = 20;

// A lock with a bar across: the course unlocked.
QPixmap VerrouBarre(TImage verrou) {
  // QPixmap is implicitly shared: painting on p detaches it, so the bar does not appear on another
  // holder of the same picture.
  QPixmap p = FicListeCours::Image(verrou, TailleImageEtat);
  QPainter peintre(&p);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(QPen(QColor(40, 40, 40), 2));
  // With a size of 20 the bar runs from (3, 17) to (17, 3), bottom left to top right.
  peintre.drawLine(3, TailleImageEtat - 3, TailleImageEtat - 3, 3);
  return p;
}

}  // namespace

TCadreEtatCours::TCadreEtatCours(QWidget* parent) : TXeSkinFrame(parent) {}

bool TCadreEtatCours::ChargerRessource() {
  QWidget* c = Contenu();
  const auto image = [c](const char* nom, const QPixmap& p, int y) {
    auto* l = new QLabel(c);
    l->setObjectName(VersQString(nom));
    l->setPixmap(p);
    l->setGeometry(12, y, TailleImageEtat, TailleImageEtat);
    return l;
  };
  const auto radio = [this, c](const char* nom, const char* cle, int tag, int y) {
    auto* r = new TXeSkinRadioButton(c);
    r->setObjectName(VersQString(nom));
    r->Chargement = true;
    r->SetCaption(Traduire(cle));
    r->Tag = tag;
    r->setGeometry(40, y, 240, TailleImageEtat);
    // The radio passes its own Tag, so one method serves the four buttons.
    r->OnClick = [this](TXeCustomCBRB& s) { RadioClick(s.Tag); };
    r->Chargement = false;
    return r;
  };
  ImageNonPlace = image("ImageNonPlace", FicListeCours::Image(TImage::EtatNonPlace, TailleImageEtat), 10);
  RadioDepositionner = radio("RadioDepositionner", "CadreEtatCoursDepositionner", 0, 10);
  ImageVTP = image("ImageVTP", FicListeCours::Image(TImage::VerrouVert, TailleImageEtat), 38);
  RadioVerrouilleTP = radio("RadioVerrouilleTP", "CadreEtatCoursVerrouillerTP", 1, 38);
  ImageVMP = image("ImageVMP", FicListeCours::Image(TImage::VerrouRouge, TailleImageEtat), 66);
  RadioVerrouillerMP = radio("RadioVerrouillerMP", "CadreEtatCoursVerrouillerMP", 2, 66);
  // The unlock shows the lock of the course's state, barred.
  ImageDV = image("ImageDV", VerrouBarre(TImage::VerrouVert), 94);
  // Both barred locks occupy the same place at y = 94, so just one may be visible; AfficherCours
  // makes the choice for each course.
  ImageDR = image("ImageDR", VerrouBarre(TImage::VerrouRouge), 94);
  ImageDR->hide();
  RadioDeverrouiller = radio("RadioDeverrouiller", "CadreEtatCoursDeverouiller", 3, 94);
  resize(290, 124);
  return true;
}

// Reads the state once and derives everything from it: enabled radios, ticked radio, picture of
// the unlock and the operation prepared for a validation without any click.
void TCadreEtatCours::AfficherCours(std::uint32_t cours) {
  const WinEtatCours::TCadreEtat f = WinEtatCours::CadreEtatCours(cours);
  EtatCours = f.EtatCours;
  TXeSkinRadioButton* radios[] = {RadioDepositionner, RadioVerrouilleTP, RadioVerrouillerMP,
                                  RadioDeverrouiller};
  for (int i = 0; i < 4; ++i) {
    radios[i]->setEnabled(f.Actif[i]);
    // A Coche of -1 matches no index and leaves the four radios unticked; Operation is then set to
    // 0 below.
    radios[i]->SetCheckedSansNotification(i == f.Coche);
  }
  // The two conditions are exact opposites, which keeps one and only one of the superposed
  // pictures visible.
  ImageDR->setVisible(EtatCours == WinCours::Impose);
  ImageDV->setVisible(EtatCours != WinCours::Impose);
  // What the dialog shows ticked is what its validation does.
  Operation = f.Coche >= 0 ? WinEtatCours::OperationCadre(EtatCours, f.Coche) : 0;
  // The frame may have no parent dialog; the validation button is then left alone.
  if (TXeCustomBoiteDeDialogue* d = TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(this))
    d->SetBoutonActif(XeBOK, f.Validable);
}

// The code depends on the state as well as the radio, so EtatCours must already be that of the
// course shown.
void TCadreEtatCours::RadioClick(int tag) { Operation = WinEtatCours::OperationCadre(EtatCours, tag); }

namespace CadreEtatCours {

bool EditerEtatCours(std::uint32_t cours, QWidget* parent) {
  TXeSkinBoiteDeDialogue boite(parent, {XeBCancel, XeBOK}, Traduire("WinAffCoursTitreEditionEtatCours"),
                               TXeSkinBoiteDeDialogue::FabriqueDe<TCadreEtatCours>(), Habillage(1));
  boite.setObjectName(QStringLiteral("BoiteEtatCours"));
  // If the dialog holds no frame of this class the cast gives null, and the edit ends before
  // anything is shown.
  auto* cadre = dynamic_cast<TCadreEtatCours*>(boite.Cadre());
  if (!cadre) return false;
  boite.AjusterTailleAuCadre();
  cadre->AfficherCours(cours);
  // The course sheet steps back by itself while the dialog is in front.
  if (boite.Executer() != 1 || cadre->EtatCours == 4) return false;
  // The course number only served to fill the frame; it is not passed on here. The code is
  // narrowed to one byte, so operation codes have to fit in 0 to 255.
  WinEtatCours::ModifierEtatCours(true, static_cast<std::uint8_t>(cadre->Operation), false);
  return true;
}

// Registers the captions that Traduire looks up by key, so it belongs before the first dialog is
// built.
void Initialiser() { Traduction::AjouterTextes(TextesCadreEtatCours); }

}  // namespace CadreEtatCours
}  // namespace zem
