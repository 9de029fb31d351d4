/*
 * Builds the print's wait window by hand and runs the print procedure under it. Initialiser loads
 * the picture and puts PatienterImpressionParDefaut in the printing hook; that routine creates the
 * window, publishes it twice (enCours with its own type, TPublication for the page loop) and calls
 * the procedure. The loop moves the gauge through the TFenetrePatience methods and reads
 * Interrompu, which a confirmed click sets. Initialiser has to come before the first window, since
 * the constructor copies the picture.
 */
#include "print/framework/PatieImpFenetre.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <memory>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace {

// A function-local static, so the image is constructed at the first call and not during static
// initialization.
QImage& Image() {
  static QImage image;
  return image;
}

TPatienterImp* enCours = nullptr;

}  // namespace

TPatienterImp::TPatienterImp(QWidget* owner, const std::string& Message)
    : TForme(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("PatienterImp"));
  setWindowTitle(QStringLiteral("Patientez"));
  int largeur = 250;
  const int hauteur = 130;
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  Bevel1 = new QFrame(Panel1);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Texte = new QLabel(Panel1);
  Texte->setObjectName(QStringLiteral("Texte"));
  Texte->setTextFormat(Qt::PlainText);
  Texte->setAlignment(Qt::AlignCenter);
  Panel2 = new QFrame(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel3 = new QFrame(Panel1);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Interrompre = new QPushButton(Panel1);
  Interrompre->setObjectName(QStringLiteral("Interrompre"));
  PanelJauge = new QFrame(Panel1);
  PanelJauge->setObjectName(QStringLiteral("PanelJauge"));
  PanelJauge->hide();
  LabelGeneration = new QLabel(PanelJauge);
  LabelGeneration->setObjectName(QStringLiteral("LabelGeneration"));
  LabelGeneration->setTextFormat(Qt::PlainText);
  Jauge = new QProgressBar(PanelJauge);
  Jauge->setObjectName(QStringLiteral("Jauge"));
  Jauge->setRange(0, 10);
  // A new QProgressBar holds -1; starting from 0 makes the first Avancer count from the minimum,
  // so a step of 3 gives 3.
  Jauge->setValue(0);
  Jauge->setTextVisible(false);

  // Each caption built by appending to its margin: GCC 12 at -O3 warns
  // falsely on a literal + a temporary string.
  std::string texte = "  ";
  texte += Traduction::Traduire("PatieImpInterrompre");
  Interrompre->setText(VersQString(texte));
  texte = " ";
  texte += Traduction::Traduire("patieimpG");
  LabelGeneration->setText(VersQString(texte));
  QPalette pal = Jauge->palette();
  pal.setColor(QPalette::Highlight, Qt::red);
  Jauge->setPalette(pal);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(10);
  police.setBold(true);
  Texte->setFont(police);
  const QString message = VersQString(Message);
  // Measured with the very font given to Texte, as the label is sized to this width.
  const int largeurMessage = QFontMetrics(police).horizontalAdvance(message);
  // The window widens to a message longer than its text.
  if (largeur - 16 < largeurMessage + 4) largeur = largeurMessage + 16;
  // A 100 pixel message keeps the width of 250 and its label starts at (250 - 104) / 2 = 73. A 300
  // pixel one needs 304, more than 234, so the window becomes 316 wide and the label starts at 6.
  setFixedSize(largeur, hauteur);
  Panel1->setGeometry(0, 0, largeur, hauteur);
  Bevel1->setGeometry(4, 4, largeur - 8, hauteur - 8);
  Texte->setText(message);
  Texte->setGeometry((largeur - (largeurMessage + 4)) / 2, 48, largeurMessage + 4, 24);
  Panel2->setGeometry(4, 44, largeur - 8, 2);
  Panel3->setGeometry(4, 76, largeur - 8, 2);
  Interrompre->setGeometry(4, 98, Panel1->width() - 8, 25);
  // Lies over the place of the message, which is why PatienterImpressionParDefaut hides Texte when
  // it shows the gauge.
  PanelJauge->setGeometry(4, 44, largeur - 8, 48);
  LabelGeneration->setGeometry(0, 0, largeur - 8, 20);
  Jauge->setGeometry(4, 24, largeur - 16, 16);
  Interrompu = false;
  const QImage& image = PatieImp::ImagePatience();
  Image1->setPixmap(QPixmap::fromImage(image));
  Image1->setGeometry((Panel1->width() - image.width()) / 2, 8, image.width(), image.height());
  connect(Interrompre, &QPushButton::clicked, this, [this] { InterrompreClick(); });
  // Centred on the main window when one is visible; otherwise the position is left to the system.
  if (QWidget* p = FenetrePrincipaleVisible()) move(p->frameGeometry().center() - rect().center());
}

TPatienterImp::~TPatienterImp() {
  FormHide();
  Image1->clear();
}

void TPatienterImp::FormShow() {
  // Application-modal: the other windows take no input until it hides.
  setWindowModality(Qt::ApplicationModal);
  // Comes after the modality is set, because Qt does not apply a change of modality to a window
  // already visible.
  show();
  // The work that follows gives the loop no chance to paint.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Paints at once instead of queuing a paint event that the busy procedure would hold back.
  repaint();
}

// May be called again once hidden: the destructor calls it whether or not the window was hidden
// before.
void TPatienterImp::FormHide() {
  if (isVisible()) hide();
}

void TPatienterImp::InterrompreClick() {
  // After a yes, further clicks do nothing. After a no, Interrompu stays false and the next click
  // asks again.
  if (Interrompu) return;
  Interrompu = VclDialogue::AfficherMessage(true, Traduction::Traduire("PatieImpVraimentInterrompre"),
                                            "", gmConfirmation,
                                            TBoutonsMessage{mdbYes, mdbNo}) == mrYes;
}

void TPatienterImp::reject() {
  // Escape does not end a print: only the interrupt button.
}

void TPatienterImp::SetCaption(const std::string& texte) { Texte->setText(VersQString(texte)); }

void TPatienterImp::SetTexteInfoProgression(const std::string& texte) {
  LabelGeneration->setText(VersQString(texte));
}

// The maximum is raised when needed so the range never inverts: from 0..10, a minimum of 20 gives
// 20..20.
void TPatienterImp::SetValeurMin(std::int32_t valeur) {
  Jauge->setRange(valeur, std::max(valeur, Jauge->maximum()));
}

// A maximum below the minimum is brought up to it: with a minimum of 5, asking for 3 gives 5..5.
void TPatienterImp::SetValeurMax(std::int32_t valeur) {
  Jauge->setRange(Jauge->minimum(), std::max(Jauge->minimum(), valeur));
}

// QProgressBar ignores a value outside its range, so it is clamped first: 12 on 0..10 shows a full
// gauge instead of leaving it where it was.
void TPatienterImp::SetValeur(std::int32_t valeur) {
  Jauge->setValue(Patience::Borner(valeur, Jauge->minimum(), Jauge->maximum()));
}

void TPatienterImp::Avancer(std::int32_t pas) {
  // Added in 64 bits, so that a large step cannot overflow before the clamp.
  Jauge->setValue(Patience::Borner(static_cast<std::int64_t>(Jauge->value()) + pas,
                                   Jauge->minimum(), Jauge->maximum()));
}

namespace PatieImp {

const QImage& ImagePatience() { return Image(); }

TPatienterImp* PatienceImpression() { return enCours; }

void PatienterImpressionParDefaut(const std::string& Message, const TProcedure& Procedure,
                                  bool AvecJauge, bool AvecInterruption) {
  // Owned here and declared first, so it outlives the guards below, which are destroyed in reverse
  // order even when the procedure throws.
  auto fenetre = std::make_unique<TPatienterImp>(FenetreDeRattachement(), Message);
  if (AvecJauge) {
    fenetre->PanelJauge->show();
    fenetre->Texte->hide();
  }
  // The button is there only for a loop that looks at it.
  fenetre->Interrompre->setVisible(AvecInterruption);
  struct TEnCours {
    // This initializer runs before the constructor body, so it reads the previous enCours before
    // the new window replaces it.
    TPatienterImp* precedente = enCours;
    explicit TEnCours(TPatienterImp* f) { enCours = f; }
    ~TEnCours() { enCours = precedente; }
    TEnCours(const TEnCours&) = delete;
    TEnCours& operator=(const TEnCours&) = delete;
  } publiee(fenetre.get());
  Patience::TTraitementEnCours traitement;
  TAffichagePatience affichage(*fenetre);
  TPublication publication(*fenetre);
  Procedure();
  // Hidden, its picture taken away and freed by the guards and the owner,
  // whatever ended the procedure.
}

}  // namespace PatieImp

namespace PatieImpFenetre {

void Initialiser() {
  Image() = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Bitmap, "PATIENCE");
  // Replaces whatever routine the hook held: the last one installed serves the prints.
  PatieImp::Services.PatienterImpression = &PatieImp::PatienterImpressionParDefaut;
}

void Finaliser() {
  PatieImp::Services.PatienterImpression = nullptr;
  // Lets go of the pixels now rather than at the destruction of static objects. A window created
  // afterwards would show no picture.
  Image() = QImage();
}

}  // namespace PatieImpFenetre
}  // namespace zem
